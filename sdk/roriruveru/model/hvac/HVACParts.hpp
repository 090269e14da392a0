#ifndef RORIRUVERU_MODEL_HVACPARTS_HPP
#define RORIRUVERU_MODEL_HVACPARTS_HPP

// The parts a unit is made of (a terminal's reheat coil, a fan coil's fan and
// coils, a heat-pump water heater's tank), in one table: the field that holds
// each, whether the unit always has one, and what its constructor makes.
// The type registry takes these fields as owned, so a unit's parts are its
// children: cloned and removed with it, never placed on a node alone.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace vantora::detail {
class WorkspaceObject_Impl;
}

namespace vantora::model {

class HVACComponent;

namespace detail {

  enum class PartRole
  {
    Fan,
    ExhaustFan,
    ReheatCoil,
    HeatingCoil,
    CoolingCoil,
    SupplementalHeatingCoil,
    HeatExchanger,
    Tank,
    WaterHeatingCoil,
    Controller,
  };

  struct PartSlot
  {
    IddObjectType::domain owner;
    PartRole role;
    const char* field;
    // What the owner's constructor makes; a slot without one is optional.
    std::optional<IddObjectType::domain> made;
  };

  // Every slot, in the order constructors make them.
  const std::vector<PartSlot>& partSlots();
  // The field of the owner that holds the part, when the type has that role.
  std::optional<unsigned> partField(IddObjectType owner, PartRole role);

  // The part in that role; empty when the slot is empty or the type has none.
  std::optional<HVACComponent> partOf(const ModelObject& owner, PartRole role);
  // The part of a slot the unit always has; throws vantora::Exception for a
  // unit that was made field by field and lacks it.
  HVACComponent requiredPartOf(const ModelObject& owner, PartRole role);
  // Puts `part` in the slot; the part it replaces leaves the model. False,
  // with nothing changed, for a part of another model, one that sits on a
  // loop or inside another unit, or one that cannot fill the slot.
  bool setPart(ModelObject& owner, PartRole role, const HVACComponent& part);
  // Empties an optional slot; its part leaves the model.
  void resetPart(ModelObject& owner, PartRole role);
  // Makes every part the owner always has and lacks; returns how many.
  unsigned makeMissingParts(ModelObject& owner);

  using ImplPtr = std::shared_ptr<vantora::detail::WorkspaceObject_Impl>;

  // Takes leaving equipment off the zone equipment lists that name it.
  void dropFromEquipmentLists(const std::vector<ImplPtr>& removed);
  // Puts fresh copies right: a copied zone's list names no equipment yet, and
  // a copied water coil, on no plant loop, has no controller.
  void settleCopies(const std::vector<ImplPtr>& copies);
  // A water coil on a plant loop has its controller; one off every plant
  // loop has none. Does nothing for other objects.
  void settleWaterCoilController(const ImplPtr& coil);

  // The plain values of `from` onto `to`, an object of the same type: every
  // field that is neither its handle, its name nor a pointer.
  void copyFieldValues(const ImplPtr& from, const ImplPtr& to);

  // The owner's sizing object child (a zone's, an air loop's, a plant loop's).
  ImplPtr sizingChild(const ModelObject& owner, IddObjectType type);
  template <typename T>
  T sizingOf(const ModelObject& owner) {
    return *IdfObject::optionalCastImpl<T>(sizingChild(owner, T::iddObjectType()));
  }

}  // namespace detail
}  // namespace vantora::model

// The accessors of one part slot in a unit class: the getter, the setter and,
// for a slot the unit may leave empty, the reset.
//   VANTORA_REQUIRED_PART(reheatCoil, ReheatCoil, ReheatCoil)
#define VANTORA_REQUIRED_PART(getter, Name, Role)                                                   \
  HVACComponent getter() const {                                                                  \
    return ::vantora::model::detail::requiredPartOf(*this, ::vantora::model::detail::PartRole::Role); \
  }                                                                                               \
  bool set##Name(const HVACComponent& part) {                                                     \
    return ::vantora::model::detail::setPart(*this, ::vantora::model::detail::PartRole::Role, part); \
  }

#define VANTORA_OPTIONAL_PART(getter, Name, Role)                                                   \
  std::optional<HVACComponent> getter() const {                                                   \
    return ::vantora::model::detail::partOf(*this, ::vantora::model::detail::PartRole::Role);      \
  }                                                                                               \
  bool set##Name(const HVACComponent& part) {                                                     \
    return ::vantora::model::detail::setPart(*this, ::vantora::model::detail::PartRole::Role, part); \
  }                                                                                               \
  void reset##Name() { ::vantora::model::detail::resetPart(*this, ::vantora::model::detail::PartRole::Role); }

#endif  // RORIRUVERU_MODEL_HVACPARTS_HPP
