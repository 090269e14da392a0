#ifndef MODEL_EDITOR_HTTPCLIENT_HPP
#define MODEL_EDITOR_HTTPCLIENT_HPP

// The application's HTTP client on Qt's network stack. Each user states its
// own rules: how long a request may take (in all, or with nothing arriving),
// which proxy it goes through, whether it may leave the machine, and how
// large a reply may grow. A reply that a rule ended says which (isTimedOut,
// isTooLarge); a timed-out one finishes with Qt's OperationCanceledError, a
// too large one may have all its bytes already, which its reader then drops.
// Replies are children of the client: destroying it ends them.

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

namespace vantora {

class HttpClient : public QObject
{
  Q_OBJECT

 public:
  explicit HttpClient(QObject* parent = nullptr);
  ~HttpClient() override;

  // A request still running this long after it was sent is aborted. Zero: no limit.
  void setTimeout(std::chrono::milliseconds timeout);
  // A request with no data arriving for this long is aborted (Qt's transfer
  // time-out). Zero: no limit.
  void setTransferTimeout(std::chrono::milliseconds timeout);
  // Without a call, the application-wide proxy.
  void setProxy(const QNetworkProxy& proxy);
  // Requests go only to loopback addresses (literal ones, so that no name
  // resolution decides), never through a proxy, and redirects are not
  // followed; a request elsewhere is refused before anything is sent.
  void setLoopbackOnly(bool loopbackOnly);
  // A reply that announces or delivers more bytes is aborted. Zero: no cap.
  void setMaxReplyBytes(qint64 bytes);
  // Finished replies are deleted by the client, for requests whose answer nobody reads.
  void setAutoDeleteReplies(bool autoDelete);

  // Whether a request to `url` may be sent.
  bool allows(const QUrl& url) const;

  // Null when the request is refused (see setLoopbackOnly).
  QNetworkReply* get(QNetworkRequest request);
  QNetworkReply* head(QNetworkRequest request);
  QNetworkReply* post(QNetworkRequest request, const QByteArray& body);

  static bool isTimedOut(const QNetworkReply* reply);
  static bool isTooLarge(const QNetworkReply* reply);

 private:
  bool prepare(QNetworkRequest& request) const;
  QNetworkReply* watch(QNetworkReply* reply);

  QNetworkAccessManager* m_manager;
  std::chrono::milliseconds m_timeout{0};
  std::chrono::milliseconds m_transferTimeout{0};
  std::optional<QNetworkProxy> m_proxy;
  bool m_loopbackOnly = false;
  qint64 m_maxReplyBytes = 0;
};

}  // namespace vantora

#endif  // MODEL_EDITOR_HTTPCLIENT_HPP
