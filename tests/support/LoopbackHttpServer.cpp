/*
 * Runs a small blocking HTTP server on a thread of its own, taking one connection at a time: read
 * the request, record it, choose a reply, write it and close. The public class only forwards to
 * Impl, which owns the thread and all shared state. Constructing it returns once the port is
 * known, and destroying it stops and joins the thread. Waits for input are cut into 20 ms slices,
 * so that a stop is noticed soon even when a client sends nothing.
 */
#include "LoopbackHttpServer.hpp"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

class LoopbackHttpServer::Impl
{
 public:
  Impl(Reply reply, std::map<QByteArray, Reply> routes, Handler handler)
    : m_reply(std::move(reply)), m_routes(std::move(routes)), m_handler(std::move(handler)) {
    std::promise<quint16> listening;
    auto port = listening.get_future();
    m_thread = std::thread([this, promise = std::move(listening)]() mutable { serve(promise); });
    // Blocks until the thread has tried to listen, so port() is settled before a test can ask for
    // it.
    m_port = port.get();
  }

  ~Impl() {
    // Must be set before the join, as the serving loop ends only on this flag.
    m_stop = true;
    m_thread.join();
  }

  quint16 port() const { return m_port; }

  void requireProxyAuthorization(const QByteArray& authorization) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_proxyAuthorization = authorization;
  }

  QStringList requestLines() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_requestLines;
  }

  QList<QByteArray> requestBodies() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_requestBodies;
  }

 private:
  void serve(std::promise<quint16>& listening) {
    // Made here and not in the constructor, because Qt sockets belong to the thread that creates
    // them. Port 0 lets the system pick a free one, so parallel tests do not collide.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    listening.set_value(server.serverPort());
    // Holds the connections that are to hang, since destroying a socket would close it. Declared
    // after the server, whose children the sockets are, so that they go first and are not deleted
    // twice.
    std::vector<std::unique_ptr<QTcpSocket>> open;
    while (!m_stop) {
      // Connections that came together are accepted together: the second
      // one waits among the pending ones, not on the listening socket.
      if (!server.hasPendingConnections() && !server.waitForNewConnection(20)) {
        continue;
      }
      std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
      QByteArray request;
      while (!m_stop && !request.contains("\r\n\r\n")) {
        if (socket->waitForReadyRead(20)) {
          request += socket->readAll();
        } else if (socket->state() != QAbstractSocket::ConnectedState) {
          break;
        }
        // A TLS record (handshake type 22) never ends in a blank line.
        if (request.startsWith('\x16')) {
          break;
        }
      }
      if (request.startsWith('\x16')) {
        // Dropped before anything is recorded, so a TLS attempt does not appear among the request
        // lines.
        socket->abort();
        continue;
      }
      // The body, as long as the headers say.
      const qsizetype headerEnd = request.indexOf("\r\n\r\n");
      qsizetype bodyLength = 0;
      for (const QByteArray& header : request.left(headerEnd).split('\n')) {
        if (header.toLower().startsWith("content-length:")) {
          bodyLength = header.mid(header.indexOf(':') + 1).trimmed().toLongLong();
        }
      }
      // The 4 is the blank line's "\r\n\r\n". With headers ending at 60 and a length of 10,
      // reading goes on until 74 bytes are in, or the client leaves.
      while (!m_stop && headerEnd >= 0 && request.size() < headerEnd + 4 + bodyLength) {
        if (socket->waitForReadyRead(20)) {
          request += socket->readAll();
        } else if (socket->state() != QAbstractSocket::ConnectedState) {
          break;
        }
      }
      {
        // Both lists grow under one lock, so equal positions belong to the same request. This
        // happens before the reply is sent, so a client that has its answer finds its request
        // listed.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_requestLines << QString::fromLatin1(request.left(request.indexOf("\r\n")));
        m_requestBodies << (headerEnd >= 0 ? request.mid(headerEnd + 4) : QByteArray());
      }
      const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
      // The path is compared whole, query string included. value(1) gives an empty path where the
      // request line is broken, and the default reply then applies.
      const auto route = m_routes.find(requestLine.value(1));
      Reply handled;
      if (m_handler) {
        const qsizetype lineEnd = request.indexOf("\r\n");
        // Without header lines both positions coincide: in "GET / HTTP/1.1\r\n\r\n" each is 14,
        // and the handler gets empty headers.
        const bool hasHeaders = lineEnd >= 0 && headerEnd > lineEnd;
        handled = m_handler(Request{requestLine.value(0), requestLine.value(1),
                                    headerEnd >= 0 ? request.mid(headerEnd + 4) : QByteArray(),
                                    hasHeaders ? request.mid(lineEnd + 2, headerEnd - lineEnd - 2) : QByteArray()});
      }
      const Reply& reply = m_handler ? handled : route == m_routes.end() ? m_reply : route->second;
      // Comes before the proxy check, so a hanging reply sends no 407 either.
      if (reply.hang) {
        open.push_back(std::move(socket));
        continue;
      }
      QByteArray required;
      {
        const std::lock_guard<std::mutex> lock(m_mutex);
        required = m_proxyAuthorization;
      }
      bool authorized = required.isEmpty();
      for (const QByteArray& header : request.left(headerEnd).split('\n')) {
        // Trimming takes off the '\r' that splitting at '\n' leaves. The rest must match exactly,
        // letter case included.
        authorized = authorized || header.trimmed() == "Proxy-Authorization: " + required;
      }
      const QByteArray body = authorized ? reply.body : QByteArray();
      QByteArray response = "HTTP/1.1 " + QByteArray::number(authorized ? reply.status : 407) + " Status\r\n";
      if (!authorized) {
        response += "Proxy-Authenticate: Basic realm=\"loopback\"\r\n";
      }
      response += "Content-Type: " + reply.contentType + "\r\n" + reply.headers;
      response += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
      response += "Connection: close\r\n\r\n" + body;
      // No event loop runs on this thread, so the waits that follow are what pushes the bytes out
      // and completes the close, for up to two seconds each.
      socket->write(response);
      socket->waitForBytesWritten(2000);
      socket->disconnectFromHost();
      if (socket->state() != QAbstractSocket::UnconnectedState) {
        socket->waitForDisconnected(2000);
      }
    }
  }

  // The replies, routes and handler are set before the thread starts and need no lock; the mutex
  // guards the recorded requests and the proxy authorization.
  Reply m_reply;
  std::map<QByteArray, Reply> m_routes;
  Handler m_handler;
  std::thread m_thread;
  quint16 m_port = 0;
  std::atomic<bool> m_stop{false};
  mutable std::mutex m_mutex;
  QStringList m_requestLines;
  QList<QByteArray> m_requestBodies;
  QByteArray m_proxyAuthorization;
};

LoopbackHttpServer::LoopbackHttpServer(Reply reply, std::map<QByteArray, Reply> routes)
  : m_impl(std::make_unique<Impl>(std::move(reply), std::move(routes), Handler())) {}

LoopbackHttpServer::LoopbackHttpServer(HandlerTag, Handler handler)
  : m_impl(std::make_unique<Impl>(Reply(), std::map<QByteArray, Reply>(), std::move(handler))) {}

// Defined here, where Impl is complete, as the unique_ptr needs that to delete it.
LoopbackHttpServer::~LoopbackHttpServer() = default;

quint16 LoopbackHttpServer::port() const {
  return m_impl->port();
}

void LoopbackHttpServer::requireProxyAuthorization(const QByteArray& authorization) {
  m_impl->requireProxyAuthorization(authorization);
}

QStringList LoopbackHttpServer::requestLines() const {
  return m_impl->requestLines();
}

QList<QByteArray> LoopbackHttpServer::requestBodies() const {
  return m_impl->requestBodies();
}
