#ifndef TESTS_SRC_VANTORA_LIB_SHELL_RIGHTCOLUMNSUPPORT_HPP
#define TESTS_SRC_VANTORA_LIB_SHELL_RIGHTCOLUMNSUPPORT_HPP

// Reading the right column as the modeller sees it: the sections of a page's
// type list from the top down, the open state of the column, and the call of
// a tab's configure slot by the tab's id.

#include <shared_gui_components/lists/ModelObjectTypeListView.hpp>
#include <shared_gui_components/widgets/FittedLabel.hpp>
#include <vantora_lib/shell/MainRightColumnController.hpp>
#include <vantora_lib/shell/MainTabTable.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <QLabel>
#include <QMetaObject>
#include <QSplitter>
#include <QStackedWidget>

#include <string>
#include <utility>
#include <vector>

namespace vantora::test {

// (type value, section title), from the top section down.
using Sections = std::vector<std::pair<int, std::string>>;

inline Sections sectionsOf(const QWidget* page) {
  Sections sections;
  const auto* list = qobject_cast<const ModelObjectTypeListView*>(page);
  if (list == nullptr) {
    return sections;
  }
  for (VTCollapsibleItem* section : list->collapsibleItems()) {
    const auto* typed = qobject_cast<ModelObjectTypeItem*>(section);
    // The title whole, however the column's width shortens it.
    const auto* title = section->header()->findChild<FittedLabel*>("H2");
    sections.emplace_back(typed != nullptr ? typed->iddObjectType().value() : -1,
                          title != nullptr ? title->fullText().toStdString() : std::string());
  }
  return sections;
}

// The document's right column as the shell built it.
inline MainRightColumnController& mainRightColumn(const VTDocument& document) {
  return dynamic_cast<MainRightColumnController&>(*document.mainRightColumnController());
}

inline void configureFor(MainRightColumnController& column, int verticalTabId, int subTabId) {
  QMetaObject::invokeMethod(&column, mainTabRow(verticalTabId)->rightColumnSlot, Qt::DirectConnection,
                            Q_ARG(int, subTabId));
}

inline bool columnIsOpen(const VTDocument& document) {
  const auto* splitter = qobject_cast<QSplitter*>(document.mainWindow()->centralWidget());
  return splitter != nullptr && splitter->sizes().at(1) > 0;
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_SHELL_RIGHTCOLUMNSUPPORT_HPP
