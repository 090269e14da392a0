#include "MeasureManagerServer.hpp"

#include <boost/asio/ip/address.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

namespace beast = boost::beast;
namespace http = beast::http;
using tcp = boost::asio::ip::tcp;

namespace vantora::cli {

namespace {

  constexpr std::size_t kMaxBodySize = 1u << 20;

  class Session : public std::enable_shared_from_this<Session>
  {
   public:
    Session(tcp::socket socket, MeasureManagerHandlers& handlers, std::chrono::milliseconds idleTimeout,
            std::function<void()> onEnd)
      : m_stream(std::move(socket)), m_handlers(handlers), m_idleTimeout(idleTimeout), m_onEnd(std::move(onEnd)) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { m_onEnd(); }

    void start() { read(); }

   private:
    void read() {
      m_parser.emplace();
      m_parser->body_limit(kMaxBodySize);
      m_stream.expires_after(m_idleTimeout);
      http::async_read(m_stream, m_buffer, *m_parser,
                       [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onRead(ec); });
    }

    void onRead(beast::error_code ec) {
      if (ec == http::error::end_of_stream) {
        close();
        return;
      }
      if (ec == http::error::body_limit) {
        reply(HttpReply{413, "text/plain; charset=utf-8", "the request body is too large", {}}, false);
        return;
      }
      if (ec) {
        return;
      }
      const auto& request = m_parser->get();
      HttpReply answer;
      try {
        answer = m_handlers.handle(std::string(request.method_string()), std::string(request.target()), request.body());
      } catch (const std::exception& e) {
        // One failing request must not stop the server the application relies on.
        answer = HttpReply{500, "text/plain; charset=utf-8", std::string("internal error: ") + e.what(), {}};
      }
      reply(answer, request.keep_alive());
    }

    void reply(const HttpReply& answer, bool keepAlive) {
      auto response = std::make_shared<http::response<http::string_body>>();
      response->version(11);
      response->result(static_cast<unsigned>(answer.status));
      response->set(http::field::content_type, answer.contentType);
      if (!answer.allow.empty()) {
        response->set(http::field::allow, answer.allow);
      }
      response->keep_alive(keepAlive);
      response->body() = answer.body;
      response->prepare_payload();
      http::async_write(m_stream, *response,
                        [self = shared_from_this(), response, keepAlive](beast::error_code ec, std::size_t) {
                          if (ec) {
                            return;
                          }
                          if (keepAlive) {
                            self->read();
                          } else {
                            self->close();
                          }
                        });
    }

    void close() {
      beast::error_code ignored;
      m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    beast::tcp_stream m_stream;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    MeasureManagerHandlers& m_handlers;
    std::chrono::milliseconds m_idleTimeout;
    std::function<void()> m_onEnd;
  };

}  // namespace

MeasureManagerServer::MeasureManagerServer(MeasureManagerHandlers& handlers, ServerLimits limits)
  : m_handlers(handlers), m_limits(limits), m_acceptor(m_io), m_backoffTimer(m_io) {}

MeasureManagerServer::~MeasureManagerServer() {
  // Sessions still queued end with the io context; they must not accept again.
  m_closing = true;
}

bool MeasureManagerServer::listen(unsigned short port, std::string& error) {
  const tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), port);
  beast::error_code ec;
  m_acceptor.open(endpoint.protocol(), ec);
  if (!ec) {
    // Lets a restarted server take its port back while old connections linger.
    m_acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  }
  if (!ec) {
    m_acceptor.bind(endpoint, ec);
  }
  if (!ec) {
    m_acceptor.listen(boost::asio::socket_base::max_listen_connections, ec);
  }
  if (ec) {
    error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + ec.message();
    beast::error_code ignored;
    m_acceptor.close(ignored);
    return false;
  }
  accept();
  return true;
}

unsigned short MeasureManagerServer::port() const {
  beast::error_code ec;
  const auto endpoint = m_acceptor.local_endpoint(ec);
  return ec ? 0 : endpoint.port();
}

void MeasureManagerServer::accept() {
  if (m_sessions >= m_limits.maxSessions) {
    // Resumed when a session ends; until then clients wait in the queue.
    m_accepting = false;
    return;
  }
  m_accepting = true;
  m_acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
    if (ec == boost::asio::error::operation_aborted) {
      m_accepting = false;
      return;
    }
    if (ec) {
      onAcceptFailed(ec);
      return;
    }
    m_backoff = std::chrono::milliseconds(0);
    ++m_sessions;
    std::make_shared<Session>(std::move(socket), m_handlers, m_limits.idleTimeout, [this] { onSessionEnded(); })
      ->start();
    accept();
  });
}

void MeasureManagerServer::onAcceptFailed(const boost::system::error_code& error) {
  // Out of descriptors, say: the pending connection stays ready, so trying
  // again at once would spin on the same failure.
  ++m_acceptFailures;
  m_backoff = m_backoff.count() == 0 ? m_limits.firstAcceptBackoff : std::min(m_backoff * 2, m_limits.maxAcceptBackoff);
  if (m_backoff == m_limits.firstAcceptBackoff) {
    std::cerr << "Measure manager cannot accept a connection (" << error.message() << "); waiting "
              << m_backoff.count() << " ms" << std::endl;
  }
  m_backoffTimer.expires_after(m_backoff);
  m_backoffTimer.async_wait([this](beast::error_code ec) {
    if (ec == boost::asio::error::operation_aborted) {
      m_accepting = false;
      return;
    }
    ++m_acceptBackoffs;
    accept();
  });
}

void MeasureManagerServer::onSessionEnded() {
  --m_sessions;
  if (!m_closing && !m_accepting && m_acceptor.is_open()) {
    accept();
  }
}

void MeasureManagerServer::run() {
  m_io.run();
}

void MeasureManagerServer::stop() {
  m_io.stop();
}

}  // namespace vantora::cli
