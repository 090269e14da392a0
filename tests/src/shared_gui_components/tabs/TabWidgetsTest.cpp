/*
 * Checks two tab widgets, first for the behaviour they share and then for what sets each apart.
 * The shared tests run once per widget type through a typed fixture and cover which page is
 * current after adding, clicking, selecting and hiding. The single tests cover tab positions,
 * style sheets, ids and the remove button. The fixture reaches both widgets through members they
 * have in common, except for add(), which is specialised because their addTab arguments differ.
 */
#include "src/shared_gui_components/BoundEditorSupport.hpp"

#include <shared_gui_components/tabs/HorizontalTabWidget.hpp>
#include <shared_gui_components/tabs/LibraryTabWidget.hpp>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace vantora;

namespace {

// Three pages of either widget, shown.
template <typename TabWidget>
class TabWidgetTest : public ::testing::Test
{
 protected:
  // Leaves three pages in the widget, with pages[i] matching buttons()[i], which the tests rely on
  // when they index both.
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      pages.push_back(new QLabel(QString("page %1").arg(i)));
      add(pages.back(), i);
    }
    widget.resize(500, 300);
    widget.show();
    QCoreApplication::processEvents();
  }

  // Has no general body. Another widget type in the list below needs its own specialisation, or
  // the test program will not link.
  void add(QWidget* page, int i);

  const std::vector<QPushButton*>& buttons() const { return widget.tabButtons(); }

  // Snapshot of the whole tab row that can be compared in one go, with -1 for a hidden tab. It
  // asks isHidden(), which reflects the tab's own state and not whether its window is on screen.
  std::vector<int> xs() const {
    std::vector<int> result;
    for (const QPushButton* button : buttons()) {
      result.push_back(button->isHidden() ? -1 : button->x());
    }
    return result;
  }

  TabWidget widget;
  std::vector<QWidget*> pages;
};

// The specialisations have to stand before the tests that instantiate the fixture. Ids start at
// 10, so page 1 has id 11 and an id cannot pass for an index.
template <>
void TabWidgetTest<HorizontalTabWidget>::add(QWidget* page, int i) {
  widget.addTab(page, 10 + i, QString("Tab %1").arg(i));
}

template <>
void TabWidgetTest<LibraryTabWidget>::add(QWidget* page, int i) {
  widget.addTab(page, QString(":/images/on_%1.png").arg(i), QString(":/images/off_%1.png").arg(i));
}

using TabWidgets = ::testing::Types<HorizontalTabWidget, LibraryTabWidget>;
TYPED_TEST_SUITE(TabWidgetTest, TabWidgets);

}  // namespace

// The fixture is a template base here, so its members are reached through this->.
TYPED_TEST(TabWidgetTest, everyAddedPageLeavesTheFirstOneCurrentAndAClickChangesIt) {
  EXPECT_EQ(this->widget.currentIndex(), 0);
  QTest::mouseClick(this->buttons()[2], Qt::LeftButton);
  EXPECT_EQ(this->widget.currentIndex(), 2);
  // Page 2 was current before this, so index 0 afterwards shows that adding a page goes back to
  // the first one.
  this->add(new QLabel("page 3"), 3);
  EXPECT_EQ(this->widget.currentIndex(), 0);
  this->widget.setCurrentWidget(this->pages[1]);
  EXPECT_EQ(this->widget.currentIndex(), 1);
  // A page that was never added. Page 1 is current at this point, so falling back to the first
  // page would be noticed.
  QLabel stranger;
  this->widget.setCurrentWidget(&stranger);
  EXPECT_EQ(this->widget.currentIndex(), 1);
}

TYPED_TEST(TabWidgetTest, hidingTheCurrentTabMovesToTheNextPageOrTheFirst) {
  struct Case
  {
    int current;
    int hidden;
    int expectedCurrent;
  };
  // Hiding the current tab 1 moves on to 2; hiding the current tab 2, which has no successor, goes
  // to 0; hiding tab 1 while 0 is current changes nothing.
  for (const Case& c : {Case{1, 1, 2}, Case{2, 2, 0}, Case{0, 1, 0}}) {
    SCOPED_TRACE(c.hidden);
    // All cases share one widget, so the tab hidden by the previous case is shown again first.
    for (int i = 0; i < 3; ++i) {
      this->widget.hideTab(this->pages[i], false);
    }
    this->widget.setCurrentWidget(this->pages[c.current]);
    this->widget.hideTab(this->pages[c.hidden], true);
    EXPECT_EQ(this->widget.currentIndex(), c.expectedCurrent);
    EXPECT_TRUE(this->buttons()[c.hidden]->isHidden());
  }
}

TYPED_TEST(TabWidgetTest, theOnlyPagesTabIsNeverHiddenAndAStrangerChangesNothing) {
  TypeParam single;
  QLabel* page = new QLabel("only");
  // Resolved at compile time, because neither addTab call would compile for the other widget type.
  if constexpr (std::is_same_v<TypeParam, HorizontalTabWidget>) {
    single.addTab(page, 0, "Only");
  } else {
    single.addTab(page, "a.png", "b.png");
  }
  single.hideTab(page, true);
  EXPECT_FALSE(single.tabButtons()[0]->isHidden());
  EXPECT_EQ(single.currentIndex(), 0);

  // Hiding a page the widget does not hold trips an assertion that is logged as Fatal. The call
  // still returns, so the state can be compared with the snapshot taken before it.
  test::LogCapture log("BOOST_ASSERT");
  QLabel stranger;
  const auto before = this->xs();
  this->widget.hideTab(&stranger, true);
  EXPECT_TRUE(log.contains(Fatal, "index >= 0"));
  EXPECT_EQ(this->xs(), before);
  EXPECT_EQ(this->widget.currentIndex(), 0);
}

TEST(HorizontalTabWidget, theCurrentTabIsBlueAndJoinsTheStripOthersAreGrey) {
  HorizontalTabWidget widget;
  std::vector<QWidget*> pages;
  for (int i = 0; i < 3; ++i) {
    pages.push_back(new QLabel("page"));
    widget.addTab(pages.back(), i, QString("Tab %1").arg(i));
  }
  widget.resize(500, 300);
  widget.show();
  const auto& buttons = widget.tabButtons();
  EXPECT_TRUE(buttons[0]->styleSheet().contains("background-color: #95B3DE;"));
  EXPECT_TRUE(buttons[0]->styleSheet().contains("border-bottom: none;"));
  EXPECT_TRUE(buttons[1]->styleSheet().contains("background-color: #808080;"));
  // At 27 pixels high, a tab that starts at the top of the bar covers rows 0 to 26 and so overlaps
  // by one row the strip that begins at y 26.
  EXPECT_EQ(buttons[0]->height(), 27);
  // Raised last: the current tab stands in front of the strip, the strip in front of the others.
  const auto children = buttons[0]->parentWidget()->children();
  // Qt keeps siblings in stacking order, with the frontmost one last, so the children list tells
  // who covers whom.
  EXPECT_EQ(children.last(), buttons[0]);
  EXPECT_EQ(children.at(children.size() - 2), widget.tabBarLine());
  EXPECT_EQ(widget.tabBarLine()->width(), buttons[0]->width() + buttons[1]->width() + buttons[2]->width());
  EXPECT_EQ(widget.tabBarLine()->y(), 26);
}

TEST(HorizontalTabWidget, hiddenTabsTakeNoRoomAndOnlyTheLastOfAllDropsItsRightBorder) {
  HorizontalTabWidget widget;
  std::vector<QWidget*> pages;
  for (int i = 0; i < 3; ++i) {
    pages.push_back(new QLabel("page"));
    // Ids are 0, 10 and 20, apart from the indexes 0, 1 and 2, for the setCurrentId checks at the
    // end.
    widget.addTab(pages.back(), 10 * i, QString("Tab %1").arg(i));
  }
  widget.show();
  const auto& buttons = widget.tabButtons();
  EXPECT_EQ(buttons[1]->x(), buttons[0]->width());
  widget.hideTab(pages[0], true);
  EXPECT_EQ(buttons[1]->x(), 0);
  EXPECT_EQ(buttons[2]->x(), buttons[1]->width());
  // Tab 0 comes back before tab 2 is hidden, which makes tab 1 the rightmost one still showing.
  widget.hideTab(pages[0], false);
  widget.hideTab(pages[2], true);
  // The rightmost visible tab keeps its border: the rule looks at the position.
  EXPECT_TRUE(buttons[1]->styleSheet().contains("border-right: 1px solid black;"));

  // Tab 2 is still hidden here, yet its id selects its page. The unknown id 99 leaves the current
  // page as it was.
  widget.setCurrentId(20);
  EXPECT_EQ(widget.currentIndex(), 2);
  widget.setCurrentId(10);
  EXPECT_EQ(widget.currentIndex(), 1);
  widget.setCurrentId(99);
  EXPECT_EQ(widget.currentIndex(), 1);
}

TEST(LibraryTabWidget, hiddenTabsKeepTheirSlotAndTheCurrentOneShowsItsSelectedImage) {
  LibraryTabWidget widget;
  std::vector<QWidget*> pages;
  for (int i = 0; i < 3; ++i) {
    pages.push_back(new QLabel("page"));
    widget.addTab(pages.back(), QString("on%1.png").arg(i), QString("off%1.png").arg(i));
  }
  widget.show();
  const auto& buttons = widget.tabButtons();
  widget.hideTab(pages[1], true);
  // Each slot is 29 pixels wide, so the third tab stays at 2 * 29 = 58 although the second one is
  // hidden.
  EXPECT_EQ(buttons[2]->x(), 58);
  EXPECT_EQ(buttons[0]->size(), QSize(29, 29));
  widget.setCurrentIndex(2);
  // The complete text is compared, so any change in wording or spacing of the style sheet has to
  // be repeated here.
  EXPECT_EQ(buttons[2]->styleSheet(),
            R"(QPushButton { background: none; background-image: url("on2.png"); border: none; background-repeat: 0; })");
  EXPECT_EQ(buttons[0]->styleSheet(), R"(QPushButton { background: none; background-image: url("off0.png"); border: none; })");
}

TEST(LibraryTabWidget, theRemoveButtonIsHiddenUntilAskedAndReportsItsClick) {
  LibraryTabWidget widget;
  widget.addTab(new QLabel("page"), "on.png", "off.png");
  // The width decides the position checked below: the last pixel column is 299, and five pixels in
  // from there puts the button's right edge at 294.
  widget.resize(300, 200);
  widget.show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(widget.removeButton()->isVisible());
  widget.showRemoveButton();
  QCoreApplication::processEvents();
  EXPECT_TRUE(widget.removeButton()->isVisible());
  EXPECT_EQ(widget.removeButton()->toolTip(), "Remove object");
  EXPECT_EQ(widget.removeButton()->size(), QSize(20, 20));
  // At the right end of the bar, five pixels in.
  EXPECT_EQ(widget.removeButton()->geometry().right(), widget.width() - 1 - 5);
  QSignalSpy clicked(&widget, &LibraryTabWidget::removeButtonClicked);
  QTest::mouseClick(widget.removeButton(), Qt::LeftButton);
  ASSERT_EQ(clicked.count(), 1);
  // The signal hands on the checked flag of the click, which is false for a button that cannot be
  // checked.
  EXPECT_FALSE(clicked.at(0).at(0).toBool());
  widget.hideRemoveButton();
  EXPECT_FALSE(widget.removeButton()->isVisible());
}
