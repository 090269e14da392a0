/*
 * Drives BIMserverConnection against a FakeBimServer and checks the signals it emits together with
 * the requests that reached the server. The Connection fixture ties a Recorder to the connection;
 * a test starts an operation and then takes signals one by one through next(), which runs the Qt
 * event loop while it waits. Operations other than login need login() first, because the fake
 * refuses calls without its token. Parameterized suites cover refused arguments, failing replies
 * and the building of the server URL, the last without any server.
 */
#include "ConnectionFixture.hpp"
#include "FakeBimServer.hpp"

#include <bimserver/BIMserverConnection.hpp>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace vantora::bimserver::test {

namespace {

  // One signal of the connection, as it came.
  struct Event
  {
    QString signal;
    // Filled by the signals that carry one string, while list is filled by the two list signals;
    // the field that does not apply stays empty.
    QString text;
    QStringList list;
  };

  // Every signal the connection emits, in order.
  class Recorder
  {
   public:
    // Each lambda is connected with m_context as its receiver, so Qt drops the connections when
    // the recorder is destroyed and none of them runs with a dangling this.
    explicit Recorder(BIMserverConnection& connection) {
      QObject::connect(&connection, &BIMserverConnection::vtmStringRetrieved, &m_context,
                       [this](const QString& text) { m_events.push_back({"vtmStringRetrieved", text, {}}); });
      QObject::connect(&connection, &BIMserverConnection::listAllProjects, &m_context,
                       [this](const QStringList& list) { m_events.push_back({"listAllProjects", {}, list}); });
      QObject::connect(&connection, &BIMserverConnection::listAllIFCRevisions, &m_context,
                       [this](const QStringList& list) { m_events.push_back({"listAllIFCRevisions", {}, list}); });
      QObject::connect(&connection, &BIMserverConnection::errorOccured, &m_context,
                       [this](const QString& text) { m_events.push_back({"errorOccured", text, {}}); });
      QObject::connect(&connection, &BIMserverConnection::operationSucceeded, &m_context,
                       [this](const QString& text) { m_events.push_back({"operationSucceeded", text, {}}); });
      QObject::connect(&connection, &BIMserverConnection::bimserverError, &m_context,
                       [this](const QString& text) { m_events.push_back({"bimserverError", text, {}}); });
    }

    const std::vector<Event>& events() const { return m_events; }

    // The next event after the `seen` first ones, waiting for it as long as the
    // connection's own timeout allows.
    Event next(std::size_t seen) {
      // Waiting this way processes events, without which no network reply could turn into a
      // signal. It returns at once if the event was recorded during an earlier wait.
      const bool arrived = QTest::qWaitFor([&] { return m_events.size() > seen; }, 60000);
      EXPECT_TRUE(arrived) << "no signal came";
      // After a timeout an empty Event is returned, so the caller's comparisons fail in the
      // ordinary way instead of at() throwing.
      return arrived ? m_events.at(seen) : Event{};
    }

    // The first call asks for index 0, the second for index 1, and so on, so signals that came in
    // a burst are still handed out one at a time. The count advances after a timeout too.
    Event waitForNext() { return next(m_consumed++); }

   private:
    QObject m_context;
    std::vector<Event> m_events;
    std::size_t m_consumed = 0;
  };

  class Connection : public ::testing::Test
  {
   protected:
    std::unique_ptr<BIMserverConnection> connect(const QString& address, const QString& port) {
      auto connection = std::make_unique<BIMserverConnection>(nullptr, address, port);
      // A new recorder starts with no events and a count of zero. A test that connects a second
      // time therefore reads only the signals of the new connection, and the one made in SetUp
      // goes unrecorded.
      m_recorder = std::make_unique<Recorder>(*connection);
      return connection;
    }

    void SetUp() override { m_connection = connect(m_server.address(), m_server.portText()); }

    Event next() { return m_recorder->waitForNext(); }

    void login() {
      m_connection->login(FakeBimServer::username(), FakeBimServer::password());
      const Event event = next();
      // A fatal assertion in a helper returns from the helper only, so a test goes on after a
      // failed login and its later checks fail as well.
      ASSERT_EQ("operationSucceeded", event.signal) << event.text.toStdString();
    }

    QString writeFile(const QString& name, const QByteArray& bytes) {
      // Opened without the Text flag, so line ends are written unchanged. The file is closed when
      // it goes out of scope, which puts the bytes on disk before the caller passes the path on.
      QFile file(m_dir.filePath(name));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(bytes);
      return file.fileName();
    }

    // The body of the last request of `method`.
    QJsonObject lastRequest(const QString& method) const {
      const auto requests = m_server.requests();
      // Searched from the back because a method can be sent more than once. If it was never sent,
      // the empty object makes the lookups that follow yield empty values.
      for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
        if (it->value("request").toObject().value("method").toString() == method) {
          return *it;
        }
      }
      return {};
    }

    static QString id(qint64 oid) { return QString::number(oid); }

    // Members are destroyed in reverse order: the connection goes first, while its recorder, the
    // server and the directory still exist. Keep m_connection last.
    QTemporaryDir m_dir;
    FakeBimServer m_server;
    std::unique_ptr<Recorder> m_recorder;
    std::unique_ptr<BIMserverConnection> m_connection;
  };

}  // namespace

TEST_F(Connection, everyChainEndsInItsSignalWithIdsBeyondThirtyTwoBits) {
  const qint64 project = m_server.addProject("Alpha", 1);
  const qint64 revision = m_server.revisionsOf(project).front();
  // Guards the premise of the test: with ids up to 4294967296 a cut to 32 bits could pass
  // unnoticed.
  ASSERT_GT(project, qint64(1) << 32);
  m_server.setDownload("VT:Version,\n  {00000000-0000-0000-0000-000000000001},\n  3.0.0;\n");
  login();

  m_connection->getAllProjects();
  Event event = next();
  EXPECT_EQ("listAllProjects", event.signal);
  EXPECT_EQ(QStringList{id(project) + ":Alpha"}, event.list);

  m_connection->createProject("Beta");
  // The success text names the operation of the connection, not the server method, which is
  // addProject here.
  EXPECT_EQ("createProject", next().text);

  m_connection->getIFCRevisionList(id(project));
  event = next();
  EXPECT_EQ("listAllIFCRevisions", event.signal);
  EXPECT_EQ(QStringList{id(revision)}, event.list);

  m_connection->checkInIFCFile(id(project), writeFile("small.ifc", "ISO-10303-21;\nEND-ISO-10303-21;\n"));
  EXPECT_EQ("checkInIFC", next().text);
  // One revision came from addProject at the start, the second from the check-in.
  EXPECT_EQ(2u, m_server.revisionsOf(project).size());

  m_connection->download(id(revision));
  event = next();
  EXPECT_EQ("vtmStringRetrieved", event.signal);
  EXPECT_TRUE(event.text.startsWith("VT:Version,")) << event.text.toStdString();
  EXPECT_TRUE(m_connection->isReady());

  // The full order shows how the operations split into requests. A check-in takes three: the
  // deserializer, checkin and getProgress. A download takes four: the serializer, download,
  // getProgress and getDownloadData. With the four single requests before them that makes eleven.
  EXPECT_EQ((QStringList{"login", "getAllProjects", "addProject", "getAllRevisionsOfProject",
                         "getSuggestedDeserializerForExtension", "checkin", "getProgress", "getSerializerByName",
                         "download", "getProgress", "getDownloadData"}),
            m_server.methods());
}

TEST_F(Connection, bodiesAreSortedIndentedJsonWithIdsAsStringsAndTheTokenAfterLogin) {
  const qint64 project = m_server.addProject("Alpha");
  login();
  m_connection->checkInIFCFile(id(project), writeFile("small.ifc", "ISO-10303-21;\n"));
  ASSERT_EQ("checkInIFC", next().text);

  const QList<QByteArray> bodies = m_server.bodies();
  // The login, the deserializer lookup, checkin and getProgress. The count is fatal because the
  // checks below index into the list.
  ASSERT_EQ(4, bodies.size());
  // The login carries no token; the password travels only in its own body.
  EXPECT_FALSE(bodies.at(0).contains("\"token\""));
  EXPECT_TRUE(bodies.at(0).contains("\"interface\": \"Bimsie1AuthInterface\""));
  // Index 1 is the first request after the login, and so the first that can carry a token.
  const QString token = m_server.requests().at(1).value("token").toString();
  EXPECT_FALSE(token.isEmpty());
  // Starts at 1 to leave out the login, whose body has to hold the password.
  for (int i = 1; i < bodies.size(); ++i) {
    const QByteArray& body = bodies.at(i);
    EXPECT_FALSE(body.contains(FakeBimServer::password().toUtf8()));
    // QJsonObject keeps its keys sorted, so parsing and printing again gives the same bytes only
    // if the body was already sorted and indented in Qt's own style.
    EXPECT_EQ(QJsonDocument::fromJson(body).toJson(QJsonDocument::Indented), body);
    EXPECT_LT(body.indexOf("\"request\""), body.indexOf("\"token\""));
    EXPECT_LT(body.indexOf("\"interface\""), body.indexOf("\"method\""));
    EXPECT_LT(body.indexOf("\"method\""), body.indexOf("\"parameters\""));
  }
  const QJsonObject checkin = lastRequest("checkin").value("request").toObject();
  EXPECT_EQ("ServiceInterface", checkin.value("interface").toString());
  const QJsonObject parameters = checkin.value("parameters").toObject();
  EXPECT_EQ(id(project), parameters.value("poid").toString());
  EXPECT_EQ(id(FakeBimServer::kDeserializerOid), parameters.value("deserializerOid").toString());
  // The 13 characters of "ISO-10303-21;" and one line feed, sent as text like the ids.
  EXPECT_EQ("14", parameters.value("fileSize").toString());
  EXPECT_EQ("small.ifc", parameters.value("fileName").toString());
  EXPECT_EQ("", parameters.value("comment").toString());
  EXPECT_TRUE(parameters.value("merge").isBool());
  EXPECT_TRUE(parameters.value("sync").isBool());
  const QJsonObject progress = lastRequest("getProgress").value("request").toObject();
  EXPECT_EQ("Bimsie1NotificationRegistryInterface", progress.value("interface").toString());
  EXPECT_TRUE(progress.value("parameters").toObject().value("topicId").isString());
}

// Line ends and NUL bytes of an IFC file reach the server as they are on disk.
TEST_F(Connection, aCheckedInFileArrivesByteForByte) {
  const qint64 project = m_server.addProject("Alpha");
  static const char raw[] = "ISO-10303-21;\r\nHEADER;\r\n\0FILE_NAME('caf\xc3\xa9');\r\nEND-ISO-10303-21;\r\n";
  // The length is passed explicitly because the text holds a NUL, at which a construction from the
  // bare pointer would stop. The subtracted 1 is the terminator that the compiler appends.
  const QByteArray bytes(raw, sizeof(raw) - 1);
  login();
  m_connection->checkInIFCFile(id(project), writeFile("crlf.ifc", bytes));
  ASSERT_EQ("checkInIFC", next().text);
  const qint64 revision = m_server.revisionsOf(project).back();
  EXPECT_EQ(bytes, m_server.checkedIn(revision));
  // The size counts bytes, not characters: the accented letter takes two in UTF-8, and each
  // carriage return counts as well.
  EXPECT_EQ(QString::number(bytes.size()),
            lastRequest("checkin").value("request").toObject().value("parameters").toObject().value("fileSize").toString());
}

TEST_F(Connection, aSecondOperationIsRefusedWhileTheFirstRunsAndTheFirstStillEnds) {
  m_connection->login(FakeBimServer::username(), FakeBimServer::password());
  // No event is processed between the two calls, so the first login cannot have ended yet. That is
  // why the refusal is the first signal and the result of the first login the second.
  m_connection->login(FakeBimServer::username(), FakeBimServer::password());
  const Event refusal = next();
  EXPECT_EQ("errorOccured", refusal.signal);
  EXPECT_EQ("The last process has not end yet. Please wait and try again.", refusal.text);
  EXPECT_EQ("login", next().text);
  // The refused login never reached the server, which saw one request only.
  EXPECT_EQ(QStringList{"login"}, m_server.methods());
}

TEST_F(Connection, theRevisionListRunsBesideADownloadAndLeavesItBusy) {
  const qint64 project = m_server.addProject("Alpha", 2);
  login();
  LoopbackHttpServer::Reply hang;
  // A hanging answer to the first request of the download holds that operation open for the rest
  // of the test, so the busy state does not depend on timing.
  hang.hang = true;
  m_server.override("getSerializerByName", hang);
  m_connection->download(id(m_server.revisionsOf(project).front()));
  m_connection->getIFCRevisionList(id(project));
  const Event list = next();
  EXPECT_EQ("listAllIFCRevisions", list.signal) << m_server.methods().join(",").toStdString();
  // Both revisions that addProject created are listed although the download has not ended.
  EXPECT_EQ(2, list.list.size());
  EXPECT_FALSE(m_connection->isReady());
  // Shows that the end of the revision list did not clear the busy state: an ordinary operation is
  // still refused.
  m_connection->getAllProjects();
  EXPECT_EQ("The last process has not end yet. Please wait and try again.", next().text);
}

namespace {

  struct ArgumentCase
  {
    // Becomes the suffix of the test name, so it has to be unique within the suite and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(BIMserverConnection&)> operation;
    QString message;
  };

  // GoogleTest prints a parameter through this operator; without it a failure would show the raw
  // bytes of the struct.
  std::ostream& operator<<(std::ostream& out, const ArgumentCase& c) {
    return out << c.name;
  }

  // Connection already derives from ::testing::Test, so only the parameter interface is added.
  // TestWithParam would bring in a second Test base.
  class Arguments
    : public Connection
    , public ::testing::WithParamInterface<ArgumentCase>
  {
  };

}  // namespace

// A refused argument sends nothing and leaves the connection ready for the next operation.
TEST_P(Arguments, areCheckedBeforeAnythingIsSent) {
  login();
  GetParam().operation(*m_connection);
  const Event event = next();
  EXPECT_EQ("errorOccured", event.signal);
  EXPECT_EQ(GetParam().message, event.text);
  // Checked before the next operation adds its own request; the single entry is the login of the
  // fixture.
  EXPECT_EQ(QStringList{"login"}, m_server.methods());
  // An operation that succeeds now proves that the refusal did not leave the connection busy.
  m_connection->getAllProjects();
  EXPECT_EQ("listAllProjects", next().signal);
}

// The login cases run on a connection that is already logged in, so the message can only come from
// the argument check. For the check-in an empty path is enough to be refused, even with a project
// id given.
INSTANTIATE_TEST_SUITE_P(
  Connection, Arguments,
  ::testing::Values(
    ArgumentCase{"emptyUser", [](BIMserverConnection& c) { c.login("", "pw"); }, "Username or password empty!"},
    ArgumentCase{"emptyPassword", [](BIMserverConnection& c) { c.login("me", ""); }, "Username or password empty!"},
    ArgumentCase{"emptyProjectName", [](BIMserverConnection& c) { c.createProject(""); }, "Project Name is empty!"},
    ArgumentCase{"emptyProjectId", [](BIMserverConnection& c) { c.getIFCRevisionList(""); }, "Project ID empty!"},
    ArgumentCase{"emptyCheckInPath", [](BIMserverConnection& c) { c.checkInIFCFile("1", ""); },
                 "Please provide valid projectID and IFC file path!"},
    ArgumentCase{"emptyRevision", [](BIMserverConnection& c) { c.download(""); }, "Revision ID is empty"}),
  [](const ::testing::TestParamInfo<ArgumentCase>& info) { return std::string(info.param.name); });

namespace {

  enum class Operation
  {
    Login,
    Projects,
    CheckIn,
    Download
  };

  struct FailureCase
  {
    const char* name;
    Operation operation;
    // Runs after the fixture's login for every operation but Login itself, so the arranged failure
    // meets the operation under test and not the preparation.
    std::function<void(FakeBimServer&)> arrange;
    QString signal;
    QString message;
    // Whether the message is the whole text or a part of it.
    bool exact = false;
  };

  std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
    return out << c.name;
  }

  class Failures
    : public Connection
    , public ::testing::WithParamInterface<FailureCase>
  {
  };

  // Sets the HTTP status itself, unlike FakeBimServer::exception, which reports a failure inside
  // the JSON body.
  LoopbackHttpServer::Reply status(int code, QByteArray body = "") {
    LoopbackHttpServer::Reply reply;
    reply.status = code;
    reply.body = std::move(body);
    return reply;
  }

  LoopbackHttpServer::Reply body(QByteArray text) {
    return status(200, std::move(text));
  }

  LoopbackHttpServer::Reply hang() {
    LoopbackHttpServer::Reply reply;
    reply.hang = true;
    return reply;
  }

}  // namespace

// Every failure but the busy refusal ends the operation and leaves the connection ready.
TEST_P(Failures, endInOneSignalAndLeaveTheConnectionReady) {
  const FailureCase& c = GetParam();
  // The 1500 ms keep the hanging case short, and the 4096 bytes lie below the 8192 that the
  // oversized cases send. The connection was created in SetUp, before this line, so the test
  // relies on the limits being read when an operation runs. The previous limits come back at the
  // end of the test.
  const ScopedLimits limits(ConnectionLimits{std::chrono::milliseconds(1500), 4096});
  const qint64 project = m_server.addProject("Alpha", 1);
  m_server.setDownload("VT:Version,\n  {00000000-0000-0000-0000-000000000001},\n  3.0.0;\n");
  // A login case needs its own login to be the first one, since that is the request its arranged
  // reply is meant for.
  if (c.operation != Operation::Login) {
    login();
  }
  c.arrange(m_server);
  switch (c.operation) {
    case Operation::Login:
      m_connection->login(FakeBimServer::username(), FakeBimServer::password());
      break;
    case Operation::Projects:
      m_connection->getAllProjects();
      break;
    case Operation::CheckIn:
      m_connection->checkInIFCFile(id(project), writeFile("small.ifc", "ISO-10303-21;\n"));
      break;
    case Operation::Download:
      m_connection->download(id(m_server.revisionsOf(project).front()));
      break;
  }
  const Event event = next();
  // The text is streamed so that an unexpected signal also tells what went wrong.
  EXPECT_EQ(c.signal, event.signal) << event.text.toStdString();
  if (c.exact) {
    EXPECT_EQ(c.message, event.text);
  } else {
    EXPECT_TRUE(event.text.contains(c.message)) << event.text.toStdString();
  }
  EXPECT_TRUE(m_connection->isReady());
  // Lets events that are already queued run, so that a second signal of the same failure would be
  // recorded before the count.
  QTest::qWait(0);
  // One event for a login case; two for the others, the success of the fixture's login and the
  // failure itself.
  EXPECT_EQ(1u + (c.operation == Operation::Login ? 0u : 1u), m_recorder->events().size());
}

// The signal depends on the kind of failure. A refused login, an HTTP error, a missing answer and
// a reply that is not JSON or is empty give bimserverError. An exception outside the login,
// reported progress errors, an exceeded limit and unusable download content give errorOccured. In
// progressErrors each entry becomes one line, and the number 7, not being a string, leaves an
// empty one: "first\n", "\n", "second\n".
INSTANTIATE_TEST_SUITE_P(
  Connection, Failures,
  ::testing::Values(
    FailureCase{"wrongCredentials", Operation::Login,
                [](FakeBimServer& s) {
                  s.override("login", FakeBimServer::exception("Invalid username/password combination"));
                },
                "bimserverError", "Invalid username/password combination", true},
    FailureCase{"exception", Operation::Projects,
                [](FakeBimServer& s) { s.override("getAllProjects", FakeBimServer::exception("No rights")); },
                "errorOccured", "No rights", true},
    FailureCase{"http500", Operation::Projects, [](FakeBimServer& s) { s.override("getAllProjects", status(500)); },
                "bimserverError", "500"},
    FailureCase{"notJson", Operation::Projects,
                [](FakeBimServer& s) { s.override("getAllProjects", body("<html>proxy</html>")); },
                "bimserverError", "not JSON"},
    FailureCase{"emptyResponse", Operation::Projects,
                [](FakeBimServer& s) { s.override("getAllProjects", body("{\"response\": {}}")); },
                "bimserverError", "empty"},
    FailureCase{"hang", Operation::Login, [](FakeBimServer& s) { s.override("login", hang()); }, "bimserverError",
                "did not answer"},
    FailureCase{"hugeReply", Operation::Projects,
                [](FakeBimServer& s) { s.override("getAllProjects", body(QByteArray(8192, ' ') + "{}")); },
                "errorOccured", "larger than the limit"},
    FailureCase{"progressErrors", Operation::CheckIn,
                [](FakeBimServer& s) { s.setProgressErrors(QJsonArray{"first", 7, "second"}); }, "errorOccured",
                "first\n\nsecond\n", true},
    FailureCase{"progressHttpError", Operation::CheckIn, [](FakeBimServer& s) { s.override("getProgress", status(502)); },
                "bimserverError", "502"},
    FailureCase{"progressNotJson", Operation::Download,
                [](FakeBimServer& s) { s.override("getProgress", body("")); }, "bimserverError", "not JSON"},
    FailureCase{"downloadWithoutFile", Operation::Download, [](FakeBimServer& s) { s.setDownload("", false); },
                "errorOccured", "holds no model file"},
    FailureCase{"downloadNotUtf8", Operation::Download, [](FakeBimServer& s) { s.setDownload("VT:Version,\xff\xfe;"); },
                "errorOccured", "not UTF-8"},
    FailureCase{"hugeDownload", Operation::Download, [](FakeBimServer& s) { s.setDownload(QByteArray(8192, 'x')); },
                "errorOccured", "larger than the limit"}),
  [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(Connection, aFileTooLargeIsRefusedBeforeItIsReadOrSent) {
  // The file of 2048 bytes is twice this limit, while the short replies to the login and the
  // deserializer lookup still fit in it.
  const ScopedLimits limits(ConnectionLimits{std::chrono::milliseconds(30000), 1024});
  const qint64 project = m_server.addProject("Alpha");
  login();
  m_connection->checkInIFCFile(id(project), writeFile("big.ifc", QByteArray(2048, 'x')));
  const Event event = next();
  EXPECT_EQ("errorOccured", event.signal);
  EXPECT_TRUE(event.text.startsWith("The IFC file is larger than the limit of")) << event.text.toStdString();
  EXPECT_FALSE(m_server.methods().contains("checkin"));
}

TEST_F(Connection, aFileThatCannotBeOpenedFailsAfterTheDeserializerIsKnown) {
  const qint64 project = m_server.addProject("Alpha");
  login();
  m_connection->checkInIFCFile(id(project), m_dir.filePath("missing.ifc"));
  EXPECT_EQ("Cannot open file, please verify and try again", next().text);
  // The deserializer is looked up before the file is opened, so that request is sent even for a
  // missing file, but no checkin follows.
  EXPECT_EQ((QStringList{"login", "getSuggestedDeserializerForExtension"}), m_server.methods());
}

TEST_F(Connection, aProjectWithoutNameOrWithAnOddIdIsListedAsTheServerGaveIt) {
  login();
  // Set after the login and without a change to the fake's own projects, since addProject could
  // not create such entries. The first id is 2^53 + 1, which a double would round to
  // 9007199254740992. A negative id is kept, a fractional or absent one becomes 0, and an absent
  // name leaves nothing after the colon.
  m_server.override("getAllProjects",
                    FakeBimServer::result(QJsonArray{QJsonObject{{"oid", 9007199254740993LL}, {"name", "Big"}},
                                                     QJsonObject{{"oid", -3}}, QJsonObject{{"oid", 1.5}},
                                                     QJsonObject{{"name", "No id"}}}));
  m_connection->getAllProjects();
  EXPECT_EQ((QStringList{"9007199254740993:Big", "-3:", "0:", "0:No id"}), next().list);
}

TEST_F(Connection, aServerThatDoesNotListenIsDisconnected) {
  // The local connection replaces the one from SetUp as the recorded one, so next() below waits
  // for its signals.
  auto connection = connect("127.0.0.1", QString::number(closedPort()));
  connection->login("me", "pw");
  const Event event = next();
  EXPECT_EQ("bimserverError", event.signal);
  // The wording comes from the network layer and can differ between systems, so only its presence
  // is checked.
  EXPECT_FALSE(event.text.isEmpty());
  EXPECT_TRUE(connection->isReady());
}

// Certificate and handshake failures are never waved through.
TEST_F(Connection, aTlsServerThatFailsTheHandshakeIsDisconnected) {
  // Without a TLS backend the request would fail for another reason, and the test would prove
  // nothing about the handshake.
  if (!QSslSocket::supportsSsl()) {
    GTEST_SKIP() << "no TLS backend";
  }
  // The same port as the fake's, but with the https scheme: the client starts a handshake that a
  // plain HTTP server cannot complete.
  auto connection = connect("https://127.0.0.1", m_server.portText());
  connection->login(FakeBimServer::username(), FakeBimServer::password());
  const Event event = next();
  EXPECT_EQ("bimserverError", event.signal);
  // No request was recorded, so the login with its password was not sent after the handshake
  // failed.
  EXPECT_TRUE(m_server.methods().isEmpty());
}

namespace {

  struct UrlCase
  {
    const char* name;
    QString address;
    QString port;
    // Left empty where the address and port have to be rejected.
    QString url;
  };

  std::ostream& operator<<(std::ostream& out, const UrlCase& c) {
    return out << c.name;
  }

  // Uses TestWithParam directly, without the Connection fixture, because bimserverUrl only
  // computes a value and needs no server.
  class ServerUrl : public ::testing::TestWithParam<UrlCase>
  {
  };

}  // namespace

TEST_P(ServerUrl, isBuiltFromAHostAndAPortOrIsInvalid) {
  const QUrl url = bimserverUrl(GetParam().address, GetParam().port);
  // An invalid URL is mapped to a null QString, which compares equal to an empty one, so a single
  // comparison covers both accepted and rejected input.
  EXPECT_EQ(GetParam().url, url.isValid() ? url.toString() : QString());
}

// The accepted cases show that a bare host gets http, that an upper-case scheme is lowered and
// that port 80 stays written out. A path, query, user or port inside the address is rejected, as
// is a blank at its end. Ports are tested on both sides of the upper bound, 65535 and 65536, and
// "+80" shows that a sign is refused although it would parse as a number.
INSTANTIATE_TEST_SUITE_P(
  Connection, ServerUrl,
  ::testing::Values(UrlCase{"bareHost", "127.0.0.1", "8082", "http://127.0.0.1:8082/json"},
                    UrlCase{"httpScheme", "http://bim.example.com", "80", "http://bim.example.com:80/json"},
                    UrlCase{"httpsScheme", "HTTPS://bim.example.com", "8443", "https://bim.example.com:8443/json"},
                    UrlCase{"ipv6", "[::1]", "8082", "http://[::1]:8082/json"},
                    UrlCase{"path", "127.0.0.1/evil", "8082", ""},
                    UrlCase{"userInfo", "admin@127.0.0.1", "8082", ""},
                    UrlCase{"blank", "127.0.0.1 ", "8082", ""},
                    UrlCase{"innerBlank", "bim server", "8082", ""},
                    UrlCase{"otherScheme", "ftp://127.0.0.1", "8082", ""},
                    UrlCase{"portInHost", "127.0.0.1:9", "8082", ""},
                    UrlCase{"query", "127.0.0.1?x=1", "8082", ""},
                    UrlCase{"portZero", "127.0.0.1", "0", ""},
                    UrlCase{"portTooLarge", "127.0.0.1", "65536", ""},
                    UrlCase{"portSigned", "127.0.0.1", "+80", ""},
                    UrlCase{"portText", "127.0.0.1", "eighty", ""},
                    UrlCase{"portLargest", "127.0.0.1", "65535", "http://127.0.0.1:65535/json"},
                    UrlCase{"emptyHost", "", "8082", ""},
                    UrlCase{"schemeOnly", "https://", "8082", ""}),
  [](const ::testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.name); });

}  // namespace vantora::bimserver::test
