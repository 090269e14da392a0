#include <roriruveru/model/core/ModelFiles.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>

#include <roriruveru/core/AtomicFile.hpp>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#ifndef _WIN32
#  include <fcntl.h>
#  include <sys/file.h>
#  include <sys/stat.h>
#  include <unistd.h>
#endif

namespace fs = boost::filesystem;

namespace vantora {

namespace {

  constexpr const char* logChannel = "vantora.model.ModelFiles";

  const char* const resourcesDirName = "resources";
  const char* const workflowFileName = "workflow.vtw";
  const char* const layoutDirs[] = {"files", "run", "reports"};

  void logError(const std::string& message) {
    logFree(Error, logChannel, message);
  }

  // A name beside `p` that nothing uses yet; dot-prefixed so that file
  // browsers hide it while it exists.
  path freshSibling(const path& p, const std::string& purpose) {
    const path model = "." + p.filename().string() + "." + purpose + "-%%%%-%%%%-%%%%";
    for (int attempt = 0; attempt < 100; ++attempt) {
      boost::system::error_code nameError;
      path candidate = p.parent_path() / fs::unique_path(model, nameError);
      boost::system::error_code statusError;
      if (!nameError && !fs::exists(fs::symlink_status(candidate, statusError))) {
        return candidate;
      }
    }
    return {};
  }

  // Copies the content of `from` into `to` (created when missing). Symbolic
  // links are copied as links and never followed.
  bool copyFolderContents(const path& from, const path& to, std::string& error) {
    boost::system::error_code ec;
    fs::create_directories(to, ec);
    if (ec) {
      error = "cannot create " + toString(to) + ": " + ec.message();
      return false;
    }
    fs::recursive_directory_iterator it(from, fs::directory_options::none, ec);
    const fs::recursive_directory_iterator end;
    for (; !ec && it != end; it.increment(ec)) {
      const path source = it->path();
      // Lexical, so that links on the way are not resolved.
      const path target = to / source.lexically_relative(from);
      const auto status = fs::symlink_status(source, ec);
      if (ec) {
        break;
      }
      if (fs::is_symlink(status)) {
        fs::remove(target, ec);
        ec.clear();
        fs::copy_symlink(source, target, ec);
      } else if (fs::is_directory(status)) {
        fs::create_directories(target, ec);
      } else if (fs::is_regular_file(status)) {
        fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
      }
      if (ec) {
        error = "cannot copy " + toString(source) + " to " + toString(target) + ": " + ec.message();
        return false;
      }
    }
    if (ec) {
      error = "cannot copy " + toString(from) + ": " + ec.message();
      return false;
    }
    return true;
  }

  const char* const tempDirPrefix = "vantora-model-";
  const char* const ownerFileName = ".owner";

  // The owner files this process holds open, by the folder they are in.
  struct ClaimedFolders
  {
    std::mutex mutex;
    std::map<std::string, int> files;
  };

  ClaimedFolders& claimedFolders() {
    static ClaimedFolders claimed;
    return claimed;
  }

  // Marks `folder` as this process's with a lock on a file in it, which the
  // system lets go of however the process ends, a kill included.
  void claimFolder(const path& folder) {
#ifndef _WIN32
    const int fd = ::open((folder / ownerFileName).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      return;
    }
    // A look from another start holds the lock only for a moment.
    if (::flock(fd, LOCK_EX) != 0) {
      ::close(fd);
      return;
    }
    // Written once locked: an empty owner file is one still being claimed.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::write(fd, pid.data(), pid.size()) < 0) {
      logError("cannot mark the model folder " + toString(folder) + " as this program's");
    }
    const std::lock_guard lock(claimedFolders().mutex);
    claimedFolders().files[folder.string()] = fd;
#else
    (void)folder;
#endif
  }

  void releaseFolder(const path& folder) {
#ifndef _WIN32
    const std::lock_guard lock(claimedFolders().mutex);
    const auto it = claimedFolders().files.find(folder.string());
    if (it != claimedFolders().files.end()) {
      ::close(it->second);
      claimedFolders().files.erase(it);
    }
#else
    (void)folder;
#endif
  }

  // Whether `folder` is a model folder of this user whose owner has ended:
  // a real folder (no link) with an owner file that is written and that
  // nobody holds any more. A folder whose owner cannot be told stays.
  bool abandoned(const path& folder) {
#ifndef _WIN32
    struct stat info
    {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
      return false;
    }
    const int fd = ::open((folder / ownerFileName).c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
      return false;
    }
    bool ended = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      struct stat owner
      {};
      ended = ::fstat(fd, &owner) == 0 && S_ISREG(owner.st_mode) && owner.st_size > 0;
    }
    // Closing lets go of the lock too.
    ::close(fd);
    return ended;
#else
    (void)folder;
    return false;
#endif
  }

  path createTempDir() {
    boost::system::error_code ec;
    const path base = fs::temp_directory_path(ec);
    if (ec) {
      throw Exception("no temporary folder: " + ec.message());
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
      boost::system::error_code nameError;
      const path candidate =
        base / fs::unique_path(std::string(tempDirPrefix) + "%%%%-%%%%-%%%%-%%%%", nameError);
      if (nameError) {
        continue;
      }
      ec.clear();
      if (fs::create_directory(candidate, ec) && !ec) {
        // Other users of the machine have no business in an open model.
        fs::permissions(candidate, fs::perms::owner_all, ec);
        claimFolder(candidate);
        return candidate;
      }
    }
    throw Exception("cannot create a model folder in " + toString(base));
  }

}  // namespace

std::string modelFileExtension() {
  return "vtm";
}

path getCompanionFolder(const path& modelPath) {
  if (modelPath.empty() || !modelPath.has_filename()) {
    return {};
  }
  if (!modelPath.has_extension() || modelPath.extension() == ".") {
    path folder = modelPath;
    folder += "_files";
    return folder;
  }
  return modelPath.parent_path() / modelPath.stem();
}

namespace model {

  namespace {

    path makeModelTempDir(const path& companionFolder) {
      const path tempDir = createTempDir();
      const path resources = tempDir / resourcesDirName;
      boost::system::error_code ec;
      if (!companionFolder.empty() && fs::is_directory(companionFolder, ec)) {
        std::string error;
        if (!copyFolderContents(companionFolder, resources, error)) {
          // The model itself is loaded; it opens without the missing files.
          logError("cannot copy the companion folder into the model folder: " + error);
        }
      }
      for (const char* dir : layoutDirs) {
        fs::create_directories(resources / dir, ec);
        if (ec) {
          removeModelTempDir(tempDir);
          throw Exception("cannot create " + toString(resources / dir) + ": " + ec.message());
        }
      }
      return tempDir;
    }

    // A workflow saved with the model becomes the model's; otherwise the
    // model's own workflow is written there, so that it lives in the folder.
    path settleWorkflow(const Model& model, const path& tempDir) {
      const path workflowPath = tempDir / resourcesDirName / workflowFileName;
      boost::system::error_code ec;
      if (fs::exists(workflowPath, ec)) {
        if (auto saved = WorkflowJSON::load(workflowPath)) {
          Model(model).setWorkflowJSON(*saved);
          return tempDir;
        }
        logError("the saved workflow " + toString(workflowPath) + " cannot be read; the model's workflow replaces it");
      }
      if (!model.workflowJSON().saveAs(workflowPath)) {
        removeModelTempDir(tempDir);
        throw Exception("cannot write " + toString(workflowPath));
      }
      return tempDir;
    }

  }  // namespace

  path initializeModel(const Model& model) {
    return settleWorkflow(model, makeModelTempDir(path()));
  }

  path initializeModel(const Model& model, const path& savePath) {
    const path tempDir = settleWorkflow(model, makeModelTempDir(getCompanionFolder(savePath)));
    // A run simulates the model as last saved, so the workflow's seed is the model file.
    WorkflowJSON workflow = model.workflowJSON();
    if (!savePath.empty() && workflow.setSeedFile(completeAndNormalize(savePath)) && !workflow.save()) {
      logError("cannot write the workflow " + toString(tempDir / resourcesDirName / workflowFileName));
    }
    return tempDir;
  }

  namespace {

    SaveFaultHook& saveFaultHook() {
      static SaveFaultHook hook;
      return hook;
    }

    // Whether the step may go ahead; a test's hook may make it fail.
    bool stepAllowed(SaveStep step) {
      const auto& hook = saveFaultHook();
      return !hook || hook(step);
    }

    bool renameStep(SaveStep step, const path& from, const path& to, std::string& error) {
      boost::system::error_code ec;
      if (!stepAllowed(step)) {
        ec = boost::system::errc::make_error_code(boost::system::errc::io_error);
      } else {
        fs::rename(from, to, ec);
      }
      if (ec) {
        error = "cannot move " + toString(from) + " to " + toString(to) + ": " + ec.message();
        return false;
      }
      return true;
    }

    // ".office.vtm.saving-1a2b-3c4d-5e6f" beside "office.vtm": what freshSibling
    // makes for `target`, and what a crash may leave behind.
    bool isLeftoverOf(const std::string& entry, const path& target, const std::string& purpose) {
      const std::string prefix = "." + target.filename().string() + "." + purpose + "-";
      if (entry.size() != prefix.size() + 14 || entry.compare(0, prefix.size(), prefix) != 0) {
        return false;
      }
      for (std::size_t i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        const bool dash = (i - prefix.size()) % 5 == 4;
        if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) {
          return false;
        }
      }
      return true;
    }

    // A save cut short by a crash leaves its staged copies, and perhaps the
    // old file or folder moved aside, beside the targets; the save that
    // follows replaces both targets anyway, so they all go.
    void clearLeftovers(const path& folder, const std::vector<path>& targets) {
      boost::system::error_code ec;
      std::vector<path> leftovers;
      for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const auto& target : targets) {
          if (isLeftoverOf(name, target, "saving") || isLeftoverOf(name, target, "old")) {
            leftovers.push_back(it->path());
            break;
          }
        }
      }
      for (const auto& leftover : leftovers) {
        fs::remove_all(leftover, ec);
        if (ec) {
          logFree(Warn, logChannel, "cannot remove " + toString(leftover) + " of an earlier save: " + ec.message());
        }
      }
    }

    // Model file and companion folder replaced as one: both new ones are
    // staged first, the old ones moved aside, the new ones moved in; any
    // failure moves everything back.
    class SaveTransaction
    {
     public:
      SaveTransaction(const path& modelPath, const path& companion) : m_modelPath(modelPath), m_companion(companion) {}
      SaveTransaction(const SaveTransaction&) = delete;
      SaveTransaction& operator=(const SaveTransaction&) = delete;
      ~SaveTransaction() { rollBack(); }

      bool stageFile(const Model& model, std::string& error) {
        m_stagedFile = freshSibling(m_modelPath, "saving");
        if (m_stagedFile.empty()) {
          error = "cannot find a free name beside " + toString(m_modelPath);
          return false;
        }
        if (!stepAllowed(SaveStep::WriteFile)) {
          error = "cannot write " + toString(m_stagedFile);
          return false;
        }
        return saveVtmFile(model, m_stagedFile, &error);
      }

      bool stageFolder(const path& resources, std::string& error) {
        m_stagedFolder = freshSibling(m_companion, "saving");
        if (m_stagedFolder.empty()) {
          error = "cannot find a free name beside " + toString(m_companion);
          return false;
        }
        if (!stepAllowed(SaveStep::CopyFolder)) {
          error = "cannot copy " + toString(resources);
          return false;
        }
        return copyFolderContents(resources, m_stagedFolder, error);
      }

      bool commit(std::string& error) {
        if (!moveAside(SaveStep::MoveFileAside, m_modelPath, m_fileAside, error)
            || (!m_stagedFolder.empty() && !moveAside(SaveStep::MoveFolderAside, m_companion, m_folderAside, error))) {
          return false;
        }
        if (!renameStep(SaveStep::MoveFileIn, m_stagedFile, m_modelPath, error)) {
          return false;
        }
        m_fileIn = true;
        if (!m_stagedFolder.empty()) {
          if (!renameStep(SaveStep::MoveFolderIn, m_stagedFolder, m_companion, error)) {
            return false;
          }
          m_folderIn = true;
        }
        syncFolder(m_modelPath.has_parent_path() ? m_modelPath.parent_path() : path("."));
        m_committed = true;
        removeQuietly(m_fileAside);
        removeQuietly(m_folderAside);
        return true;
      }

     private:
      bool moveAside(SaveStep step, const path& target, path& aside, std::string& error) {
        boost::system::error_code ec;
        if (!fs::exists(fs::symlink_status(target, ec))) {
          return true;
        }
        aside = freshSibling(target, "old");
        if (aside.empty()) {
          error = "cannot find a free name beside " + toString(target);
          return false;
        }
        if (!renameStep(step, target, aside, error)) {
          aside.clear();
          return false;
        }
        return true;
      }

      static void removeQuietly(const path& p) {
        if (p.empty()) {
          return;
        }
        boost::system::error_code ec;
        fs::remove_all(p, ec);
        if (ec) {
          logFree(Warn, logChannel, "cannot remove " + toString(p) + ": " + ec.message());
        }
      }

      // Back to the state before the save: new ones out, old ones back in.
      void rollBack() {
        if (m_committed) {
          return;
        }
        boost::system::error_code ec;
        if (m_folderIn) {
          fs::rename(m_companion, m_stagedFolder, ec);
        }
        if (m_fileIn) {
          fs::rename(m_modelPath, m_stagedFile, ec);
        }
        for (const auto& [aside, target] : {std::pair(m_folderAside, m_companion), std::pair(m_fileAside, m_modelPath)}) {
          if (!aside.empty()) {
            fs::rename(aside, target, ec);
            if (ec) {
              logError("cannot move " + toString(aside) + " back to " + toString(target) + ": " + ec.message());
            }
          }
        }
        removeQuietly(m_stagedFolder);
        removeQuietly(m_stagedFile);
      }

      path m_modelPath;
      path m_companion;
      path m_stagedFile;
      path m_stagedFolder;
      path m_fileAside;
      path m_folderAside;
      bool m_fileIn = false;
      bool m_folderIn = false;
      bool m_committed = false;
    };

  }  // namespace

  void setSaveFaultHook(SaveFaultHook hook) {
    saveFaultHook() = std::move(hook);
  }

  bool saveModel(const Model& model, const path& modelPath, const path& tempDir) {
    const auto fail = [&](const std::string& reason) {
      logError("cannot save the model to " + toString(modelPath) + ": " + reason);
      return false;
    };
    if (modelPath.empty() || !modelPath.has_filename()) {
      return fail("no file name");
    }
    boost::system::error_code ec;
    if (fs::is_directory(modelPath, ec)) {
      return fail("it is a folder");
    }
    const path folder = modelPath.has_parent_path() ? modelPath.parent_path() : path(".");
    if (!fs::is_directory(folder, ec)) {
      return fail("there is no folder " + toString(folder));
    }
    const path companion = getCompanionFolder(modelPath);
    clearLeftovers(folder, {modelPath, companion});
    const auto companionStatus = fs::symlink_status(companion, ec);
    if (fs::exists(companionStatus) && !fs::is_directory(companionStatus)) {
      // Never replace a file of the user's by the companion folder.
      return fail(toString(companion) + " exists and is not a folder");
    }

    const path resources = tempDir.empty() ? path() : tempDir / resourcesDirName;
    WorkflowJSON workflow = model.workflowJSON();
    if (const auto workflowPath = workflow.vtwPath(); workflowPath && !resources.empty() && pathBeginsWith(resources, *workflowPath)) {
      workflow.setSeedFile(completeAndNormalize(modelPath));
      if (!workflow.save()) {
        return fail("cannot write the workflow " + toString(*workflowPath));
      }
    }
    // Both new ones are complete before either old one is touched.
    SaveTransaction save(modelPath, companion);
    std::string error;
    if (!save.stageFile(model, error)) {
      return fail(error);
    }
    if (!resources.empty() && fs::is_directory(resources, ec) && !save.stageFolder(resources, error)) {
      return fail(error);
    }
    if (!save.commit(error)) {
      return fail(error);
    }
    return true;
  }

  void removeModelTempDir(const path& tempDir) {
    // Guard against a caller that lost its folder: never wipe a root.
    if (tempDir.empty() || !tempDir.has_relative_path()) {
      return;
    }
    boost::system::error_code ec;
    fs::remove_all(tempDir, ec);
    if (ec) {
      logError("cannot remove the model folder " + toString(tempDir) + ": " + ec.message());
    }
    releaseFolder(tempDir);
  }

  std::vector<path> removeAbandonedModelTempDirs() {
    std::vector<path> removed;
    boost::system::error_code ec;
    const path base = fs::temp_directory_path(ec);
    if (ec) {
      return removed;
    }
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
      const path folder = it->path();
      if (folder.filename().string().rfind(tempDirPrefix, 0) != 0 || !abandoned(folder)) {
        continue;
      }
      boost::system::error_code removal;
      fs::remove_all(folder, removal);
      if (removal) {
        logError("cannot remove the abandoned model folder " + toString(folder) + ": " + removal.message());
      } else {
        removed.push_back(folder);
      }
    }
    return removed;
  }

}  // namespace model
}  // namespace vantora
