// Measures written as a measure writer would, in Ruby and Python, run through
// the host: loops, geometry, loads and schedules made from scripts, checked in
// the model they saved; every model type reachable as a typed class, and every
// public function of the model classes reachable or listed as an exception.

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
#include <roriruveru/model/site/Site.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <json/json.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {
namespace {

  // Set once when the test program starts; run() looks for each measure's folder below it.
  const path measuresDir = testMeasuresDir();

  // Azimuths are in radians with south at pi, and a surface counts as south within 45 degrees to
  // either side, the limit itself left out. A wall facing east has pi/2, which is pi/2 away and so
  // too far. The window measure has to draw the same line, because the test compares its count of
  // walls with this one.
  bool facesSouth(const model::PlanarSurface& surface) {
    return std::abs(surface.azimuth() - std::numbers::pi) < std::numbers::pi / 4;
  }

  // Leaves out roofs and floors by type, and walls between spaces or against the ground by their
  // boundary condition.
  bool isOutdoorWall(const model::Surface& surface) {
    return surface.surfaceType() == "Wall" && surface.outsideBoundaryCondition() == "Outdoors";
  }

  // Returns the values of the ruleset's default day. No schedule, or one of another kind, gives an
  // empty list, which equals none of the one-value lists the thermostat check expects, so a
  // missing schedule shows up as a failed comparison.
  std::vector<double> dayValues(const std::optional<model::Schedule>& schedule) {
    if (auto ruleset = schedule ? schedule->optionalCast<model::ScheduleRuleset>() : std::nullopt) {
      return ruleset->defaultDaySchedule().values();
    }
    return {};
  }

  // The example model with a second zone, so that "every zone" means two.
  model::Model twoZoneModel() {
    // The last space moves from its zone to the new one. This needs at least one space in the
    // example model, since back() has no meaning on an empty list.
    model::Model model = model::exampleModel();
    auto spaces = model.getConcreteModelObjects<model::Space>();
    model::ThermalZone second(model);
    second.setName("Zone B");
    spaces.back().setThermalZone(second);
    return model;
  }

  // One row of the everyday measures' table: which script to run, with what arguments, and how to
  // judge the result. The check returns void because gtest's ASSERT macros return from the
  // function they stand in; a fatal failure there ends that check and not the loop over the cases.
  struct MeasureCase
  {
    // Folder below the measures' directory, also used as the trace label that tells which case
    // failed.
    const char* folder;
    const char* className;
    const char* arguments;  // JSON
    // Checks the saved model against the one the measure was given.
    std::function<void(const model::Model& before, const model::Model& after, const Json::Value& reply)> check;
  };

  // Each test runs once per script language, which is the test's parameter. gtest builds a new
  // fixture for every run, so the scratch directory and the host's output are not shared between
  // tests. The usual course is run(), then checks on the reply, then savedModel() for what the
  // measure left on disk.
  class MeasureBindingsTest : public ::testing::TestWithParam<ScriptLanguage>
  {
   protected:
    // A language whose bindings are not there is skipped with the reason given; after a skip in
    // SetUp gtest does not run the test's body.
    void SetUp() override {
      if (auto missing = missingBindings(GetParam())) {
        GTEST_SKIP() << *missing;
      }
    }

    // Runs the model measure on `model`; the host's answer, or null when it wrote none.
    Json::Value run(const std::string& folder, const std::string& className, const model::Model& model,
                    const Json::Value& arguments) {
      // The model reaches the script through a file. The caller's object is not handed over, so it
      // still shows the state before the measure and can be compared with the saved result.
      const path input = m_dir / "in.vtm";
      // EXPECT and not ASSERT, because ASSERT needs a function that returns void and this one
      // returns the reply.
      EXPECT_TRUE(saveVtmFile(model, input));
      Json::Value request;
      request["action"] = "run";
      request["language"] = languageName(GetParam());
      // Both languages keep their version of a measure in the same folder, as measure plus the
      // language's extension, and share the class name. A measure added for one language needs its
      // twin in the other.
      request["script"] = (measuresDir / folder / ("measure." + scriptExtension(GetParam()))).string();
      request["class_name"] = className;
      request["measure_type"] = "ModelMeasure";
      request["result_path"] = (m_dir / "answer.json").string();
      request["model_path"] = input.string();
      request["output_model_path"] = outputModel().string();
      request["arguments"] = arguments;
      // Several measures can run in one test and share this path. Without the removal, a measure
      // that saved nothing would be judged by the model its predecessor left.
      boost::filesystem::remove(outputModel());
      return askMeasureHost(GetParam(), request, m_dir.path(), m_run);
    }

    // Reads the output through the version translator and gives nullopt when no model could be
    // loaded, so callers assert on the result before they use it.
    std::optional<model::Model> savedModel() const {
      vtversion::VersionTranslator translator;
      if (auto model = translator.loadModel(outputModel())) {
        return *model;
      }
      return std::nullopt;
    }

    // Shared by run(), which names this path in the request, and savedModel(), which reads it
    // back; both have to mean the same file.
    path outputModel() const { return m_dir / "out.vtm"; }

    ScratchDir m_dir;
    // Filled by the latest call of the host. The failure messages print its output, which is where
    // a script's own error text can be found.
    HostRun m_run;
  };

  TEST_P(MeasureBindingsTest, EverydayMeasuresChangeTheModelAsAsked) {
    // The rows run in order, each on its own fresh model, so no row depends on what another one
    // did.
    const std::vector<MeasureCase> cases = {
      {"add_packaged_vav_reheat", "AddPackagedVavReheat", "{}",
       [](const model::Model& before, const model::Model& after, const Json::Value& reply) {
         const auto zones = after.getConcreteModelObjects<model::ThermalZone>();
         // The measure may neither add nor drop zones; the later counts rely on this number.
         ASSERT_EQ(zones.size(), before.getConcreteModelObjects<model::ThermalZone>().size());
         const auto loops = after.getConcreteModelObjects<model::AirLoopHVAC>();
         ASSERT_EQ(loops.size(), 1u);
         EXPECT_EQ(loops[0].nameString(), "Packaged VAV");
         EXPECT_EQ(loops[0].thermalZones().size(), zones.size());
         // Nodes sit between the pieces of equipment and are left out, so the list holds the
         // equipment alone. The comparison includes the order along the supply side: cooling coil,
         // heating coil, then fan.
         std::vector<std::string> equipment;
         for (const auto& component : loops[0].supplyComponents()) {
           if (!component.optionalCast<model::Node>()) {
             equipment.push_back(component.iddObjectType().valueDescription());
           }
         }
         EXPECT_EQ(equipment, (std::vector<std::string>{"VT:Coil:Cooling:DX:TwoSpeed", "VT:Coil:Heating:Gas",
                                                         "VT:Fan:VariableVolume"}));
         // Each zone has to have a single terminal, so a measure that serves the first zone alone
         // or adds a terminal twice fails here.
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
           // Walls are matched by handle, which has to survive saving and loading. A surface
           // without an original would be one that the measure added, and the assertion stops
           // there.
           const auto original = before.getModelObject<model::Surface>(wall.handle());
           ASSERT_TRUE(original);
           if (!isOutdoorWall(wall) || !facesSouth(wall)) {
             // Walls that face another way or do not border the outdoors keep as many openings as
             // they had.
             EXPECT_EQ(wall.subSurfaces().size(), original->subSurfaces().size()) << wall.nameString();
             continue;
           }
           ++southWalls;
           const auto windows = wall.subSurfaces();
           // A single window is expected whatever the wall had before, so earlier openings have to
           // be replaced and not added to.
           ASSERT_EQ(windows.size(), 1u) << wall.nameString();
           EXPECT_EQ(windows[0].subSurfaceType(), "FixedWindow");
           // The ratio is taken from gross areas: a wall of 30 square metres needs a window of 12.
           // The tolerance allows for rounding in the vertices.
           EXPECT_NEAR(windows[0].grossArea() / wall.grossArea(), 0.4, 1e-6) << wall.nameString();
         }
         // Guards the loop above, which would pass without checking a single window if no wall
         // counted as south.
         EXPECT_GT(southWalls, 0u) << "the model has walls facing south";
         EXPECT_EQ(reply["values"][0]["value"].asInt(), static_cast<int>(southWalls));
       }},
      {"replace_lights_definitions", "ReplaceLightsDefinitions", R"({"watts_per_area": 8.5})",
       [](const model::Model& before, const model::Model& after, const Json::Value&) {
         // Without definitions to begin with, the counts below would not show that anything was
         // replaced.
         ASSERT_FALSE(before.getConcreteModelObjects<model::LightsDefinition>().empty());
         const auto spaceTypes = after.getConcreteModelObjects<model::SpaceType>();
         // One new definition per space type and no others, so a leftover from the original model
         // raises the count.
         EXPECT_EQ(after.getConcreteModelObjects<model::LightsDefinition>().size(), spaceTypes.size());
         EXPECT_EQ(after.getConcreteModelObjects<model::Lights>().size(), spaceTypes.size())
           << "the old lights left with their definitions";
         for (const auto& spaceType : spaceTypes) {
           const auto lights = spaceType.lights();
           ASSERT_EQ(lights.size(), 1u) << spaceType.nameString();
           ASSERT_TRUE(lights[0].lightsDefinition());
           // Compared exactly: 8.5 has an exact binary form, so it comes through the JSON request
           // and the saved file unchanged.
           EXPECT_EQ(lights[0].lightsDefinition()->wattsperSpaceFloorArea(), 8.5);
         }
       }},
      {"set_thermostat_schedules", "SetThermostatSchedules",
       R"({"heating_setpoint": 21, "cooling_setpoint": 24, "weekend_heating_setpoint": 15})",
       [](const model::Model&, const model::Model& after, const Json::Value&) {
         const auto zones = after.getConcreteModelObjects<model::ThermalZone>();
         // With no zones the loop would check nothing and the case would pass.
         ASSERT_FALSE(zones.empty());
         for (const auto& zone : zones) {
           const auto thermostat = zone.thermostatSetpointDualSetpoint();
           ASSERT_TRUE(thermostat) << zone.nameString();
           // The default day holds one value for the whole day, hence a list of one: 21 for
           // heating and 24 for cooling.
           EXPECT_EQ(dayValues(thermostat->heatingSetpointTemperatureSchedule()), std::vector<double>{21.0});
           EXPECT_EQ(dayValues(thermostat->coolingSetpointTemperatureSchedule()), std::vector<double>{24.0});
           const auto heating = thermostat->heatingSetpointTemperatureSchedule()->cast<model::ScheduleRuleset>();
           // The weekend value is a rule laid over the default day. It covers Saturday and Sunday
           // and brings its own day schedule at 15, so heating stays at 21 from the default day on
           // the others; Monday stands for the working days here.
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
      // Built anew for every case, so that a loop or window made by one measure cannot disturb the
      // counts of the next.
      const model::Model before = twoZoneModel();
      const Json::Value reply = run(measure.folder, measure.className, before, parseJson(measure.arguments));
      // Fatal, since without a successful run there is nothing to compare. It leaves the whole
      // test, so the remaining cases do not run.
      ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
      EXPECT_EQ(reply["result"].asString(), "Success");
      EXPECT_TRUE(reply["errors"].empty()) << reply.toStyledString();
      const auto after = savedModel();
      ASSERT_TRUE(after);
      // The check returns here even after a fatal failure inside it, and the next case still runs.
      measure.check(before, *after, reply);
    }
  }

  // Loop edits, unique objects and a script's mistakes: each step of the
  // measure reports itself, and the loop it built is saved.
  TEST_P(MeasureBindingsTest, LoopEditsAndMistakesBehaveAsAMeasureWriterExpects) {
    // Without the example's site, so that the measure sees one added when it asks.
    model::Model seed = twoZoneModel();
    seed.getUniqueModelObject<model::Site>().remove();
    // An empty JSON object stands for a measure without arguments, the same as "{}" in the table
    // of cases.
    const Json::Value reply = run("edit_loops", "EditLoops", seed, Json::Value(Json::objectValue));
    ASSERT_TRUE(reply.isObject()) << m_run.output;
    // Looked at before the ok flag, so that a failing script shows its own messages first and not
    // merely that it failed.
    EXPECT_TRUE(reply["errors"].empty()) << reply.toStyledString() << m_run.output;
    ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
    // The number of steps that reported themselves. A step that is skipped lowers the count even
    // when nothing raised an error, so adding a step to the measure means raising this number and
    // keeping both languages' scripts level.
    EXPECT_EQ(reply["info"].size(), 18u) << reply.toStyledString();

    const auto after = savedModel();
    ASSERT_TRUE(after);
    const auto plant = after->getModelObjectByName<model::PlantLoop>("Hot Water Loop");
    ASSERT_TRUE(plant);
    // Asking by type leaves out the nodes and pipes of the loop, so the counts are of boilers and
    // heating coils alone.
    EXPECT_EQ(plant->supplyComponents(model::BoilerHotWater::iddObjectType()).size(), 1u);
    EXPECT_EQ(plant->demandComponents(model::CoilHeatingWater::iddObjectType()).size(), 1u);
    // The spare boiler may not be left in the saved model.
    EXPECT_FALSE(after->getModelObjectByName<model::BoilerHotWater>("Spare Boiler"));
  }

  // Objects of a model the script let go of raise on every call, in the core
  // module and a typed one, rather than answer as if empty; asked whether they
  // live, for their handle or for their text, they answer, and say that they
  // belong to no model. An object removed from a model that lives still answers.
  TEST_P(MeasureBindingsTest, EveryCallOnAnObjectOfADroppedModelRaisesButThoseAskingWhetherItLives) {
    // An empty model is enough, since the script makes the objects it needs. The reply is judged
    // by its notes and values; the saved model is not read.
    const Json::Value reply = run("call_dropped_model", "CallDroppedModel", model::Model(), Json::Value(Json::objectValue));
    ASSERT_TRUE(reply.isObject()) << m_run.output;
    EXPECT_TRUE(reply["errors"].empty()) << reply.toStyledString() << m_run.output;
    // Each name is a call that raised as it should, in the script's order, and the last note is
    // the counterpart with a living model. A call that answered instead of raising would leave a
    // gap in the list.
    EXPECT_EQ(jsonStrings(reply["info"]),
              (std::vector<std::string>{"floorArea", "surfaces", "thermalZone", "nameString", "setName", "getString",
                                        "model", "to_ParentObject", "remove", "burnerEfficiency",
                                        "setBurnerEfficiency", "to_CoilHeatingGas", "a removed space answers"}));

    // Collected by name, so the script may report the answers in any order.
    std::map<std::string, Json::Value> answers;
    for (const auto& value : reply["values"]) {
      answers[value["name"].asString()] = value["value"];
    }
    // Checked before the lookups below, because operator[] on the map adds a null value for a name
    // it does not find and would change the size.
    ASSERT_EQ(answers.size(), 6u) << reply.toStyledString();
    // The type is tested too: jsoncpp turns a null into false, so asBool() alone would accept an
    // answer that never came.
    EXPECT_TRUE(answers["initialized"].isBool() && !answers["initialized"].asBool()) << answers["initialized"];
    // The handle compares equal to a default-built one, which belongs to no object.
    EXPECT_EQ(answers["handle"].asString(), toString(Handle()));
    const std::string space = answers["text"].asString();
    const std::string coil = answers["coil text"].asString();
    // The name between the quotes is left open because the library chooses it. The type before it
    // and the words after it are fixed, in both languages alike.
    EXPECT_TRUE(std::regex_match(space, std::regex(R"(VT:Space '[^']+' \(belongs to no model\))"))) << space;
    EXPECT_TRUE(std::regex_match(coil, std::regex(R"(VT:Coil:Heating:Gas '[^']+' \(belongs to no model\))"))) << coil;
    // The language's own form: <vantora.model.Space: ...> or #<Vantora::Space: ...>.
    EXPECT_NE(answers["inspection"].asString().find("Space: " + space), std::string::npos) << answers["inspection"];
    EXPECT_NE(answers["coil inspection"].asString().find("CoilHeatingGas: " + coil), std::string::npos)
      << answers["coil inspection"];
  }

  // Object types, models, objects, times and dates compare by what they
  // stand for, not by the script's wrapper, and serve as dictionary keys.
  TEST_P(MeasureBindingsTest, ValuesCompareByWhatTheyStandFor) {
    // As with the dropped model, the notes tell the result: comparisons that came out right are
    // listed, and the saved model is not read.
    const Json::Value reply = run("compare_values", "CompareValues", model::Model(), Json::Value(Json::objectValue));
    ASSERT_TRUE(reply.isObject()) << m_run.output;
    EXPECT_TRUE(reply["errors"].empty()) << reply.toStyledString() << m_run.output;
    // Compared in full and in order, so a comparison left out of one language's script fails here
    // too.
    EXPECT_EQ(jsonStrings(reply["info"]),
              (std::vector<std::string>{"the types of two spaces", "a type and the one of its name",
                                        "a type and its class's", "types that differ", "a type and none",
                                        "a type as a key", "an object's model", "a model as a key",
                                        "an object as a key", "a time as a key", "a date as a key"}));
  }

  // A script that still holds objects when it ends (in a cycle, which the
  // interpreter frees last) ends quietly: every object it holds is destroyed,
  // whichever module made it, and the bindings print nothing of their own.
  TEST_P(MeasureBindingsTest, AScriptHoldingAnObjectOfEveryClassToItsEndPrintsNothing) {
    // Started as a plain script, not through the measure host, so the output is the script's and
    // the interpreter's own. The local name hides the fixture's run().
    const HostRun run = runScript(GetParam(), testScriptsDir() / ("hold_every_class." + scriptExtension(GetParam())),
                                  m_dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The exit code alone would not do: when SWIG's Python runtime finds no destructor for an
    // object it prints a message and carries on, with the exit code still 0.
    EXPECT_EQ(run.output, "");
  }

  // Every class the wrappers register destroys the objects it owns; without a
  // destructor Ruby would leak them silently.
  TEST_P(MeasureBindingsTest, EveryClassOfTheWrappersHasItsDestructor) {
    const bool ruby = GetParam() == ScriptLanguage::Ruby;
    // Python: each class's registration and its destructor's wrapper; Ruby: each class and its free function.
    const std::regex registered(ruby ? R"(SwigClass(\w+)\.klass = )" : R"(SWIGINTERN PyObject \*(\w+)_swigregister\()");
    // Both patterns capture the bare class name, so the two sets can be compared directly. For
    // Space, Ruby's code has SwigClassSpace.destroy = and Python's has _wrap_delete_Space(. They
    // follow the text SWIG writes and have to be adapted if that text changes.
    const std::regex destroyed(ruby ? R"(SwigClass(\w+)\.destroy = \(void \(\*\)\(void \*\)\) free_)"
                                    : R"(SWIGINTERN PyObject \*_wrap_delete_(\w+)\()");
    // SWIG's own holder of Ruby values owns nothing.
    const std::set<std::string> owningNothing = {"GC_VALUE"};
    const std::string suffix = ruby ? "_ruby_wrap.cxx" : "_python_wrap.cxx";
    std::size_t classes = 0;
    // Reads the wrappers' sources from the build directory, so the bindings have to be built
    // first; the iterator throws when the directory is not there.
    for (boost::filesystem::directory_iterator it(path(binaryDir()) / "sdk/bindings"), end; it != end; ++it) {
      const std::string file = it->path().filename().string();
      if (!file.ends_with(suffix)) {
        continue;
      }
      const std::string code = readText(it->path().string());
      // Gathered for each file separately, because a destructor in one module says nothing about a
      // class registered in another. All are collected before the check, so their order within the
      // file does not matter.
      std::set<std::string> withDestructor;
      for (std::sregex_iterator match(code.begin(), code.end(), destroyed), done; match != done; ++match) {
        withDestructor.insert((*match)[1]);
      }
      for (std::sregex_iterator match(code.begin(), code.end(), registered), done; match != done; ++match) {
        ++classes;
        const std::string name = (*match)[1];
        EXPECT_TRUE(withDestructor.count(name) != 0 || owningNothing.count(name) != 0)
          << file << ": " << name << " has no destructor";
      }
    }
    // Guards the patterns: if they stopped matching, the loops would find no classes and the test
    // would pass without having looked at one.
    EXPECT_GT(classes, 300u) << "the classes of the core module and the four typed modules";
  }

  // A system built through the typed calls of loops, coils, terminals and
  // set-point managers, checked in the engine input by the measure itself.
  TEST_P(MeasureBindingsTest, SystemsAreBuiltAndCheckedThroughTheirTypedCalls) {
    const Json::Value reply = run("edit_systems", "EditSystems", twoZoneModel(), Json::Value(Json::objectValue));
    ASSERT_TRUE(reply.isObject()) << m_run.output;
    EXPECT_TRUE(reply["errors"].empty()) << reply.toStyledString() << m_run.output;
    ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
    // One note for each step of the script, as in the loop edits; the number changes with the
    // steps.
    EXPECT_EQ(reply["info"].size(), 14u) << reply.toStyledString();

    const auto after = savedModel();
    ASSERT_TRUE(after);
    const auto air = after->getModelObjectByName<model::AirLoopHVAC>("VAV Loop");
    const auto plant = after->getModelObjectByName<model::PlantLoop>("Hot Water Loop");
    // Both loops are dereferenced below, so either one missing ends the test here.
    ASSERT_TRUE(air && plant);
    EXPECT_EQ(plant->maximumLoopTemperature(), 95.0);
    EXPECT_EQ(plant->demandComponents(model::CoilHeatingWater::iddObjectType()).size(), 2u)
      << "the loop's coil and the terminal's reheat coil";
    const auto mixed = after->getConcreteModelObjects<model::SetpointManagerMixedAir>();
    ASSERT_EQ(mixed.size(), 1u);
    // The mixed-air manager refers to the loop's supply outlet twice, as the set-point it follows
    // and as the fan's outlet.
    EXPECT_EQ(mixed[0].referenceSetpointNode(), air->supplyOutletNode());
    EXPECT_EQ(mixed[0].fanOutletNode(), air->supplyOutletNode());
    // The air loop is asked for its one outlet, the plant for the first of its list. Each has to
    // carry a single manager, a scheduled one, so the mixed-air manager may refer to the air
    // loop's outlet but has to sit on another node.
    for (const auto& node : {air->supplyOutletNode(), plant->supplyOutletNodes().front()}) {
      const auto managers = node.setpointManagers();
      ASSERT_EQ(managers.size(), 1u) << node.nameString();
      EXPECT_TRUE(managers[0].cast<model::SetpointManagerScheduled>().schedule()) << node.nameString();
    }
  }

  // Types that no typed class stands for, with the reason; scripts reach
  // them through the generic field API.
  const std::map<std::string, std::string>& unboundTypes() {
    // Built on the first call and returned by reference. Keys are the full type names, spelled as
    // valueDescription() gives them, or the lookup misses.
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

  // Works in both directions, so the list of exceptions cannot go stale. A type that is neither
  // bound nor listed fails, and so does a listed type that has since been bound: for VT:ZoneMixing
  // the expected value is false, and a class for it would make the left side true.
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

  // One public function of a model class, as the build lists them from the headers.
  struct ModelFunction
  {
    // Plain name without its namespace, the same form that the scripts report and the exceptions
    // capture.
    std::string className;
    std::string name;
    std::string parameters;  // the types, qualifiers and spaces left out
  };

  // The types of a parameter list, comparable however a list qualifies or spaces them.
  std::string plainTypes(std::string types, const std::string& className) {
    // The longest qualifier goes first. If vantora:: were removed before the others,
    // vantora::model::Pump::Kind would be left as model::Pump::Kind, and the longer patterns would
    // no longer match it.
    const std::vector<std::string> qualifiers = {"vantora::model::" + className + "::", "vantora::model::", "vantora::",
                                                 className + "::"};
    for (const auto& qualifier : qualifiers) {
      // Searches again from the start after each removal, and ends because every removal shortens
      // the text.
      for (auto at = types.find(qualifier); at != std::string::npos; at = types.find(qualifier)) {
        types.erase(at, qualifier.size());
      }
    }
    // Spaces go last and everywhere: "const vantora::model::Model&, bool" ends as
    // "constModel&,bool". The result serves for comparison alone, so it does not matter that const
    // runs into the type.
    types.erase(std::remove(types.begin(), types.end(), ' '), types.end());
    return types;
  }

  // Reads the list that the binding generator writes at build time, one function per line with
  // four columns separated by tabs. Lines with another number of columns are passed over; the
  // caller's check on the total catches a list that came out nearly empty.
  std::vector<ModelFunction> modelFunctions() {
    std::vector<ModelFunction> functions;
    std::istringstream lines(
      readText(path(binaryDir()) / "sdk/roriruveru/generated/roriruveru/bindings/ModelClassFunctions.txt"));
    for (std::string line; std::getline(lines, line);) {
      std::vector<std::string> columns;
      std::istringstream fields(line);
      for (std::string column; std::getline(fields, column, '\t');) {
        columns.push_back(column);
      }
      if (columns.size() == 4) {
        // Cuts off the enclosing parentheses: "(double, bool)" gives "double, bool", and "()"
        // gives an empty text.
        const std::string parameters = columns[2].substr(1, columns[2].size() - 2);
        functions.push_back({columns[0], columns[1], plainTypes(parameters, columns[0])});
      }
    }
    return functions;
  }

  // One %ignore of the exceptions list, with the comment above its group.
  struct ListedException
  {
    std::string className;
    std::string name;
    std::optional<std::string> parameters;  // empty: every overload
    // Joined from the comment lines above the group, and required not to be empty.
    std::string reason;
    // The line as written, quoted in failure messages so that it can be found in the file.
    std::string line;
  };

  std::vector<ListedException> listedExceptions() {
    // For "%ignore vantora::model::Pump::nodes(const std::string&, unsigned) const;" the captures
    // are Pump, nodes, the list with its parentheses and the list without them. A parameter type
    // that contains parentheses itself does not match.
    static const std::regex ignore(R"(^%ignore vantora::model::(\w+)::(\w+)(\(([^)]*)\))?( const)?;$)");
    std::vector<ListedException> exceptions;
    std::istringstream lines(readText(path(sourceDir()) / "sdk/bindings/roriruveru_unbound.i"));
    std::string reason;
    bool inComment = false;
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("//")) {
        // Comment lines that follow each other form one reason, and substr(2) keeps the space
        // after the slashes, which separates the joined words. A comment that comes after an
        // %ignore starts a new reason.
        reason = inComment ? reason + line.substr(2) : line.substr(2);
        inComment = true;
        continue;
      }
      inComment = false;
      std::smatch match;
      if (std::regex_match(line, match, ignore)) {
        std::optional<std::string> parameters;
        // Tells "no list given" from "empty list given": nodes without parentheses covers every
        // overload, while nodes() covers the one that takes no arguments.
        if (match[3].matched) {
          parameters = plainTypes(match[4], match[1]);
        }
        exceptions.push_back({match[1], match[2], parameters, reason, line});
      } else if (line.empty()) {
        // An empty line ends the group, so an %ignore after it needs a comment of its own.
        reason.clear();
      } else {
        // The file may hold comments, %ignore lines of this form and empty lines. Anything else
        // would escape the comparison with the classes' functions, so it is reported.
        ADD_FAILURE() << "roriruveru_unbound.i holds a line that is no %ignore of a model class's function: " << line;
      }
    }
    return exceptions;
  }

  // What a script sees of each class: its base and the names it defines itself.
  struct BoundClass
  {
    // Name of the base class as the script reports it. It need not be among the known classes; the
    // walk in sees() ends there.
    std::string base;
    std::set<std::string> own;
  };

  // Looks for the name in the class and then in each base in turn, for Pump also in Component and
  // ModelObject. The walk ends at a base that is not in the map, and the set of visited names ends
  // it as well if the bases formed a circle.
  bool sees(const std::map<std::string, BoundClass>& classes, std::string className, const std::string& name) {
    std::set<std::string> seen;
    for (auto it = classes.find(className); it != classes.end() && seen.insert(className).second;
         it = classes.find(className = it->second.base)) {
      if (it->second.own.count(name) != 0) {
        return true;
      }
    }
    return false;
  }

  TEST_P(MeasureBindingsTest, EveryPublicFunctionOfTheModelClassesIsBoundOrListedWithItsReason) {
    const Json::Value reply =
      run("list_bound_members", "ListBoundMembers", model::Model(), Json::Value(Json::objectValue));
    ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
    std::map<std::string, BoundClass> classes;
    for (const auto& line : jsonStrings(reply["info"])) {
      // Each line holds words separated by spaces: the class, its base, then the names it defines
      // itself. "Pump Component nodes motor" makes Component the base and the other two its own.
      std::istringstream words(line);
      std::string name;
      BoundClass bound;
      words >> name >> bound.base;
      for (std::string member; words >> member;) {
        bound.own.insert(member);
      }
      classes[name] = bound;
    }

    const auto functions = modelFunctions();
    // An empty or shortened list would let everything below pass, so the size is checked first.
    ASSERT_GT(functions.size(), 500u) << "the build's list of the model classes' functions";
    auto exceptions = listedExceptions();
    // Runs parallel to the exceptions by index and marks those that matched some function.
    std::vector<bool> used(exceptions.size(), false);
    // Scripts see a name and not its overloads, so functions are counted per class and name. A new
    // entry starts at (0, 0).
    std::map<std::pair<std::string, std::string>, std::pair<int, int>> overloads;  // (all, excepted)
    for (const auto& function : functions) {
      auto& [all, excepted] = overloads[{function.className, function.name}];
      ++all;
      for (std::size_t i = 0; i < exceptions.size(); ++i) {
        const ListedException& exception = exceptions[i];
        if (exception.className == function.className && exception.name == function.name
            && (!exception.parameters || *exception.parameters == function.parameters)) {
          used[i] = true;
          ++excepted;
          // The first match takes the function. An exception that repeats an earlier one therefore
          // stays unused and is reported at the end.
          break;
        }
      }
    }
    std::set<std::string> unboundClasses;
    for (const auto& [function, counts] : overloads) {
      const auto& [className, name] = function;
      // A class that is missing altogether is noted once, instead of failing for each of its
      // functions.
      if (classes.count(className) == 0) {
        unboundClasses.insert(className);
        continue;
      }
      // With three overloads and one excepted the name still has to be seen, in the class or
      // through a base. With two of two excepted the class may not define it itself; its own names
      // are asked here, because a base may well offer a function of the same name.
      if (counts.second < counts.first) {
        EXPECT_TRUE(sees(classes, className, name))
          << className << "::" << name << " is neither bound nor listed in sdk/bindings/roriruveru_unbound.i";
      } else {
        EXPECT_EQ(classes.at(className).own.count(name), 0u)
          << className << "::" << name << " is bound: take it off sdk/bindings/roriruveru_unbound.i";
      }
    }
    std::string unseen;
    for (const auto& name : unboundClasses) {
      unseen += name + " ";
    }
    EXPECT_TRUE(unboundClasses.empty()) << "model classes scripts do not see: " << unseen;
    // Keeps the exceptions honest: each has to match a function that still exists, so a renamed
    // function or a changed parameter list shows up here.
    for (std::size_t i = 0; i < exceptions.size(); ++i) {
      EXPECT_TRUE(used[i]) << exceptions[i].line << " names no public function of a model class";
      EXPECT_FALSE(exceptions[i].reason.empty()) << exceptions[i].line << " has no reason above it";
    }

    // Bound means usable: no wrapper hands a script, or wants from it, an
    // object of a type the script has no class for (an opaque pointer).
    static const std::regex typeName(R"(#define SWIGTYPE_p_(\w+) swig_types\[\d+\])");
    // Types that may appear in the wrappers without a class in scripts. SWIG writes :: as two
    // underscores in these names, and the brackets of a template as T_ and _t.
    static const std::set<std::string> machinery = {"char", "PyObject", "std__invalid_argument", "value_type",
                                                    "size_type", "difference_type", "allocator_type",
                                                    "std__allocatorT_std__string_t",
                                                    "std__vectorT_std__string_std__allocatorT_std__string_t_t"};
    const std::string suffix = GetParam() == ScriptLanguage::Ruby ? "_ruby_wrap.cxx" : "_python_wrap.cxx";
    std::size_t wrappers = 0;
    for (boost::filesystem::directory_iterator it(path(binaryDir()) / "sdk/bindings"), end; it != end; ++it) {
      const std::string file = it->path().filename().string();
      if (!file.ends_with(suffix)) {
        continue;
      }
      ++wrappers;
      const std::string code = readText(it->path().string());
      for (std::sregex_iterator type(code.begin(), code.end(), typeName), done; type != done; ++type) {
        const std::string name = (*type)[1];
        const std::string use = "SWIGTYPE_p_" + name;
        // The search begins behind the #define itself, which would otherwise count as a use of the
        // type.
        const auto after = static_cast<std::size_t>(type->position() + type->length());
        const bool used = code.find(use, after) != std::string::npos;
        // Takes what follows the last double underscore: vantora__model__Space gives Space. A name
        // without one is kept whole.
        const std::string className = name.substr(name.rfind("__") == std::string::npos ? 0 : name.rfind("__") + 2);
        // A vantora type needs a class in scripts; the names in the list and SWIG's own swig__
        // types do not.
        const bool known = machinery.count(name) != 0 || name.starts_with("swig__")
                           || (name.starts_with("vantora__") && classes.count(className) != 0);
        EXPECT_TRUE(!used || known) << file << " passes " << name << " as an object scripts have no class for";
      }
    }
    // Shows that the wrappers were really found and read. The number has to follow when typed
    // modules are added or removed.
    EXPECT_EQ(wrappers, 5u) << "the core module and four typed modules";
  }

  INSTANTIATE_TEST_SUITE_P(Languages, MeasureBindingsTest,
                           ::testing::Values(ScriptLanguage::Ruby, ScriptLanguage::Python),
                           [](const ::testing::TestParamInfo<ScriptLanguage>& info) {
                             // Names each run after its language. gtest accepts letters, digits
                             // and underscores here, so languageName() has to keep to them.
                             return languageName(info.param);
                           });

}  // namespace
}  // namespace vantora::test
