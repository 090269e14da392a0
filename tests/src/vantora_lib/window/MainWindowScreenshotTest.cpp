// Renders the main window as a modeller sees it, for a look at the pictures
// in <build>/screenshots: the Site tab, a tab with sub-tabs, and a disabled
// window during a run.

#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"
#include "src/vantora_lib/document/SubTabController.hpp"

#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>
#include <vantora_lib/window/MainWindow.hpp>
#include <vantora_lib/window/VerticalTabWidget.hpp>

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantora;

namespace {

class MainWindowScreenshotTest : public test::DocumentFixture
{
 protected:
  static void save(QWidget& widget, const QString& name) { test::saveScreenshot(widget, name); }
};

}  // namespace

TEST_F(MainWindowScreenshotTest, rendersTheWindowAndItsTabs) {
  const test::ReplacedTab constructions(CONSTRUCTIONS);
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "Office.vtm"));
  MainWindow& window = *document->mainWindow();
  window.resize(1024, 700);
  test::runQueuedCalls();
  save(window, "main_window_site");

  QTest::mouseClick(window.verticalTabWidget()->findChildren<QPushButton*>().at(CONSTRUCTIONS), Qt::LeftButton);
  window.currentTabView()->selectSubTab(1);
  test::runQueuedCalls();
  save(window, "main_window_sub_tabs");

  document->disableTabsDuringRun();
  QTest::mouseClick(window.verticalTabWidget()->findChildren<QPushButton*>().at(RUN_SIMULATION), Qt::LeftButton);
  test::runQueuedCalls();
  save(window, "main_window_during_run");
  document->enableTabsAfterRun();
}

// At the smallest size the window allows, the tab column scrolls, so the
// last tab (Results Summary) can still be reached and shown.
TEST_F(MainWindowScreenshotTest, everyTabIsReachableAtTheMinimumSize) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "Small.vtm"));
  MainWindow& window = *document->mainWindow();
  window.resize(window.minimumSize());
  test::runQueuedCalls();
  ASSERT_EQ(window.size(), QSize(900, 658));
  save(window, "main_window_minimum_size");

  auto* column = window.verticalTabWidget()->findChild<QScrollArea*>();
  ASSERT_NE(column, nullptr);
  column->verticalScrollBar()->setValue(column->verticalScrollBar()->maximum());
  QPushButton* last = window.verticalTabWidget()->findChildren<QPushButton*>().at(RESULTS_SUMMARY);
  const QRect shown(last->mapTo(&window, QPoint(0, 0)), last->size());
  EXPECT_TRUE(window.rect().contains(shown));
  EXPECT_TRUE(column->viewport()->rect().contains(QRect(last->mapTo(column->viewport(), QPoint(0, 0)), last->size())));
  QTest::mouseClick(last, Qt::LeftButton);
  test::runQueuedCalls();
  EXPECT_EQ(document->currentVerticalTabIndex(), RESULTS_SUMMARY);
  save(window, "main_window_minimum_size_last_tab");
}
