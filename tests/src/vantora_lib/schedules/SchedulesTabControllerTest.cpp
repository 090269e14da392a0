/*
 * Drives the schedules tab controller on a document model with a library beside it, then checks
 * what reached the model and which page is shown. The early tests call the controller's slots or
 * emit its views' signals; the later ones send mouse and key events to the day editor in a real
 * window. The fixtures build on each other: the base owns the controller, one adds a source day
 * for new profiles, and one replaces the controller with a visible one. View deletion and page
 * updates can be deferred, so tests run the queued calls before relying on them.
 */
#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/maintab/MainTabView.hpp>
#include <vantora_lib/schedules/DayScheduleScene.hpp>
#include <vantora_lib/schedules/ScheduleDayView.hpp>
#include <vantora_lib/schedules/ScheduleDialog.hpp>
#include <vantora_lib/schedules/ScheduleRuleView.hpp>
#include <vantora_lib/schedules/ScheduleSetsView.hpp>
#include <vantora_lib/schedules/SchedulesTabController.hpp>
#include <vantora_lib/schedules/SchedulesView.hpp>

#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/site/YearDescription.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantora::test {

namespace {

  constexpr double hour = 3600.0;

  // Counts the change signals of one object while it lives.
  class Changes
  {
   public:
    // The callback captures this, so the object must stay at one address and is not copyable.
    // Holding the implementation pointer keeps the signal alive until the destructor has
    // disconnected from it, even if the model object is removed meanwhile.
    explicit Changes(const model::ModelObject& object) : m_impl(object.getImpl()) {
      m_id = m_impl->onChange.connect([this] { ++m_count; });
    }
    ~Changes() { m_impl->onChange.disconnect(m_id); }
    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;
    int count() const { return m_count; }

   private:
    std::shared_ptr<vantora::detail::WorkspaceObject_Impl> m_impl;
    Nano::ConnectionId m_id = 0;
    int m_count = 0;
  };

  // Lists the end of each interval, not its start: a day split at 08:00 and 18:00 gives 28800,
  // 64800 and 86400.
  std::vector<long long> secondsOf(const model::ScheduleDay& day) {
    std::vector<long long> result;
    for (const Time& time : day.times()) {
      result.push_back(time.totalSeconds());
    }
    return result;
  }

  // Each pair is an end time in seconds and the value that holds until then; the last pair should
  // end at 24 hours to cover the day. The day is passed by value but refers to the same model
  // object, so the caller's day changes. Old values are cleared first, or their end times would
  // mix with the new ones.
  void setProfile(model::ScheduleDay day, const std::vector<std::pair<double, double>>& profile) {
    day.clearValues();
    for (const auto& [until, value] : profile) {
      day.addValue(Time(0, 0, 0, static_cast<int>(until)), value);
    }
  }

}  // namespace

class SchedulesTabControllerTest : public LibraryDocumentFixture
{
 protected:
  SchedulesTabControllerTest() : LibraryDocumentFixture("schedules.vtm") {}

  void SetUp() override {
    LibraryDocumentFixture::SetUp();
    m_controller = std::make_unique<SchedulesTabController>(false, m_model);
  }

  void TearDown() override {
    // The controller goes first, and then the deletions it has queued run, both while the document
    // is still there.
    m_controller.reset();
    runQueuedCalls();
    LibraryDocumentFixture::TearDown();
  }

  // Sub-tab 1 holds the schedules view and sub-tab 0 the schedule sets. The cast gives null if
  // another widget is shown, so tests that use the result assert it first.
  SchedulesView* showSchedules() {
    m_controller->setSubTab(1);
    return qobject_cast<SchedulesView*>(m_controller->currentWidget());
  }

  // The value fills the default day's profile, which is how later tests tell a copied ruleset from
  // any other.
  model::ScheduleRuleset ruleset(const std::string& name, double value = 0.0) {
    model::ScheduleRuleset result(m_model, value);
    result.setName(name);
    return result;
  }

  // Counts the days of the whole model, including ones no ruleset refers to, so a leftover
  // temporary copy shows up as a surplus.
  std::size_t dayCount() const { return m_model.getConcreteModelObjects<model::ScheduleDay>().size(); }

  std::unique_ptr<SchedulesTabController> m_controller;
};

// ---------------------------------------------------------------- sub-tabs

TEST_F(SchedulesTabControllerTest, subTabsBuildOnceAndAReplacedViewGoes) {
  // The controller starts with no sub-tab chosen; a view is built only on selection.
  EXPECT_EQ(m_controller->currentIndex(), -1);
  EXPECT_EQ(m_controller->currentWidget(), nullptr);

  ASSERT_TRUE(m_controller->mainTabView()->selectSubTab(1));
  // The guarded pointer turns null when the view is destroyed, which lets the test tell a deferred
  // deletion from an immediate one.
  QPointer<SchedulesView> first = qobject_cast<SchedulesView*>(m_controller->currentWidget());
  ASSERT_FALSE(first.isNull());
  m_controller->setSubTab(1);
  EXPECT_EQ(m_controller->currentWidget(), first.data());

  ASSERT_TRUE(m_controller->mainTabView()->selectSubTab(0));
  ASSERT_NE(m_controller->currentWidget(), nullptr);
  EXPECT_NE(qobject_cast<ScheduleSetsView*>(m_controller->currentWidget()), nullptr);
  // Unhooked at once, deleted on a later turn.
  ASSERT_FALSE(first.isNull());
  // The replaced view still exists here and can emit. Were the controller still connected, the add
  // signal would open the dialog, so both checks must find nothing changed.
  const auto before = m_model.getConcreteModelObjects<model::ScheduleRuleset>().size();
  emit first->copySelectedScheduleClicked();
  emit first->addScheduleClicked();
  EXPECT_EQ(m_model.getConcreteModelObjects<model::ScheduleRuleset>().size(), before);
  EXPECT_EQ(m_controller->scheduleDialog(), nullptr);
  runQueuedCalls();
  EXPECT_TRUE(first.isNull());

  m_controller->setSubTab(1);
  auto* second = qobject_cast<SchedulesView*>(m_controller->currentWidget());
  ASSERT_NE(second, nullptr);

  // Index 7 belongs to no view. The controller reports it through one failed assertion, whose
  // expression text is "false", yet still takes the index over. The log stays in place to show
  // that leaving that state adds no second entry.
  const AssertionLog log;
  m_controller->setSubTab(7);
  EXPECT_EQ(log.expressions(), std::vector<std::string>{"false"});
  EXPECT_EQ(m_controller->currentIndex(), 7);
  // Back from an unknown sub-tab without a further complaint.
  m_controller->setSubTab(1);
  EXPECT_NE(qobject_cast<SchedulesView*>(m_controller->currentWidget()), nullptr);
  EXPECT_EQ(log.expressions(), std::vector<std::string>{"false"});
}

TEST_F(SchedulesTabControllerTest, theUnitSwitchReachesTheViewTheDialogAndLaterViews) {
  SchedulesView* view = showSchedules();
  ASSERT_NE(view, nullptr);
  m_controller->addScheduleRuleset();
  ASSERT_NE(m_controller->scheduleDialog(), nullptr);
  // The dialog is only hidden, so it keeps receiving unit changes while the rest of the test runs.
  m_controller->scheduleDialog()->hide();

  ScheduleDialog* dialog = m_controller->scheduleDialog();
  // Temperature is chosen because its label differs between the two unit systems; a unitless type
  // could not show the switch.
  const int temperature = dialog->scheduleTypeComboBox()->findText("Temperature", Qt::MatchStartsWith);
  ASSERT_GE(temperature, 0);
  dialog->scheduleTypeComboBox()->setCurrentIndex(temperature);
  // The controller was created with isIP false, so this text is the baseline that the label must
  // leave and later return to.
  const QString celsius = dialog->numericTypeLabel()->text();

  emit m_controller->toggleUnitsClicked(true);
  EXPECT_TRUE(m_controller->isIP());
  EXPECT_TRUE(view->isIP());
  EXPECT_NE(dialog->numericTypeLabel()->text(), celsius);

  // Heard while "Schedule Sets" is shown, it still reaches the next view.
  m_controller->setSubTab(0);
  emit m_controller->toggleUnitsClicked(false);
  EXPECT_EQ(dialog->numericTypeLabel()->text(), celsius);
  m_controller->setSubTab(1);
  auto* later = qobject_cast<SchedulesView*>(m_controller->currentWidget());
  ASSERT_NE(later, nullptr);
  EXPECT_FALSE(later->isIP());
  // The first check showed that the new view was built with the current units; this one shows that
  // it is also connected to later switches.
  emit m_controller->toggleUnitsClicked(true);
  EXPECT_TRUE(later->isIP());
  EXPECT_TRUE(m_controller->isIP());
}

// ---------------------------------------------------------------- rulesets

TEST_F(SchedulesTabControllerTest, theDialogIsMadeOnceShownEachTimeAndGoesWithTheController) {
  showSchedules();
  m_controller->addScheduleRuleset();
  QPointer<ScheduleDialog> dialog = m_controller->scheduleDialog();
  ASSERT_FALSE(dialog.isNull());
  EXPECT_TRUE(dialog->isVisible());
  // Without a parent widget, nothing in Qt's widget tree deletes the dialog, so the controller has
  // to, as the end of this test checks.
  EXPECT_EQ(dialog->parentWidget(), nullptr);
  // Counted after the first dialog exists, so limits created while building it are part of the
  // baseline and a second build would raise the number.
  const auto limits = m_model.getConcreteModelObjects<model::ScheduleTypeLimits>().size();
  dialog->hide();

  m_controller->addScheduleRuleset();
  EXPECT_EQ(m_controller->scheduleDialog(), dialog.data());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(m_model.getConcreteModelObjects<model::ScheduleTypeLimits>().size(), limits);

  m_controller.reset();
  runQueuedCalls();
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(SchedulesTabControllerTest, copyAndRemoveActOnTheSelectedRulesetOfTheShownView) {
  const model::ScheduleRuleset office = ruleset("Office", 0.4);
  runQueuedCalls();

  // Nothing selected while "Schedule Sets" is shown.
  m_controller->setSubTab(0);
  m_controller->copySelectedSchedule();
  m_controller->removeSelectedSchedule();
  EXPECT_EQ(m_model.getConcreteModelObjects<model::ScheduleRuleset>().size(), 1u);

  SchedulesView* view = showSchedules();
  ASSERT_NE(view, nullptr);
  runQueuedCalls();
  view->setCurrentSchedule(office);
  ASSERT_TRUE(view->currentSchedule());
  emit view->copySelectedScheduleClicked();
  const auto rulesets = m_model.getConcreteModelObjects<model::ScheduleRuleset>();
  ASSERT_EQ(rulesets.size(), 2u);
  // Original and copy are checked alike, as the order of the list is not assumed: both must hold
  // 0.4 all day.
  for (const auto& schedule : rulesets) {
    EXPECT_EQ(schedule.defaultDaySchedule().values(), std::vector<double>{0.4});
  }

  // Selected again so that the removal hits the original, whatever copying did to the selection.
  view->setCurrentSchedule(office);
  emit view->removeSelectedScheduleClicked();
  // The handle of a removed object reads as null, which identifies the deleted ruleset without
  // searching the model.
  EXPECT_TRUE(office.handle().isNull());
  EXPECT_EQ(m_model.getConcreteModelObjects<model::ScheduleRuleset>().size(), 1u);
}

TEST_F(SchedulesTabControllerTest, purgeRemovesOnlyTheRulesetsNothingUses) {
  const model::ScheduleRuleset unused = ruleset("Unused");
  const model::ScheduleRuleset inASet = ruleset("Hours");
  const model::ScheduleRuleset alsoUnused = ruleset("Also Unused");
  model::DefaultScheduleSet set(m_model);
  // Being referenced by a default schedule set counts as use. The used ruleset is created between
  // the two unused ones, so the purge has to pass over it and go on.
  ASSERT_TRUE(set.setHoursofOperationSchedule(inASet));

  m_controller->purgeUnusedScheduleRulesets();
  EXPECT_TRUE(unused.handle().isNull());
  EXPECT_TRUE(alsoUnused.handle().isNull());
  EXPECT_FALSE(inASet.handle().isNull());
  ASSERT_TRUE(set.hoursofOperationSchedule());
  EXPECT_EQ(*set.hoursofOperationSchedule(), inASet);
}

TEST_F(SchedulesTabControllerTest, onlyLibraryRulesetsAreCopiedInWhenDropped) {
  const model::ScheduleRuleset local = ruleset("Local");
  model::ScheduleRuleset library(m_library, 0.7);
  library.setName("Library Ruleset");
  const model::SpaceType librarySpaceType(m_library);
  // Compared with a starting count rather than zero, because the document may bring space types of
  // its own.
  const auto spaceTypes = m_model.getConcreteModelObjects<model::SpaceType>().size();

  // Two drops that must do nothing: a ruleset already in this model, and a library object of
  // another type.
  m_controller->onItemDropped(idOf(local));
  m_controller->onItemDropped(idOf(librarySpaceType));
  EXPECT_EQ(m_model.getConcreteModelObjects<model::ScheduleRuleset>().size(), 1u);
  EXPECT_EQ(m_model.getConcreteModelObjects<model::SpaceType>().size(), spaceTypes);

  m_controller->onItemDropped(idOf(library));
  const auto rulesets = m_model.getConcreteModelObjects<model::ScheduleRuleset>();
  ASSERT_EQ(rulesets.size(), 2u);
  // The list order is not assumed, so the copy is whichever entry is not the local ruleset.
  const auto& copy = rulesets[0] == local ? rulesets[1] : rulesets[0];
  EXPECT_EQ(copy.defaultDaySchedule().values(), std::vector<double>{0.7});
  // The library keeps its ruleset: the drop clones and does not move.
  EXPECT_EQ(m_library.getConcreteModelObjects<model::ScheduleRuleset>().size(), 1u);
}

// ---------------------------------------------------------------- rules and profiles

struct NewDayCase
{
  // Also the suffix of the generated test name, so it may hold only letters, digits and
  // underscores and must differ between cases.
  const char* name;
  // Copy the given day, name a day that is gone, or ask for a fresh one.
  enum Source
  {
    COPY,
    GONE,
    FRESH
  } source;
};

class SchedulesTabControllerNewDay
  : public SchedulesTabControllerTest
  , public testing::WithParamInterface<NewDayCase>
{
 protected:
  void SetUp() override {
    SchedulesTabControllerTest::SetUp();
    model::ScheduleTypeLimits limits(m_model);
    limits.setUnitType("Temperature");
    m_ruleset.setScheduleTypeLimits(limits);
    // The numbers reveal where a new day came from: 18.0 and 21.0 mean the source, 20.0 the
    // ruleset's default day, and 23.5 the level expected for a fresh Temperature day.
    setProfile(m_source, {{8 * hour, 18.0}, {24 * hour, 21.0}});
  }

  // Yields the identifier passed to the controller. GONE creates a day and removes it again, which
  // leaves a well-formed identifier that matches nothing; FRESH gives the null one.
  UUID handle() {
    switch (GetParam().source) {
      case NewDayCase::COPY:
        return m_source.handle();
      case NewDayCase::GONE: {
        model::ScheduleDay gone(m_model);
        const UUID result = gone.handle();
        gone.remove();
        return result;
      }
      case NewDayCase::FRESH:
        break;
    }
    return UUID();
  }

  // A copy of the source, or one value until 24:00 at the default level.
  void expectDay(const model::ScheduleDay& day) const {
    // Equal contents are not enough for a copy: it must be a different object, or editing the new
    // profile would alter the source. A handle that is gone must give the same result as a null
    // one.
    if (GetParam().source == NewDayCase::COPY) {
      EXPECT_EQ(secondsOf(day), (std::vector<long long>{8 * 3600, 86400}));
      EXPECT_EQ(day.values(), (std::vector<double>{18.0, 21.0}));
      EXPECT_NE(day, m_source);
    } else {
      EXPECT_EQ(secondsOf(day), std::vector<long long>{86400});
      EXPECT_EQ(day.values(), std::vector<double>{23.5});
    }
  }

  // These members are created after the base class but before SetUp, so the ruleset and the source
  // day are already in the model when the controller is built.
  model::ScheduleRuleset m_ruleset = ruleset("Thermostat", 20.0);
  model::ScheduleDay m_source{m_model};
};

TEST_P(SchedulesTabControllerNewDay, aNewRuleHoldsItsOwnDayAndLeavesNoCopyBehind) {
  const UUID source = handle();
  const std::size_t days = dayCount();
  m_controller->addRule(m_ruleset, source);
  const auto rules = m_ruleset.scheduleRules();
  ASSERT_EQ(rules.size(), 1u);
  expectDay(rules[0].daySchedule());
  // Only the rule's own day is new.
  EXPECT_EQ(dayCount(), days + 1);
}

TEST_P(SchedulesTabControllerNewDay, aNewSpecialDayIsTheRulesetsOwnAndIsShown) {
  using Defaulted = bool (model::ScheduleRuleset::*)() const;
  using Getter = model::ScheduleDay (model::ScheduleRuleset::*)() const;
  using Slot = void (SchedulesTabController::*)(model::ScheduleRuleset&, UUID);
  // Ties each slot to the ruleset's matching query, its getter and the page type that should open,
  // so one loop body covers all three special days.
  struct Kind
  {
    Slot slot;
    Defaulted defaulted;
    Getter day;
    SpecialScheduleDayView::SpecialScheduleDayType type;
  };
  const std::vector<Kind> kinds = {
    {&SchedulesTabController::addSummerProfile, &model::ScheduleRuleset::isSummerDesignDayScheduleDefaulted,
     &model::ScheduleRuleset::summerDesignDaySchedule, SpecialScheduleDayView::SUMMER},
    {&SchedulesTabController::addWinterProfile, &model::ScheduleRuleset::isWinterDesignDayScheduleDefaulted,
     &model::ScheduleRuleset::winterDesignDaySchedule, SpecialScheduleDayView::WINTER},
    {&SchedulesTabController::addHolidayProfile, &model::ScheduleRuleset::isHolidayScheduleDefaulted,
     &model::ScheduleRuleset::holidaySchedule, SpecialScheduleDayView::HOLIDAY}};

  SchedulesView* view = showSchedules();
  ASSERT_NE(view, nullptr);
  runQueuedCalls();
  for (const Kind& kind : kinds) {
    // Source and count are taken anew in each round, because the round before has added a day.
    const UUID source = handle();
    const std::size_t days = dayCount();
    ((*m_controller).*kind.slot)(m_ruleset, source);
    EXPECT_FALSE((m_ruleset.*kind.defaulted)());
    expectDay((m_ruleset.*kind.day)());
    EXPECT_EQ(dayCount(), days + 1);
    // Read without running queued calls, so the controller must have switched the page by the time
    // its slot returns.
    auto* page = qobject_cast<SpecialScheduleDayView*>(view->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->type(), kind.type);
  }
}

INSTANTIATE_TEST_SUITE_P(Sources, SchedulesTabControllerNewDay,
                         testing::Values(NewDayCase{"copy", NewDayCase::COPY}, NewDayCase{"gone", NewDayCase::GONE},
                                         NewDayCase{"fresh", NewDayCase::FRESH}),
                         [](const testing::TestParamInfo<NewDayCase>& info) { return std::string(info.param.name); });

TEST_F(SchedulesTabControllerTest, removingARuleShowsItsNeighbourOrTheDefaultDay) {
  model::ScheduleRuleset office = ruleset("Office");
  for (int i = 0; i < 3; ++i) {
    model::ScheduleRule(office).setName("Rule " + std::to_string(i));
  }
  SchedulesView* view = showSchedules();
  ASSERT_NE(view, nullptr);
  runQueuedCalls();
  view->setCurrentSchedule(office);

  // Gives an empty string when the current page is not a rule page, so a wrong page fails the name
  // comparison instead of crashing.
  const auto shownRule = [view]() -> std::string {
    auto* page = qobject_cast<ScheduleRuleView*>(view->currentPage());
    return page != nullptr ? page->scheduleRule().nameString() : std::string();
  };
  // Rules are picked by their place in the list and not by the number in their name, so the test
  // does not depend on where a new rule is inserted. The names are saved now because the rules are
  // removed later.
  std::vector<model::ScheduleRule> rules = office.scheduleRules();
  const std::string third = rules[2].nameString();
  const std::string first = rules[0].nameString();
  // The middle one: its successor moves up into its place.
  m_controller->removeScheduleRule(rules[1]);
  EXPECT_EQ(shownRule(), third);
  // The last one: the one before it.
  rules = office.scheduleRules();
  // The list was read again because the old vector still holds the removed rule. It is now first
  // and third, so index 1 is the third, which has no successor.
  m_controller->removeScheduleRule(rules[1]);
  EXPECT_EQ(shownRule(), first);
  rules = office.scheduleRules();
  m_controller->removeScheduleRule(rules[0]);
  EXPECT_TRUE(office.scheduleRules().empty());
  EXPECT_NE(qobject_cast<DefaultScheduleDayView*>(view->currentPage()), nullptr);
}

TEST_F(SchedulesTabControllerTest, ruleDatesAreWrittenOnlyWhenTheyChange) {
  model::ScheduleRuleset office = ruleset("Office");
  model::ScheduleRule rule(office);
  // The dates use the model's own assumed year, so the year cannot make an unchanged date look
  // different.
  const int year = m_model.getUniqueModelObject<model::YearDescription>().assumedYear();
  const QDateTime march(QDate(year, 3, 14), QTime(0, 0));
  const QDateTime october(QDate(year, 10, 2), QTime(0, 0));

  m_controller->onStartDateTimeChanged(rule, march);
  m_controller->onEndDateTimeChanged(rule, october);
  ASSERT_TRUE(rule.startDate());
  ASSERT_TRUE(rule.endDate());
  EXPECT_EQ(rule.startDate()->monthOfYear(), monthOfYear(3));
  EXPECT_EQ(rule.startDate()->dayOfMonth(), 14u);
  EXPECT_EQ(rule.endDate()->monthOfYear(), monthOfYear(10));
  EXPECT_EQ(rule.endDate()->dayOfMonth(), 2u);

  // Connected after the first writes, so only the repeated calls below can be counted.
  const Changes changes(rule);
  m_controller->onStartDateTimeChanged(rule, march);
  m_controller->onEndDateTimeChanged(rule, october);
  // An invalid date is no date: nothing is written and nothing is thrown.
  m_controller->onStartDateTimeChanged(rule, QDateTime());
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(rule.startDate()->dayOfMonth(), 14u);
}

// ---------------------------------------------------------------- the day editor end to end

class SchedulesTabControllerEditorTest : public SchedulesTabControllerTest
{
 protected:
  // The window is hidden before the controller is destroyed. The checks cover a controller that
  // was not created because setup failed.
  void TearDown() override {
    if (m_controller && m_controller->mainTabView()) {
      m_controller->mainTabView()->hide();
    }
    SchedulesTabControllerTest::TearDown();
  }

  // The tab in a window, the rule's page open and its plot fitted.
  void open(bool isIP = false) {
    // Replaces the controller from SetUp, since the unit system is given at construction.
    m_controller = std::make_unique<SchedulesTabController>(isIP, m_model);
    MainTabView* tab = m_controller->mainTabView();
    tab->resize(1300, 900);
    tab->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tab));
    ASSERT_TRUE(tab->selectSubTab(1));
    m_view = qobject_cast<SchedulesView*>(m_controller->currentWidget());
    ASSERT_NE(m_view, nullptr);
    runQueuedCalls();
    // The ruleset is selected before its rule is shown, and the queued calls then let the page
    // settle before it is read.
    m_view->setCurrentSchedule(m_ruleset);
    m_view->showScheduleRule(m_rule);
    runQueuedCalls();
    auto* page = qobject_cast<ScheduleRuleView*>(m_view->currentPage());
    ASSERT_NE(page, nullptr);
    m_dayView = page->scheduleDayView();
    ASSERT_NE(m_dayView, nullptr);
    // The scene is 86400 units wide, so a fitted plot under 2000 pixels has a scale of at most
    // about 0.023. A scale near 1 means the fit has not happened yet, and points mapped then would
    // miss their targets. The wait handles queued calls in each attempt.
    ASSERT_TRUE(QTest::qWaitFor([this] {
      runQueuedCalls(1);
      return plot()->width() < 2000 && plot()->transform().m11() < 0.1 && plot()->transform().m22() < 0.1;
    }));
  }

  model::ScheduleDay day() const { return m_rule.daySchedule(); }
  DaySchedulePlotArea* plot() const { return m_dayView->scheduleDayEditor()->plotArea(); }
  DayScheduleScene* scene() const { return m_dayView->dayScheduleScene(); }
  QWidget* viewport() const { return plot()->viewport(); }
  // Takes scene coordinates, with seconds of the day across, and rounds to a whole viewport pixel.
  // The result holds only for the current zoom and scroll position.
  QPoint at(double seconds, double y) const { return plot()->mapFromScene(QPointF(seconds, y)); }
  double lineY(std::size_t index) const { return scene()->segments().at(index)->lineY(); }
  // Halfway between two neighbouring levels, the pointer is on the vertical divider and clear of
  // both horizontal lines, provided the levels differ.
  double dividerY(std::size_t left) const { return (lineY(left) + lineY(left + 1)) / 2.0; }
  // The scene's y runs downwards, so the upper limit maps to 0 and the lower to 86400. With limits
  // 0 and 1, the value 0.45 lies at 86400 * 0.55 = 47520. The limits must differ, as their
  // difference is the divisor.
  double yOf(double value) const {
    const double lower = m_dayView->lowerViewLimit();
    const double upper = m_dayView->upperViewLimit();
    return 86400.0 * (1.0 - (value - lower) / (upper - lower));
  }
  void press(const QPoint& point) { QTest::mousePress(viewport(), Qt::LeftButton, {}, point); }
  // The event is built by hand so that it states which buttons are held: left for a drag, none for
  // hovering.
  void move(const QPoint& point, Qt::MouseButtons buttons = Qt::LeftButton) {
    QMouseEvent event(QEvent::MouseMove, QPointF(point), viewport()->mapToGlobal(QPointF(point)), Qt::NoButton,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &event);
  }
  void release(const QPoint& point) { QTest::mouseRelease(viewport(), Qt::LeftButton, {}, point); }

  model::ScheduleRuleset m_ruleset = ruleset("Office");
  model::ScheduleRule m_rule{m_ruleset};
  SchedulesView* m_view = nullptr;
  ScheduleDayView* m_dayView = nullptr;
};

struct DividerCase
{
  const char* name;
  // Index into the day view's zoom buttons; it also decides the step to which a divider snaps.
  int zoomButton;
  long long stored;  // seconds
};

class SchedulesTabControllerDivider
  : public SchedulesTabControllerEditorTest
  , public testing::WithParamInterface<DividerCase>
{};

TEST_P(SchedulesTabControllerDivider, aDraggedDividerIsStoredAtItsSnappedTime) {
  setProfile(day(), {{3 * hour, 0.2}, {18 * hour, 0.8}, {24 * hour, 0.2}});
  ASSERT_NO_FATAL_FAILURE(open());
  QTest::mouseClick(m_dayView->zoomButton(GetParam().zoomButton), Qt::LeftButton);
  // The zoom has to take effect before any point is mapped, or the press would land beside the
  // divider.
  runQueuedCalls();
  const double y = dividerY(0);
  press(at(3 * hour, y));
  // Dragged from 03:00 to 04:20. Hourly steps snap this to 04:00, or 14400 seconds; quarter hours
  // snap it to 04:15, or 15300, as 04:15 is nearer than 04:30. The other end times must stay as
  // they were.
  move(at(4 * hour + 20 * 60, y));
  release(at(4 * hour + 20 * 60, y));
  EXPECT_EQ(secondsOf(day()), (std::vector<long long>{GetParam().stored, 18 * 3600, 86400}));
  // Neither level moved, so neither drifted.
  EXPECT_EQ(day().values(), (std::vector<double>{0.2, 0.8, 0.2}));
}

INSTANTIATE_TEST_SUITE_P(Zooms, SchedulesTabControllerDivider,
                         testing::Values(DividerCase{"hourly", 0, 4 * 3600},
                                         DividerCase{"quarterHourly", 1, 4 * 3600 + 15 * 60}),
                         [](const testing::TestParamInfo<DividerCase>& info) { return std::string(info.param.name); });

TEST_F(SchedulesTabControllerEditorTest, aDraggedSegmentIsStoredBetweenTheViewLimitsAtItsLevel) {
  setProfile(day(), {{8 * hour, 0.2}, {18 * hour, 0.8}, {24 * hour, 0.2}});
  ASSERT_NO_FATAL_FAILURE(open());
  saveScreenshot(*m_controller->mainTabView(), "schedules_tab_rule");
  const double lower = m_dayView->lowerViewLimit();
  const double upper = m_dayView->upperViewLimit();
  // Noon lies well inside the interval from 08:00 to 18:00, so the press takes the segment's line
  // and not a divider.
  press(at(12 * hour, lineY(1)));
  move(at(12 * hour, yOf(0.45)));
  // Read before the release, which stores the value and may change the scene. The segment's value
  // is a fraction of the view range, not a schedule value.
  const double level = scene()->segments().at(1)->value();
  release(at(12 * hour, yOf(0.45)));
  const std::vector<double> values = day().values();
  ASSERT_EQ(values.size(), 3u);
  EXPECT_NEAR(values[1], lower + (upper - lower) * level, 1e-12);
  // The pointer can only rest on whole pixels, hence the wide tolerance here. The check above is
  // strict because it starts from the level the scene really held.
  EXPECT_NEAR(values[1], 0.45, 0.02);
  EXPECT_EQ(values[0], 0.2);
  EXPECT_EQ(values[2], 0.2);
}

TEST_F(SchedulesTabControllerEditorTest, aValueTypedInFahrenheitIsStoredInCelsius) {
  model::ScheduleTypeLimits limits(m_model);
  limits.setUnitType("Temperature");
  ASSERT_TRUE(m_ruleset.setScheduleTypeLimits(limits));
  // The model holds Celsius whatever units are displayed, so the profile is set up in Celsius even
  // though the view opens in IP units.
  setProfile(day(), {{8 * hour, 15.0}, {18 * hour, 21.0}, {24 * hour, 15.0}});
  ASSERT_NO_FATAL_FAILURE(open(true));
  // Hovering without a button marks the segment that the typed digits apply to; Return then
  // commits them. Typing 75 must store about 23.89.
  move(at(12 * hour, lineY(1)), Qt::NoButton);
  for (const Qt::Key key : {Qt::Key_7, Qt::Key_5}) {
    QTest::keyClick(plot(), key);
  }
  QTest::keyClick(plot(), Qt::Key_Return);
  const std::vector<double> values = day().values();
  ASSERT_EQ(values.size(), 3u);
  EXPECT_NEAR(values[1], (75.0 - 32.0) * 5.0 / 9.0, 1e-6);
  // Compared exactly: the untouched values must not pass through a conversion to Fahrenheit and
  // back.
  EXPECT_EQ(values[0], 15.0);
  EXPECT_EQ(values[2], 15.0);
}

TEST_F(SchedulesTabControllerEditorTest, aCutAddsAnIntervalAndAMergeTakesOneAway) {
  setProfile(day(), {{8 * hour, 0.2}, {18 * hour, 0.8}, {24 * hour, 0.2}});
  ASSERT_NO_FATAL_FAILURE(open());
  // A double click on the line cuts the interval ending at 08:00 into two, ending at 04:00 and
  // 08:00, both at 0.2.
  QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(4 * hour, lineY(0)));
  EXPECT_EQ(secondsOf(day()), (std::vector<long long>{4 * 3600, 8 * 3600, 18 * 3600, 86400}));
  EXPECT_EQ(day().values(), (std::vector<double>{0.2, 0.2, 0.8, 0.2}));
  runQueuedCalls();

  // After the cut there are four segments, so the divider at 18:00 now lies between indexes 2 and
  // 3. The queued calls above bring the scene up to date before its position is read.
  QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(18 * hour, dividerY(2)));
  EXPECT_EQ(day().times().size(), 3u);
  // Merging must leave the last interval ending at 24:00, so the day stays fully covered.
  EXPECT_EQ(secondsOf(day()).back(), 86400);
}

TEST_F(SchedulesTabControllerEditorTest, aClickThatMovesNothingWritesNothing) {
  setProfile(day(), {{8 * hour, 23.5}, {24 * hour, 0.1}});
  ASSERT_NO_FATAL_FAILURE(open());
  // Created once the editor is open, so nothing written while opening counts. A press and release
  // in place, on a line and then on a divider, must not send even an identical value, since
  // converting a level back could alter its last digits.
  const Changes changes(day());
  press(at(4 * hour, lineY(0)));
  release(at(4 * hour, lineY(0)));
  press(at(8 * hour, dividerY(0)));
  release(at(8 * hour, dividerY(0)));
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(day().values(), (std::vector<double>{23.5, 0.1}));
}

}  // namespace vantora::test
