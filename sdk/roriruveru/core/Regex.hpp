#ifndef RORIRUVERU_UTILITIES_CORE_REGEX_HPP
#define RORIRUVERU_UTILITIES_CORE_REGEX_HPP

// Regular expressions in ECMAScript syntax. The standard library's <regex>
// takes seconds to compile in every file that uses it, so it stays in
// Regex.cpp. Copies share one compiled expression, which is never changed.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantora {

// The groups of a match: [0] is the whole match; a group that took part in
// no match is empty.
using RegexGroups = std::vector<std::optional<std::string>>;

class Regex
{
 public:
  // Throws std::invalid_argument, saying what is wrong, for an invalid `pattern`.
  explicit Regex(const std::string& pattern);

  // The groups when the whole of `text` matches.
  std::optional<RegexGroups> match(const std::string& text) const;
  bool matches(const std::string& text) const;
  // Every match replaced by `format`, in which "$&" is the match and "$$" a dollar sign.
  std::string replace(const std::string& text, const std::string& format) const;
  // Every match, left to right, none overlapping.
  std::vector<std::string> findAll(const std::string& text) const;

 private:
  struct Compiled;
  std::shared_ptr<const Compiled> m_compiled;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_REGEX_HPP
