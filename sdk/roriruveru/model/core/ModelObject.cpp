/*
 * Creates, copies and links the objects of a model on top of the shared workspace implementation.
 * Construction, cloning and component building go through the model's implementation, which makes
 * the new objects or inserts the copies. Cloning and components share one step that gathers an
 * object's clone set and, for another model, the resources it leads to. The remaining methods look
 * up per-type name tables, which are built on first use, or are small field helpers for derived
 * classes. Cloning and component building throw for an object that has been removed.
 */
#include <roriruveru/model/core/ModelObject.hpp>

#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/Loop.hpp>

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/Model_Impl.hpp>
#include <roriruveru/model/simulation/EMSActuatorNames.hpp>
#include <roriruveru/model/simulation/EMSActuatorTable.hpp>
#include <roriruveru/model/simulation/OutputVariableTable.hpp>
#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddFile.hpp>

#include <chrono>
#include <unordered_set>

namespace vantora::model {

namespace {

  using vantora::detail::ImplPtr;

  // Never returns null: a type missing from the model's dictionary and a creation that yields
  // nothing both throw, so constructors can use the result unchecked.
  ImplPtr newObjectIn(IddObjectType type, const Model& model) {
    auto impl = model.getImpl<detail::Model_Impl>();
    const auto iddObject = impl->dictionary().getObject(type);
    if (!iddObject) {
      throw Exception("The model has no object type " + type.valueName());
    }
    auto object = impl->createObject(type, vantora::detail::Workspace_Impl::defaultBaseName(*iddObject));
    if (!object) {
      throw Exception("The model holds one " + iddObject->name() + " already");
    }
    return object;
  }

  // The clone set of `object`, plus, when the copies go to another model, the
  // resources that the set uses (with their own children and resources).
  std::vector<ImplPtr> copySet(const ImplPtr& object, bool withResources) {
    std::vector<ImplPtr> set = detail::cloneSetOf(object);
    if (!withResources) {
      return set;
    }
    std::unordered_set<const vantora::detail::WorkspaceObject_Impl*> inSet;
    for (const auto& member : set) {
      inSet.insert(member.get());
    }
    // Goes by index because the set grows inside the loop, and members added here are scanned in
    // turn. If a space uses a construction and that construction uses a material, the construction
    // is appended while the space is scanned, and the material when the loop reaches the
    // construction.
    for (std::size_t i = 0; i < set.size(); ++i) {
      // Held by value: the push_back below may reallocate the set, which would leave a reference
      // into it dangling.
      const auto current = set[i];
      for (unsigned field = 0; field < current->numFields(); ++field) {
        const auto target = current->getTarget(field);
        if (!target || inSet.count(target.get()) != 0
            || !detail::isA(target->iddObjectType(), detail::ModelClass::ResourceObject)) {
          continue;
        }
        for (auto& member : detail::cloneSetOf(target)) {
          // The insert reports whether the member is new, so a resource reached through several
          // fields is added once, and resources that point at each other cannot keep the loop
          // running.
          if (inSet.insert(member.get()).second) {
            set.push_back(std::move(member));
          }
        }
      }
    }
    return set;
  }

}  // namespace

ModelObject::ModelObject(IddObjectType type, const Model& model) : WorkspaceObject(newObjectIn(type, model)) {}

std::shared_ptr<vantora::detail::WorkspaceObject_Impl> ModelObject::newObject(IddObjectType type, const Model& model) {
  return newObjectIn(type, model);
}

ModelObject::ModelObject(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl)
  : WorkspaceObject(std::move(impl)) {}

const std::vector<std::string>& ModelObject::outputVariableNames() const {
  // Indexed by type value, made once: a list fill asks every object.
  static const std::vector<std::vector<std::string>> byType = [] {
    std::vector<std::vector<std::string>> table;
    for (const auto& row : detail::outputVariableRows()) {
      const auto index = static_cast<std::size_t>(row.objectType);
      // The table grows to the highest type value seen. Types without a row below that value keep
      // an empty list, and those above it are caught by the range check at the end.
      if (table.size() <= index) {
        table.resize(index + 1);
      }
      table[index].assign(row.names, row.names + row.count);
    }
    return table;
  }();
  static const std::vector<std::string> none;
  const auto index = static_cast<std::size_t>(iddObjectType().value());
  return index < byType.size() ? byType[index] : none;
}

const std::vector<EMSActuatorNames>& ModelObject::emsActuatorNames() const {
  // Indexed by type value, made once, as the output variables are.
  static const std::vector<std::vector<EMSActuatorNames>> byType = [] {
    std::vector<std::vector<EMSActuatorNames>> table;
    for (const auto& row : detail::emsActuatorRows()) {
      const auto index = static_cast<std::size_t>(row.objectType);
      if (table.size() <= index) {
        table.resize(index + 1);
      }
      for (std::size_t i = 0; i < row.count; ++i) {
        // The names lie flat in pairs and the count is of pairs: a count of 2 reads names 0 and 1,
        // then 2 and 3.
        table[index].emplace_back(row.names[2 * i], row.names[2 * i + 1]);
      }
    }
    return table;
  }();
  static const std::vector<EMSActuatorNames> none;
  const auto index = static_cast<std::size_t>(iddObjectType().value());
  return index < byType.size() ? byType[index] : none;
}

Model ModelObject::model() const {
  // Asks for the last workspace, not the current one, so that a removed object can still name its
  // model while that model exists.
  auto impl = std::dynamic_pointer_cast<detail::Model_Impl>(m_impl->lastWorkspace());
  if (!impl) {
    throw Exception("The object belongs to no model");
  }
  return Model(impl);
}

ModelObject ModelObject::clone() const {
  return clone(model());
}

ModelObject ModelObject::clone(const Model& model) const {
  // Needed although the overload without arguments has already found a model, since that lookup
  // also succeeds for a removed object.
  if (!m_impl->initialized() || !m_impl->workspace()) {
    throw Exception("A removed object cannot be cloned");
  }
  // A loop is copied through its own class, which builds its sides.
  if (auto loop = optionalCast<Loop>()) {
    return loop->clone(model);
  }
  if (auto system = optionalCast<AirLoopHVACOutdoorAirSystem>()) {
    return system->clone(model);
  }
  auto target = model.getImpl<detail::Model_Impl>();
  // Compares implementations, so two Model values sharing one implementation count as the same
  // model and resources are not duplicated.
  const bool otherModel = target.get() != m_impl->workspace();
  const auto copies = target->insertCopies(copySet(m_impl, otherModel));
  if (copies.empty()) {
    throw Exception("The object cannot be cloned into that model");
  }
  // A copy is never connected.
  for (const auto& copy : copies) {
    if (copy->iddObject().impl().hasPorts) {
      detail::clearPorts(copy);
    }
  }
  detail::settleCopies(copies);
  // The first copy stands for this object, so the order of the clone set matters: added resources
  // must go behind it, as copySet does by appending.
  return ModelObject(copies.front());
}

std::optional<ParentObject> ModelObject::parent() const {
  if (auto parent = detail::parentOf(*m_impl)) {
    return fromImpl(parent).optionalCast<ParentObject>();
  }
  return std::nullopt;
}

bool ModelObject::setParent(const ParentObject& newParent) {
  const auto& rule = detail::modelTypeRule(iddObjectType());
  // A negative parent field marks a type that has no parent. The test must come before the cast to
  // unsigned, which would turn -1 into a huge index.
  if (rule.parentField < 0) {
    return false;
  }
  return setPointerTo(static_cast<unsigned>(rule.parentField), newParent);
}

bool ModelObject::yesNo(unsigned index) const {
  // Anything other than "Yes" reads as false, including a field that yields no text.
  return istringEqual(getString(index, true).value_or(std::string()), "Yes");
}

bool ModelObject::setYesNo(unsigned index, bool value) {
  return setString(index, value ? "Yes" : "No");
}

bool ModelObject::setPointerTo(unsigned index, const ModelObject& target) {
  const Handle handle = target.handle();
  // A null handle is stopped here, before setPointer, so that a removed target leaves the field as
  // it was.
  return !handle.isNull() && setPointer(index, handle);
}

void ModelObject::requireStartingValues(bool accepted) {
  if (!accepted) {
    // The type name is read while the object is still in the model, as the message is needed after
    // the removal.
    const std::string type = iddObjectType().valueDescription();
    remove();
    throw Exception("A new " + type + " was refused its starting values");
  }
}

bool ModelObject::storeDesignLevel(unsigned valueIndex, double value, unsigned methodIndex, const std::string& method,
                                   std::initializer_list<unsigned> otherIndices) {
  // Lives until the method returns, so the value, the method and the resets fall into one edit.
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*m_impl);
  // The value goes first because it may be refused; at that point neither the method nor the other
  // levels have been touched.
  if (!setDouble(valueIndex, value)) {
    return false;
  }
  setString(methodIndex, method);
  for (const unsigned other : otherIndices) {
    resetField(other);
  }
  return true;
}

// An unknown type or a field index without a schema entry gives an empty list, not an error.
std::vector<std::string> ModelObject::fieldKeys(IddObjectType type, unsigned index) {
  std::vector<std::string> result;
  if (const auto iddObject = IddFactory::instance().getObject(type)) {
    if (const auto field = iddObject->getField(index)) {
      for (const auto& key : field->keys()) {
        result.push_back(key.name());
      }
    }
  }
  return result;
}

Component ModelObject::createComponent() const {
  if (!m_impl->initialized() || !m_impl->workspace()) {
    throw Exception("A removed object cannot make a component");
  }
  Model componentModel;
  // The target is a new model, so resources are gathered without comparing models as clone does.
  const auto copies = componentModel.getImpl<detail::Model_Impl>()->insertCopies(copySet(m_impl, true));
  ComponentData data(componentModel);
  data.setUUID(toString(createUUID()));
  data.setVersionUUID(toString(createUUID()));
  // Read once, so that the creation and version timestamps of a new component are equal.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  data.setCreationTimestamp(static_cast<int>(now.count()));
  data.setVersionTimestamp(static_cast<int>(now.count()));
  // Registers the copies in the order of the set, which keeps the copy of this object ahead of its
  // resources.
  for (const auto& copy : copies) {
    data.addComponentObject(ModelObject(copy));
  }
  return Component(componentModel);
}

}  // namespace vantora::model
