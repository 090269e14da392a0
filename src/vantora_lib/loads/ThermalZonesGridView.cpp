/*
 * Shows thermal zones as grid rows and writes cell edits and drops straight to the model. The view
 * makes the controller, has it set up its categories and then hands it to the grid widget. For
 * each heading of a category, addColumn binds a column to getters and setters of the zone, or of
 * the sizing object, thermostat, humidistat or equipment that belongs to it. Most of these
 * bindings come from tables of member pointers. The heading text is the key between category
 * lists, branches and tables, so it has to match exactly, line breaks included.
 */
#include "ThermalZonesGridView.hpp"

#include <shared_gui_components/DropAdditions.hpp>
#include <shared_gui_components/items/ItemLookups.hpp>
#include <shared_gui_components/grid/NameOrder.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/geometry/RenderingColor.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/hvac/SizingZone.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/loads/ZoneControlHumidistat.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <QColor>
#include <QVBoxLayout>

#include <boost/assert.hpp>
#include <boost/optional.hpp>

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace vantora {

namespace {

  using model::SizingZone;
  using model::ThermalZone;

  const char* const logChannel = "vantora.ThermalZonesGridController";

  // A refused sizing value leaves the cells showing what was typed unless the
  // zone, which the cells follow, reports a change.
  void announceChange(const ThermalZone& zone) {
    // The signal sits on the implementation object, so a const zone is enough to fire it.
    zone.getImpl()->onChange.fire();
  }

  // ---- Sizing columns: one table, one adapter ----------------------------------

  struct SizingField
  {
    // Compared with the column heading as a whole. A label that differs from the text in
    // setCategoriesAndFields by one line break is not found, and its column is not added.
    const char* label;
    // Exactly one of the two getters; the sizing factors may have no value.
    double (SizingZone::*get)() const;
    std::optional<double> (SizingZone::*getOptional)() const;
    bool (SizingZone::*set)(double);
    // The unit the model stores, followed by the units shown in SI and in IP mode. For the air
    // flow rates these are m^3/s, m^3/s and ft^3/min, so only the IP display needs a conversion.
    const char* modelUnits;
    const char* siUnits;
    const char* ipUnits;
  };

  // The table is built on the first call and then lives until the program ends, so the pointers
  // that sizingField gives out stay valid. It has eight cooling and eight heating entries. The
  // array size must grow with a new entry, since one initialiser too many does not compile.
  const std::array<SizingField, 16>& sizingFields() {
    static const std::array<SizingField, 16> fields = {{
      {"Zone Cooling\nDesign Supply\nAir Temperature", &SizingZone::zoneCoolingDesignSupplyAirTemperature, nullptr,
       &SizingZone::setZoneCoolingDesignSupplyAirTemperature, "C", "C", "F"},
      {"Zone Heating\nDesign Supply\nAir Temperature", &SizingZone::zoneHeatingDesignSupplyAirTemperature, nullptr,
       &SizingZone::setZoneHeatingDesignSupplyAirTemperature, "C", "C", "F"},
      {"Zone Cooling\nDesign Supply\nAir Humidity Ratio", &SizingZone::zoneCoolingDesignSupplyAirHumidityRatio, nullptr,
       &SizingZone::setZoneCoolingDesignSupplyAirHumidityRatio, "", "", ""},
      {"Zone Heating\nDesign Supply\nAir Humidity Ratio", &SizingZone::zoneHeatingDesignSupplyAirHumidityRatio, nullptr,
       &SizingZone::setZoneHeatingDesignSupplyAirHumidityRatio, "", "", ""},
      {"Zone Cooling\nSizing Factor", nullptr, &SizingZone::zoneCoolingSizingFactor,
       &SizingZone::setZoneCoolingSizingFactor, "", "", ""},
      {"Zone Heating\nSizing Factor", nullptr, &SizingZone::zoneHeatingSizingFactor,
       &SizingZone::setZoneHeatingSizingFactor, "", "", ""},
      {"Cooling Minimum Air\nFlow per Zone\nFloor Area", &SizingZone::coolingMinimumAirFlowperZoneFloorArea, nullptr,
       &SizingZone::setCoolingMinimumAirFlowperZoneFloorArea, "m^3/s*m^2", "m^3/s*m^2", "ft^3/min*ft^2"},
      {"Heating Maximum Air\nFlow per Zone\nFloor Area", &SizingZone::heatingMaximumAirFlowperZoneFloorArea, nullptr,
       &SizingZone::setHeatingMaximumAirFlowperZoneFloorArea, "m^3/s*m^2", "m^3/s*m^2", "ft^3/min*ft^2"},
      {"Design Zone Air\nDistribution Effectiveness\nin Cooling Mode",
       &SizingZone::designZoneAirDistributionEffectivenessinCoolingMode, nullptr,
       &SizingZone::setDesignZoneAirDistributionEffectivenessinCoolingMode, "", "", ""},
      {"Design Zone Air\nDistribution Effectiveness\nin Heating Mode",
       &SizingZone::designZoneAirDistributionEffectivenessinHeatingMode, nullptr,
       &SizingZone::setDesignZoneAirDistributionEffectivenessinHeatingMode, "", "", ""},
      {"Cooling Minimum\nAir Flow Fraction", &SizingZone::coolingMinimumAirFlowFraction, nullptr,
       &SizingZone::setCoolingMinimumAirFlowFraction, "", "", ""},
      {"Heating Maximum\nAir Flow Fraction", &SizingZone::heatingMaximumAirFlowFraction, nullptr,
       &SizingZone::setHeatingMaximumAirFlowFraction, "", "", ""},
      {"Cooling Design\nAir Flow Rate", &SizingZone::coolingDesignAirFlowRate, nullptr,
       &SizingZone::setCoolingDesignAirFlowRate, "m^3/s", "m^3/s", "ft^3/min"},
      {"Heating Design\nAir Flow Rate", &SizingZone::heatingDesignAirFlowRate, nullptr,
       &SizingZone::setHeatingDesignAirFlowRate, "m^3/s", "m^3/s", "ft^3/min"},
      {"Cooling Minimum\nAir Flow", &SizingZone::coolingMinimumAirFlow, nullptr, &SizingZone::setCoolingMinimumAirFlow,
       "m^3/s", "m^3/s", "ft^3/min"},
      {"Heating Maximum\nAir Flow", &SizingZone::heatingMaximumAirFlow, nullptr, &SizingZone::setHeatingMaximumAirFlow,
       "m^3/s", "m^3/s", "ft^3/min"},
    }};
    return fields;
  }

  // A null result means the heading is no numeric sizing column. addColumn relies on this to
  // recognise headings it does not know.
  const SizingField* sizingField(const QString& label) {
    for (const SizingField& field : sizingFields()) {
      if (label == QString::fromUtf8(field.label)) {
        return &field;
      }
    }
    return nullptr;
  }

  // Whatever the sizing object answers, the zone reports a change, so every
  // cell of the row reads the stored value back.
  template <typename V>
  std::function<bool(ThermalZone*, V)> sizingSetter(bool (SizingZone::*set)(V)) {
    // The member pointer is captured by value, because the column keeps the returned function long
    // after this call has ended.
    return [set](ThermalZone* zone, V value) {
      SizingZone sizing = zone->sizingZone();
      const bool result = (sizing.*set)(value);
      // Fired after the set, so the cells read the final value. With 1.2 stored and a refused
      // entry of 5, the setter returns false and the row shows 1.2 again.
      announceChange(*zone);
      return result;
    };
  }

  struct MethodField
  {
    // As with the numeric table, this is the lookup key for the heading. These columns have a
    // table of their own because they hold one text out of a list and need a combo box rather than
    // a number field.
    const char* label;
    // Serves the log line written when reading fails, as a member pointer has no name to print.
    const char* getterName;
    std::string (SizingZone::*get)() const;
    bool (SizingZone::*set)(const std::string&);
    // A plain function pointer, since the choices belong to the class and not to one sizing
    // object. The list must not be empty: its first entry is the fallback when the stored value
    // cannot be read.
    std::vector<std::string> (*values)();
  };

  // The entries last for the whole run, which lets the column functions in addColumn keep a
  // pointer to one of them.
  const std::array<MethodField, 2> methodFields = {{
    {"Cooling Design\nAir Flow Method", "coolingDesignAirflowMethod", &SizingZone::coolingDesignAirFlowMethod,
     &SizingZone::setCoolingDesignAirFlowMethod, &SizingZone::coolingDesignAirFlowMethodValues},
    {"Heating Design\nAir Flow Method", "heatingDesignAirflowMethod", &SizingZone::heatingDesignAirFlowMethod,
     &SizingZone::setHeatingDesignAirFlowMethod, &SizingZone::heatingDesignAirFlowMethodValues},
  }};

  // ---- Thermostat and humidistat schedules: one template over (object, schedule, twin)

  template <typename Control>
  struct ControlSchedule
  {
    // The first three members are called on the zone and find, attach or detach the control. The
    // remaining four are called on the control.
    std::optional<Control> (ThermalZone::*control)() const;
    bool (ThermalZone::*attach)(const Control&);
    void (ThermalZone::*detach)();
    // This getter and the setter and reset after it must name the same schedule, or a cell would
    // show one schedule and change another.
    std::optional<model::Schedule> (Control::*schedule)() const;
    bool (Control::*setSchedule)(const model::Schedule&);
    void (Control::*resetSchedule)();
    // The control's other schedule. It is only read, to tell whether the control is still needed
    // once `schedule` has been reset.
    std::optional<model::Schedule> (Control::*twin)() const;
  };

  using model::ThermostatSetpointDualSetpoint;
  using model::ZoneControlHumidistat;

  // Cooling is the schedule and heating the twin; heatingThermostat is the mirror image. If the
  // twin named the cooling schedule too, a reset would detach the thermostat even while a heating
  // schedule was set.
  const ControlSchedule<ThermostatSetpointDualSetpoint> coolingThermostat = {
    &ThermalZone::thermostatSetpointDualSetpoint,
    &ThermalZone::setThermostatSetpointDualSetpoint,
    &ThermalZone::resetThermostatSetpointDualSetpoint,
    &ThermostatSetpointDualSetpoint::coolingSetpointTemperatureSchedule,
    &ThermostatSetpointDualSetpoint::setCoolingSetpointTemperatureSchedule,
    &ThermostatSetpointDualSetpoint::resetCoolingSetpointTemperatureSchedule,
    &ThermostatSetpointDualSetpoint::heatingSetpointTemperatureSchedule};

  const ControlSchedule<ThermostatSetpointDualSetpoint> heatingThermostat = {
    &ThermalZone::thermostatSetpointDualSetpoint,
    &ThermalZone::setThermostatSetpointDualSetpoint,
    &ThermalZone::resetThermostatSetpointDualSetpoint,
    &ThermostatSetpointDualSetpoint::heatingSetpointTemperatureSchedule,
    &ThermostatSetpointDualSetpoint::setHeatingSetpointTemperatureSchedule,
    &ThermostatSetpointDualSetpoint::resetHeatingSetpointTemperatureSchedule,
    &ThermostatSetpointDualSetpoint::coolingSetpointTemperatureSchedule};

  // This table and the next name the same humidistat, so the humidifying and dehumidifying cells
  // of a row edit one shared object, just as the two thermostat columns do.
  const ControlSchedule<ZoneControlHumidistat> humidifyingHumidistat = {
    &ThermalZone::zoneControlHumidistat,
    &ThermalZone::setZoneControlHumidistat,
    &ThermalZone::resetZoneControlHumidistat,
    &ZoneControlHumidistat::humidifyingRelativeHumiditySetpointSchedule,
    &ZoneControlHumidistat::setHumidifyingRelativeHumiditySetpointSchedule,
    &ZoneControlHumidistat::resetHumidifyingRelativeHumiditySetpointSchedule,
    &ZoneControlHumidistat::dehumidifyingRelativeHumiditySetpointSchedule};

  const ControlSchedule<ZoneControlHumidistat> dehumidifyingHumidistat = {
    &ThermalZone::zoneControlHumidistat,
    &ThermalZone::setZoneControlHumidistat,
    &ThermalZone::resetZoneControlHumidistat,
    &ZoneControlHumidistat::dehumidifyingRelativeHumiditySetpointSchedule,
    &ZoneControlHumidistat::setDehumidifyingRelativeHumiditySetpointSchedule,
    &ZoneControlHumidistat::resetDehumidifyingRelativeHumiditySetpointSchedule,
    &ZoneControlHumidistat::humidifyingRelativeHumiditySetpointSchedule};

  // The answer is empty both for a zone without the control and for a control without this
  // schedule, so the cell looks the same in either case.
  template <typename Control>
  std::optional<model::Schedule> controlSchedule(const ControlSchedule<Control>& slot, const ThermalZone& zone) {
    if (std::optional<Control> control = (zone.*slot.control)()) {
      return ((*control).*slot.schedule)();
    }
    return std::nullopt;
  }

  // A thermostat or humidistat made for the drop joins the zone only when it
  // took the schedule: a control without its schedule would change the
  // simulation for nothing.
  template <typename Control>
  bool setControlSchedule(const ControlSchedule<Control>& slot, ThermalZone& zone, const model::Schedule& schedule) {
    // A control the zone already has stays on it whatever the setter answers, because its twin
    // schedule may be in use.
    if (std::optional<Control> control = (zone.*slot.control)()) {
      return ((*control).*slot.setSchedule)(schedule);
    }
    // The constructor already puts the control into the zone's model, so each way out of this
    // function must either attach it or remove it.
    Control made(zone.model());
    // The schedule is tried first: if it is refused, && stops before the zone is touched.
    if ((made.*slot.setSchedule)(schedule) && (zone.*slot.attach)(made)) {
      return true;
    }
    made.remove();
    return false;
  }

  // Clears one schedule and takes the control off the zone when the twin is empty as well. With
  // both setpoints filled, resetting cooling keeps the thermostat for the heating schedule;
  // resetting heating afterwards finds no cooling schedule and detaches it.
  template <typename Control>
  void resetControlSchedule(const ControlSchedule<Control>& slot, ThermalZone& zone) {
    std::optional<Control> control = (zone.*slot.control)();
    if (!control) {
      return;
    }
    ((*control).*slot.resetSchedule)();
    if (!((*control).*slot.twin)()) {
      (zone.*slot.detach)();
    }
  }

  // The schedule is stored on the control and not on the zone, so the column is given that object
  // too. The result holds one object, or none when the zone has no such control.
  template <typename Control>
  std::vector<model::ModelObject> controlObjects(const ControlSchedule<Control>& slot, const ThermalZone& zone) {
    if (std::optional<Control> control = (zone.*slot.control)()) {
      return {*control};
    }
    return {};
  }

  // A vector of loops does not convert to a vector of model objects, so the range constructor
  // converts them one at a time.
  std::vector<model::ModelObject> airLoopsOf(const ThermalZone& zone) {
    const std::vector<model::AirLoopHVAC> loops = zone.airLoopHVACs();
    return {loops.begin(), loops.end()};
  }

  // The equipment names of a row follow the heating order, which can differ from the cooling
  // order.
  std::vector<model::ModelObject> equipmentOf(const ThermalZone& zone) {
    return zone.equipmentInHeatingOrder();
  }

  // Bound as the reset of the equipment column, whose entries are pieces of equipment and not
  // zones. It removes the object from the model, not just from its zone.
  void removeEquipment(model::ModelObject* equipment) {
    equipment->remove();
  }

}  // namespace

// ---- Controller -------------------------------------------------------------------

ThermalZonesGridController::ThermalZonesGridController(bool isIP, const QString& settingsKey,
                                                       IddObjectType iddObjectType, model::Model model,
                                                       std::vector<model::ModelObject> modelObjects)
  : VTGridController(isIP, settingsKey, iddObjectType, std::move(model), std::move(modelObjects)) {}

// Name and All are missing from these lists because addColumns puts them in front of whichever
// category is shown.
void ThermalZonesGridController::setCategoriesAndFields() {
  addCategoryAndFields({QStringLiteral("HVAC\nSystems"),
                        {QStringLiteral("Rendering Color"), QStringLiteral("Turn On\nIdeal\nAir Loads"),
                         QStringLiteral("Air Loop Name"), QStringLiteral("Zone Equipment"),
                         QStringLiteral("Cooling Thermostat\nSchedule"), QStringLiteral("Heating Thermostat\nSchedule"),
                         QStringLiteral("Humidifying Setpoint\nSchedule"),
                         QStringLiteral("Dehumidifying Setpoint\nSchedule"), QStringLiteral("Multiplier")}});
  // Nine headings, as in the heating category below: eight are found in sizingFields, and the
  // design air flow method comes from methodFields.
  addCategoryAndFields(
    {QStringLiteral("Cooling\nSizing\nParameters"),
     {QStringLiteral("Zone Cooling\nDesign Supply\nAir Temperature"),
      QStringLiteral("Zone Cooling\nDesign Supply\nAir Humidity Ratio"), QStringLiteral("Zone Cooling\nSizing Factor"),
      QStringLiteral("Cooling Minimum Air\nFlow per Zone\nFloor Area"),
      QStringLiteral("Design Zone Air\nDistribution Effectiveness\nin Cooling Mode"),
      QStringLiteral("Cooling Minimum\nAir Flow Fraction"), QStringLiteral("Cooling Design\nAir Flow Method"),
      QStringLiteral("Cooling Design\nAir Flow Rate"), QStringLiteral("Cooling Minimum\nAir Flow")}});
  addCategoryAndFields(
    {QStringLiteral("Heating\nSizing\nParameters"),
     {QStringLiteral("Zone Heating\nDesign Supply\nAir Temperature"),
      QStringLiteral("Zone Heating\nDesign Supply\nAir Humidity Ratio"), QStringLiteral("Zone Heating\nSizing Factor"),
      QStringLiteral("Heating Maximum Air\nFlow per Zone\nFloor Area"),
      QStringLiteral("Design Zone Air\nDistribution Effectiveness\nin Heating Mode"),
      QStringLiteral("Heating Maximum\nAir Flow Fraction"), QStringLiteral("Heating Design\nAir Flow Method"),
      QStringLiteral("Heating Design\nAir Flow Rate"), QStringLiteral("Heating Maximum\nAir Flow")}});
  addCustomCategory();
}

// Takes the zones from the model afresh, so that zones added or removed since the last call are
// accounted for.
void ThermalZonesGridController::refreshModelObjects() {
  setModelObjects(modelObjectsByName(model().getConcreteModelObjects<ThermalZone>()));
}

// Without a horizontal header the base class check is skipped altogether.
void ThermalZonesGridController::checkSelectedFields() {
  if (hasHorizontalHeader()) {
    VTGridController::checkSelectedFields();
  }
}

// The combo box columns store their choice through the setters bound in addColumn, so nothing more
// hangs on the index.
void ThermalZonesGridController::onComboBoxIndexChanged(int /*index*/) {}

void ThermalZonesGridController::onItemDropped(const VTItemId& itemId) {
  const boost::optional<model::ModelObject> object = ItemLookups::getModelObject(itemId);
  // Both an item that leads to no object and an object that is not a zone are ignored without a
  // message. A zone is cloned into this grid's model, so the dropped one is left as it was.
  if (object && object->optionalCast<ThermalZone>()) {
    object->clone(model());
  }
}

// The list is changed in place before the columns are made, so the caller sees the two added names
// as well. Name ends up first and All second.
void ThermalZonesGridController::addColumns(const QString& /*category*/, std::vector<QString>& fields) {
  fields.insert(fields.begin(), {QStringLiteral("Name"), QStringLiteral("All")});
  addColumnsFor(fields, [this](const QString& field) { return addColumn(field); });
}

// Tries the fixed headings first, then methodFields and finally sizingFields. The result is false
// only when none of them knows the heading, and in that case no column has been added.
bool ThermalZonesGridController::addColumn(const QString& field) {
  using model::ModelObject;
  // Captures `field` by reference, which works because it is called only while addColumn runs.
  // Functions stored in a column outlive this call and must capture by value.
  const auto heading = [&field](bool showButton = true) { return Heading(field, true, showButton); };
  // The four control columns bind one of the file's (object, schedule, twin) tables.
  const auto scheduleColumn = [this, &heading](const auto* slot) {
    // `slot` points to a constant table that exists for the whole run, so the column functions can
    // copy the pointer and use it later.
    addDropZoneColumn<model::Schedule, ThermalZone>(
      heading(),
      {[slot](ThermalZone* zone) { return controlSchedule(*slot, *zone); },
       [slot](ThermalZone* zone, const model::Schedule& schedule) {
         return setControlSchedule(*slot, *zone, schedule);
       },
       {.reset = std::function<void(ThermalZone*)>([slot](ThermalZone* zone) { resetControlSchedule(*slot, *zone); }),
        .otherObjects = std::function<std::vector<ModelObject>(ThermalZone*)>(
          [slot](ThermalZone* zone) { return controlObjects(*slot, *zone); })}});
  };

  if (field == QLatin1String("Name")) {
    addParentNameLineEditColumn<ThermalZone>(Heading(field, false, false), false,
                                             CastNullAdapter<ThermalZone>(&ThermalZone::name),
                                             CastNullAdapter<ThermalZone>(&ThermalZone::setName));
  } else if (field == QLatin1String("All")) {
    addAllColumn();
  } else if (field == QLatin1String("Rendering Color")) {
    addRenderingColorColumn<model::RenderingColor, ThermalZone>(
      heading(false), {NullAdapter(&ThermalZone::renderingColor), NullAdapter(&ThermalZone::setRenderingColor)});
  } else if (field == QLatin1String("Turn On\nIdeal\nAir Loads")) {
    addCheckBoxColumn<ThermalZone>(
      heading(), "Check to enable ideal air loads.",
      {NullAdapter(&ThermalZone::useIdealAirLoads), NullAdapter(&ThermalZone::setUseIdealAirLoads)});
  } else if (field == QLatin1String("Air Loop Name")) {
    // No setter: an edit renames no loop, and the cell shows its name again.
    const std::function<std::vector<ModelObject>(const ThermalZone&)> loops = &airLoopsOf;
    // The data source finds the zone's loops, and the column works on those: the name shown is the
    // loop's, not the zone's.
    addNameLineEditColumn<ModelObject>(
      heading(false), false, false, CastNullAdapter<ModelObject>(&ModelObject::name), {}, {}, DataSource(loops, true));
  } else if (field == QLatin1String("Zone Equipment")) {
    const std::function<std::vector<ModelObject>(const ThermalZone&)> equipment = &equipmentOf;
    // A second concept handed to the data source, so that the cell offers a place to drop new
    // equipment besides the names of what is there.
    QSharedPointer<BaseConcept> dropZone(
      new DropZoneConceptImpl<ModelObject, ThermalZone>(heading(), {}, &ThermalZonesGridController::dropZoneEquipment));
    // Unlike the air loops, equipment can be renamed in its cell, and resetting an entry removes
    // that piece through removeEquipment.
    addNameLineEditColumn<ModelObject>(
      heading(), true, false, CastNullAdapter<ModelObject>(&ModelObject::name),
      CastNullAdapter<ModelObject>(&ModelObject::setName),
      {.reset = std::function<void(ModelObject*)>(&removeEquipment)}, DataSource(equipment, false, dropZone));
  } else if (field == QLatin1String("Cooling Thermostat\nSchedule")) {
    scheduleColumn(&coolingThermostat);
  } else if (field == QLatin1String("Heating Thermostat\nSchedule")) {
    scheduleColumn(&heatingThermostat);
  } else if (field == QLatin1String("Humidifying Setpoint\nSchedule")) {
    scheduleColumn(&humidifyingHumidistat);
  } else if (field == QLatin1String("Dehumidifying Setpoint\nSchedule")) {
    scheduleColumn(&dehumidifyingHumidistat);
  } else if (field == QLatin1String("Multiplier")) {
    addValueEditColumn<int, ThermalZone>(
      heading(), {NullAdapter(&ThermalZone::multiplier), NullAdapter(&ThermalZone::setMultiplier)});
  } else {
    for (const MethodField& method : methodFields) {
      if (field == QString::fromUtf8(method.label)) {
        // The functions below copy this pointer to the table entry, which stays valid after the
        // loop has ended.
        const MethodField* entry = &method;
        addComboBoxColumn<std::string, ThermalZone>(
          heading(), [](const std::string& value) { return value; }, entry->values,
          {[entry](ThermalZone* zone) {
             // An exception while reading must not get in the way of drawing the row. The cell
             // falls back to the first choice and the failure is logged; the stored value is not
             // changed by this.
             try {
               return (zone->sizingZone().*entry->get)();
             } catch (const std::exception& e) {
               logFree(Debug, logChannel,
                       std::string("Exception while obtaining ") + entry->getterName + " " + e.what());
               return entry->values().front();
             }
           },
           [entry](ThermalZone* zone, std::string value) {
             SizingZone sizing = zone->sizingZone();
             const bool result = (sizing.*entry->set)(value);
             // The same rule as in sizingSetter: the zone reports a change whether or not the text
             // was accepted, so a refused choice does not stay on show.
             announceChange(*zone);
             return result;
           }});
        return true;
      }
    }
    // Tested here because addSizingColumn uses the lookup result without a check of its own.
    if (!sizingField(field)) {
      return false;
    }
    addSizingColumn(field);
  }
  return true;
}

void ThermalZonesGridController::addSizingColumn(const QString& field) {
  // Precondition: `field` is a label in sizingFields. The pointer is dereferenced at once, so any
  // other heading must be turned away by the caller.
  const SizingField& entry = *sizingField(field);
  const Heading heading(field, true, true);
  const QString modelUnits = QString::fromUtf8(entry.modelUnits);
  const QString siUnits = QString::fromUtf8(entry.siUnits);
  const QString ipUnits = QString::fromUtf8(entry.ipUnits);
  // The branches look alike but differ in type: one adapter wraps a getter returning an optional
  // double, the other a plain double. Zone Cooling Sizing Factor takes the first branch, Cooling
  // Design Air Flow Rate the second. Both read through the zone's sizing object and write through
  // sizingSetter.
  if (entry.getOptional) {
    addQuantityEditColumn<ThermalZone>(
      heading, modelUnits, siUnits, ipUnits, isIP(),
      {SubObjectAdapter(entry.getOptional, &ThermalZone::sizingZone), sizingSetter(entry.set)});
  } else {
    addQuantityEditColumn<ThermalZone>(
      heading, modelUnits, siUnits, ipUnits, isIP(),
      {SubObjectAdapter(entry.get, &ThermalZone::sizingZone), sizingSetter(entry.set)});
  }
}

// Returns true only when the zone has taken the equipment, be it the dropped object itself or a
// copy. Anything that is not a zone HVAC component is refused before the model is touched.
bool ThermalZonesGridController::dropZoneEquipment(model::ThermalZone* zone, const model::ModelObject& dropped) {
  const std::optional<model::ZoneHVACComponent> component = dropped.optionalCast<model::ZoneHVACComponent>();
  if (!component) {
    return false;
  }
  try {
    // One that serves another zone stays there; one of another model (the
    // library's) is never linked across models: the zone gets a copy.
    if (!component->thermalZone() && component->model() == zone->model()) {
      // The optional is const and addToThermalZone is not, so the call goes through a second
      // handle. Nothing is copied on this path, so a refusal leaves nothing to take back.
      model::ZoneHVACComponent own = *component;
      return own.addToThermalZone(*zone);
    }
    // From here on the zone gets a copy, and `additions` remembers what came into the model with
    // it.
    DropAdditions additions(zone->model());
    std::optional<model::ZoneHVACComponent> copy =
      additions.copyIn(*component).optionalCast<model::ZoneHVACComponent>();
    // A copy of a zone HVAC component is expected to cast back to that type. The assertion
    // vanishes in builds with NDEBUG, so the condition below tests the copy again.
    BOOST_ASSERT(copy);
    if (copy && copy->addToThermalZone(*zone)) {
      return true;
    }
    // Takes the refused copy out again; otherwise it would remain in the model without serving a
    // zone.
    additions.removeAdded();
    return false;
  } catch (const std::exception& e) {
    // The exception becomes an ordinary refusal with a log entry, so it does not travel on into
    // the Qt code that delivered the drop.
    logFree(Debug, logChannel, std::string("Zone equipment drop failed: ") + e.what());
    return false;
  }
}

// ---- View ---------------------------------------------------------------------------

ThermalZonesGridView::ThermalZonesGridView(bool isIP, const model::Model& model, QWidget* parent)
  : QWidget(parent), m_isIP(isIP) {
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);

  const std::vector<ThermalZone> zones = model.getConcreteModelObjects<ThermalZone>();
  // The controller works on general model objects, so the typed zones are converted while the
  // vector is built.
  m_gridController = new ThermalZonesGridController(isIP, QStringLiteral("Thermal Zones"), ThermalZone::iddObjectType(),
                                                    model, std::vector<model::ModelObject>(zones.begin(), zones.end()));
  // Done before the grid view receives the controller, so that the categories are already there
  // when it is built.
  m_gridController->setCategoriesAndFields();

  m_gridView = new VTGridView(m_gridController, QStringLiteral("Thermal Zones"), QStringLiteral("Drop\nZone"), false,
                              this);
  // Clicks on drop zones leave the grid here, while a cleared selection goes the other way, into
  // the controller.
  connect(m_gridView, &VTGridView::dropZoneItemClicked, this, &ThermalZonesGridView::dropZoneItemClicked);
  connect(this, &ThermalZonesGridView::selectionCleared, m_gridController, &VTGridController::onSelectionCleared);
  // Hides the grid's own drop area; schedules and equipment are dropped on cells of their columns
  // instead.
  m_gridView->showDropZone(false);

  // The top alignment and the stretch below it keep a short grid at the upper edge and leave the
  // spare height underneath.
  layout->addWidget(m_gridView, 0, Qt::AlignTop);
  layout->addStretch(1);

  // Two connections serve one signal. Qt runs direct connections in the order they were made, so
  // the controller's toggleUnitsClicked comes before onToggleUnits; keep that order when changing
  // these lines.
  connect(this, &ThermalZonesGridView::toggleUnitsClicked, m_gridController, &VTGridController::toggleUnitsClicked);
  connect(this, &ThermalZonesGridView::toggleUnitsClicked, m_gridController, &VTGridController::onToggleUnits);
}

// The controller keeps the selection; ThermalZoneView asks for it through this method.
std::set<model::ModelObject> ThermalZonesGridView::selectedObjects() const {
  return m_gridController->selectedObjects();
}

}  // namespace vantora
