#ifndef SHARED_GUI_COMPONENTS_OBJECTSBYNAME_HPP
#define SHARED_GUI_COMPONENTS_OBJECTSBYNAME_HPP

// The rows of a grid in name order: names ignoring case, then as written,
// and equal names by handle, so every rebuild keeps one order. Each name is
// read once rather than at every comparison.

#include <roriruveru/model/ModelObject.hpp>
#include <roriruveru/utilities/core/StringHelpers.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vantora {

template <typename T>
std::vector<model::ModelObject> objectsByName(std::vector<T> objects) {
  struct Named
  {
    std::string name;
    T object;
  };
  std::vector<Named> named;
  named.reserve(objects.size());
  for (T& object : objects) {
    named.push_back({object.nameString(), std::move(object)});
  }
  std::sort(named.begin(), named.end(), [](const Named& a, const Named& b) {
    if (istringLess(a.name, b.name)) {
      return true;
    }
    if (istringLess(b.name, a.name)) {
      return false;
    }
    if (a.name != b.name) {
      return a.name < b.name;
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

#endif  // SHARED_GUI_COMPONENTS_OBJECTSBYNAME_HPP
