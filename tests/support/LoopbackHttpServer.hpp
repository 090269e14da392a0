#ifndef TESTS_SUPPORT_LOOPBACKHTTPSERVER_HPP
#define TESTS_SUPPORT_LOOPBACKHTTPSERVER_HPP

// A one-reply HTTP server on 127.0.0.1 for client tests. It runs on its own
// thread, so a client that blocks the GUI thread while it waits still gets
// its answer. With `hang` it accepts connections and never answers. Paths
// listed in `routes` get their own reply; a `Handler` instead answers each
// request as it comes (on the serving thread). It keeps each request's first
// line and body. A client that opens with a TLS handshake is hung up on.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>

class LoopbackHttpServer
{
 public:
  struct Reply
  {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    bool hang = false;
    // Further header lines, each ending in "\r\n".
    QByteArray headers{};
  };

  struct Request
  {
    QByteArray method;
    QByteArray path;
    QByteArray body;
    // The header lines after the request line, as sent.
    QByteArray headers;
  };
  // Runs on the serving thread, one request at a time.
  using Handler = std::function<Reply(const Request&)>;

  explicit LoopbackHttpServer(Reply reply, std::map<QByteArray, Reply> routes = {});
  // A template, so that `{}` still means an empty reply.
  template <typename F, typename = std::enable_if_t<std::is_invocable_r_v<Reply, F&, const Request&>>>
  explicit LoopbackHttpServer(F handler) : LoopbackHttpServer(HandlerTag{}, Handler(std::move(handler))) {}
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
  ~LoopbackHttpServer();

  quint16 port() const;
  QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(port()); }

  // From now on the server plays a proxy that answers 407 to every request
  // without the header "Proxy-Authorization: <authorization>".
  void requireProxyAuthorization(const QByteArray& authorization);

  QStringList requestLines() const;
  QList<QByteArray> requestBodies() const;

 private:
  struct HandlerTag
  {
  };
  LoopbackHttpServer(HandlerTag, Handler handler);

  // The serving thread and its sockets, behind this, keep QtNetwork out of the tests.
  class Impl;
  std::unique_ptr<Impl> m_impl;
};

#endif  // TESTS_SUPPORT_LOOPBACKHTTPSERVER_HPP
