/*
 * Exercises the item selector buttons on their own, then a whole sub tab page under a recording
 * controller, using real mouse clicks, drags and directly emitted signals. The fixture joins a
 * list over the test's model, a recording inspector and the controller. What comes out is read
 * from two logs: one of what the inspector was given, one of the operations that reached the
 * controller. Tests that need entries put their SpaceTypes into the model first and call build()
 * afterwards, so the list finds them when it is made.
 */
#include "src/shared_gui_components/DropEvents.hpp"
#include "src/shared_gui_components/ListTestSupport.hpp"
#include "src/shared_gui_components/SubTabTestSupport.hpp"

#include <shared_gui_components/lists/ModelObjectListView.hpp>
#include <shared_gui_components/tabs/SubTabView.hpp>
#include <shared_gui_components/dropzones/VTDropZone.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/geometry/SpaceType.hpp>

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace vantora;
using test::Calls;

namespace {

struct ButtonStates
{
  // The order matters: the tests fill these by position, so {true, false, false, true} means that
  // add and purge are enabled, copy and remove are not.
  bool add, copy, remove, purge;
  bool operator==(const ButtonStates&) const = default;
};

// GoogleTest finds this by argument lookup and uses it when a comparison fails, so the message
// names the flags instead of dumping bytes.
void PrintTo(const ButtonStates& s, std::ostream* os) {
  *os << "{add " << s.add << ", copy " << s.copy << ", remove " << s.remove << ", purge " << s.purge << "}";
}

ButtonStates states(const VTItemSelectorButtons& buttons) {
  return {buttons.addButton()->isEnabled(), buttons.copyButton()->isEnabled(), buttons.removeButton()->isEnabled(),
          buttons.purgeButton()->isEnabled()};
}

class SubTabTest : public test::WithModelDocument
{
 protected:
  // Called by each test instead of from SetUp, so that a test can fill the model first and choose
  // the layout.
  void build(bool gridSubTabLayout = false) {
    list = new ModelObjectListView(IddObjectType::VT_SpaceType, model, false, false);
    list->setItemsRemoveable(true);
    // The inspector writes into inspected, and the view goes straight on to the controller. The
    // list member stays behind as a plain pointer that owns nothing.
    auto* view = new SubTabView(list, new test::RecordingInspectorView(inspected), gridSubTabLayout);
    controller = std::make_unique<test::RecordingSubTabController>(view);
    // Tests read the first inspection right after build(), so it has to have happened before this
    // returns.
    test::settle();
  }

  // Goes through the controller, so neither this nor buttons() may be called before build() or
  // after controller.reset().
  SubTabView* view() const { return controller->subTabView(); }
  VTItemSelectorButtons* buttons() const { return view()->itemSelectorButtons(); }

  ModelObjectListView* list = nullptr;
  // Declared before the controller and so destroyed after it: the inspector that writes here goes
  // away first.
  Calls inspected;
  std::unique_ptr<test::RecordingSubTabController> controller;
};

}  // namespace

TEST(VTItemSelectorButtons, startsWithAddAndPurgeEnabledAndRelaysEachButton) {
  VTItemSelectorButtons buttons;
  EXPECT_EQ(states(buttons), (ButtonStates{true, false, false, true}));
  EXPECT_EQ(buttons.objectName(), "VTItemSelectorButtons");
  const std::vector<std::tuple<QPushButton*, const char*, QString>> table{
    {buttons.addButton(), "AddButton", "Add new object"},
    {buttons.copyButton(), "CopyButton", "Copy selected object"},
    {buttons.removeButton(), "DeleteButton", "Remove selected objects"},
    {buttons.purgeButton(), "PurgeButton", "Purge unused objects"}};
  for (const auto& [button, name, tip] : table) {
    EXPECT_EQ(button->objectName(), name);
    EXPECT_EQ(button->toolTip(), tip);
    EXPECT_EQ(button->size(), QSize(24, 24));
    EXPECT_TRUE(button->isFlat());
  }

  // Flips all four flags from their starting values, so each setter is seen to change its own
  // button; the calls after the first check flip them back.
  buttons.enableCopyButton();
  buttons.enableRemoveButton();
  buttons.disableAddButton();
  buttons.disablePurgeButton();
  EXPECT_EQ(states(buttons), (ButtonStates{false, true, true, false}));
  buttons.enableAddButton();
  buttons.enablePurgeButton();
  buttons.disableCopyButton();
  buttons.disableRemoveButton();
  EXPECT_EQ(states(buttons), (ButtonStates{true, false, false, true}));

  // A disabled button swallows mouse clicks, so copy and remove have to be enabled before all four
  // are clicked.
  buttons.enableCopyButton();
  buttons.enableRemoveButton();
  QSignalSpy add(&buttons, &VTItemSelectorButtons::addClicked);
  QSignalSpy copy(&buttons, &VTItemSelectorButtons::copyClicked);
  QSignalSpy remove(&buttons, &VTItemSelectorButtons::removeClicked);
  QSignalSpy purge(&buttons, &VTItemSelectorButtons::purgeClicked);
  buttons.show();
  for (QPushButton* button : {buttons.addButton(), buttons.copyButton(), buttons.removeButton(), buttons.purgeButton()}) {
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // One click on each button gives one signal of each kind; a button connected twice would show 2
  // here.
  EXPECT_EQ((std::vector<qsizetype>{add.count(), copy.count(), remove.count(), purge.count()}),
            (std::vector<qsizetype>{1, 1, 1, 1}));
}

TEST(VTItemSelectorButtons, relaysADropAndNeverShowsTheDroppedItem) {
  VTItemSelectorButtons buttons;
  buttons.resize(300, 120);
  buttons.show();
  test::settle();
  QSignalSpy dropped(&buttons, &VTItemSelectorButtons::itemDropped);
  const VTItemId id("handle", "source", false, "");
  // The drop has to land on the inner drop box, which is found by its type because the drop zone
  // is its parent.
  auto* box = buttons.dropZone()->findChild<VTItemDropZone*>();
  ASSERT_NE(box, nullptr);
  const auto result = test::dragAndDrop(box, id.toDragText());
  EXPECT_TRUE(result.dropAccepted);
  // Stops the test here if nothing arrived, since the next line reads the first recorded signal.
  ASSERT_EQ(dropped.count(), 1);
  EXPECT_EQ(dropped.at(0).at(0).value<VTItemId>().itemId(), "handle");
  test::settle();
  // The dropped item is only passed on: even after pending work has run, the zone holds no item
  // for it.
  EXPECT_TRUE(buttons.dropZone()->items().empty());
  EXPECT_EQ(buttons.dropZone()->maxItems(), 1);
}

TEST(VTItemSelectorButtons, hidingTheDropZoneLeavesTheButtonBoxAtTheTop) {
  VTItemSelectorButtons buttons;
  buttons.resize(300, 120);
  buttons.show();
  QCoreApplication::processEvents();
  // The add button's parent is the box around the buttons. Its y is more than 10 while the drop
  // zone takes room above it and 0 once the zone is hidden.
  const int before = buttons.addButton()->parentWidget()->y();
  EXPECT_GT(before, 10);
  buttons.hideDropZone();
  buttons.adjustSize();
  // Layout changes are applied while events are processed, so the new position is read only after
  // this.
  QCoreApplication::processEvents();
  EXPECT_FALSE(buttons.dropZone()->isVisible());
  EXPECT_EQ(buttons.addButton()->parentWidget()->y(), 0);
}

TEST_F(SubTabTest, selectionEnablesCopyRemoveAndPurgeAndAClearedOneDisablesThem) {
  model::SpaceType(model).setName("Office");
  model::SpaceType(model).setName("Lobby");
  // Lobby ends up at the top of the list although Office was created first.
  build();
  // The list selected its top entry after its first report.
  EXPECT_EQ(inspected, Calls{"inspect Lobby"});
  EXPECT_EQ(states(*buttons()), (ButtonStates{true, true, true, true}));

  // Add is switched off by hand so that the two later checks can tell that neither clearing nor
  // selecting touches it: it stays false in both, while the other three go off and come on again.
  buttons()->disableAddButton();
  emit list->selectionCleared();
  EXPECT_EQ(inspected, (Calls{"inspect Lobby", "inspect none"}));
  EXPECT_EQ(states(*buttons()), (ButtonStates{false, false, false, false}));

  list->selectItem(list->items()[1]);
  EXPECT_EQ(inspected.back(), "inspect Office");
  EXPECT_EQ(states(*buttons()), (ButtonStates{false, true, true, true}));
}

TEST_F(SubTabTest, buttonsAndEntriesReachTheirOperations) {
  model::SpaceType(model).setName("Office");
  model::SpaceType(model).setName("Lobby");
  build();
  view()->resize(600, 400);
  view()->show();
  // Index 0 is Lobby, selected since build(), and index 1 is Office. These pointers are used again
  // after "remove Lobby" is logged, which relies on the recording controller leaving the entries
  // in place.
  const auto items = list->items();
  ASSERT_EQ(items.size(), 2u);

  for (QPushButton* button : {buttons()->addButton(), buttons()->copyButton(), buttons()->removeButton(),
                              buttons()->purgeButton()}) {
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // An entry's own remove button names its entry, selected or not.
  items[1]->onRemoveClicked();
  // Stands in for a drop on the entry itself: the signal names the entry to replace and the id
  // that replaces it.
  emit list->itemReplacementDropped(items[0], VTItemId("new", "source", false, ""));
  test::dragAndDrop(buttons()->dropZone()->findChild<VTItemDropZone*>(), VTItemId("dropped", "s", false, "").toDragText());
  emit view()->inspectorView()->dropZoneItemClicked(items[0]);
  // The log keeps the order of the actions above, so this one comparison checks both the arguments
  // and that no operation ran twice.
  EXPECT_EQ(controller->calls, (Calls{"add", "copy", "remove Lobby", "purge", "remove Office", "replace Lobby by new",
                                      "drop dropped", "inspect item Lobby"}));

  // Nothing selected: the remove button passes null.
  emit list->selectionCleared();
  // Emptied after the signal, so that only the click below can add to the log.
  controller->calls.clear();
  // A cleared selection disables this button, and the click would be lost without enabling it
  // again.
  buttons()->enableRemoveButton();
  list->clearSelection();
  QTest::mouseClick(buttons()->removeButton(), Qt::LeftButton);
  EXPECT_EQ(controller->calls, Calls{"remove null"});
}

TEST_F(SubTabTest, relaysTheLibrarySignalsAndOwnsItsPage) {
  build();
  QSignalSpy download(controller.get(), &SubTabController::downloadComponentsClicked);
  QSignalSpy library(controller.get(), &SubTabController::openLibDlgClicked);
  emit buttons()->downloadComponentsClicked();
  emit view()->openLibDlgClicked();
  EXPECT_EQ(download.count(), 1);
  EXPECT_EQ(library.count(), 1);

  // A QPointer turns null when its object is destroyed, so the deletion can be checked without
  // touching freed memory.
  QPointer<SubTabView> page = view();
  QPointer<VTInspectorView> inspector = view()->inspectorView();
  // Destroying the controller takes the page and the inspector inside it along; view() must not be
  // used from here on.
  controller.reset();
  EXPECT_TRUE(page.isNull());
  EXPECT_TRUE(inspector.isNull());
}

TEST_F(SubTabTest, theInspectorTakesAllExtraWidth) {
  build();
  view()->resize(500, 400);
  view()->show();
  QCoreApplication::processEvents();
  ASSERT_EQ(view()->count(), 2);
  EXPECT_EQ(view()->widget(1), view()->inspectorView());
  const int leftBefore = view()->widget(0)->width();
  const int inspectorBefore = view()->inspectorView()->width();
  // The page grows from 500 to 900 pixels. The left pane keeps its width, so the whole 400 must
  // turn up in the inspector.
  view()->resize(900, 400);
  QCoreApplication::processEvents();
  EXPECT_EQ(view()->widget(0)->width(), leftBefore);
  EXPECT_EQ(view()->inspectorView()->width(), inspectorBefore + 400);
  EXPECT_TRUE(list->isVisible());
  EXPECT_TRUE(buttons()->dropZone()->isVisible());
  EXPECT_GT(buttons()->y(), list->y());
}

TEST_F(SubTabTest, aGridPageStacksTheInspectorOverTheButtonsWithoutDropZoneOrList) {
  model::SpaceType(model).setName("Office");
  // Passing true selects the grid layout: one pane instead of two, with the inspector and the
  // buttons sharing it.
  build(true);
  view()->resize(500, 400);
  view()->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(view()->count(), 1);
  EXPECT_EQ(view()->inspectorView()->parentWidget(), view()->widget(0));
  EXPECT_LT(view()->inspectorView()->y(), buttons()->y());
  EXPECT_FALSE(buttons()->dropZone()->isVisible());
  EXPECT_FALSE(list->isVisible());
  // The unshown list still selects for the page.
  EXPECT_EQ(inspected, Calls{"inspect Office"});
  EXPECT_EQ(states(*buttons()), (ButtonStates{true, true, true, true}));
}
