#ifndef RORIRUVERU_MODEL_COMPONENT_HPP
#define RORIRUVERU_MODEL_COMPONENT_HPP

// Component: a small model that carries some objects for insertion into other
// models, with one ComponentData naming them. Made by
// ModelObject::createComponent or read from a model that holds one
// component data.

#include <roriruveru/model/core/ComponentData.hpp>
#include <roriruveru/model/core/Model.hpp>

namespace vantora::model {

class Component : public Model
{
 public:
  // Empty when the model does not hold exactly one component data with a
  // primary object.
  static std::optional<Component> fromModel(const Model& model);

  ComponentData componentData() const;
  ModelObject primaryObject() const;
  std::vector<ModelObject> componentObjects() const;

 private:
  friend class ModelObject;
  explicit Component(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_COMPONENT_HPP
