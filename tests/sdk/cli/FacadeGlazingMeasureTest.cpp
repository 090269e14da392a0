// The library's "Set Window to Wall Ratio by Facade" measure, as it ships,
// run by the workflow runner in the real measure host on a box whose walls
// face all four ways; and its arguments as the measure-manager server gives
// them. Skipped where the Ruby bindings are not built.

#include "CliTestSupport.hpp"
#include "FixtureMeasures.hpp"
#include "MeasureManagerHandlers.hpp"
#include "RunTestSupport.hpp"
#include "ScriptHostTestSupport.hpp"
#include "ScriptMeasureRunner.hpp"
#include "WorkflowRunner.hpp"
#include "support/BuildPaths.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/SimpleGlazing.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

using namespace vantora;
using namespace vantora::test;
namespace fs = boost::filesystem;

namespace {

using V = model::PlanarSurface::Vertex;

const char* const kMeasureUid = "d4fdc717-915e-4275-b0b4-c489d18b8ea1";
const char* const kStepFolder = "set_window_to_wall_ratio_by_facade";
constexpr double kInch = 0.0254;

// The shipped measure's folder: the one version the library holds of it.
path shippedMeasure() {
  const fs::path home = fs::path(shippedLibrary()) / "measures" / kMeasureUid;
  for (fs::directory_iterator it(home), end; it != end; ++it) {
    if (fs::is_directory(it->path())) {
      return path(it->path().string());
    }
  }
  return {};
}

// A 10 x 6 x 3 m box: its walls are named by the way they face in the
// space's own coordinates; each has a window 1 m square, the south wall a
// door 1 m wide as well.
model::Model box() {
  model::Model model;
  model::Space space(model);
  space.setName("Box");
  const std::map<std::string, std::vector<V>> walls = {
    {"South Wall", {{0, 0, 3}, {0, 0, 0}, {10, 0, 0}, {10, 0, 3}}},
    {"East Wall", {{10, 0, 3}, {10, 0, 0}, {10, 6, 0}, {10, 6, 3}}},
    {"North Wall", {{10, 6, 3}, {10, 6, 0}, {0, 6, 0}, {0, 6, 3}}},
    {"West Wall", {{0, 6, 3}, {0, 6, 0}, {0, 0, 0}, {0, 0, 3}}},
    {"Floor", {{0, 0, 0}, {0, 6, 0}, {10, 6, 0}, {10, 0, 0}}},
    {"Roof", {{0, 0, 3}, {10, 0, 3}, {10, 6, 3}, {0, 6, 3}}},
  };
  for (const auto& [name, vertices] : walls) {
    model::Surface surface(vertices, model);
    surface.setName(name);
    surface.setSpace(space);
    if (surface.surfaceType() != "Wall") {
      continue;
    }
    // A square metre in the middle of the wall, in its plane.
    const V& a = vertices[1];
    const V& b = vertices[2];
    const auto at = [&](double along, double z) {
      const double t = along / std::hypot(b.x - a.x, b.y - a.y);
      return V{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, z};
    };
    const double middle = std::hypot(b.x - a.x, b.y - a.y) / 2;
    model::SubSurface window({at(middle - 0.5, 2), at(middle - 0.5, 1), at(middle + 0.5, 1), at(middle + 0.5, 2)},
                             model);
    window.setName(name + " Old Window");
    window.setSurface(surface);
    if (name == "South Wall") {
      model::SubSurface door({at(1, 2.1), at(1, 0), at(2, 0), at(2, 2.1)}, model);
      door.setName("Front Door");
      door.setSubSurfaceType("Door");
      door.setSurface(surface);
    }
  }
  return model;
}

// The box as an imported engine file has it: no construction set, but a
// construction of its own on each surface, and a zone, so that it reaches the
// engine input. Only the south wall's window is glazed with a construction.
model::Model importedBox() {
  model::Model model = box();
  model::ThermalZone zone(model);
  model.getModelObjectByName<model::Space>("Box")->setThermalZone(zone);
  model::Construction brick(model);
  brick.setName("Brick");
  brick.insertLayer(0, model::StandardOpaqueMaterial(model));
  model::Construction glazing(model);
  glazing.setName("Double Glazing");
  glazing.insertLayer(0, model::SimpleGlazing(model, 2.7, 0.6));
  for (auto& surface : model.getConcreteModelObjects<model::Surface>()) {
    surface.setConstruction(brick);
  }
  model.getModelObjectByName<model::SubSurface>("Front Door")->setConstruction(brick);
  model.getModelObjectByName<model::SubSurface>("South Wall Old Window")->setConstruction(glazing);
  return model;
}

bool anyContains(const std::vector<std::string>& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

double lowestPoint(const model::PlanarSurface& surface) {
  double z = surface.vertices().front().z;
  for (const V& p : surface.vertices()) {
    z = std::min(z, p.z);
  }
  return z;
}

struct FacadeCase
{
  const char* name;
  std::string facade;
  double wwr;
  double sillInches;
  bool splitAtDoors;
  double northAxis;
  // The walls the measure glazes; the others keep what they had.
  std::vector<std::string> glazed;
  // Where the windows' foot lands, in metres, when not at the sill asked for.
  std::optional<double> sillAt{};
};

std::ostream& operator<<(std::ostream& out, const FacadeCase& c) {
  return out << c.name;
}

class FacadeGlazingMeasure : public ::testing::Test
{
 protected:
  void SetUp() override {
    if (const auto why = missingBindings(MeasureLanguage::Ruby)) {
      GTEST_SKIP() << *why;
    }
    ASSERT_FALSE(shippedMeasure().empty());
  }

  // Runs the shipped measure on `model` with `arguments`; the runner's exit code.
  int run(const model::Model& model, const std::map<std::string, Variant>& arguments, std::string& out) {
    EXPECT_TRUE(saveVtmFile(model, m_run / "seed.vtm"));
    m_run.workflow().setSeedFile(toPath("seed.vtm"));
    const path folder = m_run / "measures" / kStepFolder;
    fs::create_directories(folder);
    for (fs::directory_iterator it(shippedMeasure()), end; it != end; ++it) {
      fs::copy_file(it->path(), folder / it->path().filename(), fs::copy_options::overwrite_existing);
    }
    MeasureStep step(kStepFolder);
    for (const auto& [name, value] : arguments) {
      switch (value.variantType().value()) {
        case VariantType::Boolean:
          step.setArgument(name, value.valueAsBoolean());
          break;
        case VariantType::Double:
          step.setArgument(name, value.valueAsDouble());
          break;
        default:
          step.setArgument(name, value.valueAsString());
          break;
      }
    }
    m_run.workflow().setWorkflowSteps({step});
    m_run.save();

    static const cli::BuiltInMeasures builtIns = fixtureMeasures();
    const cli::ScriptMeasureRunner scripts;
    cli::RunOptions options;
    options.workflowFile = m_run.workflowFile();
    options.measuresOnly = true;
    std::ostringstream stream;
    const int code = cli::WorkflowRunner(builtIns, scripts).run(options, stream);
    out = stream.str();
    return code;
  }

  std::optional<model::Model> changedModel() {
    vtversion::VersionTranslator translator;
    if (auto model = translator.loadModel(m_run / "run" / "in.vtm")) {
      return *model;
    }
    return std::nullopt;
  }

  WorkflowStepResult stepResult() {
    const auto out = WorkflowJSON::load(m_run / "out.vtw");
    EXPECT_TRUE(out);
    return out->workflowSteps().at(0).result().value();
  }

  ScopedVariable m_engine{"ENERGYPLUS_EXE_PATH", std::string(standInEngine)};
  RunFolder m_run;
};

class FacadeGlazing
  : public FacadeGlazingMeasure
  , public ::testing::WithParamInterface<FacadeCase>
{
};

}  // namespace

TEST_P(FacadeGlazing, glazesTheWallsOfTheFacadeToTheRatioAndLeavesTheOthers) {
  const FacadeCase& c = GetParam();
  model::Model before = box();
  before.getUniqueModelObject<model::Building>().setNorthAxis(c.northAxis);
  std::string out;
  ASSERT_EQ(0, run(before,
                   {{"wwr", Variant(c.wwr)},
                    {"sill_height", Variant(c.sillInches)},
                    {"facade", Variant(c.facade)},
                    {"split_at_doors", Variant(c.splitAtDoors)}},
                   out))
    << out;
  const WorkflowStepResult result = stepResult();
  ASSERT_EQ(StepResult::Success, result.stepResult()->value()) << out;
  EXPECT_TRUE(result.stepErrors().empty());

  const auto after = changedModel();
  ASSERT_TRUE(after) << out;
  std::size_t walls = 0;
  for (const auto& wall : after->getConcreteModelObjects<model::Surface>()) {
    const auto original = before.getModelObject<model::Surface>(wall.handle());
    ASSERT_TRUE(original);
    if (wall.surfaceType() != "Wall") {
      EXPECT_TRUE(wall.subSurfaces().empty()) << wall.nameString();
      continue;
    }
    ++walls;
    SCOPED_TRACE(wall.nameString());
    const bool glazed = std::find(c.glazed.begin(), c.glazed.end(), wall.nameString()) != c.glazed.end();
    if (!glazed) {
      EXPECT_NEAR(wall.windowToWallRatio(), original->windowToWallRatio(), 1e-9);
      EXPECT_EQ(wall.subSurfaces().size(), original->subSurfaces().size());
      continue;
    }
    EXPECT_NEAR(wall.windowToWallRatio(), c.wwr, 1e-6);
    const bool keepsDoor = wall.nameString() == "South Wall" && c.splitAtDoors;
    EXPECT_EQ(after->getModelObjectByName<model::SubSurface>("Front Door").has_value(),
              keepsDoor || wall.nameString() != "South Wall");
    for (const auto& sub : wall.subSurfaces()) {
      if (sub.subSurfaceType() == "Door") {
        continue;
      }
      EXPECT_EQ(sub.subSurfaceType(), "FixedWindow");
      EXPECT_EQ(sub.nameString().find("Old Window"), std::string::npos);
      EXPECT_NEAR(lowestPoint(sub), c.sillAt.value_or(c.sillInches * kInch), 1e-6) << sub.nameString();
    }
  }
  EXPECT_EQ(walls, 4u);
}

INSTANTIATE_TEST_SUITE_P(
  Facades, FacadeGlazing,
  ::testing::Values(
    FacadeCase{"southKeepingItsDoor", "South", 0.4, 30, true, 0, {"South Wall"}},
    FacadeCase{"southWithoutItsDoor", "South", 0.4, 30, false, 0, {"South Wall"}},
    FacadeCase{"east", "East", 0.25, 36, false, 0, {"East Wall"}},
    FacadeCase{"west", "West", 0.5, 20, true, 0, {"West Wall"}},
    FacadeCase{"north", "North", 0.15, 40, true, 0, {"North Wall"}},
    FacadeCase{"all", "All", 0.3, 30, true, 0, {"South Wall", "East Wall", "North Wall", "West Wall"}},
    // A shop front, glazed from the foot of the wall: the sill goes up to the
    // frame the wall keeps round its windows.
    FacadeCase{"shopFront", "South", 0.4, 0, true, 0, {"South Wall"}, 0.025},
    // Turned a quarter clockwise, the wall that faces west in the space's own
    // coordinates faces true north.
    FacadeCase{"northOfATurnedBuilding", "North", 0.2, 30, true, 90, {"West Wall"}}),
  [](const ::testing::TestParamInfo<FacadeCase>& info) { return std::string(info.param.name); });

// A sill the wall's frame leaves no room for goes up, and the run says so.
TEST_F(FacadeGlazingMeasure, aSillAtTheFootOfTheWallGoesUpToTheFrameAndTheRunSucceeds) {
  std::string out;
  ASSERT_EQ(0, run(box(), {{"sill_height", Variant(0.0)}, {"facade", Variant(std::string("South"))}}, out)) << out;
  const WorkflowStepResult result = stepResult();
  EXPECT_EQ(StepResult::Success, result.stepResult()->value()) << out;
  EXPECT_TRUE(anyContains(result.stepWarnings(), "South Wall: the sill goes up to 1.0 in")) << out;
  EXPECT_FALSE(anyContains(result.stepWarnings(), "keeps its windows")) << out;
  const auto after = changedModel();
  ASSERT_TRUE(after);
  const auto wall = after->getModelObjectByName<model::Surface>("South Wall");
  ASSERT_TRUE(wall);
  EXPECT_NEAR(wall->windowToWallRatio(), 0.4, 1e-6);
}

// A model without construction set, as every imported engine file: the new
// windows are glazed as the window they replace was, and reach the engine
// input so.
TEST_F(FacadeGlazingMeasure, aNewWindowKeepsTheConstructionOfTheWindowItReplacesIntoTheEngineInput) {
  std::string out;
  ASSERT_EQ(0, run(importedBox(), {{"facade", Variant(std::string("South"))}}, out)) << out;
  const WorkflowStepResult result = stepResult();
  EXPECT_EQ(StepResult::Success, result.stepResult()->value()) << out;
  EXPECT_FALSE(anyContains(result.stepWarnings(), "construction")) << out;

  const auto after = changedModel();
  ASSERT_TRUE(after);
  std::vector<std::string> windows;
  for (const auto& sub : after->getModelObjectByName<model::Surface>("South Wall")->subSurfaces()) {
    if (sub.subSurfaceType() == "FixedWindow") {
      windows.push_back(sub.nameString());
      ASSERT_TRUE(sub.ownConstruction()) << sub.nameString();
      EXPECT_EQ(sub.ownConstruction()->nameString(), "Double Glazing");
    }
  }
  ASSERT_EQ(windows.size(), 2u) << "the band split at the door";

  energyplus::ForwardTranslator translator;
  const Workspace engine = translator.translateModel(*after);
  for (const std::string& name : windows) {
    SCOPED_TRACE(name);
    const auto found = engine.getObjectByTypeAndName(IddObjectType::FenestrationSurface_Detailed, name);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->getString(found->iddObject().getFieldIndex("Construction Name").value()).value_or(""),
              "Double Glazing");
  }
}

// Where no window of a wall named a construction and no construction set
// gives one, the new windows have none, and the result says which walls.
TEST_F(FacadeGlazingMeasure, wallsWhoseNewWindowsHaveNoConstructionAreNamedInAWarning) {
  std::string out;
  ASSERT_EQ(0, run(importedBox(), {{"facade", Variant(std::string("All"))}}, out)) << out;
  const WorkflowStepResult result = stepResult();
  EXPECT_EQ(StepResult::Success, result.stepResult()->value()) << out;
  std::vector<std::string> warnings;
  std::copy_if(result.stepWarnings().begin(), result.stepWarnings().end(), std::back_inserter(warnings),
               [](const std::string& text) { return text.find("construction") != std::string::npos; });
  ASSERT_EQ(warnings.size(), 1u) << out;
  for (const char* wall : {"East Wall", "North Wall", "West Wall"}) {
    EXPECT_NE(warnings.front().find(wall), std::string::npos) << warnings.front();
  }
  EXPECT_EQ(warnings.front().find("South Wall"), std::string::npos) << warnings.front();
}

// With every facade chosen, the conditions speak of all facades.
TEST_F(FacadeGlazingMeasure, itsConditionsForAllFacadesNameNoDirection) {
  std::string out;
  ASSERT_EQ(0, run(box(), {{"wwr", Variant(0.3)}, {"facade", Variant(std::string("All"))}}, out)) << out;
  WorkflowStepResult result = stepResult();
  EXPECT_EQ(result.initialCondition().value_or(""), "4 exterior walls on all facades, 4.2% glazed.");
  EXPECT_EQ(result.finalCondition().value_or(""), "The walls on all facades are 30.0% glazed.");

  ASSERT_EQ(0, run(model::Model(), {{"facade", Variant(std::string("All"))}}, out)) << out;
  result = stepResult();
  EXPECT_EQ(StepResult::NA, result.stepResult()->value()) << out;
  EXPECT_EQ(result.stepInfo(), std::vector<std::string>{"The model has no exterior wall."});
}

// A ratio the measure refuses fails the step with the reason and leaves the
// model as it was.
TEST_F(FacadeGlazingMeasure, aRatioOfOneFailsTheStepWithItsReason) {
  std::string out;
  EXPECT_NE(0, run(box(), {{"wwr", Variant(1.0)}, {"facade", Variant(std::string("South"))}}, out)) << out;
  const WorkflowStepResult result = stepResult();
  EXPECT_EQ(StepResult::Fail, result.stepResult()->value());
  ASSERT_FALSE(result.stepErrors().empty()) << out;
  EXPECT_NE(result.stepErrors().front().find("A window to wall ratio of 1.0 is not from 0 up to 1"), std::string::npos)
    << result.stepErrors().front();
}

// What the measure-manager server gives the application for the measure: each
// argument with its display name, units, description and default.
TEST_F(FacadeGlazingMeasure, itsArgumentsCarryDisplayNamesUnitsAndDescriptions) {
  ScratchDir dir;
  LocalQMX library(dir / "cache", path());
  cli::MeasureHost scripts(cli::MeasureHostSettings::standard());
  const cli::BuiltInMeasures builtIns = cli::BuiltInMeasures::standard();
  cli::MeasureManagerHandlers handlers(library, &scripts, &builtIns);
  Json::Value body(Json::objectValue);
  body["measure_dir"] = toString(shippedMeasure());
  const cli::HttpReply reply = handlers.handle("POST", "/compute_arguments", body.toStyledString());
  ASSERT_EQ(200, reply.status) << reply.body;
  const Json::Value arguments = parseJson(reply.body)["arguments"];

  struct Expected
  {
    const char* name;
    const char* displayName;
    const char* units;
    Json::Value defaultValue;
  };
  const std::vector<Expected> expected = {
    {"wwr", "Window to Wall Ratio", "fraction", Json::Value(0.4)},
    {"sill_height", "Sill Height", "in", Json::Value(30.0)},
    {"facade", "Cardinal Direction", "", Json::Value("South")},
    {"split_at_doors", "Split Glazing Bands at Doors", "", Json::Value(true)},
  };
  ASSERT_EQ(arguments.size(), expected.size()) << reply.body;
  for (Json::ArrayIndex i = 0; i < arguments.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(arguments[i]["name"].asString(), expected[i].name);
    EXPECT_EQ(arguments[i]["display_name"].asString(), expected[i].displayName);
    EXPECT_EQ(arguments[i]["units"].asString(), expected[i].units);
    EXPECT_GT(arguments[i]["description"].asString().size(), 40u) << "a sentence that says what it is";
    EXPECT_EQ(arguments[i]["default_value"], expected[i].defaultValue);
  }
  std::vector<std::string> choices;
  for (const Json::Value& choice : arguments[2]["choice_values"]) {
    choices.push_back(choice.asString());
  }
  EXPECT_EQ(choices, (std::vector<std::string>{"North", "East", "South", "West", "All"}));
}
