// The layers of a layered construction edited through their drop zone's
// controller: appends, insertions in front of a layer, moves, removals, the
// rule that window and opaque materials never mix, and the zone's maximum.

#include "ConstructionsFixture.hpp"

#include <vantora_lib/constructions/ConstructionObjectVectorController.hpp>
#include <vantora_lib/constructions/ConstructionPages.hpp>

#include <shared_gui_components/items/VTItemType.hpp>

#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/Gas.hpp>
#include <roriruveru/model/constructions/MasslessOpaqueMaterial.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/constructions/StandardGlazing.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace vantora;

namespace {

// Drives the drop zone's controller directly, without mouse events, and reads the result back from
// the construction. Each material has a one-letter name, so a stack of layers is written and
// compared as a short string such as "BIW". Test data is built straight on the construction; the
// edits under test then go through the controller's drop, replace and remove calls with ids made
// from those materials. Changes reach the zone only through the event loop, which the reporting
// test relies on.
class ConstructionLayersTest : public test::ConstructionsFixture
{
 protected:
  void SetUp() override {
    ConstructionsFixture::SetUp();
    // The first letters must all differ, since layers() tells materials apart by them alone.
    // Capitals belong to the model, lower case to the library.
    brick.setName("B");
    insulation.setName("I");
    board.setName("W");
    glass.setName("G");
    air.setName("A");
    libraryBoard.setName("l");
    libraryGlass.setName("g");
    controller = new ConstructionObjectVectorController(&page);
    zone = new VTDropZone(controller, QStringLiteral("Drag From Library"), QSize(0, 0), false, &page);
    // The cases that start with twelve layers sit exactly at this limit.
    zone->setMaxItems(12);
    controller->attach(wall);
  }

  // An unknown letter makes at() throw, so a typing error in a case cannot pass as an empty
  // material.
  model::ModelObject material(char name) const {
    const std::map<char, model::ModelObject> byName = {{'B', brick}, {'I', insulation}, {'W', board},
                                                        {'G', glass}, {'A', air},        {'l', libraryBoard},
                                                        {'g', libraryGlass}};
    return byName.at(name);
  }

  // Inserting at numLayers() appends, so the string reads from first layer to last. A failed
  // ASSERT leaves only this helper, not the test that called it.
  void build(const std::string& layers) {
    for (const char name : layers) {
      ASSERT_TRUE(wall.insertLayer(wall.numLayers(), material(name).cast<model::Material>()));
    }
  }

  std::string layers() const {
    std::string names;
    // Copies from the library take a numbered name; the letter stays.
    for (const auto& layer : wall.layers()) {
      names += layer.nameString().front();
    }
    return names;
  }

  // Declared ahead of the other members, so it is destroyed after them, and it then deletes the
  // controller and the zone, its children.
  QWidget page;
  model::Construction wall{m_model};
  model::StandardOpaqueMaterial brick{m_model};
  model::MasslessOpaqueMaterial insulation{m_model};
  model::StandardOpaqueMaterial board{m_model};
  model::StandardGlazing glass{m_model};
  model::Gas air{m_model};
  model::StandardOpaqueMaterial libraryBoard{m_library};
  model::StandardGlazing libraryGlass{m_library};
  ConstructionObjectVectorController* controller = nullptr;
  VTDropZone* zone = nullptr;
};

// Drop lands on the zone's free target and calls onDrop; DropOnLayer lands on an existing layer
// and calls onReplaceItem; Remove clicks an item away through onRemoveItem.
enum class Act
{
  Drop,
  DropOnLayer,
  Remove
};

struct LayerCase
{
  const char* name;
  std::string start;
  Act act;
  // The dropped or clicked item: its material and the position its id carries.
  char item;
  // Empty leaves the id as idOf made it. A value claims that the item already sits at that layer,
  // which the controller has to check against the construction.
  std::optional<int> itemPosition;
  // The layer dropped on.
  int target;
  std::string expected;
  bool warns;
  // Materials the model gains.
  int copies;
};

}  // namespace

TEST_F(ConstructionLayersTest, everyLayerEditEndsInTheExpectedLayers) {
  const std::string twelve(12, 'B');
  const std::vector<LayerCase> cases = {
    {"an empty construction takes a window material", "", Act::Drop, 'G', {}, 0, "G", false, 0},
    {"an empty construction takes an opaque material", "", Act::Drop, 'B', {}, 0, "B", false, 0},
    {"an empty construction takes a library window material", "", Act::Drop, 'g', {}, 0, "g", false, 1},
    {"a no-mass material is appended to opaque layers", "B", Act::Drop, 'I', {}, 0, "BI", false, 0},
    {"a library material is copied in and appended", "B", Act::Drop, 'l', {}, 0, "Bl", false, 1},
    {"glazing on opaque layers is refused", "BI", Act::Drop, 'G', {}, 0, "BI", true, 0},
    {"an opaque material on window layers is refused", "GA", Act::DropOnLayer, 'B', {}, 1, "GA", true, 0},
    {"a refused library material leaves no copy", "BI", Act::Drop, 'g', {}, 0, "BI", true, 0},
    {"the layer at 2 dropped on 0 comes first", "BIW", Act::DropOnLayer, 'W', 2, 0, "WBI", false, 0},
    {"the layer at 0 dropped on 2 ends in front of it", "BIW", Act::DropOnLayer, 'B', 0, 2, "IBW", false, 0},
    {"a layer dropped on itself changes nothing", "BIW", Act::DropOnLayer, 'I', 1, 1, "BIW", false, 0},
    {"a layer dropped on the free target moves to the end", "BIW", Act::Drop, 'B', 0, 0, "IWB", false, 0},
    {"a library material on a layer erases nothing", "BIW", Act::DropOnLayer, 'l', 0, 1, "BlIW", false, 1},
    {"a material whose position names another layer is added, not moved", "BIW", Act::Drop, 'I', 0, 0, "BIWI",
     false, 0},
    {"a material whose position names another layer is inserted only", "BIW", Act::DropOnLayer, 'B', 1, 2, "BIBW",
     false, 0},
    {"a material whose position is past the layers is added", "BI", Act::Drop, 'W', 7, 0, "BIW", false, 0},
    {"remove erases the clicked layer", "BIB", Act::Remove, 'B', 2, 0, "BI", false, 0},
    {"remove with a position of another material erases the first match", "BIB", Act::Remove, 'B', 1, 0, "IB",
     false, 0},
    {"remove with a position past the layers erases the first match", "BIB", Act::Remove, 'B', 9, 0, "IB", false,
     0},
    {"a material not in the construction removes nothing", "BI", Act::Remove, 'W', 0, 0, "BI", false, 0},
    {"no insertion past twelve layers", twelve, Act::DropOnLayer, 'I', {}, 3, twelve, false, 0},
    {"no append past twelve layers", twelve, Act::Drop, 'l', {}, 0, twelve, false, 0},
    {"a move stays allowed at twelve layers", "I" + std::string(11, 'B'), Act::DropOnLayer, 'I', 0, 5,
     "BBBBIBBBBBBB", false, 0},
  };
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one construction, so each starts by emptying it.
    while (wall.numLayers() > 0) {
      wall.eraseLayer(0);
    }
    build(c.start);
    // The answer must be queued before the edit, because the warning comes up during the
    // controller's call.
    if (c.warns) {
      dialogs().acknowledge(ScriptedDialogs::Kind::Warning, QStringLiteral("Error Adding Layer"));
    }
    // Counted afresh for each case, since copies made by earlier cases may still be in the model.
    const auto materialsBefore = m_model.getModelObjects<model::Material>().size();
    VTItemId id = idOf(material(c.item));
    if (c.itemPosition) {
      id.setPosition(*c.itemPosition);
    }
    switch (c.act) {
      case Act::Drop:
        controller->onDrop(id);
        break;
      case Act::DropOnLayer: {
        // The target carries the id and position of the layer now at that index, so c.target must
        // lie within c.start.
        test::ZoneEntry target(idAt(wall.layers().at(static_cast<std::size_t>(c.target)), c.target));
        controller->onReplaceItem(&target, id);
        break;
      }
      case Act::Remove: {
        // In "BIB", B with position 2 matches and gives "BI". With position 1 it meets I, so the
        // first B goes instead and leaves "IB".
        test::ZoneEntry clicked(id);
        controller->onRemoveItem(&clicked);
        break;
      }
    }
    EXPECT_EQ(layers(), c.expected);
    // The difference is unsigned: a lost material would wrap to a huge number and fail as well.
    EXPECT_EQ(m_model.getModelObjects<model::Material>().size() - materialsBefore,
              static_cast<std::size_t>(c.copies));
    // Zero shows that an expected warning really appeared and used up its answer.
    EXPECT_EQ(dialogs().pending(), 0);
  }
  const auto warnings = dialogs().shown();
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.front().text, QStringLiteral("New layer type must match existing layer type."));
}

TEST_F(ConstructionLayersTest, idsThatNameNoMaterialChangeNothing) {
  build("BI");
  const model::Construction other(m_model);
  const model::ScheduleConstant schedule(m_library);
  // Two ids belong to real objects that are not materials, a construction and a schedule; the
  // other two are made from text that matches no object. Each goes through all three requests.
  for (const VTItemId& id :
       {idOf(other), idOf(schedule), VTItemId(QStringLiteral("{not-a-handle}"), QStringLiteral("nowhere"), false,
                                              QString()),
        VTItemId(QStringLiteral("a,b%2C,True,x,"), QString(), false, QString())}) {
    controller->onDrop(id);
    // The target is a valid layer, so a refusal can only come from the dropped id.
    test::ZoneEntry target(idAt(brick, 0));
    controller->onReplaceItem(&target, id);
    test::ZoneEntry clicked(id);
    controller->onRemoveItem(&clicked);
  }
  EXPECT_EQ(layers(), "BI");
  // Unlike a window and opaque mismatch, these ids are turned down without a warning.
  EXPECT_TRUE(dialogs().shown().empty());

  // Detached, every request is ignored and the report is empty.
  controller->detach();
  // The board would be accepted on "BI" while attached, so only the detachment can explain the
  // unchanged layers.
  controller->onDrop(idOf(board));
  EXPECT_EQ(layers(), "BI");
  EXPECT_TRUE(controller->makeVector().empty());
}

TEST_F(ConstructionLayersTest, changesWithinOneTurnGiveOneReportAndTheZoneFollows) {
  // Flushes whatever the set-up queued, so that the spy counts only reports caused below.
  test::runQueuedCalls();
  QSignalSpy reports(controller, &VTVectorController::itemIds);
  build("BIW");
  wall.eraseLayer(1);
  EXPECT_EQ(reports.count(), 0) << "reports wait for the event loop";
  // Three insertions and one removal are waiting at this point. Reading the zone lets the loop
  // run, and they arrive as a single report.
  EXPECT_EQ(shown(*zone), (std::vector<std::string>{"B", "W"}));
  EXPECT_EQ(reports.count(), 1);

  // A report asked for while one runs is not lost: it comes on a later turn.
  reports.clear();
  // The connection fires once only; otherwise each report would ask for another without end.
  QObject::connect(controller, &VTVectorController::itemIds, controller, [this] {
    controller->reportItemsLater();
    // A nested event loop runs the new report while this one still runs.
    QCoreApplication::processEvents();
  }, Qt::SingleShotConnection);
  controller->reportItemsLater();
  test::runQueuedCalls();
  // One report from the request above, one from the request made inside it.
  EXPECT_EQ(reports.count(), 2);

  // Removing a material takes its layers out of the zone; nothing crashes.
  insulation.remove();
  // The insulation was no longer a layer, so it is the brick's removal that shortens "BW" to "W".
  brick.remove();
  EXPECT_EQ(shown(*zone), std::vector<std::string>{"W"});
}

TEST_F(ConstructionLayersTest, materialKindsSortIntoWindowAndOpaqueLayers) {
  using C = ConstructionObjectVectorController;
  EXPECT_EQ(C::getLayerType(IddObjectType::VT_WindowMaterial_SimpleGlazingSystem), C::Fenestration);
  EXPECT_EQ(C::getLayerType(IddObjectType::VT_WindowMaterial_Blind), C::Fenestration);
  EXPECT_EQ(C::getLayerType(IddObjectType::VT_Material_RoofVegetation), C::Opaque);
  EXPECT_EQ(C::getLayerType(IddObjectType::VT_Material), C::Opaque);
  // Pins the number itself, so reordering the enumeration fails here.
  EXPECT_EQ(static_cast<int>(C::Other), 3);
}

TEST_F(ConstructionLayersTest, aRefusedInsertionTakesItsLibraryCopyBackOut) {
  build("BI");
  const auto materials = m_model.getModelObjects<model::Material>().size();
  // An entry whose position lies past the layers: the SDK refuses the insertion.
  test::ZoneEntry stale(idAt(brick, 9));
  controller->onReplaceItem(&stale, idOf(libraryBoard));
  EXPECT_EQ(layers(), "BI");
  EXPECT_EQ(m_model.getModelObjects<model::Material>().size(), materials);
}
