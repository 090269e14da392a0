#ifndef VANTORA_LIB_LOCATION_YEARSETTINGSWIDGET_HPP
#define VANTORA_LIB_LOCATION_YEARSETTINGSWIDGET_HPP

// The Site page's year panel: calendar year or first weekday, and the
// daylight-saving rules. It reads the model and never writes it; every user
// action leaves as a signal that the Site page turns into the SDK call.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/core/data/Calendar.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QDateEdit;
class QGridLayout;
class QRadioButton;

namespace vantora {

namespace detail {
  class WorkspaceObject_Impl;
}  // namespace detail

class Date;
class VTComboBox2;
class VTSwitch2;

class YearSettingsWidget
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  explicit YearSettingsWidget(const model::Model& model, QWidget* parent = nullptr);
  ~YearSettingsWidget() override;

  static QStringList firstDayOfYearChoices();
  static QStringList weekOfMonthChoices();
  static QStringList dayOfWeekChoices();
  static QStringList monthOfYearChoices();

 signals:
  void calendarYearSelected(int year);
  void firstDayofYearSelected(const QString& firstDayofYear);
  void daylightSavingTimeClicked(bool enabled);
  void dstStartDayOfWeekAndMonthChanged(int newWeek, int newDay, int newMonth);
  void dstStartDateChanged(const QDate& newdate);
  void dstEndDayOfWeekAndMonthChanged(int newWeek, int newDay, int newMonth);
  void dstEndDateChanged(const QDate& newdate);

 public slots:
  void scheduleRefresh();

 private slots:
  void refresh();
  void onCalendarYearChanged(int index);
  void onCalendarYearButtonClicked();
  void onFirstDayofYearClicked();
  void onWorkspaceObjectAdd(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> wo, vantora::IddObjectType type,
                            vantora::UUID uuid);
  void onWorkspaceObjectRemove(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> wo, vantora::IddObjectType type,
                               vantora::UUID uuid);
  void onDstStartDayWeekMonthChanged();
  void onDstEndDayWeekMonthChanged();
  void onDefineStartByDayWeekMonthClicked();
  void onDefineEndByDayWeekMonthClicked();
  void onDefineStartByDateClicked();
  void onDefineEndByDateClicked();

 private:
  // One daylight-saving rule row: by weekday of a month, or by date.
  struct RuleRow
  {
    QRadioButton* byWeekday = nullptr;
    VTComboBox2* week = nullptr;
    VTComboBox2* day = nullptr;
    VTComboBox2* month = nullptr;
    QRadioButton* byDate = nullptr;
    QDateEdit* date = nullptr;
  };

  RuleRow buildRuleRow(QGridLayout* grid, int firstRow, const QString& heading, const QDate& initialDate);
  // Names the row's controls, so that style sheets and tests can find them.
  static void nameRuleRow(RuleRow& row, const QString& prefix);
  void showRule(RuleRow& row, const Date& date, std::optional<NthDayOfWeekInMonth> nth);
  // Enables the weekday choices or the date edit of the row.
  void enableMode(RuleRow& row, bool byWeekday);
  void emitDayWeekMonth(const RuleRow& row, bool start);
  void blockRuleSignals(bool block);

  model::Model m_model;
  std::optional<model::YearDescription> m_yearDescription;
  bool m_dirty = false;

  QRadioButton* m_calendarYearButton = nullptr;
  VTComboBox2* m_calendarYearEdit = nullptr;
  QRadioButton* m_firstDayOfYearButton = nullptr;
  VTComboBox2* m_firstDayOfYearEdit = nullptr;
  VTSwitch2* m_dstOnOffButton = nullptr;
  RuleRow m_start;
  RuleRow m_end;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOCATION_YEARSETTINGSWIDGET_HPP
