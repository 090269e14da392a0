#ifndef VANTORA_LIB_SCHEDULES_YEAROVERVIEW_HPP
#define VANTORA_LIB_SCHEDULES_YEAROVERVIEW_HPP

// Twelve month calendars of a ruleset's assumed year, each day filled with
// the colour of the rule that applies on it (palette colour 12 where none
// does). The overview keeps the year's active rule indices and recomputes
// them once per burst of rule or year changes; the calendars read them when
// they paint. Month views and calendars are its Qt children.

#include <shared_gui_components/items/ModelObjectMetaTypes.hpp>

#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/core/nano/Observer.hpp>

#include <QCalendarWidget>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QLabel;

namespace vantora {

class MonthView;

class YearOverview
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  YearOverview(const model::ScheduleRuleset& scheduleRuleset, QWidget* parent = nullptr);
  ~YearOverview() override = default;

  model::ScheduleRuleset scheduleRuleset() const { return m_scheduleRuleset; }
  const std::vector<std::int32_t>& activeRuleIndices() const { return m_activeRuleIndices; }
  // The assumed year of the ruleset's model.
  int year() const;
  MonthView* monthView(int month) const { return m_monthViews[static_cast<std::size_t>(month - 1)]; }
  int recomputeCount() const { return m_recomputeCount; }

 public slots:
  void refresh();
  void scheduleRefresh();
  void onModelAdd(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> wPtr, const vantora::IddObjectType& type,
                  const vantora::UUID& uuid);

 private:
  void scheduleRefreshOnRemoval(const Handle& handle);
  void watchRule(const model::ScheduleRule& rule);
  void computeActiveRuleIndices();

  std::array<MonthView*, 12> m_monthViews{};
  model::ScheduleRuleset m_scheduleRuleset;
  std::vector<std::int32_t> m_activeRuleIndices;
  bool m_dirty = false;
  int m_recomputeCount = 0;
};

class ScheduleCalendarWidget;

class MonthView
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  explicit MonthView(YearOverview* yearOverview);
  ~MonthView() override = default;

  // 1 = January; throws the enumeration's runtime error for no month.
  void setMonth(int month);
  int month() const { return m_month; }
  YearOverview* yearOverview() const { return m_yearOverview; }
  ScheduleCalendarWidget* calendar() const { return m_calendar; }
  QLabel* monthLabel() const { return m_monthLabel; }

 public slots:
  void refresh();

 private:
  ScheduleCalendarWidget* m_calendar;
  YearOverview* m_yearOverview;
  QLabel* m_monthLabel;
  int m_month = 0;
};

class ScheduleCalendarWidget : public QCalendarWidget
{
  Q_OBJECT

 public:
  explicit ScheduleCalendarWidget(MonthView* monthView);
  ~ScheduleCalendarWidget() override = default;

  // Public for views and tests that paint single cells.
  void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

 private:
  MonthView* m_monthView;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SCHEDULES_YEAROVERVIEW_HPP
