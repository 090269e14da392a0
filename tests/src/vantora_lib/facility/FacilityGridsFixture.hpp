#ifndef TESTS_SRC_VANTORA_LIB_FACILITY_FACILITYGRIDSFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_FACILITY_FACILITYGRIDSFIXTURE_HPP

// The Facility tab's grid sub-tabs shown offscreen in a document whose
// component library is a second model, so that dropped ids resolve as in
// the application, and what a modeller sees of them: the objects a filter
// leaves, the filter bar, and the editor of a cell.

#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/GridLooks.hpp"

#include <shared_gui_components/grid/GridViewSubTab.hpp>
#include <shared_gui_components/grid/VTCellWrapper.hpp>
#include <shared_gui_components/grid/VTGridController.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vantora::test {

using Names = std::vector<std::string>;

class FacilityGridsFixture : public LibraryDocumentFixture
{
 protected:
  void SetUp() override {
    LibraryDocumentFixture::SetUp();
    clearCustomLists();
  }

  void TearDown() override {
    clearCustomLists();
    runQueuedCalls();
    LibraryDocumentFixture::TearDown();
  }

  static void clearCustomLists() {
    for (const char* key : {"Building Stories", "Shading Surface Group"}) {
      QSettings(QCoreApplication::organizationName(), QString::fromLatin1(key)).clear();
    }
  }

  // The page at a modeller's size, its rows built.
  template <typename View>
  std::unique_ptr<View> show(bool isIP = false) {
    auto view = std::make_unique<View>(isIP, m_model);
    view->resize(1400, 700);
    view->show();
    runQueuedCalls();
    return view;
  }

  static void selectCategory(GridViewSubTab& view, int index) {
    view.gridController()->onCategorySelected(index);
    runQueuedCalls();
  }

  // As typed, then Return: a validator keeps out what it refuses, and only
  // an acceptable text finishes the edit.
  static void type(QLineEdit* edit, const QString& text) {
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  // The editor of type E in the cell of a grid row under a label.
  template <typename E>
  static E* cellEditor(const GridViewSubTab& view, int gridRow, const std::string& label) {
    const int column = columnOf(*view.gridController(), label);
    VTCellWrapper* cell = column < 0 ? nullptr : view.gridView()->cellAt(gridRow, column);
    return cell ? cell->findChild<E*>() : nullptr;
  }
};

// The names of what the grid still lets the user select: the objects of
// its selection column that no filter hides, in name order.
inline Names shownNames(const GridViewSubTab& view) {
  Names names;
  for (const model::ModelObject& object : view.gridController()->selectableObjects()) {
    names.push_back(object.nameString());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The labels of a filter bar, left to right, with their object names.
inline Names barLabels(QGridLayout& bar) {
  Names result;
  for (int column = 0; column < bar.columnCount(); ++column) {
    QLayoutItem* item = bar.itemAtPosition(0, column);
    if (item == nullptr) {
      continue;
    }
    if (auto* label = qobject_cast<QLabel*>(item->widget())) {
      result.push_back(label->objectName().toStdString() + " " + label->text().toStdString());
    } else if (item->layout() != nullptr) {
      auto* title = qobject_cast<QLabel*>(item->layout()->itemAt(0)->widget());
      result.push_back(title->objectName().toStdString() + " " + title->text().toStdString());
    }
  }
  return result;
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_FACILITY_FACILITYGRIDSFIXTURE_HPP
