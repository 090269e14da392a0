// The Construction Sets sub-tab's inspector and its 25 zone controllers:
// sub-objects made or copied on selection, drops from the model and the
// library, the question for a sub-object that several sets share, resets,
// and refreshes of exactly the zones whose slot changed.

#include "ConstructionsFixture.hpp"

#include "src/shared_gui_components/DropEvents.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/constructions/ConstructionSetControllers.hpp>
#include <vantora_lib/constructions/DefaultConstructionSetsView.hpp>

#include <shared_gui_components/items/VTItemType.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>

#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/constructions/DefaultSubSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>

#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantora;

namespace {

// Positions in dropZones() and vectorControllers(), which run in parallel. They follow the class
// list of the first test: three exterior, three interior and three ground surfaces, then eight
// exterior and three interior sub-surfaces, and from 20 on the remaining five. Inserting a zone
// shifts each number behind it.
constexpr std::size_t ExteriorWall = 0;
constexpr std::size_t InteriorWall = 3;
constexpr std::size_t GroundWall = 6;
constexpr std::size_t ExteriorFixedWindow = 9;
constexpr std::size_t ExteriorDoor = 11;
constexpr std::size_t InteriorDoor = 19;
constexpr std::size_t SpaceShading = 20;

// Selects construction sets in one inspector and drops, replaces and removes constructions through
// its zone controllers, then compares the zones with the slots in the model. Most slots lie in
// sub-objects that a set refers to, and several sets can refer to the same one. Selecting a set
// therefore makes missing sub-objects and copies shared ones, while sharing that arises after the
// selection is met with a question at the next drop. Test constructions come either from the
// model, where they are used as they are, or from the library, where each drop makes a copy.
class ConstructionSetsTest : public test::ConstructionsFixture
{
 protected:
  // The model argument decides which side the construction belongs to: m_model for one that can be
  // used directly, m_library for one that has to be copied on a drop.
  model::Construction named(const model::Model& model, const std::string& name) {
    model::Construction construction(model);
    construction.setName(name);
    return construction;
  }

  VTDropZone& zone(std::size_t i) { return *inspector.dropZones().at(i); }
  ConstructionSlotController& controller(std::size_t i) { return *inspector.vectorControllers().at(i); }

  // As a member of the derived class it is built after the inherited m_model and destroyed before
  // it, so the inspector does not outlive the model it was given.
  DefaultConstructionSetInspectorView inspector{m_model};
};

// Keeps three states apart: no sub-object at all, a sub-object with an empty door slot, which
// gives an empty string, and a door, which gives its name. A failed comparison then tells which
// one was found.
std::string doorOf(const model::DefaultConstructionSet& set) {
  const auto subSurfaces = set.defaultExteriorSubSurfaceConstructions();
  if (!subSurfaces) {
    return "<no sub-object>";
  }
  const auto door = subSurfaces->doorConstruction();
  return door ? door->nameString() : "";
}

}  // namespace

TEST_F(ConstructionSetsTest, theZonesFollowTheTableAndASetWithoutSubObjectsGetsFiveOfItsOwn) {
  // The order is what counts, since the constants above index into it. One class can serve several
  // roles: WallConstructionVC stands at 0, 3 and 6 and differs only in the sub-object it works on.
  const std::vector<std::string> classes = {
    "WallConstructionVC", "FloorConstructionVC", "RoofConstructionVC", "WallConstructionVC", "FloorConstructionVC",
    "RoofConstructionVC", "WallConstructionVC", "FloorConstructionVC", "RoofConstructionVC", "FixedWindowVC",
    "OperableWindowVC", "DoorVC", "GlassDoorConstructionVC", "OverheadDoorConstructionVC", "SkylightConstructionVC",
    "TubularDaylightDomeConstructionVC", "TubularDaylightDiffuserConstructionVC", "FixedWindowVC",
    "OperableWindowVC", "DoorVC", "SpaceShadingVC", "BuildingShadingVC", "SiteShadingVC", "InteriorPartitionsVC",
    "AdiabaticSurfaceVC"};
  ASSERT_EQ(inspector.vectorControllers().size(), classes.size());
  for (std::size_t i = 0; i < classes.size(); ++i) {
    EXPECT_EQ(std::string(controller(i).metaObject()->className()), "vantora::" + classes[i]) << i;
    EXPECT_EQ(zone(i).maxItems(), 1);
    // Being a QObject child of its zone, the controller is deleted together with it.
    EXPECT_EQ(controller(i).parent(), &zone(i));
  }
  EXPECT_EQ(inspector.stackedWidget()->currentIndex(), 0);

  model::DefaultConstructionSet set(m_model);
  const auto shading = named(m_model, "Shading");
  ASSERT_TRUE(set.setSpaceShadingConstruction(shading));
  inspector.selectModelObject(set);
  // Selecting the set writes to the model: it makes exterior, interior and ground contact surface
  // sub-objects, which gives three, and exterior and interior sub-surface ones, which gives two.
  EXPECT_EQ(m_model.getModelObjects<model::DefaultSurfaceConstructions>().size(), 3u);
  EXPECT_EQ(m_model.getModelObjects<model::DefaultSubSurfaceConstructions>().size(), 2u);
  EXPECT_TRUE(set.defaultGroundContactSurfaceConstructions());
  EXPECT_TRUE(set.defaultInteriorSubSurfaceConstructions());
  EXPECT_EQ(inspector.stackedWidget()->currentIndex(), 1);
  for (std::size_t i = 0; i < classes.size(); ++i) {
    // The shading was set before the selection, so zone 20 must be filled from the start while the
    // other 24 stay empty.
    EXPECT_EQ(shown(zone(i)), i == SpaceShading ? std::vector<std::string>{"Shading"} : std::vector<std::string>{})
      << i;
  }

  inspector.resize(760, 1250);
  inspector.show();
  test::saveScreenshot(inspector, QStringLiteral("DefaultConstructionSetInspectorView"));

  // Clearing leaves every zone empty and following nothing.
  inspector.clearSelection();
  EXPECT_EQ(inspector.stackedWidget()->currentIndex(), 0);
  // A controller still following the cleared set would now fill zone 22, so the loop below would
  // catch a connection left behind.
  ASSERT_TRUE(set.setSiteShadingConstruction(shading));
  for (std::size_t i = 0; i < classes.size(); ++i) {
    EXPECT_TRUE(shown(zone(i)).empty()) << i;
  }
}

TEST_F(ConstructionSetsTest, selectingASetThatSharesASubObjectGivesItACopy) {
  model::DefaultConstructionSet first(m_model);
  model::DefaultConstructionSet second(m_model);
  model::DefaultSurfaceConstructions shared(m_model);
  ASSERT_TRUE(shared.setWallConstruction(named(m_model, "Brick Wall")));
  ASSERT_TRUE(first.setDefaultExteriorSurfaceConstructions(shared));
  ASSERT_TRUE(second.setDefaultExteriorSurfaceConstructions(shared));

  inspector.selectModelObject(first);
  ASSERT_TRUE(first.defaultExteriorSurfaceConstructions());
  // The set being selected gets the copy and the other set keeps the original, so later edits here
  // cannot reach the second set. The copy carries the wall slot with it, as the zone shows.
  EXPECT_NE(first.defaultExteriorSurfaceConstructions()->handle(), shared.handle());
  EXPECT_EQ(second.defaultExteriorSurfaceConstructions()->handle(), shared.handle());
  EXPECT_EQ(shown(zone(ExteriorWall)), std::vector<std::string>{"Brick Wall"});

  // Four at this point: the shared one, the copy made for the first set, and that set's own
  // interior and ground contact sub-objects.
  const auto before = m_model.getModelObjects<model::DefaultSurfaceConstructions>().size();
  inspector.selectModelObject(second);
  // Once the first set has its copy, the second is the sole user of the original, so selecting it
  // makes no further copy.
  EXPECT_EQ(second.defaultExteriorSurfaceConstructions()->handle(), shared.handle());
  // The second set's other four sub-objects were missing and are made.
  EXPECT_EQ(m_model.getModelObjects<model::DefaultSurfaceConstructions>().size(), before + 2);
}

TEST_F(ConstructionSetsTest, aDropSetsExactlyItsSlotAndTheZoneFollowsEveryChangeOfIt) {
  model::DefaultConstructionSet set(m_model);
  inspector.selectModelObject(set);
  auto wall = named(m_model, "Wall");
  const auto libraryWall = named(m_library, "Library Wall");
  const model::ScheduleConstant schedule(m_model);
  const model::StandardOpaqueMaterial material(m_model);

  controller(ExteriorWall).onDrop(idOf(wall));
  EXPECT_EQ(shown(zone(ExteriorWall)), std::vector<std::string>{"Wall"});
  EXPECT_TRUE(shown(zone(InteriorWall)).empty());
  EXPECT_TRUE(shown(zone(GroundWall)).empty());
  // A construction already in the model is put in the slot as it is, not as a copy. The interior
  // and ground wall zones have controllers of the same class and must stay empty.
  EXPECT_EQ(set.defaultExteriorSurfaceConstructions()->wallConstruction(), wall);

  // Not a construction: nothing changes, nothing is asked.
  for (const VTItemId& id : {idOf(schedule), idOf(material), VTItemId(QStringLiteral("x"), QStringLiteral("y"), false,
                                                                       QString())}) {
    controller(ExteriorDoor).onDrop(id);
    controller(SpaceShading).onDrop(id);
  }
  EXPECT_FALSE(set.defaultExteriorSubSurfaceConstructions()->doorConstruction());
  EXPECT_FALSE(set.spaceShadingConstruction());

  // A library construction is copied in, once per drop; a drop on the item replaces it.
  const auto constructions = m_model.getModelObjects<model::Construction>().size();
  controller(SpaceShading).onDrop(idOf(libraryWall));
  test::ZoneEntry item(idOf(*set.spaceShadingConstruction()));
  controller(SpaceShading).onReplaceItem(&item, idOf(libraryWall));
  EXPECT_EQ(m_model.getModelObjects<model::Construction>().size(), constructions + 2);
  // The first copy stays in the model under the name "Library Wall" after being replaced, so the
  // second copy gets the suffix.
  EXPECT_EQ(shown(zone(SpaceShading)), std::vector<std::string>{"Library Wall 1"});

  // A change of the slot made elsewhere shows; one of another field of the
  // same holder reaches no other zone's controller.
  set.defaultInteriorSurfaceConstructions()->setWallConstruction(wall);
  EXPECT_EQ(shown(zone(InteriorWall)), std::vector<std::string>{"Wall"});
  // A needless refresh would leave the zone looking the same, so the test counts the controller's
  // reports instead of comparing contents.
  QSignalSpy wallReports(&controller(ExteriorWall), &VTVectorController::itemIds);
  set.defaultExteriorSurfaceConstructions()->setFloorConstruction(wall);
  EXPECT_EQ(wallReports.count(), 0);

  // The remove button resets the slot without a question; removing a
  // construction in use empties its zones.
  controller(InteriorWall).onRemoveItem(&item);
  EXPECT_FALSE(set.defaultInteriorSurfaceConstructions()->wallConstruction());
  EXPECT_TRUE(shown(zone(InteriorWall)).empty());
  // At this point the wall fills both the exterior wall and the exterior floor slot, and one
  // removal has to clear the two.
  wall.remove();
  EXPECT_TRUE(shown(zone(ExteriorWall)).empty());
  EXPECT_FALSE(set.defaultExteriorSurfaceConstructions()->floorConstruction());
  // Covers the whole test: with each sub-object used by one set alone, no drop, replacement or
  // removal above may ask anything.
  EXPECT_TRUE(dialogs().shown().empty());
}

// Every drop of a library construction is a copy of its own, its layers
// with it: dropped on the empty zone and then again on the item it shows,
// the set holds the second copy and the model keeps both.
TEST_F(ConstructionSetsTest, theSameLibraryConstructionDroppedTwiceAddsTwoCopies) {
  model::DefaultConstructionSet set(m_model);
  inspector.selectModelObject(set);
  inspector.resize(760, 1250);
  inspector.show();
  model::StandardOpaqueMaterial brick(m_library, "Smooth", 0.1, 0.9, 1900, 800);
  brick.setName("Brick");
  auto libraryWall = named(m_library, "Library Wall");
  ASSERT_TRUE(libraryWall.insertLayer(0, brick));
  const auto count = [](const model::Model& model, IddObjectType type) { return model.getObjectsByType(type).size(); };
  const auto constructions = count(m_model, model::Construction::iddObjectType());
  const auto materials = count(m_model, model::StandardOpaqueMaterial::iddObjectType());
  ASSERT_TRUE(shown(zone(ExteriorWall)).empty());

  // On the empty zone first, then on the item it shows.
  std::vector<model::ConstructionBase> copies;
  // The names are the results expected after each pass. The second gets its suffix because the
  // first copy is still in the model when it is made.
  for (const std::string name : {"Library Wall", "Library Wall 1"}) {
    SCOPED_TRACE(name);
    // The target is looked up again on each pass, because the first drop changes what the zone
    // holds: an empty drop area before it, an item after it.
    QWidget* target = copies.empty() ? static_cast<QWidget*>(zone(ExteriorWall).findChild<VTItemDropZone*>())
                                     : zone(ExteriorWall).findChild<VTItem*>();
    ASSERT_NE(target, nullptr);
    // Unlike the tests that call the controller directly, this one sends the drag through the
    // widget, so accepting the drag text is checked too.
    EXPECT_TRUE(test::dragAndDrop(target, idOf(libraryWall).toDragText()).dropAccepted);
    EXPECT_EQ(shown(zone(ExteriorWall)), std::vector<std::string>{name});
    const auto wall = set.defaultExteriorSurfaceConstructions()->wallConstruction();
    ASSERT_TRUE(wall);
    // Kept so that the first copy can still be examined once the second has taken its slot.
    copies.push_back(*wall);
  }
  const model::ConstructionBase& first = copies.front();
  const model::ConstructionBase& second = copies.back();
  EXPECT_NE(second, first);
  // Replacing a construction in the slot does not delete it, so the first copy must still have a
  // valid handle.
  EXPECT_FALSE(first.handle().isNull());
  EXPECT_EQ(count(m_model, model::Construction::iddObjectType()), constructions + 2);
  EXPECT_EQ(count(m_model, model::StandardOpaqueMaterial::iddObjectType()), materials + 2);
  // Each copy has a layer of its own; the library keeps its one construction.
  ASSERT_EQ(first.cast<model::Construction>().layers().size(), 1u);
  ASSERT_EQ(second.cast<model::Construction>().layers().size(), 1u);
  // Equal counts could hide two walls sharing one brick, so the layers are compared as objects
  // too.
  EXPECT_NE(first.cast<model::Construction>().layers().front(), second.cast<model::Construction>().layers().front());
  EXPECT_EQ(count(m_library, model::Construction::iddObjectType()), 1u);
}

// One answer to the sharing question and what must follow. Yes writes into the shared sub-object,
// so all three sets change and no copy is made. No gives the shown set a copy and writes there, so
// the other two keep the old door.
struct SharedCase
{
  const char* name;
  QMessageBox::StandardButton answer;
  // The dropped door reaches the shown set, the two others.
  bool shownChanges;
  bool othersChange;
  bool shownGetsACopy;
};

TEST_F(ConstructionSetsTest, aDropOnASharedSubObjectAsksAndFollowsTheAnswer) {
  const std::vector<SharedCase> cases = {
    {"Cancel", QMessageBox::Cancel, false, false, false},
    {"Yes", QMessageBox::Yes, true, true, false},
    {"No", QMessageBox::No, true, false, true},
  };
  for (const SharedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The passes share one inspector and both models, so the case name goes into each door's name.
    // That keeps names unique, and a copied door does not pick up a number that would break the
    // comparisons.
    const std::string oldDoor = std::string(c.name) + " Old Door";
    const std::string newDoor = std::string(c.name) + " Library Door";
    const auto libraryDoor = named(m_library, newDoor);
    model::DefaultConstructionSet shownSet(m_model);
    model::DefaultConstructionSet second(m_model);
    model::DefaultConstructionSet third(m_model);
    // The selection has to come before the sharing. If the sub-object were shared already,
    // selecting the set would give it a copy of its own and the later drop would have nothing to
    // ask.
    inspector.selectModelObject(shownSet);
    auto shared = *shownSet.defaultExteriorSubSurfaceConstructions();
    ASSERT_TRUE(shared.setDoorConstruction(named(m_model, oldDoor)));
    ASSERT_TRUE(second.setDefaultExteriorSubSurfaceConstructions(shared));
    ASSERT_TRUE(third.setDefaultExteriorSubSurfaceConstructions(shared));
    EXPECT_EQ(shown(zone(ExteriorDoor)), std::vector<std::string>{oldDoor});

    // A drop that would set nothing asks nothing.
    const auto asked = dialogs().shown().size();
    controller(ExteriorDoor).onDrop(idOf(model::ScheduleConstant(m_model)));
    EXPECT_EQ(dialogs().shown().size(), asked);

    // Objects made in earlier passes remain in the model, so the counts are taken just before the
    // drop and compared as differences.
    const auto constructions = m_model.getModelObjects<model::Construction>().size();
    const auto subObjects = m_model.getModelObjects<model::DefaultSubSurfaceConstructions>().size();
    // The answer is lined up before the drop, because the question comes up inside onDrop. No
    // pending answer afterwards means the question with this title was really asked.
    dialogs().answerQuestion(QStringLiteral("Shared Construction Set Resources"), c.answer);
    controller(ExteriorDoor).onDrop(idOf(libraryDoor));
    EXPECT_EQ(dialogs().pending(), 0);
    ASSERT_EQ(dialogs().shown().size(), asked + 1);
    // The number counts the other sets, so three sets using the sub-object give 2.
    EXPECT_EQ(dialogs().shown().back().text,
              QStringLiteral("This construction is shared by 2 other construction sets.\n\n"
                             "Click \"Yes\" to change the construction in all construction sets.\n"
                             "Click \"No\" to change it in only this construction set.\n"
                             "Click \"Cancel\" to do nothing."));

    EXPECT_EQ(doorOf(shownSet), c.shownChanges ? newDoor : oldDoor);
    EXPECT_EQ(doorOf(second), c.othersChange ? newDoor : oldDoor);
    EXPECT_EQ(doorOf(third), c.othersChange ? newDoor : oldDoor);
    // The library copy is made only after Yes or No.
    EXPECT_EQ(m_model.getModelObjects<model::Construction>().size() - constructions, c.shownChanges ? 1u : 0u);
    EXPECT_EQ(m_model.getModelObjects<model::DefaultSubSurfaceConstructions>().size() - subObjects,
              c.shownGetsACopy ? 1u : 0u);
    EXPECT_EQ(shownSet.defaultExteriorSubSurfaceConstructions()->handle() != shared.handle(), c.shownGetsACopy);
    // Every zone of the role shows the shown set's sub-object; the others stay.
    EXPECT_EQ(shown(zone(ExteriorDoor)), std::vector<std::string>{c.shownChanges ? newDoor : oldDoor});
    // Indexes 9 to 16 are the eight exterior sub-surface zones. After No, all of them must move to
    // the new copy, not just the door zone: one left on the old holder would go on editing the
    // other sets' sub-object.
    for (std::size_t i = ExteriorFixedWindow; i <= ExteriorFixedWindow + 7; ++i) {
      EXPECT_EQ(controller(i).holder()->handle(), shownSet.defaultExteriorSubSurfaceConstructions()->handle()) << i;
    }
    EXPECT_EQ(controller(InteriorDoor).holder()->handle(),
              shownSet.defaultInteriorSubSurfaceConstructions()->handle());
  }
}

TEST_F(ConstructionSetsTest, theSetsNameIsEditedThroughTheSDK) {
  model::DefaultConstructionSet set(m_model);
  set.setName("Office Set");
  inspector.selectModelObject(set);
  EXPECT_EQ(inspector.nameEdit()->text(), QStringLiteral("Office Set"));
  // The rename is made on the model object, and the edit must show it at once, with no new
  // selection or queued call.
  set.setName("Renamed");
  EXPECT_EQ(inspector.nameEdit()->text(), QStringLiteral("Renamed"));
  // An object that is not a construction set is taken as no selection, so the inspector lets go of
  // the set it had.
  inspector.selectModelObject(model::ScheduleConstant(m_model));
  EXPECT_FALSE(inspector.defaultConstructionSet());

  // A removed set leaves the page blank.
  inspector.selectModelObject(set);
  EXPECT_EQ(inspector.stackedWidget()->currentIndex(), 1);
  set.remove();
  // The inspector's answer to the removal is read after the queued calls have run, as the page
  // need not be blank before that.
  test::runQueuedCalls();
  EXPECT_EQ(inspector.stackedWidget()->currentIndex(), 0);
  EXPECT_FALSE(inspector.defaultConstructionSet());
}
