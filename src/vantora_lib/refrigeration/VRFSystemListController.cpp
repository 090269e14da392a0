/*
 * Fills the grid of VRF systems and carries out the edits asked for there. The list is read afresh
 * from the model on each call and nothing is cached, so a system's row is its place in the by-name
 * list plus one. The delegate wires a thumbnail's buttons to its row item, which passes the click
 * to the controller; a drop goes to the controller directly. The controller changes the model
 * inside guardedEdit and then emits the row, which is looked up after an insertion but before a
 * removal.
 */
#include "VRFSystemListController.hpp"

#include "ModelEdit.hpp"
#include "RefrigerationView.hpp"
#include "VRFController.hpp"
#include "VRFSystemView.hpp"

#include <model_editor/DialogService.hpp>
#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/core/ComponentData.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QMessageBox>

#include <algorithm>

namespace vantora {

namespace {

  using System = model::AirConditionerVariableRefrigerantFlow;

  // The head ends in a space because the common tail follows directly. One terminal gives "There
  // is 1 terminal attached to this system...", three give "There are 3 terminals attached...".
  QString removalQuestion(std::size_t terminals) {
    const QString count = QString::number(terminals);
    const QString head = terminals == 1 ? QStringLiteral("There is ") + count + QStringLiteral(" terminal ")
                                        : QStringLiteral("There are ") + count + QStringLiteral(" terminals ");
    return head + QStringLiteral("attached to this system which will be removed if you continue.");
  }

}  // namespace

VRFSystemListController::VRFSystemListController(VRFController* controller) : m_vrfController(controller) {}

std::vector<System> VRFSystemListController::systems() const {
  return systemsByName<System>();
}

int VRFSystemListController::systemIndex(const System& system) const {
  return gridRowOf(systems(), system);
}

// Counts terminals, not distinct zones: a system with five terminals, three of which have a zone,
// gives 3.
int VRFSystemListController::numberOfZones(const System& system) {
  const auto terminals = system.terminals();
  return static_cast<int>(std::count_if(terminals.begin(), terminals.end(),
                                        [](const auto& terminal) { return terminal.thermalZone().has_value(); }));
}

// The extra row is the drop zone, so the grid has one row even without a model.
int VRFSystemListController::count() {
  return static_cast<int>(systems().size()) + 1;
}

QSharedPointer<VTListItem> VRFSystemListController::itemAt(int row) {
  if (row == 0) {
    return QSharedPointer<VRFSystemListDropZoneItem>::create(this);
  }
  const std::vector<System> all = systems();
  // With three systems, rows 1 to 3 map to indexes 0 to 2. A negative row, or row 4, falls through
  // to the null pointer.
  if (row > 0 && row <= static_cast<int>(all.size())) {
    return QSharedPointer<VRFSystemListItem>::create(all[static_cast<std::size_t>(row - 1)], this);
  }
  return {};
}

void VRFSystemListController::addSystem(const VTItemId& itemid) {
  auto model = currentModel();
  const auto document = currentDocument();
  if (!model || !document) {
    return;
  }
  // An item of the component library is already a model object and can be cloned; other ids are
  // looked up as components further down.
  if (document->isFromComponentLibrary(itemid)) {
    const auto object = document->findModelObject(itemid);
    const auto librarySystem = object ? object->optionalCast<System>() : std::nullopt;
    if (!librarySystem) {
      return;
    }
    MadeObjects made;
    // Declared outside the edit so that the result can be tested afterwards; it stays empty when
    // the edit does not get as far as the clone.
    std::optional<System> clone;
    guardedEdit("Adding a VRF system", made, [&] {
      clone = librarySystem->clone(*model);
      made.add(*clone);
    });
    if (clone && clone->initialized()) {
      reportInserted(*clone);
    }
    return;
  }

  // The type of the primary object is checked before the edit begins, so dropping another kind of
  // component leaves the model untouched.
  auto component = document->findComponent(itemid);
  if (!component || !component->primaryObject().optionalCast<System>()) {
    return;
  }
  MadeObjects made;
  std::optional<System> inserted;
  guardedEdit("Inserting a VRF system", made, [&] {
    // The fresh UUID has to be written before the insertion, which reads the component. Two drops
    // of the same component thus carry different values in this field.
    component->componentData().setString(2, toString(createUUID()));
    const auto data = model->insertComponent(*component);
    if (!data) {
      return;
    }
    // A component can bring further objects besides the system, so its whole content is recorded,
    // followed by the component data itself.
    for (const model::ModelObject& object : data->componentObjects()) {
      made.add(object);
    }
    made.add(*data);
    inserted = data->primaryComponentObject().optionalCast<System>();
    // Clearing what was inserted has to come before the requirement below, which does not hold in
    // this case.
    if (!inserted) {
      made.removeAll();
    }
    VANTORA_REQUIRE(inserted);
  });
  if (inserted && inserted->initialized()) {
    reportInserted(*inserted);
  }
}

void VRFSystemListController::createNewSystem() {
  const auto model = currentModel();
  if (!model) {
    return;
  }
  MadeObjects made;
  std::optional<System> system;
  guardedEdit("Creating a VRF system", made, [&] {
    system = System(*model);
    made.add(*system);
  });
  if (system && system->initialized()) {
    reportInserted(*system);
  }
}

// The row can be known only after the insertion, since the list is ordered by name: a new system
// that sorts second goes to row 2, not to the end.
void VRFSystemListController::reportInserted(const System& system) {
  emit itemInserted(systemIndex(system));
}

void VRFSystemListController::removeSystem(System& vrfSystem) {
  if (!vrfSystem.initialized()) {
    return;
  }
  // Taken once, so that the number in the question and the terminals removed below come from the
  // same list.
  const auto terminals = vrfSystem.terminals();
  if (!terminals.empty()) {
    // The QPointer becomes null when the VRF controller is destroyed; the box then opens without a
    // parent.
    QMessageBox question(m_vrfController ? m_vrfController->vrfView() : nullptr);
    question.setText(removalQuestion(terminals.size()));
    question.addButton(QMessageBox::Cancel);
    question.addButton(QMessageBox::Ok);
    DialogService::instance().exec(question);
    // Anything but OK, closing the box included, leaves the system as it is.
    if (question.clickedButton() != question.button(QMessageBox::Ok)) {
      return;
    }
  }
  // Read before the removal: afterwards the system is no longer in the list and its row could not
  // be found.
  const int row = systemIndex(vrfSystem);
  MadeObjects none;
  guardedEdit("Removing a VRF system", none, [&] {
    for (auto terminal : terminals) {
      terminal.remove();
    }
    vrfSystem.remove();
  });
  emit itemRemoved(row);
}

VRFSystemListItem::VRFSystemListItem(const System& system, VTListController* listController)
  : VTListItem(listController), m_vrfSystem(system) {}

void VRFSystemListItem::remove() {
  // The cast gives null for a missing controller or one of another class, and the click then does
  // nothing.
  if (auto* listController = qobject_cast<VRFSystemListController*>(controller().data())) {
    listController->removeSystem(m_vrfSystem);
  }
}

void VRFSystemListItem::zoomInOnSystem() {
  auto* listController = qobject_cast<VRFSystemListController*>(controller().data());
  if (listController == nullptr || !m_vrfSystem.initialized()) {
    return;
  }
  if (VRFController* vrfController = listController->vrfController()) {
    vrfController->zoomInOnSystem(m_vrfSystem);
  }
}

QGraphicsObject* VRFSystemItemDelegate::view(QSharedPointer<VTListItem> item) {
  // The item's class decides the cell. Clicks are connected to the bare item pointer, so they work
  // as long as the shared item lives; Qt drops the connections when it is destroyed.
  if (auto* systemItem = qobject_cast<VRFSystemListItem*>(item.data())) {
    auto* thumbnail = new VRFSystemMiniView();
    connect(thumbnail->removeButton, &ButtonItem::mouseClicked, systemItem, &VRFSystemListItem::remove);
    connect(thumbnail->zoomInButton, &ButtonItem::mouseClicked, systemItem, &VRFSystemListItem::zoomInOnSystem);
    const System& system = systemItem->vrfSystem();
    // A system that is no longer in a model keeps the thumbnail's defaults, an empty name and zero
    // counts.
    if (system.initialized()) {
      thumbnail->setName(toQString(system.nameString()));
      thumbnail->setNumberOfZones(VRFSystemListController::numberOfZones(system));
      thumbnail->setNumberOfTerminals(static_cast<int>(system.terminals().size()));
    }
    return thumbnail;
  }
  if (auto* dropItem = qobject_cast<VRFSystemListDropZoneItem*>(item.data())) {
    auto* dropZone = new VRFSystemDropZoneView();
    if (auto* listController = qobject_cast<VRFSystemListController*>(dropItem->controller().data())) {
      connect(dropZone, &VTDropZoneItem::componentDropped, listController, &VRFSystemListController::addSystem);
    }
    return dropZone;
  }
  return nullptr;
}

}  // namespace vantora
