#ifndef RORIRUVERU_UTILITIES_CORE_STRINGHELPERS_HPP
#define RORIRUVERU_UTILITIES_CORE_STRINGHELPERS_HPP

// Small text helpers shared across the SDK. Case folding is ASCII only, so
// results never depend on the process locale.

#include <string>
#include <string_view>

namespace vantora {

bool istringEqual(std::string_view a, std::string_view b);

// A copy with a-z made A-Z, the key of case-blind look-ups.
std::string asciiUpper(std::string_view text);

// Lexicographic order of the ASCII-lower-cased texts.
bool istringLess(std::string_view a, std::string_view b);

// True when `text` is well-formed UTF-8: no stray continuation bytes, no
// overlong forms, no surrogates and nothing above U+10FFFF.
bool isUtf8(std::string_view text);

// The text itself: the display text of a stored choice, for views that take
// a display function for every list.
inline std::string toString(const std::string& text) {
  return text;
}

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_STRINGHELPERS_HPP
