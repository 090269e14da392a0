// Runs the real `vantora` program as the application does and talks HTTP to it.

#include <utility>

#include "CliTestSupport.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <roriruveru/utilities/qmx/LocalQMX.hpp>

#include <gtest/gtest.h>

#include <boost/process.hpp>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace vantora;
namespace bp = boost::process;
using namespace std::chrono_literals;

namespace {

const path kBinary = path(VANTORA_BINARY_DIR) / "bin" / "vantora";

// One run of the program with its output in files of the scratch folder.
class VantoraProcess
{
 public:
  VantoraProcess(const test::ScratchDir& dir, const std::vector<std::string>& args)
    : m_out(dir / ("out-" + filetypes::newUid())), m_err(dir / ("err-" + filetypes::newUid())) {
    bp::environment env = boost::this_process::environment();
    env["VANTORA_LOCAL_LIBRARY"] = (dir / "cache").string();
    m_child = bp::child(kBinary.string(), bp::args(args), env, bp::std_out > m_out.string(),
                        bp::std_err > m_err.string(), bp::std_in < bp::null);
  }
  ~VantoraProcess() {
    if (m_child.running()) {
      m_child.terminate();
    }
  }

  // Polls GET / until it answers or the deadline passes.
  bool waitUntilAnswering(unsigned short port, std::chrono::seconds deadline = 30s) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < end) {
      if (test::sendRequest(port, "GET", "/", "", 2s).status == 200) {
        return true;
      }
      if (!m_child.running()) {
        return false;
      }
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

  // The exit code, or empty when the program still runs at the deadline.
  boost::optional<int> waitForExit(std::chrono::seconds deadline = 30s) {
    if (!m_child.wait_for(deadline)) {
      return boost::none;
    }
    return m_child.exit_code();
  }

  void kill() {
    m_child.terminate();
    m_child.wait();
  }

  std::string standardError() const { return filetypes::readFile(m_err).value_or(""); }

 private:
  path m_out;
  path m_err;
  bp::child m_child;
};

std::vector<std::string> serverArgs(unsigned short port) {
  return {"measure", "-s", std::to_string(port)};
}

}  // namespace

TEST(VantoraProcessTest, servesEveryEndpointOnLoopback) {
  test::ScratchDir dir;
  const unsigned short port = test::freeLoopbackPort();
  VantoraProcess vantora(dir, serverArgs(port));
  ASSERT_TRUE(vantora.waitUntilAnswering(port)) << vantora.standardError();

  const auto listed = test::sendRequest(port, "POST", "/qmx_measures", "{}");
  ASSERT_EQ(listed.status, 200);
  EXPECT_NE(listed.body.find(standardReportsMeasureUID), std::string::npos);

  const QMXMeasure measure = test::makeMeasure(dir / "mine" / "m", "Mine");
  const std::string folder = toString(measure.directory());
  EXPECT_EQ(test::sendRequest(port, "POST", "/update_measures",
                              R"({"measure_dir": ")" + toString(dir / "mine") + R"(", "force_reload": "false"})")
              .status,
            200);
  EXPECT_EQ(test::sendRequest(port, "POST", "/update_measures", R"({"measure_dir": ")" + folder + R"(", "force_reload": true})")
              .status,
            200);

  const auto computed =
    test::sendRequest(port, "POST", "/compute_arguments", R"({"measure_dir": ")" + folder + R"(", "vtm_path": ""})");
  ASSERT_EQ(computed.status, 200);
  const Json::Value arguments = test::parseJson(computed.body)["arguments"];
  ASSERT_EQ(arguments.size(), 2u);
  EXPECT_EQ(arguments[0]["name"].asString(), "depth");

  const auto bad = test::sendRequest(port, "POST", "/compute_arguments", "{not json");
  EXPECT_EQ(bad.status, 400);
  EXPECT_EQ(test::sendRequest(port, "POST", "/compute_arguments", R"({"measure_dir": "/no/such/folder"})").status, 400);
  EXPECT_EQ(test::sendRequest(port, "GET", "/nothing").status, 404);
  EXPECT_EQ(test::sendRequest(port, "POST", "/reset", "{}").status, 200);
  // Still serving after every refusal.
  EXPECT_EQ(test::sendRequest(port, "GET", "/").status, 200);
}

TEST(VantoraProcessTest, aKilledServerStartsAgainOnItsPort) {
  test::ScratchDir dir;
  const unsigned short port = test::freeLoopbackPort();
  {
    VantoraProcess first(dir, serverArgs(port));
    ASSERT_TRUE(first.waitUntilAnswering(port)) << first.standardError();
    first.kill();
    EXPECT_EQ(test::sendRequest(port, "GET", "/", "", 2s).status, 0);
  }
  VantoraProcess second(dir, serverArgs(port));
  ASSERT_TRUE(second.waitUntilAnswering(port)) << second.standardError();
}

TEST(VantoraProcessTest, aTakenPortEndsTheServerWithAMessage) {
  test::ScratchDir dir;
  boost::asio::io_context io;
  boost::asio::ip::tcp::acceptor holder(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
  const unsigned short port = holder.local_endpoint().port();
  VantoraProcess vantora(dir, serverArgs(port));
  const auto code = vantora.waitForExit();
  ASSERT_TRUE(code);
  EXPECT_NE(*code, 0);
  EXPECT_NE(vantora.standardError().find(std::to_string(port)), std::string::npos) << vantora.standardError();
}

TEST(VantoraProcessTest, otherUsesEndWithAClearError) {
  test::ScratchDir dir;
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
    {{"run", "-s", "4000", "-w", "workflow.vtw"}, "not supported"},
    {{"--verbose", "run", "--show-stdout", "-w", "workflow.vtw"}, "not supported"},
    {{"run", "-m", "-w", "temp.vtw"}, "not supported"},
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
