// The example model is complete: its engine input holds every load and
// surface it has, and the design days of the site it stands at, so that a run
// without a weather file has days to simulate.

#include "LogText.hpp"
#include "TranslationTestSupport.hpp"
#include "support/EngineInputCheck.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantora::test {

TEST(ExampleModelTranslation, everyLoadAndSurfaceReachesTheEngineWithTheDesignDaysOfItsSite) {
  const model::Model example = model::exampleModel();
  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(example);
  for (const auto& warning : translator.warnings()) {
    const std::string text = warning.logMessage();
    EXPECT_EQ(text.find("left out"), std::string::npos) << text;
    EXPECT_EQ(text.find("Not written for the engine"), std::string::npos) << text;
  }
  EXPECT_EQ(textOf(translator.errors()), "");

  // Two boxes of six faces and a window; the people, lights and infiltration
  // of the space type in each space, the equipment of the first.
  const std::vector<std::pair<IddObjectType::domain, unsigned>> counts = {
    {IddObjectType::BuildingSurface_Detailed, 12}, {IddObjectType::FenestrationSurface_Detailed, 1},
    {IddObjectType::People, 2},                    {IddObjectType::Lights, 2},
    {IddObjectType::ElectricEquipment, 1},         {IddObjectType::ZoneInfiltration_DesignFlowRate, 2},
  };
  for (const auto& [type, count] : counts) {
    EXPECT_EQ(engine.numObjectsOfType(IddObjectType(type)), count) << IddObjectType(type).valueName();
  }

  const auto sites = engine.getObjectsByType(IddObjectType::Site_Location);
  ASSERT_EQ(sites.size(), 1u);
  EXPECT_EQ(fieldOf(sites.front(), "Latitude"), "41.98");
  EXPECT_EQ(fieldOf(sites.front(), "Longitude"), "-87.92");
  std::vector<std::string> dayTypes;
  for (const auto& day : engine.getObjectsByType(IddObjectType::SizingPeriod_DesignDay)) {
    dayTypes.push_back(fieldOf(day, "Day Type"));
  }
  EXPECT_EQ(dayTypes, (std::vector<std::string>{"WinterDesignDay", "SummerDesignDay"}));

  const auto report = checkEngineInput(engine);
  EXPECT_TRUE(report.passes()) << report;
}

}  // namespace vantora::test
