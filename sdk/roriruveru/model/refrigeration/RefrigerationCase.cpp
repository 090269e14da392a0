/*
 * Links refrigerated cases and walk-ins to refrigeration systems, and manages the zone boundaries
 * of walk-ins. The case or walk-in holds the system link as a single pointer, so joining another
 * system replaces the earlier one. Boundary data lives in child objects, and the walk-in's own
 * zone boundary accessors work on the first child. Reads and resets leave a missing boundary
 * missing, while setters create one when they need it.
 */
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idd/VT_Refrigeration_Case_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Refrigeration_WalkIn_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Refrigeration_WalkIn_ZoneBoundary_FieldEnums.hpp>

namespace vantora::model {

namespace {

  using BoundaryFields = VT_Refrigeration_WalkIn_ZoneBoundaryFields;

  // Shared by cases and walk-ins, which keep the system in different fields. A system of another
  // model is refused before the pointer is touched.
  bool moveToSystem(ModelObject& object, unsigned field, const RefrigerationSystem& system) {
    return detail::inOneModel(object, system) && object.setPointer(field, system.handle());
  }

}  // namespace

RefrigerationCase::RefrigerationCase(const Model& model) : ModelObject(iddObjectType(), model) {}

std::optional<RefrigerationSystem> RefrigerationCase::system() const {
  return getModelObjectTarget<RefrigerationSystem>(VT_Refrigeration_CaseFields::RefrigerationSystemName);
}

bool RefrigerationCase::addToSystem(const RefrigerationSystem& system) {
  return moveToSystem(*this, VT_Refrigeration_CaseFields::RefrigerationSystemName, system);
}

void RefrigerationCase::removeFromSystem() {
  // A default-constructed handle names no object, so this clears the link.
  setPointer(VT_Refrigeration_CaseFields::RefrigerationSystemName, Handle());
}

RefrigerationWalkInZoneBoundary::RefrigerationWalkInZoneBoundary(const RefrigerationWalkIn& walkin)
  : ModelObject(iddObjectType(), walkin.model()) {
  // The boundary was created in the walk-in's own model, so the walk-in's handle can be resolved
  // there.
  setPointer(BoundaryFields::WalkInName, walkin.handle());
}

// Gives a new walk-in the objects its accessors count on: a defrost schedule, without which
// defrostSchedule() throws, and a first zone boundary, without which the zone boundary reads are
// empty.
RefrigerationWalkIn::RefrigerationWalkIn(const Model& model) : ParentObject(iddObjectType(), model) {
  ScheduleConstant defrost(model);
  defrost.setName(nameString() + " Defrost Schedule");
  // No defrost until the modeller sets the times.
  defrost.setValue(0.0);
  requireStartingValues(setDefrostSchedule(defrost));
  // The local variable only refers to an object that the model keeps, so the boundary outlives
  // this scope.
  RefrigerationWalkInZoneBoundary boundary(*this);
}

std::optional<RefrigerationSystem> RefrigerationWalkIn::system() const {
  return getModelObjectTarget<RefrigerationSystem>(VT_Refrigeration_WalkInFields::RefrigerationSystemName);
}

bool RefrigerationWalkIn::addToSystem(const RefrigerationSystem& system) {
  return moveToSystem(*this, VT_Refrigeration_WalkInFields::RefrigerationSystemName, system);
}

void RefrigerationWalkIn::removeFromSystem() {
  setPointer(VT_Refrigeration_WalkInFields::RefrigerationSystemName, Handle());
}

// Unlike the system, the defrost schedule is mandatory: a missing one throws instead of reading as
// empty.
Schedule RefrigerationWalkIn::defrostSchedule() const {
  auto schedule = getModelObjectTarget<Schedule>(VT_Refrigeration_WalkInFields::DefrostScheduleName);
  if (!schedule) {
    throw Exception("Walk-in " + nameString() + " has no defrost schedule");
  }
  return *schedule;
}

bool RefrigerationWalkIn::setDefrostSchedule(const Schedule& schedule) {
  return setScheduleTo(VT_Refrigeration_WalkInFields::DefrostScheduleName, schedule, "RefrigerationWalkIn", "Defrost");
}

std::vector<RefrigerationWalkInZoneBoundary> RefrigerationWalkIn::zoneBoundaries() const {
  return childrenOfType<RefrigerationWalkInZoneBoundary>();
}

// Decides which boundary the zone boundary accessors mean. With several boundaries, the later ones
// are reached through zoneBoundaries() alone.
std::optional<RefrigerationWalkInZoneBoundary> RefrigerationWalkIn::firstZoneBoundary() const {
  auto boundaries = zoneBoundaries();
  if (boundaries.empty()) {
    return std::nullopt;
  }
  return boundaries.front();
}

// Adds a boundary to the model when there is none, so it suits setters; a getter that used it
// would change the model just by reading.
RefrigerationWalkInZoneBoundary RefrigerationWalkIn::frontZoneBoundary() {
  if (auto boundary = firstZoneBoundary()) {
    return *boundary;
  }
  return RefrigerationWalkInZoneBoundary(*this);
}

std::optional<ThermalZone> RefrigerationWalkIn::zoneBoundaryThermalZone() const {
  auto boundary = firstZoneBoundary();
  return boundary ? boundary->thermalZone() : std::nullopt;
}

bool RefrigerationWalkIn::setZoneBoundaryThermalZone(const ThermalZone& zone) {
  // Must come before frontZoneBoundary(), which could otherwise add a boundary for a zone that is
  // then refused.
  if (!detail::inOneModel(*this, zone)) {
    return false;
  }
  return frontZoneBoundary().setThermalZone(zone);
}

void RefrigerationWalkIn::resetZoneBoundaryThermalZone() {
  // Without a boundary there is nothing to clear, and a reset does not create one.
  if (auto boundary = firstZoneBoundary()) {
    boundary->resetThermalZone();
  }
}

std::optional<Schedule> RefrigerationWalkIn::zoneBoundaryStockingDoorOpeningScheduleFacingZone() const {
  auto boundary = firstZoneBoundary();
  // Empty has two meanings here: the walk-in has no boundary, or its first boundary has no such
  // schedule.
  return boundary ? boundary->stockingDoorOpeningScheduleFacingZone() : std::nullopt;
}

bool RefrigerationWalkIn::setZoneBoundaryStockingDoorOpeningScheduleFacingZone(const Schedule& schedule) {
  // Refuses a foreign schedule before a boundary can be created for it, as with the zone.
  if (!detail::inOneModel(*this, schedule)) {
    return false;
  }
  return frontZoneBoundary().setStockingDoorOpeningScheduleFacingZone(schedule);
}

void RefrigerationWalkIn::resetZoneBoundaryStockingDoorOpeningScheduleFacingZone() {
  if (auto boundary = firstZoneBoundary()) {
    boundary->resetStockingDoorOpeningScheduleFacingZone();
  }
}

// A read without a boundary answers empty: there is nothing facing a zone.
#define VANTORA_WALKIN_BOUNDARY_VALUE(Name, name)                                  \
  std::optional<double> RefrigerationWalkIn::zoneBoundary##Name() const {          \
    auto boundary = firstZoneBoundary();                                           \
    return boundary ? std::optional<double>(boundary->name()) : std::nullopt;      \
  }                                                                                \
  bool RefrigerationWalkIn::setZoneBoundary##Name(double value) {                  \
    if (auto boundary = firstZoneBoundary()) {                                     \
      return boundary->set##Name(value);                                           \
    }                                                                              \
    RefrigerationWalkInZoneBoundary boundary(*this);                               \
    if (!boundary.set##Name(value)) {                                              \
      boundary.remove();                                                           \
      return false;                                                                \
    }                                                                              \
    return true;                                                                   \
  }

// Each use defines a getter and a setter; the first argument completes their names and the
// boundary setter's, the second is the boundary's getter. With a boundary present, the setter just
// forwards the value. Without one it creates a boundary and removes it again if the value is
// refused, so a failed call on a walk-in with zero boundaries returns false and leaves zero, while
// an accepted value leaves one. Using frontZoneBoundary() here would lose that undo, as it does
// not tell whether the boundary is new.
VANTORA_WALKIN_BOUNDARY_VALUE(TotalInsulatedSurfaceAreaFacingZone, totalInsulatedSurfaceAreaFacingZone)
VANTORA_WALKIN_BOUNDARY_VALUE(InsulatedSurfaceUValueFacingZone, insulatedSurfaceUValueFacingZone)
VANTORA_WALKIN_BOUNDARY_VALUE(AreaofGlassReachInDoorsFacingZone, areaofGlassReachInDoorsFacingZone)
VANTORA_WALKIN_BOUNDARY_VALUE(HeightofGlassReachInDoorsFacingZone, heightofGlassReachInDoorsFacingZone)
VANTORA_WALKIN_BOUNDARY_VALUE(GlassReachInDoorUValueFacingZone, glassReachInDoorUValueFacingZone)
VANTORA_WALKIN_BOUNDARY_VALUE(AreaofStockingDoorsFacingZone, areaofStockingDoorsFacingZone)
VANTORA_WALKIN_BOUNDARY_VALUE(HeightofStockingDoorsFacingZone, heightofStockingDoorsFacingZone)
VANTORA_WALKIN_BOUNDARY_VALUE(StockingDoorUValueFacingZone, stockingDoorUValueFacingZone)

#undef VANTORA_WALKIN_BOUNDARY_VALUE

}  // namespace vantora::model
