// The heat-and-cool, inlet-side mixer and outdoor-air dual-duct terminals and
// the zone equipment with air nodes of its own (ideal loads, DX dehumidifier,
// exhaust fan) written as engine input and read back.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"
#include "TranslationTestSupport.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/Curves.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/loads/OutdoorAirDesign.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  // A single-duct loop feeding a heat-and-cool terminal (Gym), an inlet-side
  // mixer ahead of a packaged terminal air conditioner (Shop) and a mixer
  // whose zone has no unit to take its air (Den); a dual-duct loop feeding
  // outdoor-air terminals, one zone with an outdoor-air requirement of its
  // own (Studio), one without (Gallery); and a zone served by an ideal loads
  // system, a DX dehumidifier and an exhaust fan (Attic).
  Model building() {
    // Both translation tests that call this need the whole model, so the checks here are EXPECT: a
    // failed one is reported and building goes on. The fatal ASSERT forms return without a value
    // and do not compile in a function that returns a Model.
    Model model;
    AirLoopHVAC air = named(AirLoopHVAC(model), "Air");
    auto outlet = air.supplyOutletNode();
    add(model, T::VT_Fan_VariableVolume, "Supply Fan").addToNode(outlet);
    auto zone = [&](const char* name) { return named(ThermalZone(model), name); };
    ThermalZone gym = zone("Gym");
    ThermalZone shop = zone("Shop");
    ThermalZone den = zone("Den");
    HVACComponent gymTerminal = named(AirTerminalSingleDuctVAVHeatAndCoolNoReheat(model), "Gym VAV");
    HVACComponent shopMixer = named(AirTerminalSingleDuctInletSideMixer(model), "Shop Mixer");
    HVACComponent denMixer = named(AirTerminalSingleDuctInletSideMixer(model), "Den Mixer");
    EXPECT_TRUE(air.multiAddBranchForZone(gym, gymTerminal));
    EXPECT_TRUE(air.multiAddBranchForZone(shop, shopMixer));
    EXPECT_TRUE(air.multiAddBranchForZone(den, denMixer));
    // The first test looks this unit up by name and follows the air from the Shop Mixer into it,
    // so the mixer and the unit have to share the zone.
    auto ptac = named(ZoneHVACPackagedTerminalAirConditioner(model), "Shop PTAC");
    EXPECT_TRUE(ptac.addToThermalZone(shop));
    auto denDehumidifier = named(ZoneHVACDehumidifierDX(model), "Den Dehumidifier");
    EXPECT_TRUE(denDehumidifier.addToThermalZone(den));

    // The second argument makes the loop dual-duct. The read-back test asks for this again with
    // isDualDuct, because the equipment text it compares says nothing of the loops.
    AirLoopHVAC dual = named(AirLoopHVAC(model, true), "Dual");
    auto dualInlet = dual.supplyInletNode();
    add(model, T::VT_Fan_ConstantVolume, "Dual Fan").addToNode(dualInlet);
    ThermalZone studio = zone("Studio");
    ThermalZone gallery = zone("Gallery");
    HVACComponent studioTerminal = named(AirTerminalDualDuctVAVOutdoorAir(model), "Studio OA Terminal");
    HVACComponent galleryTerminal = named(AirTerminalDualDuctVAVOutdoorAir(model), "Gallery OA Terminal");
    EXPECT_TRUE(dual.multiAddBranchForZone(studio, studioTerminal));
    EXPECT_TRUE(dual.multiAddBranchForZone(gallery, galleryTerminal));
    auto outdoorAir = named(DesignSpecificationOutdoorAir(model), "Studio Outdoor Air");
    EXPECT_TRUE(outdoorAir.setOutdoorAirMethod("Flow/Area"));
    EXPECT_TRUE(outdoorAir.setOutdoorAirFlowperFloorArea(0.0006));
    // The requirement hangs on a space and the space on the zone, so the Studio's terminal can
    // name it only if the translation goes from zone to space. The Gallery gets no space at all,
    // which leaves its terminal to the default requirement.
    Space studioSpace = named(Space(model), "Studio Space");
    EXPECT_TRUE(studioSpace.setThermalZone(studio));
    EXPECT_TRUE(studioSpace.setDesignSpecificationOutdoorAir(outdoorAir));

    ThermalZone attic = zone("Attic");
    auto ideal = named(ZoneHVACIdealLoadsAirSystem(model), "Attic Ideal Loads");
    EXPECT_TRUE(ideal.addToThermalZone(attic));
    auto dehumidifier = named(ZoneHVACDehumidifierDX(model), "Attic Dehumidifier");
    EXPECT_TRUE(dehumidifier.addToThermalZone(attic));
    // One curve of its own; the engine's other two are stand-ins.
    auto waterRemoval = named(CurveBiquadratic(model), "Attic Water Removal");
    EXPECT_TRUE(dehumidifier.setWaterRemovalCurve(waterRemoval));
    auto exhaust = named(FanZoneExhaust(model), "Attic Exhaust Fan");
    // The fan goes straight into the zone's equipment list, while the two units above go in
    // through addToThermalZone. The first test expects all three in the engine's list alike.
    EXPECT_TRUE(attic.zoneHVACEquipmentList()->addEquipment(exhaust));
    return model;
  }

  // The node, or the nodes of the node list, the field names.
  std::set<std::string> nodesOf(const Workspace& engine, const WorkspaceObject& object, const std::string& field) {
    // The same field may hold a node's name or a node list's name, so the name is first looked up
    // as a list. If a list has it, its members are the result; if none does, the name is itself
    // the one node. As a set, the result has no order and no duplicates.
    const std::string name = fieldOf(object, field);
    std::set<std::string> nodes;
    if (const auto list = engine.getObjectByTypeAndName(T(T::NodeList), name)) {
      for (unsigned g = 0; g < list->numExtensibleGroups(); ++g) {
        // An entry without a name goes in as an empty string, so it shows up in a comparison of
        // sets instead of vanishing.
        nodes.insert(list->getExtensibleGroup(g).getString(0).value_or(""));
      }
    } else if (!name.empty()) {
      // An empty field gives an empty set, not a set holding an empty name, so the size of the
      // result counts real nodes.
      nodes.insert(name);
    }
    return nodes;
  }

  // The node names are sets because the tests ask only which nodes belong to the zone. The entries
  // are a vector, so that a unit listed twice counts twice when a test checks the size.
  struct ZoneNodes
  {
    std::set<std::string> inlets;
    std::set<std::string> exhausts;
    std::vector<std::string> listed;  // "type name" of each list entry
  };

  // The zone is found by its exact name in the connections objects. A zone without one gives an
  // empty result, not an error, so it is the caller's expectation that fails.
  ZoneNodes zoneNodes(const Workspace& engine, const std::string& zone) {
    ZoneNodes result;
    for (const auto& connections : engine.getObjectsByType(T(T::ZoneHVAC_EquipmentConnections))) {
      if (fieldOf(connections, "Zone Name") != zone) {
        continue;
      }
      result.inlets = nodesOf(engine, connections, "Zone Air Inlet Node or NodeList Name");
      result.exhausts = nodesOf(engine, connections, "Zone Air Exhaust Node or NodeList Name");
      const auto list = engine.getObjectByTypeAndName(T(T::ZoneHVAC_EquipmentList),
                                                      fieldOf(connections, "Zone Conditioning Equipment List Name"));
      // The list is tested in the loop condition, so a connections object that names no existing
      // list leaves the entries empty and nothing is dereferenced.
      for (unsigned g = 0; list && g < list->numExtensibleGroups(); ++g) {
        const auto group = list->getExtensibleGroup(g);
        // Tests search for this exact form, type, one space, name, as in "Fan:ZoneExhaust Attic
        // Exhaust Fan". A change here has to be made in their search strings too.
        result.listed.push_back(group.getString(0).value_or("") + " " + group.getString(1).value_or(""));
      }
    }
    return result;
  }

  // Each zone's equipment, by type and name, as text.
  std::string zoneEquipmentOf(const Model& model) {
    // Text lets one comparison cover every zone, and a mismatch prints both sides in full. Zones
    // and equipment are sorted by name, since a model read back may hold them in another order.
    // The Den's line begins "Den: Den Dehumidifier(" and goes on to its mixer.
    std::string text;
    auto zones = model.getConcreteModelObjects<ThermalZone>();
    std::sort(zones.begin(), zones.end(), [](const auto& a, const auto& b) { return a.nameString() < b.nameString(); });
    for (const auto& zone : zones) {
      text += zone.nameString() + ":";
      auto equipment = zone.equipment();
      // Names within a zone must differ: std::sort promises no order between equal ones, and the
      // text could then change from run to run.
      std::sort(equipment.begin(), equipment.end(),
                [](const auto& a, const auto& b) { return a.nameString() < b.nameString(); });
      for (const auto& object : equipment) {
        text += " " + object.nameString() + "(" + object.iddObjectType().valueName() + ")";
      }
      text += "\n";
    }
    return text;
  }

}  // namespace

TEST(ZoneAirTranslation, terminalsAndZoneAirEquipmentReachTheEngineBetweenTheirZonesNodes) {
  const Model model = building();
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  // Only errors have to be absent. Warnings are expected, as the Den Mixer brings one that is
  // checked further down.
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);

  // Each terminal stands in its air distribution unit, which its zone lists;
  // (zone, engine type, terminal, field of its first inlet)
  const std::vector<std::tuple<std::string, T::domain, std::string, std::string>> terminals = {
    {"Gym", T::AirTerminal_SingleDuct_VAV_HeatAndCool_NoReheat, "Gym VAV", "Air Inlet Node Name"},
    {"Shop", T::AirTerminal_SingleDuct_Mixer, "Shop Mixer", "Mixer Primary Air Inlet Node Name"},
    {"Studio", T::AirTerminal_DualDuct_VAV_OutdoorAir, "Studio OA Terminal", "Outdoor Air Inlet Node Name"},
    {"Gallery", T::AirTerminal_DualDuct_VAV_OutdoorAir, "Gallery OA Terminal", "Outdoor Air Inlet Node Name"},
  };
  for (const auto& [zone, type, name, inletField] : terminals) {
    const auto terminal = engine.getObjectByTypeAndName(T(type), name);
    ASSERT_TRUE(terminal) << name;
    EXPECT_FALSE(fieldOf(*terminal, inletField).empty()) << name;
    // The distribution unit's own name is not known here, so the unit is found by the terminal it
    // names. That name then leads to the entry in the zone's list. The match is by name alone,
    // which is why the terminal's type is checked afterwards.
    std::optional<WorkspaceObject> unit;
    for (const auto& candidate : engine.getObjectsByType(T(T::ZoneHVAC_AirDistributionUnit))) {
      if (fieldOf(candidate, "Air Terminal Name") == name) {
        unit = candidate;
      }
    }
    ASSERT_TRUE(unit) << name;
    // valueDescription gives the type as engine input spells it, with colons, while the valueName
    // used in zoneEquipmentOf gives the enumerator's spelling. Only the first can be compared with
    // a field of engine input.
    EXPECT_EQ(fieldOf(*unit, "Air Terminal Object Type"), T(type).valueDescription());
    const auto listed = zoneNodes(engine, zone).listed;
    EXPECT_NE(std::find(listed.begin(), listed.end(), "ZoneHVAC:AirDistributionUnit " + unit->nameString()), listed.end())
      << zone;
  }

  // The outdoor-air terminals take one duct each as outdoor and recirculated air and
  // name their zone's outdoor-air requirement, else one at the engine's
  // default rate per person.
  for (const auto& [name, requirement, method, perPerson] :
       {std::tuple<std::string, std::string, std::string, std::string>{"Studio OA Terminal", "Studio Outdoor Air",
                                                                        "Flow/Area", ""},
        {"Gallery OA Terminal", "Gallery OA Terminal Outdoor Air", "Flow/Person", "0.00944"}}) {
    const auto terminal = engine.getObjectByTypeAndName(T(T::AirTerminal_DualDuct_VAV_OutdoorAir), name).value();
    // Unequal names alone would also be met by one empty field. The next line rules that out for
    // the recirculated air, and the terminal loop above has done so for the outdoor air.
    EXPECT_NE(fieldOf(terminal, "Outdoor Air Inlet Node Name"), fieldOf(terminal, "Recirculated Air Inlet Node Name"));
    EXPECT_FALSE(fieldOf(terminal, "Recirculated Air Inlet Node Name").empty()) << name;
    EXPECT_EQ(fieldOf(terminal, "Design Specification Outdoor Air Object Name"), requirement);
    const auto written = engine.getObjectByTypeAndName(T(T::DesignSpecification_OutdoorAir), requirement);
    ASSERT_TRUE(written) << requirement;
    EXPECT_EQ(fieldOf(*written, "Outdoor Air Method"), method);
    // Compared as text: for the Studio the field has to be blank, because its requirement goes by
    // floor area, and for the Gallery it has to read 0.00944.
    EXPECT_EQ(fieldOf(*written, "Outdoor Air Flow per Person"), perPerson);
  }
  const auto studioOutdoorAir =
    engine.getObjectByTypeAndName(T(T::DesignSpecification_OutdoorAir), "Studio Outdoor Air").value();
  // Compared as a number, so the check does not depend on how the translation prints 0.0006.
  EXPECT_DOUBLE_EQ(std::stod(fieldOf(studioOutdoorAir, "Outdoor Air Flow per Zone Floor Area")), 0.0006);

  // The mixer joins primary and zone air ahead of the air conditioner, which
  // takes the mixer's outlet and has no outdoor-air mixer of its own; only the
  // unit feeds the zone.
  const auto mixer = engine.getObjectByTypeAndName(T(T::AirTerminal_SingleDuct_Mixer), "Shop Mixer").value();
  const auto ptac = engine.getObjectByTypeAndName(T(T::ZoneHVAC_PackagedTerminalAirConditioner), "Shop PTAC").value();
  EXPECT_EQ(fieldOf(mixer, "Mixer Connection Type"), "InletSide");
  EXPECT_EQ(fieldOf(mixer, "ZoneHVAC Unit Object Type"), "ZoneHVAC:PackagedTerminalAirConditioner");
  EXPECT_EQ(fieldOf(mixer, "ZoneHVAC Unit Object Name"), "Shop PTAC");
  // Two components are joined in engine input by naming the same node, so equal names here are the
  // connection itself.
  EXPECT_EQ(fieldOf(ptac, "Air Inlet Node Name"), fieldOf(mixer, "Mixer Outlet Node Name"));
  EXPECT_EQ(fieldOf(ptac, "Outdoor Air Mixer Name"), "");
  EXPECT_EQ(fieldOf(ptac, "Cooling Outdoor Air Flow Rate"), "0");
  const auto shop = zoneNodes(engine, "Shop");
  // The whole set is compared, so a second inlet, such as one for the loop's air bypassing the
  // unit, would fail. The exhaust set below works the same way: the zone's air leaves through the
  // mixer and not through the unit's own inlet.
  EXPECT_EQ(shop.inlets, (std::set<std::string>{fieldOf(ptac, "Air Outlet Node Name")}));
  EXPECT_EQ(shop.exhausts, (std::set<std::string>{fieldOf(mixer, "Mixer Secondary Air Inlet Node Name")}));

  // A mixer whose zone has no unit to take its air is left out; the zone takes the loop's air straight.
  EXPECT_FALSE(engine.getObjectByTypeAndName(T(T::AirTerminal_SingleDuct_Mixer), "Den Mixer"));
  const auto warnings = textOf(forward.warnings());
  EXPECT_NE(warnings.find("'Den Mixer'"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("its zone has no fan coil"), std::string::npos) << warnings;
  const auto den = zoneNodes(engine, "Den");
  EXPECT_EQ(den.listed.size(), 2u);
  EXPECT_EQ(den.inlets.size(), 2u);  // the straight terminal and the dehumidifier

  // Zone air equipment: (engine type, name, inlet field, outlet field, whether it feeds the zone)
  const auto attic = zoneNodes(engine, "Attic");
  // Inlet and outlet are seen from the unit, so they swap sides at the zone: a unit draws from one
  // of the zone's exhaust nodes and blows into one of its inlet nodes. The exhaust fan does only
  // the first.
  const std::vector<std::tuple<T::domain, std::string, std::string, std::string, bool>> units = {
    {T::ZoneHVAC_IdealLoadsAirSystem, "Attic Ideal Loads", "Zone Exhaust Air Node Name", "Zone Supply Air Node Name", true},
    {T::ZoneHVAC_Dehumidifier_DX, "Attic Dehumidifier", "Air Inlet Node Name", "Air Outlet Node Name", true},
    {T::Fan_ZoneExhaust, "Attic Exhaust Fan", "Air Inlet Node Name", "Air Outlet Node Name", false},
  };
  for (const auto& [type, name, inletField, outletField, feedsZone] : units) {
    const auto unit = engine.getObjectByTypeAndName(T(type), name);
    ASSERT_TRUE(unit) << name;
    EXPECT_EQ(attic.exhausts.count(fieldOf(*unit, inletField)), 1u) << name;
    EXPECT_EQ(attic.inlets.count(fieldOf(*unit, outletField)), feedsZone ? 1u : 0u) << name;
    // An empty outlet field would pass the count of 0 expected of the exhaust fan, so the field is
    // checked for a name as well.
    EXPECT_FALSE(fieldOf(*unit, outletField).empty()) << name;
    EXPECT_NE(std::find(attic.listed.begin(), attic.listed.end(), T(type).valueDescription() + " " + name),
              attic.listed.end())
      << name;
  }
  // With the three units found above, a count of three means that nothing else is listed. The
  // Attic is on no air loop and so has no distribution unit.
  EXPECT_EQ(attic.listed.size(), 3u);

  // The dehumidifier names its own curve and stand-ins for the two it lacks.
  const auto dehumidifier = engine.getObjectByTypeAndName(T(T::ZoneHVAC_Dehumidifier_DX), "Attic Dehumidifier").value();
  EXPECT_EQ(fieldOf(dehumidifier, "Water Removal Curve Name"), "Attic Water Removal");
  // The model sets no rated water removal, so this pins the value that is written when nobody
  // gives one.
  EXPECT_EQ(fieldOf(dehumidifier, "Rated Water Removal"), "50");
  for (const auto& [field, type] :
       {std::pair<std::string, T::domain>{"Water Removal Curve Name", T::Curve_Biquadratic},
        {"Energy Factor Curve Name", T::Curve_Biquadratic},
        {"Part Load Fraction Correlation Curve Name", T::Curve_Quadratic}}) {
    // A name in the field is not enough: a curve of the kind that field takes must exist under it,
    // or the engine input would point at nothing.
    EXPECT_TRUE(engine.getObjectByTypeAndName(T(type), fieldOf(dehumidifier, field))) << field;
  }
  const auto denUnit = engine.getObjectByTypeAndName(T(T::ZoneHVAC_Dehumidifier_DX), "Den Dehumidifier").value();
  const auto standIn = engine.getObjectByTypeAndName(T(T::Curve_Biquadratic), fieldOf(denUnit, "Water Removal Curve Name"));
  ASSERT_TRUE(standIn);
  EXPECT_EQ(fieldOf(*standIn, "Maximum Value of y"), "80");
}

// The mixer feeds the units the engine lets take mixed air; with another kind
// of unit in its zone it is left out.
TEST(ZoneAirTranslation, anInletSideMixerFeedsOnlyTheUnitsTheEngineLetsTakeItsAir) {
  struct Case
  {
    const char* label;
    // Each case runs in a model of its own, so the unit is made by a function that is handed the
    // model. The unit comes back as the common base type, which lets one loop name it and place it
    // in the zone.
    std::function<ZoneHVACComponent(Model&)> make;
    T::domain engineType;
    // True when the mixer has to be written and joined to the unit, false when it has to be left
    // out with a warning.
    bool fed;
  };
  const std::vector<Case> cases = {
    {"air conditioner", [](Model& m) { return ZoneHVACComponent(ZoneHVACPackagedTerminalAirConditioner(m)); },
     T::ZoneHVAC_PackagedTerminalAirConditioner, true},
    {"heat pump", [](Model& m) { return ZoneHVACComponent(ZoneHVACPackagedTerminalHeatPump(m)); },
     T::ZoneHVAC_PackagedTerminalHeatPump, true},
    // Units with water coils are whole only with their coils' water: without,
    // the engine input would name coils it does not hold.
    {"fan coil",
     [](Model& m) {
       ZoneHVACFourPipeFanCoil fanCoil(m);
       // The PlantLoop objects are temporaries, but the loops they create stay in the model. Each
       // coil gets a loop of its own here, whereas both coils of the water-source heat pump below
       // share one condenser loop.
       EXPECT_TRUE(PlantLoop(m).addDemandBranchForComponent(fanCoil.heatingCoil()));
       EXPECT_TRUE(PlantLoop(m).addDemandBranchForComponent(fanCoil.coolingCoil()));
       return ZoneHVACComponent(fanCoil);
     },
     T::ZoneHVAC_FourPipeFanCoil, true},
    {"water-source heat pump",
     [](Model& m) {
       ZoneHVACWaterToAirHeatPump heatPump(m);
       PlantLoop condenser(m);
       EXPECT_TRUE(condenser.addDemandBranchForComponent(heatPump.coolingCoil()));
       EXPECT_TRUE(condenser.addDemandBranchForComponent(heatPump.heatingCoil()));
       return ZoneHVACComponent(heatPump);
     },
     T::ZoneHVAC_WaterToAirHeatPump, true},
    {"unit heater", [](Model& m) { return ZoneHVACComponent(ZoneHVACUnitHeater(m)); }, T::ZoneHVAC_UnitHeater, false},
  };
  for (const auto& c : cases) {
    // A new model for each case lets all of them use the names Air, Room, Mixer and Unit, and
    // keeps one case's unit out of the next one's zone. The ASSERT checks in this loop end the
    // whole test, so later cases do not run after one fails.
    Model model;
    AirLoopHVAC air = named(AirLoopHVAC(model), "Air");
    ThermalZone room = named(ThermalZone(model), "Room");
    HVACComponent mixer = named(AirTerminalSingleDuctInletSideMixer(model), "Mixer");
    ASSERT_TRUE(air.multiAddBranchForZone(room, mixer)) << c.label;
    auto unit = c.make(model);
    unit.setName("Unit");
    ASSERT_TRUE(unit.addToThermalZone(room)) << c.label;
    // This comes after the unit is made, because the plant loops of the water-coil cases exist
    // only from then on.
    finishLoops(model);

    energyplus::ForwardTranslator forward;
    const Workspace engine = forward.translateModel(model);
    ASSERT_TRUE(forward.errors().empty()) << c.label << textOf(forward.errors());
    EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << c.label << reportOf(engine);
    const auto written = engine.getObjectByTypeAndName(T(c.engineType), "Unit");
    ASSERT_TRUE(written) << c.label;
    const auto engineMixer = engine.getObjectByTypeAndName(T(T::AirTerminal_SingleDuct_Mixer), "Mixer");
    // Checks both directions: a missing mixer fails a fed case and a written one fails an unfed
    // case. Past this line the mixer may be dereferenced only when the case is fed, which is why
    // the unfed branch leaves with continue.
    ASSERT_EQ(engineMixer.has_value(), c.fed) << c.label << textOf(forward.warnings());
    const auto nodes = zoneNodes(engine, "Room");
    if (!c.fed) {
      EXPECT_NE(textOf(forward.warnings()).find("'Mixer'"), std::string::npos) << c.label;
      // Without the mixer the unit draws straight from the zone, so its own inlet is one of the
      // zone's exhaust nodes.
      EXPECT_EQ(nodes.exhausts.count(fieldOf(*written, "Air Inlet Node Name")), 1u) << c.label;
      continue;
    }
    EXPECT_EQ(fieldOf(*engineMixer, "ZoneHVAC Unit Object Type"), T(c.engineType).valueDescription()) << c.label;
    EXPECT_EQ(fieldOf(*written, "Air Inlet Node Name"), fieldOf(*engineMixer, "Mixer Outlet Node Name")) << c.label;
    EXPECT_EQ(fieldOf(*written, "Outdoor Air Mixer Name"), "") << c.label;
    // The air loop of this model has no outdoor-air system, so an outdoor-air mixer found anywhere
    // in the engine input could only belong to the unit.
    EXPECT_TRUE(engine.getObjectsByType(T(T::OutdoorAir_Mixer)).empty()) << c.label;
    // The kinds of unit name their outdoor-air flows differently, so the fields are found by a
    // part of their name: "Cooling Outdoor Air Flow Rate" matches, for one. A blank field reads as
    // an empty string and fails, so the zero has to be written out.
    const auto idd = written->iddObject();
    for (unsigned i = 0; i < idd.numFields(); ++i) {
      if (idd.getField(i)->name().find("Outdoor Air Flow Rate") != std::string::npos) {
        EXPECT_EQ(written->getString(i).value_or(""), "0") << c.label << " " << idd.getField(i)->name();
      }
    }
    EXPECT_EQ(nodes.inlets, (std::set<std::string>{fieldOf(*written, "Air Outlet Node Name")})) << c.label;
    EXPECT_EQ(nodes.exhausts, (std::set<std::string>{fieldOf(*engineMixer, "Mixer Secondary Air Inlet Node Name")}))
      << c.label;
  }
}

TEST(ZoneAirTranslation, aPrintedTranslationReadsBackWithTheSameTerminalsAndZoneEquipment) {
  const Model model = building();
  // Goes through printed text instead of handing the engine workspace over directly, so what is
  // read back is only what the text carries.
  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());

  // The mixer left out of the engine input does not come back; the Den takes its loop's air straight.
  std::string expected = zoneEquipmentOf(model);
  const std::string denMixer = " Den Mixer(VT_AirTerminal_SingleDuct_InletSideMixer)";
  // The searched text has to match zoneEquipmentOf to the letter, leading space included, because
  // replace throws when find comes back with npos. The new name keeps its place in the sorted
  // line: "Den Direct Air" follows "Den Dehumidifier" just as "Den Mixer" did.
  expected.replace(expected.find(denMixer), denMixer.size(), " Den Direct Air(VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat)");
  EXPECT_EQ(zoneEquipmentOf(back), expected) << textOf(reverse.warnings());

  const auto exhaust = back.getModelObjectByName<FanZoneExhaust>("Attic Exhaust Fan");
  ASSERT_TRUE(exhaust);
  const auto dehumidifier = back.getModelObjectByName<ZoneHVACDehumidifierDX>("Attic Dehumidifier");
  ASSERT_TRUE(dehumidifier);
  // The equipment text names units but not their curves, so the link from the dehumidifier to its
  // own curve is checked separately.
  ASSERT_TRUE(dehumidifier->waterRemovalCurve());
  EXPECT_EQ(dehumidifier->waterRemovalCurve()->nameString(), "Attic Water Removal");
  const auto dual = back.getModelObjectByName<AirLoopHVAC>("Dual");
  ASSERT_TRUE(dual);
  EXPECT_TRUE(dual->isDualDuct());
}

}  // namespace vantora::test
