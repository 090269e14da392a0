#ifndef TESTS_SDK_CLI_CLITESTSUPPORT_HPP
#define TESTS_SDK_CLI_CLITESTSUPPORT_HPP

// Free loopback ports and raw HTTP exchanges for the command-line tool tests.

#include <chrono>
#include <memory>
#include <string>

namespace vantora::test {

// A port that was free a moment ago: bound with port 0, read, released.
unsigned short freeLoopbackPort();

struct RawReply
{
  int status = 0;  // 0: no answer
  std::string body;
  std::string contentType;
};

// One request, sent the way the application sends it ("Content-Type: json"),
// over a new connection, within `timeout`.
RawReply sendRequest(unsigned short port, const std::string& method, const std::string& target,
                     const std::string& body = {}, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// A connection to 127.0.0.1 that stays open and says nothing until it goes.
class IdleConnection
{
 public:
  // Takes its descriptor now and connects later (connect).
  IdleConnection();
  explicit IdleConnection(unsigned short port);
  IdleConnection(const IdleConnection&) = delete;
  IdleConnection& operator=(const IdleConnection&) = delete;
  ~IdleConnection();

  // False, with `error` set, when the connection cannot be made.
  bool connect(unsigned short port, std::string& error);
  // Blocks until the server sends a byte (false) or closes its end (true).
  bool closedByServer();
  void close();

 private:
  struct Socket;
  std::unique_ptr<Socket> m_socket;
};

// A port of 127.0.0.1 that this process listens on, and never accepts, until the object goes.
class HeldLoopbackPort
{
 public:
  HeldLoopbackPort();
  HeldLoopbackPort(const HeldLoopbackPort&) = delete;
  HeldLoopbackPort& operator=(const HeldLoopbackPort&) = delete;
  ~HeldLoopbackPort();

  unsigned short port() const;

 private:
  struct Acceptor;
  std::unique_ptr<Acceptor> m_acceptor;
};

}  // namespace vantora::test

#endif  // TESTS_SDK_CLI_CLITESTSUPPORT_HPP
