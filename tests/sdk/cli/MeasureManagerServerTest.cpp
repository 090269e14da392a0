/*
 * Runs the server on a thread of its own and talks to it over real loopback connections, to check
 * what the handlers alone cannot show: replies carried over HTTP, idle clients, a port already in
 * use, the session cap and failing accepts. Each server listens on a port the system picks and the
 * tests ask it for the number, so they do not collide. A server must listen before its thread runs
 * it, and be stopped before that thread is joined. The tests of limits poll the server's counters
 * instead of sleeping for a fixed time.
 */
#include "CliTestSupport.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include "MeasureManagerServer.hpp"

#include <gtest/gtest.h>

#include <boost/filesystem/operations.hpp>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#ifndef _WIN32
#  include <fcntl.h>
#  include <sys/resource.h>
#  include <unistd.h>
#endif

using namespace vantora;

namespace {

class MeasureManagerServerTest : public ::testing::Test
{
 protected:
  // Port 0 lets the system choose a free one. Listening happens here, before the thread starts, so
  // `port()` is known and clients can connect as soon as the test body begins.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(m_server.listen(0, error)) << error;
    m_thread = std::thread([this] { m_server.run(); });
  }
  // Also runs when `listen` failed in SetUp and no thread was started, hence the `joinable` test.
  // Stopping comes first, because `join` waits for `run` to return.
  void TearDown() override {
    m_server.stop();
    if (m_thread.joinable()) {
      m_thread.join();
    }
  }

  test::ScratchDir m_dir;
  LocalQMX m_library{m_dir / "cache", path()};
  cli::MeasureManagerHandlers m_handlers{m_library};
  cli::MeasureManagerServer m_server{m_handlers};
  std::thread m_thread;
};

}  // namespace

TEST_F(MeasureManagerServerTest, answersOverHttpWithTheHandlersReplies) {
  const auto root = test::sendRequest(m_server.port(), "GET", "/");
  EXPECT_EQ(root.status, 200);
  EXPECT_EQ(root.contentType, "application/json");
  const auto missing = test::sendRequest(m_server.port(), "POST", "/nothing", "{}");
  EXPECT_EQ(missing.status, 404);
  const auto bad = test::sendRequest(m_server.port(), "POST", "/compute_arguments", "no json");
  EXPECT_EQ(bad.status, 400);
  EXPECT_EQ(test::sendRequest(m_server.port(), "POST", "/reset", "{}").status, 200);
}

TEST_F(MeasureManagerServerTest, anIdleConnectionDoesNotHoldUpOthers) {
  boost::asio::io_context io;
  boost::asio::ip::tcp::socket idle(io);
  // Connects and sends nothing, and stays open to the end of the test. A server that waited for
  // this client's request before taking others would run past the five seconds allowed below.
  idle.connect({boost::asio::ip::make_address("127.0.0.1"), m_server.port()});
  EXPECT_EQ(test::sendRequest(m_server.port(), "GET", "/", "", std::chrono::seconds(5)).status, 200);
}

TEST_F(MeasureManagerServerTest, aTakenPortIsRefusedWithAReason) {
  // Shares the handlers but never runs; only its `listen` is tried, on the port the fixture's
  // server already holds.
  cli::MeasureManagerServer second(m_handlers);
  std::string error;
  EXPECT_FALSE(second.listen(m_server.port(), error));
  EXPECT_NE(error.find(std::to_string(m_server.port())), std::string::npos);
}

namespace {

// A server with its own limits on a thread of its own.
class LimitedServer
{
 public:
  // The handlers are declared before the server, so they exist when it takes them. The check is an
  // EXPECT because an ASSERT cannot be used in a constructor.
  explicit LimitedServer(cli::ServerLimits limits) : m_server(m_handlers, limits) {
    std::string error;
    EXPECT_TRUE(m_server.listen(0, error)) << error;
    m_thread = std::thread([this] { m_server.run(); });
  }
  ~LimitedServer() {
    m_server.stop();
    m_thread.join();
  }
  cli::MeasureManagerServer& operator*() { return m_server; }
  cli::MeasureManagerServer* operator->() { return &m_server; }

 private:
  test::ScratchDir m_dir;
  LocalQMX m_library{m_dir / "cache", path()};
  cli::MeasureManagerHandlers m_handlers{m_library};
  cli::MeasureManagerServer m_server;
  std::thread m_thread;
};

// Waits for `condition`, for a minute at most; no fixed sleep.
bool eventually(const std::function<bool()>& condition) {
  // The steady clock is not moved by changes to the system time. The condition is tried before the
  // deadline is looked at, so one that already holds returns true at once.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::yield();
  }
  return true;
}

boost::asio::ip::tcp::endpoint loopback(unsigned short port) {
  return {boost::asio::ip::make_address("127.0.0.1"), port};
}

}  // namespace

TEST(MeasureManagerServerLimits, anIdleClientIsLetGoAfterTheIdleTime) {
  cli::ServerLimits limits;
  limits.idleTimeout = std::chrono::milliseconds(100);
  LimitedServer server(limits);
  boost::asio::io_context io;
  boost::asio::ip::tcp::socket idle(io);
  idle.connect(loopback(server->port()));
  // The count starts at 0, so the test first waits for 1; otherwise the wait for 0 below could
  // succeed before the client was even accepted.
  ASSERT_TRUE(eventually([&] { return server->openSessions() == 1; }));
  // The server closes its end; reading then ends (bounded by the wait above).
  ASSERT_TRUE(eventually([&] { return server->openSessions() == 0; }));
  char byte = 0;
  boost::system::error_code ec;
  // Blocks until a byte arrives or the connection ends. The server sends nothing unasked, so an
  // error here means that it closed its end.
  idle.read_some(boost::asio::buffer(&byte, 1), ec);
  EXPECT_TRUE(ec) << "the connection is closed";
}

TEST(MeasureManagerServerLimits, clientsBeyondTheSessionCapWaitForAFreeSession) {
  cli::ServerLimits limits;
  limits.maxSessions = 2;
  LimitedServer server(limits);
  boost::asio::io_context io;
  std::vector<boost::asio::ip::tcp::socket> idle;
  for (int i = 0; i < 2; ++i) {
    idle.emplace_back(io);
    idle.back().connect(loopback(server->port()));
  }
  // Both idle clients must hold a session before the third connects, or the third could take one
  // of the two places. Its status of 0 then stands for no answer within the second.
  ASSERT_TRUE(eventually([&] { return server->openSessions() == 2; }));
  // A third client is not served while both sessions are taken.
  EXPECT_EQ(test::sendRequest(server->port(), "GET", "/", "", std::chrono::seconds(1)).status, 0);
  EXPECT_LE(server->openSessions(), 2u);
  // Closing one idle client frees its session, and the next request is served without a restart.
  idle.front().close();
  EXPECT_EQ(test::sendRequest(server->port(), "GET", "/", "", std::chrono::seconds(30)).status, 200);
}

#ifndef _WIN32
TEST(MeasureManagerServerLimits, failedAcceptsWaitBeforeTheNextTryAndServingResumes) {
  cli::ServerLimits limits;
  limits.firstAcceptBackoff = std::chrono::milliseconds(5);
  limits.maxAcceptBackoff = std::chrono::milliseconds(20);
  LimitedServer server(limits);

  // Leave the process no free descriptor, then connect a client made before.
  boost::asio::io_context io;
  // The socket is opened now because opening one takes a descriptor, and soon there will be none
  // left. Connecting it later needs no new one.
  boost::asio::ip::tcp::socket client(io);
  client.open(boost::asio::ip::tcp::v4());
  rlimit original{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &original), 0);
  // The soft limit is one more than the highest descriptor number allowed. If the highest in use
  // is 20, the limit becomes 28 and numbers up to 27 can still be given out, so few fillers are
  // needed.
  int highest = 0;
  for (const auto& entry : boost::filesystem::directory_iterator("/proc/self/fd")) {
    highest = std::max(highest, std::stoi(entry.path().filename().string()));
  }
  rlimit tight = original;
  tight.rlim_cur = static_cast<rlim_t>(highest + 8);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
  std::vector<int> fillers;
  // Opens until the system refuses, which also fills any gaps among the lower numbers.
  for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
    fillers.push_back(fd);
  }
  ASSERT_FALSE(fillers.empty());
  boost::system::error_code connectError;
  // The system completes the connection in the listening queue, so this can succeed while the
  // server's accept fails for want of a descriptor.
  client.connect(loopback(server->port()), connectError);

  const bool failedThrice = eventually([&] { return server->acceptFailures() >= 3; });
  // Failures are read before backoffs. Both may still rise between the two lines, and in this
  // order a late rise can only help the comparison below; with 3 failures at least 2 waits are
  // expected.
  const std::size_t failures = server->acceptFailures();
  const std::size_t backoffs = server->acceptBackoffs();
  // Descriptors and limit are given back before any further ASSERT, since a failed one returns at
  // once and would leave the whole test process without descriptors.
  for (const int fd : fillers) {
    ::close(fd);
  }
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &original), 0);
  ASSERT_FALSE(connectError) << connectError.message();
  ASSERT_TRUE(failedThrice);
  // Each failed accept but the last was followed by a wait before trying again.
  EXPECT_GE(backoffs + 1, failures);
  EXPECT_EQ(test::sendRequest(server->port(), "GET", "/", "", std::chrono::seconds(30)).status, 200);
}
#endif
