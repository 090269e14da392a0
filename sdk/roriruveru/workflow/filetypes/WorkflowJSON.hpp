#ifndef RORIRUVERU_UTILITIES_FILETYPES_WORKFLOWJSON_HPP
#define RORIRUVERU_UTILITIES_FILETYPES_WORKFLOWJSON_HPP

// The workflow file (.vtw): the seed model, the weather file, where files
// and measures are found, and the measure steps with their results. A
// handle: copies share one workflow. Relative paths are resolved against the
// workflow's root folder, which is the folder of the file unless it says
// otherwise. Steps are grouped by measure type: model, EnergyPlus, utility
// and reporting measures run in that order.

#include <roriruveru/workflow/measure/MeasureEnums.hpp>
#include <roriruveru/core/nano/Signal.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/workflow/filetypes/WorkflowStep.hpp>

#include <boost/optional.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vantora {

class QMXMeasure;
class UUID;

namespace detail {
  class WorkflowJSON_Impl;
}

// A member of a workflow file that no workflow reads: a misspelt key
// ("argument" for "arguments") or another program's. Loading drops it.
struct WorkflowUnknownKey
{
  std::string key;
  // The position of the step that holds it among the file's steps, from 0;
  // empty for a key of the workflow itself.
  boost::optional<std::size_t> step;
  // That step's measure folder; empty when it names none.
  std::string measureDirName;
};

class WorkflowJSON
{
 public:
  // A new empty workflow that has no file yet.
  WorkflowJSON();

  // Empty for a file that cannot be read, is not JSON or has the wrong shape,
  // with `whyNot` then saying which, when given: the member missing or of the
  // wrong kind, and for a step's, the step ("in step 2 (measure folder 'x'),
  // \"arguments\" is a list, not an object").
  static boost::optional<WorkflowJSON> load(const path& vtwPath, std::string* whyNot = nullptr);
  // As load, for the text of a workflow file; the result has no file yet.
  static boost::optional<WorkflowJSON> fromString(const std::string& text, std::string* whyNot = nullptr);
  // The text that save() writes. Stable: the same workflow gives the same text.
  std::string string() const;
  // A separate workflow with new steps of equal contents and no file.
  WorkflowJSON clone() const;

  // The keys a workflow file takes at its top level (MeasureStep::keys()
  // lists a step's).
  static const std::vector<std::string>& keys();
  // The members of the text that a workflow does not read: the workflow's,
  // then each step's, in the order of the keys' names. Found even where
  // load() refuses the text, so that a misspelt key can be named; none for
  // text that is no JSON object.
  static std::vector<WorkflowUnknownKey> unknownKeys(const std::string& text);

  // Writes to the workflow's file; false without one or when writing fails.
  bool save() const;
  // Writes to `vtwPath`, creating missing folders, and makes it the
  // workflow's file. A failed write changes nothing.
  bool saveAs(const path& vtwPath);
  boost::optional<path> vtwPath() const;
  // The root folder as written in the file; "." unless set.
  path rootDir() const;
  bool setRootDir(const path& rootDir);
  // Absolute and normal: relative roots are taken from the file's folder,
  // or from the current folder while there is no file.
  path absoluteRootDir() const;

  boost::optional<path> seedFile() const;
  bool setSeedFile(const path& seedFile);
  void resetSeedFile();
  boost::optional<path> weatherFile() const;
  bool setWeatherFile(const path& weatherFile);
  void resetWeatherFile();

  // Folders that hold the files the workflow names ("files" unless set).
  std::vector<path> filePaths() const;
  std::vector<path> absoluteFilePaths() const;
  bool addFilePath(const path& filePath);
  void resetFilePaths();
  // An absolute file that exists, or the first folder of absoluteFilePaths
  // that holds a relative one.
  boost::optional<path> findFile(const path& file) const;

  // Extra folders searched for measures, in order, before the workflow's own.
  std::vector<path> measurePaths() const;
  // The extra folders made absolute, then absoluteMeasureDir().
  std::vector<path> absoluteMeasurePaths() const;
  bool addMeasurePath(const path& measurePath);
  void resetMeasurePaths();
  // The workflow's own measures folder, where addMeasure puts copies.
  path absoluteMeasureDir() const;
  // The folder `measureDirName` in the first measure path that has it. A name
  // that is not a plain folder name is never resolved.
  boost::optional<path> findMeasure(const std::string& measureDirName) const;

  std::vector<WorkflowStep> workflowSteps() const;
  // Replaces every step; refuses a list that holds one step twice.
  bool setWorkflowSteps(const std::vector<WorkflowStep>& steps);
  void resetWorkflowSteps();
  // Handles onto the steps whose measure has this type, in workflow order.
  // A step's type is its measure's when the measure is found, else the type
  // it was last set with.
  std::vector<MeasureStep> getMeasureSteps(const MeasureType& measureType) const;
  // Replaces the steps of this type by `steps`, in that order, keeping the
  // other types' steps. Refuses a step listed twice or whose measure is of
  // another type.
  bool setMeasureSteps(const MeasureType& measureType, const std::vector<MeasureStep>& steps);

  // The measure of that UUID in the measure paths, searched in order.
  boost::optional<QMXMeasure> getQMXMeasureByUUID(const UUID& uuid) const;
  boost::optional<QMXMeasure> getQMXMeasure(const MeasureStep& step) const;
  // Copies `measure` into absoluteMeasureDir(). A copy already there with the
  // same UUID is replaced in its own folder, so the steps that name it run
  // the new version. Answers the copy; empty when the measure cannot be read,
  // the workflow has no file yet, or copying fails (then nothing changed).
  boost::optional<QMXMeasure> addMeasure(const QMXMeasure& measure);

  // "Success" or "Fail" once a run has ended.
  boost::optional<std::string> completedStatus() const;
  // Also stamps the completion time with the current time.
  void setCompletedStatus(const std::string& status);
  void resetCompletedStatus();
  // ISO 8601 in UTC ("2024-05-01T13:45:00Z").
  boost::optional<std::string> completedAt() const;

  // Fires after any change of the workflow's contents (paths, steps, the
  // steps' names, arguments and results, measure copies, status); the
  // workflow reads back the new state. Saving and loading do not fire it.
  Nano::Signal<void()>& onChange() const;

  // Same workflow, not equal contents.
  bool operator==(const WorkflowJSON& other) const { return m_impl == other.m_impl; }
  bool operator!=(const WorkflowJSON& other) const { return m_impl != other.m_impl; }

 private:
  explicit WorkflowJSON(std::shared_ptr<detail::WorkflowJSON_Impl> impl);

  std::shared_ptr<detail::WorkflowJSON_Impl> m_impl;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_FILETYPES_WORKFLOWJSON_HPP
