// The measure-manager server computes a script measure's arguments in a child
// interpreter, against the model the application saved, with stand-in hosts
// in place of the real ones.

#include "CliTestSupport.hpp"
#include "MeasureManagerHandlers.hpp"
#include "MeasureManagerServer.hpp"
#include "ScriptHostTestSupport.hpp"
#include "support/BuildPaths.hpp"

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <thread>

using namespace vantora;
using namespace vantora::test;
using cli::HttpReply;
namespace fs = boost::filesystem;

namespace {

class ScriptArgumentsTest : public ::testing::Test
{
 protected:
  ScriptArgumentsTest() {
    model::Model model;
    model.getUniqueModelObject<model::Building>().setName("Seed Building");
    if (!saveVtmFile(model, modelFile())) {
      // Throws because a fatal gtest assertion cannot be used in a constructor.
      throw std::runtime_error("cannot write the model");
    }
  }

  path modelFile() const { return m_dir / "temp_measure_manager.vtm"; }

  HttpReply computeArguments(const path& folder, const std::string& vtmPath) {
    Json::Value body(Json::objectValue);
    body["measure_dir"] = toString(folder);
    body["vtm_path"] = vtmPath;
    return m_handlers.handle("POST", "/compute_arguments", body.toStyledString());
  }
  HttpReply computeArguments(const path& folder) { return computeArguments(folder, toString(modelFile())); }

  ScratchDir m_dir;
  StandInHost m_host;
  LocalQMX m_library{m_dir / "cache", path()};
  // The 3 s limit also appears in the message that the "hangs" case expects, so the two must
  // change together.
  cli::MeasureHost m_scripts{m_host.settings(std::chrono::seconds(3))};
  cli::BuiltInMeasures m_builtIns = cli::BuiltInMeasures::standard();
  cli::MeasureManagerHandlers m_handlers{m_library, &m_scripts, &m_builtIns};
};

}  // namespace

TEST_F(ScriptArgumentsTest, theMeasuresCodeGivesItsArgumentsAgainstTheSavedModel) {
  const path folder = m_dir / "measures" / "scripted";
  writeScriptMeasure(folder, "success");
  const HttpReply reply = computeArguments(folder);
  ASSERT_EQ(200, reply.status) << reply.body;
  const Json::Value value = parseJson(reply.body);
  EXPECT_EQ("StandInMeasure", value["class_name"].asString());
  const Json::Value& arguments = value["arguments"];
  // The measure.xml of this measure declares one argument and its code gives two, so the count
  // tells which of them answered.
  ASSERT_EQ(2u, arguments.size()) << "the code's arguments, not measure.xml's";
  EXPECT_EQ("depth", arguments[0]["name"].asString());
  EXPECT_DOUBLE_EQ(2.5, arguments[0]["default_value"].asDouble());
  // The second argument's default repeats the path of the model, which shows that the child was
  // given the saved file.
  EXPECT_EQ(toString(modelFile()), arguments[1]["default_value"].asString());

  const auto calls = m_host.calls();
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ("arguments", calls[0]["request"]["action"].asString());
  // The child is asked what the arguments are, so the request carries no values for them.
  EXPECT_FALSE(calls[0]["request"].isMember("arguments"));

  // Without a saved model the child is asked without one.
  const HttpReply withoutModel = computeArguments(folder, "");
  ASSERT_EQ(200, withoutModel.status) << withoutModel.body;
  EXPECT_FALSE(m_host.calls().back()["request"].isMember("model_path"));
}

TEST_F(ScriptArgumentsTest, anUnchangedMeasureAndModelAnswerFromTheCache) {
  const path folder = m_dir / "measures" / "scripted";
  writeScriptMeasure(folder, "success");
  const HttpReply first = computeArguments(folder);
  ASSERT_EQ(200, first.status) << first.body;
  EXPECT_EQ(first.body, computeArguments(folder).body);
  // Still one call after two requests: the second answer did not start a child.
  EXPECT_EQ(1u, m_host.calls().size());

  // An edited script, a changed model and /reset each ask the code again.
  writeText(folder / "measure.py", "# mode: success\n# edited\n");
  EXPECT_EQ(200, computeArguments(folder).status);
  EXPECT_EQ(2u, m_host.calls().size());

  model::Model changed;
  // The longer name changes the size of the file as well as its content, so noticing the change
  // does not hinge on the time stamp alone.
  changed.getUniqueModelObject<model::Building>().setName("Another Building With A Longer Name");
  ASSERT_TRUE(saveVtmFile(changed, modelFile()));
  EXPECT_EQ(200, computeArguments(folder).status);
  EXPECT_EQ(3u, m_host.calls().size());

  // Neither the script nor the model changes here, so the fourth call can only come from the
  // reset.
  EXPECT_EQ(200, m_handlers.handle("POST", "/reset", "{}").status);
  EXPECT_EQ(200, computeArguments(folder).status);
  EXPECT_EQ(4u, m_host.calls().size());
}

// A model the child could not load is the request's fault: 400 with the reason.
struct BadModel
{
  const char* name;
  // A function and not a fixed path, because the scratch folder exists only once the test runs; it
  // writes the bad file there when the case needs one.
  std::function<std::string(const path& dir)> arrange;  // answers vtm_path
  std::string expectedReason;
};

class ScriptArgumentsBadModel : public ScriptArgumentsTest, public ::testing::WithParamInterface<BadModel>
{};

TEST_P(ScriptArgumentsBadModel, answers400WithTheReason) {
  const path folder = m_dir / "measures" / "scripted";
  writeScriptMeasure(folder, "success");
  const HttpReply reply = computeArguments(folder, GetParam().arrange(m_dir.path()));
  EXPECT_EQ(400, reply.status);
  EXPECT_NE(reply.body.find(GetParam().expectedReason), std::string::npos) << reply.body;
  EXPECT_TRUE(m_host.calls().empty());
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
  Models, ScriptArgumentsBadModel,
  ::testing::Values(BadModel{"missing", [](const path& dir) { return toString(dir / "nowhere.vtm"); },
                             "cannot find the model"},
                    BadModel{"corrupt",
                             [](const path& dir) {
                               // The text breaks off inside the handle, with neither the closing
                               // brace nor the semicolon that ends an object.
                               writeText(dir / "corrupt.vtm", "VT:Version,{00000000-0000-4000-8000-00000000000");
                               return toString(dir / "corrupt.vtm");
                             },
                             "cannot be loaded"},
                    BadModel{"newer",
                             [](const path& dir) {
                               // This one is well formed, so it is the version number alone that
                               // gets it refused, and the reason has to name that version.
                               writeText(dir / "newer.vtm",
                                         "VT:Version,\n  {00000000-0000-4000-8000-000000000001},\n  99.1.0;\n");
                               return toString(dir / "newer.vtm");
                             },
                             "99.1.0, newer than"}),
  [](const ::testing::TestParamInfo<BadModel>& info) { return std::string(info.param.name); });

// A measure whose code fails answers with the failure's own words.
struct FailingCode
{
  const char* name;
  std::string mode;
  std::string expectedBody;
};

class ScriptArgumentsFailure : public ScriptArgumentsTest, public ::testing::WithParamInterface<FailingCode>
{};

TEST_P(ScriptArgumentsFailure, answersWithTheErrorAndIsNotCached) {
  const path folder = m_dir / "measures" / "broken";
  std::string mode = GetParam().mode;
  // The hang mode takes two more words, a path in the scratch folder and a number; the other modes
  // stand alone.
  if (mode == "hang") {
    mode += " " + toString(m_dir / "pids") + " 600";
  }
  writeScriptMeasure(folder, mode);
  const HttpReply reply = computeArguments(folder);
  EXPECT_EQ(422, reply.status);
  EXPECT_NE(reply.body.find(GetParam().expectedBody), std::string::npos) << reply.body;
  // The same request again must reach the child a second time. With a successful answer the count
  // would stay at 1, so 2 shows that a failure is not kept.
  computeArguments(folder);
  EXPECT_EQ(2u, m_host.calls().size());
}

// The four cases cover an error raised by the code, a child killed by a signal, a reply that
// cannot be parsed and a child that outlasts the time limit. Each is answered with 422 and its own
// message.
INSTANTIATE_TEST_SUITE_P(
  Codes, ScriptArgumentsFailure,
  ::testing::Values(FailingCode{"raises", "raise", "NameError: undefined local variable or method `foo'"},
                    FailingCode{"crashes", "kill", "was ended by signal 9"},
                    FailingCode{"answersNonsense", "bad-json", "not a JSON object"},
                    FailingCode{"hangs", "hang", "did not finish within 3 s"}),
  [](const ::testing::TestParamInfo<FailingCode>& info) { return std::string(info.param.name); });

TEST_F(ScriptArgumentsTest, builtInMeasuresAndMeasuresWithoutAnInterpreterAnswerFromMeasureXml) {
  // The standard reporting measure is the runner's own.
  const path shipped = fs::path(vantora::test::shippedLibrary()) / "measures" / standardReportsMeasureUID;
  // The measure's files are one level down, in a version folder, and the first entry is taken. It
  // is checked against the end iterator because that one must not be dereferenced.
  fs::directory_iterator version(shipped);
  ASSERT_NE(version, fs::directory_iterator());
  const HttpReply builtIn = computeArguments(version->path());
  EXPECT_EQ(200, builtIn.status) << builtIn.body;
  // An interpreter was at hand, yet the built-in measure was answered without starting a child.
  EXPECT_TRUE(m_host.calls().empty());

  // While the bindings are missing, a script's declared arguments stand in.
  const cli::MeasureHost noBindings{cli::MeasureHostSettings{}};
  cli::MeasureManagerHandlers handlers{m_library, &noBindings, &m_builtIns};
  const path folder = m_dir / "measures" / "scripted";
  writeScriptMeasure(folder, "success");
  Json::Value body(Json::objectValue);
  body["measure_dir"] = toString(folder);
  body["vtm_path"] = toString(modelFile());
  const HttpReply declared = handlers.handle("POST", "/compute_arguments", body.toStyledString());
  ASSERT_EQ(200, declared.status) << declared.body;
  const Json::Value arguments = parseJson(declared.body)["arguments"];
  ASSERT_EQ(1u, arguments.size());
  // The declared default is 1.5, where the measure's code would give 2.5, so the value shows that
  // measure.xml was the source.
  EXPECT_DOUBLE_EQ(1.5, arguments[0]["default_value"].asDouble());
  EXPECT_TRUE(m_host.calls().empty());
}

TEST_F(ScriptArgumentsTest, theServerKeepsServingAfterAChildFails) {
  cli::MeasureManagerServer server{m_handlers};
  std::string error;
  // Port 0 asks for any free port. Listening comes before the thread starts, so the port is known
  // and a request can already connect.
  ASSERT_TRUE(server.listen(0, error)) << error;
  std::thread thread([&server] { server.run(); });

  const path broken = m_dir / "measures" / "broken";
  const path good = m_dir / "measures" / "good";
  writeScriptMeasure(broken, "kill");
  writeScriptMeasure(good, "success");
  const auto body = [this](const path& folder) {
    Json::Value value(Json::objectValue);
    value["measure_dir"] = toString(folder);
    value["vtm_path"] = toString(modelFile());
    return value.toStyledString();
  };
  // While the server thread runs, only EXPECT checks are used: a fatal one would return early and
  // destroy a thread that was not joined, which ends the program.
  const RawReply failed = sendRequest(server.port(), "POST", "/compute_arguments", body(broken));
  EXPECT_EQ(422, failed.status);
  // A plain request between the two shows that the server itself survived, before a further child
  // is tried.
  EXPECT_EQ(200, sendRequest(server.port(), "GET", "/").status);
  const RawReply answered = sendRequest(server.port(), "POST", "/compute_arguments", body(good));
  EXPECT_EQ(200, answered.status) << answered.body;

  // run() occupies the thread until the server is stopped, so joining first would wait forever.
  server.stop();
  thread.join();
}
