// The frame of every main tab: its title, sub-tab buttons, content panel and
// the controller that owns it.

#include "src/vantora_lib/AssertionLog.hpp"

#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace vantora;

namespace {

// In button order, which is left to right: their stacking reorders the children.
std::vector<QPushButton*> subTabButtons(const MainTabView& view) {
  std::vector<QPushButton*> buttons;
  for (QObject* child : view.children()) {
    if (auto* button = qobject_cast<QPushButton*>(child)) {
      buttons.push_back(button);
    }
  }
  // Sorting by x gives back the order the sub-tabs were added in, since each new button lies to
  // the right of the last. children() alone would not do, because the selected button is stacked
  // above the panel and the others below it.
  std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  return buttons;
}

// The object name belongs to the panel child; the view itself is named "BlueGradientWidget". The
// search stops at direct children, so a page nested inside the panel is not matched.
QWidget* panel(const MainTabView& view) {
  return view.findChild<QWidget*>(QStringLiteral("MainTabView"), Qt::FindDirectChildrenOnly);
}

// Found by type alone: the first QLabel directly under the view. A label used as a page lies
// deeper and does not count.
QLabel* title(const MainTabView& view) {
  return view.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

// Position among the view's children: later ones are stacked above.
int stackIndex(const MainTabView& view, const QObject* child) {
  // The cast only satisfies indexOf, as children() holds non-const pointers; nothing is modified.
  // A child of another parent gives -1.
  return static_cast<int>(view.children().indexOf(const_cast<QObject*>(child)));
}

// Takes the first argument of each recorded emission, so one comparison checks ids, order and
// number of emissions together.
std::vector<int> emittedIds(const QSignalSpy& spy) {
  std::vector<int> ids;
  for (const auto& arguments : spy) {
    ids.push_back(arguments.at(0).toInt());
  }
  return ids;
}

}  // namespace

TEST(MainTabViewTest, everyAddedSubTabSelectsTheFirstAndClicksReportTheirIds) {
  MainTabView view("Constructions", MainTabView::SUB_TABS);
  QSignalSpy selected(&view, &MainTabView::tabSelected);
  ASSERT_TRUE(view.addSubTab("Constructions", 0));
  ASSERT_TRUE(view.addSubTab("Sets", 1));
  ASSERT_TRUE(view.addSubTab("Materials", 2));
  EXPECT_EQ(emittedIds(selected), (std::vector<int>{0, 0, 0}));

  // Drops the three emissions caused by adding, so that what follows records clicks alone.
  selected.clear();
  const auto buttons = subTabButtons(view);
  ASSERT_EQ(buttons.size(), 3u);
  QTest::mouseClick(buttons[2], Qt::LeftButton);
  // The second click hits the button that is already selected. It is reported again, hence 2, 2, 1
  // and not 2, 1.
  QTest::mouseClick(buttons[2], Qt::LeftButton);
  QTest::mouseClick(buttons[1], Qt::LeftButton);
  EXPECT_EQ(emittedIds(selected), (std::vector<int>{2, 2, 1}));
}

// The ids 10 to 12 differ from the positions 0 to 2 on purpose: selectSubTab takes a position,
// while tabSelected carries the id, so selecting 1 must report 11.
TEST(MainTabViewTest, theSelectedButtonJoinsThePanelAndTheOthersLineUpBehindIt) {
  MainTabView view("Loads", MainTabView::SUB_TABS);
  view.addSubTab("People", 10);
  view.addSubTab("Lights", 11);
  view.addSubTab("Equipment", 12);
  QSignalSpy selected(&view, &MainTabView::tabSelected);

  ASSERT_TRUE(view.selectSubTab(1));
  EXPECT_EQ(emittedIds(selected), std::vector<int>{11});

  const auto buttons = subTabButtons(view);
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0]->objectName(), "SubTabButton");
  EXPECT_EQ(buttons[1]->objectName(), "SubTabButtonSelected");
  EXPECT_EQ(buttons[2]->objectName(), "SubTabButton");
  const int panelIndex = stackIndex(view, panel(view));
  EXPECT_GT(stackIndex(view, buttons[1]), panelIndex);
  EXPECT_LT(stackIndex(view, buttons[0]), panelIndex);
  EXPECT_LT(stackIndex(view, buttons[2]), panelIndex);

  // Buttons follow the title with gaps of 10. With a title 60 wide and buttons 50 wide, they start
  // at x 70, 130 and 190, whichever one is selected.
  int x = title(view)->width() + 10;
  for (QPushButton* button : buttons) {
    EXPECT_EQ(button->pos(), QPoint(x, 5)) << button->text().toStdString();
    EXPECT_EQ(button->height(), 21);
    x += button->width() + 10;
  }
}

// Adding the wrong kind of content fails an assertion and returns false. The log must exist before
// those calls, and it compares the text of the conditions, so rewording one in the view changes
// this test too.
TEST(MainTabViewTest, refusesWhatItsTypeDoesNotHold) {
  test::AssertionLog assertions;
  MainTabView mainTab("Site", MainTabView::MAIN_TAB);
  MainTabView subTabs("Spaces", MainTabView::GRID_SUB_TABS);
  subTabs.addSubTab("Properties", 0);
  // The spies come after addSubTab, which emits tabSelected itself and would spoil the count of 0.
  QSignalSpy mainSelected(&mainTab, &MainTabView::tabSelected);
  QSignalSpy subSelected(&subTabs, &MainTabView::tabSelected);

  EXPECT_FALSE(mainTab.addSubTab("Weather", 0));
  EXPECT_TRUE(subTabButtons(mainTab).empty());
  QLabel content;
  EXPECT_FALSE(subTabs.addTabWidget(&content));
  EXPECT_EQ(assertions.expressions(), (std::vector<std::string>{"m_tabType != MAIN_TAB", "m_tabType == MAIN_TAB"}));

  EXPECT_FALSE(mainTab.selectSubTab(0));
  // With a single sub-tab only position 0 is valid; -1 and 1 are its nearest neighbours on either
  // side.
  EXPECT_FALSE(subTabs.selectSubTab(-1));
  EXPECT_FALSE(subTabs.selectSubTab(1));
  EXPECT_EQ(mainSelected.count(), 0);
  EXPECT_EQ(subSelected.count(), 0);
}

TEST(MainTabViewTest, panelFillsTheViewBelowTheTitleRow) {
  MainTabView view("Site", MainTabView::MAIN_TAB);
  view.resize(800, 600);
  view.show();
  // The panel starts 7 from the left and 25 from the top and reaches the other two edges: 800 - 7
  // = 793 wide, 600 - 25 = 575 high.
  EXPECT_EQ(panel(view)->geometry(), QRect(7, 25, 793, 575));
  EXPECT_EQ(view.objectName(), "BlueGradientWidget");
  EXPECT_EQ(title(view)->text(), "Site");
  EXPECT_EQ(title(view)->pos(), QPoint(7, 5));
}

// What the panel of one tab type looks like; rounded refers to its top left corner.
struct PanelCase
{
  MainTabView::TabType type;
  QMargins margins;
  bool rounded;
};

class MainTabViewPanelTest : public ::testing::TestWithParam<PanelCase>
{};

TEST_P(MainTabViewPanelTest, stylesThePanelForItsType) {
  MainTabView view("Tab", GetParam().type);
  QWidget* content = panel(view);
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->layout()->contentsMargins(), GetParam().margins);
  EXPECT_EQ(content->styleSheet().contains("border-top-left-radius: 5px"), GetParam().rounded);
  EXPECT_TRUE(content->styleSheet().contains("background: #E6E6E6"));
}

// Margins read left, top, right, bottom. Only the plain main tab has neither margins nor a rounded
// corner.
INSTANTIATE_TEST_SUITE_P(Types, MainTabViewPanelTest,
                         ::testing::Values(PanelCase{MainTabView::MAIN_TAB, QMargins(0, 0, 0, 0), false},
                                           PanelCase{MainTabView::SUB_TABS, QMargins(7, 10, 0, 0), true},
                                           PanelCase{MainTabView::GRID_SUB_TABS, QMargins(1, 2, 0, 0), true}));

TEST(MainTabViewTest, showsOnePageAtATimeAndKeepsThePagesItStopsShowing) {
  MainTabView view("Schedules", MainTabView::SUB_TABS);
  view.addSubTab("Sets", 0);
  auto* first = new QLabel("first");
  auto* second = new QLabel("second");
  // Turns null if the view deletes the replaced page, so the check below fails before the page is
  // touched again.
  const QPointer<QLabel> firstAlive(first);
  view.setSubTabView(first);
  view.setSubTabView(second);
  view.show();
  ASSERT_TRUE(firstAlive);
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(second->isVisible());
  // The owner deletes what is no longer shown.
  delete first;
}

// The view is on the heap because the controller deletes it. Leaving the inner scope destroys the
// controller, and the QPointer then shows that the view went with it.
TEST(MainTabControllerTest, ownsItsViewAndIgnoresSubTabsByDefault) {
  auto* view = new MainTabView("Site", MainTabView::MAIN_TAB);
  const QPointer<MainTabView> alive(view);
  {
    MainTabController controller(view);
    EXPECT_EQ(controller.mainTabView(), view);
    QSignalSpy selected(view, &MainTabView::tabSelected);
    controller.setSubTab(3);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_TRUE(alive);
  }
  EXPECT_FALSE(alive);
}

// The opposite order of destruction: the controller has to notice that its view is gone, report
// null and leave the old address alone.
TEST(MainTabControllerTest, aViewDeletedFirstIsNotDeletedAgain) {
  auto* view = new MainTabView("Site", MainTabView::MAIN_TAB);
  auto controller = std::make_unique<MainTabController>(view);
  delete view;
  EXPECT_EQ(controller->mainTabView(), nullptr);
  controller.reset();  // would crash on a second delete
}
