#ifndef VANTORA_LIB_HVAC_HVACCONTROLSVECTORCONTROLLERS_HPP
#define VANTORA_LIB_HVAC_HVACCONTROLSVECTORCONTROLLERS_HPP

// The drop zones of the HVAC Control page: the air loop's operation
// schedule, the scheduled setpoint manager's schedule, and a loop's ordered
// availability managers. Each watches its object's whole model and reports
// once per turn of the event loop, however many changes arrived; the drop
// zone that shows a controller owns it.

#include <shared_gui_components/DropAdditions.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/lists/ModelObjectVectorController.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>

#include <optional>
#include <vector>

namespace vantora {

class HVACControlsVectorController : public ModelObjectVectorController
{
  Q_OBJECT

 public:
  ~HVACControlsVectorController() override;

  using ModelObjectVectorController::attach;
  // Follows every change of the object's model from now on, and reports.
  void attach(const model::ModelObject& modelObject) override;

 public slots:
  // Shows the clicked item in the right column's inspector.
  void onDropZoneItemClicked(vantora::VTItem* item);

 protected:
  HVACControlsVectorController() = default;

  // The attached object while it is alive and a T.
  template <typename T>
  std::optional<T> attached() const {
    if (!m_modelObject || m_modelObject->handle().isNull()) {
      return std::nullopt;
    }
    return m_modelObject->optionalCast<T>();
  }

 private:
  void stopWatchingModel();

  std::optional<model::Model> m_watchedModel;
};

// One schedule of an object, shown as one item and set by a drop. Slot
// names the object's type and its schedule's getter and setter.
template <typename Slot>
class ScheduleSlotVectorController : public HVACControlsVectorController
{
 public:
  std::vector<VTItemId> makeVector() override {
    if (const auto object = attached<typename Slot::Object>()) {
      if (const auto schedule = Slot::get(*object)) {
        return {itemIdFromModelObject(*schedule, false)};
      }
    }
    return {};
  }

  // Another schedule of the model is shared; one of the library is copied
  // in, and the copy leaves again when the setter refuses it.
  void onDrop(const VTItemId& itemId) override {
    auto object = attached<typename Slot::Object>();
    if (!object) {
      return;
    }
    auto dropped = getModelObject(itemId);
    if (!dropped || !dropped->template optionalCast<model::Schedule>()) {
      return;
    }
    std::optional<DropAdditions> additions;
    if (fromComponentLibrary(itemId)) {
      dropped = additions.emplace(object->model()).copyIn(*dropped);
    }
    const auto schedule = dropped->template optionalCast<model::Schedule>();
    if (!(schedule && Slot::set(*object, *schedule)) && additions) {
      additions->removeAdded();
    }
  }

  void onReplaceItem(VTItem* /*currentItem*/, const VTItemId& replacementItemId) override { onDrop(replacementItemId); }
};

struct AirLoopAvailabilityScheduleSlot
{
  using Object = model::AirLoopHVAC;
  static std::optional<model::Schedule> get(const model::AirLoopHVAC& airLoop) {
    return airLoop.availabilitySchedule();
  }
  static bool set(model::AirLoopHVAC& airLoop, const model::Schedule& schedule) {
    return airLoop.setAvailabilitySchedule(schedule);
  }
};

struct ScheduledSetpointScheduleSlot
{
  using Object = model::SetpointManagerScheduled;
  static std::optional<model::Schedule> get(const model::SetpointManagerScheduled& manager) {
    return manager.schedule();
  }
  static bool set(model::SetpointManagerScheduled& manager, const model::Schedule& schedule) {
    return manager.setSchedule(schedule);
  }
};

// The "HVAC Operation Schedule" of an air loop.
class SystemAvailabilityVectorController : public ScheduleSlotVectorController<AirLoopAvailabilityScheduleSlot>
{
  Q_OBJECT
};

// The schedule of a scheduled supply air temperature setpoint manager.
class SupplyAirTempScheduleVectorController : public ScheduleSlotVectorController<ScheduledSetpointScheduleSlot>
{
  Q_OBJECT
};

// A loop's availability managers, highest precedence first. A drop appends
// a manager; a drop on an item puts the new manager in that item's place
// and unassigns the one it replaces; a remove click unassigns. Managers of
// the library are copied in only when they will be assigned.
class AvailabilityManagerObjectVectorController : public HVACControlsVectorController
{
  Q_OBJECT

 public:
  // The most managers a loop's list takes here.
  static constexpr int maxManagers = 10;

  std::vector<VTItemId> makeVector() override;
  void onDrop(const VTItemId& itemId) override;
  void onRemoveItem(VTItem* item) override;
  void onReplaceItem(VTItem* currentItem, const VTItemId& replacementItemId) override;
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_HVACCONTROLSVECTORCONTROLLERS_HPP
