#ifndef RORIRUVERU_MODEL_MODELEXTENSIBLEGROUP_HPP
#define RORIRUVERU_MODEL_MODELEXTENSIBLEGROUP_HPP

// An extensible group of a model object; the same operations as any
// workspace group, with typed targets.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>

namespace vantora::model {

class ModelExtensibleGroup : public WorkspaceExtensibleGroup
{
 public:
  ModelExtensibleGroup() = default;
  explicit ModelExtensibleGroup(const IdfExtensibleGroup& group) : WorkspaceExtensibleGroup(group) {}

  template <typename T>
  std::optional<T> getModelObjectTarget(unsigned fieldIndex) const {
    if (auto target = getTarget(fieldIndex)) {
      return target->template optionalCast<T>();
    }
    return std::nullopt;
  }
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_MODELEXTENSIBLEGROUP_HPP
