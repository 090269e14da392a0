/*
 * Reads and writes the two text fields of the version object, with different rules for empty text:
 * the version identifier refuses it, while the prerelease identifier reads it as absent.
 */
#include <roriruveru/model/core/Version.hpp>

#include <roriruveru/model/idd/VT_Version_FieldEnums.hpp>

namespace vantora::model {

// An unset field gives an empty text, so callers need no optional.
std::string Version::versionIdentifier() const {
  return getString(VT_VersionFields::VersionIdentifier, true).value_or(std::string());
}

bool Version::setVersionIdentifier(const std::string& version) {
  return !version.empty() && setString(VT_VersionFields::VersionIdentifier, version);
}

std::optional<std::string> Version::prereleaseIdentifier() const {
  auto text = getString(VT_VersionFields::PrereleaseIdentifier);
  // A stored empty text and an unset field look the same to callers.
  if (!text || text->empty()) {
    return std::nullopt;
  }
  return text;
}

bool Version::setPrereleaseIdentifier(const std::string& prerelease) {
  return setString(VT_VersionFields::PrereleaseIdentifier, prerelease);
}

void Version::resetPrereleaseIdentifier() {
  resetField(VT_VersionFields::PrereleaseIdentifier);
}

}  // namespace vantora::model
