// The zones a zone splitter serves, with plenums on some of its branches.

#include "LoopTestSupport.hpp"

#include <roriruveru/model/AirLoopHVAC.hpp>
#include <roriruveru/model/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/ThermalZone.hpp>

#include <gtest/gtest.h>

namespace vantora::model {
namespace {

  // Reduces the zones to their names so that a failed comparison prints readable text; the order
  // is kept because the test compares it.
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
    // The plenum zones get no names of their own because they must not turn up in the list.
    ThermalZone returnPlenum(model);
    ThermalZone supplyPlenum(model);

    ASSERT_TRUE(airLoop.multiAddBranchForZone(first));
    // Each zone covers one case: the first has a plenum on its return side, the second on its
    // supply side, the third none.
    ASSERT_TRUE(first.setReturnPlenum(returnPlenum));
    ASSERT_TRUE(airLoop.multiAddBranchForZone(second));
    ASSERT_TRUE(second.setSupplyPlenum(supplyPlenum));
    ASSERT_TRUE(airLoop.multiAddBranchForZone(third));

    // The zones come in the order in which their branches were added, and a plenum neither hides
    // its zone nor counts as one.
    EXPECT_EQ(namesOf(airLoop.zoneSplitter().thermalZones()),
              (std::vector<std::string>{"First", "Second", "Third"}));
    // An empty list means that the plenums left the loop's connections in order.
    EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());
  }

}  // namespace
}  // namespace vantora::model
