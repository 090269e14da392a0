#ifndef RORIRUVERU_MODEL_MODELTYPEREGISTRY_HPP
#define RORIRUVERU_MODEL_MODELTYPEREGISTRY_HPP

// Behaviour by type, in one table: which abstract classes each concrete type
// belongs to (what casts test), which pointer field names its parent, and
// which pointer fields make it leave together with their target. Children,
// removal sets, clone sets and resource use counts all follow from the table;
// a type without a row is a plain model object. Adding a type means adding a
// row in ModelTypeRegistry.cpp.

#include <roriruveru/model/idd/IddEnums.hpp>

#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantora::detail {
class WorkspaceObject_Impl;
}

namespace vantora::model::detail {

// Abstract classes of the model's class tree.
enum class ModelClass : unsigned
{
  ParentObject,
  ResourceObject,
  PlanarSurface,
  ConstructionBase,
  LayeredConstruction,
  Material,
  OpaqueMaterial,
  FenestrationMaterial,
  ScheduleBase,
  Schedule,
  SpaceItem,
  SpaceLoad,
  SpaceLoadInstance,
  SpaceLoadDefinition,
  ExteriorLoadDefinition,
  ExteriorLoadInstance,
  HVACComponent,
  StraightComponent,
  ZoneHVACComponent,
  WaterToAirComponent,
  WaterToWaterComponent,
  AirToAirComponent,
  Splitter,
  Mixer,
  Loop,
  Curve,
  SetpointManager,
  AvailabilityManager,
  SizingPeriod,
  Count
};

using ModelClasses = std::bitset<static_cast<std::size_t>(ModelClass::Count)>;
using ImplPtr = std::shared_ptr<vantora::detail::WorkspaceObject_Impl>;

struct ModelTypeRule
{
  IddObjectType type;
  ModelClasses classes;
  int parentField = -1;
  // The object is removed when the object in one of these fields is.
  std::vector<int> dependentFields;
  // Pointer fields whose targets belong to the object (a ruleset's day
  // profiles): they are its children, cloned and removed with it. A target
  // in a required one of these fields cannot leave alone.
  std::vector<int> ownedFields;
  // Owned fields of the extensible group (a coil's list of stages), by their
  // index in the first group: every group's field is owned alike.
  std::vector<int> ownedGroupFields = {};
  // The object serves those that name it (a curve, an outdoor-air
  // controller): it leaves with the last of them, and stays while any other stays.
  bool leavesWithLastUser = false;
};

// The class of that name in the schema's "\model-class" lines; empty for a
// name the model does not know.
std::optional<ModelClass> modelClassNamed(const std::string& name);

// The rule of a type; a default rule (no classes, no parent) when it has none.
const ModelTypeRule& modelTypeRule(IddObjectType type);
bool isA(IddObjectType type, ModelClass modelClass);
bool isModelObjectImpl(const vantora::detail::WorkspaceObject_Impl& impl);
// Every concrete type of the class, in schema order.
std::vector<IddObjectType> concreteTypes(ModelClass modelClass);
// Every type of the model's dictionary.
std::vector<IddObjectType> allModelTypes();

ImplPtr parentOf(const vantora::detail::WorkspaceObject_Impl& impl);
std::vector<ImplPtr> childrenOf(const vantora::detail::WorkspaceObject_Impl& impl);
// Children of one type only; cheaper, as it looks at that type's sources alone.
std::vector<ImplPtr> childrenOf(const vantora::detail::WorkspaceObject_Impl& impl, IddObjectType type);
// The object, its children and dependents, recursively, parents before
// children, then what only they used of the types that leave with their last
// user; empty when a member belongs to an object that stays and needs it.
std::vector<ImplPtr> removalSetOf(const ImplPtr& impl);
// The object and its children, recursively.
std::vector<ImplPtr> cloneSetOf(const ImplPtr& impl);
// Objects using this one, not counting component data and, when asked, its children.
unsigned directUseCountOf(const vantora::detail::WorkspaceObject_Impl& impl, bool excludeChildren);

// Whether `object` may take an edit (from field `first`, `erased` fields give
// way to `inserted`) by the model's rules: the layers of a layered
// construction are all window materials or all opaque ones.
bool acceptsEdit(const vantora::detail::WorkspaceObject_Impl& object, unsigned first, unsigned erased,
                 const std::vector<std::string>& inserted);
// Mends what stays when `removed` leave the model: constructions lose the
// layers of removed materials instead of keeping empty ones.
void prepareRemoval(const std::vector<ImplPtr>& removed);

}  // namespace vantora::model::detail

#endif  // RORIRUVERU_MODEL_MODELTYPEREGISTRY_HPP
