/*
 * Checks how sets of objects enter a store and how the store then numbers, links and finds them.
 * They come as raw records with their own handles, as free objects copied or handed over by move,
 * as copies inserted from a store, or from IDF text by way of an IdfFile. Pointers are settled
 * over the whole set, so an object may point at one that comes after it. Records keep their
 * handles, copies get new ones, and a handed-over object may join as itself, which the tests
 * detect by comparing implementation addresses. Stores hold links both ways, so many tests check
 * getTarget and sources together.
 */
#include "StoreFixture.hpp"

#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/VT_Space_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_ThermalZone_FieldEnums.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>

using namespace vantora;
using vantora::test::addNew;

namespace {

// Builds a space in its stored form: handle text in field 0 and, for the pointer, the handle of
// the zone and not its name. The vector ends at the pointer field, and the fields between name and
// pointer stay empty.
std::vector<std::string> spaceRecord(const Handle& handle, const std::string& name, const std::string& zone) {
  std::vector<std::string> fields(VT_SpaceFields::ThermalZoneName + 1);
  fields[0] = toString(handle);
  fields[VT_SpaceFields::Name] = name;
  fields[VT_SpaceFields::ThermalZoneName] = zone;
  return fields;
}

// Gives just handle and name. A record may stop early like this; the fields after the name, such
// as the multiplier, are left out.
std::vector<std::string> zoneRecord(const Handle& handle, const std::string& name) {
  return {toString(handle), name};
}

}  // namespace

TEST(WorkspaceTest, loadsRecordsWithForwardPointersAndKeepsTheirHandles) {
  Workspace workspace;
  const Handle zoneHandle = createUUID();
  const Handle spaceHandle = createUUID();
  int added = 0;
  // Connected before the load so that it sees each object join; the count must reach one per
  // record.
  workspace.getImpl()->addWorkspaceObjectPtr.connect(
    [&](std::shared_ptr<detail::WorkspaceObject_Impl>, IddObjectType, UUID) { ++added; });

  std::string error;
  // The space comes first although its zone is not in the store yet, so pointers cannot be settled
  // record by record: the whole set has to be known.
  const auto objects = workspace.addObjectsFromRecords(
    {{IddObjectType::VT_Space, spaceRecord(spaceHandle, "Office", toString(zoneHandle))},
     {IddObjectType::VT_ThermalZone, zoneRecord(zoneHandle, "Zone A")}},
    &error);
  ASSERT_EQ(objects.size(), 2u) << error;
  EXPECT_EQ(added, 2);
  EXPECT_EQ(objects[0].handle(), spaceHandle);
  EXPECT_EQ(objects[0].getTarget(VT_SpaceFields::ThermalZoneName)->handle(), zoneHandle);
  EXPECT_EQ(objects[1].sources(), std::vector<WorkspaceObject>{objects[0]});
  EXPECT_EQ(workspace.getObjectsByName("office").size(), 1u);
}

TEST(WorkspaceTest, refusesBrokenRecordsWhole) {
  const Handle handle = createUUID();
  // In the case with a handle used twice the first record is sound by itself, yet the store must
  // end up empty. A refusal takes back the whole set and not just the faulty record.
  const std::vector<std::pair<std::string, std::vector<WorkspaceObjectRecord>>> cases = {
    {"no handle", {{IddObjectType::VT_ThermalZone, {"", "Zone"}}}},
    {"bad handle", {{IddObjectType::VT_ThermalZone, {"zone", "Zone"}}}},
    {"handle twice",
     {{IddObjectType::VT_ThermalZone, zoneRecord(handle, "A")}, {IddObjectType::VT_ThermalZone, zoneRecord(handle, "B")}}},
    {"too many fields", {{IddObjectType::VT_Version, {toString(createUUID()), "1.5.0", "", "extra"}}}},
    {"type of another dictionary", {{IddObjectType(25), {"Winter"}}}},
  };
  for (const auto& [what, records] : cases) {
    // A fresh store for each case, so that a count of zero shows nothing slipped in from this very
    // set.
    Workspace workspace;
    std::string error;
    EXPECT_TRUE(workspace.addObjectsFromRecords(records, &error).empty()) << what;
    EXPECT_FALSE(error.empty()) << what;
    EXPECT_EQ(workspace.numObjects(), 0u) << what;
  }
}

// Handles are checked all at once; the earliest fault is still the one told.
TEST(WorkspaceTest, tellsTheFirstFaultOfRefusedRecords) {
  const Handle a = createUUID();
  const Handle b = createUUID();
  // The texts are beginnings of the expected messages, and objects are counted from 1. In the
  // first case the repeated handle at 2 comes before the bad type at 3; in the second the bad type
  // comes first. In the third, a is the first handle used but b is the first one repeated, at 3
  // against 4, so b is named.
  const std::vector<std::pair<std::vector<WorkspaceObjectRecord>, std::string>> cases = {
    {{{IddObjectType::VT_ThermalZone, zoneRecord(a, "A")},
      {IddObjectType::VT_ThermalZone, zoneRecord(a, "B")},
      {IddObjectType(25), {"Winter"}}},
     "object 2: the handle " + toString(a) + " is used twice"},
    {{{IddObjectType::VT_ThermalZone, zoneRecord(a, "A")},
      {IddObjectType(25), {"Winter"}},
      {IddObjectType::VT_ThermalZone, zoneRecord(a, "B")}},
     "object 2: the type"},
    {{{IddObjectType::VT_ThermalZone, zoneRecord(a, "A")},
      {IddObjectType::VT_ThermalZone, zoneRecord(b, "B")},
      {IddObjectType::VT_ThermalZone, zoneRecord(b, "C")},
      {IddObjectType::VT_ThermalZone, zoneRecord(a, "D")}},
     "object 3: the handle " + toString(b) + " is used twice"},
  };
  for (const auto& [records, words] : cases) {
    Workspace workspace;
    std::string error;
    EXPECT_TRUE(workspace.addObjectsFromRecords(records, &error).empty()) << words;
    // rfind with position 0 can match only at the very start, so this asks whether the message
    // begins with the words.
    EXPECT_EQ(error.rfind(words, 0), 0u) << error;
    EXPECT_EQ(workspace.numObjects(), 0u) << words;
  }
}

TEST(WorkspaceTest, emptiesPointersToMissingRecords) {
  Workspace workspace;
  // The pointer holds a new handle that no object has. Unlike a fault in an object's own handle,
  // this does not refuse the record: the space loads and just loses the link.
  const auto objects = workspace.addObjectsFromRecords(
    {{IddObjectType::VT_Space, spaceRecord(createUUID(), "Office", toString(createUUID()))}});
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_TRUE(objects[0].isEmpty(VT_SpaceFields::ThermalZoneName));
}

TEST(WorkspaceTest, emptiesPointersToObjectsOfAKindTheFieldDoesNotTake) {
  Workspace workspace;
  const Handle otherSpace = createUUID();
  // The target does exist in the set, so finding the handle is not enough; its kind has to be
  // checked once all records are known. A rejected link must leave no source entry on the other
  // space either.
  const auto objects = workspace.addObjectsFromRecords(
    {{IddObjectType::VT_Space, spaceRecord(createUUID(), "Office", toString(otherSpace))},
     {IddObjectType::VT_Space, spaceRecord(otherSpace, "Store", "")}});
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_TRUE(objects[0].isEmpty(VT_SpaceFields::ThermalZoneName)) << "a space is no thermal zone";
  EXPECT_TRUE(objects[1].sources().empty());
}

TEST(WorkspaceTest, addsFreeObjectsResolvingNamesWithinTheSet) {
  Workspace workspace;
  auto existing = addNew(workspace, IddObjectType::VT_ThermalZone);
  existing.setName("Zone A");

  IdfObject zone(IddObjectType::VT_ThermalZone);
  zone.setName("Zone A");
  IdfObject space(IddObjectType::VT_Space);
  space.setName("Office");
  // A free object has no store to look the name up in, so it accepts the text as it is. The name
  // is resolved when the object joins.
  ASSERT_TRUE(space.setString(VT_SpaceFields::ThermalZoneName, "Zone A"));

  // The list is made of copies and the caller keeps both objects, so what joins are new objects
  // with new handles.
  const auto added = workspace.addObjects({space, zone});
  ASSERT_EQ(added.size(), 2u);
  // The new zone clashes with the old one and is renumbered; the space still
  // points at the zone of its own set.
  EXPECT_EQ(added[1].nameString(), "Zone A 1");
  // When this pointer is resolved, "Zone A" could mean the old zone or the new one, which by then
  // is called "Zone A 1". Names are matched within the set first, by the name the member came
  // with.
  EXPECT_EQ(added[0].getTarget(VT_SpaceFields::ThermalZoneName), added[1]);
  EXPECT_NE(added[0].handle(), space.handle());

  IdfObject unnamed(IddObjectType::VT_Space);
  // The name is required, so the store supplies one from the type. "Office" does not use up a
  // number, which leaves "Space 1" free.
  EXPECT_EQ(workspace.addObject(unnamed)->nameString(), "Space 1");
}

TEST(WorkspaceTest, insertedCopiesFollowEachOther) {
  Workspace source;
  auto zone = addNew(source, IddObjectType::VT_ThermalZone);
  auto story = addNew(source, IddObjectType::VT_BuildingStory);
  auto space = addNew(source, IddObjectType::VT_Space);
  space.setPointer(VT_SpaceFields::ThermalZoneName, zone.handle());
  space.setPointer(VT_SpaceFields::BuildingStoryName, story.handle());

  Workspace target;
  addNew(target, IddObjectType::VT_Space);  // takes "Space 1"
  // The space is listed before its zone, and its pointer still has to move from the original zone
  // to the copy made in the same call.
  const auto copies = target.insertObjects({space, zone});
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].nameString(), "Space 1 1");
  EXPECT_EQ(copies[0].getTarget(VT_SpaceFields::ThermalZoneName), copies[1]);
  // The story was not copied and is not in the target store.
  EXPECT_TRUE(copies[0].isEmpty(VT_SpaceFields::BuildingStoryName));

  // Copies into the same store keep pointers to objects outside the set.
  const auto sameStore = source.insertObjects({space});
  ASSERT_EQ(sameStore.size(), 1u);
  EXPECT_EQ(sameStore[0].getTarget(VT_SpaceFields::BuildingStoryName), story);
  EXPECT_EQ(story.numSources(), 2u);
}

TEST(WorkspaceTest, looseStoreTakesAnyValueButResolvesPointers) {
  // At this level values are not checked against the field and names may repeat. Pointers are the
  // exception, because a link needs a real object at its other end.
  Workspace workspace(StrictnessLevel::None, IddFileType::Vantora);
  auto space = addNew(workspace, IddObjectType::VT_Space);
  EXPECT_TRUE(space.setString(VT_SpaceFields::XOrigin, "north"));
  EXPECT_FALSE(space.setString(VT_SpaceFields::ThermalZoneName, "nowhere"));
  auto twin = addNew(workspace, IddObjectType::VT_Space);
  // In a store of the default strictness this would come back with a number added.
  EXPECT_EQ(twin.setName(space.nameString()), space.nameString());
}

TEST(WorkspaceTest, findsObjectsByReference) {
  Workspace workspace;
  auto material = addNew(workspace, IddObjectType::VT_Material);
  auto glazing = addNew(workspace, IddObjectType::VT_WindowMaterial_Glazing);
  addNew(workspace, IddObjectType::VT_Construction);
  // A reference list can span several types: both kinds of material are found, in the order they
  // were added, and the construction is not.
  EXPECT_EQ(workspace.getObjectsByReference("MaterialNames"), (std::vector<WorkspaceObject>{material, glazing}));
  EXPECT_EQ(workspace.getObjectByTypeAndName(IddObjectType::VT_Material, material.nameString()), material);
  // Type and name have to match in the same object. The name exists in the store, but it belongs
  // to a material.
  EXPECT_FALSE(workspace.getObjectByTypeAndName(IddObjectType::VT_Construction, material.nameString()));
}

TEST(WorkspaceTest, readsIdfTextIntoAStore) {
  // The text carries no handle, so the first value of each object is its name. Between "Office"
  // and "Zone A" stand eight values, blank or 0, which put the zone's name in its proper field.
  std::istringstream text(R"(
! a comment line
VT:ThermalZone,
  Zone A,      !- Name
  2;           !- Multiplier

VT:Space,
  Office,                  !- Name
  , , , 0, 0, 0, 0, ,
  Zone A;                  !- Thermal Zone Name

VT:Unknown, x;
)");
  const auto file = IdfFile::load(text, IddFileType::Vantora);
  ASSERT_TRUE(file);
  // The object of unknown type is dropped and the file still loads; one strange entry does not
  // spoil the rest.
  ASSERT_EQ(file->objects().size(), 2u);
  EXPECT_EQ(file->objects()[0].getInt(VT_ThermalZoneFields::Multiplier), 2);

  // Building the store turns the zone's name in the text into a link, and the getter below reads
  // the name back through it.
  Workspace workspace(*file);
  auto spaces = workspace.getObjectsByType(IddObjectType::VT_Space);
  ASSERT_EQ(spaces.size(), 1u);
  EXPECT_EQ(spaces[0].getString(VT_SpaceFields::ThermalZoneName), "Zone A");

  std::ostringstream printed;
  file->print(printed);
  EXPECT_NE(printed.str().find("VT:Space,\n  Office,  !- Name\n"), std::string::npos);
}

// An object streams as the IDF text of its own: pointers by target name and no
// handle, so the text reads back into another store as the same object.
TEST(WorkspaceTest, anObjectStreamsAsIdfTextThatReadsBack) {
  Workspace workspace;
  WorkspaceObject zone = addNew(workspace, IddObjectType::VT_ThermalZone);
  WorkspaceObject space = addNew(workspace, IddObjectType::VT_Space);
  ASSERT_TRUE(zone.setName("Zone A"));
  ASSERT_TRUE(space.setName("Office"));
  ASSERT_TRUE(space.setPointer(VT_SpaceFields::ThermalZoneName, zone.handle()));

  std::ostringstream text;
  // The zone goes first, so it is object 0 when read back and the space is object 1.
  text << zone << "\n" << space;
  EXPECT_NE(text.str().find("\nVT:Space,\n  Office,  !- Name\n"), std::string::npos);
  EXPECT_EQ(text.str().find(toString(space.handle())), std::string::npos);
  EXPECT_EQ(text.str().find(toString(zone.handle())), std::string::npos);

  std::istringstream input(text.str());
  const auto file = IdfFile::load(input, IddFileType::Vantora);
  ASSERT_TRUE(file);
  ASSERT_EQ(file->objects().size(), 2u);
  const IdfObject& readSpace = file->objects()[1];
  EXPECT_EQ(readSpace.iddObjectType(), IddObjectType(IddObjectType::VT_Space));
  EXPECT_EQ(readSpace.nameString(), "Office");
  EXPECT_EQ(readSpace.getString(VT_SpaceFields::ThermalZoneName), space.getString(VT_SpaceFields::ThermalZoneName));

  std::ostringstream printed;
  file->print(printed);
  // Reading and printing again gives the same text but for one closing line break, so the format
  // loses nothing of these two objects on a round trip.
  EXPECT_EQ(printed.str(), text.str() + "\n");
}

// Objects handed over join the store as themselves where nobody could tell
// them from a copy; anyone who still holds, hears or had one gets a copy.
TEST(WorkspaceTest, handedOverObjectsJoinAsThemselvesOnlyWhereNobodyCouldTell) {
  struct Case
  {
    const char* what;
    // Hands the zone over (with the space after it) and says who else keeps it.
    std::function<std::vector<IdfObject>(IdfObject zone, IdfObject space, std::vector<IdfObject>& keep,
                                          Nano::ConnectionId& listener)>
      handOver;
    // Concerns the zone alone: true if the same implementation, with its handle, must turn up in
    // the store. The space is expected to join as itself in each case.
    bool takenOver;
  };
  const std::vector<Case> cases = {
    {"only the set holds it",
     [](IdfObject zone, IdfObject space, auto&, auto&) { return std::vector<IdfObject>{zone, space}; }, true},
    {"the caller keeps it",
     [](IdfObject zone, IdfObject space, auto& keep, auto&) {
       // A second reference that outlives the call. Had the store taken the zone over, the
       // caller's free object would have become a stored one without warning.
       keep.push_back(zone);
       return std::vector<IdfObject>{zone, space};
     },
     false},
    {"someone listens to it",
     [](IdfObject zone, IdfObject space, auto&, auto& listener) {
       // Whoever connected expects news of the free object, so the connection alone has to be
       // enough to get a copy made, even with no other holder left.
       listener = zone.getImpl()->onChange.connect([] {});
       return std::vector<IdfObject>{zone, space};
     },
     false},
    {"it was in a store before",
     [](IdfObject zone, IdfObject space, auto&, auto&) {
       Workspace other;
       auto added = other.addObject(zone);
       // Only what the removal answers holds the removed object.
       zone = IdfObject(IddObjectType::VT_ThermalZone);
       auto removed = other.removeObjects({added->handle()});
       // The optional holds a reference as well. With it dropped, another holder cannot be the
       // reason for the copy, and what remains is the zone's past in a store.
       added.reset();
       removed.push_back(space);
       return removed;
     },
     false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Workspace workspace;
    std::vector<Handle> announced;
    workspace.getImpl()->addWorkspaceObjectPtr.connect(
      [&](std::shared_ptr<detail::WorkspaceObject_Impl>, IddObjectType, UUID handle) { announced.push_back(handle); });

    IdfObject zone(IddObjectType::VT_ThermalZone);
    ASSERT_TRUE(zone.setName("Zone A"));
    ASSERT_TRUE(zone.setInt(VT_ThermalZoneFields::Multiplier, 3));
    // The comments and the multiplier give a copy something to lose; a copy of just the name would
    // pass a weaker check.
    zone.setComment("! the core");
    ASSERT_TRUE(zone.setFieldComment(VT_ThermalZoneFields::Multiplier, "! three floors"));
    IdfObject space(IddObjectType::VT_Space);
    ASSERT_TRUE(space.setName("Office"));
    ASSERT_TRUE(space.setString(VT_SpaceFields::ThermalZoneName, "Zone A"));

    std::vector<IdfObject> keep;
    Nano::ConnectionId listener = 0;
    std::vector<IdfObject> set = c.handOver(zone, space, keep, listener);
    // Raw pointers serve as identities and are not followed. Keeping the shared pointers would add
    // a holder, and the first case would then get a copy too.
    const detail::WorkspaceObject_Impl* zoneImpl = set.front().getImpl().get();
    const detail::WorkspaceObject_Impl* spaceImpl = space.getImpl().get();
    // Handle and fields are saved now because the set is about to be moved away.
    const Handle zoneHandle = set.front().handle();
    const std::vector<std::string> zoneFields = set.front().storedFields();
    // Replacing both locals lets go of their references. Otherwise this test would itself be
    // another holder, and no object could be taken over.
    zone = IdfObject(IddObjectType::VT_ThermalZone);
    space = IdfObject(IddObjectType::VT_Space);

    const auto added = workspace.addObjects(std::move(set));
    ASSERT_EQ(added.size(), 2u);
    // One comparison serves both outcomes: the addresses must agree where the case says so and
    // differ where it does not.
    EXPECT_EQ(added[0].getImpl().get() == zoneImpl, c.takenOver);
    EXPECT_EQ(added[0].handle() == zoneHandle, c.takenOver);
    if (c.takenOver) {
      EXPECT_EQ(added[0].storedFields(), zoneFields);
    }
    // Taken over or copied, the zone reads the same.
    EXPECT_EQ(added[0].nameString(), "Zone A");
    EXPECT_EQ(added[0].getInt(VT_ThermalZoneFields::Multiplier), 3);
    EXPECT_EQ(added[0].comment(), "! the core");
    EXPECT_EQ(added[0].fieldComment(VT_ThermalZoneFields::Multiplier), "! three floors");
    // The space always joined as itself, and its pointer found the zone of its set.
    EXPECT_EQ(added[1].getImpl().get(), spaceImpl);
    EXPECT_EQ(added[1].getTarget(VT_SpaceFields::ThermalZoneName), added[0]);
    EXPECT_EQ(added[0].sources(), std::vector<WorkspaceObject>{added[1]});
    // Listeners hear of the objects in the order of the set and under their final handles, which
    // for a copied zone is the new one.
    EXPECT_EQ(announced, (std::vector<Handle>{added[0].handle(), added[1].handle()}));
    EXPECT_EQ(workspace.getObject(added[0].handle()), added[0]);
    // Whoever kept the free object still has it, free and unchanged.
    for (const auto& kept : keep) {
      EXPECT_NE(kept, added[0]);
      EXPECT_EQ(kept.handle(), zoneHandle);
      EXPECT_EQ(kept.storedFields(), zoneFields);
    }
  }
}

// The same object twice in a set joins as two copies.
TEST(WorkspaceTest, anObjectHandedOverTwiceJoinsAsTwoCopies) {
  Workspace workspace;
  IdfObject zone(IddObjectType::VT_ThermalZone);
  ASSERT_TRUE(zone.setName("Zone A"));
  const Handle handle = zone.handle();
  // Two entries that share one implementation. It cannot be in the store under two places, so
  // neither entry may take it over.
  std::vector<IdfObject> set{zone, zone};
  // Releases the outside reference, so that the repeat within the set is the sole reason left for
  // copying.
  zone = IdfObject(IddObjectType::VT_ThermalZone);
  const auto added = workspace.addObjects(std::move(set));
  ASSERT_EQ(added.size(), 2u);
  // Neither copy inherits the handle, not even the first.
  EXPECT_NE(added[0].handle(), handle);
  EXPECT_NE(added[1].handle(), handle);
  EXPECT_NE(added[0], added[1]);
  EXPECT_EQ(added[1].nameString(), "Zone A 1");
}

// A set the store refuses whole stays with the caller, so it can add the
// objects one by one.
TEST(WorkspaceTest, aRefusedSetHandedOverStaysWithTheCaller) {
  Workspace workspace;
  IdfObject zone(IddObjectType::VT_ThermalZone);
  ASSERT_TRUE(zone.setName("Zone A"));
  const Handle handle = zone.handle();
  // An engine type has no place in a model store.
  std::vector<IdfObject> set{zone, IdfObject(IddObjectType::Zone)};
  zone = IdfObject(IddObjectType::VT_ThermalZone);
  EXPECT_TRUE(workspace.addObjects(std::move(set)).empty());
  // std::move only allows the callee to take the contents. The store must decide on the whole set
  // before it empties anything, and this use after the move relies on that.
  ASSERT_EQ(set.size(), 2u);
  EXPECT_EQ(set[0].handle(), handle);
  EXPECT_EQ(set[0].nameString(), "Zone A");
  EXPECT_EQ(set[1].iddObjectType(), IddObjectType(IddObjectType::Zone));
  EXPECT_EQ(workspace.numObjects(), 0u);
  EXPECT_TRUE(workspace.addObject(set[0]));
}

// A handle kept past its store stands for nothing; the store's own objects
// go with it.
TEST(WorkspaceTest, objectsHeldPastTheStoreAreLeftBlank) {
  std::optional<WorkspaceObject> kept;
  // A weak pointer watches the space without keeping it alive, so it can show whether anything
  // else still does.
  std::weak_ptr<detail::WorkspaceObject_Impl> spaceAlone;
  {
    Workspace workspace;
    auto zone = addNew(workspace, IddObjectType::VT_ThermalZone);
    auto space = addNew(workspace, IddObjectType::VT_Space);
    ASSERT_TRUE(space.setPointer(VT_SpaceFields::ThermalZoneName, zone.handle()));
    // Keeps the zone alive beyond the closing brace, while the store and the space have no holder
    // outside the block.
    kept = zone;
    spaceAlone = space.getImpl();
  }
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->handle().isNull());
  EXPECT_FALSE(kept->getImpl()->workspace());
  // The space pointed at this zone, so the source entry has to be cleared too; otherwise the kept
  // zone would refer to an object that is gone.
  EXPECT_EQ(kept->getImpl()->numSources(), 0u);
  // The space was linked to a zone that is still held, yet it is destroyed. Links between objects
  // must therefore not own their other end.
  EXPECT_TRUE(spaceAlone.expired());
}

namespace {

// A free object made around a given implementation, as the bulk paths make them.
class FreeObject : public IdfObject
{
 public:
  // Passes a ready-made implementation through to the base. Putting the result into a vector of
  // IdfObject cuts it down to that base, which loses nothing, as this class adds no data.
  explicit FreeObject(std::shared_ptr<detail::WorkspaceObject_Impl> impl) : IdfObject(std::move(impl)) {}
};

}  // namespace

// Two objects handed over with one handle: the first keeps it and a pointer
// holding it follows the first; the second joins under a new one.
TEST(WorkspaceTest, objectsHandedOverWithOneHandleJoinUnderTwo) {
  Workspace workspace;
  const Handle handle = createUUID();
  // Copied out of the factory, since both zones below are built from the same type description.
  const IddObject zoneType = *IddFactory::instance().getObject(IddObjectType::VT_ThermalZone);
  std::vector<IdfObject> set;
  // The handle is passed separately and field 0 stays blank. The handle was chosen beforehand,
  // which allows two objects to come with the same one.
  set.push_back(FreeObject(std::make_shared<detail::WorkspaceObject_Impl>(
    zoneType, std::vector<std::string>{"", "Zone A"}, handle)));
  set.push_back(FreeObject(std::make_shared<detail::WorkspaceObject_Impl>(
    zoneType, std::vector<std::string>{"", "Zone B"}, handle)));
  IdfObject space(IddObjectType::VT_Space);
  // Sets the pointer by handle, not by name, so that which zone it means depends purely on who
  // keeps that handle.
  ASSERT_TRUE(space.setString(VT_SpaceFields::ThermalZoneName, toString(handle)));
  set.push_back(space);
  space = IdfObject(IddObjectType::VT_Space);

  const auto added = workspace.addObjects(std::move(set));
  ASSERT_EQ(added.size(), 3u);
  EXPECT_EQ(added[0].handle(), handle);
  EXPECT_NE(added[1].handle(), handle);
  EXPECT_FALSE(added[1].handle().isNull());
  // A handle is kept in two places, in the object and as text in field 0. Giving the second zone a
  // new one has to update both.
  EXPECT_EQ(added[1].storedFields().front(), toString(added[1].handle()));
  EXPECT_EQ(workspace.getObject(added[1].handle()), added[1]);
  // The handle was ambiguous within the set; the zone that kept it is the one the link goes to.
  EXPECT_EQ(added[2].getTarget(VT_SpaceFields::ThermalZoneName), added[0]);
  EXPECT_EQ(workspace.numObjects(), 3u);
}

// Names within one handed-over set: a name that the store, another member
// or an earlier member's new name has is taken; the first member a pointer
// can take wins, ignoring case, whatever else shares its name.
TEST(WorkspaceTest, namesWithinAnAddedSetStayUnique) {
  struct Case
  {
    std::vector<std::string> storeNames;
    std::vector<std::string> zoneNames;  // "" leaves the required name to the store
    std::vector<std::string> expected;
  };
  // Members are named in order. With X, X and "X 1", the second takes "X 1", so the third finds
  // its own name gone and becomes "X 1 1". Likewise the blank name is filled with "Thermal Zone 1"
  // before the member that asked for it has its turn. Clashes ignore case, but the asked-for
  // spelling is kept, as in "a 1".
  const std::vector<Case> cases = {
    {{}, {"X", "X", "X 1"}, {"X", "X 1", "X 1 1"}},
    {{}, {"Zone", "ZONE"}, {"Zone", "ZONE 1"}},
    {{}, {"", "Thermal Zone 1"}, {"Thermal Zone 1", "Thermal Zone 1 1"}},
    {{}, {"A", "B", "a"}, {"A", "B", "a 1"}},
    {{}, {"A", "B", "C"}, {"A", "B", "C"}},
    // Fewer names in the store than in the set, and more.
    {{"A"}, {"a", "B"}, {"a 1", "B"}},
    {{"A", "B", "C"}, {"b"}, {"b 1"}},
    {{"A", "B", "C"}, {"D", "c"}, {"D", "c 1"}},
  };
  for (const auto& c : cases) {
    Workspace workspace;
    for (const auto& name : c.storeNames) {
      addNew(workspace, IddObjectType::VT_ThermalZone).setName(name);
    }
    std::vector<IdfObject> set;
    for (const auto& name : c.zoneNames) {
      IdfObject zone(IddObjectType::VT_ThermalZone);
      // Calling setName with an empty string would test something else; the name field is simply
      // left untouched for the store to fill.
      if (!name.empty()) {
        zone.setName(name);
      }
      set.push_back(zone);
    }
    const auto added = workspace.addObjects(std::move(set));
    ASSERT_EQ(added.size(), c.expected.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
      EXPECT_EQ(added[i].nameString(), c.expected[i]) << c.zoneNames[i];
      // The lookup ignores case and covers the whole store, so a single hit shows that no older
      // object or other member shares the name.
      EXPECT_EQ(workspace.getObjectsByName(c.expected[i]).size(), 1u) << c.expected[i];
    }
  }
}

TEST(WorkspaceTest, pointersOfAnAddedSetFollowTheFirstMemberTheyMayName) {
  Workspace workspace;
  std::vector<IdfObject> set;
  IdfObject space(IddObjectType::VT_Space);
  space.setName("Core");
  // A third spelling, equal to both zones' names and to the space's own name when case is ignored.
  ASSERT_TRUE(space.setString(VT_SpaceFields::ThermalZoneName, "CORE"));
  set.push_back(space);
  for (const char* name : {"core", "Core"}) {
    IdfObject zone(IddObjectType::VT_ThermalZone);
    zone.setName(name);
    set.push_back(zone);
  }
  const auto added = workspace.addObjects(std::move(set));
  ASSERT_EQ(added.size(), 3u);
  // The space keeps its name beside a zone of that name: they are told apart by kind.
  EXPECT_EQ(added[0].nameString(), "Core");
  EXPECT_EQ(added[1].nameString(), "core");
  EXPECT_EQ(added[2].nameString(), "Core 1");
  // The space itself is the first member called "Core", but it is no zone and is passed over. Of
  // the two zones the first in the set wins, even though the second also came as "Core" before it
  // was renumbered.
  EXPECT_EQ(added[0].getTarget(VT_SpaceFields::ThermalZoneName), added[1]);
  EXPECT_EQ(added[1].sources(), std::vector<WorkspaceObject>{added[0]});
  EXPECT_TRUE(added[2].sources().empty());
}
