#ifndef VANTORA_LIB_SCHEDULES_DAYSCHEDULESCENE_HPP
#define VANTORA_LIB_SCHEDULES_DAYSCHEDULESCENE_HPP

// One day profile drawn on a 24-hour scene (86,400 x 86,400 units: x is the
// time of day in seconds, y the value between the view limits, top high):
// a chain of horizontal segments joined by vertical dividers, and dashed red
// lines at the type limits. The plot area edits the items; the model is
// written later by the tab controller, and every change of the day rebuilds
// the items. ScheduleLimitsView holds the view limits and the type limits in
// display units. The scene owns its items and is a child of its day view.

#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/core/nano/Observer.hpp>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QWidget>

#include <optional>
#include <vector>

class QDoubleSpinBox;

namespace vantora {

class CalendarSegmentItem;
class ScheduleDayView;
class ScheduleTypeLimitItem;
class VCalendarSegmentItem;

class DayScheduleScene
  : public QGraphicsScene
  , public Nano::Observer
{
  Q_OBJECT

 public:
  DayScheduleScene(ScheduleDayView* scheduleDayView, const model::ScheduleDay& scheduleDay);
  ~DayScheduleScene() override = default;

  // Left to right; empty when the day has no value.
  std::vector<CalendarSegmentItem*> segments() const;
  model::ScheduleDay scheduleDay() const { return m_scheduleDay; }
  ScheduleDayView* scheduleDayView() const { return m_scheduleDayView; }
  ScheduleTypeLimitItem* upperLimitItem() const { return m_upperLimitItem; }
  ScheduleTypeLimitItem* lowerLimitItem() const { return m_lowerLimitItem; }

  // Cuts the segment holding `time` there; the new left segment is returned,
  // or null when no segment reaches `time`.
  CalendarSegmentItem* splitSegment(double time);
  // The segment whose line lies within 1,500 units of the point, else a
  // divider within 1,500 / zoom seconds of x below its top; null otherwise.
  QGraphicsItem* segmentOrDividerAt(double x, double y, double zoom) const;

  int rebuildCount() const { return m_rebuildCount; }
  // " (unit)" of the values shown, or empty; read by the items' tool tips.
  const QString& unitText() const { return m_unitText; }

 signals:
  // Fires after the old items were deleted and new ones built: no pointer to
  // an item of the previous build may be used any more.
  void itemsRebuilt();

 public slots:
  void scheduleRefresh();
  void refresh();

 private:
  CalendarSegmentItem* m_firstSegment = nullptr;
  ScheduleTypeLimitItem* m_upperLimitItem = nullptr;
  ScheduleTypeLimitItem* m_lowerLimitItem = nullptr;
  ScheduleDayView* m_scheduleDayView;
  model::ScheduleDay m_scheduleDay;
  bool m_dirty = true;
  int m_rebuildCount = 0;
  QString m_unitText;
};

// One interval of constant value, from its x position to m_endTime.
class CalendarSegmentItem : public QGraphicsItem
{
 public:
  explicit CalendarSegmentItem(QGraphicsItem* parent = nullptr);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

  double endTime() const { return m_endTime; }
  // The width follows both ends.
  void setStart(double start);
  void setEndTime(double endTime);
  // The value between the view limits, 0 at the bottom and 1 at the top.
  double value() const;
  void setValue(double value);
  // The value's height in scene units.
  double lineY() const;

  VCalendarSegmentItem* m_previousVCalendarItem = nullptr;
  VCalendarSegmentItem* m_nextVCalendarItem = nullptr;
  bool m_isHovering = false;
  bool m_mouseDown = false;
  double m_endTime = 86400.0;
  bool m_isOutOfTypeLimits = false;
  // The scene that made it, for the tool tip while it is not in a scene yet.
  const DayScheduleScene* m_owner = nullptr;
};

// The boundary between two segments, drawn from one's line to the other's.
class VCalendarSegmentItem : public QGraphicsItem
{
 public:
  explicit VCalendarSegmentItem(QGraphicsItem* parent = nullptr);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

  // Moves the boundary: the left segment ends and the right one starts at `time`.
  void setTime(double time);
  double time() const;
  void updateLength();

  bool m_mouseDown = false;
  bool m_isHovering = false;
  double m_length = 9000.0;
  CalendarSegmentItem* m_nextCalendarItem = nullptr;
  CalendarSegmentItem* m_previousCalendarItem = nullptr;
};

class ScheduleTypeLimitItem : public QGraphicsItem
{
 public:
  explicit ScheduleTypeLimitItem(bool isUpperLimit, QGraphicsItem* parent = nullptr);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

  void setValue(double value);
  bool isUpperLimit() const { return m_isUpperLimit; }

 private:
  bool m_isUpperLimit;
};

// "Lower Limit:" and "Upper Limit:" of the values shown, with the type
// limits converted to display units. The day view's layout adopts it.
class ScheduleLimitsView : public QWidget
{
  Q_OBJECT

 public:
  ScheduleLimitsView(bool isIP, const std::optional<model::ScheduleTypeLimits>& scheduleTypeLimits,
                     ScheduleDayView* scheduleDayView);
  ~ScheduleLimitsView() override = default;

  double lowerViewLimit() const;
  double upperViewLimit() const;
  // The upper limit never goes below `value`, the lower never above it.
  void setMaximumScheduleValue(double value);
  void setMinimumScheduleValue(double value);

  bool isIP() const { return m_isIP; }
  const std::optional<model::ScheduleTypeLimits>& scheduleTypeLimits() const { return m_scheduleTypeLimits; }
  std::optional<double> upperTypeLimit() const { return m_upperTypeLimit; }
  std::optional<double> lowerTypeLimit() const { return m_lowerTypeLimit; }
  QDoubleSpinBox* lowerViewLimitSpinBox() const { return m_lowerViewLimitSpinBox; }
  QDoubleSpinBox* upperViewLimitSpinBox() const { return m_upperViewLimitSpinBox; }

 public slots:
  void onLowerViewLimitChanged(double value);
  void onUpperViewLimitChanged(double value);
  void onToggleUnitsClicked(bool displayIP);

 private:
  bool m_isIP;
  std::optional<model::ScheduleTypeLimits> m_scheduleTypeLimits;
  QDoubleSpinBox* m_upperViewLimitSpinBox;
  std::optional<double> m_upperTypeLimit;
  QDoubleSpinBox* m_lowerViewLimitSpinBox;
  std::optional<double> m_lowerTypeLimit;
  // The day's largest and smallest values: bounds that a change of the
  // other spin box must not lift.
  std::optional<double> m_maximumScheduleValue;
  std::optional<double> m_minimumScheduleValue;
};

// `value` in `displayIP` units of `limits` (SI values come in); the value as
// it is when there is nothing to convert or the conversion fails.
double toDisplayValue(double value, const std::optional<model::ScheduleTypeLimits>& limits, bool displayIP);

}  // namespace vantora

#endif  // VANTORA_LIB_SCHEDULES_DAYSCHEDULESCENE_HPP
