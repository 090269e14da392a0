#ifndef RORIRUVERU_MODEL_KEYLIST_HPP
#define RORIRUVERU_MODEL_KEYLIST_HPP

// A list of choice keys held as one-field extensible groups, each key at
// most once (the summary reports, the diagnostics). Keys compare ignoring
// letter case and are stored as the schema spells them.

#include <optional>
#include <string>
#include <vector>

namespace vantora::model {
class ModelObject;
}

namespace vantora::model::detail {

std::vector<std::string> keyList(const ModelObject& object);
std::optional<unsigned> keyListIndex(const ModelObject& object, const std::string& key);
// False, with nothing changed, for a text that is no key or one held already.
bool addToKeyList(ModelObject& object, const std::string& key);
// Keeps the order and the first of repeats; all or nothing.
bool setKeyList(ModelObject& object, const std::vector<std::string>& keys);

}  // namespace vantora::model::detail

#endif  // RORIRUVERU_MODEL_KEYLIST_HPP
