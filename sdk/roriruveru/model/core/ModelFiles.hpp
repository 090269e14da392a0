#ifndef RORIRUVERU_MODEL_MODELFILES_HPP
#define RORIRUVERU_MODEL_MODELFILES_HPP

// The model file on disk and the folders that go with it. An open model works
// in a temporary folder whose "resources" folder mirrors the companion folder
// beside the model file: "workflow.vtw", "files/", and the runner's "run/" and
// "reports/". Saving writes the model file and replaces the companion folder
// by a copy of "resources"; opening copies the companion folder back in.

#include <roriruveru/core/Path.hpp>

#include <functional>
#include <string>
#include <vector>

namespace vantora {

// "vtm", without the dot.
std::string modelFileExtension();

// The folder beside `modelPath` named like it without its extension
// ("/a/plant.vtm" -> "/a/plant"); a path without extension gets "_files"
// appended instead, so that the folder never takes the file's own name.
path getCompanionFolder(const path& modelPath);

namespace model {

  class Model;

  // Creates a fresh temporary folder (readable by the owner only) with
  // "resources/workflow.vtw", "resources/files", "resources/run" and
  // "resources/reports", makes the model's workflow live there, and answers
  // the folder. Throws vantora::Exception when no folder can be made.
  path initializeModel(const Model& model);

  // As above, and first copies the companion folder of `savePath` into
  // "resources" when it exists; a workflow found there becomes the model's.
  path initializeModel(const Model& model, const path& savePath);

  // Writes the model file and replaces its companion folder by a copy of the
  // temporary folder's "resources", as one change: both are made beside
  // their targets, the old ones are moved aside and the new ones moved in,
  // and any failure moves the old ones back, so a failed save leaves the old
  // file and the old companion folder whole. What an earlier save cut short
  // by a crash left beside them is cleared first. False on any failure (logged).
  bool saveModel(const Model& model, const path& modelPath, const path& tempDir);

  // The file system steps of a save, in order; tests make one fail through
  // setSaveFaultHook to check that the save then changes nothing.
  enum class SaveStep
  {
    WriteFile,
    CopyFolder,
    MoveFileAside,
    MoveFolderAside,
    MoveFileIn,
    MoveFolderIn
  };
  // `hook` answers false for a step that is to fail; an empty hook ends it.
  using SaveFaultHook = std::function<bool(SaveStep step)>;
  void setSaveFaultHook(SaveFaultHook hook);

  // Deletes the folder with everything in it; errors are logged, not thrown.
  void removeModelTempDir(const path& tempDir);

  // A temporary folder is its process's for as long as the process runs; a
  // process that was killed leaves its folders behind. This removes the
  // folders of the system's temporary folder whose owner has ended, and
  // answers them. A folder in use, another user's, or one whose owner cannot
  // be told (made by an older release) stays.
  std::vector<path> removeAbandonedModelTempDirs();

}  // namespace model
}  // namespace vantora

#endif  // RORIRUVERU_MODEL_MODELFILES_HPP
