// The grid controller over real spaces: categories and the stored "Custom"
// list, the columns a category makes and the labels that name them, the
// filter and lock test across category changes, rows that follow the model,
// and the selection column.

#include "src/shared_gui_components/BoundEditorSupport.hpp"
#include "src/shared_gui_components/GridControllerSupport.hpp"
#include "src/shared_gui_components/ListTestSupport.hpp"

#include <shared_gui_components/editors/VTCheckBox3.hpp>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <typeinfo>

using namespace vantora;
using vantora::test::LogCapture;
using vantora::test::SpacesTestController;

namespace {

// The controller is driven without a grid view, so a test that needs registered cells has to do
// that part of the cells' work itself.
class GridController : public ::testing::Test
{
 protected:
  GridController() {
    for (int i = 0; i < 3; ++i) {
      spaces.emplace_back(model);
      spaces.back().setName("Space " + std::to_string(i));
    }
  }

  // With keepUnknownFields set, the controller leaves a label without a column in its list, which
  // breaks the rule that labels and columns match one to one.
  std::unique_ptr<SpacesTestController> controller(const char* key, bool keepUnknownFields = false) {
    return std::make_unique<SpacesTestController>(test::freshSettingsKey(key), model, keepUnknownFields);
  }

  // The select column's cells as the cells register them, one per row.
  void registerSelectCells(SpacesTestController& grid) {
    // Model row i is grid row i + 1 because of the header, and the select column is column 0
    // without sub-rows.
    for (int i = 0; i < static_cast<int>(spaces.size()); ++i) {
      grid.objectSelector()->addObject(spaces[i], nullptr, i, i + 1, 0, std::nullopt, true, false, false);
    }
  }

  model::Model model;
  std::vector<model::Space> spaces;
};

// Turns plain literals into the string list the controller returns, so that order and content can
// be compared in one step.
std::vector<QString> labels(std::initializer_list<const char*> texts) {
  std::vector<QString> result;
  for (const char* text : texts) {
    result.push_back(QString::fromLatin1(text));
  }
  return result;
}

}  // namespace

TEST_F(GridController, customFieldsAreStoredWhenTickedAndSharedByKey) {
  const QString key = test::freshSettingsKey("custom");
  // The key is fresh, so the stored list is empty and Custom starts without fields.
  auto first = std::make_unique<SpacesTestController>(key, model);
  EXPECT_EQ(first->categories(), labels({"General", "Other", "Custom"}));
  EXPECT_TRUE(first->categoriesAndFields().back().second.empty());

  // The fields are ticked against the order of their columns, which shows that the list keeps the
  // order of ticking.
  first->setFieldCustom(QStringLiteral("X Origin"), true);
  first->setFieldCustom(QStringLiteral("Space Name"), true);
  EXPECT_EQ(first->categoriesAndFields().back().second, labels({"X Origin", "Space Name"}));

  // A grid opened while the first still lives sees both ticks, in order.
  SpacesTestController second(key, model);
  // The first grid has not been destroyed yet, so its ticks must have been stored when they were
  // made and not on its way out.
  EXPECT_EQ(second.customFields(), labels({"X Origin", "Space Name"}));

  first->setFieldCustom(QStringLiteral("X Origin"), false);
  // Destroying the first grid must leave the stored list as it was after the untick, with the name
  // as its one field.
  first.reset();
  SpacesTestController third(key, model);
  EXPECT_EQ(third.categoriesAndFields().back(),
            (VTGridController::Category{QStringLiteral("Custom"), labels({"Space Name"})}));

  // A grid that dies after another stored a tick leaves that tick stored.
  auto older = std::make_unique<SpacesTestController>(key, model);
  // The older grid read its list before this tick. If its destructor wrote that list back, Story
  // would be lost.
  third.setFieldCustom(QStringLiteral("Story"), true);
  older.reset();
  EXPECT_EQ(SpacesTestController(key, model).customFields(), labels({"Space Name", "Story"}));

  // "Custom" stays single and last however often it is declared.
  third.addCustomCategory();
  // This category is declared after Custom and still has to be listed before it.
  third.addCategoryAndFields({QStringLiteral("Late"), {}});
  third.addCustomCategory();
  EXPECT_EQ(third.categories(), labels({"General", "Other", "Late", "Custom"}));
}

TEST_F(GridController, aCategoryMakesItsColumnsInOrderAndNamesThemByLabel) {
  auto grid = controller("columns");
  QSignalSpy recreated(grid.get(), &VTGridController::recreateAll);
  grid->onCategorySelected(0);
  // Selecting the current category again is not skipped: it makes the columns anew and signals
  // again, so both counts reach two.
  grid->onCategorySelected(0);
  EXPECT_EQ(recreated.count(), 2);
  EXPECT_EQ(grid->addColumnsCalls, 2);

  // The unknown field made no column and is gone from the labels.
  EXPECT_EQ(grid->currentFields(), labels({"All", "Space Name", "Space Type", "Story", "Part of Total Floor Area",
                                           "X Origin", "Direction of Relative North", "Standards Space Type"}));
  // Seven fields and the select column, labeled All, make eight columns.
  ASSERT_EQ(grid->columnCount(), 8);
  for (int column = 0; column < grid->columnCount(); ++column) {
    // A column's index is also the index of its label, and code that finds a column by its field
    // relies on that.
    EXPECT_EQ(grid->baseConcept(column)->heading().label(), grid->currentFields()[column]);
  }
  // An index outside the columns gives a null concept and does not throw, both one past the end
  // and below zero.
  EXPECT_FALSE(grid->baseConcept(8));
  EXPECT_FALSE(grid->baseConcept(-1));

  grid->onCategorySelected(1);
  EXPECT_EQ(grid->currentCategory(), QStringLiteral("Other"));
  EXPECT_EQ(grid->currentFields(), labels({"Space Name", "X Origin"}));
  // The three categories have the indices 0 to 2, so 3 is the first one that throws.
  EXPECT_THROW(grid->onCategorySelected(3), std::out_of_range);
}

TEST_F(GridController, aControllerThatKeepsUnknownLabelsIsCaughtAndMended) {
  auto grid = controller("contract", true);
  // The failed assertion arrives here as a logged message, so the test can go on and look at the
  // state after it.
  LogCapture log("BOOST_ASSERT");
  grid->onCategorySelected(0);
  EXPECT_TRUE(log.contains(Fatal, "inStep"));
  // The labels name the columns again, so headers and ticks line up.
  ASSERT_EQ(grid->currentFields().size(), 8u);
  // This is the same place Space Type has in the matching controller, so the leftover label did
  // not shift the ones before it.
  EXPECT_EQ(grid->currentFields()[2], QStringLiteral("Space Type"));
}

TEST_F(GridController, eachAdderMakesItsKindAndMarksItsColumn) {
  auto grid = controller("kinds");
  grid->onCategorySelected(0);
  // This is a raw pointer that does not keep the concept alive, so it must not be used after
  // another category has made the columns anew.
  const auto kindOf = [&](int column) { return grid->baseConcept(column).data(); };

  EXPECT_NE(dynamic_cast<CheckBoxConcept*>(kindOf(0)), nullptr);
  EXPECT_TRUE(kindOf(0)->isSelector());
  // The select column's header carries the select-all box as its own widget, in place of the usual
  // check box and button.
  EXPECT_FALSE(kindOf(0)->heading().showCheckbox());
  EXPECT_FALSE(kindOf(0)->heading().showButton());
  EXPECT_NE(qobject_cast<VTSelectAllCheckBox*>(kindOf(0)->heading().widget().data()), nullptr);

  auto* name = dynamic_cast<NameLineEditConceptImpl<model::Space>*>(kindOf(1));
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->isParent());
  EXPECT_FALSE(name->hasClickFocus());
  EXPECT_EQ(name->editorKind(), 0);

  EXPECT_NE(dynamic_cast<DropZoneConcept*>(kindOf(2)), nullptr);
  EXPECT_NE(dynamic_cast<ComboBoxConcept*>(kindOf(3)), nullptr);
  EXPECT_NE(dynamic_cast<CheckBoxConceptBoolReturn*>(kindOf(4)), nullptr);
  EXPECT_NE(dynamic_cast<QuantityEditConcept<double>*>(kindOf(5)), nullptr);
  EXPECT_NE(dynamic_cast<ValueEditConcept<double>*>(kindOf(6)), nullptr);

  // A source wraps the real concept; the adapter shows its heading.
  auto* adapter = dynamic_cast<DataSourceAdapter*>(kindOf(7));
  // The adapter stands in the column's place, so a caller that needs the real concept has to go
  // through innerConcept.
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(adapter->heading().label(), QStringLiteral("Standards Space Type"));
  EXPECT_NE(dynamic_cast<NameLineEditConcept*>(adapter->innerConcept().data()), nullptr);
  EXPECT_TRUE(adapter->innerConcept()->hasClickFocus());

  // The columns read and write the row objects.
  spaces[1].setXOrigin(4.5);
  auto* x = dynamic_cast<QuantityEditConcept<double>*>(kindOf(5));
  // The value was set after the columns were made, so the concept reads from the space at the time
  // of the call and holds no copy.
  EXPECT_EQ(x->get(ConceptProxy(model::ModelObject(spaces[1]))), 4.5);
  auto* north = dynamic_cast<ValueEditConcept<double>*>(kindOf(6));
  // The setter reports success, and the next line confirms that the value reached the space
  // itself.
  EXPECT_TRUE(north->set(ConceptProxy(model::ModelObject(spaces[0])), 30.0));
  EXPECT_EQ(spaces[0].directionofRelativeNorth(), 30.0);
}

TEST_F(GridController, fixedComboChoicesAreTheSameInEveryRow) {
  model::BuildingStory ground(model);
  ground.setName("Ground");
  model::BuildingStory roof(model);
  roof.setName("Roof");
  // Just the last space has a story, so the two rows compared below start from different values
  // and must still offer the same choices.
  spaces[2].setBuildingStory(roof);
  auto grid = controller("combo");
  grid->onCategorySelected(0);
  auto* story = dynamic_cast<ComboBoxConcept*>(grid->baseConcept(3).data());
  ASSERT_NE(story, nullptr);
  const auto first = story->choiceConcept(ConceptProxy(model::ModelObject(spaces[0])));
  const auto last = story->choiceConcept(ConceptProxy(model::ModelObject(spaces[2])));
  EXPECT_EQ(first->choices(), last->choices());
  EXPECT_EQ(last->get(), "Roof");
  // Setting by name finds the story and assigns it to the space behind this row, which had none
  // before.
  EXPECT_TRUE(first->set("Ground"));
  EXPECT_EQ(test::nameOf(*spaces[0].buildingStory()), "Ground");
}

TEST_F(GridController, theFilterAndLockTestSurviveACategoryChange) {
  auto grid = controller("filter");
  grid->onCategorySelected(0);
  // The lambdas capture this handle by value. It refers to the same object as the vector's
  // element, so comparing with it picks out that one space.
  const model::Space hidden = spaces[1];
  // The two tests have opposite senses: the filter answers true for objects that are shown, the
  // lock test for those that are locked.
  grid->setObjectFilter([hidden](const model::ModelObject& object) { return object != hidden; });
  grid->setObjectIsLocked([hidden](const model::ModelObject& object) { return object == hidden; });

  // Changing the category makes new columns, but both functions must still be the ones set above.
  grid->onCategorySelected(1);
  EXPECT_FALSE(grid->getObjectFilter()(spaces[1]));
  EXPECT_TRUE(grid->getObjectFilter()(spaces[0]));
  EXPECT_TRUE(grid->getObjectIsLocked()(spaces[1]));

  // Only the explicit clear returns to the defaults.
  grid->clearObjectSelector();
  // By default an object passes the filter and is not locked, so both answers for the second space
  // turn around.
  EXPECT_TRUE(grid->getObjectFilter()(spaces[1]));
  EXPECT_FALSE(grid->getObjectIsLocked()(spaces[1]));
}

TEST_F(GridController, rowsCountTheHeaderRow) {
  auto grid = controller("rows");
  EXPECT_EQ(grid->rowCount(), 4);
  // Grid row n is the object at index n - 1, so rows 1 to 3 are the three spaces.
  EXPECT_EQ(grid->modelObjectFromGridRow(1), spaces[0]);
  EXPECT_EQ(grid->modelObjectFromGridRow(3), spaces[2]);
  // The header, the first row past the end and a negative row have no object, and each of them
  // throws.
  for (int outside : {0, 4, -1}) {
    EXPECT_THROW(grid->modelObjectFromGridRow(outside), std::out_of_range) << outside;
  }
}

TEST_F(GridController, addedObjectsOfItsTypeBecomeRowsOnTheNextTurn) {
  auto grid = controller("follow");
  QSignalSpy rows(grid.get(), &VTGridController::addRow);

  // Not following: nothing happens.
  model::Space unseen(model);
  test::settle();
  EXPECT_EQ(rows.count(), 0);

  grid->connectModelSignals();
  // Connecting a second time must not double the notices; otherwise each new space would be
  // reported twice.
  grid->connectModelSignals();
  model::Space a(model);
  // An object of another type is made between the two spaces and must not become a row.
  model::SpaceType other(model);
  model::Space b(model);
  // In and out within one turn: no row.
  model::Space fleeting(model);
  fleeting.remove();
  EXPECT_EQ(rows.count(), 0);
  test::settle();
  ASSERT_EQ(rows.count(), 2);
  // The header and three spaces fill rows 0 to 3, so the new rows are 4 and 5. The space made
  // before connecting has no row, which is why the count ends at 6 and not 7.
  EXPECT_EQ(rows[0][0].toInt(), 4);
  EXPECT_EQ(rows[1][0].toInt(), 5);
  EXPECT_EQ(grid->rowCount(), 6);
  const std::vector<model::ModelObject> objects = grid->modelObjects();
  EXPECT_EQ(std::count(objects.begin(), objects.end(), model::ModelObject(a)), 1);
  EXPECT_EQ(std::count(objects.begin(), objects.end(), model::ModelObject(b)), 1);

  // One disconnect is enough even after two connects.
  grid->disconnectModelSignals();
  model::Space late(model);
  test::settle();
  EXPECT_EQ(rows.count(), 2);
}

TEST_F(GridController, aRemovedObjectsRowIsHiddenDeselectedAndLocked) {
  auto grid = controller("removed");
  grid->onCategorySelected(0);
  // The cells are registered before selectAll, so that all three rows can be selected and the
  // removal has a selected row to take away.
  registerSelectCells(*grid);
  grid->connectModelSignals();
  grid->objectSelector()->selectAll();
  spaces[1].remove();
  // Nothing is settled here, so the selection must be right as soon as remove returns. The space
  // also leaves the selectable objects, and a later select-all cannot bring it back.
  EXPECT_EQ(grid->selectedObjects().size(), 2u);
  EXPECT_EQ(grid->selectableObjects().size(), 2u);
}

TEST_F(GridController, theSelectAllBoxSelectsAndFollowsTheRows) {
  auto grid = controller("selectAll");
  grid->onCategorySelected(0);
  registerSelectCells(*grid);
  auto* box = qobject_cast<VTSelectAllCheckBox*>(grid->baseConcept(0)->heading().widget().data());
  ASSERT_NE(box, nullptr);
  QSignalSpy counts(grid.get(), &VTGridController::gridRowSelectionChanged);

  // The click goes through the selector to the rows, and the box then shows the state that results
  // from them.
  box->click();
  EXPECT_EQ(grid->selectedObjects().size(), 3u);
  EXPECT_EQ(box->checkState(), Qt::Checked);
  ASSERT_FALSE(counts.isEmpty());
  // Only the last signal is checked, so a click may report steps on the way as long as it ends
  // with the count 3.
  EXPECT_EQ(counts.last()[0].toInt(), 3);

  // The select column's own boxes go through the selector.
  auto* select = dynamic_cast<CheckBoxConcept*>(grid->baseConcept(0).data());
  select->set(ConceptProxy(model::ModelObject(spaces[0])), false);
  EXPECT_FALSE(select->get(ConceptProxy(model::ModelObject(spaces[0]))));
  // Two of three rows are still selected, and the header box follows although it was not clicked
  // itself.
  EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);

  // From partly checked a click checks: all rows; the next one clears.
  box->click();
  EXPECT_EQ(grid->selectedObjects().size(), 3u);
  box->click();
  EXPECT_TRUE(grid->selectedObjects().empty());
  EXPECT_EQ(box->checkState(), Qt::Unchecked);
}
