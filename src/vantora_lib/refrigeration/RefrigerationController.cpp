/*
 * Switches one graphics view between the grid of systems and the diagram of the system in
 * m_currentSystem, and edits the model from that diagram. A drop is looked up in the document,
 * matched against a table of accepted types, cloned and attached; a removal finds its object by
 * the handle in the diagram id. Except when a condenser is removed, an edit ends in refresh(),
 * which queues refreshNow() to empty the diagram and fill it again from the model. Drops need
 * m_currentSystem set and still initialized.
 */
#include "RefrigerationController.hpp"

#include "ModelEdit.hpp"
#include "RefrigerationDropZoneViews.hpp"
#include "RefrigerationListViews.hpp"
#include "RefrigerationSlotViews.hpp"
#include "RefrigerationSystemListController.hpp"
#include "RefrigerationSystemView.hpp"
#include "RefrigerationView.hpp"

#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/lists/GridLayoutItem.hpp>
#include <shared_gui_components/items/ObjectIconTable.hpp>
#include <vantora_lib/document/RightColumn.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace vantora {

// A component kind a slot takes: its type, how the system takes a clone, and
// whether the clone takes the place of the system's condenser.
struct RefrigerationSlotKind
{
  // Compared for equality with the type of the dropped library object; no match means the slot
  // ignores the drop.
  IddObjectType type;
  // Returns false when the system refuses the clone; dropComponent() then takes the clone out of
  // the model again.
  std::function<bool(model::RefrigerationSystem&, const model::ModelObject&)> attach;
  // The default serves attachmentOf(), which gives only the first two values;
  // condenserAttachment() sets it to true.
  bool replacesCondenser = false;
};

namespace {

  using Attachment = RefrigerationSlotKind;

  // The handle as text is the part that diagramObject() turns back into a handle, so the id finds
  // its object for as long as that is in the model.
  VTItemId diagramId(const model::ModelObject& object) {
    return VTItemId(toQString(object.handle()), QString(), false, QString());
  }

  // The setter is a template argument, so the lambda needs no capture. Its cast to T relies on
  // dropComponent() having compared the type before it calls attach.
  template <typename T, bool (model::RefrigerationSystem::*setter)(const T&)>
  Attachment attachmentOf() {
    return {T::iddObjectType(), [](model::RefrigerationSystem& system, const model::ModelObject& clone) {
              return (system.*setter)(clone.cast<T>());
            }};
  }

  // The condenser kinds are told apart only to refuse other objects: the
  // system takes any of them with one setter.
  template <typename T>
  Attachment condenserAttachment() {
    return {T::iddObjectType(), [](model::RefrigerationSystem& system, const model::ModelObject& clone) {
              return system.setRefrigerationCondenser(clone);
            },
            true};
  }

  // Built on the first call and kept for the whole run, so the returned reference and the
  // iterators that dropComponent() takes from it stay valid.
  const std::vector<Attachment>& condenserAttachments() {
    static const std::vector<Attachment> attachments{
      condenserAttachment<model::RefrigerationCondenserAirCooled>(),
      condenserAttachment<model::RefrigerationCondenserCascade>(),
      condenserAttachment<model::RefrigerationCondenserEvaporativeCooled>(),
      condenserAttachment<model::RefrigerationCondenserWaterCooled>()};
    return attachments;
  }

  const std::vector<Attachment>& compressorAttachments() {
    static const std::vector<Attachment> attachments{
      attachmentOf<model::RefrigerationCompressor, &model::RefrigerationSystem::addCompressor>()};
    return attachments;
  }

  const std::vector<Attachment>& subCoolerAttachments() {
    static const std::vector<Attachment> attachments{
      attachmentOf<model::RefrigerationSubcoolerMechanical, &model::RefrigerationSystem::setMechanicalSubcooler>()};
    return attachments;
  }

  const std::vector<Attachment>& shxAttachments() {
    static const std::vector<Attachment> attachments{
      attachmentOf<model::RefrigerationSubcoolerLiquidSuction,
                   &model::RefrigerationSystem::setLiquidSuctionHeatExchangerSubcooler>()};
    return attachments;
  }

  // Two types share this slot: the type of the dropped object decides between addCase() and
  // addWalkin().
  const std::vector<Attachment>& casesAttachments() {
    static const std::vector<Attachment> attachments{
      attachmentOf<model::RefrigerationCase, &model::RefrigerationSystem::addCase>(),
      attachmentOf<model::RefrigerationWalkIn, &model::RefrigerationSystem::addWalkin>()};
    return attachments;
  }

  // A cascade condenser that no system cools yet.
  std::optional<model::RefrigerationCondenserCascade> freeCascadeCondenser(
    const std::optional<model::ModelObject>& condenser) {
    if (!condenser) {
      return std::nullopt;
    }
    auto cascade = condenser->optionalCast<model::RefrigerationCondenserCascade>();
    // A condenser with a loadOfSystem() is already cooled by a system; passing it over keeps it
    // from being handed to a second one.
    if (!cascade || cascade->loadOfSystem()) {
      return std::nullopt;
    }
    return cascade;
  }

  // Rows of both classes get their signals from RefrigerationDetailView; only the slot that
  // removes the object differs.
  template <typename Row>
  void connectRow(Row* row, RefrigerationController* controller,
                  void (RefrigerationController::*remove)(const VTItemId&)) {
    QObject::connect(row, &RefrigerationDetailView::removeClicked, controller, remove);
    QObject::connect(row, &RefrigerationDetailView::inspectClicked, controller,
                     &RefrigerationController::inspectVTItem);
  }

}  // namespace

RefrigerationController::RefrigerationController()
  : m_refrigerationView(new RefrigerationView()),
    m_refrigerationGridLayoutItem(new GridLayoutItem()),
    m_refrigerationScene(new QGraphicsScene()),
    m_noRefrigerationView(new NoRefrigerationView()) {
  connect(m_refrigerationView->zoomOutButton, &QPushButton::clicked, this,
          &RefrigerationController::zoomOutToSystemGridView);

  m_refrigerationGridLayoutItem->setCellSize(RefrigerationSystemMiniView::cellSize());
  m_refrigerationGridLayoutItem->setSpacing(10);
  m_listController = QSharedPointer<RefrigerationSystemListController>::create(this);
  m_refrigerationGridLayoutItem->setListController(m_listController);
  m_refrigerationGridLayoutItem->setDelegate(QSharedPointer<RefrigerationSystemItemDelegate>::create());
  // The scene takes ownership of the grid item here, which is why the destructor has no delete for
  // it.
  m_refrigerationScene->addItem(m_refrigerationGridLayoutItem);

  // Comes last because it uses the view, the list controller and the scene set up above. There is
  // no diagram yet, so the refresh it queues has nothing to fill.
  zoomOutToSystemGridView();
}

// The QPointers are null for widgets their page has already deleted, and deleting null does
// nothing. Deleting the zoom scene also deletes the diagram in it.
RefrigerationController::~RefrigerationController() {
  delete m_refrigerationView.data();
  delete m_zoomInScene.data();
  delete m_noRefrigerationView.data();
  // The scene takes the grid and its thumbnails, whose rows the list may
  // still be asked about.
  m_refrigerationScene.reset();
  m_listController.reset();
}

RefrigerationView* RefrigerationController::refrigerationView() const {
  return m_refrigerationView;
}

NoRefrigerationView* RefrigerationController::noRefrigerationView() const {
  return m_noRefrigerationView;
}

GridLayoutItem* RefrigerationController::gridLayoutItem() const {
  return m_refrigerationGridLayoutItem;
}

QGraphicsScene* RefrigerationController::gridScene() const {
  return m_refrigerationScene.data();
}

// Null until the first zoom. Zooming out leaves the scene alive, and the next zoom in replaces it.
QGraphicsScene* RefrigerationController::zoomInScene() const {
  return m_zoomInScene;
}

// Outlives a zoom out together with its scene; the refresh queued there empties it.
RefrigerationSystemView* RefrigerationController::detailView() const {
  return m_detailView;
}

// --- zoom -------------------------------------------------------------------

void RefrigerationController::zoomInOnSystem(const Handle& handle) {
  const auto document = currentDocument();
  if (!document) {
    return;
  }
  // A cascade row without a secondary system carries the handle of its condenser. That is no
  // system, so a zoom click on such a row does nothing.
  if (const auto system = document->model().getModelObject<model::RefrigerationSystem>(handle)) {
    zoomInOnSystem(*system);
  }
}

void RefrigerationController::zoomInOnSystem(const model::RefrigerationSystem& refrigerationSystem) {
  if (!refrigerationSystem.initialized() || !m_refrigerationView) {
    return;
  }
  // Empties the inspector first, so that it does not go on showing an object from the view being
  // left.
  inspect(std::nullopt);
  m_currentSystem = refrigerationSystem;
  // The call may come from a row inside this scene, through zoomInOnSystemClicked. Deleting the
  // scene directly would destroy the sender while its signal is still running, so the deletion
  // waits for the event loop.
  if (m_zoomInScene) {
    m_zoomInScene->deleteLater();
  }
  m_zoomInScene = new QGraphicsScene();
  m_refrigerationView->header->show();
  m_detailView = new RefrigerationSystemView();
  // Only queues the rebuild. By the time it runs, the diagram is in its scene and its signals are
  // connected.
  refresh();
  m_zoomInScene->addItem(m_detailView);
  m_refrigerationView->graphicsView->setScene(m_zoomInScene);
  connectDetailView();
  m_refrigerationView->graphicsView->setAlignment(Qt::AlignCenter);
}

// Runs once for each new diagram, so no signal is connected twice. The compressor, case and
// secondary lists get only their drop zones connected here, because their rows are made and
// connected anew on each rebuild.
void RefrigerationController::connectDetailView() {
  RefrigerationSystemView* view = m_detailView;
  // For slots that hold a single component: the slot view itself sends the drop, remove and
  // inspect signals.
  const auto connectSlot = [this](RefrigerationComponentSlotView* slotView,
                                  void (RefrigerationController::*drop)(const VTItemId&),
                                  void (RefrigerationController::*remove)(const VTItemId&)) {
    connect(slotView, &VTDropZoneItem::componentDropped, this, drop);
    connect(slotView, &RefrigerationComponentSlotView::removeClicked, this, remove);
    connect(slotView, &RefrigerationComponentSlotView::inspectClicked, this, &RefrigerationController::inspectVTItem);
  };
  connectSlot(view->refrigerationCondenserView, &RefrigerationController::onCondenserViewDrop,
              &RefrigerationController::removeCondenser);
  connect(view->refrigerationCompressorView->dropZone, &VTDropZoneItem::componentDropped, this,
          &RefrigerationController::onCompressorViewDrop);
  connect(view->refrigerationCasesView->refrigerationCasesDropZoneView, &VTDropZoneItem::componentDropped, this,
          &RefrigerationController::onCasesViewDrop);
  connectSlot(view->refrigerationSubCoolerView, &RefrigerationController::onSubCoolerViewDrop,
              &RefrigerationController::removeSubCooler);
  connectSlot(view->refrigerationSHXView, &RefrigerationController::onSHXViewDrop,
              &RefrigerationController::removeSubCoolerLiquidSuction);
  connect(view, &RefrigerationSystemView::inspectClicked, this, &RefrigerationController::inspectVTItem);
  connect(view->refrigerationSecondaryView->dropZone, &VTDropZoneItem::componentDropped, this,
          &RefrigerationController::onSecondaryViewDrop);
}

void RefrigerationController::zoomOutToSystemGridView() {
  inspect(std::nullopt);
  // Reset before refresh(), so that the queued pass finds no system and empties the diagram that
  // is kept, instead of filling it again.
  m_currentSystem.reset();
  if (m_refrigerationView) {
    m_refrigerationView->header->hide();
  }
  // Edits in the diagram may have changed the systems behind the thumbnails, so the list is
  // announced as reset before the grid scene is shown again.
  emit m_listController->modelReset();
  refresh();
  if (m_refrigerationView) {
    m_refrigerationView->graphicsView->setScene(m_refrigerationScene.data());
    m_refrigerationView->graphicsView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
}

// --- rebuild ----------------------------------------------------------------

void RefrigerationController::refresh() {
  // Each call queues its own timer, but the first to fire clears the flag and the others return.
  // Three calls in one turn give three timers and one rebuild. With `this` as context, a timer
  // still pending when the controller is destroyed does not fire.
  m_dirty = true;
  QTimer::singleShot(0, this, &RefrigerationController::refreshNow);
}

void RefrigerationController::refreshNow() {
  // A direct call without a refresh() before it does nothing either.
  if (!m_dirty) {
    return;
  }
  // Cleared before the work, so that a refresh() asked for during the rebuild sets it again and
  // gets its own pass.
  m_dirty = false;
  if (m_currentSystem && !m_currentSystem->initialized()) {
    // Removed elsewhere: nothing of it is left to show.
    zoomOutToSystemGridView();
    // The zoom out has asked for another refresh, and that pass empties the diagram.
    return;
  }
  if (m_detailView) {
    refreshRefrigerationSystemView(m_detailView, m_currentSystem);
  }
}

void RefrigerationController::refreshRefrigerationSystemView(
  RefrigerationSystemView* systemView, const std::optional<model::RefrigerationSystem>& system) {
  VANTORA_REQUIRE(systemView);

  // Everything is emptied before anything is filled, as the view may still show another system or
  // an older state. An empty id marks a slot as vacant.
  systemView->refrigerationCondenserView->setId(VTItemId());
  systemView->refrigerationSubCoolerView->setId(VTItemId());
  systemView->refrigerationSHXView->setId(VTItemId());
  systemView->refrigerationCasesView->removeAllCaseDetailViews();
  systemView->refrigerationCompressorView->removeAllCompressorDetailViews();
  systemView->refrigerationSecondaryView->removeAllSecondaryDetailViews();

  if (!system || !system->initialized()) {
    return;
  }

  // Gives the diagram itself an id, so that its inspectClicked can lead to the system.
  systemView->setId(diagramId(*system));
  if (const auto shx = system->liquidSuctionHeatExchangerSubcooler()) {
    systemView->refrigerationSHXView->setId(diagramId(*shx));
  }
  if (const auto subCooler = system->mechanicalSubcooler()) {
    systemView->refrigerationSubCoolerView->setId(diagramId(*subCooler));
  }
  if (const auto condenser = system->refrigerationCondenser()) {
    systemView->refrigerationCondenserView->setId(diagramId(*condenser));
    // One slot shows four kinds of condenser, so the icon has to follow the object. If the table
    // has none for the type, the slot keeps the icon it had.
    if (const QPixmap* icon = ObjectIconTable::instance()->icon(condenser->iddObjectType())) {
      systemView->refrigerationCondenserView->setIcon(*icon);
    }
  }

  for (const model::RefrigerationCondenserCascade& load : system->cascadeCondenserLoads()) {
    auto* row = new SecondaryDetailView();
    // zoomInOnSystem has two overloads; qOverload picks the one that takes a handle.
    connect(row, &SecondaryDetailView::zoomInOnSystemClicked, this,
            qOverload<const Handle&>(&RefrigerationController::zoomInOnSystem));
    connect(row, &SecondaryDetailView::removeClicked, this, &RefrigerationController::removeLoad);
    // The row stands for the secondary system if there is one, otherwise for the bare condenser.
    // removeLoad() gets this same handle and tells the two cases apart by looking for a system
    // first.
    if (const auto secondary = load.secondarySystem()) {
      row->setName(toQString(secondary->nameString()));
      row->setHandle(secondary->handle());
    } else {
      row->setName(toQString(load.nameString()));
      row->setHandle(load.handle());
    }
    systemView->refrigerationSecondaryView->insertSecondaryDetailView(0, row);
  }

  int number = 1;
  for (const model::RefrigerationCompressor& compressor : system->compressors()) {
    auto* row = new RefrigerationCompressorDetailView();
    row->setId(diagramId(compressor));
    // Numbers follow the order of system->compressors(), starting at 1, and are given out afresh
    // on each rebuild. They are labels only; removal goes by the handle in the row's id.
    row->setLabel(QString::number(number++));
    connectRow(row, this, &RefrigerationController::removeCompressor);
    // Each row goes in at index 0, ahead of those before it: of three compressors, number 3 ends
    // up at index 0 and number 1 at index 2.
    systemView->refrigerationCompressorView->insertCompressorDetailView(0, row);
  }

  // Generic because cases and walk-ins are different types. Both can use removeCase(), which looks
  // only at the handle.
  const auto addCaseRows = [this, systemView](const auto& objects) {
    for (const auto& object : objects) {
      auto* row = new RefrigerationCaseDetailView();
      row->setId(diagramId(object));
      row->setName(toQString(object.nameString()));
      connectRow(row, this, &RefrigerationController::removeCase);
      systemView->refrigerationCasesView->insertCaseDetailView(0, row);
    }
  };
  // The two kinds are counted separately but share one list. Walk-ins are inserted last and at
  // index 0, so cases A and B and walk-in W end up in the order W, B, A.
  const std::vector<model::RefrigerationCase> cases = system->cases();
  systemView->refrigerationCasesView->setNumberOfDisplayCases(static_cast<int>(cases.size()));
  addCaseRows(cases);
  const std::vector<model::RefrigerationWalkIn> walkins = system->walkins();
  systemView->refrigerationCasesView->setNumberOfWalkinCases(static_cast<int>(walkins.size()));
  addCaseRows(walkins);

  // Done once, after all rows are in, as their number decides how much room the lists need.
  systemView->adjustLayout();
}

// --- drops ------------------------------------------------------------------

void RefrigerationController::onCondenserViewDrop(const VTItemId& itemid) {
  // These kinds set replacesCondenser, so a drop on an occupied slot swaps the condenser.
  dropComponent(itemid, condenserAttachments());
}

void RefrigerationController::onCompressorViewDrop(const VTItemId& itemid) {
  dropComponent(itemid, compressorAttachments());
}

void RefrigerationController::onSubCoolerViewDrop(const VTItemId& itemid) {
  dropComponent(itemid, subCoolerAttachments());
}

void RefrigerationController::onSHXViewDrop(const VTItemId& itemid) {
  dropComponent(itemid, shxAttachments());
}

void RefrigerationController::onCasesViewDrop(const VTItemId& itemid) {
  dropComponent(itemid, casesAttachments());
}

// Runs the drops of all single-component slots and of the compressor and case lists. What the drop
// cannot use is turned away before the edit begins, so a wrong source or type changes nothing and
// queues no refresh.
void RefrigerationController::dropComponent(const VTItemId& itemid, const std::vector<RefrigerationSlotKind>& kinds) {
  VANTORA_REQUIRE(m_currentSystem && m_currentSystem->initialized());
  const auto document = currentDocument();
  VANTORA_REQUIRE(document);
  // Only library objects are cloned into the system; an object dragged from the model itself is
  // ignored.
  if (!document->isFromComponentLibrary(itemid)) {
    return;
  }
  const auto libraryObject = document->findModelObject(itemid);
  VANTORA_REQUIRE(libraryObject);
  const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const RefrigerationSlotKind& candidate) {
    return candidate.type == libraryObject->iddObjectType();
  });
  if (kind == kinds.end()) {
    return;
  }

  // Copies the wrapper, not the system: changes made through it are what the rebuild reads back
  // through m_currentSystem.
  model::RefrigerationSystem system = *m_currentSystem;
  // Keeps track of what the edit puts into the model, so that removeAll() can take it out again.
  MadeObjects made;
  guardedEdit("Adding a refrigeration component", made, [&] {
    // The system keeps a condenser it replaces; it leaves the model only
    // once the new one is taken.
    std::optional<model::ModelObject> oldCondenser =
      kind->replacesCondenser ? system.refrigerationCondenser() : std::nullopt;
    const model::ModelObject clone = libraryObject->clone(system.model());
    // Recorded before attaching, so that a refusal by the system can still be undone. The old
    // condenser has not been touched at that point.
    made.add(clone);
    if (!kind->attach(system, clone)) {
      made.removeAll();
      return;
    }
    // The check covers an old condenser that attaching has already taken out of the model;
    // remove() is then not called on it.
    if (oldCondenser && oldCondenser->initialized()) {
      oldCondenser->remove();
    }
  });
  // Runs after a refusal too; the diagram is simply rebuilt from the unchanged model.
  refresh();
}

// Accepts systems from two sources. One from the library is cloned first, while one already in the
// model is linked as it is.
void RefrigerationController::onSecondaryViewDrop(const VTItemId& itemid) {
  VANTORA_REQUIRE(m_currentSystem && m_currentSystem->initialized());
  const auto document = currentDocument();
  VANTORA_REQUIRE(document);
  const bool fromLibrary = document->isFromComponentLibrary(itemid);
  if (!fromLibrary && !document->isFromModel(itemid)) {
    return;
  }
  const auto object = document->findModelObject(itemid);
  VANTORA_REQUIRE(object);
  auto system = object->optionalCast<model::RefrigerationSystem>();
  if (!system) {
    return;
  }
  // A system cannot be its own load, so the current system dropped on its own diagram is ignored.
  if (fromLibrary) {
    addLibrarySystemAsLoad(*system);
  } else if (*system != *m_currentSystem) {
    addModelSystemAsLoad(*system);
  }
}

// The library system's condenser decides. With a free cascade condenser, its clone becomes the
// load; with none, a new cascade condenser is made; with any other, such as an air-cooled one, the
// drop is ignored rather than the condenser replaced.
void RefrigerationController::addLibrarySystemAsLoad(const model::RefrigerationSystem& librarySystem) {
  model::RefrigerationSystem system = *m_currentSystem;
  const std::optional<model::ModelObject> libraryCondenser = librarySystem.refrigerationCondenser();
  // Tested on the library object, before anything is cloned, so that there is nothing to undo.
  if (libraryCondenser && !freeCascadeCondenser(libraryCondenser)) {
    return;
  }
  MadeObjects made;
  guardedEdit("Adding a cascade system", made, [&] {
    model::RefrigerationSystem clone = librarySystem.clone(system.model());
    made.add(clone);
    std::optional<model::RefrigerationCondenserCascade> load;
    if (libraryCondenser) {
      // Read from the clone, not from the library system: the load has to be an object of this
      // model.
      const std::optional<model::ModelObject> cloneCondenser = clone.refrigerationCondenser();
      load = cloneCondenser ? cloneCondenser->optionalCast<model::RefrigerationCondenserCascade>() : std::nullopt;
      // The SDK's clone takes the condenser along; a clone without it could
      // not become a load, and is taken out again.
      const bool cascadeCondenserClone = load.has_value();
      if (!cascadeCondenserClone) {
        made.removeAll();
      }
      // Stands after the removal, so that a failure here leaves no unattached clone in the model.
      VANTORA_REQUIRE(cascadeCondenserClone);
    } else {
      load = model::RefrigerationCondenserCascade(system.model());
      made.add(*load);
      // The new condenser serves both systems: it is the condenser of the clone and a load of the
      // current system.
      if (!clone.setRefrigerationCondenser(*load)) {
        made.removeAll();
        return;
      }
    }
    // On refusal the clone goes, along with a condenser made for it above.
    if (!system.addCascadeCondenserLoad(*load)) {
      made.removeAll();
    }
  });
  refresh();
}

// Works on a system the user already has, so only a condenser made here is recorded and can be
// taken back; the system itself stays in the model whatever happens.
void RefrigerationController::addModelSystemAsLoad(model::RefrigerationSystem& secondary) {
  model::RefrigerationSystem system = *m_currentSystem;
  const std::optional<model::ModelObject> condenser = secondary.refrigerationCondenser();
  MadeObjects made;
  guardedEdit("Adding a cascade system", made, [&] {
    if (condenser) {
      // A condenser of another kind, or one that is already a load, is left as it is and nothing
      // gets linked.
      if (const auto load = freeCascadeCondenser(condenser)) {
        system.addCascadeCondenserLoad(*load);
      }
      // Leaves only the edit, not the method, so refresh() below still runs.
      return;
    }
    const model::RefrigerationCondenserCascade load(system.model());
    made.add(load);
    // The second call is made only if the first succeeded. If either refuses, the new condenser is
    // removed, and the secondary system had none before.
    if (!secondary.setRefrigerationCondenser(load) || !system.addCascadeCondenserLoad(load)) {
      made.removeAll();
    }
  });
  refresh();
}

// --- removals ---------------------------------------------------------------

std::optional<model::ModelObject> RefrigerationController::diagramObject(const VTItemId& itemid) const {
  if (!m_currentSystem || !m_currentSystem->initialized()) {
    return std::nullopt;
  }
  // Asked for as a plain ModelObject, so that one lookup serves each kind of component in the
  // diagram.
  return m_currentSystem->model().getModelObject<model::ModelObject>(toUUID(itemid.itemId()));
}

// Removes the object from the model, not just from the system. An id that no longer leads to an
// object is ignored.
void RefrigerationController::removeComponent(const VTItemId& itemid) {
  if (auto object = diagramObject(itemid)) {
    // Removing creates nothing, so guardedEdit() gets an empty record.
    MadeObjects none;
    guardedEdit("Removing a refrigeration component", none, [&] { object->remove(); });
    refresh();
  }
}

// This and the next three slots differ only in the signals they serve; the handle alone decides
// which object goes.
void RefrigerationController::removeCompressor(const VTItemId& itemid) {
  removeComponent(itemid);
}

void RefrigerationController::removeCase(const VTItemId& itemid) {
  removeComponent(itemid);
}

void RefrigerationController::removeSubCooler(const VTItemId& itemid) {
  removeComponent(itemid);
}

void RefrigerationController::removeSubCoolerLiquidSuction(const VTItemId& itemid) {
  removeComponent(itemid);
}

void RefrigerationController::removeCondenser(const VTItemId& itemid) {
  VANTORA_REQUIRE(m_detailView);
  auto object = diagramObject(itemid);
  if (!object) {
    return;
  }
  MadeObjects none;
  guardedEdit("Removing a condenser", none, [&] { object->remove(); });
  // Tells whether the removal took place. If it did not, the slot keeps its id and goes on showing
  // the condenser.
  if (!object->initialized()) {
    // Shown at once; the rest of the diagram does not change.
    m_detailView->refrigerationCondenserView->setId(VTItemId());
  }
}

// Takes the handle a secondary row was given, which belongs to a system or to a cascade condenser.
void RefrigerationController::removeLoad(const Handle& handle) {
  VANTORA_REQUIRE(m_currentSystem && m_currentSystem->initialized());
  const model::Model model = m_currentSystem->model();
  MadeObjects none;
  if (const auto secondary = model.getModelObject<model::RefrigerationSystem>(handle)) {
    const auto condenser = secondary->refrigerationCondenser();
    const auto cascade = condenser ? condenser->optionalCast<model::RefrigerationCondenserCascade>() : std::nullopt;
    // Only the link to the current system is undone here; the secondary system and its condenser
    // stay in the model. Without a cascade condenser there is no such link, and nothing happens.
    if (cascade) {
      guardedEdit("Detaching a cascade system", none, [&] { m_currentSystem->removeCascadeCondenserLoad(*cascade); });
      refresh();
    }
  } else if (auto condenser = model.getModelObject<model::RefrigerationCondenserCascade>(handle)) {
    // Reached only when the handle is not that of a system, as with a row for a condenser without
    // a secondary system. Here the condenser itself leaves the model.
    guardedEdit("Removing a cascade condenser", none, [&] { condenser->remove(); });
    refresh();
  }
}

// --- inspector --------------------------------------------------------------

void RefrigerationController::inspectVTItem(const VTItemId& itemid) {
  VANTORA_REQUIRE(currentDocument());
  VANTORA_REQUIRE(m_currentSystem && m_currentSystem->initialized());
  // An id whose object is gone gives no object, which empties the inspector.
  inspect(diagramObject(itemid));
}

void RefrigerationController::inspect(const std::optional<model::ModelObject>& object) const {
  inspectInRightColumn(object);
}

}  // namespace vantora
