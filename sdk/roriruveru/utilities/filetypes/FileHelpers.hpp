#ifndef RORIRUVERU_UTILITIES_FILETYPES_FILEHELPERS_HPP
#define RORIRUVERU_UTILITIES_FILETYPES_FILEHELPERS_HPP

// File-system steps shared by the workflow, measure and library classes.
// Writes never leave half a file, and copies never follow links out of the
// folder being copied.

#include <roriruveru/utilities/core/Path.hpp>

#include <boost/optional.hpp>

#include <string>

namespace vantora::filetypes {

// Writes into a temporary file beside `file`, then renames it over `file`.
bool writeFileAtomically(const path& file, const std::string& contents);

boost::optional<std::string> readFile(const path& file);

// Copies the folders and regular files below `from` into `to`, which must
// not exist yet; symbolic links are left out. On failure `to` is removed again.
bool copyFolder(const path& from, const path& to);

// Removes `folder` and everything in it; true when it is gone afterwards.
bool removeFolder(const path& folder);

// The current time, "2024-05-01T13:45:00Z".
std::string currentDateTime();

// A new identifier as 36 lower-case characters without braces.
std::string newUid();

}  // namespace vantora::filetypes

#endif  // RORIRUVERU_UTILITIES_FILETYPES_FILEHELPERS_HPP
