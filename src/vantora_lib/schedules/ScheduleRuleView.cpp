/*
 * Builds the pages of the schedule editor: the ruleset's name alone, one rule, the default day, a
 * special day, and the form that creates a profile. Each page is headed by a
 * ScheduleRulesetNameWidget, and the day pages embed a ScheduleDayView. Names and weekday boxes
 * are bound straight to model objects, whereas date edits, removal and additions leave as signals
 * that are passed on to the SchedulesView. On the rule page, model changes come back through
 * onChange to scheduleRefresh, and refresh then rewrites the dates on a later turn of the event
 * loop.
 */
#include "ScheduleRuleView.hpp"

#include "DayScheduleScene.hpp"
#include "SchedulePalette.hpp"
#include "ScheduleDayView.hpp"
#include "SchedulesView.hpp"
#include "YearOverview.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <boost/assert.hpp>

namespace vantora {

namespace {

  // The label is made without a parent; the layout it is added to gives it one, and with it an
  // owner.
  QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("H2"));
    return label;
  }

  // The object name and the selector in the style sheet must match, or the line is not painted.
  // Selecting by name also keeps the colour off other widgets.
  QWidget* verticalLine() {
    auto* line = new QWidget();
    line->setObjectName(QStringLiteral("VLine"));
    line->setStyleSheet(QStringLiteral("QWidget#VLine { background: #445051;}"));
    line->setFixedWidth(2);
    return line;
  }

  // The page's day profile under a heading, indented like the plot.
  void addDayProfile(QVBoxLayout* layout, const QString& title) {
    // Adds the heading only. The caller must add the ScheduleDayView to the same column straight
    // afterwards for the two to belong together.
    auto* row = new QHBoxLayout();
    row->setContentsMargins(60, 0, 0, 10);
    row->addWidget(heading(title));
    layout->addLayout(row);
  }

  // A day-profile page: a column headed by the ruleset's name, with room on
  // the right; the page's layout is the row.
  QVBoxLayout* pageColumn(QWidget* page, const model::ScheduleRuleset& ruleset) {
    auto* mainLayout = new QHBoxLayout();
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    // The layout is installed before anything is added, so the widgets become children of the
    // page. Callers cast page->layout() back to QHBoxLayout to append the year overview, so the
    // type used here must stay the same.
    page->setLayout(mainLayout);
    auto* column = new QVBoxLayout();
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(10);
    mainLayout->addLayout(column, 100);
    column->addWidget(new ScheduleRulesetNameWidget(ruleset));
    return column;
  }

  // Keeps the date's own year, which matters because the date edits are limited to a single year
  // although they do not show it.
  QDate toQDate(const Date& date) {
    return {date.year(), month(date.monthOfYear()), static_cast<int>(date.dayOfMonth())};
  }

}  // namespace

// ---- ScheduleRulesetNameWidget -------------------------------------------

ScheduleRulesetNameWidget::ScheduleRulesetNameWidget(const model::ScheduleRuleset& scheduleRuleset)
  : m_scheduleRuleset(scheduleRuleset), m_boundRuleset(scheduleRuleset) {
  // A ruleset with a null handle is accepted: the row is built all the same, with an unbound name
  // edit and an empty type.
  auto* outer = new QVBoxLayout();
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(10);
  setLayout(outer);
  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  outer->addLayout(row);

  row->addWidget(heading(QStringLiteral("Schedule Name:")));
  m_nameEdit = new VTLineEdit2();
  if (!m_scheduleRuleset.handle().isNull()) {
    bindNameEdit(m_nameEdit, *m_boundRuleset);
  }
  row->addWidget(m_nameEdit);
  row->addWidget(heading(QStringLiteral("Schedule Type:")));
  QString typeName;
  if (!m_scheduleRuleset.handle().isNull()) {
    // A ruleset may have no type limits, and limits may have no name; either leaves the text
    // blank. Unlike the name, the type is not bound: it is read once, here.
    if (const auto limits = m_scheduleRuleset.scheduleTypeLimits()) {
      typeName = toQString(limits->name(false).value_or(std::string()));
    }
  }
  m_typeLabel = new QLabel(typeName);
  row->addWidget(m_typeLabel);
  row->addStretch();

  auto* line = new QFrame();
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  outer->addWidget(line);
}

// ---- ScheduleRulesetNameView ---------------------------------------------

ScheduleRulesetNameView::ScheduleRulesetNameView(const model::ScheduleRuleset& scheduleRuleset,
                                                 SchedulesView* schedulesView)
  : QWidget(schedulesView), m_schedulesView(schedulesView), m_scheduleRuleset(scheduleRuleset) {
  auto* layout = new QVBoxLayout();
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(10);
  setLayout(layout);
  layout->addWidget(new ScheduleRulesetNameWidget(m_scheduleRuleset));
  layout->addStretch();
}

// ---- ScheduleRuleView ----------------------------------------------------

ScheduleRuleView::ScheduleRuleView(bool isIP, const model::ScheduleRule& scheduleRule, SchedulesView* schedulesView)
  : QWidget(schedulesView), m_schedulesView(schedulesView), m_scheduleRule(scheduleRule) {
  // Decides the rest of the constructor: with a null rule the page keeps its full set of widgets,
  // but nothing is bound to the model or listens to it.
  const bool present = !m_scheduleRule.handle().isNull();
  if (present) {
    m_yearDescription = m_scheduleRule.model().getUniqueModelObject<model::YearDescription>();
  }
  // Without a rule, an empty ruleset in a new model gives the name row and the year overview
  // something to be built from.
  const model::ScheduleRuleset ruleset = present ? m_scheduleRule.scheduleRuleset() : model::ScheduleRuleset(model::Model());

  QVBoxLayout* column = pageColumn(this, ruleset);
  // The cast relies on pageColumn having installed a QHBoxLayout. The separator line and the year
  // overview are appended to it further down, to the right of the column.
  auto* mainLayout = static_cast<QHBoxLayout*>(layout());

  auto* ruleRow = new QHBoxLayout();
  ruleRow->setContentsMargins(60, 0, 0, 10);
  ruleRow->setSpacing(0);
  auto* ruleBox = new QWidget();
  ruleRow->addWidget(ruleBox);
  ruleRow->addStretch(10);
  m_removeButton = new QPushButton();
  m_removeButton->setFlat(true);
  m_removeButton->setObjectName(QStringLiteral("DeleteButton"));
  m_removeButton->setFixedSize(24, 24);
  ruleRow->addWidget(m_removeButton, 0, Qt::AlignTop);
  ruleRow->addSpacing(20);
  connect(m_removeButton, &QPushButton::clicked, this, &ScheduleRuleView::onRemoveClicked);
  column->addLayout(ruleRow);

  auto* ruleLayout = new QVBoxLayout();
  ruleLayout->setContentsMargins(0, 0, 0, 0);
  ruleLayout->setSpacing(5);
  ruleBox->setLayout(ruleLayout);

  // Rule indexes start at 0 and the label counts from 1: index 0 reads "Priority 1". The index is
  // read only while the page is built; refresh() does not rewrite the label or the swatch.
  const int index = present ? m_scheduleRule.ruleIndex() : 0;
  auto* line1 = new QHBoxLayout();
  line1->setContentsMargins(0, 0, 0, 0);
  m_colorSwatch = new QWidget();
  m_colorSwatch->setFixedWidth(20);
  // Rule 0 gets the palette's first colour, written #aa4499. From index 12 on, rules share the
  // last colour.
  m_colorSwatch->setStyleSheet(QStringLiteral("QWidget { background-color: ") + ruleColor(std::min(index, 12)).name()
                               + QStringLiteral("; }"));
  line1->addWidget(m_colorSwatch);
  m_priorityLabel = new QLabel(QStringLiteral("Priority ") + QString::number(index + 1));
  line1->addWidget(m_priorityLabel);
  line1->addSpacing(10);
  line1->addWidget(new QLabel(QStringLiteral("Schedule Rule Name:")));
  m_nameEdit = new VTLineEdit2();
  if (present) {
    bindNameEdit(m_nameEdit, m_scheduleRule);
  }
  line1->addWidget(m_nameEdit);
  ruleLayout->addLayout(line1);

  auto* line2 = new QHBoxLayout();
  line2->addWidget(new QLabel(QStringLiteral("Date Range:")));
  // Both edits are set up alike through pointers to the members. The calendar popup is required,
  // not just handy: refresh() uses calendarWidget(), which Qt returns as null while the popup is
  // off. The format leaves out the year, which comes from the year description.
  for (QDateTimeEdit** edit : {&m_startDateEdit, &m_endDateEdit}) {
    *edit = new QDateTimeEdit();
    (*edit)->setDisplayFormat(QStringLiteral("MM/dd"));
    (*edit)->setCalendarPopup(true);
    line2->addWidget(*edit);
  }
  line2->addStretch();
  // Connected before the dates are filled in, so refresh() has to block these signals while it
  // writes.
  connect(m_startDateEdit, &QDateTimeEdit::dateTimeChanged, this, &ScheduleRuleView::onStartDateTimeChanged);
  connect(m_endDateEdit, &QDateTimeEdit::dateTimeChanged, this, &ScheduleRuleView::onEndDateTimeChanged);
  ruleLayout->addLayout(line2);

  using Getter = bool (model::ScheduleRule::*)() const;
  using Setter = void (model::ScheduleRule::*)(bool);
  // Ties a button's letter to the pair of member functions that read and write that day.
  struct Weekday
  {
    const char* text;
    Getter get;
    Setter set;
  };
  // Sunday comes first, and the position in the table is the index into m_dayButtons. The letters
  // cannot identify a day, as S and T each occur twice.
  const Weekday weekdays[7] = {
    {"S", &model::ScheduleRule::applySunday, &model::ScheduleRule::setApplySundayNoFail},
    {"M", &model::ScheduleRule::applyMonday, &model::ScheduleRule::setApplyMondayNoFail},
    {"T", &model::ScheduleRule::applyTuesday, &model::ScheduleRule::setApplyTuesdayNoFail},
    {"W", &model::ScheduleRule::applyWednesday, &model::ScheduleRule::setApplyWednesdayNoFail},
    {"T", &model::ScheduleRule::applyThursday, &model::ScheduleRule::setApplyThursdayNoFail},
    {"F", &model::ScheduleRule::applyFriday, &model::ScheduleRule::setApplyFridayNoFail},
    {"S", &model::ScheduleRule::applySaturday, &model::ScheduleRule::setApplySaturdayNoFail},
  };
  auto* line3 = new QHBoxLayout();
  line3->addWidget(new QLabel(QStringLiteral("Apply to:")));
  line3->addStretch();
  for (std::size_t day = 0; day < 7; ++day) {
    auto* button = new VTGreyCheckBox2();
    button->setText(QString::fromLatin1(weekdays[day].text));
    if (present) {
      // The lambdas capture their own rule object and copies of the member pointers, because the
      // table is local to this constructor and is gone by the time a button is clicked. The second
      // lambda is mutable since the setter is not const.
      model::ScheduleRule rule = m_scheduleRule;
      button->bind(rule, {[rule, get = weekdays[day].get] { return (rule.*get)(); },
                          [rule, set = weekdays[day].set](bool value) mutable { (rule.*set)(value); }});
    }
    m_dayButtons[day] = button;
    line3->addWidget(button);
    // Six gaps between seven buttons, none after the last.
    if (day < 6) {
      line3->addSpacing(10);
    }
  }
  ruleLayout->addLayout(line3);

  // As with the ruleset, a null rule gets an empty day in a new model, so the day view can be
  // built in either case.
  m_scheduleDayView = new ScheduleDayView(
    isIP, present ? m_scheduleRule.daySchedule() : model::ScheduleDay(model::Model()), schedulesView);
  column->addWidget(m_scheduleDayView);
  // The unit choice reaches the day profile only: this page shows no units.
  connect(this, &ScheduleRuleView::toggleUnitsClicked, m_scheduleDayView, &ScheduleDayView::toggleUnitsClicked);

  mainLayout->addWidget(verticalLine());
  m_yearOverview = new YearOverview(ruleset);
  mainLayout->addWidget(m_yearOverview);

  if (present) {
    // The rule reports changes to its dates, and the year description reports a change of year,
    // which moves the permitted range of both edits. Either one leads to the same refresh.
    m_scheduleRule.getImpl()->onChange.connect<&ScheduleRuleView::scheduleRefresh>(this);
    m_yearDescription->getImpl()->onChange.connect<&ScheduleRuleView::scheduleRefresh>(this);
  }
  // The page can also be built without a schedules view; its signals then simply have no receiver
  // here.
  if (schedulesView != nullptr) {
    connect(this, &ScheduleRuleView::startDateTimeChanged, schedulesView, &SchedulesView::startDateTimeChanged);
    connect(this, &ScheduleRuleView::endDateTimeChanged, schedulesView, &SchedulesView::endDateTimeChanged);
    connect(this, &ScheduleRuleView::removeScheduleRuleClicked, schedulesView,
            &SchedulesView::removeScheduleRuleClicked);
  }
  // The first filling goes through the same deferred path, so the edits hold Qt's default date
  // until the event loop runs.
  scheduleRefresh();
}

void ScheduleRuleView::scheduleRefresh() {
  // Marks the page stale and defers the work. If one operation changes the rule three times, three
  // timers are queued, but the first refresh() clears the flag and the other two return at once.
  // With `this` as context, Qt drops a pending call when the page is destroyed.
  m_dirty = true;
  QTimer::singleShot(0, this, &ScheduleRuleView::refresh);
}

void ScheduleRuleView::refresh() {
  if (!m_dirty) {
    return;
  }
  // Showing the model's dates is no edit.
  const QSignalBlocker startBlocker(m_startDateEdit);
  // Both blockers last to the end of the function, so they cover the range as well: narrowing it
  // can move a date, which would otherwise be sent on as a change by the user.
  const QSignalBlocker endBlocker(m_endDateEdit);
  if (m_yearDescription && !m_scheduleRule.handle().isNull()) {
    const int year = m_yearDescription->assumedYear();
    for (QDateTimeEdit* edit : {m_startDateEdit, m_endDateEdit}) {
      // The range goes first because an edit keeps its date within its range: after a change from
      // one year to another, a date in the new year would not be accepted under the old limits.
      edit->setDateRange(QDate(year, 1, 1), QDate(year, 12, 31));
    }
    // A rule without a start date leaves the edit at whatever date it holds, within the new range;
    // the end date is treated the same way.
    if (const auto start = m_scheduleRule.startDate()) {
      m_startDateEdit->setDate(toQDate(*start));
      // The popup calendar has a selection of its own, set here so that it opens on the rule's
      // date.
      m_startDateEdit->calendarWidget()->setSelectedDate(toQDate(*start));
    }
    if (const auto end = m_scheduleRule.endDate()) {
      m_endDateEdit->setDate(toQDate(*end));
      m_endDateEdit->calendarWidget()->setSelectedDate(toQDate(*end));
    }
  }
  m_dirty = false;
}

void ScheduleRuleView::onRemoveClicked() {
  // The page does not remove the rule itself; it only names it to the receiver.
  emit removeScheduleRuleClicked(m_scheduleRule);
}

void ScheduleRuleView::onStartDateTimeChanged(const QDateTime& newDate) {
  // Adds the rule to the signal, since the receiver serves more than one page. The date is not
  // written to the rule here; once the rule does change, onChange brings the page up to date.
  emit startDateTimeChanged(m_scheduleRule, newDate);
}

void ScheduleRuleView::onEndDateTimeChanged(const QDateTime& newDate) {
  emit endDateTimeChanged(m_scheduleRule, newDate);
}

// ---- DefaultScheduleDayView ----------------------------------------------

DefaultScheduleDayView::DefaultScheduleDayView(bool isIP, const model::ScheduleRuleset& scheduleRuleset,
                                               SchedulesView* schedulesView)
  : QWidget(schedulesView) {
  QVBoxLayout* column = pageColumn(this, scheduleRuleset);
  auto* mainLayout = static_cast<QHBoxLayout*>(layout());
  addDayProfile(column, QStringLiteral("Default day profile."));
  // The default day is asked for without an isDefaulted test, unlike the special days: it is the
  // profile they fall back to.
  m_scheduleDayView = new ScheduleDayView(isIP, scheduleRuleset.defaultDaySchedule(), schedulesView);
  column->addWidget(m_scheduleDayView);
  connect(this, &DefaultScheduleDayView::toggleUnitsClicked, m_scheduleDayView, &ScheduleDayView::toggleUnitsClicked);

  // Goes into the page's row, not the column, so the overview stands beside the day profile at
  // full height.
  mainLayout->addWidget(verticalLine());
  m_yearOverview = new YearOverview(scheduleRuleset);
  mainLayout->addWidget(m_yearOverview);
}

// ---- SpecialScheduleDayView ----------------------------------------------

SpecialScheduleDayView::SpecialScheduleDayView(bool isIP, const model::ScheduleRuleset& scheduleRuleset,
                                               SchedulesView* schedulesView, SpecialScheduleDayType type)
  : QWidget(schedulesView), m_type(type) {
  QVBoxLayout* column = pageColumn(this, scheduleRuleset);

  // Filled only if the ruleset has a profile of its own for this day. While it is still defaulted,
  // `day` stays empty and the page shows just the name row, so that the default profile cannot be
  // edited here under the title of a special day.
  std::optional<model::ScheduleDay> day;
  QString title;
  switch (type) {
    case SUMMER:
      if (!scheduleRuleset.isSummerDesignDayScheduleDefaulted()) {
        day = scheduleRuleset.summerDesignDaySchedule();
      }
      title = QStringLiteral("Summer design day profile.");
      break;
    case WINTER:
      if (!scheduleRuleset.isWinterDesignDayScheduleDefaulted()) {
        day = scheduleRuleset.winterDesignDaySchedule();
      }
      title = QStringLiteral("Winter design day profile.");
      break;
    case HOLIDAY:
      if (!scheduleRuleset.isHolidayScheduleDefaulted()) {
        day = scheduleRuleset.holidaySchedule();
      }
      title = QStringLiteral("Holiday profile.");
      break;
    default:
      // An unknown type stops in a debug build; otherwise `day` stays empty and the page ends up
      // with the name row alone.
      BOOST_ASSERT(false);
      break;
  }
  if (day) {
    addDayProfile(column, title);
    m_scheduleDayView = new ScheduleDayView(isIP, *day, schedulesView);
    column->addWidget(m_scheduleDayView);
    connect(this, &SpecialScheduleDayView::toggleUnitsClicked, m_scheduleDayView,
            &ScheduleDayView::toggleUnitsClicked);
  } else {
    // With no day view to fill the column, the stretch keeps the name row at the top.
    column->addStretch();
  }
}

// ---- NewProfileView ------------------------------------------------------

NewProfileView::NewProfileView(const model::ScheduleRuleset& scheduleRuleset, SchedulesView* schedulesView, int kind)
  : QWidget(schedulesView), m_schedulesView(schedulesView), m_scheduleRuleset(scheduleRuleset), m_kind(kind) {
  auto* layout = new QVBoxLayout();
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(10);
  setLayout(layout);
  layout->addWidget(new ScheduleRulesetNameWidget(scheduleRuleset));

  // Indexed by kind - 1, so the order must follow the kinds: 1 is summer, 2 winter and 3 holiday,
  // the same numbers onAddClicked() switches on.
  static const char* const sentences[] = {
    "The summer design day profile is not set, therefore the default run period profile will be used.",
    "The winter design day profile is not set, therefore the default run period profile will be used.",
    "The holiday profile is not set, therefore the default run period profile will be used.",
  };
  // Kind 0, a new rule, has no unset profile to explain and gets a short heading further down
  // instead. The test also keeps the index within the three sentences.
  if (kind >= 1 && kind <= 3) {
    auto* explanation = new QLabel(QString::fromLatin1(sentences[kind - 1])
                                   + QStringLiteral("  Create a new profile to override the default run period profile."));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    layout->addSpacing(10);
  }

  auto* row = new QHBoxLayout();
  row->setContentsMargins(0, 0, 0, 0);
  auto* box = new QWidget();
  auto* inner = new QVBoxLayout();
  inner->setContentsMargins(0, 0, 0, 0);
  box->setLayout(inner);
  row->addWidget(box);
  layout->addLayout(row);
  if (kind == 0) {
    inner->addWidget(new QLabel(QStringLiteral("Create a new profile.")));
  }

  auto* grid = new QGridLayout();
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Make a New Profile Based on:")), 0, 0);
  m_scheduleRuleComboBox = new QComboBox();
  grid->addWidget(m_scheduleRuleComboBox, 0, 1);
  m_addButton = new QPushButton(QStringLiteral("Add"));
  m_addButton->setObjectName(QStringLiteral("StandardBlueButton"));
  grid->addWidget(m_addButton, 1, 1);
  // Column 2 holds no widget; it takes up the spare width, so the combo box and the button stay at
  // the left.
  grid->setColumnStretch(2, 100);
  inner->addLayout(grid);
  connect(m_addButton, &QPushButton::clicked, this, &NewProfileView::onAddClicked);

  // Each entry carries the handle of the day to copy as text. Choosing by handle keeps two rules
  // of the same name apart.
  auto addEntry = [this](const QString& text, const UUID& handle) {
    m_scheduleRuleComboBox->addItem(QIcon(), text, toQString(handle));
  };
  // The first entry carries a null handle, which tells the receiver that there is no day to start
  // from. It is listed even if the ruleset is null, so the combo box is never empty.
  addEntry(QStringLiteral("<New Profile>"), UUID());
  if (!scheduleRuleset.handle().isNull()) {
    addEntry(QStringLiteral("Default Day Schedule"), scheduleRuleset.defaultDaySchedule().handle());
    // A special day is offered only if it has its own profile; while defaulted it would merely
    // repeat the default day already listed.
    if (!scheduleRuleset.isSummerDesignDayScheduleDefaulted()) {
      addEntry(QStringLiteral("Summer Design Day Schedule"), scheduleRuleset.summerDesignDaySchedule().handle());
    }
    if (!scheduleRuleset.isWinterDesignDayScheduleDefaulted()) {
      addEntry(QStringLiteral("Winter Design Day Schedule"), scheduleRuleset.winterDesignDaySchedule().handle());
    }
    if (!scheduleRuleset.isHolidayScheduleDefaulted()) {
      addEntry(QStringLiteral("Holiday Design Day Schedule"), scheduleRuleset.holidaySchedule().handle());
    }
    // The rules are listed as they stand when the page is built. A rule without a name still gets
    // an entry, with empty text.
    for (const auto& rule : scheduleRuleset.scheduleRules()) {
      addEntry(toQString(rule.name(false).value_or(std::string())), rule.daySchedule().handle());
    }
  }
  m_scheduleRuleComboBox->setCurrentIndex(0);

  // All four signals are connected whatever the kind; onAddClicked() emits just one of them for a
  // click.
  if (schedulesView != nullptr) {
    connect(this, &NewProfileView::addRuleClicked, schedulesView, &SchedulesView::addRuleClicked);
    connect(this, &NewProfileView::addSummerProfileClicked, schedulesView, &SchedulesView::addSummerProfileClicked);
    connect(this, &NewProfileView::addWinterProfileClicked, schedulesView, &SchedulesView::addWinterProfileClicked);
    connect(this, &NewProfileView::addHolidayProfileClicked, schedulesView, &SchedulesView::addHolidayProfileClicked);
  }
  inner->addStretch();
  row->addStretch();
}

void NewProfileView::onAddClicked() {
  // The combo box text is read back into a handle; the first entry yields the null one.
  const UUID handle = toUUID(m_scheduleRuleComboBox->currentData().toString());
  switch (m_kind) {
    case 1:
      emit addSummerProfileClicked(m_scheduleRuleset, handle);
      break;
    case 2:
      emit addWinterProfileClicked(m_scheduleRuleset, handle);
      break;
    case 3:
      emit addHolidayProfileClicked(m_scheduleRuleset, handle);
      break;
    // Kind 0 and any number outside 1 to 3 add a rule, so a kind of 7 would show no explanation
    // yet still behave like a new rule.
    default:
      emit addRuleClicked(m_scheduleRuleset, handle);
      break;
  }
}

}  // namespace vantora
