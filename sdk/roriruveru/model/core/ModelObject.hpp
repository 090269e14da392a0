#ifndef RORIRUVERU_MODEL_MODELOBJECT_HPP
#define RORIRUVERU_MODEL_MODELOBJECT_HPP

// ModelObject: a workspace object of a model. Adds the model-wide operations
// that the type registry drives: parent and children, clone (with children,
// and with the resources it uses when cloned into another model), removal
// with what leaves along, and components.

#include <roriruveru/model/core/ModelObjectClass.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace vantora::model {

class Model;
class ParentObject;
class Component;
class EMSActuatorNames;

class ModelObject : public WorkspaceObject
{
 public:
  static bool matchesImpl(const vantora::detail::WorkspaceObject_Impl& impl) {
    return detail::isModelObjectImpl(impl);
  }
  static std::vector<IddObjectType> concreteIddObjectTypes() { return detail::allModelTypes(); }

  // The model the object is or was in; throws vantora::Exception when it no
  // longer exists.
  Model model() const;

  // A copy in the object's own model, with copies of its children; pointers
  // to other objects stay.
  ModelObject clone() const;
  // A copy in `model`. Into another model, the resources it uses (schedules,
  // constructions, ...) are copied along; pointers to anything else are
  // emptied. Names that are taken get a number.
  ModelObject clone(const Model& model) const;

  std::optional<ParentObject> parent() const;
  // False when the type has no parent or `newParent` cannot be its parent.
  bool setParent(const ParentObject& newParent);

  // The output variables that objects of this type offer, in order; empty
  // for a type that offers none. The list lives as long as the program.
  const std::vector<std::string>& outputVariableNames() const;
  // The controls of this type that the energy management system may
  // override, in order; empty for a type that offers none.
  const std::vector<EMSActuatorNames>& emsActuatorNames() const;

  // A new component (a small model) holding a copy of this object, its
  // children and the resources they use, this object first.
  Component createComponent() const;

  template <typename T>
  std::optional<T> getModelObjectTarget(unsigned index) const {
    if (auto target = getTarget(index)) {
      return target->template optionalCast<T>();
    }
    return std::nullopt;
  }

  // Objects pointing here that are Ts, optionally of one type only.
  template <typename T>
  std::vector<T> getModelObjectSources(IddObjectType type = IddObjectType()) const {
    std::vector<T> result;
    for (const auto& source : sources()) {
      if (type != IddObjectType() && source.iddObjectType() != type) {
        continue;
      }
      if (auto typed = source.template optionalCast<T>()) {
        result.push_back(std::move(*typed));
      }
    }
    return result;
  }

 protected:
  friend class vantora::IdfObject;
  friend class Model;
  // Adds a new object of `type` to `model`, named after its type.
  ModelObject(IddObjectType type, const Model& model);
  explicit ModelObject(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl);
  // The field's text, or none when it is empty.
  std::optional<std::string> optionalString(unsigned index) const {
    auto text = getString(index);
    if (!text || text->empty()) {
      return std::nullopt;
    }
    return text;
  }
  // Yes/No choices read as a flag, the schema default when empty.
  bool yesNo(unsigned index) const;
  bool setYesNo(unsigned index, bool value);
  // Points the field at `target`. False, with nothing changed, for a removed
  // target, one of another model or one of a kind the field does not take;
  // a removed target never empties the field.
  bool setPointerTo(unsigned index, const ModelObject& target);
  // Points a schedule field at `schedule` for the use (className,
  // scheduleDisplayName) of the schedule type registry. False, with nothing
  // changed, for a schedule of another model or a removed one, or one whose
  // limits do not fit the use; a schedule without limits takes the use's.
  bool setScheduleTo(unsigned index, const ModelObject& schedule, const std::string& className,
                     const std::string& scheduleDisplayName);
  // A load's level given one way (per person, per area, ...): stores the
  // value, names the way in the method field and empties the other ways, as
  // one edit. False, with nothing changed, for a value the field refuses.
  bool storeDesignLevel(unsigned valueIndex, double value, unsigned methodIndex, const std::string& method,
                        std::initializer_list<unsigned> otherIndices);

  // For constructors that take starting values: when one was refused, the
  // new object leaves the model again and this throws vantora::Exception.
  void requireStartingValues(bool accepted);

  // The schema's keys of a choice field, for the valid-values functions.
  static std::vector<std::string> fieldKeys(IddObjectType type, unsigned index);
  // A new object of `type` in `model`, named after its type; for typed
  // classes that build an object of several parts before anyone hears of it.
  static std::shared_ptr<vantora::detail::WorkspaceObject_Impl> newObject(IddObjectType type, const Model& model);
  // For typed classes that hold an implementation and want its handle.
  static ModelObject fromImpl(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl) {
    return ModelObject(std::move(impl));
  }
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_MODELOBJECT_HPP
