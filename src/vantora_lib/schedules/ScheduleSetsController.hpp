#ifndef VANTORA_LIB_SCHEDULES_SCHEDULESETSCONTROLLER_HPP
#define VANTORA_LIB_SCHEDULES_SCHEDULESETSCONTROLLER_HPP

// The Schedule Sets sub-tab's controller: Add makes a set, Copy clones the
// selected one, Remove removes it, Purge removes the sets nothing uses, and a
// set dropped from the component library is copied in. The Schedules tab
// builds a new one, with its view, each time the sub-tab is chosen.

#include <vantora_lib/constructions/ConstructionsTabController.hpp>

namespace vantora {

class ScheduleSetsController : public ResourceSubTabController
{
  Q_OBJECT

 public:
  explicit ScheduleSetsController(const model::Model& model);
  ~ScheduleSetsController() override = default;

 protected:
  void onDrop(const VTItemId& itemId) override;
  void onAddObject(const IddObjectType& iddObjectType) override;
  using ResourceSubTabController::onAddObject;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SCHEDULES_SCHEDULESETSCONTROLLER_HPP
