/*
 * Reads environment variables and parses integers, with an empty optional for a missing or
 * unusable value.
 */
#include "Environment.hpp"

#include <cerrno>
#include <cstdlib>

namespace vantora {

std::optional<std::string> environmentValue(const char* name) {
  if (const char* value = std::getenv(name)) {
    return std::string(value);
  }
  return std::nullopt;
}

std::optional<long long> parseCInteger(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) {
    return std::nullopt;
  }
  const auto last = text.find_last_not_of(" \t");
  const std::string number = text.substr(first, last - first + 1);
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
  // reject a good number.
  errno = 0;
  const long long value = std::strtoll(number.c_str(), &end, 0);
  if (errno == ERANGE || end != number.c_str() + number.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace vantora
