#ifndef VANTORA_LIB_SCHEDULES_SCHEDULEDAYVIEW_HPP
#define VANTORA_LIB_SCHEDULES_SCHEDULEDAYVIEW_HPP

// The editor of one day profile: its name, the view limits, the plot with
// its axes (a graphics view of the day's scene that takes drags, double
// clicks and typed values), zoom buttons for hours, quarter hours and
// minutes, and a strip showing the whole day with a box over the part that
// the plot shows. Edits change only the scene's items and are announced by
// the schedules view's dayScheduleSceneChanged; the tab controller writes
// the model. Every widget here is a Qt child of the day view.

#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/core/units/Unit.hpp>

#include <QGraphicsView>
#include <QPointF>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace vantora {

class DayScheduleOverview;
class DaySchedulePlotArea;
class DayScheduleScene;
class ScheduleDayEditor;
class ScheduleLimitsView;
class SchedulesView;
class VTLineEdit2;

namespace model {
  class ModelObject;
}

// Binds `edit` to the object's name, as every page of the editor shows it.
void bindNameEdit(VTLineEdit2* edit, const model::ModelObject& object);

class ScheduleDayView : public QWidget
{
  Q_OBJECT

 public:
  // `schedulesView` may be null for a day edited on its own.
  ScheduleDayView(bool isIP, const model::ScheduleDay& scheduleDay, SchedulesView* schedulesView);
  ~ScheduleDayView() override = default;

  // 0 and 1 while there is no limits view.
  double lowerViewLimit() const;
  double upperViewLimit() const;
  // The display unit of the day's type limits; empty without them.
  std::optional<Unit> units() const;
  // Whether values are shown in IP units: the schedules view's choice.
  bool isIP() const;

  double zoom() const { return m_zoom; }
  double snap() const { return m_snap; }
  double focusStartTime() const { return m_focusStartTime; }
  void setFocusStartTime(double focusStartTime) { m_focusStartTime = focusStartTime; }

  model::ScheduleDay scheduleDay() const { return m_scheduleDay; }
  SchedulesView* schedulesView() const { return m_schedulesView; }
  DayScheduleScene* dayScheduleScene() const { return m_dayScheduleScene; }
  ScheduleDayEditor* scheduleDayEditor() const { return m_scheduleDayEditor; }
  DayScheduleOverview* dayScheduleOverview() const { return m_dayScheduleOverview; }
  ScheduleLimitsView* scheduleLimitsView() const { return m_scheduleLimitsView; }
  VTLineEdit2* nameEdit() const { return m_nameEdit; }
  QPushButton* zoomButton(int index) const { return m_zoomButtons[index]; }

 signals:
  void zoomChanged(double zoom);
  void toggleUnitsClicked(bool displayIP);

 public slots:
  void onToggleUnitsClicked(bool displayIP);
  void onLowerViewLimitChanged(double value);
  void onUpperViewLimitChanged(double value);
  void setHourlyZoom();
  void setQuarterHourlyZoom();
  void setOneMinuteZoom();

 private:
  void setZoom(double zoom, double snap);

  double m_focusStartTime = 0.0;
  double m_zoom = 1.0;
  double m_snap = 3600.0;
  bool m_isIP;
  model::ScheduleDay m_scheduleDay;
  SchedulesView* m_schedulesView;
  DayScheduleScene* m_dayScheduleScene = nullptr;
  ScheduleDayEditor* m_scheduleDayEditor = nullptr;
  DayScheduleOverview* m_dayScheduleOverview = nullptr;
  ScheduleLimitsView* m_scheduleLimitsView = nullptr;
  VTLineEdit2* m_nameEdit = nullptr;
  QPushButton* m_zoomButtons[3] = {};
};

// The plot area framed by the time axis below and the value axis on the left.
class ScheduleDayEditor : public QWidget
{
  Q_OBJECT

 public:
  ScheduleDayEditor(bool isIP, ScheduleDayView* scheduleDayView, const model::ScheduleDay& scheduleDay);
  ~ScheduleDayEditor() override = default;

  ScheduleDayView* scheduleDayView() const { return m_scheduleDayView; }
  DaySchedulePlotArea* plotArea() const { return m_graphicsView; }
  QLabel* unitsLabel() const { return m_unitsLabel; }
  QLabel* keyboardPromptLabel() const { return m_keyboardPromptLabel; }

 signals:
  void changeVerticalAxisClicked(model::ScheduleDay scheduleDay);

 public slots:
  void fitInView();
  void toggleUnits(bool isIP);
  void updateKeyboardPrompt(const QString& keyboardPrompt);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // A hidden view fits to a stale size; fit again once it has its real one.
  void showEvent(QShowEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void updateUnitsLabel(bool isIP);

  ScheduleDayView* m_scheduleDayView;
  model::ScheduleDay m_scheduleDay;
  QLabel* m_unitsLabel;
  QLabel* m_keyboardPromptLabel;
  DaySchedulePlotArea* m_graphicsView;
};

class DaySchedulePlotArea : public QGraphicsView
{
  Q_OBJECT

 public:
  explicit DaySchedulePlotArea(ScheduleDayEditor* scheduleDayEditor);
  ~DaySchedulePlotArea() override = default;

  DayScheduleScene* dayScheduleScene() const;
  QGraphicsItem* currentItem() const { return m_currentItem; }
  QGraphicsItem* currentHoverItem() const { return m_currentHoverItem; }
  QString keyboardInputValue() const { return m_keyboardInputValue; }

 signals:
  // After a release, a cut or merge, or an accepted typed value; the items
  // hold the edit, in display units over the given view limits.
  void dayScheduleSceneChanged(vantora::DayScheduleScene* scene, double lowerValue, double upperValue);
  void keyboardPromptChanged(const QString& keyboardPrompt);

 public slots:
  // The scene deleted its items: forget the ones pressed or hovered.
  void onItemsRebuilt();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ScheduleDayView* dayView() const;
  void refreshKeyboardPrompt();
  void announce();
  void dragDivider(class VCalendarSegmentItem* divider, double x);

  ScheduleDayEditor* m_scheduleDayEditor;
  QGraphicsItem* m_currentItem = nullptr;
  QGraphicsItem* m_currentHoverItem = nullptr;
  QString m_keyboardInputValue;
  QPointF m_lastScenePos;
};

// The whole day, with a box over the window that the plot shows; dragging
// the box scrolls the plot.
class DayScheduleOverview : public QWidget
{
  Q_OBJECT

 public:
  explicit DayScheduleOverview(ScheduleDayView* scheduleDayView);
  ~DayScheduleOverview() override = default;

  QWidget* focusWindow() const { return m_focusWindow; }
  QGraphicsView* graphicsView() const { return m_graphicsView; }
  void updateWindow();

 public slots:
  void fitInView();
  void onZoomChange(double newZoom);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  ScheduleDayView* m_scheduleDayView;
  QGraphicsView* m_graphicsView;
  QWidget* m_focusWindow;
  bool m_isMouseDown = false;
  double m_lastMousePos = 0.0;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SCHEDULES_SCHEDULEDAYVIEW_HPP
