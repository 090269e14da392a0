/*
 * Drives the handlers directly, with no socket between, by giving them a method, a target and a
 * JSON body and reading the status and body that come back. The fixture keeps a scratch folder, a
 * library and the handlers for one test, so several requests in a test meet the same handlers and
 * whatever these remember. Measures are written to the scratch folder first and then asked for by
 * absolute path. A refused request is expected to answer with a one-line reason, and the handlers
 * must still serve the next request.
 */
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include "MeasureManagerHandlers.hpp"

#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <string>
#include <vector>

using namespace vantora;
using cli::HttpReply;
namespace fs = boost::filesystem;

namespace {

// Adds the quotes and escapes nothing, so the result is a JSON string only for a path without
// quotes or backslashes.
std::string quoted(const path& p) {
  return "\"" + toString(p) + "\"";
}

class MeasureManagerHandlersTest : public ::testing::Test
{
 protected:
  HttpReply post(const std::string& target, const std::string& body) { return m_handlers.handle("POST", target, body); }

  // Posts with an empty `vtm_path` and parses the answer. The status check is an EXPECT because an
  // ASSERT cannot leave a function that returns a value; after a failure the body is still parsed.
  Json::Value computeArguments(const path& folder) {
    const HttpReply reply = post("/compute_arguments", "{\"measure_dir\": " + quoted(folder) + ", \"vtm_path\": \"\"}");
    EXPECT_EQ(reply.status, 200) << reply.body;
    return test::parseJson(reply.body);
  }

  // A measure with one argument of every type.
  QMXMeasure everyTypeMeasure(const path& folder) {
    using measure::VTArgumentType;
    QMXMeasure measure = test::makeMeasure(folder, "Every Type");
    std::vector<QMXMeasureArgument> arguments = measure.arguments();
    // The last `true` is what the reply must give back as `model_dependent`.
    QMXMeasureArgument flag("flag", VTArgumentType::Boolean, false, true);
    // Defaults are set as text whatever the type; the reply must carry them typed, so "true" here
    // comes back as a JSON boolean and the "3" below as an integer.
    flag.setDefaultValue("true");
    QMXMeasureArgument count("count", VTArgumentType::Integer);
    count.setDefaultValue("3");
    QMXMeasureArgument label("label", VTArgumentType::String);
    label.setDescription("A label.");
    QMXMeasureArgument weather("weather", VTArgumentType::Path);
    weather.setPathOptions(true, "*.epw");
    QMXMeasureArgument heading("heading", VTArgumentType::Separator, false);
    // These five follow the two arguments, `depth` and `side`, that `makeMeasure` already wrote,
    // which is where the seven expected in the reply come from.
    arguments.insert(arguments.end(), {flag, count, label, weather, heading});
    measure.setArguments(arguments);
    measure.save();
    return measure;
  }

  // The order of these members matters: the library is built from the folder's path and the
  // handlers from the library, and they are destroyed in the reverse order.
  test::ScratchDir m_dir;
  LocalQMX m_library{m_dir / "cache", LocalQMX::shippedLibraryDir()};
  cli::MeasureManagerHandlers m_handlers{m_library};
};

}  // namespace

TEST_F(MeasureManagerHandlersTest, routesByPathAndMethod) {
  struct Case
  {
    const char* method;
    const char* target;
    int status;
  };
  // A known path with the wrong method is 405, an unknown path 404. The query is no part of the
  // path, so "/?x=1" is still "/", but a trailing slash is: "/reset/" is 404 where "/reset" is
  // 200.
  const std::vector<Case> cases = {
    {"GET", "/", 200},           {"GET", "/?x=1", 200},         {"POST", "/", 405},
    {"GET", "/reset", 405},      {"POST", "/reset", 200},       {"POST", "/qmx_measures", 200},
    {"GET", "/missing", 404},    {"POST", "/compute", 404},     {"POST", "/reset/", 404},
  };
  for (const auto& c : cases) {
    const HttpReply reply = m_handlers.handle(c.method, c.target, "{}");
    EXPECT_EQ(reply.status, c.status) << c.method << " " << c.target;
    if (reply.status >= 400) {
      EXPECT_EQ(reply.body.find('\n'), std::string::npos);
      EXPECT_FALSE(reply.body.empty());
    }
  }
  // A 405 also names the method that would have been taken.
  EXPECT_EQ(m_handlers.handle("POST", "/", "").allow, "GET");
  EXPECT_EQ(test::parseJson(m_handlers.handle("GET", "/", "").body)["status"].asString(), "running");
}

TEST_F(MeasureManagerHandlersTest, qmxMeasuresListsTheLocalLibrary) {
  const HttpReply reply = post("/qmx_measures", "{}");
  ASSERT_EQ(reply.status, 200);
  const Json::Value measures = test::parseJson(reply.body)["measures"];
  ASSERT_TRUE(measures.isArray());
  // Searches for the measure instead of counting or indexing, so the test holds whatever else the
  // shipped library contains and in whatever order.
  bool found = false;
  for (const auto& measure : measures) {
    found = found || measure["uid"].asString() == standardReportsMeasureUID;
  }
  EXPECT_TRUE(found);
}

TEST_F(MeasureManagerHandlersTest, updateMeasuresTakesForceReloadAsTextOrBool) {
  test::makeMeasure(m_dir / "mine" / "a", "A");
  test::makeMeasure(m_dir / "mine" / "b", "B");
  const std::string folder = quoted(m_dir / "mine");
  struct Case
  {
    std::string force;
    int status;
  };
  // Each entry is raw JSON, so `"true"` with quotes is a string and `true` without is a boolean.
  // Both forms are taken, but only in exactly this spelling: "TRUE", "yes" and the number 1 are
  // refused.
  const std::vector<Case> cases = {{R"("true")", 200}, {R"("false")", 200}, {"true", 200},     {"false", 200},
                                   {R"("yes")", 400},  {"1", 400},          {R"("TRUE")", 400}};
  for (const auto& c : cases) {
    const HttpReply reply = post("/update_measures", "{\"measure_dir\": " + folder + ", \"force_reload\": " + c.force + "}");
    EXPECT_EQ(reply.status, c.status) << c.force << ": " << reply.body;
  }
  // Without `force_reload` the request is still valid. A folder that holds measure folders lists
  // each of them, here two; the request after it names a measure's own folder and gets that
  // measure as the first entry.
  const HttpReply listed = post("/update_measures", "{\"measure_dir\": " + folder + "}");
  ASSERT_EQ(listed.status, 200);
  EXPECT_EQ(test::parseJson(listed.body)["measures"].size(), 2u);
  const HttpReply single = post("/update_measures", "{\"measure_dir\": " + quoted(m_dir / "mine" / "a") + "}");
  ASSERT_EQ(single.status, 200);
  EXPECT_EQ(test::parseJson(single.body)["measures"][0]["display_name"].asString(), "A");
}

TEST_F(MeasureManagerHandlersTest, computeArgumentsAnswersWhatTheClientReads) {
  const QMXMeasure measure = everyTypeMeasure(m_dir / "every");
  const Json::Value reply = computeArguments(measure.directory());
  EXPECT_EQ(reply["uid"].asString(), measure.uid());
  const Json::Value& arguments = reply["arguments"];
  ASSERT_EQ(arguments.size(), 7u);
  // Indexed by name so that the checks below do not depend on the order of the arguments.
  std::map<std::string, Json::Value> byName;
  for (const auto& argument : arguments) {
    byName[argument["name"].asString()] = argument;
    // The client reads the type through the enumeration's text look-up.
    EXPECT_NO_THROW(measure::VTArgumentType(argument["type"].asString()));
    EXPECT_TRUE(argument["required"].isBool());
    EXPECT_TRUE(argument["model_dependent"].isBool());
  }
  const Json::Value& depth = byName["depth"];
  EXPECT_EQ(depth["type"].asString(), "Double");
  EXPECT_EQ(depth["display_name"].asString(), "Depth");
  EXPECT_EQ(depth["units"].asString(), "m");
  EXPECT_TRUE(depth["default_value"].isDouble());
  EXPECT_DOUBLE_EQ(depth["default_value"].asDouble(), 2.5);
  EXPECT_TRUE(depth["required"].asBool());

  const Json::Value& side = byName["side"];
  EXPECT_EQ(side["type"].asString(), "Choice");
  // An argument without a default leaves the key out of the reply altogether, so a client has to
  // test for the member.
  EXPECT_FALSE(side.isMember("default_value"));
  // Values and display names are parallel arrays: entry 1 of one belongs to entry 1 of the other,
  // "s" to "South".
  EXPECT_EQ(side["choice_values"][1].asString(), "s");
  EXPECT_EQ(side["choice_display_names"][1].asString(), "South");
  EXPECT_FALSE(side["required"].asBool());

  EXPECT_TRUE(byName["flag"]["default_value"].isBool());
  EXPECT_TRUE(byName["flag"]["model_dependent"].asBool());
  EXPECT_TRUE(byName["count"]["default_value"].isInt());
  EXPECT_EQ(byName["count"]["type"].asString(), "Integer");
  EXPECT_EQ(byName["label"]["description"].asString(), "A label.");
  EXPECT_TRUE(byName["weather"]["is_read"].asBool());
  EXPECT_EQ(byName["weather"]["extension"].asString(), "*.epw");
  EXPECT_EQ(byName["heading"]["type"].asString(), "Separator");
}

TEST_F(MeasureManagerHandlersTest, badInputGetsAOneLineReasonAndServingGoesOn) {
  // The elements are never closed, so the file exists but is not well-formed XML.
  test::writeText(m_dir / "broken" / "measure.xml", "<measure><name>");
  fs::create_directories(m_dir / "empty");
  struct Case
  {
    std::string target;
    std::string body;
    std::string reasonPart;
  };
  // The reason must name what is at fault: the body, the key, the folder or the file. The case
  // with `vtm_path` 3 also has a broken measure, yet its reason must speak of `vtm_path`. The 5000
  // open brackets try very deep nesting, which must end as an ordinary 400 too.
  const std::vector<Case> cases = {
    {"/compute_arguments", "not json", "not JSON"},
    {"/compute_arguments", "[1]", "not a JSON object"},
    {"/compute_arguments", "{}", "measure_dir"},
    {"/compute_arguments", R"({"measure_dir": 5})", "measure_dir"},
    {"/compute_arguments", R"({"measure_dir": "relative/folder"})", "absolute"},
    {"/compute_arguments", "{\"measure_dir\": " + quoted(m_dir / "missing") + "}", "missing"},
    {"/compute_arguments", "{\"measure_dir\": " + quoted(m_dir / "empty") + "}", "measure.xml"},
    {"/compute_arguments", "{\"measure_dir\": " + quoted(m_dir / "broken") + "}", "measure.xml"},
    {"/compute_arguments", "{\"measure_dir\": " + quoted(m_dir / "broken") + ", \"vtm_path\": 3}", "vtm_path"},
    {"/update_measures", "{\"measure_dir\": " + quoted(m_dir / "missing") + "}", "missing"},
    {"/update_measures", "{\"measure_dir\": " + quoted(m_dir / "broken") + "}", "measure.xml"},
    {"/qmx_measures", "{", "not JSON"},
    {"/reset", std::string(5000, '['), "not JSON"},
  };
  for (const auto& c : cases) {
    const HttpReply reply = post(c.target, c.body);
    EXPECT_EQ(reply.status, 400) << c.body;
    EXPECT_NE(reply.body.find(c.reasonPart), std::string::npos) << reply.body;
    EXPECT_EQ(reply.body.find('\n'), std::string::npos) << reply.body;
  }
  // The same handlers that just refused every case must still answer a good request.
  const QMXMeasure measure = test::makeMeasure(m_dir / "good", "Good");
  EXPECT_EQ(computeArguments(measure.directory())["arguments"].size(), 2u);
}

// The answers carry the reader's own words, which the application shows as the
// measure's error: the element missing and the values it takes.
TEST_F(MeasureManagerHandlersTest, aMeasureWithoutItsTypeOrLanguageIsAnsweredWithTheElementItLacks) {
  struct Case
  {
    const char* element;
    const char* takes;
  };
  const std::vector<Case> cases = {
    {"measure_type", "ModelMeasure, EnergyPlusMeasure, UtilityMeasure or ReportingMeasure"},
    {"language", "Ruby or Python"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    // The measure sits one level down in a folder of its own for each element, so that listing the
    // parent below finds exactly one measure.
    const path folder = m_dir / c.element / "measure";
    test::makeMeasure(folder, "M");
    const std::string xml = filetypes::readFile(folder / "measure.xml").value_or("");
    test::writeText(folder / "measure.xml", test::withoutElement(xml, c.element));
    // For `language` this makes "has no <language>; it takes Ruby or Python".
    const std::string expected = std::string("has no <") + c.element + ">; it takes " + c.takes;

    for (const char* target : {"/compute_arguments", "/update_measures"}) {
      const HttpReply reply = post(target, "{\"measure_dir\": " + quoted(folder) + "}");
      EXPECT_EQ(reply.status, 400) << target;
      EXPECT_NE(reply.body.find(expected), std::string::npos) << target << ": " << reply.body;
    }
    // Asked for by its own folder the measure fails the request, but found while listing its
    // parent it does not: the answer is 200 and the reason stands in that measure's `error`, so
    // other measures could still be listed.
    const HttpReply listed = post("/update_measures", "{\"measure_dir\": " + quoted(folder.parent_path()) + "}");
    ASSERT_EQ(listed.status, 200);
    const Json::Value measures = test::parseJson(listed.body)["measures"];
    ASSERT_EQ(measures.size(), 1u);
    EXPECT_NE(measures[0]["error"].asString().find(expected), std::string::npos) << listed.body;
  }
}

TEST_F(MeasureManagerHandlersTest, anEditedMeasureIsReadAgain) {
  QMXMeasure measure = test::makeMeasure(m_dir / "m", "M");
  EXPECT_EQ(computeArguments(measure.directory())["arguments"].size(), 2u);
  // Keeps the first of the two arguments and saves. The next request must see one argument, though
  // no reset or forced reload came between.
  measure.setArguments({measure.arguments()[0]});
  ASSERT_TRUE(measure.save());
  EXPECT_EQ(computeArguments(measure.directory())["arguments"].size(), 1u);

  // A folder that lost its measure.xml is an error at once, cached or not.
  fs::remove(measure.directory() / "measure.xml");
  EXPECT_EQ(post("/compute_arguments", "{\"measure_dir\": " + quoted(measure.directory()) + "}").status, 400);
  EXPECT_EQ(post("/reset", "{}").status, 200);
}
