/*
 * Wires the Thermal Zones page and carries out its edits on the model. Clicks on drop zones come
 * up from the grid through the inspector to the page, while unit switches and cleared selections
 * go down the other way. The controller's handlers act at once on the model held by their base
 * class, so the grid has to learn of changes from the model itself. Schedules reach a zone through
 * a control object it already has. Equipment is copied in from the component library and taken out
 * again when the zone refuses it.
 */
#include "ThermalZonesController.hpp"

#include "ThermalZonesGridView.hpp"

#include <shared_gui_components/ItemResolver.hpp>
#include <shared_gui_components/DropAdditions.hpp>
#include <shared_gui_components/lists/ModelObjectListView.hpp>

#include <model_editor/DialogService.hpp>

#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/loads/ZoneControlHumidistat.hpp>

#include <QStackedWidget>

#include <boost/assert.hpp>
#include <boost/optional.hpp>

namespace vantora {

namespace {

  // The four schedule slots share this helper. Each passes the control found on the zone and the
  // set and reset members of one schedule: a filled schedule goes to the setter, an empty one
  // leads to the reset.
  template <typename Control>
  void setOrReset(const std::optional<Control>& control, bool (Control::*set)(const model::Schedule&),
                  void (Control::*reset)(), const model::OptionalSchedule& schedule) {
    // No control is made here, unlike setControlSchedule in the grid, which creates one for a
    // dropped schedule.
    if (!control) {
      return;
    }
    // The members are not const but the optional is, so they are called on a local copy. The code
    // counts on that copy standing for the same object in the model.
    Control target = *control;
    if (schedule) {
      (target.*set)(*schedule);
    } else {
      (target.*reset)();
    }
  }

}  // namespace

// ---- Inspector ----------------------------------------------------------------------

ThermalZoneView::ThermalZoneView(bool isIP, const model::Model& model, QWidget* parent)
  : ModelObjectInspectorView(model, true, parent), m_isIP(isIP) {
  m_gridView = new ThermalZonesGridView(isIP, model, this);
  stackedWidget()->addWidget(m_gridView);
  // All three connections join signal to signal: drop zone clicks come up from the grid, cleared
  // selections and unit switches go down to it. This view adds no handling of its own on the way.
  connect(m_gridView, &ThermalZonesGridView::dropZoneItemClicked, this,
          &ModelObjectInspectorView::dropZoneItemClicked);
  connect(this, &ModelObjectInspectorView::selectionCleared, m_gridView, &ThermalZonesGridView::selectionCleared);
  connect(this, &ModelObjectInspectorView::toggleUnitsClicked, m_gridView, &ThermalZonesGridView::toggleUnitsClicked);
}

// Several rows can be ticked at once, and selectedObjects hands them all out as one set.
bool ThermalZoneView::supportsMultipleObjectSelection() const {
  return true;
}

std::set<model::ModelObject> ThermalZoneView::selectedObjects() const {
  return m_gridView->selectedObjects();
}

void ThermalZoneView::refresh() {}

// Stores the flag only; the grid hears of the switch through the toggleUnitsClicked connection
// made in the constructor.
void ThermalZoneView::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

void ThermalZoneView::onClearSelection() {
  ModelObjectInspectorView::onClearSelection();
}

// The grid lists the model's zones together, so there is no page to switch when one object is
// selected.
void ThermalZoneView::onSelectModelObject(const model::ModelObject& /*modelObject*/) {}

void ThermalZoneView::onUpdate() {}

// ---- Sub-tab view -------------------------------------------------------------------

ThermalZonesView::ThermalZonesView(bool isIP, const model::Model& model, QWidget* parent)
  : ModelSubTabView(new ModelObjectListView(model::ThermalZone::iddObjectType(), model, true, false),
                    new ThermalZoneView(isIP, model, parent), true, parent) {
  // Clearing the item selector clears the inspector as well, so the two do not disagree about what
  // is selected.
  connect(itemSelector(), &VTItemSelector::selectionCleared, modelObjectInspectorView(),
          &VTInspectorView::clearSelection);
  connect(modelObjectInspectorView(), &VTInspectorView::dropZoneItemClicked, this,
          &ModelSubTabView::dropZoneItemClicked);
}

// ---- Controller ---------------------------------------------------------------------

ThermalZonesController::ThermalZonesController(bool isIP, const model::Model& model, QWidget* viewParent)
  : ModelSubTabController(new ThermalZonesView(isIP, model, viewParent), model) {
  // The cast is unchecked and holds because ThermalZonesView's constructor passes a
  // ThermalZoneView to its base. Change the two together.
  auto* inspector = static_cast<ThermalZoneView*>(thermalZonesView()->modelObjectInspectorView());
  connect(inspector, &ThermalZoneView::modelObjectSelected, this, &ModelSubTabController::modelObjectSelected);
  connect(inspector, &ThermalZoneView::dropZoneItemSelected, this, &ModelSubTabController::dropZoneItemSelected);
  connect(this, &ModelSubTabController::toggleUnitsClicked, inspector, &ModelObjectInspectorView::toggleUnitsClicked);
}

// Holds because the constructor gives the base class a ThermalZonesView.
ThermalZonesView* ThermalZonesController::thermalZonesView() const {
  return static_cast<ThermalZonesView*>(subTabView());
}

void ThermalZonesController::onDrop(const VTItemId& /*itemId*/) {}

void ThermalZonesController::onAddObject(const IddObjectType& iddObjectType) {
  BOOST_ASSERT(IddObjectType::VT_ThermalZone == iddObjectType.value());
  // Constructing the zone with the model is what adds it. The local is just a handle, so its end
  // of life leaves the zone in place.
  model::ThermalZone zone(m_model);
}

// Nothing is copied from the selected zone: each selected row gives one new zone.
void ThermalZonesController::onAddObject(const model::ModelObject& modelObject) {
  BOOST_ASSERT(IddObjectType::VT_ThermalZone == modelObject.iddObjectType().value());
  model::ThermalZone zone(m_model);
}

void ThermalZonesController::onCopyObject(const model::ModelObject& modelObject) {
  modelObject.clone(m_model);
}

void ThermalZonesController::onRemoveObject(model::ModelObject modelObject) {
  modelObject.remove();
}

void ThermalZonesController::onReplaceObject(model::ModelObject /*modelObject*/,
                                             const VTItemId& /*replacementItemId*/) {}

// The type argument is ignored: this tab purges zones and nothing else. A zone goes when no space
// uses it and the model calls it removable, so an empty zone that is not removable stays.
void ThermalZonesController::onPurgeObjects(const IddObjectType& /*iddObjectType*/) {
  for (model::ThermalZone zone : m_model.getConcreteModelObjects<model::ThermalZone>()) {
    if (zone.spaces().empty() && zone.isRemovable()) {
      zone.remove();
    }
  }
}

// The set and reset members given here must belong to the same schedule; with a mixed pair, an
// empty heating schedule would clear the cooling one.
void ThermalZonesController::setHeatingSchedule(model::ThermalZone& thermalZone, model::OptionalSchedule& schedule) {
  setOrReset(thermalZone.thermostatSetpointDualSetpoint(),
             &model::ThermostatSetpointDualSetpoint::setHeatingSetpointTemperatureSchedule,
             &model::ThermostatSetpointDualSetpoint::resetHeatingSetpointTemperatureSchedule, schedule);
}

void ThermalZonesController::setCoolingSchedule(model::ThermalZone& thermalZone, model::OptionalSchedule& schedule) {
  setOrReset(thermalZone.thermostatSetpointDualSetpoint(),
             &model::ThermostatSetpointDualSetpoint::setCoolingSetpointTemperatureSchedule,
             &model::ThermostatSetpointDualSetpoint::resetCoolingSetpointTemperatureSchedule, schedule);
}

void ThermalZonesController::setHumidifyingSchedule(model::ThermalZone& thermalZone,
                                                    model::OptionalSchedule& schedule) {
  setOrReset(thermalZone.zoneControlHumidistat(),
             &model::ZoneControlHumidistat::setHumidifyingRelativeHumiditySetpointSchedule,
             &model::ZoneControlHumidistat::resetHumidifyingRelativeHumiditySetpointSchedule, schedule);
}

void ThermalZonesController::setDehumidifyingSchedule(model::ThermalZone& thermalZone,
                                                      model::OptionalSchedule& schedule) {
  setOrReset(thermalZone.zoneControlHumidistat(),
             &model::ZoneControlHumidistat::setDehumidifyingRelativeHumiditySetpointSchedule,
             &model::ZoneControlHumidistat::resetDehumidifyingRelativeHumiditySetpointSchedule, schedule);
}

void ThermalZonesController::addComponentToZone(model::ThermalZone& thermalZone, Handle& handle) {
  const std::shared_ptr<ItemResolver> resolver = currentResolver();
  if (!resolver) {
    return;
  }
  const model::Model library = resolver->componentLibrary();
  if (std::optional<model::ZoneHVACComponent> component = library.getModelObject<model::ZoneHVACComponent>(handle)) {
    // The limit counts zone HVAC components alone. A zone with two other pieces of equipment still
    // takes the drop, while a single zone HVAC component ends it before anything is copied.
    for (const model::ModelObject& equipment : thermalZone.equipment()) {
      if (equipment.optionalCast<model::ZoneHVACComponent>()) {
        DialogService::instance().information(
          subTabView(), QString(), QStringLiteral("Sorry, only one piece of zone equipment is allowed at this time."));
        return;
      }
    }
    // Keeps track of what the copy brings into the model, so that a refusal can be undone.
    DropAdditions additions(m_model);
    std::optional<model::ZoneHVACComponent> copy =
      additions.copyIn(*component).optionalCast<model::ZoneHVACComponent>();
    if (copy && copy->addToThermalZone(thermalZone)) {
      return;
    }
    // Reached when the copy has the wrong type or the zone turns it down; without this step it
    // would stay in the model with no zone. Control then falls through to the message, which also
    // serves a handle the library does not know.
    additions.removeAdded();
  }
  DialogService::instance().information(subTabView(), QString(),
                                        QStringLiteral("The selected component is not allowed at this location."));
}

// Detached and removed in one go: no queued work may see the component half removed.
void ThermalZonesController::removeZoneHVACComponent(model::ZoneHVACComponent& zoneHVACComponent) {
  zoneHVACComponent.removeFromThermalZone();
  zoneHVACComponent.remove();
}

void ThermalZonesController::onZoneHVACComponentClicked(const model::ZoneHVACComponent& zoneHVACComponent) {
  // The signal takes a non-const reference, so the optional needs a named local. The false is its
  // readOnly argument.
  model::OptionalModelObject selected = model::ModelObject(zoneHVACComponent);
  emit modelObjectSelected(selected, false);
}

}  // namespace vantora
