#include "RunFolder.hpp"

#include <boost/filesystem/operations.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = boost::filesystem;

namespace vantora::cli {

WorkflowLock::~WorkflowLock() {
  if (m_fd >= 0) {
    ::close(m_fd);
  }
}

bool WorkflowLock::acquire(const path& workflowFile, std::string& error) {
  const int fd = ::open(workflowFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "Cannot open the workflow " + toString(workflowFile) + ": " + std::strerror(errno) + ".";
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    ::close(fd);
    error = reason == EWOULDBLOCK
              ? "Another run of the workflow " + toString(workflowFile) + " is under way; wait for it to end."
              : "Cannot lock the workflow " + toString(workflowFile) + ": " + std::strerror(reason) + ".";
    return false;
  }
  m_fd = fd;
  return true;
}

namespace {

  constexpr std::string_view setAside = ".cleared-outputs-";
  constexpr const char* runLogName = "run.log";

  // Moves what of `names` is in `home` into a new hidden folder there and
  // answers the folders to remove: that one and any a run left that ended
  // before its removal did. What cannot be moved stays where it is.
  std::vector<path> moveAside(const path& home, const std::vector<const char*>& names) {
    std::vector<path> folders;
    boost::system::error_code ec;
    for (fs::directory_iterator it(home, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().filename().string().rfind(setAside, 0) == 0) {
        folders.push_back(it->path());
      }
    }
    const path aside = home / fs::unique_path(std::string(setAside) + "%%%%-%%%%-%%%%");
    if (!fs::create_directory(aside, ec) || ec) {
      return folders;
    }
    folders.push_back(aside);
    for (const char* name : names) {
      if (fs::exists(fs::symlink_status(home / name, ec))) {
        fs::rename(home / name, aside / name, ec);
      }
    }
    return folders;
  }

}  // namespace

void OldOutputs::wait() {
  if (m_removal.joinable()) {
    m_removal.join();
  }
}

bool clearRunFolder(const path& folder, bool makeReports, std::string& error, OldOutputs* old) {
  boost::system::error_code ec;
  const path home = fs::canonical(folder, ec);
  if (ec) {
    error = "Cannot read the folder " + toString(folder) + ": " + ec.message() + ".";
    return false;
  }
  // Every run begins its run/ with a run log: without one, what run/ and
  // reports/ hold was put there by someone else, and stays.
  const bool earlierRun = fs::is_regular_file(home / "run" / runLogName, ec);
  const char* const outputs[] = {"run", "reports"};
  for (const char* name : outputs) {
    const path target = home / name;
    const auto status = fs::symlink_status(target, ec);
    if (fs::is_symlink(status)) {
      error = "Refusing to run: " + toString(target) + " is a link; remove it and run again.";
      return false;
    }
    if (!fs::exists(status)) {
      continue;
    }
    const path real = fs::canonical(target, ec);
    if (ec || real.parent_path() != home) {
      error = "Refusing to run: " + toString(target) + " leads outside the workflow's folder.";
      return false;
    }
  }
  // Checked once no link is about, so that `target` is what it names.
  for (const char* name : outputs) {
    const path target = home / name;
    const auto status = fs::symlink_status(target, ec);
    if (!earlierRun && fs::exists(status) && (!fs::is_directory(status) || !fs::is_empty(target, ec))) {
      error = "Refusing to run: " + toString(target) + " holds files no run wrote (run/ has no " + runLogName
              + "). A run empties run/ and reports/ beside the workflow: move them elsewhere and run again.";
      return false;
    }
  }
  if (old) {
    old->wait();
    old->m_removal = std::thread([folders = moveAside(home, {"out.vtw", "run", "reports"})] {
      boost::system::error_code ignored;
      for (const auto& folder : folders) {
        fs::remove_all(folder, ignored);
      }
    });
  }
  for (const char* name : {"out.vtw", "run", "reports"}) {
    fs::remove_all(home / name, ec);
    if (ec) {
      error = "Cannot remove " + toString(home / name) + ": " + ec.message() + ".";
      return false;
    }
  }
  std::vector<const char*> made = {"run"};
  if (makeReports) {
    made.push_back("reports");
  }
  for (const char* name : made) {
    fs::create_directory(home / name, ec);
    if (ec) {
      error = "Cannot create " + toString(home / name) + ": " + ec.message() + ".";
      return false;
    }
  }
  // The run's log, empty until the run ends, marks run/ as a run's from the
  // start, even should the run be killed.
  std::ofstream log((home / "run" / runLogName).string(), std::ios::binary);
  if (!log) {
    error = "Cannot create " + toString(home / "run" / runLogName) + ".";
    return false;
  }
  return true;
}

}  // namespace vantora::cli
