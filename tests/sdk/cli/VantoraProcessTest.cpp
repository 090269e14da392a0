// Runs the real `vantora` program as the application does and talks HTTP to it.

#include "CliTestSupport.hpp"
#include "VantoraProcess.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace vantora;
using test::VantoraProcess;
using namespace std::chrono_literals;

namespace {

std::vector<std::string> serverArgs(unsigned short port) {
  return {"measure", "-s", std::to_string(port)};
}

}  // namespace

// Goes through the endpoints against one server, ending with refused requests, to show that a bad
// request costs that request and not the server.
TEST(VantoraProcessTest, servesEveryEndpointOnLoopback) {
  test::ScratchDir dir;
  const unsigned short port = test::freeLoopbackPort();
  VantoraProcess vantora(dir, serverArgs(port));
  ASSERT_TRUE(vantora.waitUntilAnswering(port)) << vantora.standardError();

  const auto listed = test::sendRequest(port, "POST", "/qmx_measures", "{}");
  ASSERT_EQ(listed.status, 200);
  EXPECT_NE(listed.body.find(standardReportsMeasureUID), std::string::npos);

  // The measure lies one folder below "mine", so the first update is given a folder of measures
  // and the second the measure's own folder. They also send force_reload once as text and once as
  // a boolean; both are taken.
  const QMXMeasure measure = test::makeMeasure(dir / "mine" / "m", "Mine");
  const std::string folder = toString(measure.directory());
  EXPECT_EQ(test::sendRequest(port, "POST", "/update_measures",
                              R"({"measure_dir": ")" + toString(dir / "mine") + R"(", "force_reload": "false"})")
              .status,
            200);
  EXPECT_EQ(test::sendRequest(port, "POST", "/update_measures", R"({"measure_dir": ")" + folder + R"(", "force_reload": true})")
              .status,
            200);

  // An empty vtm_path asks for the arguments without a model.
  const auto computed =
    test::sendRequest(port, "POST", "/compute_arguments", R"({"measure_dir": ")" + folder + R"(", "vtm_path": ""})");
  ASSERT_EQ(computed.status, 200);
  const Json::Value arguments = test::parseJson(computed.body)["arguments"];
  ASSERT_EQ(arguments.size(), 2u);
  EXPECT_EQ(arguments[0]["name"].asString(), "depth");

  // Text that is not JSON and a folder that does not exist are both the request's fault, 400; an
  // unknown address is 404.
  const auto bad = test::sendRequest(port, "POST", "/compute_arguments", "{not json");
  EXPECT_EQ(bad.status, 400);
  EXPECT_EQ(test::sendRequest(port, "POST", "/compute_arguments", R"({"measure_dir": "/no/such/folder"})").status, 400);
  EXPECT_EQ(test::sendRequest(port, "GET", "/nothing").status, 404);
  EXPECT_EQ(test::sendRequest(port, "POST", "/reset", "{}").status, 200);
  // Still serving after every refusal.
  EXPECT_EQ(test::sendRequest(port, "GET", "/").status, 200);
}

// SIGKILL leaves the server no chance to tidy up, so whatever it held on the port must not stop
// the next one from taking it.
TEST(VantoraProcessTest, aKilledServerStartsAgainOnItsPort) {
  test::ScratchDir dir;
  const unsigned short port = test::freeLoopbackPort();
  {
    VantoraProcess first(dir, serverArgs(port));
    ASSERT_TRUE(first.waitUntilAnswering(port)) << first.standardError();
    first.kill();
    // Status 0 stands for no answer at all. kill() has reaped the process by now, so nothing can
    // still be listening for it.
    EXPECT_EQ(test::sendRequest(port, "GET", "/", "", 2s).status, 0);
  }
  VantoraProcess second(dir, serverArgs(port));
  ASSERT_TRUE(second.waitUntilAnswering(port)) << second.standardError();
}

// The holder keeps the port for the whole test. The server has to give up by itself, and its
// message must name the port, so that the user knows which one is taken.
TEST(VantoraProcessTest, aTakenPortEndsTheServerWithAMessage) {
  test::ScratchDir dir;
  const test::HeldLoopbackPort holder;
  const unsigned short port = holder.port();
  VantoraProcess vantora(dir, serverArgs(port));
  const auto code = vantora.waitForExit();
  ASSERT_TRUE(code);
  EXPECT_NE(*code, 0);
  EXPECT_NE(vantora.standardError().find(std::to_string(port)), std::string::npos) << vantora.standardError();
}

// Pairs a command line with a piece of text its error must hold. In the second case --verbose and
// --show-stdout are accepted, so the complaint has to be about the -w that no file follows; 70000
// is above the highest port, 65535.
TEST(VantoraProcessTest, otherUsesEndWithAClearError) {
  test::ScratchDir dir;
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
    {{"run", "-s", "4000"}, "no workflow given"},
    {{"--verbose", "run", "--show-stdout", "-w"}, "-w takes one workflow file"},
    {{"run", "-m", "-s", "4000", "-w", "temp.vtw"}, "-s is not taken"},
    {{"measure", "-s", "port"}, "port"},
    {{"measure", "-s", "70000"}, "70000"},
    {{"measure"}, "usage"},
    {{}, "usage"},
    {{"explode"}, "explode"},
  };
  for (const auto& [args, message] : cases) {
    VantoraProcess vantora(dir, args);
    const auto code = vantora.waitForExit();
    ASSERT_TRUE(code);
    EXPECT_NE(*code, 0) << message;
    EXPECT_NE(vantora.standardError().find(message), std::string::npos) << vantora.standardError();
  }
}

// Each command's help says what it does, and names its options, its exit
// codes and every variable of the environment it reads.
TEST(VantoraProcessTest, eachCommandExplainsItself) {
  test::ScratchDir dir;
  const std::vector<std::string> runTexts = {
    "-w, --workflow", "-s, --socket", "--show-stdout", "-m, --measures-only", "--verbose", "-h, --help",
    "Exit codes", "ENERGYPLUS_EXE_PATH", "VANTORA_MEASURE_RUN_TIMEOUT", "VANTORA_MEASURE_ARGUMENTS_TIMEOUT"};
  const std::vector<std::string> overviewTexts = {
    "measure", "run", "--verbose", "-h, --help", "Exit codes", "ENERGYPLUS_EXE_PATH", "VANTORA_MEASURE_RUN_TIMEOUT",
    "VANTORA_MEASURE_ARGUMENTS_TIMEOUT", "VANTORA_LOCAL_LIBRARY", "VANTORA_SHIPPED_LIBRARY"};
  // A command line and the texts its help must show. The last one names a workflow that does not
  // exist and still ends with 0.
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
    {{"--help"}, overviewTexts},
    {{"-h"}, overviewTexts},
    {{"measure", "--help"},
     {"-s, --start_server", "-h, --help", "Exit codes", "VANTORA_MEASURE_ARGUMENTS_TIMEOUT", "VANTORA_LOCAL_LIBRARY",
      "VANTORA_SHIPPED_LIBRARY"}},
    {{"run", "--help"}, runTexts},
    // Help wins over whatever else the command line holds.
    {{"--verbose", "run", "-w", "absent.vtw", "-h"}, runTexts},
  };
  for (const auto& [args, texts] : cases) {
    std::string commandLine = "vantora";
    for (const auto& arg : args) {
      commandLine += " " + arg;
    }
    SCOPED_TRACE(commandLine);
    VantoraProcess vantora(dir, args);
    const auto code = vantora.waitForExit();
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, 0) << vantora.standardError();
    // Help that was asked for is normal output, so nothing of it may land on standard error.
    EXPECT_EQ(vantora.standardError(), "");
    for (const auto& text : texts) {
      EXPECT_NE(vantora.standardOutput().find(text), std::string::npos) << text << " in:\n" << vantora.standardOutput();
    }
  }
}

// The program starts itself once more to get its heap on huge pages; the
// second start keeps every variable it was given, and a user's own setting.
TEST(VantoraProcessTest, startsAgainOnHugePagesKeepingItsEnvironment) {
  // The kernel lists the modes with the active one in brackets, as in "always [madvise] never".
  // Where the file is missing, `modes` stays empty and no tunable is expected.
  std::string modes;
  std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), modes);
  const bool granted = modes.find("[madvise]") != std::string::npos;
  struct Case
  {
    // The last entry also names the case in a failure's trace.
    std::vector<std::string> given;
    std::string expected;  // how the running program's tunables begin; empty: it has none
  };
  const std::vector<Case> cases = {
    {{"VANTORA_STARTED_WITH=mark"}, granted ? "GLIBC_TUNABLES=glibc.malloc.hugetlb=1" : ""},
    // The system shows a list as far as its first entry once the C library has read it.
    {{"VANTORA_STARTED_WITH=mark", "GLIBC_TUNABLES=glibc.malloc.arena_max=4"}, "GLIBC_TUNABLES=glibc.malloc.arena_max=4"},
    {{"VANTORA_STARTED_WITH=mark", "GLIBC_TUNABLES=glibc.malloc.hugetlb=0"}, "GLIBC_TUNABLES=glibc.malloc.hugetlb=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given.back());
    test::ScratchDir dir;
    const unsigned short port = test::freeLoopbackPort();
    VantoraProcess vantora(dir, serverArgs(port), c.given);
    // Once the server answers, the second start is behind it, so the environment read next is the
    // one it keeps.
    ASSERT_TRUE(vantora.waitUntilAnswering(port)) << vantora.standardError();
    // This reads the process the test started, so the second start has to take place under the
    // same process id to be seen here.
    const std::vector<std::string> running = vantora.runningEnvironment();
    const auto has = [&](const std::string& entry) { return std::find(running.begin(), running.end(), entry) != running.end(); };
    EXPECT_TRUE(has("VANTORA_STARTED_WITH=mark"));
    // Inherited from the test program and not given by the case, so it shows that the rest of the
    // environment comes through as well.
    EXPECT_TRUE(has("PATH=" + std::string(std::getenv("PATH"))));
    // Counts by name alone, so a setting of the program's own put beside the user's would be
    // caught as a second entry.
    const auto tunables = std::count_if(running.begin(), running.end(),
                                        [](const std::string& entry) { return entry.rfind("GLIBC_TUNABLES=", 0) == 0; });
    EXPECT_EQ(tunables, c.expected.empty() ? 0 : 1);
    if (!c.expected.empty()) {
      // Compares only the beginning, as the list may go on after the expected text.
      EXPECT_TRUE(std::any_of(running.begin(), running.end(),
                              [&](const std::string& entry) { return entry.rfind(c.expected, 0) == 0; }));
    }
  }
}
