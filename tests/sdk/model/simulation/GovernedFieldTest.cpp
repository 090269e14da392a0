// Autosized fields that another field's key leaves unread, in the engine's
// types and the model's: each pair of the table under a key that reads the
// field and one that does not.

#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfObject.hpp>
#include <roriruveru/model/simulation/GovernedField.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vantora::test {

namespace {

  using T = IddObjectType;

  struct GovernedCase
  {
    const char* name;
    IddObjectType type;
    const char* field;
    // Other fields set, by name; an empty key leaves the field to its default.
    std::vector<std::pair<const char*, const char*>> keys;
    bool read;
  };

  std::ostream& operator<<(std::ostream& out, const GovernedCase& c) {
    return out << c.name;
  }

  class GovernedFields : public ::testing::TestWithParam<GovernedCase>
  {
  };

  unsigned indexOf(const IdfObject& object, const std::string& field) {
    const auto index = object.iddObject().getFieldIndex(field);
    EXPECT_TRUE(index) << object.iddObject().name() << ": " << field;
    return index.value_or(0);
  }

}  // namespace

TEST_P(GovernedFields, areReadUnderTheKeysThatUseThem) {
  const GovernedCase& c = GetParam();
  IdfObject object(c.type);
  const unsigned field = indexOf(object, c.field);
  ASSERT_TRUE(object.setAutosize(field));
  for (const auto& [governing, key] : c.keys) {
    if (std::string(key).empty()) {
      object.resetField(indexOf(object, governing));
    } else {
      ASSERT_TRUE(object.setString(indexOf(object, governing), key)) << governing << " " << key;
    }
  }
  EXPECT_EQ(model::detail::engineReadsField(object, field), c.read);
}

INSTANTIATE_TEST_SUITE_P(
  SizingRuns, GovernedFields,
  ::testing::Values(
    GovernedCase{"idealHeatingFlowWithoutLimit", T::ZoneHVAC_IdealLoadsAirSystem, "Maximum Heating Air Flow Rate",
                 {{"Heating Limit", "NoLimit"}}, false},
    GovernedCase{"idealHeatingFlowByDefault", T::ZoneHVAC_IdealLoadsAirSystem, "Maximum Heating Air Flow Rate",
                 {{"Heating Limit", ""}}, false},
    GovernedCase{"idealHeatingFlowLimited", T::ZoneHVAC_IdealLoadsAirSystem, "Maximum Heating Air Flow Rate",
                 {{"Heating Limit", "LimitFlowRate"}}, true},
    GovernedCase{"idealHeatingFlowUnderACapacityLimit", T::ZoneHVAC_IdealLoadsAirSystem,
                 "Maximum Heating Air Flow Rate", {{"Heating Limit", "LimitCapacity"}}, false},
    GovernedCase{"idealHeatingCapacityLimited", T::ZoneHVAC_IdealLoadsAirSystem, "Maximum Sensible Heating Capacity",
                 {{"Heating Limit", "LimitFlowRateAndCapacity"}}, true},
    GovernedCase{"idealHeatingCapacityUnderAFlowLimit", T::ZoneHVAC_IdealLoadsAirSystem,
                 "Maximum Sensible Heating Capacity", {{"Heating Limit", "LimitFlowRate"}}, false},
    GovernedCase{"idealCoolingFlowLimited", T::ZoneHVAC_IdealLoadsAirSystem, "Maximum Cooling Air Flow Rate",
                 {{"Cooling Limit", "LimitFlowRateAndCapacity"}}, true},
    GovernedCase{"idealCoolingFlowWithoutLimit", T::ZoneHVAC_IdealLoadsAirSystem, "Maximum Cooling Air Flow Rate",
                 {{"Cooling Limit", "NoLimit"}, {"Outdoor Air Economizer Type", "NoEconomizer"}}, false},
    // The economizer reads it whatever the limit.
    GovernedCase{"idealCoolingFlowOfAnEconomizer", T::ZoneHVAC_IdealLoadsAirSystem, "Maximum Cooling Air Flow Rate",
                 {{"Cooling Limit", "NoLimit"}, {"Outdoor Air Economizer Type", "DifferentialEnthalpy"}}, true},
    GovernedCase{"idealCoolingCapacityLimited", T::ZoneHVAC_IdealLoadsAirSystem, "Maximum Total Cooling Capacity",
                 {{"Cooling Limit", "LimitCapacity"}}, true},
    GovernedCase{"idealCoolingCapacityWithoutLimit", T::ZoneHVAC_IdealLoadsAirSystem,
                 "Maximum Total Cooling Capacity", {{"Cooling Limit", "NoLimit"}}, false},
    GovernedCase{"modelIdealHeatingFlowWithoutLimit", T::VT_ZoneHVAC_IdealLoadsAirSystem,
                 "Maximum Heating Air Flow Rate", {{"Heating Limit", ""}}, false},
    GovernedCase{"modelIdealCoolingCapacityLimited", T::VT_ZoneHVAC_IdealLoadsAirSystem,
                 "Maximum Total Cooling Capacity", {{"Cooling Limit", "LimitFlowRateAndCapacity"}}, true},

    GovernedCase{"baseboardCapacity", T::ZoneHVAC_Baseboard_Convective_Electric, "Heating Design Capacity",
                 {{"Heating Design Capacity Method", "HeatingDesignCapacity"}}, true},
    GovernedCase{"baseboardCapacityByDefault", T::ZoneHVAC_Baseboard_Convective_Electric, "Heating Design Capacity",
                 {{"Heating Design Capacity Method", ""}}, true},
    GovernedCase{"baseboardCapacityPerFloorArea", T::ZoneHVAC_Baseboard_Convective_Electric,
                 "Heating Design Capacity", {{"Heating Design Capacity Method", "CapacityPerFloorArea"}}, false},
    GovernedCase{"baseboardCapacityAFractionOfTheAutosized", T::ZoneHVAC_Baseboard_Convective_Electric,
                 "Heating Design Capacity", {{"Heating Design Capacity Method", "FractionOfAutosizedHeatingCapacity"}},
                 true},
    GovernedCase{"modelBaseboardCapacityPerFloorArea", T::VT_ZoneHVAC_Baseboard_Convective_Electric,
                 "Heating Design Capacity", {{"Heating Design Capacity Method", "CapacityPerFloorArea"}}, false},
    GovernedCase{"coolingPanelCapacity", T::ZoneHVAC_CoolingPanel_RadiantConvective_Water, "Cooling Design Capacity",
                 {{"Cooling Design Capacity Method", "CoolingDesignCapacity"}}, true},
    GovernedCase{"coolingPanelCapacityPerFloorArea", T::ZoneHVAC_CoolingPanel_RadiantConvective_Water,
                 "Cooling Design Capacity", {{"Cooling Design Capacity Method", "CapacityPerFloorArea"}}, false},
    GovernedCase{"systemSizingWithoutHeatingCapacity", T::Sizing_System, "Heating Design Capacity",
                 {{"Heating Design Capacity Method", "None"}}, false},
    GovernedCase{"systemSizingCoolingCapacityAFraction", T::Sizing_System, "Cooling Design Capacity",
                 {{"Cooling Design Capacity Method", "FractionOfAutosizedCoolingCapacity"}}, true},

    GovernedCase{"unitaryCoolingFlow", T::AirLoopHVAC_UnitarySystem, "Cooling Supply Air Flow Rate",
                 {{"Cooling Supply Air Flow Rate Method", "SupplyAirFlowRate"}}, true},
    GovernedCase{"unitaryCoolingFlowPerFloorArea", T::AirLoopHVAC_UnitarySystem, "Cooling Supply Air Flow Rate",
                 {{"Cooling Supply Air Flow Rate Method", "FlowPerFloorArea"}}, false},
    GovernedCase{"unitaryCoolingFlowPerCapacity", T::AirLoopHVAC_UnitarySystem, "Cooling Supply Air Flow Rate",
                 {{"Cooling Supply Air Flow Rate Method", "FlowPerCoolingCapacity"}}, false},
    // No key and no default: the engine's choice, taken to read it.
    GovernedCase{"unitaryCoolingFlowOfNoMethod", T::AirLoopHVAC_UnitarySystem, "Cooling Supply Air Flow Rate",
                 {{"Cooling Supply Air Flow Rate Method", ""}}, true},
    GovernedCase{"unitaryHeatingFlowAFraction", T::AirLoopHVAC_UnitarySystem, "Heating Supply Air Flow Rate",
                 {{"Heating Supply Air Flow Rate Method", "FractionOfAutosizedHeatingValue"}}, true},
    GovernedCase{"unitaryWithoutHeatingFlow", T::AirLoopHVAC_UnitarySystem, "Heating Supply Air Flow Rate",
                 {{"Heating Supply Air Flow Rate Method", "None"}}, false},
    GovernedCase{"unitaryNoLoadFlow", T::AirLoopHVAC_UnitarySystem, "No Load Supply Air Flow Rate",
                 {{"No Load Supply Air Flow Rate Method", "SupplyAirFlowRate"}}, true},
    GovernedCase{"unitaryNoLoadFlowPerHeatingCapacity", T::AirLoopHVAC_UnitarySystem, "No Load Supply Air Flow Rate",
                 {{"No Load Supply Air Flow Rate Method", "FlowPerHeatingCapacity"}}, false},
    GovernedCase{"modelUnitaryCoolingFlowPerFloorArea", T::VT_AirLoopHVAC_UnitarySystem,
                 "Cooling Supply Air Flow Rate", {{"Cooling Supply Air Flow Rate Method", "FlowPerFloorArea"}}, false},
    GovernedCase{"modelUnitaryNoLoadFlow", T::VT_AirLoopHVAC_UnitarySystem, "No Load Supply Air Flow Rate",
                 {{"No Load Supply Air Flow Rate Method", "FractionOfAutosizedCoolingValue"}}, true},

    // A field no method governs, and one whose name matches where its object holds no method.
    GovernedCase{"baseboardWaterFlow", T::ZoneHVAC_Baseboard_Convective_Water, "Maximum Water Flow Rate",
                 {{"Heating Design Capacity Method", "CapacityPerFloorArea"}}, true},
    GovernedCase{"terminalUnitNoLoadFlow", T::ZoneHVAC_PackagedTerminalAirConditioner, "No Load Supply Air Flow Rate",
                 {}, true}),
  [](const auto& info) { return std::string(info.param.name); });

// A row whose fields no type holds together would govern nothing.
TEST(GovernedFields, eachRowNamesFieldsATypeOfEachDictionaryHolds) {
  for (const auto& row : model::detail::governedFields()) {
    for (const IddFileType dictionary : std::vector<IddFileType>{IddFileType::EnergyPlus, IddFileType::Vantora}) {
      bool held = false;
      for (const IddObject& type : IddFileAndFactoryWrapper(dictionary).objects()) {
        held = held || (type.getFieldIndex(row.field) && type.getFieldIndex(row.governingField));
      }
      EXPECT_TRUE(held) << row.field << " under " << row.governingField << " in " << dictionary.valueName();
    }
  }
}

}  // namespace vantora::test
