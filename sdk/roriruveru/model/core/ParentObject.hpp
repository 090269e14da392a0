#ifndef RORIRUVERU_MODEL_PARENTOBJECT_HPP
#define RORIRUVERU_MODEL_PARENTOBJECT_HPP

// ParentObject: a model object that others name as their parent (a space
// and its surfaces). Its children leave and are copied with it.

#include <roriruveru/model/core/ModelObject.hpp>

namespace vantora::model {

class ParentObject : public ModelObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(ParentObject, ModelObject, ParentObject)

 public:
  // Direct children, in the order they joined the model.
  std::vector<ModelObject> children() const;
  // Children, their children and so on, parents first.
  std::vector<ModelObject> allChildren() const;

  // Direct children of exactly T's type, in the order they joined the model.
  template <typename T>
  std::vector<T> childrenOfType() const {
    static const IddObjectType type = T::iddObjectType();
    std::vector<T> result;
    for (auto& child : childImplsOfType(type)) {
      result.push_back(fromImpl(std::move(child)).template cast<T>());
    }
    return result;
  }

 private:
  std::vector<std::shared_ptr<vantora::detail::WorkspaceObject_Impl>> childImplsOfType(IddObjectType type) const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_PARENTOBJECT_HPP
