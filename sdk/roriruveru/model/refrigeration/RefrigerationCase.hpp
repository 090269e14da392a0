#ifndef RORIRUVERU_MODEL_REFRIGERATIONCASE_HPP
#define RORIRUVERU_MODEL_REFRIGERATIONCASE_HPP

// Display cases and walk-in coolers of a refrigeration system. Each serves
// one system at most; adding it to another moves it. A walk-in always has a
// defrost schedule, and touches zones through its zone boundaries.

#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/generated/RefrigerationCaseAccessors.hpp>
#include <roriruveru/model/generated/RefrigerationWalkInAccessors.hpp>
#include <roriruveru/model/generated/RefrigerationWalkInZoneBoundaryAccessors.hpp>

namespace vantora::model {

class RefrigerationSystem;
class RefrigerationWalkIn;
class Schedule;
class ThermalZone;

class RefrigerationCase : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RefrigerationCase, ModelObject, VT_Refrigeration_Case)
  VANTORA_GENERATED_ACCESSORS(RefrigerationCase)

 public:
  explicit RefrigerationCase(const Model& model);

  std::optional<RefrigerationSystem> system() const;
  // Moves the case to `system`; false for a system of another model.
  bool addToSystem(const RefrigerationSystem& system);
  void removeFromSystem();
};

class RefrigerationWalkInZoneBoundary : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RefrigerationWalkInZoneBoundary, ModelObject, VT_Refrigeration_WalkIn_ZoneBoundary)
  VANTORA_GENERATED_ACCESSORS(RefrigerationWalkInZoneBoundary)

 public:
  // A boundary belongs to its walk-in and leaves with it.
  explicit RefrigerationWalkInZoneBoundary(const RefrigerationWalkIn& walkin);
};

class RefrigerationWalkIn : public ParentObject
{
  VANTORA_MODEL_CONCRETE_CLASS(RefrigerationWalkIn, ParentObject, VT_Refrigeration_WalkIn)
  VANTORA_GENERATED_ACCESSORS(RefrigerationWalkIn)

 public:
  // Starts with a defrost schedule and one zone boundary.
  explicit RefrigerationWalkIn(const Model& model);

  std::optional<RefrigerationSystem> system() const;
  bool addToSystem(const RefrigerationSystem& system);
  void removeFromSystem();

  Schedule defrostSchedule() const;
  bool setDefrostSchedule(const Schedule& schedule);

  // In the order they joined the model.
  std::vector<RefrigerationWalkInZoneBoundary> zoneBoundaries() const;

  // These act on the first zone boundary: a read never makes one (and
  // answers empty without one), a set makes one when there is none.
  std::optional<ThermalZone> zoneBoundaryThermalZone() const;
  bool setZoneBoundaryThermalZone(const ThermalZone& zone);
  void resetZoneBoundaryThermalZone();
  std::optional<double> zoneBoundaryTotalInsulatedSurfaceAreaFacingZone() const;
  bool setZoneBoundaryTotalInsulatedSurfaceAreaFacingZone(double value);
  std::optional<double> zoneBoundaryInsulatedSurfaceUValueFacingZone() const;
  bool setZoneBoundaryInsulatedSurfaceUValueFacingZone(double value);
  std::optional<double> zoneBoundaryAreaofGlassReachInDoorsFacingZone() const;
  bool setZoneBoundaryAreaofGlassReachInDoorsFacingZone(double value);
  std::optional<double> zoneBoundaryHeightofGlassReachInDoorsFacingZone() const;
  bool setZoneBoundaryHeightofGlassReachInDoorsFacingZone(double value);
  std::optional<double> zoneBoundaryGlassReachInDoorUValueFacingZone() const;
  bool setZoneBoundaryGlassReachInDoorUValueFacingZone(double value);
  std::optional<double> zoneBoundaryAreaofStockingDoorsFacingZone() const;
  bool setZoneBoundaryAreaofStockingDoorsFacingZone(double value);
  std::optional<double> zoneBoundaryHeightofStockingDoorsFacingZone() const;
  bool setZoneBoundaryHeightofStockingDoorsFacingZone(double value);
  std::optional<double> zoneBoundaryStockingDoorUValueFacingZone() const;
  bool setZoneBoundaryStockingDoorUValueFacingZone(double value);
  std::optional<Schedule> zoneBoundaryStockingDoorOpeningScheduleFacingZone() const;
  bool setZoneBoundaryStockingDoorOpeningScheduleFacingZone(const Schedule& schedule);
  void resetZoneBoundaryStockingDoorOpeningScheduleFacingZone();

 private:
  std::optional<RefrigerationWalkInZoneBoundary> firstZoneBoundary() const;
  RefrigerationWalkInZoneBoundary frontZoneBoundary();
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_REFRIGERATIONCASE_HPP
