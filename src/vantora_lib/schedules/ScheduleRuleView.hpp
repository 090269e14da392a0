#ifndef VANTORA_LIB_SCHEDULES_SCHEDULERULEVIEW_HPP
#define VANTORA_LIB_SCHEDULES_SCHEDULERULEVIEW_HPP

// The pages that the schedules view shows on its right, one at a time: a
// rule, the default day, a special day, an offer to make a new profile, and
// the ruleset's name alone. Every page starts with the ruleset's name and
// type header. Pages edit names and weekdays through bound editors and send
// every other wish up through the schedules view's signals. Each page is a
// child of the schedules view and lives while it is shown.

#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/core/UUID.hpp>

#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QDateTimeEdit;
class QDateTime;
class QLabel;
class QPushButton;

namespace vantora {

class ScheduleDayView;
class SchedulesView;
class VTGreyCheckBox2;
class VTLineEdit2;
class YearOverview;

// "Schedule Name:" with the name editor, and "Schedule Type:" with the
// name of the ruleset's type limits (read once).
class ScheduleRulesetNameWidget
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  explicit ScheduleRulesetNameWidget(const model::ScheduleRuleset& scheduleRuleset);
  ~ScheduleRulesetNameWidget() override = default;

  VTLineEdit2* nameEdit() const { return m_nameEdit; }
  QLabel* typeLabel() const { return m_typeLabel; }

 private:
  model::ScheduleRuleset m_scheduleRuleset;
  std::optional<model::ScheduleRuleset> m_boundRuleset;
  VTLineEdit2* m_nameEdit;
  QLabel* m_typeLabel;
};

class ScheduleRulesetNameView
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  ScheduleRulesetNameView(const model::ScheduleRuleset& scheduleRuleset, SchedulesView* schedulesView);
  ~ScheduleRulesetNameView() override = default;

 private:
  SchedulesView* m_schedulesView;
  model::ScheduleRuleset m_scheduleRuleset;
};

// A rule: its priority and colour, name, date range, weekdays, its day
// profile and, beside them, the ruleset's year overview.
class ScheduleRuleView
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  ScheduleRuleView(bool isIP, const model::ScheduleRule& scheduleRule, SchedulesView* schedulesView);
  ~ScheduleRuleView() override = default;

  model::ScheduleRule scheduleRule() const { return m_scheduleRule; }
  QDateTimeEdit* startDateEdit() const { return m_startDateEdit; }
  QDateTimeEdit* endDateEdit() const { return m_endDateEdit; }
  QPushButton* removeButton() const { return m_removeButton; }
  QLabel* priorityLabel() const { return m_priorityLabel; }
  QWidget* colorSwatch() const { return m_colorSwatch; }
  VTGreyCheckBox2* dayButton(int day) const { return m_dayButtons[static_cast<std::size_t>(day)]; }
  ScheduleDayView* scheduleDayView() const { return m_scheduleDayView; }
  YearOverview* yearOverview() const { return m_yearOverview; }

 signals:
  void startDateTimeChanged(model::ScheduleRule& scheduleRule, const QDateTime& newDate);
  void endDateTimeChanged(model::ScheduleRule& scheduleRule, const QDateTime& newDate);
  void removeScheduleRuleClicked(model::ScheduleRule& scheduleRule);
  void toggleUnitsClicked(bool displayIP);

 public slots:
  void refresh();
  void scheduleRefresh();
  void onRemoveClicked();
  void onStartDateTimeChanged(const QDateTime& newDate);
  void onEndDateTimeChanged(const QDateTime& newDate);

 private:
  SchedulesView* m_schedulesView;
  model::ScheduleRule m_scheduleRule;
  std::optional<model::YearDescription> m_yearDescription;
  std::array<VTGreyCheckBox2*, 7> m_dayButtons{};
  VTLineEdit2* m_nameEdit = nullptr;
  QDateTimeEdit* m_startDateEdit = nullptr;
  QDateTimeEdit* m_endDateEdit = nullptr;
  bool m_dirty = false;
  ScheduleDayView* m_scheduleDayView = nullptr;
  QPushButton* m_removeButton = nullptr;
  QLabel* m_priorityLabel = nullptr;
  QWidget* m_colorSwatch = nullptr;
  YearOverview* m_yearOverview = nullptr;
};

class DefaultScheduleDayView : public QWidget
{
  Q_OBJECT

 public:
  DefaultScheduleDayView(bool isIP, const model::ScheduleRuleset& scheduleRuleset, SchedulesView* schedulesView);
  ~DefaultScheduleDayView() override = default;

  ScheduleDayView* scheduleDayView() const { return m_scheduleDayView; }
  YearOverview* yearOverview() const { return m_yearOverview; }

 signals:
  void toggleUnitsClicked(bool displayIP);

 private:
  ScheduleDayView* m_scheduleDayView;
  YearOverview* m_yearOverview;
};

class SpecialScheduleDayView : public QWidget
{
  Q_OBJECT

 public:
  enum SpecialScheduleDayType
  {
    SUMMER = 0,
    WINTER = 1,
    HOLIDAY = 2
  };

  SpecialScheduleDayView(bool isIP, const model::ScheduleRuleset& scheduleRuleset, SchedulesView* schedulesView,
                         SpecialScheduleDayType type);
  ~SpecialScheduleDayView() override = default;

  SpecialScheduleDayType type() const { return m_type; }
  // Null when the profile is defaulted: the page shows its header alone.
  ScheduleDayView* scheduleDayView() const { return m_scheduleDayView; }

 signals:
  void toggleUnitsClicked(bool displayIP);

 private:
  SpecialScheduleDayType m_type;
  ScheduleDayView* m_scheduleDayView = nullptr;
};

// Offers a new rule (kind 0) or a summer (1), winter (2) or holiday (3)
// profile, made new or as a copy of one of the ruleset's profiles.
class NewProfileView
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  NewProfileView(const model::ScheduleRuleset& scheduleRuleset, SchedulesView* schedulesView, int kind);
  ~NewProfileView() override = default;

  int kind() const { return m_kind; }
  QComboBox* basedOnComboBox() const { return m_scheduleRuleComboBox; }
  QPushButton* addButton() const { return m_addButton; }

 signals:
  void addRuleClicked(model::ScheduleRuleset& scheduleRuleset, UUID dayScheduleHandle);
  void addSummerProfileClicked(model::ScheduleRuleset& scheduleRuleset, UUID dayScheduleHandle);
  void addWinterProfileClicked(model::ScheduleRuleset& scheduleRuleset, UUID dayScheduleHandle);
  void addHolidayProfileClicked(model::ScheduleRuleset& scheduleRuleset, UUID dayScheduleHandle);

 public slots:
  void onAddClicked();

 private:
  SchedulesView* m_schedulesView;
  model::ScheduleRuleset m_scheduleRuleset;
  int m_kind;
  QComboBox* m_scheduleRuleComboBox;
  QPushButton* m_addButton;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SCHEDULES_SCHEDULERULEVIEW_HPP
