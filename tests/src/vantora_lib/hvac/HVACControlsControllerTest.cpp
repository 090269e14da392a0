// The Control page of the HVAC Systems tab over real SDK loops: what the
// air-loop and plant-loop pages show, what the modeller's edits write, the
// drop zones with dragged item ids, and that building a page writes nothing.

#include "src/shared_gui_components/DropEvents.hpp"
#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/hvac/HVACControlsController.hpp>
#include <vantora_lib/hvac/HVACControlsVectorControllers.hpp>
#include <vantora_lib/hvac/HVACControlsViews.hpp>
#include <vantora_lib/hvac/HVACSystemsController.hpp>
#include <vantora_lib/hvac/HVACSystemsView.hpp>
#include <vantora_lib/hvac/NoControlsView.hpp>

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/dropzones/VTDropZone.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>

#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitaryHeatPumpAirToAir.hpp>
#include <roriruveru/model/hvac/AvailabilityManagers.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace vantora;

namespace {

using T = IddObjectType;
using Names = std::vector<std::string>;

// Fixture shared by the tests that need a document. It gives each test one air loop in the
// document's model and a second model, the library, from which objects can be dragged. The usual
// course of a test is to build the system with the helpers, open its page, act on a widget or drop
// zone and then compare the model, the page or both.
class HVACControls : public test::LibraryDocumentFixture
{
 protected:
  HVACControls() : test::LibraryDocumentFixture("hvac_controls.vtm") {}

  // The page of the system, filled as the event loop fills it.
  std::unique_ptr<HVACControlsController> open(const model::ModelObject& system) {
    // The controller gets the handle as text, not the object, so a test can also open something
    // that is no loop. The queue is run before returning because part of the page arrives through
    // queued calls; without that, checks would see a half-filled page.
    auto controller = std::make_unique<HVACControlsController>(m_model, toQString(system.handle()));
    test::runQueuedCalls();
    return controller;
  }

  // Puts a new component of the kind on the air loop's supply outlet.
  model::HVACComponent addToSupply(const std::function<model::HVACComponent(const model::Model&)>& make) {
    // The component is made first and then placed on the outlet node. A failed placement is only
    // recorded by EXPECT_TRUE, so the component is returned even when it is not on the loop.
    auto component = make(m_model);
    auto outlet = air.supplyOutletNode();
    EXPECT_TRUE(component.addToNode(outlet));
    return component;
  }

  // Makes a named zone and gives it a demand branch on the loop. The order of the calls matters to
  // callers that compare combo entries: West added before East is also listed before East.
  model::ThermalZone zoneOnLoop(const std::string& name) {
    model::ThermalZone zone(m_model);
    zone.setName(name);
    EXPECT_TRUE(air.multiAddBranchForZone(zone));
    return zone;
  }

  // The controller has to exist first, since the outdoor air system is constructed with it. Tests
  // reach that controller again later through getControllerOutdoorAir, so only the system is
  // returned.
  model::AirLoopHVACOutdoorAirSystem addOutdoorAirSystem() {
    model::ControllerOutdoorAir controller(m_model);
    model::AirLoopHVACOutdoorAirSystem oaSystem(m_model, controller);
    auto inlet = air.supplyInletNode();
    EXPECT_TRUE(oaSystem.addToNode(inlet));
    return oaSystem;
  }

  // The model is a parameter so that the same helper makes managers in the document and in the
  // library. The name is what the tests compare, because a library manager that is dropped ends up
  // as a different object with the same name.
  model::AvailabilityManager manager(const model::Model& model, const std::string& name,
                                     T type = T::VT_AvailabilityManager_Scheduled) {
    auto result = model::AvailabilityManager::create(type, model);
    result.setName(name);
    return result;
  }

  // Takes the model as a parameter for the same reason as the manager helper. No type limits are
  // set on the schedule.
  static model::ScheduleConstant constant(const model::Model& model, const std::string& name) {
    model::ScheduleConstant schedule(model);
    schedule.setName(name);
    return schedule;
  }

  // The names a zone shows once its reports arrived.
  static Names shown(const VTDropZone* zone) {
    // Zones get their items from queued reports, so the queue runs before the items are read. A
    // null zone gives the text "<no zone>", which makes the comparison fail with a readable
    // message instead of a crash.
    test::runQueuedCalls();
    return zone != nullptr ? test::shownItems(*zone) : Names{"<no zone>"};
  }

  // Keeps the order in which the loop returns its managers, so a comparison checks their places as
  // well as their presence.
  static Names namesOf(const std::vector<model::AvailabilityManager>& managers) {
    Names names;
    for (const auto& m : managers) {
      names.push_back(m.nameString());
    }
    return names;
  }

  // The combos hold the model's key as item data and a readable text beside it, for example
  // "DifferentialEnthalpy" behind "Differential Enthalpy". Comparing the data checks what would be
  // written to the model, whatever the wording shown.
  static QString selectedData(const QComboBox* comboBox) { return comboBox->currentData().toString(); }

  // The model belongs to the base class, which is constructed before this member, so it is ready
  // when the loop is created in it.
  model::AirLoopHVAC air{m_model};
};

// True when the switcher's current view is a View or derived from it. A switcher without a view
// gives false, because dynamic_cast of a null pointer is null.
template <typename View>
bool shows(const VTViewSwitcher* switcher) {
  return dynamic_cast<const View*>(switcher->view()) != nullptr;
}

// --- What the air-loop page shows -------------------------------------------

struct ClassificationCase
{
  // Serves as the trace text, as the loop's name and so as the expected text of the page's name
  // label.
  const char* what;
  // Factories instead of finished components, because the components have to be created in the
  // fixture's model, separately for the loop of their case.
  std::vector<std::function<model::HVACComponent(const model::Model&)>> supply;
  const char* cooling;
  const char* heating;
};

// Turns the constructor of a component class into a function with one common signature, so that
// coils and heat pumps can stand side by side in a table of factories.
template <typename C>
model::HVACComponent make(const model::Model& model) {
  return C(model);
}

TEST_F(HVACControls, coolingAndHeatingFollowTheLastMatchingRowOfTheirTables) {
  // Precedence follows the lookup table and not the order on the loop. In "gas, electric and hot
  // water" the water coil is added first and the gas coil last, yet the label must read "Hot
  // Water". Likewise a heat pump between a chilled water and a hot water coil still gives "DX
  // Cooling" and "Air Source Heat Pump". A DX heating coil matches no heating row and stays
  // unclassified.
  const std::vector<ClassificationCase> cases = {
    {"nothing on the supply side", {}, "Unclassified Cooling Type", "Unclassified Heating Type"},
    {"DX and chilled water", {make<model::CoilCoolingDXSingleSpeed>, make<model::CoilCoolingWater>},
     "Chilled Water", "Unclassified Heating Type"},
    {"two-speed DX and gas", {make<model::CoilCoolingDXTwoSpeed>, make<model::CoilHeatingGas>}, "DX Cooling",
     "Gas Heating"},
    {"gas, electric and hot water", {make<model::CoilHeatingWater>, make<model::CoilHeatingElectric>,
                                     make<model::CoilHeatingGas>}, "Unclassified Cooling Type", "Hot Water"},
    {"a heat pump whatever else", {make<model::CoilCoolingWater>, make<model::AirLoopHVACUnitaryHeatPumpAirToAir>,
                                   make<model::CoilHeatingWater>}, "DX Cooling", "Air Source Heat Pump"},
    {"heating outside the table", {make<model::CoilHeatingDXSingleSpeed>}, "Unclassified Cooling Type",
     "Unclassified Heating Type"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new loop for each case keeps the components of earlier cases out of the classification,
    // although they all stay in the same model.
    model::AirLoopHVAC loop(m_model);
    loop.setName(c.what);
    for (const auto& makeComponent : c.supply) {
      auto component = makeComponent(m_model);
      auto outlet = loop.supplyOutletNode();
      // ASSERT ends the whole test here, not just the case: labels compared for a loop that lacks
      // a component would only mislead.
      ASSERT_TRUE(component.addToNode(outlet));
    }
    const auto controller = open(loop);
    const auto* page = controller->m_hvacAirLoopControlsView.data();
    EXPECT_EQ(page->systemNameLabel->text().toStdString(), c.what);
    EXPECT_TRUE(page->missingEndNodesLabel->isHidden()) << "a sound loop lacks nothing";
    EXPECT_EQ(page->coolingTypeLabel->text().toStdString(), c.cooling);
    EXPECT_EQ(page->heatingTypeLabel->text().toStdString(), c.heating);
  }
}

// One supply side and the view expected for it. The view is named by a reference to its type_info,
// since type_info cannot be copied; the object that typeid refers to lives until the program ends,
// so the reference cannot dangle.
struct SupplyAirTempCase
{
  const char* what;
  std::function<void(model::Model&, model::AirLoopHVAC&)> build;
  const std::type_info& view;
};

// Works for manager classes that can be constructed from the model alone. The scheduled manager
// also needs a schedule, which is why its table row has a lambda of its own.
template <typename M>
void managerOnOutlet(model::Model& model, model::AirLoopHVAC& loop) {
  M manager(model);
  auto outlet = loop.supplyOutletNode();
  EXPECT_TRUE(manager.addToNode(outlet));
}

void heatPumpOnSupply(model::Model& model, model::AirLoopHVAC& loop) {
  model::AirLoopHVACUnitaryHeatPumpAirToAir heatPump(model);
  auto outlet = loop.supplyOutletNode();
  EXPECT_TRUE(heatPump.addToNode(outlet));
}

TEST_F(HVACControls, theSupplyAirTemperatureViewFollowsTheFirstTemperatureManagerOrTheHeatPump) {
  // The rows fix the order of choice. A temperature manager with a view of its own decides first.
  // A humidity manager is passed over, and so is a temperature manager without a view such as
  // SetpointManagerWarmest, so that a heat pump beside either of them still gets its view. With
  // only a humidity manager, or with nothing, the view for missing control is shown.
  const std::vector<SupplyAirTempCase> cases = {
    {"single zone reheat", managerOnOutlet<model::SetpointManagerSingleZoneReheat>,
     typeid(SingleZoneReheatSPMView)},
    {"scheduled",
     [](model::Model& m, model::AirLoopHVAC& l) {
       model::SetpointManagerScheduled manager(m, constant(m, "Supply Temperature"));
       auto outlet = l.supplyOutletNode();
       EXPECT_TRUE(manager.addToNode(outlet));
     },
     typeid(ScheduledSPMView)},
    {"follow outdoor air", managerOnOutlet<model::SetpointManagerFollowOutdoorAirTemperature>,
     typeid(FollowOATempSPMView)},
    {"outdoor air reset", managerOnOutlet<model::SetpointManagerOutdoorAirReset>, typeid(OAResetSPMView)},
    {"a heat pump, no manager", heatPumpOnSupply, typeid(AirLoopHVACUnitaryHeatPumpAirToAirControlView)},
    {"a humidity manager and a heat pump",
     [](model::Model& m, model::AirLoopHVAC& l) {
       managerOnOutlet<model::SetpointManagerSingleZoneHumidityMinimum>(m, l);
       heatPumpOnSupply(m, l);
     },
     typeid(AirLoopHVACUnitaryHeatPumpAirToAirControlView)},
    {"a temperature manager of another kind and a heat pump",
     [](model::Model& m, model::AirLoopHVAC& l) {
       managerOnOutlet<model::SetpointManagerWarmest>(m, l);
       heatPumpOnSupply(m, l);
     },
     typeid(AirLoopHVACUnitaryHeatPumpAirToAirControlView)},
    {"a humidity manager only", managerOnOutlet<model::SetpointManagerSingleZoneHumidityMinimum>,
     typeid(NoSupplyAirTempControlView)},
    {"nothing", [](model::Model&, model::AirLoopHVAC&) {}, typeid(NoSupplyAirTempControlView)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    model::AirLoopHVAC loop(m_model);
    c.build(m_model, loop);
    const auto controller = open(loop);
    const auto* view = controller->m_hvacAirLoopControlsView->supplyAirTemperatureViewSwitcher->view();
    // The null check must come first, because typeid applied to a dereferenced null pointer throws
    // std::bad_typeid.
    ASSERT_NE(view, nullptr);
    // Compares the exact dynamic class. A dynamic_cast would also accept a class derived from the
    // expected view.
    EXPECT_EQ(typeid(*view), c.view);
    EXPECT_EQ(controller->supplyAirTemperatureView(), view);
    // The schedule drop zone belongs to the scheduled view alone. With the other views the
    // accessor has to return null, not a zone left over from elsewhere.
    EXPECT_EQ(controller->supplyAirTempScheduleDropZone() != nullptr, c.view == typeid(ScheduledSPMView));
  }
}

TEST_F(HVACControls, theScheduledViewShowsTheManagersSchedule) {
  // The schedule is handed over in the constructor, before the page exists, so the zone can only
  // know its name by reading the manager.
  model::SetpointManagerScheduled manager(m_model, constant(m_model, "Supply Temperature"));
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(manager.addToNode(outlet));
  const auto controller = open(air);
  EXPECT_EQ(shown(controller->supplyAirTempScheduleDropZone()), Names{"Supply Temperature"});
}

TEST_F(HVACControls, controlZoneCombosListTheLoopsZonesAnEmptyEntryAndAZoneOffTheLoop) {
  zoneOnLoop("West");
  const auto east = zoneOnLoop("East");
  model::ThermalZone elsewhere(m_model);
  elsewhere.setName("Elsewhere");
  model::SetpointManagerSingleZoneReheat reheat(m_model);
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(reheat.addToNode(outlet));

  // Reads the entries in their order, including the one with empty text, so the comparisons also
  // fix where that entry stands.
  const auto entries = [](const QComboBox* comboBox) {
    Names texts;
    for (int i = 0; i < comboBox->count(); ++i) {
      texts.push_back(comboBox->itemText(i).toStdString());
    }
    return texts;
  };
  {
    const auto controller = open(air);
    const auto* view = dynamic_cast<SingleZoneReheatSPMView*>(controller->supplyAirTemperatureView());
    ASSERT_NE(view, nullptr);
    // No control zone is set yet, so the list holds the loop's two zones followed by the empty
    // entry, and the empty entry is selected. Its data is the text of a default UUID, which is how
    // the tests find it again.
    EXPECT_EQ(entries(view->controlZoneComboBox), (Names{"West", "East", ""}));
    EXPECT_EQ(selectedData(view->controlZoneComboBox), toQString(UUID()));
  }
  // The control zone is changed between two pages, not under an open one: the block before has
  // already destroyed its controller, and the next one builds a page from the new state.
  ASSERT_TRUE(reheat.setControlZone(east));
  {
    const auto controller = open(air);
    const auto* view = dynamic_cast<SingleZoneReheatSPMView*>(controller->supplyAirTemperatureView());
    EXPECT_EQ(view->controlZoneComboBox->currentText(), "East");
  }
  ASSERT_TRUE(reheat.setControlZone(elsewhere));
  {
    const auto controller = open(air);
    const auto* view = dynamic_cast<SingleZoneReheatSPMView*>(controller->supplyAirTemperatureView());
    // A control zone that is not on the loop is appended behind the empty entry so that the
    // current setting can still be shown. West is 0, East 1, the empty entry 2 and Elsewhere 3.
    EXPECT_EQ(entries(view->controlZoneComboBox), (Names{"West", "East", "", "Elsewhere"}));
    EXPECT_EQ(view->controlZoneComboBox->currentIndex(), 3);
  }
}

TEST_F(HVACControls, mechanicalVentilationShowsTheOutdoorAirControllersSettings) {
  {
    // Without an outdoor air system there is nothing to control, and the switcher must hold the
    // view that says so. The block ends this page before the system is added.
    const auto controller = open(air);
    EXPECT_TRUE(shows<NoMechanicalVentilationView>(controller->m_hvacAirLoopControlsView->ventilationViewSwitcher));
  }
  auto oaSystem = addOutdoorAirSystem();
  auto controllerOutdoorAir = oaSystem.getControllerOutdoorAir();
  // This value and the two below are written before the page is opened, so the widgets can show
  // them only by reading the controllers.
  ASSERT_TRUE(controllerOutdoorAir.setEconomizerControlType("DifferentialEnthalpy"));
  auto ventilation = controllerOutdoorAir.controllerMechanicalVentilation();
  ASSERT_TRUE(ventilation.setSystemOutdoorAirMethod("IndoorAirQualityProcedure"));
  ventilation.setDemandControlledVentilationNoFail(true);

  const auto controller = open(air);
  auto* view = dynamic_cast<MechanicalVentilationView*>(controller->mechanicalVentilationView());
  ASSERT_NE(view, nullptr);
  // The controller's accessor and the switcher on the page must give the same object; otherwise
  // the checks that follow would look at a view the user does not see.
  EXPECT_EQ(controller->m_hvacAirLoopControlsView->ventilationViewSwitcher->view(), view);
  EXPECT_EQ(selectedData(view->economizerComboBox), "DifferentialEnthalpy");
  EXPECT_EQ(view->economizerComboBox->currentText(), "Differential Enthalpy");
  EXPECT_EQ(selectedData(view->ventilationCalcMethodComboBox), "IndoorAirQualityProcedure");
  EXPECT_TRUE(view->demandControlledVentilationSwitch->isChecked());
  EXPECT_TRUE(view->economizerComboBox->isEnabled());
  // The method combo is filled with the model's value and yet disabled and hidden, so its
  // selection still has to be right although the user cannot reach it.
  EXPECT_FALSE(view->ventilationCalcMethodComboBox->isEnabled());
  // isHidden tells whether the widget itself was hidden. isVisible would be false for every widget
  // here, since the page is not shown in this test.
  EXPECT_TRUE(view->ventilationCalcMethodComboBox->isHidden());
  EXPECT_FALSE(view->demandControlledVentilationSwitch->isHidden());
}

// --- What the plant-loop page shows -----------------------------------------

struct PlantLoopCase
{
  // The case's text becomes the loop's name and also the stem of its components' names.
  const char* what;
  // Plain enum values are enough, because the components are created from their type and not
  // through their classes.
  std::vector<T::domain> supply;
  const char* type;
  const char* color;
  // The supply components of each list, by their place on the supply side from 1.
  std::vector<int> heating;
  // The four lists hold places, not names. In the case "both" the supply is ground heat exchanger
  // 1, cooling heat pump 2, fluid heat exchanger 3 and water heater 4, so cooling is {2}.
  std::vector<int> cooling;
  std::vector<int> setpoint;
  std::vector<int> uncontrolled;
};

TEST_F(HVACControls, thePlantLoopPageShowsItsTypeInColourAndItsFourOperationLists) {
  // The type follows from the heating and cooling lists: only heating is red, only cooling blue,
  // both together orange, and neither black with the text "None". The setpoint and uncontrolled
  // components in the last case do not change it.
  const std::vector<PlantLoopCase> cases = {
    {"empty", {}, "None", "black", {}, {}, {}, {}},
    {"boilers", {T::VT_Boiler_HotWater, T::VT_DistrictHeating}, "Heating", "red", {1, 2}, {}, {}, {}},
    {"chiller and tower", {T::VT_Chiller_Electric_EIR, T::VT_CoolingTower_SingleSpeed}, "Cooling", "blue", {},
     {1, 2}, {}, {}},
    {"both",
     {T::VT_GroundHeatExchanger_Vertical, T::VT_HeatPump_WaterToWater_EquationFit_Cooling,
      T::VT_HeatExchanger_FluidToFluid, T::VT_WaterHeater_Mixed},
     "Both", "orange", {4}, {2}, {3}, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    model::PlantLoop plant(m_model);
    plant.setName(c.what);
    // Builds the same name when the component is created and when the lists are compared, for
    // example "boilers 2" for the second component of that case.
    const auto nameOf = [&c](int n) { return std::string(c.what) + " " + std::to_string(n); };
    int n = 0;
    for (const auto type : c.supply) {
      // The type is only known as a value here, so a blank object of that type is added to the
      // model and then cast to the common component class.
      auto component = m_model.addObject(IdfObject(T(type)))->cast<model::HVACComponent>();
      // The counter is raised before use, so the places start at 1 as the lists in the table
      // expect.
      component.setName(nameOf(++n));
      ASSERT_TRUE(plant.addSupplyBranchForComponent(component));
    }
    // Builds the label's expected markup. Places {1, 2} of "boilers" give "<ul><li>boilers
    // 1</li><li>boilers 2</li></ul>", and no places give "<ul></ul>", so an empty list still has
    // its tags.
    const auto list = [&nameOf](const std::vector<int>& places) {
      std::string text = "<ul>";
      for (const int place : places) {
        text += "<li>" + nameOf(place) + "</li>";
      }
      return text + "</ul>";
    };
    const auto controller = open(plant);
    const auto* page = controller->m_hvacPlantLoopControlsView.data();
    EXPECT_EQ(page->systemNameLabel->text().toStdString(), c.what);
    EXPECT_TRUE(page->missingEndNodesLabel->isHidden()) << "a sound loop lacks nothing";
    EXPECT_EQ(page->plantLoopTypeLabel->text().toStdString(), c.type);
    // The style sheet is compared as a whole string, so its spacing counts as well as the colour.
    EXPECT_EQ(page->plantLoopTypeLabel->styleSheet().toStdString(), std::string("QLabel { color : ") + c.color + "; }");
    EXPECT_EQ(page->heatingComponentsLabel->text().toStdString(), list(c.heating));
    EXPECT_EQ(page->coolingComponentsLabel->text().toStdString(), list(c.cooling));
    EXPECT_EQ(page->setpointComponentsLabel->text().toStdString(), list(c.setpoint));
    EXPECT_EQ(page->uncontrolledComponentsLabel->text().toStdString(), list(c.uncontrolled));
    // Both kinds of loop have a zone for availability managers, but the operation schedule zone
    // exists on the air-loop page only and must be null here.
    EXPECT_NE(controller->availabilityManagerDropZone(), nullptr);
    EXPECT_EQ(controller->systemAvailabilityDropZone(), nullptr);
  }
}

TEST_F(HVACControls, anythingButALoopFillsNeitherPage) {
  const auto zone = zoneOnLoop("Zone");
  // A thermal zone has a valid handle in the model but is no loop. Both page objects exist all the
  // same, and their name labels must keep the text they were created with.
  const auto controller = open(zone);
  EXPECT_EQ(controller->m_hvacAirLoopControlsView->systemNameLabel->text(), "HVAC System");
  EXPECT_EQ(controller->m_hvacPlantLoopControlsView->systemNameLabel->text(), "HVAC System");
  EXPECT_EQ(controller->availabilityManagerDropZone(), nullptr);
  EXPECT_EQ(controller->mechanicalVentilationView(), nullptr);
}

// --- Building writes nothing, and reports come once per turn ----------------

TEST_F(HVACControls, buildingAPageWritesNothing) {
  const auto zone = zoneOnLoop("Zone");
  auto oaSystem = addOutdoorAirSystem();
  // None of them the combo's first entry: a selection that reached its slot would write.
  ASSERT_TRUE(oaSystem.getControllerOutdoorAir().setEconomizerControlType("DifferentialDryBulb"));
  // "ProportionalControl" is set for the same reason as the economizer above. A combo that stood
  // on its first entry would hide a stray write of that entry.
  ASSERT_TRUE(oaSystem.getControllerOutdoorAir().controllerMechanicalVentilation().setSystemOutdoorAirMethod(
    "ProportionalControl"));
  ASSERT_TRUE(air.setNightCycleControlType("CycleOnAnyZoneFansOnly"));
  model::SetpointManagerSingleZoneReheat reheat(m_model);
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(reheat.addToNode(outlet));
  ASSERT_TRUE(reheat.setControlZone(zone));
  ASSERT_TRUE(air.addAvailabilityManager(manager(m_model, "Night")));
  model::PlantLoop plant(m_model);
  ASSERT_TRUE(plant.addAvailabilityManager(manager(m_model, "Plant")));

  int changes = 0;
  // Connected after the systems are set up, so the counter sees only what the pages do. It listens
  // to the whole model, which also catches objects created by mistake and not just edits of the
  // loops.
  const auto id = m_model.onChange().connect([&changes] { ++changes; });
  for (const model::ModelObject& system : {model::ModelObject(air), model::ModelObject(plant)}) {
    auto controller = open(system);
    // A second refresh goes over widgets that are already filled and connected, where setting a
    // selection could reach the slots and write.
    controller->updateLater();
    test::runQueuedCalls();
    // The controller is destroyed while the counter still listens, and the queue runs once more,
    // so writes during teardown or from calls left in the queue are counted too.
    controller.reset();
    test::runQueuedCalls();
  }
  // The callback holds a reference to a local variable, while the model outlives this function.
  // Without the disconnect a later change would write to a dead variable.
  m_model.onChange().disconnect(id);
  EXPECT_EQ(changes, 0);
}

TEST_F(HVACControls, aBurstOfChangesGivesOneReportPerDropZone) {
  model::SetpointManagerScheduled scheduled(m_model, constant(m_model, "Supply Temperature"));
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(scheduled.addToNode(outlet));
  const auto controller = open(air);
  const std::vector<VTDropZone*> zones = {controller->systemAvailabilityDropZone(),
                                          controller->supplyAirTempScheduleDropZone(),
                                          controller->availabilityManagerDropZone()};
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (auto* zone : zones) {
    ASSERT_NE(zone, nullptr);
    // The spies are attached after open has run the queue, so the first reports that filled the
    // zones are not counted.
    spies.push_back(std::make_unique<QSignalSpy>(zone->vectorController(), &VTVectorController::itemIds));
  }
  // Twenty renames and twenty new schedules, followed by a new manager, all happen before the
  // queue runs. Reports sent per change would give dozens of signals; merged ones give a single
  // signal per zone.
  for (int i = 0; i < 20; ++i) {
    air.setName("Loop " + std::to_string(i));
    constant(m_model, "Extra " + std::to_string(i));
  }
  ASSERT_TRUE(air.addAvailabilityManager(manager(m_model, "Night")));
  test::runQueuedCalls();
  for (const auto& spy : spies) {
    // Counted before the call to shown below, because that runs the queue again and a further
    // report would blur the result.
    EXPECT_EQ(spy->count(), 1);
  }
  EXPECT_EQ(shown(controller->availabilityManagerDropZone()), Names{"Night"});
}

// --- Edits through the widgets ----------------------------------------------

TEST_F(HVACControls, theNightCycleComboWritesTheChosenKey) {
  const auto controller = open(air);
  auto* comboBox = controller->m_hvacAirLoopControlsView->nightCycleComboBox;
  EXPECT_TRUE(comboBox->isEnabled());
  EXPECT_EQ(selectedData(comboBox), "StayOff");
  // No queued call is run before the check: the combo's signal reaches the slot directly, so the
  // key is in the model as soon as the index changes.
  comboBox->setCurrentIndex(comboBox->findData(QStringLiteral("CycleOnAny")));
  EXPECT_EQ(air.nightCycleControlType(), "CycleOnAny");

  // A second refresh neither connects twice nor writes back.
  controller->updateLater();
  test::runQueuedCalls();
  EXPECT_EQ(selectedData(comboBox), "CycleOnAny");
  int changes = 0;
  // Listens to the loop object itself. If the refresh had connected the combo a second time, the
  // slot would run twice for the one selection below, and the count is there to notice that.
  const auto id = air.getImpl()->onChange.connect([&changes] { ++changes; });
  comboBox->setCurrentIndex(comboBox->findData(QStringLiteral("CycleOnAnyZoneFansOnly")));
  air.getImpl()->onChange.disconnect(id);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(air.nightCycleControlType(), "CycleOnAnyZoneFansOnly");

  // No entry selected writes nothing.
  comboBox->setCurrentIndex(-1);
  EXPECT_EQ(air.nightCycleControlType(), "CycleOnAnyZoneFansOnly");
}

TEST_F(HVACControls, theMechanicalVentilationWidgetsWriteTheOutdoorAirControllers) {
  auto oaSystem = addOutdoorAirSystem();
  auto controllerOutdoorAir = oaSystem.getControllerOutdoorAir();
  auto ventilation = controllerOutdoorAir.controllerMechanicalVentilation();
  const auto controller = open(air);
  auto* view = dynamic_cast<MechanicalVentilationView*>(controller->mechanicalVentilationView());
  ASSERT_NE(view, nullptr);
  // Shows the state before the edit, so the check after it proves that the combo made the change.
  EXPECT_EQ(selectedData(view->economizerComboBox), "NoEconomizer");

  view->economizerComboBox->setCurrentIndex(view->economizerComboBox->findData(QStringLiteral("FixedEnthalpy")));
  EXPECT_EQ(controllerOutdoorAir.getEconomizerControlType(), "FixedEnthalpy");
  // The method combo is hidden from the user, but its slot is connected, and a selection made in
  // code still writes. Index 1 stands for "VentilationRateProcedure".
  view->ventilationCalcMethodComboBox->setCurrentIndex(1);
  EXPECT_EQ(ventilation.systemOutdoorAirMethod(), "VentilationRateProcedure");
  // One click has to turn the switch on, so this also relies on demand control being off in a new
  // controller.
  view->demandControlledVentilationSwitch->click();
  EXPECT_TRUE(ventilation.demandControlledVentilation());

  // No entry selected writes no empty text.
  view->economizerComboBox->setCurrentIndex(-1);
  // Both combos are cleared before the model is read, and the values from the edits above must
  // still be there.
  view->ventilationCalcMethodComboBox->setCurrentIndex(-1);
  EXPECT_EQ(controllerOutdoorAir.getEconomizerControlType(), "FixedEnthalpy");
  EXPECT_EQ(ventilation.systemOutdoorAirMethod(), "VentilationRateProcedure");
}

TEST_F(HVACControls, theControlZoneCombosSetAndResetTheirZone) {
  const auto west = zoneOnLoop("West");
  auto gone = zoneOnLoop("Gone");
  model::SetpointManagerSingleZoneReheat reheat(m_model);
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(reheat.addToNode(outlet));
  {
    const auto controller = open(air);
    auto* view = dynamic_cast<SingleZoneReheatSPMView*>(controller->supplyAirTemperatureView());
    ASSERT_NE(view, nullptr);
    auto* comboBox = view->controlZoneComboBox;
    comboBox->setCurrentIndex(comboBox->findText("West"));
    EXPECT_EQ(reheat.controlZone(), west);
    // Choosing the empty entry resets the field. It is found by its data, the default UUID, and
    // afterwards the manager must have no control zone at all.
    comboBox->setCurrentIndex(comboBox->findData(toQString(UUID())));
    EXPECT_FALSE(reheat.controlZone());
    // West is chosen once more so that the next step has something to clear. After the reset above
    // the field is already empty, and a slot that did nothing would pass unnoticed.
    comboBox->setCurrentIndex(comboBox->findText("West"));
    // A zone that has left the model counts as the empty entry.
    const int goneIndex = comboBox->findText("Gone");
    // The index is looked up while the zone still exists. The zone then goes without the queue
    // being run, which leaves the combo with an entry whose handle no longer leads to an object.
    gone.remove();
    comboBox->setCurrentIndex(goneIndex);
    EXPECT_FALSE(reheat.controlZone());
  }

  // The manager has to go before the heat pump's view can be tested, since a single zone reheat
  // manager takes precedence over a heat pump when the view is chosen.
  reheat.remove();
  model::AirLoopHVACUnitaryHeatPumpAirToAir heatPump(m_model);
  ASSERT_TRUE(heatPump.addToNode(outlet));
  const auto controller = open(air);
  auto* view = dynamic_cast<AirLoopHVACUnitaryHeatPumpAirToAirControlView*>(controller->supplyAirTemperatureView());
  ASSERT_NE(view, nullptr);
  view->controlZoneComboBox->setCurrentIndex(view->controlZoneComboBox->findText("West"));
  EXPECT_EQ(heatPump.controllingZone(), west);
  view->controlZoneComboBox->setCurrentIndex(view->controlZoneComboBox->findData(toQString(UUID())));
  EXPECT_FALSE(heatPump.controllingZone());
}

TEST_F(HVACControls, slotsWhoseObjectsLeftChangeNothingAndLog) {
  zoneOnLoop("West");
  auto oaSystem = addOutdoorAirSystem();
  model::AirLoopHVACUnitaryHeatPumpAirToAir heatPump(m_model);
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(heatPump.addToNode(outlet));
  const auto controller = open(air);
  auto* ventilation = dynamic_cast<MechanicalVentilationView*>(controller->mechanicalVentilationView());
  auto* heatPumpView =
    dynamic_cast<AirLoopHVACUnitaryHeatPumpAirToAirControlView*>(controller->supplyAirTemperatureView());
  ASSERT_NE(ventilation, nullptr);
  ASSERT_NE(heatPumpView, nullptr);

  {
    // The log collects the expressions of failed assertions for as long as it lives. The separate
    // blocks keep the failures of the two stages apart.
    test::AssertionLog log;
    // The queue is not run after the removal, so the page still has the widgets of the removed
    // system. This is the moment in which a user's edit could reach a slot without its object.
    oaSystem.remove();
    ventilation->economizerComboBox->setCurrentIndex(0);
    ventilation->ventilationCalcMethodComboBox->setCurrentIndex(2);
    heatPump.remove();
    heatPumpView->controlZoneComboBox->setCurrentIndex(0);
    // Two edits of the ventilation view each fail on the missing outdoor air system, and the heat
    // pump's combo fails on an empty search for heat pumps. The order of the entries is the order
    // of the edits.
    EXPECT_EQ(log.expressions(), (Names{"oaSystem", "oaSystem", "!modelObjects.empty()"}));
  }
  {
    test::AssertionLog log;
    // With the loop itself gone, both slots stop at the loop. The ventilation slot now reports
    // "t_airLoopHVAC" and no longer "oaSystem", which shows that the loop is checked first.
    air.remove();
    controller->m_hvacAirLoopControlsView->nightCycleComboBox->setCurrentIndex(1);
    ventilation->economizerComboBox->setCurrentIndex(1);
    EXPECT_EQ(log.expressions(), (Names{"t_airLoopHVAC", "t_airLoopHVAC"}));
  }
}

// --- The drop zones ---------------------------------------------------------

TEST_F(HVACControls, theOperationScheduleZoneTakesSchedulesOnly) {
  const auto controller = open(air);
  auto* zone = controller->systemAvailabilityDropZone();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(shown(zone), Names{air.availabilitySchedule().nameString()});
  // Minimum and maximum are both one, so the loop always keeps a schedule. A new one is dropped on
  // the item that is shown and replaces it.
  EXPECT_EQ(zone->minItems(), 1);
  EXPECT_EQ(zone->maxItems(), 1);
  const auto modelZone = zoneOnLoop("Zone");
  const model::ThermalZone libraryZone(m_library);
  // Counted after the model's own zone was added, so from here on a difference can only come from
  // the drops. The library zone lives in another model and does not count.
  const auto count = m_model.allObjects().size();
  const auto scheduleBefore = air.availabilitySchedule();
  // Not a schedule, from the model or the library: nothing changes, nothing is copied.
  test::dragAndDrop(zone->items().front(), idOf(modelZone).toDragText());
  test::dragAndDrop(zone->items().front(), idOf(libraryZone).toDragText());
  test::runQueuedCalls();
  EXPECT_EQ(air.availabilitySchedule(), scheduleBefore);
  EXPECT_EQ(m_model.allObjects().size(), count);

  // A library schedule is copied in and assigned.
  const auto library = constant(m_library, "Office Hours");
  // Only schedules are counted here, since copying one may bring other objects along. Exactly one
  // more schedule means that the drop made a single copy.
  const auto scheduleCount = m_model.getModelObjects<model::Schedule>().size();
  test::dragAndDrop(zone->items().front(), idOf(library).toDragText());
  // Read without running the queue: the drop assigns the schedule at once, and only the zone's
  // display waits for a report.
  EXPECT_EQ(air.availabilitySchedule().nameString(), "Office Hours");
  // The same name but a different object: the loop must refer to the copy in its own model and not
  // to the library's schedule.
  EXPECT_NE(air.availabilitySchedule(), library);
  EXPECT_EQ(m_model.getModelObjects<model::Schedule>().size(), scheduleCount + 1);
  EXPECT_EQ(shown(zone), Names{"Office Hours"});

  // A schedule of the model is shared.
  const auto own = constant(m_model, "Always");
  test::dragAndDrop(zone->items().front(), idOf(own).toDragText());
  EXPECT_EQ(air.availabilitySchedule(), own);
}

TEST_F(HVACControls, aRefusedLibraryScheduleLeavesNoCopy) {
  model::ScheduleTypeLimits limits(m_library);
  // The temperature unit is what makes the schedule unfit for switching a loop on and off. The
  // library schedule has the right class, so only the assignment itself can refuse it, after the
  // copy was made.
  limits.setUnitType("Temperature");
  model::ScheduleRuleset temperatures(m_library, 21.0);
  temperatures.setName("Temperatures");
  ASSERT_TRUE(temperatures.setScheduleTypeLimits(limits));

  const auto controller = open(air);
  const auto before = air.availabilitySchedule();
  // Counts objects of every kind, so type limits or day schedules left behind by the refused copy
  // would show as well as the schedule.
  const auto count = m_model.allObjects().size();
  // Calls the drop handler directly with the item id, without going through a drag onto the shown
  // item.
  controller->systemAvailabilityDropZone()->vectorController()->onDrop(idOf(temperatures));
  EXPECT_EQ(air.availabilitySchedule(), before);
  EXPECT_EQ(m_model.allObjects().size(), count);
}

TEST_F(HVACControls, theSupplyAirTemperatureScheduleZoneSetsTheManagersSchedule) {
  model::SetpointManagerScheduled scheduled(m_model, constant(m_model, "Supply Temperature"));
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(scheduled.addToNode(outlet));
  const auto controller = open(air);
  auto* zone = controller->supplyAirTempScheduleDropZone();
  const auto warmer = constant(m_model, "Warmer");
  // The schedule is dropped on the item already shown, and the manager's schedule must follow at
  // once; the display is compared only after the queue has run.
  test::dragAndDrop(zone->items().front(), idOf(warmer).toDragText());
  EXPECT_EQ(scheduled.schedule(), warmer);
  EXPECT_EQ(shown(zone), Names{"Warmer"});
  // The zone is a new object of the same model, so only its kind can be the reason for refusing
  // it.
  test::dragAndDrop(zone->items().front(), idOf(model::ThermalZone(m_model)).toDragText());
  EXPECT_EQ(scheduled.schedule(), warmer);
}

TEST_F(HVACControls, availabilityManagersAreAddedRemovedAndReplacedInPlace) {
  const auto a = manager(m_model, "A");
  const auto b = manager(m_model, "B");
  const auto controller = open(air);
  auto* zone = controller->availabilityManagerDropZone();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->maxItems(), 10);
  EXPECT_EQ(shown(zone), Names{});
  // The zone's empty target is a child widget of its own class, distinct from the items. A drop on
  // it appends, whereas a drop on an item replaces.
  auto* freeTarget = zone->findChild<VTItemDropZone*>();
  ASSERT_NE(freeTarget, nullptr);

  test::dragAndDrop(freeTarget, idOf(a).toDragText());
  // The target is looked up again for each drop and not kept, so the test does not depend on the
  // widget outliving the drop before.
  test::dragAndDrop(zone->findChild<VTItemDropZone*>(), idOf(b).toDragText());
  test::dragAndDrop(zone->findChild<VTItemDropZone*>(), idOf(manager(m_library, "Library C")).toDragText());
  // New managers go to the end, the copied library manager included, so the list has the order of
  // the drops.
  EXPECT_EQ(namesOf(air.availabilityManagers()), (Names{"A", "B", "Library C"}));
  EXPECT_EQ(shown(zone), (Names{"A", "B", "Library C"}));

  // A library manager on B takes B's place; B is no longer assigned.
  test::dragAndDrop(zone->items().at(1), idOf(manager(m_library, "Library D")).toDragText());
  EXPECT_EQ(namesOf(air.availabilityManagers()), (Names{"A", "Library D", "Library C"}));
  // Priority 0 means that the manager is not assigned to the loop; assigned ones count from 1.
  EXPECT_EQ(air.availabilityManagerPriority(b), 0u);
  // A manager already listed moves into the replaced one's place.
  test::runQueuedCalls();
  // The library manager was copied in earlier, so it has to be fetched by name to get the object
  // of this model. Dragging the library's own one would make another copy.
  const auto copyOfC = *m_model.getModelObjectByName<model::AvailabilityManager>("Library C");
  // The list is A, Library D, Library C. Library C takes the place of A and gives up its old third
  // place, which leaves two entries. Library D keeps priority 2, and A is left without one.
  test::dragAndDrop(zone->items().at(0), idOf(copyOfC).toDragText());
  EXPECT_EQ(namesOf(air.availabilityManagers()), (Names{"Library C", "Library D"}));
  EXPECT_EQ(air.availabilityManagerPriority(a), 0u);
  EXPECT_EQ(air.availabilityManagerPriority(*m_model.getModelObjectByName<model::AvailabilityManager>("Library D")),
            2u);

  // Remove clicks unassign; the managers stay in the model.
  test::runQueuedCalls();
  zone->items().at(0)->onRemoveClicked();
  EXPECT_EQ(namesOf(air.availabilityManagers()), (Names{"Library D"}));
  EXPECT_EQ(shown(zone), (Names{"Library D"}));
  // Unassigning must not delete: the manager is gone from the loop's list but can still be found
  // in the model by name.
  EXPECT_TRUE(m_model.getModelObjectByName<model::AvailabilityManager>("Library C"));
}

TEST_F(HVACControls, wrongDropsOnTheManagersZoneChangeNothingAndCopyNothing) {
  ASSERT_TRUE(air.addAvailabilityManager(manager(m_model, "A")));
  const auto controller = open(air);
  auto* zone = controller->availabilityManagerDropZone();
  ASSERT_EQ(shown(zone), Names{"A"});
  // The two library objects below are created in the other model, so this count stays valid for
  // the first two drops.
  const auto count = m_model.allObjects().size();
  const auto librarySchedule = constant(m_library, "Library Schedule");
  const auto libraryManager = manager(m_library, "Library Manager");

  test::dragAndDrop(zone->findChild<VTItemDropZone*>(), idOf(librarySchedule).toDragText());
  // The same schedule is tried on an item as well as on the empty target, because replacing and
  // adding are handled by different slots.
  test::dragAndDrop(zone->items().front(), idOf(librarySchedule).toDragText());
  EXPECT_EQ(m_model.allObjects().size(), count);

  // A library manager on an item that shows no manager is not copied.
  auto& vectorController = *zone->vectorController();
  const auto notAManager = constant(m_model, "Not A Manager");
  // createItem returns a plain pointer and the item gets no parent here, so the unique_ptr takes
  // over deleting it.
  std::unique_ptr<VTItem> scheduleItem(VTItem::createItem(idOf(notAManager), VTItemType::ListItem));
  ASSERT_NE(scheduleItem, nullptr);
  // Counted again because the schedule behind the item was added to the model after the first
  // count.
  const auto withSchedule = m_model.allObjects().size();
  {
    test::AssertionLog log;
    // The item shows an object of the wrong kind. Both slots have to ignore it quietly, with no
    // failed assertion and no copy of the library manager.
    vectorController.onReplaceItem(scheduleItem.get(), idOf(libraryManager));
    vectorController.onRemoveItem(scheduleItem.get());
    EXPECT_EQ(log.expressions(), Names{});
    // A null item, unlike an item of the wrong kind, is a caller's mistake: it fails the assertion
    // on modelObjectItem, once for each slot, and still changes nothing.
    vectorController.onReplaceItem(nullptr, idOf(libraryManager));
    vectorController.onRemoveItem(nullptr);
    EXPECT_EQ(log.expressions(), (Names{"modelObjectItem", "modelObjectItem"}));
  }
  EXPECT_EQ(m_model.allObjects().size(), withSchedule);
  EXPECT_EQ(namesOf(air.availabilityManagers()), Names{"A"});

  // The list holds ten at most.
  for (int i = 2; i <= 10; ++i) {
    // "A" is already assigned, so the nine managers from 2 to 10 bring the list to exactly ten.
    ASSERT_TRUE(air.addAvailabilityManager(manager(m_model, std::to_string(i))));
  }
  const auto eleventh = manager(m_model, "Eleventh");
  // Taken after the eleventh manager was created. It stays in the model unassigned, so only an
  // unwanted copy of the library manager could change the count.
  const auto withTen = m_model.allObjects().size();
  vectorController.onDrop(idOf(eleventh));
  // One refused drop comes from the model and one from the library. The second also checks that no
  // copy remains when the list is full.
  vectorController.onDrop(idOf(libraryManager));
  EXPECT_EQ(air.availabilityManagers().size(), 10u);
  EXPECT_EQ(air.availabilityManagerPriority(eleventh), 0u);
  EXPECT_EQ(m_model.allObjects().size(), withTen);
}

TEST_F(HVACControls, thePlantLoopsManagersZoneEditsThePlantLoop) {
  model::PlantLoop plant(m_model);
  // The page is opened on the plant loop, so a drop that went to the fixture's air loop would
  // leave the plant's list empty and fail the comparison.
  const auto controller = open(plant);
  auto* zone = controller->availabilityManagerDropZone();
  test::dragAndDrop(zone->findChild<VTItemDropZone*>(), idOf(manager(m_model, "Plant Manager")).toDragText());
  EXPECT_EQ(namesOf(plant.availabilityManagers()), Names{"Plant Manager"});
  EXPECT_EQ(shown(zone), Names{"Plant Manager"});
}

// --- The views alone ---------------------------------------------------------

TEST(HVACControlsViews, combosStartOnTheirFirstEntryAndTheMethodRowIsHidden) {
  // The views are built without a controller or a model, so their entries and first selections
  // come from the views themselves.
  HVACAirLoopControlsView airPage;
  MechanicalVentilationView ventilation;
  for (const QComboBox* comboBox :
       {static_cast<QComboBox*>(airPage.nightCycleComboBox), static_cast<QComboBox*>(ventilation.economizerComboBox),
        static_cast<QComboBox*>(ventilation.ventilationCalcMethodComboBox)}) {
    EXPECT_EQ(comboBox->currentIndex(), 0);
  }
  // The counts cover the entries the views add on their own; a key added to a combo has to be
  // counted here too.
  EXPECT_EQ(airPage.nightCycleComboBox->count(), 3);
  EXPECT_EQ(ventilation.economizerComboBox->count(), 8);
  EXPECT_EQ(ventilation.ventilationCalcMethodComboBox->count(), 4);
  // isVisible needs a shown parent, so the view is shown first. The demand control switch then
  // serves as proof that the hidden combo is hidden for its own sake.
  ventilation.show();
  EXPECT_FALSE(ventilation.ventilationCalcMethodComboBox->isVisible());
  EXPECT_TRUE(ventilation.demandControlledVentilationSwitch->isVisible());
}

TEST(HVACControlsViews, onlyTheMissingControlTextWraps) {
  // Looks at the first label found in the view. The views are temporaries that live until the end
  // of the full expression, which is long enough for the call.
  const auto wraps = [](const QWidget& view) { return view.findChildren<QLabel*>().front()->wordWrap(); };
  EXPECT_TRUE(wraps(NoSupplyAirTempControlView()));
  EXPECT_FALSE(wraps(SingleZoneReheatSPMView()));
  EXPECT_FALSE(wraps(AirLoopHVACUnitaryHeatPumpAirToAirControlView()));
}

TEST(HVACControlsViews, pagesScrollWhenSmallAndKeepTheirContentAtTheTopWhenLarge) {
  HVACPlantLoopControlsView page;
  // The switcher gets a label as a stand-alone view, so the managers' row has content whose
  // position can be measured below.
  page.availabilityManagerViewSwitcher->setView(new QLabel(QStringLiteral("Managers")));
  page.resize(600, 200);
  page.show();
  test::runQueuedCalls();
  // At a height of 200 the content does not fit, so the scroll bar must have a range. It is read
  // after the queue has run, when the layout has taken up the new size.
  EXPECT_GT(page.verticalScrollBar()->maximum(), 0);
  page.resize(600, 2000);
  test::runQueuedCalls();
  EXPECT_EQ(page.verticalScrollBar()->maximum(), 0);
  // Positions are measured in the coordinates of the scrolled content widget. At a height of 2000
  // the spare room has to stay at the bottom; if it were spread between the rows, the lists would
  // lie below 200 and the managers below 400.
  const int nameToLists = page.heatingComponentsLabel->mapTo(page.widget(), QPoint()).y();
  EXPECT_LT(nameToLists, 200);
  EXPECT_LT(page.availabilityManagerViewSwitcher->mapTo(page.widget(), QPoint()).y(), 400);
}

// --- On the tab ---------------------------------------------------------------

TEST_F(HVACControls, theTabShowsTheControlsOfTheSystemItShows) {
  air.setName("Tab Air");
  model::PlantLoop plant(m_model);
  plant.setName("Tab Plant");
  auto tab = std::make_unique<HVACSystemsController>(false, m_model);
  test::runQueuedCalls();
  // The Control page is chosen before any system is asked for, so the systems shown afterwards
  // open on their controls.
  tab->hvacSystemsView()->hvacToolbarView->controlsButton->click();
  // Switches the system and lets the queued rebuild finish before returning the page. A pointer
  // from an earlier call should not be used after the next one, as the page may have been
  // replaced.
  const auto show = [&tab](const QString& handle) {
    tab->showSystem(handle);
    test::runQueuedCalls();
    return tab->currentPageView();
  };

  auto* airPage = qobject_cast<HVACAirLoopControlsView*>(show(toQString(air.handle())));
  ASSERT_NE(airPage, nullptr);
  EXPECT_EQ(airPage->systemNameLabel->text(), "Tab Air");
  // The edit goes through the page the tab built, which shows that its widgets are connected to
  // this loop.
  airPage->nightCycleComboBox->setCurrentIndex(1);
  EXPECT_EQ(air.nightCycleControlType(), "CycleOnAny");

  auto* plantPage = qobject_cast<HVACPlantLoopControlsView*>(show(toQString(plant.handle())));
  ASSERT_NE(plantPage, nullptr);
  EXPECT_EQ(plantPage->systemNameLabel->text(), "Tab Plant");
  // "REFRIGERATION" is a fixed word and not an object's handle. Such a system has no loop to
  // control, so the tab shows its placeholder.
  EXPECT_NE(dynamic_cast<NoControlsView*>(show(QStringLiteral("REFRIGERATION"))), nullptr);

  // The shown loop removed: the tab rebuilds without it.
  show(toQString(air.handle()));
  // The loop is removed while its page is open. After the queue has run, the tab must hold the
  // placeholder and not a page for an object that is gone.
  air.remove();
  test::runQueuedCalls();
  EXPECT_NE(dynamic_cast<NoControlsView*>(tab->currentPageView()), nullptr);

  // The pages go with the tab.
  QPointer<QWidget> page = tab->currentPageView();
  tab.reset();
  // Widgets may be deleted through the event loop, so the queue runs before the check.
  test::runQueuedCalls();
  EXPECT_TRUE(page.isNull());
}

// --- Pictures ---------------------------------------------------------------

TEST_F(HVACControls, pagesAsTheModellerSeesThem) {
  // Builds a loop with an outdoor air system, both coil types, a control zone and a manager, so
  // that the sections of the page have something to show in the picture.
  const auto core = zoneOnLoop("Core Zone");
  zoneOnLoop("Perimeter Zone");
  addOutdoorAirSystem();
  addToSupply(make<model::CoilCoolingDXSingleSpeed>);
  addToSupply(make<model::CoilHeatingGas>);
  model::SetpointManagerSingleZoneReheat reheat(m_model);
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(reheat.addToNode(outlet));
  ASSERT_TRUE(reheat.setControlZone(core));
  air.setName("Packaged Rooftop Unit");
  ASSERT_TRUE(air.addAvailabilityManager(manager(m_model, "Night Cycle", T::VT_AvailabilityManager_NightCycle)));

  model::PlantLoop plant(m_model);
  plant.setName("Hot Water Loop");
  // The boiler gives the plant loop an entry in its heating list.
  auto boiler = m_model.addObject(IdfObject(T(T::VT_Boiler_HotWater)))->cast<model::HVACComponent>();
  boiler.setName("Boiler");
  ASSERT_TRUE(plant.addSupplyBranchForComponent(boiler));

  for (const model::ModelObject& system : {model::ModelObject(air), model::ModelObject(plant)}) {
    const auto controller = open(system);
    // The two pages are of different classes, and the conditional operator needs one common type,
    // hence the casts to QWidget.
    QWidget* page = system == air ? static_cast<QWidget*>(controller->m_hvacAirLoopControlsView.data())
                                  : static_cast<QWidget*>(controller->m_hvacPlantLoopControlsView.data());
    // A fixed size makes pictures from different runs comparable, and the queue runs after show so
    // that the layout is settled before the page is saved.
    page->resize(900, 900);
    page->show();
    test::runQueuedCalls();
    test::saveScreenshot(*page, system == air ? "hvac_controls_air_loop" : "hvac_controls_plant_loop");
  }
}

}  // namespace
