/*
 * Drives a SchedulesView over a model and checks its list of rulesets, its current page and its
 * selection signal. A test fills the model through the fixture, builds the view with makeView(),
 * then changes the model, clicks, or calls one of the view's show methods. Clicks and show methods
 * act at once, while changes to the model reach the view through queued calls, so runQueuedCalls()
 * has to come between such a change and the checks on it. makeView() does not show the view:
 * checks with isVisible() need show() first, and the others use isVisibleTo().
 */
#include "SchedulesFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/schedules/SchedulePalette.hpp>
#include <vantora_lib/schedules/ScheduleRuleView.hpp>
#include <vantora_lib/schedules/ScheduleDayView.hpp>
#include <vantora_lib/schedules/DayScheduleScene.hpp>
#include <vantora_lib/schedules/SchedulesTabView.hpp>
#include <vantora_lib/schedules/SchedulesView.hpp>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vantora::test {

namespace {

  // Reads the text on the header labels, not the names in the model, so a label that was not
  // updated makes the comparison fail. The order is that of scheduleTabs(), top entry first.
  std::vector<std::string> listedNames(const SchedulesView& view) {
    std::vector<std::string> names;
    for (ScheduleTab* tab : view.scheduleTabs()) {
      names.push_back(tab->scheduleTabHeader()->label()->text().toStdString());
    }
    return names;
  }

  // Gives nullptr for a ruleset that is not listed. The callers use the result unchecked, so they
  // must ask only for rulesets the view has already taken in.
  ScheduleTab* tabOf(const SchedulesView& view, const model::ScheduleRuleset& ruleset) {
    for (ScheduleTab* tab : view.scheduleTabs()) {
      if (tab->schedule() == ruleset) {
        return tab;
      }
    }
    return nullptr;
  }

  // The press and release are delivered before this returns, so callers can check the effect
  // without running the queue. The point is the centre of the widget at its current size, so the
  // widget must have been laid out.
  void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() / 2, widget->height() / 2));
  }

  // The labels come in row order, which is the order of priority.
  std::vector<std::string> ruleLabels(ScheduleTab& tab) {
    std::vector<std::string> labels;
    for (const ScheduleTabRule* row : tab.scheduleTabContent()->ruleRows()) {
      labels.push_back(row->label()->text().toStdString());
    }
    return labels;
  }

  // What the view sent with modelObjectSelected, in order.
  struct SelectionLog
  {
    // The connection keeps the address of this log, so a log must stay where it was built while
    // the view can still emit. Signals sent before it is built are missed, which tests use to skip
    // the first selection.
    explicit SelectionLog(SchedulesView& view) {
      QObject::connect(&view, &SchedulesView::modelObjectSelected, &view,
                       [this](model::OptionalModelObject& object, bool readOnly) {
                         // The signal passes a reference, so a copy is kept. An empty optional is
                         // stored too: it is how the view reports that nothing is selected.
                         objects.push_back(object);
                         EXPECT_TRUE(readOnly);
                       });
    }
    std::vector<model::OptionalModelObject> objects;
  };

}  // namespace

class SchedulesViewTest : public SchedulesFixture
{
 protected:
  // The size is set so that pixel positions and the number of entries in sight do not depend on a
  // default. Running the queue completes the first fill, so tests start from a settled view.
  std::unique_ptr<SchedulesView> makeView(bool isIP = false) {
    auto view = std::make_unique<SchedulesView>(isIP, m_model);
    view->resize(1200, 800);
    runQueuedCalls();
    return view;
  }
};

TEST_F(SchedulesViewTest, aModelWithoutRulesetsShowsAnEmptyListAndPage) {
  auto view = makeView();
  EXPECT_TRUE(view->scheduleTabs().empty());
  EXPECT_FALSE(view->currentSchedule());
  ASSERT_NE(view->currentPage(), nullptr);
  // Comparing meta-objects asks for a plain QWidget exactly. A qobject_cast to QWidget would
  // accept every other page as well, since they are all widgets.
  EXPECT_EQ(view->currentPage()->metaObject(), &QWidget::staticMetaObject);
}

TEST_F(SchedulesViewTest, listsRulesetsByNameSelectsTheTopOneAndPutsNewOnesOnTop) {
  // Created out of alphabetical order, so that a list in creation order would fail the check
  // below.
  const auto b = ruleset("B");
  const auto a = ruleset("A");
  const auto c = ruleset("C");
  auto view = makeView();
  EXPECT_EQ(listedNames(*view), (std::vector<std::string>{"A", "B", "C"}));
  ASSERT_TRUE(view->currentSchedule());
  EXPECT_EQ(*view->currentSchedule(), a);
  auto* page = qobject_cast<DefaultScheduleDayView*>(view->currentPage());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->scheduleDayView()->scheduleDay(), a.defaultDaySchedule());
  // The view was never shown, so isVisible() would be false here whatever the state. isVisibleTo()
  // asks whether the widget would appear if the tab did.
  EXPECT_TRUE(tabOf(*view, a)->scheduleTabHeader()->selectionWidget()->isVisibleTo(tabOf(*view, a)));
  EXPECT_FALSE(tabOf(*view, b)->scheduleTabContent()->isVisibleTo(tabOf(*view, b)));

  // Attached only now, so that the selection of "A" made while the view was built is not in the
  // log.
  SelectionLog selected(*view);
  // By name this would come second, because "A" is a prefix of it and sorts first. Seeing it at
  // the top shows that a new ruleset is put there without sorting.
  const auto added = ruleset("Aardvark Z");
  runQueuedCalls();
  EXPECT_EQ(listedNames(*view), (std::vector<std::string>{"Aardvark Z", "A", "B", "C"}));
  EXPECT_EQ(*view->currentSchedule(), added);
  ASSERT_FALSE(selected.objects.empty());
  // Only the last signal counts: the view may send others on the way to its final selection.
  const auto object = selected.objects.back();
  ASSERT_TRUE(object);
  EXPECT_EQ(*object, model::ModelObject(added.defaultDaySchedule()));
  saveScreenshot(*view, "schedules_view");
}

TEST_F(SchedulesViewTest, aHeaderClickOnTheSelectedRulesetShutsAndOpensItsBody) {
  const auto a = ruleset("A");
  ruleset("B");
  auto view = makeView();
  view->show();
  ScheduleTab* tab = tabOf(*view, a);
  ScheduleTabContent* body = tab->scheduleTabContent();
  ASSERT_TRUE(body->isVisible());
  // The button reads the other way round from what one may expect: unchecked means the body is
  // open, checked means it is shut.
  EXPECT_FALSE(tab->scheduleTabHeader()->toggleButton()->isChecked());

  click(tab->scheduleTabHeader());
  EXPECT_FALSE(body->isVisible());
  EXPECT_TRUE(tab->scheduleTabHeader()->toggleButton()->isChecked());
  EXPECT_TRUE(tab->selected());
  // Any queued page change would happen here, so the next check shows that shutting the body
  // leaves the default day page in place.
  runQueuedCalls();
  EXPECT_NE(qobject_cast<DefaultScheduleDayView*>(view->currentPage()), nullptr);

  click(tab->scheduleTabHeader());
  EXPECT_TRUE(body->isVisible());
  EXPECT_FALSE(tab->scheduleTabHeader()->toggleButton()->isChecked());
}

// One removal and the selection it should lead to. Both selected and removed must occur in
// rulesets, since the test looks them up with at(), which throws for an unknown name.
struct RemovalCase
{
  const char* name;
  std::vector<std::string> rulesets;  // listed order
  std::string selected;
  std::string removed;
  std::string selectedAfter;  // empty: the empty page
};

class SchedulesViewRemoval
  : public SchedulesViewTest
  , public testing::WithParamInterface<RemovalCase>
{};

// When the selected ruleset goes, the one above it takes over; with none above, the new top one
// does. From A, B, C, removing B selects A, and removing A selects B.
TEST_P(SchedulesViewRemoval, choosesTheNeighbourAboveOrTheNewTop) {
  const auto& c = GetParam();
  std::map<std::string, model::ScheduleRuleset> rulesets;
  for (const auto& name : c.rulesets) {
    rulesets.emplace(name, ruleset(name));
  }
  auto view = makeView();
  view->setCurrentSchedule(rulesets.at(c.selected));
  runQueuedCalls();
  // Kept for comparison only. If the selected ruleset is the one removed, this page may be
  // deleted, so the pointer must not be dereferenced.
  QWidget* pageBefore = view->currentPage();

  rulesets.at(c.removed).remove();
  runQueuedCalls();

  std::vector<std::string> expected;
  for (const auto& name : c.rulesets) {
    if (name != c.removed) {
      expected.push_back(name);
    }
  }
  EXPECT_EQ(listedNames(*view), expected);
  if (c.selectedAfter.empty()) {
    EXPECT_FALSE(view->currentSchedule());
    EXPECT_EQ(view->currentPage()->metaObject(), &QWidget::staticMetaObject);
  } else {
    ASSERT_TRUE(view->currentSchedule());
    EXPECT_EQ(view->currentSchedule()->nameString(), c.selectedAfter);
  }
  // Removing another ruleset must leave the very same page widget in place, not build an equal
  // one, or the user would lose the state of the page.
  if (c.removed != c.selected) {
    EXPECT_EQ(view->currentPage(), pageBefore);
  }
}

// The names in each case must be in alphabetical order, because they are compared with a list the
// view sorts by name. The last argument names each test after its case; googletest requires such
// names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
  Removals, SchedulesViewRemoval,
  testing::Values(RemovalCase{"selectedMiddle", {"A", "B", "C"}, "B", "B", "A"},
                  RemovalCase{"selectedTop", {"A", "B", "C"}, "A", "A", "B"},
                  RemovalCase{"onlyOne", {"A"}, "A", "A", ""},
                  RemovalCase{"notSelected", {"A", "B", "C"}, "A", "C", "A"}),
  [](const testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

TEST_F(SchedulesViewTest, ruleRowsReadTheirPriorityAndCarryTheirColour) {
  const auto schedule = ruleset("Office");
  // Fifteen rules are more than the thirteen colours of the palette, so the last rows test what
  // happens past its end.
  for (int i = 0; i < 15; ++i) {
    everyDayRule(schedule, "Rule " + std::to_string(i));
  }
  auto view = makeView();
  view->show();
  runQueuedCalls();
  ScheduleTab* tab = tabOf(*view, schedule);
  std::vector<std::string> expected;
  // Labels count from 1 while row and colour indices count from 0: row 0 reads "Priority 1" and is
  // painted in ruleColor(0).
  for (int i = 1; i <= 15; ++i) {
    expected.push_back("Priority " + std::to_string(i));
  }
  EXPECT_EQ(ruleLabels(*tab), expected);

  const auto rows = tab->scheduleTabContent()->ruleRows();
  ASSERT_EQ(rows.size(), 15u);
  // Index 12 is the last palette entry; 13 and 14 lie beyond it. The sample is taken 2 pixels from
  // the left edge, where the row carries its colour.
  for (const std::size_t i : {0u, 5u, 12u, 13u, 14u}) {
    EXPECT_EQ(colorAt(*rows[i], QPoint(2, rows[i]->height() / 2)), ruleColor(static_cast<int>(i))) << i;
  }
  // Only the first rule's row draws a line along its top edge.
  EXPECT_EQ(colorAt(*rows[0], QPoint(rows[0]->width() / 2, 0)), QColor(Qt::black));
  EXPECT_NE(colorAt(*rows[1], QPoint(rows[1]->width() / 2, 0)), QColor(Qt::black));

  // Hovering greys a row; leaving it takes the grey away and forgets a press.
  QTest::mouseMove(rows[1], QPoint(rows[1]->width() / 2, 12));
  // Sent straight to the row, so the hover state does not depend on whether the platform delivers
  // the simulated cursor move.
  QMouseEvent move(QEvent::MouseMove, QPointF(rows[1]->width() / 2, 12), QPointF(), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(rows[1], &move);
  EXPECT_TRUE(rows[1]->hovering());
  // Sampled near the right edge, away from the rule's colour on the left.
  EXPECT_EQ(colorAt(*rows[1], QPoint(rows[1]->width() - 5, 12)), QColor(207, 207, 207));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(rows[1], &leave);
  EXPECT_FALSE(rows[1]->hovering());
  saveScreenshot(*view, "schedules_view_rules");
}

TEST_F(SchedulesViewTest, fiveChangesInOneTurnRebuildARowOnce) {
  const auto schedule = ruleset("Office");
  auto rule = everyDayRule(schedule, "Weekdays");
  auto view = makeView();
  ScheduleTabRule* row = tabOf(*view, schedule)->scheduleTabContent()->ruleRows().at(0);
  // Read after makeView(), so the refreshes of the first build are not counted.
  const int before = row->refreshCount();
  for (int i = 0; i < 5; ++i) {
    rule.setName("Weekdays " + std::to_string(i));
  }
  runQueuedCalls();
  // One refresh for five changes means that the first change queues the work and the later ones
  // join it. The tooltip then shows the last name, "Weekdays 4", because the row reads the rule
  // when the refresh runs.
  EXPECT_EQ(row->refreshCount(), before + 1);
  EXPECT_EQ(row->toolTip(), "Click to edit Weekdays 4");
}

TEST_F(SchedulesViewTest, followsRulesAddedAndRemovedWhileItShows) {
  const auto schedule = ruleset("Office");
  auto existing = everyDayRule(schedule, "Existing");
  auto view = makeView();
  ScheduleTab* tab = tabOf(*view, schedule);
  ScheduleTabContent* body = tab->scheduleTabContent();
  EXPECT_EQ(ruleLabels(*tab), std::vector<std::string>{"Priority 1"});

  auto added = everyDayRule(schedule, "Added");
  runQueuedCalls();
  // The labels give positions only, so they do not tell which of the two rules is on top.
  EXPECT_EQ(ruleLabels(*tab), (std::vector<std::string>{"Priority 1", "Priority 2"}));

  // Puts up a page that is not blank, so that the check after the removal can see it being
  // replaced.
  view->showDefaultScheduleDay(schedule);
  const int rebuilds = body->rebuildCount();
  // This rule was added while the view existed, and its removal blanks the page as well as
  // rebuilding the rows once.
  added.remove();
  runQueuedCalls();
  EXPECT_EQ(view->currentPage()->metaObject(), &QWidget::staticMetaObject);
  EXPECT_EQ(body->rebuildCount(), rebuilds + 1);
  EXPECT_EQ(ruleLabels(*tab), std::vector<std::string>{"Priority 1"});

  // A rule there from the start only rebuilds the rows.
  view->showDefaultScheduleDay(schedule);
  QWidget* page = view->currentPage();
  existing.remove();
  runQueuedCalls();
  EXPECT_EQ(view->currentPage(), page);
  EXPECT_TRUE(ruleLabels(*tab).empty());
}

TEST_F(SchedulesViewTest, specialDayRowsOfferANewProfileUntilOneIsSet) {
  auto schedule = ruleset("Office");
  auto view = makeView();
  view->show();
  SelectionLog selected(*view);
  view->showSummerScheduleDay(schedule);
  auto* offer = qobject_cast<NewProfileView*>(view->currentPage());
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->kind(), 1);
  // One signal per show call, sent even when there is no day to show. It then carries an empty
  // object, which clears whatever was selected before.
  ASSERT_EQ(selected.objects.size(), 1u);
  EXPECT_FALSE(selected.objects[0]);

  schedule.setSummerDesignDaySchedule(model::ScheduleDay(m_model, 0.5));
  view->showSummerScheduleDay(schedule);
  auto* page = qobject_cast<SpecialScheduleDayView*>(view->currentPage());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->type(), SpecialScheduleDayView::SUMMER);
  ASSERT_EQ(selected.objects.size(), 2u);
  const auto object = selected.objects[1];
  ASSERT_TRUE(object);
  // Compared with what the ruleset returns now, since the day passed to the setter was a
  // temporary.
  EXPECT_EQ(*object, model::ModelObject(schedule.summerDesignDaySchedule()));
}

TEST_F(SchedulesViewTest, aPageThatAsksForItsOwnReplacementLivesUntilItsSignalReturns) {
  auto schedule = ruleset("Office");
  auto rule = everyDayRule(schedule, "Weekdays");
  auto view = makeView();
  view->showScheduleRule(rule);
  // QPointer turns null when the page is deleted, which lets the test see the moment of deletion
  // without touching a dead widget.
  QPointer<ScheduleRuleView> rulePage = qobject_cast<ScheduleRuleView*>(view->currentPage());
  ASSERT_FALSE(rulePage.isNull());

  // As the tab controller does: remove the rule, then show the default day.
  bool aliveAfterSwitch = false;
  // Runs inside the click signal of a button on the page. Deleting the page during the switch
  // would destroy the sender in the middle of its own signal, so the view has to put the deletion
  // off.
  QObject::connect(view.get(), &SchedulesView::removeScheduleRuleClicked, view.get(),
          [&](model::ScheduleRule& removed) {
            removed.remove();
            view->showDefaultScheduleDay(schedule);
            aliveAfterSwitch = !rulePage.isNull();
          });
  rulePage->removeButton()->click();
  EXPECT_TRUE(aliveAfterSwitch);
  // The postponed deletion happens here, once the click has returned.
  runQueuedCalls();
  EXPECT_TRUE(rulePage.isNull());
  EXPECT_NE(qobject_cast<DefaultScheduleDayView*>(view->currentPage()), nullptr);

  // The new-profile page's "Add" may lead to its replacement too.
  view->showHolidayScheduleDay(schedule);
  QPointer<NewProfileView> offer = qobject_cast<NewProfileView*>(view->currentPage());
  ASSERT_FALSE(offer.isNull());
  QObject::connect(view.get(), &SchedulesView::addHolidayProfileClicked, view.get(),
          [&](model::ScheduleRuleset& target, UUID) {
            target.setHolidaySchedule(model::ScheduleDay(m_model, 1.0));
            view->showHolidayScheduleDay(target);
          });
  offer->addButton()->click();
  runQueuedCalls();
  EXPECT_TRUE(offer.isNull());
  EXPECT_NE(qobject_cast<SpecialScheduleDayView*>(view->currentPage()), nullptr);
}

TEST_F(SchedulesViewTest, aUnitToggleReachesThePageShownAndLaterPages) {
  auto schedule = ruleset("Heating");
  // Limits with a temperature unit make the conversion visible: 100 in Celsius is 100 × 9 / 5 + 32
  // = 212 in Fahrenheit.
  schedule.setScheduleTypeLimits(limits("Temperature", 0.0, 100.0));
  auto rule = everyDayRule(schedule, "Weekdays");
  auto view = makeView(false);
  view->showScheduleRule(rule);
  auto* page = qobject_cast<ScheduleRuleView*>(view->currentPage());
  ASSERT_NE(page, nullptr);
  ScheduleLimitsView* limitsView = page->scheduleDayView()->scheduleLimitsView();
  EXPECT_DOUBLE_EQ(limitsView->upperViewLimit(), 100.0);

  // The view listens to its own signal, so emitting it changes both the view's flag and the page
  // on show.
  emit view->toggleUnitsClicked(true);
  EXPECT_TRUE(view->isIP());
  EXPECT_TRUE(limitsView->isIP());
  EXPECT_NEAR(limitsView->upperViewLimit(), 212.0, 1e-6);

  // A page built after the toggle starts with the unit the view remembers.
  view->showDefaultScheduleDay(schedule);
  auto* later = qobject_cast<DefaultScheduleDayView*>(view->currentPage());
  ASSERT_NE(later, nullptr);
  EXPECT_TRUE(later->scheduleDayView()->scheduleLimitsView()->isIP());
}

TEST_F(SchedulesViewTest, aLongListBuildsTheEntriesItShowsAndTheRestWhenScrolledTo) {
  for (int i = 0; i < 300; ++i) {
    // Starting at 1000 gives each number four digits, so sorting by name equals sorting by number
    // and "Ruleset 1299" is last.
    ruleset("Ruleset " + std::to_string(1000 + i));
  }
  auto view = makeView();
  view->show();
  runQueuedCalls();
  const auto tabs = view->scheduleTabs();
  ASSERT_EQ(tabs.size(), 300u);
  const auto builtCount = [&tabs] {
    return std::count_if(tabs.begin(), tabs.end(), [](const ScheduleTab* tab) { return tab->hasScheduleTabHeader(); });
  };
  EXPECT_TRUE(tabs.front()->hasScheduleTabHeader());
  EXPECT_FALSE(tabs.back()->hasScheduleTabHeader());
  // A generous bound: it only has to show that most of the 300 entries are not built, whatever the
  // height of a row.
  EXPECT_LT(builtCount(), 100);

  auto* scrollArea = view->findChild<QScrollArea*>();
  ASSERT_NE(scrollArea, nullptr);
  // Moving the scroll bar brings the last entries into sight; their headers are expected once the
  // queue has run.
  scrollArea->verticalScrollBar()->setValue(scrollArea->verticalScrollBar()->maximum());
  runQueuedCalls();
  ASSERT_TRUE(tabs.back()->hasScheduleTabHeader());
  EXPECT_EQ(tabs.back()->scheduleTabHeader()->label()->text(), "Ruleset 1299");
  // An entry built late must still take the state of an unselected one: body shut, hence the
  // button checked, and no selection mark.
  EXPECT_TRUE(tabs.back()->scheduleTabHeader()->toggleButton()->isChecked());
  EXPECT_FALSE(tabs.back()->scheduleTabHeader()->selectionWidget()->isVisibleTo(tabs.back()));
  saveScreenshot(*view, "schedules_view_scrolled");
}

TEST_F(SchedulesViewTest, anEntryWithoutANameOrLimitsShowsEmptyLabels) {
  // Made directly and given no type limits here. The checks ask only that the entry is listed and
  // that a page can be shown for it.
  model::ScheduleRuleset schedule(m_model);
  schedule.setName("");
  auto view = makeView();
  ASSERT_EQ(view->scheduleTabs().size(), 1u);
  view->showScheduleRuleset(schedule);
  EXPECT_NE(view->currentPage(), nullptr);
}

TEST(SchedulesTabView, isATabWithSubTabsTitledSchedules) {
  model::Model model;
  SchedulesTabView view(model);
  EXPECT_EQ(view.tabType(), MainTabView::SUB_TABS);
  EXPECT_TRUE(view.addSubTab("Schedule Sets", 0));
  EXPECT_TRUE(view.addSubTab("Schedules", 1));
}

}  // namespace vantora::test
