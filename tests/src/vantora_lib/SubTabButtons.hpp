#ifndef TESTS_SRC_VANTORA_LIB_SUBTABBUTTONS_HPP
#define TESTS_SRC_VANTORA_LIB_SUBTABBUTTONS_HPP

// The sub-tab buttons of a main tab, left to right, as a modeller reads them.

#include <vantora_lib/maintab/MainTabView.hpp>

#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

namespace vantora::test {

inline std::vector<std::string> subTabButtonLabels(const MainTabView& view) {
  std::vector<QPushButton*> found;
  for (auto* button : view.findChildren<QPushButton*>()) {
    if (button->parent() == &view) {
      found.push_back(button);
    }
  }
  std::sort(found.begin(), found.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  std::vector<std::string> labels;
  for (QPushButton* button : found) {
    labels.push_back(button->text().toStdString());
  }
  return labels;
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_SUBTABBUTTONS_HPP
