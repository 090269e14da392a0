// The measure manager keeps one interpreter per language with the bindings
// loaded and forks a child for each request: real Ruby and Python measures
// that succeed, raise, crash and hang, each in a child of the same host, and
// the ordinary way when the host cannot start. A language whose bindings are
// not built is skipped.

#include "MeasureHost.hpp"
#include "MeasureManagerHandlers.hpp"
#include "ScriptHostTestSupport.hpp"

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/FileHelpers.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace vantora;
using namespace vantora::test;
using cli::HttpReply;
namespace fs = boost::filesystem;

namespace {

// The body of arguments() in each language; `marker` names the hanging child's
// own child on its command line.
struct ScriptCase
{
  // Serves three times over: as the trace label, as the measure's folder name and as the end of
  // the marker path. It must therefore be unique among the rows and valid in a file name.
  const char* name;
  const char* ruby;
  const char* python;
  int status;
  const char* expected;  // in the reply's body
};

// Each body is spliced into arguments() behind one fixed indent, so it has to stay a single line.
// The Python bodies rely on the os and subprocess imports that writeMeasure puts at the top.
// Signal 9 cannot be caught, so the crashing child gets no chance to answer for itself. The marker
// follows the sh -c script and so becomes its $0: visible on the command line, without effect on
// the sleep.
const std::vector<ScriptCase> scriptCases = {
  {"raises", "raise 'broken on purpose'", "raise RuntimeError('broken on purpose')", 422,
   "RuntimeError: broken on purpose"},
  {"crashes", "Process.kill('KILL', Process.pid)", "os.kill(os.getpid(), 9)", 422, "was ended by signal 9"},
  {"hangs", "Process.wait(spawn('sh', '-c', 'sleep 600', '%MARKER%'))",
   "subprocess.call(['sh', '-c', 'sleep 600', '%MARKER%'])", 422, "did not finish within 5 s"},
};

class PreloadedHostTest : public ::testing::TestWithParam<MeasureLanguage>
{
 protected:
  PreloadedHostTest() {
    // The model file exists before a test body runs, so a request can name it straight away. A
    // constructor cannot use the ASSERT macros, which return from the function, so a failed write
    // throws instead.
    model::Model model;
    if (!saveVtmFile(model, modelFile())) {
      throw std::runtime_error("cannot write the model");
    }
  }

  bool python() const { return GetParam() == MeasureLanguage::Python; }

  // Holds the reason when the language cannot run and is empty when it can. Tests ask first and
  // pass the text to GTEST_SKIP.
  std::optional<std::string> missing() const { return missingBindings(GetParam()); }

  path modelFile() const { return m_dir / "model.vtm"; }

  // A measure whose arguments() runs `body` and then offers one argument
  // whose default is the process id of the child's parent.
  path writeMeasure(const std::string& name, const std::string& body) {
    // The measure folder is laid out first and the script written afterwards, so the text below is
    // what stands in measure.py or measure.rb when the request arrives.
    const path folder = m_dir / "measures" / name;
    writeScriptMeasure(folder, "unused", MeasureType::ModelMeasure, GetParam());
    if (python()) {
      // Python needs the body at the same eight spaces as the lines after it, and a statement even
      // when nothing is to happen, which is why the good measure passes "pass". The id is read
      // inside arguments(), hence in the process that runs the measure.
      writeText(folder / "measure.py",
                "import os, subprocess\nimport vantora\n\n\n"
                "class StandInMeasure(vantora.measure.ModelMeasure):\n"
                "    def arguments(self, model):\n"
                "        "
                  + body
                  + "\n"
                    "        parent = vantora.measure.VTArgument.makeStringArgument('parent', False)\n"
                    "        parent.setDefaultValue(str(os.getppid()))\n"
                    "        return vantora.measure.VTArgumentVector([parent])\n");
    } else {
      writeText(folder / "measure.rb",
                "class StandInMeasure < Vantora::Measure::ModelMeasure\n"
                "  def arguments(_model)\n"
                "    "
                  + body
                  + "\n"
                    "    parent = Vantora::Measure::VTArgument.makeStringArgument('parent', false)\n"
                    "    parent.setDefaultValue(Process.ppid.to_s)\n"
                    "    Vantora::Measure::VTArgumentVector.new([parent])\n"
                    "  end\nend\n");
    }
    return folder;
  }

  // Calls the handler directly, without a server or socket. It sends the fixture's model file each
  // time, so a test that needs another vtm_path builds its own body.
  HttpReply computeArguments(cli::MeasureManagerHandlers& handlers, const path& folder) {
    Json::Value body(Json::objectValue);
    body["measure_dir"] = toString(folder);
    body["vtm_path"] = toString(modelFile());
    return handlers.handle("POST", "/compute_arguments", body.toStyledString());
  }

  // The parent the good measure's child reports.
  std::string parentOfGoodChild(cli::MeasureManagerHandlers& handlers, const path& folder) {
    // A changed script is computed anew rather than taken from the cache.
    writeText(folder / "touched", std::to_string(++m_touches));
    const HttpReply reply = computeArguments(handlers, folder);
    // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT. After a
    // failure the caller still gets a string, which it has to check.
    EXPECT_EQ(200, reply.status) << reply.body;
    return parseJson(reply.body)["arguments"][0]["default_value"].asString();
  }

  // Declared before m_library, whose cache path is built from it; members are initialised in the
  // order of declaration.
  ScratchDir m_dir;
  LocalQMX m_library{m_dir / "cache", path()};
  // Grows with each call of parentOfGoodChild, so the touched file reads 1, 2, 3 and never repeats
  // its content within a test.
  int m_touches = 0;
};

}  // namespace

TEST_P(PreloadedHostTest, eachRequestRunsInAChildOfOneHostAndAFailingChildEndsAlone) {
  if (const auto why = missing()) {
    GTEST_SKIP() << *why;
  }
  cli::MeasureHostSettings settings = cli::MeasureHostSettings::standard();
  settings.preload = true;
  // The hanging row expects "did not finish within 5 s", so this value and that text change
  // together. It is far below the 600 s of the sleep, so the reply can come from the timeout
  // alone.
  settings.argumentsTimeout = std::chrono::seconds(5);
  // The handlers keep working with the address of this object, so it is declared before them and
  // destroyed after them.
  const cli::MeasureHost scripts(settings);
  cli::MeasureManagerHandlers handlers{m_library, &scripts};

  const path good = writeMeasure("good", python() ? "pass" : "nil");
  // This id is the reference for the loop below. An empty one would make the later comparisons
  // meaningless, so the test stops there.
  const std::string host = parentOfGoodChild(handlers, good);
  ASSERT_FALSE(host.empty());
  EXPECT_NE(host, std::to_string(::getpid())) << "the child's parent is the pre-loaded host";

  for (const auto& scriptCase : scriptCases) {
    SCOPED_TRACE(scriptCase.name);
    // The path lies in this test's scratch folder, so a search of the running processes does not
    // hit the sleep of another test.
    const std::string marker = toString(m_dir / (std::string("marker-") + scriptCase.name));
    std::string body = python() ? scriptCase.python : scriptCase.ruby;
    // Just the hanging row holds the placeholder; 8 is the length of %MARKER%. The other bodies go
    // through unchanged.
    if (const auto at = body.find("%MARKER%"); at != std::string::npos) {
      body.replace(at, 8, marker);
    }
    const HttpReply reply = computeArguments(handlers, writeMeasure(scriptCase.name, body));
    EXPECT_EQ(scriptCase.status, reply.status) << reply.body;
    EXPECT_NE(reply.body.find(scriptCase.expected), std::string::npos) << reply.body;
    // Checked as soon as the reply is there, so the shell that the hanging measure spawned must be
    // gone by then, and not merely the measure's own process.
    EXPECT_FALSE(anyProcessRuns(marker)) << "what the child started ends with it";
    // The same id as before the failure shows that the host was neither lost nor replaced by a new
    // one.
    EXPECT_EQ(host, parentOfGoodChild(handlers, good)) << "the host outlives its failing children";
  }
}

// A host that cannot start (here: one that takes no --serve) leaves each
// request to an interpreter of its own.
TEST_P(PreloadedHostTest, requestsTakeTheOrdinaryWayWhenTheHostCannotStart) {
  if (const auto why = missing()) {
    GTEST_SKIP() << *why;
  }
  const cli::MeasureHostSettings standard = cli::MeasureHostSettings::standard();
  const path bindings = m_dir / "bindings";
  fs::create_directories(bindings);
  // Links each entry of the real bindings folder into a scratch folder, so that one host script
  // can differ while the rest is used as built.
  for (fs::directory_iterator it(standard.bindingsDir), end; it != end; ++it) {
    fs::create_symlink(it->path(), bindings / it->path().filename());
  }
  const std::string script = python() ? "measure_host.py" : "measure_host.rb";
  // The link has to go before the new text is written: writing through it would change the real
  // host script in the standard folder.
  fs::remove(bindings / script);
  std::string text = *filetypes::readFile(standard.bindingsDir / script);
  // Has to match the host script's own line character for character. The assertion below stops the
  // test when that line is reworded, since otherwise the host would start and the test would check
  // the wrong thing.
  const std::string serve = python() ? "if sys.argv[1:] == [\"--serve\"]:" : "if ARGV == ['--serve']";
  ASSERT_NE(text.find(serve), std::string::npos);
  // Keeps the syntax of each language, colon included for Python, so the script still loads but
  // never takes the --serve branch.
  text.replace(text.find(serve), serve.size(), python() ? "if False:" : "if false");
  writeText(bindings / script, text);

  cli::MeasureHostSettings settings = standard;
  settings.bindingsDir = bindings;
  settings.preload = true;
  const cli::MeasureHost scripts(settings);
  cli::MeasureManagerHandlers handlers{m_library, &scripts};
  const path good = writeMeasure("good", python() ? "pass" : "nil");
  // Without a host in between, the measure's parent is the test process itself. The second call
  // checks that a request after the failed start goes the same way.
  EXPECT_EQ(std::to_string(::getpid()), parentOfGoodChild(handlers, good));
  EXPECT_EQ(std::to_string(::getpid()), parentOfGoodChild(handlers, good));
}

// An EnergyPlus measure's arguments() gets the engine's input translated from
// the model the application saved, or an empty workspace without one.
TEST_P(PreloadedHostTest, anEnergyPlusMeasureSeesTheTranslatedModelOrAnEmptyWorkspace) {
  if (const auto why = missing()) {
    GTEST_SKIP() << *why;
  }
  {
    // Replaces the unnamed model the constructor saved under the same path, so the building's name
    // can be recognised in the reply.
    model::Model model;
    model.getUniqueModelObject<model::Building>().setName("Translated Building");
    ASSERT_TRUE(saveVtmFile(model, modelFile()));
  }
  const path folder = m_dir / "measures" / "energyplus";
  writeScriptMeasure(folder, "unused", MeasureType::EnergyPlusMeasure, GetParam());
  if (python()) {
    // The default value carries both findings in one string: which kind of object arguments()
    // received, and the names of its Building objects joined by commas.
    writeText(folder / "measure.py",
              "import vantora\n\n\n"
              "class StandInMeasure(vantora.measure.EnergyPlusMeasure):\n"
              "    def arguments(self, workspace):\n"
              "        kind = 'model' if isinstance(workspace, vantora.model.Model) else 'workspace'\n"
              "        names = [o.nameString() for o in workspace.getObjectsByType('Building')]\n"
              "        seen = vantora.measure.VTArgument.makeStringArgument('seen', False)\n"
              "        seen.setDefaultValue(kind + ': ' + ','.join(names))\n"
              "        return vantora.measure.VTArgumentVector([seen])\n");
  } else {
    writeText(folder / "measure.rb",
              "class StandInMeasure < Vantora::Measure::EnergyPlusMeasure\n"
              "  def arguments(workspace)\n"
              "    kind = workspace.is_a?(Vantora::Model) ? 'model' : 'workspace'\n"
              "    names = workspace.getObjectsByType('Building').map(&:nameString)\n"
              "    seen = Vantora::Measure::VTArgument.makeStringArgument('seen', false)\n"
              "    seen.setDefaultValue(\"#{kind}: #{names.join(',')}\")\n"
              "    Vantora::Measure::VTArgumentVector.new([seen])\n"
              "  end\nend\n");
  }
  cli::MeasureHostSettings settings = cli::MeasureHostSettings::standard();
  settings.preload = true;
  const cli::MeasureHost scripts(settings);
  cli::MeasureManagerHandlers handlers{m_library, &scripts};

  const HttpReply translated = computeArguments(handlers, folder);
  ASSERT_EQ(200, translated.status) << translated.body;
  EXPECT_EQ("workspace: Translated Building",
            parseJson(translated.body)["arguments"][0]["default_value"].asString());

  // Built by hand because computeArguments always fills in the model file. The measure folder is
  // the same as before and the empty vtm_path is the difference.
  Json::Value body(Json::objectValue);
  body["measure_dir"] = toString(folder);
  body["vtm_path"] = "";
  const HttpReply empty = handlers.handle("POST", "/compute_arguments", body.toStyledString());
  ASSERT_EQ(200, empty.status) << empty.body;
  // With no Building the joined names are empty, which leaves the prefix with its trailing space.
  EXPECT_EQ("workspace: ", parseJson(empty.body)["arguments"][0]["default_value"].asString());
}

// Runs each TEST_P once per language. The value name becomes part of the test's name, so it must
// be unique and made of characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Languages, PreloadedHostTest,
                         ::testing::Values(MeasureLanguage::Ruby, MeasureLanguage::Python),
                         [](const ::testing::TestParamInfo<MeasureLanguage>& info) {
                           return std::string(info.param.valueName());
                         });

// An installed vantora finds the bindings installed beside it.
TEST(MeasureHostSettings, findsTheBindingsInstalledBesideTheProgram) {
  ScratchDir prefix;
  // The folders are built up step by step: bin alone, then an empty measure_bindings folder, then
  // one with a host script. Just the last may be found.
  fs::create_directories(prefix / "bin");
  EXPECT_TRUE(cli::MeasureHostSettings::bindingsBeside(prefix / "bin").empty()) << "nothing installed";
  fs::create_directories(prefix / "lib" / "measure_bindings");
  EXPECT_TRUE(cli::MeasureHostSettings::bindingsBeside(prefix / "bin").empty()) << "a folder without hosts";
  // An empty file for one language is enough: the lookup goes by the presence of a host script,
  // not by its content or by both languages being there.
  writeText(prefix / "lib" / "measure_bindings" / "measure_host.py", "");
  EXPECT_EQ(prefix / "lib" / "measure_bindings", cli::MeasureHostSettings::bindingsBeside(prefix / "bin"));
  EXPECT_TRUE(cli::MeasureHostSettings::bindingsBeside(path()).empty());
}
