/*
 * Lays out and paints the diagram of one refrigeration system and shrinks it to fit a grid
 * thumbnail. A free function turns the sizes of the seven areas into positions, bounds and pipe
 * lines; RefrigerationSystemView::adjustLayout feeds it, moves the areas and keeps the result in
 * m_layout, from which boundingRect and paint read. An area that changes size therefore needs
 * another adjustLayout before the diagram fits it. The thumbnail scales the diagram by its bounds,
 * so its own adjustLayout has to run after the diagram's.
 */
#include "RefrigerationSystemView.hpp"

#include "RefrigerationDropZoneViews.hpp"
#include "RefrigerationListViews.hpp"
#include "RefrigerationSlotViews.hpp"

#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <algorithm>

namespace vantora {

namespace {

  constexpr qreal columnGap = 10;
  constexpr qreal rowGap = 20;
  constexpr qreal topMargin = 20;
  constexpr qreal bottomMargin = 20;
  // Kept free above and below the grey panel, inside the diagram's bounds.
  constexpr qreal panelInset = 5;
  const QColor panelColor(206, 206, 206);

  constexpr qreal headerHeight = 50;
  constexpr qreal buttonMargin = 10;
  // The least space left on each side of the diagram in a thumbnail, in the thumbnail's units.
  constexpr qreal fitMargin = 10;

  // Pipes are stored as integer lines, so fractions are cut off: 57.5 becomes 57.
  QPoint truncated(qreal x, qreal y) {
    return QPoint(static_cast<int>(x), static_cast<int>(y));
  }

  // Centres only horizontally; y is the top edge. A box 150 wide on column 85 starts at x = 10.
  QPointF centredOn(int columnX, const QSizeF& size, qreal y) {
    return QPointF(columnX - size.width() / 2, y);
  }

  QRectF placed(const QPointF& pos, const QSizeF& size) {
    return QRectF(pos, size);
  }

}  // namespace

// Works from sizes alone and touches no item. Three columns stand side by side with gaps of 10.
// With a sub-cooler and a condenser 150 wide and a right column of 200, the column centres are 85,
// 245 and 430, so the boxes span 10 to 160, 170 to 320 and 330 to 530, and the bounds are 540
// wide.
RefrigerationSystemLayout layOutRefrigerationSystem(const RefrigerationSystemSizes& sizes) {
  RefrigerationSystemLayout layout;
  const qreal subCoolerWidth = sizes.subCooler.width();
  const qreal condenserWidth = sizes.condenser.width();
  // Heat reclaim and compressors share the right column, so the wider one sets its width.
  const qreal rightWidth = std::max(sizes.heatReclaim.width(), sizes.compressors.width());
  layout.leftColumnX = static_cast<int>(subCoolerWidth / 2 + columnGap);
  layout.centerColumnX = static_cast<int>(subCoolerWidth + columnGap + columnGap + condenserWidth / 2);
  layout.rightColumnX =
    static_cast<int>(subCoolerWidth + columnGap + columnGap + condenserWidth + columnGap + rightWidth / 2);

  const auto below = [](const QPointF& pos, const QSizeF& size) { return pos.y() + size.height() + rowGap; };
  // Each position builds on one set before it, so the order matters. A condenser 75 high at y = 20
  // puts the sub-cooler and the heat reclaim both at 20 + 75 + 20 = 115. The left column continues
  // down to the cases and the secondary systems, while the compressors hang below the heat
  // reclaim.
  layout.condenserPos = centredOn(layout.centerColumnX, sizes.condenser, topMargin);
  layout.subCoolerPos = centredOn(layout.leftColumnX, sizes.subCooler, below(layout.condenserPos, sizes.condenser));
  layout.heatReclaimPos =
    centredOn(layout.rightColumnX, sizes.heatReclaim, below(layout.condenserPos, sizes.condenser));
  layout.compressorsPos =
    centredOn(layout.rightColumnX, sizes.compressors, below(layout.heatReclaimPos, sizes.heatReclaim));
  layout.shxPos = centredOn(layout.leftColumnX, sizes.shx, below(layout.subCoolerPos, sizes.subCooler));
  layout.casesPos = centredOn(layout.centerColumnX, sizes.cases, below(layout.shxPos, sizes.shx));
  layout.secondaryPos = centredOn(layout.centerColumnX, sizes.secondary, below(layout.casesPos, sizes.cases));

  layout.bounds = QRectF(0, 0,
                         subCoolerWidth + columnGap + columnGap + condenserWidth + columnGap + rightWidth + columnGap,
                         layout.secondaryPos.y() + sizes.secondary.height() + bottomMargin);

  const QRectF condenser = placed(layout.condenserPos, sizes.condenser);
  const QRectF subCooler = placed(layout.subCoolerPos, sizes.subCooler);
  const QRectF compressors = placed(layout.compressorsPos, sizes.compressors);
  const QRectF shx = placed(layout.shxPos, sizes.shx);
  const QRectF cases = placed(layout.casesPos, sizes.cases);
  // QRectF::right() and bottom() are x + width and y + height.
  const qreal cx = compressors.center().x();
  const qreal condenserMid = condenser.center().y();
  const qreal casesMid = cases.center().y();
  auto& pipes = layout.pipes;
  const auto pipe = [&pipes](qreal x1, qreal y1, qreal x2, qreal y2) {
    pipes.emplace_back(truncated(x1, y1), truncated(x2, y2));
  };
  // The pipes follow the circuit: up from the compressors, across to the condenser, on to the
  // sub-cooler, down through the heat exchanger into the cases, and back to the compressors.
  pipe(cx, compressors.top(), cx, condenserMid);
  pipe(cx, condenserMid, condenser.right(), condenserMid);
  pipe(condenser.left(), condenserMid, subCooler.center().x(), condenserMid);
  pipe(subCooler.center().x(), condenserMid, subCooler.center().x(), subCooler.top());
  // Sub-cooler and heat exchanger are centred on the same column, which keeps this pipe vertical.
  pipe(subCooler.center().x(), subCooler.bottom(), shx.center().x(), shx.top());
  pipe(shx.center().x(), shx.bottom(), shx.center().x(), cases.top());
  // The return pipe depends on whether the compressors' centre lies beyond the cases area. If that
  // area spans 55 to 435, a centre at 480 needs a bend: out from the right edge at mid-height,
  // then along x = 480 to the compressors. A centre at 430 lies above the area, so one vertical
  // line is enough.
  if (cx > cases.right()) {
    pipe(cases.right(), casesMid, cx, casesMid);
    pipe(cx, casesMid, cx, compressors.bottom());
  } else {
    pipe(cx, compressors.bottom(), cx, cases.top());
  }
  return layout;
}

// --- system view ------------------------------------------------------------

RefrigerationSystemView::RefrigerationSystemView()
  : refrigerationCondenserView(new RefrigerationCondenserView()),
    refrigerationSubCoolerView(new RefrigerationSubCoolerView()),
    refrigerationHeatReclaimView(new RefrigerationHeatReclaimView()),
    refrigerationCompressorView(new RefrigerationCompressorView()),
    refrigerationSHXView(new RefrigerationSHXView()),
    refrigerationCasesView(new RefrigerationCasesView()),
    refrigerationSecondaryView(new RefrigerationSecondaryView()) {
  // Parenting makes the areas move with the diagram and be deleted with it.
  for (QGraphicsItem* child : std::initializer_list<QGraphicsItem*>{
         refrigerationCondenserView, refrigerationSubCoolerView, refrigerationHeatReclaimView,
         refrigerationCompressorView, refrigerationSHXView, refrigerationCasesView, refrigerationSecondaryView}) {
    child->setParentItem(this);
  }
  // Hiding does not free its place: adjustLayout measures the area whether or not it is visible.
  refrigerationHeatReclaimView->hide();
  // The click goes to the diagram rather than straight to the cases area, because opening the rows
  // also changes the positions below it and the bounds.
  connect(refrigerationCasesView->expandButton, &AbstractButtonItem::mouseClicked, this,
          &RefrigerationSystemView::setCasesExpanded);
  adjustLayout();
}

QRectF RefrigerationSystemView::boundingRect() const {
  return m_layout.bounds;
}

void RefrigerationSystemView::adjustLayout() {
  const RefrigerationSystemSizes sizes{
    refrigerationCondenserView->boundingRect().size(),  refrigerationSubCoolerView->boundingRect().size(),
    refrigerationHeatReclaimView->boundingRect().size(), refrigerationCompressorView->boundingRect().size(),
    refrigerationSHXView->boundingRect().size(),         refrigerationCasesView->boundingRect().size(),
    refrigerationSecondaryView->boundingRect().size()};
  // Must come before m_layout changes: boundingRect returns m_layout.bounds, and the scene has to
  // be told while the old bounds still hold.
  prepareGeometryChange();
  m_layout = layOutRefrigerationSystem(sizes);
  refrigerationCondenserView->setPos(m_layout.condenserPos);
  refrigerationSubCoolerView->setPos(m_layout.subCoolerPos);
  refrigerationHeatReclaimView->setPos(m_layout.heatReclaimPos);
  refrigerationCompressorView->setPos(m_layout.compressorsPos);
  refrigerationSHXView->setPos(m_layout.shxPos);
  refrigerationCasesView->setPos(m_layout.casesPos);
  refrigerationSecondaryView->setPos(m_layout.secondaryPos);
  update();

  // A diagram inside a thumbnail shares the grid's scene, whose rect is the
  // grid's to keep.
  if (scene() != nullptr && parentItem() == nullptr) {
    scene()->setSceneRect(boundingRect());
  }
}

void RefrigerationSystemView::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                    QWidget* /*widget*/) {
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setBrush(QBrush(panelColor));
  painter->setPen(Qt::NoPen);
  const QRectF bounds = boundingRect();
  // With bounds 500 high the panel starts at y = 5 and is 490 high.
  painter->drawRoundedRect(static_cast<int>(bounds.x()), static_cast<int>(bounds.y() + panelInset),
                           static_cast<int>(bounds.width()), static_cast<int>(bounds.height() - 2 * panelInset), 5, 5,
                           Qt::AbsoluteSize);

  painter->setPen(QPen(QBrush(Qt::black), 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
  painter->setBrush(Qt::NoBrush);
  // Child items are painted after their parent, so the areas lie over the pipes.
  for (const QLine& pipe : m_layout.pipes) {
    painter->drawLine(pipe);
  }
}

void RefrigerationSystemView::setCasesExpanded(bool expanded) {
  // The rows must be shown or hidden first, since adjustLayout measures the cases area as it then
  // stands.
  refrigerationCasesView->setExpanded(expanded);
  adjustLayout();
}

void RefrigerationSystemView::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  m_click.press(*this, event);
}

void RefrigerationSystemView::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (m_click.release(*this, event)) {
    emit inspectClicked(VTItemId(m_id));
  }
}

// --- thumbnail --------------------------------------------------------------

RefrigerationSystemMiniView::RefrigerationSystemMiniView()
  : refrigerationSystemView(new RefrigerationSystemView()),
    removeButton(new RemoveButtonItem(this)),
    zoomInButton(new ZoomInButtonItem(this)) {
  setAcceptDrops(false);
  refrigerationSystemView->setParentItem(this);
  // Disabling reaches the diagram's children too, so nothing inside the small diagram can be
  // clicked. The two buttons here are children of the thumbnail itself and keep working.
  refrigerationSystemView->setEnabled(false);

  const QSizeF removeSize = removeButton->boundingRect().size();
  // Centred in the header's height: a button 20 high sits at y = 15. The zoom button is placed
  // from this one's x, so this position has to be set first.
  removeButton->setPos(cellSize().width() - removeSize.width() - buttonMargin,
                       headerHeight / 2 - removeSize.height() / 2);
  const QSizeF zoomSize = zoomInButton->boundingRect().size();
  zoomInButton->setPos(removeButton->x() - buttonMargin - zoomSize.width(), headerHeight / 2 - zoomSize.height() / 2);
  adjustLayout();
}

QRectF RefrigerationSystemMiniView::boundingRect() const {
  // The size is fixed by the cell, so a growing diagram changes the scale and not the thumbnail.
  return QRectF(QPointF(0, 0), QSizeF(cellSize()));
}

void RefrigerationSystemMiniView::adjustLayout() {
  const QRectF content(0, headerHeight, cellSize().width(), cellSize().height() - headerHeight);
  const QRectF diagram = refrigerationSystemView->boundingRect();
  // An empty diagram would make the divisions below divide by zero; the previous scale and
  // position stay.
  if (diagram.width() <= 0 || diagram.height() <= 0) {
    return;
  }
  // The smaller ratio keeps the proportions and lets both sides fit. If 380 x 280 is free and the
  // diagram is 760 x 700, the ratios are 0.5 and 0.4; it is drawn at 0.4 as 304 x 280. A diagram
  // smaller than the free space is enlarged.
  const qreal scale = std::min((content.width() - 2 * fitMargin) / diagram.width(),
                               (content.height() - 2 * fitMargin) / diagram.height());
  refrigerationSystemView->setTransform(QTransform(scale, 0, 0, scale, 0, 0));
  // The position is in the thumbnail's units, so half of the scaled size, not of the original one,
  // is taken from the centre.
  refrigerationSystemView->setPos(content.x() + content.width() / 2 - diagram.width() * scale / 2,
                                  content.y() + content.height() / 2 - diagram.height() * scale / 2);
}

void RefrigerationSystemMiniView::setName(const QString& name) {
  m_name = name;
  update();
}

void RefrigerationSystemMiniView::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                        QWidget* /*widget*/) {
  QFont font = painter->font();
  font.setPixelSize(12);
  painter->setFont(font);
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
  painter->drawRect(boundingRect());
  // The header frame gets a thicker pen than the cell's outline; the same pen colours the name.
  painter->setPen(QPen(QBrush(Qt::black), 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
  painter->drawRect(QRectF(0, 0, cellSize().width(), headerHeight));
  // drawText clips a name that does not fit.
  painter->drawText(QRectF(5, 5, cellSize().width() - 10, headerHeight - 10), Qt::AlignLeft | Qt::AlignVCenter, m_name);
}

}  // namespace vantora
