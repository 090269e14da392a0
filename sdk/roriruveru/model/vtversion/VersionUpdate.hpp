#ifndef RORIRUVERU_VTVERSION_VERSIONUPDATE_HPP
#define RORIRUVERU_VTVERSION_VERSIONUPDATE_HPP

// Carries the records of an older model file forward to the current file
// version, one step per version that changed the file. Steps run on plain
// records before any object exists, so they may rename types, move fields
// and rename choice keys freely; the object store checks the result.

#include <roriruveru/core/VersionString.hpp>
#include <roriruveru/model/idf/VtmFormat.hpp>

#include <string>
#include <vector>

namespace vantora::vtversion {

// The file version this SDK writes.
const VersionString& currentVersion();

// The oldest file version the steps start from; older files are refused.
const VersionString& oldestSupportedVersion();

struct UpdateReport
{
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
};

// Applies every step after `fileVersion` up to the current version, in order,
// then writes the current version into the version object. False (with the
// reasons in `report`) when the file is older than any step starts from or a
// step refuses it; `objects` may then be half updated.
bool updateToCurrentVersion(std::vector<VtmObject>& objects, const VersionString& fileVersion, UpdateReport& report);

// Makes the version object say the current version, with no pre-release:
// what a loaded model is, whatever file it came from.
void stampCurrentVersion(std::vector<VtmObject>& objects);

}  // namespace vantora::vtversion

#endif  // RORIRUVERU_VTVERSION_VERSIONUPDATE_HPP
