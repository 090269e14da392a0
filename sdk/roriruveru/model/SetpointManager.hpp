#ifndef RORIRUVERU_MODEL_SETPOINTMANAGER_HPP
#define RORIRUVERU_MODEL_SETPOINTMANAGER_HPP

// Set-point managers: each writes one control variable (a temperature, a
// humidity ratio, a flow) at one node. A manager sits beside the flow, not on
// it: placing one on a node attaches it there. A node takes one manager per
// control variable; the manager belongs to its node and leaves with it.

#include <roriruveru/model/HVACComponent.hpp>
#include <roriruveru/model/generated/SetpointManagerScheduledAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerSingleZoneReheatAccessors.hpp>

namespace vantora::model {

class Node;
class Schedule;
class ThermalZone;

class SetpointManager : public HVACComponent
{
  VANTORA_MODEL_ABSTRACT_CLASS(SetpointManager, HVACComponent, SetpointManager)

 public:
  std::string controlVariable() const;
  // False, with nothing changed, for a text that is no key of the kind, or
  // when the node already has another manager of that variable.
  bool setControlVariable(const std::string& controlVariable);

  std::optional<Node> setpointNode() const;
  // Attaches the manager to the node, leaving the node it was on. False, with
  // nothing changed, for a node of another model or one that already has
  // another manager of this control variable.
  bool addToNode(Node& node);
};

class SetpointManagerSingleZoneReheat : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerSingleZoneReheat, SetpointManager, VT_SetpointManager_SingleZone_Reheat)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerSingleZoneReheat)

 public:
  explicit SetpointManagerSingleZoneReheat(const Model& model);
};

class SetpointManagerScheduled : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerScheduled, SetpointManager, VT_SetpointManager_Scheduled)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerScheduled)

 public:
  // Controls the temperature to `schedule`.
  SetpointManagerScheduled(const Model& model, const Schedule& schedule);
  // Controls `controlVariable`; throws vantora::Exception for a text that is no key.
  SetpointManagerScheduled(const Model& model, const std::string& controlVariable, const Schedule& schedule);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SETPOINTMANAGER_HPP
