/*
 * Checks an index from hashes to objects, first alone and then through a workspace. Alone, it goes
 * through long random runs of insertions and removals beside a std::multiset that holds the same
 * pairs, and the two are compared by hash and by a full walk. Through the workspace, zones are
 * renamed, numbered and removed, and look-ups by name have to follow. The index is handed raw
 * pointers, so the tests keep the owning ImplPtr objects for as long as it is used.
 */
#include "StoreFixture.hpp"

#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace vantora;
using vantora::test::addNew;

namespace {

using detail::ImplPtr;
using detail::NameIndex;
using detail::WorkspaceObject_Impl;
using Entry = std::pair<std::uint64_t, const WorkspaceObject_Impl*>;

ImplPtr freeZone() {
  return IdfObject(IddObjectType::VT_ThermalZone).getImpl();
}

// A multiset and not a set, so that an entry reported twice, or one of two equal entries missed,
// shows up in the comparison.
std::multiset<const WorkspaceObject_Impl*> withHash(const NameIndex& index, std::uint64_t hash) {
  std::multiset<const WorkspaceObject_Impl*> found;
  index.forEachWithHash(hash, [&](WorkspaceObject_Impl* object) { found.insert(object); });
  return found;
}

// Every hash finds exactly its own entries, and a walk sees every entry once.
void expectSameAs(const NameIndex& index, const std::multiset<Entry>& reference) {
  ASSERT_EQ(index.size(), reference.size());
  std::map<std::uint64_t, std::multiset<const WorkspaceObject_Impl*>> byHash;
  for (const auto& [hash, object] : reference) {
    byHash[hash].insert(object);
  }
  for (const auto& [hash, objects] : byHash) {
    ASSERT_EQ(withHash(index, hash), objects) << hash;
  }
  // The look-ups above ask only for hashes the reference has; the walk also brings out an entry
  // kept under some other hash.
  std::multiset<Entry> walked;
  index.forEach([&](std::uint64_t hash, WorkspaceObject_Impl* object) { walked.emplace(hash, object); });
  ASSERT_EQ(walked, reference);
}

}  // namespace

TEST(NameIndexTest, findsEveryEntryOfAHashAfterAnyMixOfInsertionsAndRemovals) {
  // Few distinct hashes put many entries on one probe run; hashes near the
  // top of the range wrap their runs around the end of the table.
  struct Case
  {
    const char* what;
    std::size_t reserved;
    std::size_t steps;
    std::uint64_t distinctHashes;
    std::uint64_t hashBase;
    // Between two hashes: the top bits place a hash in the table.
    std::uint64_t spacing;
    int removeOneIn;  // out of four
  };
  const std::vector<Case> cases = {
    {"spread hashes, growing from empty", 0, 3000, 1u << 30, 0, std::uint64_t{1} << 33, 1},
    {"a handful of hashes shared by many", 0, 2000, 5, 0, std::uint64_t{1} << 33, 1},
    {"runs that wrap around the end", 8, 3000, 40, ~std::uint64_t{0} - (std::uint64_t{1} << 59), std::uint64_t{1} << 55, 2},
    {"reserved up front, churning", 4000, 4000, 300, 0, std::uint64_t{1} << 33, 2},
  };
  std::vector<ImplPtr> objects;
  for (int i = 0; i < 64; ++i) {
    objects.push_back(freeZone());
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NameIndex index;
    index.reserve(c.reserved);
    std::multiset<Entry> reference;
    std::mt19937_64 random(11);
    for (std::size_t step = 0; step < c.steps; ++step) {
      // With removeOneIn at 1 only a remainder of 0 removes, about a quarter of the steps; at 2 it
      // is about half. While the reference is empty, the step inserts.
      if (!reference.empty() && static_cast<int>(random() % 4) < c.removeOneIn) {
        auto it = reference.begin();
        std::advance(it, static_cast<long>(random() % reference.size()));
        const Entry entry = *it;
        // Erasing by iterator takes out one entry; by value it would take out every equal one,
        // while the index is asked to drop just one.
        reference.erase(it);
        EXPECT_TRUE(index.erase(entry.first, entry.second));
        // The same object under another hash is another entry.
        if (reference.count({entry.first + 1, entry.second}) == 0) {
          EXPECT_FALSE(index.erase(entry.first + 1, entry.second));
        }
      } else {
        // Unsigned overflow is wanted in the wrapping case: 16 spacings of 2^55 make 2^59 and
        // reach the largest hash exactly, and the 17th goes on at 2^55 - 1.
        const std::uint64_t hash = c.hashBase + (random() % c.distinctHashes) * c.spacing;
        auto* object = objects[random() % objects.size()].get();
        reference.emplace(hash, object);
        index.insert(hash, object);
      }
      // A full comparison costs much more than a step, so it runs at steps 0, 101, 202 and so on:
      // 30 times in 3000 steps, and once more after the loop.
      if (step % 101 == 0) {
        expectSameAs(index, reference);
      }
    }
    expectSameAs(index, reference);
  }
}

TEST(NameIndexTest, anEmptyIndexFindsNothing) {
  NameIndex index;
  const auto object = freeZone();
  EXPECT_FALSE(index.erase(42, object.get()));
  EXPECT_TRUE(withHash(index, 42).empty());
  index.reserve(10);
  EXPECT_FALSE(index.erase(42, object.get()));
  EXPECT_TRUE(withHash(index, 42).empty());
  EXPECT_EQ(index.size(), 0u);
}

TEST(NameIndexTest, theStoreFindsObjectsByTheirCurrentNames) {
  // Each step leaves the names in a known state; the store's look-ups by
  // name (exact and numbered) and its name clashes must follow it.
  Workspace workspace;
  auto lobby = addNew(workspace, IddObjectType::VT_ThermalZone);
  auto hall = addNew(workspace, IddObjectType::VT_ThermalZone);
  auto attic = addNew(workspace, IddObjectType::VT_ThermalZone);
  ASSERT_TRUE(lobby.setName("Lobby"));
  ASSERT_TRUE(hall.setName("Hall"));
  ASSERT_TRUE(attic.setName("Attic"));

  struct Step
  {
    const char* what;
    std::function<void()> act;
    std::map<std::string, std::vector<WorkspaceObject>> exact;
  };
  // The steps build on each other and must run in this order: hall becomes "entrance 1" because
  // lobby is Entrance by then, and attic can take ENTRANCE unnumbered because lobby has been
  // removed. Names are also looked up in another case, which must make no difference.
  const std::vector<Step> steps = {
    {"renamed: the old name finds nothing",
     [&] { ASSERT_EQ(lobby.setName("Entrance").value_or(""), "Entrance"); },
     {{"Lobby", {}}, {"entrance", {lobby}}, {"HALL", {hall}}}},
    {"a taken name is numbered", [&] { ASSERT_EQ(hall.setName("entrance").value_or(""), "entrance 1"); },
     {{"Entrance", {lobby}}, {"Entrance 1", {hall}}, {"Hall", {}}}},
    {"the old name is free again", [&] { ASSERT_EQ(attic.setName("Hall").value_or(""), "Hall"); },
     {{"hall", {attic}}, {"Attic", {}}}},
    {"removed objects are gone from the names", [&] { lobby.remove(); },
     {{"Entrance", {}}, {"Entrance 1", {hall}}}},
    {"a name of a removed object can be taken", [&] { ASSERT_EQ(attic.setName("ENTRANCE").value_or(""), "ENTRANCE"); },
     {{"entrance", {attic}}, {"Hall", {}}}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    for (const auto& [name, expected] : step.exact) {
      EXPECT_EQ(workspace.getObjectsByName(name), expected) << name;
    }
  }
  // Numbered names are found by their base, in the order the objects joined.
  const auto numbered = workspace.getObjectsByName("Entrance", false);
  // lobby is gone; hall was added before attic and so comes first, though it is the numbered one.
  EXPECT_EQ(numbered, (std::vector<WorkspaceObject>{hall, attic}));
}

TEST(NameIndexTest, manyObjectsKeepTheirNamesThroughRenamesAndRemovals) {
  Workspace workspace;
  std::vector<WorkspaceObject> zones;
  for (int i = 0; i < 600; ++i) {
    zones.push_back(addNew(workspace, IddObjectType::VT_ThermalZone));
    ASSERT_TRUE(zones.back().setName("Zone " + std::to_string(i)));
  }
  std::map<std::string, WorkspaceObject> expected;
  for (std::size_t i = 0; i < zones.size(); ++i) {
    const std::string name = "Zone " + std::to_string(i);
    if (i % 3 == 0) {
      zones[i].remove();
    } else if (i % 3 == 1) {
      const std::string renamed = "Renamed " + std::to_string(i);
      ASSERT_EQ(zones[i].setName(renamed).value_or(""), renamed);
      expected.emplace(renamed, zones[i]);
    } else {
      expected.emplace(name, zones[i]);
    }
    // Asked at once, while later zones still have their first names, so an old entry left behind
    // by a removal or rename shows at its own zone.
    if (i % 3 != 2) {
      EXPECT_TRUE(workspace.getObjectsByName(name).empty()) << name;
    }
  }
  // After all changes 400 zones are left, 200 renamed and 200 untouched; this finds one whose
  // entry was lost when another was taken out.
  for (const auto& [name, object] : expected) {
    ASSERT_EQ(workspace.getObjectsByName(name), std::vector<WorkspaceObject>{object}) << name;
  }
}
