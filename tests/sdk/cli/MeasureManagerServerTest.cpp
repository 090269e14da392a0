#include "CliTestSupport.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include "MeasureManagerServer.hpp"

#include <gtest/gtest.h>

#include <thread>

using namespace vantora;

namespace {

class MeasureManagerServerTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(m_server.listen(0, error)) << error;
    m_thread = std::thread([this] { m_server.run(); });
  }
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
  const test::IdleConnection idle(m_server.port());
  EXPECT_EQ(test::sendRequest(m_server.port(), "GET", "/", "", std::chrono::seconds(5)).status, 200);
}

TEST_F(MeasureManagerServerTest, aTakenPortIsRefusedWithAReason) {
  cli::MeasureManagerServer second(m_handlers);
  std::string error;
  EXPECT_FALSE(second.listen(m_server.port(), error));
  EXPECT_NE(error.find(std::to_string(m_server.port())), std::string::npos);
}
