// Every system template on three zones with thermostats, as a measure
// builds it through the SDK, written as engine input that the engine-input
// check passes, with nothing left out along the way.

#include "support/EngineInputModels.hpp"

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>

#include <gtest/gtest.h>

#include <ostream>

using namespace vantora;
using namespace vantora::test;

namespace {

struct TemplateCase
{
  const char* name;
  model::AirLoopHVAC (*add)(model::Model&);
  // The one warning of the export, empty for none: a single-zone system
  // serving three zones is told which zone its manager follows.
  const char* warning = "";
  friend std::ostream& operator<<(std::ostream& os, const TemplateCase& c) { return os << c.name; }
};

class SystemTemplateEngineInput : public ::testing::TestWithParam<TemplateCase>
{};

}  // namespace

TEST_P(SystemTemplateEngineInput, passesTheCheckWithNothingLeftOut) {
  model::Model model;
  auto loop = GetParam().add(model);
  for (auto& zone : addThermostatZones(model, 3)) {
    ASSERT_TRUE(loop.multiAddBranchForZone(zone));
  }
  const auto exported = exportAndCheck(model);
  EXPECT_TRUE(exported.report.passes()) << exported.report;
  EXPECT_EQ(joined(exported.errors), "");
  const std::string warning = GetParam().warning;
  if (warning.empty()) {
    EXPECT_EQ(joined(exported.warnings), "");
  } else {
    ASSERT_EQ(exported.warnings.size(), 1u) << joined(exported.warnings);
    EXPECT_NE(exported.warnings.front().find(warning), std::string::npos) << exported.warnings.front();
  }
}

constexpr const char* firstZoneTaken = "names no control zone: it controls 'Zone 1', the first of the 3 zones";

INSTANTIATE_TEST_SUITE_P(EveryTemplate, SystemTemplateEngineInput,
                         ::testing::Values(TemplateCase{"PackagedRooftopUnit", model::addSystemType3, firstZoneTaken},
                                           TemplateCase{"PackagedRooftopHeatPump", model::addSystemType4},
                                           TemplateCase{"PackagedDXRooftopVAVWithReheat", model::addSystemType5},
                                           TemplateCase{"PackagedRooftopVAVWithParallelFanPowerBoxes", model::addSystemType6},
                                           TemplateCase{"PackagedRooftopVAVWithReheat", model::addSystemType7},
                                           TemplateCase{"VAVWithParallelFanPoweredBoxes", model::addSystemType8},
                                           TemplateCase{"WarmAirFurnaceGasFired", model::addSystemType9, firstZoneTaken},
                                           TemplateCase{"WarmAirFurnaceElectric", model::addSystemType10, firstZoneTaken}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SystemTemplateEngineInput, theServiceHotWaterLoopPassesTheCheck) {
  model::Model model;
  model::addSHWLoop(model);
  const auto exported = exportAndCheck(model);
  EXPECT_TRUE(exported.report.passes()) << exported.report;
  EXPECT_EQ(joined(exported.warnings), "");
}
