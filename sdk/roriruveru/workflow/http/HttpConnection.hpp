#ifndef RORIRUVERU_UTILITIES_HTTP_HTTPCONNECTION_HPP
#define RORIRUVERU_UTILITIES_HTTP_HTTPCONNECTION_HPP

// A client connection to an HTTP server, plain or TLS, whose every step ends
// by one deadline set when it opens. Asio and OpenSSL stay in
// HttpConnection.cpp.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace vantora::detail {

class HttpConnection
{
 public:
  // Resolves `host`, connects and, when `secure`, shakes hands, checking the
  // server's certificate and name. Empty, with `error` set, when a step fails.
  // `timeout` bounds everything from here to the last read.
  static std::unique_ptr<HttpConnection> open(const std::string& host, const std::string& port, bool secure,
                                              std::chrono::milliseconds timeout, std::string& error);

  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;
  ~HttpConnection();

  // False, with `error` set, when not every byte could be sent.
  bool write(std::string_view bytes, std::string& error);
  // Appends what arrives next to `into`. False at the end of the stream, with
  // `error` empty, or when reading failed, with `error` set.
  bool readSome(std::string& into, std::string& error);

 private:
  class Impl;
  explicit HttpConnection(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_impl;
};

}  // namespace vantora::detail

#endif  // RORIRUVERU_UTILITIES_HTTP_HTTPCONNECTION_HPP
