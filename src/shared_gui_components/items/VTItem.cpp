#include "VTItem.hpp"

#include "ItemLookups.hpp"
#include "shared_gui_components/DragService.hpp"
#include "shared_gui_components/ItemResolver.hpp"
#include "shared_gui_components/widgets/MeasureBadge.hpp"
#include "shared_gui_components/widgets/FittedLabel.hpp"
#include "ModelObjectItem.hpp"
#include "ObjectIconTable.hpp"
#include "QMXComponentItem.hpp"
#include "ScriptItem.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <boost/assert.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/optional.hpp>

#include <utility>
#include <vector>

namespace vantora {

namespace {

  const QColor outlineColor(128, 128, 128);
  const QColor fillColor(206, 206, 206);

  // An entry is two lines high; a name that needs more keeps its start and
  // its end.
  constexpr int kTextLines = 2;

  // Entries painted for the first time since the last build pass.
  std::vector<QPointer<VTItem>>& pendingBuilds() {
    static std::vector<QPointer<VTItem>> pending;
    return pending;
  }

}  // namespace

VTItem::VTItem(const VTItemId& itemId, VTItemType type, QWidget* parent)
  : QWidget(parent), m_itemId(itemId), m_itemType(type), m_removeButtonShown(!itemId.isDefaulted()) {
  setObjectName(QStringLiteral("VTItem"));
  // Now, while the document that made the id is the current one.
  lookUpIcons();
  setAttributes(type);
  // A drop zone holds a handful of entries and is often pictured only once
  // (a drag pixmap, a grab): its entries are whole from the start.
  if (type == VTItemType::DropzoneSquare || type == VTItemType::DropzoneRectangle) {
    buildContents();
  }
}

VTItem* VTItem::createItem(const VTItemId& itemId, VTItemType type) {
  if (itemId.sourceId() == qmxSourceId) {
    if (auto component = LocalQMX::instance().getComponent(toString(itemId.itemId()), std::string())) {
      return new QMXComponentItem(*component, type);
    }
    return nullptr;
  }
  if (auto resolver = ItemLookups::currentResolver()) {
    if (auto modelObject = resolver->findModelObject(itemId)) {
      return new ModelObjectItem(*modelObject, itemId.isDefaulted(), type);
    }
  }
  const path scriptPath = toPath(itemId.itemId());
  boost::system::error_code error;
  if (!scriptPath.empty() && boost::filesystem::exists(scriptPath, error)) {
    return new ScriptItem(scriptPath, type);
  }
  return nullptr;
}

void VTItem::lookUpIcons() {
  if (auto resolver = ItemLookups::currentResolver()) {
    if (auto type = resolver->getIddObjectType(m_itemId)) {
      const ObjectIconTable* icons = ObjectIconTable::instance();
      m_labelPixmap = *icons->miniIcon(*type);
      m_iconPixmap = *icons->icon(*type);
    }
  }
}

QLabel* VTItem::iconLabel() const {
  const_cast<VTItem*>(this)->buildContents();
  return m_iconLabel;
}

MeasureBadge* VTItem::measureBadge() const {
  const_cast<VTItem*>(this)->buildContents();
  return m_measureBadge;
}

QLabel* VTItem::textLabel() const {
  const_cast<VTItem*>(this)->buildContents();
  return m_textLabel;
}

QPushButton* VTItem::removeButton() const {
  const_cast<VTItem*>(this)->buildContents();
  return m_removeButton;
}

void VTItem::buildContents() {
  if (m_contentsBuilt) {
    return;
  }
  m_contentsBuilt = true;
  auto* mainHLayout = new QHBoxLayout(this);
  mainHLayout->setContentsMargins(10, 5, 10, 5);
  mainHLayout->setAlignment(Qt::AlignVCenter);

  auto* iconColumn = new QVBoxLayout();
  m_iconLabel = new QLabel(this);
  iconColumn->addWidget(m_iconLabel);
  m_measureBadge = new MeasureBadge(this);
  iconColumn->addWidget(m_measureBadge);
  mainHLayout->addLayout(iconColumn);
  // Without a picture the label is fixed at 0 x 0: entries that stand for no
  // object type (headers, unknown ids) show none.
  setLabelPixmap(m_iconLabel, m_labelPixmap);
  m_iconLabel->setVisible(!m_fullSizePixmap);

  // The text takes the width the entry has rather than the width it asks
  // for, and is fitted to it.
  m_textLabel = new FittedLabel(m_text, kTextLines, this);
  m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  mainHLayout->addWidget(m_textLabel, 1);
  m_textLabel->setVisible(m_textShown);

  mainHLayout->addStretch();

  m_removeButton = new QPushButton(this);
  m_removeButton->setFlat(true);
  m_removeButton->setFixedSize(20, 20);
  m_removeButton->setStyleSheet(QStringLiteral("QWidget { ") + QStringLiteral("border: none;")
                                + QStringLiteral("background-image: url(\":/images/delete.png\");")
                                + QStringLiteral("}"));
  mainHLayout->addWidget(m_removeButton);
  m_removeButton->setVisible(m_removeButtonShown);

  if (m_itemId.isDefaulted()) {
    m_textLabel->setStyleSheet(QStringLiteral("QLabel { color: #006837 }"));
  }

  connect(m_removeButton, &QPushButton::clicked, this, &VTItem::onRemoveClicked);

  // Made after the entry was shown, the children show only when told to.
  m_measureBadge->show();
}

void VTItem::buildPendingItems() {
  const std::vector<QPointer<VTItem>> pending = std::exchange(pendingBuilds(), {});
  // Every child shown in a visible entry would lay out the entry's whole
  // column again; the columns wait, and are laid out once after the pass.
  std::vector<QPointer<QLayout>> paused;
  for (const auto& item : pending) {
    QWidget* column = item ? item->parentWidget() : nullptr;
    QLayout* columnLayout = column != nullptr ? column->layout() : nullptr;
    if (columnLayout != nullptr && columnLayout->isEnabled()) {
      columnLayout->setEnabled(false);
      paused.emplace_back(columnLayout);
    }
  }
  for (const auto& item : pending) {
    if (item) {
      item->buildContents();
    }
  }
  for (const auto& columnLayout : paused) {
    if (columnLayout) {
      columnLayout->setEnabled(true);
      columnLayout->activate();
    }
  }
}

void VTItem::setAttributes(VTItemType type) {
  switch (type.value()) {
    case VTItemType::ListItem:
      setMinimumSize(150, 60);
      break;
    case VTItemType::DropzoneSquare:
      setFixedSize(80, 80);
      m_textShown = false;
      break;
    case VTItemType::DropzoneRectangle:
      setMinimumSize(150, 60);
      setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
      break;
    case VTItemType::CollapsibleListHeader:
    case VTItemType::LibraryItem:
      // Their lists size them.
      break;
  }
}

void VTItem::setItemType(VTItemType type) {
  m_itemType = type;
  update();
}

void VTItem::setSelected(bool selected) {
  m_selected = selected;
  update();
}

void VTItem::setText(const QString& text) {
  m_text = text;
  if (m_textLabel != nullptr) {
    m_textLabel->setFullText(text);
  }
  setToolTip(text);
}

QString VTItem::text() const {
  return m_text;
}

void VTItem::setIconPixmap(const QPixmap& pixmap) {
  if (pixmap.width() == -1 || pixmap.height() == -1) {
    return;
  }
  m_labelPixmap = pixmap;
  if (m_iconLabel != nullptr) {
    setLabelPixmap(m_iconLabel, pixmap);
  }
}

void VTItem::setRemoveButtonVisible(bool visible) {
  m_removeButtonShown = visible;
  if (m_removeButton != nullptr) {
    m_removeButton->setVisible(visible);
  }
}

bool VTItem::isRemoveButtonVisible() const {
  // What was set, also while the entry itself is not shown or not built yet.
  return m_removeButtonShown;
}

void VTItem::setFullSizePixmap(bool fullSizePixmap) {
  m_fullSizePixmap = fullSizePixmap;
  if (m_iconLabel != nullptr) {
    m_iconLabel->setVisible(!fullSizePixmap);
  }
  update();
}

void VTItem::setLabelPixmap(QLabel* label, const QPixmap& pixmap) {
  if (label == nullptr || pixmap.width() == -1 || pixmap.height() == -1) {
    return;
  }
  label->setPixmap(pixmap);
  // Logical size, so that a double-resolution image takes the same room.
  const QSize size = label->pixmap().deviceIndependentSize().toSize();
  const int w = size.width();
  const int h = size.height();
  BOOST_ASSERT(w != -1 && h != -1);
  label->setFixedSize(w, h);
}

void VTItem::onRemoveClicked() {
  emit itemRemoveClicked(this);
}

void VTItem::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) {
    m_mouseDown = true;
    m_dragStartPosition = event->position().toPoint();
  }
}

void VTItem::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && m_mouseDown) {
    event->accept();
    // Cleared first: a listener may delete the entry.
    m_mouseDown = false;
    emit itemClicked(this);
  }
}

void VTItem::leaveEvent(QEvent* event) {
  m_mouseDown = false;
  event->accept();
}

void VTItem::mouseMoveEvent(QMouseEvent* event) {
  if (!m_draggable || !m_mouseDown || !(event->buttons() & Qt::LeftButton)) {
    return;
  }
  const QPoint pointer = event->position().toPoint();
  if ((pointer - m_dragStartPosition).manhattanLength() < QApplication::startDragDistance()) {
    return;
  }
  m_mouseDown = false;

  auto* mimeData = new QMimeData();
  mimeData->setText(m_itemId.toDragText());

  // An entry that sits in no widget is its own drag source.
  QWidget* source = parentWidget() ? parentWidget() : this;
  auto* drag = new QDrag(source);
  drag->setMimeData(mimeData);

  QPixmap pixmap(size());
  pixmap.fill(Qt::transparent);
  render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
  drag->setPixmap(pixmap);
  drag->setHotSpot(pointer);

  // The entry itself may be gone when the drag ends.
  DragService::run(drag, Qt::CopyAction);
}

void VTItem::dragEnterEvent(QDragEnterEvent* event) {
  if (event->proposedAction() == Qt::CopyAction) {
    event->accept();
  }
}

void VTItem::dropEvent(QDropEvent* event) {
  event->accept();
  if (event->proposedAction() == Qt::CopyAction) {
    const QMimeData* mimeData = event->mimeData();
    BOOST_ASSERT(mimeData);
    emit itemReplacementDropped(this, VTItemId(mimeData));
  }
}

void VTItem::paintEvent(QPaintEvent* /*event*/) {
  // In view now: the inner widgets follow on the next turn, never in a paint.
  if (!m_contentsBuilt && !m_buildQueued) {
    m_buildQueued = true;
    if (pendingBuilds().empty()) {
      QTimer::singleShot(0, QCoreApplication::instance(), &VTItem::buildPendingItems);
    }
    pendingBuilds().emplace_back(this);
  }
  QPainter painter(this);
  const int w = width();
  const int h = height();
  switch (m_itemType.value()) {
    case VTItemType::ListItem:
      if (m_selected) {
        QLinearGradient gradient(QPointF(0, 0), QPointF(0, h));
        gradient.setColorAt(0.0, QColor(113, 153, 200, 255));
        gradient.setColorAt(0.1, QColor(113, 153, 200, 150));
        gradient.setColorAt(0.15, QColor(210, 222, 236, 150));
        gradient.setColorAt(1.0, QColor(210, 222, 236, 150));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawRect(0, 0, w, h - 1);
      }
      painter.setPen(Qt::black);
      painter.drawLine(0, h - 1, w, h - 1);
      break;
    case VTItemType::LibraryItem:
    case VTItemType::DropzoneSquare:
    case VTItemType::DropzoneRectangle:
      painter.setPen(QPen(QBrush(outlineColor), 1, Qt::SolidLine));
      painter.setBrush(fillColor);
      // Library entries leave a margin between neighbours; drop zones fill their cell.
      painter.drawRoundedRect(m_itemType == VTItemType::LibraryItem ? QRect(5, 4, w - 10, h - 10)
                                                                    : QRect(0, 0, w - 1, h - 1),
                              10, 10);
      break;
    case VTItemType::CollapsibleListHeader:
      break;
  }
  if (m_fullSizePixmap) {
    painter.drawPixmap(QRect(7, 7, w - 14, h - 14), m_iconPixmap);
  }
}

}  // namespace vantora
