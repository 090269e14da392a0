/*
 * Runs a small HTTP server on the loopback address that records the requests it has read in full
 * and replies with what the caller's handler returns. A connection passes through a chain of
 * asynchronous steps: accept, read until the request is complete, answer, shut down. The worker
 * threads all run one io_context, and a mutex guards the list of requests they share with the
 * caller.
 */
#include "LoopbackHttpServer.hpp"

#include <roriruveru/workflow/http/HttpMessage.hpp>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <array>
#include <mutex>
#include <thread>

namespace vantora::test {

class LoopbackHttpServer::Impl
{
 public:
  // Port 0 lets the system pick a free port. The first accept is queued before the threads start,
  // since run() returns at once when there is no work.
  Impl(Handler handler, unsigned threads)
    : m_handler(std::move(handler)), m_acceptor(m_io, {boost::asio::ip::make_address("127.0.0.1"), 0}) {
    accept();
    for (unsigned i = 0; i < std::max(threads, 1u); ++i) {
      m_threads.emplace_back([this] { m_io.run(); });
    }
  }

  // Destroying a thread that is still joinable ends the process, so the loop is stopped and each
  // thread joined first.
  ~Impl() {
    m_io.stop();
    for (auto& thread : m_threads) {
      thread.join();
    }
  }

  unsigned short port() const { return m_acceptor.local_endpoint().port(); }

  std::vector<HttpExchange> requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
  }

 private:
  // The pending step holds the shared_ptr, which keeps the connection alive between steps. The
  // response is stored here because the asynchronous write does not copy it.
  struct Connection
  {
    explicit Connection(boost::asio::ip::tcp::socket s) : socket(std::move(s)) {}
    boost::asio::ip::tcp::socket socket;
    std::array<char, 4096> buffer;
    detail::HttpMessageReader request{detail::HttpMessageReader::Kind::Request, 64u << 20};
    std::string response;
  };

  void accept() {
    m_acceptor.async_accept([this](boost::system::error_code ec, boost::asio::ip::tcp::socket socket) {
      if (ec) {
        return;
      }
      read(std::make_shared<Connection>(std::move(socket)));
      accept();
    });
  }

  void read(const std::shared_ptr<Connection>& connection) {
    connection->socket.async_read_some(boost::asio::buffer(connection->buffer),
                                       [this, connection](boost::system::error_code e, std::size_t n) {
                                         if (e) {
                                           return;
                                         }
                                         using State = detail::HttpMessageReader::State;
                                         const State state = connection->request.read({connection->buffer.data(), n});
                                         if (state == State::NeedMore) {
                                           read(connection);
                                         } else if (state == State::Complete) {
                                           answer(connection);
                                         }
                                       });
  }

  void answer(const std::shared_ptr<Connection>& connection) {
    const auto& request = connection->request;
    HttpExchange exchange{request.method(), request.target(), request.body()};
    {
      // Recorded before the reply is sent, so a client that has its answer finds the request
      // listed. The lock ends before the handler runs, so handlers may overlap on several threads.
      std::lock_guard<std::mutex> lock(m_mutex);
      m_requests.push_back(exchange);
    }
    const HttpAnswer answer = m_handler(exchange);
    connection->response = detail::httpReplyText(answer.status, {{"Content-Type", "application/json"}}, answer.body, false);
    boost::asio::async_write(connection->socket, boost::asio::buffer(connection->response),
                             [connection](boost::system::error_code, std::size_t) {
                               boost::system::error_code ignored;
                               connection->socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
                             });
  }

  Handler m_handler;
  boost::asio::io_context m_io;
  boost::asio::ip::tcp::acceptor m_acceptor;
  std::vector<std::thread> m_threads;
  mutable std::mutex m_mutex;
  std::vector<HttpExchange> m_requests;
};

LoopbackHttpServer::LoopbackHttpServer(Handler handler, unsigned threads)
  : m_impl(std::make_unique<Impl>(std::move(handler), threads)) {}

// Defaulted here because unique_ptr needs the complete Impl to delete it.
LoopbackHttpServer::~LoopbackHttpServer() = default;

unsigned short LoopbackHttpServer::port() const {
  return m_impl->port();
}

std::vector<HttpExchange> LoopbackHttpServer::requests() const {
  return m_impl->requests();
}

}  // namespace vantora::test
