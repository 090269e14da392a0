// District heating and cooling, the steam boiler, the temperature source and
// the headered pumps: each written on its loop's branch with its values,
// valid against the engine dictionary, and read back from the printed input.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"
#include "TranslationTestSupport.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

using namespace vantora;
using namespace vantora::model;
using T = IddObjectType;

namespace {

using vantora::test::fieldOf;
using vantora::test::textOf;

// One field of one component, used in both directions: the forward test looks for the value in the
// engine field, the read-back test in the model field. Rows that share a name describe the same
// component.
struct PlantRowCase
{
  T::domain modelType;
  T::domain engineType;
  const char* name;
  // A model field and the engine field it lands in, with the value set.
  const char* modelField;
  const char* engineField;
  const char* value;
};

// Heating and cooling supply, a source and two pump banks, each on its own
// supply branch; the second row of a type checks another of its fields.
const std::vector<PlantRowCase> rowCases = {
  {T::VT_DistrictHeating, T::DistrictHeating, "District Steam", "Nominal Capacity", "Nominal Capacity", "250000"},
  {T::VT_DistrictCooling, T::DistrictCooling, "District Chill", "Nominal Capacity", "Nominal Capacity", "180000"},
  {T::VT_Boiler_Steam, T::Boiler_Steam, "Steam Boiler", "Fuel Type", "Fuel Type", "Propane"},
  {T::VT_Boiler_Steam, T::Boiler_Steam, "Steam Boiler", "Theoretical Efficiency", "Theoretical Efficiency", "0.85"},
  {T::VT_PlantComponent_TemperatureSource, T::PlantComponent_TemperatureSource, "Lake Source", "Source Temperature",
   "Source Temperature", "12.5"},
  {T::VT_PlantComponent_TemperatureSource, T::PlantComponent_TemperatureSource, "Lake Source",
   "Design Volume Flow Rate", "Design Volume Flow Rate", "0.004"},
  {T::VT_HeaderedPumps_ConstantSpeed, T::HeaderedPumps_ConstantSpeed, "Constant Bank", "Number of Pumps in Bank",
   "Number of Pumps in Bank", "3"},
  {T::VT_HeaderedPumps_ConstantSpeed, T::HeaderedPumps_ConstantSpeed, "Constant Bank", "Pump Control Type",
   "Pump Control Type", "Intermittent"},
  {T::VT_HeaderedPumps_VariableSpeed, T::HeaderedPumps_VariableSpeed, "Variable Bank", "Minimum Flow Rate Fraction",
   "Minimum Flow Rate Fraction", "0.2"},
  {T::VT_HeaderedPumps_VariableSpeed, T::HeaderedPumps_VariableSpeed, "Variable Bank", "Design Pump Head",
   "Design Pump Head", "150000"},
};

// The missing-field assertion is fatal only to this helper: it returns early and the caller
// carries on, with the test already marked as failed.
void setField(ModelObject& object, const char* field, const char* value) {
  const auto index = object.iddObject().getFieldIndex(field);
  ASSERT_TRUE(index) << field;
  EXPECT_TRUE(object.setString(*index, value)) << field;
}

Model plantModel() {
  Model model;
  PlantLoop plant(model);
  plant.setName("Campus Water");
  // Remembers the names already placed, since a component has several rows but may be added once.
  // "Steam Boiler" is added at its fuel type row, and its efficiency row then only sets a field.
  std::set<std::string> added;
  for (const auto& c : rowCases) {
    if (added.insert(c.name).second) {
      auto component = test::add(model, c.modelType, c.name);
      EXPECT_TRUE(plant.addSupplyBranchForComponent(component)) << c.name;
    }
    // Looked up again by name because on a later row for the same component nothing was created in
    // this pass.
    auto object = *model.getModelObjectByName<ModelObject>(c.name);
    setField(object, c.modelField, c.value);
  }
  test::finishLoops(model);
  return model;
}

// Numbers compare by value, since the printed text may spell them otherwise.
bool sameValue(const std::string& read, const std::string& expected) {
  // The expected text decides how to compare. "Propane" is not read to its end as a number, so it
  // is compared as text, while "250000" is and would match "250000.0".
  char* end = nullptr;
  const double number = std::strtod(expected.c_str(), &end);
  // An empty reading is compared as text too; strtod would turn it into 0 and let a missing field
  // match an expected zero.
  if (*end != '\0' || read.empty()) {
    return read == expected;
  }
  return std::strtod(read.c_str(), nullptr) == number;
}

// The (type, name) pairs every branch of the workspace lists.
std::set<std::pair<std::string, std::string>> branchMembers(const Workspace& engine) {
  // A set is enough because the test asks whether a component is listed at all, not how often or
  // on which branch.
  std::set<std::pair<std::string, std::string>> members;
  for (const auto& branch : engine.getObjectsByType(T(T::Branch))) {
    for (unsigned m = 0; m < branch.numExtensibleGroups(); ++m) {
      const auto group = branch.getExtensibleGroup(m);
      members.emplace(group.getString(0).value_or(""), group.getString(1).value_or(""));
    }
  }
  return members;
}

}  // namespace

// Checks the workspace before it is printed, so values are compared as exact text here. The rows
// cover the fields that were set; the checks after the loop cover nodes and defaults that no row
// mentions.
TEST(PlantRowsTranslation, writesEachComponentOnItsBranchWithItsValues) {
  const Model model = plantModel();
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  const auto members = branchMembers(engine);
  for (const auto& c : rowCases) {
    const auto written = engine.getObjectByTypeAndName(T(c.engineType), c.name);
    ASSERT_TRUE(written) << c.name << "\n" << textOf(forward.warnings());
    EXPECT_EQ(fieldOf(*written, c.engineField), c.value) << c.name << " " << c.engineField;
    EXPECT_TRUE(written->isValid(StrictnessLevel::Draft)) << c.name;
    // The engine's own type name is used for the lookup, since that is what a branch entry carries
    // beside the component's name.
    EXPECT_TRUE(members.count({written->iddObject().name(), c.name})) << c.name << " is on no branch";
  }
  EXPECT_EQ(test::reportOf(engine).find("Error"), std::string::npos) << test::reportOf(engine);
  for (const auto& object : engine.objects()) {
    EXPECT_TRUE(object.isValid(StrictnessLevel::Draft)) << object.iddObject().name() << " " << object.nameString();
  }
  // Required fields the model left at its defaults are written, not left empty.
  const auto boiler = engine.getObjectByTypeAndName(T(T::Boiler_Steam), "Steam Boiler");
  ASSERT_TRUE(boiler);
  EXPECT_FALSE(fieldOf(*boiler, "Water Inlet Node Name").empty());
  // Both nodes filled in but with the same name would leave the boiler without a flow path, so
  // they must differ as well.
  EXPECT_NE(fieldOf(*boiler, "Water Inlet Node Name"), fieldOf(*boiler, "Steam Outlet Node Name"));
  const auto bank = engine.getObjectByTypeAndName(T(T::HeaderedPumps_VariableSpeed), "Variable Bank");
  ASSERT_TRUE(bank);
  // The fixture never sets these two fields, so their values must come from defaults.
  EXPECT_EQ(fieldOf(*bank, "Flow Sequencing Control Scheme"), "Sequential");
  EXPECT_EQ(fieldOf(*bank, "Coefficient 2 of the Part Load Performance Curve"), "1");
  const auto district = engine.getObjectByTypeAndName(T(T::DistrictHeating), "District Steam");
  ASSERT_TRUE(district);
  EXPECT_FALSE(fieldOf(*district, "Hot Water Inlet Node Name").empty());
}

// Prints the translated plant, parses it and translates it back. Every row must return as its
// original model type, not just under its name, and with a value that sameValue accepts.
TEST(PlantRowsTranslation, readsBackTheSameTypesAndValues) {
  const auto file = test::printedTranslation(plantModel());
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model model = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None));
  ASSERT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  for (const auto& c : rowCases) {
    const auto object = model.getModelObjectByName<ModelObject>(c.name);
    ASSERT_TRUE(object) << c.name;
    EXPECT_EQ(object->iddObjectType(), T(c.modelType)) << c.name;
    EXPECT_TRUE(sameValue(fieldOf(*object, c.modelField), c.value))
      << fieldOf(*object, c.modelField) << " "
      << c.name << " " << c.modelField;
    // Having the right type and value does not show that the component is connected, so it must
    // also report the loop it was placed on.
    const auto loop = object->cast<HVACComponent>().loop();
    ASSERT_TRUE(loop) << c.name;
    EXPECT_EQ(loop->nameString(), "Campus Water") << c.name;
  }
}
