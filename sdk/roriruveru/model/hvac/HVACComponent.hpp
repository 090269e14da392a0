#ifndef RORIRUVERU_MODEL_HVACCOMPONENT_HPP
#define RORIRUVERU_MODEL_HVACCOMPONENT_HPP

// HVACComponent: a model object that takes part in the HVAC system (loop
// components, nodes, zones, zone equipment). Some components sit inside
// another one, a coil inside a unitary system or a fan coil; lists leave
// those out and show the container instead.

#include <roriruveru/model/core/ParentObject.hpp>

#include <optional>

namespace vantora::model {

class AirLoopHVAC;
class Loop;
class Node;
class PlantLoop;
class ZoneHVACComponent;

class HVACComponent : public ParentObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(HVACComponent, ParentObject, HVACComponent)

 public:
  // The loops the component is on, found by following its links upstream.
  std::optional<AirLoopHVAC> airLoopHVAC() const;
  std::optional<PlantLoop> plantLoop() const;
  std::optional<Loop> loop() const;

  // Places the component on the node: after it, or before it when the node
  // ends its side. False, with nothing changed and nothing fired, when the
  // node is of another model or on no loop, the component may not go on that
  // kind of side, it is already connected there, or it sits inside a unit.
  bool addToNode(Node& node);

  // False for the nodes, splitters and mixers that a loop is made of.
  bool isRemovable() const;
  // Leaves the model; the chain it sat on closes behind it. Empty for an
  // object that is not removable.
  std::vector<IdfObject> remove();

  // The component this one is part of (a coil of a unitary system).
  std::optional<HVACComponent> containingHVACComponent() const;
  // The zone equipment this one is part of (a coil of a fan coil).
  std::optional<ZoneHVACComponent> containingZoneHVACComponent() const;

 protected:
  // addToNode for one of the component's flow paths.
  bool addToNodeOnPath(Node& node, const std::string& path);
  // Takes the component off the loop it is on through `path`; false when it is on none.
  bool removeFromLoopOnPath(const std::string& path);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_HVACCOMPONENT_HPP
