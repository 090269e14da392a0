/*
 * Describes the columns of the refrigeration case grid in one table, where each row ties a heading
 * and a category to the model functions that read and write the field. The constructor passes the
 * table to the base class for the categories and fields, and addColumns passes the same table when
 * columns are built, so both work from one list. Refreshing rows and handling drops are base class
 * templates, used here with the case type.
 */
#include "RefrigerationCaseGridController.hpp"

#include <utility>

namespace vantora {

namespace {

  using model::RefrigerationCase;
  namespace grid = refrigerationgrid;

  // Each set names the SI unit twice and then the IP unit. Temperatures need an offset as well as
  // a factor: -2 C is 28.4 F.
  constexpr grid::Units temperature{"C", "C", "F"};
  constexpr grid::Units length{"m", "m", "ft"};
  constexpr grid::Units powerPerLength{"W/m", "W/m", "W/ft"};
  // Kept apart from powerPerLength although the SI units are the same, because cooling capacity
  // has another IP unit. 100 W/m is about 30.5 W/ft as electric power but about 104 Btu/hr*ft as
  // capacity, so swapping the two sets would change the IP figures by a factor of about 3.4.
  constexpr grid::Units capacityPerLength{"W/m", "W/m", "Btu/hr*ft"};
  constexpr grid::Units chargePerLength{"kg/m", "kg/m", "lb/ft"};

  // Goes to grid::schedule with a schedule name that is separate from the column heading: the
  // heading "Case Defrost Drip Down Schedule" goes with "Case Defrost Drip-Down". Rewording a
  // heading therefore does not call for a change to that name.
  constexpr const char* caseClass = "RefrigerationCase";

  // Builds the rows from pointers to member functions, so the compiler checks signatures but not
  // whether a getter and a setter belong to the same field. A setter of another field with the
  // same signature would compile and write the wrong value, so match the names when adding a row.
  grid::Table<RefrigerationCase> makeTable() {
    using C = RefrigerationCase;
    // A row holds the heading, the category and the column. Line breaks are part of the strings,
    // so a category has to be spelled alike, breaks included, in each of its rows. Rows with a
    // null category belong to none of the named groups. The rack is chosen through addToSystem and
    // removeFromSystem, where the thermal zone has a plain setter and reset.
    return {
      {"Rack", "General", grid::modelObjectChoice(&C::system, &C::addToSystem, &C::removeFromSystem)},
      {"Thermal Zone", "General", grid::modelObjectChoice(&C::thermalZone, &C::setThermalZone, &C::resetThermalZone)},
      {"Case Length", "General", grid::quantity(&C::caseLength, &C::setCaseLength, length)},

      {"Under Case HVAC Return Air Fraction", "Operation",
       grid::value(&C::underCaseHVACReturnAirFraction, &C::setUnderCaseHVACReturnAirFraction)},
      {"Case Operating Temperature", "Operation",
       grid::quantity(&C::caseOperatingTemperature, &C::setCaseOperatingTemperature, temperature)},
      {"Design Evaporator Temperature\nor Brine Inlet Temperature", "Operation",
       grid::optionalQuantity(&C::designEvaporatorTemperatureorBrineInletTemperature,
                              &C::setDesignEvaporatorTemperatureorBrineInletTemperature, temperature)},
      {"Rated Runtime Fraction", "Operation", grid::value(&C::ratedRuntimeFraction, &C::setRatedRuntimeFraction)},

      {"Rated Total Cooling Capacity\nper Unit Length", "Cooling\nCapacity",
       grid::quantity(&C::ratedTotalCoolingCapacityperUnitLength, &C::setRatedTotalCoolingCapacityperUnitLength,
                      capacityPerLength)},
      {"Case Credit Fraction Schedule", "Cooling\nCapacity",
       grid::schedule(&C::caseCreditFractionSchedule, &C::setCaseCreditFractionSchedule,
                      &C::resetCaseCreditFractionSchedule, caseClass, "Case Credit Fraction")},
      {"Rated Latent Heat Ratio", "Cooling\nCapacity", grid::value(&C::ratedLatentHeatRatio, &C::setRatedLatentHeatRatio)},

      {"Standard Case Fan Power\nper Unit Length", "Fan",
       grid::quantity(&C::standardCaseFanPowerperUnitLength, &C::setStandardCaseFanPowerperUnitLength, powerPerLength)},
      {"Operating Case Fan Power\nper Unit Length", "Fan",
       grid::quantity(&C::operatingCaseFanPowerperUnitLength, &C::setOperatingCaseFanPowerperUnitLength,
                      powerPerLength)},

      {"Standard Case Lighting Power\nper Unit Length", "Lighting",
       grid::quantity(&C::standardCaseLightingPowerperUnitLength, &C::setStandardCaseLightingPowerperUnitLength,
                      powerPerLength)},
      {"Installed Case Lighting Power\nper Unit Length", "Lighting",
       grid::optionalQuantity(&C::installedCaseLightingPowerperUnitLength,
                              &C::setInstalledCaseLightingPowerperUnitLength, powerPerLength)},
      {"Fraction of Lighting Energy to Case", "Lighting",
       grid::value(&C::fractionofLightingEnergytoCase, &C::setFractionofLightingEnergytoCase)},
      {"Case Lighting Schedule", "Lighting",
       grid::schedule(&C::caseLightingSchedule, &C::setCaseLightingSchedule, &C::resetCaseLightingSchedule, caseClass,
                      "Case Lighting")},

      {"Case Anti Sweat Heater Power\nper Unit Length", "Case\nAnti-Sweat\nHeaters",
       grid::quantity(&C::caseAntiSweatHeaterPowerperUnitLength, &C::setCaseAntiSweatHeaterPowerperUnitLength,
                      powerPerLength)},
      {"Anti Sweat Heater Control Type", "Case\nAnti-Sweat\nHeaters",
       grid::key(&C::antiSweatHeaterControlType, &C::setAntiSweatHeaterControlType,
                 &C::antiSweatHeaterControlTypeValues)},
      {"Minimum Anti Sweat Heater Power\nper Unit Length", "Case\nAnti-Sweat\nHeaters",
       grid::quantity(&C::minimumAntiSweatHeaterPowerperUnitLength, &C::setMinimumAntiSweatHeaterPowerperUnitLength,
                      powerPerLength)},
      {"Humidity at Zero Anti Sweat\nHeater Energy", "Case\nAnti-Sweat\nHeaters",
       grid::value(&C::humidityatZeroAntiSweatHeaterEnergy, &C::setHumidityatZeroAntiSweatHeaterEnergy)},
      {"Fraction of Anti Sweat\nHeater Energy to Case", "Case\nAnti-Sweat\nHeaters",
       grid::value(&C::fractionofAntiSweatHeaterEnergytoCase, &C::setFractionofAntiSweatHeaterEnergytoCase)},

      {"Case Defrost Power\nper Unit Length", "Defrost\nAnd\nRestocking",
       grid::quantity(&C::caseDefrostPowerperUnitLength, &C::setCaseDefrostPowerperUnitLength, powerPerLength)},
      {"Refrigerated Case Restocking Schedule", "Defrost\nAnd\nRestocking",
       grid::schedule(&C::refrigeratedCaseRestockingSchedule, &C::setRefrigeratedCaseRestockingSchedule,
                      &C::resetRefrigeratedCaseRestockingSchedule, caseClass, "Refrigerated Case Restocking")},

      {"Rated Ambient Temperature", nullptr,
       grid::quantity(&C::ratedAmbientTemperature, &C::setRatedAmbientTemperature, temperature)},
      {"Rated Ambient Relative Humidity", nullptr,
       grid::value(&C::ratedAmbientRelativeHumidity, &C::setRatedAmbientRelativeHumidity)},
      {"Case Height", nullptr, grid::quantity(&C::caseHeight, &C::setCaseHeight, length)},
      {"Average Refrigerant Charge Inventory", nullptr,
       grid::quantity(&C::averageRefrigerantChargeInventory, &C::setAverageRefrigerantChargeInventory,
                      chargePerLength)},
      {"Latent Case Credit Curve Type", nullptr,
       grid::key(&C::latentCaseCreditCurveType, &C::setLatentCaseCreditCurveType,
                 &C::latentCaseCreditCurveTypeValues)},
      {"Case Defrost Type", nullptr, grid::key(&C::caseDefrostType, &C::setCaseDefrostType, &C::caseDefrostTypeValues)},
      {"Defrost Energy Correction Curve Type", nullptr,
       grid::key(&C::defrostEnergyCorrectionCurveType, &C::setDefrostEnergyCorrectionCurveType,
                 &C::defrostEnergyCorrectionCurveTypeValues)},
      {"Case Defrost Schedule", nullptr,
       grid::schedule(&C::caseDefrostSchedule, &C::setCaseDefrostSchedule, &C::resetCaseDefrostSchedule, caseClass,
                      "Case Defrost")},
      {"Case Defrost Drip Down Schedule", nullptr,
       grid::schedule(&C::caseDefrostDripDownSchedule, &C::setCaseDefrostDripDownSchedule,
                      &C::resetCaseDefrostDripDownSchedule, caseClass, "Case Defrost Drip-Down")},
      {"Availability Schedule", nullptr,
       grid::schedule(&C::availabilitySchedule, &C::setAvailabilitySchedule, &C::resetAvailabilitySchedule, caseClass,
                      "Availability")},
      // The curve itself is not edited here.
      {"Defrost Energy Correction Curve", nullptr, grid::NoColumn{}},
    };
  }

}  // namespace

// The model and the objects are moved into the base class, so the constructor body must not use
// those two parameters; it needs only the table.
RefrigerationCaseGridController::RefrigerationCaseGridController(bool isIP, const QString& settingsKey,
                                                                 IddObjectType iddObjectType, model::Model model,
                                                                 std::vector<model::ModelObject> modelObjects)
  : RefrigerationTableGridController(isIP, settingsKey, iddObjectType, std::move(model), std::move(modelObjects)) {
  setCategoriesAndFields(columnTable());
}

const refrigerationgrid::Table<RefrigerationCase>& RefrigerationCaseGridController::columnTable() {
  // Built on the first call and then shared by all controllers of this type until the program
  // ends, so the returned reference stays valid. The table does not depend on isIP, since each
  // Units set carries both unit systems, and being const it cannot be altered by one grid for
  // another.
  static const grid::Table<RefrigerationCase> table = makeTable();
  return table;
}

// The category is ignored: whichever one is selected, the whole table goes to addTableColumns
// together with the caller's own field list, which is passed by reference.
void RefrigerationCaseGridController::addColumns(const QString& /*category*/, std::vector<QString>& fields) {
  addTableColumns(columnTable(), fields);
}

void RefrigerationCaseGridController::refreshModelObjects() {
  // The type is spelled out because no argument carries it. It has to stay the table's type, as
  // the columns hold member functions of RefrigerationCase.
  refreshRows<RefrigerationCase>();
}

void RefrigerationCaseGridController::onItemDropped(const VTItemId& itemId) {
  copyDropped<RefrigerationCase>(itemId);
}

}  // namespace vantora
