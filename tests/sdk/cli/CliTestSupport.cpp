/*
 * Gives the command-line tests plain loopback sockets: a port to start a server on, a whole
 * request and reply, a silent client and a port kept occupied. The two socket classes hide their
 * asio objects behind a pointer, which keeps asio out of the header.
 */
#include "CliTestSupport.hpp"

#include <roriruveru/workflow/http/HttpConnection.hpp>
#include <roriruveru/workflow/http/HttpMessage.hpp>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace vantora::test {

unsigned short freeLoopbackPort() {
  boost::asio::io_context io;
  boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
  return acceptor.local_endpoint().port();
}

// The reply is filled in only once the message is complete, so a failure at any step returns
// status 0 and never a partial body.
RawReply sendRequest(unsigned short port, const std::string& method, const std::string& target,
                     const std::string& body, std::chrono::milliseconds timeout) {
  RawReply reply;
  std::string error;
  auto connection = detail::HttpConnection::open("127.0.0.1", std::to_string(port), false, timeout, error);
  if (!connection) {
    return reply;
  }
  const detail::HttpHeaders headers = {{"Host", "127.0.0.1:" + std::to_string(port)}, {"Content-Type", "json"}};
  if (!connection->write(detail::httpRequestText(method, target, headers, body), error)) {
    return reply;
  }
  detail::HttpMessageReader response(detail::HttpMessageReader::Kind::Reply, 64u << 20);
  std::string bytes;
  while (response.state() == detail::HttpMessageReader::State::NeedMore) {
    bytes.clear();
    const bool more = connection->readSome(bytes, error);
    // Fed before `more` is looked at, so bytes that arrive with the last read still count.
    response.read(bytes);
    if (!more) {
      if (!error.empty()) {
        return reply;
      }
      // The stream ended without an error; the reader is told, as a reply may be delimited by the
      // closing of the connection.
      response.readEnd();
    }
  }
  if (response.state() != detail::HttpMessageReader::State::Complete) {
    return reply;
  }
  reply.status = response.status();
  reply.body = response.body();
  reply.contentType = response.header("Content-Type");
  return reply;
}

struct IdleConnection::Socket
{
  // Declared before the socket, which needs it at construction and must be destroyed first.
  boost::asio::io_context io;
  boost::asio::ip::tcp::socket socket{io};
};

IdleConnection::IdleConnection() : m_socket(std::make_unique<Socket>()) {
  // Connecting would open a closed socket by itself, so without this the descriptor would be taken
  // only then.
  m_socket->socket.open(boost::asio::ip::tcp::v4());
}

IdleConnection::IdleConnection(unsigned short port) : m_socket(std::make_unique<Socket>()) {
  // This overload throws when the connection fails, unlike `connect` below.
  m_socket->socket.connect({boost::asio::ip::make_address("127.0.0.1"), port});
}

// Defined here because the unique_ptr can delete `Socket` only where its type is complete.
IdleConnection::~IdleConnection() = default;

bool IdleConnection::connect(unsigned short port, std::string& error) {
  boost::system::error_code ec;
  m_socket->socket.connect({boost::asio::ip::make_address("127.0.0.1"), port}, ec);
  error = ec ? ec.message() : std::string();
  return !ec;
}

// Any read error counts as closed, a reset as well as an orderly end; a byte that does arrive is
// consumed.
bool IdleConnection::closedByServer() {
  char byte = 0;
  boost::system::error_code ec;
  m_socket->socket.read_some(boost::asio::buffer(&byte, 1), ec);
  return static_cast<bool>(ec);
}

void IdleConnection::close() {
  boost::system::error_code ignored;
  m_socket->socket.close(ignored);
}

struct HeldLoopbackPort::Acceptor
{
  boost::asio::io_context io;
  // This constructor opens, binds and listens at once, with port 0 leaving the choice to the
  // system.
  boost::asio::ip::tcp::acceptor acceptor{io, {boost::asio::ip::make_address("127.0.0.1"), 0}};
};

HeldLoopbackPort::HeldLoopbackPort() : m_acceptor(std::make_unique<Acceptor>()) {}

HeldLoopbackPort::~HeldLoopbackPort() = default;

unsigned short HeldLoopbackPort::port() const {
  return m_acceptor->acceptor.local_endpoint().port();
}

}  // namespace vantora::test
