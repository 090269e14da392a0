/*
 * Keeps the event level of every living guard in one shared list; active() looks for the current
 * level in it, so work that a nested event loop handles runs at a level no outer guard recorded.
 */
#include "UnmarkedChanges.hpp"

#include <model_editor/ApplicationSingleton.hpp>

#include <algorithm>
#include <vector>

namespace vantora {

namespace {

  // The event level of each living guard, innermost last.
  std::vector<int>& guardLevels() {
    static std::vector<int> levels;
    return levels;
  }

}  // namespace

UnmarkedChanges::UnmarkedChanges() : m_level(ApplicationSingleton::eventLevel()) {
  guardLevels().push_back(m_level);
}

UnmarkedChanges::~UnmarkedChanges() {
  auto& levels = guardLevels();
  const auto last = std::find(levels.rbegin(), levels.rend(), m_level);
  if (last != levels.rend()) {
    // A reverse iterator's base() lies one past its element, so std::next comes first to erase the
    // match itself.
    levels.erase(std::next(last).base());
  }
}

bool UnmarkedChanges::active() {
  const auto& levels = guardLevels();
  return std::find(levels.begin(), levels.end(), ApplicationSingleton::eventLevel()) != levels.end();
}

}  // namespace vantora
