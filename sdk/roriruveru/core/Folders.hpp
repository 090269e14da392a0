#ifndef RORIRUVERU_UTILITIES_CORE_FOLDERS_HPP
#define RORIRUVERU_UTILITIES_CORE_FOLDERS_HPP

// Copying and removing whole folders. Copies never follow links out of the
// folder being copied, and never copy a folder into itself.

#include <roriruveru/core/Path.hpp>

#include <string>

namespace vantora {

// Copies the folders and regular files below `from` into `to`, which must
// not exist yet; symbolic links are left out. On failure `to` is removed again.
bool copyFolder(const path& from, const path& to);

// Removes `folder` and everything in it; true when it is gone afterwards.
bool removeFolder(const path& folder);

// As removeFolder, but refuses an empty path and a root ("/", "C:/"), which
// no caller ever means to remove.
bool removeDirectory(const path& dir);

// Creates the folder that holds `p`, with any missing parents; true when it
// is a folder afterwards. A bare name has no folder to create: false.
bool makeParentFolder(const path& p);

// Copies what `source` holds into `destination`, which is created when
// missing; a file of the same name there is replaced, other files stay.
// Links are left out. On failure part of the copy may be there.
bool copyDirectory(const path& source, const path& destination);

// The name of the last folder of `dirPath`: "b" for "/a/b", "/a/b/" and "/a/b/.".
std::string getLastLevelDirectoryName(const path& dirPath);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_FOLDERS_HPP
