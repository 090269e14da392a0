// Measures written as a measure writer would, in Ruby and Python, run through
// the host: loops, geometry, loads and schedules made from scripts, checked in
// the model they saved; and every model type reachable as a typed class.

#include "MeasureHostProcess.hpp"
#include "support/BuildPaths.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelTypeRegistry.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <json/json.h>

#include <boost/filesystem.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {
namespace {

  const path measuresDir = testMeasuresDir();

  bool facesSouth(const model::PlanarSurface& surface) {
    return std::abs(surface.azimuth() - std::numbers::pi) < std::numbers::pi / 4;
  }

  bool isOutdoorWall(const model::Surface& surface) {
    return surface.surfaceType() == "Wall" && surface.outsideBoundaryCondition() == "Outdoors";
  }

  std::vector<double> dayValues(const std::optional<model::Schedule>& schedule) {
    if (auto ruleset = schedule ? schedule->optionalCast<model::ScheduleRuleset>() : std::nullopt) {
      return ruleset->defaultDaySchedule().values();
    }
    return {};
  }

  // The example model with a second zone, so that "every zone" means two.
  model::Model twoZoneModel() {
    model::Model model = model::exampleModel();
    auto spaces = model.getConcreteModelObjects<model::Space>();
    model::ThermalZone second(model);
    second.setName("Zone B");
    spaces.back().setThermalZone(second);
    return model;
  }

  struct MeasureCase
  {
    const char* folder;
    const char* className;
    const char* arguments;  // JSON
    // Checks the saved model against the one the measure was given.
    std::function<void(const model::Model& before, const model::Model& after, const Json::Value& reply)> check;
  };

  class MeasureBindingsTest : public ::testing::TestWithParam<ScriptLanguage>
  {
   protected:
    void SetUp() override {
      if (auto missing = missingBindings(GetParam())) {
        GTEST_SKIP() << *missing;
      }
    }

    // Runs the model measure on `model`; the host's answer, or null when it wrote none.
    Json::Value run(const std::string& folder, const std::string& className, const model::Model& model,
                    const Json::Value& arguments) {
      const path input = m_dir / "in.vtm";
      EXPECT_TRUE(saveVtmFile(model, input));
      Json::Value request;
      request["action"] = "run";
      request["language"] = languageName(GetParam());
      request["script"] = (measuresDir / folder / ("measure." + scriptExtension(GetParam()))).string();
      request["class_name"] = className;
      request["measure_type"] = "ModelMeasure";
      request["result_path"] = (m_dir / "answer.json").string();
      request["model_path"] = input.string();
      request["output_model_path"] = outputModel().string();
      request["arguments"] = arguments;
      boost::filesystem::remove(outputModel());
      return askMeasureHost(GetParam(), request, m_dir.path(), m_run);
    }

    std::optional<model::Model> savedModel() const {
      vtversion::VersionTranslator translator;
      if (auto model = translator.loadModel(outputModel())) {
        return *model;
      }
      return std::nullopt;
    }

    path outputModel() const { return m_dir / "out.vtm"; }

    ScratchDir m_dir;
    HostRun m_run;
  };

  TEST_P(MeasureBindingsTest, EverydayMeasuresChangeTheModelAsAsked) {
    const std::vector<MeasureCase> cases = {
      {"add_packaged_vav_reheat", "AddPackagedVavReheat", "{}",
       [](const model::Model& before, const model::Model& after, const Json::Value& reply) {
         const auto zones = after.getConcreteModelObjects<model::ThermalZone>();
         ASSERT_EQ(zones.size(), before.getConcreteModelObjects<model::ThermalZone>().size());
         const auto loops = after.getConcreteModelObjects<model::AirLoopHVAC>();
         ASSERT_EQ(loops.size(), 1u);
         EXPECT_EQ(loops[0].nameString(), "Packaged VAV");
         EXPECT_EQ(loops[0].thermalZones().size(), zones.size());
         std::vector<std::string> equipment;
         for (const auto& component : loops[0].supplyComponents()) {
           if (!component.optionalCast<model::Node>()) {
             equipment.push_back(component.iddObjectType().valueDescription());
           }
         }
         EXPECT_EQ(equipment, (std::vector<std::string>{"VT:Coil:Cooling:DX:TwoSpeed", "VT:Coil:Heating:Gas",
                                                         "VT:Fan:VariableVolume"}));
         for (const auto& zone : zones) {
           const auto terminals = zone.airLoopHVACTerminals();
           ASSERT_EQ(terminals.size(), 1u) << zone.nameString();
           EXPECT_EQ(terminals[0].iddObjectType().valueDescription(), "VT:AirTerminal:SingleDuct:VAV:Reheat");
         }
         EXPECT_EQ(reply["final_condition"].asString(), std::to_string(zones.size()) + " zones on Packaged VAV.");
         ASSERT_EQ(reply["values"].size(), 1u);
         EXPECT_GE(reply["values"][0]["value"].asInt(), 4) << "the walk reaches the loop's end nodes";
       }},
      {"set_south_window_to_wall_ratio", "SetSouthWindowToWallRatio", R"({"ratio": 0.4})",
       [](const model::Model& before, const model::Model& after, const Json::Value& reply) {
         std::size_t southWalls = 0;
         for (const auto& wall : after.getConcreteModelObjects<model::Surface>()) {
           const auto original = before.getModelObject<model::Surface>(wall.handle());
           ASSERT_TRUE(original);
           if (!isOutdoorWall(wall) || !facesSouth(wall)) {
             EXPECT_EQ(wall.subSurfaces().size(), original->subSurfaces().size()) << wall.nameString();
             continue;
           }
           ++southWalls;
           const auto windows = wall.subSurfaces();
           ASSERT_EQ(windows.size(), 1u) << wall.nameString();
           EXPECT_EQ(windows[0].subSurfaceType(), "FixedWindow");
           EXPECT_NEAR(windows[0].grossArea() / wall.grossArea(), 0.4, 1e-6) << wall.nameString();
         }
         EXPECT_GT(southWalls, 0u) << "the model has walls facing south";
         EXPECT_EQ(reply["values"][0]["value"].asInt(), static_cast<int>(southWalls));
       }},
      {"replace_lights_definitions", "ReplaceLightsDefinitions", R"({"watts_per_area": 8.5})",
       [](const model::Model& before, const model::Model& after, const Json::Value&) {
         ASSERT_FALSE(before.getConcreteModelObjects<model::LightsDefinition>().empty());
         const auto spaceTypes = after.getConcreteModelObjects<model::SpaceType>();
         EXPECT_EQ(after.getConcreteModelObjects<model::LightsDefinition>().size(), spaceTypes.size());
         EXPECT_EQ(after.getConcreteModelObjects<model::Lights>().size(), spaceTypes.size())
           << "the old lights left with their definitions";
         for (const auto& spaceType : spaceTypes) {
           const auto lights = spaceType.lights();
           ASSERT_EQ(lights.size(), 1u) << spaceType.nameString();
           ASSERT_TRUE(lights[0].lightsDefinition());
           EXPECT_EQ(lights[0].lightsDefinition()->wattsperSpaceFloorArea(), 8.5);
         }
       }},
      {"set_thermostat_schedules", "SetThermostatSchedules",
       R"({"heating_setpoint": 21, "cooling_setpoint": 24, "weekend_heating_setpoint": 15})",
       [](const model::Model&, const model::Model& after, const Json::Value&) {
         const auto zones = after.getConcreteModelObjects<model::ThermalZone>();
         ASSERT_FALSE(zones.empty());
         for (const auto& zone : zones) {
           const auto thermostat = zone.thermostatSetpointDualSetpoint();
           ASSERT_TRUE(thermostat) << zone.nameString();
           EXPECT_EQ(dayValues(thermostat->heatingSetpointTemperatureSchedule()), std::vector<double>{21.0});
           EXPECT_EQ(dayValues(thermostat->coolingSetpointTemperatureSchedule()), std::vector<double>{24.0});
           const auto heating = thermostat->heatingSetpointTemperatureSchedule()->cast<model::ScheduleRuleset>();
           const auto rules = heating.scheduleRules();
           ASSERT_EQ(rules.size(), 1u);
           EXPECT_TRUE(rules[0].applySaturday());
           EXPECT_TRUE(rules[0].applySunday());
           EXPECT_FALSE(rules[0].applyMonday());
           EXPECT_EQ(rules[0].daySchedule().values(), std::vector<double>{15.0});
         }
       }},
    };
    for (const auto& measure : cases) {
      SCOPED_TRACE(measure.folder);
      const model::Model before = twoZoneModel();
      const Json::Value reply = run(measure.folder, measure.className, before, parseJson(measure.arguments));
      ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
      EXPECT_EQ(reply["result"].asString(), "Success");
      EXPECT_TRUE(reply["errors"].empty()) << reply.toStyledString();
      const auto after = savedModel();
      ASSERT_TRUE(after);
      measure.check(before, *after, reply);
    }
  }

  // Loop edits, unique objects and a script's mistakes: each step of the
  // measure reports itself, and the loop it built is saved.
  TEST_P(MeasureBindingsTest, LoopEditsAndMistakesBehaveAsAMeasureWriterExpects) {
    const Json::Value reply = run("edit_loops", "EditLoops", twoZoneModel(), Json::Value(Json::objectValue));
    ASSERT_TRUE(reply.isObject()) << m_run.output;
    EXPECT_TRUE(reply["errors"].empty()) << reply.toStyledString() << m_run.output;
    ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
    EXPECT_EQ(reply["info"].size(), 18u) << reply.toStyledString();

    const auto after = savedModel();
    ASSERT_TRUE(after);
    const auto plant = after->getModelObjectByName<model::PlantLoop>("Hot Water Loop");
    ASSERT_TRUE(plant);
    EXPECT_EQ(plant->supplyComponents(model::BoilerHotWater::iddObjectType()).size(), 1u);
    EXPECT_EQ(plant->demandComponents(model::CoilHeatingWater::iddObjectType()).size(), 1u);
    EXPECT_FALSE(after->getModelObjectByName<model::BoilerHotWater>("Spare Boiler"));
  }

  // A system built through the typed calls of loops, coils, terminals and
  // set-point managers, checked in the engine input by the measure itself.
  TEST_P(MeasureBindingsTest, SystemsAreBuiltAndCheckedThroughTheirTypedCalls) {
    const Json::Value reply = run("edit_systems", "EditSystems", twoZoneModel(), Json::Value(Json::objectValue));
    ASSERT_TRUE(reply.isObject()) << m_run.output;
    EXPECT_TRUE(reply["errors"].empty()) << reply.toStyledString() << m_run.output;
    ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
    EXPECT_EQ(reply["info"].size(), 14u) << reply.toStyledString();

    const auto after = savedModel();
    ASSERT_TRUE(after);
    const auto air = after->getModelObjectByName<model::AirLoopHVAC>("VAV Loop");
    const auto plant = after->getModelObjectByName<model::PlantLoop>("Hot Water Loop");
    ASSERT_TRUE(air && plant);
    EXPECT_EQ(plant->maximumLoopTemperature(), 95.0);
    EXPECT_EQ(plant->demandComponents(model::CoilHeatingWater::iddObjectType()).size(), 2u)
      << "the loop's coil and the terminal's reheat coil";
    const auto mixed = after->getConcreteModelObjects<model::SetpointManagerMixedAir>();
    ASSERT_EQ(mixed.size(), 1u);
    EXPECT_EQ(mixed[0].referenceSetpointNode(), air->supplyOutletNode());
    EXPECT_EQ(mixed[0].fanOutletNode(), air->supplyOutletNode());
    for (const auto& node : {air->supplyOutletNode(), plant->supplyOutletNodes().front()}) {
      const auto managers = node.setpointManagers();
      ASSERT_EQ(managers.size(), 1u) << node.nameString();
      EXPECT_TRUE(managers[0].cast<model::SetpointManagerScheduled>().schedule()) << node.nameString();
    }
  }

  // Types that no typed class stands for, with the reason; scripts reach
  // them through the generic field API.
  const std::map<std::string, std::string>& unboundTypes() {
    static const std::map<std::string, std::string> types = {
      {"VT:Daylighting:Control", "the SDK has no typed class for it"},
      {"VT:Glare:Sensor", "the SDK has no typed class for it"},
      {"VT:IlluminanceMap", "the SDK has no typed class for it"},
      {"VT:ZoneVentilation:DesignFlowRate", "the SDK has no typed class for it"},
      {"VT:ZoneVentilation:WindandStackOpenArea", "the SDK has no typed class for it"},
      {"VT:ZoneMixing", "the SDK has no typed class for it"},
    };
    return types;
  }

  TEST_P(MeasureBindingsTest, EveryModelTypeHasATypedClassOrAReasonWhyNot) {
    const Json::Value reply =
      run("list_bound_types", "ListBoundTypes", model::Model(), Json::Value(Json::objectValue));
    ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
    const auto listed = jsonStrings(reply["info"]);
    const std::set<std::string> bound(listed.begin(), listed.end());
    for (const auto& type : model::detail::allModelTypes()) {
      const std::string name = type.valueDescription();
      const bool excepted = unboundTypes().count(name) != 0;
      EXPECT_EQ(bound.count(name) != 0, !excepted)
        << name << (excepted ? " is bound now: take it off the list of exceptions" : " has no typed class in scripts");
    }
  }

  INSTANTIATE_TEST_SUITE_P(Languages, MeasureBindingsTest,
                           ::testing::Values(ScriptLanguage::Ruby, ScriptLanguage::Python),
                           [](const ::testing::TestParamInfo<ScriptLanguage>& info) {
                             return languageName(info.param);
                           });

}  // namespace
}  // namespace vantora::test
