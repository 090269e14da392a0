/*
 * Treats an object's extensible groups as a list of text keys, one in field 0 of each. Keys are
 * compared without regard to case, and the functions that write refuse empty ones.
 */
#include <roriruveru/model/core/KeyList.hpp>

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>

namespace vantora::model::detail {

std::vector<std::string> keyList(const ModelObject& object) {
  std::vector<std::string> result;
  for (const auto& group : object.extensibleGroups()) {
    result.push_back(group.getString(0).value_or(std::string()));
  }
  return result;
}

std::optional<unsigned> keyListIndex(const ModelObject& object, const std::string& key) {
  const auto keys = keyList(object);
  for (unsigned i = 0; i < keys.size(); ++i) {
    if (istringEqual(keys[i], key)) {
      return i;
    }
  }
  return std::nullopt;
}

bool addToKeyList(ModelObject& object, const std::string& key) {
  // An empty key and a repeat give the same false as a failed push.
  if (key.empty() || keyListIndex(object, key)) {
    return false;
  }
  return !object.pushExtensibleGroup({key}).empty();
}

bool setKeyList(ModelObject& object, const std::vector<std::string>& keys) {
  std::vector<std::vector<std::string>> groups;
  for (const auto& key : keys) {
    if (key.empty()) {
      // Leaves before anything is written, so the stored list stays as it was.
      return false;
    }
    bool repeat = false;
    for (const auto& group : groups) {
      repeat = repeat || istringEqual(group.front(), key);
    }
    // The first spelling wins: "A", "b", "a" is stored as "A", "b".
    if (!repeat) {
      groups.push_back({key});
    }
  }
  return object.setExtensibleGroups(groups);
}

}  // namespace vantora::model::detail
