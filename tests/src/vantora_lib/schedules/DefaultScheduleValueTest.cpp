#include <vantora_lib/schedules/DefaultScheduleValue.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace vantora::test {

struct DefaultValueCase
{
  const char* name;
  // Empty: the day has no type limits.
  std::optional<std::string> unitType;
  double expected;
};

class DefaultScheduleValueTest : public testing::TestWithParam<DefaultValueCase>
{};

TEST_P(DefaultScheduleValueTest, theLevelFollowsTheUnitTypeOfTheDaysLimits) {
  model::Model model;
  model::ScheduleDay day(model);
  // Limits are created only when the row names a unit type, so that noLimits reaches the call with
  // a day that has none attached.
  if (GetParam().unitType) {
    model::ScheduleTypeLimits limits(model);
    ASSERT_TRUE(limits.setUnitType(*GetParam().unitType));
    ASSERT_TRUE(day.setScheduleTypeLimits(limits));
  }
  EXPECT_DOUBLE_EQ(defaultScheduleValue(day), GetParam().expected);
}

// The zeros of ControlMode and Angle are entries in their own right, since a miss would give 0.3.
// DeltaTemperature has its own 3.0 and must not fall under Temperature's 23.5.
INSTANTIATE_TEST_SUITE_P(
  UnitTypes, DefaultScheduleValueTest,
  testing::Values(DefaultValueCase{"noLimits", std::nullopt, 0.3},
                  DefaultValueCase{"temperature", "Temperature", 23.5},
                  DefaultValueCase{"temperatureUpperCase", "TEMPERATURE", 23.5},
                  DefaultValueCase{"temperatureMixedCase", "tEmPeRaTuRe", 23.5},
                  DefaultValueCase{"deltaTemperature", "DeltaTemperature", 3.0},
                  DefaultValueCase{"availability", "Availability", 1.0},
                  DefaultValueCase{"percent", "Percent", 50.0},
                  DefaultValueCase{"activityLevelWithCapitalI", "ACTIVITYLEVEL", 100.0},
                  DefaultValueCase{"clothingInsulation", "ClothingInsulation", 0.5},
                  DefaultValueCase{"controlMode", "ControlMode", 0.0},
                  DefaultValueCase{"angle", "Angle", 0.0},
                  DefaultValueCase{"convectionCoefficient", "ConvectionCoefficient", 10.0},
                  DefaultValueCase{"capacity", "Capacity", 100.0},
                  DefaultValueCase{"power", "Power", 100.0},
                  DefaultValueCase{"massFlowRate", "MassFlowRate", 1.0},
                  DefaultValueCase{"volumetricFlowRate", "VolumetricFlowRate", 0.0001},
                  DefaultValueCase{"pressure", "Pressure", 100.0},
                  DefaultValueCase{"precipitationRate", "PrecipitationRate", 0.01},
                  DefaultValueCase{"solarEnergy", "SolarEnergy", 1000.0},
                  DefaultValueCase{"velocity", "Velocity", 1.0},
                  // Any unit type starting with r, whatever follows.
                  DefaultValueCase{"rotations", "RotationsPerMinute", 1500.0},
                  DefaultValueCase{"rotationsLowerCase", "rotationsperminute", 1500.0},
                  // Known to the SDK, unknown to the table.
                  DefaultValueCase{"dimensionless", "Dimensionless", 0.3}),
  [](const testing::TestParamInfo<DefaultValueCase>& info) { return std::string(info.param.name); });

// A Turkish process locale lower-cases "I" to a dotless i; the table still matches.
TEST(DefaultScheduleValueLocaleTest, theProcessLocaleDoesNotChangeTheMatch) {
  // Given a null pointer, setlocale reports the current locale without changing it. The name is
  // copied because a later call may overwrite the returned string.
  const std::string previous = std::setlocale(LC_CTYPE, nullptr);
  // Tries two spellings of the locale name. If neither is installed, the locale stays as it was
  // and the match is still checked, just not under Turkish rules.
  const bool turkish = std::setlocale(LC_CTYPE, "tr_TR.UTF-8") != nullptr || std::setlocale(LC_CTYPE, "tr_TR") != nullptr;
  model::Model model;
  model::ScheduleTypeLimits limits(model);
  ASSERT_TRUE(limits.setUnitType("ACTIVITYLEVEL"));
  model::ScheduleDay day(model);
  ASSERT_TRUE(day.setScheduleTypeLimits(limits));
  const double value = defaultScheduleValue(day);
  // The locale belongs to the whole process, so it is put back before the result is checked.
  std::setlocale(LC_CTYPE, previous.c_str());
  EXPECT_DOUBLE_EQ(value, 100.0) << (turkish ? "under tr_TR" : "tr_TR not installed");
}

}  // namespace vantora::test
