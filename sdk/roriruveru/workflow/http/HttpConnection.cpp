/*
 * Gives blocking calls on top of Asio's asynchronous ones: each step is started and a private
 * context is run until its handler has been called. One timer, started on construction, covers the
 * whole life of the connection, and its expiry cancels the lookup and closes the socket. `open`
 * must succeed before `write` and `readSome`, which use the TLS stream when there is one and the
 * bare socket otherwise.
 */
#include <roriruveru/workflow/http/HttpConnection.hpp>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <array>

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace vantora::detail {

class HttpConnection::Impl
{
 public:
  // The time is a total, not one per step: with 5000 ms, a lookup of 2000 and a connect of 1000
  // leave 2000 for the handshake, the request and the whole reply.
  explicit Impl(std::chrono::milliseconds timeout) : m_timeout(timeout) {
    // Closing the socket ends whatever step is under way.
    m_deadline.expires_after(timeout);
    // An error here means that the wait was cancelled, not that time ran out, so nothing is closed
    // then.
    m_deadline.async_wait([this](const error_code& ec) {
      if (!ec) {
        m_expired = true;
        // The lookup does not use the socket, so closing the socket would not reach it.
        m_resolver.cancel();
        error_code ignored;
        m_socket.close(ignored);
      }
    });
  }

  // The socket may be unconnected or already closed by the deadline; the error is dropped, as a
  // destructor must not throw.
  ~Impl() {
    error_code ignored;
    m_socket.shutdown(tcp::socket::shutdown_both, ignored);
  }

  bool open(const std::string& host, const std::string& port, bool secure, std::string& error) {
    tcp::resolver::results_type endpoints;
    // The handlers capture `endpoints` by reference, which holds because `run` waits for them
    // before this frame goes on.
    error_code ec = run([&](auto handler) {
      m_resolver.async_resolve(host, port, [&endpoints, handler](const error_code& e, tcp::resolver::results_type r) {
        endpoints = std::move(r);
        handler(e);
      });
    });
    if (ec) {
      error = "cannot find '" + host + "': " + describe(ec);
      return false;
    }
    // Tries the resolved endpoints in turn until one accepts, so a host with several addresses
    // needs just one that answers.
    ec = run([&](auto handler) {
      asio::async_connect(m_socket, endpoints, [handler](const error_code& e, const tcp::endpoint&) { handler(e); });
    });
    if (ec) {
      error = "cannot connect to '" + host + ":" + port + "': " + describe(ec);
      return false;
    }
    if (!secure) {
      return true;
    }
    // Certificate and host name checks are set before the handshake, since that is when they are
    // applied.
    m_tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
    m_tls->set_default_verify_paths();
    m_tls->set_verify_mode(asio::ssl::verify_peer);
    m_secure = std::make_unique<asio::ssl::stream<tcp::socket&>>(m_socket, *m_tls);
    m_secure->set_verify_callback(asio::ssl::host_name_verification(host));
    // Sends the host name in the handshake, so that a server with several names on one address can
    // pick the matching certificate.
    if (!SSL_set_tlsext_host_name(m_secure->native_handle(), host.c_str())) {
      error = "cannot name the server for TLS";
      return false;
    }
    ec = run([&](auto handler) {
      m_secure->async_handshake(asio::ssl::stream_base::client, [handler](const error_code& e) { handler(e); });
    });
    if (ec) {
      error = "the secure connection to '" + host + "' failed: " + describe(ec);
      return false;
    }
    return true;
  }

  // Asio does not copy `bytes`; the view has to stay valid until the write ends, which it does
  // because `run` blocks. `async_write` repeats partial sends until the whole buffer is out or an
  // error comes.
  bool write(std::string_view bytes, std::string& error) {
    const auto buffer = asio::buffer(bytes.data(), bytes.size());
    const error_code ec = run([&](auto handler) {
      const auto done = [handler](const error_code& e, std::size_t) { handler(e); };
      if (m_secure) {
        asio::async_write(*m_secure, buffer, done);
      } else {
        asio::async_write(m_socket, buffer, done);
      }
    });
    if (ec) {
      error = "cannot send the request: " + describe(ec);
      return false;
    }
    return true;
  }

  // Takes at most 16384 bytes a call, so a reply of 40000 bytes needs at least three.
  bool readSome(std::string& into, std::string& error) {
    std::array<char, 16384> chunk;
    std::size_t count = 0;
    const error_code ec = run([&](auto handler) {
      const auto done = [&count, handler](const error_code& e, std::size_t n) {
        count = n;
        handler(e);
      };
      if (m_secure) {
        m_secure->async_read_some(asio::buffer(chunk), done);
      } else {
        m_socket.async_read_some(asio::buffer(chunk), done);
      }
    });
    // Appended before the error is looked at, so bytes that arrived together with one are kept.
    into.append(chunk.data(), count);
    // A TLS peer that drops the connection without its closing message gives a truncation error,
    // not `eof`, and so takes the error path below.
    if (ec == asio::error::eof) {
      return false;
    }
    if (ec) {
      error = describe(ec);
      return false;
    }
    return true;
  }

 private:
  // Starts one step, whose completion calls the handler given to `start`, and
  // runs the context until that step ends; the deadline ends it at the latest.
  template <typename Start>
  error_code run(Start start) {
    bool done = false;
    error_code result;
    start([&done, &result](const error_code& ec) {
      result = ec;
      done = true;
    });
    // One pass may run the timer's handler or an inner part of a composed step, hence the loop on
    // `done`. The timer is served here alone, so a deadline passing between two calls takes effect
    // no earlier than the next one.
    while (!done && m_io.run_one() > 0) {
    }
    return result;
  }

  // After the deadline a step ends with a mere "cancelled" error, so the timeout is named instead.
  std::string describe(const error_code& ec) const {
    if (m_expired) {
      return "no answer within " + std::to_string(m_timeout.count()) + " ms";
    }
    return ec.message();
  }

  std::chrono::milliseconds m_timeout;
  // Declared before the timer, resolver and socket, which are built on it and must be destroyed
  // first.
  asio::io_context m_io;
  asio::steady_timer m_deadline{m_io};
  tcp::resolver m_resolver{m_io};
  tcp::socket m_socket{m_io};
  bool m_expired = false;
  std::unique_ptr<asio::ssl::context> m_tls;
  // Refers to `m_socket` and `m_tls` and is declared after both, so it goes before them. Empty for
  // a plain connection.
  std::unique_ptr<asio::ssl::stream<tcp::socket&>> m_secure;
};

std::unique_ptr<HttpConnection> HttpConnection::open(const std::string& host, const std::string& port, bool secure,
                                                     std::chrono::milliseconds timeout, std::string& error) {
  auto impl = std::make_unique<Impl>(timeout);
  // On failure the `Impl` is dropped with its socket, so no half-open connection reaches a caller.
  if (!impl->open(host, port, secure, error)) {
    return nullptr;
  }
  return std::unique_ptr<HttpConnection>(new HttpConnection(std::move(impl)));
}

HttpConnection::HttpConnection(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

HttpConnection::~HttpConnection() = default;

bool HttpConnection::write(std::string_view bytes, std::string& error) {
  return m_impl->write(bytes, error);
}

bool HttpConnection::readSome(std::string& into, std::string& error) {
  return m_impl->readSome(into, error);
}

}  // namespace vantora::detail
