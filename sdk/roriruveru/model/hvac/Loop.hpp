#ifndef RORIRUVERU_MODEL_LOOP_HPP
#define RORIRUVERU_MODEL_LOOP_HPP

// An air or plant loop: a supply side and a demand side, each running from its
// inlet node to its outlet node. A loop is not itself a component: nothing is
// placed on it the way a coil is placed on a node.

#include <roriruveru/model/core/ParentObject.hpp>

namespace vantora::model {

class AvailabilityManager;
class AvailabilityManagerAssignmentList;
class HVACComponent;
class Mixer;
class Node;
class Schedule;
class Splitter;

class Loop : public ParentObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(Loop, ParentObject, Loop)

 public:
  // A loop read from a damaged file may lack an end node: the single-node
  // accessors, the splitters and mixers then throw vantora::Exception ("The
  // loop has no supply inlet node") and the lists come back short.
  Node supplyInletNode() const;
  // Two on a dual-duct air loop.
  std::vector<Node> supplyOutletNodes() const;
  std::vector<Node> demandInletNodes() const;
  Node demandOutletNode() const;
  Splitter demandSplitter() const;
  Mixer demandMixer() const;
  // The ends the loop lacks, in the order "supply inlet node", "supply
  // outlet node", "demand inlet node", "demand outlet node"; empty for a
  // loop that has all four.
  std::vector<std::string> missingEndNodes() const;

  // The objects from `inlet` to `outlet`, both included, in flow order, of
  // `type` (Catchall passes all); empty when `outlet` is not downstream.
  std::vector<ModelObject> supplyComponents(const HVACComponent& inlet, const HVACComponent& outlet,
                                            IddObjectType type = IddObjectType()) const;
  std::vector<ModelObject> supplyComponents(IddObjectType type = IddObjectType()) const;
  std::vector<ModelObject> demandComponents(const HVACComponent& inlet, const HVACComponent& outlet,
                                            IddObjectType type = IddObjectType()) const;
  std::vector<ModelObject> demandComponents(IddObjectType type = IddObjectType()) const;
  // Either side: the supply side's objects, then the demand side's.
  std::vector<ModelObject> components(const HVACComponent& inlet, const HVACComponent& outlet,
                                      IddObjectType type = IddObjectType()) const;
  std::vector<ModelObject> components(IddObjectType type = IddObjectType()) const;
  std::optional<ModelObject> supplyComponent(const Handle& handle) const;
  std::optional<ModelObject> demandComponent(const Handle& handle) const;
  std::optional<ModelObject> component(const Handle& handle) const;

  // The schedule that switches the loop on; a new loop is always on.
  Schedule availabilitySchedule() const;
  bool setAvailabilitySchedule(const Schedule& schedule);

  // The loop's availability managers, priority 1 (the highest) first; the
  // calls are those of its AvailabilityManagerAssignmentList.
  std::vector<AvailabilityManager> availabilityManagers() const;
  bool addAvailabilityManager(const AvailabilityManager& manager);
  bool addAvailabilityManager(const AvailabilityManager& manager, unsigned priority);
  bool removeAvailabilityManager(const AvailabilityManager& manager);
  unsigned availabilityManagerPriority(const AvailabilityManager& manager) const;
  bool setAvailabilityManagerPriority(const AvailabilityManager& manager, unsigned priority);
  // Made with the loop; a loop read from a file that lacks one gets it here.
  AvailabilityManagerAssignmentList availabilityManagerAssignmentList();

  // A new loop of the same kind, connected to nothing else, with copies of
  // the supply side's components (outdoor-air system and dual-duct branches
  // included) and, on a plant loop, of the demand components that serve no
  // other loop. A copy has no zones, so an air loop's demand side is empty.
  // It keeps the availability managers (copies of them in another model),
  // the night cycle and a copy of the design zone terminal; set-point
  // managers stay with the original's nodes. Throws vantora::Exception for
  // a loop that lacks an end node.
  Loop clone(const Model& model) const;
  Loop clone() const;
  // The loop, its nodes, splitters, mixers and components leave; its zones
  // stay. A component that is on another loop too stays there, and a part of
  // a unit (a fan coil's coil) stays in the unit, off this loop; but an air
  // loop's supply components all leave, a water coil among them leaving its
  // plant loop's demand side too.
  std::vector<IdfObject> remove();
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_LOOP_HPP
