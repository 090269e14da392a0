/*
 * Checks what single objects in a store do when they are read, edited, renamed, linked, grown and
 * removed. Each test starts from a fresh store with one space, zone, surface and story, so names
 * such as "Space 1" and the object counts are predictable. Edits go through WorkspaceObject, and
 * the checks compare the return value, the stored text and the signals caught by a SignalRecorder.
 * A recorder counts from the moment it is attached and its totals run on, so the expected numbers
 * inside a test depend on the order of the edits before them.
 */
#include "StoreFixture.hpp"

#include <roriruveru/model/idd/VT_BuildingStory_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Space_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Surface_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_ThermalZone_FieldEnums.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>
#include <roriruveru/model/idf/NameOrder.hpp>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using namespace vantora;
using vantora::test::addNew;
using vantora::test::SignalRecorder;

namespace {

// Members are built in the order they are declared, so workspace has to come first: the four
// initialisers below it add to it. That order is also the order of the objects in the store, which
// is why a later test can expect space at the front.
class WorkspaceObjectTest : public ::testing::Test
{
 protected:
  Workspace workspace;
  WorkspaceObject space = addNew(workspace, IddObjectType::VT_Space);
  WorkspaceObject zone = addNew(workspace, IddObjectType::VT_ThermalZone);
  WorkspaceObject surface = addNew(workspace, IddObjectType::VT_Surface);
  WorkspaceObject story = addNew(workspace, IddObjectType::VT_BuildingStory);
};

// One edit that must be refused. The target is looked up by type, so each type used in the table
// needs an object in the fixture; front() on an empty list would be undefined.
struct RefusedCase
{
  const char* what;
  IddObjectType type;
  // May lie beyond the fields of the type, as the case with index 13 does for a space.
  unsigned index;
  std::string value;
};

}  // namespace

TEST_F(WorkspaceObjectTest, refusedSetsChangeNothingAndFireNothing) {
  // Each value misses in one respect. The multiplier refuses 0 because it lies below the minimum,
  // while the story height refuses 0 because the bound itself is excluded. "Space 1" is the name
  // the fixture's space really has, so that case finds an object and must reject its kind, unlike
  // "No Such Zone", which finds nothing.
  const std::vector<RefusedCase> cases = {
    {"text in a real field", IddObjectType::VT_Space, VT_SpaceFields::DirectionofRelativeNorth, "north"},
    {"blank inside a number", IddObjectType::VT_Space, VT_SpaceFields::XOrigin, " 1"},
    {"above the maximum", IddObjectType::VT_Surface, VT_SurfaceFields::ViewFactortoGround, "1.5"},
    {"below the minimum", IddObjectType::VT_Surface, VT_SurfaceFields::ViewFactortoGround, "-0.1"},
    {"autosize where only autocalculate is allowed", IddObjectType::VT_Surface, VT_SurfaceFields::ViewFactortoGround,
     "autosize"},
    {"autocalculate where not allowed", IddObjectType::VT_Space, VT_SpaceFields::XOrigin, "Autocalculate"},
    {"fraction in an integer field", IddObjectType::VT_ThermalZone, VT_ThermalZoneFields::Multiplier, "2.5"},
    {"integer below its minimum", IddObjectType::VT_ThermalZone, VT_ThermalZoneFields::Multiplier, "0"},
    {"exclusive minimum", IddObjectType::VT_BuildingStory, VT_BuildingStoryFields::NominalFloortoFloorHeight, "0"},
    {"unknown key", IddObjectType::VT_Surface, VT_SurfaceFields::SunExposure, "Sunny"},
    {"handle field", IddObjectType::VT_Space, VT_SpaceFields::Handle, "{00000000-0000-0000-0000-000000000001}"},
    {"past the last field", IddObjectType::VT_Space, 13, "x"},
    {"pointer to no object", IddObjectType::VT_Space, VT_SpaceFields::ThermalZoneName, "No Such Zone"},
    {"pointer to an object of the wrong kind", IddObjectType::VT_Space, VT_SpaceFields::ThermalZoneName, "Space 1"},
    {"not a number", IddObjectType::VT_Space, VT_SpaceFields::ZOrigin, "nan"},
  };
  for (const auto& c : cases) {
    auto object = workspace.getObjectsByType(c.type).front();
    const auto before = object.storedFields();
    // Made anew for each case and after the snapshot, so the total covers this one edit.
    SignalRecorder recorder(object);
    EXPECT_FALSE(object.setString(c.index, c.value)) << c.what;
    EXPECT_EQ(object.storedFields(), before) << c.what;
    EXPECT_EQ(recorder.total(), 0) << c.what;
  }
}

TEST_F(WorkspaceObjectTest, refusedNumericSetsChangeNothing) {
  SignalRecorder recorder(surface);
  const auto before = surface.storedFields();
  // NaN compares false with every bound, so a check written as "below minimum or above maximum"
  // would let it through; it needs its own refusal.
  EXPECT_FALSE(surface.setDouble(VT_SurfaceFields::ViewFactortoGround, std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(surface.setDouble(VT_SurfaceFields::ViewFactortoGround, std::numeric_limits<double>::infinity()));
  // A number is not turned into text to fit a field that takes keys, nor, in the next line, one
  // that takes the name of a construction.
  EXPECT_FALSE(surface.setDouble(VT_SurfaceFields::SunExposure, 1.0));
  EXPECT_FALSE(surface.setInt(VT_SurfaceFields::ConstructionName, 1));
  // Refused, not rounded to 1 or 2: an integer field takes a double only when nothing is lost.
  EXPECT_FALSE(zone.setDouble(VT_ThermalZoneFields::Multiplier, 1.5));
  EXPECT_EQ(surface.storedFields(), before);
  EXPECT_EQ(recorder.total(), 0);
}

TEST_F(WorkspaceObjectTest, acceptedValuesAreStoredInCanonicalForm) {
  // Keys match ignoring case, but the dictionary's spelling is what gets stored, so later
  // comparisons of the text can be exact.
  EXPECT_TRUE(surface.setString(VT_SurfaceFields::SunExposure, "nosun"));
  EXPECT_EQ(surface.getString(VT_SurfaceFields::SunExposure), "NoSun");
  EXPECT_TRUE(surface.setString(VT_SurfaceFields::ViewFactortoGround, "AutoCalculate"));
  EXPECT_EQ(surface.getString(VT_SurfaceFields::ViewFactortoGround), "autocalculate");
  EXPECT_TRUE(surface.isAutocalculated(VT_SurfaceFields::ViewFactortoGround));
  // The field is filled, yet it holds a word and not a number, so the numeric getter returns no
  // value.
  EXPECT_FALSE(surface.getDouble(VT_SurfaceFields::ViewFactortoGround));
  // 0.1 has no exact binary form. The number must be written as the short text "0.1" and that text
  // must parse back to the same double, or the exact comparison two lines down would fail.
  EXPECT_TRUE(surface.setDouble(VT_SurfaceFields::ViewFactortoGround, 0.1));
  EXPECT_EQ(surface.getString(VT_SurfaceFields::ViewFactortoGround), "0.1");
  EXPECT_EQ(surface.getDouble(VT_SurfaceFields::ViewFactortoGround), 0.1);
  EXPECT_TRUE(zone.setString(VT_ThermalZoneFields::Multiplier, "+3"));
  EXPECT_EQ(zone.getInt(VT_ThermalZoneFields::Multiplier), 3);
  // A fraction part of zero is accepted for an integer and dropped from the text, whereas "2.5" is
  // refused in the table of refused cases.
  EXPECT_TRUE(zone.setString(VT_ThermalZoneFields::Multiplier, "4.0"));
  EXPECT_EQ(zone.getString(VT_ThermalZoneFields::Multiplier), "4");
}

TEST_F(WorkspaceObjectTest, defaultsAnswerOnlyWhenAsked) {
  // An empty field gives an empty string, not a missing value; the numeric getter below gives no
  // value for the same state, since there is no number to return.
  EXPECT_EQ(surface.getString(VT_SurfaceFields::SunExposure), "");
  EXPECT_EQ(surface.getString(VT_SurfaceFields::SunExposure, true), "SunExposed");
  EXPECT_FALSE(space.getDouble(VT_SpaceFields::XOrigin));
  EXPECT_EQ(space.getDouble(VT_SpaceFields::XOrigin, true), 0.0);
  // Still empty after its default was read: asking for a default does not write it into the
  // object.
  EXPECT_TRUE(surface.isEmpty(VT_SurfaceFields::SunExposure));
  // An index out of range gives no value. The third argument of the next call turns that into an
  // empty string.
  EXPECT_FALSE(surface.getString(200));
  EXPECT_EQ(surface.getString(200, false, true), "");
}

TEST_F(WorkspaceObjectTest, oneEditFiresOneNotificationAndNoEditFiresNone) {
  SignalRecorder recorder(space);
  EXPECT_TRUE(space.setDouble(VT_SpaceFields::XOrigin, 2.5));
  EXPECT_EQ(recorder.changes, 1);
  EXPECT_EQ(recorder.dataChanges, 1);
  EXPECT_EQ(recorder.nameChanges, 0);
  // The text "2.5" is what the double was stored as, so this edit and the next succeed without
  // changing anything. The count stays at 1.
  EXPECT_TRUE(space.setString(VT_SpaceFields::XOrigin, "2.5"));
  EXPECT_TRUE(space.setDouble(VT_SpaceFields::XOrigin, 2.5));
  EXPECT_EQ(recorder.changes, 1);

  EXPECT_TRUE(space.setName("Office"));
  EXPECT_EQ(recorder.nameChanges, 1);
  // One change for the origin plus one for the name: a rename counts in the general total as well
  // as in nameChanges.
  EXPECT_EQ(recorder.changes, 2);
  // An object may be given the name it already has. Its own name is not treated as a clash here,
  // so no number is added and no signal fires.
  EXPECT_EQ(space.setName("Office"), "Office");
  EXPECT_EQ(recorder.changes, 2);

  // The first reset empties the field and takes the count from 2 to 3; the second finds it empty,
  // still reports success and fires nothing.
  EXPECT_TRUE(space.resetField(VT_SpaceFields::XOrigin));
  EXPECT_TRUE(space.resetField(VT_SpaceFields::XOrigin));
  EXPECT_EQ(recorder.changes, 3);
  EXPECT_TRUE(recorder.relations.empty());
}

TEST_F(WorkspaceObjectTest, takenNamesGetANumber) {
  auto second = addNew(workspace, IddObjectType::VT_Space);
  EXPECT_EQ(space.nameString(), "Space 1");
  EXPECT_EQ(second.nameString(), "Space 2");
  // setName returns the name that was really given, so a caller can see that a number was added.
  EXPECT_EQ(second.setName("Space 1"), "Space 1 1");
  // Clashes are found ignoring case, so "SPACE 1" is taken by "Space 1". The first candidate,
  // "SPACE 1 1", matches the name this object holds at the moment, "Space 1 1", and is passed over
  // too, which leads to 2.
  EXPECT_EQ(second.setName("SPACE 1"), "SPACE 1 2");
  // Another reference class may use the same name.
  EXPECT_EQ(zone.setName("Space 1"), "Space 1");
  // Writing the name field directly changes the name as setName does, so the next object asking
  // for "Lobby" gets a number.
  EXPECT_TRUE(space.setString(VT_SpaceFields::Name, "Lobby"));
  EXPECT_EQ(space.nameString(), "Lobby");
  EXPECT_EQ(second.setName("Lobby"), "Lobby 1");
  // A space cannot lose its name: the empty string is refused and the old name stays.
  EXPECT_FALSE(space.setName(""));
  EXPECT_EQ(space.nameString(), "Lobby");
  EXPECT_EQ(workspace.getObjectsByName("lobby").size(), 1u);
  // With false as second argument the lookup also finds names that carry a number, so "Lobby" and
  // "Lobby 1" both count.
  EXPECT_EQ(workspace.getObjectsByName("Lobby", false).size(), 2u);
}

TEST_F(WorkspaceObjectTest, objectsWithoutNameFieldHaveNoName) {
  auto version = addNew(workspace, IddObjectType::VT_Version);
  // name() tells "no name" apart by returning no value, while nameString() flattens it to an empty
  // string.
  EXPECT_FALSE(version.name());
  EXPECT_EQ(version.nameString(), "");
  EXPECT_FALSE(version.setName("v"));
}

TEST_F(WorkspaceObjectTest, aBriefDescriptionIsTheTypeAndTheQuotedNameWhenThereIsOne) {
  space.setName("Lobby");
  EXPECT_EQ(space.briefDescription(), "VT:Space 'Lobby'");
  EXPECT_EQ(addNew(workspace, IddObjectType::VT_Version).briefDescription(), "VT:Version");
  // A free object has a name field but gets no default name until it joins a store, so the quotes
  // are left out along with the name.
  EXPECT_EQ(IdfObject(IddObjectType::VT_Space).briefDescription(), "VT:Space");
}

TEST_F(WorkspaceObjectTest, pointerFieldsStoreHandlesAndReportRelationshipChanges) {
  SignalRecorder recorder(space);
  ASSERT_TRUE(space.setString(VT_SpaceFields::ThermalZoneName, zone.nameString()));
  EXPECT_EQ(space.getString(VT_SpaceFields::ThermalZoneName), zone.nameString());
  // The field holds the target's handle as text, and getString translates it to the name on
  // reading. This is what lets the later rename show through without touching the space.
  EXPECT_EQ(space.storedFields()[VT_SpaceFields::ThermalZoneName], toString(zone.handle()));
  ASSERT_TRUE(space.getTarget(VT_SpaceFields::ThermalZoneName));
  EXPECT_EQ(*space.getTarget(VT_SpaceFields::ThermalZoneName), zone);
  ASSERT_EQ(recorder.relations.size(), 1u);
  // The tuple is the field index, the new target, then the old one; a null handle stands for no
  // target.
  EXPECT_EQ(recorder.relations[0],
            std::make_tuple(static_cast<int>(VT_SpaceFields::ThermalZoneName), zone.handle(), Handle()));
  EXPECT_EQ(recorder.changes, 1);
  // Pointer edits count as a change and a relationship change, but not as a data change.
  EXPECT_EQ(recorder.dataChanges, 0);
  EXPECT_EQ(zone.sources(), std::vector<WorkspaceObject>{space});

  // Renaming the target changes what the pointer reads, not what it stores.
  zone.setName("Core Zone");
  EXPECT_EQ(space.getString(VT_SpaceFields::ThermalZoneName), "Core Zone");

  auto otherZone = addNew(workspace, IddObjectType::VT_ThermalZone);
  // Moving the pointer reports both ends in one signal and takes the space out of the old target's
  // sources in the same step.
  EXPECT_TRUE(space.setPointer(VT_SpaceFields::ThermalZoneName, otherZone.handle()));
  EXPECT_EQ(recorder.relations.back(),
            std::make_tuple(static_cast<int>(VT_SpaceFields::ThermalZoneName), otherZone.handle(), zone.handle()));
  EXPECT_TRUE(zone.sources().empty());
  EXPECT_EQ(otherZone.numSources(), 1u);

  // A story exists in this store but is the wrong kind for the field, and the next line tries a
  // field that holds no pointer at all.
  EXPECT_FALSE(space.setPointer(VT_SpaceFields::ThermalZoneName, story.handle()));
  EXPECT_FALSE(space.setPointer(VT_SpaceFields::XOrigin, zone.handle()));
  // A null handle is the accepted way to clear a pointer, and the target loses its source with it.
  EXPECT_TRUE(space.setPointer(VT_SpaceFields::ThermalZoneName, Handle()));
  EXPECT_EQ(otherZone.numSources(), 0u);
}

TEST_F(WorkspaceObjectTest, pointersToObjectsOfAnotherStoreAreRefused) {
  Workspace other;
  auto foreignZone = addNew(other, IddObjectType::VT_ThermalZone);
  EXPECT_FALSE(space.setPointer(VT_SpaceFields::ThermalZoneName, foreignZone.handle()));
  // The text form of a handle is looked up in the object's own store as well, so it is refused
  // here and not kept as a dangling value.
  EXPECT_FALSE(space.setString(VT_SpaceFields::ThermalZoneName, toString(foreignZone.handle())));
  EXPECT_TRUE(space.isEmpty(VT_SpaceFields::ThermalZoneName));
}

TEST_F(WorkspaceObjectTest, removalIsAnnouncedWhileTheObjectStillReads) {
  ASSERT_TRUE(space.setPointer(VT_SpaceFields::ThermalZoneName, zone.handle()));
  // Copied before the removal because zone.handle() is null afterwards, and the later checks need
  // the old value.
  const Handle zoneHandle = zone.handle();
  const auto zoneFields = zone.storedFields();
  SignalRecorder zoneRecorder(zone);
  SignalRecorder spaceRecorder(space);

  std::vector<std::string> order;
  auto impl = workspace.getImpl();
  // This handler runs in the middle of the removal, when the store must still find the object by
  // its handle, so that listeners can read it one last time.
  const auto removedId = impl->removeWorkspaceObjectPtr.connect(
    [&](std::shared_ptr<detail::WorkspaceObject_Impl> object, IddObjectType type, UUID handle) {
      order.push_back("store");
      EXPECT_EQ(object->handle(), handle);
      EXPECT_EQ(type, IddObjectType(IddObjectType::VT_ThermalZone));
      EXPECT_TRUE(workspace.getObject(handle));
    });
  zone.getImpl()->onRemoveFromWorkspace.connect([&](const Handle&) { order.push_back("object"); });

  const auto removed = zone.remove();
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0], zone);
  // The object's own signal comes before the store's, whatever order the handlers were connected
  // in.
  EXPECT_EQ(order, (std::vector<std::string>{"object", "store"}));
  EXPECT_EQ(zoneRecorder.removals, 1);
  EXPECT_EQ(zoneRecorder.handleAtRemoval, zoneHandle);
  EXPECT_EQ(zoneRecorder.fieldsAtRemoval, zoneFields);
  EXPECT_TRUE(zone.handle().isNull());
  EXPECT_FALSE(zone.initialized());
  EXPECT_FALSE(workspace.getObject(zoneHandle));
  EXPECT_TRUE(workspace.getObjectsByType(IddObjectType::VT_ThermalZone).empty());

  // The survivor's pointer is emptied, with one relationship change.
  EXPECT_TRUE(space.isEmpty(VT_SpaceFields::ThermalZoneName));
  ASSERT_EQ(spaceRecorder.relations.size(), 1u);
  EXPECT_EQ(spaceRecorder.relations[0],
            std::make_tuple(static_cast<int>(VT_SpaceFields::ThermalZoneName), Handle(), zoneHandle));
  // The removal edits the space as well: clearing its pointer counts as one ordinary change on it.
  EXPECT_EQ(spaceRecorder.changes, 1);

  // A removed object refuses every edit.
  EXPECT_FALSE(zone.setString(VT_ThermalZoneFields::Multiplier, "2"));
  EXPECT_FALSE(zone.setName("Gone"));
  const std::string comment = zone.comment();
  // The call's outcome is judged by comparing the comment before and after, for a refusal must
  // leave the old text in place.
  zone.setComment("! gone");
  EXPECT_EQ(zone.comment(), comment);
  const auto fieldComment = zone.fieldComment(VT_ThermalZoneFields::Multiplier);
  EXPECT_FALSE(zone.setFieldComment(VT_ThermalZoneFields::Multiplier, "! gone"));
  EXPECT_EQ(zone.fieldComment(VT_ThermalZoneFields::Multiplier), fieldComment);
  EXPECT_TRUE(zone.remove().empty());
  // The handler refers to the local vector order, but the store belongs to the fixture and
  // outlives this body. Left connected, it could be called after order is gone.
  impl->removeWorkspaceObjectPtr.disconnect(removedId);
}

TEST_F(WorkspaceObjectTest, typeIndexFollowsAddsAndRemovals) {
  std::vector<WorkspaceObject> spaces{space};
  for (int i = 0; i < 5; ++i) {
    spaces.push_back(addNew(workspace, IddObjectType::VT_Space));
  }
  EXPECT_EQ(workspace.getObjectsByType(IddObjectType::VT_Space), spaces);
  EXPECT_EQ(workspace.numObjectsOfType(IddObjectType::VT_Space), 6u);
  // The local vector does not shrink, so these positions stay valid while the store loses objects.
  // Removing 1, 3 and 4 leaves 0, 2 and 5 in their old order, and a later object goes to the end
  // and fills no gap.
  spaces[1].remove();
  spaces[3].remove();
  spaces[4].remove();
  auto last = addNew(workspace, IddObjectType::VT_Space);
  EXPECT_EQ(workspace.getObjectsByType(IddObjectType::VT_Space),
            (std::vector<WorkspaceObject>{spaces[0], spaces[2], spaces[5], last}));
  EXPECT_EQ(workspace.numObjectsOfType(IddObjectType::VT_Space), 4u);
  // Four spaces plus the fixture's zone, surface and story.
  EXPECT_EQ(workspace.numObjects(), 7u);
  EXPECT_EQ(workspace.objects().front(), space);
  EXPECT_EQ(workspace.objects().back(), last);
}

TEST_F(WorkspaceObjectTest, extensibleGroupsGrowWithinTheirLimits) {
  const unsigned fixed = surface.numNonextensibleFields();
  EXPECT_EQ(fixed, 11u);
  EXPECT_EQ(surface.numExtensibleGroups(), 0u);
  SignalRecorder recorder(surface);
  auto vertex = surface.pushExtensibleGroup({"0", "1", "2.5"});
  ASSERT_FALSE(vertex.empty());
  EXPECT_EQ(recorder.changes, 1);
  EXPECT_EQ(vertex.getDouble(2), 2.5);
  // Positions in a group start at 0 and are offset by the fields before it: group 0, position 0 is
  // field 11 of the object, and the total grows from 11 to 14.
  EXPECT_EQ(vertex.objectFieldIndex(0), fixed);
  EXPECT_EQ(surface.numFields(), fixed + 3);

  // A short group is padded with empty fields to full length, so position 1 exists and reads as an
  // empty string.
  EXPECT_TRUE(surface.pushExtensibleGroup({"1"}).getString(1) == std::string());
  EXPECT_TRUE(surface.pushExtensibleGroup({"a", "b", "c"}).empty());     // not numbers
  EXPECT_TRUE(surface.pushExtensibleGroup({"1", "2", "3", "4"}).empty());  // too many values
  EXPECT_EQ(surface.numExtensibleGroups(), 2u);
  // The two refused pushes added no part of a group and fired nothing; the count covers the two
  // accepted ones.
  EXPECT_EQ(recorder.changes, 2);

  EXPECT_TRUE(surface.getExtensibleGroup(1).setDouble(2, 7.0));
  EXPECT_TRUE(surface.getExtensibleGroup(2).empty());
  // Groups come off from the end. This one was pushed as "1" with two blanks, and the edit above
  // filled its last position with 7.
  EXPECT_EQ(surface.popExtensibleGroup(), (std::vector<std::string>{"1", "", "7"}));
  EXPECT_EQ(surface.popExtensibleGroup(), (std::vector<std::string>{"0", "1", "2.5"}));
  EXPECT_TRUE(surface.popExtensibleGroup().empty());
  EXPECT_EQ(surface.numFields(), fixed);

  // A non-extensible object has no groups at all.
  EXPECT_TRUE(space.pushExtensibleGroup({}).empty());
  EXPECT_TRUE(space.popExtensibleGroup().empty());
}

TEST_F(WorkspaceObjectTest, extensiblePointerGroupsKeepSources) {
  auto construction = addNew(workspace, IddObjectType::VT_Construction);
  auto material = addNew(workspace, IddObjectType::VT_Material);
  SignalRecorder recorder(construction);
  // A name is resolved while the group is added, so the new layer is already a link, with its
  // source entry and one relationship signal.
  auto layer = construction.pushExtensibleGroup({material.nameString()});
  ASSERT_FALSE(layer.empty());
  EXPECT_EQ(layer.getTarget(0), material);
  EXPECT_EQ(material.sources(), std::vector<WorkspaceObject>{construction});
  ASSERT_EQ(recorder.relations.size(), 1u);
  EXPECT_TRUE(construction.pushExtensibleGroup({"No Such Material"}).empty());
  construction.pushExtensibleGroup({toString(material.handle())});
  EXPECT_EQ(material.numSources(), 1u);  // one source, two fields
  construction.popExtensibleGroup();
  // The popped layer was one of two fields pointing at the material. The source entry has to last
  // until the remaining field goes too, which the clearing below does.
  EXPECT_EQ(material.numSources(), 1u);
  construction.clearExtensibleGroups();
  EXPECT_EQ(material.numSources(), 0u);
  EXPECT_EQ(construction.numExtensibleGroups(), 0u);
}

TEST_F(WorkspaceObjectTest, settingAFieldPastTheEndGrowsByWholeGroups) {
  // With 11 fixed fields this is field 15. Groups cover 11 to 13 and 14 to 16, so two whole groups
  // are made and the value lands in the second, at position 1.
  EXPECT_TRUE(surface.setString(surface.numNonextensibleFields() + 4, "3"));
  EXPECT_EQ(surface.numExtensibleGroups(), 2u);
  EXPECT_EQ(surface.getExtensibleGroup(1).getString(1), "3");
}

TEST_F(WorkspaceObjectTest, nameOrdersSortIgnoringCase) {
  auto b = addNew(workspace, IddObjectType::VT_Space);
  auto c = addNew(workspace, IddObjectType::VT_Space);
  space.setName("beta");
  b.setName("Alpha");
  c.setName("Gamma");
  std::vector<WorkspaceObject> objects{space, b, c};
  std::sort(objects.begin(), objects.end(), WorkspaceObjectNameLess());
  // Plain byte order would put "beta" last, after "Gamma", because capitals sort before small
  // letters; ignoring case it goes between the other two.
  EXPECT_EQ(objects, (std::vector<WorkspaceObject>{b, space, c}));
  std::sort(objects.begin(), objects.end(), WorkspaceObjectNameGreater());
  EXPECT_EQ(objects, (std::vector<WorkspaceObject>{c, space, b}));
}

// Sorting with names read once gives the comparators' order, ties of equal
// names and names equal but for case included.
TEST_F(WorkspaceObjectTest, sortingByNameFollowsTheNameOrders) {
  std::vector<WorkspaceObject> objects{space};
  space.setName("beta");
  // "Beta" and the second "same" clash within their kinds and become "Beta 1" and "same 1", while
  // "beta" and "Same" each occur in two kinds as real ties. The other names bring in characters
  // without case, bytes above 127 and a name that begins another.
  const std::pair<IddObjectType::domain, const char*> named[] = {
    {IddObjectType::VT_Space, "Beta"},          {IddObjectType::VT_Space, "a["},
    {IddObjectType::VT_Space, "A_"},            {IddObjectType::VT_Space, "Zeta \xc3\xa9"},
    {IddObjectType::VT_ThermalZone, "beta"},    {IddObjectType::VT_ThermalZone, "Same"},
    {IddObjectType::VT_BuildingStory, "Same"},  {IddObjectType::VT_BuildingStory, "same"},
    {IddObjectType::VT_BuildingStory, "Zeta"},
  };
  for (const auto& [type, name] : named) {
    // A name taken within a kind gets a number; across kinds it repeats.
    objects.push_back(addNew(workspace, IddObjectType(type)));
    objects.back().setName(name);
  }
  std::vector<WorkspaceObject> expected = objects;
  std::sort(expected.begin(), expected.end(), WorkspaceObjectNameLess());
  std::vector<WorkspaceObject> sorted = objects;
  sortByName(sorted);
  EXPECT_EQ(sorted, expected);
  // expected enters this sort already ascending, while sorted starts again from the unsorted list,
  // so a match does not come from a shared starting order.
  std::sort(expected.begin(), expected.end(), WorkspaceObjectNameGreater());
  sorted = objects;
  sortByName(sorted, true);
  EXPECT_EQ(sorted, expected);
}

TEST_F(WorkspaceObjectTest, castsAcceptAnyObject) {
  // Copying to the base type leaves it the same object underneath: the cast back compares equal to
  // space.
  const IdfObject asIdf = space;
  EXPECT_TRUE(asIdf.optionalCast<WorkspaceObject>());
  EXPECT_EQ(asIdf.cast<WorkspaceObject>(), space);
}
