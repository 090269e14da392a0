#include "WorkflowFolder.hpp"

#include <roriruveru/core/Json.hpp>
#include <roriruveru/workflow/filetypes/RunOutputs.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = boost::filesystem;

namespace vantora::cli {

namespace {

  constexpr std::string_view setAside = ".cleared-outputs-";
  constexpr const char* runLogName = "run.log";
  constexpr const char* nothingDone = "Nothing was run or removed.";

  // Whether `folder` holds only what moveAside moves: a folder of the user's
  // that merely bears the prefix is not the runner's to remove.
  bool holdsOnly(const path& folder, const std::vector<const char*>& names) {
    boost::system::error_code ec;
    if (!fs::is_directory(fs::symlink_status(folder, ec))) {
      return false;
    }
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (std::none_of(names.begin(), names.end(), [&](const char* moved) { return name == moved; })) {
        return false;
      }
    }
    return !ec;
  }

  // Moves what of `names` is in `home` into a new hidden folder there and
  // answers the folders to remove: that one and any a run left that ended
  // before its removal did. What cannot be moved stays where it is.
  std::vector<path> moveAside(const path& home, const std::vector<const char*>& names) {
    std::vector<path> folders;
    boost::system::error_code ec;
    for (fs::directory_iterator it(home, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().filename().string().rfind(setAside, 0) == 0 && holdsOnly(it->path(), names)) {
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

  bool processRuns(long process) {
    return process > 0 && (::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM);
  }

}  // namespace

void OldOutputs::wait() {
  if (m_removal.joinable()) {
    m_removal.join();
  }
}

WorkflowFolder::WorkflowFolder(const path& workflowFile)
  : m_workflowFile(workflowFile), m_folder(workflowFile.parent_path()) {}

WorkflowFolder::~WorkflowFolder() {
  if (m_lock >= 0) {
    ::close(m_lock);
  }
}

std::optional<std::string> WorkflowFolder::refusal() const {
  // Named so, or reached through a link.
  boost::system::error_code ec;
  if (m_workflowFile.filename() != "out.vtw" && !fs::equivalent(m_workflowFile, m_folder / "out.vtw", ec)) {
    return std::nullopt;
  }
  return toString(m_workflowFile)
         + " is what an earlier run in its folder wrote, and a run there replaces it: give -w the workflow that "
           "run came from. "
         + nothingDone;
}

bool WorkflowFolder::lock(std::string& error) {
  // The folder itself is locked, so that no lock file is ever left behind,
  // and two workflows in one folder, which share its outputs, never run at once.
  const int fd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = "Cannot open the folder " + toString(m_folder) + ": " + std::strerror(errno) + ".";
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    ::close(fd);
    if (reason != EWOULDBLOCK) {
      error = "Cannot lock the folder " + toString(m_folder) + ": " + std::strerror(reason) + ".";
      return false;
    }
    // The run under way marks its run/ once it has cleared it: until then it is not known by name.
    const auto running = RunOutputs(m_folder).markedRun();
    error = "Another run is under way in " + toString(m_folder)
            + (running && processRuns(running->process)
                 ? ": the workflow " + toString(running->workflow) + " (process " + std::to_string(running->process)
                     + ")"
                 : std::string())
            + ". Wait for it to end, or stop it, and run again. " + nothingDone;
    return false;
  }
  m_lock = fd;
  return true;
}

std::optional<std::string> WorkflowFolder::notAWorkflow(const std::string& text) {
  const auto parsed = parseJson(text);
  if (parsed && parsed->isObject()) {
    std::string keys;
    for (const auto& key : WorkflowJSON::keys()) {
      if (parsed->isMember(key)) {
        return std::nullopt;
      }
      keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    }
    return "it holds none of a workflow's keys (" + keys + ")";
  }
  std::string why;
  WorkflowJSON::fromString(text, &why);
  return why;
}

std::string WorkflowFolder::forgetEarlierResult() const {
  if (m_workflowFile.extension() != ".vtw" || !RunOutputs(m_folder).hasRunResult()) {
    return nothingDone;
  }
  const path result = m_folder / "out.vtw";
  boost::system::error_code ec;
  fs::remove(result, ec);
  if (ec) {
    return "Nothing was run, but the earlier result " + toString(result) + " cannot be removed (" + ec.message()
           + "): it does not tell how this workflow ran.";
  }
  return "Nothing was run; the earlier result " + toString(result)
         + " was removed, as it no longer tells how this workflow ran.";
}

bool WorkflowFolder::clear(bool makeReports, std::string& error, OldOutputs* old) const {
  boost::system::error_code ec;
  const path home = fs::canonical(m_folder, ec);
  if (ec) {
    error = "Cannot read the folder " + toString(m_folder) + ": " + ec.message() + ".";
    return false;
  }
  const auto strangers = RunOutputs(home).strangers();
  if (!strangers.empty()) {
    error = "Refusing to run: ";
    for (const auto& stranger : strangers) {
      error += (&stranger == &strangers.front() ? "" : "; ") + toString(stranger.location) + " " + stranger.why;
    }
    error += ". A run replaces run/, reports/ and out.vtw beside the workflow only where a run made them: move "
             "these elsewhere and run again. ";
    error += nothingDone;
    return false;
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
  // Each folder is marked before anything else goes into it, so that it
  // is known for a run's even should the run be killed.
  for (const char* name : made) {
    fs::create_directory(home / name, ec);
    if (ec) {
      error = "Cannot create " + toString(home / name) + ": " + ec.message() + ".";
      return false;
    }
    if (!RunOutputs::mark(home / name, m_workflowFile, static_cast<long>(::getpid()), error)) {
      return false;
    }
  }
  // The run's log, empty until the run ends.
  std::ofstream log((home / "run" / runLogName).string(), std::ios::binary);
  if (!log) {
    error = "Cannot create " + toString(home / "run" / runLogName) + ".";
    return false;
  }
  return true;
}

}  // namespace vantora::cli
