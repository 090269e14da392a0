// The example model is complete: its engine input holds every load and
// surface it has, and the design days of the site it stands at, so that a run
// without a weather file has days to simulate.

#include "LogText.hpp"
#include "TranslationTestSupport.hpp"
#include "support/EngineInputCheck.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/WholeValues.hpp>
#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/schedules/ScheduleBase.hpp>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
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

namespace {

  std::map<std::string, std::size_t> countsByType(const Workspace& engine) {
    std::map<std::string, std::size_t> counts;
    for (const auto& object : engine.objects()) {
      ++counts[object.iddObject().name()];
    }
    return counts;
  }

}  // namespace

// Its zones, spaces, constructions, space types and schedules named as a
// modeller names them, with the engine's separators in the names: the input
// reads whole, holds all it held, and names each of them as told.
TEST(ExampleModelTranslation, namesWithTheEnginesSeparatorsReachTheEngineWhole) {
  energyplus::ForwardTranslator plain;
  const auto plainCounts = countsByType(plain.translateModel(model::exampleModel()));

  model::Model example = model::exampleModel();
  std::vector<std::pair<model::ModelObject, std::string>> renamed;
  const auto rename = [&renamed](const auto& objects) {
    for (auto object : objects) {
      const std::string name = object.nameString() + ", North; Level 2";
      object.setName(name);
      renamed.emplace_back(object, name);
    }
  };
  rename(example.getModelObjects<model::ThermalZone>());
  rename(example.getModelObjects<model::Space>());
  rename(example.getModelObjects<model::ConstructionBase>());
  rename(example.getModelObjects<model::SpaceType>());
  rename(example.getModelObjects<model::ScheduleBase>());

  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(example);
  EXPECT_EQ(textOf(translator.errors()), "");
  const auto report = checkEngineInput(engine);
  EXPECT_TRUE(report.passes()) << report;
  EXPECT_EQ(countsByType(engine), plainCounts);
  const std::string warnings = textOf(translator.warnings());
  // A space type is written only as a text of its spaces.
  for (const auto& [object, name] : renamed) {
    EXPECT_EQ(object.nameString(), name);
    const std::string whole = energyplus::wholeValue(name);
    const std::string told = object.optionalCast<model::SpaceType>()
                               ? "its Space Type '" + name + "' as '" + whole + "'"
                               : "'" + name + "' is written as '" + whole + "'";
    EXPECT_NE(warnings.find(told), std::string::npos) << told << "\n" << warnings;
  }
}

}  // namespace vantora::test
