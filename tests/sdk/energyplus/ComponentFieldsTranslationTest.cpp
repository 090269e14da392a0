// The performance fields of components the translators write: copied by
// name to the engine and read back onto the model's objects.

#include "TranslationTestSupport.hpp"

#include "LogText.hpp"
#include "PrintedTranslation.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::model;
using T = IddObjectType;

namespace {

using vantora::test::textOf;

// Each row drives all three loops of the first test: setting the value, checking the engine object
// and checking the model read back. A field the translators rename therefore has no place here,
// since one name serves both definitions.
struct FieldCase
{
  const char* component;
  const char* field;  // the same name in the model and the engine
  const char* value;
  // Just the engine side is looked up by type as well as name, and the two sides can differ: the
  // gas coil is added as VT_Coil_Heating_Gas and expected as Coil_Heating_Fuel.
  T::domain engineType;
};

// A fan, a gas coil and a hot water coil on an air loop; a pump, a boiler and
// the coil's water side on a plant loop.
Model componentsModel() {
  Model model;
  AirLoopHVAC air(model);
  air.setName("Air");
  PlantLoop water(model);
  water.setName("Hot Water");
  // Adds by type and hands back the general component, which has the addToNode and loop calls
  // needed below. The name is set at once because the later lookups find components by it.
  auto add = [&model](T::domain type, const std::string& name) {
    auto object = model.addObject(IdfObject(T(type)))->cast<HVACComponent>();
    object.setName(name);
    return object;
  };
  auto outlet = air.supplyOutletNode();
  EXPECT_TRUE(add(T::VT_Coil_Heating_Water, "Heating Coil").addToNode(outlet));
  EXPECT_TRUE(add(T::VT_Coil_Heating_Gas, "Gas Coil").addToNode(outlet));
  EXPECT_TRUE(add(T::VT_Fan_ConstantVolume, "Supply Fan").addToNode(outlet));
  auto inlet = water.supplyInletNode();
  EXPECT_TRUE(add(T::VT_Pump_VariableSpeed, "Pump").addToNode(inlet));
  EXPECT_TRUE(water.addSupplyBranchForComponent(add(T::VT_Boiler_HotWater, "Boiler")));
  // The coil placed on the air loop above is found again by name and joined to the plant loop too.
  // It is one object with an air side and a water side, so adding a second coil here would leave
  // both half connected.
  EXPECT_TRUE(water.addDemandBranchForComponent(*model.getModelObjectByName<HVACComponent>("Heating Coil")));
  test::finishLoops(model);
  return model;
}

// Both checks compare text, not numbers, so a value must be spelled as it comes back: "0.850" may
// fail where "0.85" passes. Two rows for the same component must name different fields, or the
// later setting would overwrite the earlier one before anything is translated.
const std::vector<FieldCase> cases = {
  {"Supply Fan", "Pressure Rise", "620", T::Fan_ConstantVolume},
  {"Supply Fan", "Motor Efficiency", "0.85", T::Fan_ConstantVolume},
  {"Gas Coil", "Burner Efficiency", "0.92", T::Coil_Heating_Fuel},
  {"Gas Coil", "Fuel Type", "Propane", T::Coil_Heating_Fuel},
  {"Heating Coil", "U-Factor Times Area Value", "850", T::Coil_Heating_Water},
  {"Heating Coil", "Rated Inlet Water Temperature", "70", T::Coil_Heating_Water},
  {"Pump", "Design Pump Head", "150000", T::Pump_VariableSpeed},
  {"Pump", "Pump Control Type", "Intermittent", T::Pump_VariableSpeed},
  {"Boiler", "Nominal Thermal Efficiency", "0.88", T::Boiler_HotWater},
  {"Boiler", "Boiler Flow Mode", "LeavingSetpointModulated", T::Boiler_HotWater},
};

// The index comes from the object's own definition, so the same helper reads engine and model
// objects. A field left unset reads as "", the same as an empty one, while a name the definition
// lacks throws at value().
std::string fieldOf(const WorkspaceObject& object, const std::string& field) {
  return object.getString(object.iddObject().getFieldIndex(field).value()).value_or("");
}

}  // namespace

TEST(ComponentFieldsTranslation, performanceValuesReachTheEngineAndComeBack) {
  Model model = componentsModel();
  // All the rows are set before the one translation, so fields of the same component are tested
  // together.
  for (const auto& c : cases) {
    auto component = model.getModelObjectByName<HVACComponent>(c.component);
    ASSERT_TRUE(component) << c.component;
    // ASSERT stops the test when the model refuses a value, since the comparisons further down
    // would then report the refusal as a translation failure.
    ASSERT_TRUE(component->setString(component->iddObject().getFieldIndex(c.field).value(), c.value))
      << c.component << " " << c.field;
  }

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  for (const auto& c : cases) {
    const auto written = engine.getObjectByTypeAndName(T(c.engineType), c.component);
    ASSERT_TRUE(written) << c.component;
    EXPECT_EQ(fieldOf(*written, c.field), c.value) << c.component << " " << c.field;
  }

  // The way back starts from the printed translation of the model, not from the workspace checked
  // above, so values also have to survive being written as text and parsed.
  const auto file = test::printedTranslation(model);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None));
  ASSERT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  for (const auto& c : cases) {
    const auto component = back.getModelObjectByName<HVACComponent>(c.component);
    ASSERT_TRUE(component) << c.component;
    EXPECT_EQ(fieldOf(*component, c.field), c.value) << c.component << " " << c.field;
  }
}

// Curves are written whole: the engine requires every coefficient and input
// limit, so those the model leaves to their defaults are written out.
TEST(ComponentFieldsTranslation, curvesReachTheEngineWithEveryRequiredValue) {
  // The two lists differ on purpose: expected holds what the engine object must show, and what it
  // has beyond set are defaults the translator must fill in. The cubic sets nothing and still
  // expects "0" for its Coefficient4 x**3.
  struct CurveCase
  {
    T::domain modelType;
    T::domain engineType;
    const char* name;
    std::vector<std::pair<const char*, const char*>> set;       // set on the model
    std::vector<std::pair<const char*, const char*>> expected;  // written, set or default
  };
  // The quadratic, for example, sets Coefficient2 x to 0.2 and leaves Coefficient3 x**2 alone, so
  // the engine object must show 0.2 for the one and 0 for the other.
  const std::vector<CurveCase> curveCases = {
    {T::VT_Curve_Biquadratic,
     T::Curve_Biquadratic,
     "Cooling Capacity f(T)",
     {{"Coefficient1 Constant", "0.94"}, {"Coefficient6 x*y", "-0.0002"}, {"Maximum Value of y", "46"}},
     {{"Coefficient1 Constant", "0.94"},
      {"Coefficient5 y**2", "0"},
      {"Coefficient6 x*y", "-0.0002"},
      {"Maximum Value of x", "1"},
      {"Maximum Value of y", "46"}}},
    {T::VT_Curve_Cubic, T::Curve_Cubic, "Part Load", {}, {{"Coefficient4 x**3", "0"}, {"Minimum Value of x", "0"}}},
    {T::VT_Curve_Quadratic,
     T::Curve_Quadratic,
     "Flow Fraction",
     {{"Coefficient2 x", "0.2"}, {"Input Unit Type for X", "MassFlow"}},
     {{"Coefficient2 x", "0.2"}, {"Coefficient3 x**2", "0"}, {"Input Unit Type for X", "MassFlow"}}},
    {T::VT_Curve_Exponent,
     T::Curve_Exponent,
     "Fan Power",
     {{"Coefficient3 Constant", "3"}},
     {{"Coefficient2 Constant", "1"}, {"Coefficient3 Constant", "3"}}},
  };

  // The model holds nothing but the curves, so this also shows that a curve is written when no
  // component names it.
  Model model;
  for (const auto& c : curveCases) {
    auto curve = model.addObject(IdfObject(T(c.modelType)));
    ASSERT_TRUE(curve);
    curve->setName(c.name);
    for (const auto& [field, value] : c.set) {
      ASSERT_TRUE(curve->setString(curve->iddObject().getFieldIndex(field).value(), value)) << c.name << " " << field;
    }
  }

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  for (const auto& c : curveCases) {
    const auto written = engine.getObjectByTypeAndName(T(c.engineType), c.name);
    ASSERT_TRUE(written) << c.name;
    for (const auto& [field, value] : c.expected) {
      EXPECT_EQ(fieldOf(*written, field), value) << c.name << " " << field;
    }
  }

  const auto file = test::printedTranslation(model);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None));
  ASSERT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  for (const auto& c : curveCases) {
    const auto objects = back.getObjectsByType(T(c.modelType));
    // Each case has a model type of its own, which is why a lookup by type must give exactly one
    // object. A second case of the same type would break this count.
    ASSERT_EQ(objects.size(), 1u) << c.name;
    EXPECT_EQ(objects.front().nameString(), c.name);
    // Just the values set on the model are compared after the way back; the defaults were checked
    // on the engine object.
    for (const auto& [field, value] : c.set) {
      EXPECT_EQ(fieldOf(objects.front(), field), value) << c.name << " " << field;
    }
  }
}
