/*
 * Sends one HTTP/1.1 request and reads its reply, over plain TCP for loopback hosts and over TLS
 * otherwise. HttpClient::request parses the address, refuses plain http to other hosts, resolves,
 * connects, does the handshake when secure and hands the stream to exchange. These network steps
 * are asynchronous operations that runOne runs to their end one by one, so the caller blocks while
 * timers can still cut a step short. Failures come back as text in the result's error field.
 */
#include <roriruveru/utilities/qmx/HttpClient.hpp>

#include <roriruveru/utilities/core/StringHelpers.hpp>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <cctype>
#include <regex>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace vantora::detail {

namespace {

  constexpr const char* kUserAgent = "Vantora";

  // Runs the queued operation to its end and gets the context ready for the next one.
  void runOne(asio::io_context& io) {
    io.run();
    io.restart();
  }

  template <typename Stream>
  HttpResult exchange(asio::io_context& io, Stream& stream, const HttpUrl& url, const std::string& method,
                      const std::string& body, std::size_t maxBodySize) {
    HttpResult result;
    beast::error_code ec;
    http::request<http::string_body> request(http::string_to_verb(method), url.target, 11);
    // The Host header names the port only where it differs from the scheme's own: https on 443
    // sends the bare host, on 8443 the host with ":8443".
    const bool defaultPort = url.port == (url.secure ? "443" : "80");
    request.set(http::field::host, defaultPort ? url.host : url.host + ":" + url.port);
    request.set(http::field::user_agent, kUserAgent);
    if (!body.empty()) {
      request.set(http::field::content_type, "application/json");
      request.body() = body;
    }
    // Must come after the body is set, because it works out Content-Length from it.
    request.prepare_payload();
    http::async_write(stream, request, [&](beast::error_code e, std::size_t) { ec = e; });
    runOne(io);
    if (ec) {
      result.error = "cannot send the request: " + ec.message();
      return result;
    }
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    // Beast fails the read once the body passes this limit, so an oversized reply ends as an error
    // and not as a shortened body.
    parser.body_limit(maxBodySize);
    http::async_read(stream, buffer, parser, [&](beast::error_code e, std::size_t) { ec = e; });
    runOne(io);
    if (ec) {
      result.error = "no complete reply: " + ec.message();
      return result;
    }
    // Any status counts as a finished exchange: a 404 leaves the error text empty, so callers must
    // look at the status as well.
    result.status = static_cast<int>(parser.get().result_int());
    result.body = std::move(parser.get().body());
    return result;
  }

}  // namespace

HttpUrl HttpClient::parseUrl(const std::string& url) {
  // The groups are scheme, host, port and path with query. User names, fragments and blanks do not
  // match, nor does a query without a slash before it. A mismatch returns an empty host, which
  // request tests for.
  static const std::regex pattern(R"(^(https?)://(\[[0-9A-Fa-f:.]+\]|[A-Za-z0-9.\-]+)(?::([0-9]{1,5}))?(/[^#\s]*)?$)");
  std::smatch match;
  HttpUrl result;
  if (!std::regex_match(url, match, pattern)) {
    return result;
  }
  result.secure = match[1] == "https";
  result.host = match[2];
  if (result.host.front() == '[') {
    result.host = result.host.substr(1, result.host.size() - 2);
  }
  result.port = match[3].matched ? match[3].str() : (result.secure ? "443" : "80");
  result.target = match[4].matched ? match[4].str() : "/";
  return result;
}

bool HttpClient::isLoopbackHost(const std::string& host) {
  if (istringEqual(host, "localhost")) {
    return true;
  }
  boost::system::error_code ec;
  // make_address only parses numeric addresses and looks nothing up, so a name other than
  // localhost is not loopback here even if it would resolve to 127.0.0.1.
  const auto address = asio::ip::make_address(host, ec);
  return !ec && address.is_loopback();
}

std::string HttpClient::encodeQueryValue(const std::string& value) {
  static const char* hex = "0123456789ABCDEF";
  std::string encoded;
  // The unsigned type keeps bytes above 0x7F from being negative, which isalnum does not allow and
  // which would put the index into `hex` out of range. A space, 0x20, becomes "%20".
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += hex[c >> 4];
      encoded += hex[c & 0xF];
    }
  }
  return encoded;
}

HttpResult HttpClient::request(const std::string& method, const std::string& urlText, const std::string& body,
                               std::chrono::milliseconds timeout, std::size_t maxBodySize) {
  HttpResult result;
  const HttpUrl url = parseUrl(urlText);
  if (url.host.empty()) {
    result.error = "'" + urlText + "' is no http or https address";
    return result;
  }
  // Tested before the look-up, so a refused address causes no network traffic.
  if (!url.secure && !isLoopbackHost(url.host)) {
    result.error = "plain http is only used on this computer; '" + url.host + "' needs https";
    return result;
  }

  asio::io_context io;
  beast::error_code ec;
  tcp::resolver resolver(io);
  tcp::resolver::results_type endpoints;
  // The resolver has no deadline of its own.
  asio::steady_timer deadline(io, timeout);
  deadline.async_wait([&](beast::error_code e) {
    if (!e) {
      resolver.cancel();
    }
  });
  resolver.async_resolve(url.host, url.port, [&](beast::error_code e, tcp::resolver::results_type r) {
    ec = e;
    endpoints = std::move(r);
    // Without this, runOne would wait for the timer to run out even after a quick look-up. The
    // cancelled wait ends with an error code, so its handler leaves the resolver alone.
    deadline.cancel();
  });
  runOne(io);
  if (ec) {
    result.error = "cannot find '" + url.host + "': " + ec.message();
    return result;
  }

  if (!url.secure) {
    beast::tcp_stream stream(io);
    // One deadline spans connecting, writing and reading, as exchange sets no new one. The look-up
    // before had the full timeout to itself.
    stream.expires_after(timeout);
    stream.async_connect(endpoints, [&](beast::error_code e, const tcp::endpoint&) { ec = e; });
    runOne(io);
    if (ec) {
      result.error = "cannot connect to '" + url.host + ":" + url.port + "': " + ec.message();
      return result;
    }
    result = exchange(io, stream, url, method, body, maxBodySize);
    stream.socket().shutdown(tcp::socket::shutdown_both, ec);
    return result;
  }

  asio::ssl::context tls(asio::ssl::context::tls_client);
  tls.set_default_verify_paths();
  tls.set_verify_mode(asio::ssl::verify_peer);
  beast::ssl_stream<beast::tcp_stream> stream(io, tls);
  // verify_peer asks for a chain to a trusted root; this callback also ties the certificate to the
  // host, since a valid chain may belong to another one. Both must be in place before the
  // handshake.
  stream.set_verify_callback(asio::ssl::host_name_verification(url.host));
  if (!SSL_set_tlsext_host_name(stream.native_handle(), url.host.c_str())) {
    result.error = "cannot name the server for TLS";
    return result;
  }
  beast::get_lowest_layer(stream).expires_after(timeout);
  beast::get_lowest_layer(stream).async_connect(endpoints,
                                                [&](beast::error_code e, const tcp::endpoint&) { ec = e; });
  runOne(io);
  if (ec) {
    result.error = "cannot connect to '" + url.host + ":" + url.port + "': " + ec.message();
    return result;
  }
  stream.async_handshake(asio::ssl::stream_base::client, [&](beast::error_code e) { ec = e; });
  runOne(io);
  if (ec) {
    result.error = "the secure connection to '" + url.host + "' failed: " + ec.message();
    return result;
  }
  result = exchange(io, stream, url, method, body, maxBodySize);
  return result;
}

}  // namespace vantora::detail
