// The zones a zone splitter serves, with plenums on some of its branches.

#include "sdk/model/LoopTestSupport.hpp"

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace vantora::model {
namespace {

  std::vector<std::string> namesOf(const std::vector<ThermalZone>& zones) {
    std::vector<std::string> names;
    for (const auto& zone : zones) {
      names.push_back(zone.nameString());
    }
    return names;
  }

  TEST(ZoneSplitterZones, everyBranchCountsWhateverPlenumsTheOthersHave) {
    Model model;
    AirLoopHVAC airLoop(model);
    ThermalZone first(model);
    first.setName("First");
    ThermalZone second(model);
    second.setName("Second");
    ThermalZone third(model);
    third.setName("Third");
    ThermalZone returnPlenum(model);
    ThermalZone supplyPlenum(model);

    ASSERT_TRUE(airLoop.multiAddBranchForZone(first));
    ASSERT_TRUE(first.setReturnPlenum(returnPlenum));
    ASSERT_TRUE(airLoop.multiAddBranchForZone(second));
    ASSERT_TRUE(second.setSupplyPlenum(supplyPlenum));
    ASSERT_TRUE(airLoop.multiAddBranchForZone(third));

    EXPECT_EQ(namesOf(airLoop.zoneSplitter().thermalZones()),
              (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());
  }

  template <typename T>
  std::vector<Handle> handlesOf(const std::vector<T>& objects) {
    std::vector<Handle> handles;
    for (const auto& object : objects) {
      handles.push_back(object.handle());
    }
    return handles;
  }

  // What the loops serve, read from `model`, with each loop and splitter of `model` found by handle.
  std::vector<std::vector<Handle>> servedBy(const Model& model, const std::vector<AirLoopHVAC>& loops) {
    std::vector<std::vector<Handle>> served;
    for (const auto& loop : loops) {
      const auto same = model.getModelObject<AirLoopHVAC>(loop.handle());
      EXPECT_TRUE(same);
      if (!same) {
        continue;
      }
      for (const auto& splitter : same->zoneSplitters()) {
        served.push_back(handlesOf(splitter.thermalZones()));
      }
      served.push_back(handlesOf(same->demandComponents()));
    }
    return served;
  }

  // The walks keep what they found while the links stay the same. After each
  // edit below, the zones of every splitter and every loop's demand side must
  // be what a copy of the model, whose walks start afresh, finds.
  TEST(ZoneSplitterZones, followEveryEditOfTheLinksAsAFreshWalkDoes) {
    Model model;
    AirLoopHVAC single(model);
    AirLoopHVAC other(model);
    AirLoopHVAC dual(model, true);
    std::vector<ThermalZone> zones;
    for (int i = 0; i < 7; ++i) {
      zones.emplace_back(model);
      zones.back().setName("Zone " + std::to_string(i));
    }
    ThermalZone supplyPlenum(model);
    ThermalZone returnPlenum(model);
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(single.multiAddBranchForZone(zones[i]));
    }
    AirTerminalDualDuctVAV dualTerminal(model);
    ASSERT_TRUE(dual.multiAddBranchForZone(zones[5], dualTerminal));

    struct Edit
    {
      const char* what;
      std::function<bool()> apply;
    };
    const std::vector<Edit> edits = {
      {"a zone joins", [&] { return single.multiAddBranchForZone(zones[4]); }},
      {"a branch leaves", [&] { return single.removeBranchForZone(zones[1]); }},
      {"a zone moves to another loop",
       [&] { return single.removeBranchForZone(zones[2]) && other.multiAddBranchForZone(zones[2]); }},
      {"a supply plenum is put in", [&] { return zones[0].setSupplyPlenum(supplyPlenum); }},
      {"a return plenum is put in", [&] { return zones[3].setReturnPlenum(returnPlenum); }},
      {"a branch with a terminal joins",
       [&] {
         AirTerminalSingleDuctConstantVolumeNoReheat terminal(model);
         return single.multiAddBranchForZone(zones[1], terminal);
       }},
      {"a zone joins with a copy of that terminal", [&] { return single.multiAddBranchForZone(zones[6]); }},
      {"a dual-duct zone joins with a copied terminal", [&] { return dual.multiAddBranchForZone(zones[4]); }},
      {"the return plenum leaves",
       [&] {
         zones[3].removeReturnPlenum();
         return true;
       }},
      {"a zone leaves the model", [&] { return !zones[0].remove().empty(); }},
      {"a dual-duct branch leaves", [&] { return dual.removeBranchForZone(zones[5]); }},
    };
    const std::vector<AirLoopHVAC> loops{single, other, dual};
    for (const auto& edit : edits) {
      // What the walks keep is filled as the links are before the edit.
      servedBy(model, loops);
      ASSERT_TRUE(edit.apply()) << edit.what;
      EXPECT_EQ(servedBy(model, loops), servedBy(model.clone(true), loops)) << edit.what;
    }
    EXPECT_EQ(namesOf(single.zoneSplitter().thermalZones()),
              (std::vector<std::string>{"Zone 3", "Zone 4", "Zone 1", "Zone 6"}));
    EXPECT_EQ(namesOf(other.zoneSplitter().thermalZones()), std::vector<std::string>{"Zone 2"});
    for (const auto& splitter : dual.zoneSplitters()) {
      EXPECT_EQ(namesOf(splitter.thermalZones()), std::vector<std::string>{"Zone 4"});
    }
    EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());
  }

  // The walks keep where a wide splitter's ports are while the links stay the
  // same. An empty outlet group put in or taken out before the others moves
  // them without changing a link: what is found afterwards must see that.
  TEST(ZoneSplitterZones, anEmptyOutletGroupMovesTheOutletsFoundAfterIt) {
    Model model;
    AirLoopHVAC airLoop(model);
    std::vector<ThermalZone> zones;
    for (int i = 0; i < 20; ++i) {
      zones.emplace_back(model);
      ASSERT_TRUE(airLoop.multiAddBranchForZone(zones.back()));
    }
    const auto splitter = airLoop.zoneSplitter().getImpl();
    const auto lastOutlet = detail::objectsBetween({splitter}, {zones.back().getImpl()}).at(1);
    const auto before = detail::linkBetween(splitter, lastOutlet);
    ASSERT_TRUE(before);
    const unsigned groupSize = splitter->iddObject().extensibleGroupSize();
    {
      vantora::detail::WorkspaceObject_Impl::PortWrite guard(*splitter);
      ASSERT_TRUE(splitter->insertExtensibleGroup(0, {}));
    }
    auto moved = detail::linkBetween(splitter, lastOutlet);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->field, before->field + groupSize);
    {
      vantora::detail::WorkspaceObject_Impl::PortWrite guard(*splitter);
      ASSERT_TRUE(splitter->eraseExtensibleGroup(0));
    }
    moved = detail::linkBetween(splitter, lastOutlet);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->field, before->field);
    EXPECT_EQ(namesOf(airLoop.zoneSplitter().thermalZones()), namesOf(zones));
  }

}  // namespace
}  // namespace vantora::model
