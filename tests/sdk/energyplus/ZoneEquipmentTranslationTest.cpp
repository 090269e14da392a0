// Zone units, reheat terminals, heat-pump water heaters and water use written
// as engine input, read back, and imported from input that names what is gone.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"

#include "ModelTestSupport.hpp"
#include "TranslationTestSupport.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {





  // The result is a dash when the optional is empty, so a line of the structure text keeps its
  // shape when something is not connected.
  std::string nameOr(const std::optional<ModelObject>& object) {
    return object ? object->nameString() : std::string("-");
  }

  // Only the plant loop is asked for. A fan or a DX coil that sits on no plant loop reads "-",
  // which still takes part in the comparison of two structures.
  std::string loopOf(const HVACComponent& component) {
    if (const auto plant = component.plantLoop()) {
      return plant->nameString();
    }
    return "-";
  }

  // A small building: an air loop with the five reheat terminals, one zone
  // each, hot and chilled water, a condenser loop for the water-source heat
  // pump, every kind of zone unit, and a service water loop with a heat-pump
  // water heater's tank on its supply side and a sink on its demand side.
  Model building() {
    Model model;
    PlantLoop hot = named(PlantLoop(model), "Hot Water");
    hot.addSupplyBranchForComponent(add(model, T::VT_Boiler_HotWater, "Boiler"));
    PlantLoop chilled = named(PlantLoop(model), "Chilled Water");
    PlantLoop condenser = named(PlantLoop(model), "Condenser Water");
    PlantLoop service = named(PlantLoop(model), "Service Water");

    AirLoopHVAC air = named(AirLoopHVAC(model), "Air");
    auto outlet = air.supplyOutletNode();
    // The fan goes onto the supply outlet node taken above, which puts it in the air loop's main
    // stream. No water coil is placed on this loop's supply side, and the check for water coil
    // controllers below counts on that.
    add(model, T::VT_Fan_VariableVolume, "Supply Fan").addToNode(outlet);
    std::vector<ThermalZone> zones;
    // The order of these names fixes the indices used below: zones[0] is Office, [1] Lobby, [2]
    // Lab, [3] Store and [4] Hall. The tests look units up by zone name, so a change here must be
    // carried through every index.
    for (const auto* name : {"Office", "Lobby", "Lab", "Store", "Hall"}) {
      zones.push_back(named(ThermalZone(model), name));
    }
    // Puts the terminal on a new branch of the air loop for its zone, then hangs its reheat coil
    // on the hot water loop. The coil is reached through the field "Reheat Coil Name" because the
    // terminal arrives as a plain HVACComponent, with no accessor of its concrete type. Nothing
    // here gives the terminal a coil, so it must have one from construction.
    auto reheat = [&](HVACComponent terminal, ThermalZone& zone) {
      EXPECT_TRUE(air.multiAddBranchForZone(zone, terminal));
      EXPECT_TRUE(hot.addDemandBranchForComponent(terminal.cast<ModelObject>().getTarget(
                                                           terminal.iddObject().getFieldIndex("Reheat Coil Name").value())
                                                    ->cast<HVACComponent>()));
    };
    // The terminals join their zones before any unit does, yet the expected equipment orders place
    // them last: in Office the air conditioner is number 1 and the terminal's distribution unit
    // number 2. The numbering therefore does not follow the order of these calls.
    reheat(named(AirTerminalSingleDuctVAVReheat(model), "Office VAV"), zones[0]);
    reheat(named(AirTerminalSingleDuctSeriesPIUReheat(model), "Lobby Series PIU"), zones[1]);
    reheat(named(AirTerminalSingleDuctParallelPIUReheat(model), "Lab Parallel PIU"), zones[2]);
    reheat(named(AirTerminalSingleDuctConstantVolumeReheat(model), "Store CV"), zones[3]);
    reheat(named(AirTerminalSingleDuctVAVHeatAndCoolReheat(model), "Hall Heat and Cool"), zones[4]);

    auto ptac = named(ZoneHVACPackagedTerminalAirConditioner(model), "Office PTAC");
    EXPECT_TRUE(ptac.addToThermalZone(zones[0]));
    auto baseboard = named(ZoneHVACBaseboardConvectiveWater(model), "Lobby Baseboard");
    EXPECT_TRUE(baseboard.addToThermalZone(zones[1]));
    // Without this branch the baseboard would not be written at all. The last test leaves it out
    // on purpose and expects the warning "its coil is on no plant loop".
    EXPECT_TRUE(hot.addDemandBranchForComponent(baseboard.heatingCoil()));
    auto fanCoil = named(ZoneHVACFourPipeFanCoil(model), "Lab Fan Coil");
    EXPECT_TRUE(fanCoil.addToThermalZone(zones[2]));
    EXPECT_TRUE(hot.addDemandBranchForComponent(fanCoil.heatingCoil()));
    EXPECT_TRUE(chilled.addDemandBranchForComponent(fanCoil.coolingCoil()));
    // The unit heater joins Store before the heat pump, which makes them numbers 1 and 2 in the
    // zone. The read-back test reverses exactly this pair, so swapping the two blocks breaks its
    // checks.
    auto heater = named(ZoneHVACUnitHeater(model), "Store Unit Heater");
    EXPECT_TRUE(heater.addToThermalZone(zones[3]));
    auto heatPump = named(ZoneHVACPackagedTerminalHeatPump(model), "Store PTHP");
    EXPECT_TRUE(heatPump.addToThermalZone(zones[3]));
    auto waterSource = named(ZoneHVACWaterToAirHeatPump(model), "Hall WSHP");
    EXPECT_TRUE(waterSource.addToThermalZone(zones[4]));
    // Both coils of the water-source unit go on the condenser loop, so the structure text shows
    // "Condenser Water" for its cooling and its heating side alike.
    EXPECT_TRUE(condenser.addDemandBranchForComponent(waterSource.coolingCoil()));
    EXPECT_TRUE(condenser.addDemandBranchForComponent(waterSource.heatingCoil()));
    auto ventilator = named(ZoneHVACUnitVentilator(model), "Hall Unit Ventilator");
    EXPECT_TRUE(ventilator.addToThermalZone(zones[4]));
    // The ventilator gets its heating coil explicitly and no cooling coil, which is why the
    // engine's "Coil Option" is expected to be "Heating". The coil has to be set before the next
    // line, which takes the value of the optional.
    EXPECT_TRUE(ventilator.setHeatingCoil(named(CoilHeatingWater(model), "Ventilator Coil")));
    EXPECT_TRUE(hot.addDemandBranchForComponent(ventilator.heatingCoil().value()));

    auto waterHeater = named(WaterHeaterHeatPump(model), "Hall Heat Pump Water Heater");
    // Joining Hall after the heat pump and the ventilator makes the water heater number 3 there,
    // ahead of the terminal's distribution unit at 4.
    EXPECT_TRUE(waterHeater.addToThermalZone(zones[4]));
    waterHeater.tank().setName("Hall Tank");
    // In the model the tank is what stands on the service loop, not the water heater around it. In
    // the engine input the branch names the heat-pump water heater instead, and the first test
    // checks that change.
    EXPECT_TRUE(service.addSupplyBranchForComponent(waterHeater.tank()));
    auto sinks = named(WaterUseConnections(model), "Washroom");
    EXPECT_TRUE(service.addDemandBranchForComponent(sinks));
    // The flow belongs to the definition and the place to the equipment made from it. The engine
    // has one object for both, so the translation must bring the 0.0002 over from here.
    WaterUseEquipmentDefinition sinkDefinition(model);
    sinkDefinition.setName("Sink");
    EXPECT_TRUE(sinkDefinition.setPeakFlowRate(0.0002));
    auto sink = named(WaterUseEquipment(sinkDefinition), "Washroom Sink");
    Space washroom = named(Space(model), "Washroom Space");
    // The sink is never given a zone directly. It reaches Hall through its space, and the engine's
    // "Zone Name" for the sink has to be found along that path.
    EXPECT_TRUE(washroom.setThermalZone(zones[4]));
    EXPECT_TRUE(sink.setSpace(washroom));
    EXPECT_TRUE(sinks.addWaterUseEquipment(sink));
    finishLoops(model);
    return model;
  }

  // Each zone's equipment in cooling and heating order, each unit's parts and
  // the loops of their water sides, and the service water, as text.
  std::string structureOf(const Model& model) {
    std::string text;
    auto zones = model.getConcreteModelObjects<ThermalZone>();
    // Sorting by name keeps the text independent of the order in which a model hands out its
    // zones, which need not be the same after reading back. The water use connections and water
    // heaters further down are not sorted; building() makes one of each.
    std::sort(zones.begin(), zones.end(), [](const auto& a, const auto& b) { return a.nameString() < b.nameString(); });
    for (const auto& zone : zones) {
      text += zone.nameString() + " cools with";
      for (const auto& equipment : zone.equipmentInCoolingOrder()) {
        text += " " + equipment.nameString() + "(" + equipment.iddObjectType().valueName() + ")";
      }
      text += "; heats with";
      // Heating order is printed apart from cooling order so that a mix-up between the two changes
      // the text. The type is left out here because the cooling list has already given it.
      for (const auto& equipment : zone.equipmentInHeatingOrder()) {
        text += " " + equipment.nameString();
      }
      text += "\n";
      // Air terminals count as zone equipment too, so their reheat coils get a line here as well.
      // Children that are not HVAC components are passed over. The lines follow the order of
      // equipment() and children(), so that order has to survive the round trip as well.
      for (const auto& equipment : zone.equipment()) {
        for (const auto& child : equipment.cast<ParentObject>().children()) {
          if (const auto part = child.optionalCast<HVACComponent>()) {
            text += "  " + equipment.nameString() + " has " + part->iddObjectType().valueName() + " on "
                    + loopOf(*part) + "\n";
          }
        }
      }
    }
    for (const auto& connections : model.getConcreteModelObjects<WaterUseConnections>()) {
      text += connections.nameString() + " on " + loopOf(connections) + " serves";
      for (const auto& equipment : connections.waterUseEquipment()) {
        const auto definition = equipment.waterUseEquipmentDefinition();
        // std::to_string prints six decimals, so the sink's flow appears as 0.000200. A difference
        // well below 0.000001 would not show in the comparison. Equipment without a definition
        // prints 0.000000.
        text += " " + equipment.nameString() + " at " + std::to_string(definition ? definition->peakFlowRate() : 0.0)
                + " m3/s in " + nameOr(equipment.space() ? equipment.space()->thermalZone() : std::nullopt);
      }
      text += "\n";
    }
    for (const auto& heater : model.getConcreteModelObjects<WaterHeaterHeatPump>()) {
      text += heater.nameString() + " heats " + heater.tank().nameString() + " on " + loopOf(heater.tank()) + " with "
              + heater.dXCoil().iddObjectType().valueName() + " and " + heater.fan().iddObjectType().valueName() + "\n";
    }
    return text;
  }

  // One group of an engine equipment list, kept as the text of its first four fields. The two
  // sequence numbers stay strings, so "3" is compared as written, and a field with no value
  // becomes an empty string.
  struct ListEntry
  {
    std::string type;
    std::string name;
    std::string cooling;
    std::string heating;
  };

  // Goes from the zone's name to its equipment connections and from there to the list they name,
  // since the list is not looked up by zone. The entries keep the order of the list, not that of
  // their sequence numbers. The result is empty both when the zone has no connections and when the
  // named list does not exist.
  std::vector<ListEntry> equipmentListOf(const Workspace& engine, const std::string& zone) {
    for (const auto& connections : engine.getObjectsByType(T(T::ZoneHVAC_EquipmentConnections))) {
      if (fieldOf(connections, "Zone Name") != zone) {
        continue;
      }
      const auto list = engine.getObjectByTypeAndName(T(T::ZoneHVAC_EquipmentList),
                                                      fieldOf(connections, "Zone Conditioning Equipment List Name"));
      std::vector<ListEntry> entries;
      for (unsigned g = 0; list && g < list->numExtensibleGroups(); ++g) {
        const auto group = list->getExtensibleGroup(g);
        entries.push_back({group.getString(0).value_or(""), group.getString(1).value_or(""),
                           group.getString(2).value_or(""), group.getString(3).value_or("")});
      }
      return entries;
    }
    return {};
  }

  // The engine objects named in a unit's type and name fields.
  std::vector<WorkspaceObject> partsOf(const Workspace& engine, const WorkspaceObject& unit) {
    std::vector<WorkspaceObject> parts;
    const auto idd = unit.iddObject();
    // Stops one field short of the end because the name is read from the field right after the
    // type, at i + 1.
    for (unsigned i = 0; i + 1 < idd.numFields(); ++i) {
      const std::string field = idd.getField(i)->name();
      // "Object Type" has 11 characters, so the length test keeps size() - 11 from wrapping below
      // zero and also asks for at least one character in front of those words. A type field left
      // empty stands for a part the unit does not have.
      if (field.size() < 12 || field.substr(field.size() - 11) != "Object Type" || unit.isEmpty(i)) {
        continue;
      }
      const auto type = IddObjectType(unit.getString(i).value());
      // A named object that the input does not hold is dropped silently here. It shows up later as
      // an air path that ends early or has too few steps.
      if (const auto part = engine.getObjectByTypeAndName(type, unit.getString(i + 1).value_or(""))) {
        parts.push_back(*part);
      }
    }
    return parts;
  }

  // Follows the air from `from` through the parts, each entered at its inlet
  // field and left at its outlet field; answers the node reached and the steps.
  std::pair<std::string, int> airPath(const std::vector<WorkspaceObject>& parts, std::string from) {
    // The pairs cover plain air-side parts, a coil whose air fields are named for its evaporator,
    // and an outdoor air mixer, which is entered by the return air and left as mixed air.
    const std::vector<std::pair<std::string, std::string>> fields = {
      {"Air Inlet Node Name", "Air Outlet Node Name"},
      {"Evaporator Air Inlet Node Name", "Evaporator Air Outlet Node Name"},
      {"Return Air Stream Node Name", "Mixed Air Node Name"}};
    int steps = 0;
    // Parts may be stored in another order than the air takes, so the list is gone through again
    // until a whole pass moves nothing. Parts already in air order are all taken in the first pass
    // and the second one ends the loop. The limit of 10, tested between passes, ends the walk if
    // the nodes form a ring.
    for (bool moved = true; moved && steps < 10;) {
      moved = false;
      for (const auto& part : parts) {
        for (const auto& [inlet, outlet] : fields) {
          // The test for an empty inlet matters when `from` is itself empty: a part without that
          // inlet would otherwise match and count as a step. An empty outlet likewise ends the
          // walk, since nothing matches it afterwards.
          if (!fieldOf(part, inlet).empty() && fieldOf(part, inlet) == from) {
            from = fieldOf(part, outlet);
            ++steps;
            moved = true;
          }
        }
      }
    }
    return {from, steps};
  }

}  // namespace

TEST(ZoneEquipmentTranslation, unitsAndTerminalsBecomeValidEngineInputWithTheirPartsInARow) {
  const Model model = building();
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  // Input with a unit missing can still be valid, so the validity check alone would not notice an
  // omission. These two phrases are looked for because the translator reports such losses as
  // warnings, not as errors.
  EXPECT_EQ(textOf(forward.warnings()).find("is left out"), std::string::npos) << textOf(forward.warnings());
  EXPECT_EQ(textOf(forward.warnings()).find("Not written"), std::string::npos) << textOf(forward.warnings());

  // (unit type, name, inlet field, outlet field, parts in the air's way incl. an outdoor-air mixer)
  const std::vector<std::tuple<T::domain, std::string, std::string, std::string, int>> units = {
    {T::ZoneHVAC_PackagedTerminalAirConditioner, "Office PTAC", "Air Inlet Node Name", "Air Outlet Node Name", 4},
    {T::ZoneHVAC_PackagedTerminalHeatPump, "Store PTHP", "Air Inlet Node Name", "Air Outlet Node Name", 5},
    {T::ZoneHVAC_WaterToAirHeatPump, "Hall WSHP", "Air Inlet Node Name", "Air Outlet Node Name", 5},
    {T::ZoneHVAC_FourPipeFanCoil, "Lab Fan Coil", "Air Inlet Node Name", "Air Outlet Node Name", 4},
    {T::ZoneHVAC_UnitHeater, "Store Unit Heater", "Air Inlet Node Name", "Air Outlet Node Name", 2},
    {T::ZoneHVAC_UnitVentilator, "Hall Unit Ventilator", "Mixed Air Node Name", "Air Outlet Node Name", 2},
    {T::AirTerminal_SingleDuct_VAV_Reheat, "Office VAV", "Damper Air Outlet Node Name", "Air Outlet Node Name", 1},
    {T::AirTerminal_SingleDuct_ConstantVolume_Reheat, "Store CV", "Air Inlet Node Name", "Air Outlet Node Name", 1},
    {T::AirTerminal_SingleDuct_VAV_HeatAndCool_Reheat, "Hall Heat and Cool", "Damper Air Outlet Node Name",
     "Air Outlet Node Name", 1},
    {T::AirTerminal_SingleDuct_SeriesPIU_Reheat, "Lobby Series PIU", "Reheat Coil Air Inlet Node Name",
     "Outlet Node Name", 1},
    {T::AirTerminal_SingleDuct_ParallelPIU_Reheat, "Lab Parallel PIU", "Reheat Coil Air Inlet Node Name",
     "Outlet Node Name", 1},
    {T::WaterHeater_HeatPump_PumpedCondenser, "Hall Heat Pump Water Heater", "Air Inlet Node Name",
     "Air Outlet Node Name", 2},
  };
  // Reaching the outlet node shows that the parts connect, and the step count shows that none was
  // bypassed. The start field decides what is counted: the PTAC starts at its own inlet and takes
  // 4 steps with the mixer, while the ventilator starts at the mixed air node, past its mixer, and
  // takes 2. The VAV terminal starts behind its damper, which leaves the reheat coil as its 1
  // step.
  for (const auto& [type, name, inletField, outletField, steps] : units) {
    const auto unit = engine.getObjectByTypeAndName(T(type), name);
    ASSERT_TRUE(unit) << name;
    auto parts = partsOf(engine, *unit);
    // The mixer is looked up by its name field, so it is found even where a unit has no type field
    // for it. Should it be in the list twice, the second copy adds no step, because the air has
    // already left its inlet node.
    if (const auto mixer = engine.getObjectByTypeAndName(T(T::OutdoorAir_Mixer), fieldOf(*unit, "Outdoor Air Mixer Name"))) {
      parts.push_back(*mixer);
    }
    const auto [reached, taken] = airPath(parts, fieldOf(*unit, inletField));
    EXPECT_EQ(reached, fieldOf(*unit, outletField)) << name;
    EXPECT_EQ(taken, steps) << name;
  }

  const auto ventilator = engine.getObjectByTypeAndName(T(T::ZoneHVAC_UnitVentilator), "Hall Unit Ventilator");
  ASSERT_TRUE(ventilator);
  EXPECT_EQ(fieldOf(*ventilator, "Coil Option"), "Heating");

  // Units with a constant-volume fan run it whenever they are available; the others may cycle theirs.
  for (const auto& [type, name, constantFan] :
       {std::tuple<T::domain, std::string, bool>{T::ZoneHVAC_PackagedTerminalAirConditioner, "Office PTAC", true},
        {T::ZoneHVAC_PackagedTerminalHeatPump, "Store PTHP", true},
        {T::ZoneHVAC_UnitHeater, "Store Unit Heater", true},
        {T::ZoneHVAC_UnitVentilator, "Hall Unit Ventilator", true},
        {T::ZoneHVAC_WaterToAirHeatPump, "Hall WSHP", false},
        {T::ZoneHVAC_FourPipeFanCoil, "Lab Fan Coil", false}}) {
    const auto unit = engine.getObjectByTypeAndName(T(type), name);
    ASSERT_TRUE(unit) << name;
    const auto schedule = engine.getObjectByTypeAndName(T(T::Schedule_Constant),
                                                        fieldOf(*unit, "Supply Air Fan Operating Mode Schedule Name"));
    // For the two units marked false this asks that the field names no constant schedule. It does
    // not say what, if anything, the field holds.
    EXPECT_EQ(schedule.has_value(), constantFan) << name;
    if (schedule) {
      EXPECT_EQ(fieldOf(*schedule, "Hourly Value"), "1") << name;
    }
  }

  // Each zone lists its air distribution unit and its units, numbered in the
  // zone's orders: its listed units, then its air loop's terminal.
  const std::vector<std::pair<std::string, std::vector<std::string>>> lists = {
    {"Office", {"ZoneHVAC:AirDistributionUnit 2", "ZoneHVAC:PackagedTerminalAirConditioner 1"}},
    {"Lobby", {"ZoneHVAC:AirDistributionUnit 2", "ZoneHVAC:Baseboard:Convective:Water 1"}},
    {"Lab", {"ZoneHVAC:AirDistributionUnit 2", "ZoneHVAC:FourPipeFanCoil 1"}},
    {"Store",
     {"ZoneHVAC:AirDistributionUnit 3", "ZoneHVAC:UnitHeater 1", "ZoneHVAC:PackagedTerminalHeatPump 2"}},
    {"Hall",
     {"ZoneHVAC:AirDistributionUnit 4", "ZoneHVAC:WaterToAirHeatPump 1", "ZoneHVAC:UnitVentilator 2",
      "WaterHeater:HeatPump:PumpedCondenser 3"}},
  };
  // The expected text joins type and cooling number in list order, so position and number are
  // checked separately. In Store the distribution unit is listed first but numbered 3, behind the
  // unit heater at 1 and the heat pump at 2. building() sets no heating order of its own, so both
  // numbers must agree.
  for (const auto& [zone, types] : lists) {
    std::vector<std::string> listed;
    for (const auto& entry : equipmentListOf(engine, zone)) {
      listed.push_back(entry.type + " " + entry.cooling);
      EXPECT_EQ(entry.heating, entry.cooling) << zone << " " << entry.name;
    }
    EXPECT_EQ(listed, types) << zone;
  }

  // The baseboard stands on its loop's branch for its coil, the heat pump
  // water heater for its tank; both units hold those water nodes.
  auto branchMembers = [&](const std::string& type) {
    // Collects name, inlet node and outlet node for each branch entry of the given type, across
    // all branches. A unit standing on two branches would give two rows, so the size checks below
    // also prove that it stands on one.
    std::vector<std::vector<std::string>> members;
    for (const auto& branch : engine.getObjectsByType(T(T::Branch))) {
      for (unsigned g = 0; g < branch.numExtensibleGroups(); ++g) {
        const auto group = branch.getExtensibleGroup(g);
        if (group.getString(0).value_or("") == type) {
          members.push_back({group.getString(1).value_or(""), group.getString(2).value_or(""),
                             group.getString(3).value_or("")});
        }
      }
    }
    return members;
  };
  const auto baseboards = branchMembers("ZoneHVAC:Baseboard:Convective:Water");
  ASSERT_EQ(baseboards.size(), 1u);
  const auto baseboard = engine.getObjectByTypeAndName(T(T::ZoneHVAC_Baseboard_Convective_Water), "Lobby Baseboard");
  ASSERT_TRUE(baseboard);
  EXPECT_EQ(baseboards[0], (std::vector<std::string>{"Lobby Baseboard", fieldOf(*baseboard, "Inlet Node Name"),
                                                     fieldOf(*baseboard, "Outlet Node Name")}));
  const auto heaters = branchMembers("WaterHeater:HeatPump:PumpedCondenser");
  ASSERT_EQ(heaters.size(), 1u);
  const auto tank = engine.getObjectByTypeAndName(T(T::WaterHeater_Mixed), "Hall Tank");
  ASSERT_TRUE(tank);
  // The branch entry names the water heater, but its inlet must be the tank's use side inlet. The
  // water heater repeats that node in a field of its own, so three places have to agree on one
  // name.
  EXPECT_EQ(heaters[0][1], fieldOf(*tank, "Use Side Inlet Node Name"));
  const auto heater =
    engine.getObjectByTypeAndName(T(T::WaterHeater_HeatPump_PumpedCondenser), "Hall Heat Pump Water Heater");
  ASSERT_TRUE(heater);
  EXPECT_EQ(fieldOf(*heater, "Tank Use Side Inlet Node Name"), heaters[0][1]);
  // This ties the second water circuit together: water leaving the heat pump's condenser enters
  // the tank at its source side.
  EXPECT_EQ(fieldOf(*tank, "Source Side Inlet Node Name"), fieldOf(*heater, "Condenser Water Outlet Node Name"));
  EXPECT_EQ(fieldOf(*tank, "Ambient Temperature Zone Name"), "Hall");

  // Water use: the connections list their equipment; the equipment carries its definition's flow and its zone.
  const auto connections = engine.getObjectByTypeAndName(T(T::WaterUse_Connections), "Washroom");
  ASSERT_TRUE(connections);
  ASSERT_EQ(connections->numExtensibleGroups(), 1u);
  EXPECT_EQ(connections->getExtensibleGroup(0).getString(0).value_or(""), "Washroom Sink");
  const auto sink = engine.getObjectByTypeAndName(T(T::WaterUse_Equipment), "Washroom Sink");
  ASSERT_TRUE(sink);
  EXPECT_EQ(fieldOf(*sink, "Zone Name"), "Hall");
  // Compared as a number because the text of the field may be written in another form, such as
  // 0.0002 or 2e-04.
  EXPECT_DOUBLE_EQ(std::stod(fieldOf(*sink, "Peak Flow Rate")), 0.0002);

  // A unit's coil is controlled by the unit: no water coil controller of its own.
  EXPECT_TRUE(engine.getObjectsByType(T(T::Controller_WaterCoil)).empty());
  // The fan-powered terminals draw zone air through an exhaust node of their zone.
  for (const auto& [zone, terminal, type] :
       {std::tuple<std::string, std::string, T::domain>{"Lobby", "Lobby Series PIU", T::AirTerminal_SingleDuct_SeriesPIU_Reheat},
        {"Lab", "Lab Parallel PIU", T::AirTerminal_SingleDuct_ParallelPIU_Reheat}}) {
    const auto piu = engine.getObjectByTypeAndName(T(type), terminal);
    ASSERT_TRUE(piu);
    const auto secondary = fieldOf(*piu, "Secondary Air Inlet Node Name");
    bool exhausted = false;
    for (const auto& object : engine.getObjectsByType(T(T::ZoneHVAC_EquipmentConnections))) {
      if (fieldOf(object, "Zone Name") != zone) {
        continue;
      }
      const auto exhaust = fieldOf(object, "Zone Air Exhaust Node or NodeList Name");
      const auto list = engine.getObjectByTypeAndName(T(T::NodeList), exhaust);
      // The exhaust field can name either one node or a node list. The name is first compared
      // directly, then, if a list of that name exists, each of its entries is compared with the
      // terminal's secondary inlet.
      exhausted = exhaust == secondary;
      for (unsigned g = 0; list && g < list->numExtensibleGroups(); ++g) {
        exhausted = exhausted || list->getExtensibleGroup(g).getString(0).value_or("") == secondary;
      }
    }
    EXPECT_TRUE(exhausted) << terminal;
  }
}

TEST(ZoneEquipmentTranslation, aPrintedTranslationReadsBackWithTheSameZonesUnitsAndLoops) {
  Model model = building();
  // Heating order unlike the cooling order, so that both come back as they were.
  auto store = model.getModelObjectByName<ThermalZone>("Store").value();
  auto list = store.zoneHVACEquipmentList().value();
  // Store's list holds two units, so the unit heater at g = 0 gets heating number 2 and the heat
  // pump at g = 1 gets 1, while the cooling numbers stay as they were. Field 2 is the heating
  // number in the model's list; in the engine's list it is field 3, because type and name take a
  // field each. The terminal is not in this list and stays last.
  for (unsigned g = 0; g < list.numExtensibleGroups(); ++g) {
    auto group = list.getExtensibleGroup(g);
    group.setInt(2, static_cast<int>(list.numExtensibleGroups() - g));
  }
  const std::string before = structureOf(model);
  // These two checks make sure the orders really differ before the translation. If the loop above
  // had no effect, equal texts at the end would say nothing about keeping heating and cooling
  // apart.
  ASSERT_NE(before.find("Store cools with Store Unit Heater(VT_ZoneHVAC_UnitHeater) Store PTHP"), std::string::npos)
    << before;
  ASSERT_NE(before.find("heats with Store PTHP Store Unit Heater Store CV"), std::string::npos) << before;

  // The model goes through printed input instead of the workspace in memory, so whatever the text
  // cannot carry is lost before reading back and shows up as a difference.
  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  // One comparison covers zones, both orders, parts, loops and water use. The warnings are printed
  // on failure because something dropped while reading may be named there.
  EXPECT_EQ(structureOf(back), before) << textOf(reverse.warnings());
}

TEST(ZoneEquipmentTranslation, anEquipmentListNamingGoneOrTakenEquipmentLoadsWithoutThoseEntries) {
  const Model model = building();
  energyplus::ForwardTranslator forward;
  Workspace engine = forward.translateModel(model);
  // The lobby's list also names a unit heater the input does not hold and the office's air conditioner.
  std::optional<WorkspaceObject> lobbyList;
  // equipmentListOf() gives back copies of the text only, so the list object itself is found here
  // by the same path in order to add to it.
  for (const auto& connections : engine.getObjectsByType(T(T::ZoneHVAC_EquipmentConnections))) {
    if (fieldOf(connections, "Zone Name") == "Lobby") {
      lobbyList = engine.getObjectByTypeAndName(T(T::ZoneHVAC_EquipmentList),
                                                fieldOf(connections, "Zone Conditioning Equipment List Name"));
    }
  }
  ASSERT_TRUE(lobbyList);
  // Lobby's list already uses the numbers 1 and 2, so the added entries take 3 and 4 and clash
  // with neither. A returned group that has fields is the sign that the entry was added.
  ASSERT_TRUE(lobbyList->pushExtensibleGroup({"ZoneHVAC:UnitHeater", "Gone Heater", "3", "3", "", ""}).numFields() > 0);
  ASSERT_TRUE(
    lobbyList->pushExtensibleGroup({"ZoneHVAC:PackagedTerminalAirConditioner", "Office PTAC", "4", "4", "", ""}).numFields()
    > 0);

  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(engine, nullptr, true);
  const auto lobby = back.getModelObjectByName<ThermalZone>("Lobby").value();
  const auto office = back.getModelObjectByName<ThermalZone>("Office").value();
  // Lobby comes back with its own two pieces alone. The air conditioner must also still be in
  // Office below, which shows that the extra entry neither moved it nor took it away from its
  // zone.
  EXPECT_EQ(namesOf(lobby.equipment()), (std::vector<std::string>{"Lobby Baseboard", "Lobby Series PIU"}));
  EXPECT_EQ(namesOf(office.equipment()), (std::vector<std::string>{"Office PTAC", "Office VAV"}));
  const auto warnings = textOf(reverse.warnings());
  // The two entries fail for different reasons, and each warning has to name the equipment and its
  // own reason.
  EXPECT_NE(warnings.find("'Gone Heater', which the model does not hold"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("'Office PTAC', which serves zone 'Office' already"), std::string::npos) << warnings;
}

TEST(ZoneEquipmentTranslation, whatTheEngineCannotTakeIsLeftOutByName) {
  Model model;
  ThermalZone zone = named(ThermalZone(model), "Zone");
  // The returned object is not kept, but the unit stays in the model, as the warning expected for
  // its name shows. The loose terminal below is made in the same way.
  named(ZoneHVACPackagedTerminalAirConditioner(model), "Zoneless PTAC");
  auto baseboard = named(ZoneHVACBaseboardConvectiveWater(model), "Dry Baseboard");
  // The baseboard has a zone but no water, so its missing loop is the reason to expect, not a
  // missing zone.
  EXPECT_TRUE(baseboard.addToThermalZone(zone));
  named(AirTerminalSingleDuctVAVReheat(model), "Loose Terminal");

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  // Leaving units out must not leave references to them behind, so the remaining input still has
  // to be valid.
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  const auto warnings = textOf(forward.warnings());
  // (name, reason)
  for (const auto& [name, reason] : {std::pair<std::string, std::string>{"Zoneless PTAC", "it serves no zone"},
                                     {"Dry Baseboard", "its coil is on no plant loop"},
                                     {"Loose Terminal", "it is on no loop"}}) {
    EXPECT_NE(warnings.find("'" + name + "'"), std::string::npos) << name << "\n" << warnings;
    EXPECT_NE(warnings.find(reason), std::string::npos) << reason << "\n" << warnings;
  }
  // The coil and fan types belong to the air conditioner's parts, which must go together with
  // their unit. The zone's single piece of equipment is left out, so no equipment list may be
  // written for it either.
  for (const auto type : {T::ZoneHVAC_PackagedTerminalAirConditioner, T::ZoneHVAC_Baseboard_Convective_Water,
                          T::AirTerminal_SingleDuct_VAV_Reheat, T::Coil_Cooling_DX_SingleSpeed, T::Fan_ConstantVolume,
                          T::ZoneHVAC_EquipmentList}) {
    EXPECT_TRUE(engine.getObjectsByType(T(type)).empty()) << T(type).valueDescription();
  }
}

}  // namespace vantora::test
