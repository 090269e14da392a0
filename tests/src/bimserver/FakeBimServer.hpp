#ifndef TESTS_SRC_BIMSERVER_FAKEBIMSERVER_HPP
#define TESTS_SRC_BIMSERVER_FAKEBIMSERVER_HPP

// A BIMserver's JSON interface on the loopback server: one account, projects
// and revisions in memory, the token checked on every call, an IFC
// deserializer and a "Vtm" serializer that hands out the model text the test
// gave. On demand a method answers otherwise (an HTTP error, a hang, no JSON,
// an "exception"), and progress reports errors.

#include "support/LoopbackHttpServer.hpp"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace vantora::bimserver::test {

class FakeBimServer
{
 public:
  static constexpr qint64 kDeserializerOid = 7001;
  static constexpr qint64 kSerializerOid = 8001;

  // Ids start above the 32-bit range unless the test says otherwise.
  explicit FakeBimServer(qint64 firstOid = qint64(1) << 33);

  quint16 port() const { return m_server.port(); }
  QString address() const { return QStringLiteral("127.0.0.1"); }
  QString portText() const { return QString::number(port()); }

  static QString username() { return QStringLiteral("modeller@example.com"); }
  static QString password() { return QStringLiteral("s3cret pass"); }

  // A project with `revisions` revisions; answers its id.
  qint64 addProject(const QString& name, int revisions = 0);
  std::vector<qint64> revisionsOf(qint64 projectOid) const;
  // What a check-in brought, by revision.
  QByteArray checkedIn(qint64 revisionOid) const;

  // The bytes getDownloadData hands out (base64 in "file"); without
  // `withFile` the result has no "file".
  void setDownload(const QByteArray& bytes, bool withFile = true);
  // `method` answers with `reply` from now on (every call when `times` is -1).
  void override(const QString& method, LoopbackHttpServer::Reply reply, int times = -1);
  void setProgressErrors(const QJsonArray& errors);

  // The request envelopes, in order.
  std::vector<QJsonObject> requests() const;
  QStringList methods() const;
  QList<QByteArray> bodies() const;

  static LoopbackHttpServer::Reply exception(const QString& message);
  static LoopbackHttpServer::Reply result(const QJsonValue& value);

 private:
  LoopbackHttpServer::Reply handle(const LoopbackHttpServer::Request& request);
  LoopbackHttpServer::Reply answer(const QString& method, const QJsonObject& parameters);

  struct Project
  {
    QString name;
    std::vector<qint64> revisions;
  };
  struct Override
  {
    LoopbackHttpServer::Reply reply;
    int times;
  };

  mutable std::mutex m_mutex;
  qint64 m_nextOid;
  QString m_token;
  std::map<qint64, Project> m_projects;
  std::map<qint64, QByteArray> m_checkedIn;
  std::map<qint64, qint64> m_downloads;
  QByteArray m_download;
  bool m_downloadWithFile = true;
  QJsonArray m_progressErrors;
  std::map<QString, Override> m_overrides;
  std::vector<QJsonObject> m_requests;
  QList<QByteArray> m_bodies;
  // Last, so that it stops serving before the state above goes.
  LoopbackHttpServer m_server;
};

}  // namespace vantora::bimserver::test

#endif  // TESTS_SRC_BIMSERVER_FAKEBIMSERVER_HPP
