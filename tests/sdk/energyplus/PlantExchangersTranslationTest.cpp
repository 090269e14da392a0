// Plant heat exchangers, water-to-water heat pumps, evaporative fluid coolers
// and ice storage written between the nodes of their loops, left out where
// their curves are missing, and read back from the printed input.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"
#include "TranslationTestSupport.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/Curves.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantComponents.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  // One plant object: where it sits, and one field set on it with the engine's name for it.
  struct Equipment
  {
    // The rows of the table fill these members by position, and most of them are strings, so a
    // member added or moved here without changing every row can still compile and put values in
    // the wrong place.
    T::domain modelType;
    T::domain engineType;
    std::string name;
    std::string supplyLoop;
    std::string demandLoop;  // empty: on one loop only
    // These are names of fields on the written object, not names of nodes. The demand pair is left
    // empty when there is no demand loop, and the test then does not read it.
    std::string supplyInlet, supplyOutlet, demandInlet, demandOutlet;
    // The first name belongs to the model and the second to the engine. They differ in one row:
    // "Sizing Factor" of the two speed evaporative cooler is written as "High Speed Sizing
    // Factor".
    std::string field, engineField, value;
  };

  const std::vector<Equipment>& equipment() {
    // The table is built on the first call and shared by reference. Both plant() and the first
    // test walk through it, so a new row is created, placed and checked in both directions; curves
    // it needs still have to be added in plant().
    static const std::vector<Equipment> table = {
      {T::VT_HeatExchanger_FluidToFluid, T::HeatExchanger_FluidToFluid, "Free Cooling Exchanger", "Chilled Water",
       "Condenser Water", "Loop Supply Side Inlet Node Name", "Loop Supply Side Outlet Node Name",
       "Loop Demand Side Inlet Node Name", "Loop Demand Side Outlet Node Name", "Heat Exchange Model Type",
       "Heat Exchange Model Type", "CounterFlow"},
      {T::VT_HeatPump_WaterToWater_EquationFit_Heating, T::HeatPump_WaterToWater_EquationFit_Heating,
       "Heating Heat Pump", "Hot Water", "Source Water", "Load Side Inlet Node Name", "Load Side Outlet Node Name",
       "Source Side Inlet Node Name", "Source Side Outlet Node Name", "Reference Coefficient of Performance",
       "Reference Coefficient of Performance", "4.2"},
      {T::VT_HeatPump_WaterToWater_EquationFit_Cooling, T::HeatPump_WaterToWater_EquationFit_Cooling,
       "Cooling Heat Pump", "Chilled Water", "Source Water", "Load Side Inlet Node Name", "Load Side Outlet Node Name",
       "Source Side Inlet Node Name", "Source Side Outlet Node Name", "Reference Cooling Capacity",
       "Reference Cooling Capacity", "30000"},
      {T::VT_EvaporativeFluidCooler_SingleSpeed, T::EvaporativeFluidCooler_SingleSpeed, "Single Speed Evaporative Cooler",
       "Condenser Water", "", "Water Inlet Node Name", "Water Outlet Node Name", "", "", "Design Spray Water Flow Rate",
       "Design Spray Water Flow Rate", "0.02"},
      {T::VT_EvaporativeFluidCooler_TwoSpeed, T::EvaporativeFluidCooler_TwoSpeed, "Two Speed Evaporative Cooler",
       "Condenser Water", "", "Water Inlet Node Name", "Water Outlet Node Name", "", "", "Sizing Factor",
       "High Speed Sizing Factor", "1.2"},
      {T::VT_ThermalStorage_Ice_Detailed, T::ThermalStorage_Ice_Detailed, "Ice Tank", "Chilled Water", "",
       "Inlet Node Name", "Outlet Node Name", "", "", "Capacity", "Capacity", "1.5"},
    };
    return table;
  }

  // The first match is returned as the general model type, which lets a test read a field by the
  // name given in the table.
  std::optional<ModelObject> objectOf(const Model& model, T::domain type, const std::string& name) {
    for (const auto& object : model.getObjectsByType(T(type))) {
      if (object.nameString() == name) {
        return object.cast<ModelObject>();
      }
    }
    return std::nullopt;
  }

  // Every object of the table on its loops, with its curves and its field set.
  Model plant() {
    Model model;
    // The loops have to exist before the rows are placed, because each row finds its loops by name
    // and the result is dereferenced without a check.
    for (const char* name : {"Chilled Water", "Condenser Water", "Hot Water", "Source Water"}) {
      named(PlantLoop(model), name);
    }
    for (const auto& e : equipment()) {
      // The object is created from its type value instead of its class, so one loop can serve
      // every row.
      auto component = add(model, e.modelType, e.name);
      EXPECT_TRUE(model.getModelObjectByName<PlantLoop>(e.supplyLoop)->addSupplyBranchForComponent(component)) << e.name;
      // The exchanger and the two heat pumps connect two loops, supplying one and drawing on the
      // other. The coolers and the ice tank have an empty demand loop and stop at the supply side.
      if (!e.demandLoop.empty()) {
        EXPECT_TRUE(model.getModelObjectByName<PlantLoop>(e.demandLoop)->addDemandBranchForComponent(component)) << e.name;
      }
      EXPECT_TRUE(component.setString(component.iddObject().getFieldIndex(e.field).value(), e.value)) << e.name;
    }
    // Each call makes a new curve. The names "Heating Capacity" and "Ice Charging" are looked for
    // in the written input, so they must stay as they are.
    const auto curve = [&](const std::string& name) { return named(CurveBiquadratic(model), name); };
    // These three types are left out when a required curve is missing, so both curves of each are
    // set here. That can happen only after the loop above has created the objects.
    auto heating = model.getModelObjectByName<HeatPumpWaterToWaterEquationFitHeating>("Heating Heat Pump");
    EXPECT_TRUE(heating->setHeatingCapacityCurve(curve("Heating Capacity")));
    EXPECT_TRUE(heating->setHeatingCompressorPowerCurve(curve("Heating Power")));
    auto cooling = model.getModelObjectByName<HeatPumpWaterToWaterEquationFitCooling>("Cooling Heat Pump");
    EXPECT_TRUE(cooling->setCoolingCapacityCurve(curve("Cooling Capacity")));
    EXPECT_TRUE(cooling->setCoolingCompressorPowerCurve(curve("Cooling Power")));
    auto ice = model.getModelObjectByName<ThermalStorageIceDetailed>("Ice Tank");
    EXPECT_TRUE(ice->setDischargingCurve(curve("Ice Discharging")));
    EXPECT_TRUE(ice->setChargingCurve(curve("Ice Charging")));
    finishLoops(model);
    return model;
  }

}  // namespace

TEST(PlantExchangersTranslation, eachTypeIsWrittenBetweenItsLoopsAndReadsBackFromPrint) {
  Model model = plant();
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  EXPECT_EQ(textOf(forward.warnings()).find("is left out"), std::string::npos) << textOf(forward.warnings());
  EXPECT_EQ(textOf(forward.warnings()).find("Not written"), std::string::npos) << textOf(forward.warnings());

  for (const auto& e : equipment()) {
    const auto object = engine.getObjectByTypeAndName(T(e.engineType), e.name);
    ASSERT_TRUE(object) << e.name;
    // A value that is not a number becomes -1 on both sides, so a row like "CounterFlow" passes
    // here and is really checked by the text comparison that follows. For a numeric row, an
    // unreadable field gives -1 against, say, 4.2 and fails.
    EXPECT_DOUBLE_EQ(vantora::detail::parseDouble(fieldOf(*object, e.engineField)).value_or(-1),
                     vantora::detail::parseDouble(e.value).value_or(-1))
      << e.name;
    if (!vantora::detail::parseDouble(e.value)) {
      EXPECT_EQ(fieldOf(*object, e.engineField), e.value) << e.name;
    }
    // The exchanger gets two entries here, one for Chilled Water and one for Condenser Water. The
    // ice tank gets one, which keeps its blank demand field names from being looked up.
    std::vector<std::tuple<std::string, std::string, std::string>> sides = {{e.supplyInlet, e.supplyOutlet, e.supplyLoop}};
    if (!e.demandLoop.empty()) {
      sides.emplace_back(e.demandInlet, e.demandOutlet, e.demandLoop);
    }
    for (const auto& [inletField, outletField, loop] : sides) {
      const std::string inlet = fieldOf(*object, inletField);
      EXPECT_FALSE(inlet.empty()) << e.name << " " << inletField;
      int found = 0;
      for (const auto& member : plantBranchMembers(engine, loop)) {
        if (member[0] == T(e.engineType).valueDescription() && member[1] == e.name) {
          ++found;
          EXPECT_EQ(member[2], inlet) << e.name << " on " << loop;
          EXPECT_EQ(member[3], fieldOf(*object, outletField)) << e.name << " on " << loop;
        }
      }
      // Exactly one match is required on each loop, since with none the node comparisons above
      // would not have run.
      EXPECT_EQ(found, 1) << e.name << " on " << loop;
    }
  }
  const auto pump = engine.getObjectByTypeAndName(T(T::HeatPump_WaterToWater_EquationFit_Heating), "Heating Heat Pump");
  ASSERT_TRUE(pump);
  EXPECT_EQ(fieldOf(*pump, "Heating Capacity Curve Name"), "Heating Capacity");
  const auto ice = engine.getObjectByTypeAndName(T(T::ThermalStorage_Ice_Detailed), "Ice Tank");
  ASSERT_TRUE(ice);
  EXPECT_EQ(fieldOf(*ice, "Charging Curve Name"), "Ice Charging");
  // plant() does not set this field, so the value shows that a default reaches the input together
  // with the curves.
  EXPECT_EQ(fieldOf(*ice, "Discharging Curve Variable Specifications"), "FractionDischargedLMTD");

  const std::string before = plantLoopsStructure(model);
  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  EXPECT_EQ(plantLoopsStructure(back), before) << textOf(reverse.warnings());
  for (const auto& e : equipment()) {
    // Reading back uses the model's type and field name. For the two speed cooler, 1.2 must
    // therefore return from the engine's "High Speed Sizing Factor" to the model's "Sizing
    // Factor".
    const auto object = objectOf(back, e.modelType, e.name);
    ASSERT_TRUE(object) << e.name;
    const auto text = object->getString(object->iddObject().getFieldIndex(e.field).value()).value_or("");
    if (const auto number = vantora::detail::parseDouble(text)) {
      EXPECT_DOUBLE_EQ(*number, std::stod(e.value)) << e.name;
    } else {
      EXPECT_EQ(text, e.value) << e.name;
    }
  }
}

TEST(PlantExchangersTranslation, aHeatPumpOrIceTankWithoutItsCurvesIsLeftOffItsBranch) {
  struct Case
  {
    std::function<void(Model&)> edit;
    T::domain type;
    std::string name;
    std::string loop;
    std::string reason;
  };
  // The heating heat pump is searched for on Source Water, its demand side, and the cooling one on
  // Chilled Water, its supply side. Between them the cases show that an object left out disappears
  // from either kind of branch.
  const std::vector<Case> cases = {
    {[](Model& model) {
       model.getModelObjectByName<HeatPumpWaterToWaterEquationFitHeating>("Heating Heat Pump")->resetHeatingCapacityCurve();
     },
     T::HeatPump_WaterToWater_EquationFit_Heating, "Heating Heat Pump", "Source Water", "Heating Capacity Curve Name is empty"},
    {[](Model& model) {
       model.getModelObjectByName<HeatPumpWaterToWaterEquationFitCooling>("Cooling Heat Pump")
         ->resetCoolingCompressorPowerCurve();
     },
     T::HeatPump_WaterToWater_EquationFit_Cooling, "Cooling Heat Pump", "Chilled Water",
     "Cooling Compressor Power Curve Name is empty"},
    {[](Model& model) {
       // This tank is added beside the one from plant(), which has its curves and stays
       // acceptable. It therefore needs a name of its own for the checks to tell the two apart.
       EXPECT_TRUE(model.getModelObjectByName<PlantLoop>("Chilled Water")
                     ->addSupplyBranchForComponent(named(ThermalStorageIceDetailed(model), "New Ice Tank")));
     },
     T::ThermalStorage_Ice_Detailed, "New Ice Tank", "Chilled Water", "Discharging Curve Name is empty"},
  };
  for (const auto& c : cases) {
    // Building the plant again for each case keeps a curve reset in one case from affecting the
    // next.
    Model model = plant();
    c.edit(model);
    energyplus::ForwardTranslator forward;
    const Workspace engine = forward.translateModel(model);
    const std::string warnings = textOf(forward.warnings());
    EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << c.name << "\n" << reportOf(engine);
    EXPECT_FALSE(engine.getObjectByTypeAndName(T(c.type), c.name)) << c.name;
    // The input must lose the branch entry along with the object, because a branch naming an
    // absent object would be left dangling.
    for (const auto& member : plantBranchMembers(engine, c.loop)) {
      EXPECT_NE(member[1], c.name) << c.name;
    }
    EXPECT_NE(warnings.find("'" + c.name + "' is left out"), std::string::npos) << c.name << "\n" << warnings;
    EXPECT_NE(warnings.find(c.reason), std::string::npos) << c.name << "\n" << warnings;
    // The other equipment of the loop is still written.
    EXPECT_TRUE(engine.getObjectByTypeAndName(T(T::HeatExchanger_FluidToFluid), "Free Cooling Exchanger")) << c.name;
  }
}

}  // namespace vantora::test
