// What docs/measure-writing.md shows besides the measures' code, taken from
// the document as it stands: the measure.xml it shows is read by the SDK's
// own reader as the document says, the folders and workflow file it lays out
// run through the real program in Ruby and Python, it names every key of a
// workflow file, and `vantora run --help` points to it; the scripts of your
// own it shows run as it says, and what it and docs/limitations.md say of
// the scripts' errors, a space's figures and the engine input holds.

#include "EngineProcess.hpp"
#include "MeasureHost.hpp"
#include "RunTestSupport.hpp"
#include "ScriptHostTestSupport.hpp"
#include "VantoraProcess.hpp"
#include "WorkflowRunner.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"
#include "support/BuildPaths.hpp"

#include <roriruveru/model/constructions/SimpleGlazing.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>

#include <boost/algorithm/string/replace.hpp>
#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::test;
namespace fs = boost::filesystem;

namespace {

// A file that cannot be read gives an empty text, so the searches for phrases in it fail as test
// failures instead of throwing.
std::string documentText(const std::string& name) {
  return filetypes::readFile(path(sourceDir()) / "docs" / name).value_or("");
}

std::string guideText() {
  return documentText("measure-writing.md");
}

// `text` with each run of blanks and line ends as one space, so that a
// phrase is found however the document wraps it.
std::string flat(const std::string& text) {
  // Reading word by word drops blanks at both ends and shrinks every run between words, so "a\n
  // b" becomes "a b". Phrases searched for in the result must be written with single spaces too.
  std::istringstream words(text);
  std::string result;
  for (std::string word; words >> word;) {
    result += (result.empty() ? "" : " ") + word;
  }
  return result;
}

// The code block that follows the line "<!-- example: NAME -->" in the guide.
std::string exampleOf(const std::string& name) {
  // The marker must be the whole line, without indentation. Lines between it and the opening fence
  // are passed over, the fence's language tag is ignored, and the block is returned at the closing
  // fence. A missing marker or an unclosed block gives an empty string, which callers check so as
  // to report that the guide shows no such example.
  std::istringstream lines(guideText());
  bool marked = false;
  bool inBlock = false;
  std::string block;
  for (std::string line; std::getline(lines, line);) {
    if (line == "<!-- example: " + name + " -->") {
      marked = true;
    } else if (marked && line.starts_with("```")) {
      if (inBlock) {
        return block;
      }
      inBlock = true;
    } else if (inBlock) {
      block += line + "\n";
    }
  }
  return {};
}

// The guide's lighting measure in `folder`: the measure.xml it shows, with
// the script of tests/data/measures.
void writeGuideMeasure(const path& folder, const std::string& xml, const std::string& script = "measure.py") {
  writeText(folder / "measure.xml", xml);
  // Overwriting is needed because one test writes the same folder several times with different
  // XML.
  fs::copy_file(path(testDataDir()) / "measures" / "set_lighting_power_density" / script, folder / script,
                fs::copy_options::overwrite_existing);
}

}  // namespace

TEST(MeasureWritingGuide, itsMeasureXmlIsReadAsItSays) {
  // The XML comes from the guide while the expected values are written out below, so a change to
  // the example has to be matched here.
  const std::string xml = exampleOf("measure.xml");
  ASSERT_FALSE(xml.empty()) << "the guide shows no measure.xml";
  ScratchDir dir;
  const path folder = dir / "set_lighting_power_density";
  writeGuideMeasure(folder, xml);
  const auto measure = QMXMeasure::load(folder);
  ASSERT_TRUE(measure);
  // Looked at before the fields, so that a measure the reader objects to shows its own error
  // instead of a row of mismatches.
  ASSERT_FALSE(measure->error()) << *measure->error();
  EXPECT_EQ(measure->name(), "set_lighting_power_density");
  EXPECT_EQ(measure->className(), "SetLightingPowerDensity");
  EXPECT_EQ(measure->displayName(), "Set Lighting Power Density");
  EXPECT_EQ(measure->measureType(), MeasureType::ModelMeasure);
  EXPECT_EQ(measure->language(), MeasureLanguage::Python);
  EXPECT_EQ(measure->taxonomyTag(), "Electric Lighting.Lighting Equipment");
  EXPECT_EQ(measure->intendedSoftwareTools(), std::vector<std::string>{"Apply Measure Now"});
  ASSERT_EQ(measure->arguments().size(), 1u);
  const QMXMeasureArgument& density = measure->arguments()[0];
  EXPECT_EQ(density.name(), "watts_per_area");
  EXPECT_EQ(density.type(), measure::VTArgumentType::Double);
  EXPECT_EQ(density.units().value_or(""), "W/m2");
  EXPECT_TRUE(density.required());
  // The host must choose the Python script that goes with the language the XML declares.
  EXPECT_EQ(cli::MeasureHost::scriptOf(*measure), folder / "measure.py");

  // Without its type or its language the measure has the error the guide
  // quotes, whatever script its folder holds.
  const std::string guide = flat(guideText());
  for (const std::string element : {"measure_type", "language"}) {
    SCOPED_TRACE(element);
    writeGuideMeasure(folder, withoutElement(xml, element));
    // Built by the constructor, not by `load`, to get a measure object whose error can be read
    // even though its XML lacks an element.
    const QMXMeasure untyped(folder);
    ASSERT_TRUE(untyped.error());
    const std::string error = *untyped.error();
    const std::string lacking = "has no <" + element + ">; it takes ";
    ASSERT_NE(error.find(lacking), std::string::npos) << error;
    // Both errors are checked for naming the element, but only the one on `language` is looked up
    // in the guide. The search starts at "has no", which leaves out whatever the message says
    // before it, such as text that depends on the scratch folder.
    if (element == "language") {
      EXPECT_NE(guide.find(error.substr(error.find(lacking))), std::string::npos)
        << "the guide quotes another error than " << error;
    }
  }
}

namespace {

// Every member name in `value`, but the argument names a step gives.
void collectKeys(const Json::Value& value, std::set<std::string>& keys) {
  // Walks arrays and objects to any depth. The key "arguments" itself is collected, but not what
  // is inside it: those names belong to a measure and not to the file format.
  if (value.isArray()) {
    for (const auto& entry : value) {
      collectKeys(entry, keys);
    }
  } else if (value.isObject()) {
    for (const auto& name : value.getMemberNames()) {
      keys.insert(name);
      if (name != "arguments") {
        collectKeys(value[name], keys);
      }
    }
  }
}

}  // namespace

// What the SDK writes of a workflow that has everything, a run's results too.
TEST(MeasureWritingGuide, namesEveryKeyOfAWorkflowFile) {
  const WorkflowJSON workflow = workflowWithEveryKey();
  std::set<std::string> keys;
  collectKeys(test::parseJson(workflow.string()), keys);
  const std::string guide = guideText();
  // The backticks belong to the search, so a key must appear as code of its own; the same word in
  // running text or inside a longer name does not count.
  for (const auto& key : keys) {
    EXPECT_NE(guide.find("`" + key + "`"), std::string::npos) << "the guide does not name " << key;
  }
  // Guards the loop above, which would pass with nothing to look for if the workflow lost most of
  // its keys.
  EXPECT_GE(keys.size(), 20u);
}

// Each section the help names is one of the guide's.
TEST(MeasureWritingGuide, runHelpPointsToItsSections) {
  std::ostringstream out;
  std::ostringstream err;
  // Called inside the test process with string streams for its output, so no program has to be
  // started to read the help.
  ASSERT_EQ(cli::runCommand({"--help"}, false, cli::BuiltInMeasures::standard(), out, err), 0);
  const std::string help = flat(out.str());
  EXPECT_NE(help.find("docs/measure-writing.md"), std::string::npos) << help;
  const std::string guide = guideText();
  std::set<std::string> sections;
  // The raw string needs the delimiter `re` because the pattern itself contains a parenthesis
  // followed by a quote. Group 1 is the section's name without its quotes.
  const std::regex named(R"re(section "([^"]+)")re");
  for (std::sregex_iterator it(help.begin(), help.end(), named), end; it != end; ++it) {
    sections.insert((*it)[1]);
    // Searches the guide with its line ends kept, so that the name must be a whole second-level
    // heading and not just words in a paragraph.
    EXPECT_NE(guide.find("\n## " + (*it)[1].str() + "\n"), std::string::npos) << (*it)[1];
  }
  // The set is compared as a whole: a section the help stops naming fails here, and so does an
  // additional one.
  EXPECT_EQ(sections, (std::set<std::string>{"The measure folder", "The workflow file"}));
}

// A run clears out.vtw, run/ and reports/ beside the workflow where a run
// made them, one run at a time: both the help and the guide say how a run
// knows them and warn not to keep files there.
TEST(MeasureWritingGuide, itAndTheHelpSayWhatARunRemoves) {
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(cli::runCommand({"--help"}, false, cli::BuiltInMeasures::standard(), out, err), 0);
  const std::string help = flat(out.str());
  // The help is flattened first, so these phrases match wherever its lines break. Each must stand
  // there word for word, so changing the wording means changing the list as well.
  for (const char* said : {"removes out.vtw and all of run/ and reports/ beside the workflow",
                           "keep no files of your own there", "is refused as no workflow, with nothing removed",
                           "a run writes a .vantora-run file into run/ and reports/ before anything else",
                           "a run/, reports/ or out.vtw without that is named and the run refused, with nothing removed",
                           "a .vtw file that is no workflow is a failed run of it: an out.vtw of an earlier run beside "
                           "it is removed",
                           "One run at a time works in a folder"}) {
    EXPECT_NE(help.find(said), std::string::npos) << said << " in:\n" << help;
  }
  const std::string guide = flat(guideText());
  // The guide says the same with Markdown backticks around file names, so its phrases need a list
  // of their own.
  for (const char* said : {"removes `out.vtw` and all of `run/` and `reports/` beside the workflow file",
                           "keep no files of your own", "refused as no workflow: nothing is removed or written",
                           "with `-m`, only `run/in.vtm`, `run/run.log` and `out.vtw`, and no `reports/`",
                           "every run writes a `.vantora-run` file into `run/` and `reports/` before anything else",
                           "without it is named, and the run is refused with nothing removed",
                           "a `.vtw` file that is no workflow counts as a failed run of it, so an `out.vtw` an earlier "
                           "run left beside it is removed",
                           "One run at a time works in a folder"}) {
    EXPECT_NE(guide.find(said), std::string::npos) << said;
  }
}

namespace {

// The guide's folders, laid out as it shows them and run by the real
// program; in Ruby the measure.xml names Ruby and measure.rb, as it says.
class MeasureWritingGuideRun : public ::testing::TestWithParam<MeasureLanguage>
{
 protected:
  // Skips each test of this fixture when the language's bindings were not built, and gives the
  // reason.
  void SetUp() override {
    if (const auto why = missingBindings(GetParam())) {
      GTEST_SKIP() << *why;
    }
  }

  bool ruby() const { return GetParam() == MeasureLanguage::Ruby; }

  // The guide shows the XML for Python; for Ruby the language and the file name are both swapped,
  // since the two have to agree. `replace_all` changes nothing where the text is not found, so a
  // differently written example would stay Python.
  std::string measureXml() const {
    std::string xml = exampleOf("measure.xml");
    if (ruby()) {
      boost::algorithm::replace_all(xml, "<language>Python</language>", "<language>Ruby</language>");
      boost::algorithm::replace_all(xml, "<filename>measure.py</filename>", "<filename>measure.rb</filename>");
    }
    return xml;
  }

  // office/ with the workflow, the seed and the weather file; my_measures/ with the measure.
  void layOut(const std::string& xml) {
    // The ASSERTs in here leave only this helper; the calling test goes on and then fails on what
    // was not written.
    const std::string workflow = exampleOf("workflow.vtw");
    ASSERT_FALSE(workflow.empty()) << "the guide shows no workflow.vtw";
    writeText(workflowFile(), workflow);
    ASSERT_TRUE(saveVtmFile(model::exampleModel(), m_dir / "office" / "office.vtm"));
    writeText(weatherFile(), "");
    writeGuideMeasure(m_dir / "my_measures" / "set_lighting_power_density", xml, ruby() ? "measure.rb" : "measure.py");
  }

  path scriptFile() const {
    return m_dir / "my_measures" / "set_lighting_power_density" / (ruby() ? "measure.rb" : "measure.py");
  }
  path workflowFile() const { return m_dir / "office" / "workflow.vtw"; }
  path weatherFile() const { return m_dir / "office" / "files" / "USA_IL_Chicago.epw"; }

  // The exit code of `vantora run` with `options` before "-w", and its output in `out`.
  int run(const std::vector<std::string>& options, std::string& out) {
    std::vector<std::string> args{"run"};
    args.insert(args.end(), options.begin(), options.end());
    args.insert(args.end(), {"-w", workflowFile().string()});
    VantoraProcess vantora(m_dir, args, {"ENERGYPLUS_EXE_PATH=" + std::string(standInEngine)});
    const auto code = vantora.waitForExit(std::chrono::seconds(120));
    out = vantora.standardOutput() + vantora.standardError();
    // A run that did not end within the time gives -1, which matches neither the 0 nor the 1 the
    // tests expect.
    return code.value_or(-1);
  }

  // Runs a command line as the guide writes it ("PYTHONPATH=<bindings>
  // python3 ...", "ruby -I <bindings>/ruby ..."), with the interpreter this
  // build chose and its bindings; the exit code, and what it wrote in `output`.
  int runCommandLine(const std::string& commandLine, std::vector<std::string>& output) const {
    // The interpreters and the bindings folder come from the settings, so a command line written
    // for a reader's machine works with this build.
    const cli::MeasureHostSettings settings = cli::MeasureHostSettings::standard();
    std::istringstream words(commandLine);
    cli::ChildProcess child;
    for (std::string word; words >> word;) {
      // Replaced after the line was split at blanks, so a bindings folder with a space in its path
      // remains one argument. Quotes in the command line have no special meaning here.
      boost::algorithm::replace_all(word, "<bindings>", settings.bindingsDir.string());
      // A leading assignment goes into the child's environment, as a shell would do it. The first
      // word after that becomes the program and the rest its arguments.
      if (word.starts_with("PYTHONPATH=")) {
        child.environment["PYTHONPATH"] = word.substr(word.find('=') + 1);
      } else if (child.program.empty()) {
        // The two interpreters' names are exchanged for the configured paths; any other program is
        // taken as written.
        child.program = word == "ruby" ? settings.ruby : word == "python3" ? settings.python : toPath(word);
      } else {
        child.arguments.push_back(word);
      }
    }
    return runToEnd(child, output);
  }

  // A measure of the run's language in `folder`: `script`, defining `className`.
  void installMeasure(const path& folder, const std::string& className, const MeasureType& type,
                      const std::string& script) const {
    // `writeScriptMeasure` supplies a complete folder with the class name "StandInMeasure" and a
    // dummy script. Both are then replaced, so that the XML names the class that `script` defines.
    writeScriptMeasure(folder, "unused", type, GetParam());
    std::string xml = filetypes::readFile(folder / "measure.xml").value_or("");
    boost::algorithm::replace_all(xml, "StandInMeasure", className);
    writeText(folder / "measure.xml", xml);
    writeText(folder / (ruby() ? "measure.rb" : "measure.py"), script);
  }

  // The exit code of `child`, or -1 when it did not end by itself; what it wrote in `output`.
  int runToEnd(cli::ChildProcess child, std::vector<std::string>& output) const {
    // `child` is a copy, so setting these does not change the caller's. Running in the scratch
    // folder lets a command line from the guide name its files without a path.
    child.workingDir = m_dir.path();
    child.timeout = std::chrono::seconds(60);
    const cli::EngineOutcome outcome = cli::runChild(child, [&output](const std::string& line) {
      output.push_back(line);
    });
    // Only a child that started, stayed within the time and was not ended by a signal has an exit
    // code worth returning. In the other cases the -1 keeps a leftover 0 from passing for success.
    return outcome.started && !outcome.timedOut && outcome.signal == 0 ? outcome.exitCode : -1;
  }

  ScratchDir m_dir;
};

}  // namespace

TEST_P(MeasureWritingGuideRun, itsWorkflowRunsAsItStands) {
  layOut(measureXml());
  // The order matters: the whole run comes first and leaves in.idf and reports/ behind, so the
  // `-m` run after it shows that these are removed and not merely not made.
  for (const std::vector<std::string>& options : {std::vector<std::string>{"--show-stdout"}, {"-m"}}) {
    SCOPED_TRACE(options.front());
    const bool whole = options.front() == "--show-stdout";
    std::string out;
    ASSERT_EQ(run(options, out), 0) << out;
    EXPECT_NE(out.find("Applying Lighting at 6.5 W/m2"), std::string::npos) << out;
    // What the measure registered is in the log, headed by the step's name.
    for (const char* registered : {"] Lighting at 6.5 W/m2: initial condition: ", "] Lighting at 6.5 W/m2: final "
                                                                                   "condition: 6.50 W/m2 over "}) {
      EXPECT_NE(out.find(registered), std::string::npos) << registered;
    }
    // Compares two booleans: the weather file must be reported in the whole run and must not be in
    // the run with `-m`.
    EXPECT_EQ(out.find("Weather file: " + weatherFile().string()) != std::string::npos, whole) << out;
    // Present after the whole run, gone after `-m`, which stops before any engine input is
    // written.
    EXPECT_EQ(fs::exists(m_dir / "office" / "run" / "in.idf"), whole);
    // With -m, the whole run's reports/ goes and none is made.
    EXPECT_EQ(fs::exists(m_dir / "office" / "reports"), whole);
    // Each run writes the file anew, so one completed step and "Success" describe the run just
    // made.
    const auto done = WorkflowJSON::load(m_dir / "office" / "out.vtw");
    ASSERT_TRUE(done);
    EXPECT_EQ(done->completedStatus().value_or(""), "Success");
    ASSERT_EQ(done->workflowSteps().size(), 1u);
    EXPECT_EQ(done->workflowSteps()[0].result()->stepResult()->value(), StepResult::Success);

    vtversion::VersionTranslator translator;
    // The last check is on the saved model: every space must carry the 6.5 W/m2 that the workflow
    // gives the measure.
    const auto changed = translator.loadModel(m_dir / "office" / "run" / "in.vtm");
    ASSERT_TRUE(changed);
    for (const auto& space : changed->getConcreteModelObjects<model::Space>()) {
      EXPECT_DOUBLE_EQ(space.lightingPowerPerFloorArea().value_or(-1), 6.5) << space.nameString();
    }
  }
}

// Not run by the other language's interpreter either (a Python script given
// to Ruby fails as Ruby's syntax error; a Ruby one would simply run).
TEST_P(MeasureWritingGuideRun, aMeasureWithoutItsLanguageIsRefusedNamingTheElement) {
  // The script is still put in place under its usual name, so the refusal has to come from the XML
  // and not from a missing file.
  layOut(withoutElement(measureXml(), "language"));
  std::string out;
  EXPECT_EQ(run({"-m"}, out), 1) << out;
  EXPECT_NE(out.find("has no <language>; it takes Ruby or Python"), std::string::npos) << out;
  // The script prints "Applying" when it runs, so the word's absence shows that it was never
  // started.
  EXPECT_EQ(out.find("Applying"), std::string::npos) << out;
}

TEST_P(MeasureWritingGuideRun, aMisspeltArgumentNameRaisesTheErrorTheGuideNames) {
  layOut(measureXml());
  // The misspelling goes into the script while measure.xml keeps the right name, so it is the
  // script that asks for an argument nobody declared.
  std::string script = filetypes::readFile(scriptFile()).value_or("");
  const std::string quote = ruby() ? "'" : "\"";
  const std::string reading = "getDoubleArgumentValue(" + quote + "watts_per_area" + quote;
  // Needed because `replace_all` says nothing when it finds no match: the script would stay as it
  // was and the run would succeed, which would point to the wrong cause.
  ASSERT_NE(script.find(reading), std::string::npos);
  boost::algorithm::replace_all(script, reading, "getDoubleArgumentValue(" + quote + "watts_per_aera" + quote);
  writeText(scriptFile(), script);

  std::string out;
  EXPECT_EQ(run({"-m"}, out), 1) << out;
  // One C++ error reaches the script as a different exception in each language; the message after
  // it is the same.
  const std::string raised = ruby() ? "ArgumentError" : "KeyError";
  EXPECT_NE(out.find(raised + ": "), std::string::npos) << out;
  EXPECT_NE(out.find("No argument named 'watts_per_aera'"), std::string::npos) << out;
  EXPECT_NE(flat(guideText()).find("A name the measure does not declare (a misspelt one) raises `KeyError` in Python "
                                   "and `ArgumentError` in Ruby"),
            std::string::npos);
}

// The guide's script of your own, run by the command line it gives.
TEST_P(MeasureWritingGuideRun, aScriptOfYourOwnRunsAsTheGuideSays) {
  const std::string name = ruby() ? "list_spaces.rb" : "list_spaces.py";
  const std::string script = exampleOf(name);
  ASSERT_FALSE(script.empty()) << "the guide shows no " << name;
  std::string commandLine;
  std::istringstream lines(guideText());
  for (std::string line; std::getline(lines, line);) {
    // The command is recognised as an indented line with the script's name between blanks. If
    // several lines match, the last one is used.
    if (line.starts_with("    ") && line.find(" " + name + " ") != std::string::npos) {
      commandLine = line;
    }
  }
  ASSERT_FALSE(commandLine.empty()) << "the guide gives no command line for " << name;
  // The script and the model lie directly in the scratch folder, where the command runs, since the
  // guide's line names them without a folder.
  writeText(m_dir / name, script);
  const model::Model model = model::exampleModel();
  ASSERT_TRUE(saveVtmFile(model, m_dir / "office.vtm"));

  std::vector<std::string> output;
  ASSERT_EQ(runCommandLine(commandLine, output), 0) << commandLine;
  // A multiset ignores the order in which the script lists the spaces, but still counts two equal
  // lines as two.
  std::multiset<std::string> expected;
  for (const auto& space : model.getConcreteModelObjects<model::Space>()) {
    char line[200];
    // The same layout as the script's, with one decimal: an area of 12.34 gives "12.3 m2".
    std::snprintf(line, sizeof line, "%s: %.1f m2", space.nameString().c_str(), space.floorArea());
    expected.insert(line);
  }
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(std::multiset<std::string>(output.begin(), output.end()), expected);
}

// As docs/limitations.md says, a script turns a model into engine input but not back.
TEST_P(MeasureWritingGuideRun, scriptsHaveNoReverseTranslatorAsTheLimitationsSay) {
  // Asks for three names in one go. The forward translator must be there, which shows that the
  // bindings loaded and the look-up works; without it, the two expected misses could simply mean
  // that nothing was found at all.
  const cli::MeasureHostSettings settings = cli::MeasureHostSettings::standard();
  cli::ChildProcess child;
  if (ruby()) {
    child.program = settings.ruby;
    child.arguments = {"-I", (settings.bindingsDir / "ruby").string(), "-e",
                       "require 'roriruveru'; puts [Vantora::EnergyPlus.const_defined?(:ForwardTranslator), "
                       "Vantora.const_defined?(:ReverseTranslator), "
                       "Vantora::EnergyPlus.const_defined?(:ReverseTranslator)].inspect"};
  } else {
    child.program = settings.python;
    child.environment["PYTHONPATH"] = settings.bindingsDir.string();
    child.arguments = {"-c", "import vantora; print([hasattr(vantora.energyplus, 'ForwardTranslator'), "
                             "hasattr(vantora, 'ReverseTranslator'), hasattr(vantora.energyplus, 'ReverseTranslator')])"};
  }
  std::vector<std::string> output;
  ASSERT_EQ(runToEnd(child, output), 0);
  // The same three answers in each language's own spelling, since Ruby prints its booleans in
  // small letters and Python with a capital.
  EXPECT_EQ(output, std::vector<std::string>{ruby() ? "[true, false, false]" : "[True, False, False]"});
  EXPECT_NE(flat(documentText("limitations.md")).find("Measure scripts cannot read engine input into a model: no "
                                                      "reverse translator is bound"),
            std::string::npos);
}

namespace {

// A measure that tries, on the run's model, what the guide's model section
// says of the example model, a load's schedule and loading engine input.
const char* const guideClaimsPython = R"(import vantora


class GuideClaims(vantora.measure.ModelMeasure):
    def name(self):
        return "Guide Claims"

    def arguments(self, model):
        return vantora.measure.VTArgumentVector()

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        runner.registerValue("example_spaces", len(%EXAMPLE%.getSpaces()))
        infiltration = vantora.model.SpaceInfiltrationDesignFlowRate(model)
        infiltration.setName("Office Infiltration")
        infiltration.setSpace(model.getSpaces()[0])
        infiltration.setDesignFlowRate(0.05)
        for label in ("without", "with"):
            if label == "with":
                infiltration.setSchedule(%ALWAYS_ON%)
            translator = vantora.energyplus.ForwardTranslator()
            engine_input = translator.translateModel(model)
            for warning in translator.warnings():
                runner.registerInfo(f"{label}: {warning}")
            runner.registerValue(f"infiltrations_{label}",
                                 len(engine_input.getObjectsByType("ZoneInfiltration:DesignFlowRate")))
        runner.registerValue("engine_input_loaded", vantora.model.Model.load("%IDF%") is not None)
        return True


GuideClaims().registerWithApplication()
)";

// Does the same steps and registers the same names as the Python script, so one table of expected
// values serves both. `%EXAMPLE%`, `%ALWAYS_ON%` and `%IDF%` are filled in by the test; `%w[...]`
// is Ruby's own syntax and is left alone, having no closing percent sign.
const char* const guideClaimsRuby = R"(class GuideClaims < Vantora::Measure::ModelMeasure
  def name
    'Guide Claims'
  end

  def arguments(_model)
    Vantora::Measure::VTArgumentVector.new
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    runner.registerValue('example_spaces', %EXAMPLE%.getSpaces.size)
    infiltration = Vantora::SpaceInfiltrationDesignFlowRate.new(model)
    infiltration.setName('Office Infiltration')
    infiltration.setSpace(model.getSpaces.first)
    infiltration.setDesignFlowRate(0.05)
    %w[without with].each do |label|
      infiltration.setSchedule(%ALWAYS_ON%) if label == 'with'
      translator = Vantora::EnergyPlus::ForwardTranslator.new
      engine_input = translator.translateModel(model)
      translator.warnings.each { |warning| runner.registerInfo("#{label}: #{warning}") }
      infiltrations = engine_input.getObjectsByType('ZoneInfiltration:DesignFlowRate')
      runner.registerValue("infiltrations_#{label}", infiltrations.size)
    end
    runner.registerValue('engine_input_loaded', !Vantora::Model.load('%IDF%').nil?)
    true
  end
end

GuideClaims.new.registerWithApplication
)";

}  // namespace

// Tried in a measure of each language, with the calls the guide gives.
TEST_P(MeasureWritingGuideRun, theExampleModelALoadsScheduleAndEngineInputAreAsItSays) {
  // These strings serve twice: they are looked up in the guide and put into the script, so the
  // calls that run are the ones the guide gives.
  const std::string exampleCall = ruby() ? "Vantora.exampleModel" : "vantora.model.exampleModel()";
  const std::string alwaysOnCall = ruby() ? "Vantora.alwaysOnSchedule(model)" : "vantora.model.alwaysOnSchedule(model)";
  const std::string guide = flat(guideText());
  for (const auto& call : {exampleCall, alwaysOnCall}) {
    EXPECT_NE(guide.find("`" + call + "` in " + std::string(ruby() ? "Ruby" : "Python")), std::string::npos) << call;
  }

  const path idf = m_dir / "office" / "files" / "building.idf";
  // Creates office/ as well, which the seed and the workflow written below need.
  fs::create_directories(idf.parent_path());
  fs::copy_file(path(testDataDir()) / "idf" / "5ZoneAirCooled.idf", idf);
  std::string script = ruby() ? guideClaimsRuby : guideClaimsPython;
  // The placeholders must be gone before the measure is installed. The path goes between quotes
  // that the script already has.
  boost::algorithm::replace_all(script, "%EXAMPLE%", exampleCall);
  boost::algorithm::replace_all(script, "%ALWAYS_ON%", alwaysOnCall);
  boost::algorithm::replace_all(script, "%IDF%", idf.string());
  installMeasure(m_dir / "my_measures" / "guide_claims", "GuideClaims", MeasureType::ModelMeasure, script);

  // A space in a zone, and no schedule set that would give a load its schedule.
  model::Model seed;
  // A bare model is used instead of the example so that the load's schedule can come only from the
  // script, first missing and then set.
  model::ThermalZone zone(seed);
  model::Space space(seed);
  ASSERT_TRUE(space.setThermalZone(zone));
  ASSERT_TRUE(saveVtmFile(seed, m_dir / "office" / "office.vtm"));
  // The measure path is relative to the folder of the workflow file, so ".." leads from office/ to
  // my_measures/ beside it.
  writeText(workflowFile(), R"({"seed_file": "office.vtm", "measure_paths": ["../my_measures"],
                               "steps": [{"measure_dir_name": "guide_claims"}]})");

  std::string out;
  ASSERT_EQ(run({"-m"}, out), 0) << out;
  const auto done = WorkflowJSON::load(m_dir / "office" / "out.vtw");
  ASSERT_TRUE(done);
  const WorkflowStepResult result = done->workflowSteps().at(0).result().value();
  std::map<std::string, std::string> values;
  for (const auto& value : result.stepValues()) {
    // Booleans are told apart before the conversion to a number; otherwise `false` would turn into
    // "0" and look like a count of none.
    values[value["name"].asString()] = value["value"].isBool() ? (value["value"].asBool() ? "true" : "false")
                                                               : std::to_string(value["value"].asInt());
  }
  // The whole map is compared, so a value that is missing fails, and so does one registered in
  // addition. The infiltration object is absent while its schedule is, and appears once the
  // schedule is set: 0, then 1.
  const std::map<std::string, std::string> expected = {
    {"example_spaces", std::to_string(model::exampleModel().getConcreteModelObjects<model::Space>().size())},
    {"infiltrations_without", "0"},
    {"infiltrations_with", "1"},
    {"engine_input_loaded", "false"},
  };
  EXPECT_EQ(values, expected) << out;

  // The warning the guide quotes, for the load without a schedule only.
  const std::string leftOut =
    "ZoneInfiltration:DesignFlowRate 'Office Infiltration' is left out: its Schedule Name is empty";
  EXPECT_NE(guide.find("(`" + leftOut + "`)"), std::string::npos);
  const auto& info = result.stepInfo();
  // The script puts "without: " or "with: " before each warning, which tells the two translations
  // apart: the warning must come from the first and must not come from the second.
  EXPECT_NE(std::find(info.begin(), info.end(), "without: " + leftOut), info.end()) << out;
  EXPECT_EQ(std::find(info.begin(), info.end(), "with: " + leftOut), info.end()) << out;

  // The refusal is only logged: `Model.load` gives the script nothing back, the script registers
  // that as `false` and returns true, and the run still ends with 0.
  const std::string refusal = "is engine input, not a model file: Model.load reads model files (.vtm) only. Engine "
                              "input is read into a model by the application's File > Import > IDF, not by "
                              "scripts; a script reads it as engine input with Workspace.load.";
  EXPECT_NE(out.find(idf.string() + " " + refusal), std::string::npos) << out;
  EXPECT_NE(guide.find("logs the error that engine input is read into a model by the application's File > Import > "
                       "IDF, not by scripts"),
            std::string::npos);
}

namespace {

// The guide's snippet `body` as the `run` of a model measure "GuideSnippet".
std::string modelMeasureAround(const std::string& body, bool ruby) {
  std::string indented;
  std::istringstream lines(body);
  for (std::string line; std::getline(lines, line);) {
    // Moves the snippet to the depth of a method body: 4 spaces inside Ruby's class and method, 8
    // in Python, where the wrong depth would be a syntax error. Blank lines stay empty.
    indented += (line.empty() ? "" : std::string(ruby ? 4 : 8, ' ') + line) + "\n";
  }
  if (ruby) {
    // The class name here has to be the one passed to `installMeasure`, which writes it into
    // measure.xml. The base class's `run` is called first, as in the other scripts here.
    return "class GuideSnippet < Vantora::Measure::ModelMeasure\n"
           "  def run(model, runner, user_arguments)\n"
           "    super(model, runner, user_arguments)\n"
           + indented
           + "    true\n"
             "  end\n"
             "end\n";
  }
  // The second import gives the model module the short name `vt`, so a snippet from the guide can
  // use it without an import of its own.
  return "import vantora\n"
         "from vantora import model as vt\n\n\n"
         "class GuideSnippet(vantora.measure.ModelMeasure):\n"
         "    def run(self, model, runner, user_arguments):\n"
         "        super().run(model, runner, user_arguments)\n"
         + indented + "        return True\n";
}

}  // namespace

// The guide's measure that gives every zone a rooftop unit, run on zones
// that a VAV system and baseboards serve: each zone ends on its own unit
// alone, with the shared thermostat; the VAV loop stays, serving none.
TEST_P(MeasureWritingGuideRun, itsZoneHVACMeasureGivesEachZoneARooftopUnitOfItsOwn) {
  const std::string snippet = exampleOf(ruby() ? "zone_hvac.rb" : "zone_hvac.py");
  ASSERT_FALSE(snippet.empty());
  installMeasure(m_dir / "my_measures" / "zone_hvac", "GuideSnippet", MeasureType::ModelMeasure,
                 modelMeasureAround(snippet, ruby()));

  fs::create_directories(m_dir / "office");
  model::Model seed = model::exampleModel();
  model::ThermalZone second(seed);
  // Takes one space out of the example's zone and gives it to the new one, so there are two zones,
  // each with a space, and "each zone" can be told from "the one zone".
  ASSERT_TRUE(seed.getConcreteModelObjects<model::Space>().back().setThermalZone(second));
  // Gives the zones something to be freed from: a shared air loop, and below a baseboard in each
  // zone. A measure that only added units would leave these in place and fail the checks.
  model::AirLoopHVAC vav = model::addSystemType7(seed);
  for (auto& zone : seed.getConcreteModelObjects<model::ThermalZone>()) {
    ASSERT_TRUE(vav.multiAddBranchForZone(zone));
    model::ZoneHVACBaseboardConvectiveElectric baseboard(seed);
    ASSERT_TRUE(baseboard.addToThermalZone(zone));
  }
  ASSERT_TRUE(saveVtmFile(seed, m_dir / "office" / "office.vtm"));
  writeText(workflowFile(), R"({"seed_file": "office.vtm", "measure_paths": ["../my_measures"],
                               "steps": [{"measure_dir_name": "zone_hvac"}]})");
  std::string out;
  ASSERT_EQ(run({"-m"}, out), 0) << out;

  vtversion::VersionTranslator translator;
  const auto changed = translator.loadModel(m_dir / "office" / "run" / "in.vtm");
  ASSERT_TRUE(changed);
  const auto zones = changed->getConcreteModelObjects<model::ThermalZone>();
  ASSERT_EQ(zones.size(), 2u);
  const auto thermostats = changed->getConcreteModelObjects<model::ThermostatSetpointDualSetpoint>();
  // One thermostat for two zones; a measure that made one for each would fail here.
  ASSERT_EQ(thermostats.size(), 1u);
  // Gives an empty list when there is no schedule or it is not a ruleset, so the comparison with
  // 21 or 24 fails plainly instead of reading an empty optional.
  const auto daySetPoint = [](const std::optional<model::Schedule>& schedule) {
    const auto ruleset = schedule ? schedule->optionalCast<model::ScheduleRuleset>() : std::nullopt;
    return ruleset ? ruleset->defaultDaySchedule().values() : std::vector<double>();
  };
  EXPECT_EQ(daySetPoint(thermostats[0].heatingSetpointTemperatureSchedule()), std::vector<double>{21.0});
  EXPECT_EQ(daySetPoint(thermostats[0].coolingSetpointTemperatureSchedule()), std::vector<double>{24.0});
  for (const auto& zone : zones) {
    SCOPED_TRACE(zone.nameString());
    const auto loops = zone.airLoopHVACs();
    // Exactly one loop: the zone must have left the shared system as well as gained its own unit,
    // and the name ties the unit to this zone.
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].nameString(), zone.nameString() + " Rooftop Unit");
    const auto equipment = zone.equipment();
    // The unit's air terminal must be the only equipment left, so the baseboard has to be gone
    // from the zone; the check after the loop shows that it is gone from the model too.
    ASSERT_EQ(equipment.size(), 1u);
    EXPECT_EQ(equipment[0].iddObjectType(), IddObjectType(IddObjectType::VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat));
    EXPECT_EQ(zone.thermostatSetpointDualSetpoint(), thermostats[0]);
  }
  EXPECT_TRUE(changed->getConcreteModelObjects<model::ZoneHVACBaseboardConvectiveElectric>().empty());
  // The shared loop is looked up by its name, since by now there are three loops. It must still
  // exist but have no zones.
  const auto kept = changed->getModelObjectByName<model::AirLoopHVAC>("Packaged Rooftop VAV with Reheat");
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->thermalZones().empty());
}

namespace {

// A reporting measure that writes its pages by plain names, where it runs.
const char* const pagesByPlainNamePython = R"(import vantora


class PageReport(vantora.measure.ReportingMeasure):
    def name(self):
        return "Page Report"

    def run(self, runner, user_arguments):
        super().run(runner, user_arguments)
        for name in ("report.html", "summary.htm", "notes.txt"):
            with open(name, "w", encoding="utf-8") as page:
                page.write(f"<html><head><title>{name}</title></head></html>")
        return True


PageReport().registerWithApplication()
)";

// Writes the same three pages as the Python script, one for each case: the main page, a further
// page, and a file that is not HTML and must stay behind. Each page has its own file name as its
// title, so a copy under another name can be traced back.
const char* const pagesByPlainNameRuby = R"(require 'roriruveru'

class PageReport < Vantora::Measure::ReportingMeasure
  def name
    'Page Report'
  end

  def run(runner, user_arguments)
    super(runner, user_arguments)
    ['report.html', 'summary.htm', 'notes.txt'].each do |name|
      File.write(name, "<html><head><title>#{name}</title></head></html>")
    end
    true
  end
end

PageReport.new.registerWithApplication
)";

}  // namespace

// The pages a reporting measure writes by plain names, in the run folder
// where it runs, reach reports/ under the names the guide gives; the
// engine's own pages there do not.
TEST_P(MeasureWritingGuideRun, aReportsPagesWrittenWhereItRunsReachReports) {
  installMeasure(m_dir / "my_measures" / "page_report", "PageReport", MeasureType::ReportingMeasure,
                 ruby() ? pagesByPlainNameRuby : pagesByPlainNamePython);
  fs::create_directories(m_dir / "office");
  ASSERT_TRUE(saveVtmFile(model::exampleModel(), m_dir / "office" / "office.vtm"));
  writeText(workflowFile(), R"({"seed_file": "office.vtm", "measure_paths": ["../my_measures"],
                               "steps": [{"measure_dir_name": "page_report"}]})");
  std::string out;
  // Needs the whole run, because a reporting measure works after the engine; with `-m` there would
  // be no reports/ at all.
  ASSERT_EQ(run({"--show-stdout"}, out), 0) << out;
  const path reports = m_dir / "office" / "reports";
  // The measure is called page_report, so its report.html arrives as page_report.html, while
  // summary.htm keeps its name behind the measure's, as page_report_summary.htm.
  EXPECT_NE(filetypes::readFile(reports / "page_report.html").value_or("").find("<title>report.html</title>"),
            std::string::npos)
    << out;
  EXPECT_NE(filetypes::readFile(reports / "page_report_summary.htm").value_or("").find("<title>summary.htm</title>"),
            std::string::npos)
    << out;
  // The page is copied and not moved: the original is still in the run folder.
  EXPECT_TRUE(fs::is_regular_file(m_dir / "office" / "run" / "report.html"));
  // The engine's table page has to be there in the first place, or its absence from reports/ below
  // would show nothing.
  EXPECT_TRUE(fs::is_regular_file(m_dir / "office" / "run" / "eplustbl.htm"));
  EXPECT_FALSE(fs::exists(reports / "page_report_notes.txt"));
  EXPECT_FALSE(fs::exists(reports / "page_report_eplustbl.htm"));
  const std::string guide = flat(guideText());
  EXPECT_NE(guide.find("`report.html` as `<name>.html`, any other page as `<name>_<page>`"), std::string::npos);
}

namespace {

// What the guide says of an object whose model is gone, a removed object
// and a name spelt otherwise than in C++; each line a script prints.
const char* const objectLifetimePython = R"(import gc

from vantora import model as vt


def dropped_space():
    return vt.exampleModel().getSpaces()[0]


space = dropped_space()
gc.collect()
try:
    space.floorArea()
except RuntimeError as error:
    print(f"RuntimeError: {error}")
model = vt.exampleModel()
removed = model.getSpaces()[0]
removed.remove()
print(removed.initialized(), removed.handle(), removed.floorArea(), removed.spaceType() is not None)
try:
    vt.CoilCoolingDXSingleSpeed(model).totalCoolingCapacityFunctionOfTemperatureCurve()
except AttributeError:
    print("AttributeError")
)";

// Prints the same lines as the Python script apart from the last exception's name, which is why
// the booleans are turned into 'True' and 'False' by hand. The space comes out of a method so that
// no variable holds its model, and the collection is forced before the space is used.
const char* const objectLifetimeRuby = R"(require 'roriruveru'

def dropped_space
  Vantora.exampleModel.getSpaces[0]
end

space = dropped_space
GC.start(full_mark: true, immediate_sweep: true)
begin
  space.floorArea
rescue RuntimeError => e
  puts "RuntimeError: #{e.message}"
end
model = Vantora.exampleModel
removed = model.getSpaces[0]
removed.remove
puts [removed.initialized ? 'True' : 'False', removed.handle, removed.floorArea, removed.spaceType.nil? ? 'False' : 'True'].join(' ')
begin
  Vantora::CoilCoolingDXSingleSpeed.new(model).totalCoolingCapacityFunctionOfTemperatureCurve
rescue NoMethodError
  puts 'NoMethodError'
end
)";

}  // namespace

TEST_P(MeasureWritingGuideRun, objectsOfAModelThatIsGoneOrRemovedAnswerAsItSays) {
  const cli::MeasureHostSettings settings = cli::MeasureHostSettings::standard();
  cli::ChildProcess child;
  // Run by the interpreter directly and not as a measure, so there is no host that could keep a
  // model alive.
  const path script = m_dir / (ruby() ? "lifetime.rb" : "lifetime.py");
  writeText(script, ruby() ? objectLifetimeRuby : objectLifetimePython);
  if (ruby()) {
    child.program = settings.ruby;
    child.arguments = {"-I", (settings.bindingsDir / "ruby").string(), script.string()};
  } else {
    child.program = settings.python;
    child.environment["PYTHONPATH"] = settings.bindingsDir.string();
    child.arguments = {script.string()};
  }
  std::vector<std::string> output;
  ASSERT_EQ(runToEnd(child, output), 0);
  // Three lines for three situations: a space whose model is gone raises an error, a removed space
  // still answers with a null id and no area, and a name spelt as it is not in C++ is unknown to
  // the language.
  EXPECT_EQ(output, (std::vector<std::string>{"RuntimeError: The object belongs to no model",
                                              "False {00000000-0000-0000-0000-000000000000} 0.0 True",
                                              ruby() ? "NoMethodError" : "AttributeError"}));
  const std::string guide = flat(guideText());
  // The guide must describe the same three behaviours in these words, so that the text and the
  // output just compared are tied together.
  for (const char* said :
       {"every other call raises a `RuntimeError`, in both languages, with the message \"The object belongs to no model\"",
        "`initialized()` answers false, `handle()` the null id, and its typed getters are not to be trusted (a removed "
        "space answers a floor area of 0 and still names its space type)",
        "raises `AttributeError` in Python and `NoMethodError` in Ruby"}) {
    EXPECT_NE(guide.find(said), std::string::npos) << said;
  }
}

// Runs each test of the fixture once for Ruby and once for Python.
INSTANTIATE_TEST_SUITE_P(Languages, MeasureWritingGuideRun,
                         ::testing::Values(MeasureLanguage::Ruby, MeasureLanguage::Python),
                         [](const ::testing::TestParamInfo<MeasureLanguage>& info) {
                           return std::string(info.param.valueName());
                         });

namespace {

// What the guide shows in Python alone.
class MeasureWritingGuidePython : public MeasureWritingGuideRun
{};

// Checks each row of the guide's table of systems against what its call
// builds, through the bindings; prints each difference, then the rows' count.
const char* const systemTableCheck = R"py(import re
import sys

from vantora import model as vt


def kind(component):
    return str(component.iddObjectType())


def kinds(cell):
    return [str(getattr(vt, name).iddObjectType()) for name in re.findall(r"`(\w+)`", cell)]


REHEAT = {"a hot-water coil": "VT:Coil:Heating:Water", "an electric coil": "VT:Coil:Heating:Electric"}
rows = [line.strip().strip("|").split("|") for line in open(sys.argv[1], encoding="utf-8")
        if line.startswith("| `addSystemType")]
for call, name, supply, setpoint, terminal, plants in ([cell.strip() for cell in row] for row in rows):
    model = vt.Model()
    loop = getattr(vt, call.strip("`"))(model)
    managers = loop.supplyOutletNode().setpointManagers()
    design = loop.designZoneTerminal()
    got = {
        "name": loop.nameString(),
        "supply": [kind(c) for c in loop.supplyComponents() if kind(c) != "VT:Node"],
        "set point": [kind(manager) for manager in managers],
        "terminal": [kind(design)],
        "plant loops": sorted(plant.nameString() for plant in model.getPlantLoops()),
    }
    wanted = {
        "name": name,
        "supply": ["VT:AirLoopHVAC:OutdoorAirSystem"] + kinds(supply),
        "set point": kinds(setpoint),
        "terminal": kinds(terminal),
        "plant loops": [] if plants == "none" else sorted(plants.split(", ")),
    }
    temperature = re.search(r"([0-9.]+) °C", setpoint)
    if temperature:
        schedule = managers[0].to_SetpointManagerScheduled().schedule().to_ScheduleConstant()
        got["temperature"], wanted["temperature"] = schedule.value(), float(temperature.group(1))
    for words, coil in REHEAT.items():
        if words in terminal:
            holder = design.to_AirTerminalSingleDuctVAVReheat() or design.to_AirTerminalSingleDuctParallelPIUReheat()
            got["reheat"], wanted["reheat"] = kind(holder.reheatCoil()), coil
    for key, value in wanted.items():
        if got[key] != value:
            print(f"{call} {key}: the guide says {value}, the call builds {got[key]}")
print(f"{len(rows)} systems")
)py";

}  // namespace

// The table names each system's loop, its supply side in flow order, its
// set point, its zones' terminal and the plant loops it adds as the calls
// build them.
TEST_P(MeasureWritingGuidePython, itsTableOfSystemsIsWhatEachCallBuilds) {
  // The script reads the table out of the document itself. It splits each row at the bars into six
  // cells, calls the function named in the first, and compares what was built with the other five.
  // A temperature such as "12.8 °C" in the set point cell is read as a number and compared with
  // the schedule's value.
  const cli::MeasureHostSettings settings = cli::MeasureHostSettings::standard();
  writeText(m_dir / "check_systems.py", systemTableCheck);
  cli::ChildProcess child;
  child.program = settings.python;
  child.environment["PYTHONPATH"] = settings.bindingsDir.string();
  // The document is passed by its full path because the child works in the scratch folder.
  child.arguments = {(m_dir / "check_systems.py").string(), (path(sourceDir()) / "docs" / "measure-writing.md").string()};
  std::vector<std::string> output;
  ASSERT_EQ(runToEnd(child, output), 0);
  std::vector<std::string> checked;
  // Keeps the differences and the closing count and drops anything else the bindings might print.
  std::copy_if(output.begin(), output.end(), std::back_inserter(checked), [](const std::string& line) {
    return line.find("the guide says") != std::string::npos || line.ends_with(" systems");
  });
  // One line means that no row differed, and the number shows that the rows were found: a table
  // laid out in another way would give "0 systems" and no differences.
  EXPECT_EQ(checked, std::vector<std::string>{"8 systems"});
}

// The guide's report, tried as it says with one request to the host, writes
// its page into reports/ beside the run folder the request names; in a run
// after the engine it writes it into the run's reports/.
TEST_P(MeasureWritingGuidePython, itsReportRunsFromTheRequestItShowsAndInARun) {
  const std::string script = exampleOf("space_report.py");
  std::string request = exampleOf("request.json");
  ASSERT_FALSE(script.empty());
  ASSERT_FALSE(request.empty());
  installMeasure(m_dir / "my_measures" / "space_report", "SpaceReport", MeasureType::ReportingMeasure, script);
  const model::Model model = model::exampleModel();
  fs::create_directories(m_dir / "office");
  ASSERT_TRUE(saveVtmFile(model, m_dir / "office" / "office.vtm"));
  // The home folder written in the guide's request becomes the scratch folder, and all paths below
  // it follow along.
  boost::algorithm::replace_all(request, "/home/me", m_dir.path().string());
  writeText(m_dir / "request.json", request);
  // Parsed after the replacement, so the folder and the result file are taken from the request
  // itself and not repeated here.
  const Json::Value asked = test::parseJson(request);
  // Made beforehand, as the host gets a run folder that exists.
  fs::create_directories(toPath(asked["run_dir"].asString()));

  std::string commandLine;
  std::istringstream lines(guideText());
  for (std::string line; std::getline(lines, line);) {
    // The line is found by its ending and must be indented; as before, the last match counts.
    if (line.starts_with("    ") && line.ends_with("/measure_host.py request.json")) {
      commandLine = line;
    }
  }
  ASSERT_FALSE(commandLine.empty()) << "the guide gives no command line for the request";
  std::vector<std::string> output;
  ASSERT_EQ(runCommandLine(commandLine, output), 0) << commandLine;
  const Json::Value answer =
    test::parseJson(filetypes::readFile(toPath(asked["result_path"].asString())).value_or("{}"));
  // The host answers in the file the request names. If that file is missing, the empty object read
  // in its place has no result, and this check fails.
  EXPECT_EQ(answer["result"].asString(), "Success") << answer.toStyledString();
  const auto spaces = model.getConcreteModelObjects<model::Space>();
  // The report registers a single value, the number of spaces, which is compared with the same
  // model counted here.
  ASSERT_EQ(answer["values"].size(), 1u) << answer.toStyledString();
  EXPECT_EQ(answer["values"][0]["name"].asString(), "spaces");
  EXPECT_EQ(answer["values"][0]["value"].asUInt(), spaces.size());
  // The page lies in reports/ beside the run folder and not inside it, under the measure's name.
  const std::string page = filetypes::readFile(m_dir / "try" / "reports" / "space_report.html").value_or("");
  EXPECT_NE(page.find("<title>Spaces</title>"), std::string::npos) << page;
  for (const auto& space : spaces) {
    EXPECT_NE(page.find("<td>" + space.nameString() + "</td>"), std::string::npos) << page;
  }

  // The same measure, now as a step of a workflow. The run has to be a whole one, because a report
  // comes after the engine.
  writeText(workflowFile(), R"({"seed_file": "office.vtm", "measure_paths": ["../my_measures"],
                               "steps": [{"measure_dir_name": "space_report"}]})");
  std::string out;
  ASSERT_EQ(run({"--show-stdout"}, out), 0) << out;
  EXPECT_TRUE(fs::is_regular_file(m_dir / "office" / "reports" / "space_report.html")) << out;
}

// A derived fixture with an instantiation of its own: its tests run for Python only, and those of
// the base fixture are not run again through it.
INSTANTIATE_TEST_SUITE_P(Python, MeasureWritingGuidePython, ::testing::Values(MeasureLanguage::Python),
                         [](const ::testing::TestParamInfo<MeasureLanguage>& info) {
                           return std::string(info.param.valueName());
                         });

// The limits the guide gives a simple glazing's figures are the schema's,
// and its setters keep to them.
TEST(MeasureWritingGuide, givesTheLimitsOfASimpleGlazingThatItsSettersKeep) {
  model::Model model;
  model::SimpleGlazing glazing(model);
  // Joins what the guide and the schema call a figure with the calls that set and read it, so one
  // loop can try all of them.
  struct Figure
  {
    const char* field;
    const char* setter;
    std::function<bool(double)> set;
    std::function<double()> get;
  };
  // The lambdas hold `glazing` by reference, so they work on the one object, and each figure keeps
  // its last accepted value. The transmittance may be unset and then reads as -1, which fails the
  // comparisons.
  const std::vector<Figure> figures = {
    {"U-Factor", "setUFactor", [&](double value) { return glazing.setUFactor(value); },
     [&] { return glazing.uFactor(); }},
    {"Solar Heat Gain Coefficient", "setSolarHeatGainCoefficient",
     [&](double value) { return glazing.setSolarHeatGainCoefficient(value); },
     [&] { return glazing.solarHeatGainCoefficient(); }},
    {"Visible Transmittance", "setVisibleTransmittance",
     [&](double value) { return glazing.setVisibleTransmittance(value); },
     [&] { return glazing.visibleTransmittance().value_or(-1.0); }},
  };
  const std::string guide = flat(guideText());
  // Streams print a whole number without decimals, so 7.0 becomes "7" as the guide writes it;
  // `std::to_string` would give "7.000000".
  const auto number = [](double value) {
    std::ostringstream text;
    text << value;
    return text.str();
  };
  for (const auto& figure : figures) {
    SCOPED_TRACE(figure.field);
    const auto field = glazing.iddObject().getField(figure.field);
    ASSERT_TRUE(field);
    const auto low = field->minBoundValue();
    const auto high = field->maxBoundValue();
    // Both ends must be given in the schema, since they are read without a further test below.
    ASSERT_TRUE(low && high);
    // Whether a bound itself is allowed decides the word: a lower bound of 0 that is excluded and
    // an upper one of 7 that is included give "above 0 and up to 7".
    const std::string limits = std::string(field->isMinBoundExclusive() ? "above " : "from ") + number(*low) + " and "
                               + (field->isMaxBoundExclusive() ? "below " : "up to ") + number(*high);
    EXPECT_NE(guide.find("(`" + std::string(figure.setter) + "`) " + limits), std::string::npos) << limits;

    const double inside = (*low + *high) / 2;
    // Each bound is tried exactly, where the answer depends on whether it is excluded, and then
    // 0.01 outside it, where it must be refused. Between 0 and 1 that makes 0, 1, -0.01 and 1.01.
    const std::vector<std::pair<double, bool>> tries = {{*low, !field->isMinBoundExclusive()},
                                                        {*high, !field->isMaxBoundExclusive()},
                                                        {*low - 0.01, false},
                                                        {*high + 0.01, false}};
    for (const auto& [value, taken] : tries) {
      // Goes back to the middle of the range before each try, so that a refused value can be told
      // from an accepted one: the figure must then still read as the middle.
      ASSERT_TRUE(figure.set(inside));
      EXPECT_EQ(figure.set(value), taken) << value;
      EXPECT_DOUBLE_EQ(figure.get(), taken ? value : inside) << value;
    }
  }
}

// The figures of a space leave out its zone's multiplier, as the guide says.
TEST(MeasureWritingGuide, aSpacesFiguresLeaveOutItsZonesMultiplier) {
  model::Model model = model::exampleModel();
  const auto spaces = model.getConcreteModelObjects<model::Space>();
  ASSERT_FALSE(spaces.empty());
  const model::Space& space = spaces.front();
  auto zone = space.thermalZone();
  ASSERT_TRUE(zone);
  // Read before the zone is changed, with the same calls in the same order as afterwards.
  const std::vector<double> before = {space.floorArea(), space.numberOfPeople(), space.lightingPower(),
                                      space.electricEquipmentPower()};
  // The area and the lighting must not be zero, because three times nothing would still equal
  // nothing and the comparison would prove nothing.
  ASSERT_GT(before[0], 0.0);
  ASSERT_GT(before[2], 0.0);
  // The multiplier must be accepted, or the figures would stay the same for the wrong reason.
  ASSERT_TRUE(zone->setMultiplier(3));
  EXPECT_EQ((std::vector<double>{space.floorArea(), space.numberOfPeople(), space.lightingPower(),
                                 space.electricEquipmentPower()}),
            before);
  EXPECT_NE(flat(guideText()).find("These are the space's own figures: they leave out the multiplier of its thermal "
                                   "zone"),
            std::string::npos);
}
