/*
 * Keeps a component's identifiers and timestamps in fixed fields and its objects as pointers, one
 * to an extensible group. Group order carries meaning, since group 0 is read as the primary
 * object. An unset identifier reads as an empty string, while an unset timestamp stays an empty
 * optional.
 */
#include <roriruveru/model/core/ComponentData.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idd/VT_ComponentData_FieldEnums.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>

namespace vantora::model {

ComponentData::ComponentData(const Model& model) : ModelObject(iddObjectType(), model) {}

std::string ComponentData::uuid() const {
  return getString(VT_ComponentDataFields::UUID).value_or(std::string());
}

bool ComponentData::setUUID(const std::string& uuid) {
  return setString(VT_ComponentDataFields::UUID, uuid);
}

std::string ComponentData::versionUUID() const {
  return getString(VT_ComponentDataFields::VersionUUID).value_or(std::string());
}

bool ComponentData::setVersionUUID(const std::string& uuid) {
  return setString(VT_ComponentDataFields::VersionUUID, uuid);
}

std::optional<int> ComponentData::creationTimestamp() const {
  return getInt(VT_ComponentDataFields::CreationTimestamp);
}

bool ComponentData::setCreationTimestamp(int timestamp) {
  return setInt(VT_ComponentDataFields::CreationTimestamp, timestamp);
}

std::optional<int> ComponentData::versionTimestamp() const {
  return getInt(VT_ComponentDataFields::VersionTimestamp);
}

bool ComponentData::setVersionTimestamp(int timestamp) {
  return setInt(VT_ComponentDataFields::VersionTimestamp, timestamp);
}

ModelObject ComponentData::primaryComponentObject() const {
  if (auto primary = getComponentObject(0)) {
    return *primary;
  }
  throw Exception("The component data lists no primary object");
}

std::vector<ModelObject> ComponentData::componentObjects() const {
  std::vector<ModelObject> result;
  // Groups whose target is gone or is no ModelObject are skipped, so the result can be shorter
  // than numComponentObjects(). With groups A, none, C the result is A, C: C is at position 1 here
  // but at index 2 for getComponentObject.
  for (const auto& group : extensibleGroups()) {
    if (auto target = group.getTarget(0)) {
      if (auto object = target->optionalCast<ModelObject>()) {
        result.push_back(std::move(*object));
      }
    }
  }
  return result;
}

unsigned ComponentData::numComponentObjects() const {
  return numExtensibleGroups();
}

std::optional<ModelObject> ComponentData::getComponentObject(unsigned index) const {
  const auto group = getExtensibleGroup(index);
  if (auto target = group.getTarget(0)) {
    return target->optionalCast<ModelObject>();
  }
  return std::nullopt;
}

bool ComponentData::addComponentObject(const ModelObject& object) {
  // The pointer is written as the text of the handle. The group goes to the end, so the primary
  // object has to be added first.
  return !pushExtensibleGroup({toString(object.handle())}).empty();
}

}  // namespace vantora::model
