#ifndef RORIRUVERU_UTILITIES_IDF_NAMEORDER_HPP
#define RORIRUVERU_UTILITIES_IDF_NAMEORDER_HPP

// Sorts objects in the order of WorkspaceObjectNameLess (or, descending, of
// WorkspaceObjectNameGreater) with each name read once, rather than twice at
// every comparison: lists and filters sort thousands of objects.

#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace vantora {

template <typename T>
void sortByName(std::vector<T>& objects, bool descending = false) {
  std::vector<std::string> names;
  std::vector<std::string> folded;
  names.reserve(objects.size());
  folded.reserve(objects.size());
  for (const T& object : objects) {
    names.push_back(object.nameString());
    // Compares as istringLess does: byte by byte, ASCII letters lowered.
    std::string key = names.back();
    for (char& c : key) {
      if (c >= 'A' && c <= 'Z') {
        c = static_cast<char>(c - 'A' + 'a');
      }
    }
    folded.push_back(std::move(key));
  }
  std::vector<std::size_t> order(objects.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Ignoring case first, then exactly, then by handle: a total order.
  const auto less = [&](std::size_t a, std::size_t b) {
    if (const int byFolded = folded[a].compare(folded[b])) {
      return byFolded < 0;
    }
    if (const int byName = names[a].compare(names[b])) {
      return byName < 0;
    }
    return objects[a] < objects[b];
  };
  if (descending) {
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return less(b, a); });
  } else {
    std::sort(order.begin(), order.end(), less);
  }
  std::vector<T> sorted;
  sorted.reserve(objects.size());
  for (const std::size_t i : order) {
    sorted.push_back(std::move(objects[i]));
  }
  objects = std::move(sorted);
}

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDF_NAMEORDER_HPP
