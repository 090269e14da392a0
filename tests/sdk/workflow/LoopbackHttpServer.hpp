#ifndef TESTS_SDK_WORKFLOW_LOOPBACKHTTPSERVER_HPP
#define TESTS_SDK_WORKFLOW_LOOPBACKHTTPSERVER_HPP

// A tiny HTTP server on 127.0.0.1 and a port the system picks, answering
// every request with the test's handler. It serves on its own thread until
// the object goes.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vantora::test {

struct HttpExchange
{
  std::string method;
  std::string target;
  std::string body;
};

struct HttpAnswer
{
  int status = 200;
  std::string body;
};

class LoopbackHttpServer
{
 public:
  using Handler = std::function<HttpAnswer(const HttpExchange&)>;

  explicit LoopbackHttpServer(Handler handler)
    : m_handler(std::move(handler)),
      m_acceptor(m_io, {boost::asio::ip::make_address("127.0.0.1"), 0}) {
    accept();
    m_thread = std::thread([this] { m_io.run(); });
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
  ~LoopbackHttpServer() {
    m_io.stop();
    m_thread.join();
  }

  unsigned short port() const { return m_acceptor.local_endpoint().port(); }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port()); }

  std::vector<HttpExchange> requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
  }

 private:
  struct Connection
  {
    explicit Connection(boost::asio::ip::tcp::socket s) : socket(std::move(s)) {}
    boost::asio::ip::tcp::socket socket;
    boost::beast::flat_buffer buffer;
    boost::beast::http::request<boost::beast::http::string_body> request;
    boost::beast::http::response<boost::beast::http::string_body> response;
  };

  void accept() {
    m_acceptor.async_accept([this](boost::system::error_code ec, boost::asio::ip::tcp::socket socket) {
      if (ec) {
        return;
      }
      auto connection = std::make_shared<Connection>(std::move(socket));
      boost::beast::http::async_read(connection->socket, connection->buffer, connection->request,
                                     [this, connection](boost::system::error_code e, std::size_t) {
                                       if (!e) {
                                         answer(connection);
                                       }
                                     });
      accept();
    });
  }

  void answer(const std::shared_ptr<Connection>& connection) {
    HttpExchange exchange{std::string(connection->request.method_string()), std::string(connection->request.target()),
                          connection->request.body()};
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_requests.push_back(exchange);
    }
    const HttpAnswer answer = m_handler(exchange);
    auto& response = connection->response;
    response.version(11);
    response.result(static_cast<boost::beast::http::status>(answer.status));
    response.set(boost::beast::http::field::content_type, "application/json");
    response.keep_alive(false);
    response.body() = answer.body;
    response.prepare_payload();
    boost::beast::http::async_write(connection->socket, response, [connection](boost::system::error_code, std::size_t) {
      boost::system::error_code ignored;
      connection->socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
    });
  }

  Handler m_handler;
  boost::asio::io_context m_io;
  boost::asio::ip::tcp::acceptor m_acceptor;
  std::thread m_thread;
  mutable std::mutex m_mutex;
  std::vector<HttpExchange> m_requests;
};

}  // namespace vantora::test

#endif  // TESTS_SDK_WORKFLOW_LOOPBACKHTTPSERVER_HPP
