/*
 * Keeps the grid of systems in step with the model and connects the grid's buttons and drops to
 * edits. Rows are worked out from the name-ordered systems on every call. The edits here do not
 * announce new rows themselves: each system that joins, whatever made it, comes in through the
 * workspace signal, waits in m_addedSystems and is reported on a later turn of the event loop. A
 * removal is reported at once unless additions are waiting; then one reset covers both.
 */
#include "RefrigerationSystemListController.hpp"

#include "ModelEdit.hpp"
#include "RefrigerationController.hpp"
#include "RefrigerationDropZoneViews.hpp"
#include "RefrigerationSystemView.hpp"

#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <algorithm>

namespace vantora {

RefrigerationSystemListController::RefrigerationSystemListController(RefrigerationController* controller)
  : m_refrigerationController(controller) {
  // Listens to the model of the document that is current at construction; without a document
  // nothing is connected.
  if (const auto document = currentDocument()) {
    document->model().getImpl()->addWorkspaceObject.connect<
      &RefrigerationSystemListController::onModelObjectAdd>(this);
  }
}

RefrigerationSystemListController::~RefrigerationSystemListController() {
  // The constructor's connection is not made with QObject::connect, so QObject's own destructor
  // would not end it.
  disconnectAllSignals();
}

std::vector<model::RefrigerationSystem> RefrigerationSystemListController::systems() const {
  return systemsByName<model::RefrigerationSystem>();
}

int RefrigerationSystemListController::systemIndex(const model::RefrigerationSystem& system) const {
  return gridRowOf(systems(), system);
}

int RefrigerationSystemListController::count() {
  // The drop row counts even without any system, so the result is at least 1.
  return static_cast<int>(systems().size()) + 1;
}

// Makes a new row object on each call. With three systems, rows 1 to 3 give all[0] to all[2]; row
// 4 or a negative row gives a null pointer.
QSharedPointer<VTListItem> RefrigerationSystemListController::itemAt(int row) {
  if (row == 0) {
    return QSharedPointer<RefrigerationSystemListDropZoneItem>::create(this);
  }
  const std::vector<model::RefrigerationSystem> all = systems();
  if (row > 0 && row <= static_cast<int>(all.size())) {
    return QSharedPointer<RefrigerationSystemListItem>::create(all[static_cast<std::size_t>(row - 1)], this);
  }
  return {};
}

void RefrigerationSystemListController::addSystem(const VTItemId& itemid) {
  const auto document = currentDocument();
  if (!document || !document->isFromComponentLibrary(itemid)) {
    return;
  }
  const auto object = document->findModelObject(itemid);
  const auto model = currentModel();
  if (!object || !model) {
    return;
  }
  // A library object of another type is ignored. No row signal is sent from here: the clone
  // reaches onModelObjectAdd when it joins the model.
  if (const auto librarySystem = object->optionalCast<model::RefrigerationSystem>()) {
    MadeObjects made;
    guardedEdit("Adding a refrigeration system", made, [&] { made.add(librarySystem->clone(*model)); });
  }
}

void RefrigerationSystemListController::createNewSystem() {
  if (const auto model = currentModel()) {
    MadeObjects made;
    guardedEdit("Creating a refrigeration system", made, [&] { made.add(model::RefrigerationSystem(*model)); });
  }
}

void RefrigerationSystemListController::removeSystem(model::RefrigerationSystem& refrigerationSystem) {
  if (!refrigerationSystem.initialized()) {
    return;
  }
  // The row must be read before the removal, because systemIndex searches the systems still in the
  // model. With A, B and C, removing B has to report row 2.
  const int row = systemIndex(refrigerationSystem);
  MadeObjects made;
  guardedEdit("Removing a refrigeration system", made, [&] { refrigerationSystem.remove(); });
  // A system that is still initialized was not removed, so its row has to stay.
  if (refrigerationSystem.initialized()) {
    return;
  }
  if (!m_addedSystems.empty()) {
    // Rows of systems that joined this turn are not shown yet, so the row
    // numbers of the grid and of the list differ until the reset.
    m_resetPending = true;
    // Waiting systems mean that reportAddedSystems is already queued, so the reset will follow
    // without another call.
    return;
  }
  emit itemRemoved(row);
}

void RefrigerationSystemListController::onModelObjectAdd(const WorkspaceObject& object,
                                                         const IddObjectType& iddObjectType, const UUID& /*handle*/) {
  if (iddObjectType != model::RefrigerationSystem::iddObjectType()) {
    return;
  }
  const auto system = object.optionalCast<model::RefrigerationSystem>();
  if (!system) {
    return;
  }
  // Its row is known only once the action that made it is over: a clone is
  // named after it joins, and more systems may follow.
  if (m_addedSystems.empty()) {
    QMetaObject::invokeMethod(this, &RefrigerationSystemListController::reportAddedSystems, Qt::QueuedConnection);
  }
  m_addedSystems.push_back(*system);
}

void RefrigerationSystemListController::reportAddedSystems() {
  std::vector<model::RefrigerationSystem> added;
  // Emptying the member before any signal goes out lets a system that joins during a signal start
  // a new batch with its own queued call.
  added.swap(m_addedSystems);
  // A system may have left the model again before this turn; such an entry has no row to report.
  std::erase_if(added, [](const model::RefrigerationSystem& system) { return !system.initialized(); });
  // Several new systems cannot be announced one by one, since count() already includes them all
  // while the grid would know of just the first. One system without a pending reset gives
  // itemInserted; none gives no signal.
  const bool reset = m_resetPending || added.size() > 1;
  m_resetPending = false;
  if (reset) {
    emit modelReset();
  } else if (added.size() == 1) {
    emit itemInserted(systemIndex(added.front()));
  }
}

RefrigerationSystemListItem::RefrigerationSystemListItem(const model::RefrigerationSystem& system,
                                                         VTListController* listController)
  : VTListItem(listController), m_system(system) {}

void RefrigerationSystemListItem::remove() {
  if (auto* listController = qobject_cast<RefrigerationSystemListController*>(controller().data())) {
    listController->removeSystem(m_system);
  }
}

void RefrigerationSystemListItem::zoomInOnSystem() {
  auto* listController = qobject_cast<RefrigerationSystemListController*>(controller().data());
  // Each link may be missing: the list controller, the system in the model, and the refrigeration
  // controller, whose QPointer turns null when it is deleted.
  if (listController == nullptr || !m_system.initialized()) {
    return;
  }
  if (RefrigerationController* refrigerationController = listController->refrigerationController()) {
    refrigerationController->zoomInOnSystem(m_system);
  }
}

QGraphicsObject* RefrigerationSystemItemDelegate::view(QSharedPointer<VTListItem> item) {
  if (auto* systemItem = qobject_cast<RefrigerationSystemListItem*>(item.data())) {
    auto* thumbnail = new RefrigerationSystemMiniView();
    // Both connections end when systemItem is destroyed and do not keep it alive, so the buttons
    // work only while a shared pointer elsewhere holds the item.
    connect(thumbnail->removeButton, &ButtonItem::mouseClicked, systemItem, &RefrigerationSystemListItem::remove);
    connect(thumbnail->zoomInButton, &ButtonItem::mouseClicked, systemItem,
            &RefrigerationSystemListItem::zoomInOnSystem);
    const model::RefrigerationSystem& system = systemItem->system();
    // A system that has left the model still gets a thumbnail, with no name and an unfilled
    // diagram.
    if (system.initialized()) {
      thumbnail->setName(toQString(system.nameString()));
      auto* listController = qobject_cast<RefrigerationSystemListController*>(systemItem->controller().data());
      RefrigerationController* controller = listController != nullptr ? listController->refrigerationController() : nullptr;
      if (controller != nullptr) {
        controller->refreshRefrigerationSystemView(thumbnail->refrigerationSystemView, system);
      }
    }
    // Has to follow the refresh, which can change the diagram's size and with it the scale that
    // fits the cell.
    thumbnail->adjustLayout();
    return thumbnail;
  }
  if (auto* dropItem = qobject_cast<RefrigerationSystemListDropZoneItem*>(item.data())) {
    auto* dropZone = new RefrigerationSystemDropZoneView();
    if (auto* listController = qobject_cast<RefrigerationSystemListController*>(dropItem->controller().data())) {
      connect(dropZone, &VTDropZoneItem::componentDropped, listController,
              &RefrigerationSystemListController::addSystem);
    }
    return dropZone;
  }
  return nullptr;
}

}  // namespace vantora
