#ifndef RORIRUVERU_MODEL_PARENTOBJECT_HPP
#define RORIRUVERU_MODEL_PARENTOBJECT_HPP

// ParentObject: a model object that others name as their parent (a space
// and its surfaces). Its children leave and are copied with it.

#include <roriruveru/model/ModelObject.hpp>

namespace vantora::model {

class ParentObject : public ModelObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(ParentObject, ModelObject, ParentObject)

 public:
  // Direct children, in the order they joined the model.
  std::vector<ModelObject> children() const;
  // Children, their children and so on, parents first.
  std::vector<ModelObject> allChildren() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_PARENTOBJECT_HPP
