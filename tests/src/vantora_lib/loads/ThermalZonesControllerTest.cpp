// The Thermal Zones tab and sub-tab: the tab's frame and wiring, Add, Copy,
// Remove and Purge with rows ticked in the grid, and the controller's slots
// for zone equipment from the component library and zone control schedules.

#include "ThermalZonesFixture.hpp"
#include "support/ScriptedDialogs.hpp"

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/loads/ThermalZonesController.hpp>
#include <vantora_lib/loads/ThermalZonesGridView.hpp>
#include <vantora_lib/loads/ThermalZonesTabController.hpp>

#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/lists/VTItemSelector.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>
#include <shared_gui_components/grid/VTObjectSelector.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/loads/ZoneControlHumidistat.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace vantora;

namespace {

using model::ThermalZone;

// The exact texts expected in the refusal dialog. They stand above the parameter list that copies
// them, as variables in one source file are initialised in the order of their definition.
const QString onlyOne = QStringLiteral("Sorry, only one piece of zone equipment is allowed at this time.");
const QString notAllowed = QStringLiteral("The selected component is not allowed at this location.");

// Opens the handlers the framework calls, so that each can be driven alone.
class OpenThermalZonesController : public ThermalZonesController
{
 public:
  using ThermalZonesController::onAddObject;
  using ThermalZonesController::onDrop;
  using ThermalZonesController::ThermalZonesController;
};

// Builds the sub-tab on first use, so a test can first fill the model and then have the page come
// up with its rows. Most helpers go through controller() and so also trigger that first build.
class ThermalZonesControllerTest : public test::ThermalZonesFixture
{
 protected:
  void TearDown() override {
    // The controller is destroyed before the base fixture tears down, so it does not outlive
    // anything the base class releases.
    m_controller.reset();
    test::ThermalZonesFixture::TearDown();
  }

  OpenThermalZonesController& controller() {
    // Later calls return the same controller, with its ticks and selection intact. The page is
    // shown and its queued calls are run only once, before the first caller gets to use it.
    if (!m_controller) {
      m_controller = std::make_unique<OpenThermalZonesController>(false, m_model);
      QWidget* view = m_controller->subTabView();
      view->resize(1200, 600);
      view->show();
      test::runQueuedCalls();
    }
    return *m_controller;
  }

  ThermalZoneView& inspector() {
    // The cast is unchecked: it holds only as long as this sub-tab's inspector view is a
    // ThermalZoneView.
    return *static_cast<ThermalZoneView*>(controller().thermalZonesView()->modelObjectInspectorView());
  }

  VTGridController& grid() { return *inspector().gridView()->gridController(); }

  // Ticks the row through the grid's selector, not by a click on its checkbox, so it does not
  // matter whether the row is in view.
  void tick(const ThermalZone& zone) { grid().objectSelector()->setObjectSelected(zone, true); }

  void click(QPushButton* button) {
    // A disabled button ignores mouse clicks, so the button is enabled first. These tests are
    // therefore about what a click does, not about when the button is available.
    button->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton);
    test::runQueuedCalls();
  }

  VTItemSelectorButtons& buttons() { return *controller().thermalZonesView()->itemSelectorButtons(); }

  // Counts in the model and not in the grid, so the result does not depend on the rows having been
  // refreshed.
  std::size_t zoneCount() const { return m_model.getConcreteModelObjects<ThermalZone>().size(); }

  std::unique_ptr<OpenThermalZonesController> m_controller;
};

// ------------------------------------------------------------- the frame

TEST_F(ThermalZonesControllerTest, theTabShowsTheSubTabWhosePageIsTheZonesGridAndPassesUnitsOn) {
  addZone("Zone");
  ThermalZonesTabController tab(false, m_model);
  MainTabView* view = tab.mainTabView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->metaObject()->className(), std::string("vantora::ThermalZonesTabView"));
  ThermalZonesController* sub = tab.thermalZonesController();
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(view->isAncestorOf(sub->subTabView()));
  auto* page = static_cast<ThermalZoneView*>(sub->thermalZonesView()->modelObjectInspectorView());
  // The page can hold several widgets in its stack; the zones grid must be the one on top.
  EXPECT_EQ(page->stackedWidget()->currentWidget(), page->gridView());
  EXPECT_TRUE(page->supportsMultipleObjectSelection());
  // The list is not on the page and the page's own drop zone is hidden.
  EXPECT_FALSE(sub->subTabView()->itemSelector()->isVisibleTo(sub->subTabView()));

  // The signal is sent from the tab, the outermost object, and has to arrive at both the page and
  // the grid's controller. Either one could keep the old units if a connection in between were
  // lost.
  emit tab.toggleUnitsClicked(true);
  EXPECT_TRUE(page->isIP());
  EXPECT_TRUE(page->gridView()->gridController()->isIP());

  view->resize(1300, 500);
  view->show();
  test::runQueuedCalls();
  // isVisible is true only once all parent windows are shown, so this check follows show(),
  // whereas the isVisibleTo check above works before it.
  EXPECT_TRUE(sub->thermalZonesView()->itemSelectorButtons()->isVisible());
  test::saveScreenshot(*view, QStringLiteral("thermal_zones_tab"));
}

TEST_F(ThermalZonesControllerTest, aClickedZoneComponentIsReportedForTheInspectorAndTheTabPassesItOn) {
  ThermalZonesTabController tab(false, m_model);
  std::vector<std::pair<model::OptionalModelObject, bool>> selected;
  // The signal passes the object by reference, so the handler stores a copy that is still there to
  // be checked after the signal has returned.
  QObject::connect(&tab, &MainTabController::modelObjectSelected,
                   [&selected](model::OptionalModelObject& object, bool readOnly) {
                     selected.emplace_back(object, readOnly);
                   });
  model::ZoneHVACUnitHeater heater(m_model);
  tab.thermalZonesController()->onZoneHVACComponentClicked(heater);
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_TRUE(selected.front().first == model::OptionalModelObject(heater));
  EXPECT_FALSE(selected.front().second);
}

// ---------------------------------------------------- Add, Copy, Remove, Purge

TEST_F(ThermalZonesControllerTest, addMakesOneDefaultZoneOrOnePerTickedRow) {
  const ThermalZone first = addZone("First");
  const ThermalZone second = addZone("Second");
  // Nothing is ticked yet, so one click adds one zone: two become three. With two rows ticked the
  // next click adds one per row, which makes five.
  click(buttons().addButton());
  EXPECT_EQ(zoneCount(), 3u);

  tick(first);
  tick(second);
  ASSERT_EQ(inspector().selectedObjects().size(), 2u);
  click(buttons().addButton());
  EXPECT_EQ(zoneCount(), 5u);
  EXPECT_EQ(first.multiplier(), 1);
}

TEST_F(ThermalZonesControllerTest, addForAnObjectOfAnotherTypeIsReportedAndStillAddsAZone) {
  // Created before the first call to controller(), so a report made while the page is built would
  // show up as well. The expected strings are the text of the asserted conditions; rewording a
  // condition in the controller changes them.
  const test::AssertionLog log;
  controller().onAddObject(IddObjectType(IddObjectType::VT_Space));
  controller().onAddObject(model::ModelObject(model::ScheduleConstant(m_model)));
  EXPECT_EQ(zoneCount(), 2u);
  EXPECT_EQ(log.expressions(), (test::Names{"IddObjectType::VT_ThermalZone == iddObjectType.value()",
                                            "IddObjectType::VT_ThermalZone == modelObject.iddObjectType().value()"}));
}

TEST_F(ThermalZonesControllerTest, copyAndRemoveActOnTheTickedZones) {
  const ThermalZone first = addZone("First");
  ThermalZone second = addZone("Second");
  model::ZoneHVACUnitHeater heater(m_model);
  // The zone to be copied and removed carries equipment, so both actions have to cope with more
  // than an empty zone.
  ASSERT_TRUE(heater.addToThermalZone(second));
  tick(second);
  click(buttons().copyButton());
  EXPECT_EQ(zoneCount(), 3u);
  // Ticked again so that Remove does not rely on the selection having survived the copy. A null
  // handle afterwards means that the object has left its model.
  tick(second);
  click(buttons().removeButton());
  EXPECT_TRUE(second.handle().isNull());
  EXPECT_FALSE(first.handle().isNull());
}

TEST_F(ThermalZonesControllerTest, purgeRemovesOnlyZonesWithoutSpaces) {
  const ThermalZone used = addZone("Used");
  const ThermalZone unused = addZone("Unused");
  model::Space space(m_model);
  // The space is what sets the two zones apart. No row is ticked, so Purge must choose by use and
  // not by selection.
  ASSERT_TRUE(space.setThermalZone(used));
  click(buttons().purgeButton());
  EXPECT_FALSE(used.handle().isNull());
  EXPECT_TRUE(unused.handle().isNull());
}

TEST_F(ThermalZonesControllerTest, aDropOnTheSubTabAddsNothing) {
  const ThermalZone libraryZone(m_library);
  controller().onDrop(idOf(libraryZone));
  EXPECT_EQ(zoneCount(), 0u);
}

// -------------------------------------------------- zone equipment from the library

TEST_F(ThermalZonesControllerTest, aLibraryComponentIsCopiedIntoAZoneWithoutZoneEquipment) {
  ThermalZone zone = addZone("Zone");
  const model::ZoneHVACUnitHeater heater(m_library);
  Handle handle = heater.handle();
  controller().addComponentToZone(zone, handle);
  ASSERT_EQ(zone.equipment().size(), 1u);
  // The zone must hold a copy that lives in the document's model, while the library keeps its own
  // heater. Success is silent: no dialog may have been shown.
  EXPECT_EQ(zone.equipment().front().model(), m_model);
  EXPECT_EQ(m_library.getConcreteModelObjects<model::ZoneHVACUnitHeater>().size(), 1u);
  EXPECT_TRUE(dialogs().shown().empty());
}

// Each case breaks one condition and keeps the others good, so the message can be traced to a
// single cause. In "zoneHasOne", for example, the handle is a valid library handle and only the
// existing equipment stands in the way.
struct RefusalCase
{
  const char* name;
  bool zoneHasEquipment;
  bool handleInLibrary;
  bool plenum;
  QString message;
};

class ComponentRefusals
  : public ThermalZonesControllerTest
  , public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(ComponentRefusals, leaveTheZoneAndTheLibraryAsTheyWereAndSaySo) {
  const RefusalCase& refusal = GetParam();
  ThermalZone zone = addZone("Zone");
  if (refusal.zoneHasEquipment) {
    model::ZoneHVACFourPipeFanCoil own(m_model);
    ASSERT_TRUE(own.addToThermalZone(zone));
  }
  // A zone becomes a supply plenum through another zone, which first needs a branch on an air
  // loop. Only then can setSupplyPlenum name the zone under test.
  if (refusal.plenum) {
    model::AirLoopHVAC loop(m_model);
    ThermalZone conditioned = addZone("Conditioned");
    ASSERT_TRUE(loop.multiAddBranchForZone(conditioned));
    ASSERT_TRUE(conditioned.setSupplyPlenum(zone));
  }
  const model::ZoneHVACUnitHeater heater(m_library);
  // The second form makes a heater in the document's own model. It stays there after the temporary
  // is gone, so the handle is valid, but looking it up in the library finds nothing.
  Handle handle = refusal.handleInLibrary ? heater.handle() : model::ZoneHVACUnitHeater(m_model).handle();
  // Shown first: the grid gives each zone its rendering colour.
  OpenThermalZonesController& sub = controller();
  // Counted after all the preparation, so that any difference later comes from the refused call
  // alone.
  const std::size_t modelObjects = m_model.objects().size();
  const std::size_t libraryObjects = m_library.objects().size();
  const std::vector<model::ModelObject> equipment = zone.equipment();

  // The answer is scripted before the call that brings up the message, so the dialog is
  // acknowledged without a user.
  dialogs().acknowledge(ScriptedDialogs::Kind::Information, QString());
  sub.addComponentToZone(zone, handle);

  ASSERT_EQ(dialogs().shown().size(), 1u);
  EXPECT_EQ(dialogs().shown().front().text, refusal.message);
  EXPECT_EQ(zone.equipment(), equipment);
  // An unchanged object count matters most for the plenum case: a copy made for the zone and then
  // refused must not stay behind in the model.
  EXPECT_EQ(m_model.objects().size(), modelObjects);
  EXPECT_EQ(m_library.objects().size(), libraryObjects);
}

INSTANTIATE_TEST_SUITE_P(
  Cases, ComponentRefusals,
  ::testing::Values(RefusalCase{"zoneHasOne", true, true, false, onlyOne},
                    RefusalCase{"handleOfTheModelNotTheLibrary", false, false, false, notAllowed},
                    RefusalCase{"plenumZoneRefusesTheCopy", false, true, true, notAllowed}),
  [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(ThermalZonesControllerTest, withoutAnOpenDocumentNothingIsLookedUpOrShown) {
  ThermalZone zone = addZone("Zone");
  const model::ZoneHVACUnitHeater heater(m_library);
  Handle handle = heater.handle();
  // The sub-tab is built while the document is still open; only the call under test runs without
  // one. The valid library handle would otherwise have led to a copy, as in the test for a zone
  // without equipment.
  OpenThermalZonesController& sub = controller();
  closeDocument();
  sub.addComponentToZone(zone, handle);
  EXPECT_TRUE(zone.equipment().empty());
  EXPECT_TRUE(dialogs().shown().empty());
}

// Queued work must not run between detaching and removing the component.
TEST_F(ThermalZonesControllerTest, removingAZoneComponentRunsNoQueuedWorkOnTheWay) {
  ThermalZone zone = addZone("Zone");
  model::ZoneHVACUnitHeater heater(m_model);
  ASSERT_TRUE(heater.addToThermalZone(zone));
  OpenThermalZonesController& sub = controller();
  bool ran = false;
  // A zero timer fires as soon as the event loop runs, so it shows whether the removal processes
  // events on the way.
  QTimer::singleShot(0, [&ran] { ran = true; });
  model::ZoneHVACComponent component = heater;
  sub.removeZoneHVACComponent(component);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(heater.handle().isNull());
  EXPECT_TRUE(zone.equipment().empty());
  test::runQueuedCalls();
  // Confirms that the timer was really waiting. Without this check, a timer that could not fire
  // would make the earlier expectation pass for the wrong reason.
  EXPECT_TRUE(ran);
}

// ------------------------------------------------------------ schedule slots

struct SlotCase
{
  // The two flags tell scheduleOf where the slot's result is to be found: thermostat picks the
  // control object, heatingOrHumidifying one of its two schedules. For "cooling", true and false
  // lead to the thermostat's cooling schedule.
  const char* name;
  void (ThermalZonesController::*slot)(ThermalZone&, model::OptionalSchedule&);
  bool thermostat;
  bool heatingOrHumidifying;
};

class ScheduleSlots
  : public ThermalZonesControllerTest
  , public ::testing::WithParamInterface<SlotCase>
{
 protected:
  // Only for zones that have the control named by the case: the thermostat or humidistat is
  // dereferenced without a check, so it must not be called for the bare zone.
  std::optional<model::Schedule> scheduleOf(const ThermalZone& zone) const {
    const SlotCase& slot = GetParam();
    if (slot.thermostat) {
      auto thermostat = zone.thermostatSetpointDualSetpoint();
      return slot.heatingOrHumidifying ? thermostat->heatingSetpointTemperatureSchedule()
                                       : thermostat->coolingSetpointTemperatureSchedule();
    }
    auto humidistat = zone.zoneControlHumidistat();
    return slot.heatingOrHumidifying ? humidistat->humidifyingRelativeHumiditySetpointSchedule()
                                     : humidistat->dehumidifyingRelativeHumiditySetpointSchedule();
  }
};

TEST_P(ScheduleSlots, setAndResetTheZonesControlAndNeverMakeOne) {
  ThermalZone bare = addZone("Bare");
  ThermalZone zone = addZone("Controlled");
  // The zone gets just the control that the slot works on, and the bare zone gets neither. A slot
  // that created a missing control would be found out by the last two checks.
  if (GetParam().thermostat) {
    ASSERT_TRUE(zone.setThermostatSetpointDualSetpoint(model::ThermostatSetpointDualSetpoint(m_model)));
  } else {
    ASSERT_TRUE(zone.setZoneControlHumidistat(model::ZoneControlHumidistat(m_model)));
  }
  const model::ScheduleConstant constant(m_model);
  // The slots take their arguments by non-const reference, so both values need to be named
  // variables. An empty optional is the request to reset the schedule.
  model::OptionalSchedule schedule = model::Schedule(constant);
  model::OptionalSchedule none;
  auto slot = GetParam().slot;

  (controller().*slot)(zone, schedule);
  EXPECT_EQ(scheduleOf(zone), schedule);
  (controller().*slot)(zone, none);
  EXPECT_FALSE(scheduleOf(zone));

  (controller().*slot)(bare, schedule);
  EXPECT_FALSE(bare.thermostatSetpointDualSetpoint());
  EXPECT_FALSE(bare.zoneControlHumidistat());
}

INSTANTIATE_TEST_SUITE_P(
  Slots, ScheduleSlots,
  ::testing::Values(SlotCase{"heating", &ThermalZonesController::setHeatingSchedule, true, true},
                    SlotCase{"cooling", &ThermalZonesController::setCoolingSchedule, true, false},
                    SlotCase{"humidifying", &ThermalZonesController::setHumidifyingSchedule, false, true},
                    SlotCase{"dehumidifying", &ThermalZonesController::setDehumidifyingSchedule, false, false}),
  [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

}  // namespace
