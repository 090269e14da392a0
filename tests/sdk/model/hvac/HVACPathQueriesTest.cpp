// The loop drawing reads every branch through these queries, and a splitter
// outlet they answer empty for is taken for an orphan and removed: each
// query must answer the whole path, and only it.

#include "sdk/model/LoopTestSupport.hpp"

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/CoilSystems.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/Splitter.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

// Filter value that lets any object type pass. The first test checks that it gives the same result
// as a default constructed type.
const IddObjectType kAny(IddObjectType::Catchall);

// Looks for the same object, not for one of equal type or name, so it can tell the terminals or
// zones of two branches apart.
bool holds(const std::vector<ModelObject>& objects, const ModelObject& object) {
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}

// The name is there for failure messages and traces; the queries are asked with objects and
// handles, not names.
ThermalZone zoneNamed(Model& model, const std::string& name) {
  ThermalZone zone(model);
  zone.setName(name);
  return zone;
}

// Puts the zone on a new branch behind its own terminal and returns the terminal, which the tests
// use as an end point of their walks. The zone stays on any loop it is already on, which the test
// with two loops depends on.
AirTerminalSingleDuctConstantVolumeNoReheat addZone(AirLoopHVAC& loop, ThermalZone& zone) {
  AirTerminalSingleDuctConstantVolumeNoReheat terminal(loop.model());
  EXPECT_TRUE(loop.multiAddBranchForZone(zone, terminal));
  return terminal;
}

// Every splitter of every loop of the model: each outlet reaches the
// splitter's mixer, and its path starts at the outlet and ends at the mixer.
void expectEveryBranchReachesItsMixer(const Model& model) {
  // An ASSERT in this helper ends the helper and not the calling test, so the branches after the
  // first empty path go unchecked in that run.
  for (const auto& loop : model.getModelObjects<Loop>()) {
    // The demand side pair exists for air and plant loops alike; a plant loop adds its supply side
    // pair below.
    std::vector<std::pair<Splitter, Mixer>> pairs{{loop.demandSplitter(), loop.demandMixer()}};
    if (auto plant = loop.optionalCast<PlantLoop>()) {
      pairs.emplace_back(plant->supplySplitter(), plant->supplyMixer());
    }
    for (const auto& [splitter, mixer] : pairs) {
      for (const auto& outlet : splitter.outletModelObjects()) {
        // On a side without branches the splitter's outlet object is the mixer itself. The walk
        // then starts and ends at one object, and the path holds just the mixer, so the front and
        // back checks still agree.
        const auto path = loop.components(outlet.cast<HVACComponent>(), mixer, kAny);
        ASSERT_FALSE(path.empty()) << loop.nameString() << ": " << outlet.nameString();
        EXPECT_EQ(path.front(), outlet);
        EXPECT_EQ(path.back(), mixer);
      }
    }
  }
}

}  // namespace

TEST(HVACPathQueries, catchallPassesEveryTypeAndATypeFilters) {
  Model model;
  AirLoopHVAC air(model);
  FanConstantVolume fan(model);
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(fan.addToNode(outlet));
  const auto all = air.supplyComponents(air.supplyInletNode(), air.supplyOutletNode(), kAny);
  EXPECT_EQ(all, air.supplyComponents(air.supplyInletNode(), air.supplyOutletNode(), IddObjectType()));
  // Three objects: the inlet node, the fan and the outlet node. The fan was added at the outlet
  // node and so sits before it.
  EXPECT_EQ(all.size(), 3U);
  EXPECT_EQ(air.supplyComponents(air.supplyInletNode(), air.supplyOutletNode(), FanConstantVolume::iddObjectType()),
            std::vector<ModelObject>{fan});
  // One object is its own path; an upstream end answers nothing.
  EXPECT_EQ(air.supplyComponents(fan, fan, kAny), std::vector<ModelObject>{fan});
  EXPECT_TRUE(air.supplyComponents(air.supplyOutletNode(), air.supplyInletNode(), kAny).empty());
  // Side membership by handle.
  EXPECT_EQ(air.supplyComponent(fan.handle()), fan);
  // The same handle must be known on one side and unknown on the other, which shows that the
  // lookup does not simply search the whole loop or model.
  EXPECT_FALSE(air.demandComponent(fan.handle()));
  EXPECT_EQ(air.demandComponent(air.zoneSplitter().handle()), air.zoneSplitter());
  EXPECT_FALSE(air.supplyComponent(air.zoneSplitter().handle()));
}

TEST(HVACPathQueries, eachZoneBranchHoldsOnlyItsOwnObjects) {
  Model model;
  AirLoopHVAC air(model);
  auto zone1 = zoneNamed(model, "Zone 1");
  auto zone2 = zoneNamed(model, "Zone 2");
  auto terminal1 = addZone(air, zone1);
  auto terminal2 = addZone(air, zone2);
  const auto splitter = air.zoneSplitter();
  const auto mixer = air.zoneMixer();
  const auto outlets = splitter.outletModelObjects();
  ASSERT_EQ(outlets.size(), 2U);
  ASSERT_EQ(air.zoneSplitters(), std::vector<AirLoopHVACZoneSplitter>{splitter});

  // Outlets come in the order the zones were added, so outlets[0] starts the branch of terminal1
  // and outlets[1] that of terminal2.
  const auto branch1 = air.demandComponents(outlets[0].cast<HVACComponent>(), mixer, kAny);
  EXPECT_TRUE(holds(branch1, terminal1));
  EXPECT_TRUE(holds(branch1, zone1));
  EXPECT_FALSE(holds(branch1, terminal2));
  EXPECT_FALSE(holds(branch1, zone2));
  // Split at the terminal: before it, and from it to the mixer.
  const auto before = air.demandComponents(splitter, terminal2, kAny);
  // Splitter, outlet node, terminal: both ends count as part of the path.
  ASSERT_EQ(before.size(), 3U);
  EXPECT_EQ(before.front(), splitter);
  EXPECT_EQ(before.back(), terminal2);
  EXPECT_EQ(before[1], outlets[1]);
  const auto after = air.demandComponents(terminal2, mixer, kAny);
  // At least the terminal, the zone and the mixer; nodes between them add to that, so no exact
  // length is asked here.
  ASSERT_GE(after.size(), 3U);
  EXPECT_EQ(after.front(), terminal2);
  EXPECT_TRUE(holds(after, zone2));
  EXPECT_FALSE(holds(after, zone1));
  EXPECT_EQ(after.back(), mixer);
  // The terminal of a zone, asked from the zone.
  EXPECT_EQ(zone2.airLoopHVACTerminals(), std::vector<ModelObject>{terminal2});
  expectEveryBranchReachesItsMixer(model);
}

TEST(HVACPathQueries, aSharedSupplyPlenumLiesOnTheBranchOfEachOfItsZones) {
  Model model;
  AirLoopHVAC air(model);
  auto zone1 = zoneNamed(model, "Zone 1");
  auto zone2 = zoneNamed(model, "Zone 2");
  auto plenumZone = zoneNamed(model, "Plenum");
  auto returnZone = zoneNamed(model, "Return Plenum");
  auto terminal1 = addZone(air, zone1);
  auto terminal2 = addZone(air, zone2);
  ASSERT_TRUE(zone1.setSupplyPlenum(plenumZone));
  // The same plenum zone again: this must join the existing plenum object and not make another,
  // which the size checks below confirm. The return side works alike.
  ASSERT_TRUE(zone2.setSupplyPlenum(plenumZone));
  ASSERT_TRUE(zone1.setReturnPlenum(returnZone));
  ASSERT_TRUE(zone2.setReturnPlenum(returnZone));

  const auto supplyPlenums = air.demandComponents(AirLoopHVACSupplyPlenum::iddObjectType());
  const auto returnPlenums = air.demandComponents(AirLoopHVACReturnPlenum::iddObjectType());
  ASSERT_EQ(supplyPlenums.size(), 1U);
  ASSERT_EQ(returnPlenums.size(), 1U);
  EXPECT_EQ(supplyPlenums.front().cast<AirLoopHVACSupplyPlenum>().thermalZone(), plenumZone);
  EXPECT_EQ(returnPlenums.front().cast<AirLoopHVACReturnPlenum>().thermalZone(), returnZone);

  // From the splitter's outlet to the mixer: both zones of the plenum.
  const auto outlets = air.zoneSplitter().outletModelObjects();
  // There were two zones, but now the splitter has one outlet, because the branches divide behind
  // the plenum and no longer at the splitter.
  ASSERT_EQ(outlets.size(), 1U);
  const auto shared = air.demandComponents(outlets[0].cast<HVACComponent>(), air.zoneMixer(), kAny);
  EXPECT_TRUE(holds(shared, zone1));
  EXPECT_TRUE(holds(shared, zone2));
  EXPECT_TRUE(holds(shared, supplyPlenums.front()));
  // The plenum object lies on the path; the thermal zone it stands for does not, so it is not
  // mistaken for a zone the branch serves.
  EXPECT_FALSE(holds(shared, plenumZone));
  // Up to one terminal: through the plenum, not past the other terminal.
  const auto toTerminal2 = air.demandComponents(air.zoneSplitter(), terminal2, kAny);
  // The walk passes the shared plenum and must then pick the one outlet that leads to its end.
  EXPECT_TRUE(holds(toTerminal2, supplyPlenums.front()));
  EXPECT_FALSE(holds(toTerminal2, terminal1));
  const auto fromTerminal2 = air.demandComponents(terminal2, air.zoneMixer(), kAny);
  EXPECT_TRUE(holds(fromTerminal2, zone2));
  EXPECT_TRUE(holds(fromTerminal2, returnPlenums.front()));
  // Both zones return through the same plenum, yet a walk that starts at one terminal must not
  // turn back into the other zone.
  EXPECT_FALSE(holds(fromTerminal2, zone1));
  expectEveryBranchReachesItsMixer(model);
}

TEST(HVACPathQueries, dualDuctDecksAndTerminalsAreReachedFromBothZoneSplitters) {
  Model model;
  // The second argument asks for a dual duct loop, which gives the supply side a splitter with two
  // decks.
  AirLoopHVAC air(model, true);
  ASSERT_TRUE(air.isDualDuct());
  auto zone = zoneNamed(model, "Zone");
  AirTerminalDualDuctVAV terminal(model);
  ASSERT_TRUE(air.multiAddBranchForZone(zone, terminal));

  const auto outletNodes = air.supplyOutletNodes();
  ASSERT_EQ(outletNodes.size(), 2U);
  ASSERT_TRUE(air.supplySplitter());
  const auto splitter = *air.supplySplitter();
  const auto deckStarts = splitter.outletModelObjects();
  ASSERT_EQ(deckStarts.size(), 2U);
  // Deck starts and outlet nodes are paired by index. With two decks 1 - i is the other one: for i
  // = 0 the deck must not contain outletNodes[1].
  for (std::size_t i = 0; i < 2; ++i) {
    const auto deck = air.components(deckStarts[i].cast<HVACComponent>(), outletNodes[i], kAny);
    ASSERT_FALSE(deck.empty()) << "deck " << i;
    EXPECT_EQ(deck.back(), outletNodes[i]);
    EXPECT_FALSE(holds(deck, outletNodes[1 - i]));
  }
  EXPECT_EQ(air.supplyComponent(splitter.handle()), splitter);

  const auto splitters = air.zoneSplitters();
  ASSERT_EQ(splitters.size(), 2U);
  EXPECT_EQ(air.demandInletNodes().size(), 2U);
  // The terminal takes air from both decks, so it must be found from either zone splitter.
  for (const auto& zoneSplitter : splitters) {
    const auto toTerminal = air.demandComponents(zoneSplitter, terminal, kAny);
    ASSERT_FALSE(toTerminal.empty());
    EXPECT_EQ(toTerminal.front(), zoneSplitter);
    EXPECT_EQ(toTerminal.back(), terminal);
  }
  // Two ducts join in this terminal, so it counts as a mixer itself. A walk must go through it and
  // end at the loop's own mixer.
  EXPECT_TRUE(terminal.optionalCast<Mixer>());
  const auto fromTerminal = air.demandComponents(terminal, air.demandMixer(), kAny);
  EXPECT_TRUE(holds(fromTerminal, zone));
  // Listed once, although it can be reached along two ducts.
  EXPECT_EQ(zone.airLoopHVACTerminals(), std::vector<ModelObject>{terminal});
  expectEveryBranchReachesItsMixer(model);
}

// With many branches a walk from the splitter to one zone is answered from
// the zone's end; it must list the same path, in flow order, as the walk
// over the whole side does.
TEST(HVACPathQueries, aWalkFromAWideSplitterListsOnlyTheBranchOfItsEndInFlowOrder) {
  Model model;
  AirLoopHVAC air(model);
  std::vector<ThermalZone> zones;
  std::vector<AirTerminalSingleDuctConstantVolumeNoReheat> terminals;
  // The number of branches is what matters, so that a walk to one zone has many wrong branches it
  // could list.
  for (int i = 0; i < 40; ++i) {
    zones.push_back(zoneNamed(model, "Zone " + std::to_string(i)));
    terminals.push_back(addZone(air, zones.back()));
  }
  auto supplyPlenumZone = zoneNamed(model, "Supply Plenum");
  auto returnPlenumZone = zoneNamed(model, "Return Plenum");
  // Two zones share the plenums and the rest have none, so the loop below checks both shapes of
  // branch against the same splitter and mixer.
  for (const int i : {5, 6}) {
    ASSERT_TRUE(zones[i].setSupplyPlenum(supplyPlenumZone));
    ASSERT_TRUE(zones[i].setReturnPlenum(returnPlenumZone));
  }
  const auto splitter = air.zoneSplitter();
  const auto mixer = air.zoneMixer();
  // The listing of the whole demand side is the reference that the shorter walks are compared
  // with.
  const auto whole = air.demandComponents(kAny);
  const auto supplyPlenum = air.demandComponents(AirLoopHVACSupplyPlenum::iddObjectType()).at(0);
  const auto returnPlenum = air.demandComponents(AirLoopHVACReturnPlenum::iddObjectType()).at(0);

  // Each object of a path once, in the order the whole side lists them.
  auto expectInWholeSideOrder = [&](const std::vector<ModelObject>& path) {
    // Positions in the whole listing must strictly rise, which rules out a wrong order and a
    // repeated object in one check. Starting at -1 lets an object at position 0 pass.
    std::ptrdiff_t last = -1;
    for (const auto& object : path) {
      const auto at = std::find(whole.begin(), whole.end(), object) - whole.begin();
      // An object that is not found gives a position equal to the size. The cast keeps the
      // comparison between signed values.
      ASSERT_LT(at, static_cast<std::ptrdiff_t>(whole.size())) << object.nameString();
      EXPECT_GT(at, last) << object.nameString();
      last = at;
    }
  };
  for (std::size_t i = 0; i < zones.size(); ++i) {
    SCOPED_TRACE(zones[i].nameString());
    const bool plenums = i == 5 || i == 6;
    const auto toZone = air.demandComponents(splitter, zones[i], kAny);
    // Without plenums: splitter, node, terminal, node, zone, which is 5. A supply plenum puts
    // itself and one more node before the terminal, which makes 7.
    ASSERT_EQ(toZone.size(), plenums ? 7U : 5U);
    EXPECT_EQ(toZone.front(), splitter);
    // Counted from the end because the plenum shifts the front: index 2 of 5 or index 4 of 7, in
    // both cases just before the last node and the zone.
    EXPECT_EQ(toZone[toZone.size() - 3], terminals[i]);
    EXPECT_EQ(toZone.back(), zones[i]);
    EXPECT_EQ(holds(toZone, supplyPlenum), plenums);
    expectInWholeSideOrder(toZone);
    const auto toMixer = air.demandComponents(terminals[i], mixer, kAny);
    // Terminal, node, zone, node, mixer makes 5, and a return plenum with its node makes 7. The
    // extra objects come after the zone, so the zone stays at index 2.
    ASSERT_EQ(toMixer.size(), plenums ? 7U : 5U);
    EXPECT_EQ(toMixer.front(), terminals[i]);
    EXPECT_EQ(toMixer[2], zones[i]);
    EXPECT_EQ(toMixer.back(), mixer);
    EXPECT_EQ(holds(toMixer, returnPlenum), plenums);
    expectInWholeSideOrder(toMixer);
    EXPECT_EQ(zones[i].airLoopHVACTerminals(), std::vector<ModelObject>{terminals[i]});
  }
  // The two plenum zones exist in the model but do not count as zones served by the loop, so 40
  // are expected and not 42.
  EXPECT_EQ(air.thermalZones().size(), zones.size());
  expectEveryBranchReachesItsMixer(model);
}

TEST(HVACPathQueries, aZoneOnTwoLoopsIsReachedOnEachLoopAlone) {
  Model model;
  AirLoopHVAC first(model);
  AirLoopHVAC second(model);
  auto zone = zoneNamed(model, "Zone");
  auto firstTerminal = addZone(first, zone);
  // The second loop adds its own branch for the zone and does not take it from the first, so the
  // zone joins two paths that must stay apart.
  auto secondTerminal = addZone(second, zone);
  const auto onFirst = first.demandComponents(firstTerminal, first.zoneMixer(), kAny);
  EXPECT_TRUE(holds(onFirst, zone));
  EXPECT_FALSE(holds(onFirst, second.zoneMixer()));
  // A start that lies on the other loop gives an empty path, even though both terminals lead to
  // the same zone.
  EXPECT_TRUE(first.demandComponents(secondTerminal, first.zoneMixer(), kAny).empty());
  EXPECT_EQ(secondTerminal.airLoopHVAC(), second);
  EXPECT_EQ(zone.airLoopHVACTerminals().size(), 2U);
  expectEveryBranchReachesItsMixer(model);
}

TEST(HVACPathQueries, plantBranchesOnBothSidesReachTheirMixers) {
  Model model;
  PlantLoop plant(model);
  BoilerHotWater boiler1(model);
  BoilerHotWater boiler2(model);
  ASSERT_TRUE(plant.addSupplyBranchForComponent(boiler1));
  ASSERT_TRUE(plant.addSupplyBranchForComponent(boiler2));
  CoilHeatingWater coil(model);
  ASSERT_TRUE(plant.addDemandBranchForComponent(coil));
  const auto outlets = plant.supplySplitter().outletModelObjects();
  ASSERT_EQ(outlets.size(), 2U);
  // Taken from the second outlet, so it should hold the boiler that was added second.
  const auto branch2 = plant.components(outlets[1].cast<HVACComponent>(), plant.supplyMixer(), kAny);
  EXPECT_TRUE(holds(branch2, boiler2));
  EXPECT_FALSE(holds(branch2, boiler1));
  // The side of a splitter, from its handle.
  EXPECT_TRUE(plant.supplyComponent(plant.supplySplitter().handle()));
  // Both splitters belong to the same plant loop, so the answer has to depend on the side and not
  // just on the loop.
  EXPECT_FALSE(plant.supplyComponent(plant.demandSplitter().handle()));
  EXPECT_TRUE(plant.demandComponent(plant.demandSplitter().handle()));
  // A side without branches: its splitter names its mixer.
  PlantLoop empty(model);
  EXPECT_EQ(empty.supplySplitter().outletModelObjects(), std::vector<ModelObject>{empty.supplyMixer()});
  // The walk covers the loop without branches too, where the path from the splitter's outlet is
  // the mixer alone.
  expectEveryBranchReachesItsMixer(model);
}

// A measure finds the nodes to control and to sense from the coil itself.
TEST(HVACPathQueries, aWaterCoilNamesTheNodesOnItsAirAndWaterSides) {
  struct Case
  {
    const char* coil;
    // Returns the shared base type, so both coils are asked through the same node getters; the
    // lambda makes the coil in the model it is given.
    std::function<WaterToAirComponent(const Model&)> make;
  };
  const std::vector<Case> cases = {
    {"heating", [](const Model& m) { return WaterToAirComponent(CoilHeatingWater(m)); }},
    {"cooling", [](const Model& m) { return WaterToAirComponent(CoilCoolingWater(m)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coil);
    // Made anew for each coil, so the component counts and neighbours below are not affected by
    // the coil before.
    Model model;
    AirLoopHVAC air(model);
    PlantLoop plant(model);
    auto coil = c.make(model);
    // A coil that is on no loop has no nodes to name, so the getters answer empty.
    EXPECT_FALSE(coil.airInletNode());
    EXPECT_FALSE(coil.waterOutletNode());

    auto outlet = air.supplyOutletNode();
    ASSERT_TRUE(coil.addToNode(outlet));
    ASSERT_TRUE(plant.addDemandBranchForComponent(coil));
    const auto airSide = air.supplyComponents(air.supplyInletNode(), outlet);
    // Inlet node, coil, outlet node, so the loop's own end nodes are the coil's neighbours on the
    // air side.
    ASSERT_EQ(airSide.size(), 3U);
    EXPECT_EQ(coil.airInletNode(), air.supplyInletNode());
    EXPECT_EQ(coil.airOutletNode(), outlet);
    const auto waterSide = plant.demandComponents(plant.demandSplitter(), plant.demandMixer());
    const auto at = std::find(waterSide.begin(), waterSide.end(), coil);
    ASSERT_NE(at, waterSide.end());
    // The neighbours of the coil in flow order. Stepping one back and one forward stays in range
    // because the list starts at the splitter and ends at the mixer, with the coil between them.
    EXPECT_EQ(coil.waterInletNode(), *(at - 1));
    EXPECT_EQ(coil.waterOutletNode(), *(at + 1));

    // Leaving the air loop clears the air side alone; the coil stays on the plant loop and still
    // names its water inlet node.
    EXPECT_TRUE(coil.removeFromAirLoopHVAC());
    EXPECT_FALSE(coil.airInletNode());
    EXPECT_FALSE(coil.airOutletNode());
    EXPECT_TRUE(coil.waterInletNode());
  }
}

TEST(HVACPathQueries, everyBranchOfTheSystemTemplatesReachesItsMixer) {
  Model model;
  const std::vector<std::function<AirLoopHVAC(Model&)>> templates{addSystemType3, addSystemType4, addSystemType5,
                                                                  addSystemType6, addSystemType7, addSystemType8,
                                                                  addSystemType9, addSystemType10};
  // The templates build into one model, so the final check sees their loops side by side and would
  // notice one that disturbs another.
  for (const auto& addSystem : templates) {
    auto loop = addSystem(model);
    auto zone = zoneNamed(model, "Zone of " + loop.nameString());
    // No terminal is given here, unlike in addZone. The zone gives the air loop a demand branch,
    // so the check has more to walk than an empty side.
    EXPECT_TRUE(loop.multiAddBranchForZone(zone));
  }
  addSHWLoop(model);
  // Goes by the loops found in the model, so plant loops a template makes beside the returned air
  // loop are covered as well.
  expectEveryBranchReachesItsMixer(model);
}

TEST(HVACPathQueries, anAirToAirExchangerTakesOneStreamOnEachOutdoorAirPath) {
  Model model;
  AirLoopHVAC air(model);
  AirLoopHVACOutdoorAirSystem oa(model, ControllerOutdoorAir(model));
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(oa.addToNode(outlet));
  HeatExchangerAirToAirSensibleAndLatent exchanger(model);
  // The optional is unwrapped with value(), which throws and ends the test if the outdoor air
  // system has no outboard node.
  auto outdoorNode = oa.outboardOANode().value();
  auto reliefNode = oa.outboardReliefNode().value();
  ASSERT_TRUE(exchanger.addToNode(outdoorNode));
  EXPECT_TRUE(holds(oa.oaComponents(), exchanger));
  // After the first placement one stream is taken and the relief path must still be free of the
  // exchanger; the second placement fills the other stream.
  EXPECT_FALSE(holds(oa.reliefComponents(), exchanger));
  ASSERT_TRUE(exchanger.addToNode(reliefNode));
  EXPECT_TRUE(holds(oa.oaComponents(), exchanger));
  EXPECT_TRUE(holds(oa.reliefComponents(), exchanger));
  // Both streams taken: a third placement is refused.
  EXPECT_FALSE(exchanger.addToNode(outdoorNode));
  // The outboard nodes end the paths and are not part of them.
  EXPECT_FALSE(holds(oa.oaComponents(), outdoorNode));
  EXPECT_FALSE(holds(oa.reliefComponents(), reliefNode));
  // The exchanger sits on the outdoor air system and not directly on the supply path, but it must
  // still find the air loop.
  EXPECT_EQ(exchanger.airLoopHVAC(), air);
  // Compared with an empty list and not just tested for emptiness, so a failure prints the
  // problems themselves.
  EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());
}
