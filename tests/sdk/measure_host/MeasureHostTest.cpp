// Real measures in Ruby and Python, run through the host scripts in their own
// interpreter as the runner starts them; the answers and the saved files are
// checked. A language whose bindings are not built is skipped.

#include "MeasureHostProcess.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "support/BuildPaths.hpp"

#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <json/json.h>

#include <boost/filesystem.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {
namespace {

  const path measuresDir = testMeasuresDir();

  // Each test runs once per language in a scratch folder of its own. The helpers build a request,
  // the host answers it, and the test then looks at the answer, the process output and the files
  // left in the folder.
  class MeasureHostTest : public ::testing::TestWithParam<ScriptLanguage>
  {
   protected:
    void SetUp() override {
      // A skip in SetUp keeps the test body from running, so no test needs to ask for the bindings
      // itself.
      if (auto missing = missingBindings(GetParam())) {
        GTEST_SKIP() << *missing;
      }
    }

    ScriptLanguage language() const { return GetParam(); }

    // A model with two lights definitions and two spaces, one of them with
    // a space type, or with none of these when `withLoads` is false.
    path writeModel(bool withLoads = true) {
      model::Model model;
      if (withLoads) {
        // The levels 100 and 40 add up to 140, and "Corridor Lights" sorts before "Office Lights";
        // tests further down count on both. Changing a name or level here changes what they
        // expect.
        model::LightsDefinition office(model);
        office.setName("Office Lights");
        office.setLightingLevel(100.0);
        model::LightsDefinition corridor(model);
        corridor.setName("Corridor Lights");
        corridor.setLightingLevel(40.0);
        model::Space space(model);
        space.setName("Open Office");
        model::SpaceType type(model);
        type.setName("Office Type");
        space.setSpaceType(type);
        // The second space gets no space type, which gives the reporting test its "no type" line.
        model::Space(model).setName("Store");
      }
      // The name is fixed, so a later call in the same test replaces the model with a fresh one.
      const path file = m_dir / "in.vtm";
      EXPECT_TRUE(saveVtmFile(model, file));
      return file;
    }

    Json::Value request(const std::string& action, const std::string& measure, const std::string& className,
                        const std::string& measureType) const {
      Json::Value request;
      request["action"] = action;
      request["language"] = languageName(language());
      // The same measure folder holds one script per language, for example
      // set_lighting_power/measure.rb and set_lighting_power/measure.py.
      request["script"] = (measuresDir / measure / ("measure." + scriptExtension(language()))).string();
      request["class_name"] = className;
      request["measure_type"] = measureType;
      // This must be the answer.json of the folder the host runs in, because askMeasureHost looks
      // for the answer there and nowhere else.
      request["result_path"] = (m_dir / "answer.json").string();
      return request;
    }

    // Builds a complete run of the lighting measure and writes its input model at once, so the
    // input can be read before the host starts.
    Json::Value lightingRun(const Json::Value& arguments) {
      Json::Value run = request("run", "set_lighting_power", "SetLightingPower", "ModelMeasure");
      run["model_path"] = writeModel().string();
      run["output_model_path"] = outputModel().string();
      run["arguments"] = arguments;
      return run;
    }

    // Whether this file exists after a run is how the tests tell if the host saved a model.
    path outputModel() const { return m_dir / "out.vtm"; }

    // Runs the host; the answer it wrote, or null when it wrote none.
    Json::Value answer(const Json::Value& request) {
      // Each call replaces m_run, so checks on the exit code or the output have to come before the
      // next call.
      return askMeasureHost(language(), request, m_dir.path(), m_run);
    }

    ScratchDir m_dir;
    HostRun m_run;
  };

  TEST_P(MeasureHostTest, ArgumentsDescribeEveryArgumentInOrder) {
    const Json::Value reply = answer(request("arguments", "set_lighting_power", "SetLightingPower", "ModelMeasure"));
    // With no answer the reply is null, its "ok" reads as false and the test stops here with the
    // host's output in the message.
    ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
    const Json::Value& arguments = reply["arguments"];
    // An assertion and not an expectation, since the checks below index up to the fifth entry.
    ASSERT_EQ(arguments.size(), 5u);

    const Json::Value& power = arguments[0];
    EXPECT_EQ(power["name"].asString(), "lighting_power");
    EXPECT_EQ(power["display_name"].asString(), "Lighting Power");
    EXPECT_EQ(power["description"].asString(), "The power of every lights definition.");
    EXPECT_EQ(power["units"].asString(), "W");
    EXPECT_EQ(power["type"].asString(), "Double");
    EXPECT_TRUE(power["required"].asBool());
    EXPECT_FALSE(power["model_dependent"].asBool());
    // An argument without a default leaves the key out; it is not sent as null.
    EXPECT_FALSE(power.isMember("default_value"));

    const Json::Value& scope = arguments[1];
    EXPECT_EQ(scope["type"].asString(), "Choice");
    // Values and display names are two lists matched by position: "all" is shown as "All", "named"
    // as "Named".
    EXPECT_EQ(jsonStrings(scope["choice_values"]), (std::vector<std::string>{"all", "named"}));
    EXPECT_EQ(jsonStrings(scope["choice_display_names"]), (std::vector<std::string>{"All", "Named"}));
    EXPECT_EQ(scope["default_value"].asString(), "all");

    EXPECT_EQ(arguments[2]["type"].asString(), "String");
    EXPECT_FALSE(arguments[2]["required"].asBool());
    EXPECT_EQ(arguments[3]["type"].asString(), "Boolean");
    // The type is checked on its own because asBool would also turn a number 1 into true.
    EXPECT_TRUE(arguments[3]["default_value"].isBool());
    EXPECT_TRUE(arguments[3]["default_value"].asBool());
    EXPECT_EQ(arguments[4]["type"].asString(), "Integer");
    // For the same reason as above: asInt alone would cut 1.5 down to 1 and pass.
    EXPECT_TRUE(arguments[4]["default_value"].isIntegral());
    EXPECT_EQ(arguments[4]["default_value"].asInt(), 1);
  }

  TEST_P(MeasureHostTest, ModelMeasureChangesEveryDefinitionAndSavesTheModel) {
    Json::Value arguments;
    arguments["lighting_power"] = 7.5;
    arguments["passes"] = 2;
    // A name the measure does not declare must not fail the run; it has to end up in exactly one
    // warning that names it.
    arguments["not_an_argument"] = "x";
    const Json::Value run = lightingRun(arguments);
    // The text is taken after lightingRun wrote the model and before the host runs, for the
    // comparison at the end of the test.
    const std::string before = readText(run["model_path"].asString());
    const Json::Value reply = answer(run);

    ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
    EXPECT_EQ(reply["result"].asString(), "Success");
    // A successful answer has no "error" key at all, while the "errors" list is checked for being
    // empty.
    EXPECT_FALSE(reply.isMember("error"));
    EXPECT_EQ(reply["initial_condition"].asString(), "2 lights definitions.");
    EXPECT_EQ(reply["final_condition"].asString(), "Every lights definition draws 7.5 W.");
    EXPECT_EQ(reply["info"].size(), 4u);
    ASSERT_EQ(reply["warnings"].size(), 1u);
    EXPECT_NE(reply["warnings"][0].asString().find("not_an_argument"), std::string::npos);
    EXPECT_TRUE(reply["errors"].empty());

    const Json::Value& values = reply["values"];
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0]["name"].asString(), "definitions_changed");
    EXPECT_EQ(values[0]["type"].asString(), "Integer");
    EXPECT_EQ(values[0]["value"].asInt(), 2);
    EXPECT_EQ(values[1]["type"].asString(), "Double");
    EXPECT_DOUBLE_EQ(values[1]["value"].asDouble(), 7.5);
    EXPECT_EQ(values[1]["units"].asString(), "W");

    vtversion::VersionTranslator translator;
    // Loading the saved file back proves that it is a whole model and not just text with the right
    // number in it.
    const auto saved = translator.loadModel(outputModel());
    ASSERT_TRUE(saved);
    const auto definitions = saved->getConcreteModelObjects<model::LightsDefinition>();
    ASSERT_EQ(definitions.size(), 2u);
    for (const auto& definition : definitions) {
      // The definitions started at 100 and 40, so neither can pass untouched. 7.5 has an exact
      // binary form, which makes plain equality fit here.
      EXPECT_EQ(definition.lightingLevel(), 7.5) << definition.nameString();
    }
    EXPECT_EQ(saved->getConcreteModelObjects<model::Space>().size(), 2u);
    EXPECT_EQ(readText(run["model_path"].asString()), before) << "the input model stays as it was";
  }

  // The typed classes beyond loads and geometry come from modules of their
  // own; a measure finds HVAC objects by type and by class, reads and sets
  // their fields and makes new ones.
  TEST_P(MeasureHostTest, HvacTypedClassesAreFoundReadAndSet) {
    {
      // Two constant volume fans at 500 and 250 Pa, plus a variable volume fan that a search by
      // the constant volume class must not return.
      model::Model model;
      model::FanConstantVolume supply(model);
      supply.setName("Supply Fan");
      supply.setPressureRise(500.0);
      model::FanConstantVolume exhaust(model);
      exhaust.setName("Exhaust Fan");
      exhaust.setPressureRise(250.0);
      model::FanVariableVolume(model).setName("Variable Fan");
      ASSERT_TRUE(saveVtmFile(model, m_dir / "fans.vtm"));
    }
    Json::Value run = request("run", "set_fan_pressure_rise", "SetFanPressureRise", "ModelMeasure");
    run["model_path"] = (m_dir / "fans.vtm").string();
    run["output_model_path"] = outputModel().string();
    // Indexing a key that is not there yet creates it, so this makes the "arguments" object as
    // well.
    run["arguments"]["pressure_rise"] = 320.5;
    const Json::Value reply = answer(run);
    ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
    // 500 + 250 = 750, with the variable volume fan left out of both the count and the sum.
    EXPECT_EQ(reply["initial_condition"].asString(), "2 fans, 750.0 Pa in all.");
    // The order counts in this comparison: the exhaust fan comes first although the supply fan was
    // made first.
    EXPECT_EQ(jsonStrings(reply["info"]), (std::vector<std::string>{"Exhaust Fan: 320.5 Pa.", "Supply Fan: 320.5 Pa."}));
    // The two fans of the input and the one the measure adds.
    EXPECT_EQ(reply["final_condition"].asString(), "3 fans.");

    vtversion::VersionTranslator translator;
    const auto saved = translator.loadModel(outputModel());
    ASSERT_TRUE(saved);
    const auto fans = saved->getConcreteModelObjects<model::FanConstantVolume>();
    ASSERT_EQ(fans.size(), 3u);
    for (const auto& fan : fans) {
      // The new fan is counted above, but its pressure rise is not part of what this test checks.
      if (fan.nameString() != "Added Fan") {
        EXPECT_DOUBLE_EQ(fan.pressureRise(), 320.5) << fan.nameString();
      }
    }
    EXPECT_EQ(saved->getConcreteModelObjects<model::FanVariableVolume>().size(), 1u);
  }

  // One row of the table below: a JSON object that goes in as the run's arguments, and the
  // argument that has to be blamed for the failure.
  struct BadArguments
  {
    const char* label;
    const char* arguments;  // JSON
    const char* named;      // the argument the error names
  };

  TEST_P(MeasureHostTest, ArgumentsMissingOrOfTheWrongTypeFailTheRunBeforeItStarts) {
    // The rows aimed at another argument give lighting_power a plain 5, so that the required
    // argument is there and the fault lies in the one under test. The 5 also shows that a whole
    // number is no type error for a Double, while 2.5 is one for an Integer.
    const std::vector<BadArguments> cases = {
      {"required and missing", R"({"passes": 1})", "lighting_power"},
      {"required and null", R"({"lighting_power": null})", "lighting_power"},
      {"text for a number", R"({"lighting_power": "bright"})", "lighting_power"},
      {"bool for a number", R"({"lighting_power": true})", "lighting_power"},
      {"fraction for an integer", R"({"lighting_power": 5, "passes": 2.5})", "passes"},
      {"number for a bool", R"({"lighting_power": 5, "report_count": 1})", "report_count"},
      {"no such choice", R"({"lighting_power": 5, "scope": "sideways"})", "scope"},
    };
    for (const auto& bad : cases) {
      SCOPED_TRACE(bad.label);
      // All rows share one scratch folder, so a model saved by an earlier row would spoil the
      // check at the end of this one.
      boost::filesystem::remove(outputModel());
      const Json::Value reply = answer(lightingRun(parseJson(bad.arguments)));
      // Without this a host that wrote nothing would pass the next line, because a null reply also
      // reads as not ok.
      ASSERT_TRUE(reply.isObject()) << m_run.output;
      EXPECT_FALSE(reply["ok"].asBool());
      EXPECT_EQ(reply["result"].asString(), "Fail");
      // The quotes are part of the search, so the name has to appear as a quoted argument and not
      // merely as a word in the message.
      EXPECT_NE(reply["error"].asString().find(std::string("'") + bad.named + "'"), std::string::npos)
        << reply["error"].asString();
      EXPECT_TRUE(reply["info"].empty()) << "the measure never ran";
      EXPECT_FALSE(boost::filesystem::exists(outputModel()));
    }
  }

  // A measure that edits what its argument names, in either language.
  const char* const editingMeasurePython = R"PY(import vantora


class EditOnRequest(vantora.measure.ModelMeasure):
    def name(self):
        return "Edit On Request"

    def arguments(self, model):
        args = vantora.measure.VTArgumentVector()
        args.append(vantora.measure.VTArgument.makeStringArgument("edit", True))
        return args

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        edit = runner.getStringArgumentValue("edit", user_arguments)
        definitions = sorted(model.getLightsDefinitions(), key=lambda d: d.nameString())
        runner.registerValue("power", sum(d.lightingLevel() for d in definitions))
        if edit == "rename":
            definitions[0].setName("Renamed Lights")
        elif edit == "set":
            definitions[0].setLightingLevel(12345.5)
        elif edit == "add":
            vantora.model.LightsDefinition(model).setName("Added Lights")
        elif edit == "remove":
            definitions[0].remove()
        return True


EditOnRequest().registerWithApplication()
)PY";

  // The Ruby twin of the measure above, with the same edits under the same names, so one table of
  // cases serves both. Both register the power sum before they edit, and both pick the first
  // definition by name, which is "Corridor Lights". An edit named "none" matches no branch; the
  // closing true is needed because the case would then give nil as the method's result.
  const char* const editingMeasureRuby = R"RB(class EditOnRequest < Vantora::Measure::ModelMeasure
  def name
    'Edit On Request'
  end

  def arguments(_model)
    args = Vantora::Measure::VTArgumentVector.new
    args << Vantora::Measure::VTArgument.makeStringArgument('edit', true)
    args
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    edit = runner.getStringArgumentValue('edit', user_arguments)
    definitions = model.getLightsDefinitions.sort_by(&:nameString)
    runner.registerValue('power', definitions.sum(&:lightingLevel))
    case edit
    when 'rename' then definitions[0].setName('Renamed Lights')
    when 'set' then definitions[0].setLightingLevel(12345.5)
    when 'add' then Vantora::LightsDefinition.new(model).setName('Added Lights')
    when 'remove' then definitions[0].remove
    end
    true
  end
end

EditOnRequest.new.registerWithApplication
)RB";

  // A model that only was read is not saved back: the caller keeps its own.
  // Any change, of a field, a name or the set of objects, is saved.
  TEST_P(MeasureHostTest, OnlyAChangedModelIsSavedBack) {
    // One edit and the traces it leaves in the text of the saved file. The texts of the "none" row
    // are not looked at, since that row ends before the file is read.
    struct Case
    {
      std::string edit;
      std::string inSaved;     // text the saved model holds
      std::string notInSaved;  // text it no longer holds
    };
    // The edits hit the first definition by name, so "remove" takes "Corridor Lights" away and
    // leaves "Office Lights", and "set" changes the corridor's 40 to 12345.5.
    const std::vector<Case> cases = {
      {"none", "", ""},
      {"rename", "Renamed Lights", ""},
      {"set", "12345.5", ""},
      {"add", "Added Lights", ""},
      {"remove", "Office Lights", "Corridor Lights"},
    };
    // The script is written once into the scratch folder and serves every case; only the "edit"
    // argument differs between runs.
    const path script = m_dir / ("edit_on_request." + scriptExtension(language()));
    writeText(script, language() == ScriptLanguage::Python ? editingMeasurePython : editingMeasureRuby);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.edit);
      // Needed for the "none" case above all, which passes only when no saved model is there.
      boost::filesystem::remove(outputModel());
      // The measure name is left blank because the script path built from it is replaced on the
      // next line.
      Json::Value run = request("run", "", "EditOnRequest", "ModelMeasure");
      run["script"] = script.string();
      // A fresh model for each case keeps the edits from building on one another.
      run["model_path"] = writeModel().string();
      run["output_model_path"] = outputModel().string();
      run["arguments"]["edit"] = c.edit;
      const Json::Value reply = answer(run);
      ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
      EXPECT_EQ(reply["result"].asString(), "Success");
      ASSERT_EQ(reply["values"].size(), 1u);
      // 40 + 100 = 140 for each edit, even "set" and "remove", as the sum is taken before the
      // change. It also shows that a run that saves no model still reports its values.
      EXPECT_DOUBLE_EQ(reply["values"][0]["value"].asDouble(), 140.0);
      if (c.edit == "none") {
        // The answer says so openly, so a caller can tell a model left alone from one that failed
        // to be saved.
        EXPECT_TRUE(reply["unchanged"].asBool());
        EXPECT_FALSE(boost::filesystem::exists(outputModel()));
        continue;
      }
      // For a changed model the key is absent, not false.
      EXPECT_FALSE(reply.isMember("unchanged"));
      ASSERT_TRUE(boost::filesystem::exists(outputModel()));
      const std::string saved = readText(outputModel().string());
      EXPECT_NE(saved.find(c.inSaved), std::string::npos);
      if (!c.notInSaved.empty()) {
        EXPECT_EQ(saved.find(c.notInSaved), std::string::npos);
      }
    }
  }

  TEST_P(MeasureHostTest, NotApplicableAndRegisteredErrorsSaveNothing) {
    {
      SCOPED_TRACE("no lights definitions: not applicable");
      Json::Value run = request("run", "set_lighting_power", "SetLightingPower", "ModelMeasure");
      // The model has no lights definitions while the power of 5 is valid, so the empty model is
      // the one reason left for not running.
      run["model_path"] = writeModel(false).string();
      run["output_model_path"] = outputModel().string();
      run["arguments"]["lighting_power"] = 5;
      const Json::Value reply = answer(run);
      // Not applicable counts as a good outcome: "ok" is true although nothing is saved.
      EXPECT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
      EXPECT_EQ(reply["result"].asString(), "NA");
      EXPECT_EQ(jsonStrings(reply["info"]), std::vector<std::string>{"The model has no lights definitions."});
      EXPECT_FALSE(boost::filesystem::exists(outputModel()));
    }
    {
      SCOPED_TRACE("a negative power: the measure registers an error and answers false");
      Json::Value arguments;
      // -1 is a proper Double, so it gets past the argument checks and it is the measure itself
      // that turns it down.
      arguments["lighting_power"] = -1;
      const Json::Value reply = answer(lightingRun(arguments));
      EXPECT_FALSE(reply["ok"].asBool()) << m_run.output;
      EXPECT_EQ(reply["result"].asString(), "Fail");
      // What the measure registers goes into the "errors" list, unlike the single "error" text
      // that the argument checks give.
      ASSERT_EQ(reply["errors"].size(), 1u);
      EXPECT_NE(reply["errors"][0].asString().find("negative"), std::string::npos);
      // Nothing is removed between the two blocks, so this also relies on the first one having
      // saved no model.
      EXPECT_FALSE(boost::filesystem::exists(outputModel()));
    }
  }

  TEST_P(MeasureHostTest, EnergyPlusMeasureAddsItsOutputRequestToTheSavedInputFile) {
    const path input = m_dir / "in.idf";
    // A small input with no output variable in it, which makes the counts go from 0 to 1.
    writeText(input, "Version,23.2;\nTimestep,4;\n");
    Json::Value run = request("run", "add_output_variable", "AddOutputVariable", "EnergyPlusMeasure");
    // An EnergyPlus measure gets its input and output under the workspace keys, where a model
    // measure has model_path and output_model_path.
    run["workspace_path"] = input.string();
    run["output_workspace_path"] = (m_dir / "out.idf").string();
    run["arguments"]["reporting_frequency"] = "Timestep";
    const Json::Value reply = answer(run);
    ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
    EXPECT_EQ(reply["result"].asString(), "Success");
    EXPECT_EQ(reply["initial_condition"].asString(), "0 output variables.");
    EXPECT_EQ(reply["final_condition"].asString(), "1 output variables.");

    // The file is read back as an EnergyPlus input, so the checks below are on parsed objects and
    // not on text.
    const auto saved = IdfFile::load(m_dir / "out.idf", IddFileType::EnergyPlus);
    ASSERT_TRUE(saved);
    const auto requests = saved->getObjectsByType(IddObjectType::Output_Variable);
    ASSERT_EQ(requests.size(), 1u);
    // Fields count from 0, so 1 and 2 are the second and third. An absent field becomes an empty
    // string and fails the comparison instead of breaking the test.
    EXPECT_EQ(requests[0].getString(1).value_or(""), "Zone Mean Air Temperature");
    EXPECT_EQ(requests[0].getString(2).value_or(""), "Timestep");
    // The object that was in the input has to survive the save.
    EXPECT_EQ(saved->getObjectsByType(IddObjectType::Timestep).size(), 1u);
  }

  // The engine has no escape for ',', ';' or '!': a name a measure sets with
  // one is saved whole, as the export writes it, and what names the zone follows.
  TEST_P(MeasureHostTest, EnergyPlusMeasureSettingANameWithSeparatorsSavesItWhole) {
    const path input = m_dir / "in.idf";
    // Two zones are given the same new name, and the infiltration object refers to the first of
    // them by its old name, Office.
    writeText(input, "Version,22.2;\nZone,Office;\nZone,Store;\n"
                     "ZoneInfiltration:DesignFlowRate,Leak,Office,Always On,Flow/Zone,0.1;\n");
    Json::Value run = request("run", "name_zones", "NameZones", "EnergyPlusMeasure");
    run["workspace_path"] = input.string();
    run["output_workspace_path"] = (m_dir / "out.idf").string();
    // The name holds all three separators. Written as it is, the comma would start a new field,
    // the semicolon would end the object and the exclamation mark would turn the rest into a
    // comment.
    run["arguments"]["zone_name"] = "Office, North; Level 2 ! east";
    const Json::Value reply = answer(run);
    ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;

    const auto saved = IdfFile::load(m_dir / "out.idf", IddFileType::EnergyPlus);
    ASSERT_TRUE(saved);
    // One Version, two Zones and one infiltration object make four; a name broken at its semicolon
    // would upset this count.
    EXPECT_EQ(saved->objects().size(), 4u);  // with its Version
    const auto zones = saved->getObjectsByType(IddObjectType::Zone);
    ASSERT_EQ(zones.size(), 2u);
    // Each separator becomes an underscore and the spaces around it stay: "Office, North" turns
    // into "Office_ North".
    EXPECT_EQ(zones[0].nameString(), "Office_ North_ Level 2 _ east");
    // The second zone asked for the same name and gets " 2" at its end, so the two stay distinct.
    EXPECT_EQ(zones[1].nameString(), "Office_ North_ Level 2 _ east 2");
    const auto leaks = saved->getObjectsByType(IddObjectType::ZoneInfiltration_DesignFlowRate);
    ASSERT_EQ(leaks.size(), 1u);
    // The reference was to Office and now holds the first zone's new name, without the " 2".
    EXPECT_EQ(leaks[0].getString(1).value_or(""), "Office_ North_ Level 2 _ east");
  }

  // An input file of a release the reader cannot bring to ours is no input
  // to work on: the measure is not run on it, and nothing is saved.
  TEST_P(MeasureHostTest, EnergyPlusMeasureOnAnInputOfAnUnknownReleaseFailsAndSavesNothing) {
    const path input = m_dir / "in.idf";
    // Apart from the version and the input's text this is the request that succeeds in the output
    // variable test above, so the release is what makes it fail.
    writeText(input, "Version,8.4;\nTimestep,4;\n");
    Json::Value run = request("run", "add_output_variable", "AddOutputVariable", "EnergyPlusMeasure");
    run["workspace_path"] = input.string();
    run["output_workspace_path"] = (m_dir / "out.idf").string();
    run["arguments"]["reporting_frequency"] = "Timestep";
    const Json::Value reply = answer(run);
    EXPECT_FALSE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
    // The error must speak of loading, which tells this failure from one inside the measure.
    EXPECT_NE(reply["error"].asString().find("could not be loaded"), std::string::npos) << reply.toStyledString();
    EXPECT_FALSE(boost::filesystem::exists(m_dir / "out.idf"));
  }

  TEST_P(MeasureHostTest, ReportingMeasureWritesItsReportIntoItsRunFolder) {
    const path runDir = m_dir / "reports" / "html_report";
    // The folder is made before the run and lies below the host's working folder.
    boost::filesystem::create_directories(runDir);
    Json::Value run = request("run", "html_report", "HtmlReport", "ReportingMeasure");
    run["model_path"] = writeModel().string();
    run["run_dir"] = runDir.string();
    // Nothing in this test writes that file; the request just carries its path.
    run["sql_path"] = (m_dir / "eplusout.sql").string();
    run["arguments"]["title"] = "Zones & Spaces";
    const Json::Value reply = answer(run);
    ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString() << m_run.output;
    EXPECT_EQ(reply["result"].asString(), "Success");
    // The report is looked for in run_dir and not in the working folder, where the host process
    // itself runs.
    const std::string report = readText(runDir / "report.html");
    EXPECT_NE(report.find("<h1>Zones & Spaces</h1>"), std::string::npos) << report;
    // The two spaces come from writeModel, one with a space type and one without, so both forms of
    // the line are covered.
    EXPECT_NE(report.find("<li>Open Office (Office Type)</li>"), std::string::npos) << report;
    EXPECT_NE(report.find("<li>Store (no type)</li>"), std::string::npos) << report;
    ASSERT_EQ(reply["values"].size(), 2u);
    EXPECT_EQ(reply["values"][0]["value"].asInt(), 2);
    EXPECT_EQ(reply["values"][1]["type"].asString(), "Boolean");
    EXPECT_TRUE(reply["values"][1]["value"].asBool());
  }

  TEST_P(MeasureHostTest, AMeasureThatRaisesFailsWithItsExceptionAndSavesNothing) {
    Json::Value run = request("run", "raising_measure", "RaisingMeasure", "ModelMeasure");
    run["model_path"] = writeModel().string();
    run["output_model_path"] = outputModel().string();
    const Json::Value reply = answer(run);
    // Stops a null reply here, since it would read as not ok and satisfy the next check.
    ASSERT_TRUE(reply.isObject()) << m_run.output;
    EXPECT_FALSE(reply["ok"].asBool());
    EXPECT_EQ(reply["result"].asString(), "Fail");
    // Ruby and Python both call this exception RuntimeError, so one text serves both languages.
    EXPECT_EQ(reply["error"].asString(), "RuntimeError: the measure broke on purpose");
    EXPECT_EQ(jsonStrings(reply["info"]), std::vector<std::string>{"About to fail."}) << "records before the raise stay";
    EXPECT_FALSE(boost::filesystem::exists(outputModel()));
    // This looks at the run above and has to stay ahead of the next answer call, which replaces
    // m_run.
    EXPECT_NE(m_run.output.find("the measure broke on purpose"), std::string::npos) << "the trace goes to the log";

    // Here another class of the same script raises while its arguments are being listed, so that
    // action has to turn an exception into an answer too.
    const Json::Value arguments = answer(request("arguments", "raising_measure", "RaisingArguments", "ModelMeasure"));
    EXPECT_FALSE(arguments["ok"].asBool());
    const std::string expected =
      language() == ScriptLanguage::Ruby ? "ArgumentError: no arguments today" : "ValueError: no arguments today";
    EXPECT_EQ(arguments["error"].asString(), expected);
  }

  TEST_P(MeasureHostTest, BadRequestsAreAnsweredWithAClearError) {
    // One faulty request and a part of the error it must give. A script path is written without
    // its extension, which is added for the language under test.
    struct Case
    {
      const char* label;
      const char* className;
      const char* measureType;
      const char* script;  // empty: the measure's own
      const char* expected;
    };
    // Each row spoils one thing and leaves the rest right: the class name, the measure type or the
    // script path.
    const std::vector<Case> cases = {
      {"unknown class", "NoSuchMeasure", "ModelMeasure", "", "defines no class named 'NoSuchMeasure'"},
      {"wrong base", "SetLightingPower", "ReportingMeasure", "", "is no ReportingMeasure"},
      {"missing script", "SetLightingPower", "ModelMeasure", "/nonexistent/measure", "does not exist"},
    };
    for (const auto& bad : cases) {
      SCOPED_TRACE(bad.label);
      // Listing the arguments is enough to reach these errors, so no model has to be written.
      Json::Value arguments = request("arguments", "set_lighting_power", bad.className, bad.measureType);
      if (*bad.script != '\0') {
        arguments["script"] = std::string(bad.script) + "." + scriptExtension(language());
      }
      const Json::Value reply = answer(arguments);
      ASSERT_TRUE(reply.isObject()) << m_run.output;
      EXPECT_FALSE(reply["ok"].asBool());
      EXPECT_NE(reply["error"].asString().find(bad.expected), std::string::npos) << reply["error"].asString();
    }
    {
      SCOPED_TRACE("a model that cannot be loaded");
      Json::Value run = request("run", "set_lighting_power", "SetLightingPower", "ModelMeasure");
      // No model is written in this test, so the path leads nowhere, and the error has to name the
      // file that was asked for.
      run["model_path"] = (m_dir / "missing.vtm").string();
      run["arguments"]["lighting_power"] = 1;
      const Json::Value reply = answer(run);
      EXPECT_EQ(reply["result"].asString(), "Fail");
      EXPECT_NE(reply["error"].asString().find("missing.vtm"), std::string::npos) << reply["error"].asString();
    }
    {
      SCOPED_TRACE("no place for the answer: a failing exit and no answer");
      Json::Value nowhere = request("arguments", "set_lighting_power", "SetLightingPower", "ModelMeasure");
      // Without result_path the host cannot report its own failure in a file, so the exit code and
      // the output are all that is left.
      nowhere.removeMember("result_path");
      // The runs before this one left an answer.json in the folder; the reply is null because
      // askMeasureHost removes it before starting the host.
      EXPECT_TRUE(answer(nowhere).isNull());
      // This differs from the failures above, which were answered and for that reason had to exit
      // with 0.
      EXPECT_NE(m_run.exitCode, 0);
      EXPECT_NE(m_run.output.find("result_path"), std::string::npos) << m_run.output;
    }
  }

  // The function at the end names each instance by its language, so a test shows up with /Ruby or
  // /Python after its name instead of /0 or /1. Such names must be unique and made of plain
  // letters, digits or underscores.
  INSTANTIATE_TEST_SUITE_P(Languages, MeasureHostTest, ::testing::Values(ScriptLanguage::Ruby, ScriptLanguage::Python),
                           [](const auto& info) { return languageName(info.param); });

}  // namespace
}  // namespace vantora::test
