/*
 * Shows a controller's items as a row or column of entries, with a drop box after them while there
 * is room for more. The zone asks for items through a queued signal, and the controller's answer
 * arrives in setItemIds, which skips a list already shown and otherwise rebuilds every entry.
 * Drops, replacements, removals and the add button only send signals to the controller; the
 * entries change when it reports its items again.
 */
#include "VTDropZone.hpp"

#include "shared_gui_components/widgets/StyledBackground.hpp"
#include "shared_gui_components/items/VTItem.hpp"
#include "shared_gui_components/lists/VTVectorController.hpp"

#include <QBoxLayout>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>

#include <boost/assert.hpp>

#include <limits>

namespace vantora {

namespace {

  // The toolkit's largest widget size: no limit.
  constexpr int noLimit = QWIDGETSIZE_MAX;

  QBoxLayout::Direction directionOf(bool growsHorizontally) {
    return growsHorizontally ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  }

}  // namespace

VTDropZone::VTDropZone(VTVectorController* vectorController, const QString& text, const QSize& size,
                       bool growsHorizontally, QWidget* parent)
  : QWidget(parent),
    m_vectorController(vectorController),
    m_maxItems(std::numeric_limits<int>::max()),
    m_itemLayout(new QBoxLayout(directionOf(growsHorizontally))),
    m_scrollArea(new QScrollArea(this)),
    m_addButton(new QPushButton(this)),
    m_growsHorizontally(growsHorizontally),
    m_text(text),
    m_size(size) {
  m_scrollArea->setFrameStyle(QFrame::NoFrame);
  m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_scrollArea->setWidgetResizable(true);
  m_scrollArea->setMinimumWidth(150);
  auto* mainBox = new QWidget();
  mainBox->setObjectName(QStringLiteral("mainBox"));
  // The rule names mainBox so that it does not cascade to the entries inside it.
  mainBox->setStyleSheet(QStringLiteral("QWidget#mainBox { background: #CECECE; }"));
  m_scrollArea->setWidget(mainBox);

  if (growsHorizontally) {
    m_scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  } else {
    m_scrollArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  }
  auto* mainLayout = new QBoxLayout(directionOf(growsHorizontally), this);
  mainLayout->setContentsMargins(10, 10, 10, 10);
  mainLayout->addWidget(m_scrollArea);

  // The controller must come without a parent: the zone becomes its parent and deletes it.
  BOOST_ASSERT(!m_vectorController->parent());
  m_vectorController->setParent(this);

  m_addButton->setFlat(true);
  m_addButton->setObjectName(QStringLiteral("AddButton"));
  m_addButton->setFixedSize(24, 24);
  mainLayout->addWidget(m_addButton, 0, Qt::AlignBottom);

  setObjectName(QStringLiteral("VTDropZone"));
  QString style = QStringLiteral("QWidget#VTDropZone {") + QStringLiteral(" background: #CECECE;");
  // With an explicit size the zone gives up its border and margins, and the drop box draws the
  // dashed frame instead.
  if (hasExplicitSize()) {
    style += QStringLiteral(" border: none;");
    mainLayout->setContentsMargins(0, 0, 0, 0);
  } else {
    style += QStringLiteral(" border: 2px dashed #808080;") + QStringLiteral(" border-radius: 10px;");
  }
  style += QStringLiteral("}");
  setStyleSheet(style);

  m_itemLayout->setContentsMargins(0, 0, 0, 0);
  m_itemLayout->setSpacing(10);
  mainBox->setLayout(m_itemLayout);

  connect(m_addButton, &QPushButton::clicked, this, &VTDropZone::addButtonClicked);
  // Queued, so the request at the end of this constructor is answered only from the event loop;
  // limits set right after construction already hold for the first build.
  connect(this, &VTDropZone::itemsRequested, m_vectorController, &VTVectorController::reportItems,
          Qt::QueuedConnection);
  connect(this, &VTDropZone::itemRemoveClicked, m_vectorController, &VTVectorController::removeItem);
  connect(this, &VTDropZone::itemReplacementDropped, m_vectorController, &VTVectorController::replaceItem);
  connect(this, &VTDropZone::itemDropped, m_vectorController, &VTVectorController::drop);
  connect(this, &VTDropZone::addButtonClicked, m_vectorController, &VTVectorController::makeNewItem);
  connect(m_vectorController, &VTVectorController::itemIds, this, &VTDropZone::setItemIds);

  emit itemsRequested();
  sizeScrollArea();
  m_addButton->hide();
}

VTDropZone::~VTDropZone() {
  // The controller goes with us; what it says while it goes is not for us.
  disconnect(m_vectorController, nullptr, this, nullptr);
}

// Returns false and changes nothing when n is negative or above the maximum. To go from limits 0
// and 1 to 2 and 3, the maximum must be raised first.
bool VTDropZone::setMinItems(int n) {
  if (n < 0 || n > m_maxItems) {
    return false;
  }
  m_minItems = n;
  // The controller will often report the same ids again; without this reset setItemIds would skip
  // them and the remove buttons would keep following the old minimum.
  m_shownIds.reset();
  emit itemsRequested();
  return true;
}

bool VTDropZone::setMaxItems(int n) {
  if (n < 0 || n < m_minItems) {
    return false;
  }
  m_maxItems = n;
  // The drop box and the entries' shape depend on the maximum, so even unchanged ids must be built
  // again.
  m_shownIds.reset();
  emit itemsRequested();
  sizeScrollArea();
  return true;
}

// An explicit size outranks the item limit. Otherwise the zone is sized for a single entry or left
// free to grow along its direction.
void VTDropZone::sizeScrollArea() {
  if (hasExplicitSize()) {
    m_scrollArea->setFixedHeight(m_size.height());
    m_scrollArea->setMaximumWidth(m_size.width());
    setMaximumHeight(m_size.height());
    setMaximumWidth(m_size.width());
  } else if (m_maxItems == 1) {
    if (m_growsHorizontally) {
      m_scrollArea->setFixedHeight(60);
      m_scrollArea->setMaximumWidth(150);
      // The scroll area's 150 plus the layout's margin of 10 on either side; the 80 below is 60
      // plus the same margins.
      setMaximumWidth(170);
    } else {
      m_scrollArea->setMaximumHeight(60);
      m_scrollArea->setFixedWidth(150);
      setMaximumHeight(80);
    }
  } else if (m_growsHorizontally) {
    m_scrollArea->setFixedHeight(80);
    // Lifts the limit that an earlier maximum of one item may have set.
    m_scrollArea->setMaximumWidth(noLimit);
    setMaximumWidth(noLimit);
  } else {
    m_scrollArea->setFixedWidth(150);
    m_scrollArea->setMaximumHeight(noLimit);
    setMaximumHeight(noLimit);
  }
}

std::vector<VTItem*> VTDropZone::items() const {
  std::vector<VTItem*> result;
  for (int i = 0; i < m_itemLayout->count(); ++i) {
    // The cast gives null for the drop box and for the stretch, which has no widget, so only
    // entries are collected.
    if (auto* item = qobject_cast<VTItem*>(m_itemLayout->itemAt(i)->widget())) {
      result.push_back(item);
    }
  }
  return result;
}

void VTDropZone::setItemIds(const std::vector<VTItemId>& itemIds) {
  if (m_shownIds && *m_shownIds == itemIds) {
    return;
  }
  // Recorded before the rebuild starts, so a report of the same ids that arrives during it is
  // dropped.
  m_shownIds = itemIds;
  m_rebuild.run(itemIds, [this](const std::vector<VTItemId>& ids) {
    // Entries are made while the ids are read: a few ids, held on our own.
    const std::vector<VTItemId> held = ids;
    rebuild(held);
    return true;
  });
}

void VTDropZone::rebuild(const std::vector<VTItemId>& itemIds) {
  // The drop box whose drop, or the entry whose remove click, led here may
  // still be running its handler: the old widgets leave the layout at once,
  // say nothing more, and are deleted once control is back in the event loop.
  while (QLayoutItem* entry = m_itemLayout->takeAt(0)) {
    if (QWidget* widget = entry->widget()) {
      disconnect(widget, nullptr, this, nullptr);
      widget->hide();
      widget->deleteLater();
    }
    // takeAt hands over the layout item, which must be deleted here; that does not delete its
    // widget.
    delete entry;
  }

  // Squares are used only in a row that may hold several entries; a row limited to one uses the
  // rectangle.
  const VTItemType kind =
      (m_maxItems > 1 && m_growsHorizontally) ? VTItemType::DropzoneSquare : VTItemType::DropzoneRectangle;
  int n = 0;
  for (const VTItemId& itemId : itemIds) {
    VTItem* item = VTItem::createItem(itemId, kind);
    // An id that yields no entry takes no position and does not count towards the limits.
    if (item == nullptr) {
      continue;
    }
    item->setPosition(n);
    ++n;
    connect(item, &VTItem::itemRemoveClicked, this, &VTDropZone::itemRemoveClicked);
    connect(item, &VTItem::itemClicked, this, &VTDropZone::itemClicked);
    connect(item, &VTItem::itemReplacementDropped, this, &VTDropZone::itemReplacementDropped);
    item->setDraggable(m_itemsDraggable);
    item->setAcceptDrops(m_itemsAcceptDrops);
    item->setFullSizePixmap(false);
    // A button the entry already hides stays hidden. n counts this entry too: with a minimum of 1,
    // the first compares 1 > 1 and loses its button, the second 2 > 1 and keeps it.
    if (item->isRemoveButtonVisible()) {
      // The first m_minItems entries cannot be removed.
      item->setRemoveButtonVisible(n > m_minItems);
    }
    if (!m_itemsRemoveable) {
      item->setRemoveButtonVisible(false);
    }
    m_itemLayout->addWidget(item, 0, Qt::AlignLeft);
  }

  // The maximum decides only about the drop box and does not cut the list: with a maximum of 2,
  // three reported ids still give three entries, without a box.
  if (n < m_maxItems) {
    auto* dropBox = new VTItemDropZone(m_growsHorizontally, m_text, m_size);
    m_itemLayout->addWidget(dropBox, 0, Qt::AlignLeft);
    connect(dropBox, &VTItemDropZone::dropped, this, &VTDropZone::handleDrop);
    // With a maximum of one the zone's own dashed border already frames the box, so the box gets
    // none unless its size is explicit.
    dropBox->applyStyle(m_maxItems != 1);
  } else {
    m_addButton->hide();
  }
  // Takes up the spare room so that the entries stay together at the start.
  m_itemLayout->addStretch();
}

void VTDropZone::handleDrop(QDropEvent* event) {
  const VTItemId itemId(event->mimeData());
  // Drag text that names nothing is not passed on.
  if (itemId.itemId().isEmpty()) {
    return;
  }
  onDrop(itemId);
}

void VTDropZone::onDrop(const VTItemId& itemId) {
  emit itemDropped(itemId);
}

void VTDropZone::paintEvent(QPaintEvent* /*event*/) {
  paintStyledBackground(this);
}

VTItemDropZone::VTItemDropZone(bool growsHorizontally, const QString& text, const QSize& size, QWidget* parent)
  : QWidget(parent), m_size(size), m_growsHorizontally(growsHorizontally) {
  setAcceptDrops(true);
  setObjectName(QStringLiteral("DropBox"));
  auto* layout = new QBoxLayout(directionOf(growsHorizontally), this);
  layout->setContentsMargins(10, 10, 10, 10);
  auto* label = new QLabel(text);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setStyleSheet(QStringLiteral("QLabel { font: bold; color: #808080}"));
  layout->addWidget(label, 0, Qt::AlignCenter);
  applyStyle(false);
}

void VTItemDropZone::applyStyle(bool bordered) {
  // A size with a zero side counts as none: 120 by 0 falls through to the built-in sizes.
  const bool explicitSize = m_size.width() != 0 && m_size.height() != 0;
  QString style = QStringLiteral("QWidget#DropBox {") + QStringLiteral(" background: #CECECE;");
  if (explicitSize) {
    style += QStringLiteral(" border: 2px dashed #808080;") + QStringLiteral(" border-radius: 3px;");
    setFixedSize(m_size);
  } else if (bordered) {
    style += QStringLiteral(" border: 2px dashed #808080;") + QStringLiteral(" border-radius: 10px;");
    setFixedSize(m_growsHorizontally ? QSize(80, 80) : QSize(150, 60));
  } else {
    style += QStringLiteral(" border: none;");
    setFixedSize(150, 60);
  }
  style += QStringLiteral("}");
  setStyleSheet(style);
}

void VTItemDropZone::paintEvent(QPaintEvent* /*event*/) {
  paintStyledBackground(this);
}

void VTItemDropZone::dragEnterEvent(QDragEnterEvent* event) {
  // A drag that is not accepted here gets no drop event, so only copies are taken.
  if (event->proposedAction() == Qt::CopyAction) {
    event->accept();
  }
}

void VTItemDropZone::dropEvent(QDropEvent* event) {
  event->accept();
  if (event->proposedAction() == Qt::CopyAction) {
    // The event lives only as long as this handler, so a receiver must read it at once, as
    // handleDrop does, and not through a queued connection.
    emit dropped(event);
  }
}

}  // namespace vantora
