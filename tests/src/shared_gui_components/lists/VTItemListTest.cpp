/*
 * Drives VTItemList with a controller whose ids the test sets by hand, and checks which entries
 * the list makes, their order, the selection and the signals that go out. The fixture puts four
 * spaces, A to D, into a model; tests turn their names into ids, hand these to the controller and
 * let the event loop run, because the first fill waits for it. Ids run from bottom to top, so
 * expected texts read in reverse of the reported names. Later reports rebuild the list at once,
 * unless a rebuild is already under way. Two parameterized suites cover drop actions and the
 * widgets a hidden list makes.
 */
#include "src/shared_gui_components/ListTestSupport.hpp"

#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/items/VTItem.hpp>
#include <shared_gui_components/lists/VTItemList.hpp>
#include <shared_gui_components/lists/VTVectorController.hpp>

#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLayout>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace vantora;

namespace {

// Reports whatever the test puts in `ids`.
class ListedIds : public VTVectorController
{
 public:
  std::vector<VTItemId> makeVector() override {
    // Lets tests tell a fill that is still to come from one that ran: 0 after the list is built, 1
    // after the first turn of the event loop.
    ++reports;
    return ids;
  }

  // Reports at once, as a controller does after a change of its list.
  void report(const std::vector<VTItemId>& newIds) {
    // Must be set before reportItems, which takes its ids from makeVector and so from this field.
    ids = newIds;
    reportItems();
  }

  // Bottom entry first: the last id ends up on top of the list.
  std::vector<VTItemId> ids;
  int reports = 0;
};

class VTItemListTest : public test::WithModelDocument
{
 protected:
  void SetUp() override {
    // The spaces below are made in the base fixture's model, so its set-up goes first.
    WithModelDocument::SetUp();
    for (const char* name : {"A", "B", "C", "D"}) {
      model::Space space(model);
      // idOf finds spaces by name, so a refused name has to end the set-up here instead of giving
      // empty ids later.
      ASSERT_TRUE(space.setName(name));
      spaces.push_back(space);
    }
  }

  VTItemId idOf(const char* name) const {
    for (const auto& space : spaces) {
      if (space.nameString() == name) {
        return itemIdFromModelObject(space, false);
      }
    }
    // An unknown name gives a default id, which the list resolves to no entry. A mistyped name
    // therefore shows up as a missing entry, not as a failure here.
    return {};
  }

  std::vector<VTItemId> idsOf(std::initializer_list<const char*> names) const {
    std::vector<VTItemId> result;
    for (const char* name : names) {
      result.push_back(idOf(name));
    }
    return result;
  }

  // A settled list over a controller that reports `names`.
  std::unique_ptr<VTItemList> listOf(std::initializer_list<const char*> names, bool addScrollArea = false) {
    // Created without a parent, as the list expects to take it over; a controller that already has
    // one makes the list log a failed assertion.
    controller = new ListedIds();
    controller->ids = idsOf(names);
    auto list = std::make_unique<VTItemList>(controller, addScrollArea);
    // The first report arrives only here, so callers get a filled list with its top entry
    // selected. Signal spies attached afterwards do not count that first selection.
    test::settle();
    return list;
  }

  // A null item gives a text too, so a missing selection fails a comparison instead of crashing
  // the test.
  static std::string textOf(const VTItem* item) { return item != nullptr ? toString(item->text()) : "(none)"; }

  std::vector<model::Space> spaces;
  // Owned by the list it was given to and deleted with it, so it must not be used after that list
  // is gone. A second call of listOf points it at the newer controller.
  ListedIds* controller = nullptr;
};

using Texts = std::vector<std::string>;

}  // namespace

TEST_F(VTItemListTest, fillsOnceTheEventLoopRunsLastIdOnTopAndSelectsIt) {
  controller = new ListedIds();
  controller->ids = idsOf({"A", "B", "C"});
  VTItemList list(controller, false);
  EXPECT_EQ(controller->parent(), &list);
  EXPECT_EQ(list.vectorController(), controller);
  // The spies are attached before the event loop runs, so they catch the selection made by the
  // first fill.
  QSignalSpy selected(&list, &VTItemSelector::itemSelected);
  QSignalSpy cleared(&list, &VTItemSelector::selectionCleared);
  EXPECT_TRUE(list.items().empty());
  EXPECT_EQ(controller->reports, 0);

  test::settle();
  EXPECT_EQ(controller->reports, 1);
  EXPECT_EQ(texts(list), (Texts{"C", "B", "A"}));
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected.at(0).at(0).value<VTItem*>(), list.firstItem());
  EXPECT_EQ(list.selectedItem(), list.firstItem());
  EXPECT_EQ(cleared.count(), 0);
  for (const VTItem* item : list.items()) {
    EXPECT_EQ(item->selected(), item == list.firstItem()) << textOf(item);
    EXPECT_EQ(item->itemType(), VTItemType(VTItemType::ListItem));
    EXPECT_FALSE(item->draggable());
  }
}

TEST_F(VTItemListTest, everyReportRebuildsEveryEntryAndSelectsTheTop) {
  auto list = listOf({"A", "B", "C"});
  list->show();
  // Moves the selection to the bottom entry, so that its return to C after the rebuild is a real
  // change.
  list->selectItem(list->items().back());
  ASSERT_EQ(textOf(list->selectedItem()), "A");
  std::vector<QPointer<VTItem>> before;
  for (VTItem* item : list->items()) {
    // A QPointer turns null when its entry is deleted, which lets the loops below tell hidden
    // entries from destroyed ones.
    before.emplace_back(item);
  }
  QSignalSpy selected(list.get(), &VTItemSelector::itemSelected);

  // Asks the controller for a report directly. No event loop turn is needed: reports goes from 1
  // to 2 and the new entries are there at once.
  emit list->itemsRequested();
  EXPECT_EQ(controller->reports, 2);
  EXPECT_EQ(texts(*list), (Texts{"C", "B", "A"}));
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(textOf(list->selectedItem()), "C");
  // The old entries are out of the list and hidden; they go on the next turn.
  const std::vector<VTItem*> after = list->items();
  for (const auto& old : before) {
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->isVisible());
    EXPECT_EQ(std::count(after.begin(), after.end(), old.data()), 0);
  }
  test::settle();
  for (const auto& old : before) {
    EXPECT_FALSE(old);
  }

  QSignalSpy cleared(list.get(), &VTItemSelector::selectionCleared);
  // With nothing left to select, the list drops its selection and announces that once.
  controller->report({});
  EXPECT_TRUE(list->items().empty());
  EXPECT_EQ(list->firstItem(), nullptr);
  EXPECT_EQ(list->selectedItem(), nullptr);
  EXPECT_EQ(cleared.count(), 1);
}

TEST_F(VTItemListTest, idsThatResolveToNothingGiveNoEntryAndNoMessage) {
  model::Space removed(model);
  // The id is taken while the space still exists; after remove it names an object the model no
  // longer has.
  const VTItemId removedId = itemIdFromModelObject(removed, false);
  removed.remove();
  model::Model otherModel;
  // A well-formed id of a real space, but one that lives in another model than the list's
  // document.
  const VTItemId otherModelId = itemIdFromModelObject(model::Space(otherModel), false);

  StringStreamLogSink log;
  // Lets the finest messages through as well, so the empty log at the end means that skipping
  // these ids is silent.
  log.setLogLevel(Trace);
  controller = new ListedIds();
  // Of these seven ids only the first and the last resolve. B comes last and so stands on top of
  // A, with no gap for the five in between.
  controller->ids = {idOf("A"),
                     removedId,
                     otherModelId,
                     VTItemId(QStringLiteral("/no/such/measure.rb"), QStringLiteral("measures"), false, QString()),
                     VTItemId(QStringLiteral("b2a6f3f4-5c9e-4f3e-8d55-0d6f7b0e9a11"), qmxSourceId, false, QString()),
                     VTItemId(),
                     idOf("B")};
  VTItemList list(controller, false);
  test::settle();
  EXPECT_EQ(texts(list), (Texts{"B", "A"}));
  EXPECT_EQ(log.string(), "");
}

TEST_F(VTItemListTest, selectingAnEntryEqualToNoneClearsAndReselectingIsSilent) {
  auto list = listOf({"A", "B", "C"});
  QSignalSpy selected(list.get(), &VTItemSelector::itemSelected);
  QSignalSpy cleared(list.get(), &VTItemSelector::selectionCleared);
  VTItem* top = list->firstItem();

  // The first fill already selected the top entry, so nothing changes and no signal goes out.
  list->selectItem(top);
  EXPECT_EQ(selected.count(), 0);

  // An entry of the same object from elsewhere stands for the list's own.
  ModelObjectItem twin(spaces[1], false, VTItemType::ListItem);
  // The twin stands for B, as spaces[1] does. The list matches it by its object and selects its
  // own entry, so it never holds a pointer to the twin, which is a local of this test.
  list->selectItem(&twin);
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(textOf(selected.at(0).at(0).value<VTItem*>()), "B");
  EXPECT_NE(list->selectedItem(), &twin);
  EXPECT_FALSE(top->selected());

  // spaces[3] is D, which the controller did not report, so no entry matches and the selection is
  // cleared.
  ModelObjectItem stranger(spaces[3], false, VTItemType::ListItem);
  list->selectItem(&stranger);
  EXPECT_EQ(cleared.count(), 1);
  EXPECT_EQ(list->selectedItem(), nullptr);
  for (const VTItem* item : list->items()) {
    EXPECT_FALSE(item->selected());
  }

  // Gives the null below a selection to clear; that takes the count from 1 to 2.
  list->selectItem(top);
  list->selectItem(nullptr);
  EXPECT_EQ(cleared.count(), 2);
  EXPECT_FALSE(top->selected());
}

TEST_F(VTItemListTest, selectingByIdFindsTheEntryOrChangesNothing) {
  auto list = listOf({"A", "B", "C"});
  QSignalSpy selected(list.get(), &VTItemSelector::itemSelected);
  QSignalSpy cleared(list.get(), &VTItemSelector::selectionCleared);

  // Unlike selectItem with an unknown entry, an id without a match keeps the current selection, so
  // C stays selected and neither signal goes out.
  emit controller->selectedItemId(idOf("D"));
  emit controller->selectedItemId(VTItemId());
  EXPECT_EQ(textOf(list->selectedItem()), "C");
  EXPECT_EQ(selected.count(), 0);
  EXPECT_EQ(cleared.count(), 0);

  emit controller->selectedItemId(idOf("A"));
  EXPECT_EQ(textOf(list->selectedItem()), "A");
  EXPECT_EQ(selected.count(), 1);

  // Clearing is quiet: the collapsible list that calls it speaks for itself.
  list->clearSelection();
  EXPECT_EQ(list->selectedItem(), nullptr);
  EXPECT_EQ(selected.count(), 1);
  EXPECT_EQ(cleared.count(), 0);
  for (const VTItem* item : list->items()) {
    EXPECT_FALSE(item->selected());
  }

  // Every made entry shows unselected afterwards, however it came to show
  // selected, one added on top included.
  list->addItem(new ModelObjectItem(spaces[0], false, VTItemType::ListItem), false);
  for (VTItem* item : list->items()) {
    // Marks the entries directly, without going through the list. clearSelection therefore has to
    // reset each entry, not just the one the list holds as selected.
    item->setSelected(true);
  }
  list->clearSelection();
  for (const VTItem* item : list->items()) {
    EXPECT_FALSE(item->selected());
  }
}

TEST_F(VTItemListTest, settingsApplyToPresentAndLaterEntries) {
  auto list = listOf({"A", "B"});
  // On screen, so that the entries build their buttons as a modeller sees them.
  list->resize(300, 400);
  list->show();
  test::settle();
  list->setItemsRemoveable(true);
  list->setItemsDraggable(true);
  list->setItemsType(VTItemType::LibraryItem);
  const auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    test::settle();
    // Without this an empty list would pass the loop below unchecked. It leaves only the lambda,
    // not the whole test.
    ASSERT_FALSE(list->items().empty());
    for (const VTItem* item : list->items()) {
      EXPECT_TRUE(item->isRemoveButtonVisible());
      EXPECT_TRUE(item->draggable());
      EXPECT_EQ(item->itemType(), VTItemType(VTItemType::LibraryItem));
    }
  };
  check("present entries");
  // The rebuild replaces the widgets, so the list has to remember the three settings and apply
  // them to the new entries, including A and B.
  controller->report(idsOf({"A", "B", "C"}));
  check("a later report");

  // Takes effect on the present entries at once, hence no settling before the loop.
  list->setItemsRemoveable(false);
  for (const VTItem* item : list->items()) {
    EXPECT_FALSE(item->isRemoveButtonVisible());
  }
}

TEST_F(VTItemListTest, addedEntriesGoOnTopAndRelayTheirRequests) {
  auto list = listOf({"A"});
  list->setItemsRemoveable(true);
  QSignalSpy selected(list.get(), &VTItemSelector::itemSelected);
  QSignalSpy removeClicked(list.get(), &VTItemSelector::itemRemoveClicked);
  QSignalSpy dropped(list.get(), &VTItemSelector::itemReplacementDropped);

  // Made with another type on purpose: the list gives an added entry its own type, so it reads
  // ListItem afterwards.
  auto* added = new ModelObjectItem(spaces[3], false, VTItemType::DropzoneSquare);
  list->addItem(added);
  // An entry added without a second argument goes on top and is selected, which sends the one
  // itemSelected counted here.
  EXPECT_EQ(list->firstItem(), added);
  EXPECT_EQ(list->selectedItem(), added);
  EXPECT_EQ(selected.count(), 1);
  EXPECT_EQ(added->itemType(), VTItemType(VTItemType::ListItem));
  EXPECT_TRUE(list->isAncestorOf(added));

  list->show();
  test::settle();
  ASSERT_TRUE(added->isRemoveButtonVisible());
  // Takes the first push button found under the entry, which has to be the remove button for the
  // click to reach itemRemoveClicked.
  QTest::mouseClick(added->findChild<QPushButton*>(), Qt::LeftButton);
  ASSERT_EQ(removeClicked.count(), 1);
  EXPECT_EQ(removeClicked.at(0).at(0).value<VTItem*>(), added);

  // The bottom entry is A, made by the report and not by addItem; its click reaches the selection
  // in the same way.
  QTest::mouseClick(list->items().back(), Qt::LeftButton);
  EXPECT_EQ(textOf(list->selectedItem()), "A");

  StringStreamLogSink log;
  // Null is turned away with a logged assertion and no entry is made, so the list keeps its two.
  list->addItem(nullptr);
  EXPECT_EQ(list->items().size(), 2u);
  EXPECT_NE(log.string().find("Assertion item failed"), std::string::npos) << log.string();
}

namespace {

struct DropCase
{
  const char* what;
  // The actions the drag source offers. Together with the modifiers they decide which action Qt
  // proposes to the entry.
  Qt::DropActions actions;
  Qt::KeyboardModifiers modifiers;
  bool accepted;

  // gtest prints the parameter through this, so a failure names the case.
  friend std::ostream& operator<<(std::ostream& os, const DropCase& c) { return os << c.what; }
};

class VTItemListDrops
  : public VTItemListTest
  , public ::testing::WithParamInterface<DropCase>
{};

}  // namespace

TEST_P(VTItemListDrops, reachTheListOnlyWithTheCopyAction) {
  const DropCase& c = GetParam();
  auto list = listOf({"A", "B"});
  VTItem* target = list->items().back();
  // Whoever wants replacements (a sub-tab) lets the entries take drops.
  target->setAcceptDrops(true);
  QSignalSpy dropped(list.get(), &VTItemSelector::itemReplacementDropped);
  QMimeData mimeData;
  mimeData.setText(idOf("D").toDragText());

  // Qt works out the proposed action from the offered ones and the modifiers: copy or move gives
  // copy, but with Shift it gives move.
  QDragEnterEvent enter(QPoint(5, 5), c.actions, &mimeData, Qt::LeftButton, c.modifiers);
  // Starts out refused, so an accepted event afterwards is the entry's own answer.
  enter.ignore();
  QApplication::sendEvent(target, &enter);
  EXPECT_EQ(enter.isAccepted(), c.accepted);
  QDropEvent drop(QPointF(5, 5), c.actions, &mimeData, Qt::LeftButton, c.modifiers);
  // Sent even if the enter event was refused, so the drop has to check the action for itself.
  QApplication::sendEvent(target, &drop);

  ASSERT_EQ(dropped.count(), c.accepted ? 1 : 0);
  if (c.accepted) {
    EXPECT_EQ(dropped.at(0).at(0).value<VTItem*>(), target);
    // The id travelled as drag text and was parsed back, so equality also checks that round trip.
    EXPECT_EQ(dropped.at(0).at(1).value<VTItemId>(), idOf("D"));
  }
}

// The second and the last case offer the same actions; only Shift makes the last one a move, which
// is refused.
INSTANTIATE_TEST_SUITE_P(VTItemList, VTItemListDrops,
                         ::testing::Values(DropCase{"copy", Qt::CopyAction, Qt::NoModifier, true},
                                           DropCase{"copy or move", Qt::CopyAction | Qt::MoveAction, Qt::NoModifier,
                                                    true},
                                           DropCase{"move", Qt::MoveAction, Qt::NoModifier, false},
                                           DropCase{"move asked for with shift", Qt::CopyAction | Qt::MoveAction,
                                                    Qt::ShiftModifier, false}));

TEST_F(VTItemListTest, aReportFromInsideTheClickedEntrysHandlerLeavesItAlive) {
  auto list = listOf({"A", "B", "C"});
  list->show();
  VTItem* clickedEntry = list->items().back();
  ASSERT_TRUE(clickedEntry->isVisible());
  QPointer<VTItem> guard(clickedEntry);
  bool aliveAfterReport = false;
  // The sub-tab acts on the selection and the controller reports at once.
  QObject::connect(list.get(), &VTItemSelector::itemSelected, list.get(), [&](VTItem* item) {
    // The rebuild selects its new top, C, and so calls this handler again. The check keeps that
    // second call from reporting once more.
    if (item == clickedEntry) {
      controller->report(idsOf({"B", "C"}));
      aliveAfterReport = guard && !guard->isVisible();
    }
  });
  QTest::mouseClick(clickedEntry, Qt::LeftButton);
  EXPECT_TRUE(aliveAfterReport);
  // The click is still being handled while the list rebuilds, so the entry may be hidden but not
  // deleted until control is back in the event loop.
  EXPECT_TRUE(guard);
  EXPECT_EQ(texts(*list), (Texts{"C", "B"}));
  // The rebuild's choice of the top entry wins over the clicked A, which is no longer in the list.
  EXPECT_EQ(textOf(list->selectedItem()), "C");
  test::settle();
  EXPECT_FALSE(guard);
}

TEST_F(VTItemListTest, aReportDuringARebuildFollowsIt) {
  auto list = listOf({"A"});
  int depth = 0;
  // Stays at 1 if no selection is announced from inside another one, that is, if a nested report
  // waits for the running rebuild.
  int deepest = 0;
  std::vector<std::string> selections;
  QObject::connect(list.get(), &VTItemSelector::itemSelected, list.get(), [&](VTItem* item) {
    ++depth;
    deepest = std::max(deepest, depth);
    selections.push_back(textOf(item));
    // A handler that changes the model: the controller reports anew, and
    // asks for the new object, while the list is still rebuilding.
    if (textOf(item) == "B") {
      // Neither this report nor the id below acts yet: the list still holds just B when both calls
      // have returned.
      controller->report(idsOf({"C", "D", "A"}));
      emit controller->selectedItemId(idOf("D"));
      EXPECT_EQ(texts(*list), (Texts{"B"}));
    }
    --depth;
  });
  controller->report(idsOf({"B"}));
  EXPECT_EQ(deepest, 1);
  // B comes from the outer report. The postponed one then lists C, D, A and selects its top, A,
  // and the postponed id moves the selection to D.
  EXPECT_EQ(selections, (Texts{"B", "A", "D"}));
  EXPECT_EQ(texts(*list), (Texts{"A", "D", "C"}));
  EXPECT_EQ(textOf(list->selectedItem()), "D");
  // One for the first fill, one for B and one for the nested report: none is lost or run twice.
  EXPECT_EQ(controller->reports, 3);
}

TEST_F(VTItemListTest, aListClosedByItsOwnSelectionHandlerStopsCleanly) {
  controller = new ListedIds();
  controller->ids = idsOf({"A", "B"});
  // Held by a QPointer and not a unique_ptr, because the handler below deletes the list itself.
  QPointer<VTItemList> list = new VTItemList(controller, false);
  // Deletes the list while it is still emitting from its first fill. Code that runs after that
  // signal must check that the list still exists before it touches a member.
  QObject::connect(list.data(), &VTItemSelector::itemSelected, [&](VTItem*) { delete list.data(); });
  test::settle();
  EXPECT_FALSE(list);
}

TEST_F(VTItemListTest, aListClosedBeforeItsFirstReportLeavesNothingBehind) {
  controller = new ListedIds();
  controller->ids = idsOf({"A"});
  QPointer<ListedIds> guard(controller);
  auto list = std::make_unique<VTItemList>(controller, false);
  // Gives the list an entry before its first report, so that closing it has both an entry and a
  // waiting fill to deal with.
  list->addItem(new ModelObjectItem(spaces[1], false, VTItemType::ListItem));
  list.reset();
  EXPECT_FALSE(guard);
  // Runs whatever the closed list had still queued; the first fill must not reach the destroyed
  // list or controller.
  test::settle();
}

TEST_F(VTItemListTest, theScrollAreaIsOptionalAndItsBarAlwaysShows) {
  auto plain = listOf({"A"}, false);
  EXPECT_EQ(plain->findChild<QScrollArea*>(), nullptr);
  EXPECT_EQ(plain->layout()->count(), 1);
  EXPECT_EQ(plain->objectName(), QStringLiteral("GrayWidget"));

  auto scrolled = listOf({"A"}, true);
  auto* scrollArea = scrolled->findChild<QScrollArea*>();
  ASSERT_NE(scrollArea, nullptr);
  EXPECT_EQ(scrollArea->frameStyle(), 0);
  EXPECT_TRUE(scrollArea->widgetResizable());
  EXPECT_TRUE(scrollArea->widget()->isAncestorOf(scrolled->firstItem()));
  // One entry leaves little to scroll in this height, so a visible bar does not depend on the
  // content being too long.
  scrolled->resize(300, 600);
  scrolled->show();
  test::settle();
  EXPECT_TRUE(scrollArea->verticalScrollBar()->isVisible());
  EXPECT_FALSE(scrollArea->horizontalScrollBar()->isVisible());
}

TEST_F(VTItemListTest, aControllerThatHasAParentIsReportedAndTakenOver) {
  QObject previousOwner;
  auto* owned = new ListedIds();
  owned->setParent(&previousOwner);
  StringStreamLogSink log;
  auto list = std::make_unique<VTItemList>(owned, false);
  EXPECT_NE(log.string().find("Assertion !m_vectorController->parent() failed"), std::string::npos) << log.string();
  // The new parent replaces the old one, so previousOwner, destroyed after the list, has no
  // controller left to delete.
  EXPECT_EQ(owned->parent(), list.get());
}

TEST_F(VTItemListTest, anEntryWhoseObjectLeftStaysHarmlessUntilTheNextReport) {
  auto list = listOf({"A", "B"});
  list->setItemsDraggable(true);
  list->resize(300, 300);
  list->show();
  VTItem* entryA = list->items().back();
  // Copied before the space is removed, to compare with what the drag carries afterwards.
  const VTItemId idA = entryA->itemId();
  spaces[0].remove();
  QSignalSpy selected(list.get(), &VTItemSelector::itemSelected);
  QSignalSpy cleared(list.get(), &VTItemSelector::selectionCleared);

  // Its object is gone: it selects nothing, and its drag still carries its id.
  QTest::mouseClick(entryA, Qt::LeftButton);
  // B was selected from the first fill. Clicking A finds no match for its object, so the list
  // clears the selection instead of selecting A.
  EXPECT_EQ(selected.count(), 0);
  EXPECT_EQ(cleared.count(), 1);
  EXPECT_EQ(toString(entryA->text()), "A");
  // Three times Qt's drag distance from the press at (20, 20), so the move is sure to start a
  // drag; with a distance of 10 the pointer goes to x = 50.
  const QPoint far(20 + 3 * QApplication::startDragDistance(), 20);
  QTest::mousePress(entryA, Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseMove(entryA, far);
  const auto drags = list->findChildren<QDrag*>();
  QTest::mouseRelease(entryA, Qt::LeftButton, {}, far);
  ASSERT_EQ(drags.size(), 1);
  EXPECT_EQ(drags.front()->mimeData()->text(), idA.toDragText());

  // A is reported again but no longer resolves, so the rebuild drops its entry and keeps B.
  controller->report(idsOf({"A", "B"}));
  EXPECT_EQ(texts(*list), (Texts{"B"}));
}

namespace {

// The entry widgets that exist under `list`, made or not yet shown.
std::vector<std::string> madeTexts(const VTItemList& list) {
  std::vector<std::string> result;
  // Looks for the widgets themselves, because items() would make the missing ones and spoil the
  // check.
  for (const VTItem* item : list.findChildren<VTItem*>()) {
    result.push_back(toString(item->text()));
  }
  // The order of child widgets says nothing about the order in the list, so the names are sorted
  // and the cases give theirs alphabetically.
  std::sort(result.begin(), result.end());
  return result;
}

struct HiddenListCase
{
  const char* what;
  // What the test asks of the hidden list after its report.
  std::function<void(VTItemList&, const std::function<model::Space(const char*)>& spaceNamed)> ask;
  std::vector<std::string> made;
  // The text of the entry selected after `ask`, which must still be selected once the list is
  // shown.
  const char* selected;

  friend std::ostream& operator<<(std::ostream& os, const HiddenListCase& c) { return os << c.what; }
};

class VTItemListHidden
  : public VTItemListTest
  , public ::testing::WithParamInterface<HiddenListCase>
{};

}  // namespace

// A hidden list (a closed section) makes the widgets of the entries it
// selects or is asked for, and no others, until it is shown.
TEST_P(VTItemListHidden, makesOnlyTheWidgetsItIsAskedFor) {
  const HiddenListCase& c = GetParam();
  auto list = listOf({"A", "B", "C", "D"});
  // The list has not been shown, so the fill made just the top entry, D, because it selects that
  // one.
  ASSERT_EQ(madeTexts(*list), (Texts{"D"}));
  c.ask(*list, [this](const char* name) {
    // The name must be one of A to D, as the iterator found is dereferenced directly.
    return *std::find_if(spaces.begin(), spaces.end(), [&](const auto& space) { return space.nameString() == name; });
  });
  // Checked before the list is shown and before texts asks for its entries, since either makes the
  // remaining widgets.
  EXPECT_EQ(madeTexts(*list), c.made);
  EXPECT_EQ(textOf(list->selectedItem()), c.selected);

  // Shown, it has every entry, in order, and keeps its selection.
  list->resize(300, 400);
  list->show();
  test::settle();
  EXPECT_EQ(madeTexts(*list), (Texts{"A", "B", "C", "D"}));
  // Entries made early, such as A and D, must take their places among those made later, not stay
  // in the order of their making.
  EXPECT_EQ(texts(*list), (Texts{"D", "C", "B", "A"}));
  for (const VTItem* item : list->items()) {
    EXPECT_TRUE(item->isVisible()) << textOf(item);
    EXPECT_EQ(item->selected(), textOf(item) == c.selected) << textOf(item);
  }
  EXPECT_EQ(textOf(list->selectedItem()), c.selected);
}

// Each case gives the widgets made before the list is shown. Selecting A makes A beside the D of
// the first fill, while an unknown id or a question to containsItem makes none, and items() makes
// all four.
INSTANTIATE_TEST_SUITE_P(
  VTItemList, VTItemListHidden,
  ::testing::Values(
    HiddenListCase{"nothing more", [](VTItemList&, const auto&) {}, {"D"}, "D"},
    HiddenListCase{"an id far down",
                   [](VTItemList& list, const auto& space) { list.selectItemId(itemIdFromModelObject(space("A"), false)); },
                   {"A", "D"}, "A"},
    HiddenListCase{"an id not in the list",
                   [](VTItemList& list, const auto&) {
                     model::Model other;
                     list.selectItemId(itemIdFromModelObject(model::Space(other), false));
                   },
                   {"D"}, "D"},
    HiddenListCase{"a twin entry from elsewhere",
                   [](VTItemList& list, const auto& space) {
                     ModelObjectItem twin(space("B"), false, VTItemType::ListItem);
                     // The twin is gone when this lambda returns, so the list has to make and
                     // select an entry of its own for B.
                     list.selectItem(&twin);
                   },
                   {"B", "D"}, "B"},
    HiddenListCase{"whether it holds an entry", [](VTItemList& list, const auto&) {
                     model::Model other;
                     ModelObjectItem stranger(model::Space(other), false, VTItemType::ListItem);
                     // The answer comes without making widgets, which is why this case still
                     // expects D alone.
                     EXPECT_FALSE(list.containsItem(&stranger));
                     EXPECT_TRUE(list.containsItem(list.selectedItem()));
                     EXPECT_FALSE(list.containsItem(nullptr));
                   },
                   {"D"}, "D"},
    HiddenListCase{"its items", [](VTItemList& list, const auto&) { list.items(); }, {"A", "B", "C", "D"}, "D"}));

TEST_F(VTItemListTest, aHiddenListSkipsTopIdsThatResolveToNothing) {
  model::Space removed(model);
  const VTItemId removedId = itemIdFromModelObject(removed, false);
  removed.remove();
  controller = new ListedIds();
  // Read from the top, the empty id and the removed space are skipped, so B is the first that
  // gives an entry to select.
  controller->ids = {idOf("A"), idOf("B"), removedId, VTItemId()};
  VTItemList list(controller, false);
  QSignalSpy selected(&list, &VTItemSelector::itemSelected);
  test::settle();
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(textOf(list.selectedItem()), "B");
  EXPECT_EQ(list.firstItem(), list.selectedItem());
  // Must come before texts, which makes the widget for A as well.
  EXPECT_EQ(madeTexts(list), (Texts{"B"}));
  EXPECT_EQ(texts(list), (Texts{"B", "A"}));
}
