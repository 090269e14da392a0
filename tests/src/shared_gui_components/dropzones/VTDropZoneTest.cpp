// The drop zone over a vector controller: what it shows for the reported
// ids, its bounds on the item count, and drops and removals that rebuild it
// while their own handlers still run.

#include "src/shared_gui_components/DropEvents.hpp"
#include "src/shared_gui_components/ListTestSupport.hpp"

#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/dropzones/VTDropZone.hpp>
#include <shared_gui_components/dropzones/VTDropZoneItem.hpp>
#include <shared_gui_components/items/VTItem.hpp>
#include <shared_gui_components/lists/VTVectorController.hpp>

#include <roriruveru/model/geometry/Space.hpp>

#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

using namespace vantora;
using vantora::test::dragAndDrop;
using vantora::test::settle;

namespace {

// Holds a list of ids; a drop appends, a remove click takes the entry out,
// and each reports the new list at once, as model controllers do.
class ListController : public VTVectorController
{
 public:
  // Returns a copy of ids, so a later change to the vector reaches the zone only through another
  // reportItems().
  std::vector<VTItemId> makeVector() override { return ids; }

  // Appends before reporting, so the list handed out already holds the new entry. The report
  // rebuilds the zone inside this call, while the box that took the drop is still handling its
  // event.
  void onDrop(const VTItemId& itemId) override {
    dropped.push_back(itemId);
    ids.push_back(itemId);
    reportItems();
  }

  void onRemoveItem(VTItem* item) override {
    const VTItemId removed = item->itemId();
    // Matches on the id text alone, so an id held twice loses both entries: {A, B, A} without A
    // becomes {B}. An id that is not in the list leaves it as it was.
    ids.erase(std::remove_if(ids.begin(), ids.end(),
                             [&](const VTItemId& id) { return id.itemId() == removed.itemId(); }),
              ids.end());
    // After this report the zone no longer lists the item passed in. The item object itself lives
    // on until the event loop turns, because its click handler is still on the stack.
    reportItems();
  }

  // Tests may edit this list directly, but must call reportItems() afterwards for the zone to see
  // the change.
  std::vector<VTItemId> ids;
  // Records drops only, so a test can tell a dropped id from the ones makeZone() put into ids.
  std::vector<VTItemId> dropped;
};

class VTDropZoneTest : public test::WithModelDocument
{
 protected:
  // Fills the controller before the zone exists, because the zone asks for its list while it is
  // constructed. May be called again within a test: m_controller then points to the new
  // controller, and the former zone is destroyed once the new one is built.
  VTDropZone* makeZone(bool horizontal, int spaces, QSize size = QSize(0, 0)) {
    m_controller = new ListController();
    for (int i = 0; i < spaces; ++i) {
      m_controller->ids.push_back(itemIdFromModelObject(model::Space(model), false));
    }
    m_zone = std::make_unique<VTDropZone>(m_controller, QStringLiteral("Drag From Library"), size, horizontal);
    m_zone->resize(400, 300);
    m_zone->show();
    // Runs the event loop, so that queued work and deferred deletions are done before a test
    // counts widgets.
    settle();
    return m_zone.get();
  }

  // Searches all descendants of the zone, hidden ones included. A replaced box can still be found
  // until the event loop turns, so call settle() before counting.
  std::vector<VTItemDropZone*> dropBoxes() const {
    std::vector<VTItemDropZone*> boxes;
    for (auto* box : m_zone->findChildren<VTItemDropZone*>()) {
      boxes.push_back(box);
    }
    return boxes;
  }

  // A plain pointer to the controller made last, null until makeZone() has run.
  ListController* m_controller = nullptr;
  std::unique_ptr<VTDropZone> m_zone;
};

}  // namespace

TEST_F(VTDropZoneTest, aZoneOfOneItemShowsABorderlessBoxUntilItHoldsOne) {
  VTDropZone* zone = makeZone(true, 0);
  // The zone is horizontal, yet with room for a single item its box has the 150 by 60 shape used
  // in columns, not the 80 by 80 square of a row.
  ASSERT_TRUE(zone->setMaxItems(1));
  // The new bound rebuilds the zone, and without this turn of the event loop the count below could
  // still include the replaced box.
  settle();
  EXPECT_TRUE(zone->items().empty());
  ASSERT_EQ(dropBoxes().size(), 1u);
  EXPECT_EQ(dropBoxes().front()->size(), QSize(150, 60));
  EXPECT_TRUE(dropBoxes().front()->styleSheet().contains("border: none;"));
  EXPECT_EQ(zone->maximumWidth(), 170);
  EXPECT_EQ(zone->findChild<QScrollArea*>()->minimumHeight(), 60);
  EXPECT_EQ(zone->findChild<QScrollArea*>()->maximumHeight(), 60);

  m_controller->ids.push_back(itemIdFromModelObject(model::Space(model), false));
  m_controller->reportItems();
  settle();
  EXPECT_EQ(zone->items().size(), 1u);
  // One item fills a zone whose maximum is one, so there is no box left to drop on.
  EXPECT_TRUE(dropBoxes().empty());
}

TEST_F(VTDropZoneTest, itemsAreSquaresInARowAndRectanglesInAColumnFollowedByADashedBox) {
  for (const bool horizontal : {true, false}) {
    // The second pass replaces the zone of the first, so the pointer from the earlier pass must
    // not be kept.
    VTDropZone* zone = makeZone(horizontal, 2);
    ASSERT_EQ(zone->items().size(), 2u);
    const VTItemType expected = horizontal ? VTItemType::DropzoneSquare : VTItemType::DropzoneRectangle;
    for (const VTItem* item : zone->items()) {
      EXPECT_TRUE(item->itemType() == expected);
      EXPECT_FALSE(item->draggable());
      EXPECT_FALSE(item->acceptDrops());
    }
    // Positions count from zero, so the second entry has position 1.
    EXPECT_EQ(*zone->items()[1]->position(), 1);
    ASSERT_EQ(dropBoxes().size(), 1u);
    EXPECT_EQ(dropBoxes().front()->size(), horizontal ? QSize(80, 80) : QSize(150, 60));
    EXPECT_TRUE(dropBoxes().front()->styleSheet().contains("dashed"));
    EXPECT_EQ(zone->objectName(), "VTDropZone");
    // The button exists in the zone but is explicitly hidden.
    EXPECT_TRUE(zone->findChild<QPushButton*>("AddButton")->isHidden());
  }
}

// Inspectors are often pictured before they were ever painted on screen; a
// held item must show its name (or, as a square, its icon) in that picture.
TEST_F(VTDropZoneTest, theFirstPictureOfAZoneShowsItsItemsWhole) {
  struct Case {
    const char* name;
    bool horizontal;
    int maxItems;
    bool textShown;
  };
  // The middle case is the only one drawn as a square, so it alone hides the name. A horizontal
  // zone limited to one item shows its name just as a column does, and the icon is expected in all
  // three.
  for (const Case& c : {Case{"one item", true, 1, true}, Case{"a row of squares", true, 3, false},
                        Case{"a column of rectangles", false, 3, true}}) {
    SCOPED_TRACE(c.name);
    auto* controller = new ListController();
    model::Space space(model);
    space.setName(c.name);
    controller->ids.push_back(itemIdFromModelObject(space, false));
    // This zone is never shown, unlike those from makeZone(), so grab() is what first paints it.
    VTDropZone zone(controller, QStringLiteral("Drag From Library"), QSize(0, 0), c.horizontal);
    ASSERT_TRUE(zone.setMaxItems(c.maxItems));
    zone.resize(400, 120);
    settle();
    ASSERT_EQ(zone.items().size(), 1u);
    const VTItem* item = zone.items().front();

    const QImage first = zone.grab().toImage();

    const auto labels = item->findChildren<QLabel*>();
    const auto named = std::find_if(labels.begin(), labels.end(),
                                    [&](const QLabel* label) { return label->text() == c.name; });
    ASSERT_NE(named, labels.end()) << "the item's name label";
    // isVisible() would be false for every label here, because the zone itself was never shown.
    // isVisibleTo() asks whether the label would appear if the item did.
    EXPECT_EQ((*named)->isVisibleTo(item), c.textShown);
    const bool iconShown = std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
      // Text labels carry a null pixmap, so only a label with a real image counts as the icon.
      return !label->pixmap().isNull() && label->isVisibleTo(item);
    });
    EXPECT_TRUE(iconShown);
    // Nothing more is built later: the first picture is the settled one.
    settle();
    EXPECT_EQ(first, zone.grab().toImage());
  }
}

TEST_F(VTDropZoneTest, theFirstMinimumItemsCannotBeRemoved) {
  VTDropZone* zone = makeZone(true, 3);
  // With a minimum of 1 and three items, index 0 loses its remove button while indexes 1 and 2
  // keep theirs.
  ASSERT_TRUE(zone->setMinItems(1));
  settle();
  ASSERT_EQ(zone->items().size(), 3u);
  EXPECT_FALSE(zone->items()[0]->isRemoveButtonVisible());
  EXPECT_TRUE(zone->items()[1]->isRemoveButtonVisible());
  EXPECT_TRUE(zone->items()[2]->isRemoveButtonVisible());

  zone->setItemsRemoveable(false);
  zone->setItemsDraggable(true);
  zone->setItemsAcceptDrops(true);
  // The ids are the same as before, yet the three settings must now show on the items. No settle()
  // follows, so they have to be in place when this call returns.
  m_controller->reportItems();
  for (const VTItem* item : zone->items()) {
    EXPECT_FALSE(item->isRemoveButtonVisible());
    EXPECT_TRUE(item->draggable());
    EXPECT_TRUE(item->acceptDrops());
  }
}

TEST_F(VTDropZoneTest, refusesCountsThatAreNegativeOrCrossTheOtherBound) {
  VTDropZone* zone = makeZone(false, 0);
  // Attached after construction, so the request made by the constructor is not counted.
  QSignalSpy requests(zone, &VTDropZone::itemsRequested);
  ASSERT_TRUE(zone->setMaxItems(3));
  ASSERT_TRUE(zone->setMinItems(2));
  EXPECT_EQ(requests.count(), 2);

  // With bounds 2 and 3 in force, a minimum of 4 would pass the maximum and a maximum of 1 would
  // fall below the minimum. A refused call must leave both bounds alone and ask for no list, so
  // the request count stays at 2.
  EXPECT_FALSE(zone->setMinItems(-1));
  EXPECT_FALSE(zone->setMinItems(4));
  EXPECT_FALSE(zone->setMaxItems(1));
  EXPECT_FALSE(zone->setMaxItems(-1));
  EXPECT_EQ(zone->minItems(), 2);
  EXPECT_EQ(zone->maxItems(), 3);
  EXPECT_EQ(requests.count(), 2);
}

TEST_F(VTDropZoneTest, anExplicitSizeFixesTheItemAreaAndTheDropBox) {
  VTDropZone* zone = makeZone(true, 0, QSize(120, 40));
  // makeZone() asks for 400 by 300 after construction, but the explicit size stays the upper
  // limit.
  EXPECT_EQ(zone->maximumSize(), QSize(120, 40));
  ASSERT_EQ(dropBoxes().size(), 1u);
  EXPECT_EQ(dropBoxes().front()->size(), QSize(120, 40));
  EXPECT_TRUE(zone->styleSheet().contains("border: none;"));
}

TEST_F(VTDropZoneTest, aCopyDropReachesTheControllerWhoseNewListRebuildsTheZoneDuringTheDrop) {
  makeZone(true, 1);
  ASSERT_EQ(dropBoxes().size(), 1u);
  // A QPointer turns null when its widget is deleted, which lets the test tell a hidden box from a
  // destroyed one.
  QPointer<VTItemDropZone> box = dropBoxes().front();
  const model::Space dropped(model);
  QSignalSpy drops(m_zone.get(), &VTDropZone::itemDropped);

  const auto result = dragAndDrop(box, itemIdFromModelObject(dropped, false).toDragText());

  EXPECT_TRUE(result.enterAccepted);
  EXPECT_EQ(drops.count(), 1);
  ASSERT_EQ(m_controller->dropped.size(), 1u);
  // The id travelled as drag text and came back as the handle of the dropped space.
  EXPECT_EQ(m_controller->dropped.front().itemId(), toQString(dropped.handle()));
  // The box that took the drop outlived its handler and goes with the next turn.
  EXPECT_EQ(m_zone->items().size(), 2u);
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->isHidden());
  settle();
  EXPECT_FALSE(box);
}

TEST_F(VTDropZoneTest, moveDropsAndTextThatIsNoItemIdReachNoController) {
  makeZone(true, 0);
  const model::Space dropped(model);
  // A move is already refused when the drag enters the box.
  EXPECT_FALSE(dragAndDrop(dropBoxes().front(), itemIdFromModelObject(dropped, false).toDragText(), Qt::MoveAction)
                   .enterAccepted);
  // Only the controller's record is checked for this drop, so the test does not settle whether the
  // box accepts such a drag on entry.
  dragAndDrop(dropBoxes().front(), QString());
  EXPECT_TRUE(m_controller->dropped.empty());
}

TEST_F(VTDropZoneTest, aRemoveClickRebuildsTheZoneWhileTheItemStillRunsItsHandler) {
  makeZone(true, 2);
  QPointer<VTItem> first = m_zone->items().front();
  QSignalSpy removals(m_zone.get(), &VTDropZone::itemRemoveClicked);

  // Called directly, without a mouse event. It leads to the controller's onRemoveItem(), whose
  // report rebuilds the zone before this call returns.
  first->onRemoveClicked();

  EXPECT_EQ(removals.count(), 1);
  EXPECT_EQ(m_zone->items().size(), 1u);
  // Deleting the item during the rebuild would leave its own handler running on a destroyed
  // object, so it must survive until the event loop turns.
  ASSERT_TRUE(first);
  settle();
  EXPECT_FALSE(first);
}

TEST(VTDropZoneItemTest, reportsCopyDropsAndClicksInsideItsShape) {
  QGraphicsScene scene;
  auto* zone = new VTDropZoneItem();
  // The scene takes ownership of the item, so the test does not delete it.
  scene.addItem(zone);
  zone->setSize(200, 80);
  zone->setText(QStringLiteral("Drop Case"));
  EXPECT_EQ(zone->boundingRect(), QRectF(0, 0, 200, 80));
  QSignalSpy drops(zone, &VTDropZoneItem::componentDropped);
  QSignalSpy clicks(zone, &VTDropZoneItem::mouseClicked);

  const VTItemId id(QStringLiteral("{1}"), QStringLiteral("source"), false, QString());
  QMimeData mimeData;
  mimeData.setText(id.toDragText());
  for (const Qt::DropAction action : {Qt::CopyAction, Qt::MoveAction}) {
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&mimeData);
    drop.setPossibleActions(action);
    drop.setProposedAction(action);
    // Events start out accepted, so the flag is cleared first to prove that the item sets it.
    drop.setAccepted(false);
    scene.sendEvent(zone, &drop);
    EXPECT_TRUE(drop.isAccepted());
  }
  // Both drops were accepted as events, but only the copy is reported.
  ASSERT_EQ(drops.count(), 1);
  EXPECT_EQ(drops.front().front().value<VTItemId>(), id);

  // A call queued before the click stays queued: the handler runs no events.
  bool queuedRan = false;
  QTimer::singleShot(0, &scene, [&] { queuedRan = true; });
  // The first point lies inside the 200 by 80 shape and the second outside. The events are sent
  // straight to the item, without the scene's own hit test, so the item has to reject the second
  // point itself.
  for (const QPointF at : {QPointF(20, 20), QPointF(500, 500)}) {
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    press.setPos(at);
    scene.sendEvent(zone, &press);
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setButton(Qt::LeftButton);
    release.setPos(at);
    scene.sendEvent(zone, &release);
  }
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_FALSE(queuedRan);
  settle();
  EXPECT_TRUE(queuedRan);
}

// A zone asks for its list on construction and on each bound it is given;
// the same list again keeps the entries it shows.
TEST_F(VTDropZoneTest, theSameListAgainKeepsItsEntriesUntilASettingOrTheListChanges) {
  VTDropZone* zone = makeZone(false, 2);
  ASSERT_EQ(zone->items().size(), 2u);
  QPointer<VTItem> first = zone->items().front();
  m_controller->reportItems();
  settle();
  EXPECT_FALSE(first.isNull());
  EXPECT_EQ(zone->items().front(), first.data());

  ASSERT_TRUE(zone->setMaxItems(5));
  settle();
  ASSERT_EQ(zone->items().size(), 2u);
  EXPECT_TRUE(first.isNull()) << "a new bound rebuilds";

  // This is again the first entry, whose id stays in the list when the last one is popped. It is
  // deleted all the same, because a changed list rebuilds every item and not just the difference.
  QPointer<VTItem> second = zone->items().front();
  m_controller->ids.pop_back();
  m_controller->reportItems();
  settle();
  EXPECT_EQ(zone->items().size(), 1u);
  EXPECT_TRUE(second.isNull()) << "a new list rebuilds";
}
