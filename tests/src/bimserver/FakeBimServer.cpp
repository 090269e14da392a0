/*
 * Plays the server side of the connection tests in memory. handle() records each request and
 * returns either an override set by a test or the reply that answer() works out from the stored
 * projects, revisions and downloads. One counter, m_nextOid, numbers them all, so an id of one
 * kind is never valid as another. Tests and request handling share this state under m_mutex:
 * handle() holds it while it calls answer(), which must not lock again. Methods other than login
 * need the token of the latest login unless they are overridden.
 */
#include "FakeBimServer.hpp"

#include <QJsonArray>
#include <QJsonDocument>

namespace vantora::bimserver::test {

namespace {

  QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
  }

  // Ids arrive as decimal text.
  qint64 idOf(const QJsonValue& value) {
    // A JSON number has no string value, so an id sent as a number ends up as -1, just like text
    // that does not parse, and is then treated as unknown.
    bool ok = false;
    const qint64 id = value.toString().toLongLong(&ok);
    return ok ? id : -1;
  }

}  // namespace

FakeBimServer::FakeBimServer(qint64 firstOid)
  : m_nextOid(firstOid), m_server([this](const LoopbackHttpServer::Request& request) { return handle(request); }) {}

// The failure is told in the body alone; the HTTP status keeps its default, which sets this apart
// from a transport error.
LoopbackHttpServer::Reply FakeBimServer::exception(const QString& message) {
  LoopbackHttpServer::Reply reply;
  reply.body = json(QJsonObject{
    {"response", QJsonObject{{"exception", QJsonObject{{"message", message}, {"__type", "UserException"}}}}}});
  return reply;
}

LoopbackHttpServer::Reply FakeBimServer::result(const QJsonValue& value) {
  LoopbackHttpServer::Reply reply;
  reply.body = json(QJsonObject{{"response", QJsonObject{{"result", value}}}});
  return reply;
}

qint64 FakeBimServer::addProject(const QString& name, int revisions) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  const qint64 oid = m_nextOid++;
  Project& project = m_projects[oid];
  project.name = name;
  for (int i = 0; i < revisions; ++i) {
    // Ids follow one another: if the project gets 10, its two revisions get 11 and 12.
    project.revisions.push_back(m_nextOid++);
  }
  return oid;
}

std::vector<qint64> FakeBimServer::revisionsOf(qint64 projectOid) const {
  const std::lock_guard<std::mutex> lock(m_mutex);
  const auto found = m_projects.find(projectOid);
  // Returns a copy made under the lock. An unknown project gives an empty vector, so callers that
  // take front() or back() need a project with revisions.
  return found == m_projects.end() ? std::vector<qint64>() : found->second.revisions;
}

QByteArray FakeBimServer::checkedIn(qint64 revisionOid) const {
  const std::lock_guard<std::mutex> lock(m_mutex);
  const auto found = m_checkedIn.find(revisionOid);
  return found == m_checkedIn.end() ? QByteArray() : found->second;
}

void FakeBimServer::setDownload(const QByteArray& bytes, bool withFile) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_download = bytes;
  m_downloadWithFile = withFile;
}

void FakeBimServer::override(const QString& method, LoopbackHttpServer::Reply reply, int times) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  // A second override of the same method replaces the first, along with its remaining count.
  m_overrides[method] = Override{std::move(reply), times};
}

void FakeBimServer::setProgressErrors(const QJsonArray& errors) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_progressErrors = errors;
}

std::vector<QJsonObject> FakeBimServer::requests() const {
  const std::lock_guard<std::mutex> lock(m_mutex);
  return m_requests;
}

QStringList FakeBimServer::methods() const {
  QStringList methods;
  // Takes no lock here because requests() does; locking the mutex in both would lock it twice on
  // one thread.
  for (const QJsonObject& request : requests()) {
    methods << request.value("request").toObject().value("method").toString();
  }
  return methods;
}

QList<QByteArray> FakeBimServer::bodies() const {
  const std::lock_guard<std::mutex> lock(m_mutex);
  return m_bodies;
}

LoopbackHttpServer::Reply FakeBimServer::handle(const LoopbackHttpServer::Request& request) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  // Recorded before the path is checked, so bodies() also holds requests that get a 404 and that
  // requests() leaves out.
  m_bodies << request.body;
  if (request.method != "POST" || request.path != "/json") {
    LoopbackHttpServer::Reply notFound;
    notFound.status = 404;
    notFound.body = "no such page";
    return notFound;
  }
  // A body that is not JSON gives an empty object, hence an empty method name and no token.
  const QJsonObject envelope = QJsonDocument::fromJson(request.body).object();
  m_requests.push_back(envelope);
  const QJsonObject call = envelope.value("request").toObject();
  const QString method = call.value("method").toString();
  // Looked up before the token check, so an override also works without a login. It bypasses
  // answer(): an overridden login issues no token and an overridden checkin stores nothing.
  if (const auto found = m_overrides.find(method); found != m_overrides.end()) {
    LoopbackHttpServer::Reply reply = found->second.reply;
    // With times at 2 the first call leaves 1 and the second reaches 0 and removes the entry. Zero
    // or less keeps it for good. The reply was copied above because erasing destroys it.
    if (found->second.times > 0 && --found->second.times == 0) {
      m_overrides.erase(found);
    }
    return reply;
  }
  // Before the first login m_token is empty and would equal the missing token of a request, so
  // emptiness is checked separately.
  if (method != "login" && (m_token.isEmpty() || envelope.value("token").toString() != m_token)) {
    return exception("Authentication failed: no valid token");
  }
  return answer(method, call.value("parameters").toObject());
}

LoopbackHttpServer::Reply FakeBimServer::answer(const QString& method, const QJsonObject& parameters) {
  if (method == "login") {
    if (parameters.value("username").toString() != username() || parameters.value("password").toString() != password()) {
      return exception("Invalid username/password combination");
    }
    // Each login issues a new token, which ends the validity of the previous one.
    m_token = QStringLiteral("token-%1").arg(m_nextOid++);
    return result(m_token);
  }
  if (method == "getAllProjects") {
    QJsonArray projects;
    for (const auto& [oid, project] : m_projects) {
      projects.append(QJsonObject{{"oid", oid}, {"name", project.name}});
    }
    return result(projects);
  }
  if (method == "addProject") {
    const QString name = parameters.value("projectName").toString();
    for (const auto& entry : m_projects) {
      if (entry.second.name == name) {
        return exception(QStringLiteral("Project with name \"%1\" already exists").arg(name));
      }
    }
    // The counter moves on inside the subscript, so the reply has to use m_nextOid - 1: a project
    // stored under 10 leaves the counter at 11.
    m_projects[m_nextOid++].name = name;
    return result(QJsonObject{{"oid", m_nextOid - 1}, {"name", name}});
  }
  if (method == "getAllRevisionsOfProject") {
    const auto project = m_projects.find(idOf(parameters.value("poid")));
    if (project == m_projects.end()) {
      return exception("No project with this oid");
    }
    QJsonArray revisions;
    for (const qint64 oid : project->second.revisions) {
      revisions.append(QJsonObject{{"oid", oid}, {"date", 1765000000000.0}});
    }
    return result(revisions);
  }
  if (method == "getSuggestedDeserializerForExtension") {
    if (parameters.value("extension").toString() != "ifc") {
      return exception("No deserializer for this extension");
    }
    return result(QJsonObject{{"oid", kDeserializerOid}, {"name", "IfcStepDeserializer"}});
  }
  if (method == "checkin") {
    const auto project = m_projects.find(idOf(parameters.value("poid")));
    const QByteArray data = QByteArray::fromBase64(parameters.value("data").toString().toLatin1());
    if (project == m_projects.end() || idOf(parameters.value("deserializerOid")) != kDeserializerOid) {
      return exception("Unknown project or deserializer");
    }
    // Compared with the decoded length: 14 bytes travel as 20 Base64 characters, but fileSize has
    // to say 14.
    if (idOf(parameters.value("fileSize")) != data.size()) {
      return exception("The file size does not match the data");
    }
    const qint64 revision = m_nextOid++;
    // The revision exists as soon as checkin is answered, before the client asks for progress.
    project->second.revisions.push_back(revision);
    m_checkedIn[revision] = data;
    // A fresh number, not the id of the revision; the client passes it on as the topic of
    // getProgress.
    return result(m_nextOid++);
  }
  if (method == "getSerializerByName") {
    if (parameters.value("serializerName").toString() != "Vtm") {
      return exception("No serializer of this name");
    }
    return result(QJsonObject{{"oid", kSerializerOid}, {"name", "Vtm"}});
  }
  if (method == "download") {
    bool known = false;
    const qint64 roid = idOf(parameters.value("roid"));
    for (const auto& entry : m_projects) {
      for (const qint64 revision : entry.second.revisions) {
        // Once a revision matches, known stays true through the rest of both loops.
        known = known || revision == roid;
      }
    }
    if (!known || idOf(parameters.value("serializerOid")) != kSerializerOid) {
      return exception("Unknown revision or serializer");
    }
    const qint64 action = m_nextOid++;
    // Makes the action known to getDownloadData, which refuses ids that were not issued here.
    m_downloads[action] = roid;
    return result(action);
  }
  if (method == "getProgress") {
    LoopbackHttpServer::Reply reply;
    // The errors and the state sit directly under "response", without the "result" level that
    // result() adds. The state is finished at the first call, so one progress request per
    // operation is enough.
    reply.body =
      json(QJsonObject{{"response", QJsonObject{{"errors", m_progressErrors}, {"state", "FINISHED"}}}});
    return reply;
  }
  if (method == "getDownloadData") {
    if (m_downloads.count(idOf(parameters.value("actionId"))) == 0) {
      return exception("Unknown action");
    }
    QJsonObject data{{"filename", "model.vtm"}};
    // Without a file the key is left out entirely, which differs from a file that is present but
    // empty.
    if (m_downloadWithFile) {
      data.insert("file", QString::fromLatin1(m_download.toBase64()));
    }
    return result(data);
  }
  return exception("Unknown method " + method);
}

}  // namespace vantora::bimserver::test
