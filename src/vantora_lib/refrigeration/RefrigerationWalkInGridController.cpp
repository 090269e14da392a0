/*
 * Describes the walk-in grid as one table, in which each entry ties a heading and a category to
 * the accessors that read and write the value. The constructor hands the table to the base class
 * to set up categories and fields, and addColumns hands over the same table when columns are
 * wanted, so headings and columns cannot drift apart. Rows and drops go to base class templates
 * that are told only the model type.
 */
#include "RefrigerationWalkInGridController.hpp"

#include <utility>

namespace vantora {

namespace {

  using model::RefrigerationWalkIn;
  namespace grid = refrigerationgrid;

  // Each set holds three unit strings. In the sets declared here the first two are the same SI
  // text and the third is the one for inch-pound display, except for power.
  constexpr grid::Units temperature{"C", "C", "F"};
  constexpr grid::Units length{"m", "m", "ft"};
  constexpr grid::Units area{"m^2", "m^2", "ft^2"};
  constexpr grid::Units uValue{"W/m^2*K", "W/m^2*K", "Btu/ft^2*hr*R"};
  // Fan, lighting, heating and defrost power use this set and read W in all three places. Coil
  // cooling capacity has a set of its own because its third unit is Btu/hr; swapping the two would
  // change the unit shown for the column.
  constexpr grid::Units power{"W", "W", "W"};
  constexpr grid::Units capacity{"W", "W", "Btu/hr"};
  constexpr grid::Units charge{"kg", "kg", "lb"};

  // Goes with a use name such as "Lighting" to say which schedule of which class a column edits.
  // The stocking door opening schedule names the zone boundary class instead, since the schedule
  // belongs to the boundary.
  constexpr const char* walkInClass = "RefrigerationWalkIn";

  // Builds a fresh table on each call, so callers go through columnTable, which keeps a single
  // one.
  grid::Table<RefrigerationWalkIn> makeTable() {
    using W = RefrigerationWalkIn;
    // The helper follows from the accessors the model offers. Choices and clearable schedules pass
    // getter, setter and reset; for the rack, addToSystem and removeFromSystem fill the last two
    // roles. Defrost Schedule has no reset to pass and so uses requiredSchedule. Key columns also
    // pass the function that lists the allowed values, and the defrost fraction uses optionalValue
    // because it has no unit. A line break in a heading is part of its text. Entries with nullptr
    // as category stay after the categorised ones, as columnTable promises.
    return {
      {"Rack", "General", grid::modelObjectChoice(&W::system, &W::addToSystem, &W::removeFromSystem)},
      {"Thermal Zone", "General",
       grid::modelObjectChoice(&W::zoneBoundaryThermalZone, &W::setZoneBoundaryThermalZone,
                               &W::resetZoneBoundaryThermalZone)},

      {"Total Insulated Surface\nArea Facing Zone", "Dimensions",
       grid::optionalQuantity(&W::zoneBoundaryTotalInsulatedSurfaceAreaFacingZone,
                              &W::setZoneBoundaryTotalInsulatedSurfaceAreaFacingZone, area)},
      {"Area of Glass Reach In\nDoors Facing Zone", "Dimensions",
       grid::optionalQuantity(&W::zoneBoundaryAreaofGlassReachInDoorsFacingZone,
                              &W::setZoneBoundaryAreaofGlassReachInDoorsFacingZone, area)},
      {"Height of Glass Reach In\nDoors Facing Zone", "Dimensions",
       grid::optionalQuantity(&W::zoneBoundaryHeightofGlassReachInDoorsFacingZone,
                              &W::setZoneBoundaryHeightofGlassReachInDoorsFacingZone, length)},
      {"Area of Stocking Doors Facing Zone", "Dimensions",
       grid::optionalQuantity(&W::zoneBoundaryAreaofStockingDoorsFacingZone,
                              &W::setZoneBoundaryAreaofStockingDoorsFacingZone, area)},
      {"Height of Stocking Doors Facing Zone", "Dimensions",
       grid::optionalQuantity(&W::zoneBoundaryHeightofStockingDoorsFacingZone,
                              &W::setZoneBoundaryHeightofStockingDoorsFacingZone, length)},

      {"Insulated Floor U Value", "Construction",
       grid::quantity(&W::insulatedFloorUValue, &W::setInsulatedFloorUValue, uValue)},
      {"Insulated Surface U\nValue Facing Zone", "Construction",
       grid::optionalQuantity(&W::zoneBoundaryInsulatedSurfaceUValueFacingZone,
                              &W::setZoneBoundaryInsulatedSurfaceUValueFacingZone, uValue)},
      {"Glass Reach In Door U\nValue Facing Zone", "Construction",
       grid::optionalQuantity(&W::zoneBoundaryGlassReachInDoorUValueFacingZone,
                              &W::setZoneBoundaryGlassReachInDoorUValueFacingZone, uValue)},
      {"Stocking Door U\nValue Facing Zone", "Construction",
       grid::optionalQuantity(&W::zoneBoundaryStockingDoorUValueFacingZone,
                              &W::setZoneBoundaryStockingDoorUValueFacingZone, uValue)},

      {"Availability Schedule", "Operation",
       grid::schedule(&W::availabilitySchedule, &W::setAvailabilitySchedule, &W::resetAvailabilitySchedule,
                      walkInClass, "Availability")},
      {"Operating Temperature", "Operation",
       grid::quantity(&W::operatingTemperature, &W::setOperatingTemperature, temperature)},
      {"Rated Cooling Source Temperature", "Operation",
       grid::quantity(&W::ratedCoolingSourceTemperature, &W::setRatedCoolingSourceTemperature, temperature)},
      {"Rated Coil Cooling Capacity", "Operation",
       grid::quantity(&W::ratedCoilCoolingCapacity, &W::setRatedCoilCoolingCapacity, capacity)},

      {"Rated Cooling Coil Fan Power", "Fans",
       grid::quantity(&W::ratedCoolingCoilFanPower, &W::setRatedCoolingCoilFanPower, power)},
      {"Rated Circulation Fan Power", "Fans",
       grid::quantity(&W::ratedCirculationFanPower, &W::setRatedCirculationFanPower, power)},

      {"Rated Total Lighting Power", "Lighting",
       grid::quantity(&W::ratedTotalLightingPower, &W::setRatedTotalLightingPower, power)},
      {"Lighting Schedule", "Lighting",
       grid::schedule(&W::lightingSchedule, &W::setLightingSchedule, &W::resetLightingSchedule, walkInClass,
                      "Lighting")},

      {"Rated Total Heating Power", "Heating",
       grid::quantity(&W::ratedTotalHeatingPower, &W::setRatedTotalHeatingPower, power)},
      {"Heating Power Schedule", "Heating",
       grid::schedule(&W::heatingPowerSchedule, &W::setHeatingPowerSchedule, &W::resetHeatingPowerSchedule,
                      walkInClass, "Heating Power")},

      {"Defrost Type", "Defrost", grid::key(&W::defrostType, &W::setDefrostType, &W::defrostTypeValues)},
      {"Defrost Control Type", "Defrost",
       grid::key(&W::defrostControlType, &W::setDefrostControlType, &W::defrostControlTypeValues)},
      {"Defrost Power", "Defrost", grid::optionalQuantity(&W::defrostPower, &W::setDefrostPower, power)},
      {"Temperature Termination\nDefrost Fraction to Ice", "Defrost",
       grid::optionalValue(&W::temperatureTerminationDefrostFractiontoIce,
                           &W::setTemperatureTerminationDefrostFractiontoIce)},

      {"Restocking Schedule", "Restocking",
       grid::schedule(&W::restockingSchedule, &W::setRestockingSchedule, &W::resetRestockingSchedule, walkInClass,
                      "Restocking")},
      // The SDK's use has two blanks before "Facing".
      {"Stocking Door Opening\nSchedule Facing Zone", "Restocking",
       grid::schedule(&W::zoneBoundaryStockingDoorOpeningScheduleFacingZone,
                      &W::setZoneBoundaryStockingDoorOpeningScheduleFacingZone,
                      &W::resetZoneBoundaryStockingDoorOpeningScheduleFacingZone, "RefrigerationWalkInZoneBoundary",
                      "Stocking Door Opening  Facing Zone")},

      // "m2" as the SDK's field writes it.
      {"Insulated Floor Surface Area", nullptr,
       grid::quantity(&W::insulatedFloorSurfaceArea, &W::setInsulatedFloorSurfaceArea, {"m2", "m2", "ft^2"})},
      {"Average Refrigerant Charge Inventory", nullptr,
       grid::quantity(&W::averageRefrigerantChargeInventory, &W::setAverageRefrigerantChargeInventory, charge)},
      {"Defrost Schedule", nullptr,
       grid::requiredSchedule(&W::defrostSchedule, &W::setDefrostSchedule, walkInClass, "Defrost")},
      {"Defrost Drip Down Schedule", nullptr,
       grid::schedule(&W::defrostDripDownSchedule, &W::setDefrostDripDownSchedule, &W::resetDefrostDripDownSchedule,
                      walkInClass, "Defrost Drip-Down")},
      // The boundaries' own list is not edited here.
      {"Zone Boundaries", nullptr, grid::NoColumn{}},
    };
  }

}  // namespace

// The model and the object list are moved into the base class, so the body must not read either
// parameter.
RefrigerationWalkInGridController::RefrigerationWalkInGridController(bool isIP, const QString& settingsKey,
                                                                     IddObjectType iddObjectType, model::Model model,
                                                                     std::vector<model::ModelObject> modelObjects)
  : RefrigerationTableGridController(isIP, settingsKey, iddObjectType, std::move(model), std::move(modelObjects)) {
  // Runs once the base class is built. The table is static and needs no member of this object, so
  // it can be used this early.
  setCategoriesAndFields(columnTable());
}

const refrigerationgrid::Table<RefrigerationWalkIn>& RefrigerationWalkInGridController::columnTable() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and all grids of walk-ins share one table. It is const because a change would reach each of
  // them. The language makes this first call thread-safe.
  static const grid::Table<RefrigerationWalkIn> table = makeTable();
  return table;
}

// The category is ignored: the fields already name the wanted columns, and no heading occurs twice
// in the table, so a heading is enough to tell its column.
void RefrigerationWalkInGridController::addColumns(const QString& /*category*/, std::vector<QString>& fields) {
  addTableColumns(columnTable(), fields);
}

void RefrigerationWalkInGridController::refreshModelObjects() {
  // The type argument must match the table's type, since the accessors in the columns are members
  // of RefrigerationWalkIn.
  refreshRows<RefrigerationWalkIn>();
}

void RefrigerationWalkInGridController::onItemDropped(const VTItemId& itemId) {
  // The type argument settles which kind of object a drop may add to this grid.
  copyDropped<RefrigerationWalkIn>(itemId);
}

}  // namespace vantora
