#ifndef TESTS_SRC_VANTORA_LIB_HVAC_LOOPDRAWINGFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_HVAC_LOOPDRAWINGFIXTURE_HPP

// Whole loops built through the SDK, as a modeller builds them, and the
// helpers that read their drawings back: the cell of an item, the kind and
// object of each cell of a branch, and a print of the model to prove that
// drawing left it as it was.

#include <vantora_lib/hvac/LoopItemKinds.hpp>
#include <vantora_lib/hvac/OASystemItem.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/CoilSystems.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>

#include <QGraphicsItem>
#include <QPoint>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vantora::test {

// An item's top-left corner in cells of its parent.
inline QPoint cellOf(const QGraphicsItem* item) {
  return {static_cast<int>(item->pos().x()) / 100, static_cast<int>(item->pos().y()) / 100};
}

// The size of a grid item in cells.
inline QPoint sizeOf(const GridItem* item) {
  return {item->getHGridLength(), item->getVGridLength()};
}

// What kind of cell an item is, by the names the drawings use.
inline std::string kindOf(const QGraphicsItem* item) {
  const auto& type = typeid(*item);
  const std::vector<std::pair<const std::type_info*, const char*>> kinds{
    {&typeid(OneThreeNodeItem), "node"},
    {&typeid(OneThreeStraightItem), "straight"},
    {&typeid(OneThreeWaterToAirItem), "water-to-air"},
    {&typeid(OneThreeWaterToWaterItem), "water-to-water"},
    {&typeid(SupplyPlenumItem), "supply plenum"},
    {&typeid(ReturnPlenumItem), "return plenum"},
    {&typeid(OneThreeDualDuctMixerItem), "dual-duct mixer"},
    {&typeid(OASystemItem), "outdoor air"},
    {&typeid(GridItem), "half cells"},
  };
  for (const auto& [kind, name] : kinds) {
    if (*kind == type) {
      return name;
    }
  }
  return type.name();
}

// Each cell of a row: its kind, and the name of its object after a colon
// (nodes, whose names the SDK makes up, by kind alone).
inline std::vector<std::string> cellsOf(const std::vector<GridItem*>& items) {
  std::vector<std::string> cells;
  for (const auto* item : items) {
    std::string cell = kindOf(item);
    if (auto object = item->modelObject(); object && cell != "node") {
      cell += ":" + object->nameString();
    }
    cells.push_back(cell);
  }
  return cells;
}

// The model as its file would read.
inline std::string printed(const model::Model& model) {
  std::ostringstream text;
  model.printIdf(text);
  return text.str();
}

// A zone of that name on `air`, behind a terminal of the given kind.
template <typename Terminal>
model::ThermalZone addZone(model::AirLoopHVAC& air, const std::string& name) {
  auto model = air.model();
  model::ThermalZone zone(model);
  zone.setName(name);
  Terminal terminal(model);
  terminal.setName(name + " Terminal");
  EXPECT_TRUE(air.multiAddBranchForZone(zone, terminal));
  return zone;
}

// A single-duct air loop with an outdoor-air system, a heating coil and a
// fan on its supply side and three zones, each behind a terminal.
struct SingleDuctLoop
{
  SingleDuctLoop() {
    air.setName("Single Duct");
    auto outlet = air.supplyOutletNode();
    EXPECT_TRUE(oa.addToNode(outlet));
    coil.setName("Heating Coil");
    EXPECT_TRUE(coil.addToNode(outlet));
    fan.setName("Supply Fan");
    EXPECT_TRUE(fan.addToNode(outlet));
    for (const char* name : {"Zone B", "Zone A", "Zone C"}) {
      zones.push_back(addZone<model::AirTerminalSingleDuctConstantVolumeNoReheat>(air, name));
    }
  }

  model::Model model;
  model::AirLoopHVAC air{model};
  model::AirLoopHVACOutdoorAirSystem oa{model, model::ControllerOutdoorAir(model)};
  model::CoilHeatingElectric coil{model};
  model::FanConstantVolume fan{model};
  std::vector<model::ThermalZone> zones;
};

// A dual-duct air loop with a fan before its decks and two zones behind
// dual-duct terminals.
struct DualDuctLoop
{
  DualDuctLoop() {
    air.setName("Dual Duct");
    auto inlet = air.supplyInletNode();
    fan.setName("Supply Fan");
    EXPECT_TRUE(fan.addToNode(inlet));
    for (const char* name : {"Zone 2", "Zone 1"}) {
      zones.push_back(addZone<model::AirTerminalDualDuctConstantVolume>(air, name));
    }
  }

  model::Model model;
  model::AirLoopHVAC air{model, true};
  model::FanConstantVolume fan{model};
  std::vector<model::ThermalZone> zones;
};

// A hot-water loop: a pump at the supply inlet, two boilers in parallel,
// and two heating coils of an air loop on its demand branches.
struct PlantLoopWithBranches
{
  PlantLoopWithBranches() {
    plant.setName("Hot Water");
    pump.setName("Pump");
    auto inlet = plant.supplyInletNode();
    EXPECT_TRUE(pump.addToNode(inlet));
    boilerB.setName("Boiler B");
    boilerA.setName("Boiler A");
    EXPECT_TRUE(plant.addSupplyBranchForComponent(boilerB));
    EXPECT_TRUE(plant.addSupplyBranchForComponent(boilerA));
    auto airOutlet = air.supplyOutletNode();
    for (auto* coil : {&coilB, &coilA}) {
      EXPECT_TRUE(coil->addToNode(airOutlet));
      EXPECT_TRUE(plant.addDemandBranchForComponent(*coil));
    }
    coilB.setName("Coil B");
    coilA.setName("Coil A");
  }

  model::Model model;
  model::PlantLoop plant{model};
  model::AirLoopHVAC air{model};
  model::PumpVariableSpeed pump{model};
  model::BoilerHotWater boilerB{model};
  model::BoilerHotWater boilerA{model};
  model::CoilHeatingWater coilB{model};
  model::CoilHeatingWater coilA{model};
};

// Three zones on an air loop, two of them sharing a supply plenum and one
// return plenum, the third with a return plenum of its own.
struct PlenumLoop
{
  PlenumLoop() {
    air.setName("Plenums");
    for (const char* name : {"Office 1", "Office 2", "Office 3"}) {
      zones.push_back(addZone<model::AirTerminalSingleDuctConstantVolumeNoReheat>(air, name));
    }
    supplyPlenumZone.setName("Supply Plenum Zone");
    returnPlenumZone.setName("Return Plenum Zone");
    ownReturnPlenumZone.setName("Own Return Plenum Zone");
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(zones[i].setSupplyPlenum(supplyPlenumZone));
      EXPECT_TRUE(zones[i].setReturnPlenum(returnPlenumZone));
    }
    EXPECT_TRUE(zones[2].setReturnPlenum(ownReturnPlenumZone));
  }

  model::Model model;
  model::AirLoopHVAC air{model};
  std::vector<model::ThermalZone> zones;
  model::ThermalZone supplyPlenumZone{model};
  model::ThermalZone returnPlenumZone{model};
  model::ThermalZone ownReturnPlenumZone{model};
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_HVAC_LOOPDRAWINGFIXTURE_HPP
