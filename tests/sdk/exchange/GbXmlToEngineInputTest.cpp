// A design tool's gbXML whose rooms, zones, constructions and materials are
// named with commas, semicolons and exclamation marks, read into a model and
// written as engine input: the model keeps the file's names, and the engine
// reads every object whole, each named as what names it says.

#include "support/BuildPaths.hpp"
#include "support/EngineInputCheck.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/exchange/gbxml/ReverseTranslator.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace vantora;

namespace {

std::set<std::string> namesOf(const std::vector<IdfObject>& objects) {
  std::set<std::string> names;
  for (const auto& object : objects) {
    names.insert(object.nameString());
  }
  return names;
}

// The texts one field holds across the objects.
std::set<std::string> fieldTexts(const std::vector<IdfObject>& objects, const std::string& field) {
  std::set<std::string> texts;
  for (const auto& object : objects) {
    if (const auto index = object.iddObject().getFieldIndex(field)) {
      texts.insert(object.getString(*index).value_or(""));
    }
  }
  return texts;
}

template <typename Object>
std::set<std::string> modelNames(const model::Model& model) {
  std::set<std::string> names;
  for (const auto& object : model.getConcreteModelObjects<Object>()) {
    names.insert(object.nameString());
  }
  return names;
}

}  // namespace

TEST(GbXmlToEngineInput, namesWithTheEnginesSeparatorsReachItWhole) {
  gbxml::ReverseTranslator reader;
  const auto model = reader.loadModel(path(test::testDataDir()) / "gbxml" / "names_with_separators.xml");
  ASSERT_TRUE(model);
  ASSERT_TRUE(reader.errors().empty());
  EXPECT_EQ(modelNames<model::Space>(*model),
            (std::set<std::string>{"Office, North; Level 2", "Office; North, Level 2"}));
  EXPECT_EQ(modelNames<model::ThermalZone>(*model),
            (std::set<std::string>{"North Zone, Level 2", "North Zone; Level 2"}));

  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(*model);
  EXPECT_TRUE(translator.errors().empty());
  const std::string text = engine.idfText();
  const auto report = test::checkEngineInputText(text);
  EXPECT_TRUE(report.passes()) << report;
  EXPECT_TRUE(report.notChecked.empty());

  std::istringstream input(text);
  const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->leftOutObjects().empty());
  const auto spaces = file->getObjectsByType(IddObjectType::Space);
  const auto zones = file->getObjectsByType(IddObjectType::Zone);
  const auto surfaces = file->getObjectsByType(IddObjectType::BuildingSurface_Detailed);
  const auto windows = file->getObjectsByType(IddObjectType::FenestrationSurface_Detailed);
  // Names that differ only in separators stay apart.
  EXPECT_EQ(namesOf(spaces), (std::set<std::string>{"Office_ North_ Level 2", "Office_ North_ Level 2 2"}));
  EXPECT_EQ(namesOf(zones), (std::set<std::string>{"North Zone_ Level 2", "North Zone_ Level 2 2"}));
  EXPECT_EQ(fieldTexts(spaces, "Zone Name"), namesOf(zones));
  // Ten walls, floors and roofs and the interior wall from each side.
  ASSERT_EQ(surfaces.size(), 12u);
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(fieldTexts(surfaces, "Space Name"), namesOf(spaces));
  EXPECT_EQ(fieldTexts(surfaces, "Zone Name"), namesOf(zones));
  EXPECT_EQ(fieldTexts(surfaces, "Construction Name"),
            (std::set<std::string>{"Exterior Wall_ 200 mm_ insulated", "Partition_ plasterboard_", "Slab_ 150 mm",
                                   "Roof_ flat_ insulated"}));
  EXPECT_EQ(namesOf(file->getObjectsByType(IddObjectType::Construction)),
            (std::set<std::string>{"Exterior Wall_ 200 mm_ insulated", "Partition_ plasterboard_", "Slab_ 150 mm",
                                   "Roof_ flat_ insulated", "Double glazing_ low-e_ argon"}));
  // The interior wall's two sides face each other.
  EXPECT_EQ(fieldTexts(surfaces, "Outside Boundary Condition Object"),
            (std::set<std::string>{"", "Partition_ Office_ Store", "Partition_ Office_ Store Reversed"}));
  EXPECT_EQ(windows.front().nameString(), "Window_ south_ 1_");
  EXPECT_EQ(fieldTexts(windows, "Construction Name"), (std::set<std::string>{"Double glazing_ low-e_ argon"}));
  EXPECT_EQ(fieldTexts(windows, "Building Surface Name"), (std::set<std::string>{"Office_ North_ Level 2 South Wall"}));
}
