#ifndef TESTS_SDK_WORKFLOW_LOOPBACKHTTPSERVER_HPP
#define TESTS_SDK_WORKFLOW_LOOPBACKHTTPSERVER_HPP

// A tiny HTTP server on 127.0.0.1 and a port the system picks, answering
// every request with the test's handler. It serves on its own threads (one
// unless asked for more, so that a handler that waits does not hold up the
// others) until the object goes.

#include <functional>
#include <memory>
#include <string>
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

  explicit LoopbackHttpServer(Handler handler, unsigned threads = 1);
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
  ~LoopbackHttpServer();

  unsigned short port() const;
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port()); }

  std::vector<HttpExchange> requests() const;

 private:
  // The sockets, behind this, keep Asio and Beast out of the tests.
  class Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace vantora::test

#endif  // TESTS_SDK_WORKFLOW_LOOPBACKHTTPSERVER_HPP
