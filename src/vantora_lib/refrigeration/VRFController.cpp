/*
 * Switches one graphics view between two scenes, the grid of systems and the diagram of one
 * system, with m_currentSystem telling which is meant. Clicks and drops arrive as item ids, are
 * resolved to model objects and edited through guardedEdit, and end in refresh. That only marks
 * the diagram dirty and posts a timer; refreshNow later rebuilds the rows from the model, so the
 * handlers never patch the diagram themselves.
 */
#include "VRFController.hpp"

#include "ModelEdit.hpp"
#include "RefrigerationView.hpp"
#include "VRFSystemListController.hpp"
#include "VRFSystemView.hpp"

#include <model_editor/DialogService.hpp>
#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <shared_gui_components/lists/GridLayoutItem.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTimer>

#include <functional>

namespace vantora {

namespace {

  VTItemId diagramId(const model::ModelObject& object) {
    // The handle is written as the item id, which is what lets editTerminal and inspectVTItem find
    // the object again from a row or panel.
    return VTItemId(toQString(object.handle()), sourceIdOfModel(object.model()), false, QString());
  }

  // The object a drag from the document's model names; none for anything else.
  template <typename T>
  std::optional<T> droppedFromModel(const VTDocument& document, const VTItemId& itemid) {
    if (!document.isFromModel(itemid)) {
      return std::nullopt;
    }
    const auto object = document.findModelObject(itemid);
    if (!object) {
      return std::nullopt;
    }
    // A model object of another type gives an empty result too, so callers need one check for a
    // wrong source, an unknown id and a wrong type.
    return object->optionalCast<T>();
  }

}  // namespace

VRFController::VRFController()
  : m_vrfView(new VRFView()), m_vrfGridLayoutItem(new GridLayoutItem()), m_vrfSystemGridScene(new QGraphicsScene()) {
  connect(m_vrfView->zoomOutButton, &QPushButton::clicked, this, &VRFController::zoomOutToSystemGridView);
  m_vrfGridLayoutItem->setCellSize(VRFSystemMiniView::cellSize());
  // The scene owns the grid item from here on; m_vrfGridLayoutItem only watches it.
  m_vrfSystemGridScene->addItem(m_vrfGridLayoutItem);
  m_listController = QSharedPointer<VRFSystemListController>::create(this);
  m_vrfGridLayoutItem->setListController(m_listController);
  m_vrfGridLayoutItem->setDelegate(QSharedPointer<VRFSystemItemDelegate>::create());
  // Comes last because it emits a signal of the list controller and puts the grid scene into the
  // view, so both must exist.
  zoomOutToSystemGridView();
}

VRFController::~VRFController() {
  // The page that holds the view may have deleted it already; the QPointer is then null and the
  // delete does nothing.
  delete m_vrfView.data();
  m_currentSystem.reset();
  m_detailScene.reset();
  // The scene takes the grid and its thumbnails, whose rows the list may
  // still be asked about.
  m_vrfSystemGridScene.reset();
  m_listController.reset();
}

VRFView* VRFController::vrfView() const {
  return m_vrfView;
}

GridLayoutItem* VRFController::gridLayoutItem() const {
  return m_vrfGridLayoutItem;
}

VRFSystemView* VRFController::detailView() const {
  return m_detailView;
}

// --- zoom -------------------------------------------------------------------

void VRFController::zoomInOnSystem(const model::AirConditionerVariableRefrigerantFlow& system) {
  // Zooming in needs a live view, whereas zooming out copes without one.
  VANTORA_REQUIRE(system.initialized() && m_vrfView);
  m_currentSystem = system;
  inspectInRightColumn(std::nullopt);
  // Replacing the scene destroys the former one with its items, the old detail view among them, so
  // m_detailView is null until the next line sets it.
  m_detailScene.reset(new QGraphicsScene());
  m_detailView = new VRFSystemView();
  // The two drop zones live as long as the detail view, so they are connected once here. The rows
  // are remade on each rebuild and are connected in fillDetailView.
  connect(m_detailView->terminalDropZone, &VTDropZoneItem::componentDropped, this,
          &VRFController::onVRFSystemViewDrop);
  connect(m_detailView->zoneDropZone, &VTDropZoneItem::componentDropped, this,
          &VRFController::onVRFSystemViewZoneDrop);
  m_detailScene->addItem(m_detailView);
  m_vrfView->header->show();
  m_vrfView->graphicsView->setScene(m_detailScene.data());
  m_vrfView->graphicsView->setAlignment(Qt::AlignCenter);
  refresh();
}

void VRFController::zoomOutToSystemGridView() {
  m_currentSystem.reset();
  inspectInRightColumn(std::nullopt);
  emit m_listController->modelReset();
  // The view can be gone before the controller, so only this part is skipped and the state is
  // still reset.
  if (m_vrfView) {
    m_vrfView->graphicsView->setScene(m_vrfSystemGridScene.data());
    m_vrfView->graphicsView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_vrfView->header->hide();
  }
  // The detail scene outlives the zoom-out. With no current system, this refresh empties its
  // diagram.
  refresh();
}

// --- rebuild ----------------------------------------------------------------

void VRFController::refresh() {
  // Each call posts a timer, but only the first to fire does the work: after three calls in one
  // turn, one rebuild runs and the other two timers find m_dirty false. The delay also lets a
  // handler called from a row's signal return before the rebuild removes that row.
  m_dirty = true;
  QTimer::singleShot(0, this, &VRFController::refreshNow);
}

void VRFController::refreshNow() {
  if (!m_dirty) {
    return;
  }
  if (m_currentSystem && !m_currentSystem->initialized()) {
    // Removed elsewhere: nothing of it is left to show.
    zoomOutToSystemGridView();
  }
  // Null until the first zoom-in.
  if (m_detailView) {
    fillDetailView();
  }
  // Cleared at the end, so the refresh requested by the zoom-out above is covered by this pass and
  // its own timer finds nothing to do.
  m_dirty = false;
}

void VRFController::fillDetailView() {
  // The id and rows are cleared before the check for a system, so a diagram without one is left
  // blank, not stale.
  m_detailView->setId(VTItemId());
  m_detailView->removeAllVRFTerminalViews();
  if (!m_currentSystem) {
    return;
  }
  m_detailView->setId(diagramId(*m_currentSystem));
  // The same view is filled many times. Without the unique flag each rebuild would add a
  // connection, and one click would be handled several times.
  connect(m_detailView, &VRFSystemView::inspectClicked, this, &VRFController::inspectVTItem, Qt::UniqueConnection);
  for (const Terminal& terminal : m_currentSystem->terminals()) {
    auto* row = new VRFTerminalView();
    row->setId(diagramId(terminal));
    m_detailView->addVRFTerminalView(row);
    connect(row, &VRFTerminalView::componentDroppedOnZone, this, &VRFController::onVRFTerminalViewDrop);
    connect(row, &VRFTerminalView::removeZoneClicked, this, &VRFController::onRemoveZoneClicked);
    connect(row, &VRFTerminalView::removeTerminalClicked, this, &VRFController::onRemoveTerminalClicked);
    connect(row, &VRFTerminalView::terminalIconClicked, this, &VRFController::inspectVTItem);

    QString text;
    QString toolTip;
    // A zone takes precedence over an air loop. A zone "Z1" gives "Z1" as text and tool tip; a
    // loop "L1" gives "AirLoopHVAC: L1" and "AirLoopHVAC named L1". A terminal with neither keeps
    // the row as it was created.
    if (const auto zone = terminal.thermalZone()) {
      text = toolTip = toQString(zone->nameString());
    } else if (const auto loop = terminal.airLoopHVAC()) {
      const QString name = toQString(loop->nameString());
      text = QStringLiteral("AirLoopHVAC: ") + name;
      toolTip = QStringLiteral("AirLoopHVAC named ") + name;
    } else {
      continue;
    }
    row->zoneDropZone->setHasZone(true);
    row->removeZoneButton->show();
    row->zoneDropZone->setText(text);
    row->zoneDropZone->setToolTip(toolTip);
  }
}

// --- drops ------------------------------------------------------------------

void VRFController::onVRFSystemViewDrop(const VTItemId& itemid) {
  VANTORA_REQUIRE(m_currentSystem && m_currentSystem->initialized());
  const auto document = currentDocument();
  VANTORA_REQUIRE(document);
  model::AirConditionerVariableRefrigerantFlow system = *m_currentSystem;
  if (document->isFromComponentLibrary(itemid)) {
    // Online items do not resolve here and are left alone.
    const auto object = document->findModelObject(itemid);
    const auto libraryTerminal = object ? object->optionalCast<Terminal>() : std::nullopt;
    if (!libraryTerminal) {
      return;
    }
    MadeObjects made;
    guardedEdit("Adding a VRF terminal", made, [&] {
      // A library object lives in another model, so a clone in the system's model is attached in
      // its place.
      const Terminal clone = libraryTerminal->clone(system.model()).cast<Terminal>();
      // Recorded before the system is asked, so that a refusal can remove the clone and leave no
      // terminal without a system in the model.
      made.add(clone);
      if (!system.addTerminal(clone)) {
        made.removeAll();
      }
    });
    refresh();
  } else if (const auto terminal = droppedFromModel<Terminal>(*document, itemid)) {
    // The terminal is already in the model and is attached as it is, so there is nothing to
    // record.
    MadeObjects none;
    guardedEdit("Adding a VRF terminal", none, [&] { system.addTerminal(*terminal); });
    refresh();
  }
}

void VRFController::onVRFSystemViewZoneDrop(const VTItemId& itemid) {
  VANTORA_REQUIRE(m_currentSystem && m_currentSystem->initialized());
  const auto document = currentDocument();
  VANTORA_REQUIRE(document);
  auto zone = droppedFromModel<model::ThermalZone>(*document, itemid);
  if (!zone) {
    return;
  }
  model::AirConditionerVariableRefrigerantFlow system = *m_currentSystem;
  const std::vector<Terminal> terminals = system.terminals();
  // An existing terminal serves as the pattern for the new one, so a system without terminals can
  // only show the message.
  if (terminals.empty()) {
    DialogService::instance().information(m_vrfView, QString(),
                                          QStringLiteral("You must add a VRF terminal before assigning zones."));
    return;
  }
  MadeObjects made;
  guardedEdit("Adding a VRF terminal for a zone", made, [&] {
    // The list was read before the edit, so its last entry is an existing terminal: with A and B
    // present, the zone gets a clone of B.
    Terminal clone = terminals.back().clone(system.model()).cast<Terminal>();
    made.add(clone);
    if (!system.addTerminal(clone)) {
      made.removeAll();
      return;
    }
    // Reached only when the system has accepted the clone; a refusal leaves the zone untouched.
    clone.addToThermalZone(*zone);
  });
  refresh();
}

void VRFController::onVRFTerminalViewDrop(const VTItemId& terminalId, const VTItemId& thermalZoneId) {
  VANTORA_REQUIRE(m_currentSystem && m_currentSystem->initialized());
  const auto document = currentDocument();
  VANTORA_REQUIRE(document);
  auto zone = droppedFromModel<model::ThermalZone>(*document, thermalZoneId);
  if (!zone) {
    return;
  }
  // The lambda refers to the local zone, so editTerminal must run it before returning and must not
  // store it.
  editTerminal(terminalId, "Attaching a VRF terminal to a zone",
               [&zone](Terminal& terminal) { terminal.addToThermalZone(*zone); });
}

void VRFController::onRemoveZoneClicked(const VTItemId& terminalId) {
  editTerminal(terminalId, "Detaching a VRF terminal from its zone",
               [](Terminal& terminal) { terminal.removeFromThermalZone(); });
}

void VRFController::onRemoveTerminalClicked(const VTItemId& terminalId) {
  editTerminal(terminalId, "Removing a VRF terminal", [](Terminal& terminal) { terminal.remove(); });
}

void VRFController::editTerminal(const VTItemId& terminalId, const char* what,
                                 const std::function<void(Terminal&)>& edit) {
  VANTORA_REQUIRE(m_currentSystem && m_currentSystem->initialized());
  const auto document = currentDocument();
  VANTORA_REQUIRE(document);
  const auto object = document->findModelObject(terminalId);
  // The id comes from a row built by fillDetailView, so an id that names no terminal breaks a
  // precondition. Drops can carry anything and are instead ignored quietly.
  VANTORA_REQUIRE(object);
  auto terminal = object->optionalCast<Terminal>();
  VANTORA_REQUIRE(terminal);
  MadeObjects none;
  guardedEdit(what, none, [&] { edit(*terminal); });
  refresh();
}

// --- inspector --------------------------------------------------------------

void VRFController::inspectVTItem(const VTItemId& itemid) {
  VANTORA_REQUIRE(m_currentSystem && m_currentSystem->initialized());
  VANTORA_REQUIRE(currentDocument());
  // Serves clicks on the panel and on a terminal's icon alike, turning the id text made by
  // diagramId back into a handle. If the model has no such object, the column is given an empty
  // selection, as when zooming.
  inspectInRightColumn(m_currentSystem->model().getModelObject<model::ModelObject>(toUUID(itemid.itemId())));
}

}  // namespace vantora
