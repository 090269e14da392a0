/*
 * Stands between the inspector view and the model: the constructor ties the view's signals to
 * slots that change loops, zones and plenums, while layoutModelObject passes objects the other
 * way. The slots that change the model first check for null handles, since a request can arrive
 * after its object was removed. addBranchForZone works from the object remembered by the last
 * layout, so it does nothing before one; the other requests carry what they need in their
 * arguments.
 */
#include "ObjectPaneController.hpp"

#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>

#include <boost/assert.hpp>

#include <QTimer>

namespace vantora {

namespace {

  // A request that names an object which has left the model does nothing.
  bool isGone(const model::ModelObject& object) {
    return object.handle().isNull();
  }

  // The zone `handle` names for a plenum change: the zone of a plenum
  // object of type `Plenum`, or a zone itself; none for any other handle.
  // `isPlenum` is set when the handle named a plenum object.
  template <class Plenum>
  std::optional<model::ThermalZone> plenumZone(const model::Model& model, const Handle& handle, bool& isPlenum) {
    // Gives the callers three outcomes. A plenum's handle yields its zone, which is then set. A
    // plenum without a zone yields none with `isPlenum` true, and the zone keeps its present
    // plenum. A handle that names neither yields none with `isPlenum` false, and the present
    // plenum is removed.
    if (const auto plenum = model.getModelObject<Plenum>(handle)) {
      isPlenum = true;
      return plenum->thermalZone();
    }
    isPlenum = false;
    return model.getModelObject<model::ThermalZone>(handle);
  }

  // The plant loop behind a loop choice; none for an air loop or a component
  // that is not there.
  std::optional<model::PlantLoop> plantLoopFor(model::Loop& loop,
                                               const boost::optional<model::HVACComponent>& component) {
    // The test for an empty component comes first because the next one dereferences it.
    if (!component || isGone(*component) || isGone(loop)) {
      return std::nullopt;
    }
    return loop.optionalCast<model::PlantLoop>();
  }

}  // namespace

InspectorController::InspectorController() : QObject(nullptr), m_inspectorView(new InspectorView()) {
  connect(m_inspectorView, &InspectorView::removeButtonClicked, this, &InspectorController::removeButtonClicked);
  connect(m_inspectorView, &InspectorView::workspaceObjectRemoved, this,
          &InspectorController::workspaceObjectRemoved);
  connect(m_inspectorView, &InspectorView::addZoneClicked, this, &InspectorController::addBranchForZone);
  connect(this, &InspectorController::toggleUnitsClicked, m_inspectorView, &InspectorView::toggleUnitsClicked);
  connect(m_inspectorView, &InspectorView::removeZoneClicked, this, &InspectorController::removeBranchForZone);
  connect(m_inspectorView, &InspectorView::addToLoopClicked, this, &InspectorController::addToLoop);
  connect(m_inspectorView, &InspectorView::removeFromLoopClicked, this, &InspectorController::removeFromLoop);
  connect(m_inspectorView, &InspectorView::moveBranchForZoneSupplySelected, this,
          &InspectorController::moveBranchForZoneSupply);
  connect(m_inspectorView, &InspectorView::moveBranchForZoneReturnSelected, this,
          &InspectorController::moveBranchForZoneReturn);
}

InspectorController::~InspectorController() {
  // The pointer is already null if the widget tree destroyed the view, and deleting null does
  // nothing, so the view is not deleted twice.
  delete m_inspectorView.data();
}

void InspectorController::layoutModelObject(model::OptionalModelObject& modelObject, bool readOnly) {
  // Without a document the units are IP, the window's own default.
  bool displayIP = true;
  if (VTAppBase* application = VTAppBase::instance()) {
    if (const auto document = application->currentDocument()) {
      displayIP = document->mainWindow()->displayIP();
    }
  }
  if (m_inspectorView) {
    m_inspectorView->layoutModelObject(modelObject, readOnly, displayIP);
  }
  // Stored even when the view is gone, so modelObject() still reports the latest object.
  m_modelObject = modelObject;
}

void InspectorController::addBranchForZone(model::ThermalZone& zone) {
  if (!m_modelObject || isGone(*m_modelObject) || isGone(zone)) {
    return;
  }
  // Air loops are reached through HVAC components, so another kind of object, or a component on no
  // air loop, leaves the zone where it is.
  const auto component = m_modelObject->optionalCast<model::HVACComponent>();
  if (!component) {
    return;
  }
  if (auto airLoop = component->airLoopHVAC()) {
    airLoop->multiAddBranchForZone(zone);
  }
}

void InspectorController::removeBranchForZone(model::ThermalZone& zone) {
  if (isGone(zone)) {
    return;
  }
  // The loop comes from the zone rather than from the remembered object, so this works whatever is
  // shown.
  if (auto airLoop = zone.airLoopHVAC()) {
    airLoop->removeBranchForZone(zone);
  }
}

void InspectorController::moveBranchForZoneSupply(model::ThermalZone& zone, const Handle& newPlenumHandle) {
  if (isGone(zone)) {
    return;
  }
  bool isPlenum = false;
  const auto plenum = plenumZone<model::AirLoopHVACSupplyPlenum>(zone.model(), newPlenumHandle, isPlenum);
  if (plenum) {
    zone.setSupplyPlenum(*plenum);
  } else if (!isPlenum) {
    // Reached when the handle named neither a plenum object nor a zone, which is how "no plenum"
    // is expressed.
    zone.removeSupplyPlenum();
  }
  refreshViewLater();
}

void InspectorController::moveBranchForZoneReturn(model::ThermalZone& zone, const Handle& newPlenumHandle) {
  if (isGone(zone)) {
    return;
  }
  bool isPlenum = false;
  const auto plenum = plenumZone<model::AirLoopHVACReturnPlenum>(zone.model(), newPlenumHandle, isPlenum);
  if (plenum) {
    zone.setReturnPlenum(*plenum);
  } else if (!isPlenum) {
    zone.removeReturnPlenum();
  }
  refreshViewLater();
}

void InspectorController::refreshViewLater() {
  // Debug builds stop here if the view is missing; with assertions off, the check below returns
  // quietly.
  BOOST_ASSERT(m_inspectorView);
  if (!m_inspectorView) {
    return;
  }
  // With the view as context: a view gone by then is not called.
  QTimer::singleShot(0, m_inspectorView.data(), [view = m_inspectorView.data()] { view->update(); });
}

void InspectorController::addToLoop(model::Loop& loop, boost::optional<model::HVACComponent>& component) {
  auto plantLoop = plantLoopFor(loop, component);
  if (!plantLoop) {
    return;
  }
  // removeFromLoop must make the same choice, or it would look for the component on the wrong
  // side. A WaterHeaterMixed goes to the supply side here and is taken from the supply side there;
  // a coil uses the demand side both times.
  if (component->optionalCast<model::WaterHeaterMixed>()) {
    plantLoop->addSupplyBranchForComponent(*component);
  } else {
    plantLoop->addDemandBranchForComponent(*component, false);
  }
}

void InspectorController::removeFromLoop(model::Loop& loop, boost::optional<model::HVACComponent>& component) {
  auto plantLoop = plantLoopFor(loop, component);
  if (!plantLoop) {
    return;
  }
  if (component->optionalCast<model::WaterHeaterMixed>()) {
    plantLoop->removeSupplyBranchWithComponent(*component);
  } else {
    plantLoop->removeDemandBranchWithComponent(*component);
  }
}

void InspectorController::toggleUnits(bool /*displayIP*/) {}

}  // namespace vantora
