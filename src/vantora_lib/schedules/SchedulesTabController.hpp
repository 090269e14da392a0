#ifndef VANTORA_LIB_SCHEDULES_SCHEDULESTABCONTROLLER_HPP
#define VANTORA_LIB_SCHEDULES_SCHEDULESTABCONTROLLER_HPP

// The Schedules main tab: switches between "Schedule Sets" and "Schedules"
// and carries out on the model every change the ruleset editor asks for,
// down to writing back the day profiles drawn with the mouse. It owns the
// tab view, the "Schedules" view it shows and the "Define New Schedule"
// dialog; the views follow the model through its own signals.

#include <vantora_lib/maintab/MainTabController.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/UUID.hpp>

#include <QPointer>

#include <memory>
#include <vector>

class QDateTime;

namespace vantora {

namespace model {
  class ScheduleRule;
  class ScheduleRuleset;
}  // namespace model

class DayScheduleScene;
class ScheduleDialog;
class ScheduleSetsController;
class SchedulesView;
class VTItemId;

class SchedulesTabController : public MainTabController
{
  Q_OBJECT

 public:
  // The tab's view is built under `viewParent`, when given.
  SchedulesTabController(bool isIP, const model::Model& model, QWidget* viewParent = nullptr);
  ~SchedulesTabController() override;

  QWidget* currentWidget() const { return m_currentWidget; }
  int currentIndex() const { return m_currentIndex; }
  bool isIP() const { return m_isIP; }
  // Null until the first request for a new ruleset.
  ScheduleDialog* scheduleDialog() const { return m_scheduleDialog.get(); }

 public slots:
  void setSubTab(int index) override;
  void toggleUnits(bool displayIP);
  void addScheduleRuleset();
  void copySelectedSchedule();
  void removeSelectedSchedule();
  void purgeUnusedScheduleRulesets();
  // A null handle, or one naming no day profile, asks for a fresh profile.
  void addRule(model::ScheduleRuleset& scheduleRuleset, UUID scheduleDayHandle);
  void addSummerProfile(model::ScheduleRuleset& scheduleRuleset, UUID scheduleDayHandle);
  void addWinterProfile(model::ScheduleRuleset& scheduleRuleset, UUID scheduleDayHandle);
  void addHolidayProfile(model::ScheduleRuleset& scheduleRuleset, UUID scheduleDayHandle);
  void removeScheduleRule(model::ScheduleRule& scheduleRule);
  void onDayScheduleSceneChanged(DayScheduleScene* scene, double lowerLimitValue, double upperLimitValue);
  void onStartDateTimeChanged(model::ScheduleRule& scheduleRule, const QDateTime& newDate);
  void onEndDateTimeChanged(model::ScheduleRule& scheduleRule, const QDateTime& newDate);
  void onItemDropped(const VTItemId& itemId);

 private:
  // The "Schedule Sets" page and its take-down.
  QWidget* makeScheduleSetsPage();
  void releaseScheduleSetsPage();
  SchedulesView* makeSchedulesView();
  void releaseSchedulesView();
  // The shown "Schedules" view; null while "Schedule Sets" is shown.
  SchedulesView* shownSchedulesView() const;

  std::unique_ptr<ScheduleDialog> m_scheduleDialog;
  model::Model m_model;
  bool m_isIP;
  QPointer<QWidget> m_currentWidget;
  // Built anew each time "Schedule Sets" is chosen; goes with its view.
  std::unique_ptr<ScheduleSetsController> m_scheduleSetsController;
  QPointer<SchedulesView> m_schedulesView;
  std::vector<QMetaObject::Connection> m_schedulesViewConnections;
  int m_currentIndex = -1;
  QMetaObject::Connection m_tabSelected;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SCHEDULES_SCHEDULESTABCONTROLLER_HPP
