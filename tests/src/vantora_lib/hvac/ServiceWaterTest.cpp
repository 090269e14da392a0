// The service hot water page of the HVAC Systems tab: the diagram of every
// water use connections object, the diagram of one of them with its
// equipment, and what a modeller does there, read back through the SDK.

#include "../DocumentFixture.hpp"
#include "support/BuildPaths.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <shared_gui_components/items/VTItemId.hpp>
#include <vantora_lib/shell/MainRightColumnController.hpp>
#include <vantora_lib/hvac/HVACLayoutController.hpp>
#include <vantora_lib/hvac/HVACSystemsController.hpp>
#include <vantora_lib/hvac/HVACSystemsView.hpp>
#include <vantora_lib/hvac/LoopScene.hpp>
#include <vantora_lib/hvac/ServiceWaterItems.hpp>
#include <vantora_lib/hvac/ServiceWaterScenes.hpp>
#include <vantora_lib/objectpane/ObjectPaneController.hpp>

#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace vantora;
using namespace vantora::test;

namespace {

using T = IddObjectType;

// refusals() compares dialog texts with this one as a whole, so it has to match the application's
// message letter by letter.
const QString kNotAllowed = QStringLiteral("The selected component is not allowed at this location.");

// Loads the library from the source tree, through the translator, so that a file saved by an older
// release can be read too. When loading fails the failure is recorded and an empty model returned,
// as ASSERT cannot stand in a function with a result.
model::Model hvacLibrary() {
  vtversion::VersionTranslator translator;
  const auto loaded = translator.loadModel(
    toPath(QString::fromUtf8(vantora::test::sourceDir()) + QStringLiteral("/src/vantora_app/Resources/default/hvac_library.vtm")));
  EXPECT_TRUE(loaded);
  return loaded ? *loaded : model::Model();
}

template <typename Object>
Object freeObjectOf(const model::Model& model) {
  // Objects that have a parent belong to something else in the library and are passed over, so
  // that a test drops an object that stands by itself.
  for (const auto& object : model.getConcreteModelObjects<Object>()) {
    if (!object.parent()) {
      return object;
    }
  }
  ADD_FAILURE() << "no free object of the type in the library";
  return model.getConcreteModelObjects<Object>().front();
}

// The kinds of the cells of a diagram, by their top-left grid cell.
using Cells = std::map<std::pair<int, int>, std::string>;

// Only direct children of the diagram that are grid items count, so buttons and other parts inside
// a cell stay out of the map.
Cells cellsOf(const QGraphicsItem& diagram) {
  Cells cells;
  for (const QGraphicsItem* child : diagram.childItems()) {
    if (const auto* item = dynamic_cast<const GridItem*>(child)) {
      // One grid cell is 100 scene units wide and high, so an item at (500, 300) gets the key {5,
      // 3}. An item that spans several cells is listed once, under its top-left one. The typeid is
      // taken of the dereferenced item, which gives its actual class and not GridItem.
      cells[{static_cast<int>(item->x()) / 100, static_cast<int>(item->y()) / 100}] = typeid(*item).name();
    }
  }
  return cells;
}

template <typename Item>
std::string kind() {
  // The spelling of these names is up to the compiler, so they serve only for comparison with the
  // names cellsOf() stores.
  return typeid(Item).name();
}

// Finds items at every depth of the scene. Unlike cellsOf(), which compares exact classes, the
// cast here also accepts classes derived from Item.
template <typename Item>
std::vector<Item*> itemsOf(const QGraphicsScene* scene) {
  std::vector<Item*> found;
  // The fixture's scene() is null while no diagram is open; that counts as a scene without items.
  if (scene == nullptr) {
    return found;
  }
  for (QGraphicsItem* graphicsItem : scene->items(Qt::AscendingOrder)) {
    if (auto* item = dynamic_cast<Item*>(graphicsItem)) {
      found.push_back(item);
    }
  }
  return found;
}

// For items a diagram must have exactly once. Any other number is a failure: with none the result
// is null, with several it is the first found.
template <typename Item>
Item* onlyItemOf(const QGraphicsScene* scene) {
  const auto items = itemsOf<Item>(scene);
  EXPECT_EQ(items.size(), 1U);
  return items.empty() ? nullptr : items.front();
}

// The tests act as a user would, with real mouse and drag events sent to the graphics view, and
// then read the result both from the model and from the scene that is current afterwards. Work is
// put off to the event loop in many places, so the helpers run the queued calls after each action.
class ServiceWaterTest : public LibraryDocumentFixture
{
 protected:
  ServiceWaterTest() : LibraryDocumentFixture("shw.vtm") {}

  void SetUp() override {
    // The library is in place before the base class sets up, so anything done there can already
    // use it.
    m_library = hvacLibrary();
    LibraryDocumentFixture::SetUp();
  }

  void TearDown() override {
    // The tab goes while its document still exists, and calls it left in the queue are run before
    // the base class takes the document down.
    m_tab.reset();
    runQueuedCalls();
    LibraryDocumentFixture::TearDown();
  }

  // The tab on the service water systems, as the system list opens it.
  void openTab() {
    m_tab = std::make_unique<HVACSystemsController>(false, m_model);
    page()->resize(1400, 1000);
    page()->show();
    // Mouse and drag events are sent to positions in the view, so the page must really be on
    // screen with its size settled.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page()));
    // The tab uses the handle of a default UUID for the page of all service water systems. Tests
    // compare currentHandle() with the same value to see whether they are back on it.
    m_tab->showSystem(toQString(UUID()));
    runQueuedCalls();
  }

  HVACSystemsView* page() const { return m_tab->hvacSystemsView(); }
  // Looked up anew at every call, since moving through the tab replaces the scene. A pointer kept
  // from an earlier page may be dangling.
  HVACGraphicsView* view() const { return qobject_cast<HVACGraphicsView*>(m_tab->currentPageView()); }
  QGraphicsScene* scene() const { return view() ? view()->scene() : nullptr; }
  // Null unless the current scene is of this class, so the tests use this and detailScene() to
  // tell which page is open.
  ServiceWaterScene* serviceWaterScene() const { return qobject_cast<ServiceWaterScene*>(scene()); }
  WaterUseConnectionsDetailScene* detailScene() const {
    return qobject_cast<WaterUseConnectionsDetailScene*>(scene());
  }

  template <typename Item>
  Item* itemFor(const model::ModelObject& object) const {
    for (Item* item : itemsOf<Item>(scene())) {
      // Compares model objects and not names, so it also works for objects that share a name or
      // have a default one.
      if (item->modelObject() == object) {
        return item;
      }
    }
    ADD_FAILURE() << "no item for " << object.nameString();
    return nullptr;
  }

  QPoint at(const QGraphicsItem* item, QPointF local) const {
    // The view is scrolled first because mapFromScene depends on the scroll position; a point
    // computed before scrolling would lie elsewhere, perhaps outside the viewport.
    view()->centerOn(item);
    return view()->mapFromScene(item->mapToScene(local));
  }

  // The point is in the item's own coordinates. The default lies close to the top-left corner, so
  // that it also falls within something as small as a remove button.
  void click(const QGraphicsItem* item, QPointF local = QPointF(10, 10)) {
    // Ends this helper alone, not the test that called it; the checks after the call still run.
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, at(item, local));
    runQueuedCalls();
  }

  // Plays a whole drag, as the graphics scene chooses the item under the pointer during the move
  // and hands the drop to that item. A drop event alone would reach nothing.
  void drop(const QGraphicsItem* item, const QString& text) {
    ASSERT_NE(item, nullptr);
    const QPoint where = at(item, item->boundingRect().center());
    // The events keep a plain pointer to this object. It can live on the stack because sendEvent
    // returns only after the event has been handled.
    QMimeData mimeData;
    mimeData.setText(text);
    QDragEnterEvent enter(where, Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view()->viewport(), &enter);
    QDragMoveEvent move(where, Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view()->viewport(), &move);
    QDropEvent dropEvent(QPointF(where), Qt::CopyAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view()->viewport(), &dropEvent);
    runQueuedCalls();
  }
  void drop(const QGraphicsItem* item, const model::ModelObject& object) { drop(item, idOf(object).toDragText()); }

  // Counts over the whole test so far. A test that looks twice has to expect the sum.
  int refusals() {
    return static_cast<int>(std::count_if(dialogs().shown().begin(), dialogs().shown().end(),
                                          [](const auto& shown) { return shown.text == kNotAllowed; }));
  }

  // Opens the detail diagram of `connections` by selecting its item.
  void open(const model::WaterUseConnections& connections) {
    // An item for connections is 2 cells wide, so x = 100 is the middle of its width.
    click(itemFor<WaterUseConnectionsItem>(connections), QPointF(100, 50));
  }

  InspectorController* inspector() const { return m_document->mainRightColumnController()->inspectorController(); }

  std::unique_ptr<HVACSystemsController> m_tab;
};

// ---------------------------------------------------------------- layouts

struct ServiceWaterLayoutCase
{
  int connections;
  // Counted in grid cells, margins included.
  int height;
  Cells expected;  // a selection of the cells
};

class ServiceWaterLayout
  : public ServiceWaterTest
  , public ::testing::WithParamInterface<ServiceWaterLayoutCase>
{
};

// The scene is built directly on the model, without the tab, as only the arrangement matters here.
TEST_P(ServiceWaterLayout, cellsStandWhereTheyBelong) {
  for (int i = 0; i < GetParam().connections; ++i) {
    // The temporary is just a handle; the object it created stays in the model when the handle
    // goes.
    model::WaterUseConnections{m_model};
  }
  ServiceWaterScene scene(m_model);
  auto* diagram = onlyItemOf<ServiceWaterItem>(&scene);
  ASSERT_NE(diagram, nullptr);
  EXPECT_EQ(diagram->getHGridLength(), 12);
  EXPECT_EQ(diagram->getVGridLength(), GetParam().height);
  EXPECT_EQ(diagram->pos(), QPointF(0, 0));

  const Cells cells = cellsOf(*diagram);
  for (const auto& [cell, expectedKind] : GetParam().expected) {
    const auto found = cells.find(cell);
    // Stops the test before a missing cell is read through the end iterator.
    ASSERT_NE(found, cells.end()) << cell.first << ", " << cell.second;
    EXPECT_EQ(found->second, expectedKind) << cell.first << ", " << cell.second;
  }
  // The expected cells name only some of the items, so the number of connections items is checked
  // separately.
  EXPECT_EQ(itemsOf<WaterUseConnectionsItem>(&scene).size(), static_cast<std::size_t>(GetParam().connections));
  // Nothing in the margins.
  for (const auto& [cell, itemKind] : cells) {
    // The diagram is 12 columns wide, numbered 0 to 11. The outer columns and the top row have to
    // stay empty.
    EXPECT_GT(cell.first, 0);
    EXPECT_LT(cell.first, 11);
    EXPECT_GT(cell.second, 0);
  }
}

// The drop zone is in row 1 and the connections follow in every second row from 3 on, so three of
// them stand in rows 3, 5 and 7. The heights of the two filled cases fit twice the number plus 3:
// 2 * 1 + 3 = 5 and 2 * 3 + 3 = 9. In the third case rows 3 and 5 have pieces that lead on
// downwards, while row 7 ends both columns with different ones.
INSTANTIATE_TEST_SUITE_P(
  Connections, ServiceWaterLayout,
  ::testing::Values(
    ServiceWaterLayoutCase{0,
                           4,
                           {{{1, 2}, kind<SewerItem>()},
                            {{3, 2}, kind<TwoThreeStraightItem>()},
                            {{3, 1}, kind<OneFourStraightItem>()},
                            {{4, 1}, kind<OneThreeStraightItem>()},
                            {{5, 1}, kind<WaterUseConnectionsDropZoneItem>()},
                            {{7, 1}, kind<OneThreeStraightItem>()},
                            {{8, 1}, kind<ThreeFourStraightItem>()},
                            {{8, 2}, kind<OneTwoStraightItem>()},
                            {{9, 2}, kind<MainsSupplyItem>()}}},
    ServiceWaterLayoutCase{1,
                           5,
                           {{{3, 2}, kind<TwoThreeFourStraightItem>()},
                            {{8, 2}, kind<OneTwoFourStraightItem>()},
                            {{4, 3}, kind<OneThreeStraightItem>()},
                            {{5, 3}, kind<WaterUseConnectionsItem>()},
                            {{7, 3}, kind<OneThreeStraightItem>()},
                            {{3, 3}, kind<OneTwoStraightItem>()},
                            {{8, 3}, kind<TwoThreeStraightItem>()}}},
    ServiceWaterLayoutCase{3,
                           9,
                           {{{3, 3}, kind<OneTwoFourStraightItem>()},
                            {{8, 3}, kind<TwoThreeFourStraightItem>()},
                            {{3, 4}, kind<TwoFourStraightItem>()},
                            {{8, 4}, kind<TwoFourStraightItem>()},
                            {{3, 5}, kind<OneTwoFourStraightItem>()},
                            {{8, 5}, kind<TwoThreeFourStraightItem>()},
                            {{3, 6}, kind<TwoFourStraightItem>()},
                            {{8, 6}, kind<TwoFourStraightItem>()},
                            {{3, 7}, kind<OneTwoStraightItem>()},
                            {{8, 7}, kind<TwoThreeStraightItem>()},
                            {{5, 7}, kind<WaterUseConnectionsItem>()}}}));

struct DetailLayoutCase
{
  int equipment;
  int height;
  // Whether the cold water junction is the last one; the cases expect this for up to one piece of
  // equipment.
  bool lastJunction;
  Cells expected;
};

class DetailLayout
  : public ServiceWaterTest
  , public ::testing::WithParamInterface<DetailLayoutCase>
{
};

TEST_P(DetailLayout, cellsStandWhereTheyBelong) {
  model::WaterUseConnections connections(m_model);
  // One definition serves all the equipment, as only the number of pieces affects the layout.
  model::WaterUseEquipmentDefinition definition(m_model);
  for (int i = 0; i < GetParam().equipment; ++i) {
    ASSERT_TRUE(connections.addWaterUseEquipment(model::WaterUseEquipment(definition)));
  }
  WaterUseConnectionsDetailScene scene(connections);
  auto* diagram = onlyItemOf<WaterUseConnectionsDetailItem>(&scene);
  ASSERT_NE(diagram, nullptr);
  EXPECT_EQ(diagram->getHGridLength(), 12);
  EXPECT_EQ(diagram->getVGridLength(), GetParam().height);

  auto* junction = onlyItemOf<ColdWaterJunctionItem>(&scene);
  ASSERT_NE(junction, nullptr);
  EXPECT_EQ(junction->isLastJunction(), GetParam().lastJunction);
  // A last junction has one plug, any other has none.
  EXPECT_EQ(junction->kind().plugs.size(), GetParam().lastJunction ? 1U : 0U);

  const Cells cells = cellsOf(*diagram);
  for (const auto& [cell, expectedKind] : GetParam().expected) {
    const auto found = cells.find(cell);
    ASSERT_NE(found, cells.end()) << cell.first << ", " << cell.second;
    EXPECT_EQ(found->second, expectedKind) << cell.first << ", " << cell.second;
  }
  const auto equipmentItems = itemsOf<WaterUseEquipmentItem>(&scene);
  ASSERT_EQ(equipmentItems.size(), static_cast<std::size_t>(GetParam().equipment));
  for (const auto* item : equipmentItems) {
    // Equipment shown in the diagram can be removed from there, so its items must have the button.
    EXPECT_NE(item->removeButton(), nullptr);
  }
  auto* dropZone = onlyItemOf<WaterUseEquipmentDropZoneItem>(&scene);
  ASSERT_NE(dropZone, nullptr);
  // The drop zone carries the connections object, which tells a drop what the new equipment is to
  // be added to.
  EXPECT_EQ(dropZone->modelObject(), model::ModelObject(connections));
}

// Equipment fills rows 3, 5 and 7 below the drop zone in row 1. Twice the number plus 3 gives 7
// for two and 9 for three pieces, but the height does not go below 6: one piece would need 5, yet
// the sewer and the mains supply stand in row 4 and need a margin below them. The cold water
// junction stops being the last one from two pieces on.
INSTANTIATE_TEST_SUITE_P(Equipment, DetailLayout,
                         ::testing::Values(DetailLayoutCase{0,
                                                            6,
                                                            true,
                                                            {{{1, 1}, kind<MakeupWaterItem>()},
                                                             {{1, 4}, kind<SewerItem>()},
                                                             {{3, 3}, kind<TwoFourStraightItem>()},
                                                             {{3, 4}, kind<TwoThreeStraightItem>()},
                                                             {{5, 1}, kind<WaterUseEquipmentDropZoneItem>()},
                                                             {{7, 1}, kind<DoubleOneThreeStraightItem>()},
                                                             {{8, 1}, kind<DoubleThreeFourStraightItem>()},
                                                             {{8, 2}, kind<HotWaterJunctionItem>()},
                                                             {{9, 2}, kind<HotWaterSupplyItem>()},
                                                             {{8, 3}, kind<DoubleTwoFourStraightItem>()},
                                                             {{9, 4}, kind<MainsSupplyItem>()}}},
                                           DetailLayoutCase{1,
                                                            6,
                                                            true,
                                                            {{{3, 3}, kind<OneTwoFourStraightItem>()},
                                                             {{3, 4}, kind<TwoThreeStraightItem>()},
                                                             {{5, 3}, kind<WaterUseEquipmentItem>()},
                                                             {{7, 3}, kind<DoubleOneThreeStraightItem>()},
                                                             {{8, 3}, kind<DoubleTwoThreeFourStraightItem>()}}},
                                           DetailLayoutCase{2,
                                                            7,
                                                            false,
                                                            {{{3, 4}, kind<TwoThreeFourStraightItem>()},
                                                             {{5, 5}, kind<WaterUseEquipmentItem>()},
                                                             {{3, 5}, kind<OneTwoStraightItem>()},
                                                             {{8, 5}, kind<DoubleTwoThreeStraightItem>()}}},
                                           DetailLayoutCase{3,
                                                            9,
                                                            false,
                                                            {{{3, 5}, kind<OneTwoFourStraightItem>()},
                                                             {{8, 5}, kind<DoubleTwoThreeFourStraightItem>()},
                                                             {{3, 6}, kind<TwoFourStraightItem>()},
                                                             {{8, 6}, kind<DoubleTwoFourStraightItem>()},
                                                             {{3, 7}, kind<OneTwoStraightItem>()},
                                                             {{8, 7}, kind<DoubleTwoThreeStraightItem>()}}}));

TEST_F(ServiceWaterTest, anEquipmentItemHasItsRemoveButtonOnlyWithItsEquipment) {
  model::WaterUseEquipment equipment{model::WaterUseEquipmentDefinition{m_model}};
  WaterUseEquipmentItem item(nullptr);
  // Without an object there is nothing to remove, so the button appears only with
  // setModelObject().
  EXPECT_EQ(item.removeButton(), nullptr);
  item.setModelObject(model::ModelObject(equipment));
  EXPECT_NE(item.removeButton(), nullptr);

  WaterUseConnectionsItem connectionsItem(nullptr);
  // The item for connections differs: it has its button from the start, even with no object set.
  EXPECT_NE(connectionsItem.removeButton(), nullptr);
  EXPECT_EQ(connectionsItem.getHGridLength(), 2);
}

// ---------------------------------------------------------------- rebuilds

TEST_F(ServiceWaterTest, severalConnectionsAddedAtOnceRebuildTheDiagramOnce) {
  ServiceWaterScene scene(m_model);
  // Watching begins after the scene was built, so its first drawing is not in the count.
  QSignalSpy rebuilt(&scene, &ServiceWaterSceneBase::drawingRebuilt);
  model::WaterUseConnections first(m_model);
  model::WaterUseConnections second(m_model);
  // Equipment is not drawn here.
  model::WaterUseEquipment equipment{model::WaterUseEquipmentDefinition{m_model}};
  runQueuedCalls();
  // Two connections objects and one piece of equipment came in before the queue ran. They lead to
  // a single rebuild, which shows both connections.
  EXPECT_EQ(rebuilt.count(), 1);
  EXPECT_EQ(itemsOf<WaterUseConnectionsItem>(&scene).size(), 2U);

  model::WaterUseEquipment more{model::WaterUseEquipmentDefinition{m_model}};
  runQueuedCalls();
  // New equipment by itself changes nothing in this diagram, so the count stays at 1.
  EXPECT_EQ(rebuilt.count(), 1);

  first.remove();
  runQueuedCalls();
  // The second rebuild comes from the removal alone.
  EXPECT_EQ(rebuilt.count(), 2);
  EXPECT_EQ(itemsOf<WaterUseConnectionsItem>(&scene).size(), 1U);
}

TEST_F(ServiceWaterTest, anOpenDetailDiagramFollowsItsEquipment) {
  model::WaterUseConnections connections(m_model);
  WaterUseConnectionsDetailScene scene(connections);
  QSignalSpy rebuilt(&scene, &ServiceWaterSceneBase::drawingRebuilt);
  model::WaterUseEquipmentDefinition definition(m_model);
  model::WaterUseEquipment equipment(definition);
  ASSERT_TRUE(connections.addWaterUseEquipment(equipment));
  // Connections other than the shown ones do not belong in this diagram; they must cause no
  // rebuild of their own.
  model::WaterUseConnections another(m_model);
  runQueuedCalls();
  // Making the equipment and adding it to the connections are separate changes, yet they are drawn
  // together in one rebuild.
  EXPECT_EQ(rebuilt.count(), 1);
  ASSERT_EQ(itemsOf<WaterUseEquipmentItem>(&scene).size(), 1U);

  equipment.remove();
  runQueuedCalls();
  // The equipment was removed from the model directly and not through the diagram, which has to
  // notice it all the same.
  EXPECT_EQ(rebuilt.count(), 2);
  EXPECT_TRUE(itemsOf<WaterUseEquipmentItem>(&scene).empty());
}

// ---------------------------------------------------------------- the tab

TEST_F(ServiceWaterTest, aLibraryConnectionsObjectDroppedOnTheDropZoneIsCopiedIn) {
  openTab();
  ASSERT_NE(serviceWaterScene(), nullptr);
  EXPECT_TRUE(page()->hvacToolbarView->zoomInButton->isVisibleTo(page()));
  const auto library = freeObjectOf<model::WaterUseConnections>(m_library);

  drop(onlyItemOf<WaterUseConnectionsDropZoneItem>(scene()), library);

  const auto connections = m_model.getConcreteModelObjects<model::WaterUseConnections>();
  // The model held no connections before, so the single object found must be the copy, and its
  // name is unchanged because nothing else had taken it.
  ASSERT_EQ(connections.size(), 1U);
  EXPECT_EQ(connections.front().nameString(), library.nameString());
  EXPECT_EQ(refusals(), 0);
  // The new object must also be drawn; itemFor() records a failure itself if it is not.
  EXPECT_NE(itemFor<WaterUseConnectionsItem>(connections.front()), nullptr);
}

struct RefusedConnectionsCase
{
  const char* what;
  // A function and not a finished text, because the cases are created before any fixture is set
  // up, when neither model exists. It gets the test, the document's model and the library, in this
  // order.
  std::function<QString(ServiceWaterTest&, const model::Model&, const model::Model&)> dragText;
  // Lets the test framework print a case by its name, as the function in it has no readable form.
  friend std::ostream& operator<<(std::ostream& os, const RefusedConnectionsCase& c) { return os << c.what; }
};

// The using declaration makes idOf() public here, so that the lambdas of the cases, which are not
// members of the fixture, can call it.
class RefusedConnections
  : public ServiceWaterTest
  , public ::testing::WithParamInterface<RefusedConnectionsCase>
{
 public:
  using ServiceWaterTest::idOf;
};

TEST_P(RefusedConnections, isAnsweredWithTheMessageAndAddsNothing) {
  // Gives the document connections of its own, which the first case drags onto the drop zone.
  model::WaterUseConnections own(m_model);
  openTab();
  // Counted after the tab is open, so that whatever opening it may add to the model does not
  // disturb the comparison.
  const std::size_t objectsBefore = m_model.objects().size();
  const QString text = GetParam().dragText(*this, m_model, m_library);

  // The answer must wait before the drop, as the message appears while the drop is being handled
  // and would otherwise find nobody to close it.
  dialogs().clickButton(QString(), QMessageBox::Ok);
  drop(onlyItemOf<WaterUseConnectionsDropZoneItem>(scene()), text);

  EXPECT_EQ(refusals(), 1);
  EXPECT_EQ(dialogs().pending(), 0);
  // The total number of objects is compared, and not just that of connections, so a copy of any
  // type left behind would show.
  EXPECT_EQ(m_model.objects().size(), objectsBefore);
}

// Each case breaks one condition of a valid drop: the object is already in the document, it is of
// the wrong type, its id is not known in the library, or its source is not the library.
INSTANTIATE_TEST_SUITE_P(
  Drops, RefusedConnections,
  ::testing::Values(
    RefusedConnectionsCase{
      "ownConnections",
      [](ServiceWaterTest&, const model::Model& model, const model::Model&) {
        return RefusedConnections::idOf(model.getConcreteModelObjects<model::WaterUseConnections>().front())
          .toDragText();
      }},
    RefusedConnectionsCase{"libraryEquipment",
                           [](ServiceWaterTest&, const model::Model&, const model::Model& library) {
                             return RefusedConnections::idOf(freeObjectOf<model::WaterUseEquipment>(library))
                               .toDragText();
                           }},
    RefusedConnectionsCase{"unknownId",
                           [](ServiceWaterTest&, const model::Model&, const model::Model& library) {
                             const auto id =
                               RefusedConnections::idOf(freeObjectOf<model::WaterUseConnections>(library));
                             // Takes the source of a real library object and a newly made id, so
                             // the source is found but no object in it matches.
                             return VTItemId(toQString(createUUID()), id.sourceId(), false, QString()).toDragText();
                           }},
    RefusedConnectionsCase{"onlineComponent", [](ServiceWaterTest&, const model::Model&, const model::Model&) {
                             return VTItemId(QStringLiteral("289efba8-0e19-450d-a0a0-a45f2b506b6a"), qmxSourceId,
                                             false, QString())
                               .toDragText();
                           }}));

TEST_F(ServiceWaterTest, selectingConnectionsOpensTheirDiagramAndTheButtonsLeadBack) {
  model::WaterUseConnections connections(m_model);
  connections.setName("Kitchen");
  openTab();

  open(connections);
  ASSERT_NE(detailScene(), nullptr);
  EXPECT_EQ(detailScene()->waterUseConnections(), connections);
  // The toolbar shows the name of the connections whose diagram is open.
  EXPECT_EQ(page()->hvacToolbarView->label->text(), "Kitchen");
  EXPECT_TRUE(page()->hvacToolbarView->label->isVisibleTo(page()));
  // Selecting the item must also bring the object into the inspector; the optional is checked
  // before it is read.
  ASSERT_TRUE(inspector()->modelObject());
  EXPECT_EQ(*inspector()->modelObject(), connections);

  // Functions that look the button up when called. Each round opens a new detail diagram with new
  // items, so pointers collected beforehand would belong to a scene that is gone.
  const std::vector<std::function<ButtonItem*()>> backButtons{
    [this] { return onlyItemOf<SewerItem>(scene())->button(); },
    [this] { return onlyItemOf<MainsSupplyItem>(scene())->button(); },
    [this] { return onlyItemOf<MakeupWaterItem>(scene())->mainsButton(); }};
  for (const auto& button : backButtons) {
    ASSERT_NE(detailScene(), nullptr);
    click(button(), QPointF(50, 50));
    EXPECT_NE(serviceWaterScene(), nullptr);
    EXPECT_EQ(m_tab->currentHandle(), toQString(UUID()));
    // Returns to the detail diagram, where the next round looks for its button.
    open(connections);
  }
}

TEST_F(ServiceWaterTest, theHotWaterButtonsShowTheLoopOfTheConnections) {
  model::WaterUseConnections connections(m_model);
  // Never put on a loop, for the last part of the test.
  model::WaterUseConnections loose(m_model);
  model::PlantLoop shw = model::addSHWLoop(m_model);
  ASSERT_TRUE(shw.addDemandBranchForComponent(connections));
  openTab();

  // Two buttons of the detail diagram lead to the loop, one on the hot water supply and one on the
  // makeup water. Each gets a round that starts from the page of all systems.
  for (int which = 0; which < 2; ++which) {
    open(connections);
    ASSERT_NE(detailScene(), nullptr);
    ButtonItem* button = which == 0 ? onlyItemOf<HotWaterSupplyItem>(scene())->button()
                                    : onlyItemOf<MakeupWaterItem>(scene())->hotWaterSupplyButton();
    click(button, QPointF(40, 12));
    auto* loopScene = qobject_cast<LoopScene*>(scene());
    ASSERT_NE(loopScene, nullptr);
    EXPECT_EQ(loopScene->loop(), shw);
    // Goes back by handle, because open() needs the item of the connections and that is not on the
    // loop's page.
    m_tab->showSystem(toQString(UUID()));
    runQueuedCalls();
  }

  // On no loop: the button does nothing.
  open(loose);
  ASSERT_NE(detailScene(), nullptr);
  click(onlyItemOf<HotWaterSupplyItem>(scene())->button(), QPointF(40, 12));
  ASSERT_NE(detailScene(), nullptr);
  // Still the same connections, so the click neither left the page nor switched to another
  // diagram.
  EXPECT_EQ(detailScene()->waterUseConnections(), loose);
}

TEST_F(ServiceWaterTest, dropsOnTheEquipmentDropZone) {
  model::WaterUseConnections connections(m_model);
  openTab();
  open(connections);
  ASSERT_NE(detailScene(), nullptr);

  // A definition becomes new equipment of it, without a schedule.
  const auto definition = freeObjectOf<model::WaterUseEquipmentDefinition>(m_library);
  drop(onlyItemOf<WaterUseEquipmentDropZoneItem>(scene()), definition);
  ASSERT_EQ(connections.waterUseEquipment().size(), 1U);
  // The dropped definition is not equipment itself, so a new piece was made around a copy of it,
  // recognised below by its name.
  const auto made = connections.waterUseEquipment().front();
  EXPECT_FALSE(made.flowRateFractionSchedule());
  ASSERT_TRUE(made.waterUseEquipmentDefinition());
  EXPECT_EQ(made.waterUseEquipmentDefinition()->nameString(), definition.nameString());

  // Equipment of the library is copied in and added.
  drop(onlyItemOf<WaterUseEquipmentDropZoneItem>(scene()), freeObjectOf<model::WaterUseEquipment>(m_library));
  // The first piece made from the definition and the one just copied.
  EXPECT_EQ(connections.waterUseEquipment().size(), 2U);
  EXPECT_EQ(itemsOf<WaterUseEquipmentItem>(scene()).size(), 2U);
  EXPECT_EQ(refusals(), 0);

  // Anything else is refused, the copy taken out again.
  const std::size_t objectsBefore = m_model.objects().size();
  model::ThermalZone zone(m_model);
  // The zone is added by the test itself, so the number to return to is the one counted after it.
  const std::size_t withZone = m_model.objects().size();
  // One answer for each of the two drops that will be refused.
  dialogs().clickButton(QString(), QMessageBox::Ok);
  dialogs().clickButton(QString(), QMessageBox::Ok);
  // An object of the document that is of the wrong type. The drop after it tries a library object
  // of the wrong type, for which a copy could be left in the model.
  drop(onlyItemOf<WaterUseEquipmentDropZoneItem>(scene()), zone);
  drop(onlyItemOf<WaterUseEquipmentDropZoneItem>(scene()),
       freeObjectOf<model::WaterUseConnections>(m_library));
  EXPECT_EQ(refusals(), 2);
  // One object more than this would mean that a copy for a refused drop had stayed.
  EXPECT_EQ(m_model.objects().size(), withZone);
  EXPECT_GT(withZone, objectsBefore);
  EXPECT_EQ(connections.waterUseEquipment().size(), 2U);
}

TEST_F(ServiceWaterTest, removeButtonsTakeObjectsOutOfTheModel) {
  model::WaterUseConnections connections(m_model);
  model::WaterUseConnections other(m_model);
  model::WaterUseEquipment equipment{model::WaterUseEquipmentDefinition{m_model}};
  ASSERT_TRUE(connections.addWaterUseEquipment(equipment));
  openTab();

  click(itemFor<WaterUseConnectionsItem>(other)->removeButton());
  // An object that is no longer in a model has a null handle.
  EXPECT_TRUE(other.handle().isNull());
  EXPECT_EQ(itemsOf<WaterUseConnectionsItem>(scene()).size(), 1U);

  open(connections);
  click(itemFor<WaterUseEquipmentItem>(equipment)->removeButton());
  EXPECT_TRUE(equipment.handle().isNull());
  // Removing equipment must leave the connections alone, and the detail diagram stays open without
  // it.
  EXPECT_FALSE(connections.handle().isNull());
  ASSERT_NE(detailScene(), nullptr);
  EXPECT_TRUE(itemsOf<WaterUseEquipmentItem>(scene()).empty());
}

TEST_F(ServiceWaterTest, theShownConnectionsRemovedElsewhereLeadBackToAllSystems) {
  model::WaterUseConnections connections(m_model);
  model::WaterUseEquipment equipment{model::WaterUseEquipmentDefinition{m_model}};
  ASSERT_TRUE(connections.addWaterUseEquipment(equipment));
  openTab();
  open(connections);
  ASSERT_NE(detailScene(), nullptr);
  // A QPointer becomes null when its object is destroyed, which makes it possible to ask below
  // whether the old scene is really gone.
  QPointer<QGraphicsScene> shown = scene();

  // Removed through the model, as another part of the application would do it, and not with a
  // button of the diagram.
  connections.remove();
  runQueuedCalls();

  EXPECT_NE(serviceWaterScene(), nullptr);
  EXPECT_EQ(m_tab->currentHandle(), toQString(UUID()));
  EXPECT_FALSE(shown);
  for (auto* item : itemsOf<ModelObjectGraphicsItem>(scene())) {
    // None of the items now on screen may still stand for an object taken out of the model.
    EXPECT_FALSE(item->hasRemovedObject());
  }
}

// ---------------------------------------------------------------- pictures

TEST_F(ServiceWaterTest, pictures) {
  const QString folder = QString::fromUtf8(vantora::test::binaryDir()) + "/screenshots";
  // Saving does not create folders, so the folder has to exist first; one already there is no
  // error.
  QDir().mkpath(folder);
  model::WaterUseConnections connections(m_model);
  for (int i = 0; i < 2; ++i) {
    // Together with the one above, the picture of all systems shows three connections.
    model::WaterUseConnections{m_model};
  }
  model::WaterUseEquipmentDefinition definition(m_model);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(connections.addWaterUseEquipment(model::WaterUseEquipment(definition)));
  }
  ServiceWaterScene all(m_model);
  WaterUseConnectionsDetailScene one(connections);
  for (const auto& [scene, name] : std::vector<std::pair<QGraphicsScene*, QString>>{
         {&all, "service_water_scene"}, {&one, "water_use_connections_detail_scene"}}) {
    // The image is as large as the space the items take, so nothing is cut off and no empty border
    // is added.
    const QRectF area = scene->itemsBoundingRect();
    QImage picture(area.size().toSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the background must be painted before the scene is.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The empty target rectangle stands for the whole image.
    scene->render(&painter, QRectF(), area);
    // The painter has to finish before the image is saved.
    painter.end();
    EXPECT_TRUE(picture.save(folder + "/" + name + ".png")) << name.toStdString();
  }
}

}  // namespace
