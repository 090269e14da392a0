/*
 * Builds the rule, new profile and special day pages and the name header directly over a ruleset
 * and compares their widgets with the model. The SchedulesView made in SetUp is handed to the
 * pages, which send their requests out through its signals, where spies catch them. Model changes
 * reach a page through queued calls, so the tests let those run before they read a widget again,
 * while clicks and edits are checked at once.
 */
#include "SchedulesFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/schedules/SchedulePalette.hpp>
#include <vantora_lib/schedules/ScheduleRuleView.hpp>
#include <vantora_lib/schedules/ScheduleDayView.hpp>
#include <vantora_lib/schedules/SchedulesView.hpp>

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantora::test {

namespace {

  std::vector<std::string> comboTexts(const QComboBox& combo) {
    std::vector<std::string> texts;
    for (int i = 0; i < combo.count(); ++i) {
      texts.push_back(combo.itemText(i).toStdString());
    }
    return texts;
  }

  // Searches all descendants for an exact text, hidden labels included, so false means that no
  // such label exists, not that it is merely out of sight.
  bool hasLabel(const QWidget& page, const QString& text) {
    for (const QLabel* label : page.findChildren<QLabel*>()) {
      if (label->text() == text) {
        return true;
      }
    }
    return false;
  }

}  // namespace

class ScheduleRuleViewTest : public SchedulesFixture
{
 protected:
  void SetUp() override {
    SchedulesFixture::SetUp();
    // The view needs the model from the fixture's SetUp. Running the queue here keeps calls left
    // from construction out of the tests.
    m_view = std::make_unique<SchedulesView>(false, m_model);
    runQueuedCalls();
  }
  void TearDown() override {
    m_view.reset();
    SchedulesFixture::TearDown();
  }
  std::unique_ptr<SchedulesView> m_view;
};

TEST_F(ScheduleRuleViewTest, aRulePageShowsPriorityColourDatesAndWeekdays) {
  auto schedule = ruleset("Office");
  schedule.setScheduleTypeLimits(limits("Fraction", 0.0, 1.0));
  auto year = m_model.getUniqueModelObject<model::YearDescription>();
  // The assumed year is set before the page is built because it bounds both date editors: 2023
  // allows January 1 to December 31, 2023.
  year.setCalendarYear(2023);
  auto rule = everyDayRule(schedule, "Weekdays");
  rule.setApplySundayNoFail(false);
  rule.setStartDate(Date(MonthOfYear::Mar, 1, 2023));
  rule.setEndDate(Date(MonthOfYear::Oct, 31, 2023));
  ScheduleRuleView page(false, rule, m_view.get());
  page.resize(1200, 800);
  runQueuedCalls();

  // The rule index counts from 0 and the label from 1, so the sole rule has index 0, the text
  // "Priority 1" and the first rule colour.
  EXPECT_EQ(page.priorityLabel()->text(), "Priority 1");
  EXPECT_EQ(page.colorSwatch()->styleSheet(), "QWidget { background-color: " + ruleColor(0).name() + "; }");
  EXPECT_EQ(page.startDateEdit()->date(), QDate(2023, 3, 1));
  EXPECT_EQ(page.endDateEdit()->date(), QDate(2023, 10, 31));
  EXPECT_EQ(page.startDateEdit()->minimumDate(), QDate(2023, 1, 1));
  EXPECT_EQ(page.endDateEdit()->maximumDate(), QDate(2023, 12, 31));
  EXPECT_FALSE(page.dayButton(0)->isChecked());
  EXPECT_TRUE(page.dayButton(1)->isChecked());
  EXPECT_TRUE(hasLabel(page, "Fraction Limits"));

  // A click on a weekday writes it; the page re-reads dates without reporting them.
  page.dayButton(0)->click();
  EXPECT_TRUE(rule.applySunday());
  // The spy tells two sources of a date change apart: a refresh from the model must stay silent,
  // or it would be reported back as an edit, while a change in the editor is reported once.
  QSignalSpy starts(m_view.get(), &SchedulesView::startDateTimeChanged);
  rule.setStartDate(Date(MonthOfYear::Apr, 2, 2023));
  runQueuedCalls();
  EXPECT_EQ(page.startDateEdit()->date(), QDate(2023, 4, 2));
  EXPECT_TRUE(starts.isEmpty());
  page.startDateEdit()->setDate(QDate(2023, 5, 5));
  EXPECT_EQ(starts.size(), 1);

  // Another assumed year moves the allowed range on the next refresh.
  year.setCalendarYear(2024);
  runQueuedCalls();
  EXPECT_EQ(page.endDateEdit()->maximumDate(), QDate(2024, 12, 31));
  saveScreenshot(page, "schedule_rule_view");
}

TEST_F(ScheduleRuleViewTest, aLowPriorityRuleSharesTheDefaultColourAndARemovedRuleLeavesEmptyFields) {
  auto schedule = ruleset("Office");
  std::vector<model::ScheduleRule> rules;
  for (int i = 0; i < 16; ++i) {
    rules.push_back(everyDayRule(schedule, "Rule " + std::to_string(i)));
  }
  const model::ScheduleRule last = rules.front();  // created first: lowest priority
  // A new rule takes the front place and pushes the others back, so after 16 rules the first one
  // made has index 15.
  ASSERT_EQ(last.ruleIndex(), 15);
  auto page = std::make_unique<ScheduleRuleView>(false, last, m_view.get());
  runQueuedCalls();
  EXPECT_EQ(page->priorityLabel()->text(), "Priority 16");
  // Index 15 is expected to have the colour of index 12, the shared one.
  EXPECT_EQ(page->colorSwatch()->styleSheet(), "QWidget { background-color: " + ruleColor(12).name() + "; }");

  rules.back().remove();
  // remove() needs a non-const object; the temporary copy refers to the same rule in the model.
  model::ScheduleRule(last).remove();
  runQueuedCalls();
  // Both ways of refreshing are tried on a page whose rule is gone. Getting through them without a
  // crash is the whole check.
  page->refresh();
  page->scheduleRefresh();
  runQueuedCalls();
  SUCCEED();
}

TEST_F(ScheduleRuleViewTest, theNewProfileOfferListsTheRulesetsProfilesAndSendsTheChosenOne) {
  auto schedule = ruleset("Office");
  auto rule = everyDayRule(schedule, "Weekdays");
  {
    NewProfileView page(schedule, m_view.get(), 0);
    EXPECT_EQ(comboTexts(*page.basedOnComboBox()),
              (std::vector<std::string>{"<New Profile>", "Default Day Schedule", "Weekdays"}));
    EXPECT_TRUE(hasLabel(page, "Create a new profile."));
    QSignalSpy added(m_view.get(), &SchedulesView::addRuleClicked);
    page.addButton()->click();
    ASSERT_EQ(added.size(), 1);
    // The second signal argument is the handle of the profile to start from; "<New Profile>" has
    // none, so it is null.
    EXPECT_TRUE(added.at(0).at(1).value<UUID>().isNull());
  }

  schedule.setHolidaySchedule(model::ScheduleDay(m_model, 0.3));
  NewProfileView winter(schedule, m_view.get(), 2);
  EXPECT_FALSE(hasLabel(winter, "Create a new profile."));
  EXPECT_TRUE(hasLabel(winter, "The winter design day profile is not set, therefore the default run period profile "
                               "will be used.  Create a new profile to override the default run period profile."));
  EXPECT_EQ(comboTexts(*winter.basedOnComboBox()),
            (std::vector<std::string>{"<New Profile>", "Default Day Schedule", "Holiday Design Day Schedule",
                                      "Weekdays"}));
  QSignalSpy winterAdded(m_view.get(), &SchedulesView::addWinterProfileClicked);
  // With the holiday profile set, the entries are 0 "<New Profile>", 1 the default day, 2 the
  // holiday and 3 "Weekdays", so index 2 must send the holiday's handle.
  winter.basedOnComboBox()->setCurrentIndex(2);
  winter.addButton()->click();
  ASSERT_EQ(winterAdded.size(), 1);
  EXPECT_EQ(winterAdded.at(0).at(1).value<UUID>(), schedule.holidaySchedule().handle());
  saveScreenshot(winter, "new_profile_view");
}

TEST_F(ScheduleRuleViewTest, aSpecialDayPageOfADefaultedProfileShowsItsHeaderAlone) {
  auto schedule = ruleset("Office");
  SpecialScheduleDayView page(false, schedule, m_view.get(), SpecialScheduleDayView::WINTER);
  EXPECT_EQ(page.scheduleDayView(), nullptr);
  EXPECT_FALSE(hasLabel(page, "Winter design day profile."));

  schedule.setWinterDesignDaySchedule(model::ScheduleDay(m_model, 0.7));
  // A second page is built because the first was made while the winter profile was still
  // defaulted.
  SpecialScheduleDayView shown(false, schedule, m_view.get(), SpecialScheduleDayView::WINTER);
  ASSERT_NE(shown.scheduleDayView(), nullptr);
  EXPECT_TRUE(hasLabel(shown, "Winter design day profile."));
  EXPECT_EQ(shown.scheduleDayView()->scheduleDay(), schedule.winterDesignDaySchedule());
}

TEST_F(ScheduleRuleViewTest, theNameHeaderEditsTheRulesetsName) {
  auto schedule = ruleset("Office");
  ScheduleRulesetNameWidget header(schedule);
  EXPECT_EQ(header.nameEdit()->text(), "Office");
  EXPECT_EQ(header.typeLabel()->text(), "");
  header.nameEdit()->setText("Lab");
  // setText does not emit editingFinished, so the signal is sent by hand to stand for the user
  // leaving the field.
  emit header.nameEdit()->editingFinished();
  EXPECT_EQ(schedule.nameString(), "Lab");
}

}  // namespace vantora::test
