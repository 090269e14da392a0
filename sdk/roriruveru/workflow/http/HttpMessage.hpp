#ifndef RORIRUVERU_UTILITIES_HTTP_HTTPMESSAGE_HPP
#define RORIRUVERU_UTILITIES_HTTP_HTTPMESSAGE_HPP

// HTTP/1.1 messages on the wire: the text of the requests and replies we
// send, and a reader that takes one message from bytes as they arrive. The
// parsing is Boost.Beast's; it stays in HttpMessage.cpp.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantora::detail {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The request line, `headers`, a Content-Length when there is a body or the
// method carries one, and the body.
std::string httpRequestText(const std::string& method, const std::string& target, const HttpHeaders& headers,
                            const std::string& body);

// The status line, `headers`, Content-Length, Connection and the body.
std::string httpReplyText(int status, const HttpHeaders& headers, const std::string& body, bool keepAlive);

class HttpMessageReader
{
 public:
  enum class Kind
  {
    Request,
    Reply
  };
  enum class State
  {
    NeedMore,
    Complete,
    Failed
  };

  // A body above `maxBodySize` fails the message.
  HttpMessageReader(Kind kind, std::size_t maxBodySize);
  HttpMessageReader(const HttpMessageReader&) = delete;
  HttpMessageReader& operator=(const HttpMessageReader&) = delete;
  ~HttpMessageReader();

  // Takes the bytes that arrived. Bytes past the end of the message are kept
  // for the next one (takeRemainder).
  State read(std::string_view bytes);
  // The peer closed its side: completes a reply that runs to the end of the
  // stream, and fails anything else that is unfinished.
  State readEnd();

  State state() const;
  // True once any byte of the message arrived.
  bool started() const;
  bool bodyTooLarge() const;
  // Why the message failed.
  const std::string& error() const;

  // Parts of a complete message.
  std::string method() const;
  std::string target() const;
  int status() const;
  // The value of the header `name` (any case), empty when there is none.
  std::string header(std::string_view name) const;
  const std::string& body() const;
  bool keepAlive() const;

  std::string takeRemainder();

 private:
  class Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace vantora::detail

#endif  // RORIRUVERU_UTILITIES_HTTP_HTTPMESSAGE_HPP
