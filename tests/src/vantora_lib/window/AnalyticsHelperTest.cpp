// The usage hit: what it carries, where it goes, and that it goes nowhere
// without a configured address.

#include "support/LoopbackHttpServer.hpp"
#include "src/vantora_lib/WindowFixture.hpp"

#include <utilities/ApplicationPaths.hpp>
#include <vantora_lib/window/AnalyticsHelper.hpp>

#include <QDateTime>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace vantora;

namespace {

// The parameters of a form-encoded body, in order, decoded.
std::vector<std::pair<QString, QString>> parameters(const QByteArray& body) {
  // Splits before it decodes, so an encoded ampersand or equals sign stays inside its value:
  // "a=1%262&b=3" gives a with "1&2" and b with "3". fromPercentEncoding leaves a plus sign as it
  // is, unlike form decoding, which reads it as a space.
  std::vector<std::pair<QString, QString>> result;
  for (const QByteArray& pair : body.split('&')) {
    const auto equals = pair.indexOf('=');
    result.emplace_back(QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(equals))),
                        QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(equals + 1))));
  }
  return result;
}

class AnalyticsHelperTest : public test::WindowFixture
{};

}  // namespace

TEST_F(AnalyticsHelperTest, aHitNamesTheTabAndTheApplication) {
  // The hit carries the current time, which cannot be known beforehand, so two readings around the
  // call bound it.
  const qint64 before = QDateTime::currentSecsSinceEpoch();
  const auto hit = parameters(AnalyticsHelper::hitBody("{client}", 3));
  const qint64 after = QDateTime::currentSecsSinceEpoch();

  // Asserted, not expected, because the lines below index up to hit[10].
  ASSERT_EQ(hit.size(), 11u);
  // The first ten parameters, in order. The value of "dh" is compared with itself, so the loop
  // checks just its name, and a later line checks that it is not empty.
  const std::vector<std::pair<QString, QString>> fixed = {
    {"v", "1"},
    {"tid", "XZ-386514902-5"},
    {"cid", "{client}"},
    {"t", "pageview"},
    {"dh", hit[4].second},
    {"dp", "/VTApp/Tab-3"},
    {"dt", "Tab-3"},
    {"cd", "Tab-3"},
    {"an", "VTApp"},
    {"av", QString::fromStdString(applicationVersionString())}};
  for (std::size_t i = 0; i < fixed.size(); ++i) {
    EXPECT_EQ(hit[i], fixed[i]) << i;
  }
  EXPECT_FALSE(hit[4].second.isEmpty());
  EXPECT_EQ(hit[10].first, "z");
  EXPECT_GE(hit[10].second.toLongLong(), before);
  EXPECT_LE(hit[10].second.toLongLong(), after);
}

TEST_F(AnalyticsHelperTest, aClientIdCannotAddParameters) {
  // Sent raw, its two ampersands would make 13 parameters out of 11. Its percent sign must be
  // encoded too, or "%26" would come back as an ampersand.
  const QString hostile = "a&t=event&v=2 +%26=";
  const auto hit = parameters(AnalyticsHelper::hitBody(hostile, 0));
  ASSERT_EQ(hit.size(), 11u);
  EXPECT_EQ(hit[2], std::make_pair(QString("cid"), hostile));
  EXPECT_EQ(hit[3], std::make_pair(QString("t"), QString("pageview")));
  // A bare plus would reach a form decoder as a space, and the helper above would not notice.
  EXPECT_FALSE(AnalyticsHelper::hitBody(hostile, 0).contains('+'));
}

TEST_F(AnalyticsHelperTest, takesOnlyASecureOrLocalAddress) {
  const std::vector<std::pair<QString, bool>> cases = {
    {"", false},
    {"https://collect.example.org/collect", true},
    {"http://collect.example.org/collect", false},
    {"http://127.0.0.1:8080/collect", true},
    {"http://localhost:8080/collect", true},
    {"ftp://collect.example.org/collect", false},
    {"not a url at all", false}};
  for (const auto& [address, accepted] : cases) {
    // Written anew on each pass, so collectUrl has to read the store at each call and cannot keep
    // an earlier answer. Plain http passes here for the two local hosts alone.
    QSettings().setValue("analytics/collectUrl", address);
    EXPECT_EQ(!AnalyticsHelper::collectUrl().isEmpty(), accepted) << address.toStdString();
  }
  // Removing the group takes collectUrl with it, which tests a missing key as opposed to the empty
  // one in the table.
  QSettings().remove("analytics");
  EXPECT_TRUE(AnalyticsHelper::collectUrl().isEmpty());
}

TEST_F(AnalyticsHelperTest, postsTheHitToTheConfiguredAddress) {
  LoopbackHttpServer server(LoopbackHttpServer::Reply{200, "text/plain", "", false});
  QSettings().setValue("analytics/collectUrl", server.baseUrl() + "collect");
  AnalyticsHelper helper;
  helper.sendAnalytics("{client}", 7);
  // The request goes out while the event loop runs, so the helper has to stay alive through this
  // wait of at most ten seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requestBodies().isEmpty(); }, 10000));
  EXPECT_EQ(server.requestLines().first(), "POST /collect HTTP/1.1");
  const auto hit = parameters(server.requestBodies().first());
  ASSERT_EQ(hit.size(), 11u);
  EXPECT_EQ(hit[5], std::make_pair(QString("dp"), QString("/VTApp/Tab-7")));
}
