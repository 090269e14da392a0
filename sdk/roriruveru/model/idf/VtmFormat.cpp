#include <roriruveru/model/idf/VtmFormat.hpp>

#include <roriruveru/core/BlocksInOrder.hpp>
#include <roriruveru/core/StringHelpers.hpp>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <future>
#include <istream>
#include <limits>
#include <memory>

#ifndef _WIN32
#  include <fcntl.h>
#  include <unistd.h>
#endif

namespace vantora {

namespace {

  // What a byte means to the scanner; most bytes are Plain.
  enum CharClass : unsigned char
  {
    Plain,
    Space,  // blank or tab
    LineEnd,
    Comma,
    Semicolon,
    Comment,
    Escape,
    Control
  };

  constexpr std::array<CharClass, 256> makeCharClasses() {
    std::array<CharClass, 256> classes{};
    for (int c = 0; c < 0x20; ++c) {
      classes[c] = Control;
    }
    classes[' '] = Space;
    classes['\t'] = Space;
    classes['\n'] = LineEnd;
    classes['\r'] = LineEnd;
    classes[','] = Comma;
    classes[';'] = Semicolon;
    classes['!'] = Comment;
    classes['\\'] = Escape;
    return classes;
  }

  constexpr std::array<CharClass, 256> charClasses = makeCharClasses();

  CharClass classOf(char c) {
    return charClasses[static_cast<unsigned char>(c)];
  }

  // The first character at or after `p` that is not padding: saved files pad
  // field lines to the comment column with blanks.
  const char* afterPadding(const char* p, const char* end) {
    constexpr std::uint64_t blanks = 0x2020202020202020ULL;
    while (end - p >= static_cast<std::ptrdiff_t>(sizeof(blanks))) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof(word));
      if (word != blanks) {
        break;
      }
      p += sizeof(word);
    }
    while (p < end && classOf(*p) == Space) {
      ++p;
    }
    return p;
  }

  // Where a comment (from its '!') carries a saved comment's marker, or npos.
  std::size_t savedCommentAt(std::string_view comment) {
    for (std::size_t hash = comment.find('#', 1); hash != std::string_view::npos; hash = comment.find('#', hash + 1)) {
      if (comment[hash - 1] == '!') {
        return hash - 1;
      }
    }
    return std::string_view::npos;
  }

  bool isTypeNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ':' || c == '_'
           || c == '-' || c == '.';
  }

  constexpr std::string_view savedCommentMarker = "!#";

  // The text after a "!#" marker, to the end of its line. Escapes are those of
  // values; a backslash that starts none stands for itself, so that a comment
  // typed by hand never makes a file unreadable.
  std::string decodeComment(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
      text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == ' ') {
      text.remove_prefix(1);
    }
    const auto hexValue = [](char h) {
      return h >= '0' && h <= '9' ? h - '0' : h >= 'A' && h <= 'F' ? h - 'A' + 10 : h >= 'a' && h <= 'f' ? h - 'a' + 10 : -1;
    };
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c != '\\' || i + 1 == text.size()) {
        result.push_back(c);
        continue;
      }
      const char e = text[i + 1];
      switch (e) {
        case '\\':
        case ',':
        case ';':
        case '!':
          result.push_back(e);
          ++i;
          continue;
        case 'n':
          result.push_back('\n');
          ++i;
          continue;
        case 'r':
          result.push_back('\r');
          ++i;
          continue;
        case 't':
          result.push_back('\t');
          ++i;
          continue;
        case 's':
          result.push_back(' ');
          ++i;
          continue;
        case 'x':
          if (i + 3 < text.size() && hexValue(text[i + 2]) >= 0 && hexValue(text[i + 3]) >= 0) {
            result.push_back(static_cast<char>(hexValue(text[i + 2]) * 16 + hexValue(text[i + 3])));
            i += 3;
            continue;
          }
          break;
        default:
          break;
      }
      result.push_back(c);
    }
    return result;
  }

  std::string quoted(std::string_view value) {
    constexpr std::size_t shown = 40;
    if (value.size() > shown) {
      return "'" + std::string(value.substr(0, shown)) + "...'";
    }
    return "'" + std::string(value) + "'";
  }

  class Parser
  {
   public:
    enum class Status
    {
      Done,      // the end of the text, or as many objects as asked for
      NeedMore,  // stopped before an object that goes on past the range
      Failed
    };

    explicit Parser(const VtmLimits& limits) : m_limits(limits) {}

    // Parses [begin, end), which starts where the last call stopped. Unless
    // `final`, the range must end just after a line end; an object that goes
    // on past it is left for the next call, which starts at committed().
    Status parse(const char* begin, const char* end, bool final, std::vector<VtmObject>& objects,
                 std::size_t maxObjects) {
      m_pos = begin;
      m_end = end;
      m_final = final;
      m_needMore = false;
      commit();
      while (objects.size() < maxObjects) {
        m_beforeFirstObject = objects.empty();
        if (!skipBlanksAndComments(true)) {
          if (m_failed) {
            return Status::Failed;
          }
          commit();
          if (!m_final) {
            return Status::NeedMore;
          }
          return checkWhole() ? Status::Done : Status::Failed;
        }
        VtmObject object;
        if (!parseObject(object)) {
          if (m_needMore) {
            m_pos = m_committed;
            m_line = m_committedLine;
            return Status::NeedMore;
          }
          return Status::Failed;
        }
        objects.push_back(std::move(object));
        m_lastObjectEndLine = m_line;
        commit();
      }
      return Status::Done;
    }

    const char* committed() const { return m_committed; }
    std::size_t committedLine() const { return m_committedLine; }

    // Goes on at `at`, on line `line`, after objects that another reader
    // took: `lastObjectEndLine` is the line the last of them ended on,
    // `sawEnd` whether a closing line came among them and `sawStart` whether
    // an opening line came before the file's first object.
    void continueAt(const char* at, std::size_t line, std::size_t lastObjectEndLine, bool sawEnd, bool sawStart) {
      m_pos = at;
      m_line = line;
      if (lastObjectEndLine > 0) {
        m_lastObjectEndLine = lastObjectEndLine;
      }
      m_sawEnd = m_sawEnd || sawEnd;
      m_announcedEnd = m_announcedEnd || sawStart;
      commit();
    }

    const std::string& error() const { return m_error; }
    std::size_t errorLine() const { return m_errorLine; }

   private:
    void commit() {
      m_committed = m_pos;
      m_committedLine = m_line;
    }

    bool fail(std::size_t line, std::string message) {
      if (!m_failed) {
        m_failed = true;
        m_errorLine = line;
        m_error = "line " + std::to_string(line) + ": " + std::move(message);
      }
      return false;
    }

    bool failControl(char c) {
      char hex[8];
      std::snprintf(hex, sizeof(hex), "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
      return fail(m_line, std::string("control character ") + hex + " in the text");
    }

    // A file cut exactly between two objects parses cleanly; only the missing
    // closing line, announced by the opening one, tells.
    bool checkWhole() {
      if (!m_announcedEnd || m_sawEnd) {
        return true;
      }
      const std::size_t line = std::max<std::size_t>(m_lastObjectEndLine, 1);
      return fail(line, "the model file ends after this line without its closing line \""
                          + std::string(vtmFileEnd)
                          + "\": it was cut short, and whatever followed is missing (add that line at the end "
                            "to open what is left)");
    }

    // Skips blanks, line ends and comments; false at the end of the text or on
    // a stray control character. Between objects, a comment line may be the
    // opening or closing line of a model file.
    bool skipBlanksAndComments(bool betweenObjects = false) {
      while (m_pos < m_end) {
        switch (classOf(*m_pos)) {
          case Space:
            ++m_pos;
            break;
          case LineEnd:
            if (*m_pos == '\n') {
              ++m_line;
            }
            ++m_pos;
            break;
          case Comment:
            if (betweenObjects) {
              noteFileLine();
            } else {
              skipComment();
            }
            break;
          case Control:
            failControl(*m_pos);
            return false;
          default:
            return true;
        }
      }
      return false;
    }

    void noteFileLine() {
      const char* begin = m_pos;
      skipComment();
      std::string_view line(begin, static_cast<std::size_t>(m_pos - begin));
      // Blanks and a carriage return at the end, as an editor may leave them.
      while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
        line.remove_suffix(1);
      }
      if (line == vtmFileEnd) {
        m_sawEnd = true;
      } else if (m_beforeFirstObject && line == vtmFileStart) {
        m_announcedEnd = true;
      }
    }

    void skipComment() {
      // Comments are short; a plain loop beats a library search here.
      while (m_pos < m_end && *m_pos != '\n') {
        ++m_pos;
      }
    }

    bool parseObject(VtmObject& object) {
      const std::size_t startLine = m_line;
      const char* nameBegin = m_pos;
      while (m_pos < m_end && isTypeNameChar(*m_pos)) {
        ++m_pos;
      }
      if (m_pos == nameBegin) {
        return fail(m_line, "expected an object type name, found " + describeHere());
      }
      const auto nameLength = static_cast<std::size_t>(m_pos - nameBegin);
      if (nameLength > m_limits.maxTypeNameLength) {
        return fail(m_line, "object type name is longer than " + std::to_string(m_limits.maxTypeNameLength)
                              + " characters");
      }
      object.type.assign(nameBegin, nameLength);
      object.line = startLine;
      while (m_pos < m_end && classOf(*m_pos) == Space) {
        ++m_pos;
      }
      if (m_pos == m_end) {
        return failTruncated(object);
      }
      if (*m_pos == ';') {
        ++m_pos;
        return takeLineComment(object, std::nullopt);
      }
      if (*m_pos != ',') {
        return fail(m_line, "object type " + quoted(object.type) + " must be followed by ',' or ';', found "
                              + describeHere());
      }
      ++m_pos;
      if (!takeLineComment(object, std::nullopt)) {
        return false;
      }
      // Saved files keep objects of one type together; spare the regrowth.
      if (object.type == m_lastType) {
        object.fields.reserve(m_lastFieldCount);
      }

      std::string value;
      while (true) {
        if (!skipBlanksAndComments()) {
          return m_failed ? false : failTruncated(object);
        }
        if (object.fields.size() >= m_limits.maxFieldsPerObject) {
          return fail(m_line, object.type + " has more than " + std::to_string(m_limits.maxFieldsPerObject)
                                + " fields");
        }
        const std::size_t valueLine = m_line;
        if (!parseValue(object, value)) {
          return false;
        }
        object.fields.push_back(std::move(value));
        if (!skipBlanksAndComments()) {
          return m_failed ? false : failTruncated(object);
        }
        if (*m_pos == ',') {
          ++m_pos;
          if (!takeLineComment(object, object.fields.size() - 1)) {
            return false;
          }
          continue;
        }
        if (*m_pos == ';') {
          ++m_pos;
          m_lastType = object.type;
          m_lastFieldCount = object.fields.size();
          return takeLineComment(object, object.fields.size() - 1);
        }
        return fail(valueLine, "field " + std::to_string(object.fields.size()) + " of " + object.type + " ("
                                 + quoted(object.fields.back()) + ") is not followed by ',' or ';'");
      }
    }

    // After a separator: a comment on the rest of the line that carries a
    // saved comment belongs to the field before the separator (to the object
    // after its type). The line end itself is left for the caller.
    bool takeLineComment(VtmObject& object, std::optional<std::size_t> fieldIndex) {
      const char* p = afterPadding(m_pos, m_end);
      if (p == m_end || *p != '!') {
        return true;
      }
      // Nearly every field line ends in a "!- name" comment: find its end and
      // a saved-comment marker with the library's wide searches.
      const auto* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(m_end - p)));
      const char* lineEnd = newline ? newline : m_end;
      m_pos = lineEnd;
      const std::string_view comment(p, static_cast<std::size_t>(lineEnd - p));
      const std::size_t marker = savedCommentAt(comment);
      if (marker == std::string_view::npos) {
        return true;
      }
      const std::string_view saved = comment.substr(marker + savedCommentMarker.size());
      if (saved.size() > m_limits.maxFieldLength) {
        return fail(m_line, "a comment of " + object.type + " is longer than " + std::to_string(m_limits.maxFieldLength)
                              + " bytes");
      }
      std::string text = decodeComment(saved);
      if (!fieldIndex) {
        object.comments.object = std::move(text);
      } else if (!object.comments.fields.empty() && object.comments.fields.back().first == *fieldIndex) {
        object.comments.fields.back().second = std::move(text);
      } else {
        object.comments.fields.emplace_back(*fieldIndex, std::move(text));
      }
      return true;
    }

    // Reads one value up to its separator, comment or line end; blanks around
    // it are dropped unless escaped.
    bool parseValue(const VtmObject& object, std::string& value) {
      value.clear();
      const char* begin = m_pos;
      const char* keptEnd = m_pos;  // end of the last byte that is not a trailing blank
      while (m_pos < m_end) {
        const CharClass cls = classOf(*m_pos);
        if (cls == Plain) {
          ++m_pos;
          keptEnd = m_pos;
        } else if (cls == Space) {
          ++m_pos;
        } else if (cls == Escape) {
          return parseEscapedValue(object, value, begin);
        } else if (cls == Control) {
          return failControl(*m_pos);
        } else {
          break;
        }
      }
      const auto length = static_cast<std::size_t>(keptEnd - begin);
      if (length > m_limits.maxFieldLength) {
        return failLong(object);
      }
      value.assign(begin, length);
      return true;
    }

    // The slow path, once a backslash shows up.
    bool parseEscapedValue(const VtmObject& object, std::string& value, const char* begin) {
      value.assign(begin, static_cast<std::size_t>(m_pos - begin));
      std::size_t keptLength = value.find_last_not_of(" \t");
      keptLength = keptLength == std::string::npos ? 0 : keptLength + 1;
      while (m_pos < m_end) {
        const char c = *m_pos;
        const CharClass cls = classOf(c);
        if (cls == Plain || cls == Space) {
          value.push_back(c);
          ++m_pos;
          if (cls == Plain) {
            keptLength = value.size();
          }
        } else if (cls == Escape) {
          if (!appendEscape(object, value)) {
            return false;
          }
          keptLength = value.size();
        } else if (cls == Control) {
          return failControl(c);
        } else {
          break;
        }
        if (value.size() > m_limits.maxFieldLength + 16) {
          return failLong(object);
        }
      }
      value.resize(keptLength);
      if (value.size() > m_limits.maxFieldLength) {
        return failLong(object);
      }
      return true;
    }

    bool appendEscape(const VtmObject& object, std::string& value) {
      ++m_pos;  // the backslash
      if (m_pos == m_end) {
        return failTruncated(object);
      }
      const char c = *m_pos++;
      switch (c) {
        case '\\':
        case ',':
        case ';':
        case '!':
          value.push_back(c);
          return true;
        case 'n':
          value.push_back('\n');
          return true;
        case 'r':
          value.push_back('\r');
          return true;
        case 't':
          value.push_back('\t');
          return true;
        case 's':
          value.push_back(' ');
          return true;
        case 'x': {
          unsigned code = 0;
          for (int i = 0; i < 2; ++i) {
            if (m_pos == m_end) {
              return failTruncated(object);
            }
            const char h = *m_pos++;
            int digit = -1;
            if (h >= '0' && h <= '9') {
              digit = h - '0';
            } else if (h >= 'A' && h <= 'F') {
              digit = h - 'A' + 10;
            } else if (h >= 'a' && h <= 'f') {
              digit = h - 'a' + 10;
            }
            if (digit < 0) {
              return fail(m_line, "escape '\\x' must be followed by two hexadecimal digits");
            }
            code = code * 16 + digit;
          }
          value.push_back(static_cast<char>(code));
          return true;
        }
        default:
          if (classOf(c) == LineEnd || classOf(c) == Control) {
            return fail(m_line, "a backslash must be followed by the character it escapes");
          }
          return fail(m_line, std::string("unknown escape '\\") + c + "'");
      }
    }

    bool failTruncated(const VtmObject& object) {
      if (!m_final) {
        m_needMore = true;
        return false;
      }
      return fail(m_line, "the text ends inside " + object.type + " (which starts on line "
                            + std::to_string(object.line) + "): missing ';' (truncated file?)");
    }

    bool failLong(const VtmObject& object) {
      return fail(m_line, "field " + std::to_string(object.fields.size() + 1) + " of " + object.type
                            + " is longer than " + std::to_string(m_limits.maxFieldLength) + " bytes");
    }

    std::string describeHere() const {
      if (m_pos == m_end) {
        return "the end of the text";
      }
      const char c = *m_pos;
      if (classOf(c) == LineEnd) {
        return "the end of the line";
      }
      if (static_cast<unsigned char>(c) >= 0x80) {
        return "a non-ASCII character";
      }
      return std::string("'") + c + "'";
    }

    const VtmLimits& m_limits;
    const char* m_pos = nullptr;
    const char* m_end = nullptr;
    bool m_final = true;
    bool m_needMore = false;
    const char* m_committed = nullptr;
    std::size_t m_committedLine = 1;
    std::size_t m_line = 1;
    std::string m_lastType;
    std::size_t m_lastFieldCount = 0;
    std::size_t m_lastObjectEndLine = 0;
    bool m_beforeFirstObject = true;
    bool m_announcedEnd = false;
    bool m_sawEnd = false;
    bool m_failed = false;
    std::string m_error;
    std::size_t m_errorLine = 0;
  };

  // The start of the first line at or after `from` that follows a blank line
  // and could open an object block, or `end`. Saved files put a blank line
  // between blocks; where a hand-written file puts one inside a block, the
  // parse of the text before it tells.
  const char* nextBlockStart(const char* from, const char* end) {
    const char* p = from;
    while (p < end) {
      const auto* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      if (!newline) {
        return end;
      }
      p = newline + 1;
      const char* after = nullptr;
      if (p < end && *p == '\n') {
        after = p + 1;
      } else if (end - p >= 2 && p[0] == '\r' && p[1] == '\n') {
        after = p + 2;
      }
      if (after && after < end && isTypeNameChar(*after)) {
        return after;
      }
    }
    return end;
  }

  // Reads the objects of a slice of saved text without copying anything, on
  // a thread of its own: fresh heap on such a thread costs a page fault per
  // page, so the values stay views into the text until the reader's own
  // thread copies them. It takes only what Parser takes the same way and
  // stops before anything else (an escape, a saved comment, a fault, a limit
  // or an object that goes on past the slice), leaving that to Parser.
  class SliceScanner
  {
   public:
    struct Object
    {
      std::string_view type;
      std::size_t line;  // counted from 1 at the start of the slice
      std::size_t firstField;
      std::size_t fieldCount;
    };

    explicit SliceScanner(const VtmLimits& limits) : m_limits(limits) {}

    void scan(const char* begin, const char* end) {
      m_objects.clear();
      m_fields.clear();
      m_pos = begin;
      m_end = end;
      m_line = 1;
      m_lastObjectEndLine = 0;
      m_sawEnd = false;
      m_sawStart = false;
      while (true) {
        m_stop = m_pos;
        m_stopLine = m_line;
        if (!skipBetweenObjects() || !scanObject()) {
          return;
        }
      }
    }

    const std::vector<Object>& objects() const { return m_objects; }
    const std::vector<std::string_view>& fields() const { return m_fields; }
    // Where the taken objects end (blanks and comments after them included
    // when nothing stopped the scan before the slice's end), and its line.
    const char* stop() const { return m_stop; }
    std::size_t stopLine() const { return m_stopLine; }
    std::size_t lastObjectEndLine() const { return m_lastObjectEndLine; }
    bool sawEnd() const { return m_sawEnd; }
    // Whether an opening line came before the first object of the slice.
    bool sawStart() const { return m_sawStart; }

    void reserve(std::size_t bytes) {
      m_objects.reserve(bytes / 128);
      m_fields.reserve(bytes / 16);
    }

   private:
    // False at the slice's end (which is then the stop) or before what
    // Parser must see.
    bool skipBetweenObjects() {
      while (m_pos < m_end) {
        switch (classOf(*m_pos)) {
          case Space:
            ++m_pos;
            break;
          case LineEnd:
            m_line += *m_pos == '\n' ? 1 : 0;
            ++m_pos;
            break;
          case Comment: {
            const char* begin = m_pos;
            skipComment();
            std::string_view line(begin, static_cast<std::size_t>(m_pos - begin));
            while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
              line.remove_suffix(1);
            }
            // The opening line counts only before the file's first object.
            m_sawStart = m_sawStart || (line == vtmFileStart && m_objects.empty());
            m_sawEnd = m_sawEnd || line == vtmFileEnd;
            break;
          }
          case Control:
            return false;
          default:
            return true;
        }
      }
      m_stop = m_pos;
      m_stopLine = m_line;
      return false;
    }

    // Within an object: blanks, line ends and comments.
    bool skipBlanks() {
      while (m_pos < m_end) {
        switch (classOf(*m_pos)) {
          case Space:
            ++m_pos;
            break;
          case LineEnd:
            m_line += *m_pos == '\n' ? 1 : 0;
            ++m_pos;
            break;
          case Comment:
            skipComment();
            break;
          case Control:
            return false;
          default:
            return true;
        }
      }
      return false;
    }

    void skipComment() {
      while (m_pos < m_end && *m_pos != '\n') {
        ++m_pos;
      }
    }

    // After a separator: the rest of the line, unless it carries a saved comment.
    bool skipLineComment() {
      const char* p = afterPadding(m_pos, m_end);
      if (p == m_end || *p != '!') {
        return true;
      }
      const auto* newline = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(m_end - p)));
      const char* lineEnd = newline ? newline : m_end;
      const std::string_view comment(p, static_cast<std::size_t>(lineEnd - p));
      if (savedCommentAt(comment) != std::string_view::npos) {
        return false;
      }
      m_pos = lineEnd;
      return true;
    }

    bool scanObject() {
      const std::size_t startLine = m_line;
      const char* nameBegin = m_pos;
      while (m_pos < m_end && isTypeNameChar(*m_pos)) {
        ++m_pos;
      }
      const auto nameLength = static_cast<std::size_t>(m_pos - nameBegin);
      if (nameLength == 0 || nameLength > m_limits.maxTypeNameLength) {
        return false;
      }
      while (m_pos < m_end && classOf(*m_pos) == Space) {
        ++m_pos;
      }
      if (m_pos == m_end || (*m_pos != ',' && *m_pos != ';')) {
        return false;
      }
      Object object{std::string_view(nameBegin, nameLength), startLine, m_fields.size(), 0};
      const bool hasFields = *m_pos++ == ',';
      if (!skipLineComment()) {
        return false;
      }
      while (hasFields) {
        if (!skipBlanks() || object.fieldCount >= m_limits.maxFieldsPerObject) {
          return false;
        }
        const char* begin = m_pos;
        const char* keptEnd = m_pos;
        while (m_pos < m_end) {
          const CharClass cls = classOf(*m_pos);
          if (cls == Plain) {
            keptEnd = ++m_pos;
          } else if (cls == Space) {
            ++m_pos;
          } else if (cls == Escape || cls == Control) {
            return false;
          } else {
            break;
          }
        }
        const auto length = static_cast<std::size_t>(keptEnd - begin);
        if (length > m_limits.maxFieldLength) {
          return false;
        }
        m_fields.emplace_back(begin, length);
        ++object.fieldCount;
        if (!skipBlanks()) {
          return false;
        }
        const char separator = *m_pos++;
        if (separator != ',' && separator != ';') {
          return false;
        }
        if (!skipLineComment()) {
          return false;
        }
        if (separator == ';') {
          break;
        }
      }
      m_lastObjectEndLine = m_line;
      m_objects.push_back(object);
      return true;
    }

    const VtmLimits& m_limits;
    const char* m_pos = nullptr;
    const char* m_end = nullptr;
    std::size_t m_line = 1;
    const char* m_stop = nullptr;
    std::size_t m_stopLine = 1;
    std::size_t m_lastObjectEndLine = 0;
    bool m_sawEnd = false;
    bool m_sawStart = false;
    std::vector<Object> m_objects;
    std::vector<std::string_view> m_fields;
  };

  // Whether `text` holds no NUL byte and is valid UTF-8, checked on up to
  // `threads` threads in sections cut after line ends (which no multi-byte
  // character spans).
  bool isCleanText(std::string_view text, unsigned threads, std::size_t minSection) {
    const auto clean = [](std::string_view section) {
      return std::memchr(section.data(), '\0', section.size()) == nullptr && isUtf8(section);
    };
    const std::size_t sections = std::min<std::size_t>(threads, text.size() / std::max<std::size_t>(minSection, 1));
    std::vector<std::future<bool>> others;
    std::size_t begin = 0;
    for (std::size_t i = 1; i < sections; ++i) {
      const std::size_t newline = text.find('\n', std::max(begin, text.size() * i / sections));
      if (newline == std::string_view::npos) {
        break;
      }
      others.push_back(std::async(std::launch::async, clean, text.substr(begin, newline + 1 - begin)));
      begin = newline + 1;
    }
    bool result = clean(text.substr(begin));
    for (auto& other : others) {
      result = other.get() && result;
    }
    return result;
  }

  // Parses [from, to) as parser.parse() would, on up to `threads` threads.
  // The text is cut where an object block seems to start; Parser takes the
  // first slice while scanners take the others. A scanned slice counts only
  // as far as its scan went, and only if the text before it ended exactly at
  // its start between two objects; from the first place where that fails,
  // Parser reads the rest in order, so that objects, lines and the first
  // fault come out exactly as from Parser alone.
  class SlicedParse
  {
   public:
    SlicedParse(const VtmLimits& limits, unsigned threads) : m_limits(limits), m_threads(threads) {}

    Parser::Status parse(Parser& parser, const char* from, const char* to, bool final, std::vector<VtmObject>& objects,
                         std::size_t maxObjects) {
      const auto size = static_cast<std::size_t>(to - from);
      const std::size_t wanted =
        std::min<std::size_t>(m_threads, size / std::max<std::size_t>(m_limits.minParallelSlice, 1));
      if (maxObjects != std::numeric_limits<std::size_t>::max() || wanted < 2) {
        return parser.parse(from, to, final, objects, maxObjects);
      }
      std::vector<const char*> bounds{from};
      for (std::size_t s = 1; s < wanted; ++s) {
        const char* at = nextBlockStart(std::max(from + size * s / wanted, bounds.back()), to);
        if (at >= to) {
          break;
        }
        if (at > bounds.back()) {
          bounds.push_back(at);
        }
      }
      bounds.push_back(to);
      const std::size_t scanned = bounds.size() - 1;
      // The scanners and their room go round again from slice to slice, so
      // that no thread but this one takes fresh heap.
      while (m_scanners.size() < scanned) {
        m_scanners.push_back(std::make_unique<SliceScanner>(m_limits));
        m_scanners.back()->reserve(size / wanted);
      }
      std::vector<std::future<void>> running;
      for (std::size_t i = 1; i < scanned; ++i) {
        running.push_back(std::async(std::launch::async, [scanner = m_scanners[i].get(), begin = bounds[i],
                                                          end = bounds[i + 1]] { scanner->scan(begin, end); }));
      }
      m_scanners[0]->scan(from, bounds[1]);
      for (auto& scan : running) {
        scan.get();
      }
      // Parser stands where the text starts (but its position may be that
      // of the text before the buffer moved it).
      const char* at = from;
      for (std::size_t i = 0; i < scanned && at == bounds[i]; ++i) {
        const SliceScanner& scanner = *m_scanners[i];
        const std::size_t offset = parser.committedLine() - 1;
        const bool opensFile = scanner.sawStart() && objects.empty();
        const auto& fields = scanner.fields();
        for (const auto& scannedObject : scanner.objects()) {
          VtmObject& object = objects.emplace_back();
          object.type.assign(scannedObject.type);
          object.line = scannedObject.line + offset;
          object.fields.reserve(scannedObject.fieldCount);
          for (std::size_t f = 0; f < scannedObject.fieldCount; ++f) {
            object.fields.emplace_back(fields[scannedObject.firstField + f]);
          }
        }
        parser.continueAt(scanner.stop(), scanner.stopLine() + offset,
                          scanner.lastObjectEndLine() > 0 ? scanner.lastObjectEndLine() + offset : 0,
                          scanner.sawEnd(), opensFile);
        at = scanner.stop();
      }
      return parser.parse(at, to, final, objects, maxObjects);
    }

   private:
    const VtmLimits& m_limits;
    unsigned m_threads;
    std::vector<std::unique_ptr<SliceScanner>> m_scanners;
  };

}  // namespace

namespace detail {

  // Where the reader takes its text from, a piece at a time.
  class VtmChunkSource
  {
   public:
    virtual ~VtmChunkSource() = default;
    // Up to `size` bytes into `data`; `got` is 0 at the end. False when
    // reading failed.
    virtual bool read(char* data, std::size_t size, std::size_t& got) = 0;
  };

}  // namespace detail

namespace {

  class StreamSource : public detail::VtmChunkSource
  {
   public:
    explicit StreamSource(std::istream& stream) : m_stream(stream) {}
    bool read(char* data, std::size_t size, std::size_t& got) override {
      m_stream.read(data, static_cast<std::streamsize>(size));
      got = static_cast<std::size_t>(m_stream.gcount());
      return !m_stream.bad();
    }

   private:
    std::istream& m_stream;
  };

#ifndef _WIN32
  class FileSource : public detail::VtmChunkSource
  {
   public:
    explicit FileSource(int fd) : m_fd(fd) {}
    ~FileSource() override { ::close(m_fd); }
    bool read(char* data, std::size_t size, std::size_t& got) override {
      while (true) {
        const ssize_t count = ::read(m_fd, data, size);
        if (count < 0 && errno == EINTR) {
          continue;
        }
        got = count > 0 ? static_cast<std::size_t>(count) : 0;
        return count >= 0;
      }
    }

   private:
    int m_fd;
  };
#endif

  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace

VtmReader::VtmReader(VtmLimits limits) : m_limits(limits) {}

void VtmReader::setThreads(unsigned threads) {
  m_threads = threads;
}

unsigned VtmReader::threads() const {
  return m_threads > 0 ? m_threads : blockFormattingThreads();
}

void VtmReader::fail(std::size_t line, const std::string& message) {
  m_errorLine = line;
  m_error = line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

bool VtmReader::checkEncoding(std::string_view text, std::size_t firstLine) {
  const auto lineAt = [&](std::size_t offset) {
    return firstLine + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
  };
  if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
    fail(lineAt(static_cast<std::size_t>(static_cast<const char*>(nul) - text.data())),
         "binary data (a NUL byte): this is not a model file");
    return false;
  }
  if (isUtf8(text)) {
    return true;
  }
  // Find the first line that does not decode, for the message.
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    end = end == std::string_view::npos ? text.size() : end;
    if (!isUtf8(text.substr(begin, end - begin))) {
      break;
    }
    begin = end + 1;
  }
  fail(lineAt(begin), "the text is not valid UTF-8");
  return false;
}

std::optional<std::vector<VtmObject>> VtmReader::parseText(std::string_view text, std::size_t maxObjects) {
  m_error.clear();
  m_errorLine = 0;
  if (text.size() > m_limits.maxFileSize) {
    fail(0, "the text is " + std::to_string(text.size()) + " bytes, more than the limit of "
              + std::to_string(m_limits.maxFileSize));
    return std::nullopt;
  }
  if (!checkEncoding(text, 1)) {
    return std::nullopt;
  }
  if (text.substr(0, byteOrderMark.size()) == byteOrderMark) {
    text.remove_prefix(byteOrderMark.size());
  }
  std::vector<VtmObject> objects;
  Parser parser(m_limits);
  if (parser.parse(text.data(), text.data() + text.size(), true, objects, maxObjects) != Parser::Status::Done) {
    m_error = parser.error();
    m_errorLine = parser.errorLine();
    return std::nullopt;
  }
  return objects;
}

std::optional<std::vector<VtmObject>> VtmReader::parseChunks(detail::VtmChunkSource& source, std::size_t maxObjects,
                                                             std::size_t expectedSize) {
  m_error.clear();
  m_errorLine = 0;
  std::vector<VtmObject> objects;
  // Saved objects take a few hundred bytes and more. Room that a file of
  // longer objects leaves unused is never touched, so it costs no memory,
  // while growing by copies would touch twice what the objects need.
  constexpr std::size_t shortObject = 256;
  objects.reserve(std::min(maxObjects, expectedSize / shortObject));
  Parser parser(m_limits);
  SlicedParse sliced(m_limits, threads());
  std::size_t capacity = std::max<std::size_t>(m_limits.readChunkSize, 1);
  std::unique_ptr<char[]> buffer(new char[capacity]);
  // [begin, end) holds text not parsed yet; [begin, checked) has passed the
  // encoding checks and ends just after a line end (or at the very end).
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t checked = 0;
  std::size_t total = 0;
  bool atEnd = false;
  bool atStart = true;
  while (true) {
    if (!atEnd) {
      if (begin > 0) {
        std::memmove(buffer.get(), buffer.get() + begin, end - begin);
        end -= begin;
        checked -= begin;
        begin = 0;
      }
      if (end == capacity) {
        // One line or object longer than the buffer.
        std::unique_ptr<char[]> larger(new char[capacity * 2]);
        std::memcpy(larger.get(), buffer.get(), end);
        buffer = std::move(larger);
        capacity *= 2;
      }
      std::size_t got = 0;
      if (!source.read(buffer.get() + end, capacity - end, got)) {
        fail(0, "reading the text failed");
        return std::nullopt;
      }
      atEnd = got == 0;
      end += got;
      total += got;
      if (total > m_limits.maxFileSize) {
        fail(0, "the text is more than the limit of " + std::to_string(m_limits.maxFileSize) + " bytes");
        return std::nullopt;
      }
    }
    std::size_t checkEnd = end;
    if (!atEnd) {
      const char* last = nullptr;
      for (const char* p = buffer.get() + end; p > buffer.get() + checked;) {
        if (*--p == '\n') {
          last = p;
          break;
        }
      }
      checkEnd = last ? static_cast<std::size_t>(last - buffer.get()) + 1 : checked;
    }
    if (checkEnd == checked && !atEnd) {
      continue;  // no new complete line to parse
    }
    if (checkEnd > checked) {
      const std::string_view before(buffer.get() + begin, checked - begin);
      const std::size_t firstLine =
        parser.committedLine() + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
      const std::string_view text(buffer.get() + checked, checkEnd - checked);
      if (!isCleanText(text, threads(), m_limits.minParallelSlice) && !checkEncoding(text, firstLine)) {
        return std::nullopt;
      }
      checked = checkEnd;
    }
    if (atStart && (atEnd || checked >= byteOrderMark.size())) {
      atStart = false;
      if (std::string_view(buffer.get(), checked).substr(0, byteOrderMark.size()) == byteOrderMark) {
        begin = byteOrderMark.size();
      }
    }
    if (atStart) {
      continue;
    }
    const char* from = buffer.get() + begin;
    switch (sliced.parse(parser, from, buffer.get() + checked, atEnd, objects, maxObjects)) {
      case Parser::Status::Done:
        return objects;
      case Parser::Status::Failed:
        m_error = parser.error();
        m_errorLine = parser.errorLine();
        return std::nullopt;
      case Parser::Status::NeedMore:
        begin = static_cast<std::size_t>(parser.committed() - buffer.get());
        break;
    }
  }
}

std::optional<std::vector<VtmObject>> VtmReader::parseFile(const path& filePath, std::size_t maxObjects) {
  m_error.clear();
  m_errorLine = 0;
  boost::system::error_code ec;
  const auto status = boost::filesystem::status(filePath, ec);
  if (ec || !boost::filesystem::exists(status)) {
    fail(0, "no file at " + toString(filePath));
    return std::nullopt;
  }
  if (boost::filesystem::is_directory(status)) {
    fail(0, toString(filePath) + " is a folder, not a model file");
    return std::nullopt;
  }
  if (!boost::filesystem::is_regular_file(status)) {
    // A pipe or a device could block the reader or never end.
    fail(0, toString(filePath) + " is not a regular file");
    return std::nullopt;
  }
  const auto size = boost::filesystem::file_size(filePath, ec);
  if (!ec && size > m_limits.maxFileSize) {
    fail(0, toString(filePath) + " is " + std::to_string(size) + " bytes, more than the limit of "
              + std::to_string(m_limits.maxFileSize));
    return std::nullopt;
  }
  std::optional<std::vector<VtmObject>> objects;
#ifndef _WIN32
  const int fd = ::open(filePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    fail(0, "cannot open " + toString(filePath));
    return std::nullopt;
  }
  FileSource source(fd);
  objects = parseChunks(source, maxObjects, ec ? 0 : static_cast<std::size_t>(size));
#else
  std::ifstream stream(filePath.wstring(), std::ios::binary);
  if (!stream) {
    fail(0, "cannot open " + toString(filePath));
    return std::nullopt;
  }
  StreamSource source(stream);
  objects = parseChunks(source, maxObjects);
#endif
  return objects;
}

std::optional<std::vector<VtmObject>> VtmReader::readText(std::string_view text) {
  return parseText(text, std::numeric_limits<std::size_t>::max());
}

std::optional<std::vector<VtmObject>> VtmReader::readFile(const path& filePath) {
  return parseFile(filePath, std::numeric_limits<std::size_t>::max());
}

std::optional<std::vector<VtmObject>> VtmReader::readStream(std::istream& stream) {
  StreamSource source(stream);
  return parseChunks(source, std::numeric_limits<std::size_t>::max());
}

std::optional<std::string> VtmReader::versionOf(const std::optional<std::vector<VtmObject>>& objects) {
  if (!objects) {
    return std::nullopt;
  }
  if (objects->empty()) {
    fail(0, "the text holds no objects; a model file starts with " + std::string(versionObjectType));
    return std::nullopt;
  }
  const VtmObject& first = objects->front();
  if (first.type != versionObjectType) {
    fail(first.line, "the first object is " + first.type + "; a model file starts with "
                       + std::string(versionObjectType));
    return std::nullopt;
  }
  if (first.fields.size() <= versionFieldIndex || first.fields[versionFieldIndex].empty()) {
    std::string message(versionObjectType);
    message += " names no version";
    fail(first.line, message);
    return std::nullopt;
  }
  return first.fields[versionFieldIndex];
}

std::optional<std::string> VtmReader::readVersionText(std::string_view text) {
  return versionOf(parseText(text, 1));
}

std::optional<std::string> VtmReader::readVersionFromFile(const path& filePath) {
  return versionOf(parseFile(filePath, 1));
}

VtmWriter::VtmWriter(FieldNamer namer) : m_namer(std::move(namer)) {}

void VtmWriter::appendEscaped(std::string& out, std::string_view value) {
  bool plain = true;
  bool ascii = true;
  for (const char c : value) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) {
      ascii = false;
    } else if (classOf(c) != Plain && c != ' ') {
      plain = false;
    } else if (u == 0x7F) {
      plain = false;
    }
  }
  const bool blankEnds = !value.empty() && (value.front() == ' ' || value.back() == ' ');
  const bool utf8 = ascii || isUtf8(value);
  if (plain && utf8 && !blankEnds) {
    out.append(value);
    return;
  }
  constexpr char hexDigits[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
      case ',':
      case ';':
      case '!':
        out.push_back('\\');
        out.push_back(c);
        continue;
      case '\n':
        out.append("\\n");
        continue;
      case '\r':
        out.append("\\r");
        continue;
      case '\t':
        out.append("\\t");
        continue;
      case ' ':
        if (i == 0 || i + 1 == value.size()) {
          out.append("\\s");
        } else {
          out.push_back(' ');
        }
        continue;
      default:
        break;
    }
    if (u < 0x20 || u == 0x7F || (u >= 0x80 && !utf8)) {
      out.append("\\x");
      out.push_back(hexDigits[u >> 4]);
      out.push_back(hexDigits[u & 0x0F]);
    } else {
      out.push_back(c);
    }
  }
}

namespace {

  void appendSavedComment(std::string& out, const std::string& comment) {
    out.push_back(' ');
    out.append(savedCommentMarker);
    out.push_back(' ');
    VtmWriter::appendEscaped(out, comment);
  }

}  // namespace

void VtmWriter::appendObject(std::string& out, std::string_view type, const std::vector<std::string>& fields,
                             const FieldNamer& namer, const VtmComments& comments) const {
  const FieldNamer& fieldNamer = namer ? namer : m_namer;
  constexpr std::size_t commentColumn = 41;
  out.append(type);
  out.push_back(fields.empty() ? ';' : ',');
  if (!comments.object.empty()) {
    appendSavedComment(out, comments.object);
  }
  out.push_back('\n');
  if (fields.empty()) {
    out.push_back('\n');
    return;
  }
  auto nextComment = comments.fields.begin();
  std::string name;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t lineStart = out.size();
    out.append("  ");
    appendEscaped(out, fields[i]);
    out.push_back(i + 1 == fields.size() ? ';' : ',');
    name.clear();
    if (fieldNamer) {
      fieldNamer(type, i, name);
    }
    while (nextComment != comments.fields.end() && nextComment->first < i) {
      ++nextComment;
    }
    const bool commented = nextComment != comments.fields.end() && nextComment->first == i;
    if (!name.empty() || commented) {
      const std::size_t used = out.size() - lineStart;
      out.append(used < commentColumn - 1 ? commentColumn - used : 1, ' ');
      if (!name.empty()) {
        out.append("!- ");
        // Appended whole and mended in place: a model writes millions of these.
        const std::size_t nameStart = out.size();
        out.append(name);
        for (auto c = out.begin() + static_cast<std::ptrdiff_t>(nameStart); c != out.end(); ++c) {
          // A comment ends at the line end, and a '!' in a name would start a saved comment.
          if (classOf(*c) == LineEnd || classOf(*c) == Control || *c == '!') {
            *c = ' ';
          }
        }
      }
      if (commented) {
        appendSavedComment(out, nextComment->second);
      }
    }
    out.push_back('\n');
  }
  out.push_back('\n');
}

void VtmWriter::appendFileStart(std::string& out) {
  out.append(vtmFileStart);
  out.push_back('\n');
}

void VtmWriter::appendFileEnd(std::string& out) {
  out.append(vtmFileEnd);
  out.push_back('\n');
}

std::string VtmWriter::toText(const std::vector<VtmObject>& objects) const {
  std::string out;
  for (const auto& object : objects) {
    appendObject(out, object.type, object.fields, FieldNamer(), object.comments);
  }
  return out;
}

}  // namespace vantora
