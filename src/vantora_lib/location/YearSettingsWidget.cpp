/*
 * Shows a model's year and daylight-saving settings and passes the user's edits on as signals.
 * Model notifications do not touch the controls directly: they set a dirty flag and queue refresh,
 * which reads the model again from the event loop and fills the controls with their signals
 * blocked. User edits go the opposite way, from a control through a small handler or a direct
 * signal-to-signal connection to the outside, and come back when the model reports the change. The
 * start and end rules use the same row structure and helpers.
 */
#include "YearSettingsWidget.hpp"

#include <vantora_lib/document/VTAppBase.hpp>

#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>

#include <roriruveru/model/site/RunPeriodControlDaylightSavingTime.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/core/data/Calendar.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>
#include <roriruveru/core/time/Date.hpp>

#include <QButtonGroup>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace vantora {

namespace {

  // Both ends are in the list, which makes 201 entries. The row of a year is the year minus
  // kFirstYear, and the calendar year handlers rely on that.
  constexpr int kFirstYear = 1900;
  constexpr int kLastYear = 2100;

  QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("H2"));
    return label;
  }

  bool isDaylightSavingType(const IddObjectType& type) {
    return type == IddObjectType(IddObjectType::VT_RunPeriodControl_DaylightSavingTime);
  }

}  // namespace

// The order matters: refresh uses a position in validDayofWeekforStartDayValues() as the row in
// this list, so the two must stay aligned.
QStringList YearSettingsWidget::firstDayOfYearChoices() {
  return {tr("Sunday"), tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"),
          tr("Friday"), tr("Saturday"), tr("UseWeatherFile")};
}

// A row plus one is the occurrence number, so "First" is 1 and "Last" is 5. showRule and
// emitDayWeekMonth convert between the two.
QStringList YearSettingsWidget::weekOfMonthChoices() {
  return {tr("First"), tr("Second"), tr("Third"), tr("Fourth"), tr("Last")};
}

// Sunday must stay first: the row is used unchanged as the DayOfWeek value, with Sunday as 0.
QStringList YearSettingsWidget::dayOfWeekChoices() {
  return {tr("Sunday"), tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"), tr("Saturday")};
}

// A row plus one is the month number, so April is row 3 and month 4.
QStringList YearSettingsWidget::monthOfYearChoices() {
  return {tr("January"), tr("February"), tr("March"),     tr("April"),   tr("May"),      tr("June"),
          tr("July"),    tr("August"),   tr("September"), tr("October"), tr("November"), tr("December")};
}

YearSettingsWidget::YearSettingsWidget(const model::Model& model, QWidget* parent)
  : QWidget(parent), m_model(model), m_yearDescription(model.getUniqueModelObject<model::YearDescription>()) {
  auto* mainLayout = new QVBoxLayout(this);
  mainLayout->setContentsMargins(10, 10, 10, 10);
  mainLayout->setSpacing(10);

  mainLayout->addWidget(heading(tr("Select Year by:")));

  auto* yearGrid = new QGridLayout();
  yearGrid->setContentsMargins(20, 10, 10, 0);
  yearGrid->setSpacing(10);
  m_calendarYearButton = new QRadioButton(tr("Calendar Year"), this);
  yearGrid->addWidget(m_calendarYearButton, 0, 0);
  m_calendarYearEdit = new VTComboBox2();
  m_calendarYearEdit->setObjectName(QStringLiteral("CalendarYear"));
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    m_calendarYearEdit->addItem(QString::number(year));
  }
  // Row 100 is the year 2000. It is chosen before the connection below, so building the panel
  // announces no year.
  m_calendarYearEdit->setCurrentIndex(2000 - kFirstYear);
  connect(m_calendarYearEdit, &QComboBox::currentIndexChanged, this, &YearSettingsWidget::onCalendarYearChanged);
  yearGrid->addWidget(m_calendarYearEdit, 0, 1);
  m_calendarYearButton->setObjectName(QStringLiteral("CalendarYearButton"));
  // Qt emits clicked for a user's click but not for setChecked, so refresh can set the radio
  // buttons without setting off these handlers.
  connect(m_calendarYearButton, &QRadioButton::clicked, this, &YearSettingsWidget::onCalendarYearButtonClicked);

  m_firstDayOfYearButton = new QRadioButton(tr("First Day of Year"), this);
  yearGrid->addWidget(m_firstDayOfYearButton, 1, 0);
  m_firstDayOfYearButton->setObjectName(QStringLiteral("FirstDayOfYearButton"));
  connect(m_firstDayOfYearButton, &QRadioButton::clicked, this, &YearSettingsWidget::onFirstDayofYearClicked);
  m_firstDayOfYearEdit = new VTComboBox2();
  m_firstDayOfYearEdit->setObjectName(QStringLiteral("FirstDayOfYear"));
  m_firstDayOfYearEdit->addItems(firstDayOfYearChoices());
  // Connected after the items are added, because filling an empty combo box selects its first
  // entry and would send that out as a choice.
  connect(m_firstDayOfYearEdit, &QComboBox::currentTextChanged, this, &YearSettingsWidget::firstDayofYearSelected);
  yearGrid->addWidget(m_firstDayOfYearEdit, 1, 1);
  yearGrid->setColumnStretch(2, 10);
  mainLayout->addLayout(yearGrid);

  // The radio buttons of the panel share this widget as parent, and Qt would otherwise treat them
  // as one exclusive set. This group and the one in buildRuleRow keep the year choice, the start
  // rule and the end rule independent.
  auto* yearGroup = new QButtonGroup(this);
  yearGroup->addButton(m_calendarYearButton);
  yearGroup->addButton(m_firstDayOfYearButton);

  auto* line = new QFrame();
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  mainLayout->addWidget(line);

  auto* dstRow = new QHBoxLayout();
  dstRow->setContentsMargins(0, 0, 0, 0);
  dstRow->setSpacing(10);
  dstRow->addWidget(heading(tr("Daylight Savings Time:")));
  m_dstOnOffButton = new VTSwitch2();
  // The click is forwarded as it is. The rule rows are enabled or disabled later, by refresh, once
  // the object has been added or removed.
  connect(m_dstOnOffButton, &QPushButton::clicked, this, &YearSettingsWidget::daylightSavingTimeClicked);
  dstRow->addWidget(m_dstOnOffButton);
  dstRow->addStretch();
  mainLayout->addLayout(dstRow);

  auto* ruleGrid = new QGridLayout();
  ruleGrid->setContentsMargins(20, 10, 10, 10);
  ruleGrid->setSpacing(10);
  // Each row block takes three grid rows, so the start rule fills 0 to 2 and the end rule 3 to 5.
  // The dates are starting values that stay until a by-date rule is read from the model; if the
  // user switches a weekday rule to "Define by Date" before that, this date is what gets sent.
  m_start = buildRuleRow(ruleGrid, 0, tr("Starts"), QDate(2009, 4, 1));
  m_end = buildRuleRow(ruleGrid, 3, tr("Ends"), QDate(2009, 10, 1));
  nameRuleRow(m_start, QStringLiteral("DstStart"));
  nameRuleRow(m_end, QStringLiteral("DstEnd"));
  ruleGrid->setColumnStretch(4, 10);
  mainLayout->addLayout(ruleGrid);
  mainLayout->addStretch();

  connect(m_start.byWeekday, &QRadioButton::clicked, this, &YearSettingsWidget::onDefineStartByDayWeekMonthClicked);
  connect(m_start.byDate, &QRadioButton::clicked, this, &YearSettingsWidget::onDefineStartByDateClicked);
  connect(m_end.byWeekday, &QRadioButton::clicked, this, &YearSettingsWidget::onDefineEndByDayWeekMonthClicked);
  connect(m_end.byDate, &QRadioButton::clicked, this, &YearSettingsWidget::onDefineEndByDateClicked);

  // refresh returns at once when the flag is clear, so it must be set for the first fill to
  // happen. That fill runs from the event loop, after the constructor has finished.
  m_dirty = true;
  QTimer::singleShot(0, this, &YearSettingsWidget::refresh);

  m_yearDescription->getImpl()->onChange.connect<&YearSettingsWidget::scheduleRefresh>(this);
  // A daylight-saving object that is already there is watched as well as one
  // added later, so that its changes from elsewhere show too.
  if (auto dst = model::firstDaylightSavingTime(m_model)) {
    dst->getImpl()->onChange.connect<&YearSettingsWidget::scheduleRefresh>(this);
  }
  if (auto* app = VTAppBase::instance()) {
    // Queued, so the slot runs from the event loop and not in the middle of the code that adds the
    // object.
    connect(app, &VTAppBase::workspaceObjectAddedPtr, this, &YearSettingsWidget::onWorkspaceObjectAdd,
            Qt::QueuedConnection);
  }
  m_model.getImpl()->removeWorkspaceObjectPtr.connect<&YearSettingsWidget::onWorkspaceObjectRemove>(this);

  // These connections come after buildRuleRow has filled the lists and set the dates, so the
  // initial contents are not reported as edits. The date edits are wired straight to the outgoing
  // signals; the combo boxes need a handler because a weekday rule is made of three values.
  for (RuleRow* row : {&m_start, &m_end}) {
    const bool start = row == &m_start;
    for (VTComboBox2* choice : {row->week, row->day, row->month}) {
      connect(choice, &QComboBox::currentTextChanged, this,
              start ? &YearSettingsWidget::onDstStartDayWeekMonthChanged
                    : &YearSettingsWidget::onDstEndDayWeekMonthChanged);
    }
    connect(row->date, &QDateEdit::dateChanged, this,
            start ? &YearSettingsWidget::dstStartDateChanged : &YearSettingsWidget::dstEndDateChanged);
  }
}

YearSettingsWidget::~YearSettingsWidget() {
  // Drops the Nano connections to the model and its objects, which may live longer than this
  // widget. Qt ends its own connections when the QObject is destroyed.
  disconnectAllSignals();
}

// Builds the controls of one rule and returns pointers to them. The combo boxes, date edit and
// heading are created without a parent; they become children of this widget when the constructor
// adds the grid to the main layout.
YearSettingsWidget::RuleRow YearSettingsWidget::buildRuleRow(QGridLayout* grid, int firstRow, const QString& text,
                                                             const QDate& initialDate) {
  RuleRow row;
  grid->addWidget(heading(text), firstRow, 0);
  row.byWeekday = new QRadioButton(tr("Define by Day of The Week And Month"), this);
  grid->addWidget(row.byWeekday, firstRow + 1, 0);
  row.week = new VTComboBox2();
  row.day = new VTComboBox2();
  row.month = new VTComboBox2();
  row.week->addItems(weekOfMonthChoices());
  row.day->addItems(dayOfWeekChoices());
  row.month->addItems(monthOfYearChoices());
  grid->addWidget(row.week, firstRow + 1, 1);
  grid->addWidget(row.day, firstRow + 1, 2);
  grid->addWidget(row.month, firstRow + 1, 3);
  row.byDate = new QRadioButton(tr("Define by Date"), this);
  grid->addWidget(row.byDate, firstRow + 2, 0);
  row.date = new QDateEdit(initialDate);
  row.date->setCalendarPopup(true);
  grid->addWidget(row.date, firstRow + 2, 1);
  // By date is the mode until refresh has read the model.
  row.byDate->setChecked(true);

  auto* group = new QButtonGroup(this);
  group->addButton(row.byWeekday);
  group->addButton(row.byDate);
  return row;
}

void YearSettingsWidget::nameRuleRow(RuleRow& row, const QString& prefix) {
  row.byWeekday->setObjectName(prefix + QStringLiteral("ByWeekday"));
  row.week->setObjectName(prefix + QStringLiteral("Week"));
  row.day->setObjectName(prefix + QStringLiteral("Day"));
  row.month->setObjectName(prefix + QStringLiteral("Month"));
  row.byDate->setObjectName(prefix + QStringLiteral("ByDate"));
  row.date->setObjectName(prefix + QStringLiteral("Date"));
}

// Several changes in one turn of the event loop lead to one update. Three changes queue three
// calls, the first of which fills the controls and clears the flag, while the other two return
// early.
void YearSettingsWidget::scheduleRefresh() {
  m_dirty = true;
  QTimer::singleShot(0, this, &YearSettingsWidget::refresh);
}

// Covers the rule editors of both rows, but not the two year combo boxes, which refresh guards
// separately. blockSignals sets a flag and does not count, so a nested pair of calls would unblock
// too early.
void YearSettingsWidget::blockRuleSignals(bool block) {
  for (RuleRow* row : {&m_start, &m_end}) {
    row->week->blockSignals(block);
    row->day->blockSignals(block);
    row->month->blockSignals(block);
    row->date->blockSignals(block);
  }
}

// Copies the model's state into the controls. Signals must stay blocked while values are set, or
// showing a value would leave the widget as though the user had chosen it.
void YearSettingsWidget::refresh() {
  if (!m_dirty) {
    return;
  }
  blockRuleSignals(true);

  // A stored calendar year takes precedence; the first weekday is shown when there is none. The
  // combo box of the other mode is disabled but keeps its last entry.
  if (const auto year = m_yearDescription->calendarYear()) {
    m_calendarYearButton->setChecked(true);
    // A year outside the list shows no entry rather than the one shown before.
    const int index = m_calendarYearEdit->findText(QString::number(*year), Qt::MatchExactly | Qt::MatchCaseSensitive);
    {
      const QSignalBlocker blocker(m_calendarYearEdit);
      m_calendarYearEdit->setCurrentIndex(index);
    }
    m_calendarYearEdit->setEnabled(true);
    m_firstDayOfYearEdit->setEnabled(false);
  } else {
    m_firstDayOfYearButton->setChecked(true);
    m_calendarYearEdit->setEnabled(false);
    const std::string stored = m_yearDescription->dayofWeekforStartDay();
    const auto values = model::YearDescription::validDayofWeekforStartDayValues();
    int index = 0;
    // Finds the stored day's position in the SDK's list. Without a match the loop ends at the
    // list's size; with eight entries on both sides that is 8, which fails the count check below
    // and clears the selection through -1.
    while (index < static_cast<int>(values.size()) && !istringEqual(values[index], stored)) {
      ++index;
    }
    {
      const QSignalBlocker blocker(m_firstDayOfYearEdit);
      m_firstDayOfYearEdit->setCurrentIndex(index < m_firstDayOfYearEdit->count() ? index : -1);
    }
    m_firstDayOfYearEdit->setEnabled(true);
  }

  if (const auto dst = model::firstDaylightSavingTime(m_model)) {
    m_dstOnOffButton->setChecked(true);
    // Both mode buttons become available here, while showRule decides which editors of the row can
    // be used.
    for (RuleRow* row : {&m_start, &m_end}) {
      row->byWeekday->setEnabled(true);
      row->byDate->setEnabled(true);
    }
    showRule(m_start, dst->startDate(), dst->startNthDayOfWeekInMonth());
    showRule(m_end, dst->endDate(), dst->endNthDayOfWeekInMonth());
  } else {
    m_dstOnOffButton->setChecked(false);
    // Without a daylight-saving object the rows are greyed out but keep the values they last
    // showed.
    for (RuleRow* row : {&m_start, &m_end}) {
      row->byWeekday->setEnabled(false);
      row->byDate->setEnabled(false);
      row->week->setEnabled(false);
      row->day->setEnabled(false);
      row->month->setEnabled(false);
      row->date->setEnabled(false);
    }
  }

  blockRuleSignals(false);
  m_dirty = false;
}

void YearSettingsWidget::enableMode(RuleRow& row, bool byWeekday) {
  row.week->setEnabled(byWeekday);
  row.day->setEnabled(byWeekday);
  row.month->setEnabled(byWeekday);
  row.date->setEnabled(!byWeekday);
}

// The presence of nth decides the mode: with it the rule is a weekday of a month, without it a
// fixed date. For the second Sunday in March the rows become 1, 0 and 2. The editors of the unused
// mode keep their old values. Call it with the rule signals blocked, since it sets up to three
// combo boxes one after another.
void YearSettingsWidget::showRule(RuleRow& row, const Date& date, std::optional<NthDayOfWeekInMonth> nth) {
  enableMode(row, nth.has_value());
  if (nth) {
    row.byWeekday->setChecked(true);
    row.week->setCurrentIndex(static_cast<int>(nth->value()) - 1);
    row.day->setCurrentIndex(static_cast<int>(date.dayOfWeek().value()));
    row.month->setCurrentIndex(month(date.monthOfYear()) - 1);
  } else {
    row.byDate->setChecked(true);
    row.date->setDate(QDate(date.year(), month(date.monthOfYear()), static_cast<int>(date.dayOfMonth())));
  }
}

// Turns the row back into a year, so row 109 is 2009.
void YearSettingsWidget::onCalendarYearChanged(int index) {
  emit calendarYearSelected(kFirstYear + index);
}

// Choosing the mode sends the year already shown, so the click alone is enough to set it. The
// combo box is not enabled here; refresh does that when the model reports a calendar year.
void YearSettingsWidget::onCalendarYearButtonClicked() {
  emit calendarYearSelected(kFirstYear + m_calendarYearEdit->currentIndex());
}

void YearSettingsWidget::onFirstDayofYearClicked() {
  emit firstDayofYearSelected(m_firstDayOfYearEdit->currentText());
}

// Starts watching a daylight-saving object added after construction, so that its later edits also
// lead to a refresh. A null pointer or an object of another type is ignored.
void YearSettingsWidget::onWorkspaceObjectAdd(std::shared_ptr<detail::WorkspaceObject_Impl> wo,
                                              IddObjectType /*type*/, UUID /*uuid*/) {
  if (wo && isDaylightSavingType(wo->iddObject().type())) {
    wo->onChange.connect<&YearSettingsWidget::scheduleRefresh>(this);
    scheduleRefresh();
  }
}

void YearSettingsWidget::onWorkspaceObjectRemove(std::shared_ptr<detail::WorkspaceObject_Impl> wo,
                                                 IddObjectType /*type*/, UUID /*uuid*/) {
  if (wo && isDaylightSavingType(wo->iddObject().type())) {
    // The model is not read during the notification, only when the queued refresh runs.
    scheduleRefresh();
  }
}

// Sends the complete rule even if one box changed. Rows 1, 6 and 2 (Second, Saturday, March) go
// out as 2, 6 and 3: week and month count from one, the day from zero.
void YearSettingsWidget::emitDayWeekMonth(const RuleRow& row, bool start) {
  const NthDayOfWeekInMonth week(row.week->currentIndex() + 1);
  const DayOfWeek day(row.day->currentIndex());
  const MonthOfYear monthOfYear(row.month->currentIndex() + 1);
  const int weekValue = static_cast<int>(week.value());
  const int dayValue = static_cast<int>(day.value());
  const int monthValue = static_cast<int>(monthOfYear.value());
  if (start) {
    emit dstStartDayOfWeekAndMonthChanged(weekValue, dayValue, monthValue);
  } else {
    emit dstEndDayOfWeekAndMonthChanged(weekValue, dayValue, monthValue);
  }
}

void YearSettingsWidget::onDstStartDayWeekMonthChanged() {
  emitDayWeekMonth(m_start, true);
}

void YearSettingsWidget::onDstEndDayWeekMonthChanged() {
  emitDayWeekMonth(m_end, false);
}

// Switches the editors at once, without waiting for the model, then sends the row's present
// choices so that the click already defines a rule.
void YearSettingsWidget::onDefineStartByDayWeekMonthClicked() {
  enableMode(m_start, true);
  onDstStartDayWeekMonthChanged();
}

void YearSettingsWidget::onDefineEndByDayWeekMonthClicked() {
  enableMode(m_end, true);
  onDstEndDayWeekMonthChanged();
}

// Sends the date on show, so the mode change takes effect even if the user does not edit the date.
void YearSettingsWidget::onDefineStartByDateClicked() {
  enableMode(m_start, false);
  emit dstStartDateChanged(m_start.date->date());
}

void YearSettingsWidget::onDefineEndByDateClicked() {
  enableMode(m_end, false);
  emit dstEndDateChanged(m_end.date->date());
}

}  // namespace vantora
