/*
 * Keeps one file in step with a model and tells whether it still matches. write saves the model
 * there and adopt moves an already written file in; both forget the earlier model first, then
 * watch the new one through its change signal. The Locked helpers expect the caller to hold
 * m_mutex.
 */
#include "HandedModel.hpp"

#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <boost/filesystem/operations.hpp>

namespace fs = boost::filesystem;

namespace vantora::cli {

HandedModel::HandedModel() = default;

HandedModel::~HandedModel() {
  const std::lock_guard lock(m_mutex);
  forgetLocked();
}

// Both the content and the identity count: an unchanged flag is not enough if `model` has another
// implementation object than the one watched.
bool HandedModel::isCurrent(const Workspace& model) const {
  const std::lock_guard lock(m_mutex);
  return m_changed && !m_changed->load() && m_store.lock() == model.getImpl();
}

std::uint64_t HandedModel::generation() const {
  const std::lock_guard lock(m_mutex);
  return m_generation;
}

bool HandedModel::makeFolderLocked() {
  if (!m_folder) {
    m_folder = std::make_unique<ScratchFolder>("vantora-model");
    if (m_folder->ok()) {
      m_file = m_folder->path() / "model.vtm";
    }
  }
  return !m_file.empty();
}

void HandedModel::forgetLocked() {
  if (const auto previous = m_store.lock()) {
    previous->onChange.disconnect(m_watch);
  }
  m_store.reset();
  m_changed.reset();
  m_watch = 0;
  ++m_generation;
}

void HandedModel::watchLocked(const Workspace& model) {
  auto changed = std::make_shared<std::atomic<bool>>(false);
  // The slot shares ownership of the flag and does not touch this object.
  m_watch = model.onChange().connect([changed] { changed->store(true); });
  m_store = model.getImpl();
  m_changed = std::move(changed);
}

bool HandedModel::write(const Workspace& model, std::string& error) {
  const std::lock_guard lock(m_mutex);
  forgetLocked();
  if (!makeFolderLocked()) {
    error = "no scratch folder can be made";
    return false;
  }
  // Watched before it is written: a change from now on makes the file stale.
  watchLocked(model);
  // The file goes with the runner: it need not wait for the disk.
  if (!saveVtmFile(model, m_file, &error, Durability::Unflushed)) {
    forgetLocked();
    return false;
  }
  return true;
}

bool HandedModel::adopt(const Workspace& model, const path& written) {
  const std::lock_guard lock(m_mutex);
  forgetLocked();
  if (!makeFolderLocked()) {
    return false;
  }
  boost::system::error_code ec;
  fs::rename(written, m_file, ec);
  if (ec) {
    // The earlier model is already forgotten, so after a failed move isCurrent answers false.
    return false;
  }
  watchLocked(model);
  return true;
}

}  // namespace vantora::cli
