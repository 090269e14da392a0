/*
 * Connects a page's signals to small slots, each of which runs one virtual operation inside
 * guarded, so that subclasses can throw without handling it themselves. Selecting and clearing
 * have default bodies here, which keep the inspector and the copy, remove and purge buttons in
 * step. The download and library signals involve no operation and are only relayed. The destructor
 * cuts the connections before the base class goes on to destroy the page.
 */
#include "SubTabController.hpp"

#include "SubTabView.hpp"
#include "VTObjectPaneView.hpp"
#include "shared_gui_components/lists/VTItemSelector.hpp"
#include "shared_gui_components/tabs/VTItemSelectorButtons.hpp"

#include <roriruveru/core/Logger.hpp>

#include <exception>
#include <string>

namespace vantora {

namespace {

  // The operations call into subclasses and the SDK, which may throw (after
  // logging why). A throw must not unwind through Qt's event loop.
  template <typename F>
  void guarded(const char* slot, F&& operation) {
    // The operation runs before guarded returns, so the lambdas may capture by reference. A
    // std::runtime_error("x") thrown in doAdd is logged as "doAdd failed: x"; the second handler
    // takes exceptions of other types. Nothing is rolled back: what the operation did before the
    // throw stays done.
    try {
      operation();
    } catch (const std::exception& e) {
      logFree(Error, "vantora.SubTabController", std::string(slot) + " failed: " + e.what());
    } catch (...) {
      logFree(Error, "vantora.SubTabController", std::string(slot) + " failed");
    }
  }

}  // namespace

SubTabController::SubTabController(SubTabView* subTabView) : m_subTabView(subTabView) {
  adoptQObject(subTabView);

  // The slots call the virtual operations only when a signal arrives, so overrides are reached
  // although the connections are made in the base constructor.
  connect(subTabView, &SubTabView::itemSelected, this, &SubTabController::selectItem);
  connect(subTabView, &SubTabView::itemRemoveClicked, this, &SubTabController::removeItem);
  connect(subTabView, &SubTabView::itemReplacementDropped, this, &SubTabController::replaceItem);
  connect(subTabView, &SubTabView::selectionCleared, this, &SubTabController::clearSelection);
  connect(subTabView, &SubTabView::itemDropped, this, &SubTabController::handleDrop);
  connect(subTabView, &SubTabView::addClicked, this, &SubTabController::doAdd);
  connect(subTabView, &SubTabView::copyClicked, this, &SubTabController::doCopy);
  connect(subTabView, &SubTabView::removeClicked, this, &SubTabController::doRemove);
  connect(subTabView, &SubTabView::purgeClicked, this, &SubTabController::doPurge);
  connect(subTabView, &SubTabView::downloadComponentsClicked, this, &SubTabController::downloadComponentsClicked);
  connect(subTabView, &SubTabView::openLibDlgClicked, this, &SubTabController::openLibDlgClicked);
  connect(subTabView, &SubTabView::dropZoneItemClicked, this, &SubTabController::inspectItem);
}

SubTabController::~SubTabController() {
  // The page dies after us, in the base; what it says while it dies must not
  // reach operations of a controller that is already gone.
  if (m_subTabView) {
    // The null arguments stand for every signal of the page and every slot of this controller; the
    // page's connections to other receivers stay.
    disconnect(m_subTabView, nullptr, this, nullptr);
  }
}

void SubTabController::removeItem(VTItem* item) {
  guarded("removeItem", [&] { onRemoveItem(item); });
}

void SubTabController::selectItem(VTItem* item) {
  guarded("selectItem", [&] { onSelectItem(item); });
}

void SubTabController::replaceItem(VTItem* item, const VTItemId& replacementItemId) {
  guarded("replaceItem", [&] { onReplaceItem(item, replacementItemId); });
}

void SubTabController::clearSelection() {
  guarded("clearSelection", [&] { onClearSelection(); });
}

void SubTabController::handleDrop(const VTItemId& itemId) {
  guarded("handleDrop", [&] { onDrop(itemId); });
}

void SubTabController::doAdd() {
  guarded("doAdd", [&] { onAddObject(); });
}

void SubTabController::doCopy() {
  guarded("doCopy", [&] { onCopyObject(); });
}

void SubTabController::doRemove() {
  // The lookup is inside the lambda so that a throw from it is caught too. Calling onRemoveItem
  // rather than removeItem makes the log name doRemove.
  guarded("doRemove", [&] { onRemoveItem(m_subTabView->itemSelector()->selectedItem()); });
}

void SubTabController::doPurge() {
  guarded("doPurge", [&] { onPurgeObjects(); });
}

void SubTabController::inspectItem(VTItem* item) {
  guarded("inspectItem", [&] { onInspectItem(item); });
}

void SubTabController::onSelectItem(VTItem* item) {
  // The inspector goes first: if it throws, the buttons keep their former state. The add button is
  // left alone, as adding needs no selection.
  m_subTabView->inspectorView()->selectItem(item);
  m_subTabView->itemSelectorButtons()->enableCopyButton();
  m_subTabView->itemSelectorButtons()->enableRemoveButton();
  m_subTabView->itemSelectorButtons()->enablePurgeButton();
}

void SubTabController::onClearSelection() {
  // An override that does not call this version has to clear the inspector and disable the buttons
  // itself.
  m_subTabView->inspectorView()->clearSelection();
  m_subTabView->itemSelectorButtons()->disableCopyButton();
  m_subTabView->itemSelectorButtons()->disableRemoveButton();
  m_subTabView->itemSelectorButtons()->disablePurgeButton();
}

}  // namespace vantora
