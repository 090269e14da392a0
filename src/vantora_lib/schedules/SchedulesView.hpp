#ifndef VANTORA_LIB_SCHEDULES_SCHEDULESVIEW_HPP
#define VANTORA_LIB_SCHEDULES_SCHEDULESVIEW_HPP

// The "Schedules" sub-tab's editor: on the left one entry per schedule
// ruleset (its name, and while selected its special days, rules and default
// day), on the right one page for what was clicked. The view never changes
// the model: every editing wish leaves as one of its signals, for the tab
// controller. It follows added and removed rulesets and rules by itself.
// Entries, rows and pages are Qt children of the view.

#include <shared_gui_components/items/ModelObjectMetaTypes.hpp>
#include <shared_gui_components/items/VTItemId.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/core/nano/Observer.hpp>

#include <boost/optional.hpp>

#include <QWidget>

#include <memory>

class QDateTime;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace vantora {

namespace model {
  using OptionalModelObject = boost::optional<ModelObject>;
}

class DayScheduleScene;
class ScheduleTab;
class ScheduleTabContent;
class ScheduleTabHeader;

class SchedulesView
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  SchedulesView(bool isIP, const model::Model& model);
  ~SchedulesView() override = default;

  // The ruleset of the first selected entry whose ruleset is still in the model.
  boost::optional<model::ScheduleRuleset> currentSchedule();

  bool isIP() const { return m_isIP; }

  // The entries from top to bottom.
  std::vector<ScheduleTab*> scheduleTabs() const;
  // The page shown on the right; null only while a page is being switched.
  QWidget* currentPage() const { return m_currentPage; }

 signals:
  void itemDropped(const vantora::VTItemId& itemId);
  void addScheduleClicked();
  void copySelectedScheduleClicked();
  void removeSelectedScheduleClicked();
  void purgeUnusedScheduleRulesetsClicked();
  void removeScheduleRuleClicked(model::ScheduleRule& scheduleRule);
  // The handle names the day profile to copy; a null one asks for a new profile.
  void addRuleClicked(model::ScheduleRuleset& scheduleRuleset, UUID dayScheduleHandle);
  void addSummerProfileClicked(model::ScheduleRuleset& scheduleRuleset, UUID dayScheduleHandle);
  void addWinterProfileClicked(model::ScheduleRuleset& scheduleRuleset, UUID dayScheduleHandle);
  void addHolidayProfileClicked(model::ScheduleRuleset& scheduleRuleset, UUID dayScheduleHandle);
  // A day profile was edited on screen (a release, a cut or merge, a typed
  // value); the scene's items hold the new profile in display units over
  // the given view limits, and the model has not been written yet.
  void dayScheduleSceneChanged(DayScheduleScene* scene, double lowerValue, double upperValue);
  void startDateTimeChanged(model::ScheduleRule& scheduleRule, const QDateTime& newDate);
  void endDateTimeChanged(model::ScheduleRule& scheduleRule, const QDateTime& newDate);
  void changeVerticalAxisClicked(model::ScheduleDay scheduleDay);
  // In: the unit choice; it reaches the view's flag and then the page shown.
  void toggleUnitsClicked(bool displayIP);
  void downloadComponentsClicked();
  // Fires after every page switch, with the page's day profile or none.
  void modelObjectSelected(model::OptionalModelObject& modelObject, bool readOnly);

 public slots:
  void setCurrentSchedule(const model::ScheduleRuleset& schedule);
  void showAddRulePage(const model::ScheduleRuleset& scheduleRuleset);
  void showScheduleRule(const model::ScheduleRule& scheduleRule);
  void showDefaultScheduleDay(const model::ScheduleRuleset& schedule);
  void showSummerScheduleDay(const model::ScheduleRuleset& schedule);
  void showWinterScheduleDay(const model::ScheduleRuleset& schedule);
  void showHolidayScheduleDay(const model::ScheduleRuleset& schedule);
  void showScheduleRuleset(const model::ScheduleRuleset& schedule);
  void showEmptyPage();
  void toggleUnits(bool displayIP);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private slots:
  // Builds the headers of the entries in and near the visible part of the list.
  void buildVisibleEntries();
  void scheduleBuildVisibleEntries();
  void addSchedule(const model::ScheduleRuleset& schedule);
  void addScheduleRule(model::ScheduleRule& scheduleRule);
  void onModelObjectAdded(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> wPtr,
                          const vantora::IddObjectType& type, const vantora::UUID& uuid);
  void onModelObjectRemoved(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> wPtr,
                            const vantora::IddObjectType& type, const vantora::UUID& uuid);
  void onScheduleRuleRemoved(const Handle& handle);

 private:
  // Hides and later deletes the page shown, then shows `page` (stretch as given).
  void setPage(QWidget* page, int stretch, bool forwardUnits);
  void emitSelected(const boost::optional<model::ModelObject>& object);
  // The removed-object notice in the SDK's own argument form.
  void onRemovedFromModel(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> wPtr, IddObjectType type,
                          UUID uuid);

  model::Model m_model;
  QVBoxLayout* m_leftVLayout;
  QHBoxLayout* m_contentLayout;
  bool m_isIP;
  // Holds the page, so that a page switch stops the updates of the page alone.
  QWidget* m_pageHolder = nullptr;
  QScrollArea* m_scrollArea = nullptr;
  bool m_buildPending = false;
  QWidget* m_currentPage = nullptr;
};

// One ruleset's entry in the list: a header and, while selected and open, a body.
class ScheduleTab
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  ScheduleTab(const model::ScheduleRuleset& schedule, SchedulesView* schedulesView, QWidget* parent = nullptr);
  ~ScheduleTab() override = default;

  model::ScheduleRuleset schedule() const { return m_schedule; }
  SchedulesView* schedulesView() const { return m_schedulesView; }
  // The header, built when first asked for or scrolled into view.
  ScheduleTabHeader* scheduleTabHeader();
  bool hasScheduleTabHeader() const { return m_header != nullptr; }
  // The body, built when first asked for: most entries are never opened.
  ScheduleTabContent* scheduleTabContent();
  bool hasScheduleTabContent() const { return m_content != nullptr; }
  bool selected() const { return m_selected; }
  void setSelected(bool selected) { m_selected = selected; }

 signals:
  void scheduleClicked(const model::ScheduleRuleset& schedule);

 private:
  bool m_selected = false;
  model::ScheduleRuleset m_schedule;
  SchedulesView* m_schedulesView;
  ScheduleTabHeader* m_header = nullptr;
  ScheduleTabContent* m_content = nullptr;
  QVBoxLayout* m_layout = nullptr;
};

class ScheduleTabHeader
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  ScheduleTabHeader(ScheduleTab* scheduleTab, QWidget* parent = nullptr);
  ~ScheduleTabHeader() override = default;

  void setText(const QString& text);
  QLabel* label() const { return m_label; }
  QPushButton* toggleButton() const { return m_toggleButton; }
  QWidget* selectionWidget() const { return m_selectionWidget; }

 signals:
  void scheduleClicked(const model::ScheduleRuleset& schedule);
  void toggleHeaderClicked(bool close);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private slots:
  void refresh();
  void refreshNow();

 private:
  QWidget* m_selectionWidget;
  QLabel* m_label;
  QPushButton* m_toggleButton;
  ScheduleTab* m_scheduleTab;
  bool m_mouseDown = false;
  bool m_dirty = true;
};

class ScheduleTabContent
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  ScheduleTabContent(ScheduleTab* scheduleTab, QWidget* parent = nullptr);
  ~ScheduleTabContent() override = default;

  // The rule rows, top to bottom.
  std::vector<class ScheduleTabRule*> ruleRows() const;
  // How many times the rows were built, for the views that count rebuilds.
  int rebuildCount() const { return m_rebuildCount; }

 signals:
  void scheduleRuleClicked(const model::ScheduleRuleset& schedule);

 public slots:
  void scheduleRefresh(const Handle& handle);

 private slots:
  void refresh();
  void onScheduleRuleClicked();

 private:
  ScheduleTab* m_scheduleTab;
  QVBoxLayout* m_ruleLayout;
  bool m_dirty = false;
  int m_rebuildCount = 0;
};

// A row of an entry's body: 25 px high, greyed under the mouse, clicked by
// a press and a release on it.
class ScheduleTabRow : public QWidget
{
  Q_OBJECT

 public:
  explicit ScheduleTabRow(QWidget* parent = nullptr);
  ~ScheduleTabRow() override = default;

  QLabel* label() const { return m_label; }
  bool hovering() const { return m_hovering; }

 protected:
  // A full click on the row.
  virtual void onClicked() = 0;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // The style sheet's background, then the grey while hovered.
  void paintBackground(QPainter& painter);

  QLabel* m_label;

 private:
  bool m_mouseDown = false;
  bool m_hovering = false;
};

class ScheduleTabRule
  : public ScheduleTabRow
  , public Nano::Observer
{
  Q_OBJECT

 public:
  ScheduleTabRule(ScheduleTab* scheduleTab, const model::ScheduleRule& scheduleRule, QWidget* parent = nullptr);
  ~ScheduleTabRule() override = default;

  model::ScheduleRule scheduleRule() const { return m_scheduleRule; }
  int refreshCount() const { return m_refreshCount; }

 signals:
  void clicked(model::ScheduleRule scheduleRule);

 protected:
  void onClicked() override;
  void paintEvent(QPaintEvent* event) override;

 private slots:
  void refresh();
  void scheduleRefresh();

 private:
  ScheduleTab* m_scheduleTab;
  model::ScheduleRule m_scheduleRule;
  bool m_dirty = true;
  int m_refreshCount = 0;
};

class ScheduleTabDefault : public ScheduleTabRow
{
  Q_OBJECT

 public:
  enum Kind
  {
    DEFAULT = 0,
    SUMMER = 1,
    WINTER = 2,
    HOLIDAY = 3
  };

  ScheduleTabDefault(ScheduleTab* scheduleTab, int kind);
  ~ScheduleTabDefault() override = default;

  int kind() const { return m_kind; }

 signals:
  void defaultClicked(model::ScheduleRuleset scheduleRuleset);
  void summerClicked(model::ScheduleRuleset scheduleRuleset);
  void winterClicked(model::ScheduleRuleset scheduleRuleset);
  void holidayClicked(model::ScheduleRuleset scheduleRuleset);

 protected:
  void onClicked() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  ScheduleTab* m_scheduleTab;
  int m_kind;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SCHEDULES_SCHEDULESVIEW_HPP
