#ifndef SDK_CLI_HANDEDMODEL_HPP
#define SDK_CLI_HANDEDMODEL_HPP

// The run's model as last written for its measures, in a scratch folder of
// the runner's own: while the model has not changed since, the file still
// holds it, and neither the file nor the interpreter that loaded it need it
// written or loaded again.

#include "MeasureHost.hpp"

#include <roriruveru/core/nano/Signal.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace vantora::cli {

class HandedModel
{
 public:
  HandedModel();
  HandedModel(const HandedModel&) = delete;
  HandedModel& operator=(const HandedModel&) = delete;
  // Stops watching the model, which may outlive the runner.
  ~HandedModel();

  // Whether the file holds `model` as it is now.
  bool isCurrent(const Workspace& model) const;
  // Writes `model` to the file and watches it from now on; false, with
  // `error` set, when it cannot be written.
  bool write(const Workspace& model, std::string& error);
  // Takes `written`, a file `model` was just loaded from, as the file, and
  // watches `model` from now on; false when it cannot be moved.
  bool adopt(const Workspace& model, const path& written);
  const path& file() const { return m_file; }
  // Grows with every new content of the file.
  std::uint64_t generation() const;

 private:
  // Made with the first file: a run without script measures makes none.
  std::unique_ptr<ScratchFolder> m_folder;
  path m_file;
  mutable std::mutex m_mutex;
  std::weak_ptr<detail::Workspace_Impl> m_store;
  std::shared_ptr<std::atomic<bool>> m_changed;
  Nano::ConnectionId m_watch{};
  std::uint64_t m_generation = 0;

  bool makeFolderLocked();
  void forgetLocked();
  void watchLocked(const Workspace& model);
};

}  // namespace vantora::cli

#endif  // SDK_CLI_HANDEDMODEL_HPP
