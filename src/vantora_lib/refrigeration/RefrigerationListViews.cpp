/*
 * Draws and lays out the items of a refrigeration diagram: a row of compressors, a foldable area
 * of case rows and a column of secondary systems. Each container keeps its child views as
 * QPointers in list order, and inserting or clearing views runs adjustLayout, which places the
 * living ones afresh. Bounding rectangles depend on those lists or on a height derived from them,
 * so prepareGeometryChange has to come before the change. The detail views turn clicks into
 * signals that carry their id or handle and leave the response to the receiver.
 */
#include "RefrigerationListViews.hpp"

#include "RefrigerationDropZoneViews.hpp"
#include "RefrigerationPictures.hpp"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace vantora {

namespace {

  using DetailViews = std::vector<QPointer<QGraphicsObject>>;

  constexpr qreal gap = 5;
  constexpr qreal compressorPictureSide = 75;
  constexpr qreal casePictureSide = 75;
  constexpr qreal counterPictureSide = 65;
  // Distance from the top of one case row to the top of the next, which leaves 10 units between
  // rows.
  constexpr qreal caseRowPitch = RefrigerationCaseDetailView::height + 10;
  constexpr qreal expandButtonSide = 10;
  constexpr qreal expandButtonBottomGap = 5;
  constexpr qreal buttonMargin = 10;

  QPixmap picture(const char* path, qreal side) {
    return scaledPicture(QString::fromLatin1(path), static_cast<int>(side));
  }

  QPen outlinePen() {
    return QPen(QBrush(Qt::black), 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
  }

  // Font of 12 pixels, antialiasing, no brush and the black outline pen.
  void setUpPainter(QPainter* painter) {
    // A pixel size, unlike a point size, does not vary with the screen's DPI, so the text keeps
    // its proportion to the fixed-size boxes.
    QFont font = painter->font();
    font.setPixelSize(12);
    painter->setFont(font);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(outlinePen());
  }

  // An index outside the list appends: with three entries, -1 and 7 both become 3. The index
  // counts list entries, including those whose view has since been deleted, so it can differ from
  // a position in the result of alive().
  void insertInto(DetailViews& views, int index, QGraphicsObject* view, QGraphicsItem* parent) {
    view->setParentItem(parent);
    const auto count = static_cast<int>(views.size());
    if (index < 0 || index > count) {
      index = count;
    }
    views.insert(views.begin() + index, view);
  }

  // Entries whose view is already gone yield null, and deleting null does nothing. The views die
  // at once rather than on return to the event loop, so the caller must not be inside one of their
  // event handlers.
  void deleteAll(DetailViews& views) {
    for (const QPointer<QGraphicsObject>& view : views) {
      delete view.data();
    }
    views.clear();
  }

  // The views still alive, in list order.
  std::vector<QGraphicsObject*> alive(const DetailViews& views) {
    std::vector<QGraphicsObject*> result;
    for (const QPointer<QGraphicsObject>& view : views) {
      if (view) {
        result.push_back(view.data());
      }
    }
    return result;
  }

}  // namespace

// --- detail views -----------------------------------------------------------

RefrigerationDetailView::RefrigerationDetailView(QGraphicsItem* parent)
  : QGraphicsObject(parent), m_removeButton(new RemoveButtonItem(this)) {
  connect(m_removeButton, &ButtonItem::mouseClicked, this, &RefrigerationDetailView::onRemoveButtonClicked);
}

void RefrigerationDetailView::onRemoveButtonClicked() {
  // The temporary copy lives until the emit returns, so slots can go on using the id even if this
  // view is deleted meanwhile.
  emit removeClicked(VTItemId(m_id));
}

void RefrigerationDetailView::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  m_click.press(*this, event);
}

// m_click sees both the press and the release, and an inspect request goes out only for a release
// it accepts.
void RefrigerationDetailView::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (m_click.release(*this, event)) {
    emit inspectClicked(VTItemId(m_id));
  }
}

RefrigerationCompressorDetailView::RefrigerationCompressorDetailView(QGraphicsItem* parent)
  : RefrigerationDetailView(parent), m_picture(picture(":/images/compressor.png", compressorPictureSide)) {
  m_removeButton->setPos(width - m_removeButton->boundingRect().width(), 0);
}

QRectF RefrigerationCompressorDetailView::boundingRect() const {
  return QRectF(0, 0, width, height);
}

void RefrigerationCompressorDetailView::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                              QWidget* /*widget*/) {
  setUpPainter(painter);
  // Centred on the item, so the picture overhangs it at top and bottom.
  const QSizeF size = logicalSize(m_picture);
  painter->drawPixmap(static_cast<int>(width / 2 - size.width() / 2), static_cast<int>(height / 2 - size.height() / 2),
                      m_picture);
  painter->drawText(boundingRect(), Qt::AlignCenter | Qt::TextWordWrap, m_label);
}

RefrigerationCaseDetailView::RefrigerationCaseDetailView(QGraphicsItem* parent)
  : RefrigerationDetailView(parent), m_picture(picture(":/images/display_case.png", casePictureSide)) {
  // Top right corner, inset by buttonMargin on both sides, since this view draws a frame around
  // its edge.
  m_removeButton->setPos(width - m_removeButton->boundingRect().width() - buttonMargin, buttonMargin);
}

QRectF RefrigerationCaseDetailView::boundingRect() const {
  return QRectF(0, 0, width, height);
}

void RefrigerationCaseDetailView::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                        QWidget* /*widget*/) {
  setUpPainter(painter);
  const QRectF pictureRect(0, 0, casePictureSide, casePictureSide);
  painter->drawRect(pictureRect);
  painter->drawPixmap(pictureRect.toRect(), m_picture);
  painter->drawRect(boundingRect());
  painter->drawText(nameRect(), Qt::AlignCenter | Qt::TextWordWrap, m_name);
}

// --- compressor row ---------------------------------------------------------

RefrigerationCompressorView::RefrigerationCompressorView() : dropZone(new RefrigerationCompressorDropZoneView()) {
  dropZone->setParentItem(this);
  adjustLayout();
}

// Matches the positions set in adjustLayout. With a drop zone of width w and two compressors the
// width is w + 5 + 80 * 2 + 5 = w + 170: the second picture ends at w + 165 and one gap remains.
// With none it is w + 10, a gap on either side of the drop zone.
QRectF RefrigerationCompressorView::boundingRect() const {
  const auto count = static_cast<qreal>(alive(m_detailViews).size());
  return QRectF(0, 0, dropZone->boundingRect().width() + gap + (compressorPictureSide + gap) * count + gap,
                compressorPictureSide);
}

void RefrigerationCompressorView::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                        QWidget* /*widget*/) {
  setUpPainter(painter);
  painter->drawRect(boundingRect());
}

void RefrigerationCompressorView::insertCompressorDetailView(int index, QGraphicsObject* view) {
  if (view == nullptr) {
    return;
  }
  // boundingRect counts the views, so the scene must be told before the list changes; otherwise it
  // would keep working with the old area.
  prepareGeometryChange();
  insertInto(m_detailViews, index, view, this);
  adjustLayout();
}

void RefrigerationCompressorView::removeAllCompressorDetailViews() {
  prepareGeometryChange();
  deleteAll(m_detailViews);
  adjustLayout();
}

// Places the living views from left to right, so a deleted one leaves no hole. With a drop zone
// 100 wide the first view lands at x = 5 + 100 + 5 = 110 and the next at 190. The step uses the
// picture side, not the view's own width, and boundingRect relies on the same step.
void RefrigerationCompressorView::adjustLayout() {
  dropZone->setPos(gap, gap);
  int x = static_cast<int>(dropZone->x() + dropZone->boundingRect().width() + gap);
  for (QGraphicsObject* view : alive(m_detailViews)) {
    view->setPos(x, gap);
    x = static_cast<int>(compressorPictureSide + x + gap);
  }
}

std::vector<QGraphicsObject*> RefrigerationCompressorView::compressorDetailViews() const {
  return alive(m_detailViews);
}

// --- cases area -------------------------------------------------------------

CaseViewExpandButton::CaseViewExpandButton(QGraphicsItem* parent)
  : AbstractButtonItem(parent),
    m_downPicture(QStringLiteral(":/images/contextual_arrow.png")),
    m_upPicture(QStringLiteral(":/images/contextual_arrow_up.png")) {}

QRectF CaseViewExpandButton::boundingRect() const {
  return QRectF(0, 0, expandButtonSide, expandButtonSide);
}

void CaseViewExpandButton::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                 QWidget* /*widget*/) {
  // The checked state just picks the arrow. Folding goes through
  // RefrigerationCasesView::setExpanded, which does not touch that state, so the caller has to
  // keep the two in step.
  painter->drawPixmap(boundingRect().toRect(), isChecked() ? m_upPicture : m_downPicture);
}

// Row 0 starts directly under the upper rectangle, and each further row lies one caseRowPitch
// lower.
QPointF RefrigerationCasesView::caseDetailPos(int index) {
  return QPointF(gap, upperRect().height() + caseRowPitch * index);
}

RefrigerationCasesView::RefrigerationCasesView()
  : refrigerationCasesDropZoneView(new RefrigerationCasesDropZoneView()),
    expandButton(new CaseViewExpandButton(this)),
    m_displayCasePicture(picture(":/images/display_case.png", counterPictureSide)),
    m_walkinPicture(picture(":/images/walkin_case.png", counterPictureSide)) {
  refrigerationCasesDropZoneView->setParentItem(this);
  refrigerationCasesDropZoneView->setPos(gap, gap);
  // Runs last because it positions expandButton and asks size() for the current extent.
  adjustLayout();
}

// Folded or without rows, the height is that of the upper rectangle plus 15 for the button and the
// space under it. Expanded with two rows of height h under an upper rectangle of height u, the
// last row starts at u + h + 10, inner becomes u + 2h + 15 and the total u + 2h + 30. Deleted rows
// do not count.
QSizeF RefrigerationCasesView::size() const {
  const std::vector<QGraphicsObject*> rows = alive(m_caseDetailViews);
  qreal inner = upperRect().height();
  if (m_expanded && !rows.empty()) {
    inner = RefrigerationCaseDetailView::height + caseDetailPos(static_cast<int>(rows.size()) - 1).y() + gap;
  }
  return QSizeF(upperRect().width(), expandButtonSide + inner + expandButtonBottomGap);
}

QRectF RefrigerationCasesView::boundingRect() const {
  return QRectF(QPointF(0, 0), size());
}

void RefrigerationCasesView::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                   QWidget* /*widget*/) {
  setUpPainter(painter);
  painter->drawRect(boundingRect());

  // Draws one counter: a framed box with the picture at its left and, centred in the remaining
  // width, the number on one line and the label below it. The logical width is used so that the
  // text starts where the drawn picture ends.
  const auto drawCounter = [painter](const QRectF& box, const QPixmap& picture, int number, const QString& label) {
    painter->drawRect(box);
    painter->drawPixmap(box.topLeft(), picture);
    const qreal pictureWidth = logicalSize(picture).width();
    const QRectF text(box.x() + pictureWidth, box.y(), box.width() - pictureWidth, box.height());
    painter->drawText(text, Qt::AlignCenter | Qt::TextWordWrap, QString::number(number) + QLatin1Char('\n') + label);
  };
  drawCounter(displayCasesRect(), m_displayCasePicture, m_numberOfDisplayCases, tr(" Display Cases"));
  drawCounter(walkinCasesRect(), m_walkinPicture, m_numberOfWalkinCases, tr(" Walkin Cases"));
}

// The number is drawn as given and not derived from the inserted rows, so code that fills the rows
// must set it as well.
void RefrigerationCasesView::setNumberOfDisplayCases(int number) {
  prepareGeometryChange();
  m_numberOfDisplayCases = number;
  update();
}

void RefrigerationCasesView::setNumberOfWalkinCases(int number) {
  prepareGeometryChange();
  m_numberOfWalkinCases = number;
  update();
}

void RefrigerationCasesView::insertCaseDetailView(int index, QGraphicsObject* row) {
  if (row == nullptr) {
    return;
  }
  prepareGeometryChange();
  insertInto(m_caseDetailViews, index, row, this);
  // A row added while the area is folded starts hidden; setExpanded shows it later.
  row->setVisible(m_expanded);
  adjustLayout();
}

void RefrigerationCasesView::removeAllCaseDetailViews() {
  prepareGeometryChange();
  deleteAll(m_caseDetailViews);
  adjustLayout();
}

std::vector<QGraphicsObject*> RefrigerationCasesView::caseDetailViews() const {
  return alive(m_caseDetailViews);
}

// size() reads m_expanded, so the geometry change is announced before the flag flips. Folding
// hides the rows but keeps them, in order, for the next unfolding.
void RefrigerationCasesView::setExpanded(bool expanded) {
  prepareGeometryChange();
  m_expanded = expanded;
  for (QGraphicsObject* row : alive(m_caseDetailViews)) {
    row->setVisible(expanded);
  }
  adjustLayout();
}

// Hidden rows get positions too. The button is centred horizontally and sits 15 above the bottom
// edge, which is exactly where the inner height computed by size() ends, so it follows the last
// row when expanded and the upper rectangle when folded.
void RefrigerationCasesView::adjustLayout() {
  const std::vector<QGraphicsObject*> rows = alive(m_caseDetailViews);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i]->setPos(caseDetailPos(static_cast<int>(i)));
  }
  const QSizeF current = size();
  expandButton->setPos(current.width() / 2 - expandButtonSide / 2,
                       current.height() - expandButtonSide - expandButtonBottomGap);
}

// --- secondary systems ------------------------------------------------------

SecondaryDetailView::SecondaryDetailView(QGraphicsItem* parent)
  : QGraphicsObject(parent), m_zoomInButton(new ZoomInButtonItem(this)), m_removeButton(new RemoveButtonItem(this)) {
  // The buttons are placed from right to left: the remove button takes its position from the zoom
  // button, so this line must come first.
  m_zoomInButton->setPos(width - buttonMargin - m_zoomInButton->boundingRect().width(), buttonMargin);
  m_removeButton->setPos(m_zoomInButton->x() - m_removeButton->boundingRect().width() - buttonMargin, buttonMargin);
  connect(m_zoomInButton, &ButtonItem::mouseClicked, this, &SecondaryDetailView::onZoomButtonClicked);
  connect(m_removeButton, &ButtonItem::mouseClicked, this, &SecondaryDetailView::onRemoveButtonClicked);
}

QRectF SecondaryDetailView::boundingRect() const {
  return QRectF(0, 0, width, height);
}

void SecondaryDetailView::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) {
  setUpPainter(painter);
  painter->drawRect(boundingRect());
  // The name fills the space left of the remove button and stops one margin short of it. With that
  // button at x = 600 the rectangle is 580 wide and runs from 10 to 590.
  const QRectF nameRect(buttonMargin, buttonMargin, m_removeButton->x() - 2 * buttonMargin, 17.5);
  painter->drawText(nameRect, Qt::AlignCenter | Qt::TextWordWrap, m_name);
}

void SecondaryDetailView::setName(const QString& name) {
  m_name = name;
  update();
}

void SecondaryDetailView::setHandle(const Handle& handle) {
  m_handle = handle;
  update();
}

void SecondaryDetailView::onZoomButtonClicked() {
  // As with the ids above, a copy is sent, so the handle outlives this view if a slot deletes it.
  emit zoomInOnSystemClicked(Handle(m_handle));
}

void SecondaryDetailView::onRemoveButtonClicked() {
  emit removeClicked(Handle(m_handle));
}

RefrigerationSecondaryView::RefrigerationSecondaryView() : dropZone(new SecondaryDropZoneView()) {
  dropZone->setParentItem(this);
  // Sets m_height for the empty column, which boundingRect returns until rows arrive.
  adjustLayout();
}

// The height is the one adjustLayout stored last, not one computed from the rows on demand, so a
// change of rows shows here only after adjustLayout has run. The width is the drop zone's,
// whatever the rows measure.
QRectF RefrigerationSecondaryView::boundingRect() const {
  return QRectF(0, 0, dropZone->boundingRect().width(), m_height);
}

// Draws nothing itself: the drop zone and the rows are child items and paint themselves. The
// override is still required, as paint is pure virtual in QGraphicsItem.
void RefrigerationSecondaryView::paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/,
                                       QWidget* /*widget*/) {}

void RefrigerationSecondaryView::insertSecondaryDetailView(int index, QGraphicsObject* row) {
  if (row == nullptr) {
    return;
  }
  // No geometry announcement is needed before the insertion, because boundingRect depends on
  // m_height, which does not change until adjustLayout.
  insertInto(m_secondaryDetailViews, index, row, this);
  adjustLayout();
}

void RefrigerationSecondaryView::removeAllSecondaryDetailViews() {
  deleteAll(m_secondaryDetailViews);
  adjustLayout();
}

void RefrigerationSecondaryView::adjustLayout() {
  // Must precede the new m_height, so that the scene still sees the old rectangle when it is told
  // of the change.
  prepareGeometryChange();
  dropZone->setPos(0, 0);
  // Each row's own height sets the next position, so rows may differ in height. With a drop zone
  // 50 high and two rows of 100, the rows land at y = 55 and y = 160, and m_height ends at 265,
  // one gap below the last row. Fractions are cut off at each step.
  int y = static_cast<int>(dropZone->boundingRect().height() + dropZone->y() + gap);
  for (QGraphicsObject* row : alive(m_secondaryDetailViews)) {
    row->setPos(0, y);
    y = static_cast<int>(row->boundingRect().height() + y + gap);
  }
  m_height = y;
}

std::vector<QGraphicsObject*> RefrigerationSecondaryView::secondaryDetailViews() const {
  return alive(m_secondaryDetailViews);
}

}  // namespace vantora
