#ifndef RORIRUVERU_UTILITIES_CORE_STRINGHELPERS_HPP
#define RORIRUVERU_UTILITIES_CORE_STRINGHELPERS_HPP

// Small text helpers shared across the SDK. Case folding is ASCII only, so
// results never depend on the process locale.

#include <cstddef>
#include <string>
#include <string_view>

namespace vantora {

bool istringEqual(std::string_view a, std::string_view b);

// A copy with a-z made A-Z, the key of case-blind look-ups.
std::string asciiUpper(std::string_view text);

// Hash and equality of case-blind look-ups. Both take string views, so a
// table keyed by names is searched without an upper-cased copy of the key.
struct CaseBlindHash
{
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept;
};
struct CaseBlindEqual
{
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return istringEqual(a, b); }
};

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
