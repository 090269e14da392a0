#ifndef RORIRUVERU_WORKFLOW_FILETYPES_RUNOUTPUTS_HPP
#define RORIRUVERU_WORKFLOW_FILETYPES_RUNOUTPUTS_HPP

// What a run of a workflow leaves in the workflow's folder: "run/",
// "reports/" and "out.vtw". A run replaces each only where a run made it, so
// that nothing a user keeps there is lost: a folder is a run's when it holds
// the marker file that every run writes first into each folder it makes,
// and out.vtw when it holds a completed status, which only a run writes.
// Runs from before the marker wrote run/run.log into every run/ and made
// reports/ beside it: such a run/, and the reports/ beside it, are a run's
// too. The runner goes by this rule, and so does the application when it
// readies its copy of a model's companion folder for a run.

#include <roriruveru/core/Path.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vantora {

class RunOutputs
{
 public:
  static const char* const markerName;

  // An output in the folder that no run made, and why it is taken for none.
  struct Stranger
  {
    std::string name;  // "run", "reports" or "out.vtw"
    path location;
    std::string why;  // "holds files no run wrote", "is a link", ...
  };

  // The run a marker names, where it names it.
  struct MarkedRun
  {
    path workflow;
    long process = 0;
  };

  explicit RunOutputs(path folder);

  // The outputs a run may not replace, in the order "run", "reports",
  // "out.vtw"; none when there is nothing a run did not make.
  std::vector<Stranger> strangers() const;

  // out.vtw is there and is a result a run wrote.
  bool hasRunResult() const;

  // The run that marked run/, when its marker names one.
  std::optional<MarkedRun> markedRun() const;

  // Marks `outputFolder`, which a run of `workflow` in process `process` has
  // just made, as that run's; false, with `error` set, when it cannot be written.
  static bool mark(const path& outputFolder, const path& workflow, long process, std::string& error);

 private:
  std::optional<std::string> folderStranger(const std::string& name) const;
  std::optional<std::string> resultStranger() const;

  path m_folder;
};

}  // namespace vantora

#endif  // RORIRUVERU_WORKFLOW_FILETYPES_RUNOUTPUTS_HPP
