/*
 * Talks to a BIMserver through chains of asynchronous JSON requests: a public call takes the busy
 * flag and sends the first request, and the handler of its reply either sends the next one or ends
 * the chain with a signal. Ids met on the way are kept in members for the later steps, so the flag
 * admits one such chain at a time; listing revisions stays outside it. Whatever ends a chain must
 * release the flag before it signals. The token kept from a successful login goes into the
 * requests that follow it.
 */
#include "BIMserverConnection.hpp"

#include <model_editor/HttpClient.hpp>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

namespace vantora::bimserver {

namespace {

  // One set of limits for the whole process, built on first use. The reference is writable, so
  // setConnectionLimits() changes it for every connection, not just for one.
  ConnectionLimits& limits() {
    static ConnectionLimits current;
    return current;
  }

  // Four significant digits, without trailing zeros: 1572864 bytes give "1.5".
  QString mebibytes(qint64 bytes) {
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'g', 4);
  }

  QString oversizeMessage() {
    return QStringLiteral("The BIMserver's answer is larger than the limit of %1 MiB.")
      .arg(mebibytes(connectionLimits().maxBytes));
  }

  // Server ids are 64-bit; they travel and are kept as decimal text.
  QString idText(const QJsonValue& value) {
    // A value that is not a JSON number, or is missing, becomes "0" instead of an error: 65537
    // gives "65537", but the text "65537" gives "0". toInteger() keeps large ids exact where a
    // double would round them.
    return QString::number(value.isDouble() ? value.toInteger(0) : 0);
  }

  // Refuses characters that would let an address bring its own user, path, query or fragment into
  // the URL. A colon is not refused here; bimserverUrl() leaves that to the strict parsing of
  // setHost().
  bool isHostOnly(const QString& host) {
    if (host.isEmpty()) {
      return false;
    }
    for (const QChar c : host) {
      if (c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('@') || c == QLatin1Char('?')
          || c == QLatin1Char('#') || c == QLatin1Char('\\')) {
        return false;
      }
    }
    return true;
  }

}  // namespace

const ConnectionLimits& connectionLimits() {
  return limits();
}

void setConnectionLimits(const ConnectionLimits& newLimits) {
  limits() = newLimits;
}

QUrl bimserverUrl(const QString& address, const QString& port) {
  QString host = address;
  QString scheme = QStringLiteral("http");
  if (host.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
    scheme = QStringLiteral("https");
    host = host.mid(8);
  } else if (host.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
    host = host.mid(7);
  }
  // At most five characters, so the later toInt() cannot overflow.
  if (!isHostOnly(host) || port.isEmpty() || port.size() > 5) {
    return QUrl();
  }
  // Plain digits only, because toInt() by itself would also take a sign, as in "+80".
  for (const QChar c : port) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
      return QUrl();
    }
  }
  const int portNumber = port.toInt();
  // Five digits can still be out of range: "65536" passes the checks above and ends here, as does
  // "0".
  if (portNumber < 1 || portNumber > 65535) {
    return QUrl();
  }
  QUrl url;
  url.setScheme(scheme);
  url.setHost(host, QUrl::StrictMode);
  url.setPort(portNumber);
  url.setPath(QStringLiteral("/json"));
  // setHost() leaves the host empty when strict parsing fails, so the host is tested as well as
  // the URL.
  if (!url.isValid() || url.host().isEmpty()) {
    return QUrl();
  }
  return url;
}

// The client gets no parent; the destructor deletes it. A refused address is not reported here: it
// just leaves m_url empty.
BIMserverConnection::BIMserverConnection(QObject* parent, QString bimserverAddr, QString bimserverPort)
  : QObject(parent), m_networkManager(new HttpClient()), m_url(bimserverUrl(bimserverAddr, bimserverPort)) {}

BIMserverConnection::~BIMserverConnection() {
  // Replies still under way end without reaching a half-destroyed connection.
  const QList<QNetworkReply*> replies = m_networkManager->findChildren<QNetworkReply*>();
  // Disconnect comes before abort, because abort() emits finished() at once and the handler would
  // then run on this object, emit signals or even send the next request.
  for (QNetworkReply* reply : replies) {
    reply->disconnect(this);
    reply->abort();
  }
  delete m_networkManager;
}

// ------------------------------------------------------------------ operations

bool BIMserverConnection::startBusy() {
  // m_ready is true while no chain runs. A refused call reports the error but leaves the flag and
  // the running chain's members as they are.
  if (!m_ready) {
    emit errorOccured(QStringLiteral("The last process has not end yet. Please wait and try again."));
    return false;
  }
  // From here on, every way out of the operation has to pass through succeed(), or through fail()
  // or disconnected() with Chain::Busy; otherwise later calls are refused for good.
  m_ready = false;
  return true;
}

void BIMserverConnection::login(QString username, QString password) {
  // The flag is taken before the arguments are checked, so a call made during another operation
  // cannot overwrite the stored credentials. The check below then gives the flag back through
  // fail().
  if (!startBusy()) {
    return;
  }
  if (username.isEmpty() || password.isEmpty()) {
    fail(Chain::Busy, QStringLiteral("Username or password empty!"));
    return;
  }
  m_username = username;
  m_password = password;
  sendLoginRequest();
}

void BIMserverConnection::getAllProjects() {
  if (startBusy()) {
    sendGetAllProjectsRequest();
  }
}

void BIMserverConnection::createProject(QString projectName) {
  if (!startBusy()) {
    return;
  }
  if (projectName.isEmpty()) {
    fail(Chain::Busy, QStringLiteral("Project Name is empty!"));
    return;
  }
  sendCreateProjectRequest(projectName);
}

void BIMserverConnection::getIFCRevisionList(QString projectID) {
  // No startBusy() here, hence Chain::Beside: with Chain::Busy, a failure would release a flag
  // that another operation may be holding.
  if (projectID.isEmpty()) {
    fail(Chain::Beside, QStringLiteral("Project ID empty!"));
    return;
  }
  sendGetProjectByIDRequest(projectID);
}

void BIMserverConnection::checkInIFCFile(QString projectID, QString ifcFilePath) {
  if (!startBusy()) {
    return;
  }
  if (projectID.isEmpty() || ifcFilePath.isEmpty()) {
    fail(Chain::Busy, QStringLiteral("Please provide valid projectID and IFC file path!"));
    return;
  }
  // Kept for the later steps: the file is not opened until the deserializer's reply has arrived,
  // and the project id is sent only with the check-in itself. A wrong path is therefore reported
  // after the first round trip.
  m_poid = projectID;
  m_ifcFilePath = ifcFilePath;
  sendGetDeserializerRequest();
}

void BIMserverConnection::download(QString revisionID) {
  if (!startBusy()) {
    return;
  }
  if (revisionID.isEmpty()) {
    fail(Chain::Busy, QStringLiteral("Revision ID is empty"));
    return;
  }
  // The revision is needed one step later. The chain is serializer id, download, progress, data,
  // and the flag is held through all four replies.
  m_roid = revisionID;
  sendGetSerializerRequest();
}

// -------------------------------------------------------------------- requests

QNetworkReply* BIMserverConnection::post(const QString& interfaceName, const QString& method,
                                         const QJsonObject& parameters, bool withToken) {
  // The token sits beside "request" at the top level of the envelope, not among the method's
  // parameters.
  QJsonObject envelope{
    {QStringLiteral("request"), QJsonObject{{QStringLiteral("interface"), interfaceName},
                                            {QStringLiteral("method"), method},
                                            {QStringLiteral("parameters"), parameters}}}};
  if (withToken) {
    envelope.insert(QStringLiteral("token"), m_token);
  }
  QNetworkRequest request(m_url);
  request.setRawHeader("Content-Type", "application/json");
  // Tests change the limits between requests of one connection.
  m_networkManager->setTransferTimeout(connectionLimits().transferTimeout);
  m_networkManager->setMaxReplyBytes(connectionLimits().maxBytes);
  return m_networkManager->post(request, QJsonDocument(envelope).toJson(QJsonDocument::Indented));
}

void BIMserverConnection::send(const QString& interfaceName, const QString& method, const QJsonObject& parameters,
                               Handler handler, bool withToken) {
  // The handler runs when the reply has finished, in success and failure alike, so it must check
  // the reply itself. With this object as context, the connection ends when the object does. The
  // reply is released with deleteLater() because it is still emitting its signal at that point.
  QNetworkReply* reply = post(interfaceName, method, parameters, withToken);
  connect(reply, &QNetworkReply::finished, this, [this, reply, handler] {
    (this->*handler)(reply);
    reply->deleteLater();
  });
}

// The last argument leaves the token out, since this request is the one that obtains it.
void BIMserverConnection::sendLoginRequest() {
  send(QStringLiteral("Bimsie1AuthInterface"), QStringLiteral("login"),
       QJsonObject{{QStringLiteral("username"), m_username}, {QStringLiteral("password"), m_password}},
       &BIMserverConnection::processLoginRequest, false);
}

void BIMserverConnection::sendGetAllProjectsRequest() {
  send(QStringLiteral("Bimsie1ServiceInterface"), QStringLiteral("getAllProjects"),
       QJsonObject{{QStringLiteral("onlyTopLevel"), true}, {QStringLiteral("onlyActive"), true}},
       &BIMserverConnection::processGetAllProjectsRequest);
}

void BIMserverConnection::sendCreateProjectRequest(const QString& projectName) {
  send(QStringLiteral("Bimsie1ServiceInterface"), QStringLiteral("addProject"),
       QJsonObject{{QStringLiteral("projectName"), projectName}}, &BIMserverConnection::processCreateProjectRequest);
}

void BIMserverConnection::sendGetProjectByIDRequest(const QString& projectID) {
  send(QStringLiteral("Bimsie1ServiceInterface"), QStringLiteral("getAllRevisionsOfProject"),
       QJsonObject{{QStringLiteral("poid"), projectID}}, &BIMserverConnection::processGetProjectByIDRequest);
}

void BIMserverConnection::sendGetDeserializerRequest() {
  send(QStringLiteral("Bimsie1ServiceInterface"), QStringLiteral("getSuggestedDeserializerForExtension"),
       QJsonObject{{QStringLiteral("extension"), QStringLiteral("ifc")}},
       &BIMserverConnection::processGetDeserializerRequest);
}

// Base64 turns 3 bytes into 4 characters, so a file of 3000 bytes is sent as 4000 characters with
// a "fileSize" of "3000". The file, its encoded text and the JSON body are all held in memory.
void BIMserverConnection::sendCheckInIFCRequest(const QByteArray& data) {
  // "fileSize" is what is sent, byte for byte.
  send(QStringLiteral("ServiceInterface"), QStringLiteral("checkin"),
       QJsonObject{{QStringLiteral("poid"), m_poid},
                   {QStringLiteral("comment"), QString()},
                   {QStringLiteral("deserializerOid"), m_deserializerOid},
                   {QStringLiteral("fileSize"), QString::number(data.size())},
                   {QStringLiteral("fileName"), QFileInfo(m_ifcFilePath).fileName()},
                   {QStringLiteral("data"), QString::fromLatin1(data.toBase64())},
                   {QStringLiteral("merge"), false},
                   {QStringLiteral("sync"), false}},
       &BIMserverConnection::processCheckInIFCRequest);
}

void BIMserverConnection::sendGetSerializerRequest() {
  send(QStringLiteral("Bimsie1ServiceInterface"), QStringLiteral("getSerializerByName"),
       QJsonObject{{QStringLiteral("serializerName"), QStringLiteral("Vtm")}},
       &BIMserverConnection::processGetSerializerRequest);
}

void BIMserverConnection::sendDownloadRequest() {
  send(QStringLiteral("Bimsie1ServiceInterface"), QStringLiteral("download"),
       QJsonObject{{QStringLiteral("roid"), m_roid},
                   {QStringLiteral("serializerOid"), m_serializerOid},
                   {QStringLiteral("showOwn"), false},
                   {QStringLiteral("sync"), false}},
       &BIMserverConnection::processDownloadRequest);
}

// Uses post() directly instead of send(), because the reply must carry the name of the action it
// belongs to. processGetProgressRequest() reads that property to choose the next step.
void BIMserverConnection::sendGetProgressRequest(const QString& topicId, const QString& action) {
  QNetworkReply* reply = post(QStringLiteral("Bimsie1NotificationRegistryInterface"), QStringLiteral("getProgress"),
                              QJsonObject{{QStringLiteral("topicId"), topicId}});
  reply->setProperty("sender", action);
  connect(reply, &QNetworkReply::finished, this, [this, reply] {
    processGetProgressRequest(reply);
    reply->deleteLater();
  });
}

void BIMserverConnection::sendGetDownloadDataRequest() {
  send(QStringLiteral("Bimsie1ServiceInterface"), QStringLiteral("getDownloadData"),
       QJsonObject{{QStringLiteral("actionId"), m_actionId}}, &BIMserverConnection::processGetDownloadDataRequest);
}

// --------------------------------------------------------------------- replies

QString BIMserverConnection::transferFailure(QNetworkReply* rep) {
  // Asked before the error code, so that an oversized answer is reported with its limit whatever
  // error the reply carries.
  if (HttpClient::isTooLarge(rep)) {
    return oversizeMessage();
  }
  switch (rep->error()) {
    case QNetworkReply::NoError:
      return QString();
    // Qt aborts a transfer that exceeds its time-out, which shows as a cancelled operation, so
    // both codes get the same message. The limit is in milliseconds: 1500 reads as "1.5 s".
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
      return QStringLiteral("The BIMserver did not answer: nothing arrived for %1 s.")
        .arg(QString::number(static_cast<double>(connectionLimits().transferTimeout.count()) / 1000.0));
    default:
      break;
  }
  // A status means that the server was reached and refused, as in "404 Not Found". Without one the
  // failure lies in the connection, and Qt's own text describes it.
  const QVariant status = rep->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (status.isValid()) {
    return QStringLiteral("The BIMserver answered with HTTP status %1 %2.")
      .arg(status.toInt())
      .arg(rep->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
  }
  return rep->errorString();
}

// Fills `response` and answers true only for a non-empty "response" object without an exception.
// In the other cases it has already signalled the error and, for Chain::Busy, released the flag,
// so the caller just returns; signalling again would report the error twice.
bool BIMserverConnection::readResponse(QNetworkReply* rep, Chain chain, QJsonObject& response,
                                       bool exceptionRefusesLogin) {
  if (rep == nullptr) {
    disconnected(chain, QStringLiteral("No Response from BIMserver"));
    return false;
  }
  if (HttpClient::isTooLarge(rep)) {
    fail(chain, oversizeMessage());
    return false;
  }
  // The body is read before the transfer error is looked at, since an error status may come with
  // an exception to show. Text that does not parse gives an empty object here and falls through to
  // the checks below.
  QJsonParseError parseError{};
  const QJsonDocument document = QJsonDocument::fromJson(rep->readAll(), &parseError);
  const QJsonObject body = document.object().value(QStringLiteral("response")).toObject();
  // The server's own words, even under an HTTP error status.
  if (body.contains(QStringLiteral("exception"))) {
    const QString message =
      body.value(QStringLiteral("exception")).toObject().value(QStringLiteral("message")).toString();
    // A refused login is signalled through bimserverError, like a lost connection; an exception in
    // other requests goes through errorOccured.
    if (exceptionRefusesLogin) {
      disconnected(chain, message);
    } else {
      fail(chain, message);
    }
    return false;
  }
  const QString failure = transferFailure(rep);
  if (!failure.isEmpty()) {
    disconnected(chain, failure);
    return false;
  }
  // Valid JSON that is not an object, such as a bare array, is refused too.
  if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
    disconnected(chain, QStringLiteral("The BIMserver's answer is not JSON."));
    return false;
  }
  // Covers an object without "response" as well as one whose "response" is empty.
  if (body.isEmpty()) {
    disconnected(chain, QStringLiteral("The BIMserver's answer is empty."));
    return false;
  }
  response = body;
  return true;
}

void BIMserverConnection::fail(Chain chain, const QString& errorMessage) {
  // The flag is released before the signal, so that a slot called directly from it can start the
  // next operation. Chain::Beside leaves the flag alone.
  if (chain == Chain::Busy) {
    m_ready = true;
  }
  emit errorOccured(errorMessage);
}

// Differs from fail() only in the signal: it closes nothing and keeps the token.
void BIMserverConnection::disconnected(Chain chain, const QString& reason) {
  if (chain == Chain::Busy) {
    m_ready = true;
  }
  emit bimserverError(reason);
}

// Call this before emitting the result, for the same reason as in fail(): a slot that starts
// another operation would otherwise be refused.
void BIMserverConnection::succeed() {
  m_ready = true;
}

void BIMserverConnection::processLoginRequest(QNetworkReply* rep) {
  QJsonObject response;
  if (!readResponse(rep, Chain::Busy, response, true)) {
    return;
  }
  // Reached only after a usable reply, so a refused login leaves an earlier token in place.
  m_token = response.value(QStringLiteral("result")).toString();
  succeed();
  emit operationSucceeded(QStringLiteral("login"));
}

void BIMserverConnection::processGetAllProjectsRequest(QNetworkReply* rep) {
  QJsonObject response;
  if (!readResponse(rep, Chain::Busy, response)) {
    return;
  }
  QStringList projects;
  const QJsonArray result = response.value(QStringLiteral("result")).toArray();
  for (const QJsonValue& project : result) {
    const QJsonObject object = project.toObject();
    // Each entry is "id:name", for example "65537:House". The id is all digits, so the first colon
    // is the separator even when the name contains more. A missing "result" gives an empty list,
    // not an error.
    projects << idText(object.value(QStringLiteral("oid"))) + QLatin1Char(':')
                  + object.value(QStringLiteral("name")).toString();
  }
  succeed();
  emit listAllProjects(projects);
}

void BIMserverConnection::processCreateProjectRequest(QNetworkReply* rep) {
  QJsonObject response;
  if (!readResponse(rep, Chain::Busy, response)) {
    return;
  }
  succeed();
  emit operationSucceeded(QStringLiteral("createProject"));
}

// The revision list runs beside the other operations: it leaves the busy flag alone.
void BIMserverConnection::processGetProjectByIDRequest(QNetworkReply* rep) {
  QJsonObject response;
  if (!readResponse(rep, Chain::Beside, response)) {
    return;
  }
  QStringList revisions;
  const QJsonArray result = response.value(QStringLiteral("result")).toArray();
  for (const QJsonValue& revision : result) {
    revisions << idText(revision.toObject().value(QStringLiteral("oid")));
  }
  emit listAllIFCRevisions(revisions);
}

void BIMserverConnection::processGetDeserializerRequest(QNetworkReply* rep) {
  QJsonObject response;
  if (!readResponse(rep, Chain::Busy, response)) {
    return;
  }
  m_deserializerOid = idText(response.value(QStringLiteral("result")).toObject().value(QStringLiteral("oid")));
  // Bytes, as they are on disk: a text-mode read would change line ends.
  QFile file(m_ifcFilePath);
  const qint64 limit = connectionLimits().maxBytes;
  // Turns an oversized file away before reading it. A file that does not exist has size 0, passes
  // this test and is reported by open() below.
  if (QFileInfo(file).size() > limit) {
    fail(Chain::Busy, QStringLiteral("The IFC file is larger than the limit of %1 MiB.").arg(mebibytes(limit)));
    return;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    fail(Chain::Busy, QStringLiteral("Cannot open file, please verify and try again"));
    return;
  }
  // The file may have grown since its size was asked, so at most one byte beyond the limit is
  // read. With a limit of 100, a result of 101 bytes means too large, while exactly 100 is
  // accepted; memory use stays bounded either way.
  const QByteArray data = file.read(limit + 1);
  if (data.size() > limit) {
    fail(Chain::Busy, QStringLiteral("The IFC file is larger than the limit of %1 MiB.").arg(mebibytes(limit)));
    return;
  }
  sendCheckInIFCRequest(data);
}

void BIMserverConnection::processCheckInIFCRequest(QNetworkReply* rep) {
  QJsonObject response;
  if (!readResponse(rep, Chain::Busy, response)) {
    return;
  }
  // The check-in's result is the topic id under which its progress is asked. The flag stays held
  // until that reply arrives.
  sendGetProgressRequest(idText(response.value(QStringLiteral("result"))), QStringLiteral("checkInIFC"));
}

void BIMserverConnection::processGetSerializerRequest(QNetworkReply* rep) {
  QJsonObject response;
  if (!readResponse(rep, Chain::Busy, response)) {
    return;
  }
  m_serializerOid = idText(response.value(QStringLiteral("result")).toObject().value(QStringLiteral("oid")));
  sendDownloadRequest();
}

void BIMserverConnection::processDownloadRequest(QNetworkReply* rep) {
  QJsonObject response;
  if (!readResponse(rep, Chain::Busy, response)) {
    return;
  }
  // Kept in a member because it is used twice: as the topic of the progress request, and then as
  // the action id when the data is fetched.
  m_actionId = idText(response.value(QStringLiteral("result")));
  sendGetProgressRequest(m_actionId, QStringLiteral("download"));
}

// A progress that did not arrive, or arrived as no JSON, has not passed.
void BIMserverConnection::processGetProgressRequest(QNetworkReply* rep) {
  if (rep == nullptr) {
    fail(Chain::Busy, QStringLiteral("No Response from BIMserver"));
    return;
  }
  if (HttpClient::isTooLarge(rep)) {
    fail(Chain::Busy, oversizeMessage());
    return;
  }
  QJsonParseError parseError{};
  const QJsonDocument document = QJsonDocument::fromJson(rep->readAll(), &parseError);
  const QJsonObject body = document.object().value(QStringLiteral("response")).toObject();
  // As in readResponse(), the exception is looked for before the transfer error, so the server's
  // message wins over a bare HTTP status.
  if (body.contains(QStringLiteral("exception"))) {
    fail(Chain::Busy,
         body.value(QStringLiteral("exception")).toObject().value(QStringLiteral("message")).toString());
    return;
  }
  const QString failure = transferFailure(rep);
  if (!failure.isEmpty()) {
    disconnected(Chain::Busy, failure);
    return;
  }
  if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
    disconnected(Chain::Busy, QStringLiteral("The BIMserver's answer is not JSON."));
    return;
  }
  // The server's errors are joined into one message, each followed by a line end, so that a single
  // signal reports them all.
  const QJsonArray errors = body.value(QStringLiteral("errors")).toArray();
  if (!errors.isEmpty()) {
    QString message;
    for (const QJsonValue& error : errors) {
      message += error.toString() + QLatin1Char('\n');
    }
    fail(Chain::Busy, message);
    return;
  }
  // A download still has its data to fetch and keeps the flag; a check-in is finished here and
  // releases it.
  const QString action = rep->property("sender").toString();
  if (action == QLatin1String("download")) {
    sendGetDownloadDataRequest();
  } else if (action == QLatin1String("checkInIFC")) {
    succeed();
    emit operationSucceeded(QStringLiteral("checkInIFC"));
  }
}

void BIMserverConnection::processGetDownloadDataRequest(QNetworkReply* rep) {
  QJsonObject response;
  if (!readResponse(rep, Chain::Busy, response)) {
    return;
  }
  // A missing "result" or "file" yields an undefined value, not a string, so one test covers every
  // incomplete shape.
  const QJsonValue file = response.value(QStringLiteral("result")).toObject().value(QStringLiteral("file"));
  if (!file.isString()) {
    fail(Chain::Busy, QStringLiteral("The BIMserver's download holds no model file."));
    return;
  }
  // fromBase64() skips characters outside its alphabet and reports nothing, so damaged data can
  // only be noticed in the decoded bytes.
  const QByteArray bytes = QByteArray::fromBase64(file.toString().toLatin1());
  QStringDecoder decoder(QStringDecoder::Utf8);
  // Assigning to a QString is what runs the conversion, because decode() returns a lazy object.
  // With auto, hasError() below would be asked before anything had been decoded.
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) {
    fail(Chain::Busy, QStringLiteral("The downloaded model is not UTF-8 text."));
    return;
  }
  succeed();
  emit vtmStringRetrieved(text);
}

}  // namespace vantora::bimserver
