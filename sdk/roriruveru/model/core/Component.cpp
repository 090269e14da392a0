/*
 * Views a model as a component by way of the ComponentData in it, to which the object queries are
 * passed on.
 */
#include <roriruveru/model/core/Component.hpp>

#include <roriruveru/core/Exception.hpp>

namespace vantora::model {

Component::Component(const Model& model) : Model(model) {}

std::optional<Component> Component::fromModel(const Model& model) {
  const auto data = model.getConcreteModelObjects<ComponentData>();
  // The size test runs first, so front() is not called on an empty list.
  if (data.size() != 1 || !data.front().getComponentObject(0)) {
    return std::nullopt;
  }
  return Component(model);
}

ComponentData Component::componentData() const {
  // Takes the first record without counting, unlike fromModel; only an empty list throws.
  const auto data = getConcreteModelObjects<ComponentData>();
  if (data.empty()) {
    throw Exception("The component holds no component data");
  }
  return data.front();
}

ModelObject Component::primaryObject() const {
  return componentData().primaryComponentObject();
}

std::vector<ModelObject> Component::componentObjects() const {
  return componentData().componentObjects();
}

}  // namespace vantora::model
