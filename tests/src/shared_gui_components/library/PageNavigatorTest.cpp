// The paged result list: the page navigator's window of numbered buttons,
// and the header and groups that fold the card list and pass requests on.

#include <shared_gui_components/library/CollapsibleComponent.hpp>
#include <shared_gui_components/library/CollapsibleComponentHeader.hpp>
#include <shared_gui_components/library/CollapsibleComponentList.hpp>
#include <shared_gui_components/library/Component.hpp>
#include <shared_gui_components/library/ComponentList.hpp>
#include <shared_gui_components/library/PageNavigator.hpp>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantora;

namespace {

// Drives the page navigator through tables of button presses and checks the window of page
// numbers, the checked number and the page asked for after each one. run() applies the steps to a
// single navigator, so each step starts from the state the previous one left. The last tests build
// a collapsible list from a header and cards, and follow calls down to the header and signals back
// up to the list.
enum class Press
{
  First,
  Previous,
  Next,
  Last,
  Checked,  // the numbered button that is checked
};

// The expected state after one press. Button texts count from 1 and emitted pages from 0, so
// moving to page 2 means checked 2 and emitted 1.
struct Step
{
  Press press;
  QString numbers;  // the numbered buttons' texts, joined by blanks
  int checked;      // the number on the checked button, 0 for none
  int emitted;      // the page index asked for, -1 for none
};

QString numbersOf(const PageNavigator& navigator) {
  QStringList texts;
  // Button ids are places in the window, from 0 up, and not page numbers: with "8 9 10 11 12"
  // showing, id 0 is the button for page 8.
  for (int id = 0; id < navigator.numPagesListed(); ++id) {
    texts << navigator.buttonGroup()->button(id)->text();
  }
  return texts.join(' ');
}

int checkedNumber(const PageNavigator& navigator) {
  QAbstractButton* checked = navigator.buttonGroup()->checkedButton();
  return checked == nullptr ? 0 : checked->text().toInt();
}

// The four moves call the handlers directly; only Checked goes through a real click. That one
// needs a checked button, so it must not be used on a navigator with no pages.
void press(PageNavigator& navigator, Press which) {
  switch (which) {
    case Press::First:
      navigator.on_firstPage(false);
      break;
    case Press::Previous:
      navigator.on_previousPage(false);
      break;
    case Press::Next:
      navigator.on_nextPage(false);
      break;
    case Press::Last:
      navigator.on_lastPage(false);
      break;
    case Press::Checked:
      navigator.buttonGroup()->checkedButton()->click();
      break;
  }
}

void run(int numPages, const std::vector<Step>& steps) {
  PageNavigator navigator(numPages, 5, nullptr);
  QSignalSpy spy(&navigator, &PageNavigator::getComponentsByPage);
  int i = 0;
  for (const Step& step : steps) {
    // Drops the signals of earlier steps, so the count below belongs to this press alone.
    spy.clear();
    press(navigator, step.press);
    const std::string where = std::to_string(numPages) + " pages, step " + std::to_string(i++);
    EXPECT_EQ(numbersOf(navigator), step.numbers) << where;
    EXPECT_EQ(checkedNumber(navigator), step.checked) << where;
    if (step.emitted < 0) {
      EXPECT_EQ(spy.count(), 0) << where;
    } else {
      // Stops this run when there is no signal, as the next line reads the first one.
      ASSERT_EQ(spy.count(), 1) << where;
      EXPECT_EQ(spy.at(0).at(0).toInt(), step.emitted) << where;
    }
  }
}

}  // namespace

TEST(PageNavigatorTest, twelvePagesMoveTheWindowOfFive) {
  // The window of five moves only as far as needed to include the new page: going from 5 to 6
  // shifts it by one, and Last starts it at 12 - 5 + 1 = 8. Going back from 12 to 8 leaves it in
  // place until 7 falls outside. A move that cannot change the page emits nothing, but clicking
  // the checked number asks for its page again.
  run(12, {
             {Press::Next, "1 2 3 4 5", 2, 1},
             {Press::Next, "1 2 3 4 5", 3, 2},
             {Press::Next, "1 2 3 4 5", 4, 3},
             {Press::Next, "1 2 3 4 5", 5, 4},
             {Press::Next, "2 3 4 5 6", 6, 5},
             {Press::Last, "8 9 10 11 12", 12, 11},
             {Press::Next, "8 9 10 11 12", 12, -1},
             {Press::Last, "8 9 10 11 12", 12, -1},
             {Press::Previous, "8 9 10 11 12", 11, 10},
             {Press::Previous, "8 9 10 11 12", 10, 9},
             {Press::Previous, "8 9 10 11 12", 9, 8},
             {Press::Previous, "8 9 10 11 12", 8, 7},
             {Press::Previous, "7 8 9 10 11", 7, 6},
             {Press::Checked, "7 8 9 10 11", 7, 6},
             {Press::First, "1 2 3 4 5", 1, 0},
             {Press::First, "1 2 3 4 5", 1, -1},
             {Press::Previous, "1 2 3 4 5", 1, -1},
           });
}

TEST(PageNavigatorTest, fewPagesListEveryPage) {
  run(3, {
            {Press::Last, "1 2 3", 3, 2},
            {Press::Next, "1 2 3", 3, -1},
            {Press::Previous, "1 2 3", 2, 1},
            {Press::First, "1 2 3", 1, 0},
          });
  // With a single page no move is possible, so only a click on the number itself emits.
  run(1, {
            {Press::Next, "1", 1, -1},
            {Press::Last, "1", 1, -1},
            {Press::Previous, "1", 1, -1},
            {Press::First, "1", 1, -1},
            {Press::Checked, "1", 1, 0},
          });
  // With no pages there is no button to check, so the table leaves Checked out.
  run(0, {
            {Press::First, "", 0, -1},
            {Press::Previous, "", 0, -1},
            {Press::Next, "", 0, -1},
            {Press::Last, "", 0, -1},
          });
}

TEST(PageNavigatorTest, pageCountRebuildsButtonsOnlyWhenTheirNumberChanges) {
  PageNavigator navigator(12, 5, nullptr);
  QSignalSpy spy(&navigator, &PageNavigator::getComponentsByPage);
  navigator.on_lastPage(false);
  spy.clear();

  // Seven pages still fill five buttons, the same number as before, so the buttons and the checked
  // 12 stay as they were.
  navigator.setNumPages(7);
  EXPECT_EQ(numbersOf(navigator), "8 9 10 11 12");
  EXPECT_EQ(checkedNumber(navigator), 12);

  // Three pages need three buttons instead of five. The rebuilt row starts again at 1 with the
  // first page checked.
  navigator.setNumPages(3);
  EXPECT_EQ(numbersOf(navigator), "1 2 3");
  EXPECT_EQ(checkedNumber(navigator), 1);
  navigator.setNumPages(0);
  EXPECT_EQ(numbersOf(navigator), "");
  EXPECT_EQ(navigator.buttonGroup()->buttons().size(), 0);
  // The limit of five given to the constructor outlasts the smaller counts, so the row grows back
  // from none to five.
  navigator.setNumPages(40);
  EXPECT_EQ(numbersOf(navigator), "1 2 3 4 5");
  // Changing the page count never asks for a page, not even when a rebuild moves the checked
  // number.
  EXPECT_EQ(spy.count(), 0);

  // A constructor window wider than the page count shrinks to it.
  const PageNavigator narrow(2, 5, nullptr);
  EXPECT_EQ(narrow.numPagesListed(), 2);
}

TEST(CollapsibleComponentListTest, headerFoldsTheCardsAndRequestsTravelUp) {
  CollapsibleComponentList list;
  EXPECT_EQ(list.firstCollapsibleComponent(), nullptr);
  EXPECT_EQ(list.checkedComponent(), nullptr);
  EXPECT_TRUE(list.components().empty());
  // A null group is ignored and does not become the first one.
  list.addCollapsibleComponent(nullptr);
  EXPECT_EQ(list.firstCollapsibleComponent(), nullptr);

  auto* header = new CollapsibleComponentHeader("Constructions", 100, 5, nullptr);
  auto* cards = new ComponentList();
  auto* group = new CollapsibleComponent(header, cards);
  list.addCollapsibleComponent(group);
  // The list has to be shown, or the cards would report themselves hidden even when unfolded.
  list.show();
  ASSERT_EQ(list.firstCollapsibleComponent(), group);
  EXPECT_EQ(header->sizeHint(), QSize(150, 50));
  EXPECT_FALSE(header->isChecked());
  EXPECT_TRUE(header->styleSheet().contains("#CECECE"));

  QSignalSpy headerClicks(&list, &CollapsibleComponentList::headerClicked);
  QSignalSpy pages(&list, &CollapsibleComponentList::getComponentsByPage);
  QSignalSpy cardClicks(&list, &CollapsibleComponentList::componentClicked);

  // Called directly, this unfolds the cards but sends no headerClicked up. The one signal counted
  // below comes from the real click, and its false says that the header became unchecked.
  group->on_headerClicked(true);
  EXPECT_TRUE(header->isChecked());
  EXPECT_TRUE(cards->isVisible());
  EXPECT_TRUE(header->styleSheet().contains("#636161"));
  header->click();
  EXPECT_FALSE(header->isChecked());
  EXPECT_FALSE(cards->isVisible());
  EXPECT_TRUE(header->styleSheet().contains("#CECECE"));
  ASSERT_EQ(headerClicks.count(), 1);
  EXPECT_FALSE(headerClicks.at(0).at(0).toBool());

  // The three setters on the list reach the header of its group, where the results are read back.
  list.setText("Construction Assembly");
  list.setNumResults(23);
  list.setNumPages(3);
  EXPECT_EQ(header->text(), "Construction Assembly");
  EXPECT_EQ(header->numResultsText(), "23");
  header->pageNavigator()->on_nextPage(false);
  ASSERT_EQ(pages.count(), 1);
  EXPECT_EQ(pages.at(0).at(0).toInt(), 1);
  // The navigator is on page index 1 at this point, so going to the first page is a real move and
  // emits 0. From the first page it would emit nothing.
  list.firstPage();
  ASSERT_EQ(pages.count(), 2);
  EXPECT_EQ(pages.at(1).at(0).toInt(), 0);

  auto* first = new Component(true, true);
  auto* second = new Component(true, true);
  cards->addComponent(first);
  cards->addComponent(second);
  // A null card is skipped, so the list below holds just the two real ones.
  cards->addComponent(nullptr);
  EXPECT_EQ(list.components(), (std::vector<Component*>{first, second}));
  EXPECT_EQ(cards->firstComponent(), first);
  EXPECT_EQ(list.checkedComponent(), nullptr);
  second->setChecked(true);
  EXPECT_EQ(list.checkedComponent(), second);
  // The cards exclude one another, so checking this one unchecks the other. The unchecking sends
  // no signal of its own: two checks give two signals, both with true.
  first->setChecked(true);
  EXPECT_FALSE(second->isChecked());
  EXPECT_EQ(list.checkedComponent(), first);
  ASSERT_EQ(cardClicks.count(), 2);
  EXPECT_TRUE(cardClicks.at(1).at(0).toBool());
}

TEST(CollapsibleComponentListTest, emptyCardListHasNoCards) {
  // Without cards, the queries give null or an empty vector, so callers have to test the pointer
  // before using it.
  const ComponentList cards;
  EXPECT_EQ(cards.firstComponent(), nullptr);
  EXPECT_EQ(cards.checkedComponent(), nullptr);
  EXPECT_TRUE(cards.components().empty());
}
