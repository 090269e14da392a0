/*
 * Writes HTTP/1.1 messages as text and reads them back piece by piece with Beast's parsers. The
 * reader holds a request or a reply parser, chosen on construction, and feeds it from a buffer of
 * bytes not yet used. Its state starts at `NeedMore` and moves once, to `Complete` or `Failed`;
 * later input is buffered but not parsed. Bytes after a complete message wait for `takeRemainder`,
 * so that a connection can carry on with the next one.
 */
#include <roriruveru/workflow/http/HttpMessage.hpp>

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>

#include <variant>

namespace http = boost::beast::http;

namespace vantora::detail {

namespace {

  // Methods outside this list get a length even for an empty body: a POST without one sends
  // "Content-Length: 0", a GET sends no such line. The comparison is case-sensitive.
  bool carriesBody(const std::string& method) {
    return method != "GET" && method != "HEAD" && method != "DELETE" && method != "OPTIONS" && method != "TRACE"
           && method != "CONNECT";
  }

  void appendHeaders(std::string& text, const HttpHeaders& headers) {
    for (const auto& [name, value] : headers) {
      text += name + ": " + value + "\r\n";
    }
  }

}  // namespace

// Adds no Host line, which HTTP/1.1 requires, so it has to come in `headers`. Content-Length is
// added here and should not be among them.
std::string httpRequestText(const std::string& method, const std::string& target, const HttpHeaders& headers,
                            const std::string& body) {
  std::string text = method + " " + target + " HTTP/1.1\r\n";
  appendHeaders(text, headers);
  if (!body.empty() || carriesBody(method)) {
    text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  }
  text += "\r\n";
  text += body;
  return text;
}

// The length is written even when it is 0, so the client finds the end of the reply without
// waiting for the connection to close. Status 404 with the body "hello" gives "HTTP/1.1 404 Not
// Found" and "Content-Length: 5".
std::string httpReplyText(int status, const HttpHeaders& headers, const std::string& body, bool keepAlive) {
  std::string text = "HTTP/1.1 " + std::to_string(status) + " "
                     + std::string(http::obsolete_reason(static_cast<http::status>(status))) + "\r\n";
  appendHeaders(text, headers);
  text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  text += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
  text += "\r\n";
  text += body;
  return text;
}

class HttpMessageReader::Impl
{
 public:
  using RequestParser = http::request_parser<http::string_body>;
  using ReplyParser = http::response_parser<http::string_body>;

  Impl(Kind kind, std::size_t maxBodySize) {
    // The variant starts out as a request parser; `emplace` puts a fresh parser of the wanted kind
    // in its place.
    if (kind == Kind::Request) {
      m_parser.emplace<RequestParser>();
    } else {
      m_parser.emplace<ReplyParser>();
    }
    std::visit(
      [maxBodySize](auto& parser) {
        // A body over this size makes the parser fail with `body_limit`, which `fail` picks out.
        // It has to be set before any input is parsed.
        parser.body_limit(maxBodySize);
        // The body is parsed in the same call as the header.
        parser.eager(true);
      },
      m_parser);
  }

  State read(std::string_view bytes) {
    // Buffered before the state is checked, so bytes that come after the message ended are kept
    // for `takeRemainder`.
    m_pending.append(bytes);
    if (m_state != State::NeedMore) {
      return m_state;
    }
    // An empty read does not count, so `started` can tell a connection that closed while idle from
    // one that closed inside a message.
    if (!bytes.empty()) {
      m_started = true;
    }
    return std::visit([this](auto& parser) { return parse(parser); }, m_parser);
  }

  // For the end of the stream. A reply that gives neither a length nor chunks ends there and
  // becomes complete; a message cut short of its stated length fails.
  State readEnd() {
    if (m_state != State::NeedMore) {
      return m_state;
    }
    return std::visit(
      [this](auto& parser) {
        boost::beast::error_code ec;
        parser.put_eof(ec);
        if (ec) {
          return fail(ec);
        }
        return finish(parser);
      },
      m_parser);
  }

  template <typename Parser>
  State parse(Parser& parser) {
    while (!m_pending.empty()) {
      boost::beast::error_code ec;
      // The parser reports how much it used, and just that much is erased. After "GET / HT" it
      // asks for more and uses nothing, so the piece stays in `m_pending` and is offered again
      // together with the next read.
      const std::size_t used = parser.put(boost::asio::buffer(m_pending.data(), m_pending.size()), ec);
      m_pending.erase(0, used);
      if (ec == http::error::need_more) {
        break;
      }
      if (ec) {
        return fail(ec);
      }
      if (parser.is_done()) {
        return finish(parser);
      }
      // No progress and no error: without this the loop would go round forever on the same bytes.
      if (used == 0) {
        break;
      }
    }
    return m_state;
  }

  template <typename Parser>
  State finish(Parser& parser) {
    // Body and keep-alive are copied out here, so both stay at their initial values until the
    // message is complete. The parser keeps the header, which `method`, `target`, `status` and
    // `header` still read from it.
    m_keepAlive = parser.get().keep_alive();
    m_body = std::move(parser.get().body());
    m_state = State::Complete;
    return m_state;
  }

  State fail(const boost::beast::error_code& ec) {
    // Lets a caller tell an oversized body from a malformed message.
    m_bodyTooLarge = ec == http::error::body_limit;
    m_error = ec.message();
    m_state = State::Failed;
    return m_state;
  }

  // Null when the reader was made for the other kind; that is why `method` and `target` are empty
  // for a reply and `status` is 0 for a request.
  const http::request_parser<http::string_body>* request() const { return std::get_if<RequestParser>(&m_parser); }
  const http::response_parser<http::string_body>* reply() const { return std::get_if<ReplyParser>(&m_parser); }

  // Beast ignores case in names, so "content-type" finds "Content-Type". A missing header gives an
  // empty text, the same as one with an empty value.
  std::string header(std::string_view name) const {
    const boost::beast::string_view key(name.data(), name.size());
    return std::visit([key](const auto& parser) { return std::string(parser.get()[key]); }, m_parser);
  }

  std::variant<RequestParser, ReplyParser> m_parser;
  std::string m_pending;
  State m_state = State::NeedMore;
  bool m_started = false;
  bool m_bodyTooLarge = false;
  bool m_keepAlive = false;
  std::string m_error;
  std::string m_body;
};

HttpMessageReader::HttpMessageReader(Kind kind, std::size_t maxBodySize)
  : m_impl(std::make_unique<Impl>(kind, maxBodySize)) {}

HttpMessageReader::~HttpMessageReader() = default;

HttpMessageReader::State HttpMessageReader::read(std::string_view bytes) {
  return m_impl->read(bytes);
}

HttpMessageReader::State HttpMessageReader::readEnd() {
  return m_impl->readEnd();
}

HttpMessageReader::State HttpMessageReader::state() const {
  return m_impl->m_state;
}

bool HttpMessageReader::started() const {
  return m_impl->m_started;
}

bool HttpMessageReader::bodyTooLarge() const {
  return m_impl->m_bodyTooLarge;
}

const std::string& HttpMessageReader::error() const {
  return m_impl->m_error;
}

std::string HttpMessageReader::method() const {
  const auto* request = m_impl->request();
  return request ? std::string(request->get().method_string()) : std::string();
}

std::string HttpMessageReader::target() const {
  const auto* request = m_impl->request();
  return request ? std::string(request->get().target()) : std::string();
}

int HttpMessageReader::status() const {
  const auto* reply = m_impl->reply();
  return reply ? static_cast<int>(reply->get().result_int()) : 0;
}

std::string HttpMessageReader::header(std::string_view name) const {
  return m_impl->header(name);
}

const std::string& HttpMessageReader::body() const {
  return m_impl->m_body;
}

bool HttpMessageReader::keepAlive() const {
  return m_impl->m_keepAlive;
}

// Leaves the buffer empty, so a second call returns nothing. Meant for after completion: before
// it, these bytes are the part of the message that the parser still waits to use.
std::string HttpMessageReader::takeRemainder() {
  return std::exchange(m_impl->m_pending, std::string());
}

}  // namespace vantora::detail
