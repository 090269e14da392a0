/*
 * Rewrites a unit string in one left-to-right pass for the requested document format. The main
 * loop takes one byte at a time, and a '^' or '_' hands the shared position to markedText, which
 * moves it past the text it claims. Both that text and ordinary bytes go through appendEscaped, so
 * markup characters are treated alike inside and outside a raised or lowered part. In LaTeX
 * "W/m^2*K" becomes "W/m^{2}*K", while "m2" has no marker and stays as it is.
 */
#include <roriruveru/core/units/UnitFormatting.hpp>

#include <cctype>
#include <string_view>

namespace vantora {

namespace {

  bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
  bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

  // The text a '^' or '_' applies to, starting at `pos` (just past the marker):
  // a braced group, else for '^' a signed integer and for '_' a word. Empty when
  // nothing follows that can be raised or lowered; `pos` then stays put.
  std::string_view markedText(std::string_view units, std::size_t& pos, char marker) {
    if (pos < units.size() && units[pos] == '{') {
      const std::size_t close = units.find('}', pos);
      // An unclosed or empty brace pair yields nothing and leaves `pos` on the '{', so the caller
      // writes the marker and then the brace as ordinary characters.
      if (close == std::string_view::npos || close == pos + 1) {
        return {};
      }
      std::string_view inner = units.substr(pos + 1, close - pos - 1);
      pos = close + 1;
      return inner;
    }
    std::size_t end = pos;
    if (marker == '^') {
      if (end < units.size() && (units[end] == '-' || units[end] == '+')) {
        ++end;
      }
      const std::size_t digitsAt = end;
      while (end < units.size() && isDigit(units[end])) {
        ++end;
      }
      // A sign without digits is no exponent; `pos` has not moved, so the sign is still written
      // afterwards.
      if (end == digitsAt) {
        return {};
      }
    } else {
      while (end < units.size() && isAlnum(units[end])) {
        ++end;
      }
      if (end == pos) {
        return {};
      }
    }
    std::string_view text = units.substr(pos, end - pos);
    pos = end;
    return text;
  }

  void appendEscaped(std::string& out, std::string_view text, bool xhtml) {
    for (const char c : text) {
      if (xhtml) {
        // Each `continue` goes on to the next character of the loop, skipping the append below
        // that would write the raw character too.
        switch (c) {
          case '<': out += "&lt;"; continue;
          case '>': out += "&gt;"; continue;
          case '&': out += "&amp;"; continue;
          default: break;
        }
      } else if (c == '%' || c == '&' || c == '#' || c == '$') {
        out += '\\';
      }
      out += c;
    }
  }

}  // namespace

std::string formatUnitString(const std::string& units, DocumentFormat format) {
  if (format.value() == DocumentFormat::COUT) {
    return units;
  }
  const bool xhtml = format.value() == DocumentFormat::XHTML;
  std::string out;
  out.reserve(units.size() + 16);
  const std::string_view text(units);
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos++];
    if (c == '^' || c == '_') {
      const std::string_view marked = markedText(text, pos, c);
      if (!marked.empty()) {
        if (xhtml) {
          out += c == '^' ? "<sup>" : "<sub>";
          appendEscaped(out, marked, xhtml);
          out += c == '^' ? "</sup>" : "</sub>";
        } else {
          out += c;
          out += '{';
          appendEscaped(out, marked, xhtml);
          out += '}';
        }
        continue;
      }
      if (!xhtml) {
        // A bare marker is a literal character in LaTeX text.
        out += c == '^' ? "\\^{}" : "\\_";
        continue;
      }
    }
    appendEscaped(out, std::string_view(&c, 1), xhtml);
  }
  return out;
}

}  // namespace vantora
