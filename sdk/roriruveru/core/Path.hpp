#ifndef RORIRUVERU_UTILITIES_CORE_PATH_HPP
#define RORIRUVERU_UTILITIES_CORE_PATH_HPP

// The SDK's path type and its helpers. Text crossing the SDK boundary is UTF-8
// on every platform; paths are written with forward slashes.

#include <boost/filesystem/path.hpp>

#include <string>

namespace vantora {

using path = boost::filesystem::path;

path toPath(const std::string& utf8);

// UTF-8, generic form (forward slashes).
std::string toString(const path& p);

// Absolute and lexically normalized ("..", "." and doubled separators folded,
// no trailing separator); symbolic links are left as they are. An empty path
// stays empty.
path completeAndNormalize(const path& p);

// A bare file name is looked up in the directories of PATH, in order, and the
// first entry of that name that is not a directory is returned. A path with a
// directory part is returned as it is when it exists. Empty when not found.
path findInSystemPath(const path& p);

// True when `longer` starts with every element of `shorter`, compared element
// by element after lexical normalization: "/a/bc" does not begin with "/a/b".
// An empty path begins nothing and is begun by nothing.
bool pathBeginsWith(const path& shorter, const path& longer);

// The folder of the running program's executable; empty when the system
// cannot tell.
path programDirectory();

// A relative path of plain names ("scripts/measure.rb") that, joined to a
// folder, names something inside it: not empty, no root or drive, no "." or
// ".." part, no empty part, and no backslash, colon or NUL, which some
// systems read as separators or ends.
bool staysInsideFolder(const std::string& relativePath);

// A UNC path ("//server/share"); on Windows also a path on a mapped network drive.
bool isNetworkPath(const path& p);

// False when `p` is not a network path or cannot be reached now.
bool isNetworkPathAvailable(const path& p);

// The file name's extension without the dot ("vtm"); empty when it has none.
// A file name that only starts with a dot (".profile") has none.
std::string getFileExtension(const path& p);

// Gives `p` the extension `extension` (with or without its leading dot).
// With `replaceOnlyIfEmpty`, a path that already has an extension is returned
// unchanged. With `requireExtension`, an empty `extension` is refused; without
// it, an empty `extension` removes the existing one. Throws vantora::Exception
// when the extension is refused or `p` has no file name.
path setFileExtension(const path& p, const std::string& extension, bool replaceOnlyIfEmpty = false,
                      bool requireExtension = true);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_PATH_HPP
