/*
 * Implements the model handle's operations that need no template: creating the version object,
 * finding single settings objects, reaching the workflow, inserting components and purging unused
 * resources. The objects and the workflow belong to the shared implementation, to which cloning,
 * copying and workflow calls are passed on. insertComponent creates its component data record only
 * after the copy is complete, so a refusal leaves no record behind. Both purge calls run the same
 * loop and differ only in the types they examine.
 */
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/site/WeatherFile.hpp>
#include <roriruveru/model/site/YearDescription.hpp>

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/core/ComponentData.hpp>
#include <roriruveru/model/core/Model_Impl.hpp>
#include <roriruveru/model/simulation/OutputTableSummaryReports.hpp>
#include <roriruveru/model/core/ResourceObject.hpp>

namespace vantora::model {

Model::Model() : Workspace(std::make_shared<detail::Model_Impl>()) {
  const auto version = addUniqueObject(IddObjectType::VT_Version);
  // The identifier is the schema's own default for field 1; without a default the field is set to
  // an empty string.
  const auto identifier = version.iddObject().getField(1)->defaultValue();
  ModelObject(version).setString(1, identifier.value_or(std::string()));
}

Model::Model(std::shared_ptr<detail::Model_Impl> impl) : Workspace(std::move(impl)) {}

// Does not look for an existing object; getUniqueModelObject does that before calling here.
ModelObject Model::addUniqueObject(IddObjectType type) const {
  return ModelObject(type, *this);
}

Model Model::clone(bool keepHandles) const {
  // The cast is unchecked and relies on the implementation's clone() producing a Model_Impl again.
  return Model(std::static_pointer_cast<detail::Model_Impl>(m_impl->clone(keepHandles)));
}

std::vector<ModelObject> Model::modelObjects() const {
  std::vector<ModelObject> result;
  for (const auto& object : objects()) {
    if (auto typed = object.optionalCast<ModelObject>()) {
      result.push_back(std::move(*typed));
    }
  }
  return result;
}

std::optional<WeatherFile> Model::weatherFile() const {
  return getOptionalUniqueModelObject<WeatherFile>();
}

std::optional<YearDescription> Model::yearDescription() const {
  return getOptionalUniqueModelObject<YearDescription>();
}

std::optional<OutputTableSummaryReports> Model::outputTableSummaryReports() const {
  return getOptionalUniqueModelObject<OutputTableSummaryReports>();
}

WorkflowJSON Model::workflowJSON() const {
  return getImpl<detail::Model_Impl>()->workflowJSON();
}

void Model::setWorkflowJSON(const WorkflowJSON& workflow) {
  getImpl<detail::Model_Impl>()->setWorkflowJSON(workflow);
}

Nano::Signal<void()>& Model::onWorkflowChange() const {
  return getImpl<detail::Model_Impl>()->onWorkflowChange;
}

std::optional<ComponentData> Model::insertComponent(const Component& component) {
  const ComponentData source = component.componentData();
  for (const auto& existing : getConcreteModelObjects<ComponentData>()) {
    // Both identifiers and the recorded count must agree, and the last test compares the objects
    // still found with the number recorded. If one of five was deleted, 4 differs from 5 and a new
    // copy is made.
    if (existing.uuid() == source.uuid() && existing.versionUUID() == source.versionUUID()
        && existing.numComponentObjects() == source.numComponentObjects()
        && existing.componentObjects().size() == existing.numComponentObjects()) {
      return existing;
    }
  }
  std::vector<WorkspaceObject> originals;
  for (const auto& object : source.componentObjects()) {
    originals.push_back(object);
  }
  if (originals.empty()) {
    return std::nullopt;
  }
  // All or nothing: a component holding a second object of a one-object type is refused whole.
  std::vector<vantora::detail::ImplPtr> impls;
  for (const auto& original : originals) {
    impls.push_back(original.getImpl());
  }
  // Copying all originals in one call lets pointers among them be carried over to the copies.
  const auto copies = wrap(m_impl->insertCopies(impls));
  if (copies.size() != originals.size()) {
    return std::nullopt;
  }
  ComponentData data(*this);
  data.setUUID(source.uuid());
  data.setVersionUUID(source.versionUUID());
  // Timestamps are optional in the source and are set only where it has them.
  if (const auto created = source.creationTimestamp()) {
    data.setCreationTimestamp(*created);
  }
  if (const auto versioned = source.versionTimestamp()) {
    data.setVersionTimestamp(*versioned);
  }
  for (const auto& copy : copies) {
    data.addComponentObject(copy.cast<ModelObject>());
  }
  return data;
}

namespace {

  // Repeats because removing one resource can free another. If B is the only user of A, the first
  // pass removes B, the second A, and a third finds nothing and ends the loop.
  std::vector<IdfObject> purge(Model& model, const std::vector<IddObjectType>& types) {
    std::vector<IdfObject> removed;
    bool again = true;
    while (again) {
      std::vector<Handle> unused;
      for (const auto& type : types) {
        for (const auto& object : model.getObjectsByType(type)) {
          const auto resource = object.optionalCast<ResourceObject>();
          if (resource && resource->directUseCount(true) == 0) {
            unused.push_back(object.handle());
          }
        }
      }
      // Handles are gathered first and removed together, so use counts do not shift within a pass.
      // Stopping on an empty result also ends the loop if nothing could be removed.
      auto pass = model.removeObjects(unused);
      again = !pass.empty();
      removed.insert(removed.end(), pass.begin(), pass.end());
    }
    return removed;
  }

}  // namespace

std::vector<IdfObject> Model::purgeUnusedResourceObjects() {
  return purge(*this, detail::concreteTypes(detail::ModelClass::ResourceObject));
}

std::vector<IdfObject> Model::purgeUnusedResourceObjects(IddObjectType type) {
  return purge(*this, {type});
}

}  // namespace vantora::model
