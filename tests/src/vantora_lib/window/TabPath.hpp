#ifndef TESTS_SRC_VANTORA_LIB_WINDOW_TABPATH_HPP
#define TESTS_SRC_VANTORA_LIB_WINDOW_TABPATH_HPP

// Shows a main tab and one of its sub-tabs as a user would: a click on the
// tab's button in the vertical column, then the sub-tab, with what the event
// loop queued for them run.

#include "support/QueuedCalls.hpp"

#include <vantora_lib/maintab/MainTabView.hpp>
#include <vantora_lib/window/MainWindow.hpp>
#include <vantora_lib/window/VerticalTabWidget.hpp>

#include <QPushButton>
#include <QTest>

namespace vantora::test {

inline void showTab(MainWindow& window, int tab, int subTab) {
  QTest::mouseClick(window.verticalTabWidget()->findChildren<QPushButton*>().at(tab), Qt::LeftButton);
  window.currentTabView()->selectSubTab(subTab);
  runQueuedCalls();
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_WINDOW_TABPATH_HPP
