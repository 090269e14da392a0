/*
 * Reads the titles from the header labels of a sub-tab's collapsible sections, so tests can
 * compare them as plain strings.
 */
#ifndef TESTS_SRC_VANTORA_LIB_CONSTRUCTIONS_SECTIONTITLES_HPP
#define TESTS_SRC_VANTORA_LIB_CONSTRUCTIONS_SECTIONTITLES_HPP

// The section titles a sub-tab's type list shows, top to bottom.

#include <shared_gui_components/lists/ModelObjectTypeListView.hpp>
#include <shared_gui_components/tabs/ModelSubTabView.hpp>
#include <shared_gui_components/lists/VTCollapsibleItemList.hpp>

#include <QLabel>

#include <string>
#include <vector>

namespace vantora::test {

inline std::vector<std::string> sectionTitles(const ModelSubTabView& view) {
  std::vector<std::string> titles;
  auto* list = qobject_cast<ModelObjectTypeListView*>(view.itemSelector());
  // A sub-tab with another kind of selector yields an empty list, not a failure; callers check the
  // size.
  if (!list) {
    return titles;
  }
  for (auto* section : list->collapsibleItems()) {
    for (auto* label : section->header()->findChildren<QLabel*>()) {
      if (!label->text().isEmpty()) {
        titles.push_back(label->text().toStdString());
        // Only the first label with text counts, so a section adds one title at most.
        break;
      }
    }
  }
  return titles;
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_CONSTRUCTIONS_SECTIONTITLES_HPP
