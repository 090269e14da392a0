/*
 * Sends real mouse and drag events to a view of a GridScene and checks what the scene relays
 * through its signals. The fixture lays out a row of five cells, each in a different state, and
 * connects the signals to a Relayed record that the tests compare with what they expect. Events go
 * to the view's viewport, so positions are mapped from item to scene to pixel first. The tests
 * cover selection, highlighting, remove buttons, links, the node menu and drops, including the
 * cases that must relay nothing.
 */
#include "LoopItemsFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <vantora_lib/hvac/GridScene.hpp>
#include <vantora_lib/hvac/LoopItemKinds.hpp>
#include <vantora_lib/hvac/NodeContextButtonItem.hpp>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::test;

namespace {

// What the scene relayed, in order.
struct Relayed
{
  // An entry without a value means that the selection was cleared.
  std::vector<std::optional<model::ModelObject>> selected;
  std::vector<model::ModelObject> removeRequests;
  // A drop comes through one of two signal overloads: with the component it landed on, recorded
  // here, or with the id alone, recorded in the next list.
  std::vector<std::pair<VTItemId, model::HVACComponent>> drops;
  std::vector<VTItemId> dropsWithoutContext;
  std::vector<model::ModelObject> innerNodes;
};

// One row of cells in a GridScene shown by a view: a node with two setpoint
// managers, a removable coil on one loop, a coil on two loops, an item
// without object and one whose coil is then removed.
class LoopSceneView : public ::testing::Test
{
 protected:
  // Fills the row, connects the recorder and shows the view, in that order. Five of the six
  // columns get a cell; positions 0 to 4 are node, coil, linked coil, empty cell and removed node.
  void SetUp() override {
    m_root->setHGridLength(6);
    m_scene.addItem(m_root);

    humidity.emplace(objects.model);
    ASSERT_TRUE(humidity->addToNode(objects.airOutlet));
    // The outlet node now has the manager it came with and the humidity one after it; the menu
    // test depends on there being two, in this order.
    ASSERT_EQ(objects.airOutlet.setpointManagers().size(), 2U);

    node = new OneThreeNodeItem(m_root);
    node->setGridPos(0, 0);
    node->setModelObject(objects.airOutlet);
    coil = new OneThreeStraightItem(m_root);
    coil->setGridPos(1, 0);
    coil->setModelObject(objects.coilOnAirOnly);
    linked = new OneThreeWaterToAirItem(m_root);
    linked->setGridPos(2, 0);
    linked->setModelObject(objects.coilOnBoth);
    empty = new OneThreeStraightItem(m_root);
    empty->setGridPos(3, 0);
    removedNode = new OneThreeNodeItem(m_root);
    removedNode->setGridPos(4, 0);
    // The node is given to the item first and removed afterwards, so the item is left holding an
    // object that is no longer in the model. That state differs from the empty item, which never
    // had one.
    model::Node loose(objects.model);
    removedNode->setModelObject(loose);
    ASSERT_FALSE(loose.remove().empty());

    QObject::connect(&m_scene, &GridScene::modelObjectSelected, [this](model::OptionalModelObject& object, bool readOnly) {
      EXPECT_FALSE(readOnly);
      relayed.selected.push_back(object ? std::optional<model::ModelObject>(*object) : std::nullopt);
    });
    QObject::connect(&m_scene, &GridScene::removeModelObjectClicked,
                     [this](model::ModelObject& object) { relayed.removeRequests.push_back(object); });
    // The signal has two overloads, so qOverload has to name the one meant; its plain address
    // would be ambiguous.
    QObject::connect(&m_scene, qOverload<VTItemId, model::HVACComponent&>(&GridScene::hvacComponentDropped),
                     [this](VTItemId id, model::HVACComponent& context) { relayed.drops.emplace_back(id, context); });
    QObject::connect(&m_scene, qOverload<VTItemId>(&GridScene::hvacComponentDropped),
                     [this](VTItemId id) { relayed.dropsWithoutContext.push_back(id); });
    QObject::connect(&m_scene, &GridScene::innerNodeClicked,
                     [this](model::ModelObject& object) { relayed.innerNodes.push_back(object); });

    m_view.setScene(&m_scene);
    // The view is larger than the 650 by 150 scene rectangle, so the whole row is visible and no
    // scrolling shifts the mapped positions.
    m_view.setFixedSize(700, 200);
    m_view.setSceneRect(0, 0, 650, 150);
    m_view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
  }

  // Maps a point from the item's own coordinates to viewport pixels, which is what the event
  // functions expect.
  QPoint at(const QGraphicsItem* item, QPointF local) const { return m_view.mapFromScene(item->mapToScene(local)); }
  QPoint centreOf(const QGraphicsItem* item) const { return at(item, item->boundingRect().center()); }

  void click(QPoint where) { QTest::mouseClick(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, where); }

  // Enter, move and drop at `where`, as a drag from a list delivers them.
  void drop(QPoint where, const QString& text, Qt::DropAction action) {
    QMimeData mimeData;
    mimeData.setText(text);
    QDragEnterEvent enter(where, action, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_view.viewport(), &enter);
    QDragMoveEvent move(where, action, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_view.viewport(), &move);
    QDropEvent dropEvent(QPointF(where), action, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_view.viewport(), &dropEvent);
  }

  // The handle of a coil in the test model serves as the item id, so the id can be compared after
  // its trip through the drag text.
  VTItemId libraryId() const {
    return VTItemId(toQString(objects.coilOnAirOnly.handle()), QStringLiteral("library"), false, QStringLiteral("Coil"));
  }

  // The order of declaration matters: members are destroyed in reverse, so the view goes before
  // the scene it shows, and the scene with its items before the model objects.
  LoopObjects objects;
  std::optional<model::SetpointManagerSingleZoneHumidityMaximum> humidity;
  GridScene m_scene;
  GridItem* m_root = new GridItem;
  QGraphicsView m_view;
  OneThreeNodeItem* node = nullptr;
  OneThreeStraightItem* coil = nullptr;
  OneThreeWaterToAirItem* linked = nullptr;
  OneThreeStraightItem* empty = nullptr;
  OneThreeNodeItem* removedNode = nullptr;
  Relayed relayed;
};

// Three clicks give four signals: the coil is selected, then cleared when the node is clicked,
// then the node is selected, and the click on bare background clears it.
TEST_F(LoopSceneView, clickSelectsAndTheSceneRelaysTheObject) {
  click(centreOf(coil));
  EXPECT_TRUE(coil->isSelected());
  click(centreOf(node));
  EXPECT_FALSE(coil->isSelected());
  EXPECT_TRUE(node->isSelected());
  // A click outside every item deselects.
  click(m_view.mapFromScene(QPointF(640, 140)));
  EXPECT_FALSE(node->isSelected());

  // Selecting the node deselects the coil first.
  const std::vector<std::optional<model::ModelObject>> expected{
    objects.coilOnAirOnly, std::nullopt, model::ModelObject(objects.airOutlet), std::nullopt};
  EXPECT_EQ(relayed.selected, expected);
}

TEST_F(LoopSceneView, itemsWithoutLiveObjectIgnoreClicks) {
  click(centreOf(empty));
  click(centreOf(removedNode));
  EXPECT_FALSE(empty->isSelected());
  EXPECT_FALSE(removedNode->isSelected());
  EXPECT_TRUE(relayed.selected.empty());
  // Selecting from code is refused as well, so the rule does not rest on filtering mouse events
  // alone.
  removedNode->setSelected(true);
  EXPECT_FALSE(removedNode->isSelected());
  EXPECT_TRUE(relayed.selected.empty());
}

// Highlighting does not depend on an object: the empty cell lights up although it ignores clicks.
// For a drag, the leave event must put the light out, since no drop follows.
TEST_F(LoopSceneView, itemsLightUpWhileThePointerOrADragIsOverThem) {
  QTest::mouseMove(m_view.viewport(), centreOf(coil));
  EXPECT_TRUE(coil->isHighlighted());
  QTest::mouseMove(m_view.viewport(), centreOf(empty));
  EXPECT_FALSE(coil->isHighlighted());
  EXPECT_TRUE(empty->isHighlighted());

  QMimeData mimeData;
  mimeData.setText(libraryId().toDragText());
  QDragEnterEvent enter(centreOf(node), Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(m_view.viewport(), &enter);
  QDragMoveEvent move(centreOf(node), Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(m_view.viewport(), &move);
  EXPECT_TRUE(node->isHighlighted());
  QDragLeaveEvent leave;
  QApplication::sendEvent(m_view.viewport(), &leave);
  EXPECT_FALSE(node->isHighlighted());
}

TEST_F(LoopSceneView, removeButtonAndLinkRelayTheirRequests) {
  ASSERT_NE(coil->removeButton(), nullptr);
  EXPECT_EQ(node->removeButton(), nullptr);
  click(at(coil->removeButton(), QPointF(10, 10)));
  // The button only asks. With nothing but the recorder listening, the test sees the request for
  // the coil.
  EXPECT_EQ(relayed.removeRequests, std::vector<model::ModelObject>{objects.coilOnAirOnly});

  const auto links = linked->linkItems();
  // The coil sits on two loops and has two links; the size is asserted before either is indexed. A
  // click on a link relays the coil itself, not the loop.
  ASSERT_EQ(links.size(), 2U);
  click(at(links[1], QPointF(10, 10)));
  EXPECT_EQ(relayed.innerNodes, std::vector<model::ModelObject>{objects.coilOnBoth});

  // A press on a link released elsewhere is no click.
  QTest::mousePress(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, at(links[0], QPointF(10, 10)));
  QTest::mouseRelease(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(empty));
  // Still one, from the click above: the press on the first link added nothing.
  EXPECT_EQ(relayed.innerNodes.size(), 1U);
}

// The node has two setpoint managers but the menu has one action, and triggering it asks for the
// scheduled one, which is first. The menu is never shown; the action is triggered directly.
TEST_F(LoopSceneView, nodeMenuAsksToRemoveTheFirstSetpointManagerOnly) {
  ASSERT_NE(node->contextButton(), nullptr);
  const auto menu = makeNodeContextMenu(node->contextButton());
  ASSERT_EQ(menu->actions().size(), 1);
  QAction* action = menu->actions().front();
  EXPECT_EQ(action->text(), "Delete Setpoint Manager");
  EXPECT_FALSE(action->icon().isNull());

  action->trigger();
  // The request comes from the event loop, once the menu has closed.
  EXPECT_TRUE(relayed.removeRequests.empty());
  // Delivers the queued request; without it the list would still be empty.
  QApplication::processEvents();
  EXPECT_EQ(relayed.removeRequests, std::vector<model::ModelObject>{objects.scheduled});
}

// The relayed id must equal the one that was written into the drag text, so this also checks that
// the text form survives the round trip.
TEST_F(LoopSceneView, copyDropOnANodeRelaysTheNode) {
  drop(centreOf(node), libraryId().toDragText(), Qt::CopyAction);
  ASSERT_EQ(relayed.drops.size(), 1U);
  EXPECT_EQ(relayed.drops.front().first, libraryId());
  EXPECT_EQ(relayed.drops.front().second, objects.airOutlet);
  EXPECT_TRUE(relayed.dropsWithoutContext.empty());
}

// Three drops that must stay silent: a move instead of a copy, a copy onto a coil, which is not a
// node, and a copy onto a node cell whose object has left the model.
TEST_F(LoopSceneView, otherDropsRelayNothing) {
  drop(centreOf(node), libraryId().toDragText(), Qt::MoveAction);
  drop(centreOf(coil), libraryId().toDragText(), Qt::CopyAction);
  drop(centreOf(removedNode), libraryId().toDragText(), Qt::CopyAction);
  EXPECT_TRUE(relayed.drops.empty());
  EXPECT_TRUE(relayed.dropsWithoutContext.empty());
}

// Clearing the object differs from the object being removed from the model: the emptied node
// relays the id without a context, while the removed node in the test above relays nothing.
TEST_F(LoopSceneView, copyDropOnAnItemWithoutObjectRelaysTheIdAlone) {
  // An emptied item keeps taking drops.
  node->setModelObject(std::nullopt);
  drop(centreOf(node), libraryId().toDragText(), Qt::CopyAction);
  EXPECT_TRUE(relayed.drops.empty());
  EXPECT_EQ(relayed.dropsWithoutContext, std::vector<VTItemId>{libraryId()});
}

// Text dragged from another program is relayed as an id that names no
// object; whoever listens finds nothing under it.
TEST_F(LoopSceneView, foreignTextIsRelayedAsAnIdNamingNothing) {
  drop(centreOf(node), QStringLiteral("some text, from elsewhere"), Qt::CopyAction);
  ASSERT_EQ(relayed.drops.size(), 1U);
  // The text up to the comma is taken as the item id, so "some text, from elsewhere" gives "some
  // text", which does not parse as a handle and yields a null one.
  EXPECT_EQ(relayed.drops.front().first.itemId(), "some text");
  EXPECT_TRUE(toUUID(relayed.drops.front().first.itemId()).isNull());
  EXPECT_EQ(relayed.drops.front().second, objects.airOutlet);
}

}  // namespace
