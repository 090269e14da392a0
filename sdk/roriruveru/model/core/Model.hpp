#ifndef RORIRUVERU_MODEL_MODEL_HPP
#define RORIRUVERU_MODEL_MODEL_HPP

// model::Model: a shared handle onto one model. Copies share the objects; the
// address of the shared implementation is the model's identity. A new model
// holds its version object. Typed queries return typed handles.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/core/nano/Signal.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vantora::model {

namespace detail {
  class Model_Impl;
}

class Component;
class ComponentData;
class WeatherFile;
class YearDescription;
class OutputTableSummaryReports;

class Model : public Workspace
{
 public:
  Model();

  // The model's object of a type that holds at most one, added when missing.
  // A const model handle may add it: the handle stays, the model changes.
  template <typename T>
  T getUniqueModelObject() const {
    if (auto existing = getOptionalUniqueModelObject<T>()) {
      return *existing;
    }
    return addUniqueObject(T::iddObjectType()).template cast<T>();
  }

  template <typename T>
  std::optional<T> getOptionalUniqueModelObject() const {
    const auto objects = getObjectsByType(T::iddObjectType());
    if (objects.empty()) {
      return std::nullopt;
    }
    return objects.front().template optionalCast<T>();
  }

  // Objects of exactly T's type, in the order they joined the model.
  template <typename T>
  std::vector<T> getConcreteModelObjects() const {
    std::vector<T> result;
    for (const auto& object : getObjectsByType(T::iddObjectType())) {
      result.push_back(object.template cast<T>());
    }
    return result;
  }

  // Objects that are Ts (of any type derived from T), type by type.
  template <typename T>
  std::vector<T> getModelObjects() const {
    std::vector<T> result;
    for (const auto& type : T::concreteIddObjectTypes()) {
      for (const auto& object : getObjectsByType(type)) {
        if (auto typed = object.template optionalCast<T>()) {
          result.push_back(std::move(*typed));
        }
      }
    }
    return result;
  }

  template <typename T>
  std::vector<T> objectsOfType() const {
    return getModelObjects<T>();
  }

  template <typename T>
  std::optional<T> getModelObject(const Handle& handle) const {
    if (auto object = getObject(handle)) {
      return object->template optionalCast<T>();
    }
    return std::nullopt;
  }

  template <typename T>
  std::optional<T> objectByHandle(const Handle& handle) const {
    return getModelObject<T>(handle);
  }

  // The first T with that name (ignoring case).
  template <typename T>
  std::optional<T> getModelObjectByName(const std::string& name) const {
    for (const auto& object : getObjectsByName(name)) {
      if (auto typed = object.template optionalCast<T>()) {
        return typed;
      }
    }
    return std::nullopt;
  }

  std::vector<ModelObject> modelObjects() const;

  // Workspace::clone, as a model.
  Model clone(bool keepHandles = false) const;

  // The model's weather file and year description, without adding them.
  std::optional<WeatherFile> weatherFile() const;
  std::optional<YearDescription> yearDescription() const;

  // The unique settings the model holds, without adding them.
  std::optional<OutputTableSummaryReports> outputTableSummaryReports() const;

  // A handle onto the model's one workflow: changes made through it are the
  // model's. A new model starts with an empty workflow without a file.
  WorkflowJSON workflowJSON() const;
  // Makes `workflow` (the handle itself, not a copy) the model's workflow.
  void setWorkflowJSON(const WorkflowJSON& workflow);
  // Fires after a change of the model's workflow, and after it is replaced.
  Nano::Signal<void()>& onWorkflowChange() const;

  // Copies the component's objects in (new handles, internal pointers kept)
  // and records them in a new component data, the primary object first.
  // Inserting the same component again answers the data of the first copy
  // while all its objects are still there.
  std::optional<ComponentData> insertComponent(const Component& component);

  // Removes resources that nothing uses, repeatedly, until none is left.
  std::vector<IdfObject> purgeUnusedResourceObjects();
  // The same for one type only.
  std::vector<IdfObject> purgeUnusedResourceObjects(IddObjectType type);

 protected:
  friend class ModelObject;
  friend class Component;
  explicit Model(std::shared_ptr<detail::Model_Impl> impl);

 private:
  ModelObject addUniqueObject(IddObjectType type) const;
};

// A small model with one building story, thermal zone, space type and two
// spaces of four walls, a floor and a roof each, a window in one wall, a
// construction set of layered constructions for the building, office loads
// on the space type and one space with a schedule set for the building, and
// a site (Chicago O'Hare) with a heating and a cooling design day, so that it
// runs without a weather file.
Model exampleModel();

}  // namespace vantora::model

template <>
struct std::hash<vantora::model::Model>
{
  std::size_t operator()(const vantora::model::Model& model) const noexcept {
    return std::hash<const void*>()(model.getImpl().get());
  }
};

#endif  // RORIRUVERU_MODEL_MODEL_HPP
