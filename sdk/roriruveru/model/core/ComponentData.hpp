#ifndef RORIRUVERU_MODEL_COMPONENTDATA_HPP
#define RORIRUVERU_MODEL_COMPONENTDATA_HPP

// ComponentData: the record of one inserted component: its identifiers and
// the objects it brought, the primary object first.

#include <roriruveru/model/core/ModelObject.hpp>

#include <optional>
#include <string>

namespace vantora::model {

class ComponentData : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(ComponentData, ModelObject, VT_ComponentData)

 public:
  explicit ComponentData(const Model& model);

  std::string uuid() const;
  bool setUUID(const std::string& uuid);
  std::string versionUUID() const;
  bool setVersionUUID(const std::string& uuid);
  std::optional<int> creationTimestamp() const;
  bool setCreationTimestamp(int timestamp);
  std::optional<int> versionTimestamp() const;
  bool setVersionTimestamp(int timestamp);

  // The first listed object; throws vantora::Exception when there is none
  // (for example once it was removed).
  ModelObject primaryComponentObject() const;
  std::vector<ModelObject> componentObjects() const;
  unsigned numComponentObjects() const;
  std::optional<ModelObject> getComponentObject(unsigned index) const;
  bool addComponentObject(const ModelObject& object);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_COMPONENTDATA_HPP
