#ifndef BIMSERVER_BIMSERVERCONNECTION_HPP
#define BIMSERVER_BIMSERVERCONNECTION_HPP

// The client of one BIMserver's JSON interface for one account: logs in,
// lists projects and revisions, creates projects, checks IFC files in and
// downloads a revision converted into model text. Every operation is
// asynchronous and ends in exactly one of the signals; nothing is returned or
// thrown. One busy-tested operation runs at a time; the revision list may run
// beside it. Every reply has its own handler and is released once handled.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>

class QJsonObject;
class QNetworkReply;

namespace vantora {
class HttpClient;
}  // namespace vantora

namespace vantora::bimserver {

// What every request may take; tests shorten them.
struct ConnectionLimits
{
  // A request with no data moving for this long fails.
  std::chrono::milliseconds transferTimeout{30000};
  // A larger reply is aborted, a larger IFC file refused before it is read.
  qint64 maxBytes = qint64(512) * 1024 * 1024;
};

const ConnectionLimits& connectionLimits();
void setConnectionLimits(const ConnectionLimits& limits);

// The server's JSON endpoint: plain HTTP for an address without a scheme or
// with "http://", TLS for "https://". Invalid when the address is no bare host
// (a path, user info, blanks) or the port is not a number in 1-65535.
QUrl bimserverUrl(const QString& address, const QString& port);

class BIMserverConnection : public QObject
{
  Q_OBJECT

 public:
  BIMserverConnection(QObject* parent, QString bimserverAddr, QString bimserverPort);
  ~BIMserverConnection() override;

  void login(QString username, QString password);
  void getAllProjects();
  void createProject(QString projectName);
  void getIFCRevisionList(QString projectID);
  void checkInIFCFile(QString projectID, QString ifcFilePath);
  void download(QString revisionID);

  // True while no busy-tested operation runs.
  bool isReady() const { return m_ready; }

 signals:
  void vtmStringRetrieved(QString vtmString);
  void listAllProjects(QStringList projectList);
  void listAllIFCRevisions(QStringList ifcRevisionList);
  void errorOccured(QString errorMessage);
  void operationSucceeded(QString successMessage);
  // The server gave no usable answer (unreachable, timed out, an HTTP error,
  // no JSON, a refused login); `reason` says which, for the user.
  void bimserverError(QString reason);

 private:
  using Handler = void (BIMserverConnection::*)(QNetworkReply* rep);

  // Whether the request's chain holds the busy flag.
  enum class Chain
  {
    Busy,
    Beside
  };

  bool startBusy();
  QNetworkReply* post(const QString& interfaceName, const QString& method, const QJsonObject& parameters,
                      bool withToken = true);
  void send(const QString& interfaceName, const QString& method, const QJsonObject& parameters, Handler handler,
            bool withToken = true);

  void sendLoginRequest();
  void sendGetAllProjectsRequest();
  void sendCreateProjectRequest(const QString& projectName);
  void sendGetProjectByIDRequest(const QString& projectID);
  void sendGetDeserializerRequest();
  void sendCheckInIFCRequest(const QByteArray& data);
  void sendGetSerializerRequest();
  void sendDownloadRequest();
  void sendGetProgressRequest(const QString& topicId, const QString& action);
  void sendGetDownloadDataRequest();

  void processLoginRequest(QNetworkReply* rep);
  void processGetAllProjectsRequest(QNetworkReply* rep);
  void processGetSerializerRequest(QNetworkReply* rep);
  void processDownloadRequest(QNetworkReply* rep);
  void processGetDownloadDataRequest(QNetworkReply* rep);
  void processCreateProjectRequest(QNetworkReply* rep);
  void processGetDeserializerRequest(QNetworkReply* rep);
  void processCheckInIFCRequest(QNetworkReply* rep);
  void processGetProjectByIDRequest(QNetworkReply* rep);
  void processGetProgressRequest(QNetworkReply* rep);

  // Fills `response` with the reply's "response" object; false, with the
  // failure reported, when the reply is no usable answer.
  bool readResponse(QNetworkReply* rep, Chain chain, QJsonObject& response, bool exceptionRefusesLogin = false);
  // Why a reply failed on the wire, or an empty text when it did not.
  static QString transferFailure(QNetworkReply* rep);
  void fail(Chain chain, const QString& errorMessage);
  void disconnected(Chain chain, const QString& reason);
  void succeed();

  HttpClient* m_networkManager;
  QUrl m_url;
  QString m_username;
  QString m_password;
  QString m_token;
  QString m_serializerOid;
  QString m_deserializerOid;
  QString m_roid;
  QString m_actionId;
  QString m_poid;
  QString m_ifcFilePath;
  bool m_ready = true;
};

}  // namespace vantora::bimserver

#endif  // BIMSERVER_BIMSERVERCONNECTION_HPP
