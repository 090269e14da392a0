#ifndef RORIRUVERU_UTILITIES_FILETYPES_FILEHELPERS_HPP
#define RORIRUVERU_UTILITIES_FILETYPES_FILEHELPERS_HPP

// File-system steps shared by the workflow, measure and library classes.
// Copies never follow links out of the folder being copied. Files are
// written with writeFileAtomically, which the header brings along.

#include <roriruveru/utilities/core/AtomicFile.hpp>
#include <roriruveru/utilities/core/Path.hpp>

#include <boost/optional.hpp>

#include <string>

namespace vantora::filetypes {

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
