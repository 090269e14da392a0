/*
 * Drives a handle table through insertions and removals next to a std::map that gets the same
 * changes, and compares the two as it goes. Then it works through whole stores: objects removed,
 * added again or cloned must be found under exactly the handles they have now, and pointers
 * between them must still lead to the right object. The last two tests write extensible groups in
 * one call and compare the stored fields with expected texts. The helpers in the first unnamed
 * namespace serve the table test, while GroupCase serves the two group tests.
 */
#include "StoreFixture.hpp"

#include <roriruveru/model/idd/VT_Space_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Surface_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_ThermalZone_FieldEnums.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <cctype>
#include <map>
#include <random>
#include <vector>

using namespace vantora;
using vantora::test::addNew;

namespace {

using detail::HandleIndex;
using detail::ImplPtr;

// The IdfObject is a temporary that dies with the return statement, so from then on the returned
// pointer is what keeps the object alive.
ImplPtr freeZone() {
  return IdfObject(IddObjectType::VT_ThermalZone).getImpl();
}

// Every handle the reference knows is found, as the same object, and the
// removed ones are not.
void expectSameAs(const HandleIndex& index, const std::map<Handle, ImplPtr>& reference,
                  const std::vector<Handle>& removed) {
  // Equal sizes rule out surplus entries, which the lookups of known handles below would not
  // notice.
  EXPECT_EQ(index.size(), reference.size());
  for (const auto& [handle, object] : reference) {
    // Compares addresses, so an equal copy under the same handle would fail. ASSERT leaves only
    // this helper; the calling test carries on.
    ASSERT_EQ(index.get(handle), object.get());
  }
  for (const auto& handle : removed) {
    // A handle that the reference holds again is not expected to be absent, so it is skipped.
    if (reference.count(handle) == 0) {
      ASSERT_FALSE(index.contains(handle));
    }
  }
}

}  // namespace

TEST(HandleIndexTest, findsWhatIsLeftAfterAnyMixOfInsertionsAndRemovals) {
  // Small tables wrap their probe runs around the end, and removals shift
  // runs back across it: both faults lose objects silently.
  struct Case
  {
    const char* what;
    std::size_t reserved;
    std::size_t steps;
    // Compared with a draw from 0 to 3: 1 removes on about a quarter of the steps, 2 on about
    // half. With 3000 steps and 1, roughly 2250 insertions and 750 removals leave some 1500
    // objects; with 2 the size drifts near its start.
    int removeOneIn;  // out of four
  };
  const std::vector<Case> cases = {
    {"grows from empty", 0, 3000, 1},
    {"stays tiny and churns", 0, 2000, 2},
    {"removes about as much as it adds", 8, 4000, 2},
    {"reserved up front", 5000, 5000, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HandleIndex index;
    // Runs for the cases with 0 as well, so reserving nothing on an empty index has to be
    // harmless.
    index.reserve(c.reserved);
    std::map<Handle, ImplPtr> reference;
    std::vector<Handle> removed;
    // The fixed seed gives every case the same sequence of draws on each run.
    std::mt19937 random(7);
    for (std::size_t step = 0; step < c.steps; ++step) {
      // The emptiness test comes first because the pick below takes a remainder by the reference's
      // size, which must not be zero. An empty reference therefore forces an insertion.
      if (!reference.empty() && static_cast<int>(random() % 4) < c.removeOneIn) {
        auto it = reference.begin();
        std::advance(it, static_cast<long>(random() % reference.size()));
        EXPECT_TRUE(index.erase(it->first));
        // A second removal of the same handle must report that nothing was there.
        EXPECT_FALSE(index.erase(it->first));
        // The handle is read through the iterator, so it has to be saved before the entry is
        // erased from the reference.
        removed.push_back(it->first);
        reference.erase(it);
      } else {
        auto object = freeZone();
        reference.emplace(object->handle(), object);
        index.insert(object);
      }
      // A full comparison walks everything held and everything removed so far, so it runs only now
      // and then: 3000 steps give 31 of them, at steps 0, 97, 194 and so on to 2910.
      if (step % 97 == 0) {
        expectSameAs(index, reference, removed);
      }
    }
    expectSameAs(index, reference, removed);
    std::size_t taken = 0;
    // Empties the index by handing out its objects. The lookup with at() throws for an object the
    // reference does not know, and the count shows whether any were left behind.
    index.takeAll([&](ImplPtr object) {
      ++taken;
      EXPECT_EQ(reference.at(object->handle()), object);
    });
    EXPECT_EQ(taken, reference.size());
    EXPECT_EQ(index.size(), 0u);
    // Asks for a handle that was present just before, to show that lookups as well as the size
    // were reset. An empty reference has no such handle, so a default one stands in.
    EXPECT_FALSE(index.contains(reference.empty() ? Handle() : reference.begin()->first));
  }
}

// Lookups and removals must cope with an index that has never held anything, and also with one
// that has reserved room but holds no object. The default handle is tried too, since it must not
// count as present.
TEST(HandleIndexTest, anEmptyIndexFindsNothing) {
  HandleIndex index;
  EXPECT_FALSE(index.contains(Handle()));
  EXPECT_FALSE(index.contains(createUUID()));
  EXPECT_FALSE(index.erase(createUUID()));
  index.reserve(10);
  EXPECT_EQ(index.get(createUUID()), nullptr);
  EXPECT_EQ(index.size(), 0u);
}

// Of 1500 zones every third one goes, which leaves 1000 kept and 500 gone. The first 100 removed
// are added again, so the store ends with 1100 objects.
TEST(HandleIndexTest, theStoreFindsObjectsAfterRemovalsAndReadditions) {
  Workspace workspace;
  std::vector<WorkspaceObject> zones;
  for (int i = 0; i < 1500; ++i) {
    zones.push_back(addNew(workspace, IddObjectType::VT_ThermalZone));
  }
  std::vector<Handle> gone;
  std::vector<WorkspaceObject> kept;
  std::vector<IdfObject> removed;
  for (std::size_t i = 0; i < zones.size(); ++i) {
    if (i % 3 != 0) {
      kept.push_back(zones[i]);
      continue;
    }
    gone.push_back(zones[i].handle());
    // Removal returns the objects that left the store. Nothing points at these zones, so each
    // takes only itself along.
    const auto leaving = zones[i].remove();
    ASSERT_EQ(leaving.size(), 1u);
    if (removed.size() < 100) {
      removed.push_back(leaving.front());
    }
  }
  // Removed objects come back as copies under new handles.
  const auto readded = workspace.addObjects(removed);
  // The sizes must agree here, because the total below is computed from the readded list.
  ASSERT_EQ(readded.size(), removed.size());

  EXPECT_EQ(workspace.numObjects(), kept.size() + readded.size());
  for (const auto& handle : gone) {
    EXPECT_FALSE(workspace.getObject(handle)) << toString(handle);
  }
  for (const auto& object : kept) {
    ASSERT_EQ(workspace.getObject(object.handle()), object);
  }
  for (const auto& object : readded) {
    ASSERT_EQ(workspace.getObject(object.handle()), object);
  }
}

TEST(HandleIndexTest, removingObjectsOneByOneWhileWalkingTheListKeepsTheRestFound) {
  Workspace workspace;
  auto zone = addNew(workspace, IddObjectType::VT_ThermalZone);
  for (int i = 0; i < 200; ++i) {
    auto space = addNew(workspace, IddObjectType::VT_Space);
    ASSERT_TRUE(space.setPointer(VT_SpaceFields::ThermalZoneName, zone.handle()));
  }
  // Every other object of a listing taken before any removal goes, the
  // rest stays found and keeps its pointers.
  auto listing = workspace.objects();
  std::vector<WorkspaceObject> kept;
  for (std::size_t i = 0; i < listing.size(); ++i) {
    // The zone joined first and sits at index 0, so it survives. Of the 201 objects the 100 at odd
    // places go, all of them spaces, and 101 stay.
    if (i % 2 == 1) {
      listing[i].remove();
    } else {
      kept.push_back(listing[i]);
    }
  }
  EXPECT_EQ(workspace.numObjects(), kept.size());
  for (const auto& object : kept) {
    ASSERT_EQ(workspace.getObject(object.handle()), object);
  }
  // Every kept object except the zone itself points at it, here 100 spaces. A higher number would
  // mean that removed spaces are still listed as sources.
  EXPECT_EQ(zone.numSources(), kept.size() - 1);
  for (const auto& object : kept) {
    if (object != zone) {
      EXPECT_EQ(object.getTarget(VT_SpaceFields::ThermalZoneName), zone);
    }
  }
}

TEST(HandleIndexTest, clonesFindTheirObjectsByTheirOwnHandles) {
  Workspace workspace;
  auto zone = addNew(workspace, IddObjectType::VT_ThermalZone);
  std::vector<WorkspaceObject> spaces;
  for (int i = 0; i < 300; ++i) {
    spaces.push_back(addNew(workspace, IddObjectType::VT_Space));
    spaces.back().setPointer(VT_SpaceFields::ThermalZoneName, zone.handle());
  }
  // Takes out 75 of the 300 spaces before cloning, so the clone is made from a store that has
  // already seen removals. The zone and 225 spaces remain.
  for (std::size_t i = 0; i < spaces.size(); i += 4) {
    spaces[i].remove();
  }
  for (const bool keepHandles : {true, false}) {
    SCOPED_TRACE(keepHandles ? "keeping handles" : "with new handles");
    const Workspace copy = workspace.clone(keepHandles);
    ASSERT_EQ(copy.numObjects(), workspace.numObjects());
    for (const auto& object : copy.objects()) {
      ASSERT_EQ(copy.getObject(object.handle()), object);
      // The original knows a clone's handle only when handles were kept; with new handles, finding
      // one there would mean that it was reused.
      EXPECT_EQ(workspace.getObject(object.handle()).has_value(), keepHandles);
    }
    const auto copiedZone = copy.getObjectsByType(IddObjectType::VT_ThermalZone).front();
    // Counts the pointers into the clone's own zone, which must come from the 225 copied spaces.
    EXPECT_EQ(copiedZone.numSources(), workspace.numObjects() - 1);
    for (const auto& space : copy.getObjectsByType(IddObjectType::VT_Space)) {
      ASSERT_EQ(space.getTarget(VT_SpaceFields::ThermalZoneName), copiedZone);
    }
  }
}

// Engine input has no handle field: its objects' pointers must still find
// the copies, or a copy of it names nothing.
TEST(HandleIndexTest, clonesOfEngineInputKeepWhatTheirObjectsName) {
  Workspace workspace(StrictnessLevel::Draft, IddFileType::EnergyPlus);
  IdfObject zoneObject(IddObjectType::Zone);
  zoneObject.setName("Office");
  IdfObject leakObject(IddObjectType::ZoneInfiltration_DesignFlowRate);
  leakObject.setName("Leak");
  leakObject.setString(1, "Office");
  // Both objects are added in one call, and the name in the second one's field 1 becomes a pointer
  // to the first.
  const auto added = workspace.addObjects({zoneObject, leakObject});
  ASSERT_EQ(added.size(), 2u);
  for (const bool keepHandles : {true, false}) {
    SCOPED_TRACE(keepHandles ? "keeping handles" : "with new handles");
    Workspace copy = workspace.clone(keepHandles);
    auto zone = copy.getObjectsByType(IddObjectType::Zone).front();
    const auto leak = copy.getObjectsByType(IddObjectType::ZoneInfiltration_DesignFlowRate).front();
    ASSERT_EQ(leak.getTarget(1), zone);
    EXPECT_EQ(workspace.getObject(zone.handle()).has_value(), keepHandles);
    // Renaming the copied zone shows that the copied pointer leads to it: the clone reads the new
    // name, while the original still reads the old one.
    zone.setName("Store");
    EXPECT_EQ(leak.getString(1).value_or(""), "Store");
    EXPECT_EQ(added[1].getString(1).value_or(""), "Office");
  }
}

namespace {

struct GroupCase
{
  const char* what;
  std::vector<std::vector<std::string>> groups;
  bool accepted;
  // After a refused call this is what the previous accepted case left, so the order of the cases
  // matters.
  std::vector<std::string> stored;  // the extensible fields afterwards
};

}  // namespace

TEST(HandleIndexTest, groupsSetAtOnceAreStoredAsOneAtATimeWould) {
  Workspace workspace;
  auto surface = addNew(workspace, IddObjectType::VT_Surface);
  // Normalising drops a leading plus, so "+0.5" is stored as "0.5", while "5e-3" stays as written.
  // Groups hold three fields: {"1"} and {"2", "3"} fill up to 1, empty, empty, 2, 3, empty. The
  // long value must keep all its digits. Both refused cases follow it and expect its fields
  // untouched, even though their first value alone would be valid.
  const std::vector<GroupCase> cases = {
    {"values already in stored form", {{"0", "1.5", "-2"}, {"3", "4", "5e-3"}}, true,
     {"0", "1.5", "-2", "3", "4", "5e-3"}},
    {"values that are normalised", {{"+1", "2", "3"}, {"4", "+0.5", "6"}}, true, {"1", "2", "3", "4", "0.5", "6"}},
    {"short groups are filled with empty fields", {{"1"}, {"2", "3"}}, true, {"1", "", "", "2", "3", ""}},
    {"a long value", {{"1.0000000000000000000000001", "2", "3"}}, true, {"1.0000000000000000000000001", "2", "3"}},
    {"a value that is no number", {{"1", "x", "3"}}, false, {"1.0000000000000000000000001", "2", "3"}},
    {"too many values in a group", {{"1", "2", "3", "4"}}, false, {"1.0000000000000000000000001", "2", "3"}},
    {"no groups", {}, true, {}},
  };
  // One surface takes all the cases in turn, so each accepted call must replace the earlier groups
  // rather than add to them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(surface.setExtensibleGroups(c.groups), c.accepted);
    const auto& fields = surface.storedFields();
    const std::vector<std::string> extensible(fields.begin() + surface.numNonextensibleFields(), fields.end());
    EXPECT_EQ(extensible, c.stored);
    // Setting the fields one by one stores the same texts.
    if (c.accepted) {
      // A fresh surface starts without the groups of earlier cases, since pushing only appends.
      auto single = addNew(workspace, IddObjectType::VT_Surface);
      for (std::size_t i = 0; i < c.groups.size(); ++i) {
        ASSERT_FALSE(single.pushExtensibleGroup(c.groups[i]).empty());
      }
      EXPECT_EQ(single.storedFields().size(), fields.size());
      const auto& singleFields = single.storedFields();
      EXPECT_EQ(std::vector<std::string>(singleFields.begin() + single.numNonextensibleFields(), singleFields.end()),
                c.stored);
    }
  }
}

TEST(HandleIndexTest, pointerGroupsSetAtOnceTakeNamesAndHandleTexts) {
  Workspace workspace;
  auto construction = addNew(workspace, IddObjectType::VT_Construction);
  auto first = addNew(workspace, IddObjectType::VT_Material);
  auto second = addNew(workspace, IddObjectType::VT_Material);
  const std::string firstText = toString(first.handle());
  std::string upperText = toString(second.handle());
  for (auto& c : upperText) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  // Cuts off the first and last character, the braces around the handle text.
  const std::string bare = firstText.substr(1, firstText.size() - 2);
  // Whatever form the target is given in, the stored text is its handle as toString writes it. The
  // two refused cases come last and expect the three fields of the case before them.
  const std::vector<GroupCase> cases = {
    {"a name", {{second.nameString()}}, true, {toString(second.handle())}},
    {"a handle text as stored", {{firstText}}, true, {firstText}},
    {"a handle text in capitals", {{upperText}}, true, {toString(second.handle())}},
    {"a handle text without braces", {{bare}}, true, {firstText}},
    {"several, one empty", {{firstText}, {""}, {second.nameString()}}, true,
     {firstText, "", toString(second.handle())}},
    {"a name of nothing", {{"No Such Material"}}, false, {firstText, "", toString(second.handle())}},
    {"a handle of nothing", {{toString(createUUID())}}, false, {firstText, "", toString(second.handle())}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(construction.setExtensibleGroups(c.groups), c.accepted);
    const auto& fields = construction.storedFields();
    EXPECT_EQ(std::vector<std::string>(fields.begin() + construction.numNonextensibleFields(), fields.end()), c.stored);
  }
  // Both materials were set and replaced several times, yet each lists the construction once, for
  // the one field that still names it. Replaced pointers must leave no source behind.
  EXPECT_EQ(first.sources(), std::vector<WorkspaceObject>{construction});
  EXPECT_EQ(second.sources(), std::vector<WorkspaceObject>{construction});
}
