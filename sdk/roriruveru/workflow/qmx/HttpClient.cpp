/*
 * Sends one HTTP request and turns every outcome into an HttpResult. request() splits the address
 * with parseUrl(), turns away plain http unless isLoopbackHost() accepts the host, opens a
 * connection, writes the request and feeds the received bytes to an HttpMessageReader until it has
 * a complete reply or fails. A failure on the way returns early with the error text set and the
 * status still 0. No state is kept between calls.
 */
#include <roriruveru/workflow/qmx/HttpClient.hpp>

#include <roriruveru/core/Regex.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/workflow/http/HttpConnection.hpp>
#include <roriruveru/workflow/http/HttpMessage.hpp>

#include <boost/asio/ip/address.hpp>

#include <cctype>

namespace vantora::detail {

namespace {

  constexpr const char* kUserAgent = "Vantora";

}  // namespace

HttpUrl HttpClient::parseUrl(const std::string& url) {
  static const Regex pattern(R"(^(https?)://(\[[0-9A-Fa-f:.]+\]|[A-Za-z0-9.\-]+)(?::([0-9]{1,5}))?(/[^#\s]*)?$)");
  const auto match = pattern.match(url);
  HttpUrl result;
  if (!match) {
    return result;
  }
  const RegexGroups& groups = *match;
  result.secure = groups[1] == "https";
  result.host = *groups[2];
  // make_address() in isLoopbackHost() takes an IPv6 address without its brackets.
  if (result.host.front() == '[') {
    result.host = result.host.substr(1, result.host.size() - 2);
  }
  result.port = groups[3].value_or(result.secure ? "443" : "80");
  result.target = groups[4].value_or("/");
  return result;
}

bool HttpClient::isLoopbackHost(const std::string& host) {
  if (istringEqual(host, "localhost")) {
    return true;
  }
  // With the error code, a host name that is no numeric address yields false instead of an
  // exception. Names are not resolved here.
  boost::system::error_code ec;
  const auto address = boost::asio::ip::make_address(host, ec);
  return !ec && address.is_loopback();
}

std::string HttpClient::encodeQueryValue(const std::string& value) {
  static const char* hex = "0123456789ABCDEF";
  std::string encoded;
  // The unsigned type keeps bytes above 127 valid for isalnum() and for the table index; the UTF-8
  // bytes C3 A9 become "%C3%A9".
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
  if (!url.secure && !isLoopbackHost(url.host)) {
    result.error = "plain http is only used on this computer; '" + url.host + "' needs https";
    return result;
  }

  auto connection = HttpConnection::open(url.host, url.port, url.secure, timeout, result.error);
  if (!connection) {
    return result;
  }
  const bool defaultPort = url.port == (url.secure ? "443" : "80");
  HttpHeaders headers = {{"Host", defaultPort ? url.host : url.host + ":" + url.port}, {"User-Agent", kUserAgent}};
  if (!body.empty()) {
    headers.emplace_back("Content-Type", "application/json");
  }
  std::string error;
  if (!connection->write(httpRequestText(method, url.target, headers, body), error)) {
    result.error = error;
    return result;
  }
  HttpMessageReader reply(HttpMessageReader::Kind::Reply, maxBodySize);
  std::string bytes;
  while (reply.state() == HttpMessageReader::State::NeedMore) {
    bytes.clear();
    // A false return with an empty error means the stream ended. readEnd() then has to move the
    // reader out of NeedMore, or the loop would go round again.
    if (connection->readSome(bytes, error)) {
      reply.read(bytes);
    } else if (error.empty()) {
      reply.read(bytes);
      reply.readEnd();
    } else {
      result.error = "no complete reply: " + error;
      return result;
    }
  }
  if (reply.state() == HttpMessageReader::State::Failed) {
    result.error = "no complete reply: " + reply.error();
    return result;
  }
  // A status such as 404 also arrives here with an empty error, so callers need ok() to tell
  // success.
  result.status = reply.status();
  result.body = reply.body();
  return result;
}

}  // namespace vantora::detail
