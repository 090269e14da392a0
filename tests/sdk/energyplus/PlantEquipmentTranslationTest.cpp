// Chillers, towers, fluid coolers and water heaters written between the
// nodes of their loops, left out whole where the engine would refuse them,
// and read back from the printed input.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"
#include "TranslationTestSupport.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/Curves.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantComponents.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {




  // Chilled water from four chillers (one air-cooled), their condensers and
  // five heat rejection units on the condenser loop, a boiler, and service
  // water heated by a stratified tank and a wrapped-condenser heat pump (its fan
  // with a power curve), used
  // by a kitchen; with `emptyConnections`, also by a washroom with no fixtures yet.
  Model plant(bool emptyConnections) {
    // Every object below is created in this one model. The tests look the objects up again by the
    // names given here, so renaming one means changing the tables in the tests as well.
    Model model;
    PlantLoop chilled = named(PlantLoop(model), "Chilled Water");
    PlantLoop condenser = named(PlantLoop(model), "Condenser Water");
    PlantLoop hot = named(PlantLoop(model), "Hot Water");
    PlantLoop service = named(PlantLoop(model), "Service Water");

    // These three chillers are water-cooled. They share a vector of the common component type so
    // that one loop can put them all on both of their loops.
    const std::vector<HVACComponent> chillers = {named(ChillerElectricEIR(model), "Centrifugal Chiller"),
                                                 named(ChillerAbsorption(model), "Steam Absorption Chiller"),
                                                 named(ChillerAbsorptionIndirect(model), "Hot Water Absorption Chiller")};
    // A chiller supplies the chilled water loop and is a load on the condenser loop, so it goes on
    // the supply side of one and the demand side of the other. The first test later expects two
    // pairs of nodes for each of these chillers, one per loop.
    for (const auto& chiller : chillers) {
      EXPECT_TRUE(chilled.addSupplyBranchForComponent(chiller));
      EXPECT_TRUE(condenser.addDemandBranchForComponent(chiller));
    }
    // This is the same class as the centrifugal chiller, but it is not put on the condenser loop.
    // That absence is what the first test relies on when it expects the written condenser type to
    // be AirCooled and the condenser inlet to be an outdoor air node.
    EXPECT_TRUE(chilled.addSupplyBranchForComponent(named(ChillerElectricEIR(model), "Air Cooled Chiller")));
    // Heat rejection sits on the supply side of the condenser loop, opposite the chillers. The
    // first test compares the loop's operated equipment with exactly these five names, so a sixth
    // unit here needs an entry there.
    for (const auto& rejection : std::vector<HVACComponent>{
           named(CoolingTowerSingleSpeed(model), "Single Speed Tower"), named(CoolingTowerTwoSpeed(model), "Two Speed Tower"),
           named(CoolingTowerVariableSpeed(model), "Variable Speed Tower"),
           named(FluidCoolerSingleSpeed(model), "Single Speed Fluid Cooler"),
           named(FluidCoolerTwoSpeed(model), "Two Speed Fluid Cooler")}) {
      EXPECT_TRUE(condenser.addSupplyBranchForComponent(rejection));
    }
    EXPECT_TRUE(hot.addSupplyBranchForComponent(named(BoilerHotWater(model), "Boiler")));

    // Nothing but the name is set on this tank, which lets the second test read the model's
    // defaults from it. A value set here would turn that test into a check of the value.
    EXPECT_TRUE(service.addSupplyBranchForComponent(named(WaterHeaterStratified(model), "Stratified Tank")));
    ThermalZone room = named(ThermalZone(model), "Plant Room");
    // The heat pump already has a tank and a fan, reached through tank() and fan(), so neither is
    // created here. The tank gets a name because the first test finds it by that name.
    auto heatPump = named(WaterHeaterHeatPumpWrappedCondenser(model), "Wrapped Heat Pump");
    heatPump.tank().setName("Wrapped Tank");
    // The first test requires the curve field of every on/off fan to name a curve that the input
    // holds, so this fan is given one. It is an exponent curve, which is why that check also looks
    // among the exponent curves.
    CurveExponent fanPower(model);
    fanPower.setName("Heat Pump Fan Power");
    EXPECT_TRUE(heatPump.fan().cast<FanOnOff>().setFanPowerRatioFunctionofSpeedRatioCurve(fanPower));
    // The zone is checked three ways: as the inlet air zone of the heater, as the ambient zone of
    // its tank, and in the text that structureOf compares after reading back.
    EXPECT_TRUE(heatPump.addToThermalZone(room));
    // In the model it is the tank that sits on the loop, not the heat pump. In the written input
    // the branch on Service Water names the heat pump, with the heat pump's own tank use side
    // nodes, as the table of the first test expects.
    EXPECT_TRUE(service.addSupplyBranchForComponent(heatPump.tank()));

    Space kitchenSpace = named(Space(model), "Kitchen Space");
    EXPECT_TRUE(kitchenSpace.setThermalZone(room));
    WaterUseEquipmentDefinition sinkDefinition(model);
    sinkDefinition.setName("Sink");
    EXPECT_TRUE(sinkDefinition.setPeakFlowRate(0.0003));
    auto kitchen = named(WaterUseConnections(model), "Kitchen");
    EXPECT_TRUE(service.addDemandBranchForComponent(kitchen));
    auto sink = named(WaterUseEquipment(sinkDefinition), "Kitchen Sink");
    EXPECT_TRUE(sink.setSpace(kitchenSpace));
    // The connections need at least one fixture to be written. Without this sink the kitchen would
    // be left out for the same reason as the empty washroom, and the tests that expect no such
    // warning would fail.
    EXPECT_TRUE(kitchen.addWaterUseEquipment(sink));
    // The washroom triggers a "left out" warning, so the tests that build the complete plant pass
    // false. The test of refused objects passes true, and its first case then needs no edit at
    // all.
    if (emptyConnections) {
      EXPECT_TRUE(service.addDemandBranchForComponent(named(WaterUseConnections(model), "Empty Washroom")));
    }
    // This comes after every branch above is in place. The cases of the refusal test change the
    // model after this call, so what they add or remove is not covered by it.
    finishLoops(model);
    return model;
  }

  // Branch members of any branch that name an object the input does not hold.
  std::vector<std::string> danglingBranchMembers(const Workspace& engine) {
    // Returning descriptions instead of a count lets a test compare the result with an empty
    // vector and have the failure print each offending branch, type and name.
    std::vector<std::string> dangling;
    for (const auto& branch : engine.getObjectsByType(T(T::Branch))) {
      // An extensible group is one component on the branch, with its type at index 0 and its name
      // at index 1.
      for (unsigned m = 0; m < branch.numExtensibleGroups(); ++m) {
        const auto group = branch.getExtensibleGroup(m);
        const std::string type = group.getString(0).value_or("");
        const std::string name = group.getString(1).value_or("");
        // The lookup uses type and name together, so an object of another type that happens to
        // share the name does not hide a dangling entry.
        if (!engine.getObjectByTypeAndName(IddObjectType(type), name)) {
          dangling.push_back(branch.nameString() + ": " + type + " " + name);
        }
      }
    }
    return dangling;
  }

  // The names each plant loop's operation lists as equipment.
  std::set<std::string> operatedEquipment(const Workspace& engine, const std::string& loopName) {
    // A set drops order and repeats, so equipment that appears on several lists of one loop counts
    // once.
    std::set<std::string> names;
    for (const auto& list : engine.getObjectsByType(T(T::PlantEquipmentList))) {
      // Searching backwards from position 0 can match only at the start, so this keeps the lists
      // whose names begin with the loop's name. It works because no loop name in plant() is the
      // beginning of another; a loop called "Hot Water Reheat" would have its lists counted under
      // "Hot Water" too.
      if (list.nameString().rfind(loopName, 0) != 0) {
        continue;
      }
      for (unsigned g = 0; g < list.numExtensibleGroups(); ++g) {
        names.insert(list.getExtensibleGroup(g).getString(1).value_or(""));
      }
    }
    return names;
  }

  // Each plant loop's components by side, in flow order, and the heat pump's tank.
  std::string structureOf(const Model& model) {
    // The result is plain text so that two models can be compared with one string comparison and a
    // mismatch can be read in the failure. For the plant here the added line is "Wrapped Heat Pump
    // heats Wrapped Tank in Plant Room", and a heater without a zone shows a dash instead. With a
    // single heater, the order in which objects are returned cannot change the text.
    std::string text = plantLoopsStructure(model);
    for (const auto& heater : model.getConcreteModelObjects<WaterHeaterHeatPumpWrappedCondenser>()) {
      text += heater.nameString() + " heats " + heater.tank().nameString() + " in "
              + (heater.thermalZone() ? heater.thermalZone()->nameString() : std::string("-")) + "\n";
    }
    return text;
  }

}  // namespace

TEST(PlantEquipmentTranslation, eachFamilyIsWrittenBetweenTheNodesOfItsLoops) {
  const Model model = plant(false);
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  // Leaving an object out is reported as a warning, not an error, so the check for no errors would
  // not notice it. Searching the warnings for both phrases covers objects and values that were
  // dropped.
  EXPECT_EQ(textOf(forward.warnings()).find("is left out"), std::string::npos) << textOf(forward.warnings());
  EXPECT_EQ(textOf(forward.warnings()).find("Not written"), std::string::npos) << textOf(forward.warnings());
  EXPECT_EQ(danglingBranchMembers(engine), std::vector<std::string>());

  // (engine type, name, inlet field, outlet field, the loop whose branch holds those nodes)
  const std::vector<std::tuple<T::domain, std::string, std::string, std::string, std::string>> sides = {
    {T::Chiller_Electric_EIR, "Centrifugal Chiller", "Chilled Water Inlet Node Name", "Chilled Water Outlet Node Name",
     "Chilled Water"},
    {T::Chiller_Electric_EIR, "Centrifugal Chiller", "Condenser Inlet Node Name", "Condenser Outlet Node Name",
     "Condenser Water"},
    {T::Chiller_Electric_EIR, "Air Cooled Chiller", "Chilled Water Inlet Node Name", "Chilled Water Outlet Node Name",
     "Chilled Water"},
    {T::Chiller_Absorption, "Steam Absorption Chiller", "Chilled Water Inlet Node Name",
     "Chilled Water Outlet Node Name", "Chilled Water"},
    {T::Chiller_Absorption, "Steam Absorption Chiller", "Condenser Inlet Node Name", "Condenser Outlet Node Name",
     "Condenser Water"},
    {T::Chiller_Absorption_Indirect, "Hot Water Absorption Chiller", "Chilled Water Inlet Node Name",
     "Chilled Water Outlet Node Name", "Chilled Water"},
    {T::Chiller_Absorption_Indirect, "Hot Water Absorption Chiller", "Condenser Inlet Node Name",
     "Condenser Outlet Node Name", "Condenser Water"},
    {T::CoolingTower_SingleSpeed, "Single Speed Tower", "Water Inlet Node Name", "Water Outlet Node Name",
     "Condenser Water"},
    {T::CoolingTower_TwoSpeed, "Two Speed Tower", "Water Inlet Node Name", "Water Outlet Node Name", "Condenser Water"},
    {T::CoolingTower_VariableSpeed, "Variable Speed Tower", "Water Inlet Node Name", "Water Outlet Node Name",
     "Condenser Water"},
    {T::FluidCooler_SingleSpeed, "Single Speed Fluid Cooler", "Water Inlet Node Name", "Water Outlet Node Name",
     "Condenser Water"},
    {T::FluidCooler_TwoSpeed, "Two Speed Fluid Cooler", "Water Inlet Node Name", "Water Outlet Node Name",
     "Condenser Water"},
    {T::Boiler_HotWater, "Boiler", "Boiler Water Inlet Node Name", "Boiler Water Outlet Node Name", "Hot Water"},
    {T::WaterHeater_Stratified, "Stratified Tank", "Use Side Inlet Node Name", "Use Side Outlet Node Name",
     "Service Water"},
    {T::WaterHeater_HeatPump_WrappedCondenser, "Wrapped Heat Pump", "Tank Use Side Inlet Node Name",
     "Tank Use Side Outlet Node Name", "Service Water"},
  };
  // A water-cooled chiller has two rows, one for each loop, because its chilled water and
  // condenser nodes must be found on different branches.
  for (const auto& [type, name, inletField, outletField, loop] : sides) {
    const auto object = engine.getObjectByTypeAndName(T(type), name);
    ASSERT_TRUE(object) << name;
    const std::string inlet = fieldOf(*object, inletField);
    const std::string outlet = fieldOf(*object, outletField);
    // Without this check, an empty field and an empty entry on the branch would compare as equal
    // and pass.
    EXPECT_FALSE(inlet.empty()) << name << " " << inletField;
    int found = 0;
    // A member is compared by position: type, name, inlet node, outlet node. The type is compared
    // by the engine's spelling of it.
    for (const auto& member : plantBranchMembers(engine, loop)) {
      if (member[0] == T(type).valueDescription() && member[1] == name) {
        ++found;
        EXPECT_EQ(member[2], inlet) << name << " on " << loop;
        EXPECT_EQ(member[3], outlet) << name << " on " << loop;
      }
    }
    // The comparisons inside the loop run only on a match, so a count of zero would otherwise pass
    // unnoticed. A count of two would mean that the object was written twice on the same loop.
    EXPECT_EQ(found, 1) << name << " on " << loop;
  }

  // Every curve field the plant objects fill names a curve the input holds.
  for (const auto& [type, fields] : std::vector<std::pair<T::domain, std::vector<std::string>>>{
         {T::Chiller_Electric_EIR,
          {"Cooling Capacity Function of Temperature Curve Name",
           "Electric Input to Cooling Output Ratio Function of Temperature Curve Name",
           "Electric Input to Cooling Output Ratio Function of Part Load Ratio Curve Name"}},
         {T::Chiller_Absorption_Indirect,
          {"Generator Heat Input Function of Part Load Ratio Curve Name",
           "Pump Electric Input Function of Part Load Ratio Curve Name"}},
         {T::CoolingTower_VariableSpeed, {"Fan Power Ratio Function of Air Flow Rate Ratio Curve Name"}},
         {T::Boiler_HotWater, {"Normalized Boiler Efficiency Curve Name"}},
         {T::Fan_OnOff, {"Fan Power Ratio Function of Speed Ratio Curve Name"}},
         {T::Coil_WaterHeating_AirToWaterHeatPump_Wrapped,
          {"Heating Capacity Function of Temperature Curve Name", "Heating COP Function of Temperature Curve Name"}}}) {
    // A type with no objects would make the loops below do nothing and pass, so their presence is
    // asserted first.
    ASSERT_FALSE(engine.getObjectsByType(T(type)).empty()) << T(type).valueDescription();
    // All objects of the type are checked, which for the electric chillers means both the
    // centrifugal and the air-cooled one.
    for (const auto& object : engine.getObjectsByType(T(type))) {
      for (const auto& field : fields) {
        const std::string curve = fieldOf(object, field);
        // The field does not tell which kind of curve it names, so the name is tried against the
        // four kinds accepted here. If a default changes to another kind of curve, that kind has
        // to be added to this list.
        const bool held = engine.getObjectByTypeAndName(T(T::Curve_Biquadratic), curve)
                          || engine.getObjectByTypeAndName(T(T::Curve_Quadratic), curve)
                          || engine.getObjectByTypeAndName(T(T::Curve_Cubic), curve)
                          || engine.getObjectByTypeAndName(T(T::Curve_Exponent), curve);
        EXPECT_TRUE(held) << object.nameString() << ": " << field << " '" << curve << "'";
      }
    }
  }

  // Without condenser water a chiller rejects its heat to the outdoor air.
  const auto airCooled = engine.getObjectByTypeAndName(T(T::Chiller_Electric_EIR), "Air Cooled Chiller");
  ASSERT_TRUE(airCooled);
  EXPECT_EQ(fieldOf(*airCooled, "Condenser Type"), "AirCooled");
  bool outdoors = false;
  for (const auto& list : engine.getObjectsByType(T(T::OutdoorAir_NodeList))) {
    for (unsigned g = 0; g < list.numExtensibleGroups(); ++g) {
      // The entry is an optional string, and one without a value compares as unequal to any name,
      // so blank entries do not count. The result accumulates over all the lists because the node
      // may stand in any of them.
      outdoors = outdoors || list.getExtensibleGroup(g).getString(0) == fieldOf(*airCooled, "Condenser Inlet Node Name");
    }
  }
  EXPECT_TRUE(outdoors);

  // The loops run their chillers and heat rejection on the cooling load.
  EXPECT_EQ(operatedEquipment(engine, "Chilled Water"),
            (std::set<std::string>{"Centrifugal Chiller", "Steam Absorption Chiller", "Hot Water Absorption Chiller",
                                   "Air Cooled Chiller"}));
  EXPECT_EQ(operatedEquipment(engine, "Condenser Water"),
            (std::set<std::string>{"Single Speed Tower", "Two Speed Tower", "Variable Speed Tower",
                                   "Single Speed Fluid Cooler", "Two Speed Fluid Cooler"}));

  // The wrapped condenser heats its stratified tank through the skin: no condenser water nodes.
  const auto heater = engine.getObjectByTypeAndName(T(T::WaterHeater_HeatPump_WrappedCondenser), "Wrapped Heat Pump");
  ASSERT_TRUE(heater);
  EXPECT_EQ(fieldOf(*heater, "Tank Object Type"), "WaterHeater:Stratified");
  EXPECT_EQ(fieldOf(*heater, "DX Coil Object Type"), "Coil:WaterHeating:AirToWaterHeatPump:Wrapped");
  EXPECT_EQ(fieldOf(*heater, "Inlet Air Zone Name"), "Plant Room");
  const auto tank = engine.getObjectByTypeAndName(T(T::WaterHeater_Stratified), "Wrapped Tank");
  ASSERT_TRUE(tank);
  EXPECT_EQ(fieldOf(*tank, "Source Side Inlet Node Name"), "");
  EXPECT_EQ(fieldOf(*tank, "Ambient Temperature Zone Name"), "Plant Room");
  // plant() gives neither the coil nor the fan a name, so both are found through the names that
  // the heater itself writes. This also proves that those references lead to objects of the right
  // type.
  const auto coil = engine.getObjectByTypeAndName(T(T::Coil_WaterHeating_AirToWaterHeatPump_Wrapped),
                                                  fieldOf(*heater, "DX Coil Name"));
  ASSERT_TRUE(coil);
  const auto fan = engine.getObjectByTypeAndName(T(T::Fan_OnOff), fieldOf(*heater, "Fan Name"));
  ASSERT_TRUE(fan);
  // Drawn through: zone air passes the coil, then the fan.
  EXPECT_EQ(fieldOf(*coil, "Evaporator Air Inlet Node Name"), fieldOf(*heater, "Air Inlet Node Name"));
  // Together with the lines around it, this joins the heater's inlet, the coil, the fan and the
  // heater's outlet into one unbroken air path. Swapping the order of coil and fan would break all
  // three equalities.
  EXPECT_EQ(fieldOf(*coil, "Evaporator Air Outlet Node Name"), fieldOf(*fan, "Air Inlet Node Name"));
  EXPECT_EQ(fieldOf(*fan, "Air Outlet Node Name"), fieldOf(*heater, "Air Outlet Node Name"));
}

// A stratified tank runs as modelled: the model's defaults where the engine's
// differ, and the heater set points the engine requires.
TEST(PlantEquipmentTranslation, aStratifiedTankKeepsTheModelsDefaultsAndGetsItsSetPoints) {
  const Model model = plant(false);
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  const auto tank = engine.getObjectByTypeAndName(T(T::WaterHeater_Stratified), "Stratified Tank");
  ASSERT_TRUE(tank);
  for (const auto& [field, value] : std::vector<std::pair<std::string, double>>{{"Number of Nodes", 6.0},
                                                                              {"Heater 1 Height", 1.0},
                                                                              {"Heater 2 Height", 0.2},
                                                                              {"Heater 1 Deadband Temperature Difference", 2.0},
                                                                              {"Tank Height", 1.4}}) {
    // Values are compared as numbers, so the way they are printed does not matter. If a field was
    // not written, std::stod throws on the empty text and the test fails there.
    EXPECT_DOUBLE_EQ(std::stod(fieldOf(*tank, field)), value) << field;
  }
  EXPECT_EQ(fieldOf(*tank, "Heater Fuel Type"), "Electricity");
  // Both heaters must name the same schedule, so the name is read from the first, compared with
  // the second, and then looked up as a constant schedule.
  const std::string setpoint = fieldOf(*tank, "Heater 1 Setpoint Temperature Schedule Name");
  EXPECT_EQ(fieldOf(*tank, "Heater 2 Setpoint Temperature Schedule Name"), setpoint);
  const auto schedule = engine.getObjectByTypeAndName(T(T::Schedule_Constant), setpoint);
  ASSERT_TRUE(schedule);
  // This compares text, so the value has to be written as "60"; "60.0" would fail.
  EXPECT_EQ(fieldOf(*schedule, "Hourly Value"), "60");
}

// What the engine would refuse goes with its branch entry: the branch gets a
// pipe in its place, and no branch names an object the input lacks.
TEST(PlantEquipmentTranslation, whatTheEngineWouldRefuseIsLeftOffItsBranchToo) {
  // A case is one change that makes an object unacceptable to the engine. The type and name say
  // what must be missing from the input, the loop says whose branches to search, and the reason is
  // a piece of the warning that must explain it.
  struct Case
  {
    std::string what;
    std::function<void(Model&)> edit;
    T::domain type;
    std::string name;
    std::string loop;
    std::string reason;
  };
  const std::vector<Case> cases = {
    {"connections without equipment", [](Model&) {}, T::WaterUse_Connections, "Empty Washroom", "Service Water",
     "no water use equipment"},
    {"a chiller without its part load curve",
     [](Model& model) {
       // The lookup returns an optional that is dereferenced without a check, so the names in
       // these edits must match those given in plant().
       model.getModelObjectByName<ChillerElectricEIR>("Centrifugal Chiller")
         ->resetElectricInputtoCoolingOutputRatioFunctionofPartLoadRatioCurve();
     },
     T::Chiller_Electric_EIR, "Centrifugal Chiller", "Chilled Water", "Part Load Ratio Curve Name is empty"},
    {"an absorption chiller without condenser water",
     [](Model& model) {
       // Only the condenser side is removed, so the chiller is still on the chilled water loop
       // when the model is translated. An electric chiller in that position becomes air-cooled,
       // while the absorption chiller is refused.
       EXPECT_TRUE(model.getModelObjectByName<ChillerAbsorption>("Steam Absorption Chiller")->removeFromSecondaryPlantLoop());
     },
     T::Chiller_Absorption, "Steam Absorption Chiller", "Chilled Water", "condenser is on no loop"},
    {"a load profile without its schedules",
     [](Model& model) {
       // The profile is new and has a name but no schedules. It is the one case here that puts an
       // object on the demand side of its loop.
       EXPECT_TRUE(model.getModelObjectByName<PlantLoop>("Chilled Water")
                     ->addDemandBranchForComponent(named(LoadProfilePlant(model), "Process Load")));
     },
     T::LoadProfile_Plant, "Process Load", "Chilled Water", "Load Schedule Name is empty"},
    {"a tempering valve without its other nodes",
     [](Model& model) {
       EXPECT_TRUE(model.getModelObjectByName<PlantLoop>("Service Water")
                     ->addSupplyBranchForComponent(named(TemperingValve(model), "Valve")));
     },
     T::TemperingValve, "Valve", "Service Water", "Stream 2 Source Node Name is empty"},
  };
  for (const auto& c : cases) {
    // A new plant for each case keeps the edits from adding up. Since it includes the empty
    // washroom, every run has at least that one object left out, so the checks below search for
    // the case's own name.
    Model model = plant(true);
    c.edit(model);
    energyplus::ForwardTranslator forward;
    const Workspace engine = forward.translateModel(model);
    const std::string warnings = textOf(forward.warnings());
    EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << c.what << "\n" << reportOf(engine);
    EXPECT_FALSE(engine.getObjectByTypeAndName(T(c.type), c.name)) << c.what;
    EXPECT_EQ(danglingBranchMembers(engine), std::vector<std::string>()) << c.what;
    for (const auto& member : plantBranchMembers(engine, c.loop)) {
      EXPECT_NE(member[1], c.name) << c.what;
    }
    // The quotes around the name tie the phrase to this object, so the warning about the washroom
    // cannot satisfy the check for another case.
    EXPECT_NE(warnings.find("'" + c.name + "' is left out"), std::string::npos) << c.what << "\n" << warnings;
    EXPECT_NE(warnings.find(c.reason), std::string::npos) << c.what << "\n" << warnings;
    // The rest of the loop is written as before.
    EXPECT_GE(plantBranchMembers(engine, c.loop).size(), 4u) << c.what;
  }
}

TEST(PlantEquipmentTranslation, aPrintedTranslationReadsBackWithTheSameLoopsAndValues) {
  Model model = plant(false);
  // (model type, name, field, value): one field per family, renamed fields among them.
  const std::vector<std::tuple<T::domain, std::string, std::string, std::string>> values = {
    {T::VT_Chiller_Electric_EIR, "Centrifugal Chiller", "Reference COP", "6.1"},
    {T::VT_Chiller_Electric_EIR, "Air Cooled Chiller", "Condenser Type", "AirCooled"},
    {T::VT_Chiller_Absorption, "Steam Absorption Chiller", "Design Condenser Inlet Temperature", "31"},
    {T::VT_Chiller_Absorption_Indirect, "Hot Water Absorption Chiller", "Generator Heat Source Type", "HotWater"},
    {T::VT_CoolingTower_SingleSpeed, "Single Speed Tower", "Free Convection Air Flow Rate", "0.5"},
    {T::VT_CoolingTower_TwoSpeed, "Two Speed Tower", "Basin Heater Operating Temperature", "4"},
    {T::VT_CoolingTower_VariableSpeed, "Variable Speed Tower", "Model Type", "CoolToolsCrossFlow"},
    {T::VT_FluidCooler_SingleSpeed, "Single Speed Fluid Cooler", "Design Entering Water Temperature", "48"},
    {T::VT_FluidCooler_TwoSpeed, "Two Speed Fluid Cooler", "High Speed Nominal Capacity", "60000"},
    {T::VT_WaterHeater_Stratified, "Stratified Tank", "Tank Volume", "0.3"},
    {T::VT_WaterHeater_HeatPump_WrappedCondenser, "Wrapped Heat Pump", "Condenser Top Location", "0.7"},
  };
  // Objects are returned as the general model type so that fields of any family can be set and
  // read by their names. No match gives an empty optional, which the callers assert on before
  // using it.
  auto objectOf = [](const Model& m, T::domain type, const std::string& name) {
    std::optional<ModelObject> result;
    for (const auto& object : m.getObjectsByType(T(type))) {
      if (object.nameString() == name) {
        result = object.cast<ModelObject>();
      }
    }
    return result;
  };
  for (const auto& [type, name, field, value] : values) {
    auto object = objectOf(model, type, name);
    ASSERT_TRUE(object) << name;
    // A misspelt field name makes value() throw on the empty index, so the mistake stops the test
    // instead of skipping the row.
    ASSERT_TRUE(object->setString(object->iddObject().getFieldIndex(field).value(), value)) << name << " " << field;
  }
  // The text is taken after the values are set and before anything is translated, so it describes
  // the model exactly as it goes in.
  const std::string before = structureOf(model);
  // Two empty texts would compare as equal further down, so this first makes sure that the text
  // really lists a chiller on the demand side of the condenser loop.
  ASSERT_NE(before.find("Condenser Water demand: Centrifugal Chiller"), std::string::npos) << before;

  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  // The model is rebuilt from the printed file and not from a workspace of the forward translator,
  // so losses in printing and parsing show up as well.
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  EXPECT_EQ(structureOf(back), before) << textOf(reverse.warnings());
  for (const auto& [type, name, field, value] : values) {
    const auto object = objectOf(back, type, name);
    ASSERT_TRUE(object) << name;
    const auto text = object->getString(object->iddObject().getFieldIndex(field).value()).value_or("");
    const auto number = vantora::detail::parseDouble(text);
    // Numbers are compared by value because printing may change their form, for example 48 against
    // 48.0. Words such as "CoolToolsCrossFlow" do not parse and are compared as text. A field that
    // came back empty also takes the text branch and fails there.
    if (number) {
      EXPECT_DOUBLE_EQ(*number, std::stod(value)) << name << " " << field;
    } else {
      EXPECT_EQ(text, value) << name << " " << field;
    }
  }
}

}  // namespace vantora::test
