#include "VTItemList.hpp"

#include "EntriesColumn.hpp"
#include "StyledBackground.hpp"
#include "VTItem.hpp"
#include "VTVectorController.hpp"

#include <QTimer>
#include <QVBoxLayout>

#include <boost/assert.hpp>

#include <utility>

namespace vantora {

VTItemList::VTItemList(VTVectorController* vectorController, bool addScrollArea, QWidget* parent)
  : VTItemSelector(parent), m_vectorController(vectorController), m_entriesColumn(this, addScrollArea) {
  BOOST_ASSERT(m_vectorController);
  BOOST_ASSERT(!m_vectorController->parent());
  m_vectorController->setParent(this);

  setObjectName(QStringLiteral("GrayWidget"));
  setStyleSheet(QStringLiteral("QWidget#GrayWidget { background: #E6E6E6; border-bottom: 1px solid black;}"));

  m_vLayout = m_entriesColumn.entriesLayout();
  m_vLayout->addStretch(0);

  connect(this, &VTItemList::itemsRequested, m_vectorController, &VTVectorController::reportItems);
  connect(m_vectorController, &VTVectorController::itemIds, this, &VTItemList::setItemIds);
  connect(m_vectorController, &VTVectorController::selectedItemId, this, &VTItemList::selectItemId);

  // The controller is our child: the call dies with the list.
  QTimer::singleShot(0, m_vectorController, &VTVectorController::reportItems);
}

VTItem* VTItemList::selectedItem() const {
  return m_selectedItem.data();
}

std::vector<VTItem*> VTItemList::items() const {
  std::vector<VTItem*> result;
  for (int i = 0; i < m_vLayout->count(); ++i) {
    if (auto* item = qobject_cast<VTItem*>(m_vLayout->itemAt(i)->widget())) {
      result.push_back(item);
    }
  }
  return result;
}

VTItem* VTItemList::firstItem() const {
  for (int i = 0; i < m_vLayout->count(); ++i) {
    if (auto* item = qobject_cast<VTItem*>(m_vLayout->itemAt(i)->widget())) {
      return item;
    }
  }
  return nullptr;
}

void VTItemList::setItemsDraggable(bool itemsDraggable) {
  m_itemsDraggable = itemsDraggable;
  for (VTItem* item : items()) {
    item->setDraggable(itemsDraggable);
  }
}

void VTItemList::setItemsRemoveable(bool itemsRemoveable) {
  m_itemsRemoveable = itemsRemoveable;
  for (VTItem* item : items()) {
    item->setRemoveButtonVisible(itemsRemoveable);
  }
}

void VTItemList::setItemsType(VTItemType type) {
  m_itemsType = type;
  for (VTItem* item : items()) {
    item->setItemType(type);
  }
}

void VTItemList::addItem(VTItem* item, bool selectItem) {
  BOOST_ASSERT(item);
  if (item == nullptr) {
    return;
  }
  item->setDraggable(m_itemsDraggable);
  item->setRemoveButtonVisible(m_itemsRemoveable);
  item->setItemType(m_itemsType);

  connect(item, &VTItem::itemClicked, this, &VTItemList::selectItem);
  connect(item, &VTItem::itemRemoveClicked, this, &VTItemList::itemRemoveClicked);
  connect(item, &VTItem::itemReplacementDropped, this, &VTItemList::itemReplacementDropped);

  m_vLayout->insertWidget(0, item);

  if (selectItem) {
    this->selectItem(item);
  }
  scheduleRefresh();
}

void VTItemList::selectItem(VTItem* selectItem) {
  if (selectItem != nullptr) {
    for (int i = 0; i < m_vLayout->count(); ++i) {
      auto* item = qobject_cast<VTItem*>(m_vLayout->itemAt(i)->widget());
      if (item == nullptr || !selectItem->equal(item)) {
        continue;
      }
      if (m_selectedItem && m_selectedItem->equal(item)) {
        return;
      }
      if (m_selectedItem) {
        m_selectedItem->setSelected(false);
      }
      m_selectedItem = item;
      item->setSelected(true);
      emit itemSelected(item);
      return;
    }
  }
  if (m_selectedItem) {
    m_selectedItem->setSelected(false);
  }
  m_selectedItem = nullptr;
  emit selectionCleared();
}

void VTItemList::selectItemId(const VTItemId& itemId) {
  // A rebuild that is under way, or waiting, would select its top entry
  // after this; the request is for the list that rebuild leaves.
  if (m_rebuild.isRunning()) {
    m_pendingSelection = itemId;
    return;
  }
  for (int i = 0; i < m_vLayout->count(); ++i) {
    auto* item = qobject_cast<VTItem*>(m_vLayout->itemAt(i)->widget());
    if (item != nullptr && item->itemId() == itemId) {
      selectItem(item);
      return;
    }
  }
}

void VTItemList::clearSelection() {
  m_selectedItem = nullptr;
  for (VTItem* item : items()) {
    item->setSelected(false);
  }
}

void VTItemList::setItemIds(const std::vector<VTItemId>& itemIds) {
  // A listener of this rebuild changed the model, and the controller
  // reported again: that report follows once this rebuild is done.
  if (!m_rebuild.run(itemIds, [this](const std::vector<VTItemId>& ids) { return rebuild(ids); })) {
    return;
  }
  if (m_pendingSelection) {
    const VTItemId itemId = std::move(*m_pendingSelection);
    m_pendingSelection.reset();
    selectItemId(itemId);
  }
}

bool VTItemList::rebuild(const std::vector<VTItemId>& itemIds) {
  // The entry whose click or drop led here may still be running its handler:
  // it only goes, with the rest of the old column, once control is back in
  // the event loop, and tells us nothing more meanwhile.
  for (VTItem* item : items()) {
    disconnect(item, nullptr, this, nullptr);
  }
  // Filled off screen, the new column is laid out and shown once.
  m_vLayout = EntriesColumn::makeEntriesLayout();
  m_vLayout->addStretch(0);
  m_selectedItem = nullptr;
  for (const VTItemId& itemId : itemIds) {
    if (VTItem* item = VTItem::createItem(itemId, VTItemType::ListItem)) {
      addItem(item, false);
    }
  }
  m_entriesColumn.replaceEntries(m_vLayout);

  QPointer<VTItemList> self(this);
  if (VTItem* item = firstItem()) {
    selectItem(item);
  } else {
    emit selectionCleared();
  }
  // A listener may have closed the view that holds us.
  if (!self) {
    return false;
  }
  scheduleRefresh();
  return true;
}

void VTItemList::scheduleRefresh() {
  // One pending refresh is enough, however many entries came.
  if (!m_dirty) {
    m_dirty = true;
    QTimer::singleShot(0, this, &VTItemList::refresh);
  }
}

void VTItemList::refresh() {
  m_dirty = false;
}

void VTItemList::paintEvent(QPaintEvent* /*event*/) {
  paintStyledBackground(this);
}

}  // namespace vantora
