/*
 * Gives the set-point managers a common base and one concrete class per kind. The base holds what
 * they share: the link to a node and the choice of control variable, whose two setters together
 * keep a node from having two managers of one variable. Every constructor takes the model first,
 * so a manager is made in a model and then attached with addToNode. Two kinds declare more than a
 * constructor by hand: the scheduled one takes its schedule, and the mixed-air one can name three
 * further nodes. The other settings of a kind come through its generated accessors, one include
 * per concrete class.
 */
#ifndef RORIRUVERU_MODEL_SETPOINTMANAGER_HPP
#define RORIRUVERU_MODEL_SETPOINTMANAGER_HPP

// Set-point managers: each writes one control variable (a temperature, a
// humidity ratio, a flow) at one node. A manager sits beside the flow, not on
// it: placing one on a node attaches it there. A node takes one manager per
// control variable; the manager belongs to its node and leaves with it.

#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/generated/SetpointManagerScheduledAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerSingleZoneReheatAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerFollowOutdoorAirTemperatureAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerMixedAirAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerOutdoorAirResetAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerOutdoorAirPretreatAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerSingleZoneHumidityMinimumAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerMultiZoneMinimumHumidityAverageAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerMultiZoneHumidityMinimumAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerScheduledDualSetpointAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerWarmestAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerWarmestTemperatureFlowAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerColdestAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerFollowGroundTemperatureAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerFollowSystemNodeTemperatureAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerMultiZoneCoolingAverageAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerMultiZoneHeatingAverageAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerMultiZoneHumidityMaximumAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerMultiZoneMaximumHumidityAverageAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerSingleZoneOneStageCoolingAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerSingleZoneOneStageHeatingAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerSingleZoneHumidityMaximumAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerSingleZoneCoolingAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerSingleZoneHeatingAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerSystemNodeResetTemperatureAccessors.hpp>
#include <roriruveru/model/generated/SetpointManagerSystemNodeResetHumidityAccessors.hpp>

namespace vantora::model {

// Forward declarations are enough here because these classes appear in the signatures only as
// references and return types. Code that calls a getter returning an optional Node needs the full
// definition of Node.
class Node;
class Schedule;
class ScheduleConstant;
class ThermalZone;

// Code that holds a manager of unknown kind can read its variable, find its node and move it
// through this base alone. Node and control variable act together as a key: a node with a
// temperature manager refuses a second one but still takes a manager of humidity ratio.
class SetpointManager : public HVACComponent
{
  VANTORA_MODEL_ABSTRACT_CLASS(SetpointManager, HVACComponent, SetpointManager)

 public:
  // Which texts are valid depends on the concrete kind, so a value read from one manager may be
  // refused by setControlVariable of another kind.
  std::string controlVariable() const;
  // False, with nothing changed, for a text that is no key of the kind, or
  // when the node already has another manager of that variable.
  bool setControlVariable(const std::string& controlVariable);

  // Empty while the manager is on no node. The order of calls matters when both node and variable
  // change: to join a node whose temperature is already managed, set the new variable first and
  // attach afterwards, since attaching checks the variable held at that moment.
  std::optional<Node> setpointNode() const;
  // Attaches the manager to the node, leaving the node it was on. False, with
  // nothing changed, for a node of another model or one that already has
  // another manager of this control variable.
  bool addToNode(Node& node);
};

// Adds only generated fields and a constructor to the base, the pattern of most kinds below.
// Attaching and the check on the control variable come from the base, so a change there reaches
// them all.
class SetpointManagerSingleZoneReheat : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerSingleZoneReheat, SetpointManager, VT_SetpointManager_SingleZone_Reheat)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerSingleZoneReheat)

 public:
  // The keyword explicit stops a Model passed where a manager is expected from turning silently
  // into a new manager object. The same holds for the other constructors that take only a model.
  explicit SetpointManagerSingleZoneReheat(const Model& model);
};

// The control variable decides how the numbers of the schedule are read: 12.8 is sensible as a
// temperature in °C, while a humidity ratio is more like 0.008. Settle the variable before calling
// setSchedule, because limits are given to an unlimited schedule according to the variable. The
// constructor with three arguments takes both at once.
class SetpointManagerScheduled : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerScheduled, SetpointManager, VT_SetpointManager_Scheduled)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerScheduled)

 public:
  // Controls the supply air temperature to 12.8 °C, with the model's schedule
  // "Supply Air Temperature 12.8C" (made when missing): whole from the start.
  explicit SetpointManagerScheduled(const Model& model);
  // Controls the temperature to `schedule`.
  SetpointManagerScheduled(const Model& model, const Schedule& schedule);
  // Controls `controlVariable`; throws vantora::Exception for a text that is no key.
  SetpointManagerScheduled(const Model& model, const std::string& controlVariable, const Schedule& schedule);

  // A schedule of temperatures for a temperature variable, of humidity ratios
  // (dimensionless) or mass flow rates for the others; a schedule without
  // limits gets temperature limits only for a temperature variable.
  bool setSchedule(const Schedule& schedule);
};

// Derives straight from the base, like the other two kinds that begin with Follow; the three share
// no class of their own, so code that wants them all has to test for each.
class SetpointManagerFollowOutdoorAirTemperature : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerFollowOutdoorAirTemperature, SetpointManager,
                               VT_SetpointManager_FollowOutdoorAirTemperature)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerFollowOutdoorAirTemperature)

 public:
  explicit SetpointManagerFollowOutdoorAirTemperature(const Model& model);
};

// Sets its node to the reference node's set-point less the temperature rise
// across the supply fan. Placed on a node of an air loop, a manager that names
// none of them takes the loop's supply outlet and supply fan.
class SetpointManagerMixedAir : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerMixedAir, SetpointManager,
                               VT_SetpointManager_MixedAir)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerMixedAir)

 public:
  // No nodes are asked for here; they can be named with the setters below or left for the
  // placement on an air loop. With a reference set-point of 12.8 °C and air entering the fan at
  // 14.0 °C and leaving at 15.1 °C, the rise is 1.1 K and the managed node gets 12.8 - 1.1 = 11.7
  // °C.
  explicit SetpointManagerMixedAir(const Model& model);

  // The setters take a node of the manager's model.
  std::optional<Node> referenceSetpointNode() const;
  // Naming even one of the three nodes before placement means the loop's own nodes are no longer
  // taken, so a caller who names one should name all three.
  bool setReferenceSetpointNode(const Node& node);
  // Once all three nodes are reset, the manager again names none of them and can take the loop's
  // nodes when it is next placed on an air loop.
  void resetReferenceSetpointNode();
  // Inlet and outlet are the two ends of the fan's temperature rise, outlet less inlet. Their
  // order matters: with the temperatures of the example above, swapping them would give 12.8 + 1.1
  // = 13.9 °C instead of 11.7 °C.
  std::optional<Node> fanInletNode() const;
  bool setFanInletNode(const Node& node);
  void resetFanInletNode();
  // Empty when no outlet is named. The rise needs both ends, so read and set this together with
  // the fan inlet.
  std::optional<Node> fanOutletNode() const;
  bool setFanOutletNode(const Node& node);
  void resetFanOutletNode();
};

// Shares a name prefix with the pretreat kind below but no type beyond the base, so a cast to one
// does not find the other.
class SetpointManagerOutdoorAirReset : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerOutdoorAirReset, SetpointManager,
                               VT_SetpointManager_OutdoorAirReset)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerOutdoorAirReset)

 public:
  explicit SetpointManagerOutdoorAirReset(const Model& model);
};

// Bound to its own data type, separate from the reset kind above; fields set on one have no
// counterpart guaranteed on the other.
class SetpointManagerOutdoorAirPretreat : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerOutdoorAirPretreat, SetpointManager,
                               VT_SetpointManager_OutdoorAirPretreat)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerOutdoorAirPretreat)

 public:
  explicit SetpointManagerOutdoorAirPretreat(const Model& model);
};

// The single-zone partner of the multi-zone Humidity_Minimum type below, and a sibling of the
// Humidity_Maximum type for one zone. Each of these is a separate object, so managing both a
// minimum and a maximum takes two managers.
class SetpointManagerSingleZoneHumidityMinimum : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerSingleZoneHumidityMinimum, SetpointManager,
                               VT_SetpointManager_SingleZone_Humidity_Minimum)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerSingleZoneHumidityMinimum)

 public:
  explicit SetpointManagerSingleZoneHumidityMinimum(const Model& model);
};

// Easy to confuse with the class that follows: this one is bound to
// MultiZone_MinimumHumidity_Average, that one to MultiZone_Humidity_Minimum. Check the word order
// in the class name, the data type and the accessors together when copying either.
class SetpointManagerMultiZoneMinimumHumidityAverage : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerMultiZoneMinimumHumidityAverage, SetpointManager,
                               VT_SetpointManager_MultiZone_MinimumHumidity_Average)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerMultiZoneMinimumHumidityAverage)

 public:
  explicit SetpointManagerMultiZoneMinimumHumidityAverage(const Model& model);
};

// Has no Average in its name or data type, which is what tells it from the class above.
class SetpointManagerMultiZoneHumidityMinimum : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerMultiZoneHumidityMinimum, SetpointManager,
                               VT_SetpointManager_MultiZone_Humidity_Minimum)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerMultiZoneHumidityMinimum)

 public:
  explicit SetpointManagerMultiZoneHumidityMinimum(const Model& model);
};

// Not derived from SetpointManagerScheduled, so it has neither setSchedule nor the constructors
// that take a schedule. A test for the scheduled kind does not match it.
class SetpointManagerScheduledDualSetpoint : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerScheduledDualSetpoint, SetpointManager,
                               VT_SetpointManager_Scheduled_DualSetpoint)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerScheduledDualSetpoint)

 public:
  // Takes only the model, so unlike the scheduled kind it offers no way to pass a schedule at
  // construction.
  explicit SetpointManagerScheduledDualSetpoint(const Model& model);
};

// The class with the longer name below does not derive from this one. Code that should treat both
// alike has to name both.
class SetpointManagerWarmest : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerWarmest, SetpointManager,
                               VT_SetpointManager_Warmest)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerWarmest)

 public:
  explicit SetpointManagerWarmest(const Model& model);
};

// A sibling of SetpointManagerWarmest with its own data type and its own generated fields, not an
// extension of it.
class SetpointManagerWarmestTemperatureFlow : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerWarmestTemperatureFlow, SetpointManager,
                               VT_SetpointManager_WarmestTemperatureFlow)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerWarmestTemperatureFlow)

 public:
  explicit SetpointManagerWarmestTemperatureFlow(const Model& model);
};

// Stands beside the warmest kind as an independent class; a change to the hand-written part of one
// does not carry over to the other.
class SetpointManagerColdest : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerColdest, SetpointManager,
                               VT_SetpointManager_Coldest)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerColdest)

 public:
  explicit SetpointManagerColdest(const Model& model);
};

// Differs from the outdoor-air and system-node kinds only in the data type it is bound to and the
// fields generated from it.
class SetpointManagerFollowGroundTemperature : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerFollowGroundTemperature, SetpointManager,
                               VT_SetpointManager_FollowGroundTemperature)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerFollowGroundTemperature)

 public:
  explicit SetpointManagerFollowGroundTemperature(const Model& model);
};

// Two nodes should be kept apart here: the one the manager sits on, given by setpointNode, and the
// one its name says it follows. addToNode concerns only the first.
class SetpointManagerFollowSystemNodeTemperature : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerFollowSystemNodeTemperature, SetpointManager,
                               VT_SetpointManager_FollowSystemNodeTemperature)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerFollowSystemNodeTemperature)

 public:
  explicit SetpointManagerFollowSystemNodeTemperature(const Model& model);
};

// The averaging kinds for heating and cooling are separate objects. Neither derives from the
// single-zone class for the same duty.
class SetpointManagerMultiZoneCoolingAverage : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerMultiZoneCoolingAverage, SetpointManager,
                               VT_SetpointManager_MultiZone_Cooling_Average)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerMultiZoneCoolingAverage)

 public:
  explicit SetpointManagerMultiZoneCoolingAverage(const Model& model);
};

// Mirrors the cooling class above line for line, so a hand-written member added to one usually has
// to be considered for the other.
class SetpointManagerMultiZoneHeatingAverage : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerMultiZoneHeatingAverage, SetpointManager,
                               VT_SetpointManager_MultiZone_Heating_Average)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerMultiZoneHeatingAverage)

 public:
  explicit SetpointManagerMultiZoneHeatingAverage(const Model& model);
};

// Mirrors the multi-zone Humidity_Minimum class. The next class, bound to MaximumHumidity_Average,
// is a different type despite the similar words.
class SetpointManagerMultiZoneHumidityMaximum : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerMultiZoneHumidityMaximum, SetpointManager,
                               VT_SetpointManager_MultiZone_Humidity_Maximum)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerMultiZoneHumidityMaximum)

 public:
  explicit SetpointManagerMultiZoneHumidityMaximum(const Model& model);
};

// Counterpart of the MinimumHumidity_Average class; the pair must keep the same word order in
// class name, accessors and data type.
class SetpointManagerMultiZoneMaximumHumidityAverage : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerMultiZoneMaximumHumidityAverage, SetpointManager,
                               VT_SetpointManager_MultiZone_MaximumHumidity_Average)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerMultiZoneMaximumHumidityAverage)

 public:
  explicit SetpointManagerMultiZoneMaximumHumidityAverage(const Model& model);
};

// Not a special case of SetpointManagerSingleZoneCooling: both derive directly from the base, so a
// search for one kind leaves out the other.
class SetpointManagerSingleZoneOneStageCooling : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerSingleZoneOneStageCooling, SetpointManager,
                               VT_SetpointManager_SingleZone_OneStageCooling)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerSingleZoneOneStageCooling)

 public:
  explicit SetpointManagerSingleZoneOneStageCooling(const Model& model);
};

// The heating twin of the one-stage cooling class, likewise unrelated by inheritance to the plain
// single-zone heating kind.
class SetpointManagerSingleZoneOneStageHeating : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerSingleZoneOneStageHeating, SetpointManager,
                               VT_SetpointManager_SingleZone_OneStageHeating)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerSingleZoneOneStageHeating)

 public:
  explicit SetpointManagerSingleZoneOneStageHeating(const Model& model);
};

// Can share a node with its minimum counterpart only while the two control different variables,
// since the base allows one manager for each variable.
class SetpointManagerSingleZoneHumidityMaximum : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerSingleZoneHumidityMaximum, SetpointManager,
                               VT_SetpointManager_SingleZone_Humidity_Maximum)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerSingleZoneHumidityMaximum)

 public:
  explicit SetpointManagerSingleZoneHumidityMaximum(const Model& model);
};

// The plain single-zone pair, this class and the heating one below, are separate kinds. On one
// node they compete if both control the same variable.
class SetpointManagerSingleZoneCooling : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerSingleZoneCooling, SetpointManager,
                               VT_SetpointManager_SingleZone_Cooling)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerSingleZoneCooling)

 public:
  explicit SetpointManagerSingleZoneCooling(const Model& model);
};

class SetpointManagerSingleZoneHeating : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerSingleZoneHeating, SetpointManager,
                               VT_SetpointManager_SingleZone_Heating)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerSingleZoneHeating)

 public:
  explicit SetpointManagerSingleZoneHeating(const Model& model);
};

// The two reset kinds that read from a system node are split by quantity, one class for
// temperature and one for humidity, rather than one class switched by its control variable.
class SetpointManagerSystemNodeResetTemperature : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerSystemNodeResetTemperature, SetpointManager,
                               VT_SetpointManager_SystemNodeReset_Temperature)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerSystemNodeResetTemperature)

 public:
  explicit SetpointManagerSystemNodeResetTemperature(const Model& model);
};

// Since it is a type of its own, changing the control variable of the temperature class does not
// turn that object into this one.
class SetpointManagerSystemNodeResetHumidity : public SetpointManager
{
  VANTORA_MODEL_CONCRETE_CLASS(SetpointManagerSystemNodeResetHumidity, SetpointManager,
                               VT_SetpointManager_SystemNodeReset_Humidity)
  VANTORA_GENERATED_ACCESSORS(SetpointManagerSystemNodeResetHumidity)

 public:
  explicit SetpointManagerSystemNodeResetHumidity(const Model& model);
};

namespace detail {

  // The model's constant schedule of that name, made with `value` when
  // missing: one schedule per set point, shared by the managers that keep it.
  ScheduleConstant setpointSchedule(const Model& model, const std::string& name, double value);

}  // namespace detail

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SETPOINTMANAGER_HPP
