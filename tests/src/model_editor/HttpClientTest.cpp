// The HTTP client's rules against loopback servers the tests start: the
// request time-out, the reply size cap, and what loopback-only refuses,
// bypasses and does not follow.

#include "support/LoopbackHttpServer.hpp"

#include <model_editor/HttpClient.hpp>

#include <QNetworkProxy>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using vantora::HttpClient;
using Reply = LoopbackHttpServer::Reply;

namespace {

using namespace std::chrono_literals;

// Bounds the wait for a reply; the rules under test end them far sooner.
constexpr int kWaitMsec = 20000;

// Text that is no usable address still yields a request, one whose QUrl names no host, so the
// refusal test can hand such requests to the client.
QNetworkRequest requestTo(const QString& url) {
  return QNetworkRequest(QUrl(url));
}

// Waits until `reply` has finished; false when it never does.
bool finishes(QNetworkReply* reply) {
  // A reply that has already finished won't emit the signal again, and waiting for it would use up
  // the whole limit.
  if (reply->isFinished()) {
    return true;
  }
  QSignalSpy finished(reply, &QNetworkReply::finished);
  return finished.wait(kWaitMsec) || reply->isFinished();
}

TEST(HttpClientTest, aRequestStillRunningAtItsTimeOutIsAbortedAndSaysSo) {
  // With the last field true the reply must still be open after 100 ms, or the time-out would have
  // nothing to end.
  LoopbackHttpServer server(Reply{200, "text/plain", "late", true});
  HttpClient client;
  client.setTimeout(100ms);
  // The caller owns the reply as long as auto-deletion is not turned on. Declared after the
  // client, it is also destroyed before it.
  const std::unique_ptr<QNetworkReply> reply(client.get(requestTo(server.baseUrl())));
  ASSERT_TRUE(reply);
  ASSERT_TRUE(finishes(reply.get()));
  // Any abort ends in OperationCanceledError, so the error alone can't tell a time-out from an
  // oversized reply; the two marks do.
  EXPECT_TRUE(HttpClient::isTimedOut(reply.get()));
  EXPECT_FALSE(HttpClient::isTooLarge(reply.get()));
  EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
  // The request did reach the server, so the time-out struck while waiting for the answer and not
  // while connecting.
  EXPECT_EQ(server.requestLines(), QStringList{"GET / HTTP/1.1"});
}

TEST(HttpClientTest, aReplyInTimeIsNotMarked) {
  LoopbackHttpServer server(Reply{200, "text/plain", "prompt", false});
  HttpClient client;
  // Longer than kWaitMsec, so a reply that hangs fails finishes() before the client's own time-out
  // could end it.
  client.setTimeout(30s);
  const std::unique_ptr<QNetworkReply> reply(client.post(requestTo(server.baseUrl()), "body"));
  ASSERT_TRUE(reply);
  ASSERT_TRUE(finishes(reply.get()));
  EXPECT_EQ(reply->error(), QNetworkReply::NoError);
  EXPECT_FALSE(HttpClient::isTimedOut(reply.get()));
  EXPECT_EQ(reply->readAll(), "prompt");
  EXPECT_EQ(server.requestBodies(), QList<QByteArray>{"body"});
}

struct SizeCase
{
  const char* label;
  // In bytes; 0 means no limit, which is why the 200000 bytes of the last case arrive whole.
  qint64 cap;
  qsizetype bodySize;
  bool tooLarge;
};

class HttpClientSizeTest : public ::testing::TestWithParam<SizeCase>
{};

TEST_P(HttpClientSizeTest, aReplyLargerThanTheCapIsAborted) {
  const SizeCase& c = GetParam();
  const QByteArray body(c.bodySize, 'x');
  LoopbackHttpServer server(Reply{200, "text/plain", body, false});
  HttpClient client;
  client.setMaxReplyBytes(c.cap);
  const std::unique_ptr<QNetworkReply> reply(client.get(requestTo(server.baseUrl())));
  ASSERT_TRUE(reply);
  ASSERT_TRUE(finishes(reply.get()));
  // The cap itself is still allowed: with a cap of 1000, a body of 1000 bytes passes and one of
  // 1001 is aborted.
  EXPECT_EQ(HttpClient::isTooLarge(reply.get()), c.tooLarge);
  EXPECT_FALSE(HttpClient::isTimedOut(reply.get()));
  // Only a reply that ran to its end has a whole body to compare.
  if (!c.tooLarge) {
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(reply->readAll(), body);
  }
}

// The label becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HttpClientSizeTest,
                         ::testing::Values(SizeCase{"overTheCap", 1000, 1001, true},
                                           SizeCase{"atTheCap", 1000, 1000, false},
                                           SizeCase{"noCap", 0, 200000, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(HttpClientTest, loopbackOnlyRefusesEveryOtherHostBeforeSending) {
  HttpClient client;
  client.setLoopbackOnly(true);
  // A name is refused too: what it resolves to is not the client's to decide.
  for (const char* url : {"http://192.0.2.1:8080/", "http://example.org/", "http://localhost:8080/", "", "not a url"}) {
    EXPECT_FALSE(client.allows(QUrl(QString::fromLatin1(url)))) << url;
    // A refusal is a null pointer and not a reply carrying an error, so callers must check the
    // result before using it.
    EXPECT_EQ(client.get(requestTo(QString::fromLatin1(url))), nullptr) << url;
    EXPECT_EQ(client.post(requestTo(QString::fromLatin1(url)), "x"), nullptr) << url;
    EXPECT_EQ(client.head(requestTo(QString::fromLatin1(url))), nullptr) << url;
  }
  // Any port, or none, will do, and so will an address of the 127 block other than the usual one.
  // Only allows() is asked here, so nothing needs to listen there.
  for (const char* url : {"http://127.0.0.1:8080/", "http://127.8.9.10/", "http://[::1]:8080/"}) {
    EXPECT_TRUE(client.allows(QUrl(QString::fromLatin1(url)))) << url;
  }

  // The restriction is off until it is asked for.
  HttpClient open;
  EXPECT_TRUE(open.allows(QUrl("http://example.org/")));
}

TEST(HttpClientTest, loopbackOnlyGoesAroundTheProxyThatOthersTake) {
  LoopbackHttpServer proxy(Reply{200, "text/plain", "through the proxy", false});
  LoopbackHttpServer server(Reply{200, "text/plain", "direct", false});
  const QNetworkProxy viaProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port());

  HttpClient proxied;
  proxied.setProxy(viaProxy);
  const std::unique_ptr<QNetworkReply> first(proxied.get(requestTo(server.baseUrl())));
  ASSERT_TRUE(first);
  ASSERT_TRUE(finishes(first.get()));
  EXPECT_EQ(first->readAll(), "through the proxy");
  EXPECT_EQ(proxy.requestLines().size(), 1);

  HttpClient local;
  local.setProxy(viaProxy);
  // The proxy is set first, so the rule has to override one that is already in place.
  local.setLoopbackOnly(true);
  const std::unique_ptr<QNetworkReply> second(local.get(requestTo(server.baseUrl())));
  ASSERT_TRUE(second);
  ASSERT_TRUE(finishes(second.get()));
  EXPECT_EQ(second->readAll(), "direct");
  // Still the one request of the first client: the second never touched the proxy.
  EXPECT_EQ(proxy.requestLines().size(), 1);
}

TEST(HttpClientTest, loopbackOnlyFollowsNoRedirect) {
  LoopbackHttpServer target(Reply{200, "text/plain", "moved here", false});
  // The extra header text must bring its own line end. The target is a server of its own, so its
  // request log shows whether the redirect was followed.
  LoopbackHttpServer server(Reply{302, "text/plain", "", false, "Location: " + target.baseUrl().toLatin1() + "moved\r\n"});

  HttpClient local;
  local.setLoopbackOnly(true);
  const std::unique_ptr<QNetworkReply> reply(local.get(requestTo(server.baseUrl())));
  ASSERT_TRUE(reply);
  ASSERT_TRUE(finishes(reply.get()));
  // The redirect itself is the final answer, handed to the caller with its status.
  EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 302);
  EXPECT_TRUE(target.requestLines().isEmpty());

  // Without the rule Qt's default policy follows it.
  HttpClient open;
  const std::unique_ptr<QNetworkReply> followed(open.get(requestTo(server.baseUrl())));
  ASSERT_TRUE(followed);
  ASSERT_TRUE(finishes(followed.get()));
  EXPECT_EQ(followed->readAll(), "moved here");
  // The log covers both clients, so a single line also confirms that the restricted one sent
  // nothing to the target.
  EXPECT_EQ(target.requestLines(), QStringList{"GET /moved HTTP/1.1"});
}

TEST(HttpClientTest, finishedRepliesAreDeletedWhenAsked) {
  LoopbackHttpServer server(Reply{200, "text/plain", "", false});
  HttpClient client;
  client.setAutoDeleteReplies(true);
  // A plain pointer, because the reply deletes itself; a unique_ptr would delete it a second time.
  QNetworkReply* reply = client.post(requestTo(server.baseUrl()), "hit");
  ASSERT_NE(reply, nullptr);
  // Attached before the event loop runs again, so the deletion can't slip past unseen.
  QSignalSpy destroyed(reply, &QObject::destroyed);
  EXPECT_TRUE(destroyed.wait(kWaitMsec));
}

}  // namespace
