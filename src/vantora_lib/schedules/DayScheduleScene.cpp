/*
 * Draws a schedule day as a chain of horizontal segments joined by vertical dividers, in a square
 * scene where x is the second of the day and a higher value lies further up. A change to the day
 * marks the scene dirty and queues refresh(), which deletes the items and builds them anew from
 * the day, scaled between the view limits. The items keep no value of their own: a segment's
 * height is its value, and a divider passes its time on to both neighbours. splitSegment() changes
 * only the items, not the day. The limits view supplies the range and the type limits in the
 * display unit, and learns the day's extremes from refresh().
 */
#include "DayScheduleScene.hpp"

#include "ScheduleDayView.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/core/units/Quantity.hpp>
#include <roriruveru/core/units/VTQuantityVector.hpp>

#include <boost/assert.hpp>

#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace vantora {

namespace {

  constexpr double daySeconds = 86400.0;
  // In scene units. The line runs through the middle of the item, hence the 1500 in the paint
  // methods and the hit test.
  constexpr double lineHeight = 3000.0;
  constexpr double viewLimitRange = 1e10;
  constexpr int viewLimitDecimals = 6;

  // The lines keep about the same thickness on screen whatever the view's height.
  int horizontalPenWidth(const QWidget* widget) {
    // The widget handed to paint() is the viewport, whose parent is the graphics view. At a height
    // of 400 pixels the pen is 500 scene units wide, at 800 it is 250; 500 also serves when there
    // is no view to measure.
    const QWidget* view = widget != nullptr ? widget->parentWidget() : nullptr;
    if (view == nullptr || view->height() <= 0) {
      return 500;
    }
    return static_cast<int>(500.0 / view->height() * 400.0);
  }

  // The y of an item of height `height` whose line shows the normalised value `n`.
  double yFor(double n, double height) {
    // Scene y grows downwards, so the value is turned over. For a height of 3000, n = 0.5 gives
    // 86400 - 43200 - 1500 = 41700, which puts the line itself at 43200.
    return daySeconds - n * daySeconds - height / 2.0;
  }

  // The unit the limits view shows, as the tool tips name it.
  QString unitTextOf(const ScheduleDayView* dayView) {
    const ScheduleLimitsView* limits = dayView != nullptr ? dayView->scheduleLimitsView() : nullptr;
    if (limits == nullptr || !limits->scheduleTypeLimits()) {
      return {};
    }
    const auto unit = limits->scheduleTypeLimits()->units(limits->isIP());
    const std::string text = unit ? unit->standardString(true) : std::string();
    return text.empty() ? QString() : "(" + toQString(text) + ")";
  }

  QString valueToolTip(const DayScheduleScene* scene, double n, const QString& unitSeparator) {
    const ScheduleDayView* dayView = scene != nullptr ? scene->scheduleDayView() : nullptr;
    const double lower = dayView != nullptr ? dayView->lowerViewLimit() : 0.0;
    const double upper = dayView != nullptr ? dayView->upperViewLimit() : 1.0;
    // Undoes the normalisation: between view limits of -10 and 40, n = 0.5 reads 15.
    const double value = (upper - lower) * n + lower;
    // Three significant digits, so 21.456 shows as 21.5 and 1234 as 1.23e+03.
    QString text = QString::number(static_cast<float>(value), 'g', 3);
    if (scene != nullptr && !scene->unitText().isEmpty()) {
      text += unitSeparator + scene->unitText();
    }
    return text;
  }

  const ScheduleDayView* dayViewOf(const QGraphicsItem* item) {
    const auto* scene = qobject_cast<const DayScheduleScene*>(item->scene());
    return scene != nullptr ? scene->scheduleDayView() : nullptr;
  }

}  // namespace

double toDisplayValue(double value, const std::optional<model::ScheduleTypeLimits>& limits, bool displayIP) {
  if (!limits || !displayIP) {
    return value;
  }
  const auto siUnit = limits->units(false);
  const auto displayUnit = limits->units(true);
  if (!siUnit || !displayUnit || *siUnit == *displayUnit) {
    return value;
  }
  const auto result = convert(Quantity(value, *siUnit), *displayUnit);
  BOOST_ASSERT(result);
  // A failed conversion keeps the value rather than losing it.
  return result ? result->value() : value;
}

// ---- DayScheduleScene ----------------------------------------------------

DayScheduleScene::DayScheduleScene(ScheduleDayView* scheduleDayView, const model::ScheduleDay& scheduleDay)
  : QGraphicsScene(scheduleDayView), m_scheduleDayView(scheduleDayView), m_scheduleDay(scheduleDay) {
  // Both axes span 86,400 units: seconds across, and the normalised value times 86,400 upwards.
  setSceneRect(0, 0, daySeconds, daySeconds);
  // The items move with every drag; an index would be rebuilt all the time.
  setItemIndexMethod(QGraphicsScene::NoIndex);
  m_scheduleDay.getImpl()->onChange.connect<&DayScheduleScene::scheduleRefresh>(this);
  refresh();
}

// Follows the links from segment to divider to next segment, which gives the order of time
// whatever order the items were added in. The last segment has no divider after it and ends the
// walk.
std::vector<CalendarSegmentItem*> DayScheduleScene::segments() const {
  std::vector<CalendarSegmentItem*> result;
  for (CalendarSegmentItem* segment = m_firstSegment; segment != nullptr;
       segment = segment->m_nextVCalendarItem != nullptr ? segment->m_nextVCalendarItem->m_nextCalendarItem : nullptr) {
    result.push_back(segment);
  }
  return result;
}

void DayScheduleScene::scheduleRefresh() {
  m_dirty = true;
  // The rebuild waits for the event loop, so items are not deleted under the code that made the
  // change. Several changes in a row queue several timers, but the first refresh() clears m_dirty
  // and the others return at once.
  QTimer::singleShot(0, this, &DayScheduleScene::refresh);
}

void DayScheduleScene::refresh() {
  if (!m_dirty) {
    return;
  }

  // The scene holds nothing but the day's items; clearing at once spares
  // removing thousands of items one by one.
  clear();
  // clear() has deleted the items these pointers led to. They are reset before the signal goes
  // out, so a receiver that calls segments() gets an empty list, not deleted items.
  m_firstSegment = nullptr;
  m_upperLimitItem = nullptr;
  m_lowerLimitItem = nullptr;
  // Sent when the old items are gone and before the new ones exist: the moment to drop pointers to
  // items.
  emit itemsRebuilt();

  std::vector<Time> times;
  std::vector<double> values;
  // With a null handle the day is not read, and the scene is left without segments.
  if (!m_scheduleDay.handle().isNull()) {
    times = m_scheduleDay.times();
    values = m_scheduleDay.values();
  }
  // The loops below run over the values, so trimming them to the number of times keeps times[i] in
  // range.
  values.resize(std::min(times.size(), values.size()));

  const auto limits =
    m_scheduleDay.handle().isNull() ? std::nullopt : m_scheduleDay.scheduleTypeLimits();
  if (limits) {
    const bool displayIP = m_scheduleDayView != nullptr && m_scheduleDayView->isIP();
    for (double& value : values) {
      value = toDisplayValue(value, limits, displayIP);
    }
  }

  ScheduleLimitsView* limitsView = m_scheduleDayView != nullptr ? m_scheduleDayView->scheduleLimitsView() : nullptr;
  m_unitText = unitTextOf(m_scheduleDayView);
  const std::optional<double> upperLimit = limitsView != nullptr ? limitsView->upperTypeLimit() : std::nullopt;
  const std::optional<double> lowerLimit = limitsView != nullptr ? limitsView->lowerTypeLimit() : std::nullopt;

  const double lowerView = m_scheduleDayView != nullptr ? m_scheduleDayView->lowerViewLimit() : 0.0;
  const double upperView = m_scheduleDayView != nullptr ? m_scheduleDayView->upperViewLimit() : 1.0;
  double hi = upperView;
  double lo = lowerView;
  if (!values.empty()) {
    const auto [minIt, maxIt] = std::minmax_element(values.begin(), values.end());
    // The day's extremes become bounds of the limit boxes, which may move them. The view limits
    // above were read before that, so hi and lo are widened separately: a view of 0 to 1 and a
    // largest value of 20 give hi = 20.
    if (limitsView != nullptr) {
      limitsView->setMaximumScheduleValue(*maxIt);
      limitsView->setMinimumScheduleValue(*minIt);
    }
    hi = std::max(*maxIt, upperView);
    lo = std::min(*minIt, lowerView);
  }
  double range = hi - lo;
  // A flat day shown over an empty range would divide by zero.
  if (!(range > 0.0) || !std::isfinite(range)) {
    // The negated test catches a NaN range as well as zero and negative ones.
    range = 1.0;
  }

  auto addLimitLine = [&](const std::optional<double>& limit, bool upper) -> ScheduleTypeLimitItem* {
    if (!limit) {
      return nullptr;
    }
    const double n = (*limit - lo) / range;
    // A limit on the edge of the view gets no line. An upper limit of 100 is hidden in a view of 0
    // to 100, but in one of 0 to 120 it shows at about 0.83.
    if (!(n > 0.0 && n < 1.0)) {
      return nullptr;
    }
    auto* item = new ScheduleTypeLimitItem(upper);
    // The item joins the scene before its value is set, because its tool tip takes the range and
    // unit from the scene; outside one it would read on a scale of 0 to 1 without a unit.
    addItem(item);
    item->setValue(n);
    return item;
  };
  m_upperLimitItem = addLimitLine(upperLimit, true);
  m_lowerLimitItem = addLimitLine(lowerLimit, false);

  double start = 0.0;
  CalendarSegmentItem* previous = nullptr;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const bool outside = (upperLimit && values[i] > *upperLimit) || (lowerLimit && values[i] < *lowerLimit);
    // Placed before they join the scene: a move inside it costs far more.
    auto* segment = new CalendarSegmentItem();
    // The segment is not in the scene yet, so setValue() finds the range and unit for the tool tip
    // through this pointer.
    segment->m_owner = this;
    // With lo = 10 and a range of 20, a value of 15 becomes 0.25.
    segment->setValue((values[i] - lo) / range);
    segment->m_isOutOfTypeLimits = outside;
    segment->setStart(start);
    segment->setEndTime(static_cast<double>(times[i].totalSeconds()));
    VCalendarSegmentItem* divider = nullptr;
    if (previous != nullptr) {
      divider = new VCalendarSegmentItem();
      segment->m_previousVCalendarItem = divider;
      divider->m_nextCalendarItem = segment;
      divider->m_previousCalendarItem = previous;
      previous->m_nextVCalendarItem = divider;
      // Both links must be set by now: setTime() writes the shared time into the two segments, and
      // updateLength() spans the distance between their lines.
      divider->setTime(start);
      divider->updateLength();
    } else {
      m_firstSegment = segment;
    }
    addItem(segment);
    if (divider != nullptr) {
      addItem(divider);
    }
    previous = segment;
    start = segment->m_endTime;
  }

  if (m_scheduleDayView != nullptr) {
    m_scheduleDayView->update();
  }
  ++m_rebuildCount;
  // Cleared last, so a request raised during the rebuild leaves a timer that finds nothing to do.
  m_dirty = false;
}

// Cuts the first segment that ends at or after `time` and returns the new left part; past the last
// end it returns null. The existing item keeps the right part with its end and the divider after
// it. Cutting 0 to 43200 at 21600 gives a new item for 0 to 21600 and leaves the old one 21600 to
// 43200, both at the same value.
CalendarSegmentItem* DayScheduleScene::splitSegment(double time) {
  CalendarSegmentItem* cut = nullptr;
  for (CalendarSegmentItem* segment : segments()) {
    if (segment->m_endTime >= time) {
      cut = segment;
      break;
    }
  }
  if (cut == nullptr) {
    return nullptr;
  }
  // Read before setStart() moves the cut segment, as the left part begins here.
  const double start = cut->scenePos().x();
  VCalendarSegmentItem* previousDivider = cut->m_previousVCalendarItem;

  auto* head = new CalendarSegmentItem();
  head->m_owner = this;
  auto* divider = new VCalendarSegmentItem();
  addItem(head);
  addItem(divider);

  divider->m_previousCalendarItem = head;
  divider->m_nextCalendarItem = cut;
  cut->m_previousVCalendarItem = divider;
  head->m_previousVCalendarItem = previousDivider;
  head->m_nextVCalendarItem = divider;

  cut->setStart(time);
  head->setStart(start);
  head->setEndTime(time);
  head->setValue(cut->value());
  divider->setTime(time);

  // The divider before the cut now borders the left part. Where there is none, the left part
  // becomes the head of the chain, or segments() would miss it.
  if (previousDivider != nullptr) {
    previousDivider->m_nextCalendarItem = head;
  } else {
    m_firstSegment = head;
  }
  divider->updateLength();
  return head;
}

// Finds the segment by time first, then tests its line, and only then its two dividers, so near a
// corner the segment wins. Elsewhere in the column the answer is null.
QGraphicsItem* DayScheduleScene::segmentOrDividerAt(double x, double y, double zoom) const {
  // Cut to the whole second, so that x = 3600.7 still belongs to a segment ending at 3600.
  const double t = std::trunc(x);
  CalendarSegmentItem* found = nullptr;
  for (CalendarSegmentItem* segment : segments()) {
    if (segment->m_endTime >= t) {
      found = segment;
      break;
    }
  }
  if (found == nullptr) {
    return nullptr;
  }
  const double line = found->lineY();
  if (y + 1500.0 > line && line > y - 1500.0) {
    return found;
  }
  // The grip narrows as the view zooms in, in step with the divider drawn by paint(): 1500 seconds
  // to either side at zoom 1, 100 at zoom 15.
  const double tolerance = 1500.0 / zoom;
  for (VCalendarSegmentItem* divider : {found->m_nextVCalendarItem, found->m_previousVCalendarItem}) {
    if (divider == nullptr) {
      continue;
    }
    const double centre = divider->scenePos().x() + divider->boundingRect().width() / 2.0;
    if (std::abs(centre - x) < tolerance && y > divider->scenePos().y()) {
      return divider;
    }
  }
  return nullptr;
}

// ---- CalendarSegmentItem -------------------------------------------------

CalendarSegmentItem::CalendarSegmentItem(QGraphicsItem* parent) : QGraphicsItem(parent) {
  setAcceptHoverEvents(true);
  setToolTip(QStringLiteral("Double click to cut segment"));
  // Above the limit lines at 90 and the dividers, which stay at the default of 0.
  setZValue(100);
}

// The width is measured from the current x to the stored end, so moving the item changes its size
// too.
QRectF CalendarSegmentItem::boundingRect() const {
  return {0.0, 0.0, m_endTime - scenePos().x(), lineHeight};
}

void CalendarSegmentItem::setStart(double start) {
  // Required although only the position is set: the bounding rectangle shrinks or grows with x,
  // and the scene must be told before it does.
  prepareGeometryChange();
  setX(start);
}

void CalendarSegmentItem::setEndTime(double endTime) {
  prepareGeometryChange();
  m_endTime = endTime;
}

// The inverse of yFor(): a y of 41700 gives (86400 - 43200) / 86400 = 0.5. Moving the item is
// therefore all it takes to change its value, though the way through the coordinates can cost the
// last digits.
double CalendarSegmentItem::value() const {
  return (daySeconds - (boundingRect().height() / 2.0 + scenePos().y())) / daySeconds;
}

double CalendarSegmentItem::lineY() const {
  return scenePos().y() + boundingRect().height() / 2.0;
}

// Moves the line but leaves the neighbouring dividers as they are; their updateLength() has to
// follow for them to reach it again.
void CalendarSegmentItem::setValue(double value) {
  setY(yFor(value, boundingRect().height()));
  const auto* owner = scene() != nullptr ? qobject_cast<const DayScheduleScene*>(scene()) : m_owner;
  setToolTip(valueToolTip(owner, value, QStringLiteral(" ")) + QStringLiteral(" - Double click to cut segment"));
}

void CalendarSegmentItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* widget) {
  const QRectF rect = boundingRect();
  // The highlight is painted first so that the line stays visible on top of it.
  if (m_isHovering) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(Qt::blue, Qt::SolidPattern));
    painter->drawRect(rect);
  }
  QPen pen(m_isOutOfTypeLimits ? Qt::red : Qt::black);
  pen.setWidth(horizontalPenWidth(widget));
  // A flat cap ends the line exactly at the segment's start and end, without reaching into its
  // neighbours.
  pen.setCapStyle(Qt::FlatCap);
  painter->setPen(pen);
  painter->drawLine(QPointF(0.0, 1500.0), QPointF(rect.width(), 1500.0));
}

// ---- VCalendarSegmentItem ------------------------------------------------

VCalendarSegmentItem::VCalendarSegmentItem(QGraphicsItem* parent) : QGraphicsItem(parent) {
  setAcceptHoverEvents(true);
  setToolTip(QStringLiteral("Double click to delete segment"));
}

QRectF VCalendarSegmentItem::boundingRect() const {
  return {0.0, 0.0, 3000.0, m_length};
}

// The time is at the middle of the item, not at its left edge.
double VCalendarSegmentItem::time() const {
  return scenePos().x() + boundingRect().width() / 2.0;
}

// Moves the divider and pulls the end of the left segment and the start of the right one along, so
// the day keeps no gap or overlap there. A time of 43200 puts x at 41700. `time` is not bounded
// here: outside the span of the two segments it would give one of them a negative width.
void VCalendarSegmentItem::setTime(double time) {
  setX(time - boundingRect().width() / 2.0);
  if (m_previousCalendarItem != nullptr) {
    m_previousCalendarItem->setEndTime(time);
  }
  if (m_nextCalendarItem != nullptr) {
    m_nextCalendarItem->setStart(time);
  }
}

// To be called after either neighbour changes height. Without both neighbours there is nothing to
// span and the old length stays.
void VCalendarSegmentItem::updateLength() {
  if (m_previousCalendarItem == nullptr || m_nextCalendarItem == nullptr) {
    return;
  }
  const double left = m_previousCalendarItem->lineY();
  const double right = m_nextCalendarItem->lineY();
  const double distance = std::abs(right - left);
  prepareGeometryChange();
  // A small step still gets a divider long enough to grab, centred on it: lines at 40000 and 42000
  // give a length of 9000 from y = 36500. Lines at 20000 and 50000 give 30000 from y = 20000.
  if (distance < 9000.0) {
    m_length = 9000.0;
    setY((left + right) / 2.0 - 4500.0);
  } else {
    m_length = distance;
    setY(std::min(left, right));
  }
  update();
}

void VCalendarSegmentItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* widget) {
  const QWidget* view = widget != nullptr ? widget->parentWidget() : nullptr;
  const QWidget* editor = view != nullptr ? view->parentWidget() : nullptr;
  // Only in the editor, found as the parent of the view that owns the viewport, is the divider
  // squeezed by the zoom to keep its width on screen. The shift keeps the middle in place: at zoom
  // 2, f is 0.5 and the centre lands on 750 + 1500 * 0.5 = 1500.
  if (qobject_cast<const ScheduleDayEditor*>(editor) != nullptr) {
    const ScheduleDayView* dayView = dayViewOf(this);
    const double f = 1.0 / (dayView != nullptr ? dayView->zoom() : 1.0);
    painter->translate((1.0 - f) * 1500.0, 0.0);
    painter->scale(f, 1.0);
  }
  if (m_isHovering) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(Qt::blue, Qt::SolidPattern));
    painter->drawRect(boundingRect());
  }
  QPen pen(Qt::black);
  pen.setWidth(500);
  // A square cap reaches half a pen width past each end, which fills the corners where the flat
  // ends of the segments meet the divider.
  pen.setCapStyle(Qt::SquareCap);
  painter->setPen(pen);
  painter->drawLine(QPointF(1500.0, 0.0), QPointF(1500.0, static_cast<int>(m_length - 1.0)));
}

// ---- ScheduleTypeLimitItem -----------------------------------------------

ScheduleTypeLimitItem::ScheduleTypeLimitItem(bool isUpperLimit, QGraphicsItem* parent)
  : QGraphicsItem(parent), m_isUpperLimit(isUpperLimit) {
  setAcceptHoverEvents(true);
  setToolTip(QStringLiteral("Schedule Type Limit"));
  // Below the segments at 100, so a segment lying on the limit is drawn over the dashed line.
  setZValue(90);
}

QRectF ScheduleTypeLimitItem::boundingRect() const {
  return {0.0, 0.0, daySeconds, lineHeight};
}

void ScheduleTypeLimitItem::setValue(double value) {
  setY(yFor(value, boundingRect().height()));
  setToolTip(valueToolTip(qobject_cast<const DayScheduleScene*>(scene()), value, QString())
             + (m_isUpperLimit ? QStringLiteral(" - Upper Limit") : QStringLiteral(" - Lower Limit")));
}

void ScheduleTypeLimitItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* widget) {
  QPen pen(Qt::red);
  pen.setWidth(horizontalPenWidth(widget));
  pen.setCapStyle(Qt::FlatCap);
  pen.setStyle(Qt::DashLine);
  painter->setPen(pen);
  painter->drawLine(QPointF(0.0, 1500.0), QPointF(daySeconds, 1500.0));
}

// ---- ScheduleLimitsView --------------------------------------------------

ScheduleLimitsView::ScheduleLimitsView(bool isIP, const std::optional<model::ScheduleTypeLimits>& scheduleTypeLimits,
                                       ScheduleDayView* scheduleDayView)
  : m_isIP(isIP), m_scheduleTypeLimits(scheduleTypeLimits) {
  auto* layout = new QHBoxLayout();
  layout->setContentsMargins(60, 0, 0, 0);
  layout->setSpacing(0);
  setLayout(layout);

  // Wide and fine enough that no limit is rounded or clamped.
  auto makeSpinBox = [] {
    auto* spinBox = new QDoubleSpinBox();
    spinBox->setDecimals(viewLimitDecimals);
    spinBox->setRange(-viewLimitRange, viewLimitRange);
    spinBox->setFixedWidth(100);
    return spinBox;
  };
  m_lowerViewLimitSpinBox = makeSpinBox();
  m_upperViewLimitSpinBox = makeSpinBox();

  layout->addWidget(new QLabel(QStringLiteral("Lower Limit: ")));
  layout->addWidget(m_lowerViewLimitSpinBox);
  layout->addSpacing(20);
  layout->addWidget(new QLabel(QStringLiteral("Upper Limit: ")));
  layout->addWidget(m_upperViewLimitSpinBox);
  layout->addStretch();

  if (scheduleDayView != nullptr) {
    connect(m_lowerViewLimitSpinBox, &QDoubleSpinBox::valueChanged, scheduleDayView,
            &ScheduleDayView::onLowerViewLimitChanged);
    connect(m_upperViewLimitSpinBox, &QDoubleSpinBox::valueChanged, scheduleDayView,
            &ScheduleDayView::onUpperViewLimitChanged);
  }
  // Comes after the connections, so a box whose value changes here already signals it to the day
  // view.
  onToggleUnitsClicked(isIP);
}

double ScheduleLimitsView::lowerViewLimit() const {
  return m_lowerViewLimitSpinBox->value();
}

double ScheduleLimitsView::upperViewLimit() const {
  return m_upperViewLimitSpinBox->value();
}

// Keeps the whole day in view: the upper box cannot go below the largest value, and a box at 20 is
// raised to 25.5 for a day that reaches 25.5. The value is remembered so that a later change of
// the lower limit does not loosen the bound.
void ScheduleLimitsView::setMaximumScheduleValue(double value) {
  BOOST_ASSERT(m_upperViewLimitSpinBox);
  m_maximumScheduleValue = value;
  m_upperViewLimitSpinBox->setMinimum(value);
  if (value > m_upperViewLimitSpinBox->value()) {
    m_upperViewLimitSpinBox->setValue(value);
  }
}

// The mirror image for the lower box: with a smallest value of -5, a box at 0 goes down to -5 and
// cannot be set higher.
void ScheduleLimitsView::setMinimumScheduleValue(double value) {
  BOOST_ASSERT(m_lowerViewLimitSpinBox);
  m_minimumScheduleValue = value;
  m_lowerViewLimitSpinBox->setMaximum(value);
  if (m_lowerViewLimitSpinBox->value() > value) {
    m_lowerViewLimitSpinBox->setValue(value);
  }
}

// The upper limit stays at or above both the lower limit and the day's largest value.
void ScheduleLimitsView::onLowerViewLimitChanged(double value) {
  BOOST_ASSERT(m_upperViewLimitSpinBox);
  // A lower limit of 10 and a largest value of 25 give a minimum of 25. While no largest value is
  // known, the lower limit alone is the bound.
  m_upperViewLimitSpinBox->setMinimum(std::max(value, m_maximumScheduleValue.value_or(value)));
}

void ScheduleLimitsView::onUpperViewLimitChanged(double value) {
  BOOST_ASSERT(m_lowerViewLimitSpinBox);
  // The smaller of the two wins, so the lower box can pass neither the upper limit nor the day's
  // smallest value.
  m_lowerViewLimitSpinBox->setMaximum(std::min(value, m_minimumScheduleValue.value_or(value)));
}

// Starts again from the limits held by the schedule type, not from the numbers in the boxes, so
// switching back and forth adds no rounding. A missing limit leaves its type limit empty, which
// means no dashed line, and its box at 0 or 1. What was typed into the boxes is replaced.
void ScheduleLimitsView::onToggleUnitsClicked(bool displayIP) {
  m_isIP = displayIP;
  m_upperTypeLimit.reset();
  m_lowerTypeLimit.reset();
  double lowerValue = 0.0;
  double upperValue = 1.0;
  if (m_scheduleTypeLimits) {
    if (const auto lower = m_scheduleTypeLimits->lowerLimitValue()) {
      m_lowerTypeLimit = toDisplayValue(*lower, m_scheduleTypeLimits, m_isIP);
      lowerValue = *m_lowerTypeLimit;
    }
    if (const auto upper = m_scheduleTypeLimits->upperLimitValue()) {
      m_upperTypeLimit = toDisplayValue(*upper, m_scheduleTypeLimits, m_isIP);
      upperValue = *m_upperTypeLimit;
    }
  }
  // The bounds each box gave the other belong to the old units.
  m_maximumScheduleValue.reset();
  // Both extremes stay unknown until the next refresh() reports them in the new unit.
  m_minimumScheduleValue.reset();
  // The ranges are opened before the values are set, or the old bounds would clamp them: when 20
  // to 30 °C becomes 68 to 86 °F, a lower box still capped at 30 could not take 68.
  m_lowerViewLimitSpinBox->setRange(-viewLimitRange, viewLimitRange);
  m_upperViewLimitSpinBox->setRange(-viewLimitRange, viewLimitRange);
  m_lowerViewLimitSpinBox->setValue(lowerValue);
  m_upperViewLimitSpinBox->setValue(upperValue);
}

}  // namespace vantora
