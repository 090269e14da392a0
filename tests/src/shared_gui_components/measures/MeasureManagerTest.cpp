// The measure manager against loopback servers that answer as the test says.

#include "src/shared_gui_components/FakeBaseApp.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/ScopedVariable.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <shared_gui_components/measures/MeasureManager.hpp>

#include <roriruveru/workflow/measure/RubyException.hpp>
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QThreadPool>
#include <QTimer>

#include <json/json.h>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace vantora;
using measure::VTArgument;
using measure::VTArgumentType;
using Reply = LoopbackHttpServer::Reply;

namespace {

// The paths the manager posts to. "/" is left out because it is the one waitForStarted asks, and a
// test may need the server to look alive while these fail.
const char* kEndpoints[] = {"/qmx_measures", "/update_measures", "/reset", "/compute_arguments"};

// The last field false means that the reply is sent; true makes the server hold the request
// without answering it.
Reply okReply(const QByteArray& body = "{}") {
  return Reply{200, "application/json", body, false};
}

// Every endpoint but "/" answers with `reply`.
std::map<QByteArray, Reply> allEndpoints(const Reply& reply) {
  std::map<QByteArray, Reply> routes;
  for (const char* endpoint : kEndpoints) {
    routes[endpoint] = reply;
  }
  return routes;
}

// Takes the second word of each request line and compares it whole: "POST /reset HTTP/1.1" counts
// for "/reset" and for no other path.
int requestsTo(const LoopbackHttpServer& server, const QString& endpoint) {
  int count = 0;
  for (const QString& line : server.requestLines()) {
    count += line.section(' ', 1, 1) == endpoint ? 1 : 0;
  }
  return count;
}

Json::Value parse(const std::string& text) {
  return test::parseJson(text);
}

// Joins a manager, a scratch folder and a log sink. A test starts a loopback server with fixed
// replies, passes it to useServer, calls the manager, and then judges it by the return value, by
// the requests the server counted and by the messages in the sink. The server is a local of the
// test, so it is gone before the fixture's manager is.
class MeasureManagerTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    // Tests look for messages of several levels, so the sink takes them from Debug upwards; the
    // channel filter keeps messages of other parts of the library from matching.
    m_log.setLogLevel(Debug);
    m_log.setChannelRegex("vantora\\.MeasureManager|BOOST_ASSERT");
  }

  // The client waits for as long as the server's limits allow, which the
  // measures' time-out sets; the fixture's keeps a silent server's cost short.
  static void setArgumentsTimeout(const char* seconds) { setenv(kArgumentsTimeout, seconds, 1); }

  MeasureManager& manager() { return m_app.measureManager(); }

  // Passes on the address only. A test that needs the started flag calls waitForStarted itself.
  void useServer(const LoopbackHttpServer& server) { manager().setUrl(QUrl(server.baseUrl())); }

  // The level must match exactly while the text may be any part of the message. Messages pile up
  // during a test, so a match can come from an earlier call.
  bool logged(LogLevel level, const std::string& text) const {
    for (const auto& message : m_log.logMessages()) {
      if (message.logLevel() == level && message.logMessage().find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  // The measure of a scratch folder; only its folder goes to the server.
  QMXMeasure measure(const std::string& name = "m") { return test::makeMeasure(m_dir / name, "Measure " + name); }

  // Turns the exception into text so that tests can search it. A call that returns normally gives
  // the marker below, which then shows up in the failed expectation.
  std::string argumentsError(const QMXMeasure& m) {
    try {
      manager().getArguments(m);
    } catch (const Exception& e) {
      return e.what();
    }
    return "(no exception)";
  }

  static constexpr const char* kArgumentsTimeout = "VANTORA_MEASURE_ARGUMENTS_TIMEOUT";
  // Declared ahead of the application, so the short limit is in the environment before the manager
  // is built. Tests that must not run into it raise it with setArgumentsTimeout.
  test::ScopedVariable m_argumentsTimeout{kArgumentsTimeout, "0.2"};
  test::FakeBaseApp m_app;
  test::ScratchDir m_dir;
  StringStreamLogSink m_log;
};

}  // namespace

// --- one argument from the server's JSON ---

struct ArgumentCase
{
  // Also becomes the last part of the test's name, so it has to be unique in the list and made of
  // letters and digits.
  const char* label;
  VTArgumentType type;
  std::string json;
  std::function<void(const VTArgument&)> check;

  // GoogleTest finds this through the argument's type and prints the label; otherwise it would
  // dump the bytes of the struct.
  friend void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.label; }
};

// Needs neither a server nor an application, because getArgument is static and works on the type
// and the JSON alone.
class MeasureManagerArgument : public ::testing::TestWithParam<ArgumentCase>
{};

TEST_P(MeasureManagerArgument, buildsTheArgumentTheJsonDescribes) {
  const ArgumentCase& c = GetParam();
  const auto argument = MeasureManager::getArgument(c.type, parse(c.json));
  // Ends the test before an empty result is dereferenced on the next line.
  ASSERT_TRUE(argument);
  c.check(*argument);
}

INSTANTIATE_TEST_SUITE_P(
  Cases, MeasureManagerArgument,
  ::testing::Values(
    ArgumentCase{"bool", VTArgumentType::Boolean,
                 R"({"name": "on", "required": true, "default_value": true, "display_name": "On?", "description": "d", "units": "-"})",
                 [](const VTArgument& a) {
                   EXPECT_EQ(a.type(), VTArgumentType::Boolean);
                   EXPECT_EQ(a.name(), "on");
                   EXPECT_TRUE(a.required());
                   // The JSON has no "model_dependent" member, and a missing flag reads as false.
                   EXPECT_FALSE(a.modelDependent());
                   EXPECT_TRUE(a.defaultValueAsBool());
                   EXPECT_EQ(a.displayName(), "On?");
                   EXPECT_EQ(a.description(), std::optional<std::string>("d"));
                   EXPECT_EQ(a.units(), std::optional<std::string>("-"));
                 }},
    ArgumentCase{"doubleWithoutDefault", VTArgumentType::Double, R"({"name": "depth", "model_dependent": true})",
                 [](const VTArgument& a) {
                   EXPECT_EQ(a.type(), VTArgumentType::Double);
                   EXPECT_FALSE(a.required());
                   EXPECT_TRUE(a.modelDependent());
                   // A missing default stays missing; it does not turn into 0.
                   EXPECT_FALSE(a.hasDefaultValue());
                   // Without a "display_name" the argument is shown under its own name.
                   EXPECT_EQ(a.displayName(), "depth");
                 }},
    ArgumentCase{"quantityIsDouble", VTArgumentType::Quantity, R"({"name": "q", "default_value": 1.5})",
                 [](const VTArgument& a) {
                   // Quantity goes in and Double comes out, with the default value 1.5 carried
                   // over.
                   EXPECT_EQ(a.type(), VTArgumentType::Double);
                   EXPECT_EQ(a.defaultValueAsDouble(), 1.5);
                 }},
    ArgumentCase{"integer", VTArgumentType::Integer, R"({"name": "n", "default_value": 7})",
                 [](const VTArgument& a) {
                   EXPECT_EQ(a.type(), VTArgumentType::Integer);
                   EXPECT_EQ(a.defaultValueAsInteger(), 7);
                 }},
    ArgumentCase{"string", VTArgumentType::String, R"({"name": "s", "default_value": "text \"quoted\""})",
                 [](const VTArgument& a) { EXPECT_EQ(a.defaultValueAsString(), "text \"quoted\""); }},
    ArgumentCase{"choiceWithMatchingNames", VTArgumentType::Choice,
                 R"({"name": "c", "choice_values": ["a", "b"], "choice_display_names": ["A", "B"], "default_value": "b"})",
                 [](const VTArgument& a) {
                   EXPECT_EQ(a.choiceValues(), (std::vector<std::string>{"a", "b"}));
                   // Two values and two names: the counts agree, so the display names are used.
                   EXPECT_EQ(a.choiceValueDisplayNames(), (std::vector<std::string>{"A", "B"}));
                   EXPECT_EQ(a.defaultValueAsString(), "b");
                 }},
    ArgumentCase{"choiceWithShortNames", VTArgumentType::Choice,
                 R"({"name": "c", "choice_values": ["a", "b", "c"], "choice_display_names": ["A", "B"]})",
                 [](const VTArgument& a) {
                   EXPECT_EQ(a.choiceValues(), (std::vector<std::string>{"a", "b", "c"}));
                   // Three values but only two names: it is unclear which value lacks its name, so
                   // the names are dropped and the values stand in for them.
                   EXPECT_EQ(a.choiceValueDisplayNames(), (std::vector<std::string>{"a", "b", "c"}));
                 }},
    ArgumentCase{"pathWithoutExtension", VTArgumentType::Path, R"({"name": "p", "is_read": true})",
                 [](const VTArgument& a) {
                   EXPECT_EQ(a.type(), VTArgumentType::Path);
                   EXPECT_TRUE(a.isRead());
                   // A path that names no extension accepts any file.
                   EXPECT_EQ(a.extension(), "*");
                 }},
    ArgumentCase{"pathWithExtension", VTArgumentType::Path, R"({"name": "p", "extension": "*.epw"})",
                 [](const VTArgument& a) {
                   // A missing "is_read" reads as false.
                   EXPECT_FALSE(a.isRead());
                   EXPECT_EQ(a.extension(), "*.epw");
                 }},
    ArgumentCase{"separatorIgnoresRequired", VTArgumentType::Separator,
                 R"({"name": "---", "required": true, "default_value": "x"})",
                 [](const VTArgument& a) {
                   EXPECT_EQ(a.type(), VTArgumentType::Separator);
                   // The JSON asks for a required argument with the default "x", but a separator
                   // takes no value, so both are ignored.
                   EXPECT_FALSE(a.required());
                   EXPECT_FALSE(a.hasDefaultValue());
                 }}),
  [](const auto& info) { return std::string(info.param.label); });

TEST_F(MeasureManagerTest, quantityArgumentsAreMappedWithAWarning) {
  // The returned argument is ignored here; the table above covers the conversion, and this call is
  // made for its log message.
  MeasureManager::getArgument(VTArgumentType::Quantity, parse(R"({"name": "q"})"));
  EXPECT_TRUE(logged(Warn, "Mapping deprecated VTArgumentType::Quantity to Double"));
}

// --- the argument request ---

struct ComputeCase
{
  const char* label;
  Reply reply;
  std::vector<std::string> names;  // when it succeeds
  std::string error;               // part of the exception's text when it fails

  friend void PrintTo(const ComputeCase& c, std::ostream* os) { *os << c.label; }
};

// Inherits the manager, log and folder from the fixture and takes its cases through
// WithParamInterface, as TestWithParam would bring in a second Test base.
class MeasureManagerCompute
  : public MeasureManagerTest
  , public ::testing::WithParamInterface<ComputeCase>
{};

TEST_P(MeasureManagerCompute, turnsTheReplyIntoArgumentsOrThrows) {
  const ComputeCase& c = GetParam();
  // The one reply serves each path, "/" included.
  LoopbackHttpServer server(c.reply);
  useServer(server);
  const QMXMeasure m = measure();

  // A case without an error text is one that must succeed, and only then is its list of names
  // compared.
  if (c.error.empty()) {
    std::vector<std::string> names;
    for (const auto& argument : manager().getArguments(m)) {
      names.push_back(argument.name());
    }
    EXPECT_EQ(names, c.names);
    EXPECT_FALSE(logged(Fatal, ""));
  } else {
    const std::string error = argumentsError(m);
    // The exception's text starts with the source position, and the message itself follows after "
    // : ". Both parts are checked, but not the line number, which changes with each edit of the
    // manager.
    EXPECT_NE(error.find("MeasureManager.cpp:"), std::string::npos) << error;
    EXPECT_NE(error.find(" : " + c.error), std::string::npos) << error;
    EXPECT_TRUE(logged(Fatal, c.error));
    // Nothing was cached: the next call asks again.
    argumentsError(m);
    // Two calls must make two requests; had the failure been kept like a result, the count would
    // have stayed at 1.
    EXPECT_EQ(requestsTo(server, "/compute_arguments"), 2);
  }
}

// Type names are matched in upper case, so "bool" and "INT" are accepted and "Number" is reported
// as 'NUMBER'. One bad argument spoils the whole reply: in unknownType the valid "b" is not
// returned either. With two bad ones the messages are joined with nothing between them, hence
// "VTArgumentTypeError occurred: ". Replies of the wrong shape, and 5000 arrays nested in one
// another, must end in the ordinary error as well.
INSTANTIATE_TEST_SUITE_P(
  Cases, MeasureManagerCompute,
  ::testing::Values(
    ComputeCase{"noArguments", okReply("{}"), {}, ""},
    ComputeCase{"typeNamesAndDescriptions",
                okReply(R"({"arguments": [{"name": "a", "type": "bool"}, {"name": "b", "type": "INT"},
                                          {"name": "c", "type": "Boolean"}, {"name": "d", "type": "Choice"}]})"),
                {"a", "b", "c", "d"}, ""},
    ComputeCase{"unknownType", okReply(R"({"arguments": [{"name": "a", "type": "Number"}, {"name": "b", "type": "Double"}]})"),
                {}, "Error occurred: Unknown Vantora Enum Value 'NUMBER' for Enum VTArgumentType"},
    ComputeCase{"missingType", okReply(R"({"arguments": [{"name": "a"}]})"), {},
                "Error occurred: Unknown Vantora Enum Value '' for Enum VTArgumentType"},
    ComputeCase{"wrongMemberType", okReply(R"({"arguments": [{"name": "a", "type": "Bool", "required": "yes"}]})"),
                {}, "Error occurred: "},
    ComputeCase{"twoBadArguments", okReply(R"({"arguments": [{"type": "x"}, 5]})"), {},
                "Error occurred: Unknown Vantora Enum Value 'X' for Enum VTArgumentTypeError occurred: "},
    ComputeCase{"notJson", okReply("<html>busy</html>"), {}, "Error computing arguments: <html>busy</html>"},
    ComputeCase{"anArray", okReply("[]"), {}, "Error computing arguments: []"},
    ComputeCase{"argumentsNotAList", okReply(R"({"arguments": 5})"), {}, "Error computing arguments: "},
    ComputeCase{"tooDeep", okReply(QByteArray(5000, '[') + QByteArray(5000, ']')), {}, "Error computing arguments: "},
    ComputeCase{"serverError", Reply{500, "text/plain", "measure.xml is broken", false}, {},
                "Error computing arguments: measure.xml is broken"}),
  [](const auto& info) { return std::string(info.param.label); });

TEST_F(MeasureManagerTest, aMeasureWhoseCodeFailsIsReportedInItsOwnWords) {
  // The server's answer when the measure's script raised while computing its arguments.
  LoopbackHttpServer server(Reply{422, "text/plain", "NameError: undefined local variable 'wall'", false});
  useServer(server);
  const QMXMeasure m = measure("broken");

  // Status 422 gives a RubyException, while the status 500 of the cases above gives the general
  // error text. The catch names the derived type so that a plain Exception would fail the test.
  try {
    manager().getArguments(m);
    ADD_FAILURE() << "no exception";
  } catch (const RubyException& e) {
    // The whole text is compared: the script's message must arrive without a source position or
    // prefix.
    EXPECT_STREQ(e.what(), "NameError: undefined local variable 'wall'");
  }
  // updateMeasure catches this kind of failure and returns it as false with a message. The
  // script's own text stands on a line of its own, indented by two spaces.
  EXPECT_EQ(manager().updateMeasure(m),
            std::make_pair(false, std::string("An error occurred while updating measure 'Measure broken':\n"
                                              "  NameError: undefined local variable 'wall'")));
  EXPECT_TRUE(logged(Error, "An error occurred while updating measure 'Measure broken'"));
}

TEST_F(MeasureManagerTest, keepsArgumentsUntilTheModelCopyChanges) {
  LoopbackHttpServer server(okReply(), {{"/compute_arguments", okReply(R"({"arguments": [{"name": "x", "type": "Integer"}]})")}});
  useServer(server);
  const QMXMeasure m = measure();

  const auto first = manager().getArguments(m);
  const auto second = manager().getArguments(m);
  EXPECT_EQ(first, second);
  // The second call was answered from the cache, so the server has still seen one request.
  EXPECT_EQ(requestsTo(server, "/compute_arguments"), 1);

  // Without a model nothing is saved and the arguments stay.
  manager().saveTempModel(m_dir.path());
  EXPECT_TRUE(manager().tempModelPath().empty());
  manager().getArguments(m);
  EXPECT_EQ(requestsTo(server, "/compute_arguments"), 1);

  m_app.model = model::Model();
  // The folder does not exist, so the copy cannot be written. The call must not throw, and the
  // path stays empty so that no request names a file that is not there.
  manager().saveTempModel(m_dir / "missing");
  EXPECT_TRUE(manager().tempModelPath().empty());

  manager().saveTempModel(m_dir.path());
  EXPECT_EQ(manager().tempModelPath(), m_dir / "temp_measure_manager.vtm");
  EXPECT_TRUE(boost::filesystem::is_regular_file(manager().tempModelPath()));
  // The values are equal, but the count of 2 on the next line shows that they were fetched anew:
  // arguments can depend on the model, so a new copy empties the cache.
  EXPECT_EQ(manager().getArguments(m), first);
  EXPECT_EQ(requestsTo(server, "/compute_arguments"), 2);
}

// Each showing of the Measures tab asks for the copy; writing it again for an
// unchanged large model cost seconds.
TEST_F(MeasureManagerTest, writesTheModelCopyAgainOnlyWhenItNoLongerHoldsTheModel) {
  LoopbackHttpServer server(okReply(), {{"/compute_arguments", okReply(R"({"arguments": []})")}});
  useServer(server);
  const QMXMeasure m = measure();
  m_app.model = model::Model();
  const path copy = m_dir / "temp_measure_manager.vtm";
  int expectedRequests = 0;
  // Whether the copy was written is read from the number of requests. A write drops the cached
  // arguments, so the next getArguments asks the server; without a write the cache answers and the
  // count stands still.
  const auto saveAndAsk = [&](bool written) {
    manager().saveTempModel(m_dir.path());
    manager().getArguments(m);
    expectedRequests += written ? 1 : 0;
    EXPECT_EQ(requestsTo(server, "/compute_arguments"), expectedRequests);
    EXPECT_TRUE(boost::filesystem::is_regular_file(copy));
  };

  // The seven calls from here on hold four writes: the first copy, the rename, the removed file
  // and the new model. The count therefore ends at 4.
  saveAndAsk(true);
  saveAndAsk(false);

  m_app.model->getUniqueModelObject<model::Building>().setName("renamed");  // any edit of the store
  saveAndAsk(true);
  saveAndAsk(false);

  // The model is unchanged, but the file is gone, so comparing models alone would leave the server
  // with a path to nothing.
  boost::filesystem::remove(copy);
  saveAndAsk(true);

  m_app.model = model::Model();  // another model, even an equal one
  saveAndAsk(true);
  saveAndAsk(false);
}

// A request the server leaves unanswered is that request's failure alone: the
// next measure, and the same one again, are asked as usual.
TEST_F(MeasureManagerTest, aTimedOutArgumentsRequestHoldsUpNoOtherMeasure) {
  const QMXMeasure silent = measure("silent");
  const QMXMeasure other = measure("other");
  // The quotes are part of the search text, so the folder must be a complete JSON string in the
  // body and not just the start of a longer path.
  const QByteArray silentFolder = '"' + QByteArray::fromStdString(toString(silent.directory())) + '"';
  // The handler keeps a reference to silentFolder, which is why that variable is declared before
  // the server and outlives it.
  LoopbackHttpServer server([&silentFolder](const LoopbackHttpServer::Request& request) {
    if (request.path == "/compute_arguments" && request.body.contains(silentFolder)) {
      // The last field holds back the answer for this one folder; the other measure gets its
      // single argument "x" at once.
      return Reply{200, "application/json", "{}", true};
    }
    return okReply(R"({"arguments": [{"name": "x", "type": "Integer"}]})");
  });
  useServer(server);
  ASSERT_TRUE(manager().waitForStarted(5000));

  const std::string error = argumentsError(silent);
  // The manager gives up by itself here, after the fixture's short limit, and says that no answer
  // came.
  EXPECT_NE(error.find("Error computing arguments: no answer from "), std::string::npos) << error;
  ASSERT_EQ(manager().getArguments(other).size(), 1u);
  // One request for each measure: the one that timed out was not repeated behind the caller's
  // back.
  EXPECT_EQ(requestsTo(server, "/compute_arguments"), 2);

  // Nothing of the time-out is kept: the silent measure is asked again too.
  argumentsError(silent);
  // The third request is the silent measure's second; a cached failure would have left the count
  // at 2.
  EXPECT_EQ(requestsTo(server, "/compute_arguments"), 3);
}

// --- list requests and the server's state ---

struct BadServerCase
{
  const char* label;
  Reply reply;
  bool refuse;  // the server goes away after it has answered "/"
  bool dies;    // the server goes away while it holds a request

  friend void PrintTo(const BadServerCase& c, std::ostream* os) { *os << c.label; }
};

class MeasureManagerBadServer
  : public MeasureManagerTest
  , public ::testing::WithParamInterface<BadServerCase>
{};

TEST_P(MeasureManagerBadServer, listRequestsFailAndArgumentsThrow) {
  const BadServerCase& c = GetParam();
  if (c.dies) {
    // The death, not the client's own time-out, ends the request.
    setArgumentsTimeout("60");
  }
  // "/" gets the good default reply and the four endpoints get the bad one, so the manager counts
  // the server as started and fails only on the real requests.
  auto server = std::make_unique<LoopbackHttpServer>(okReply(), allEndpoints(c.reply));
  useServer(*server);
  ASSERT_TRUE(manager().waitForStarted(5000));
  // Must follow waitForStarted: the manager then holds a raised flag for a server that no longer
  // listens.
  if (c.refuse) {
    server.reset();
  }
  // Ends the server as soon as it holds a request other than "/".
  QTimer killer;
  // The timer fires only while the manager's request pumps events on this thread. It goes on
  // firing after the server is gone, so the pointer is tested before it is used. Looking for
  // "POST" leaves out the "GET /" that was answered earlier.
  QObject::connect(&killer, &QTimer::timeout, [&server] {
    if (server && server->requestLines().filter("POST").size() > 0) {
      server.reset();
    }
  });
  if (c.dies) {
    killer.start(1);
  }

  const QMXMeasure m = measure();
  // In the dying case this request is the one cut off while it is held; the later ones find nobody
  // listening.
  EXPECT_FALSE(manager().postQmxMeasures());
  EXPECT_TRUE(logged(Warn, "/qmx_measures failed: "));
  EXPECT_FALSE(manager().postUpdateMeasures(m.directory(), false));
  EXPECT_FALSE(manager().postReset());
  EXPECT_NE(argumentsError(m).find("Error computing arguments: "), std::string::npos);
  // The manager still thinks the server it started with is up: it never restarts it.
  EXPECT_TRUE(manager().isStarted());
}

// The hanging and the dying server hold the request in the same way. The first is ended by the
// manager's short time-out, the second by the lost connection, for which the test raises the
// time-out to 60.
INSTANTIATE_TEST_SUITE_P(Cases, MeasureManagerBadServer,
                         ::testing::Values(BadServerCase{"refuses", okReply(), true, false},
                                           BadServerCase{"hangs", Reply{200, "application/json", "{}", true}, false, false},
                                           BadServerCase{"answers500", Reply{500, "text/plain", "oops", false}, false, false},
                                           BadServerCase{"diesDuringARequest", Reply{200, "application/json", "{}", true},
                                                         false, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(MeasureManagerTest, listRequestsSucceedWithoutReadingTheReply) {
  LoopbackHttpServer server(okReply("not json at all"));
  useServer(server);
  EXPECT_TRUE(manager().postQmxMeasures());
  EXPECT_TRUE(manager().postUpdateMeasures(m_dir.path(), true));
  EXPECT_TRUE(manager().postReset());
  // The first post asks "/" before it sends its own request, though the test never called
  // waitForStarted. The later posts find the flag set and do not ask again.
  EXPECT_EQ(server.requestLines(),
            (QStringList{"GET / HTTP/1.1", "POST /qmx_measures HTTP/1.1", "POST /update_measures HTTP/1.1",
                         "POST /reset HTTP/1.1"}));
}

TEST_F(MeasureManagerTest, aListRequestDuringAnotherOneSendsNothing) {
  // Holding this reply keeps the first request open until it times out, which leaves room for the
  // timer below to run inside it.
  LoopbackHttpServer server(okReply(), {{"/qmx_measures", Reply{200, "application/json", "{}", true}}});
  useServer(server);
  ASSERT_TRUE(manager().waitForStarted(5000));

  // Runs inside the first request's event pumping.
  std::vector<bool> inner;
  // A zero timer fires when events are next processed, and that happens within postQmxMeasures.
  // The calls therefore arrive while the first request is still waiting.
  QTimer::singleShot(0, [this, &inner] {
    inner.push_back(manager().postReset());
    inner.push_back(manager().postUpdateMeasures(m_dir.path(), false));
  });
  EXPECT_FALSE(manager().postQmxMeasures());
  // Also proves that the timer ran at all: had it not, the list would be empty and not hold two
  // refusals.
  EXPECT_EQ(inner, (std::vector<bool>{false, false}));
  EXPECT_EQ(requestsTo(server, "/reset") + requestsTo(server, "/update_measures"), 0);

  // Free again afterwards.
  EXPECT_TRUE(manager().postReset());
}

TEST_F(MeasureManagerTest, waitsOnlyForAServerThatAnswers) {
  LoopbackHttpServer server(okReply());
  useServer(server);
  EXPECT_FALSE(manager().isStarted());

  // Below one try nothing is asked.
  EXPECT_FALSE(manager().waitForStarted(19));
  EXPECT_TRUE(server.requestLines().isEmpty());
  EXPECT_TRUE(logged(Error, "Measure manager server failed to start. Was looking at URL=" + server.baseUrl().toStdString()));

  // The earlier failure is not remembered: the same address is asked again and answers.
  EXPECT_TRUE(manager().waitForStarted(1000));
  EXPECT_TRUE(manager().isStarted());
  // A wait of 0 is too short to ask anything, so true can only come from the flag. The count of
  // one request on the next line confirms it.
  EXPECT_TRUE(manager().waitForStarted(0));
  EXPECT_EQ(server.requestLines().size(), 1);
  EXPECT_EQ(manager().url(), QUrl(server.baseUrl()));

  // The same address keeps the flag; another one may be a server not up yet.
  useServer(server);
  EXPECT_TRUE(manager().isStarted());
  // The first server stays up meanwhile, so the cleared flag comes from the change of address and
  // not from a lost connection.
  LoopbackHttpServer other(okReply());
  useServer(other);
  EXPECT_FALSE(manager().isStarted());
  EXPECT_TRUE(manager().waitForStarted(1000));
}

TEST_F(MeasureManagerTest, aServerThatNeverAnswersEndsTheWait) {
  LoopbackHttpServer server(Reply{200, "application/json", "{}", true});
  useServer(server);
  // Raises the limit on a single request far above the 300 ms, so that the time given to
  // waitForStarted is what has to end the wait.
  setArgumentsTimeout("60");
  EXPECT_FALSE(manager().waitForStarted(300));
  EXPECT_FALSE(manager().isStarted());
}

TEST_F(MeasureManagerTest, waitsOnAWorkerThread) {
  LoopbackHttpServer server(okReply());
  useServer(server);
  std::promise<bool> answered;
  auto result = answered.get_future();
  // Runs the wait on a pool thread, which has no event loop of its own running.
  QThreadPool::globalInstance()->start([this, &answered] { answered.set_value(manager().waitForStarted(10000)); });
  // Blocks this thread until the worker is done, so the answer has to arrive without this thread
  // handling any events.
  EXPECT_TRUE(result.get());
  EXPECT_TRUE(manager().isStarted());
}

TEST_F(MeasureManagerTest, talksOnlyToTheLoopbackInterface) {
  const QMXMeasure m = measure();
  // An outside address and an outside host name are refused alike: waiting fails, the arguments
  // throw, and the reason is logged.
  for (const char* url : {"http://192.0.2.1:8080/", "http://example.org/", ""}) {
    manager().setUrl(QUrl(QString::fromLatin1(url)));
    EXPECT_FALSE(manager().waitForStarted(100)) << url;
    EXPECT_NE(argumentsError(m).find("Error computing arguments: "), std::string::npos) << url;
    EXPECT_TRUE(logged(Error, "is not on the loopback interface")) << url;
  }
}
