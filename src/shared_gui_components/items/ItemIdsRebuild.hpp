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
    std::vector<VTItemId> ids = itemIds;
    while (true) {
      if (!rebuild(ids)) {
        return false;
      }
      if (!m_pending) {
        break;
      }
      ids = std::move(*m_pending);
      m_pending.reset();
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
