// A loop begun and not finished would stop the whole run: the engine refuses
// an air loop that serves no zone, and a plant loop whose supply outlet no
// set-point manager holds at a set-point. Such a loop is left out with what
// only it holds, and named; what the engine runs is written as it is.

#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::test;

namespace {

using T = IddObjectType;

std::vector<std::string> leftOutLoops(const std::vector<std::string>& warnings) {
  std::vector<std::string> loops;
  for (const auto& warning : warnings) {
    if (warning.rfind("Air Loop HVAC '", 0) == 0 || warning.rfind("Plant Loop '", 0) == 0) {
      loops.push_back(warning);
    }
  }
  return loops;
}

constexpr const char* unservedAir = "it serves no zone, and the engine needs one at least; what only it holds goes with it";

std::string unsuppliedPlant(const char* side) {
  return std::string("it has nothing but pumps and pipes on its ") + side
         + " side, and no set-point manager at its supply outlet node gives it the set-point the engine needs; what "
           "only it holds goes with it";
}

}  // namespace

// A finished system beside an empty air loop, an empty plant loop, a plant
// loop without a set-point and a rooftop unit on no zone: the engine input
// holds the finished system only.
TEST(UnfinishedLoops, areLeftOutWithWhatOnlyTheyHold) {
  model::Model model;
  auto vav = model::addSystemType7(model);
  for (auto& zone : addThermostatZones(model, 3)) {
    ASSERT_TRUE(vav.multiAddBranchForZone(zone));
  }
  model::AirLoopHVAC emptyAir(model);
  emptyAir.setName("Empty Air");
  model::PlantLoop emptyPlant(model);
  emptyPlant.setName("Empty Plant");
  // Equipment on both sides, but nothing gives the water its set-point.
  model::PlantLoop unmanaged(model);
  unmanaged.setName("Unmanaged Plant");
  const auto part = [&model](T type) { return model.addObject(IdfObject(T(type)))->cast<model::HVACComponent>(); };
  ASSERT_TRUE(unmanaged.addSupplyBranchForComponent(part(T::VT_Boiler_HotWater)));
  ASSERT_TRUE(unmanaged.addDemandBranchForComponent(part(T::VT_Coil_Heating_Water)));
  auto rooftop = model::addSystemType3(model);
  rooftop.setName("Unserved Rooftop");
  std::vector<std::string> rooftopParts;
  for (const auto& component : rooftop.supplyComponents()) {
    rooftopParts.push_back(component.nameString());
  }
  const std::string before = toVtmText(model);

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  const auto report = checkEngineInput(engine);
  EXPECT_TRUE(report.passes()) << report;
  EXPECT_TRUE(forward.errors().empty());
  std::vector<std::string> warnings;
  for (const auto& warning : forward.warnings()) {
    warnings.push_back(warning.logMessage());
  }
  EXPECT_EQ(leftOutLoops(warnings), (std::vector<std::string>{
                                      "Air Loop HVAC 'Empty Air' is left out: " + std::string(unservedAir),
                                      "Air Loop HVAC 'Unserved Rooftop' is left out: " + std::string(unservedAir),
                                      "Plant Loop 'Empty Plant' is left out: " + unsuppliedPlant("supply"),
                                      "Plant Loop 'Unmanaged Plant' is left out: no set-point manager at its supply "
                                      "outlet node gives it the set-point the engine needs; what only it holds goes "
                                      "with it",
                                    }))
    << joined(warnings);

  // The finished system is whole; nothing names what was left out.
  EXPECT_EQ(engine.numObjectsOfType(T(T::AirLoopHVAC)), 1U);
  EXPECT_EQ(engine.numObjectsOfType(T(T::PlantLoop)), 3U);
  EXPECT_EQ(engine.numObjectsOfType(T(T::Sizing_System)), 1U);
  EXPECT_EQ(engine.numObjectsOfType(T(T::Sizing_Plant)), 3U);
  for (const auto& object : engine.objects()) {
    const std::string text = object.nameString();
    for (const char* loop : {"Empty Air", "Empty Plant", "Unmanaged Plant", "Unserved Rooftop"}) {
      EXPECT_EQ(text.find(loop), std::string::npos) << object.iddObject().name() << " '" << text << "'";
    }
  }
  for (const auto& part : rooftopParts) {
    EXPECT_TRUE(engine.getObjectsByName(part).empty()) << part;
  }
  // The model itself keeps them: only its engine input goes without.
  EXPECT_EQ(toVtmText(model), before);
}

// A plant loop with nothing to serve yet but a set-point at its supply
// outlet is one the engine runs: it is written, with nothing said.
TEST(UnfinishedLoops, onlyThoseTheEngineWouldRefuseAreLeftOut) {
  model::Model model;
  model::PlantLoop waiting(model);
  waiting.setName("Waiting Plant");
  auto outlet = waiting.supplyOutletNodes().front();
  model::SetpointManagerScheduled manager(model, constantSchedule(model, "Supply Temperature", 60.0));
  ASSERT_TRUE(manager.addToNode(outlet));
  auto inlet = waiting.supplyInletNode();
  ASSERT_TRUE(model.addObject(IdfObject(T(T::VT_Pump_VariableSpeed)))->cast<model::HVACComponent>().addToNode(inlet));

  const auto exported = exportAndCheck(model);
  EXPECT_TRUE(exported.report.passes()) << exported.report;
  EXPECT_EQ(joined(exported.warnings), "");
  energyplus::ForwardTranslator forward;
  EXPECT_TRUE(forward.translateModel(model).getObjectByTypeAndName(T(T::PlantLoop), "Waiting Plant"));
}

// An engine input whose air loop's zone branches lost their terminals (as a
// file of an older release reads, with terminals the import cannot take)
// comes in as an air loop serving no zone; written again, it is left out.
TEST(UnfinishedLoops, anAirLoopReadWithoutItsTerminalsIsLeftOut) {
  model::Model original;
  auto vav = model::addSystemType7(original);
  for (auto& zone : addThermostatZones(original, 2)) {
    ASSERT_TRUE(vav.multiAddBranchForZone(zone));
  }
  energyplus::ForwardTranslator first;
  std::istringstream printed(first.translateModel(original).idfText());
  std::string text;
  std::string line;
  bool terminal = false;
  while (std::getline(printed, line)) {
    terminal = terminal || line.rfind("AirTerminal:", 0) == 0;
    if (!terminal) {
      text += line + "\n";
    }
    terminal = terminal && line.find(';') == std::string::npos;
  }
  std::istringstream input(text);
  const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const model::Model read = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None));
  const auto loops = read.getModelObjects<model::AirLoopHVAC>();
  ASSERT_EQ(loops.size(), 1U);
  ASSERT_TRUE(loops.front().thermalZones().empty());

  const auto exported = exportAndCheck(read);
  EXPECT_TRUE(exported.report.passes()) << exported.report;
  EXPECT_EQ(leftOutLoops(exported.warnings),
            (std::vector<std::string>{"Air Loop HVAC '" + vav.nameString() + "' is left out: " + unservedAir}))
    << joined(exported.warnings);
}

namespace {

// The VAV system with reheat of three zones, its plant loop of that name
// without the set-point manager at its supply outlet.
model::Model halfBuiltVav(const std::string& unmanagedLoop) {
  model::Model model;
  auto vav = model::addSystemType7(model);
  for (auto& zone : addThermostatZones(model, 3)) {
    EXPECT_TRUE(vav.multiAddBranchForZone(zone));
  }
  const auto loop = model.getModelObjectByName<model::PlantLoop>(unmanagedLoop);
  EXPECT_TRUE(loop) << unmanagedLoop;
  for (auto manager : loop->supplyOutletNodes().front().setpointManagers()) {
    manager.remove();
  }
  return model;
}

// The model's export, which the engine would run and which writes nothing
// its warnings say is left out; answers the warnings, one a line.
std::string leftOutWholly(const model::Model& model) {
  const auto exported = exportAndCheck(model);
  EXPECT_TRUE(exported.report.passes()) << exported.report;
  EXPECT_EQ(exported.writtenThoughLeftOut, std::vector<std::string>()) << joined(exported.warnings);
  return joined(exported.warnings);
}

std::vector<std::string> namesOf(const Workspace& engine, T::domain type) {
  std::vector<std::string> names;
  for (const auto& object : engine.getObjectsByType(T(type))) {
    names.push_back(object.nameString());
  }
  return names;
}

}  // namespace

// Without its set-point the hot water loop goes, and with it the terminals
// whose reheat coils are on it, each with its zone's branch: the air loop then
// serves no zone and goes too. Nothing written names what went; what stays
// runs (the chilled and condenser water loops).
TEST(UnfinishedLoops, aHotWaterLoopLeftOutTakesTheTerminalsItHeats) {
  const model::Model model = halfBuiltVav("Hot Water Loop");
  const std::string warnings = leftOutWholly(model);
  EXPECT_NE(warnings.find("Plant Loop 'Hot Water Loop' is left out: no set-point manager"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("Air Loop HVAC 'Packaged Rooftop VAV with Reheat' is left out: " + std::string(unservedAir)),
            std::string::npos)
    << warnings;
  for (const auto& zone : model.getConcreteModelObjects<model::ThermalZone>()) {
    for (const auto& terminal : zone.airLoopHVACTerminals()) {
      EXPECT_NE(warnings.find("Air Terminal Single Duct VAV Reheat '" + terminal.nameString()
                              + "' is left out with Coil Heating Water '"),
                std::string::npos)
        << terminal.nameString() << "\n" << warnings;
    }
  }

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  EXPECT_EQ(namesOf(engine, T::PlantLoop), (std::vector<std::string>{"Chilled Water Loop", "Condenser Water Loop"}));
  EXPECT_EQ(engine.numObjectsOfType(T(T::AirLoopHVAC)), 0U);
  EXPECT_EQ(engine.numObjectsOfType(T(T::AirTerminal_SingleDuct_VAV_Reheat)), 0U);
  EXPECT_EQ(engine.numObjectsOfType(T(T::Coil_Heating_Water)), 0U);
  EXPECT_EQ(engine.numObjectsOfType(T(T::Controller_WaterCoil)), 0U);
}

// Without its set-point the chilled water loop goes with the air loop's
// cooling coil and its controller; the air loop's branch passes through in the
// coil's place and its list of controllers names the heating coil's only.
TEST(UnfinishedLoops, aChilledWaterLoopLeftOutTakesItsCoilAndController) {
  const model::Model model = halfBuiltVav("Chilled Water Loop");
  const std::string warnings = leftOutWholly(model);
  EXPECT_NE(warnings.find("Plant Loop 'Chilled Water Loop' is left out: no set-point manager"), std::string::npos)
    << warnings;

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  EXPECT_EQ(namesOf(engine, T::PlantLoop), (std::vector<std::string>{"Hot Water Loop", "Condenser Water Loop"}));
  ASSERT_EQ(engine.numObjectsOfType(T(T::AirLoopHVAC)), 1U);
  EXPECT_EQ(engine.numObjectsOfType(T(T::Coil_Cooling_Water)), 0U);
  EXPECT_EQ(engine.numObjectsOfType(T(T::AirTerminal_SingleDuct_VAV_Reheat)), 3U);
  // The heating coil's controller stays; the terminals control their reheat coils themselves.
  EXPECT_EQ(engine.numObjectsOfType(T(T::Controller_WaterCoil)), 1U);
  for (const auto& list : engine.getObjectsByType(T(T::AirLoopHVAC_ControllerList))) {
    for (const auto& entry : list.extensibleGroups()) {
      EXPECT_TRUE(engine.getObjectByTypeAndName(T(entry.getString(0).value_or("")), entry.getString(1).value_or("")))
        << list.nameString() << " names " << entry.getString(1).value_or("");
    }
  }
}

// A zone unit whose heating coil's loop is left out goes with it; its
// cooling coil leaves the chilled water loop, which stays whole and runs.
TEST(UnfinishedLoops, aZoneUnitOfALoopLeftOutGoesAndItsOtherLoopStaysWhole) {
  model::Model model;
  auto zones = addThermostatZones(model, 2);
  model::PlantLoop hotWater(model);
  hotWater.setName("Hot Water");
  model::PlantLoop chilledWater(model);
  chilledWater.setName("Chilled Water");
  const auto part = [&model](T type) { return model.addObject(IdfObject(T(type)))->cast<model::HVACComponent>(); };
  ASSERT_TRUE(hotWater.addSupplyBranchForComponent(part(T::VT_Boiler_HotWater)));
  ASSERT_TRUE(chilledWater.addSupplyBranchForComponent(part(T::VT_Chiller_Electric_EIR)));
  model::SetpointManagerScheduled chilled(model, constantSchedule(model, "Chilled Water Temperature", 7.0));
  auto chilledOutlet = chilledWater.supplyOutletNodes().front();
  ASSERT_TRUE(chilled.addToNode(chilledOutlet));
  std::vector<std::string> units;
  for (auto& zone : zones) {
    model::ZoneHVACFourPipeFanCoil fanCoil(model);
    fanCoil.setName(zone.nameString() + " Fan Coil");
    units.push_back(fanCoil.nameString());
    ASSERT_TRUE(fanCoil.addToThermalZone(zone));
    ASSERT_TRUE(hotWater.addDemandBranchForComponent(fanCoil.heatingCoil()));
    ASSERT_TRUE(chilledWater.addDemandBranchForComponent(fanCoil.coolingCoil()));
  }

  const std::string warnings = leftOutWholly(model);
  for (const auto& unit : units) {
    EXPECT_NE(warnings.find("Zone HVAC Four Pipe Fan Coil '" + unit + "' is left out with "), std::string::npos)
      << unit << "\n" << warnings;
  }
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  EXPECT_EQ(engine.numObjectsOfType(T(T::ZoneHVAC_FourPipeFanCoil)), 0U);
  EXPECT_EQ(engine.numObjectsOfType(T(T::Coil_Cooling_Water)), 0U);
  EXPECT_TRUE(engine.getObjectByTypeAndName(T(T::PlantLoop), "Chilled Water"));
  EXPECT_FALSE(engine.getObjectByTypeAndName(T(T::PlantLoop), "Hot Water"));
}
