/*
 * Finds where a component sits in the HVAC system and puts it on a loop or takes it off. Nothing
 * is cached here: loops come from following links, and a containing unit comes from the objects
 * that point at this one. Placement runs from addToNode, which picks a flow path the node can
 * take, to addToNodeOnPath, which makes its checks before insertOnNode changes a link. A part
 * inside a unit is refused there, so parts and loop components stay apart.
 */
#include <roriruveru/model/hvac/HVACComponent.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirToAirComponent.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <algorithm>

namespace vantora::model {

namespace {

  constexpr const char* containedList = "ContainedComponentNames";

  // One filled port, inlet or outlet, is enough to make the path taken. A path without ports also
  // counts as free here; addToNodeOnPath turns it down later because it wants one inlet and one
  // outlet.
  bool pathIsFree(const detail::Impl& object, const std::string& path) {
    for (const auto& port : detail::portsOf(object)) {
      if (port.path == path && !object.isEmpty(port.field)) {
        return false;
      }
    }
    return true;
  }

  // The unit that holds the object in one of its component fields.
  std::optional<HVACComponent> container(const ModelObject& object, bool zoneEquipment) {
    const auto impl = object.getImpl();
    for (const auto& source : impl->sources()) {
      if (!detail::isA(source->iddObjectType(), detail::ModelClass::HVACComponent)) {
        continue;
      }
      // A type that is both zone equipment and a straight component is not counted as a zone unit,
      // so containingHVACComponent reports it and containingZoneHVACComponent does not.
      const bool zoneUnit = detail::isA(source->iddObjectType(), detail::ModelClass::ZoneHVACComponent)
                            && !detail::isA(source->iddObjectType(), detail::ModelClass::StraightComponent);
      if (zoneUnit != zoneEquipment) {
        continue;
      }
      for (unsigned i = 0; i < source->numFields(); ++i) {
        const auto field = source->iddObject().getField(i);
        // Only a field whose first object list is the contained-component list means containment.
        // A unit may refer to the object through another kind of field without holding it.
        if (!field || field->objectLists().empty() || field->objectLists().front() != containedList) {
          continue;
        }
        // The list of sources tells who points here but not through which field, so the target of
        // each fitting field is compared.
        if (source->getTarget(i) == impl) {
          return IdfObject::optionalCastImpl<HVACComponent>(source);
        }
      }
    }
    return std::nullopt;
  }

}  // namespace

std::optional<AirLoopHVAC> HVACComponent::airLoopHVAC() const {
  // A component can be on two loops at once, as a water coil is on an air loop and a plant loop,
  // so sides of another kind are passed over.
  for (const auto& side : detail::loopsOf(getImpl())) {
    if (auto loop = IdfObject::optionalCastImpl<AirLoopHVAC>(side.loop)) {
      return loop;
    }
  }
  return std::nullopt;
}

std::optional<PlantLoop> HVACComponent::plantLoop() const {
  for (const auto& side : detail::loopsOf(getImpl())) {
    if (auto loop = IdfObject::optionalCastImpl<PlantLoop>(side.loop)) {
      return loop;
    }
  }
  return std::nullopt;
}

std::optional<Loop> HVACComponent::loop() const {
  // No kind is preferred here: the answer is whichever side loopOf gives.
  if (auto side = detail::loopOf(getImpl())) {
    return IdfObject::optionalCastImpl<Loop>(side->loop);
  }
  return std::nullopt;
}

bool HVACComponent::addToNode(Node& node) {
  // A set-point manager attaches beside the flow.
  if (auto manager = optionalCast<SetpointManager>()) {
    return manager->addToNode(node);
  }
  const auto context = detail::placementAt(node.getImpl());
  // An air-to-air exchanger has one stream on each outdoor-air path: once
  // one stream is placed, the next placement takes the free one.
  const bool streamsByFreedom = static_cast<bool>(optionalCast<AirToAirComponent>());
  for (const auto& path : detail::pathsOf(iddObjectType())) {
    // Both values are bit masks. The first path that shares a bit with the node's place decides
    // the result, and later paths are not tried even if it fails.
    if ((detail::placementOf(iddObjectType(), path) & context) == 0) {
      continue;
    }
    if (streamsByFreedom && !pathIsFree(*getImpl(), path)) {
      continue;
    }
    return addToNodeOnPath(node, path);
  }
  return false;
}

bool HVACComponent::addToNodeOnPath(Node& node, const std::string& path) {
  const auto self = getImpl();
  const auto target = node.getImpl();
  if (!self->workspace() || target->workspace() != self->workspace() || !detail::isNode(*target)) {
    return false;
  }
  if (containingHVACComponent() || containingZoneHVACComponent()) {
    return false;
  }
  // Zone equipment serves its zone or sits on a loop, never both.
  if (auto unit = optionalCast<ZoneHVACComponent>(); unit && unit->thermalZone()) {
    return false;
  }
  // Checked again because derived classes can call this method directly with a path of their own.
  const auto context = detail::placementAt(target);
  if ((detail::placementOf(iddObjectType(), path) & context) == 0) {
    return false;
  }
  const auto inlets = detail::portsOf(*self, true, path);
  const auto outlets = detail::portsOf(*self, false, path);
  // Both ends must be empty, so a component already connected on this path is refused, not moved.
  if (inlets.size() != 1 || outlets.size() != 1 || !self->isEmpty(inlets.front().field)
      || !self->isEmpty(outlets.front().field)) {
    return false;
  }
  // An outdoor-air system goes on an air loop that has none yet; a second one is refused.
  if (iddObjectType() == IddObjectType::VT_AirLoopHVAC_OutdoorAirSystem) {
    const auto loop = detail::loopOf(target);
    const auto airLoop = IdfObject::optionalCastImpl<AirLoopHVAC>(loop->loop);
    if (!airLoop || airLoop->airLoopHVACOutdoorAirSystem()) {
      return false;
    }
  }
  detail::insertOnNode(self, inlets.front().field, outlets.front().field, target);
  // This follows the insertion because the controller depends on whether the coil is now on a
  // plant loop.
  detail::settleWaterCoilController(self);
  return true;
}

bool HVACComponent::removeFromLoopOnPath(const std::string& path) {
  return detail::disconnectPath(getImpl(), path);
}

bool HVACComponent::isRemovable() const {
  return getImpl()->workspace() != nullptr && !detail::isTopologyFixture(*getImpl());
}

std::vector<IdfObject> HVACComponent::remove() {
  // An empty result therefore also means that the removal was refused and the model is unchanged.
  if (!isRemovable()) {
    return {};
  }
  return ModelObject::remove();
}

std::optional<HVACComponent> HVACComponent::containingHVACComponent() const {
  return container(*this, false);
}

std::optional<ZoneHVACComponent> HVACComponent::containingZoneHVACComponent() const {
  if (auto unit = container(*this, true)) {
    return unit->optionalCast<ZoneHVACComponent>();
  }
  return std::nullopt;
}

}  // namespace vantora::model
