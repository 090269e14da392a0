// Every system template on three zones with thermostats, as a measure
// builds it through the SDK, written as engine input that the engine-input
// check passes, with nothing left out along the way.

#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/hvac/Loop.hpp>

#include <gtest/gtest.h>

#include <boost/algorithm/string/case_conv.hpp>

#include <ostream>
#include <set>
#include <string>
#include <vector>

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

// The curves and tables of the input that no object names, as "<type> '<name>'".
std::vector<std::string> unnamedCurves(const Workspace& input) {
  std::set<std::string> named;
  std::vector<WorkspaceObject> curves;
  for (const auto& object : input.objects()) {
    const std::string type = object.iddObjectType().valueDescription();
    const bool curve = type.starts_with("Curve:") || type.starts_with("Table:");
    if (curve) {
      curves.push_back(object);
    }
    for (unsigned i = curve ? 1 : 0; i < object.numFields(); ++i) {
      named.insert(boost::algorithm::to_upper_copy(object.getString(i).value_or("")));
    }
  }
  std::vector<std::string> unnamed;
  for (const auto& curve : curves) {
    if (named.count(boost::algorithm::to_upper_copy(curve.nameString())) == 0) {
      unnamed.push_back(curve.iddObjectType().valueDescription() + " '" + curve.nameString() + "'");
    }
  }
  return unnamed;
}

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

// Measure after measure replaces the system: the loops go, each with what
// only it used, and the input holds only the curves the last system uses.
TEST(SystemTemplateEngineInput, replacingTheSystemTimeAfterTimeLeavesOnlyCurvesInUse) {
  model::Model model;
  const auto zones = addThermostatZones(model, 2);
  for (const auto add : {model::addSystemType3, model::addSystemType4, model::addSystemType5, model::addSystemType6,
                         model::addSystemType7, model::addSystemType8, model::addSystemType9, model::addSystemType10,
                         model::addSystemType3, model::addSystemType5}) {
    for (auto loop : model.getModelObjects<model::Loop>()) {
      loop.remove();
    }
    auto loop = add(model);
    for (auto zone : zones) {
      ASSERT_TRUE(loop.multiAddBranchForZone(zone));
    }
  }
  energyplus::ForwardTranslator translator;
  const Workspace input = translator.translateModel(model);
  const auto report = checkEngineInput(input);
  EXPECT_TRUE(report.passes()) << report;
  EXPECT_EQ(unnamedCurves(input), std::vector<std::string>());
}
