// The column of tab buttons: where the buttons stand, which image each shows,
// and when the column reports a selection.

#include "src/vantora_lib/AssertionLog.hpp"

#include <vantora_lib/maintab/MainTabView.hpp>
#include <vantora_lib/window/VerticalTabWidget.hpp>

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vantora;

namespace {

// Fifteen buttons with ids 0 to 14 fill the column, and each image name carries the state and the
// id, so one string from a style sheet shows both which button it is and how it looks. Most tests
// select a tab first and attach the signal spy afterwards, so that only later selections are
// counted.
class VerticalTabWidgetTest : public ::testing::Test
{
 protected:
  void SetUp() override {
    for (int id = 0; id < 15; ++id) {
      const QString stem = QString::number(id);
      m_column.addTabButton(id, "Tab " + stem, "on_" + stem, "off_" + stem, "disabled_" + stem);
    }
  }

  // Buttons are found in creation order, which equals the id here because SetUp adds them in
  // ascending order.
  QPushButton* button(int index) {
    const auto buttons = m_column.findChildren<QPushButton*>();
    return buttons.at(index);
  }

  // The image a button's style sheet names.
  QString imageOf(int index) {
    const QString sheet = button(index)->styleSheet();
    // The 5 skips the characters of url(" so that a sheet with url("on_3") gives on_3. The sheet
    // must contain such an entry, as a failed search is not handled.
    const auto start = sheet.indexOf("url(\"") + 5;
    return sheet.mid(start, sheet.indexOf("\")", start) - start);
  }

  VerticalTabWidget m_column;
};

}  // namespace

TEST_F(VerticalTabWidgetTest, stacksTheButtonsAndSelectsOnFirstLayout) {
  QSignalSpy selected(&m_column, &VerticalTabWidget::tabSelected);
  // Before the first selection the index is -1, so choosing tab 0 is a real change and is
  // reported.
  EXPECT_EQ(m_column.currentIndex(), -1);
  m_column.setCurrentIndex(0);
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected.at(0).at(0).toInt(), 0);
  EXPECT_EQ(button(0)->geometry(), QRect(0, 25, 39, 42));
  // The buttons are 42 high and stand without gaps below a margin of 25, so the last begins at 25
  // + 14 * 42 = 613 and ends at 655. QRect::bottom() is one less than top plus height, hence the +
  // 1 below.
  EXPECT_EQ(button(14)->geometry().top(), 613);
  EXPECT_EQ(button(14)->geometry().bottom() + 1, 655);
  EXPECT_EQ(button(3)->toolTip(), "Tab 3");
  EXPECT_EQ(imageOf(0), "on_0");
  EXPECT_EQ(imageOf(1), "off_1");
}

TEST_F(VerticalTabWidgetTest, aClickMovesTheSelectionOnceAndAClickOnTheSelectedOneNothing) {
  m_column.setCurrentIndex(1);
  QSignalSpy selected(&m_column, &VerticalTabWidget::tabSelected);
  const QString styleOfSelected = button(1)->styleSheet();
  QTest::mouseClick(button(1), Qt::LeftButton);
  EXPECT_EQ(selected.count(), 0);
  EXPECT_EQ(button(1)->styleSheet(), styleOfSelected);

  QTest::mouseClick(button(3), Qt::LeftButton);
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected.at(0).at(0).toInt(), 3);
  EXPECT_EQ(imageOf(3), "on_3");
  // The sample includes button 1, which was selected before and has to fall back to its off image.
  for (int index : {0, 1, 2, 4, 14}) {
    EXPECT_EQ(imageOf(index), "off_" + QString::number(index));
  }
}

TEST_F(VerticalTabWidgetTest, aDisabledButtonLooksDisabledAndCannotBeClicked) {
  m_column.setCurrentIndex(0);
  m_column.enableTabButton(5, false);
  EXPECT_EQ(imageOf(5), "off_5");  // until the next layout
  // Enabling or disabling a button does not touch its image; the refresh chooses it anew from the
  // button's state.
  m_column.refreshTabButtons();
  EXPECT_EQ(imageOf(5), "disabled_5");

  QSignalSpy selected(&m_column, &VerticalTabWidget::tabSelected);
  QTest::mouseClick(button(5), Qt::LeftButton);
  EXPECT_EQ(selected.count(), 0);

  // The selected button keeps its selected image, enabled or not.
  m_column.enableTabButton(0, false);
  m_column.refreshTabButtons();
  EXPECT_EQ(imageOf(0), "on_0");
}

TEST_F(VerticalTabWidgetTest, settingTheViewOfTheSelectedTabSaysNothing) {
  m_column.setCurrentIndex(2);
  QSignalSpy selected(&m_column, &VerticalTabWidget::tabSelected);
  MainTabView first("First", MainTabView::MAIN_TAB);
  MainTabView second("Second", MainTabView::MAIN_TAB);
  // Tab 2 is already selected, so both calls replace the view without a change of selection to
  // report. The call with 7 further down does move the selection and is reported once.
  m_column.setView(&first, 2);
  m_column.setView(&second, 2);
  EXPECT_EQ(m_column.view(), &second);
  EXPECT_EQ(selected.count(), 0);

  m_column.setView(&first, 7);
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected.at(0).at(0).toInt(), 7);
}

TEST_F(VerticalTabWidgetTest, anUnknownIdShowsTheViewButSelectsNothing) {
  // Has to exist before setView(), whose assertion on the unknown id it records. The expression is
  // compared as text, so rewording the condition in the widget breaks this test.
  test::AssertionLog assertions;
  m_column.setCurrentIndex(4);
  QSignalSpy selected(&m_column, &VerticalTabWidget::tabSelected);
  MainTabView view("View", MainTabView::MAIN_TAB);
  m_column.setView(&view, 99);
  EXPECT_EQ(m_column.view(), &view);
  EXPECT_EQ(m_column.currentIndex(), 4);
  EXPECT_EQ(selected.count(), 0);
  EXPECT_EQ(assertions.expressions(), std::vector<std::string>{"index >= 0"});
}

// Uses a column of its own, without buttons or a selection, to ask for the view before one was
// set: the answer is null, along with one recorded assertion.
TEST(VerticalTabWidgetAloneTest, hasNoViewBeforeTheFirstOne) {
  test::AssertionLog assertions;
  const VerticalTabWidget column;
  EXPECT_EQ(column.view(), nullptr);
  EXPECT_EQ(assertions.expressions(), std::vector<std::string>{"view"});
}

// Where the column is shorter than its buttons, it scrolls, widens by its
// scroll bar, and a selection brings its button into view.
TEST_F(VerticalTabWidgetTest, aShortColumnScrollsEveryButtonIntoReach) {
  auto* scroll = m_column.findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  // Maps the button's rectangle into the viewport's coordinates and asks for all of it to lie
  // inside, so a button that is partly cut off counts as not visible.
  const auto visibleInColumn = [&](int index) {
    const QRect shown(button(index)->mapTo(scroll->viewport(), QPoint(0, 0)), button(index)->size());
    return scroll->viewport()->rect().contains(shown);
  };

  // The buttons end at 655, so a height of 700 holds them all and the column keeps the button
  // width of 39. At 500 the last ones fall outside and the scroll bar adds to the width.
  m_column.resize(600, 700);
  m_column.show();
  m_column.setCurrentIndex(0);
  EXPECT_EQ(scroll->width(), 39);
  EXPECT_TRUE(visibleInColumn(14));

  m_column.resize(600, 500);
  // Lets the events that the resize left pending run before the new width and scroll range are
  // read.
  QCoreApplication::processEvents();
  EXPECT_GT(scroll->width(), 39);
  EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
  EXPECT_FALSE(visibleInColumn(14));
  m_column.setCurrentIndex(14);
  EXPECT_TRUE(visibleInColumn(14));
  m_column.setCurrentIndex(0);
  EXPECT_TRUE(visibleInColumn(0));

  // Growing back must also remove the extra width, not only add it when the column gets short.
  m_column.resize(600, 700);
  QCoreApplication::processEvents();
  EXPECT_EQ(scroll->width(), 39);
}
