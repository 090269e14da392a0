/*
 * Tracks which row objects of one or several lists are selected. The selection is held in the
 * shared selection controller alone: a row stores no flag, but reaches that controller through its
 * list and looks itself up there. A change made through a row's setSelected edits the shared
 * selection first, so selectionChanged fires before the row's own selectedChanged. Lists register
 * with their selection controller and rows with their list, and selectAllItems walks those
 * registrations to find the rows.
 */
#include "VTListController.hpp"

#include <boost/assert.hpp>

#include <algorithm>

namespace vantora {

VTListController::VTListController() : m_selectionController(QSharedPointer<VTItemSelectionController>::create()) {
  m_selectionController->registerListController(this);
}

VTListController::~VTListController() {
  BOOST_ASSERT(m_selectionController);
  if (m_selectionController) {
    m_selectionController->unregisterListController(this);
  }
  m_registeredItems.clear();
  m_selectionController.reset();
}

// The member is switched before anything is cleared, so the rows of this list already answer for
// the new selection when unselectAllItems runs. Rows selected under the old controller are not
// taken out of it here. With null no modelReset is emitted, so a view keeps the rows it shows.
void VTListController::setSelectionController(QSharedPointer<VTItemSelectionController> selectionController) {
  if (selectionController == m_selectionController) {
    return;
  }
  if (m_selectionController) {
    m_selectionController->unregisterListController(this);
  }
  m_selectionController = std::move(selectionController);
  if (m_selectionController) {
    m_selectionController->registerListController(this);
    m_selectionController->unselectAllItems();
    emit modelReset();
  }
}

void VTListController::registerItem(QPointer<VTListItem> item) {
  m_registeredItems.push_back(item);
}

void VTListController::unregisterItem(QPointer<VTListItem> item) {
  auto it = std::find(m_registeredItems.begin(), m_registeredItems.end(), item);
  BOOST_ASSERT(it != m_registeredItems.end());
  if (it != m_registeredItems.end()) {
    m_registeredItems.erase(it);
  }
}

// The result is a copy, so a caller may select, register or unregister rows while walking it.
std::vector<QPointer<VTListItem>> VTListController::registeredItems() const {
  std::vector<QPointer<VTListItem>> result;
  std::copy_if(m_registeredItems.begin(), m_registeredItems.end(), std::back_inserter(result),
               [](const QPointer<VTListItem>& item) { return !item.isNull(); });
  return result;
}

VTListItem::VTListItem(VTListController* controller) : m_controller(controller) {
  if (m_controller) {
    m_controller->registerItem(this);
  }
}

VTListItem::~VTListItem() {
  if (m_controller) {
    if (auto selectionController = m_controller->selectionController()) {
      selectionController->removeSelectedItem(this);
    }
    m_controller->unregisterItem(this);
  }
}

void VTListItem::setController(VTListController* controller) {
  if (controller == m_controller && !m_controller.isNull()) {
    return;
  }
  if (m_controller) {
    m_controller->unregisterItem(this);
  }
  m_controller = controller;
  if (m_controller) {
    m_controller->registerItem(this);
  }
}

bool VTListItem::isSelected() const {
  if (!m_controller) {
    return false;
  }
  const auto selectionController = m_controller->selectionController();
  if (!selectionController) {
    return false;
  }
  const auto selected = selectionController->selectedItems();
  return std::any_of(selected.begin(), selected.end(),
                     [this](const QPointer<VTListItem>& item) { return item.data() == this; });
}

// Acts on a real change only; repeating the current state emits nothing. In single selection the
// old row goes out before the new one comes in. With A selected, B.setSelected(true) gives
// selectionChanged with no items, selectedChanged(false) from A, selectionChanged with B, then
// selectedChanged(true) from B. A listener therefore sees an empty selection in between.
void VTListItem::setSelected(bool isSelected) {
  if (!m_controller) {
    return;
  }
  const auto selectionController = m_controller->selectionController();
  if (!selectionController) {
    return;
  }
  const bool wasSelected = this->isSelected();
  if (isSelected && !wasSelected) {
    if (!selectionController->allowMultipleSelections()) {
      selectionController->unselectAllItems();
    }
    selectionController->addSelectedItem(this);
    emit selectedChanged(true);
  } else if (!isSelected && wasSelected) {
    selectionController->removeSelectedItem(this);
    emit selectedChanged(false);
  }
}

void VTListItem::toggleSelected() {
  setSelected(!isSelected());
}

VTItemSelectionController::VTItemSelectionController() {
  // Lets the signal's vector argument travel through queued connections, which need a registered
  // type to copy it.
  qRegisterMetaType<std::vector<QPointer<VTListItem>>>();
}

void VTItemSelectionController::registerListController(VTListController* listController) {
  m_listControllers.push_back(listController);
}

void VTItemSelectionController::unregisterListController(VTListController* listController) {
  auto it = std::find(m_listControllers.begin(), m_listControllers.end(), listController);
  BOOST_ASSERT(it != m_listControllers.end());
  if (it != m_listControllers.end()) {
    m_listControllers.erase(it);
  }
}

void VTItemSelectionController::addSelectedItem(VTListItem* item) {
  BOOST_ASSERT(item);
  if (item == nullptr) {
    return;
  }
  m_selectedItems.push_back(item);
  emit selectionChanged(m_selectedItems);
}

void VTItemSelectionController::removeSelectedItem(VTListItem* item) {
  BOOST_ASSERT(item);
  if (item == nullptr) {
    return;
  }
  // An item that is not in the selection is ignored without a signal.
  auto it = std::find(m_selectedItems.begin(), m_selectedItems.end(), item);
  if (it != m_selectedItems.end()) {
    m_selectedItems.erase(it);
    emit selectionChanged(m_selectedItems);
  }
}

// Asks each item to unselect itself first, so that it emits its own selectedChanged(false).
// Listeners get one selectionChanged per item taken out: three living selected items give three
// signals with two, one and no items left, and dead entries add one more for the lot.
void VTItemSelectionController::unselectAllItems() {
  // A copy, because each setSelected(false) erases from m_selectedItems while the loop runs.
  const auto selected = m_selectedItems;
  for (const auto& item : selected) {
    if (item) {
      item->setSelected(false);
    }
  }
  // What the items could not take out themselves: items that died after
  // their controller, and items whose controller moved to another selection.
  const auto left = m_selectedItems;
  for (const auto& item : left) {
    if (item) {
      removeSelectedItem(item);
    }
  }
  if (std::erase_if(m_selectedItems, [](const QPointer<VTListItem>& item) { return item.isNull(); }) > 0) {
    emit selectionChanged(m_selectedItems);
  }
}

void VTItemSelectionController::selectAllItems() {
  if (!m_allowMultipleSelections) {
    return;
  }
  // Selecting a row emits signals, so the walk goes over a copy of the lists and tests each
  // pointer when its turn comes. Rows already selected stay silent; each other row brings its own
  // selectionChanged.
  const auto listControllers = m_listControllers;
  for (const auto& listController : listControllers) {
    if (!listController) {
      continue;
    }
    for (const auto& item : listController->registeredItems()) {
      if (item) {
        item->setSelected(true);
      }
    }
  }
}

void VTItemSelectionController::emitSelectionChanged() {
  emit selectionChanged(m_selectedItems);
}

}  // namespace vantora
