/*
 * Builds the editor for one day profile: a name field, view limits, a plot to edit, zoom buttons
 * and an overview strip, where plot and strip are two views of the same scene. The day view holds
 * zoom, snap and the start of the visible window, and the other widgets read them from it. Mouse
 * and key handlers change the scene's items directly, then announce the scene with its view limits
 * through a signal. Scene and limits view must exist before the editor, whose constructor uses
 * both. A rebuild deletes the items, so the plot area then drops its pointers to them.
 */
#include "ScheduleDayView.hpp"

#include "DayScheduleScene.hpp"
#include "SchedulesView.hpp"

#include <shared_gui_components/editors/VTLineEdit2.hpp>

#include <roriruveru/core/time/Time.hpp>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace vantora {

namespace {

  // Serves as the height of the scene as well as its width, so the y arithmetic below divides by
  // it too.
  constexpr double daySeconds = 86400.0;

  // The grid time nearest to `c`; `c` itself when it lies halfway, within
  // the rounding of a mapped mouse position.
  double snapped(double c, double g) {
    constexpr double halfwayTolerance = 1e-6;
    // The grid time at or below c, as times here are not negative. With g = 3600, c = 5000 gives q
    // = 3600, and the distance of 1400 is under half a step, so 3600 is returned; c = 5400 is 1800
    // from both sides and stays.
    const double q = std::trunc(c / g) * g;
    if (c - q < g / 2.0 - halfwayTolerance) {
      return q;
    }
    if ((q + g) - c < g / 2.0 - halfwayTolerance) {
      return q + g;
    }
    return c;
  }

  // The part of the scene that the zoom makes visible: nearly the full height, and a day divided
  // by the zoom in width, which is 21,598 units at zoom 4.
  QRectF plotWindow(const ScheduleDayView* dayView) {
    return {dayView->focusStartTime(), 0.0, daySeconds / dayView->zoom() - 2.0, daySeconds - 2.0};
  }

  // Exact, not rounded to the pixel: a click halfway between grid times stays there.
  QPointF scenePosOf(const QGraphicsView& view, const QMouseEvent& event) {
    return view.viewportTransform().inverted().map(event.position());
  }

  // Serves as a divisor, so equal or non-finite limits give 1 instead of a division by zero.
  double viewRange(double lower, double upper) {
    const double range = upper - lower;
    return range != 0.0 && std::isfinite(range) ? range : 1.0;
  }

}  // namespace

void bindNameEdit(VTLineEdit2* edit, const model::ModelObject& object) {
  // Both lambdas hold a copy and not the reference, so they can run after the caller's object has
  // gone. The setter is mutable because it calls setName() on its own copy.
  edit->bind(object,
             {[object](bool returnDefault) { return object.name(returnDefault); },
              [target = model::ModelObject(object)](const std::string& name) mutable { return target.setName(name); }});
}

// ---- ScheduleDayView -----------------------------------------------------

ScheduleDayView::ScheduleDayView(bool isIP, const model::ScheduleDay& scheduleDay, SchedulesView* schedulesView)
  : QWidget(schedulesView), m_isIP(isIP), m_scheduleDay(scheduleDay), m_schedulesView(schedulesView) {
  // The day's own limits: a special day or rule may differ from the ruleset.
  const std::optional<model::ScheduleTypeLimits> typeLimits =
    m_scheduleDay.handle().isNull() ? std::nullopt : m_scheduleDay.scheduleTypeLimits();

  m_dayScheduleScene = new DayScheduleScene(this, m_scheduleDay);
  m_dayScheduleScene->setSceneRect(0, 0, daySeconds, daySeconds);

  auto* mainLayout = new QVBoxLayout();
  mainLayout->setContentsMargins(0, 0, 0, 0);
  mainLayout->setSpacing(10);
  setLayout(mainLayout);

  auto* nameRow = new QHBoxLayout();
  nameRow->setContentsMargins(60, 0, 0, 0);
  nameRow->setSpacing(10);
  nameRow->addWidget(new QLabel(QStringLiteral("Schedule Day Name:")));
  m_nameEdit = new VTLineEdit2();
  m_nameEdit->setFixedWidth(200);
  // A null handle means there is no model object to bind the field to; the type limits above are
  // left empty for the same reason.
  if (!m_scheduleDay.handle().isNull()) {
    bindNameEdit(m_nameEdit, m_scheduleDay);
  }
  nameRow->addWidget(m_nameEdit);
  nameRow->addStretch();
  mainLayout->addLayout(nameRow);

  // The editor's constructor fills its units label from the type limits held here.
  m_scheduleLimitsView = new ScheduleLimitsView(isIP, typeLimits, this);
  mainLayout->addWidget(m_scheduleLimitsView);

  m_scheduleDayEditor = new ScheduleDayEditor(isIP, this, m_scheduleDay);
  connect(this, &ScheduleDayView::toggleUnitsClicked, m_scheduleDayEditor, &ScheduleDayEditor::toggleUnits);
  mainLayout->addWidget(m_scheduleDayEditor);

  auto* zoomRow = new QHBoxLayout();
  zoomRow->addStretch();
  auto* zoomGroup = new QButtonGroup(this);
  zoomGroup->setExclusive(true);
  const QString zoomTexts[3] = {QStringLiteral("Hourly"), QStringLiteral("15 Minutes"), QStringLiteral("1 Minute")};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      zoomRow->addSpacing(10);
    }
    m_zoomButtons[i] = new QPushButton(zoomTexts[i]);
    m_zoomButtons[i]->setObjectName(QStringLiteral("StandardGrayButton"));
    m_zoomButtons[i]->setCheckable(true);
    zoomGroup->addButton(m_zoomButtons[i]);
    zoomRow->addWidget(m_zoomButtons[i]);
  }
  // Only marks the button: setChecked() does not emit clicked(), so setZoom(), which needs the
  // overview strip made further down, does not run.
  m_zoomButtons[0]->setChecked(true);
  zoomRow->addStretch();
  connect(m_zoomButtons[0], &QPushButton::clicked, this, &ScheduleDayView::setHourlyZoom);
  connect(m_zoomButtons[1], &QPushButton::clicked, this, &ScheduleDayView::setQuarterHourlyZoom);
  connect(m_zoomButtons[2], &QPushButton::clicked, this, &ScheduleDayView::setOneMinuteZoom);
  mainLayout->addLayout(zoomRow);

  auto* overviewRow = new QHBoxLayout();
  overviewRow->addSpacing(60);
  m_dayScheduleOverview = new DayScheduleOverview(this);
  overviewRow->addWidget(m_dayScheduleOverview);
  overviewRow->addSpacing(20);
  mainLayout->addLayout(overviewRow);

  connect(this, &ScheduleDayView::toggleUnitsClicked, this, &ScheduleDayView::onToggleUnitsClicked);
}

double ScheduleDayView::lowerViewLimit() const {
  return m_scheduleLimitsView != nullptr ? m_scheduleLimitsView->lowerViewLimit() : 0.0;
}

double ScheduleDayView::upperViewLimit() const {
  return m_scheduleLimitsView != nullptr ? m_scheduleLimitsView->upperViewLimit() : 1.0;
}

std::optional<Unit> ScheduleDayView::units() const {
  if (m_scheduleLimitsView == nullptr || !m_scheduleLimitsView->scheduleTypeLimits()) {
    return std::nullopt;
  }
  // Follows the unit system of the limits view, not m_isIP.
  return m_scheduleLimitsView->scheduleTypeLimits()->units(m_scheduleLimitsView->isIP());
}

// The schedules view's setting wins; m_isIP counts only for a day view that has none.
bool ScheduleDayView::isIP() const {
  return m_schedulesView != nullptr ? m_schedulesView->isIP() : m_isIP;
}

void ScheduleDayView::onToggleUnitsClicked(bool displayIP) {
  m_isIP = displayIP;
  if (m_scheduleLimitsView != nullptr) {
    m_scheduleLimitsView->onToggleUnitsClicked(displayIP);
  }
  // Comes after the limits view has switched, because the heights of the items depend on the view
  // limits.
  m_dayScheduleScene->scheduleRefresh();
}

void ScheduleDayView::onLowerViewLimitChanged(double value) {
  if (m_scheduleLimitsView != nullptr) {
    m_scheduleLimitsView->onLowerViewLimitChanged(value);
  }
  m_dayScheduleScene->scheduleRefresh();
}

void ScheduleDayView::onUpperViewLimitChanged(double value) {
  if (m_scheduleLimitsView != nullptr) {
    m_scheduleLimitsView->onUpperViewLimitChanged(value);
  }
  // A new limit moves the lines of unchanged values, as heights are relative to both limits: a
  // value of 5 stands at half height between 0 and 10, but at a quarter between 0 and 20.
  m_dayScheduleScene->scheduleRefresh();
}

// In the three zoom methods, zoom times snap stays 3600, so the window spans 24 snap steps whether
// it shows a day, six hours or 24 minutes. paintEvent() relies on this for its label spacing.
void ScheduleDayView::setHourlyZoom() {
  setZoom(1.0, 3600.0);
}

void ScheduleDayView::setQuarterHourlyZoom() {
  setZoom(4.0, 900.0);
}

void ScheduleDayView::setOneMinuteZoom() {
  setZoom(60.0, 60.0);
}

void ScheduleDayView::setZoom(double zoom, double snap) {
  m_zoom = zoom;
  m_snap = snap;
  emit zoomChanged(zoom);
  // A wider window may no longer fit behind the old start. A start of 80,000 is allowed at zoom
  // 60, where the limit is 84,960, but it becomes 64,800 at zoom 4 and 0 at zoom 1.
  m_focusStartTime = std::min(m_focusStartTime, daySeconds - daySeconds / m_zoom);
  m_scheduleDayEditor->fitInView();
  // The strip has already reacted to zoomChanged, but with the start from before the clamp, so its
  // frame is placed again.
  m_dayScheduleOverview->updateWindow();
  // fitInView() changes only the plot; the time labels are painted by the editor itself and need
  // their own repaint.
  m_scheduleDayEditor->update();
}

// ---- ScheduleDayEditor ---------------------------------------------------

ScheduleDayEditor::ScheduleDayEditor(bool isIP, ScheduleDayView* scheduleDayView, const model::ScheduleDay& scheduleDay)
  : QWidget(scheduleDayView),
    m_scheduleDayView(scheduleDayView),
    m_scheduleDay(scheduleDay),
    m_unitsLabel(new QLabel(this)),
    m_keyboardPromptLabel(new QLabel(this)) {
  m_graphicsView = new DaySchedulePlotArea(this);
  SchedulesView* schedulesView = scheduleDayView->schedulesView();
  if (schedulesView != nullptr) {
    connect(m_graphicsView, &DaySchedulePlotArea::dayScheduleSceneChanged, schedulesView,
            &SchedulesView::dayScheduleSceneChanged);
    connect(this, &ScheduleDayEditor::changeVerticalAxisClicked, schedulesView,
            &SchedulesView::changeVerticalAxisClicked);
  }
  connect(m_graphicsView, &DaySchedulePlotArea::keyboardPromptChanged, this,
          &ScheduleDayEditor::updateKeyboardPrompt);
  connect(scheduleDayView->dayScheduleScene(), &DayScheduleScene::itemsRebuilt, m_graphicsView,
          &DaySchedulePlotArea::onItemsRebuilt);
  m_graphicsView->setFocusPolicy(Qt::StrongFocus);
  m_graphicsView->setCacheMode(QGraphicsView::CacheNone);
  // A provisional size, replaced in resizeEvent().
  m_graphicsView->resize(86400, 86400);
  // Leaves 60 pixels on the left and 20 at the top. resizeEvent() takes off 20 more on the right
  // and 30 at the bottom, and paintEvent() draws the axes into these margins, so the numbers in
  // all three must change together.
  m_graphicsView->move(60, 20);
  m_graphicsView->setFrameShape(QFrame::NoFrame);
  m_graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_graphicsView->setScene(scheduleDayView->dayScheduleScene());

  updateUnitsLabel(isIP);
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  // Runs from the event loop, once the constructors have finished.
  QTimer::singleShot(0, this, &ScheduleDayEditor::fitInView);
}

void ScheduleDayEditor::fitInView() {
  // Time and value are stretched independently, so the window fills the plot whatever the shape of
  // the widget.
  m_graphicsView->fitInView(plotWindow(m_scheduleDayView), Qt::IgnoreAspectRatio);
}

void ScheduleDayEditor::resizeEvent(QResizeEvent* event) {
  // An editor smaller than its margins would ask for a negative size: a width of 70 gives 70 - 80
  // = -10, which becomes 0.
  m_graphicsView->resize(std::max(0, event->size().width() - 60 - 20), std::max(0, event->size().height() - 20 - 30));
  fitInView();
  QWidget::resizeEvent(event);
}

void ScheduleDayEditor::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fitInView();
}

// The empty handler leaves the event accepted, so a double-click on the axes or margins stops here
// and does not go on to the parent widget.
void ScheduleDayEditor::mouseDoubleClickEvent(QMouseEvent* /*event*/) {}

void ScheduleDayEditor::toggleUnits(bool isIP) {
  updateUnitsLabel(isIP);
}

// The unit system comes in as an argument because, on a toggle, this runs before the day view's
// own slot has passed the change to the limits view. The constructor's order of connections
// decides that.
void ScheduleDayEditor::updateUnitsLabel(bool isIP) {
  const ScheduleLimitsView* limits = m_scheduleDayView->scheduleLimitsView();
  std::optional<Unit> unit;
  if (limits != nullptr && limits->scheduleTypeLimits()) {
    unit = limits->scheduleTypeLimits()->units(isIP);
  }
  if (unit) {
    std::ostringstream text;
    text << *unit;
    m_unitsLabel->setText(QString::fromStdString(text.str()));
  } else {
    m_unitsLabel->clear();
  }
  // The label is in no layout, so it has to be sized by hand whenever its text changes.
  m_unitsLabel->adjustSize();
}

void ScheduleDayEditor::updateKeyboardPrompt(const QString& keyboardPrompt) {
  // The prompt is sent again on each mouse move, mostly with the same text; returning here saves a
  // repaint of the whole editor.
  if (m_keyboardPromptLabel->text() == keyboardPrompt) {
    return;
  }
  m_keyboardPromptLabel->setText(keyboardPrompt);
  m_keyboardPromptLabel->adjustSize();
  // Placed after adjustSize(), since the right end is fixed 25 pixels from the editor's edge and
  // the left end depends on the width of the new text.
  m_keyboardPromptLabel->move(width() - 20 - m_keyboardPromptLabel->width() - 5, 0);
  m_keyboardPromptLabel->update();
  update();
}

void ScheduleDayEditor::paintEvent(QPaintEvent* /*event*/) {
  const int w = width();
  const int h = height();
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  QFont font = painter.font();
  font.setPixelSize(12);
  painter.setFont(font);
  painter.resetTransform();
  // A QWidget subclass with its own paintEvent() shows a style sheet background only if it draws
  // this primitive.
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

  painter.drawLine(59, h - 30, w - 20, h - 30);
  painter.drawLine(59, 20, 59, h - 30);
  painter.drawLine(59, 19, w - 20, 19);
  painter.drawLine(w - 20, 20, w - 20, h - 30);

  // Time axis: six labels across the window at every zoom.
  const double start = m_scheduleDayView->focusStartTime();
  const double span = daySeconds / m_scheduleDayView->zoom();
  const double step = 4.0 * m_scheduleDayView->snap();
  const double plotWidth = w - 80;
  // Finds the first label, a multiple of step at or after the window's start. At zoom 4 the step
  // is 3600: a start of 20,000 gives q = 18,000, so the first label is at 21,600. A start within
  // 1e-5 of a multiple is labelled itself, so rounding does not skip it.
  const double q = std::trunc(start / step) * step;
  double m = std::abs(start - q) < 1e-5 ? start : q + step;
  const double dx = plotWidth * step / span;
  for (double x = (m - start) * plotWidth / span + 60.0; x >= 59.0 && x <= w - 19.0; x += dx, m += step) {
    painter.drawLine(static_cast<int>(x), h - 30, static_cast<int>(x), h - 23);
    const Time t(0, 0, 0, static_cast<int>(m));
    // The end of the day comes out as one day and zero hours, which would otherwise read 0:00.
    const QString label = t.days() == 1 ? QStringLiteral("24:00")
                                        : QString::number(t.hours()) + ":"
                                            + (t.minutes() < 10 ? QStringLiteral("0") : QString())
                                            + QString::number(t.minutes());
    painter.drawText(QRect(static_cast<int>(x - dx / 2.0), h - 23, static_cast<int>(dx), 23),
                     Qt::AlignHCenter | Qt::AlignTop, label);
  }

  // Value axis: eight labels from the upper view limit down to the lower.
  const double upper = m_scheduleDayView->upperViewLimit();
  const double lower = m_scheduleDayView->lowerViewLimit();
  const double axisBottom = h - 30;
  const double dy = (axisBottom - 20.0) / 7.0;
  // Seven gaps lie between eight labels: view limits of 0 and 14 give steps of 2, from 14 at the
  // top down to 0.
  const double dv = (upper - lower) / 7.0;
  double v = upper;
  // The dy test keeps the loop from running in an editor too low for the axis, where y would not
  // move down.
  for (double y = 20.0; y >= 19.0 && y <= axisBottom + 1.0 && dy > 0.0; y += dy, v -= dv) {
    painter.drawLine(53, static_cast<int>(y), 60, static_cast<int>(y));
    const double rounded = std::trunc(v * 100.0 + 0.5) / 100.0;
    painter.drawText(QRect(7, static_cast<int>(y) - 5, 45, 10), Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter,
                     QString::number(rounded, 'g', 3));
  }
  // 3.5 of the seven gaps is half the axis, so the unit stands beside its middle.
  m_unitsLabel->move(0, static_cast<int>(dy * 3.5 + 20.0 - 5.0));
}

// ---- DaySchedulePlotArea -------------------------------------------------

DaySchedulePlotArea::DaySchedulePlotArea(ScheduleDayEditor* scheduleDayEditor)
  : QGraphicsView(scheduleDayEditor), m_scheduleDayEditor(scheduleDayEditor) {}

ScheduleDayView* DaySchedulePlotArea::dayView() const {
  return m_scheduleDayEditor->scheduleDayView();
}

// Null while no DayScheduleScene is set; the mouse handlers check this before they look for items.
DayScheduleScene* DaySchedulePlotArea::dayScheduleScene() const {
  return qobject_cast<DayScheduleScene*>(scene());
}

// The old items are already deleted when this runs, so their flags must not be touched, only the
// pointers dropped. A drag in progress ends here, as the next mouse move finds no current item.
void DaySchedulePlotArea::onItemsRebuilt() {
  m_currentItem = nullptr;
  m_currentHoverItem = nullptr;
}

// Sent on mouse release, after a double-click on an item and after a typed value, but not during a
// drag. Items hold fractions of the view range, so the limits go along to turn them into values.
void DaySchedulePlotArea::announce() {
  emit dayScheduleSceneChanged(dayScheduleScene(), dayView()->lowerViewLimit(), dayView()->upperViewLimit());
}

void DaySchedulePlotArea::refreshKeyboardPrompt() {
  QString prompt;
  if (m_currentHoverItem == nullptr) {
    prompt = QStringLiteral("Mouse over horizontal line to set value");
  } else if (auto* segment = dynamic_cast<CalendarSegmentItem*>(m_currentHoverItem)) {
    double value = 0.0;
    if (!m_keyboardInputValue.isEmpty()) {
      // Typed text takes precedence over the segment's own value. Text that is not a number yet,
      // such as a lone minus sign, shows as 0.
      value = m_keyboardInputValue.toDouble();
    } else {
      const double lower = dayView()->lowerViewLimit();
      const double upper = dayView()->upperViewLimit();
      // Turns the fraction into a value: 0.25 between view limits of 10 and 30 gives 0.25 * 20 +
      // 10 = 15.
      value = segment->value() * (upper - lower) + lower;
    }
    prompt = QStringLiteral("Type value and press enter: <span "
                            "style='font-family:\"Courier New\";border-style:solid;white-space:pre;background-color:#"
                            "ffffff'>%1</span>")
               .arg(value, 10, 'g', 6, QLatin1Char(' '));
  } else if (dynamic_cast<VCalendarSegmentItem*>(m_currentHoverItem) != nullptr) {
    prompt = QStringLiteral("Drag vertical line to adjust");
  }
  emit keyboardPromptChanged(prompt);
}

void DaySchedulePlotArea::mousePressEvent(QMouseEvent* event) {
  m_lastScenePos = scenePosOf(*this, *event);
  m_currentItem = nullptr;
  // Without a hovered item keyPressEvent() ignores typing, until the next mouse move finds one
  // again.
  m_currentHoverItem = nullptr;
  m_keyboardInputValue.clear();
  refreshKeyboardPrompt();
  if (DayScheduleScene* scene = dayScheduleScene()) {
    QGraphicsItem* item = scene->segmentOrDividerAt(m_lastScenePos.x(), m_lastScenePos.y(), dayView()->zoom());
    if (auto* segment = dynamic_cast<CalendarSegmentItem*>(item)) {
      segment->m_mouseDown = true;
      m_currentItem = segment;
    } else if (auto* divider = dynamic_cast<VCalendarSegmentItem*>(item)) {
      divider->m_mouseDown = true;
      m_currentItem = divider;
    }
  }
  QGraphicsView::mousePressEvent(event);
}

void DaySchedulePlotArea::dragDivider(VCalendarSegmentItem* divider, double x) {
  const double g = dayView()->snap();
  double c = std::clamp(x, 0.0, daySeconds);
  CalendarSegmentItem* right = divider->m_nextCalendarItem;
  CalendarSegmentItem* left = divider->m_previousCalendarItem;
  // Keeps the divider one snap before the end of the right segment. If that ends at 36,000 and the
  // snap is 3600, dragging to 35,000 gives 32,400.
  if (right != nullptr && (right->m_endTime - g) - x < 1e-10) {
    c = right->m_endTime - g;
  }
  // Tested second, so the left side wins when the two segments together are shorter than two
  // snaps.
  if (left != nullptr && (x - g) - left->scenePos().x() < 1e-10) {
    c = left->scenePos().x() + g;
  }
  // Snapping can undo part of the gap when a neighbour is off the grid: with a left start of 1000
  // and a snap of 3600, c = 4600 becomes 3600, only 2600 from that start.
  c = snapped(c, g);
  // Between neighbours shorter than a snap, a move would put times out of order.
  if ((left != nullptr && c <= left->scenePos().x()) || (right != nullptr && c >= right->m_endTime)) {
    return;
  }
  divider->setTime(c);
}

void DaySchedulePlotArea::mouseMoveEvent(QMouseEvent* event) {
  const QPointF sp = scenePosOf(*this, *event);
  m_currentHoverItem = nullptr;
  m_keyboardInputValue.clear();
  DayScheduleScene* scene = dayScheduleScene();

  // m_currentItem is set by a press and cleared on release, so the first two branches are drags
  // and the last is plain hovering.
  if (auto* segment = dynamic_cast<CalendarSegmentItem*>(m_currentItem)) {
    segment->m_isHovering = true;
    m_currentHoverItem = segment;
    // Key events go to the widget with focus; taking it here lets the user type a value without
    // clicking first.
    setFocus(Qt::OtherFocusReason);
    // Scene y grows downwards, so the fraction is turned over: y = 21,600 gives 1 - 0.25 = 0.75.
    // The clamp holds the value within the view limits when the pointer leaves the plot.
    segment->setValue(std::clamp(1.0 - sp.y() / daySeconds, 0.0, 1.0));
    if (segment->m_nextVCalendarItem != nullptr) {
      // A divider reaches from one segment's line to the other's, so both neighbours must be
      // measured again after the value changes.
      segment->m_nextVCalendarItem->updateLength();
    }
    if (segment->m_previousVCalendarItem != nullptr) {
      segment->m_previousVCalendarItem->updateLength();
    }
  } else if (auto* divider = dynamic_cast<VCalendarSegmentItem*>(m_currentItem)) {
    divider->m_isHovering = true;
    m_currentHoverItem = divider;
    if (divider->m_mouseDown) {
      // Moved items repaint their old and new places themselves.
      dragDivider(divider, sp.x());
    }
  } else if (scene != nullptr) {
    for (CalendarSegmentItem* each : scene->segments()) {
      if (each->m_isHovering) {
        each->m_isHovering = false;
        each->update();
      }
      // Each divider is the next one of the segment to its left, so looking only at that side
      // reaches the whole chain without visiting a divider twice.
      if (VCalendarSegmentItem* divider = each->m_nextVCalendarItem; divider != nullptr && divider->m_isHovering) {
        divider->m_isHovering = false;
        divider->update();
      }
    }
    // The item under the pointer now.
    QGraphicsItem* item = scene->segmentOrDividerAt(sp.x(), sp.y(), dayView()->zoom());
    if (auto* hovered = dynamic_cast<CalendarSegmentItem*>(item)) {
      hovered->m_isHovering = true;
      m_currentHoverItem = hovered;
      setFocus(Qt::OtherFocusReason);
      hovered->update();
    } else if (auto* hoveredDivider = dynamic_cast<VCalendarSegmentItem*>(item)) {
      hoveredDivider->m_isHovering = true;
      m_currentHoverItem = hoveredDivider;
      hoveredDivider->update();
    }
  }
  m_lastScenePos = sp;
  refreshKeyboardPrompt();
  QGraphicsView::mouseMoveEvent(event);
}

void DaySchedulePlotArea::mouseReleaseEvent(QMouseEvent* event) {
  if (DayScheduleScene* scene = dayScheduleScene()) {
    for (CalendarSegmentItem* segment : scene->segments()) {
      segment->m_mouseDown = false;
      if (segment->m_nextVCalendarItem != nullptr) {
        segment->m_nextVCalendarItem->m_mouseDown = false;
      }
    }
  }
  // Comes after the loop over the items, because a listener may cause a rebuild that deletes them.
  announce();
  m_currentItem = nullptr;
  QGraphicsView::mouseReleaseEvent(event);
}

void DaySchedulePlotArea::mouseDoubleClickEvent(QMouseEvent* event) {
  DayScheduleScene* scene = dayScheduleScene();
  const QPointF sp = scenePosOf(*this, *event);
  QGraphicsItem* item = scene != nullptr ? scene->segmentOrDividerAt(sp.x(), sp.y(), dayView()->zoom()) : nullptr;
  m_currentHoverItem = nullptr;
  m_keyboardInputValue.clear();
  refreshKeyboardPrompt();
  if (item == nullptr) {
    return;
  }
  if (dynamic_cast<CalendarSegmentItem*>(item) != nullptr) {
    // At the hourly zoom a double-click at 9:20 cuts at 9:00, while one at exactly 9:30 cuts
    // there.
    scene->splitSegment(snapped(std::clamp(sp.x(), 0.0, daySeconds), dayView()->snap()));
  } else if (auto* divider = dynamic_cast<VCalendarSegmentItem*>(item)) {
    // Removing a divider joins its two segments: the left one keeps its value and takes over the
    // right one's end and following divider. Segments 0-8, 8-18 and 18-24 h joined at 8 h become
    // 0-18 and 18-24 h.
    CalendarSegmentItem* left = divider->m_previousCalendarItem;
    CalendarSegmentItem* right = divider->m_nextCalendarItem;
    if (right != nullptr && right->m_nextVCalendarItem != nullptr) {
      VCalendarSegmentItem* next = right->m_nextVCalendarItem;
      left->m_nextVCalendarItem = next;
      next->m_previousCalendarItem = left;
      // Its left end is now on the line of another segment, so the length differs.
      next->updateLength();
    } else {
      left->m_nextVCalendarItem = nullptr;
    }
    left->setEndTime(right != nullptr ? right->m_endTime : daySeconds);
    // The hover pointer was cleared above, so this is the plot area's last pointer that could name
    // an item about to be deleted.
    if (m_currentItem == right || m_currentItem == divider) {
      m_currentItem = nullptr;
    }
    // Deleted only after the chain has been linked past both items and the end time read from the
    // right one. Deleting a graphics item also takes it out of its scene.
    delete right;
    delete divider;
  }
  event->accept();
  announce();
}

void DaySchedulePlotArea::keyPressEvent(QKeyEvent* event) {
  auto* segment = dynamic_cast<CalendarSegmentItem*>(m_currentHoverItem);
  if (segment == nullptr) {
    return;
  }
  const int key = event->key();
  // While the mouse button is down on the segment, Enter does not set a value, so it cannot
  // interfere with a drag.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !segment->m_mouseDown) {
    bool converted = false;
    const double value = m_keyboardInputValue.toDouble(&converted);
    // Enter with nothing typed, or with just a minus sign or a point, leaves the segment as it is.
    if (!converted) {
      return;
    }
    const double lower = dayView()->lowerViewLimit();
    const double upper = dayView()->upperViewLimit();
    // The reverse of the prompt's calculation: 15 between view limits of 10 and 30 gives 5 / 20 =
    // 0.25.
    segment->setValue((value - lower) / viewRange(lower, upper));
    for (VCalendarSegmentItem* divider : {segment->m_previousVCalendarItem, segment->m_nextVCalendarItem}) {
      if (divider != nullptr) {
        divider->updateLength();
      }
    }
    segment->m_isHovering = false;
    // Ends the hover, so further typing has no effect until the mouse moves over a segment again.
    m_currentHoverItem = nullptr;
    m_keyboardInputValue.clear();
    refreshKeyboardPrompt();
    announce();
    return;
  }
  if (key == Qt::Key_Minus) {
    // A minus sign can only stand first, so it starts the number afresh: typing 12 and then a
    // minus leaves just the minus.
    m_keyboardInputValue = event->text();
  } else if (key == Qt::Key_Backspace) {
    m_keyboardInputValue.chop(1);
  } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    m_keyboardInputValue += event->text();
  } else if (key == Qt::Key_Period) {
    // A second decimal point would make the text unreadable as a number, so it is dropped.
    if (m_keyboardInputValue.contains(QLatin1Char('.'))) {
      return;
    }
    m_keyboardInputValue += event->text();
  }
  refreshKeyboardPrompt();
}

// ---- DayScheduleOverview -------------------------------------------------

DayScheduleOverview::DayScheduleOverview(ScheduleDayView* scheduleDayView)
  : QWidget(scheduleDayView), m_scheduleDayView(scheduleDayView) {
  m_graphicsView = new QGraphicsView(this);
  m_focusWindow = new QWidget(this);
  m_graphicsView->move(0, 0);
  m_graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Sharing the scene makes edits in the plot appear here without any copying.
  m_graphicsView->setScene(scheduleDayView->dayScheduleScene());
  // The strip takes the drags itself.
  m_graphicsView->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_focusWindow->setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedHeight(100);
  m_focusWindow->setStyleSheet(QStringLiteral("QWidget { border: 1px solid black; }"));
  m_focusWindow->setAttribute(Qt::WA_StyledBackground);
  connect(scheduleDayView, &ScheduleDayView::zoomChanged, this, &DayScheduleOverview::onZoomChange);
  QTimer::singleShot(0, this, &DayScheduleOverview::fitInView);
  updateWindow();
}

void DayScheduleOverview::fitInView() {
  m_graphicsView->fitInView(QRectF(0, 0, daySeconds, daySeconds), Qt::IgnoreAspectRatio);
}

void DayScheduleOverview::resizeEvent(QResizeEvent* event) {
  m_graphicsView->resize(event->size());
  fitInView();
  updateWindow();
}

void DayScheduleOverview::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fitInView();
  updateWindow();
}

void DayScheduleOverview::onZoomChange(double /*newZoom*/) {
  updateWindow();
}

void DayScheduleOverview::updateWindow() {
  // The strip's width stands for the whole day. At 1,200 pixels and zoom 4, a start of 21,600 puts
  // the frame at x = 300 with a width of 299.
  m_focusWindow->move(static_cast<int>(width() * m_scheduleDayView->focusStartTime() / daySeconds), m_focusWindow->y());
  m_focusWindow->resize(static_cast<int>(width() / m_scheduleDayView->zoom() - 1.0), 99);
}

void DayScheduleOverview::mousePressEvent(QMouseEvent* event) {
  // Turns pixels into seconds of the day: on a strip 1,200 pixels wide, one pixel is 72 seconds.
  const double t = daySeconds / width() * event->position().x();
  const double start = m_scheduleDayView->focusStartTime();
  // Only a press inside the visible window starts a drag; elsewhere the window stays where it is.
  if (start <= t && t <= start + daySeconds / m_scheduleDayView->zoom()) {
    m_isMouseDown = true;
    m_lastMousePos = t;
    event->accept();
  }
}

void DayScheduleOverview::mouseMoveEvent(QMouseEvent* event) {
  const double t = daySeconds / width() * event->position().x();
  if (m_isMouseDown) {
    // Moves the window by the distance since the last event, so it does not jump to the pointer.
    // The clamp keeps it within the day; at zoom 1 the upper bound is 0, so it cannot move at all.
    const double s = std::clamp(m_scheduleDayView->focusStartTime() + t - m_lastMousePos, 0.0,
                                daySeconds - daySeconds / m_scheduleDayView->zoom());
    m_scheduleDayView->setFocusStartTime(s);
    // A new start time must reach three places: the frame on the strip, the part of the scene in
    // the plot and the time labels the editor paints.
    updateWindow();
    m_scheduleDayView->scheduleDayEditor()->fitInView();
    m_scheduleDayView->scheduleDayEditor()->update();
    event->accept();
  }
  // Kept up to date even where the clamp stopped the window, so it moves again as soon as the
  // pointer turns back.
  m_lastMousePos = t;
}

void DayScheduleOverview::mouseReleaseEvent(QMouseEvent* event) {
  m_isMouseDown = false;
  m_lastMousePos = 0.0;
  event->accept();
}

}  // namespace vantora
