#ifndef TESTS_SDK_CLI_CLITESTSUPPORT_HPP
#define TESTS_SDK_CLI_CLITESTSUPPORT_HPP

// Free loopback ports and raw HTTP exchanges for the command-line tool tests.

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
#include <string>

namespace vantora::test {

// A port that was free a moment ago: bound with port 0, read, released.
inline unsigned short freeLoopbackPort() {
  boost::asio::io_context io;
  boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
  return acceptor.local_endpoint().port();
}

struct RawReply
{
  int status = 0;  // 0: no answer
  std::string body;
  std::string contentType;
};

// One request, sent the way the application sends it ("Content-Type: json"),
// over a new connection, within `timeout`.
inline RawReply sendRequest(unsigned short port, const std::string& method, const std::string& target,
                            const std::string& body = {}, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  namespace beast = boost::beast;
  namespace http = beast::http;
  boost::asio::io_context io;
  beast::tcp_stream stream(io);
  stream.expires_after(timeout);
  beast::error_code ec;
  RawReply reply;
  stream.async_connect(boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port),
                       [&](beast::error_code e) { ec = e; });
  io.run();
  io.restart();
  if (ec) {
    return reply;
  }
  http::request<http::string_body> request(http::string_to_verb(method), target, 11);
  request.set(http::field::host, "127.0.0.1:" + std::to_string(port));
  request.set(http::field::content_type, "json");
  request.body() = body;
  request.prepare_payload();
  http::async_write(stream, request, [&](beast::error_code e, std::size_t) { ec = e; });
  io.run();
  io.restart();
  if (ec) {
    return reply;
  }
  beast::flat_buffer buffer;
  http::response<http::string_body> response;
  http::async_read(stream, buffer, response, [&](beast::error_code e, std::size_t) { ec = e; });
  io.run();
  if (ec) {
    return reply;
  }
  reply.status = static_cast<int>(response.result_int());
  reply.body = response.body();
  reply.contentType = std::string(response[http::field::content_type]);
  return reply;
}

}  // namespace vantora::test

#endif  // TESTS_SDK_CLI_CLITESTSUPPORT_HPP
