#ifndef RORIRUVERU_UTILITIES_CORE_VERSIONSTRING_HPP
#define RORIRUVERU_UTILITIES_CORE_VERSIONSTRING_HPP

// A version number read from text: major.minor[.patch[.build]], then an
// optional pre-release ("-rc1", "-alpha.2") and build metadata ("+abc123").
// A fourth dot part that is not a number ("1.5.0.abc") is build metadata too.
//
// Ordering: numbers first, a missing patch or build counting as 0 (so
// "3.2" == "3.2.0"); then a pre-release comes before its release and
// pre-releases compare part by part as semantic versioning orders them.
// Build metadata never affects ordering or equality.

#include <optional>
#include <string>

namespace vantora {

class VersionString
{
 public:
  // Throws vantora::Exception when `text` is not a version.
  explicit VersionString(const std::string& text);

  // Parenthesised so that the C library's major()/minor() macros cannot expand here.
  int(major)() const { return m_major; }
  int(minor)() const { return m_minor; }
  std::optional<int> patch() const { return m_patch; }
  std::optional<int> build() const { return m_build; }
  const std::string& preRelease() const { return m_preRelease; }
  const std::string& buildMetadata() const { return m_buildMetadata; }

  // The text the version was read from.
  const std::string& str() const { return m_text; }

  bool operator==(const VersionString& other) const { return compare(other) == 0; }
  bool operator!=(const VersionString& other) const { return compare(other) != 0; }
  bool operator<(const VersionString& other) const { return compare(other) < 0; }
  bool operator<=(const VersionString& other) const { return compare(other) <= 0; }
  bool operator>(const VersionString& other) const { return compare(other) > 0; }
  bool operator>=(const VersionString& other) const { return compare(other) >= 0; }

 private:
  int compare(const VersionString& other) const;

  std::string m_text;
  int m_major = 0;
  int m_minor = 0;
  std::optional<int> m_patch;
  std::optional<int> m_build;
  std::string m_preRelease;
  std::string m_buildMetadata;
};

// The version of this SDK: the version model files are written in and that
// new measures name.
const VersionString& sdkVersion();

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_VERSIONSTRING_HPP
