#ifndef RORIRUVERU_MODEL_AVAILABILITYMANAGERASSIGNMENTLIST_HPP
#define RORIRUVERU_MODEL_AVAILABILITYMANAGERASSIGNMENTLIST_HPP

// Availability managers switch loops on and off. They are resources: one
// manager may serve several loops. Each loop owns one assignment list that
// names its managers in priority order, priority 1 (the highest) first.

#include <roriruveru/model/core/ResourceObject.hpp>
#include <roriruveru/model/generated/AvailabilityManagerAssignmentListAccessors.hpp>

namespace vantora::model {

class Loop;

class AvailabilityManager : public ResourceObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(AvailabilityManager, ResourceObject, AvailabilityManager)

 public:
  // Makes a manager of one of the concrete kinds; throws vantora::Exception for another type.
  static AvailabilityManager create(IddObjectType type, const Model& model);
  // The loops whose lists name this manager.
  std::vector<Loop> loops() const;
};

class AvailabilityManagerAssignmentList : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(AvailabilityManagerAssignmentList, ModelObject, VT_AvailabilityManagerAssignmentList)
  VANTORA_GENERATED_ACCESSORS(AvailabilityManagerAssignmentList)

 public:
  explicit AvailabilityManagerAssignmentList(const Loop& loop);
  std::optional<Loop> loop() const;

  std::vector<AvailabilityManager> availabilityManagers() const;
  // Appends the manager, or puts it at `priority` (1 to count + 1). False,
  // with nothing changed, for a manager of another model, one the list names
  // already, or a priority out of range.
  bool addAvailabilityManager(const AvailabilityManager& manager);
  bool addAvailabilityManager(const AvailabilityManager& manager, unsigned priority);
  // False when the list does not name the manager.
  bool removeAvailabilityManager(const AvailabilityManager& manager);
  // 0 for a manager the list does not name.
  unsigned availabilityManagerPriority(const AvailabilityManager& manager) const;
  // Moves the manager to `priority` (1 to count); false for one not listed or a priority out of range.
  bool setAvailabilityManagerPriority(const AvailabilityManager& manager, unsigned priority);
  void resetAvailabilityManagers();
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_AVAILABILITYMANAGERASSIGNMENTLIST_HPP
