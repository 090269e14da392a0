// The Loads grid of the Spaces tab: each space's own loads, then its space
// type's, locked in every category and in rows added later; sub-rows that
// line up across the columns; what the per-kind cells read and write, with
// "Apply to Selected" over loads of other kinds; new loads from dropped
// definitions of the model and of a second model acting as the library;
// the Load Type filter and the sub-tab's buttons.

#include "SpacesFixture.hpp"

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/loads/LoadKinds.hpp>
#include <vantora_lib/spaces/SpacesLoadsGridView.hpp>

#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/loads/ElectricEquipment.hpp>
#include <roriruveru/model/loads/ElectricEquipmentDefinition.hpp>
#include <roriruveru/model/loads/InternalMass.hpp>
#include <roriruveru/model/loads/InternalMassDefinition.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationEffectiveLeakageArea.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantora;
using test::addSpace;
using test::columnOf;
using test::headings;
using test::innerConcept;
using test::labels;
using test::subRows;

namespace {

using Names = std::vector<std::string>;

template <typename T>
T named(T object, const std::string& name) {
  object.setName(name);
  return object;
}

const std::string activityField = "Activity Schedule\n(People Only)";

class SpacesLoadsGrid : public test::SpacesFixture
{
 protected:
  // "Office" holds people, lights and a leakage area.
  model::SpaceType makeOffice() {
    model::SpaceType office = named(model::SpaceType(m_model), "Office");
    named(model::SpaceInfiltrationEffectiveLeakageArea(m_model), "Leak").setSpaceType(office);
    named(model::Lights(named(model::LightsDefinition(m_model), "LED def")), "LED").setParent(office);
    named(model::People(named(model::PeopleDefinition(m_model), "Staff def")), "Staff").setParent(office);
    return office;
  }

  // An office with its own internal mass, electric equipment and design
  // flow rate, added in an order the grid does not keep.
  model::Space makeSpace() {
    model::Space space = addSpace(m_model, "Office 101");
    space.setSpaceType(m_office);
    named(model::SpaceInfiltrationDesignFlowRate(m_model), "Draft").setSpace(space);
    named(model::ElectricEquipment(named(model::ElectricEquipmentDefinition(m_model), "PC def")), "PC")
      .setParent(space);
    named(model::InternalMass(named(model::InternalMassDefinition(m_model), "Desk def")), "Desk").setParent(space);
    return space;
  }

  std::unique_ptr<SpacesLoadsGridView> showGrid() { return show<SpacesLoadsGridView>(); }

  static void selectCategory(SpacesSubtabGridView& view, int index) {
    view.gridController()->onCategorySelected(index);
    test::runQueuedCalls();
  }

  // The loads of the grid's selection column that are locked.
  static Names lockedLoads(const VTGridController& grid) {
    const std::set<model::ModelObject> selectable = grid.selectableObjects();
    Names locked;
    for (const model::ModelObject& object : grid.selectorObjects()) {
      if (selectable.count(object) == 0) {
        locked.push_back(object.nameString());
      }
    }
    std::sort(locked.begin(), locked.end());
    return locked;
  }

  // "Apply to Selected" from the cell of `source` in `field`: focus the
  // cell, then the column's header button.
  static void applyToSelected(VTGridController& grid, const model::Space& space, const model::ModelObject& source,
                              const std::string& field) {
    const std::vector<model::ModelObject> rows = grid.modelObjects();
    const auto row = std::find(rows.begin(), rows.end(), model::ModelObject(space));
    const int gridRow = static_cast<int>(row - rows.begin()) + 1;
    const std::vector<model::ModelObject> loads = SpacesLoadsGridController::loadsOfSpace(space);
    const int subrow = static_cast<int>(std::find(loads.begin(), loads.end(), source) - loads.begin());
    const int column = columnOf(grid, field);
    grid.onInFocus(true, true, gridRow - 1, gridRow, column, subrow);
    grid.onInFocus(true, false, -1, 0, column, std::nullopt);
  }

  model::SpaceType m_office = makeOffice();
  model::Space m_space = makeSpace();
  model::Space m_empty = addSpace(m_model, "Store");
};

TEST_F(SpacesLoadsGrid, everyCategoryStartsWithNameAndAllAndTheColumnsCarryTheirHeaderFlags) {
  auto view = showGrid();
  VTGridController& grid = *view->gridController();
  EXPECT_EQ(grid.categories(), (std::vector<QString>{"General", "Custom"}));
  EXPECT_EQ(headings(grid), (Names{"Space Name:---", "All:---", "Load Name:c-f", "Multiplier:caf", "Definition:c-f",
                                   "Schedule:caf", activityField + ":caf"}));
  EXPECT_TRUE(grid.baseConcept(0)->isParent());
  EXPECT_TRUE(grid.baseConcept(1)->isSelector());
  const auto names = innerConcept<NameLineEditConcept>(grid, columnOf(grid, "Load Name"));
  ASSERT_TRUE(names);
  EXPECT_EQ(names->editorKind(), 1);
  EXPECT_TRUE(names->isInspectable());
  EXPECT_FALSE(names->isLocked());
  const auto definitions = innerConcept<NameLineEditConcept>(grid, columnOf(grid, "Definition"));
  ASSERT_TRUE(definitions);
  EXPECT_TRUE(definitions->isInspectable());
  EXPECT_TRUE(definitions->isLocked());
  selectCategory(*view, 1);
  EXPECT_EQ(labels(grid), (Names{"Space Name", "All"}));
}

// The Custom list is shared by every Spaces grid: labels of the others are
// reported and left out, the loads grid's own are built.
TEST_F(SpacesLoadsGrid, aCustomListOfOtherGridsLabelsKeepsOnlyTheLoadColumns) {
  customList().setValue("customFields",
                        QStringList{"Story", "Schedule", "Surface Type", "Daylighting Shelf Name", "Multiplier"});
  auto view = showGrid();
  const test::AssertionLog log;
  selectCategory(*view, 1);
  EXPECT_EQ(labels(*view->gridController()), (Names{"Space Name", "All", "Schedule", "Multiplier"}));
  EXPECT_EQ(log.expressions(), (Names{"false", "false", "false"}));
}

// Sub-row i is the same load in every column: the space's own loads kind
// by kind, then its space type's; blank where a load has no such value.
TEST_F(SpacesLoadsGrid, subRowsListOwnLoadsThenTheSpaceTypesAndLineUpAcrossTheColumns) {
  auto view = showGrid();
  const VTGridController& grid = *view->gridController();
  struct Case
  {
    std::string column;
    Names space;
    bool blankRow;
  };
  const Case cases[] = {
    {"All", {"Desk", "PC", "Draft", "Staff", "LED", "Leak"}, true},
    {"Load Name", {"Desk", "PC", "Draft", "Staff", "LED", "Leak"}, true},
    {"Multiplier", {"Desk", "PC", "", "Staff", "LED", ""}, true},
    {"Definition", {"Desk def", "PC def", "", "Staff def", "LED def", ""}, false},
    {"Schedule", {"", "PC", "Draft", "Staff", "LED", "Leak"}, true},
    {activityField, {"", "", "", "Staff", "", ""}, true},
  };
  for (const Case& c : cases) {
    const int column = columnOf(grid, c.column);
    ASSERT_GE(column, 0) << c.column;
    EXPECT_EQ(subRows(grid, column, m_space), c.space) << c.column;
    EXPECT_TRUE(subRows(grid, column, m_empty).empty()) << c.column;
    const auto adapter = grid.baseConcept(column).dynamicCast<DataSourceAdapter>();
    ASSERT_TRUE(adapter) << c.column;
    EXPECT_EQ(adapter->source().appendBlankRow(), c.blankRow) << c.column;
    // Only the Definition column ends in the zone that makes a new load.
    EXPECT_EQ(adapter->source().trailingConcept().isNull(), c.column != "Definition") << c.column;
  }
  EXPECT_FALSE(grid.baseConcept(0).dynamicCast<DataSourceAdapter>());
}

// A space type's loads stay locked: after category changes, in a row added
// later (a new space takes the building's space type) and in loads the
// space type gains while the grid is shown. Select-all and Remove then
// leave them in the model.
TEST_F(SpacesLoadsGrid, theSpaceTypesLoadsStayLockedInEveryCategoryAndInRowsAddedLater) {
  model::Building building = m_model.getUniqueModelObject<model::Building>();
  ASSERT_TRUE(building.setSpaceType(m_office));
  auto view = showGrid();
  VTGridController& grid = *view->gridController();
  const Names inherited = {"LED", "Leak", "Staff"};
  EXPECT_EQ(lockedLoads(grid), inherited);

  for (int category : {1, 0}) {
    selectCategory(*view, category);
  }
  EXPECT_EQ(lockedLoads(grid), inherited);
  EXPECT_TRUE(SpacesLoadsGridController::isLoadFromSpaceType(m_office.lights().front()));
  EXPECT_FALSE(SpacesLoadsGridController::isLoadFromSpaceType(m_space.internalMass().front()));
  EXPECT_FALSE(SpacesLoadsGridController::isLoadFromSpaceType(m_space));

  const model::Space added = addSpace(m_model, "Added");
  ASSERT_EQ(added.spaceType(), m_office);
  named(model::Lights(m_model.getConcreteModelObjects<model::LightsDefinition>().front()), "Task").setParent(m_office);
  test::runQueuedCalls();
  ASSERT_EQ(grid.modelObjects().back(), model::ModelObject(added));
  EXPECT_EQ(subRows(grid, columnOf(grid, "Load Name"), added), (Names{"Staff", "LED", "Task", "Leak"}));
  EXPECT_EQ(lockedLoads(grid), (Names{"LED", "Leak", "Staff", "Task"}));

  grid.objectSelector()->selectAll();
  test::runQueuedCalls();
  Names selected;
  for (const model::ModelObject& object : grid.selectedObjects()) {
    selected.push_back(object.nameString());
  }
  std::sort(selected.begin(), selected.end());
  EXPECT_EQ(selected, (Names{"Desk", "Draft", "PC"}));
  view->itemSelectorButtons()->removeButton()->click();
  test::runQueuedCalls();
  EXPECT_TRUE(m_space.internalMass().empty());
  EXPECT_TRUE(m_space.electricEquipment().empty());
  EXPECT_TRUE(m_space.spaceInfiltrationDesignFlowRates().empty());
  EXPECT_EQ(m_office.lights().size(), 2U);
  EXPECT_EQ(m_office.people().size(), 1U);
  EXPECT_EQ(m_office.spaceInfiltrationEffectiveLeakageAreas().size(), 1U);
  // The row lists what the model now holds.
  EXPECT_EQ(subRows(grid, columnOf(grid, "Load Name"), m_space), (Names{"Staff", "LED", "Task", "Leak"}));
}

// A space type's load reads as defaulted in every column; the space's own
// as the SDK says.
TEST_F(SpacesLoadsGrid, theSpaceTypesLoadsReadAsDefaulted) {
  auto view = showGrid();
  const VTGridController& grid = *view->gridController();
  const model::ModelObject led = m_office.lights().front();
  const model::ModelObject staff = m_office.people().front();
  const model::ModelObject pc = m_space.electricEquipment().front();
  model::ElectricEquipment(pc.cast<model::ElectricEquipment>()).setMultiplier(2.0);

  const auto name = innerConcept<NameLineEditConcept>(grid, columnOf(grid, "Load Name"));
  const auto multiplier = innerConcept<ValueEditVoidReturnConcept<double>>(grid, columnOf(grid, "Multiplier"));
  const auto schedule = innerConcept<DropZoneConcept>(grid, columnOf(grid, "Schedule"));
  const auto activity = innerConcept<DropZoneConcept>(grid, columnOf(grid, activityField));
  ASSERT_TRUE(name && multiplier && schedule && activity);
  const model::ScheduleConstant always(m_model);
  ASSERT_TRUE(model::Lights(led.cast<model::Lights>()).setSchedule(always));
  const model::ScheduleConstant level(m_model);
  ASSERT_TRUE(model::People(staff.cast<model::People>()).setActivityLevelSchedule(level));

  const test::AssertionLog log;
  for (const model::ModelObject& load : {led, staff}) {
    const ConceptProxy row(load);
    EXPECT_TRUE(name->isDefaulted(row)) << load.nameString();
    EXPECT_TRUE(multiplier->isDefaulted(row)) << load.nameString();
    EXPECT_TRUE(schedule->isDefaulted(row)) << load.nameString();
  }
  EXPECT_TRUE(activity->isDefaulted(ConceptProxy(staff)));
  const ConceptProxy own(pc);
  EXPECT_FALSE(name->isDefaulted(own));
  EXPECT_FALSE(multiplier->isDefaulted(own));
  EXPECT_TRUE(schedule->isDefaulted(own));
  EXPECT_TRUE(log.expressions().empty());
}

// Each cell calls its kind's own function; a kind without the value answers
// the neutral result and is reported, except where the column shows a
// blank for it (internal mass's schedule, the activity reset of others).
TEST_F(SpacesLoadsGrid, cellsActByKindAndReportALoadOfAKindWithoutTheValue) {
  auto view = showGrid();
  const VTGridController& grid = *view->gridController();
  const model::ModelObject desk = m_space.internalMass().front();
  const model::ModelObject pc = m_space.electricEquipment().front();
  const model::ModelObject draft = m_space.spaceInfiltrationDesignFlowRates().front();
  const model::ModelObject staff = m_office.people().front();
  const model::ScheduleConstant always(m_model);
  // Occupancy takes fraction limits onto its schedule: activity needs another.
  const model::ScheduleConstant level(m_model);

  const auto multiplier = innerConcept<ValueEditVoidReturnConcept<double>>(grid, columnOf(grid, "Multiplier"));
  const auto schedule = innerConcept<DropZoneConcept>(grid, columnOf(grid, "Schedule"));
  const auto activity = innerConcept<DropZoneConcept>(grid, columnOf(grid, activityField));
  ASSERT_TRUE(multiplier && schedule && activity);

  struct Case
  {
    const char* what;
    std::function<void()> act;
    std::function<bool()> outcome;
    std::size_t reports;
  };
  const std::vector<Case> cases = {
    {"multiplier of electric equipment", [&] { multiplier->set(ConceptProxy(pc), 3.0); },
     [&] { return multiplier->get(ConceptProxy(pc)) == 3.0; }, 0},
    {"multiplier reset", [&] { multiplier->reset(ConceptProxy(pc)); },
     [&] { return pc.cast<model::ElectricEquipment>().isMultiplierDefaulted(); }, 0},
    {"multiplier of infiltration", [&] { multiplier->set(ConceptProxy(draft), 3.0); },
     [&] { return multiplier->get(ConceptProxy(draft)) == 0.0; }, 2},
    {"schedule of internal mass", [&] { EXPECT_FALSE(schedule->set(ConceptProxy(desk), always)); },
     [&] { return !schedule->get(ConceptProxy(desk)); }, 1},
    {"internal mass reset and defaulted", [&] { schedule->reset(ConceptProxy(desk)); },
     [&] { return !schedule->isDefaulted(ConceptProxy(desk)); }, 0},
    {"schedule of infiltration", [&] { EXPECT_TRUE(schedule->set(ConceptProxy(draft), always)); },
     [&] { return schedule->get(ConceptProxy(draft)) == model::ModelObject(always); }, 0},
    {"activity of people", [&] { EXPECT_TRUE(activity->set(ConceptProxy(staff), level)); },
     [&] { return staff.cast<model::People>().activityLevelSchedule() == model::Schedule(level); }, 0},
    {"activity of equipment", [&] { EXPECT_FALSE(activity->set(ConceptProxy(pc), always)); },
     [&] { return !activity->get(ConceptProxy(pc)); }, 2},
    {"activity reset of equipment", [&] { activity->reset(ConceptProxy(pc)); }, [] { return true; }, 0},
    {"a drop that is no schedule", [&] { EXPECT_FALSE(schedule->set(ConceptProxy(pc), m_office)); },
     [&] { return !pc.cast<model::ElectricEquipment>().schedule(); }, 0},
  };
  for (const Case& c : cases) {
    const test::AssertionLog log;
    c.act();
    EXPECT_TRUE(c.outcome()) << c.what;
    EXPECT_EQ(log.expressions().size(), c.reports) << c.what;
  }
}

// "Apply to Selected" sets the selected loads that have the value and skips
// and reports the others.
TEST_F(SpacesLoadsGrid, applyToSelectedSkipsAndReportsLoadsOfKindsWithoutTheValue) {
  model::Space other = addSpace(m_model, "Office 102");
  model::Lights lamp = named(model::Lights(model::LightsDefinition(m_model)), "Lamp");
  lamp.setParent(other);
  const model::ScheduleConstant always(m_model);
  ASSERT_TRUE(lamp.setSchedule(always));
  lamp.setMultiplier(4.0);
  auto view = showGrid();
  VTGridController& grid = *view->gridController();
  const model::InternalMass desk = m_space.internalMass().front();
  const model::ElectricEquipment pc = m_space.electricEquipment().front();
  const model::SpaceInfiltrationDesignFlowRate draft = m_space.spaceInfiltrationDesignFlowRates().front();

  for (const model::ModelObject& load : std::vector<model::ModelObject>{lamp, desk, pc, draft}) {
    grid.objectSelector()->setObjectSelected(load, true);
  }
  test::runQueuedCalls();
  ASSERT_EQ(grid.selectedObjects().size(), 4U);

  struct Case
  {
    const char* field;
    std::function<bool()> applied;
  };
  const std::vector<Case> cases = {
    // Internal mass has no schedule: skipped.
    {"Schedule",
     [&] { return pc.schedule() == model::Schedule(always) && draft.schedule() == model::Schedule(always); }},
    // Infiltration has no multiplier: skipped.
    {"Multiplier", [&] { return pc.multiplier() == 4.0 && desk.multiplier() == 4.0; }},
  };
  for (const Case& c : cases) {
    const test::AssertionLog log;
    applyToSelected(grid, other, lamp, c.field);
    EXPECT_TRUE(c.applied()) << c.field;
    EXPECT_EQ(log.expressions(), Names{"false"}) << c.field;
  }
  EXPECT_EQ(loadMultiplier(draft), 0.0);
}

// The Definition zone makes a load of the dropped definition's kind in the
// space; a library definition is copied in first; anything else, and a
// space that refuses the load, leaves both models as they were.
TEST_F(SpacesLoadsGrid, theDefinitionZoneMakesALoadInTheSpaceAndLeavesNoOrphan) {
  model::Model library;
  auto view = showGrid();
  const VTGridController& grid = *view->gridController();
  const auto adapter = grid.baseConcept(columnOf(grid, "Definition")).dynamicCast<DataSourceAdapter>();
  ASSERT_TRUE(adapter);
  const auto newLoad = adapter->source().trailingConcept().dynamicCast<DropZoneConcept>();
  ASSERT_TRUE(newLoad);
  EXPECT_EQ(newLoad->heading().label(), "Definition");
  EXPECT_FALSE(newLoad->get(ConceptProxy(model::ModelObject(m_empty))));
  EXPECT_FALSE(newLoad->isDefaulted(ConceptProxy(model::ModelObject(m_empty))));

  model::Space gone = addSpace(m_model, "Gone");
  const model::Space goneCopy = gone;
  gone.remove();

  struct Case
  {
    const char* what;
    model::ModelObject dropped;
    model::Space target;
    bool accepted;
    bool copiedIn;
  };
  const Case cases[] = {
    {"lights of the model", model::LightsDefinition(m_model), m_empty, true, false},
    {"people of the library", named(model::PeopleDefinition(library), "Library staff"), m_empty, true, true},
    {"water use", model::WaterUseEquipmentDefinition(m_model), m_empty, false, false},
    {"a schedule", model::ScheduleConstant(m_model), m_empty, false, false},
    {"a space type", model::SpaceType(m_model), m_empty, false, false},
    {"of the library on a removed space", model::LightsDefinition(library), goneCopy, false, false},
    {"of the model on a removed space", model::LightsDefinition(m_model), goneCopy, false, false},
  };
  for (const Case& c : cases) {
    const std::size_t objects = m_model.numObjects();
    const std::size_t libraryObjects = library.numObjects();
    const std::size_t loads = m_empty.lights().size() + m_empty.people().size();
    EXPECT_EQ(newLoad->set(ConceptProxy(model::ModelObject(c.target)), c.dropped), c.accepted) << c.what;
    EXPECT_EQ(m_empty.lights().size() + m_empty.people().size(), loads + (c.accepted ? 1 : 0)) << c.what;
    EXPECT_EQ(m_model.numObjects(), objects + (c.accepted ? 1 : 0) + (c.copiedIn ? 1 : 0)) << c.what;
    EXPECT_EQ(library.numObjects(), libraryObjects) << c.what;
  }
  EXPECT_EQ(model::ModelObject(*m_empty.lights().front().definition()), cases[0].dropped);
  const auto staff = m_empty.people().front().definition();
  ASSERT_TRUE(staff);
  EXPECT_EQ(staff->model(), m_model);
  EXPECT_EQ(staff->nameString(), "Library staff");
}

TEST_F(SpacesLoadsGrid, theLoadTypeFilterKeepsEverySpaceAndOnlyLoadsOfTheChosenKind) {
  auto view = showGrid();
  ASSERT_NE(view->loadTypeFilter(), nullptr);
  EXPECT_EQ(view->loadTypeFilter()->count(), 12);
  struct Case
  {
    const char* kind;
    Names shown;
  };
  const Case cases[] = {
    {"Lights", {}},
    {"Electric Equipment", {"PC"}},
    {"Internal Mass", {"Desk"}},
    {"Space Infiltration Design Flow Rate", {"Draft"}},
    {"All", {"Desk", "Draft", "PC"}},
  };
  for (const Case& c : cases) {
    view->loadTypeFilter()->setCurrentText(QString::fromLatin1(c.kind));
    test::runQueuedCalls();
    EXPECT_EQ(test::shownNames(*view), c.shown) << c.kind;
    // The spaces' rows stay: only load sub-rows are hidden.
    for (const model::ModelObject& space : view->gridController()->modelObjects()) {
      EXPECT_TRUE(view->gridController()->getObjectFilter()(space)) << c.kind;
    }
  }
}

TEST_F(SpacesLoadsGrid, buttonsFollowTheSelectionAndPurgeStaysDisabled) {
  auto view = showGrid();
  VTItemSelectorButtons& buttons = *view->itemSelectorButtons();
  const auto states = [&buttons]() {
    return std::vector<bool>{buttons.addButton()->isEnabled(), buttons.copyButton()->isEnabled(),
                             buttons.removeButton()->isEnabled(), buttons.purgeButton()->isEnabled()};
  };
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false, false}));
  const model::ElectricEquipment pc = m_space.electricEquipment().front();
  view->gridController()->objectSelector()->setObjectSelected(pc, true);
  test::runQueuedCalls();
  EXPECT_EQ(states(), (std::vector<bool>{true, true, true, false}));

  // Add with loads selected makes nothing; Copy clones the load.
  const std::size_t spaces = m_model.getConcreteModelObjects<model::Space>().size();
  buttons.addButton()->click();
  EXPECT_EQ(m_model.getConcreteModelObjects<model::Space>().size(), spaces);
  buttons.copyButton()->click();
  EXPECT_EQ(m_model.getConcreteModelObjects<model::ElectricEquipment>().size(), 2U);

  view->gridController()->objectSelector()->clearSelection();
  test::runQueuedCalls();
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false, false}));
  buttons.addButton()->click();
  EXPECT_EQ(m_model.getConcreteModelObjects<model::Space>().size(), spaces + 1);
  // Disabled, Purge removes no space.
  buttons.purgeButton()->click();
  EXPECT_EQ(m_model.getConcreteModelObjects<model::Space>().size(), spaces + 1);
}

TEST_F(SpacesLoadsGrid, looksLikeASpreadsheetOfLoadsUnderEachSpace) {
  auto view = showGrid();
  test::saveScreenshot(*view, QStringLiteral("spaces_loads"));
  EXPECT_TRUE(view->gridView()->isRowBuilt(1));
}

}  // namespace
