/*
 * Shows one year of a schedule as twelve stacked calendars whose day cells are coloured by the
 * rule active on that day. The constructor computes the list of rule indices and builds the views.
 * Later, a change to a watched rule or to the year description marks the list dirty and queues a
 * refresh on the event loop, which recomputes the list and sets the months to the current year
 * again. Cells look up their index in the list when they paint. A null ruleset still gives a
 * calendar, for today's year and without rules.
 */
#include "YearOverview.hpp"

#include "SchedulePalette.hpp"

#include "../document/VTAppBase.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/core/data/Calendar.hpp>
#include <roriruveru/core/time/Date.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace vantora {

YearOverview::YearOverview(const model::ScheduleRuleset& scheduleRuleset, QWidget* parent)
  : QWidget(parent), m_scheduleRuleset(scheduleRuleset) {
  // The views have no month yet, so their own refresh would do nothing; setMonth in the loop below
  // gives them one. Adding them to the grid there also moves them from this widget to the scrolled
  // one.
  for (auto& monthView : m_monthViews) {
    monthView = new MonthView(this);
  }
  computeActiveRuleIndices();

  auto* mainLayout = new QVBoxLayout();
  mainLayout->setContentsMargins(0, 0, 0, 0);
  setLayout(mainLayout);
  auto* scrollArea = new QScrollArea();
  scrollArea->setFrameStyle(QFrame::NoFrame);
  scrollArea->setWidgetResizable(true);
  scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mainLayout->addWidget(scrollArea);

  auto* scrollWidget = new QWidget();
  auto* scrollLayout = new QVBoxLayout();
  scrollLayout->setContentsMargins(0, 0, 0, 0);
  scrollWidget->setLayout(scrollLayout);
  auto* grid = new QGridLayout();
  grid->setContentsMargins(0, 0, 0, 0);
  scrollLayout->addLayout(grid);
  // The stretch takes the spare height, so the months stay together at the top.
  scrollLayout->addStretch(10);
  for (int month = 1; month <= 12; ++month) {
    MonthView* view = monthView(month);
    view->setMonth(month);
    grid->addWidget(view, month - 1, 0);
  }
  // Qt needs the layout to be in place before setWidget, or the scrolled content stays invisible.
  scrollArea->setWidget(scrollWidget);

  // Queued, so onModelAdd runs from the event loop, after the code that added the object has
  // returned there.
  if (auto* application = VTAppBase::instance()) {
    connect(application, &VTAppBase::workspaceObjectAddedPtr, this, &YearOverview::onModelAdd, Qt::QueuedConnection);
  }
  if (!m_scheduleRuleset.handle().isNull()) {
    for (const auto& rule : m_scheduleRuleset.scheduleRules()) {
      watchRule(rule);
    }
    const auto yearDescription = m_scheduleRuleset.model().getUniqueModelObject<model::YearDescription>();
    yearDescription.getImpl()->onChange.connect<&YearOverview::scheduleRefresh>(this);
  }
  // m_dirty is still false here, so this only asks for a repaint; the indices were computed above.
  refresh();
}

int YearOverview::year() const {
  if (m_scheduleRuleset.handle().isNull()) {
    return QDate::currentDate().year();
  }
  return m_scheduleRuleset.model().getUniqueModelObject<model::YearDescription>().assumedYear();
}

void YearOverview::watchRule(const model::ScheduleRule& rule) {
  rule.getImpl()->onChange.connect<&YearOverview::scheduleRefresh>(this);
  // A rule that leaves changes the year too.
  rule.getImpl()->onRemoveFromWorkspace.connect<&YearOverview::scheduleRefreshOnRemoval>(this);
}

// Entry 0 stands for January 1, which is the offset paintCell relies on. With a null ruleset the
// list stays empty and every day counts as having no rule.
void YearOverview::computeActiveRuleIndices() {
  m_activeRuleIndices.clear();
  if (!m_scheduleRuleset.handle().isNull()) {
    const int y = year();
    const auto indices = m_scheduleRuleset.getActiveRuleIndices(Date(MonthOfYear::Jan, 1, y), Date(MonthOfYear::Dec, 31, y));
    m_activeRuleIndices.assign(indices.begin(), indices.end());
  }
  ++m_recomputeCount;
  m_dirty = false;
}

// The dirty flag makes repeated calls cheap. If five changes queue five timers, the first call
// recomputes and clears the flag, and the other four only call update().
void YearOverview::refresh() {
  if (m_dirty) {
    computeActiveRuleIndices();
    for (auto* view : m_monthViews) {
      view->refresh();
    }
  }
  update();
}

void YearOverview::scheduleRefresh() {
  m_dirty = true;
  // The widget is the timer's context object, so a pending refresh is dropped if the widget is
  // destroyed first.
  QTimer::singleShot(0, this, &YearOverview::refresh);
}

void YearOverview::scheduleRefreshOnRemoval(const Handle& /*handle*/) {
  scheduleRefresh();
}

void YearOverview::onModelAdd(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> /*wPtr*/,
                              const vantora::IddObjectType& /*type*/, const vantora::UUID& uuid) {
  if (m_scheduleRuleset.handle().isNull()) {
    return;
  }
  // Looked up by id in this ruleset's own model, so other object types, and objects that are gone
  // by now, give nothing. Rules of other rulesets are not watched.
  if (auto rule = m_scheduleRuleset.model().getModelObject<model::ScheduleRule>(uuid)) {
    if (rule->scheduleRuleset().handle() == m_scheduleRuleset.handle()) {
      watchRule(*rule);
    }
  }
}

// ---- MonthView -----------------------------------------------------------

MonthView::MonthView(YearOverview* yearOverview) : QWidget(yearOverview), m_yearOverview(yearOverview) {
  m_calendar = new ScheduleCalendarWidget(this);

  auto* layout = new QVBoxLayout();
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setLayout(layout);
  m_monthLabel = new QLabel(QStringLiteral("January"));
  m_monthLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  layout->addWidget(m_monthLabel);
  layout->addSpacing(5);
  layout->addWidget(m_calendar);
  auto* line = new QFrame();
  line->setFrameShape(QFrame::HLine);
  line->setFixedHeight(1);
  layout->addWidget(line);

  m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  m_calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
  m_calendar->setNavigationBarVisible(false);
  m_calendar->setSelectionMode(QCalendarWidget::NoSelection);
}

void MonthView::setMonth(int month) {
  const MonthOfYear monthOfYear = vantora::monthOfYear(month);
  if (month < 1 || month > 12) {
    throw std::runtime_error("Invalid domain for Vantora Enum MonthOfYear");
  }
  // Stored only after the range check, so a rejected month leaves the previous one in place.
  m_month = month;
  m_monthLabel->setText(QString::fromStdString(monthOfYear.valueName()));
  refresh();
}

void MonthView::refresh() {
  // Zero means that setMonth has not run yet, and no valid date could be built from it.
  if (m_month < 1) {
    return;
  }
  const int y = m_yearOverview->year();
  const QDate first(y, m_month, 1);
  // The range is exactly one month: for February 2024 it runs from the 1st to the 29th. The year
  // is read anew on every refresh, so a changed assumed year moves the page too.
  m_calendar->setMinimumDate(first);
  m_calendar->setMaximumDate(QDate(y, m_month, first.daysInMonth()));
  m_calendar->setCurrentPage(y, m_month);
  m_calendar->update();
  update();
}

// ---- ScheduleCalendarWidget ----------------------------------------------

ScheduleCalendarWidget::ScheduleCalendarWidget(MonthView* monthView) : QCalendarWidget(monthView), m_monthView(monthView) {}

void ScheduleCalendarWidget::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
  QFont font = painter->font();
  font.setPixelSize(12);
  painter->setFont(font);
  const QColor grey(230, 230, 230, 255);
  painter->setBrush(QBrush(grey, Qt::SolidPattern));
  // A calendar page also has cells for days of the neighbouring months. They are painted plain
  // grey, without a number.
  if (date.month() != m_monthView->month()) {
    painter->fillRect(rect, grey);
    return;
  }
  const auto& indices = m_monthView->yearOverview()->activeRuleIndices();
  // dayOfYear counts from 1 and the list from 0: February 1 is day 32 and reads entry 31.
  const auto dayIndex = static_cast<std::size_t>(date.dayOfYear() - 1);
  // A short list never reads past its end: those days have no rule.
  const int index = dayIndex < indices.size() ? indices[dayIndex] : -1;
  painter->fillRect(rect, QBrush(ruleColor(index), Qt::SolidPattern));
  painter->drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(date.day()));
}

}  // namespace vantora
