/*
 * Manages the files of an open model: a temporary folder whose resources subfolder holds the
 * working files, and on disk a model file with a companion folder beside it. initializeModel makes
 * the temporary folder, fills it from the companion folder and settles the workflow; its result is
 * the tempDir that saveModel and removeModelTempDir expect. saveModel goes the other way: it
 * stages a copy of the resources, writes the model file and then swaps the staged folder in.
 * Opening throws when the folder cannot be set up, while saving logs the reason and returns false.
 */
#include <roriruveru/model/ModelFiles.hpp>

#include <roriruveru/model/Model.hpp>
#include <roriruveru/utilities/core/Exception.hpp>
#include <roriruveru/utilities/core/Logger.hpp>
#include <roriruveru/utilities/filetypes/WorkflowJSON.hpp>
#include <roriruveru/utilities/idf/VtmWorkspace.hpp>

#include <boost/filesystem/operations.hpp>

namespace fs = boost::filesystem;

namespace vantora {

namespace {

  constexpr const char* logChannel = "vantora.model.ModelFiles";

  const char* const resourcesDirName = "resources";
  const char* const workflowFileName = "workflow.vtw";
  // Created in the resources of every opened model, whether or not the companion folder had them.
  const char* const layoutDirs[] = {"files", "run", "reports"};

  void logError(const std::string& message) {
    logFree(Error, logChannel, message);
  }

  // A name beside `p` that nothing uses yet; dot-prefixed so that file
  // browsers hide it while it exists.
  path freshSibling(const path& p, const std::string& purpose) {
    // For a folder named house and the purpose saving this gives .house.saving- followed by random
    // hex digits. A sibling shares the parent folder, so it can later be renamed into place
    // without copying.
    const path model = "." + p.filename().string() + "." + purpose + "-%%%%-%%%%-%%%%";
    for (int attempt = 0; attempt < 100; ++attempt) {
      boost::system::error_code nameError;
      path candidate = p.parent_path() / fs::unique_path(model, nameError);
      boost::system::error_code statusError;
      // symlink_status looks at the name itself, so a dangling link also counts as taken.
      if (!nameError && !fs::exists(fs::symlink_status(candidate, statusError))) {
        return candidate;
      }
    }
    // An empty path means that no free name was found in 100 attempts; callers must test for it.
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
    // A folder is visited before its contents, so the target folder exists by the time its files
    // are copied. Entries that are neither link, folder nor regular file are skipped without an
    // error.
    for (; !ec && it != end; it.increment(ec)) {
      const path source = it->path();
      // Lexical, so that links on the way are not resolved.
      const path target = to / source.lexically_relative(from);
      const auto status = fs::symlink_status(source, ec);
      if (ec) {
        break;
      }
      if (fs::is_symlink(status)) {
        // copy_symlink does not overwrite, so an earlier target goes first. An error of the
        // removal is dropped because the copy then reports the obstacle itself.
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
    // Reached with an error when opening the folder, stepping through it or reading a status
    // failed; copy errors have returned above with the entry's name.
    if (ec) {
      error = "cannot copy " + toString(from) + ": " + ec.message();
      return false;
    }
    return true;
  }

  // Puts the finished folder `staged` in place of `target`; an old `target`
  // is moved aside first and restored when the swap fails.
  bool swapFolderIn(const path& staged, const path& target, std::string& error) {
    boost::system::error_code ec;
    path aside;
    // On a first save there is no target, aside stays empty and only the second rename runs.
    if (fs::exists(fs::symlink_status(target, ec))) {
      aside = freshSibling(target, "old");
      if (aside.empty()) {
        error = "cannot find a free temporary name beside " + toString(target);
        return false;
      }
      // A folder cannot be renamed onto a non-empty one, so the old one must leave its name first.
      fs::rename(target, aside, ec);
      if (ec) {
        error = "cannot move " + toString(target) + " aside: " + ec.message();
        return false;
      }
    }
    fs::rename(staged, target, ec);
    if (ec) {
      error = "cannot move the new companion folder to " + toString(target) + ": " + ec.message();
      if (!aside.empty()) {
        // The restore has its own error code; the failed swap is what the caller gets to hear.
        boost::system::error_code ignored;
        fs::rename(aside, target, ignored);
      }
      return false;
    }
    if (!aside.empty()) {
      // The new folder is already in place here, so a leftover old one is worth a warning but does
      // not fail the save.
      fs::remove_all(aside, ec);
      if (ec) {
        logFree(Warn, logChannel, "cannot remove the old companion folder " + toString(aside) + ": " + ec.message());
      }
    }
    return true;
  }

  path createTempDir() {
    boost::system::error_code ec;
    const path base = fs::temp_directory_path(ec);
    if (ec) {
      throw Exception("no temporary folder: " + ec.message());
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
      boost::system::error_code nameError;
      const path candidate = base / fs::unique_path("vantora-model-%%%%-%%%%-%%%%-%%%%", nameError);
      if (nameError) {
        continue;
      }
      ec.clear();
      // create_directory returns false for a name that already exists, so the creation itself
      // claims the name and a collision leads to another attempt.
      if (fs::create_directory(candidate, ec) && !ec) {
        // Other users of the machine have no business in an open model.
        fs::permissions(candidate, fs::perms::owner_all, ec);
        return candidate;
      }
    }
    throw Exception("cannot create a model folder in " + toString(base));
  }

}  // namespace

std::string modelFileExtension() {
  return "vtm";
}

// With an extension the folder is the stem: dir/house.vtm gives dir/house, and a.b.vtm gives a.b.
// Without one the stem would be the model file itself, so dir/house gives dir/house_files. A path
// without a file name gives an empty path, which makeModelTempDir takes as no companion.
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
      // Runs after the copy, so it only adds what the companion folder lacked, and it creates
      // resources itself when nothing was copied.
      for (const char* dir : layoutDirs) {
        fs::create_directories(resources / dir, ec);
        if (ec) {
          // The caller has not received the path yet and could not clean up, so the folder is
          // removed before the throw.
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
      // Needs the companion files already in place, since a saved workflow arrives with them. An
      // unreadable one is logged and then overwritten below.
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

  // Without a save path there is no companion folder, so the resources start with the empty layout
  // and the model's own workflow.
  path initializeModel(const Model& model) {
    return settleWorkflow(model, makeModelTempDir(path()));
  }

  path initializeModel(const Model& model, const path& savePath) {
    return settleWorkflow(model, makeModelTempDir(getCompanionFolder(savePath)));
  }

  // The checks come first and change nothing on disk. After them the order matters: workflow,
  // staged copy, model file, folder swap, so that a failure up to the model file leaves the old
  // companion folder as it was.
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
    // A bare file name has no parent path and stands for the current folder.
    const path folder = modelPath.has_parent_path() ? modelPath.parent_path() : path(".");
    if (!fs::is_directory(folder, ec)) {
      return fail("there is no folder " + toString(folder));
    }
    const path companion = getCompanionFolder(modelPath);
    // The status is that of the entry itself, so a symbolic link to a folder does not pass as a
    // folder and the save is refused.
    const auto companionStatus = fs::symlink_status(companion, ec);
    if (fs::exists(companionStatus) && !fs::is_directory(companionStatus)) {
      // Never replace a file of the user's by the companion folder.
      return fail(toString(companion) + " exists and is not a folder");
    }

    // The companion copy, which can fail slowly, is made before the old file
    // is touched; the model file itself is replaced in one rename.
    const path resources = tempDir.empty() ? path() : tempDir / resourcesDirName;
    // The workflow is written before the resources are copied, so the staged folder holds its
    // current state. One whose file lies outside the resources is not written here.
    const WorkflowJSON workflow = model.workflowJSON();
    if (const auto workflowPath = workflow.vtwPath();
        workflowPath && !resources.empty() && pathBeginsWith(resources, *workflowPath) && !workflow.save()) {
      return fail("cannot write the workflow " + toString(*workflowPath));
    }
    // Stays empty when there are no resources to save; the companion folder is then left alone.
    path staged;
    if (!resources.empty() && fs::is_directory(resources, ec)) {
      staged = freshSibling(companion, "saving");
      std::string error;
      if (staged.empty()) {
        return fail("cannot find a free name beside " + toString(companion));
      }
      if (!copyFolderContents(resources, staged, error)) {
        fs::remove_all(staged, ec);
        return fail(error);
      }
    }
    std::string error;
    if (!saveVtmFile(model, modelPath, &error)) {
      if (!staged.empty()) {
        fs::remove_all(staged, ec);
      }
      return fail(error);
    }
    // The model file has been written by now, so a failure here concerns the companion folder
    // only.
    if (!staged.empty() && !swapFolderIn(staged, companion, error)) {
      fs::remove_all(staged, ec);
      return fail(error);
    }
    return true;
  }

  // The root path / has no relative part and is left alone, while /tmp/x has tmp/x and is removed.
  // A folder that is already gone is no error, and a failure is only logged.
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
  }

}  // namespace model
}  // namespace vantora
