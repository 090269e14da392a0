/*
 * Turns version text into numbers and strings once, at construction, and orders versions by those
 * parts. The constructor matches the whole text against one pattern and passes the digit groups
 * through toNumber, so a VersionString that exists has been fully read. The comparison operators
 * go through compare, which settles on the four numbers first and calls comparePreRelease only
 * when they tie.
 */
#include "VersionString.hpp"

#include "Exception.hpp"
#include "Regex.hpp"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <vector>

namespace vantora {

namespace {

  const Regex& versionPattern() {
    static const Regex pattern(
      R"(^(\d+)\.(\d+)(?:\.(\d+)(?:\.(?:(\d+)|([0-9A-Za-z]+)))?)?)"
      R"((?:-([0-9A-Za-z-]+(?:\.[0-9A-Za-z-]+)*))?)"
      R"((?:\+([0-9A-Za-z-]+(?:\.[0-9A-Za-z-]+)*))?$)");
    return pattern;
  }

  // The pattern puts no limit on the number of digits, so the range is checked here: with a 32-bit
  // int, "2147483648" throws. `text` serves only the message.
  int toNumber(const std::string& digits, const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
      throw Exception("Version number out of range in '" + text + "'");
    }
    return value;
  }

  // Empty text gives one empty part, not an empty list.
  std::vector<std::string> splitOnDots(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
      const auto dot = text.find('.', begin);
      // At the last part `dot` is npos, and substr cuts the oversized count down to what is left.
      parts.push_back(text.substr(begin, dot - begin));
      if (dot == std::string::npos) {
        return parts;
      }
      begin = dot + 1;
    }
  }

  bool isNumeric(const std::string& part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  }

  // Numeric parts compare by value, whatever their length, without converting.
  int compareNumeric(const std::string& a, const std::string& b) {
    // For a part made up of zeros the search gives npos, which min turns into the size, so "0" and
    // "00" both become empty and compare equal.
    const auto trimmedA = a.substr(std::min(a.find_first_not_of('0'), a.size()));
    const auto trimmedB = b.substr(std::min(b.find_first_not_of('0'), b.size()));
    // Without leading zeros the longer number is the larger: "9" comes before "10".
    if (trimmedA.size() != trimmedB.size()) {
      return trimmedA.size() < trimmedB.size() ? -1 : 1;
    }
    // At equal length, text order is numeric order. The result may be any int, of which the caller
    // uses just the sign.
    return trimmedA.compare(trimmedB);
  }

  // Gives -1, 0 or 1. "alpha.2" against "alpha.10" ties on "alpha", then 2 against 10 gives -1;
  // plain text order would give the opposite.
  int comparePreRelease(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) {
      // A release comes after all of its pre-releases.
      return a.empty() == b.empty() ? 0 : (a.empty() ? 1 : -1);
    }
    const auto partsA = splitOnDots(a);
    const auto partsB = splitOnDots(b);
    const auto common = std::min(partsA.size(), partsB.size());
    for (std::size_t i = 0; i < common; ++i) {
      const bool numericA = isNumeric(partsA[i]);
      const bool numericB = isNumeric(partsB[i]);
      int result = 0;
      if (numericA && numericB) {
        result = compareNumeric(partsA[i], partsB[i]);
      } else if (numericA != numericB) {
        // A numeric part comes before one with letters or hyphens, so "1" precedes "alpha".
        result = numericA ? -1 : 1;
      } else {
        result = partsA[i].compare(partsB[i]);
      }
      if (result != 0) {
        return result < 0 ? -1 : 1;
      }
    }
    if (partsA.size() == partsB.size()) {
      return 0;
    }
    // When the shared parts tie, the shorter list comes first: "alpha" before "alpha.1".
    return partsA.size() < partsB.size() ? -1 : 1;
  }

}  // namespace

// Patch and build stay empty when the text omits them, so patch() can tell "3.2" from "3.2.0"
// although the two compare equal.
VersionString::VersionString(const std::string& text) : m_text(text) {
  const auto match = versionPattern().match(text);
  if (!match) {
    throw Exception("'" + text + "' is not a version");
  }
  const RegexGroups& groups = *match;
  m_major = toNumber(*groups[1], text);
  m_minor = toNumber(*groups[2], text);
  if (groups[3]) {
    m_patch = toNumber(*groups[3], text);
  }
  if (groups[4]) {
    m_build = toNumber(*groups[4], text);
  }
  m_preRelease = groups[6].value_or("");
  m_buildMetadata = groups[5].value_or("");
  if (groups[7]) {
    // Both sources of metadata are kept: "1.5.0.abc+def" gives "abc+def".
    m_buildMetadata += (m_buildMetadata.empty() ? "" : "+") + *groups[7];
  }
}

// Tuples compare from left to right, so a later number counts only when the earlier ones tie.
int VersionString::compare(const VersionString& other) const {
  const auto numbers = [](const VersionString& v) {
    return std::make_tuple(v.m_major, v.m_minor, v.m_patch.value_or(0), v.m_build.value_or(0));
  };
  const auto mine = numbers(*this);
  const auto theirs = numbers(other);
  if (mine != theirs) {
    return mine < theirs ? -1 : 1;
  }
  return comparePreRelease(m_preRelease, other.m_preRelease);
}

const VersionString& sdkVersion() {
  // Built on the first call and shared by later ones; a macro text that does not match the pattern
  // throws here, not at program start.
  static const VersionString version(VANTORA_SDK_VERSION);
  return version;
}

}  // namespace vantora
