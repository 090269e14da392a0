// The Space Types grid: its categories and columns, the rows' order, the
// load sub-rows that line up across the "Loads" columns, what its cells
// read, write and take as drops, the standards columns and their dependent
// choices, the "Load Type" filter and drops on the grid itself.

#include "SpaceTypesFixture.hpp"

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <shared_gui_components/grid/VTCellWrapper.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/grid/VTWidgetHolder.hpp>

#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/loads/ElectricEquipment.hpp>
#include <roriruveru/model/loads/ElectricEquipmentDefinition.hpp>
#include <roriruveru/model/loads/HotWaterEquipment.hpp>
#include <roriruveru/model/loads/HotWaterEquipmentDefinition.hpp>
#include <roriruveru/model/loads/InternalMass.hpp>
#include <roriruveru/model/loads/InternalMassDefinition.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationEffectiveLeakageArea.hpp>
#include <roriruveru/model/loads/SteamEquipment.hpp>
#include <roriruveru/model/loads/SteamEquipmentDefinition.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vantora;
using test::addSpaceType;
using test::columnOf;
using test::headings;
using test::innerConcept;
using test::labels;
using test::Names;
using test::subRows;

namespace {

// Sets a name and hands the object back, so a definition can be created, named and passed to a
// load's constructor in one expression. Taking the object by value is enough because a model
// object is a handle: the name lands on the object in the model, not on the copy.
template <typename T>
T named(T object, const std::string& name) {
  object.setName(name);
  return object;
}

// Adds an office with six loads to the shared fixture. Each load's name differs from its
// definition's, as "LED" from "LED def", so a cell showing the wrong one of the two is caught by
// its text alone.
class SpaceTypesGrid : public test::SpaceTypesFixture
{
 protected:
  // One load of each kind the grid shows, on "Office", in an order the
  // grid does not keep.
  model::SpaceType officeWithLoads() {
    // Creation runs Leak, Draft, Urn, LED, Staff, Desk, the exact reverse of the order the sub-row
    // tests expect. A grid that listed loads in the order they were made would fail them.
    model::SpaceType office = addSpaceType(m_model, "Office");
    // The two infiltration objects take no definition and are attached with setSpaceType; the
    // other four are built on a definition and attached with setParent. This is why the
    // "Definition" and "Multiplier" cells of Draft and Leak are expected to be empty.
    named(model::SpaceInfiltrationEffectiveLeakageArea(m_model), "Leak").setSpaceType(office);
    named(model::SpaceInfiltrationDesignFlowRate(m_model), "Draft").setSpaceType(office);
    named(model::HotWaterEquipment(named(model::HotWaterEquipmentDefinition(m_model), "Urn def")), "Urn")
      .setParent(office);
    named(model::Lights(named(model::LightsDefinition(m_model), "LED def")), "LED").setParent(office);
    named(model::People(named(model::PeopleDefinition(m_model), "Staff def")), "Staff").setParent(office);
    named(model::InternalMass(named(model::InternalMassDefinition(m_model), "Desk def")), "Desk").setParent(office);
    return office;
  }
};

}  // namespace

// Label and header flags are compared as one string for each column, so a moved column, a changed
// label and a lost flag all fail the same check. The category indices used here (1 for "Loads", 3
// for "Custom") are the ones the later tests pass to selectCategory.
TEST_F(SpaceTypesGrid, everyCategoryStartsWithTheNameAndAllAndTheColumnsCarryTheirHeaderFlags) {
  auto view = showGrid();
  VTGridController& grid = *view->gridController();
  EXPECT_EQ(grid.categories(), (std::vector<QString>{"General", "Loads", "Measure\nTags", "Custom"}));
  struct Case
  {
    int category;
    Names headings;
  };
  // "Custom" is expected to hold just the two fixed columns because SetUp empties the stored list
  // of custom fields. A list left behind by another test would add columns here.
  const Case cases[] = {
    {0,
     {"Space Type Name:---", "All:---", "Rendering Color:c--", "Default Construction Set:caf",
      "Default Schedule Set:caf", "Design Specification Outdoor Air:caf", "Space Infiltration Design Flow Rates:caf",
      "Space Infiltration Effective Leakage Areas:caf"}},
    {1,
     {"Space Type Name:---", "All:---", "Load Name:c-f", "Multiplier:caf", "Definition:c-f", "Schedule:caf",
      "Activity Schedule\n(People Only):caf"}},
    {2,
     {"Space Type Name:---", "All:---", "Standards Template (Optional):caf",
      "Standards Building Type\n(Optional):caf", "Standards Space Type\n(Optional):caf"}},
    {3, {"Space Type Name:---", "All:---"}},
  };
  for (const Case& c : cases) {
    // The headings are read after the category's queued calls have run. The two checks on concepts
    // 0 and 1 are repeated for each category because a category change sets up the columns anew.
    selectCategory(*view, c.category);
    EXPECT_EQ(headings(grid), c.headings) << c.category;
    EXPECT_TRUE(grid.baseConcept(0)->isParent()) << c.category;
    EXPECT_TRUE(grid.baseConcept(1)->isSelector()) << c.category;
  }
}

// The expected order comes from the WorkspaceObjectNameLess comparator, so the loop checks that
// the grid agrees with it. The last line fixes one result independently of that comparator.
TEST_F(SpaceTypesGrid, rowsAreTheSpaceTypesByNameWithTiesByHandleInEveryRebuild) {
  // The names are out of order and mix upper and lower case. "same" and "Same" differ only by
  // case, which makes the order among them depend on more than their letters.
  for (const char* name : {"b", "C", "a", "same", "Same", "same"}) {
    addSpaceType(m_model, name);
  }
  auto view = showGrid();
  std::vector<model::SpaceType> expected = m_model.getConcreteModelObjects<model::SpaceType>();
  std::sort(expected.begin(), expected.end(), WorkspaceObjectNameLess());
  // Two passes, because an order that depended on how the previous list was left could be right
  // once and differ on the next rebuild.
  for (int rebuild = 0; rebuild < 2; ++rebuild) {
    view->gridController()->refreshModelObjects();
    EXPECT_EQ(view->gridController()->modelObjects(),
              std::vector<model::ModelObject>(expected.begin(), expected.end()));
  }
  // This fails under a plain byte comparison, where upper case sorts before lower case: "C" (67)
  // would come ahead of "a" (97). The first row is "a" only if case is ignored.
  EXPECT_EQ(view->gridController()->modelObjects().front().nameString(), "a");
}

// Sub-row k is the same load in every "Loads" column, kind by kind.
TEST_F(SpaceTypesGrid, loadSubRowsLineUpAcrossTheLoadsColumnsWithEmptyCellsWhereAColumnDoesNotApply) {
  const model::SpaceType office = officeWithLoads();
  // A space type without loads must give an empty list in each column. The blank placeholder row
  // is therefore not part of the sub-row list; it is checked through appendBlankRow instead.
  const model::SpaceType empty = addSpaceType(m_model, "Empty");
  auto view = showGrid();
  selectCategory(*view, 1);
  const VTGridController& grid = *view->gridController();
  struct Case
  {
    std::string column;
    Names office;
    bool placeholder;
  };
  // An empty string keeps a place, so that later indices do not shift. Staff is index 1
  // throughout: in "Schedule" the empty entry for Desk at index 0 keeps it there, and in "Activity
  // Schedule" Staff alone has text, still at index 1.
  const Case cases[] = {
    {"All", {"Desk", "Staff", "LED", "Urn", "Draft", "Leak"}, true},
    {"Load Name", {"Desk", "Staff", "LED", "Urn", "Draft", "Leak"}, true},
    {"Multiplier", {"Desk", "Staff", "LED", "Urn", "", ""}, true},
    {"Definition", {"Desk def", "Staff def", "LED def", "Urn def", "", ""}, false},
    {"Schedule", {"", "Staff", "LED", "Urn", "Draft", "Leak"}, true},
    {"Activity Schedule\n(People Only)", {"", "Staff", "", "", "", ""}, true},
  };
  for (const Case& c : cases) {
    const int column = columnOf(grid, c.column);
    // Stops the test when the label is not found, since the negative index would otherwise go on
    // to baseConcept.
    ASSERT_GE(column, 0) << c.column;
    EXPECT_EQ(subRows(grid, column, office), c.office) << c.column;
    EXPECT_TRUE(subRows(grid, column, empty).empty()) << c.column;
    const auto adapter = grid.baseConcept(column).dynamicCast<DataSourceAdapter>();
    // Together with the check below, this says that a column ends either in a blank row or in a
    // new-load zone, not both. Each column so gets one extra sub-row after the loads, and the
    // columns keep equal numbers of sub-rows.
    EXPECT_EQ(adapter->source().appendBlankRow(), c.placeholder) << c.column;
    // Only "Definition" ends in a zone that makes a new load.
    EXPECT_EQ(adapter->source().trailingConcept().isNull(), c.column != "Definition") << c.column;
  }
}

// The cells' concepts are called directly with a row's proxy, without going through widgets. What
// they write is then read back from the model object, so a value held only by the concept would
// not pass.
TEST_F(SpaceTypesGrid, loadCellsReadAndWriteByKindAndInternalMassHasNoSchedule) {
  const model::SpaceType office = officeWithLoads();
  auto view = showGrid();
  selectCategory(*view, 1);
  const VTGridController& grid = *view->gridController();
  // Taking the front is unambiguous here, because officeWithLoads makes one load of each of these
  // kinds.
  const model::People staff = office.people().front();
  const model::InternalMass desk = office.internalMass().front();
  const model::SpaceInfiltrationDesignFlowRate draft = office.spaceInfiltrationDesignFlowRates().front();
  const model::ScheduleConstant always(m_model);

  const auto multiplier = innerConcept<ValueEditVoidReturnConcept<double>>(grid, columnOf(grid, "Multiplier"));
  ASSERT_TRUE(multiplier);
  // The proxy holds the load as a plain ModelObject, so the concept has to find out for itself
  // which kind of load it was given.
  const ConceptProxy staffRow{model::ModelObject(staff)};
  EXPECT_TRUE(multiplier->isDefaulted(staffRow));
  multiplier->set(staffRow, 3.0);
  EXPECT_EQ(multiplier->get(staffRow), 3.0);
  EXPECT_EQ(staff.multiplier(), 3.0);
  // Reset has to bring back the defaulted state, not merely write the default number:
  // isMultiplierDefaulted would stay false if a value were stored.
  multiplier->reset(staffRow);
  EXPECT_TRUE(staff.isMultiplierDefaulted());

  const auto schedule = innerConcept<DropZoneConcept>(grid, columnOf(grid, "Schedule"));
  const auto activity = innerConcept<DropZoneConcept>(grid, columnOf(grid, "Activity Schedule\n(People Only)"));
  ASSERT_TRUE(schedule && activity);
  struct Case
  {
    model::ModelObject load;
    bool takesSchedule;
  };
  // People and design flow rate stand for loads that take a schedule, internal mass for one that
  // does not. For Desk, set returns false, get stays empty and at least one assertion is logged;
  // for the other two the results are the opposite.
  for (const Case& c : {Case{staff, true}, Case{draft, true}, Case{desk, false}}) {
    const ConceptProxy row{c.load};
    // The log is made inside the loop so that each load starts with an empty one. With a shared
    // log, a report from one case would count against the next.
    test::AssertionLog assertions;
    EXPECT_EQ(schedule->set(row, always), c.takesSchedule) << c.load.nameString();
    EXPECT_EQ(schedule->get(row).has_value(), c.takesSchedule) << c.load.nameString();
    schedule->reset(row);
    EXPECT_FALSE(schedule->get(row)) << c.load.nameString();
    // Internal mass has no schedule to set: a fault of the caller, reported.
    EXPECT_EQ(assertions.expressions().empty(), c.takesSchedule) << c.load.nameString();
  }
  // The loop ended with a reset, so the schedule is set once more. This shows which field
  // "Schedule" means for people, numberofPeopleSchedule, and leaves it occupied for the activity
  // checks that follow.
  ASSERT_TRUE(schedule->set(staffRow, always));
  EXPECT_EQ(staff.numberofPeopleSchedule(), model::Schedule(always));

  // The occupancy schedule now has fraction limits: activity takes another.
  const model::ScheduleConstant level(m_model);
  EXPECT_TRUE(activity->set(staffRow, level));
  EXPECT_EQ(staff.activityLevelSchedule(), model::Schedule(level));
  activity->reset(staffRow);
  EXPECT_FALSE(staff.activityLevelSchedule());
  // A schedule set elsewhere: the activity cell refuses anything but a schedule.
  EXPECT_FALSE(activity->set(staffRow, model::DefaultConstructionSet(m_model)));
}

TEST_F(SpaceTypesGrid, theNewLoadZoneMakesALoadOfTheDroppedDefinitionsKindAndRefusesEverythingElse) {
  // The office starts without loads and keeps those of earlier cases, which is why the counts are
  // read anew on each pass instead of being compared with fixed numbers.
  const model::SpaceType office = addSpaceType(m_model, "Office");
  auto view = showGrid();
  selectCategory(*view, 1);
  const VTGridController& grid = *view->gridController();
  const auto adapter = grid.baseConcept(columnOf(grid, "Definition")).dynamicCast<DataSourceAdapter>();
  ASSERT_TRUE(adapter);
  // The zone is a drop concept of its own, reached through the column's data source. It works on
  // the space type's row, not on a load's, and has nothing to show for that row, so get is empty.
  const auto newLoad = adapter->source().trailingConcept().dynamicCast<DropZoneConcept>();
  ASSERT_TRUE(newLoad);
  EXPECT_EQ(newLoad->heading().label(), "Definition");
  const ConceptProxy row{model::ModelObject(office)};
  EXPECT_FALSE(newLoad->get(row));

  struct Case
  {
    model::ModelObject dropped;
    bool accepted;
    // Picks the list in which the new load must appear. Lambdas without captures convert to this
    // plain function pointer. The refused cases count all children instead, so that a load of an
    // unexpected kind is noticed too.
    std::size_t (*count)(const model::SpaceType&);
  };
  const Case cases[] = {
    {model::LightsDefinition(m_model), true, [](const model::SpaceType& t) { return t.lights().size(); }},
    {model::HotWaterEquipmentDefinition(m_model), true,
     [](const model::SpaceType& t) { return t.hotWaterEquipment().size(); }},
    {model::InternalMassDefinition(m_model), true, [](const model::SpaceType& t) { return t.internalMass().size(); }},
    {model::SteamEquipmentDefinition(m_model), true,
     [](const model::SpaceType& t) { return t.steamEquipment().size(); }},
    // No space type holds water use equipment; a schedule is no definition.
    {model::WaterUseEquipmentDefinition(m_model), false,
     [](const model::SpaceType& t) { return t.children().size(); }},
    {model::ScheduleConstant(m_model), false,
     [](const model::SpaceType& t) { return t.children().size(); }},
  };
  for (const Case& c : cases) {
    const std::size_t before = c.count(office);
    // The dropped definitions exist before this count is taken. An accepted drop must then add
    // exactly one object, the load, which rules out a copied definition; a refused drop must leave
    // nothing behind.
    const std::size_t objects = m_model.numObjects();
    EXPECT_EQ(newLoad->set(row, c.dropped), c.accepted) << c.dropped.iddObjectType().valueName();
    EXPECT_EQ(c.count(office), before + (c.accepted ? 1 : 0)) << c.dropped.iddObjectType().valueName();
    EXPECT_EQ(m_model.numObjects(), objects + (c.accepted ? 1 : 0)) << c.dropped.iddObjectType().valueName();
  }
  // The new load uses the dropped definition itself.
  EXPECT_EQ(office.lights().front().definition()->iddObjectType(), model::LightsDefinition::iddObjectType());
}

// A dropped infiltration object that another space or space type owns,
// or that lives in another model, is copied into the row's model; a free
// one of the model is attached as it is.
TEST_F(SpaceTypesGrid, infiltrationDropsCopyWhatIsOwnedOrForeignAndAttachWhatIsFree) {
  const model::SpaceType office = addSpaceType(m_model, "Office");
  const model::SpaceType other = addSpaceType(m_model, "Other");
  const model::Space space(m_model);
  auto view = showGrid();
  // No category is selected: the page opens on "General", which holds the infiltration columns.
  const VTGridController& grid = *view->gridController();
  const auto adapter =
    grid.baseConcept(columnOf(grid, "Space Infiltration Design Flow Rates")).dynamicCast<DataSourceAdapter>();
  ASSERT_TRUE(adapter);
  const auto drop = adapter->source().trailingConcept().dynamicCast<DropZoneConcept>();
  ASSERT_TRUE(drop);

  // The four cases differ only in who owns the dropped object: another space type, a space, the
  // library model or nobody. The first three must be copied, the last one attached itself.
  model::SpaceInfiltrationDesignFlowRate ofOther(m_model);
  ofOther.setSpaceType(other);
  model::SpaceInfiltrationDesignFlowRate ofSpace(m_model);
  ofSpace.setSpace(space);
  const model::SpaceInfiltrationDesignFlowRate free(m_model);
  const model::SpaceInfiltrationDesignFlowRate ofLibrary(m_library);
  struct Case
  {
    const char* name;
    model::SpaceInfiltrationDesignFlowRate dropped;
    bool copied;
  };
  const Case cases[] = {
    {"of another space type", ofOther, true},
    {"of a space", ofSpace, true},
    {"of the library", ofLibrary, true},
    {"free", free, false},
  };
  const ConceptProxy row{model::ModelObject(office)};
  for (const Case& c : cases) {
    test::AssertionLog assertions;
    // The new entry is found by comparing the list before and after the drop, so the test does not
    // depend on where in the list it is put. The office also keeps the objects added by earlier
    // cases.
    const auto before = office.spaceInfiltrationDesignFlowRates();
    EXPECT_TRUE(drop->set(row, c.dropped)) << c.name;
    std::vector<model::SpaceInfiltrationDesignFlowRate> added;
    for (const auto& rate : office.spaceInfiltrationDesignFlowRates()) {
      if (std::find(before.begin(), before.end(), rate) == before.end()) {
        added.push_back(rate);
      }
    }
    // Exactly one object may appear. The test stops here otherwise, as front() on an empty vector
    // is undefined.
    ASSERT_EQ(added.size(), 1U) << c.name;
    // Equality here means the same object, not equal content. For "free" the added object is the
    // dropped one; for "of the library" it must be a different one, and the next line requires it
    // to live in the row's model.
    EXPECT_EQ(added.front() == c.dropped, !c.copied) << c.name;
    EXPECT_EQ(added.front().model(), m_model) << c.name;
    EXPECT_TRUE(assertions.expressions().empty()) << c.name;
  }
  // The originals stay where they were.
  EXPECT_EQ(ofOther.spaceType(), other);
  // Without a copy, attaching the dropped object to the office would have taken it away from its
  // owner. These checks catch that case.
  EXPECT_EQ(ofSpace.space(), space);
  EXPECT_EQ(ofLibrary.model(), m_library);
  // An object of the other infiltration class is refused without a change.
  const model::SpaceInfiltrationEffectiveLeakageArea leak(m_model);
  EXPECT_FALSE(drop->set(row, leak));
  EXPECT_FALSE(leak.spaceType());
}

// The building and space types belong to a template: a new template clears
// them once it is stored, the same template keeps them, and the row's
// combos of the two fields list their choices again, wherever they stand.
TEST_F(SpaceTypesGrid, aNewStandardsTemplateClearsItsDependantsAndRefreshesTheirChoicesFoundByLabel) {
  model::SpaceType office = addSpaceType(m_model, "Office");
  model::SpaceType school = addSpaceType(m_model, "School");
  // School is what brings "Boathouse Wing" into the model, under the template "T-School". Office
  // starts on "T-Office", so the name must be missing from its building type choices until its
  // template becomes "T-School".
  school.setStandardsTemplate("T-School");
  school.setStandardsBuildingType("Boathouse Wing");
  office.setStandardsTemplate("T-Office");
  office.setStandardsBuildingType("SmallOffice");
  office.setStandardsSpaceType("OpenOffice");

  // In "Custom" the dependent columns stand before the template column.
  customList().setValue(QStringLiteral("customFields"),
                        QStringList{QStringLiteral("Standards Space Type\n(Optional)"),
                                    QStringLiteral("Standards Building Type\n(Optional)"),
                                    QStringLiteral("Standards Template (Optional)"),
                                    QStringLiteral("Rendering Color")});
  // The page is made only after the custom list has been stored, so that selecting category 3
  // finds the four fields. They appear in stored order behind the two fixed columns.
  auto view = showGrid();
  VTGridController& grid = *view->gridController();
  selectCategory(*view, 3);
  ASSERT_EQ(labels(grid), (Names{"Space Type Name", "All", "Standards Space Type\n(Optional)",
                                 "Standards Building Type\n(Optional)", "Standards Template (Optional)",
                                 "Rendering Color"}));
  // Must come before the cells are looked up, because the test needs the actual combo box of a row
  // and not just the column's concept.
  view->gridView()->fillNearViewport();
  const auto boxAt = [&](const std::string& label) -> VTComboBox2* {
    // Row 0 of the grid view is the header, so row 1 is the first space type. The assertion on
    // modelObjects().front() below confirms that this is Office, which sorts before School.
    VTCellWrapper* cell = view->gridView()->cellAt(1, columnOf(grid, label));
    return cell ? cell->findChild<VTComboBox2*>() : nullptr;
  };
  ASSERT_EQ(grid.modelObjects().front(), model::ModelObject(office));
  // The pointer is kept over the template change and read again afterwards. The choices therefore
  // have to be refreshed in the existing box; they are not looked up in a new one.
  VTComboBox2* buildingTypes = boxAt("Standards Building Type\n(Optional)");
  ASSERT_NE(buildingTypes, nullptr);
  EXPECT_EQ(buildingTypes->findText(QStringLiteral("Boathouse Wing")), -1);

  const auto templates = innerConcept<ComboBoxConcept>(grid, columnOf(grid, "Standards Template (Optional)"));
  const auto choice = templates->choiceConcept(ConceptProxy(model::ModelObject(office)));
  // Setting the template it already has must succeed without clearing anything. Clearing on each
  // set, instead of on a change, would lose both dependent values here.
  EXPECT_TRUE(choice->set("T-Office"));
  EXPECT_EQ(office.standardsBuildingType(), std::string("SmallOffice"));
  EXPECT_EQ(office.standardsSpaceType(), std::string("OpenOffice"));

  EXPECT_TRUE(choice->set("T-School"));
  // Queued calls run before the combo is read, so a refresh that is posted instead of done at once
  // is also seen.
  test::runQueuedCalls();
  EXPECT_EQ(office.standardsTemplate(), std::string("T-School"));
  EXPECT_FALSE(office.standardsBuildingType());
  EXPECT_FALSE(office.standardsSpaceType());
  EXPECT_NE(buildingTypes->findText(QStringLiteral("Boathouse Wing")), -1);

  // A new building type clears only the space type.
  office.setStandardsSpaceType("Classroom");
  // The template change above left the building type empty and the space type was just filled
  // again in the model. Setting the building type must clear the field that depends on it and
  // leave the template, on which it depends itself.
  const auto buildingType = innerConcept<ComboBoxConcept>(grid, columnOf(grid, "Standards Building Type\n(Optional)"))
                              ->choiceConcept(ConceptProxy(model::ModelObject(office)));
  EXPECT_TRUE(buildingType->set("Boathouse Wing"));
  EXPECT_EQ(office.standardsTemplate(), std::string("T-School"));
  EXPECT_FALSE(office.standardsSpaceType());

  // Clearing the template clears all three.
  office.setStandardsSpaceType("Classroom");
  // An empty string means no choice: the template becomes unset, not an empty text, and the two
  // dependent fields go with it.
  EXPECT_TRUE(choice->set(std::string()));
  EXPECT_FALSE(office.standardsTemplate());
  EXPECT_FALSE(office.standardsBuildingType());
  EXPECT_FALSE(office.standardsSpaceType());
}

TEST_F(SpaceTypesGrid, theNameColumnRenamesTheSpaceType) {
  const model::SpaceType office = addSpaceType(m_model, "Office");
  // Lab exists only to hold the name that the second rename asks for.
  addSpaceType(m_model, "Lab");
  auto view = showGrid();
  const auto names = innerConcept<NameLineEditConcept>(*view->gridController(), 0);
  ASSERT_TRUE(names);
  EXPECT_FALSE(names->isInspectable());
  EXPECT_FALSE(names->isLocked());
  const ConceptProxy row{model::ModelObject(office)};
  // The concept reports success for both renames, also when the model stores a different name than
  // the one asked for. A caller that needs the final name has to read it back from the object.
  EXPECT_TRUE(names->set(row, "Open Office"));
  EXPECT_EQ(office.nameString(), "Open Office");
  // Names stay unique: the model gives a taken name a suffix.
  EXPECT_TRUE(names->set(row, "Lab"));
  EXPECT_NE(office.nameString(), "Lab");
}

TEST_F(SpaceTypesGrid, theLoadTypeFilterHidesOtherKindsOnlyInTheLoadsCategory) {
  const model::SpaceType office = officeWithLoads();
  auto view = showGrid();
  VTGridController& grid = *view->gridController();
  QComboBox& filter = *view->loadTypeFilter();
  // Index 0 is "Show all loads" and the remaining eleven entries are the load kinds. Checking
  // entries 7 and 11 as well pins their order, not just their number.
  ASSERT_EQ(filter.count(), 12);
  EXPECT_EQ(filter.itemText(0), "Show all loads");
  EXPECT_EQ(filter.itemText(7), "Hot Water Equipment");
  EXPECT_EQ(filter.itemText(11), "Space Infiltration Effective Leakage Area");
  // The page opens on "General", where there are no load sub-rows to filter, so the combo and its
  // label start disabled.
  EXPECT_FALSE(filter.isEnabled());
  EXPECT_FALSE(view->loadTypeLabel()->isEnabled());

  selectCategory(*view, 1);
  EXPECT_TRUE(filter.isEnabled());
  EXPECT_TRUE(view->loadTypeLabel()->isEnabled());
  const auto shown = [&grid]() {
    Names names;
    for (const model::ModelObject& object : grid.selectableObjects()) {
      names.push_back(object.nameString());
    }
    // Sorted so that the check is about which objects are listed, not their order. The comparison
    // is by byte, which is why "LED" is expected before "Leak": "E" (69) is lower than "e" (101).
    std::sort(names.begin(), names.end());
    return names;
  };
  EXPECT_EQ(shown(), (Names{"Desk", "Draft", "LED", "Leak", "Staff", "Urn"}));
  filter.setCurrentText(QStringLiteral("People"));
  EXPECT_EQ(shown(), (Names{"Staff"}));
  // The filter is a predicate that returns true for what stays in sight. A space type has to pass
  // with any kind chosen, or its whole row would go along with the hidden loads.
  EXPECT_TRUE(grid.getObjectFilter()(office));
  // A load added while the filter holds is filtered by its kind too.
  const model::Lights later{model::LightsDefinition(m_model)};
  EXPECT_FALSE(grid.getObjectFilter()(later));
  filter.setCurrentText(QStringLiteral("Show all loads"));
  EXPECT_TRUE(grid.getObjectFilter()(later));

  // Leaving "Loads" puts the combo back on every load, then disables it.
  filter.setCurrentText(QStringLiteral("Lights"));
  selectCategory(*view, 0);
  EXPECT_EQ(filter.currentIndex(), 0);
  EXPECT_FALSE(filter.isEnabled());
  EXPECT_TRUE(grid.getObjectFilter()(later));

  // "Custom" without the load names leaves the filter as it was.
  selectCategory(*view, 3);
  EXPECT_FALSE(filter.isEnabled());

  // With the load names there it filters loads, and the space-type rows
  // stay.
  grid.setFieldCustom(QStringLiteral("Load Name"), true);
  // The category is selected again after adding the field, so that the columns and the state of
  // the filter are worked out with "Load Name" present.
  selectCategory(*view, 3);
  EXPECT_TRUE(filter.isEnabled());
  EXPECT_TRUE(view->loadTypeLabel()->isEnabled());
  filter.setCurrentText(QStringLiteral("People"));
  // In "Custom" the selectable objects are the space types, whereas in "Loads" they were the
  // loads. Choosing "People" therefore still lists Office, and the effect on loads is checked
  // through the predicate.
  EXPECT_EQ(shown(), (Names{"Office"}));
  EXPECT_TRUE(grid.getObjectFilter()(office));
  EXPECT_FALSE(grid.getObjectFilter()(later));
}

// What a modeller sees: the names in a column's visible sub-rows, top to
// bottom, "" for a sub-row without a name (the placeholder, the new-load zone).
TEST_F(SpaceTypesGrid, theLoadTypeFilterLeavesOnlyTheChosenKindsLoadsInSightInLoadsAndInCustom) {
  officeWithLoads();
  // Lab has lights and people but no internal mass. With "Internal Mass" chosen its "Load Name"
  // cell must shrink to the single unnamed sub-row.
  model::SpaceType lab = addSpaceType(m_model, "Lab");
  named(model::Lights(named(model::LightsDefinition(m_model), "Bench def")), "Bench").setParent(lab);
  named(model::People(named(model::PeopleDefinition(m_model), "Chemists def")), "Chemists").setParent(lab);
  auto view = showGrid();
  SpaceTypesGridController& grid = *view->gridController();
  grid.setFieldCustom(QStringLiteral("Load Name"), true);
  grid.setFieldCustom(QStringLiteral("Definition"), true);

  const auto shown = [&view](const std::string& field, int gridRow) {
    Names texts;
    const int column = columnOf(*view->gridController(), field);
    VTCellWrapper* cell = column < 0 ? nullptr : view->gridView()->cellAt(gridRow, column);
    // A missing column or cell gives an empty list. No case expects one, as even a cell without
    // matching loads has one "" entry, so the comparison fails instead of passing unnoticed.
    if (cell == nullptr) {
      return texts;
    }
    for (const VTWidgetHolder* holder : cell->holders()) {
      // isVisibleTo asks whether the holder is hidden anywhere below the grid view, whatever the
      // state of the window above it. Hidden holders stay in the cell, so counting holders alone
      // would miss the filter's effect.
      if (!holder->isVisibleTo(view->gridView())) {
        continue;
      }
      QWidget* widget = holder->widget();
      // The line edit can be the held widget itself or sit inside it, so both are tried. A sub-row
      // with neither gives "".
      auto* edit = qobject_cast<QLineEdit*>(widget);
      if (edit == nullptr && widget != nullptr) {
        edit = widget->findChild<QLineEdit*>();
      }
      texts.push_back(edit != nullptr ? edit->text().toStdString() : std::string());
    }
    return texts;
  };

  struct Case
  {
    int category;
    const char* kind;
    // Rows by name: "Lab" first.
    Names labNames;
    Names officeNames;
    Names officeDefinitions;
  };
  // The last case expects seven definition entries: four definitions, two empty ones for Draft and
  // Leak, and the new-load zone. All cases run on one page, so each also has to undo the choice
  // made before it.
  const Case cases[] = {
    {1, "People", {"Chemists", ""}, {"Staff", ""}, {"Staff def", ""}},
    {1, "Lights", {"Bench", ""}, {"LED", ""}, {"LED def", ""}},
    {3, "People", {"Chemists", ""}, {"Staff", ""}, {"Staff def", ""}},
    {3, "Lights", {"Bench", ""}, {"LED", ""}, {"LED def", ""}},
    {3, "Internal Mass", {""}, {"Desk", ""}, {"Desk def", ""}},
    {3, "Show all loads", {"Chemists", "Bench", ""}, {"Desk", "Staff", "LED", "Urn", "Draft", "Leak", ""},
     {"Desk def", "Staff def", "LED def", "Urn def", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.category) + " " + c.kind);
    selectCategory(*view, c.category);
    // The kind is chosen through the combo, as a modeller would, so the connection from the combo
    // to the grid is tested along with the filter.
    view->loadTypeFilter()->setCurrentText(QString::fromLatin1(c.kind));
    test::runQueuedCalls();
    // Sub-rows are read only after pending calls have run, the cells near the viewport are filled
    // and the calls that filling may queue have run as well.
    view->gridView()->fillNearViewport();
    test::runQueuedCalls();
    EXPECT_EQ(shown("Space Type Name", 1), Names{"Lab"});
    EXPECT_EQ(shown("Space Type Name", 2), Names{"Office"});
    EXPECT_EQ(shown("Load Name", 1), c.labNames);
    EXPECT_EQ(shown("Load Name", 2), c.officeNames);
    EXPECT_EQ(shown("Definition", 2), c.officeDefinitions);
  }
  // Leaving "Custom" with a kind chosen lists every load again.
  view->loadTypeFilter()->setCurrentText(QStringLiteral("People"));
  test::runQueuedCalls();
  test::saveScreenshot(*view, QStringLiteral("space_types_custom_people"));
  selectCategory(*view, 1);
  view->gridView()->fillNearViewport();
  test::runQueuedCalls();
  EXPECT_EQ(shown("Load Name", 2), (Names{"Desk", "Staff", "LED", "Urn", "Draft", "Leak", ""}));
}

TEST_F(SpaceTypesGrid, aSpaceTypeDroppedOnTheGridIsCopiedAndAnythingElseIgnored) {
  addSpaceType(m_model, "Office");
  const model::SpaceType fromLibrary = addSpaceType(m_library, "Library type");
  const model::LightsDefinition definition(m_library);
  auto view = showGrid();
  SpaceTypesGridController& grid = *view->gridController();
  grid.onItemDropped(idOf(fromLibrary));
  grid.onItemDropped(idOf(definition));
  // Dropping a space type of the document itself also makes a copy. With Office, the copy from the
  // library and this one, three rows are expected; the dropped definition adds neither a row nor
  // an object to the model.
  grid.onItemDropped(idOf(m_model.getConcreteModelObjects<model::SpaceType>().front()));
  test::runQueuedCalls();
  Names rows;
  for (const model::ModelObject& row : grid.modelObjects()) {
    rows.push_back(row.nameString());
  }
  EXPECT_EQ(rows.size(), 3U);
  EXPECT_EQ(m_model.getConcreteModelObjects<model::LightsDefinition>().size(), 0U);
  EXPECT_EQ(m_library.getConcreteModelObjects<model::SpaceType>().size(), 1U);
}

TEST_F(SpaceTypesGrid, looksLikeASpreadsheetOfSpaceTypesInEachCategory) {
  officeWithLoads();
  model::SpaceType lab = addSpaceType(m_model, "Lab");
  // The equipment is left unnamed and the template is set so that the second and third pictures
  // have something to show in Lab's row as well.
  model::ElectricEquipment(model::ElectricEquipmentDefinition(m_model)).setParent(lab);
  lab.setStandardsTemplate("90.1-2019");
  auto view = showGrid();
  const char* pictures[] = {"space_types_general", "space_types_loads", "space_types_tags"};
  // Covers "General", "Loads" and "Measure Tags". The test makes no comparison itself; its result
  // is the three saved pictures.
  for (int category = 0; category < 3; ++category) {
    // As the modeller does: through the category's button.
    view->gridView()->findChildren<QPushButton*>(QStringLiteral("CategoryButton"))[category]->click();
    test::runQueuedCalls();
    view->gridView()->fillNearViewport();
    test::runQueuedCalls();
    test::saveScreenshot(*view, QString::fromLatin1(pictures[category]));
  }
}

// A controller outside its page, and drops without a document, change
// nothing and reach no widget.
TEST_F(SpaceTypesGrid, aControllerWithoutItsPageOrDocumentOnlyReports) {
  const model::SpaceType fromLibrary = addSpaceType(m_library, "Library type");
  SpaceTypesGridController grid(false, QStringLiteral("Space Types"), model::SpaceType::iddObjectType(), m_model, {});
  // Called by hand because no page does it for this controller. The categories must exist before
  // one can be selected by its index.
  grid.setCategoriesAndFields();
  test::AssertionLog assertions;
  grid.onCategorySelected(1);
  grid.filterChanged(QStringLiteral("People"));
  grid.filterChanged(QStringLiteral("No such kind"));
  // Three calls leave exactly two reports, compared in order. The seven labels checked next are
  // those of "Loads", so the category change took effect on the columns even without a view.
  EXPECT_EQ(assertions.expressions(), (Names{"gridView", "false"}));
  EXPECT_EQ(labels(grid).size(), 7U);

  // The model holds no space type at this point, so a single copy made by the drop would be enough
  // to fail the check.
  closeDocument();
  grid.onItemDropped(idOf(fromLibrary));
  EXPECT_TRUE(m_model.getConcreteModelObjects<model::SpaceType>().empty());
}
