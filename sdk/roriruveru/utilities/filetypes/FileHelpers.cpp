/*
 * Reads whole files, copies and removes folders, and makes time stamps and identifiers. The
 * file-system calls report through an error code instead of throwing, so a failure reaches the
 * caller as an empty optional or false.
 */
#include <roriruveru/utilities/filetypes/FileHelpers.hpp>

#include <roriruveru/utilities/core/UUID.hpp>

#include <boost/filesystem.hpp>

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

namespace fs = boost::filesystem;

namespace vantora::filetypes {

boost::optional<std::string> readFile(const path& file) {
  boost::system::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    return boost::none;
  }
  std::ifstream in(file.string(), std::ios::binary);
  if (!in) {
    return boost::none;
  }
  std::ostringstream text;
  // An empty file sets failbit on `text` alone, as no characters were inserted, so it is answered
  // as an empty string and not as none.
  text << in.rdbuf();
  if (in.bad()) {
    return boost::none;
  }
  return text.str();
}

bool copyFolder(const path& from, const path& to) {
  boost::system::error_code ec;
  // Asking for the link's own status makes a dangling link at `to` count as existing. A folder
  // found here never reaches the remove_all below.
  if (!fs::is_directory(from, ec) || fs::exists(fs::symlink_status(to, ec))) {
    return false;
  }
  auto copyAll = [&]() -> bool {
    if (!fs::create_directories(to, ec) || ec) {
      return false;
    }
    fs::recursive_directory_iterator it(from, ec);
    if (ec) {
      return false;
    }
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
      if (ec) {
        return false;
      }
      const fs::path source = it->path();
      // With `from` a/b, the entry a/b/c/d.txt goes to c/d.txt below `to`. The iterator gives a
      // folder before its contents, so the parent is there when a file is copied.
      const fs::path target = to / source.lexically_relative(from);
      const fs::file_status status = fs::symlink_status(source, ec);
      if (fs::is_symlink(status)) {
        // Never follow a link: it could lead out of the folder.
        it.disable_recursion_pending();
        continue;
      }
      if (fs::is_directory(status)) {
        fs::create_directories(target, ec);
      } else if (fs::is_regular_file(status)) {
        fs::copy_file(source, target, ec);
      }
      if (ec) {
        return false;
      }
    }
    return true;
  };
  if (copyAll()) {
    return true;
  }
  fs::remove_all(to, ec);
  return false;
}

bool removeFolder(const path& folder) {
  boost::system::error_code ec;
  fs::remove_all(folder, ec);
  // The outcome decides, not remove_all's error code: a folder that was never there also answers
  // true.
  return !fs::exists(fs::symlink_status(folder, ec));
}

std::string currentDateTime() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
#ifdef _WIN32
  gmtime_s(&utc, &now);
#else
  gmtime_r(&now, &utc);
#endif
  char buffer[32];
  std::strftime(buffer, sizeof(buffer), "%Y-%m-%dT%H:%M:%SZ", &utc);
  return buffer;
}

std::string newUid() {
  std::string text = toString(createUUID());
  // toString writes braces around the 36 characters.
  return text.substr(1, 36);
}

}  // namespace vantora::filetypes
