#ifndef RORIRUVERU_UTILITIES_IDF_ENGINERELEASES_HPP
#define RORIRUVERU_UTILITIES_IDF_ENGINERELEASES_HPP

// What differs between the engine's releases in the objects our EnergyPlus
// dictionary holds, so that an input written for an older release is read
// into our release's fields rather than read one place off.

#include <roriruveru/core/VersionString.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vantora {

// The engine release our EnergyPlus dictionary follows.
inline constexpr const char* engineDictionaryRelease = "22.2.0";

// The oldest release whose differences from ours are known.
inline constexpr const char* oldestKnownEngineRelease = "9.0";

// One known difference: a type's objects written for a release before
// `until` (and from `from` on, when given) read differently.
struct EngineReleaseDifference
{
  enum class Kind
  {
    // `count` empty fields go in at `position` (0: the first field after the type).
    InsertFields,
    // The choice field at `position` takes our keys for the release's.
    RenameKeys,
    // The object cannot be read: how its fields differ is not known.
    Refuse
  };
  const char* type;
  const char* until;
  const char* from;
  Kind kind;
  unsigned position = 0;
  unsigned count = 0;
  std::vector<std::pair<std::string, std::string>> keys = {};
  // What differs, in words, for messages and for the record.
  const char* what = "";
};

// Every difference known, oldest first within each type.
const std::vector<EngineReleaseDifference>& engineReleaseDifferences();

// The major.minor release a Version object's text names, when it names one.
std::optional<VersionString> engineReleaseOf(const std::string& versionText);

// "9.3": a release as its major and minor number.
std::string releaseText(const VersionString& release);

// Rewrites `fields` (the object's fields, without its type) written for
// `release` into our release's form. Empty on success; otherwise why the
// object cannot be read, naming the release.
std::optional<std::string> adaptToDictionaryRelease(const std::string& type, std::vector<std::string>& fields,
                                                    const VersionString& release);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDF_ENGINERELEASES_HPP
