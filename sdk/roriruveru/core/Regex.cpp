/*
 * Compiles a pattern once in the constructor and runs whole-text matches, replacements and
 * searches against that shared, constant expression.
 */
#include <roriruveru/core/Regex.hpp>

#include <regex>
#include <stdexcept>

namespace vantora {

struct Regex::Compiled
{
  std::regex regex;
};

// The error is translated so that callers can catch it without including <regex>.
Regex::Regex(const std::string& pattern) {
  try {
    m_compiled = std::make_shared<const Compiled>(Compiled{std::regex(pattern, std::regex::ECMAScript)});
  } catch (const std::regex_error& e) {
    throw std::invalid_argument(e.what());
  }
}

std::optional<RegexGroups> Regex::match(const std::string& text) const {
  std::smatch found;
  if (!std::regex_match(text, found, m_compiled->regex)) {
    return std::nullopt;
  }
  RegexGroups groups;
  // Unused groups keep their place: "(a)|(b)" on "b" gives "b", nullopt, "b".
  for (const auto& group : found) {
    groups.push_back(group.matched ? std::optional<std::string>(group.str()) : std::nullopt);
  }
  return groups;
}

bool Regex::matches(const std::string& text) const {
  return std::regex_match(text, m_compiled->regex);
}

std::string Regex::replace(const std::string& text, const std::string& format) const {
  return std::regex_replace(text, m_compiled->regex, format);
}

std::vector<std::string> Regex::findAll(const std::string& text) const {
  std::vector<std::string> found;
  // Each search resumes after the previous match, so "aa" is found twice in "aaaa", not three
  // times.
  for (auto it = std::sregex_iterator(text.begin(), text.end(), m_compiled->regex); it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  return found;
}

}  // namespace vantora
