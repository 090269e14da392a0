/*
 * Checks how model objects behave as a linked graph: casts, order in sets, parents and children,
 * removal and its signals, clones, purging, components and names. One fixture builds a space with
 * a wall and a window, tied to a zone and a space type, in a single model. The other fills a
 * library model and leaves a second model empty to receive clones. The tests change the graph
 * through one object and look at the effect on its neighbours, with slots on the signals recording
 * what is announced during a removal.
 */
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/loads/OutdoorAirDesign.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idd/VT_DefaultConstructionSet_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Space_FieldEnums.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

using V = PlanarSurface::Vertex;

// One space with one wall holding one window, in a zone, with a space type.
class SpaceFixture : public ::testing::Test
{
 protected:
  // The model has to be declared first: members are built in the order of declaration, and those
  // below take it in their initializers.
  Model model;
  ThermalZone zone{model};
  SpaceType spaceType{model};
  Space space{model};
  // The wall is 4 wide and 3 high in the plane y = 0.
  Surface wall{std::vector<V>{{0, 0, 3}, {0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, model};
  // The window spans x from 1 to 3 and z from 1 to 2, so it lies inside the wall. Its vertices run
  // in the same direction, from the upper left corner down, so both outlines face the same way.
  SubSurface window{std::vector<V>{{1, 0, 2}, {1, 0, 1}, {3, 0, 1}, {3, 0, 2}}, model};

  void SetUp() override {
    ASSERT_TRUE(space.setThermalZone(zone));
    ASSERT_TRUE(space.setSpaceType(spaceType));
    ASSERT_TRUE(wall.setSpace(space));
    ASSERT_TRUE(window.setSurface(wall));
  }
};

// Records the removal notice of one object. The shared pointer keeps the implementation alive
// after removal. The slot refers to this recorder, so the recorder must neither move nor end while
// the object can still send the notice.
struct Recorder
{
  explicit Recorder(const WorkspaceObject& object) : impl(object.getImpl()) {
    impl->onRemoveFromWorkspace.connect([this](const Handle& handle) {
      ++removals;
      handleAtRemoval = handle;
      // The name is read inside the slot, so a test can tell that the object was still readable
      // when its removal was announced. An object without a name gives an empty string.
      nameAtRemoval = impl->name().value_or("");
    });
  }
  std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl;
  int removals = 0;
  Handle handleAtRemoval;
  std::string nameAtRemoval;
};

}  // namespace

TEST_F(SpaceFixture, castsFollowTheClassTable) {
  const ModelObject asObject = space;
  EXPECT_TRUE(asObject.optionalCast<Space>());
  EXPECT_TRUE(asObject.optionalCast<ParentObject>());
  EXPECT_FALSE(asObject.optionalCast<ResourceObject>());
  EXPECT_FALSE(asObject.optionalCast<ThermalZone>());
  // cast throws where optionalCast would return an empty value, so it fits only where the type is
  // already known.
  EXPECT_THROW(asObject.cast<ThermalZone>(), std::bad_cast);
  EXPECT_EQ(asObject.cast<Space>(), space);

  const ModelObject asType = spaceType;
  EXPECT_TRUE(asType.optionalCast<ResourceObject>());
  EXPECT_TRUE(asType.optionalCast<ParentObject>());
  EXPECT_TRUE(ModelObject(wall).optionalCast<PlanarSurface>());
  EXPECT_TRUE(ModelObject(window).optionalCast<PlanarSurface>());
  // Sub-surfaces and surfaces are both planar surfaces, but neither is a kind of the other.
  EXPECT_FALSE(ModelObject(window).optionalCast<Surface>());
  EXPECT_FALSE(ModelObject(zone).optionalCast<ConstructionBase>());

  // This object was made from its type alone, outside a model, and still casts to Space.
  const IdfObject free(IddObjectType::VT_Space);
  EXPECT_TRUE(free.optionalCast<Space>());
  const IdfObject foreign(IddObjectType(25));
  EXPECT_FALSE(foreign.optionalCast<ModelObject>());
}

TEST_F(SpaceFixture, handlesCompareAsTheObjectTheyStandFor) {
  // Space goes in twice, once through another wrapper, so four entries leave three elements.
  // Identity comes from the object behind a wrapper, not from the wrapper.
  const std::set<ModelObject> objects{space, zone, ModelObject(space), wall};
  EXPECT_EQ(objects.size(), 3u);
  EXPECT_EQ(ModelObject(space), space.cast<ModelObject>());
  EXPECT_NE(ModelObject(space), ModelObject(zone));

  // Removal must not reorder a set that still holds the removed object.
  std::set<ModelObject> held{space, zone, wall, window, spaceType};
  zone.remove();
  // A set searches by order. The handle becomes null on removal, so an order that rested on its
  // current value would make the zone impossible to find here.
  EXPECT_EQ(held.count(zone), 1u);
  EXPECT_EQ(held.count(space), 1u);
  EXPECT_TRUE(std::is_sorted(held.begin(), held.end()));
}

TEST_F(SpaceFixture, parentsAndChildrenFollowTheirPointers) {
  EXPECT_EQ(wall.parent(), space);
  EXPECT_EQ(window.parent(), wall);
  EXPECT_FALSE(space.parent());
  // children gives the direct children only, while allChildren also goes down to the window in the
  // wall.
  EXPECT_EQ(space.children(), std::vector<ModelObject>{wall});
  EXPECT_EQ(space.allChildren(), (std::vector<ModelObject>{wall, window}));
  EXPECT_EQ(window.space(), space);

  Space other(model);
  EXPECT_TRUE(wall.setParent(other));
  EXPECT_EQ(wall.space(), other);
  // Only the wall was told of its new parent; the old space needs no update of its own to lose the
  // child.
  EXPECT_TRUE(space.children().empty());
  EXPECT_FALSE(space.setParent(other));
  EXPECT_FALSE(window.setParent(other));  // a sub-surface's parent is a surface
}

TEST_F(SpaceFixture, removingASpaceTakesItsSurfacesAndAnnouncesEachWhileReadable) {
  Recorder spaceRecorder(space);
  Recorder windowRecorder(window);
  std::vector<IddObjectType> removedTypes;
  model.getImpl()->removeWorkspaceObjectPtr.connect(
    [&](std::shared_ptr<vantora::detail::WorkspaceObject_Impl> object, IddObjectType type, UUID) {
      EXPECT_TRUE(object->initialized());
      removedTypes.push_back(type);
    });
  // Handle and name are taken before the removal, because afterwards the handle is null.
  const Handle spaceHandle = space.handle();
  const std::string windowName = window.nameString();

  const auto removed = space.remove();
  ASSERT_EQ(removed.size(), 3u);
  // The result lists each parent before its children: space, wall, window. The signals below come
  // in the same order.
  EXPECT_EQ(removed[0], space);
  EXPECT_EQ(removed[1], wall);
  EXPECT_EQ(removed[2], window);
  EXPECT_EQ(removedTypes,
            (std::vector<IddObjectType>{Space::iddObjectType(), Surface::iddObjectType(), SubSurface::iddObjectType()}));
  EXPECT_EQ(spaceRecorder.removals, 1);
  EXPECT_EQ(spaceRecorder.handleAtRemoval, spaceHandle);
  EXPECT_EQ(windowRecorder.nameAtRemoval, windowName);
  for (const auto& object : removed) {
    EXPECT_TRUE(object.handle().isNull());
  }
  // What the space used stays.
  EXPECT_TRUE(zone.initialized());
  EXPECT_TRUE(zone.spaces().empty());
  EXPECT_EQ(model.getConcreteModelObjects<SpaceType>(), std::vector<SpaceType>{spaceType});
  // A removed object still answers which model it came from, though its handle is null.
  EXPECT_EQ(space.model(), model);
}

// A slot that removes the wall while the space's removal is being announced:
// from the space's own notice (before the wall's turn) or from the window's
// (after it).
class RemovalFromASlot : public SpaceFixture, public ::testing::WithParamInterface<const char*>
{
};

// The wall's removal is nested in that of the space, so two removals meet on the same objects.
// Whichever comes first, an object must be announced once and still carry its handle when it is.
TEST_P(RemovalFromASlot, announcesEveryObjectOnceWithItsHandle) {
  const std::string removingSlot = GetParam();
  Surface wallHandle = wall;
  // The slot holds a wrapper of its own for the wall, and mutable lets it call remove on that
  // copy.
  auto removeWall = [wallHandle](const Handle&) mutable { wallHandle.remove(); };
  (removingSlot == "space" ? space : ModelObject(window)).getImpl()->onRemoveFromWorkspace.connect(removeWall);

  // A multiset keeps duplicates, so an object announced twice would make the comparison with the
  // expected handles fail; a plain set would hide it.
  std::multiset<Handle> announced;
  bool nullAnnounced = false;
  model.getImpl()->removeWorkspaceObjectPtr.connect(
    [&](std::shared_ptr<vantora::detail::WorkspaceObject_Impl>, IddObjectType, UUID handle) {
      nullAnnounced = nullAnnounced || handle.isNull();
      announced.insert(handle);
    });
  // This must be filled before the removal, since the three handles are null afterwards.
  const std::multiset<Handle> expected{space.handle(), wall.handle(), window.handle()};

  space.remove();
  EXPECT_FALSE(nullAnnounced);
  EXPECT_EQ(announced, expected);
  for (const ModelObject& object : {ModelObject(space), ModelObject(wall), ModelObject(window)}) {
    EXPECT_TRUE(object.handle().isNull());
  }
  EXPECT_TRUE(zone.initialized());
  EXPECT_TRUE(spaceType.initialized());
}

INSTANTIATE_TEST_SUITE_P(SpaceFixture, RemovalFromASlot, ::testing::Values("space", "window"));

TEST_F(SpaceFixture, removingAZoneEmptiesThePointersToIt) {
  int relationshipChanges = 0;
  space.getImpl()->onRelationshipChange.connect([&](int index, Handle newHandle, Handle) {
    // The space type pointer must not change, so the zone's field is the only index that may be
    // reported.
    EXPECT_EQ(index, static_cast<int>(VT_SpaceFields::ThermalZoneName));
    EXPECT_TRUE(newHandle.isNull());
    ++relationshipChanges;
  });
  // The zone takes its equipment list and sizing object along.
  EXPECT_EQ(zone.remove().size(), 3u);
  // One field of the space pointed to the zone, so emptying it gives one notice.
  EXPECT_EQ(relationshipChanges, 1);
  EXPECT_FALSE(space.thermalZone());
  EXPECT_TRUE(space.initialized());
}

TEST_F(SpaceFixture, cloneInTheSameModelCopiesChildrenAndKeepsPointers) {
  const auto copy = space.clone().cast<Space>();
  EXPECT_NE(copy, space);
  // The original keeps its name and the copy gets a number added: "Space 1" becomes "Space 1 1".
  EXPECT_EQ(copy.nameString(), space.nameString() + " 1");
  // Within one model the copy shares the zone and the space type with the original; only the
  // children are duplicated.
  EXPECT_EQ(copy.thermalZone(), zone);
  EXPECT_EQ(copy.spaceType(), spaceType);
  const auto surfaces = copy.surfaces();
  ASSERT_EQ(surfaces.size(), 1u);
  EXPECT_NE(surfaces[0], wall);
  EXPECT_EQ(surfaces[0].vertices(), wall.vertices());
  ASSERT_EQ(surfaces[0].subSurfaces().size(), 1u);
  // The copy points to the same zone, which therefore finds two spaces without having been changed
  // itself.
  EXPECT_EQ(zone.spaces().size(), 2u);
  EXPECT_EQ(model.getConcreteModelObjects<SubSurface>().size(), 2u);
}

TEST_F(SpaceFixture, cloneIntoAnotherModelBringsResourcesAndDropsOtherPointers) {
  DesignSpecificationOutdoorAir outdoorAir(model);
  ASSERT_TRUE(spaceType.setDesignSpecificationOutdoorAir(outdoorAir));
  Model other;
  // The target already has a space type of the same name. The clone must not take it over but
  // bring its own, renamed from "Space Type 1" to "Space Type 1 1".
  SpaceType clash(other);
  clash.setName(spaceType.nameString());

  const auto copy = space.clone(other).cast<Space>();
  EXPECT_EQ(copy.model(), other);
  EXPECT_FALSE(copy.thermalZone());  // a zone is no resource
  ASSERT_TRUE(copy.spaceType());
  EXPECT_NE(*copy.spaceType(), clash);
  EXPECT_EQ(copy.spaceType()->nameString(), spaceType.nameString() + " 1");
  // Resources used by a resource come along as well: from the space to its space type and on to
  // the outdoor air object.
  ASSERT_TRUE(copy.spaceType()->designSpecificationOutdoorAir());
  EXPECT_EQ(copy.spaceType()->designSpecificationOutdoorAir()->model(), other);
  EXPECT_EQ(other.getConcreteModelObjects<SubSurface>().size(), 1u);
  EXPECT_EQ(model.getConcreteModelObjects<Space>().size(), 1u);
}

TEST_F(SpaceFixture, purgeRemovesUnusedResourcesOnly) {
  SpaceType unused(model);
  DefaultConstructionSet unusedSet(model);
  // The space is the one user of this space type, which is what protects it from both purges
  // below.
  EXPECT_EQ(spaceType.directUseCount(), 1u);
  EXPECT_EQ(unused.directUseCount(), 0u);

  // With a type given, unused objects of other types stay, so the construction set survives this
  // call and goes with the next one.
  const auto byType = model.purgeUnusedResourceObjects(SpaceType::iddObjectType());
  EXPECT_EQ(byType, std::vector<IdfObject>{unused});
  EXPECT_TRUE(unusedSet.initialized());
  EXPECT_TRUE(spaceType.initialized());

  const auto all = model.purgeUnusedResourceObjects();
  EXPECT_EQ(all, std::vector<IdfObject>{unusedSet});
  // Nothing is left for another call, so one purge already removes all it can.
  EXPECT_TRUE(model.purgeUnusedResourceObjects().empty());
}

TEST_F(SpaceFixture, purgeFollowsResourcesFreedByEarlierRemovals) {
  // The set points to the surface constructions, so at first only the set is unused. Removing it
  // frees them.
  DefaultConstructionSet set(model);
  auto surfaces = ModelObject(set).model().getImpl()->createObject(
    IddObjectType::VT_DefaultSurfaceConstructions, "Default Surface Constructions");
  ASSERT_TRUE(set.setPointer(VT_DefaultConstructionSetFields::DefaultExteriorSurfaceConstructionsName,
                             surfaces->handle()));
  const auto removed = model.purgeUnusedResourceObjects();
  // Both go in one call: the set first, then the object that its removal left unused. A single
  // pass over a list made beforehand could miss the second.
  EXPECT_EQ(removed.size(), 2u);
  EXPECT_FALSE(surfaces->initialized());
}

TEST_F(SpaceFixture, componentsCarryTheirObjectsIntoOtherModels) {
  DesignSpecificationOutdoorAir outdoorAir(model);
  spaceType.setDesignSpecificationOutdoorAir(outdoorAir);
  const Component component = spaceType.createComponent();
  EXPECT_EQ(component.primaryObject().iddObjectType(), SpaceType::iddObjectType());
  // The two objects are the space type and the outdoor air object that it uses.
  EXPECT_EQ(component.componentObjects().size(), 2u);
  ASSERT_TRUE(Component::fromModel(component));
  // A plain model is not taken for a component, though a component can be handled as a model.
  EXPECT_FALSE(Component::fromModel(model));

  Model target;
  const auto data = target.insertComponent(component);
  ASSERT_TRUE(data);
  const auto inserted = data->primaryComponentObject().cast<SpaceType>();
  EXPECT_EQ(inserted.model(), target);
  ASSERT_TRUE(inserted.designSpecificationOutdoorAir());
  EXPECT_EQ(inserted.designSpecificationOutdoorAir()->model(), target);
  // The record of a component is no use of its objects.
  EXPECT_EQ(inserted.directUseCount(), 0u);

  // Inserting the same component again returns the existing record and adds no objects, unlike
  // clone, which makes a new copy on each call.
  const auto again = target.insertComponent(component);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *data);
  EXPECT_EQ(target.getConcreteModelObjects<SpaceType>().size(), 1u);
}

// A library's construction set (set, exterior surface constructions, wall,
// material) and space type (with one people load of a definition).
class LibraryCopyFixture : public ::testing::Test
{
 protected:
  // The wrappers made here end with this method, but the objects stay in the library model, where
  // the members and their links still reach them.
  void SetUp() override {
    StandardOpaqueMaterial brick(library, "Smooth", 0.1, 0.9, 1900, 800);
    brick.setName("Brick");
    Construction wall(library);
    wall.setName("Brick Wall");
    ASSERT_TRUE(wall.insertLayer(0, brick));
    DefaultSurfaceConstructions exterior(library);
    ASSERT_TRUE(exterior.setWallConstruction(wall));
    set.setName("Library Set");
    ASSERT_TRUE(set.setDefaultExteriorSurfaceConstructions(exterior));

    spaceType.setName("Office");
    PeopleDefinition definition(library);
    definition.setName("Office People");
    ASSERT_TRUE(definition.setNumberofPeople(10));
    People people(definition);
    ASSERT_TRUE(people.setSpaceType(spaceType));
  }

  template <typename T>
  std::size_t count() const {
    // Counts in the receiving model, not in the library, so a test starts from zero.
    return model.getConcreteModelObjects<T>().size();
  }

  // Both models come before the objects, since the set and the space type are built in the
  // library.
  Model library;
  Model model;
  DefaultConstructionSet set{library};
  SpaceType spaceType{library};
};

// Every clone into another model is a copy of its own, with its own copies of
// all it uses: nothing an earlier clone brought is taken again.
TEST_F(LibraryCopyFixture, cloningALibraryObjectAgainMakesAnotherCopyWithWhatItUses) {
  const auto first = set.clone(model).cast<DefaultConstructionSet>();
  const auto second = set.clone(model).cast<DefaultConstructionSet>();
  EXPECT_NE(second, first);
  EXPECT_EQ(first.nameString(), "Library Set");
  // The first copy finds its name free in the receiving model; the second finds it taken and gets
  // a number.
  EXPECT_EQ(second.nameString(), "Library Set 1");
  EXPECT_EQ(count<DefaultConstructionSet>(), 2u);
  // Two clones must give two of everything down the chain. A count of one would mean that the
  // second clone shares an object with the first.
  EXPECT_EQ(count<DefaultSurfaceConstructions>(), 2u);
  EXPECT_EQ(count<Construction>(), 2u);
  EXPECT_EQ(count<StandardOpaqueMaterial>(), 2u);
  ASSERT_TRUE(first.defaultExteriorSurfaceConstructions() && second.defaultExteriorSurfaceConstructions());
  EXPECT_NE(first.defaultExteriorSurfaceConstructions()->wallConstruction(),
            second.defaultExteriorSurfaceConstructions()->wallConstruction());

  const auto office = spaceType.clone(model).cast<SpaceType>();
  const auto office1 = spaceType.clone(model).cast<SpaceType>();
  ASSERT_EQ(office.people().size(), 1u);
  ASSERT_EQ(office1.people().size(), 1u);
  // The definition is no child of the space type but something its people load uses, and it is
  // still copied for each clone.
  EXPECT_NE(office1.people()[0].peopleDefinition(), office.people()[0].peopleDefinition());
  EXPECT_EQ(count<SpaceType>(), 2u);
  EXPECT_EQ(count<PeopleDefinition>(), 2u);
  // The library keeps its own objects only.
  EXPECT_EQ(library.getConcreteModelObjects<Construction>().size(), 1u);
  EXPECT_EQ(library.getConcreteModelObjects<SpaceType>().size(), 1u);
}

TEST_F(SpaceFixture, newObjectsGetNumberedNamesOfTheirType) {
  EXPECT_EQ(space.nameString(), "Space 1");
  EXPECT_EQ(zone.nameString(), "Thermal Zone 1");
  EXPECT_EQ(spaceType.nameString(), "Space Type 1");
  // The wrapper is a temporary, but the object stays in the model and keeps the name "Space 2".
  EXPECT_EQ(Space(model).nameString(), "Space 2");
  // That name is now taken, so setName does not refuse but adds a number and returns the name
  // really given.
  EXPECT_EQ(space.setName("Space 2"), "Space 2 1");
}
