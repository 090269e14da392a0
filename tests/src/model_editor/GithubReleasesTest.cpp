/*
 * Checks the release lookup of GithubReleases against a local HTTP server that plays canned
 * replies, so no test depends on the real service. Each test first stores addresses and timeouts
 * under the "updateCheck" settings, then constructs the checker, waits for it, and looks at the
 * parsed releases, the failure text and the captured log. The settings outlive a single checker,
 * which is why the fixture clears the whole group after each test. Servers are declared before the
 * checkers that talk to them, so they are destroyed after them.
 */
#include "support/LoopbackHttpServer.hpp"

#include <model_editor/GithubReleases.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/VersionString.hpp>

#include <QSettings>

#include <gtest/gtest.h>

#include <string>

using modeleditor::GithubReleases;

namespace {

// The running version with its minor number moved by `delta`.
std::string shiftedVersion(int delta) {
  const vantora::VersionString running(VANTORA_APPLICATION_VERSION);
  // The parentheses around major and minor keep function-like macros of those names, which some
  // system headers define, from expanding here. The patch number is always 0: with a running
  // version of 1.4.2, a delta of 1 gives "1.5.0" and a delta of 0 gives "1.4.0", which is not
  // newer than the running one.
  return std::to_string((running.major)()) + "." + std::to_string((running.minor)() + delta) + ".0";
}

class GithubReleasesTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    m_log.setLogLevel(vantora::Debug);
    m_log.setChannelRegex("GithubReleases");
  }

  void TearDown() override {
    // Removing the group name also removes the keys below it, so a base URL or short timeout
    // cannot leak into the next test.
    QSettings().remove("updateCheck");
  }

  // Must run before the checker under test is constructed. The timeout is in seconds, whereas
  // waitForFinished takes milliseconds.
  static void useServer(const LoopbackHttpServer& server, int timeoutSeconds = 30) {
    QSettings settings;
    settings.setValue("updateCheck/apiBaseUrl", server.baseUrl());
    settings.setValue("updateCheck/requestTimeoutSeconds", timeoutSeconds);
  }

  // The level must match exactly, while the text may appear anywhere in the message.
  bool logged(vantora::LogLevel level, const std::string& text) const {
    for (const auto& message : m_log.logMessages()) {
      if (message.logLevel() == level && message.logMessage().find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  vantora::StringStreamLogSink m_log;
};

}  // namespace

TEST_F(GithubReleasesTest, readsTheReleaseListOfTheRepository) {
  LoopbackHttpServer server({200, "application/json", R"([
    {"tag_name": "v1.0.0", "prerelease": false, "url": "https://x/1",
     "assets": [{"download_count": 3}, {"download_count": 4}, {"name": "no count"}]},
    {"tag_name": 7, "url": 8},
    {"tag_name": "v0.9.0", "prerelease": true}
  ])"});
  useServer(server);

  GithubReleases releases("vantora", "vantora app");
  ASSERT_TRUE(releases.waitForFinished(10000));
  // The space in the repository name has to arrive percent-encoded, and exactly one request may be
  // sent.
  EXPECT_EQ(server.requestLines(), QStringList{"GET /repos/vantora/vantora%20app/releases HTTP/1.1"});
  EXPECT_EQ(releases.failure(), "");

  const auto list = releases.releases();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].tagName(), "v1.0.0");
  EXPECT_FALSE(list[0].preRelease());
  // Sums over the assets: 3 + 4, and the asset without a count adds 0.
  EXPECT_EQ(list[0].downloadCount(), 7);
  EXPECT_EQ(list[0].url(), "https://x/1");
  // Missing or mistyped values read as empty, and as a pre-release.
  EXPECT_EQ(list[1].tagName(), "");
  EXPECT_EQ(list[1].url(), "");
  EXPECT_TRUE(list[1].preRelease());
  EXPECT_TRUE(list[2].preRelease());
  EXPECT_EQ(list[2].downloadCount(), 0);
}

TEST_F(GithubReleasesTest, findsANewerReleaseOnlyWhereItCounts) {
  struct Case
  {
    std::string name;
    std::string releasesJson;
    // Expected answer when pre-releases are left out; the next field is the answer when they are
    // included.
    bool newer;
    bool newerWithPrereleases;
  };
  const std::string next = shiftedVersion(1);
  const std::string same = shiftedVersion(0);
  // The version is spliced in between raw string pieces, so the tags follow the running version
  // and need no update when it is raised. An entry without the "prerelease" flag counts as a
  // pre-release, so it is newer only when those are included.
  const std::vector<Case> cases = {
    {"tagWithLetterV", R"([{"tag_name": "v)" + next + R"(", "prerelease": false}])", true, true},
    {"tagWithoutLetter", R"([{"tag_name": ")" + next + R"(", "prerelease": false}])", true, true},
    {"newerPrerelease", R"([{"tag_name": "v)" + next + R"(", "prerelease": true}])", false, true},
    {"missingPrereleaseFlag", R"([{"tag_name": "v)" + next + R"("}])", false, true},
    {"sameOrOlder", R"([{"tag_name": "v)" + same + R"(", "prerelease": false}, {"tag_name": "v0.0.1"}])", false, false},
    {"badTagsAreSkipped",
     R"([{"tag_name": "", "prerelease": false}, {"tag_name": "latest", "prerelease": false},
         {"tag_name": "v)" + next + R"(", "prerelease": false}])",
     true, true},
    {"emptyList", "[]", false, false},
  };
  for (const Case& c : cases) {
    LoopbackHttpServer server({200, "application/json", QByteArray::fromStdString(c.releasesJson)});
    useServer(server);
    GithubReleases releases("vantora", "app");
    ASSERT_TRUE(releases.waitForFinished(10000)) << c.name;
    EXPECT_EQ(releases.failure(), "") << c.name;
    EXPECT_EQ(releases.newerReleaseAvailable(false), c.newer) << c.name;
    EXPECT_EQ(releases.newerReleaseAvailable(true), c.newerWithPrereleases) << c.name;
  }
}

TEST_F(GithubReleasesTest, badRepliesGiveNoReleasesAndAreLogged) {
  struct Case
  {
    std::string name;
    LoopbackHttpServer::Reply reply;
    std::string logText;
    // How the failure the checker tells begins.
    std::string failure;
  };
  // The HTTP 500 case carries a well-formed list with a very high version, which shows that the
  // status decides and the body of a failed reply is not used.
  const std::vector<Case> cases = {
    {"notJson", {200, "text/plain", "<html>rate limited</html>"}, "cannot be processed",
     "the release list could not be read (* Line 1, Column 1 Syntax error: value, object or array expected.)"},
    {"errorObject", {200, "application/json", R"({"message": "Not Found"})"}, "is not a list of releases",
     "the reply is not a list of releases"},
    {"httpError", {500, "application/json", R"([{"tag_name": "v99.0.0", "prerelease": false}])"}, "HTTP status 500",
     "the release list was not received (HTTP status 500)"},
    {"notFound", {404, "application/json", R"({"message": "Not Found"})"}, "HTTP status 404",
     "the release list was not received (HTTP status 404)"},
  };
  for (const Case& c : cases) {
    // Without the reset, a message logged for an earlier case could satisfy the check of a later
    // one.
    m_log.resetStringStream();
    LoopbackHttpServer server(c.reply);
    useServer(server);
    GithubReleases releases("vantora", "app");
    ASSERT_TRUE(releases.waitForFinished(10000)) << c.name;
    EXPECT_TRUE(releases.releases().empty()) << c.name;
    EXPECT_FALSE(releases.newerReleaseAvailable(true)) << c.name;
    EXPECT_TRUE(logged(vantora::Error, c.logText)) << c.name << ": " << m_log.string();
    EXPECT_EQ(releases.failure(), c.failure) << c.name;
  }
}

TEST_F(GithubReleasesTest, aMalformedEntryKeepsTheReleasesReadBeforeIt) {
  // The negative download count ends the reading, unlike the mistyped tag and url values, which
  // are read as empty. Only v1.0.0 remains: the entry with the bad count is dropped, and so is the
  // valid v3.0.0 after it.
  LoopbackHttpServer server({200, "application/json", R"([
    {"tag_name": "v1.0.0", "prerelease": false},
    {"tag_name": "v2.0.0", "prerelease": false, "assets": [{"download_count": -1}]},
    {"tag_name": "v3.0.0", "prerelease": false}
  ])"});
  useServer(server);
  GithubReleases releases("vantora", "app");
  ASSERT_TRUE(releases.waitForFinished(10000));
  ASSERT_EQ(releases.releases().size(), 1u);
  EXPECT_EQ(releases.releases()[0].tagName(), "v1.0.0");
  EXPECT_TRUE(logged(vantora::Error, "failed"));
  // A failure text does not imply an empty list; here both a release and a failure are present.
  EXPECT_TRUE(releases.failure().starts_with("the release list could not be read to its end (")) << releases.failure();
}

TEST_F(GithubReleasesTest, unreachableOrSilentServiceEndsTheRequestWithoutReleases) {
  quint16 closedPort = 0;
  {
    // The server exists only to obtain a port number; once the block ends nothing should listen
    // there, so the connection is refused.
    LoopbackHttpServer gone({});
    closedPort = gone.port();
  }
  QSettings().setValue("updateCheck/apiBaseUrl", QStringLiteral("http://127.0.0.1:%1/").arg(closedPort));
  {
    GithubReleases refused("vantora", "app");
    ASSERT_TRUE(refused.waitForFinished(10000));
    EXPECT_TRUE(refused.releases().empty());
    EXPECT_FALSE(refused.newerReleaseAvailable(true));
    EXPECT_TRUE(refused.failure().starts_with("the release list was not received (")) << refused.failure();
  }

  m_log.resetStringStream();
  LoopbackHttpServer silent({200, "application/json", "[]", true});
  // The request's own limit of 1 s is far below the 20 s wait, so the request ends by itself and
  // waitForFinished returns true despite the missing answer.
  useServer(silent, 1);
  GithubReleases timedOut("vantora", "app");
  ASSERT_TRUE(timedOut.waitForFinished(20000));
  EXPECT_TRUE(timedOut.releases().empty());
  EXPECT_TRUE(logged(vantora::Error, "failed")) << m_log.string();
  EXPECT_TRUE(timedOut.failure().starts_with("the release list was not received (")) << timedOut.failure();
}

TEST_F(GithubReleasesTest, anAddressTheClientCannotUseIsAFailureToo) {
  // The bracket opens an IPv6 literal that is never closed, so the URL is invalid. The wait
  // returns false, yet failure() names the unusable address rather than a timeout.
  QSettings().setValue("updateCheck/apiBaseUrl", QStringLiteral("http://[not an address/"));
  GithubReleases releases("vantora", "app");
  EXPECT_FALSE(releases.waitForFinished(100));
  EXPECT_FALSE(releases.newerReleaseAvailable(true));
  EXPECT_TRUE(releases.failure().starts_with("the address http://[not an address/repos/vantora/app/releases cannot be asked"))
    << releases.failure();
}

TEST_F(GithubReleasesTest, waitGivesUpAfterItsRoundsAndDestructionStopsTheRequest) {
  LoopbackHttpServer silent({200, "application/json", "[]", true});
  // The default request timeout of 30 s outlasts the waits below, so each checker is destroyed
  // while its request is still pending.
  useServer(silent);
  // A negative wait is treated as 0, and 60 is reported in milliseconds because it is not a whole
  // second.
  const std::vector<std::pair<int, std::string>> waits = {
    {0, "no answer within 0 s"}, {-100, "no answer within 0 s"}, {60, "no answer within 60 ms"}};
  for (const auto& [msec, failure] : waits) {
    m_log.resetStringStream();
    GithubReleases releases("vantora", "app");
    EXPECT_EQ(releases.failure(), "no answer yet") << msec;
    EXPECT_FALSE(releases.waitForFinished(msec)) << msec;
    EXPECT_FALSE(releases.finished());
    EXPECT_TRUE(logged(vantora::Warn, "waitForFinished timeout")) << msec;
    EXPECT_EQ(releases.failure(), failure) << msec;
  }
}

TEST_F(GithubReleasesTest, releasesPageIsOnTheWebHost) {
  LoopbackHttpServer server({200, "application/json", "[]"});
  useServer(server);
  QSettings().setValue("updateCheck/webBaseUrl", "https://releases.example.org");
  GithubReleases releases("vantora", "app");
  EXPECT_EQ(releases.releasesUrl(), "https://releases.example.org/vantora/app/releases");
  // The same object must now give the default host, so the web address is read from the settings
  // on each call and not kept from construction.
  QSettings().remove("updateCheck/webBaseUrl");
  EXPECT_EQ(releases.releasesUrl(), "https://github.com/vantora/app/releases");
  releases.waitForFinished(10000);
}
