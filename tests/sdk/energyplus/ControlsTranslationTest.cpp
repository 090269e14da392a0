/*
 * Builds one model with an air loop, a hot-water loop and the controls that act on them, and takes
 * it through both translators. The first test inspects the engine workspace: how many objects of
 * each kind were written and whether they name each other correctly. The second prints the
 * translation, reads it back and checks that the controls hang on the same loops as before. Each
 * test builds its own copy through controlledModel, so neither depends on the other. The names
 * given there are the keys both tests search by, so a rename must be made in both places.
 */
#include "LogText.hpp"
#include "PrintedTranslation.hpp"

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AvailabilityManagerAssignmentList.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/simulation/EnergyManagementSystem.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

using vantora::test::textOf;

using T = IddObjectType;

// The model is taken by value, yet the object lands in the caller's model: a copy of a Model
// refers to the same data, and the fixture below relies on that.
HVACComponent add(Model model, T::domain type, const std::string& name) {
  auto object = model.addObject(IdfObject(T(type)))->cast<HVACComponent>();
  object.setName(name);
  return object;
}

// An air loop heated from a hot-water loop, with the controls of every kind.
Model controlledModel() {
  Model model;
  AirLoopHVAC air(model);
  air.setName("Air");
  PlantLoop hotWater(model);
  hotWater.setName("Hot Water");
  ControllerOutdoorAir controller(model);
  controller.setName("OA Controller");
  AirLoopHVACOutdoorAirSystem outdoorAir(model, controller);
  auto outlet = air.supplyOutletNode();
  outdoorAir.addToNode(outlet);
  CoilHeatingWater coil(model);
  coil.addToNode(outlet);
  // The coil is now on both loops, its air side on the air loop and its water side on the plant's
  // demand side.
  hotWater.addDemandBranchForComponent(coil);
  auto fan = add(model, T::VT_Fan_VariableVolume, "Supply Fan");
  fan.addToNode(outlet);
  // The fixture creates no operation scheme for the boiler. The one
  // PlantEquipmentOperation_HeatingLoad the first test counts has to come from the translator.
  hotWater.addSupplyBranchForComponent(add(model, T::VT_Boiler_HotWater, "Boiler"));
  auto plantInlet = hotWater.supplyInletNode();
  add(model, T::VT_Pump_VariableSpeed, "Pump").addToNode(plantInlet);
  ThermalZone zone(model);
  zone.setName("Office");
  auto terminal = add(model, T::VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat, "Office Terminal");
  air.multiAddBranchForZone(zone, terminal);

  ScheduleConstant supplyTemperature(model);
  supplyTemperature.setName("Supply Temperature");
  supplyTemperature.setValue(13.0);
  SetpointManagerScheduled supplyManager(model, supplyTemperature);
  supplyManager.setName("Supply Air Temperature");
  supplyManager.addToNode(outlet);
  ScheduleConstant waterTemperature(model);
  waterTemperature.setName("Water Temperature");
  waterTemperature.setValue(80.0);
  SetpointManagerScheduled waterManager(model, waterTemperature);
  waterManager.setName("Hot Water Temperature");
  waterManager.addToNode(hotWater.supplyOutletNodes().front());
  // It counts as zero engine objects in the first test, which also expects its name among the
  // warnings. In the second test the air loop's outlet node must then hold one manager, not two.
  SetpointManagerSingleZoneReheat reheat(model);
  reheat.setName("Unused Reheat");  // on no node: left out

  // This is a setting of the loop, not an object in its list of managers. The engine gets an
  // AvailabilityManager_NightCycle for it, and reading back must turn that into the setting again.
  air.setNightCycleControlType("CycleOnAny");
  auto hot = AvailabilityManager::create(T::VT_AvailabilityManager_HighTemperatureTurnOff, model);
  hot.setName("Too Hot");
  air.addAvailabilityManager(hot);
  // The same manager serves both loops. The translator must write it once and name it twice, and
  // reading back must again give one shared object.
  hotWater.addAvailabilityManager(hot);

  controller.setEconomizerControlType("DifferentialDryBulb");
  // The engine spells this method differently: the first test expects
  // "Standard62.1VentilationRateProcedure", and the second expects the model's spelling again.
  controller.controllerMechanicalVentilation().setSystemOutdoorAirMethod("VentilationRateProcedure");

  EnergyManagementSystemActuator actuator(fan, "Fan", "Fan Air Mass Flow Rate");
  actuator.setName("Fan Flow");
  EnergyManagementSystemSensor sensor(model, "Zone Mean Air Temperature");
  sensor.setName("Office Temperature");
  // The key is the zone's handle as text, not its name. The engine knows no handles, so the
  // translator has to write "Office" in its place.
  sensor.setKeyName(toString(zone.handle()));
  return model;
}

}  // namespace

TEST(ControlsTranslation, controlsBecomeValidEngineInput) {
  const Model model = controlledModel();
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  std::ostringstream report;
  // The report is gathered before the check so that a failure prints what is invalid.
  report << engine.validityReport(StrictnessLevel::Draft);
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << report.str();

  // Two scheduled managers stand for the air and the water outlet, and one high-temperature
  // turn-off for the manager the two loops share.
  const std::vector<std::pair<T::domain, std::size_t>> counts = {
    {T::SetpointManager_Scheduled, 2},
    {T::SetpointManager_SingleZone_Reheat, 0},
    {T::AvailabilityManager_HighTemperatureTurnOff, 1},
    {T::AvailabilityManager_NightCycle, 1},
    {T::Controller_MechanicalVentilation, 1},
    {T::PlantEquipmentOperation_HeatingLoad, 1},
    {T::EnergyManagementSystem_Actuator, 1},
    {T::EnergyManagementSystem_Sensor, 1},
  };
  for (const auto& [type, count] : counts) {
    EXPECT_EQ(engine.numObjectsOfType(T(type)), count) << T(type).valueDescription();
  }
  EXPECT_NE(textOf(forward.warnings()).find("Unused Reheat"), std::string::npos);

  // The manager names the node the branch names at the loop's supply outlet.
  const auto supplyManager = engine.getObjectByTypeAndName(T(T::SetpointManager_Scheduled), "Supply Air Temperature");
  ASSERT_TRUE(supplyManager);
  const auto air = engine.getObjectByTypeAndName(T(T::AirLoopHVAC), "Air").value();
  // Fields are read by position here, so a change in the order of either type's fields would make
  // this compare the wrong ones.
  EXPECT_EQ(supplyManager->getString(3), air.getString(9));
  const auto controller = engine.getObjectByTypeAndName(T(T::Controller_OutdoorAir), "OA Controller").value();
  // The object is found through the name the controller gives, not by type, so a ventilation
  // object that no controller names would fail here.
  const auto ventilation = engine.getObjectByTypeAndName(T(T::Controller_MechanicalVentilation),
                                                         energyplus::getField(controller, "Mechanical Ventilation Controller Name").value_or(""));
  ASSERT_TRUE(ventilation);
  EXPECT_EQ(ventilation->getString(3), std::string("Standard62.1VentilationRateProcedure"));
  const auto actuator = engine.getObjectsByType(T(T::EnergyManagementSystem_Actuator)).front();
  EXPECT_EQ(actuator.getString(1), std::string("Supply Fan"));
  const auto sensor = engine.getObjectsByType(T(T::EnergyManagementSystem_Sensor)).front();
  EXPECT_EQ(sensor.getString(1), std::string("Office"));
}

TEST(ControlsTranslation, controlsReadBackOntoTheirLoops) {
  const Model model = controlledModel();
  const auto file = test::printedTranslation(model);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  ASSERT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  // Every object of the printed input has to be taken up, including those the translator added
  // itself. The warnings are printed along with the leftovers because they may give the reason.
  EXPECT_TRUE(reverse.untranslatedIdfObjects().empty())
    << textOf(reverse.untranslatedIdfObjects()) << textOf(reverse.warnings());

  const auto air = back.getModelObjectByName<AirLoopHVAC>("Air");
  ASSERT_TRUE(air);
  const auto managers = air->supplyOutletNode().setpointManagers();
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers.front().nameString(), "Supply Air Temperature");
  EXPECT_EQ(managers.front().cast<SetpointManagerScheduled>().schedule()->nameString(), "Supply Temperature");
  const auto hotWater = back.getModelObjectByName<PlantLoop>("Hot Water");
  ASSERT_TRUE(hotWater);
  EXPECT_EQ(hotWater->supplyOutletNodes().front().setpointManagers().size(), 1u);

  EXPECT_EQ(air->nightCycleControlType(), "CycleOnAny");
  // One manager, not two: the night cycle comes back as the control type checked above and must
  // not also appear in this list.
  ASSERT_EQ(air->availabilityManagers().size(), 1u);
  EXPECT_EQ(air->availabilityManagers().front().nameString(), "Too Hot");
  ASSERT_EQ(hotWater->availabilityManagers().size(), 1u);
  // The objects themselves are compared, not their names, so two managers of the same name, one
  // for each loop, would fail.
  EXPECT_EQ(hotWater->availabilityManagers().front(), air->availabilityManagers().front());

  const auto controller = back.getModelObjectByName<ControllerOutdoorAir>("OA Controller");
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->getEconomizerControlType(), "DifferentialDryBulb");
  EXPECT_EQ(controller->controllerMechanicalVentilation().systemOutdoorAirMethod(), "VentilationRateProcedure");

  const auto actuators = back.getModelObjects<EnergyManagementSystemActuator>();
  ASSERT_EQ(actuators.size(), 1u);
  ASSERT_TRUE(actuators.front().actuatedComponent());
  EXPECT_EQ(actuators.front().actuatedComponent()->nameString(), "Supply Fan");
  const auto sensors = back.getModelObjects<EnergyManagementSystemSensor>();
  ASSERT_EQ(sensors.size(), 1u);
  // The zone read back has a handle of its own, so the expected key is taken from the new model
  // and not from the one the test started with.
  EXPECT_EQ(sensors.front().keyName(), toString(back.getModelObjectByName<ThermalZone>("Office")->handle()));
}
