/*
 * Serves the handlers over HTTP on the loopback address with asynchronous Boost.Asio operations.
 * listen() opens the port and queues the first accept; run() then drives all callbacks until
 * stop(). An accepted socket becomes a Session, which reads a request, passes it to the handlers,
 * writes the reply and starts over if the connection is kept. The handlers run inside the
 * session's callbacks, so a single thread in run() answers requests one after another, as their
 * unlocked caches need.
 */
#include "MeasureManagerServer.hpp"

#include <roriruveru/workflow/http/HttpMessage.hpp>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using vantora::detail::HttpMessageReader;

namespace vantora::cli {

namespace {

  constexpr std::size_t kMaxBodySize = 1u << 20;

  // Kept alive by the shared_ptr captured in its pending read or write. When a callback returns
  // without starting another operation, the last reference goes, the socket closes and the
  // destructor reports the end through m_onEnd.
  class Session : public std::enable_shared_from_this<Session>
  {
   public:
    Session(tcp::socket socket, MeasureManagerHandlers& handlers, std::chrono::milliseconds idleTimeout,
            std::function<void()> onEnd)
      : m_socket(std::move(socket)),
        m_idle(m_socket.get_executor()),
        m_handlers(handlers),
        m_idleTimeout(idleTimeout),
        m_onEnd(std::move(onEnd)) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { m_onEnd(); }

    void start() { read(); }

   private:
    // A new request begins with whatever followed the last one.
    void read() {
      auto next = std::make_unique<HttpMessageReader>(HttpMessageReader::Kind::Request, kMaxBodySize);
      // Bytes that arrived behind the previous request go into the new reader first, or a second
      // request sent along with it would be lost. They may already form a whole request, so
      // onProgress() decides whether to read at all.
      if (m_request) {
        next->read(m_request->takeRemainder());
      }
      m_request = std::move(next);
      onProgress();
    }

    void readMore() {
      // The wait starts anew with each read, so it limits the silence between two pieces of data,
      // not the whole request. The timer holds a weak pointer so as not to prolong the session;
      // closing the socket makes the pending read fail, which ends it.
      m_idle.expires_after(m_idleTimeout);
      m_idle.async_wait([weak = weak_from_this()](const error_code& ec) {
        if (auto self = weak.lock(); self && !ec) {
          error_code ignored;
          self->m_socket.close(ignored);
        }
      });
      m_socket.async_read_some(asio::buffer(m_buffer), [self = shared_from_this()](const error_code& ec, std::size_t n) {
        self->onRead(ec, n);
      });
    }

    void onRead(const error_code& ec, std::size_t count) {
      m_idle.cancel();
      // End of stream between requests is a normal end. In the middle of a request, or on another
      // error, the session ends without a reply.
      if (ec == asio::error::eof && !m_request->started()) {
        close();
        return;
      }
      if (ec) {
        return;
      }
      m_request->read({m_buffer.data(), count});
      onProgress();
    }

    void onProgress() {
      switch (m_request->state()) {
        case HttpMessageReader::State::NeedMore:
          readMore();
          return;
        case HttpMessageReader::State::Failed:
          if (m_request->bodyTooLarge()) {
            reply(HttpReply{413, "text/plain; charset=utf-8", "the request body is too large", {}}, false);
          }
          return;
        case HttpMessageReader::State::Complete:
          break;
      }
      HttpReply answer;
      try {
        answer = m_handlers.handle(m_request->method(), m_request->target(), m_request->body());
      } catch (const std::exception& e) {
        // One failing request must not stop the server the application relies on.
        answer = HttpReply{500, "text/plain; charset=utf-8", std::string("internal error: ") + e.what(), {}};
      }
      reply(answer, m_request->keepAlive());
    }

    void reply(const HttpReply& answer, bool keepAlive) {
      detail::HttpHeaders headers = {{"Content-Type", answer.contentType}};
      if (!answer.allow.empty()) {
        headers.emplace_back("Allow", answer.allow);
      }
      // async_write returns before the data is sent, so the callback shares ownership of the text
      // until the write is done.
      auto text = std::make_shared<std::string>(detail::httpReplyText(answer.status, headers, answer.body, keepAlive));
      asio::async_write(m_socket, asio::buffer(*text),
                        [self = shared_from_this(), text, keepAlive](const error_code& ec, std::size_t) {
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
      error_code ignored;
      m_socket.shutdown(tcp::socket::shutdown_send, ignored);
    }

    tcp::socket m_socket;
    asio::steady_timer m_idle;
    std::array<char, 16384> m_buffer;
    std::unique_ptr<HttpMessageReader> m_request;
    MeasureManagerHandlers& m_handlers;
    std::chrono::milliseconds m_idleTimeout;
    std::function<void()> m_onEnd;
  };

}  // namespace

class MeasureManagerServer::Impl
{
 public:
  Impl(MeasureManagerHandlers& handlers, ServerLimits limits)
    : m_handlers(handlers), m_limits(limits), m_acceptor(m_io), m_backoffTimer(m_io) {}

  ~Impl() {
    // Sessions still queued end with the io context; they must not accept again.
    m_closing = true;
  }

  void accept() {
    // With maxSessions at 2, the second connection makes this 2 >= 2 and no accept is queued; when
    // either session ends the count drops to 1 and onSessionEnded() calls here again.
    if (m_sessions >= m_limits.maxSessions) {
      // Resumed when a session ends; until then clients wait in the queue.
      m_accepting = false;
      return;
    }
    m_accepting = true;
    m_acceptor.async_accept([this](error_code ec, tcp::socket socket) {
      if (ec == asio::error::operation_aborted) {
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

  void onAcceptFailed(const error_code& error) {
    // Out of descriptors, say: the pending connection stays ready, so trying
    // again at once would spin on the same failure.
    ++m_acceptFailures;
    // With a first wait of 100 ms and a maximum of 500, repeated failures wait 100, 200, 400, 500
    // and 500 ms; a successful accept sets it back to 0. m_accepting stays true meanwhile, so a
    // session that ends does not start a second accept beside the timer.
    m_backoff =
      m_backoff.count() == 0 ? m_limits.firstAcceptBackoff : std::min(m_backoff * 2, m_limits.maxAcceptBackoff);
    if (m_backoff == m_limits.firstAcceptBackoff) {
      std::cerr << "Measure manager cannot accept a connection (" << error.message() << "); waiting "
                << m_backoff.count() << " ms" << std::endl;
    }
    m_backoffTimer.expires_after(m_backoff);
    m_backoffTimer.async_wait([this](const error_code& ec) {
      if (ec == asio::error::operation_aborted) {
        m_accepting = false;
        return;
      }
      ++m_acceptBackoffs;
      accept();
    });
  }

  void onSessionEnded() {
    --m_sessions;
    // m_closing must be tested first: on destruction m_acceptor goes before m_io, whose end
    // releases the queued sessions, so is_open() would touch a dead object.
    if (!m_closing && !m_accepting && m_acceptor.is_open()) {
      accept();
    }
  }

  // Declared first, so that sessions ending while the members go find them.
  bool m_closing = false;
  // The counters are atomic so that the getters can be called from another thread while run() is
  // working.
  std::atomic<std::size_t> m_sessions{0};
  std::atomic<std::size_t> m_acceptFailures{0};
  std::atomic<std::size_t> m_acceptBackoffs{0};

  MeasureManagerHandlers& m_handlers;
  ServerLimits m_limits;
  bool m_accepting = false;
  std::chrono::milliseconds m_backoff{0};
  // Must stay above m_acceptor and m_backoffTimer, which are constructed from it and have to be
  // destroyed before it.
  asio::io_context m_io;
  tcp::acceptor m_acceptor;
  asio::steady_timer m_backoffTimer;
};

MeasureManagerServer::MeasureManagerServer(MeasureManagerHandlers& handlers, ServerLimits limits)
  : m_impl(std::make_unique<Impl>(handlers, limits)) {}

MeasureManagerServer::~MeasureManagerServer() = default;

// Port 0 lets the system choose a free port, which port() then tells. A step runs if those before
// it succeeded; on failure the acceptor is closed, so another port can be tried.
bool MeasureManagerServer::listen(unsigned short port, std::string& error) {
  auto& acceptor = m_impl->m_acceptor;
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
  error_code ec;
  acceptor.open(endpoint.protocol(), ec);
  if (!ec) {
    // Lets a restarted server take its port back while old connections linger.
    acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  }
  if (!ec) {
    acceptor.bind(endpoint, ec);
  }
  if (!ec) {
    acceptor.listen(asio::socket_base::max_listen_connections, ec);
  }
  if (ec) {
    error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + ec.message();
    error_code ignored;
    acceptor.close(ignored);
    return false;
  }
  m_impl->accept();
  return true;
}

unsigned short MeasureManagerServer::port() const {
  error_code ec;
  const auto endpoint = m_impl->m_acceptor.local_endpoint(ec);
  return ec ? 0 : endpoint.port();
}

void MeasureManagerServer::run() {
  m_impl->m_io.run();
}

// Makes run() return without waiting for open sessions, which are released when Impl is destroyed.
// The context is not restarted, so a later run() returns at once.
void MeasureManagerServer::stop() {
  m_impl->m_io.stop();
}

std::size_t MeasureManagerServer::openSessions() const {
  return m_impl->m_sessions;
}

std::size_t MeasureManagerServer::acceptFailures() const {
  return m_impl->m_acceptFailures;
}

std::size_t MeasureManagerServer::acceptBackoffs() const {
  return m_impl->m_acceptBackoffs;
}

}  // namespace vantora::cli
