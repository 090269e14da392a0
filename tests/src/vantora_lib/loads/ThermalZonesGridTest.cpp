// The thermal zones grid: its categories and columns, the rows' order, and
// what its cells' getters, setters, resets and drops do to the model: the
// thermostat and humidistat schedules, the zone equipment, the air loops and
// the sizing values.

#include "ThermalZonesFixture.hpp"

#include "src/shared_gui_components/DropEvents.hpp"
#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/loads/ThermalZonesGridView.hpp>

#include <shared_gui_components/grid/VTCellWrapper.hpp>
#include <shared_gui_components/dropzones/VTDropZone2.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/hvac/SizingZone.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/loads/ZoneControlHumidistat.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace vantora;
using test::columnConcept;
using test::fieldLabels;
using test::Names;

namespace {

using model::ThermalZone;

// Counts the zone's change and data-change signals.
class ZoneSignals
{
 public:
  // The counter connects by its own address, so it must stay where it was built for as long as the
  // connections stand. It holds the zone's implementation object rather than the ThermalZone
  // handle, because the signals live on the implementation.
  explicit ZoneSignals(const ThermalZone& zone) : m_impl(zone.getImpl()) {
    m_impl->onChange.connect<&ZoneSignals::changed>(this);
    m_impl->onDataChange.connect<&ZoneSignals::dataChanged>(this);
  }
  // The zone usually outlives the counter. Without these disconnects, a later edit of the zone
  // would call into a counter that no longer exists.
  ~ZoneSignals() {
    m_impl->onChange.disconnect<&ZoneSignals::changed>(this);
    m_impl->onDataChange.disconnect<&ZoneSignals::dataChanged>(this);
  }
  // A copy would not be connected to the signals itself, so its counts would stand still while the
  // original's went on. Copying is therefore ruled out.
  ZoneSignals(const ZoneSignals&) = delete;
  ZoneSignals& operator=(const ZoneSignals&) = delete;

  int changes = 0;
  int dataChanges = 0;

 private:
  void changed() { ++changes; }
  void dataChanged() { ++dataChanges; }

  // Shared ownership keeps the signals alive until the destructor has disconnected from them, even
  // if the zone leaves the model first.
  std::shared_ptr<detail::WorkspaceObject_Impl> m_impl;
};

// "label:checkbox,button" per column, so a table compares at a glance.
Names headings(const VTGridController& controller) {
  // Both flags are folded into the label's string, so one comparison of two lists checks order,
  // labels and header controls together. A column with a checkbox and no button reads "Air Loop
  // Name:c-", and one with both reads "Multiplier:ca".
  Names result;
  for (const std::string& label : fieldLabels(controller)) {
    // Asking for BaseConcept accepts any kind of column. Columns behind a data-source adapter,
    // such as the zone equipment, report the heading of the concept inside the adapter.
    const auto concept_ = columnConcept<BaseConcept>(controller, label);
    const Heading& heading = concept_->heading();
    result.push_back(label + ":" + (heading.showCheckbox() ? "c" : "-") + (heading.showButton() ? "a" : "-"));
  }
  return result;
}

// The zone is wrapped as a plain ModelObject, the type the grid's own row list holds, so a concept
// called from a test gets its row in the same form.
const ConceptProxy rowOf(const ThermalZone& zone) {
  return ConceptProxy(model::ModelObject(zone));
}

// Tests reach the grid in two ways: show() builds the whole view for checks on rows, cells and
// drops, while columnsOf() builds a bare controller for calling a column's getters and setters
// directly.
class ThermalZonesGrid : public test::ThermalZonesFixture
{
 protected:
  // The queued calls are run before returning, so work the grid has posted for later is done when
  // the test looks at it. The caller owns the view, which as a local of the test body is gone
  // before the fixture's TearDown.
  std::unique_ptr<ThermalZonesGridView> show(bool isIP = false) {
    auto view = std::make_unique<ThermalZonesGridView>(isIP, m_model);
    view->resize(1400, 700);
    view->show();
    test::runQueuedCalls();
    return view;
  }

  // A controller without a view, its columns those of `category`.
  std::unique_ptr<ThermalZonesGridController> columnsOf(int category, bool isIP = false) {
    // The list of model objects is left empty because these tests pass the row to each concept
    // themselves, through rowOf().
    auto controller = std::make_unique<ThermalZonesGridController>(
      isIP, QStringLiteral("Thermal Zones"), ThermalZone::iddObjectType(), m_model, std::vector<model::ModelObject>());
    // The categories have to exist before one can be selected by index, so this call comes first.
    controller->setCategoriesAndFields();
    controller->onCategorySelected(category);
    return controller;
  }
};

// ------------------------------------------------------------------ columns

TEST_F(ThermalZonesGrid, everyCategoryStartsWithNameAndAllAndShowsItsFieldsWithTheirHeaderButtons) {
  // Nothing is selected before the first comparison, so it also shows that the grid opens on
  // category 0. The later categories are each selected and given a run of the queued calls before
  // being read.
  auto view = show();
  VTGridController& grid = *view->gridController();
  EXPECT_EQ(grid.categories(), (std::vector<QString>{"HVAC\nSystems", "Cooling\nSizing\nParameters",
                                                     "Heating\nSizing\nParameters", "Custom"}));
  EXPECT_EQ(headings(grid),
            (Names{"Name:--", "All:--", "Rendering Color:c-", "Turn On\nIdeal\nAir Loads:ca", "Air Loop Name:c-",
                   "Zone Equipment:ca", "Cooling Thermostat\nSchedule:ca", "Heating Thermostat\nSchedule:ca",
                   "Humidifying Setpoint\nSchedule:ca", "Dehumidifying Setpoint\nSchedule:ca", "Multiplier:ca"}));
  // The two fixed columns have distinct roles: column 0 is the parent and takes no click focus,
  // and column 1 is the row selector.
  EXPECT_TRUE(grid.baseConcept(0)->isParent());
  EXPECT_FALSE(grid.baseConcept(0)->hasClickFocus());
  EXPECT_TRUE(grid.baseConcept(1)->isSelector());

  grid.onCategorySelected(1);
  test::runQueuedCalls();
  EXPECT_EQ(headings(grid), (Names{"Name:--", "All:--", "Zone Cooling\nDesign Supply\nAir Temperature:ca",
                                   "Zone Cooling\nDesign Supply\nAir Humidity Ratio:ca",
                                   "Zone Cooling\nSizing Factor:ca", "Cooling Minimum Air\nFlow per Zone\nFloor Area:ca",
                                   "Design Zone Air\nDistribution Effectiveness\nin Cooling Mode:ca",
                                   "Cooling Minimum\nAir Flow Fraction:ca", "Cooling Design\nAir Flow Method:ca",
                                   "Cooling Design\nAir Flow Rate:ca", "Cooling Minimum\nAir Flow:ca"}));
  grid.onCategorySelected(2);
  test::runQueuedCalls();
  // Eleven is the two fixed columns plus nine sizing fields. Index 8 is then the seventh field,
  // the same place the air flow method has among the cooling columns.
  EXPECT_EQ(fieldLabels(grid).size(), 11u);
  EXPECT_EQ(fieldLabels(grid)[8], "Heating Design\nAir Flow Method");
  grid.onCategorySelected(3);
  test::runQueuedCalls();
  // The fixture clears the stored list before each test, so the Custom category has just the fixed
  // columns here.
  EXPECT_EQ(fieldLabels(grid), (Names{"Name", "All"}));
}

TEST_F(ThermalZonesGrid, aCustomLabelTheGridDoesNotKnowIsReportedAndDropped) {
  // The list is stored before the view is built. "Space Type" is the label this grid has no field
  // for, and it sits between two known ones to show that the labels after it are still taken.
  customList().setValue("customFields", QStringList{"Multiplier", "Space Type", "Heating Maximum\nAir Flow"});
  auto view = show();
  // The log starts after show(), so it collects just what selecting the Custom category reports.
  const test::AssertionLog log;
  view->gridController()->onCategorySelected(3);
  test::runQueuedCalls();
  EXPECT_EQ(fieldLabels(*view->gridController()), (Names{"Name", "All", "Multiplier", "Heating Maximum\nAir Flow"}));
  // The log keeps the text of each failed assertion's expression. A single "false" means the one
  // unknown label was reported once.
  EXPECT_EQ(log.expressions(), (Names{"false"}));
}

// The names mix upper and lower case and repeat one, and category 0 is visited twice, so the order
// is also checked when the grid returns to a category it has already shown.
TEST_F(ThermalZonesGrid, rowsAreTheZonesByNameInEveryRebuild) {
  for (const char* name : {"b", "C", "a", "same", "same"}) {
    addZone(name);
  }
  auto view = show();
  std::vector<ThermalZone> expected = m_model.getConcreteModelObjects<ThermalZone>();
  // The expected rows are sorted here with the name comparison itself, so the test does not depend
  // on the order in which the model hands out its zones.
  std::sort(expected.begin(), expected.end(), WorkspaceObjectNameLess());
  for (int category : {0, 1, 0}) {
    view->gridController()->onCategorySelected(category);
    test::runQueuedCalls();
    EXPECT_EQ(view->gridController()->modelObjects(),
              std::vector<model::ModelObject>(expected.begin(), expected.end()));
  }
  // This check does not lean on the comparator. By character code "C" (67) would come before "a"
  // (97), so "a" in front shows that case is ignored.
  EXPECT_EQ(view->gridController()->modelObjects().front().nameString(), "a");
}

TEST_F(ThermalZonesGrid, aModelWithoutZonesShowsOnlyTheHeaderRow) {
  auto view = show();
  // The row count includes the header, so no zones gives 1 and two zones would give 3.
  EXPECT_EQ(view->gridController()->rowCount(), 1);
  // Either no drop zone or a hidden one will do. Visibility is asked relative to the view, so it
  // does not depend on whether the window itself is on screen.
  EXPECT_TRUE(view->gridView()->dropZone() == nullptr || !view->gridView()->dropZone()->isVisibleTo(view.get()));
}

// ------------------------------------------------------------ schedules

struct ScheduleCase
{
  // The column under test, by its label in category 0. Its twin is the column for the other
  // schedule of the same control.
  const char* column;
  const char* twin;
  // Selects which control the helpers look for: the dual setpoint thermostat when true, the
  // humidistat when false.
  bool thermostat;
};

class ZoneControlColumns
  : public ThermalZonesGrid
  , public ::testing::WithParamInterface<ScheduleCase>
{
 protected:
  // Counts controls in the whole model, whether or not a zone uses them. An orphan left by a
  // failed drop shows up here but not in control().
  std::size_t controls() const {
    return GetParam().thermostat ? m_model.getConcreteModelObjects<model::ThermostatSetpointDualSetpoint>().size()
                                 : m_model.getConcreteModelObjects<model::ZoneControlHumidistat>().size();
  }

  // Returns the control the zone itself refers to, as a ModelObject, so the same test body can
  // compare thermostats and humidistats.
  std::optional<model::ModelObject> control(const ThermalZone& zone) const {
    if (GetParam().thermostat) {
      if (auto thermostat = zone.thermostatSetpointDualSetpoint()) {
        return model::ModelObject(*thermostat);
      }
      return std::nullopt;
    }
    if (auto humidistat = zone.zoneControlHumidistat()) {
      return model::ModelObject(*humidistat);
    }
    return std::nullopt;
  }
};

// The zone goes through every state of the pair: no control, first schedule, both schedules, twin
// alone, then no control again. The steps build on each other, so their order matters.
TEST_P(ZoneControlColumns, aDropMakesTheControlAndClearingBothSchedulesDetachesIt) {
  const ThermalZone zone = addZone("Zone");
  model::ScheduleConstant schedule(m_model);
  model::ScheduleConstant other(m_model);
  auto grid = columnsOf(0);
  auto column = columnConcept<DropZoneConcept>(*grid, GetParam().column);
  auto twin = columnConcept<DropZoneConcept>(*grid, GetParam().twin);
  ASSERT_TRUE(column && twin);

  EXPECT_FALSE(column->get(rowOf(zone)));
  EXPECT_TRUE(column->otherObjects(rowOf(zone)).empty());
  EXPECT_TRUE(column->set(rowOf(zone), schedule));
  ASSERT_TRUE(control(zone));
  EXPECT_EQ(column->get(rowOf(zone)), model::ModelObject(schedule));
  // The new control carries just the dropped schedule. The twin's cell stays empty until something
  // is dropped there.
  EXPECT_FALSE(twin->get(rowOf(zone)));
  // The control is listed as the cell's other object, next to the schedule that get() returns.
  EXPECT_EQ(column->otherObjects(rowOf(zone)), std::vector<model::ModelObject>{*control(zone)});

  // With the twin set, clearing keeps the control on the zone.
  EXPECT_TRUE(twin->set(rowOf(zone), other));
  // The count is still 1 because the second schedule went into the control the first drop had
  // made.
  EXPECT_EQ(controls(), 1u);
  column->reset(rowOf(zone));
  EXPECT_FALSE(column->get(rowOf(zone)));
  ASSERT_TRUE(control(zone));
  twin->reset(rowOf(zone));
  EXPECT_FALSE(control(zone));

  // A zone without the control is left alone.
  column->reset(rowOf(zone));
  EXPECT_FALSE(control(zone));
}

// A schedule the control refuses (one of the library) leaves no control
// behind: a thermostat without its schedule would change the simulation.
TEST_P(ZoneControlColumns, aRefusedScheduleLeavesNoNewControlBehind) {
  const ThermalZone zone = addZone("Zone");
  // The schedule belongs to the library model while the zone belongs to the document's, and that
  // difference is what makes the control refuse it.
  model::ScheduleConstant foreign(m_library);
  auto grid = columnsOf(0);
  auto column = columnConcept<DropZoneConcept>(*grid, GetParam().column);
  EXPECT_FALSE(column->set(rowOf(zone), foreign));
  EXPECT_FALSE(control(zone));
  // Both checks are needed: the zone could have no control while a newly made one was still lying
  // unattached in the model.
  EXPECT_EQ(controls(), 0u);
  // Only schedules reach the setter.
  EXPECT_FALSE(column->set(rowOf(zone), zone));
  EXPECT_EQ(controls(), 0u);
}

// Each pair is listed in both orders, so every schedule column is once the one that makes the
// control and once the twin. Four cases with two tests each give eight runs.
INSTANTIATE_TEST_SUITE_P(
  FourColumns, ZoneControlColumns,
  ::testing::Values(ScheduleCase{"Cooling Thermostat\nSchedule", "Heating Thermostat\nSchedule", true},
                    ScheduleCase{"Heating Thermostat\nSchedule", "Cooling Thermostat\nSchedule", true},
                    ScheduleCase{"Humidifying Setpoint\nSchedule", "Dehumidifying Setpoint\nSchedule", false},
                    ScheduleCase{"Dehumidifying Setpoint\nSchedule", "Humidifying Setpoint\nSchedule", false}));

// ---------------------------------------------------------- zone equipment

TEST_F(ThermalZonesGrid, aFreeComponentOfTheModelJoinsTheZoneItself) {
  ThermalZone zone = addZone("Zone");
  model::ZoneHVACUnitHeater heater(m_model);
  EXPECT_TRUE(ThermalZonesGridController::dropZoneEquipment(&zone, heater));
  EXPECT_EQ(heater.thermalZone(), zone);
  // The count stays at 1, so the dropped heater itself was attached and no copy was made.
  EXPECT_EQ(m_model.getConcreteModelObjects<model::ZoneHVACUnitHeater>().size(), 1u);
}

TEST_F(ThermalZonesGrid, aComponentServingAnotherZoneStaysThereAndTheZoneGetsACopy) {
  ThermalZone zone = addZone("Zone");
  ThermalZone served = addZone("Served");
  model::ZoneHVACUnitHeater heater(m_model);
  // Attaching the heater to the other zone first is what separates this case from the free
  // component, which would be moved rather than copied.
  ASSERT_TRUE(heater.addToThermalZone(served));
  EXPECT_TRUE(ThermalZonesGridController::dropZoneEquipment(&zone, heater));
  EXPECT_EQ(heater.thermalZone(), served);
  const auto heaters = m_model.getConcreteModelObjects<model::ZoneHVACUnitHeater>();
  ASSERT_EQ(heaters.size(), 2u);
  const auto copy = zone.equipment();
  ASSERT_EQ(copy.size(), 1u);
  // The zone's one unit must be a different object from the dropped heater, which still serves the
  // other zone.
  EXPECT_NE(copy.front(), model::ModelObject(heater));
}

TEST_F(ThermalZonesGrid, aLibraryComponentIsCopiedIntoTheZonesModelAndTheLibraryKeepsItsOwn) {
  ThermalZone zone = addZone("Zone");
  model::ZoneHVACUnitHeater heater(m_library);
  EXPECT_TRUE(ThermalZonesGridController::dropZoneEquipment(&zone, heater));
  ASSERT_EQ(zone.equipment().size(), 1u);
  // The unit must live in the document's model. The two checks after it show the library's heater
  // was neither attached nor duplicated.
  EXPECT_EQ(zone.equipment().front().model(), m_model);
  EXPECT_FALSE(heater.thermalZone());
  EXPECT_EQ(m_library.getConcreteModelObjects<model::ZoneHVACUnitHeater>().size(), 1u);
}

TEST_F(ThermalZonesGrid, anythingButAZoneHVACComponentIsRefusedAndChangesNothing) {
  ThermalZone zone = addZone("Zone");
  model::ScheduleConstant schedule(m_model);
  const ThermalZone other = addZone("Other");
  // Counted after the schedule and both zones exist, so any difference later could come only from
  // the drops.
  const std::size_t objects = m_model.objects().size();
  EXPECT_FALSE(ThermalZonesGridController::dropZoneEquipment(&zone, schedule));
  EXPECT_FALSE(ThermalZonesGridController::dropZoneEquipment(&zone, other));
  EXPECT_EQ(m_model.objects().size(), objects);
  EXPECT_TRUE(zone.equipment().empty());
}

// A plenum zone takes no equipment: the copy made for it is removed again.
TEST_F(ThermalZonesGrid, aCopyTheZoneRefusesIsRemovedAndTheDropFails) {
  model::AirLoopHVAC loop(m_model);
  ThermalZone conditioned = addZone("Conditioned");
  ThermalZone plenum = addZone("Plenum");
  ASSERT_TRUE(loop.multiAddBranchForZone(conditioned));
  // Being set as the supply plenum of a zone on an air loop is what turns the second zone into a
  // plenum. Both set-up steps are asserted, since without them the refusal would not be tested.
  ASSERT_TRUE(conditioned.setSupplyPlenum(plenum));
  model::ZoneHVACUnitHeater heater(m_library);
  EXPECT_FALSE(ThermalZonesGridController::dropZoneEquipment(&plenum, heater));
  EXPECT_TRUE(m_model.getConcreteModelObjects<model::ZoneHVACUnitHeater>().empty());
}

TEST_F(ThermalZonesGrid, theEquipmentColumnListsTheZonesEquipmentInHeatingOrderAndItsResetRemovesOne) {
  ThermalZone zone = addZone("Zone");
  auto grid = columnsOf(0);
  const int column = test::columnOf(*grid, "Zone Equipment");
  // The adapter is fetched directly because columnConcept() would step through it to the concept
  // inside, and this test needs the data source as well.
  auto adapter = grid->baseConcept(column).dynamicCast<DataSourceAdapter>();
  ASSERT_TRUE(adapter);
  EXPECT_FALSE(adapter->source().appendBlankRow());
  EXPECT_TRUE(adapter->source().sourceFunction()(rowOf(zone)).empty());
  auto dropZone = adapter->source().trailingConcept().dynamicCast<DropZoneConcept>();
  ASSERT_TRUE(dropZone);
  // The trailing drop zone is a target for new equipment and shows nothing itself. Units already
  // on the zone come from the source function.
  EXPECT_FALSE(dropZone->get(rowOf(zone)));

  model::ZoneHVACUnitHeater heater(m_model);
  model::ZoneHVACFourPipeFanCoil fanCoil(m_model);
  EXPECT_TRUE(dropZone->set(rowOf(zone), heater));
  EXPECT_TRUE(dropZone->set(rowOf(zone), fanCoil));
  const auto listed = adapter->source().sourceFunction()(rowOf(zone));
  ASSERT_EQ(listed.size(), 2u);
  // The expected order is read back from the zone, so the test holds whichever unit the model puts
  // first.
  EXPECT_EQ(listed[0]->cast<model::ModelObject>(), zone.equipmentInHeatingOrder()[0]);
  EXPECT_EQ(listed[1]->cast<model::ModelObject>(), zone.equipmentInHeatingOrder()[1]);

  auto names = columnConcept<NameLineEditConcept>(*grid, "Zone Equipment");
  EXPECT_TRUE(names->isInspectable());
  EXPECT_TRUE(names->hasClickFocus());
  // The inner concept works on one unit, so it is given the heater's proxy and not the zone's row.
  EXPECT_TRUE(names->set(ConceptProxy(model::ModelObject(heater)), "Heater 1"));
  EXPECT_EQ(heater.nameString(), "Heater 1");
  names->reset(ConceptProxy(model::ModelObject(heater)));
  // A null handle shows the heater has left the model altogether, not just the zone. The fan coil
  // is untouched.
  EXPECT_TRUE(heater.handle().isNull());
  EXPECT_EQ(zone.equipment(), std::vector<model::ModelObject>{fanCoil});
}

// Zone equipment is not a child of its zone: the row learns of it by the
// zone it serves.
TEST_F(ThermalZonesGrid, equipmentDroppedOnAZonesCellShowsAtOnce) {
  addZone("A Zone");
  // Rows are sorted by name below the header in row 0, so "A Zone" is row 1 and this zone is row
  // 2, the row used for the cell lookups.
  ThermalZone zone = addZone("B Zone");
  model::ZoneHVACUnitHeater heater(m_library);
  heater.setName("Porch Heater");
  auto view = show();
  const int column = test::columnOf(*view->gridController(), "Zone Equipment");
  // The cell is looked up again on each call, so the texts come from what the grid holds now and
  // not from a widget taken before the drop.
  const auto cellTexts = [&]() {
    Names texts;
    if (VTCellWrapper* cell = view->gridView()->cellAt(2, column)) {
      for (const VTLineEdit2* edit : cell->findChildren<VTLineEdit2*>()) {
        texts.push_back(edit->text().toStdString());
      }
    }
    return texts;
  };
  VTCellWrapper* cell = view->gridView()->cellAt(2, column);
  ASSERT_NE(cell, nullptr);
  auto* dropZone = cell->findChild<VTDropZone2*>();
  ASSERT_NE(dropZone, nullptr);
  EXPECT_TRUE(cellTexts().empty());

  test::dragAndDrop(dropZone, idOf(heater).toDragText());
  test::runQueuedCalls();
  ASSERT_EQ(zone.equipment().size(), 1u);
  // The expected text is the name of the unit now on the zone, as the dropped heater stays in the
  // library and the zone has its own copy.
  EXPECT_EQ(cellTexts(), Names{zone.equipment().front().nameString()});
  // The other zone's row must stay empty, since the new unit does not serve it.
  EXPECT_TRUE(view->gridView()->cellAt(1, column)->findChildren<VTLineEdit2*>().empty());
}

// ----------------------------------------------------------- air loops

TEST_F(ThermalZonesGrid, airLoopNamesAreListedThenOneBlankAndAreNeverRenamed) {
  ThermalZone zone = addZone("Zone");
  model::AirLoopHVAC first(m_model);
  model::AirLoopHVAC second(m_model);
  first.setName("Loop A");
  auto grid = columnsOf(0);
  auto adapter = grid->baseConcept(test::columnOf(*grid, "Air Loop Name")).dynamicCast<DataSourceAdapter>();
  ASSERT_TRUE(adapter);
  EXPECT_TRUE(adapter->source().appendBlankRow());
  EXPECT_TRUE(adapter->source().sourceFunction()(rowOf(zone)).empty());

  ASSERT_TRUE(first.multiAddBranchForZone(zone));
  ASSERT_TRUE(second.multiAddBranchForZone(zone));
  // The source gives one entry per loop, here 2. The blank row is asked for by a separate flag and
  // is not part of this list.
  EXPECT_EQ(adapter->source().sourceFunction()(rowOf(zone)).size(), 2u);

  auto names = columnConcept<NameLineEditConcept>(*grid, "Air Loop Name");
  EXPECT_TRUE(names->hasClickFocus());
  EXPECT_FALSE(names->isInspectable());
  const ConceptProxy loop{model::ModelObject(first)};
  EXPECT_EQ(names->get(loop, false), std::optional<std::string>("Loop A"));
  // The cell can take focus, but its setter refuses the text, and the loop's name is read again to
  // show that it did not change.
  EXPECT_FALSE(names->set(loop, "Renamed"));
  EXPECT_EQ(first.nameString(), "Loop A");
}

// ------------------------------------------------------------- sizing

struct UnitsCase
{
  // The column is found by label within its category, since the same test covers both sizing tabs.
  // Empty unit strings stand for a quantity without units.
  const char* column;
  int category;
  const char* modelUnits;
  const char* ipUnits;
};

class SizingUnits
  : public ThermalZonesGrid
  , public ::testing::WithParamInterface<UnitsCase>
{
};

// Humidity ratios, fractions, effectiveness and factors have no units: the
// same number in both systems.
TEST_P(SizingUnits, eachQuantityColumnConvertsBetweenItsUnits) {
  for (bool isIP : {false, true}) {
    auto grid = columnsOf(GetParam().category, isIP);
    const auto concept_ = columnConcept<BaseConcept>(*grid, GetParam().column);
    // The units interface is reached by a cast across from the base concept. A null result means
    // the column is not a quantity column.
    const auto* units = dynamic_cast<const QuantityUnits*>(concept_.data());
    ASSERT_NE(units, nullptr) << GetParam().column;
    EXPECT_EQ(units->modelUnits().toStdString(), GetParam().modelUnits);
    EXPECT_EQ(units->siUnits().toStdString(), GetParam().modelUnits);
    EXPECT_EQ(units->ipUnits().toStdString(), GetParam().ipUnits);
    // Switching the display system changes this flag and leaves the three unit strings as they
    // were.
    EXPECT_EQ(units->isIP(), isIP);
  }
}

INSTANTIATE_TEST_SUITE_P(
  Columns, SizingUnits,
  ::testing::Values(UnitsCase{"Zone Cooling\nDesign Supply\nAir Temperature", 1, "C", "F"},
                    UnitsCase{"Zone Heating\nDesign Supply\nAir Temperature", 2, "C", "F"},
                    UnitsCase{"Zone Cooling\nDesign Supply\nAir Humidity Ratio", 1, "", ""},
                    UnitsCase{"Zone Heating\nSizing Factor", 2, "", ""},
                    UnitsCase{"Cooling Minimum Air\nFlow per Zone\nFloor Area", 1, "m^3/s*m^2", "ft^3/min*ft^2"},
                    UnitsCase{"Heating Maximum Air\nFlow per Zone\nFloor Area", 2, "m^3/s*m^2", "ft^3/min*ft^2"},
                    UnitsCase{"Design Zone Air\nDistribution Effectiveness\nin Heating Mode", 2, "", ""},
                    UnitsCase{"Cooling Minimum\nAir Flow Fraction", 1, "", ""},
                    UnitsCase{"Cooling Design\nAir Flow Rate", 1, "m^3/s", "ft^3/min"},
                    UnitsCase{"Heating Maximum\nAir Flow", 2, "m^3/s", "ft^3/min"}));

TEST_F(ThermalZonesGrid, sizingCellsReadAndWriteTheZonesSizingObjectAndReportEveryEditOnTheZone) {
  const ThermalZone zone = addZone("Zone");
  auto grid = columnsOf(1);
  auto temperature = columnConcept<QuantityEditConcept<double>>(*grid, "Zone Cooling\nDesign Supply\nAir Temperature");
  auto factor = columnConcept<OptionalQuantityEditConcept<double>>(*grid, "Zone Cooling\nSizing Factor");
  ASSERT_TRUE(temperature && factor);

  EXPECT_DOUBLE_EQ(temperature->get(rowOf(zone)), zone.sizingZone().zoneCoolingDesignSupplyAirTemperature());
  // The factor is optional: a new zone has none, so both the sizing object and the cell give an
  // empty value, unlike the temperature, which has a number from the start.
  EXPECT_EQ(factor->get(rowOf(zone)), zone.sizingZone().zoneCoolingSizingFactor());
  EXPECT_FALSE(factor->get(rowOf(zone)));

  {
    // The cells follow the zone's change signal: an accepted and a refused
    // value both make them read the stored value back.
    ZoneSignals zoneSignals(zone);
    EXPECT_TRUE(temperature->set(rowOf(zone), 12.5));
    EXPECT_TRUE(factor->set(rowOf(zone), 1.2));
    EXPECT_FALSE(factor->set(rowOf(zone), -3.0));
    // Three sets give three signals although -3.0 was refused. Counting just the accepted edits
    // would give 2.
    EXPECT_EQ(zoneSignals.changes, 3);
  }
  EXPECT_DOUBLE_EQ(zone.sizingZone().zoneCoolingDesignSupplyAirTemperature(), 12.5);
  // The earlier 1.2 is still there, so the refused value did not overwrite or clear it.
  EXPECT_EQ(factor->get(rowOf(zone)), std::optional<double>(1.2));
}

TEST_F(ThermalZonesGrid, airFlowMethodCellsOfferTheSdksValuesAndReportEveryEditOnTheZone) {
  const ThermalZone zone = addZone("Zone");
  for (const auto& [category, label] : {std::pair{1, "Cooling Design\nAir Flow Method"},
                                        std::pair{2, "Heating Design\nAir Flow Method"}}) {
    auto grid = columnsOf(category);
    auto method = columnConcept<ComboBoxConcept>(*grid, label);
    ASSERT_TRUE(method) << label;
    const ConceptProxy row = rowOf(zone);
    const std::vector<std::string> values = category == 1 ? model::SizingZone::coolingDesignAirFlowMethodValues()
                                                           : model::SizingZone::heatingDesignAirFlowMethodValues();
    // The edits below use the first two values, so a shorter list has to stop the test before they
    // are indexed.
    ASSERT_GE(values.size(), 2u);
    auto choice = method->choiceConcept(row);
    EXPECT_EQ(choice->choices(), values);
    // Made anew in each pass, so the heating count does not include the signals of the cooling
    // edits.
    ZoneSignals zoneSignals(zone);
    // The second value is set before the first, so at least one of the two edits is a real change
    // whatever the zone started with.
    EXPECT_TRUE(choice->set(values[1]));
    EXPECT_EQ(choice->get(), values[1]);
    EXPECT_TRUE(choice->set(values[0]));
    EXPECT_EQ(choice->get(), values[0]);
    EXPECT_EQ(zoneSignals.changes, 2);
  }
}

// A zone made field by field has no sizing object: the method cells log the
// failure and show the first value rather than fail.
TEST_F(ThermalZonesGrid, anAirFlowMethodThatCannotBeReadIsLoggedAndShowsTheFirstValue) {
  auto object = m_model.addObject(IdfObject(IddObjectType::VT_ThermalZone));
  ASSERT_TRUE(object);
  const ThermalZone zone = object->cast<ThermalZone>();
  StringStreamLogSink log;
  // The sink takes messages from the controller's channel alone and from Debug upwards, so the
  // count below is not disturbed by other parts of the program.
  log.setChannelRegex("vantora\\.ThermalZonesGridController");
  log.setLogLevel(Debug);
  auto grid = columnsOf(1);
  auto method = columnConcept<ComboBoxConcept>(*grid, "Cooling Design\nAir Flow Method");
  EXPECT_EQ(method->choiceConcept(rowOf(zone))->get(),
            model::SizingZone::coolingDesignAirFlowMethodValues().front());
  ASSERT_EQ(log.logMessages().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // message begins with this text. Whatever follows it is left open.
  EXPECT_EQ(log.logMessages().front().logMessage().rfind("Exception while obtaining coolingDesignAirflowMethod ", 0),
            0u);
}

// ------------------------------------------------------------ the rest

TEST_F(ThermalZonesGrid, idealAirLoadsAndMultiplierCellsWriteTheZone) {
  const ThermalZone zone = addZone("Zone");
  auto grid = columnsOf(0);
  auto ideal = columnConcept<CheckBoxConceptBoolReturn>(*grid, "Turn On\nIdeal\nAir Loads");
  auto multiplier = columnConcept<ValueEditConcept<int>>(*grid, "Multiplier");
  ASSERT_TRUE(ideal && multiplier);
  EXPECT_TRUE(ideal->set(rowOf(zone), true));
  EXPECT_TRUE(zone.useIdealAirLoads());
  EXPECT_TRUE(multiplier->set(rowOf(zone), 3));
  EXPECT_EQ(zone.multiplier(), 3);
  // Zero is refused, and the cell still reads the 3 stored before.
  EXPECT_FALSE(multiplier->set(rowOf(zone), 0));
  EXPECT_EQ(multiplier->get(rowOf(zone)), 3);
}

TEST_F(ThermalZonesGrid, aZoneDroppedOnTheGridIsCopiedAndAnythingElseIgnored) {
  auto view = show();
  const ThermalZone libraryZone(m_library);
  view->gridController()->onItemDropped(idOf(libraryZone));
  // The grid started without zones, so the one zone now in the document's model is the copy of the
  // library's.
  EXPECT_EQ(m_model.getConcreteModelObjects<ThermalZone>().size(), 1u);
  view->gridController()->onItemDropped(idOf(model::ScheduleConstant(m_library)));
  EXPECT_EQ(m_model.getConcreteModelObjects<model::ScheduleConstant>().size(), 0u);
  // Without an open document no id resolves.
  closeDocument();
  // The same id that made a copy above now does nothing, so the count stays at 1.
  view->gridController()->onItemDropped(idOf(libraryZone));
  EXPECT_EQ(m_model.getConcreteModelObjects<ThermalZone>().size(), 1u);
}

TEST_F(ThermalZonesGrid, rendersEachCategoryForAModeller) {
  ThermalZone first = addZone("Office Zone");
  ThermalZone second = addZone("Corridor Zone");
  model::AirLoopHVAC loop(m_model);
  loop.setName("VAV Loop");
  ASSERT_TRUE(loop.multiAddBranchForZone(first));
  model::ZoneHVACUnitHeater heater(m_model);
  heater.setName("Unit Heater");
  ASSERT_TRUE(heater.addToThermalZone(second));
  model::ScheduleConstant heating(m_model);
  heating.setName("Heating Setpoint");
  ThermalZone row = first;
  auto grid = columnsOf(0);
  // Set through the column's own setter, so the pictures show a thermostat schedule made the way
  // the grid makes it.
  ASSERT_TRUE(columnConcept<DropZoneConcept>(*grid, "Heating Thermostat\nSchedule")->set(rowOf(row), heating));

  // The view is built after the model is filled and in IP units, which most other tests here do
  // not show.
  auto view = show(true);
  for (int category : {0, 1, 2}) {
    // As the modeller does: through the category's button.
    view->gridView()->findChildren<QPushButton*>(QStringLiteral("CategoryButton"))[category]->click();
    test::runQueuedCalls();
    // Confirms that the button found at this position belongs to the category of the same index,
    // so each picture is saved under the right number.
    EXPECT_EQ(view->gridController()->currentCategoryIndex(), category);
    test::saveScreenshot(*view, QStringLiteral("thermal_zones_grid_%1").arg(category));
  }
  // The header and the two zones make 3 rows; the loop, heater and schedule add none.
  EXPECT_EQ(view->gridController()->rowCount(), 3);
}

}  // namespace
