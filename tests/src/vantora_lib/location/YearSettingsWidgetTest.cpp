// The Site page's year panel: what it shows of the year description and the
// daylight-saving object, the signals the modeller's actions send, and the
// round trip through the Site page's slots to the model and back.

#include "src/vantora_lib/Screenshots.hpp"
#include "src/vantora_lib/TestVTApp.hpp"

#include <vantora_lib/location/LocationTabView.hpp>
#include <vantora_lib/location/YearSettingsWidget.hpp>

#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/site/RunPeriodControlDaylightSavingTime.hpp>
#include <roriruveru/model/site/YearDescription.hpp>

#include <QCoreApplication>
#include <QDateEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace vantora;

namespace {

// Lets queued notices and the zero-delay refreshes they post run.
void settle() {
  // One pass is not enough: a notice handled in one pass can post a refresh that only a later pass
  // picks up. Tests call this after a model change and before they read the panel.
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::processEvents();
  }
}

// Searches the whole tree below the widget by type and object name. A wrong name or type is
// reported here with the name, but null is still returned: the fatal ASSERT macros need a function
// returning void, so the check cannot end the test.
template <typename T>
T* child(const QWidget& widget, const char* name) {
  auto* found = widget.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// Every signal of the panel, counted.
struct AllSignals
{
  // A spy counts from the moment it is built, so where a test creates this object decides which
  // signals it sees.
  explicit AllSignals(YearSettingsWidget* w)
    : year(w, &YearSettingsWidget::calendarYearSelected),
      firstDay(w, &YearSettingsWidget::firstDayofYearSelected),
      dst(w, &YearSettingsWidget::daylightSavingTimeClicked),
      startRule(w, &YearSettingsWidget::dstStartDayOfWeekAndMonthChanged),
      startDate(w, &YearSettingsWidget::dstStartDateChanged),
      endRule(w, &YearSettingsWidget::dstEndDayOfWeekAndMonthChanged),
      endDate(w, &YearSettingsWidget::dstEndDateChanged) {}

  qsizetype total() const {
    return year.count() + firstDay.count() + dst.count() + startRule.count() + startDate.count() + endRule.count()
           + endDate.count();
  }

  // Declared in the order of the constructor's initialiser list, which is the order the spies are
  // built in.
  QSignalSpy year, firstDay, dst, startRule, startDate, endRule, endDate;
};

// Gives each test its own empty model, while the application object behind instance() is shared.
// Widgets are locals of the test body, so they are gone before the fixture destroys the model they
// were built on.
class YearSettingsWidgetTest : public ::testing::Test
{
 protected:
  // Runs before a test body builds its panel, so the model's signals are already relayed when the
  // panel starts to depend on them.
  void SetUp() override { test::TestVTApp::instance()->relayModelObjectSignals(m_model); }

  // Returns a panel whose first refresh has already run. Spies attached afterwards therefore count
  // only what the test does itself.
  std::unique_ptr<YearSettingsWidget> makeWidget() {
    auto widget = std::make_unique<YearSettingsWidget>(m_model);
    settle();
    return widget;
  }

  model::Model m_model;
};

TEST_F(YearSettingsWidgetTest, TheYearSectionShowsTheYearDescription) {
  struct Case
  {
    const char* name;
    // Applied while the panel is already showing 2012, so each case tests a refresh and not the
    // first fill.
    std::function<void(model::YearDescription&)> set;
    bool calendar;
    // The list starts at 1900, so the index is the year minus 1900: 2015 gives 115 and 2100 gives
    // 200. Years outside the list, such as 1850, give -1, meaning no entry is selected. Weekday
    // cases do not compare this value.
    int yearIndex;
    // Compared only when calendar is false: Tuesday is entry 2 and the weather file entry 7.
    int firstDayIndex;
  };
  const std::vector<Case> cases{
    {"calendar year", [](auto& y) { y.setCalendarYear(2015); }, true, 115, 0},
    {"first year of the list", [](auto& y) { y.setCalendarYear(1900); }, true, 0, 0},
    {"last year of the list", [](auto& y) { y.setCalendarYear(2100); }, true, 200, 0},
    {"year before the list", [](auto& y) { y.setCalendarYear(1850); }, true, -1, 0},
    {"year after the list", [](auto& y) { y.setCalendarYear(2150); }, true, -1, 0},
    {"weekday", [](auto& y) { y.setDayofWeekforStartDay("Tuesday"); }, false, 100, 2},
    {"weather file in another case", [](auto& y) { y.setDayofWeekforStartDay("usEWeatherfile"); }, false, 100, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model::Model model;
    // SetUp relayed only the fixture's model; this case uses a fresh one, which needs its own
    // call.
    test::TestVTApp::instance()->relayModelObjectSignals(model);
    auto yearDescription = model.getUniqueModelObject<model::YearDescription>();
    // A year shown before must not stay when the stored one has no entry.
    yearDescription.setCalendarYear(2012);
    YearSettingsWidget widget(model);
    settle();
    c.set(yearDescription);
    settle();
    // The 2012 stored above has to go before the weekday decides which button is checked.
    if (!c.calendar) {
      yearDescription.resetCalendarYear();
      settle();
    }

    EXPECT_EQ(child<QRadioButton>(widget, "CalendarYearButton")->isChecked(), c.calendar);
    EXPECT_EQ(child<QRadioButton>(widget, "FirstDayOfYearButton")->isChecked(), !c.calendar);
    auto* year = child<VTComboBox2>(widget, "CalendarYear");
    auto* firstDay = child<VTComboBox2>(widget, "FirstDayOfYear");
    EXPECT_EQ(year->isEnabled(), c.calendar);
    EXPECT_EQ(firstDay->isEnabled(), !c.calendar);
    // Only the list that is in force is compared; the other one is just expected to be disabled.
    if (c.calendar) {
      EXPECT_EQ(year->currentIndex(), c.yearIndex);
    } else {
      EXPECT_EQ(firstDay->currentIndex(), c.firstDayIndex);
    }
  }
}

// The start is stored as a weekday rule and the end as a fixed date, so one object covers both
// forms. In each row the controls of the form not in use must be disabled.
TEST_F(YearSettingsWidgetTest, TheRuleRowsShowTheDaylightSavingObject) {
  auto dst = m_model.getUniqueModelObject<model::RunPeriodControlDaylightSavingTime>();
  dst.setStartDate(NthDayOfWeekInMonth(2), DayOfWeek(0), MonthOfYear(3));
  dst.setEndDate(monthOfYear(11), 5);
  auto widget = makeWidget();

  EXPECT_TRUE(widget->findChild<VTSwitch2*>()->isChecked());
  EXPECT_TRUE(child<QRadioButton>(*widget, "DstStartByWeekday")->isChecked());
  EXPECT_EQ(child<VTComboBox2>(*widget, "DstStartWeek")->currentText(), "Second");
  EXPECT_EQ(child<VTComboBox2>(*widget, "DstStartDay")->currentText(), "Sunday");
  EXPECT_EQ(child<VTComboBox2>(*widget, "DstStartMonth")->currentText(), "March");
  EXPECT_TRUE(child<VTComboBox2>(*widget, "DstStartWeek")->isEnabled());
  EXPECT_FALSE(child<QDateEdit>(*widget, "DstStartDate")->isEnabled());

  EXPECT_TRUE(child<QRadioButton>(*widget, "DstEndByDate")->isChecked());
  // The end was set from a month and a day alone, so the year the date editor shows is not
  // checked.
  EXPECT_EQ(child<QDateEdit>(*widget, "DstEndDate")->date().month(), 11);
  EXPECT_EQ(child<QDateEdit>(*widget, "DstEndDate")->date().day(), 5);
  EXPECT_TRUE(child<QDateEdit>(*widget, "DstEndDate")->isEnabled());
  for (const char* name : {"DstEndWeek", "DstEndDay", "DstEndMonth"}) {
    EXPECT_FALSE(child<VTComboBox2>(*widget, name)->isEnabled()) << name;
  }

  // The object was there before the panel: its later changes show as well.
  dst.setEndDate(NthDayOfWeekInMonth(5), DayOfWeek(6), MonthOfYear(10));
  settle();
  // The end has moved from a date to a rule, so the checked button must follow. Week 5 shows as
  // "Last" and day 6 as "Saturday", counting from Sunday as 0.
  EXPECT_TRUE(child<QRadioButton>(*widget, "DstEndByWeekday")->isChecked());
  EXPECT_EQ(child<VTComboBox2>(*widget, "DstEndWeek")->currentText(), "Last");
  EXPECT_EQ(child<VTComboBox2>(*widget, "DstEndDay")->currentText(), "Saturday");
  EXPECT_EQ(child<VTComboBox2>(*widget, "DstEndMonth")->currentText(), "October");
}

TEST_F(YearSettingsWidgetTest, RefreshesSendNoSignals) {
  // Built without makeWidget, so that the spies are in place before the first refresh runs and it
  // is counted too.
  auto widget = std::make_unique<YearSettingsWidget>(m_model);
  AllSignals spies(widget.get());
  settle();
  auto yearDescription = m_model.getUniqueModelObject<model::YearDescription>();
  yearDescription.setCalendarYear(2019);
  auto dst = m_model.getUniqueModelObject<model::RunPeriodControlDaylightSavingTime>();
  dst.setStartDate(NthDayOfWeekInMonth(1), DayOfWeek(2), MonthOfYear(4));
  dst.setEndDate(monthOfYear(9), 30);
  settle();
  yearDescription.resetCalendarYear();
  yearDescription.setDayofWeekforStartDay("Friday");
  dst.remove();
  settle();
  // A refresh that sent signals would be taken for the modeller's choice and written back to the
  // model.
  EXPECT_EQ(spies.total(), 0);
  // Shows that the refreshes did run, so the zero above does not come from an idle panel.
  EXPECT_EQ(child<VTComboBox2>(*widget, "FirstDayOfYear")->currentText(), "Friday");
}

TEST_F(YearSettingsWidgetTest, TheModellersActionsSendTheirSignals) {
  m_model.getUniqueModelObject<model::RunPeriodControlDaylightSavingTime>();
  auto widget = makeWidget();
  AllSignals spies(widget.get());

  child<VTComboBox2>(*widget, "CalendarYear")->setCurrentIndex(21);
  // ASSERT rather than EXPECT, because last() must not be called on an empty list.
  ASSERT_EQ(spies.year.count(), 1);
  EXPECT_EQ(spies.year.last().at(0).toInt(), 1921);

  child<QRadioButton>(*widget, "FirstDayOfYearButton")->click();
  ASSERT_EQ(spies.firstDay.count(), 1);
  EXPECT_EQ(spies.firstDay.last().at(0).toString(), child<VTComboBox2>(*widget, "FirstDayOfYear")->currentText());

  // The year list kept entry 21 while the weekday was in force, so going back sends 1921 again.
  child<QRadioButton>(*widget, "CalendarYearButton")->click();
  ASSERT_EQ(spies.year.count(), 2);
  EXPECT_EQ(spies.year.last().at(0).toInt(), 1921);

  // Clicking "Define by Date" sends the shown date even when it did not change.
  auto* startDate = child<QDateEdit>(*widget, "DstStartDate");
  // Moves the choice away first, so that the next click really changes the checked button.
  child<QRadioButton>(*widget, "DstStartByWeekday")->click();
  child<QRadioButton>(*widget, "DstStartByDate")->click();
  ASSERT_EQ(spies.startDate.count(), 1);
  EXPECT_EQ(spies.startDate.last().at(0).toDate(), startDate->date());
  EXPECT_TRUE(startDate->isEnabled());
  EXPECT_FALSE(child<VTComboBox2>(*widget, "DstStartWeek")->isEnabled());

  // "Last" is the fifth weekday of the month.
  child<QRadioButton>(*widget, "DstEndByWeekday")->click();
  // Taken after the click on the button, so the count below covers only the three picks.
  const auto before = spies.endRule.count();
  child<VTComboBox2>(*widget, "DstEndWeek")->setCurrentIndex(4);
  child<VTComboBox2>(*widget, "DstEndDay")->setCurrentIndex(1);
  child<VTComboBox2>(*widget, "DstEndMonth")->setCurrentIndex(9);
  // Each pick sends the whole rule once. The last one carries week 5 from index 4, day 1 from
  // index 1 and month 10 from index 9: weeks and months count from 1, days from 0.
  ASSERT_EQ(spies.endRule.count(), before + 3);
  const auto& last = spies.endRule.last();
  EXPECT_EQ(last.at(0).toInt(), 5);
  EXPECT_EQ(last.at(1).toInt(), 1);
  EXPECT_EQ(last.at(2).toInt(), 10);
  EXPECT_FALSE(child<QDateEdit>(*widget, "DstEndDate")->isEnabled());
}

// Here the panel sits inside the Site page, whose slots store what it sends. The model is mostly
// read without settle() in between, so those writes must happen during the click or pick itself.
TEST_F(YearSettingsWidgetTest, TheSitePageWritesWhatThePanelSends) {
  LocationView view(false, m_model, QString());
  settle();
  auto* panel = view.findChild<YearSettingsWidget*>();
  ASSERT_NE(panel, nullptr);
  auto* dstSwitch = panel->findChild<VTSwitch2*>();
  EXPECT_FALSE(dstSwitch->isChecked());
  EXPECT_FALSE(child<QRadioButton>(*panel, "DstStartByWeekday")->isEnabled());
  EXPECT_FALSE(child<QDateEdit>(*panel, "DstStartDate")->isEnabled());

  // Switching on adds the object; the next turns show it.
  dstSwitch->click();
  // The object exists as soon as the click returns, but the rows are enabled only by the queued
  // refresh, hence the settle() before the next check.
  ASSERT_TRUE(model::firstDaylightSavingTime(m_model));
  settle();
  EXPECT_TRUE(child<QRadioButton>(*panel, "DstStartByWeekday")->isEnabled());

  child<QRadioButton>(*panel, "DstStartByWeekday")->click();
  child<VTComboBox2>(*panel, "DstStartWeek")->setCurrentIndex(1);
  child<VTComboBox2>(*panel, "DstStartMonth")->setCurrentIndex(2);
  auto dst = model::firstDaylightSavingTime(m_model);
  // Index 1 in the week list is stored as week 2, and index 2 in the month list as March. The
  // ASSERT guards the dereference on the next line.
  ASSERT_TRUE(dst->startNthDayOfWeekInMonth());
  EXPECT_EQ(static_cast<int>(dst->startNthDayOfWeekInMonth()->value()), 2);
  EXPECT_EQ(month(dst->startDate().monthOfYear()), 3);

  child<QRadioButton>(*panel, "DstEndByDate")->click();
  child<QDateEdit>(*panel, "DstEndDate")->setDate(QDate(2009, 11, 7));
  // A fixed date replaces the rule form, so no weekday number may remain for the end.
  EXPECT_FALSE(dst->endNthDayOfWeekInMonth());
  EXPECT_EQ(month(dst->endDate().monthOfYear()), 11);
  EXPECT_EQ(dst->endDate().dayOfMonth(), 7U);

  auto yearDescription = m_model.getUniqueModelObject<model::YearDescription>();
  QSignalSpy yearChanged(&view, &LocationView::calendarYearSelectionChanged);
  child<VTComboBox2>(*panel, "CalendarYear")->setEnabled(true);
  child<VTComboBox2>(*panel, "CalendarYear")->setCurrentIndex(124);
  // Entry 124 is 1900 + 124 = 2024.
  EXPECT_EQ(yearDescription.calendarYear(), 2024);
  child<QRadioButton>(*panel, "FirstDayOfYearButton")->click();
  child<VTComboBox2>(*panel, "FirstDayOfYear")->setCurrentIndex(7);
  // Choosing a weekday must also clear the stored 2024.
  EXPECT_FALSE(yearDescription.calendarYear());
  EXPECT_EQ(yearDescription.dayofWeekforStartDay(), "UseWeatherFile");
  // Three actions follow the spy's creation: the year pick, the button click and the weekday pick.
  EXPECT_EQ(yearChanged.count(), 3);
  settle();
  view.resize(1100, 700);
  test::saveScreenshot(view, "site_year_settings");

  // Switching off removes the object; the rows turn off and keep their choice.
  dstSwitch->click();
  // From here dst refers to a removed object, so the remaining checks look only at the panel.
  EXPECT_FALSE(model::firstDaylightSavingTime(m_model));
  settle();
  EXPECT_FALSE(dstSwitch->isChecked());
  EXPECT_FALSE(child<QRadioButton>(*panel, "DstStartByWeekday")->isEnabled());
  EXPECT_TRUE(child<QRadioButton>(*panel, "DstStartByWeekday")->isChecked());
  EXPECT_TRUE(child<QRadioButton>(*panel, "DstEndByDate")->isChecked());
  for (const char* name : {"DstStartWeek", "DstStartDay", "DstStartMonth", "DstEndWeek"}) {
    EXPECT_FALSE(child<VTComboBox2>(*panel, name)->isEnabled()) << name;
  }
  EXPECT_FALSE(child<QDateEdit>(*panel, "DstEndDate")->isEnabled());
}

}  // namespace
