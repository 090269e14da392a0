#ifndef RORIRUVERU_UTILITIES_QMX_HTTPCLIENT_HPP
#define RORIRUVERU_UTILITIES_QMX_HTTPCLIENT_HPP

// One HTTP request with a deadline, for the online library client. HTTPS
// checks the server's certificate and name; plain HTTP is only spoken to the
// local machine, so library content never travels unauthenticated.

#include <chrono>
#include <cstddef>
#include <string>

namespace vantora::detail {

struct HttpUrl
{
  bool secure = false;
  std::string host;
  std::string port;
  std::string target;  // path and query, at least "/"
};

struct HttpResult
{
  int status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // why no answer came

  bool ok() const { return status >= 200 && status < 300; }
};

class HttpClient
{
 public:
  // Empty host for a text that is no http or https address.
  static HttpUrl parseUrl(const std::string& url);
  static bool isLoopbackHost(const std::string& host);
  // Percent-encodes everything but unreserved characters.
  static std::string encodeQueryValue(const std::string& value);

  // `timeout` bounds the whole exchange; a body above `maxBodySize` is refused.
  static HttpResult request(const std::string& method, const std::string& url, const std::string& body,
                            std::chrono::milliseconds timeout, std::size_t maxBodySize = 64u << 20);
};

}  // namespace vantora::detail

#endif  // RORIRUVERU_UTILITIES_QMX_HTTPCLIENT_HPP
