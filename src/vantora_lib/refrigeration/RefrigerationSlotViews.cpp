/*
 * Paints the one-component slots of the diagram and turns mouse input on them into signals. The
 * stored id is the whole filled-or-empty state: setId shows or hides the remove button by it, and
 * paint picks the placeholder or the picture by the same isEmpty test. Concrete slots only hand a
 * text, a picture path and a side length to the shared constructor.
 */
#include "RefrigerationSlotViews.hpp"

#include "RefrigerationPictures.hpp"

#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace vantora {

namespace {

  // The frame handed to the base, the remove button's place and iconPos all count on this one
  // size.
  constexpr QSizeF slotSize(150, 75);
  constexpr int filledIconSide = 75;
  constexpr qreal removeButtonMargin = 10;

  RefrigerationPlaceholderLook slotFrame(const QString& text) {
    return {slotSize, true, Qt::DashLine, Qt::black, 12, Qt::black, true, text};
  }

}  // namespace

RefrigerationComponentSlotView::RefrigerationComponentSlotView(const RefrigerationSlotLook& look)
  : RefrigerationSystemDropZoneView(slotFrame(look.placeholder)),
    m_placeholder(look.placeholder),
    m_removeButton(new RemoveButtonItem(this)),
    m_icon(scaledPicture(look.picturePath, look.pictureSide)) {
  m_removeButton->setPos(slotSize.width() - m_removeButton->boundingRect().width() - removeButtonMargin,
                         removeButtonMargin);
  connect(m_removeButton, &ButtonItem::mouseClicked, this, &RefrigerationComponentSlotView::onRemoveButtonClicked);
  // m_id is empty already; the call is needed to hide the remove button, since a new child item
  // starts out visible.
  setId(VTItemId());
}

void RefrigerationComponentSlotView::setId(const VTItemId& id) {
  m_id = id;
  // isEmpty reads m_id, so the new id has to be stored first.
  m_removeButton->setVisible(!isEmpty());
  update();
}

void RefrigerationComponentSlotView::setIcon(const QPixmap& icon) {
  m_icon = scaledPicture(icon, filledIconSide);
  update();
}

// Centres by logical size and cuts fractions: a picture of side 75 lands at (37, 0), one of side
// 65 at (42, 5).
QPoint RefrigerationComponentSlotView::iconPos() const {
  const QSizeF size = logicalSize(m_icon);
  return QPoint(static_cast<int>(slotSize.width() / 2 - size.width() / 2),
                static_cast<int>(slotSize.height() / 2 - size.height() / 2));
}

void RefrigerationComponentSlotView::onRemoveButtonClicked() {
  // Sends a copy, so a receiver that calls setId during the signal does not change the id that
  // later receivers read.
  emit removeClicked(VTItemId(m_id));
}

void RefrigerationComponentSlotView::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                           QWidget* /*widget*/) {
  QFont font = painter->font();
  font.setPixelSize(12);
  painter->setFont(font);
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setBrush(Qt::NoBrush);
  const QRectF rect = boundingRect();
  if (isEmpty()) {
    // The pen is set before the text because drawText takes its colour from it.
    painter->setPen(QPen(QBrush(Qt::black), 2, Qt::DashLine, Qt::RoundCap, Qt::BevelJoin));
    painter->drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, m_placeholder);
    painter->drawRoundedRect(rect, 5, 5);
    return;
  }
  painter->setPen(QPen(QBrush(Qt::black), 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
  painter->drawRoundedRect(rect, 5, 5);
  if (!m_icon.isNull()) {
    painter->drawPixmap(iconPos(), m_icon);
  }
}

void RefrigerationComponentSlotView::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  m_click.press(*this, event);
}

void RefrigerationComponentSlotView::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (m_click.release(*this, event)) {
    emit inspectClicked(VTItemId(m_id));
  }
}

RefrigerationCondenserView::RefrigerationCondenserView()
  : RefrigerationComponentSlotView({tr("Drop Condenser"), QStringLiteral(":/images/air_cooled.png"), 75}) {}

RefrigerationSubCoolerView::RefrigerationSubCoolerView()
  : RefrigerationComponentSlotView(
      {tr(" Drop Mechanical Sub Cooler "), QStringLiteral(":/images/mechanical-sub-cooler.png"), 65}) {}

RefrigerationSHXView::RefrigerationSHXView()
  : RefrigerationComponentSlotView({tr(" Drop Liquid Suction HX "), QStringLiteral(":/images/slhx.png"), 65}) {}

}  // namespace vantora
