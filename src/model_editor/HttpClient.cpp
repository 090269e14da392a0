/*
 * Sends requests through one QNetworkAccessManager and applies the client's limits to them. get,
 * head and post share one path: prepare refuses or adjusts the request, the manager sends it, and
 * watch attaches the time and size limits to the reply. The limits are read at sending, so a later
 * change does not reach replies already under way. A reply ended by the timer or the size cap
 * carries a dynamic property, which isTimedOut and isTooLarge read back.
 */
#include "HttpClient.hpp"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QTimer>

namespace vantora {

namespace {

  // Set on a reply that a rule aborted, so that its end reads as that.
  const char* const kTimedOut = "vantora.timedOut";
  const char* const kTooLarge = "vantora.tooLarge";

  // A reply whose last bytes came with its size still counts as too large,
  // though there is nothing left to abort.
  void abortFor(QNetworkReply* reply, const char* reason) {
    // The first rule to end a reply keeps its mark; a second one changes nothing.
    if (reply->property(kTimedOut).toBool() || reply->property(kTooLarge).toBool()) {
      return;
    }
    // Marked before the abort, because abort() emits finished() and its handlers may ask for the
    // reason right then.
    reply->setProperty(reason, true);
    reply->abort();
  }

}  // namespace

HttpClient::HttpClient(QObject* parent) : QObject(parent), m_manager(new QNetworkAccessManager(this)) {}

HttpClient::~HttpClient() = default;

void HttpClient::setTimeout(std::chrono::milliseconds timeout) {
  m_timeout = timeout;
}

void HttpClient::setTransferTimeout(std::chrono::milliseconds timeout) {
  m_transferTimeout = timeout;
}

// During loopback-only mode the proxy is only remembered; setLoopbackOnly(false) applies it, so
// the two setters may be called in either order.
void HttpClient::setProxy(const QNetworkProxy& proxy) {
  m_proxy = proxy;
  if (!m_loopbackOnly) {
    m_manager->setProxy(proxy);
  }
}

void HttpClient::setLoopbackOnly(bool loopbackOnly) {
  m_loopbackOnly = loopbackOnly;
  if (loopbackOnly) {
    m_manager->setProxy(QNetworkProxy::NoProxy);
  } else if (m_proxy) {
    m_manager->setProxy(*m_proxy);
  } else {
    // Back to the default: the application-wide proxy.
    m_manager->setProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
  }
}

void HttpClient::setMaxReplyBytes(qint64 bytes) {
  m_maxReplyBytes = bytes;
}

void HttpClient::setAutoDeleteReplies(bool autoDelete) {
  m_manager->setAutoDeleteReplies(autoDelete);
}

bool HttpClient::allows(const QUrl& url) const {
  if (!m_loopbackOnly) {
    return true;
  }
  // QHostAddress parses literal addresses and does no lookup, so even the name localhost gives a
  // null address and is refused.
  const QHostAddress address(url.host());
  return url.isValid() && !address.isNull() && address.isLoopback();
}

bool HttpClient::prepare(QNetworkRequest& request) const {
  if (!allows(request.url())) {
    return false;
  }
  if (m_loopbackOnly) {
    // A redirect could lead off the machine.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  }
  // With no limit set here, a transfer time-out the caller put on the request stays in force.
  if (m_transferTimeout.count() > 0) {
    request.setTransferTimeout(static_cast<int>(m_transferTimeout.count()));
  }
  return true;
}

QNetworkReply* HttpClient::watch(QNetworkReply* reply) {
  if (m_timeout.count() > 0) {
    // The timer is a child of the reply and goes with it, so it cannot fire for a deleted reply.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply] {
      if (!reply->isFinished()) {
        abortFor(reply, kTimedOut);
      }
    });
    connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start(m_timeout);
  }
  if (m_maxReplyBytes > 0) {
    const qint64 limit = m_maxReplyBytes;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64 total) {
      // The total is -1 while the size is unknown, and then only the received bytes count. With a
      // limit of 1000, an announced 5000 aborts at the first report, while exactly 1000 passes.
      if (received > limit || total > limit) {
        abortFor(reply, kTooLarge);
      }
    });
  }
  return reply;
}

QNetworkReply* HttpClient::get(QNetworkRequest request) {
  return prepare(request) ? watch(m_manager->get(request)) : nullptr;
}

QNetworkReply* HttpClient::head(QNetworkRequest request) {
  return prepare(request) ? watch(m_manager->head(request)) : nullptr;
}

QNetworkReply* HttpClient::post(QNetworkRequest request, const QByteArray& body) {
  return prepare(request) ? watch(m_manager->post(request, body)) : nullptr;
}

bool HttpClient::isTimedOut(const QNetworkReply* reply) {
  return reply && reply->property(kTimedOut).toBool();
}

bool HttpClient::isTooLarge(const QNetworkReply* reply) {
  return reply && reply->property(kTooLarge).toBool();
}

}  // namespace vantora
