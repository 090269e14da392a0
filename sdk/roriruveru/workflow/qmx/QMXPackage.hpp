#ifndef RORIRUVERU_UTILITIES_QMX_QMXPACKAGE_HPP
#define RORIRUVERU_UTILITIES_QMX_QMXPACKAGE_HPP

// The online library's package of one measure or component, as it arrives:
//   {"uid", "version_id", "files": [{"path", "content" (base64)}]}
// Everything in it is outside input, so it is checked before any use.

#include <boost/optional.hpp>

#include <string>
#include <vector>

namespace vantora::detail {

struct QMXPackageFile
{
  std::string path;  // relative, inside the package folder
  std::string content;
};

// The files of the package in `text`; empty when it is no JSON, names
// another item than `uid`, has too many files, or a file whose path leaves
// the folder or whose content is no base64. Never throws.
boost::optional<std::vector<QMXPackageFile>> readQMXPackage(const std::string& text, const std::string& uid);

// Standard base64 with padding; empty for anything else.
boost::optional<std::string> decodeBase64(const std::string& text);

}  // namespace vantora::detail

#endif  // RORIRUVERU_UTILITIES_QMX_QMXPACKAGE_HPP
