#ifndef SHARED_GUI_COMPONENTS_NAMEORDER_HPP
#define SHARED_GUI_COMPONENTS_NAMEORDER_HPP

// The order in which grids list their rows: the SDK's name order (names
// ignoring case, then as written), equal names by handle, so that every
// rebuild keeps one order. Each name is read once rather than at every
// comparison.

#include <roriruveru/model/core/ModelObject.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vantora {

template <typename T>
std::vector<model::ModelObject> modelObjectsByName(std::vector<T> objects) {
  // The name folded as `istringLess` folds it (ASCII letters only), so that
  // sorting compares plain bytes.
  struct Named
  {
    std::string folded;
    std::string name;
    T object;
  };
  std::vector<Named> named;
  named.reserve(objects.size());
  for (T& object : objects) {
    std::string name = object.nameString();
    std::string folded = name;
    for (char& c : folded) {
      if (c >= 'A' && c <= 'Z') {
        c = static_cast<char>(c - 'A' + 'a');
      }
    }
    named.push_back({std::move(folded), std::move(name), std::move(object)});
  }
  std::sort(named.begin(), named.end(), [](const Named& a, const Named& b) {
    if (const int order = a.folded.compare(b.folded); order != 0) {
      return order < 0;
    }
    if (const int order = a.name.compare(b.name); order != 0) {
      return order < 0;
    }
    return a.object < b.object;
  });
  std::vector<model::ModelObject> result;
  result.reserve(named.size());
  for (const Named& entry : named) {
    result.emplace_back(entry.object);
  }
  return result;
}

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_NAMEORDER_HPP
