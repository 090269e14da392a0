/*
 * Renames what RunOutputs reports as strangers in a folder into a subfolder of that folder, so
 * that nothing is copied or deleted. The strangers go one at a time: a free name is picked, the
 * files are listed while they are still in place, the rename is done, and only then is the move
 * recorded. The first failure ends the loop, so each entry added to `moved` stands for a finished
 * move.
 */
#include "SetAsideOutputs.hpp"

#include <roriruveru/workflow/filetypes/RunOutputs.hpp>

#include <boost/filesystem/directory.hpp>
#include <boost/filesystem/operations.hpp>

#include <algorithm>

namespace fs = boost::filesystem;

namespace vantora {

const char* const SetAsideOutputs::folderName = "set-aside";

namespace {

  // The files below `output`, from it; none for a file or a link.
  std::vector<std::string> filesOf(const path& output) {
    std::vector<std::string> files;
    boost::system::error_code ec;
    if (!fs::is_directory(fs::symlink_status(output, ec))) {
      return files;
    }
    fs::recursive_directory_iterator it(output, ec);
    // A read error ends the walk and leaves the list short; the move goes ahead all the same.
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
      if (!fs::is_directory(it->symlink_status(ec))) {
        files.push_back(toString(it->path().lexically_relative(output)));
      }
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  // "run", "run-2", …; "out.vtw", "out-2.vtw", …: the first not taken in `holder`.
  path freeName(const path& holder, const path& name) {
    boost::system::error_code ec;
    path candidate = name;
    // The status is that of the link itself, so even a dangling link counts as taken. With "run"
    // and "run-2" present the result is "run-3".
    for (int n = 2; fs::exists(fs::symlink_status(holder / candidate, ec)); ++n) {
      candidate = name.stem().string() + "-" + std::to_string(n) + name.extension().string();
    }
    return candidate;
  }

}  // namespace

bool SetAsideOutputs::moveAside(const path& folder, std::vector<Moved>& moved, std::string& error) {
  for (const auto& stranger : RunOutputs(folder).strangers()) {
    boost::system::error_code ec;
    const path holder = folder / folderName;
    fs::create_directories(holder, ec);
    if (ec) {
      error = "Cannot create " + toString(holder) + ": " + ec.message();
      return false;
    }
    const path to = path(folderName) / freeName(holder, stranger.name);
    std::vector<std::string> files = filesOf(stranger.location);
    fs::rename(stranger.location, folder / to, ec);
    if (ec) {
      error = "Cannot move " + toString(stranger.location) + " to " + toString(folder / to) + ": " + ec.message();
      return false;
    }
    moved.push_back({stranger.name, stranger.why, to, std::move(files)});
  }
  return true;
}

}  // namespace vantora
