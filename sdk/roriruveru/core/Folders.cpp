/*
 * Copies, removes and creates folders, reporting failure by return value through error codes. Both
 * public copies end in one walk over the source; they differ in whether the target may exist and
 * in what a failure leaves behind.
 */
#include "Folders.hpp"

#include <boost/filesystem/directory.hpp>
#include <boost/filesystem/operations.hpp>

namespace fs = boost::filesystem;

namespace vantora {

namespace {

  // Looks at the link itself, so a link whose target is missing still counts as there.
  bool isThere(const path& p) {
    boost::system::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
  }

  // A link to a folder is no folder here, so copies refuse one as source or destination.
  bool isFolder(const path& p) {
    boost::system::error_code ec;
    return fs::is_directory(fs::symlink_status(p, ec));
  }

  // A copy into a folder below the source would find its own output again.
  bool copiesIntoItself(const path& from, const path& to) {
    return pathBeginsWith(completeAndNormalize(from), completeAndNormalize(to));
  }

  // Copies the entries below `from` into the existing folder `to`.
  bool copyEntries(const path& from, const path& to, bool replaceFiles) {
    boost::system::error_code ec;
    fs::recursive_directory_iterator it(from, ec);
    if (ec) {
      return false;
    }
    // Without overwriting, a target that already exists is an error and ends the copy.
    const auto copyOption = replaceFiles ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
      if (ec) {
        return false;
      }
      const path source = it->path();
      // With `from` /a and `to` /x, the source /a/b/c.txt goes to /x/b/c.txt.
      const path target = to / source.lexically_relative(from);
      // An error here takes neither branch below and is caught by the check after them.
      const fs::file_status status = fs::symlink_status(source, ec);
      if (fs::is_symlink(status)) {
        // Never follow a link: it could lead out of the folder.
        it.disable_recursion_pending();
        continue;
      }
      if (fs::is_directory(status)) {
        fs::create_directories(target, ec);
      } else if (fs::is_regular_file(status)) {
        fs::copy_file(source, target, copyOption, ec);
      }
      if (ec) {
        return false;
      }
    }
    // A failed increment can leave the iterator at its end, which stops the loop before the check
    // inside it sees the error.
    return !ec;
  }

}  // namespace

bool copyFolder(const path& from, const path& to) {
  if (!isFolder(from) || isThere(to) || copiesIntoItself(from, to)) {
    return false;
  }
  boost::system::error_code ec;
  if (fs::create_directories(to, ec) && !ec && copyEntries(from, to, false)) {
    return true;
  }
  fs::remove_all(to, ec);
  return false;
}

bool removeFolder(const path& folder) {
  boost::system::error_code ec;
  fs::remove_all(folder, ec);
  // What is there afterwards decides, not the error code, so a folder that was missing from the
  // start gives true.
  return !isThere(folder);
}

bool removeDirectory(const path& dir) {
  const path complete = completeAndNormalize(dir);
  if (dir.empty() || complete == complete.root_path()) {
    return false;
  }
  return removeFolder(dir);
}

bool makeParentFolder(const path& p) {
  const path parent = p.parent_path();
  if (parent.empty()) {
    return false;
  }
  boost::system::error_code ec;
  fs::create_directories(parent, ec);
  // The creation's error is overwritten on purpose: a folder that already existed is a success
  // too.
  return fs::is_directory(parent, ec);
}

bool copyDirectory(const path& source, const path& destination) {
  // A missing destination takes the path that cleans up after a failure; an existing one is merged
  // into, and cleaning up there would remove files that were not copied.
  if (!isThere(destination)) {
    return copyFolder(source, destination);
  }
  if (!isFolder(source) || !isFolder(destination) || copiesIntoItself(source, destination)) {
    return false;
  }
  return copyEntries(source, destination, true);
}

std::string getLastLevelDirectoryName(const path& dirPath) {
  path normal = dirPath.lexically_normal();
  // A trailing slash shows up as a last element of "." or as an empty one, depending on the
  // library's path version; both are stripped.
  while (!normal.empty() && (normal.filename() == "." || normal.filename().empty())) {
    normal = normal.parent_path();
  }
  if (normal == normal.root_path()) {
    return {};
  }
  return toString(normal.filename());
}

}  // namespace vantora
