#ifndef SHARED_GUI_COMPONENTS_ITEMIDSREBUILD_HPP
#define SHARED_GUI_COMPONENTS_ITEMIDSREBUILD_HPP

#include "VTItemId.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace vantora {

// Rebuilds a widget's entries from a list of item ids. An entry made during a
// rebuild may lead its controller to report a new list at once; that list is
// kept (only the latest) and rebuilt once the running rebuild is done.
class ItemIdsRebuild
{
 public:
  // Runs `rebuild(ids)` for `itemIds` and every list reported meanwhile.
  // `rebuild` returns false when its widget may be gone: nothing is touched
  // after that. True when the rebuilds ran to the end; false when the list
  // was kept for a running rebuild, or a rebuild stopped.
  template <typename Rebuild>
  bool run(const std::vector<VTItemId>& itemIds, Rebuild&& rebuild) {
    if (m_running) {
      m_pending = itemIds;
      return false;
    }
    m_running = true;
    // The first list is read where it lies: `rebuild` takes what it needs
    // from it before anything it does can report again.
    if (!rebuild(itemIds)) {
      return false;
    }
    while (m_pending) {
      const std::vector<VTItemId> ids = std::move(*m_pending);
      m_pending.reset();
      if (!rebuild(ids)) {
        return false;
      }
    }
    m_running = false;
    return true;
  }

  bool isRunning() const { return m_running; }

 private:
  bool m_running = false;
  std::optional<std::vector<VTItemId>> m_pending;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_ITEMIDSREBUILD_HPP
