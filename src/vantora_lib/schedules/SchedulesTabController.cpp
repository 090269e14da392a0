/*
 * Switches the tab between its two pages and turns the requests of the "Schedules" view into model
 * changes. Just one page exists at a time: choosing a sub-tab takes the old page down, builds the
 * other and hands it to the tab view. Requests arrive as signals carrying a ruleset, a rule or a
 * drawn scene; the slots check that the object is still in the model, change it, and for profiles
 * and rules tell the view which page to show next. New and removed objects reach the list through
 * the model's own notices, so the slots do not touch it.
 */
#include "SchedulesTabController.hpp"

#include "DayProfileWriteBack.hpp"
#include "DayScheduleScene.hpp"
#include "DefaultScheduleValue.hpp"
#include "ScheduleDayView.hpp"
#include "ScheduleDialog.hpp"
#include "ScheduleSetsController.hpp"
#include "ScheduleSetsView.hpp"
#include "SchedulesTabView.hpp"
#include "SchedulesView.hpp"

#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <shared_gui_components/items/VTItemId.hpp>

#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/time/Date.hpp>

#include <boost/assert.hpp>

#include <QDateTime>

#include <algorithm>
#include <exception>
#include <optional>

namespace vantora {

namespace {

  const char* const kChannel = "vantora.SchedulesTabController";

  enum SubTab
  {
    // These values are both the ids given to addSubTab and the cases of setSubTab, so the two uses
    // must stay in step.
    SCHEDULE_SETS = 0,
    SCHEDULES = 1
  };

  // The day profile of the ruleset's model that `handle` names, if any.
  std::optional<model::ScheduleDay> dayOf(const model::ScheduleRuleset& scheduleRuleset, const UUID& handle) {
    if (handle.isNull()) {
      return std::nullopt;
    }
    // A handle that names an object of another class gives empty as well, through the cast.
    const auto object = scheduleRuleset.model().getObject(handle);
    return object ? object->optionalCast<model::ScheduleDay>() : std::nullopt;
  }

  using ProfileSetter = bool (model::ScheduleRuleset::*)(const model::ScheduleDay&);
  using ProfileShower = void (SchedulesView::*)(const model::ScheduleRuleset&);

  // A copy of the named day, or a fresh one under the ruleset's limits at
  // its default level; the caller removes it once the ruleset took its own.
  model::ScheduleDay newProfile(const model::ScheduleRuleset& scheduleRuleset, const UUID& handle) {
    // Cloned even though the day exists already, because addProfile removes what it gets from
    // here; the day the user picked must survive that.
    if (const auto day = dayOf(scheduleRuleset, handle)) {
      return day->clone().cast<model::ScheduleDay>();
    }
    model::ScheduleDay scheduleDay(scheduleRuleset.model());
    // The limits go on before the value, because the default value is worked out from the day
    // itself.
    if (const auto limits = scheduleRuleset.scheduleTypeLimits()) {
      scheduleDay.setScheduleTypeLimits(*limits);
    }
    // One value that runs until the end of the first full day, so a single entry covers the whole
    // profile.
    scheduleDay.addValue(Time(1, 0, 0, 0), defaultScheduleValue(scheduleDay));
    return scheduleDay;
  }

  // The rule's start or end as a model date; empty, with a log line, for a
  // date the model cannot hold.
  std::optional<Date> ruleDate(const QDateTime& dateTime) {
    const QDate date = dateTime.date();
    if (!date.isValid()) {
      logFree(Warn, kChannel, "A rule date that is not a valid date is ignored.");
      return std::nullopt;
    }
    // Date can refuse a day by throwing, and an exception must not leave a Qt slot, so it ends
    // here as an empty result.
    try {
      return Date(monthOfYear(date.month()), static_cast<unsigned>(date.day()), date.year());
    } catch (const std::exception& e) {
      logFree(Warn, kChannel, std::string("A rule date is ignored: ") + e.what());
      return std::nullopt;
    }
  }

  // Only month and day are kept, so only they tell whether the date changes.
  bool sameDay(const std::optional<Date>& stored, const Date& date) {
    // With nothing stored the answer is false, so a first date gets written. A stored 1 March 2009
    // and a new 1 March 2024 count as the same day.
    return stored && stored->monthOfYear() == date.monthOfYear() && stored->dayOfMonth() == date.dayOfMonth();
  }

}  // namespace

SchedulesTabController::SchedulesTabController(bool isIP, const model::Model& model, QWidget* viewParent)
  : MainTabController(new SchedulesTabView(model, viewParent)), m_model(model), m_isIP(isIP) {
  mainTabView()->addSubTab(tr("Schedule Sets"), SCHEDULE_SETS);
  mainTabView()->addSubTab(tr("Schedules"), SCHEDULES);
  // Connected after both sub-tabs are added, so a selection signalled while adding them would not
  // reach setSubTab.
  m_tabSelected = connect(mainTabView(), &MainTabView::tabSelected, this, &SchedulesTabController::setSubTab);
  // Once, whichever sub-tab is shown: a switch heard while "Schedule Sets"
  // is shown still reaches the views built later.
  connect(this, &MainTabController::toggleUnitsClicked, this, &SchedulesTabController::toggleUnits);
}

SchedulesTabController::~SchedulesTabController() {
  // Cut first, so that a tab selected during the teardown cannot start building a page.
  disconnect(m_tabSelected);
}

// Choosing the shown sub-tab again does nothing and keeps its page. The index starts at -1, so the
// first call with 0 or 1 does build one.
void SchedulesTabController::setSubTab(int index) {
  if (index == m_currentIndex) {
    return;
  }
  m_currentIndex = index;

  // The set controller lives just as long as its page is shown, so its presence tells which page
  // has to go.
  if (m_scheduleSetsController) {
    releaseScheduleSetsPage();
  } else if (m_currentWidget && m_currentWidget == m_schedulesView) {
    releaseSchedulesView();
  } else if (m_currentWidget) {
    BOOST_ASSERT(false);
  }
  // Cleared before the new page is made and set again after it is handed over; in between,
  // shownSchedulesView answers null, so no slot talks to a page that is half in place.
  m_currentWidget = nullptr;

  QWidget* page = nullptr;
  switch (index) {
    case SCHEDULE_SETS:
      page = makeScheduleSetsPage();
      break;
    case SCHEDULES:
      page = makeSchedulesView();
      break;
    default:
      BOOST_ASSERT(false);
      return;
  }
  mainTabView()->setSubTabView(page);
  m_currentWidget = page;
}

QWidget* SchedulesTabController::makeScheduleSetsPage() {
  m_scheduleSetsController = std::make_unique<ScheduleSetsController>(m_model);
  ScheduleSetsController* controller = m_scheduleSetsController.get();
  // The cast is unchecked: the controller's view has to be a ModelSubTabView.
  auto* view = static_cast<ModelSubTabView*>(controller->subTabView());
  connect(controller, &SubTabController::downloadComponentsClicked, this, &MainTabController::downloadComponentsClicked);
  connect(controller, &SubTabController::openLibDlgClicked, this, &MainTabController::openLibDlgClicked);
  connect(this, &MainTabController::toggleUnitsClicked, view, &ModelSubTabView::toggleUnitsClicked);
  return view;
}

void SchedulesTabController::releaseScheduleSetsPage() {
  // The controller takes its view with it, and with both their connections.
  m_scheduleSetsController.reset();
}

SchedulesView* SchedulesTabController::makeSchedulesView() {
  auto* view = new SchedulesView(m_isIP, m_model);
  adoptQObject(view);
  // Kept in a QPointer, which turns null if the view is destroyed elsewhere. The connections below
  // are stored so that releaseSchedulesView can cut exactly these.
  m_schedulesView = view;

  using C = SchedulesTabController;
  using V = SchedulesView;
  // In this order; the view's download, library and vertical-axis requests stay unconnected.
  m_schedulesViewConnections = {
    connect(this, &MainTabController::toggleUnitsClicked, view, &V::toggleUnitsClicked),
    connect(view, &V::addScheduleClicked, this, &C::addScheduleRuleset),
    connect(view, &V::copySelectedScheduleClicked, this, &C::copySelectedSchedule),
    connect(view, &V::removeSelectedScheduleClicked, this, &C::removeSelectedSchedule),
    connect(view, &V::purgeUnusedScheduleRulesetsClicked, this, &C::purgeUnusedScheduleRulesets),
    connect(view, &V::addRuleClicked, this, &C::addRule),
    connect(view, &V::addSummerProfileClicked, this, &C::addSummerProfile),
    connect(view, &V::addWinterProfileClicked, this, &C::addWinterProfile),
    connect(view, &V::addHolidayProfileClicked, this, &C::addHolidayProfile),
    connect(view, &V::dayScheduleSceneChanged, this, &C::onDayScheduleSceneChanged),
    connect(view, &V::startDateTimeChanged, this, &C::onStartDateTimeChanged),
    connect(view, &V::endDateTimeChanged, this, &C::onEndDateTimeChanged),
    connect(view, &V::removeScheduleRuleClicked, this, &C::removeScheduleRule),
    connect(view, &V::itemDropped, this, &C::onItemDropped),
    connect(view, &V::modelObjectSelected, this, &MainTabController::modelObjectSelected),
  };
  return view;
}

// Expects a living view, which setSubTab has checked. The links are cut before the deletion is
// queued, so the old view sends no more requests while it waits.
void SchedulesTabController::releaseSchedulesView() {
  SchedulesView* view = m_schedulesView;
  // Only the links made for the page: the adoption's own must stay.
  for (const QMetaObject::Connection& connection : m_schedulesViewConnections) {
    disconnect(connection);
  }
  m_schedulesViewConnections.clear();
  // Later, not now: a replaced view left alive would keep following the model.
  view->hide();
  view->deleteLater();
  m_schedulesView = nullptr;
}

// A view that exists but is not yet, or no longer, the tab's page does not count.
SchedulesView* SchedulesTabController::shownSchedulesView() const {
  return m_currentWidget && m_currentWidget == m_schedulesView ? m_schedulesView.data() : nullptr;
}

void SchedulesTabController::toggleUnits(bool displayIP) {
  // Remembered for the next "Schedules" view and for a dialog not made yet; both take the flag
  // when they are built.
  m_isIP = displayIP;
  if (m_scheduleDialog) {
    m_scheduleDialog->toggleUnits(displayIP);
  }
}

void SchedulesTabController::addScheduleRuleset() {
  // Made on the first request and then reused, so later requests show the same dialog again.
  if (!m_scheduleDialog) {
    m_scheduleDialog = std::make_unique<ScheduleDialog>(m_isIP, m_model, nullptr);
    connect(this, &MainTabController::toggleUnitsClicked, m_scheduleDialog.get(), &VTDialog::toggleUnitsClicked);
  }
  m_scheduleDialog->show();
}

void SchedulesTabController::copySelectedSchedule() {
  if (SchedulesView* view = shownSchedulesView()) {
    if (const auto schedule = view->currentSchedule()) {
      // The returned copy is not needed: its arrival in the model makes the view list it and
      // select it.
      schedule->clone();
    }
  }
}

void SchedulesTabController::removeSelectedSchedule() {
  if (SchedulesView* view = shownSchedulesView()) {
    if (auto schedule = view->currentSchedule()) {
      schedule->remove();
    }
  }
}

void SchedulesTabController::purgeUnusedScheduleRulesets() {
  // The list is taken once, before any removal. A ruleset that went along with an earlier one has
  // a null handle by its turn and is passed over.
  for (auto& ruleset : m_model.getConcreteModelObjects<model::ScheduleRuleset>()) {
    // Counted just before its own removal: removing one may free another.
    if (!ruleset.handle().isNull() && ruleset.directUseCount(true) == 0) {
      ruleset.remove();
    }
  }
}

// The new row is not shown from here; the view hears of the rule through the application's notice
// and refreshes the ruleset's entry.
void SchedulesTabController::addRule(model::ScheduleRuleset& scheduleRuleset, UUID scheduleDayHandle) {
  if (scheduleRuleset.handle().isNull()) {
    return;
  }
  std::optional<model::ScheduleRule> rule;
  // The rule makes its own copy of the day: no second copy is left behind.
  if (const auto day = dayOf(scheduleRuleset, scheduleDayHandle)) {
    rule.emplace(scheduleRuleset, *day);
  }
  if (!rule) {
    // Without a day to copy, the rule brings a day schedule of its own, which gets one value for
    // the whole day.
    rule.emplace(scheduleRuleset);
    model::ScheduleDay day = rule->daySchedule();
    day.addValue(Time(1, 0, 0, 0), defaultScheduleValue(day));
  }
  BOOST_ASSERT(rule);
}

namespace {

  // The order matters: the ruleset takes its profile from the temporary day, the temporary goes,
  // and only then is the page shown. By then the profile is no longer defaulted, so the view opens
  // the editor instead of offering to add one. With no view shown the model still changes.
  void addProfile(const model::ScheduleRuleset& scheduleRuleset, const UUID& handle, ProfileSetter setter,
                  SchedulesView* view, ProfileShower show) {
    if (scheduleRuleset.handle().isNull()) {
      return;
    }
    model::ScheduleDay scheduleDay = newProfile(scheduleRuleset, handle);
    BOOST_ASSERT(!scheduleDay.handle().isNull());
    // The setter needs a non-const object; this copy refers to the same ruleset in the model.
    model::ScheduleRuleset ruleset = scheduleRuleset;
    (ruleset.*setter)(scheduleDay);
    // The ruleset keeps a profile of its own built from this one.
    scheduleDay.remove();
    if (view != nullptr) {
      (view->*show)(ruleset);
    }
  }

}  // namespace

// The three special profiles share addProfile and differ just in the setter and in the page shown
// afterwards.
void SchedulesTabController::addSummerProfile(model::ScheduleRuleset& scheduleRuleset, UUID scheduleDayHandle) {
  addProfile(scheduleRuleset, scheduleDayHandle, &model::ScheduleRuleset::setSummerDesignDaySchedule,
             shownSchedulesView(), &SchedulesView::showSummerScheduleDay);
}

void SchedulesTabController::addWinterProfile(model::ScheduleRuleset& scheduleRuleset, UUID scheduleDayHandle) {
  addProfile(scheduleRuleset, scheduleDayHandle, &model::ScheduleRuleset::setWinterDesignDaySchedule,
             shownSchedulesView(), &SchedulesView::showWinterScheduleDay);
}

void SchedulesTabController::addHolidayProfile(model::ScheduleRuleset& scheduleRuleset, UUID scheduleDayHandle) {
  addProfile(scheduleRuleset, scheduleDayHandle, &model::ScheduleRuleset::setHolidaySchedule,
             shownSchedulesView(), &SchedulesView::showHolidayScheduleDay);
}

void SchedulesTabController::removeScheduleRule(model::ScheduleRule& scheduleRule) {
  if (scheduleRule.handle().isNull() || scheduleRule.ruleIndex() < 0) {
    return;
  }
  // Index and ruleset are read before the removal, as a removed rule can no longer tell either.
  const int index = scheduleRule.ruleIndex();
  const model::ScheduleRuleset ruleset = scheduleRule.scheduleRuleset();
  // The signal's reference may be to a copy the removal outlives; keep our own.
  model::ScheduleRule(scheduleRule).remove();

  const std::vector<model::ScheduleRule> rules = ruleset.scheduleRules();
  SchedulesView* view = shownSchedulesView();
  // The removal stands even when no view is shown; only the choice of the next page is skipped.
  if (view == nullptr || ruleset.handle().isNull()) {
    return;
  }
  if (rules.empty()) {
    view->showDefaultScheduleDay(ruleset);
  } else {
    // Shows the rule that moved into the freed place, or the last one. Removing index 0 of three
    // shows the new index 0; removing index 2 leaves two rules, and min(2, 1) shows index 1.
    view->showScheduleRule(rules[std::min(static_cast<std::size_t>(index), rules.size() - 1)]);
  }
}

void SchedulesTabController::onDayScheduleSceneChanged(DayScheduleScene* scene, double lowerLimitValue,
                                                       double upperLimitValue) {
  if (scene == nullptr) {
    return;
  }
  model::ScheduleDay scheduleDay = scene->scheduleDay();
  if (scheduleDay.handle().isNull()) {
    return;
  }
  std::optional<Unit> displayUnits;
  // A scene without a day view leaves the units empty, and that is passed on as it is.
  if (const ScheduleDayView* dayView = scene->scheduleDayView()) {
    displayUnits = dayView->units();
  }
  // The scene's segments replace nothing here directly; writeBackDay gets them with the value
  // limits and the units.
  writeBackDay(scheduleDay, drawnSegments(*scene), lowerLimitValue, upperLimitValue, displayUnits);
}

namespace {

  using DateGetter = std::optional<Date> (model::ScheduleRule::*)() const;
  using DateSetter = bool (model::ScheduleRule::*)(const Date&);

  // Shared by start and end date, which pass their own getter and setter. An unchanged day is not
  // written, which spares the model a change and its notices.
  void setRuleDate(model::ScheduleRule& scheduleRule, const QDateTime& newDate, DateGetter get, DateSetter set) {
    if (scheduleRule.handle().isNull()) {
      return;
    }
    const auto date = ruleDate(newDate);
    if (date && !sameDay((scheduleRule.*get)(), *date)) {
      (scheduleRule.*set)(*date);
    }
  }

}  // namespace

void SchedulesTabController::onStartDateTimeChanged(model::ScheduleRule& scheduleRule, const QDateTime& newDate) {
  setRuleDate(scheduleRule, newDate, &model::ScheduleRule::startDate, &model::ScheduleRule::setStartDate);
}

void SchedulesTabController::onEndDateTimeChanged(model::ScheduleRule& scheduleRule, const QDateTime& newDate) {
  setRuleDate(scheduleRule, newDate, &model::ScheduleRule::endDate, &model::ScheduleRule::setEndDate);
}

void SchedulesTabController::onItemDropped(const VTItemId& itemId) {
  VTAppBase* app = VTAppBase::instance();
  // The shared pointer keeps the document alive for the length of this call.
  const std::shared_ptr<VTDocument> document = app != nullptr ? app->currentDocument() : nullptr;
  // Only items from the component library are taken; one that is already in the model is not
  // copied by dropping it here.
  if (!document || !document->isFromComponentLibrary(itemId)) {
    return;
  }
  const auto object = document->findModelObject(itemId);
  if (!object || !object->optionalCast<model::ScheduleRuleset>()) {
    return;
  }
  // Cloned into the document's model, after which the view hears of the new ruleset like of any
  // other.
  object->clone(document->model());
}

}  // namespace vantora
