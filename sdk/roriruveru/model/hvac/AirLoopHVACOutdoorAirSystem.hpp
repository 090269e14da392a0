#ifndef RORIRUVERU_MODEL_AIRLOOPHVACOUTDOORAIRSYSTEM_HPP
#define RORIRUVERU_MODEL_AIRLOOPHVACOUTDOORAIRSYSTEM_HPP

// The outdoor-air system of an air loop's supply side: return air comes in,
// mixed air goes on; outdoor air enters through its own path from an
// outboard node, and relief air leaves through another to an outboard node.

#include <roriruveru/model/hvac/HVACComponent.hpp>

namespace vantora::model {

class ControllerOutdoorAir;

class AirLoopHVACOutdoorAirSystem : public HVACComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(AirLoopHVACOutdoorAirSystem, HVACComponent, VT_AirLoopHVAC_OutdoorAirSystem)

 public:
  // With `controller`, and its two outboard nodes.
  AirLoopHVACOutdoorAirSystem(const Model& model, const ControllerOutdoorAir& controller);

  // A copy with its own controller and outboard nodes; like any copy it is
  // connected to nothing, so nothing on its side paths comes along.
  AirLoopHVACOutdoorAirSystem clone(const Model& model) const;
  AirLoopHVACOutdoorAirSystem clone() const;

  ControllerOutdoorAir getControllerOutdoorAir() const;
  // From the outboard node to the system, in flow order, ends excluded.
  std::vector<ModelObject> oaComponents(IddObjectType type = IddObjectType()) const;
  // From the system to the outboard relief node, in flow order, ends excluded.
  std::vector<ModelObject> reliefComponents(IddObjectType type = IddObjectType()) const;
  std::optional<Node> outboardOANode() const;
  std::optional<Node> outboardReliefNode() const;
  std::optional<ModelObject> outdoorAirModelObject() const;
  std::optional<ModelObject> reliefAirModelObject() const;
  std::optional<ModelObject> returnAirModelObject() const;
  std::optional<ModelObject> mixedAirModelObject() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AIRLOOPHVACOUTDOORAIRSYSTEM_HPP
