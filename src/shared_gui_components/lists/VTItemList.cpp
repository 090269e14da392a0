#include "VTItemList.hpp"

#include "EntriesColumn.hpp"
#include "shared_gui_components/widgets/StyledBackground.hpp"
#include "shared_gui_components/items/VTItem.hpp"
#include "VTVectorController.hpp"

#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <boost/assert.hpp>

#include <algorithm>
#include <functional>
#include <utility>

namespace vantora {

namespace {

  // Entries made at once when a list is shown or rebuilt while shown: more
  // than a tall screen holds. The rest come as the view nears them.
  constexpr std::size_t firstShownEntries = 30;
  // Until an entry is made, the height of one.
  constexpr int defaultEntryHeight = 60;

  // The blank below a shown list's made entries; when any of it is painted,
  // entries are due there.
  class EntriesBlank : public QWidget
  {
   public:
    explicit EntriesBlank(std::function<void()> painted) : m_painted(std::move(painted)) {
      setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
      setFixedHeight(0);
    }

   protected:
    void paintEvent(QPaintEvent* /*event*/) override { m_painted(); }

   private:
    std::function<void()> m_painted;
  };

}  // namespace

VTItemList::VTItemList(VTVectorController* vectorController, bool addScrollArea, QWidget* parent)
  : VTItemSelector(parent), m_vectorController(vectorController), m_entriesColumn(this, addScrollArea) {
  BOOST_ASSERT(m_vectorController);
  BOOST_ASSERT(!m_vectorController->parent());
  m_vectorController->setParent(this);

  setObjectName(QStringLiteral("GrayWidget"));
  setStyleSheet(QStringLiteral("QWidget#GrayWidget { background: #E6E6E6; border-bottom: 1px solid black;}"));

  m_vLayout = m_entriesColumn.entriesLayout();
  m_blank = new EntriesBlank([this] { scheduleMakeItemsNearView(); });
  m_vLayout->addWidget(m_blank);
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
  const_cast<VTItemList*>(this)->makeAllItems();
  std::vector<VTItem*> result;
  result.reserve(m_entries.size());
  for (const Entry& entry : m_entries) {
    if (entry.item) {
      result.push_back(entry.item.data());
    }
  }
  return result;
}

VTItem* VTItemList::firstItem() const {
  auto* self = const_cast<VTItemList*>(this);
  // An entry that resolves to nothing is dropped, and the next one is tried.
  while (!self->m_entries.empty()) {
    std::size_t top = 0;
    if (VTItem* item = self->makeItem(top)) {
      return item;
    }
  }
  return nullptr;
}

bool VTItemList::containsItem(const VTItem* item) const {
  // A made entry sits in the current column, even one still filled off
  // screen: the other sections of a column answer at once, without a walk
  // over their thousands of entries.
  if (item == nullptr || !m_vLayout->parentWidget()->isAncestorOf(item)) {
    return false;
  }
  for (const Entry& entry : m_entries) {
    if (entry.item == item) {
      return true;
    }
  }
  return false;
}

void VTItemList::setItemsDraggable(bool itemsDraggable) {
  m_itemsDraggable = itemsDraggable;
  for (const Entry& entry : m_entries) {
    if (entry.item) {
      entry.item->setDraggable(itemsDraggable);
    }
  }
}

void VTItemList::setItemsRemoveable(bool itemsRemoveable) {
  m_itemsRemoveable = itemsRemoveable;
  for (const Entry& entry : m_entries) {
    if (entry.item) {
      entry.item->setRemoveButtonVisible(itemsRemoveable);
    }
  }
}

void VTItemList::setItemsType(VTItemType type) {
  m_itemsType = type;
  for (const Entry& entry : m_entries) {
    if (entry.item) {
      entry.item->setItemType(type);
    }
  }
}

void VTItemList::adopt(VTItem* item) {
  m_madeItems.emplace_back(item);
  item->setDraggable(m_itemsDraggable);
  item->setRemoveButtonVisible(m_itemsRemoveable);
  item->setItemType(m_itemsType);

  connect(item, &VTItem::itemClicked, this, &VTItemList::selectItem);
  connect(item, &VTItem::itemRemoveClicked, this, &VTItemList::itemRemoveClicked);
  connect(item, &VTItem::itemReplacementDropped, this, &VTItemList::itemReplacementDropped);
}

void VTItemList::addItem(VTItem* item, bool selectItem) {
  BOOST_ASSERT(item);
  if (item == nullptr) {
    return;
  }
  adopt(item);
  m_entries.insert(m_entries.begin(), Entry{item->itemId(), item, true});
  m_vLayout->insertWidget(0, item);

  if (selectItem) {
    this->selectItem(item);
  }
  scheduleRefresh();
}

VTItem* VTItemList::makeItem(std::size_t& index) {
  // A shown list has no gaps: its made entries are the top ones.
  const bool shown = isVisible();
  const bool showNow = m_vLayout->parentWidget()->isVisible();
  std::size_t i = shown ? 0 : index;
  int layoutIndex = 0;
  for (std::size_t above = 0; above < i; ++above) {
    layoutIndex += m_entries[above].item ? 1 : 0;
  }
  VTItem* made = nullptr;
  while (i <= index) {
    Entry& entry = m_entries[i];
    if (!entry.made) {
      entry.made = true;
      if (VTItem* item = VTItem::createItem(entry.id, VTItemType::ListItem)) {
        adopt(item);
        m_vLayout->insertWidget(layoutIndex, item);
        if (showNow) {
          item->show();
        }
        entry.item = item;
      }
    }
    if (!entry.item) {
      m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
      if (i == index) {
        made = nullptr;
        break;
      }
      --index;
      continue;
    }
    made = entry.item.data();
    ++layoutIndex;
    ++i;
  }
  if (shown) {
    updateBlank();
  }
  return made;
}

void VTItemList::makeAllItems() {
  bool missing = false;
  for (const Entry& entry : m_entries) {
    missing = missing || !entry.made;
  }
  if (!missing) {
    return;
  }
  // A shown column would show each new entry on its own: the entries go into
  // a new column, made off screen and shown once, as a rebuild does.
  const bool shown = m_vLayout->parentWidget()->isVisible();
  if (shown) {
    startColumn();
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    Entry& entry = m_entries[i];
    const bool wasMade = entry.made;
    if (!entry.made) {
      entry.made = true;
      if (VTItem* item = VTItem::createItem(entry.id, VTItemType::ListItem)) {
        adopt(item);
        entry.item = item;
      }
    }
    if (!entry.item) {
      continue;
    }
    if (shown || !wasMade) {
      m_vLayout->insertWidget(static_cast<int>(kept), entry.item.data());
    }
    if (kept != i) {
      m_entries[kept] = std::move(entry);
    }
    ++kept;
  }
  m_entries.resize(kept);
  updateBlank();
  if (shown) {
    m_entriesColumn.replaceEntries(m_vLayout);
  }
}

void VTItemList::scheduleMakeItemsNearView() {
  if (!m_nearViewPending) {
    m_nearViewPending = true;
    QTimer::singleShot(0, this, &VTItemList::makeItemsNearView);
  }
}

void VTItemList::makeItemsNearView() {
  m_nearViewPending = false;
  if (!isVisible() || m_blank == nullptr || m_blank->height() == 0) {
    return;
  }
  const QRect seen = m_blank->visibleRegion().boundingRect();
  if (seen.isEmpty()) {
    return;
  }
  const auto firstMissing = static_cast<std::size_t>(
    std::find_if(m_entries.begin(), m_entries.end(), [](const Entry& entry) { return !entry.made; })
    - m_entries.begin());
  if (firstMissing == m_entries.size()) {
    return;
  }
  // Down to the bottom of what shows of the blank, and as far again.
  const auto wanted = static_cast<std::size_t>((seen.bottom() + 1 + seen.height()) / entryHeight() + 1);
  std::size_t last = std::min(firstMissing + wanted, m_entries.size()) - 1;
  makeItem(last);
}

void VTItemList::startColumn() {
  m_vLayout = EntriesColumn::makeEntriesLayout();
  m_blank = new EntriesBlank([this] { scheduleMakeItemsNearView(); });
  m_vLayout->addWidget(m_blank);
  m_vLayout->addStretch(0);
}

void VTItemList::updateBlank() {
  const auto missing =
    std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& entry) { return !entry.made; });
  const long long height = static_cast<long long>(missing) * entryHeight();
  const int clamped = static_cast<int>(std::min<long long>(height, QWIDGETSIZE_MAX));
  if (m_blank->height() != clamped || m_blank->minimumHeight() != clamped) {
    m_blank->setFixedHeight(clamped);
  }
}

int VTItemList::entryHeight() const {
  for (const Entry& entry : m_entries) {
    if (entry.item) {
      return std::max({entry.item->minimumHeight(), entry.item->sizeHint().height(), 1});
    }
  }
  return defaultEntryHeight;
}

void VTItemList::selectItem(VTItem* selectItem) {
  if (selectItem != nullptr) {
    // An entry not made yet can only be equal when its id names the same
    // thing, so only those are made to be compared.
    const QString wanted = selectItem->itemId().itemId();
    for (std::size_t i = 0; i < m_entries.size();) {
      if (!m_entries[i].made && m_entries[i].id.itemId() != wanted) {
        ++i;
        continue;
      }
      VTItem* item = makeItem(i);
      if (item == nullptr) {
        continue;
      }
      ++i;
      if (!selectItem->equal(item)) {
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
  for (std::size_t i = 0; i < m_entries.size();) {
    const Entry& entry = m_entries[i];
    const bool matches = entry.made ? (entry.item && entry.item->itemId() == itemId) : entry.id == itemId;
    if (!matches) {
      ++i;
      continue;
    }
    if (VTItem* item = makeItem(i)) {
      QPointer<VTItemList> self(this);
      m_selectingOnItsOwn = true;
      selectItem(item);
      if (self) {
        m_selectingOnItsOwn = false;
      }
      return;
    }
  }
}

void VTItemList::clearSelection() {
  m_selectedItem = nullptr;
  for (const QPointer<VTItem>& item : m_madeItems) {
    if (item) {
      item->setSelected(false);
    }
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
  for (const Entry& entry : m_entries) {
    if (entry.item) {
      disconnect(entry.item.data(), nullptr, this, nullptr);
    }
  }
  // Filled off screen, the new column is laid out and shown once.
  startColumn();
  m_selectedItem = nullptr;
  m_entries.clear();
  m_madeItems.clear();
  m_entries.reserve(itemIds.size());
  for (auto it = itemIds.rbegin(); it != itemIds.rend(); ++it) {
    m_entries.push_back(Entry{*it, nullptr, false});
  }
  // A hidden list, such as a closed section, makes its entries when shown.
  if (isVisible() && !m_entries.empty()) {
    std::size_t last = std::min(m_entries.size(), firstShownEntries) - 1;
    makeItem(last);
  }
  m_entriesColumn.replaceEntries(m_vLayout);

  QPointer<VTItemList> self(this);
  m_selectingOnItsOwn = m_filled;
  if (VTItem* item = firstItem()) {
    selectItem(item);
  } else {
    emit selectionCleared();
  }
  // A listener may have closed the view that holds us.
  if (!self) {
    return false;
  }
  m_selectingOnItsOwn = false;
  m_filled = true;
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

void VTItemList::showEvent(QShowEvent* event) {
  VTItemSelector::showEvent(event);
  if (m_entries.empty()) {
    return;
  }
  // Entries made while hidden may lie anywhere: those above them come too.
  std::size_t last = std::min(m_entries.size(), firstShownEntries) - 1;
  for (std::size_t i = last + 1; i < m_entries.size(); ++i) {
    if (m_entries[i].made) {
      last = i;
    }
  }
  makeItem(last);
}

}  // namespace vantora
