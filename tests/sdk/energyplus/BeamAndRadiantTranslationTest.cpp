// Beams, the induction terminal, baseboards, radiant units and cooling panels
// written as engine input, checked against our dictionary, and read back.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"

#include "ModelTestSupport.hpp"
#include "TranslationTestSupport.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/ConstructionWithInternalSource.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/loads/ThermostatSetpointDualSetpoint.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/hvac/ZoneCoils.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {




  // A component on no plant loop gives "-" and not an empty string, so that a lost connection
  // shows up in the text structureOf builds.
  std::string loopOf(const HVACComponent& component) {
    const auto plant = component.plantLoop();
    return plant ? plant->nameString() : std::string("-");
  }

  using Vertices = std::vector<PlanarSurface::Vertex>;

  // A 10 m by 8 m room, 3 m high: its floor takes the one construction, its
  // ceiling and four walls the other.
  void room(Model& model, ThermalZone& zone, const std::optional<ConstructionBase>& floorConstruction,
            const std::optional<ConstructionBase>& ceilingConstruction) {
    // The surfaces' names are made from the zone's name, and the tests rely on that: "Nursery"
    // gives "Nursery Floor", which is what a surface group is expected to name.
    Space space = named(Space(model), zone.nameString() + " Space");
    space.setThermalZone(zone);
    // The corners run clockwise seen from above, so the floor faces down and out of the room. The
    // ceiling runs the other way and faces up.
    Surface floor({{0, 8, 0}, {10, 8, 0}, {10, 0, 0}, {0, 0, 0}}, model);
    floor.setName(zone.nameString() + " Floor");
    floor.setSpace(space);
    Surface ceiling({{0, 0, 3}, {10, 0, 3}, {10, 8, 3}, {0, 8, 3}}, model);
    ceiling.setName(zone.nameString() + " Ceiling");
    ceiling.setSpace(space);
    // A missing construction leaves the surface without one, which is how a test gets a room that
    // radiant units cannot use.
    if (floorConstruction) {
      floor.setConstruction(*floorConstruction);
    }
    if (ceilingConstruction) {
      ceiling.setConstruction(*ceilingConstruction);
    }
    const Vertices corners = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}};
    for (int i = 0; i < 4; ++i) {
      const auto a = corners[i];
      // The remainder closes the ring: for the last wall, i = 3, b is corner 0 again, so it runs
      // from (0, 8) back to (0, 0).
      const auto b = corners[(i + 1) % 4];
      // Going from a's top to a's bottom and then to b makes each wall face outward. The first
      // wall runs from (0, 0) to (10, 0) and faces the negative y direction.
      Surface wall({{a.x, a.y, 3}, {a.x, a.y, 0}, {b.x, b.y, 0}, {b.x, b.y, 3}}, model);
      wall.setName(zone.nameString() + " Wall " + std::to_string(i + 1));
      wall.setSpace(space);
      if (ceilingConstruction) {
        wall.setConstruction(*ceilingConstruction);
      }
    }
  }

  // An air loop serving three zones through a cooled beam, a four-pipe beam
  // and an induction terminal, with hot and chilled water for their coils;
  // eight more zones, each with a unit no air passes, in rooms whose floors
  // hold a heat source (the ceilings do not).
  struct Building
  {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // loops and constructions below are created in this model.
    Model model;
    PlantLoop hot = named(PlantLoop(model), "Hot Water");
    PlantLoop chilled = named(PlantLoop(model), "Chilled Water");
    AirLoopHVAC air = named(AirLoopHVAC(model), "Air");
    // A member, together with the plain construction, because zone() gives both to every room it
    // makes; the constructor adds their layers before the first call.
    ConstructionWithInternalSource slab{model};
    Construction plain{model};

    // Makes a zone with its room. The slab goes to the floor only, while the ceiling and the walls
    // get the plain construction, so each room has exactly one surface that holds a heat source.
    ThermalZone zone(const std::string& name) {
      ThermalZone zone = named(ThermalZone(model), name);
      room(model, zone, slab, plain);
      return zone;
    }

    Building() {
      StandardOpaqueMaterial concrete(model);
      concrete.setName("Concrete");
      slab.setName("Radiant Slab");
      // The same concrete goes in twice because the source needs a layer on either side of it.
      EXPECT_TRUE(slab.insertLayer(0, concrete));
      EXPECT_TRUE(slab.insertLayer(1, concrete));
      // The source lies after layer 1, between the two layers of concrete. The same number is
      // expected in the engine's heat source object.
      EXPECT_TRUE(slab.setSourcePresentAfterLayerNumber(1));
      EXPECT_TRUE(slab.setTemperatureCalculationRequestedAfterLayerNumber(1));
      EXPECT_TRUE(slab.setDimensionsForTheCTFCalculation(1));
      EXPECT_TRUE(slab.setTubeSpacing(0.15));
      plain.setName("Plain Ceiling");
      EXPECT_TRUE(plain.insertLayer(0, concrete));

      auto cooled = named(AirTerminalSingleDuctConstantVolumeCooledBeam(model), "Lab Cooled Beam");
      auto lab = zone("Lab");
      EXPECT_TRUE(air.multiAddBranchForZone(lab, cooled));
      // The beam already has its coil, so the coil is fetched and not set. Its value 16.5 is
      // followed through the translation: in engine input it stands on the terminal, and reading
      // back returns it to the coil.
      auto beamCoil = cooled.coilCoolingCooledBeam().cast<CoilCoolingCooledBeam>();
      EXPECT_TRUE(beamCoil.setModelParametera(16.5));
      EXPECT_TRUE(chilled.addDemandBranchForComponent(beamCoil));

      auto fourPipe = named(AirTerminalSingleDuctConstantVolumeFourPipeBeam(model), "Office Four Pipe Beam");
      EXPECT_TRUE(fourPipe.setCoolingCoil(named(CoilCoolingFourPipeBeam(model), "Office Beam Cooling")));
      EXPECT_TRUE(fourPipe.setHeatingCoil(named(CoilHeatingFourPipeBeam(model), "Office Beam Heating")));
      auto office = zone("Office");
      EXPECT_TRUE(air.multiAddBranchForZone(office, fourPipe));
      // In the model it is the beam's coils that join the water loops, each on its own; the
      // terminal itself is only connected to the air loop.
      EXPECT_TRUE(chilled.addDemandBranchForComponent(fourPipe.coolingCoil().value()));
      EXPECT_TRUE(hot.addDemandBranchForComponent(fourPipe.heatingCoil().value()));

      auto induction = named(AirTerminalSingleDuctConstantVolumeFourPipeInduction(model), "Hall Induction");
      // Only the cooling coil is handed over; the heating coil comes with the terminal. That is
      // why the cooling coil is read as an optional below and the heating coil is not.
      EXPECT_TRUE(induction.setCoolingCoil(named(CoilCoolingWater(model), "Hall Induction Cooling")));
      auto hall = zone("Hall");
      EXPECT_TRUE(air.multiAddBranchForZone(hall, induction));
      EXPECT_TRUE(hot.addDemandBranchForComponent(induction.heatingCoil()));
      EXPECT_TRUE(chilled.addDemandBranchForComponent(induction.coolingCoil().value()));

      // Units no air passes, one zone each.
      auto place = [&](auto unit, const std::string& zoneName) {
        // Each unit gets a new zone of its own, so that a zone's equipment list holds one entry
        // and a check on that zone speaks for one unit.
        auto target = zone(zoneName);
        EXPECT_TRUE(unit.addToThermalZone(target)) << zoneName;
        // Returned so that the caller can go on to set values and connect coils on the unit just
        // placed.
        return unit;
      };
      place(named(ZoneHVACBaseboardConvectiveElectric(model), "Store Baseboard"), "Store");
      place(named(ZoneHVACBaseboardRadiantConvectiveElectric(model), "Lobby Radiant Baseboard"), "Lobby");
      auto water = place(named(ZoneHVACBaseboardRadiantConvectiveWater(model), "Foyer Radiant Baseboard"), "Foyer");
      // 80.0 is set on the coil, yet the engine holds it on the baseboard, where it is expected as
      // "80".
      EXPECT_TRUE(water.heatingCoil().cast<CoilHeatingWaterBaseboardRadiant>().setRatedAverageWaterTemperature(80.0));
      EXPECT_TRUE(hot.addDemandBranchForComponent(water.heatingCoil()));
      auto panel = place(named(ZoneHVACCoolingPanelRadiantConvectiveWater(model), "Studio Cooling Panel"), "Studio");
      EXPECT_TRUE(chilled.addDemandBranchForComponent(panel.coolingCoil()));
      place(named(ZoneHVACHighTemperatureRadiant(model), "Garage Heater"), "Garage");
      auto electric = place(named(ZoneHVACLowTemperatureRadiantElectric(model), "Nursery Floor Heating"), "Nursery");
      // Restricts the unit to floors, which are also the only surfaces holding a heat source in
      // these rooms.
      EXPECT_TRUE(electric.setRadiantSurfaceType("Floors"));
      auto constant = place(named(ZoneHVACLowTempRadiantConstFlow(model), "Gallery Slab"), "Gallery");
      EXPECT_TRUE(hot.addDemandBranchForComponent(constant.heatingCoil()));
      EXPECT_TRUE(chilled.addDemandBranchForComponent(constant.coolingCoil()));
      auto variable = place(named(ZoneHVACLowTempRadiantVarFlow(model), "Library Slab"), "Library");
      // This unit starts without coils and gets only a heating one. Its cooling side therefore has
      // to stay blank in engine input, both the water node and the control schedule.
      EXPECT_TRUE(variable.setHeatingCoil(named(CoilHeatingLowTempRadiantVarFlow(model), "Library Slab Heating")));
      EXPECT_TRUE(hot.addDemandBranchForComponent(variable.heatingCoil().value()));

      // The library's thermostat gives its slab its control temperature.
      ThermostatSetpointDualSetpoint thermostat(model);
      // Only a heating schedule is given. The library slab's design object is expected to name it,
      // while units in zones without a thermostat get constant schedules.
      ScheduleRuleset heating(model, 21.5);
      heating.setName("Library Heating Setpoint");
      EXPECT_TRUE(thermostat.setHeatingSetpointTemperatureSchedule(heating));
      // The zone was created inside place, which hands back only the unit, so it is found again by
      // name.
      auto library = model.getModelObjectByName<ThermalZone>("Library").value();
      EXPECT_TRUE(library.setThermostatSetpointDualSetpoint(thermostat));
      // Stays at the end, when every demand branch and terminal has been connected.
      finishLoops(model);
    }
  };

  // Each zone's equipment, with each unit's parts and the loops of their
  // water sides, as text; reads alike before and after a round trip.
  std::string structureOf(const Model& model) {
    std::string text;
    auto zones = model.getConcreteModelObjects<ThermalZone>();
    // Two models may list their zones in different orders, so the zones are sorted by name before
    // they are put into text; otherwise a faithful round trip could compare unequal.
    std::sort(zones.begin(), zones.end(), [](const auto& a, const auto& b) { return a.nameString() < b.nameString(); });
    for (const auto& zone : zones) {
      text += zone.nameString() + ":";
      // The equipment is left in the zone's order. That does not disturb the comparison as long as
      // each zone holds one unit, as in Building.
      for (const auto& equipment : zone.equipment()) {
        text += " " + equipment.nameString() + "(" + equipment.iddObjectType().valueName() + ")";
        // A unit must be a ParentObject here and an HVACComponent below, as both casts take it for
        // granted. Keep this in mind when adding another kind of equipment to Building.
        auto parts = equipment.cast<ParentObject>().children();
        // Parts are ordered by type, not name, so a part's name plays no role in the text: a
        // four-pipe beam lists its cooling coil before its heating coil.
        std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) {
          return a.iddObjectType().valueName() < b.iddObjectType().valueName();
        });
        for (const auto& child : parts) {
          // Children that are not HVAC components are passed over, so the text covers only parts
          // that can stand on a loop.
          if (const auto part = child.optionalCast<HVACComponent>()) {
            text += " [" + part->iddObjectType().valueName() + " on " + loopOf(*part) + "]";
          }
        }
        // Only a unit on an air loop gets this ending, so a baseboard that came back attached to
        // one would change the text.
        if (const auto loop = equipment.cast<HVACComponent>().airLoopHVAC()) {
          text += " on " + loop->nameString();
        }
      }
      text += "\n";
    }
    return text;
  }

  // The (type, name, inlet node) of the branch components on a plant loop.
  std::vector<std::vector<std::string>> branchMembers(const Workspace& engine, const std::string& loopName) {
    std::vector<std::vector<std::string>> members;
    const auto loop = engine.getObjectByTypeAndName(T(T::PlantLoop), loopName);
    if (!loop) {
      return members;
    }
    const auto list = engine.getObjectByTypeAndName(T(T::BranchList), fieldOf(*loop, "Demand Side Branch List Name"));
    for (unsigned b = 0; list && b < list->numExtensibleGroups(); ++b) {
      const auto branch = engine.getObjectByTypeAndName(T(T::Branch), list->getExtensibleGroup(b).getString(0).value_or(""));
      for (unsigned g = 0; branch && g < branch->numExtensibleGroups(); ++g) {
        const auto group = branch->getExtensibleGroup(g);
        members.push_back({group.getString(0).value_or(""), group.getString(1).value_or(""), group.getString(2).value_or("")});
      }
    }
    return members;
  }

  // The type, name and inlet node must match together. A unit with water on both sides stands on
  // two loops under one name, and only the inlet tells which side a row is for.
  bool hasMember(const std::vector<std::vector<std::string>>& members, const std::vector<std::string>& member) {
    return std::find(members.begin(), members.end(), member) != members.end();
  }

  // Adds up one column over an object's repeated groups; the column is counted within the group,
  // where 0 is the surface name and 1 its share in the objects used here. A blank or missing
  // number counts as 0.
  double fractionSum(const WorkspaceObject& object, unsigned column) {
    double sum = 0.0;
    for (unsigned g = 0; g < object.numExtensibleGroups(); ++g) {
      sum += object.getExtensibleGroup(g).getDouble(column).value_or(0.0);
    }
    return sum;
  }

}  // namespace

// Checks the three air terminals. The two beams stand on the water branches themselves in place of
// their coils, while the induction terminal leaves that to its coils; the two kinds are followed
// separately.
TEST(BeamAndRadiantTranslation, beamsAndTheInductionTerminalStandOnTheirLoopsWithTheirCoils) {
  const Building building;
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(building.model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  // The phrase is the one the translator uses when it drops a unit, as the test of left-out units
  // below shows, so its absence means that nothing in the building was dropped.
  EXPECT_EQ(textOf(forward.warnings()).find("is left out"), std::string::npos) << textOf(forward.warnings());

  // (terminal type, name, water inlet field, plant loop): the loop's branch names the terminal for its coil.
  const std::vector<std::tuple<T::domain, std::string, std::string, std::string>> sides = {
    {T::AirTerminal_SingleDuct_ConstantVolume_CooledBeam, "Lab Cooled Beam", "Chilled Water Inlet Node Name",
     "Chilled Water"},
    {T::AirTerminal_SingleDuct_ConstantVolume_FourPipeBeam, "Office Four Pipe Beam", "Chilled Water Inlet Node Name",
     "Chilled Water"},
    {T::AirTerminal_SingleDuct_ConstantVolume_FourPipeBeam, "Office Four Pipe Beam", "Hot Water Inlet Node Name",
     "Hot Water"},
  };
  // The four-pipe beam appears twice, once for each water side, and must be found on both loops
  // with the inlet belonging to that side.
  for (const auto& [type, name, field, loop] : sides) {
    const auto terminal = engine.getObjectByTypeAndName(T(type), name);
    ASSERT_TRUE(terminal) << name;
    const std::string inlet = fieldOf(*terminal, field);
    EXPECT_FALSE(inlet.empty()) << name << " " << field;
    // A branch names its component's type in the engine's wording, which valueDescription gives;
    // valueName, used in structureOf, is a different spelling.
    EXPECT_TRUE(hasMember(branchMembers(engine, loop), {T(type).valueDescription(), name, inlet})) << name << " on " << loop;
  }
  // The beam carries its coil's values; each terminal stands in its zone's air distribution unit.
  const auto beam = engine.getObjectByTypeAndName(T(T::AirTerminal_SingleDuct_ConstantVolume_CooledBeam), "Lab Cooled Beam");
  ASSERT_TRUE(beam);
  // Read as a number through the field's index, so the check does not depend on how 16.5 is
  // printed.
  EXPECT_DOUBLE_EQ(beam->getDouble(beam->iddObject().getFieldIndex("Model Parameter a").value()).value_or(0.0), 16.5);
  EXPECT_EQ(fieldOf(*beam, "Cooled Beam Type"), "Active");
  std::vector<std::string> distributed;
  for (const auto& unit : engine.getObjectsByType(T(T::ZoneHVAC_AirDistributionUnit))) {
    distributed.push_back(fieldOf(unit, "Air Terminal Name"));
  }
  // The order of the distribution units is not part of what is checked, so the names are sorted
  // and then compared as a whole; an extra or doubled terminal also fails.
  std::sort(distributed.begin(), distributed.end());
  EXPECT_EQ(distributed, (std::vector<std::string>{"Hall Induction", "Lab Cooled Beam", "Office Four Pipe Beam"}));

  // The induction terminal's coils are their own objects on the loops, in a
  // row from the zone air it draws to its mixer beside the primary air.
  const auto induction =
    engine.getObjectByTypeAndName(T(T::AirTerminal_SingleDuct_ConstantVolume_FourPipeInduction), "Hall Induction");
  ASSERT_TRUE(induction);
  // The coils and the mixer are reached through the names the terminal holds, so a terminal naming
  // an object that was not written fails at the assertion below.
  const auto heating = engine.getObjectByTypeAndName(T(T::Coil_Heating_Water), fieldOf(*induction, "Heating Coil Name"));
  const auto cooling = engine.getObjectByTypeAndName(T(T::Coil_Cooling_Water), fieldOf(*induction, "Cooling Coil Name"));
  const auto mixer = engine.getObjectByTypeAndName(T(T::AirLoopHVAC_ZoneMixer), fieldOf(*induction, "Zone Mixer Name"));
  ASSERT_TRUE(heating && cooling && mixer);
  // The air path is checked link by link: induced air enters the heating coil, passes to the
  // cooling coil and then into the mixer, which takes the primary air as its first inlet and gives
  // its outlet to the terminal.
  EXPECT_EQ(fieldOf(*heating, "Air Inlet Node Name"), fieldOf(*induction, "Induced Air Inlet Node Name"));
  EXPECT_EQ(fieldOf(*heating, "Air Outlet Node Name"), fieldOf(*cooling, "Air Inlet Node Name"));
  // Stops the test unless there are exactly two inlets, as the next lines read groups 0 and 1.
  ASSERT_EQ(mixer->numExtensibleGroups(), 2u);
  EXPECT_EQ(mixer->getExtensibleGroup(0).getString(0).value_or(""), fieldOf(*induction, "Supply Air Inlet Node Name"));
  EXPECT_EQ(mixer->getExtensibleGroup(1).getString(0).value_or(""), fieldOf(*cooling, "Air Outlet Node Name"));
  EXPECT_EQ(fieldOf(*mixer, "Outlet Node Name"), fieldOf(*induction, "Air Outlet Node Name"));
  // Here the branch must name the coil, not the terminal as it does for the beams.
  EXPECT_TRUE(hasMember(branchMembers(engine, "Hot Water"),
                        {"Coil:Heating:Water", heating->nameString(), fieldOf(*heating, "Water Inlet Node Name")}));
  EXPECT_TRUE(hasMember(branchMembers(engine, "Chilled Water"),
                        {"Coil:Cooling:Water", cooling->nameString(), fieldOf(*cooling, "Water Inlet Node Name")}));
  // The zone air it draws leaves the zone through an exhaust node.
  for (const auto& connections : engine.getObjectsByType(T(T::ZoneHVAC_EquipmentConnections))) {
    // Only the hall has the induction terminal, so the other zones' connections are passed over.
    if (fieldOf(connections, "Zone Name") == "Hall") {
      EXPECT_EQ(fieldOf(connections, "Zone Air Exhaust Node or NodeList Name"),
                fieldOf(*induction, "Induced Air Inlet Node Name"));
    }
  }
  // The induction terminal's coils are ordinary water coils, yet no separate controller object may
  // be written for them.
  EXPECT_TRUE(engine.getObjectsByType(T(T::Controller_WaterCoil)).empty());
}

// Checks the eight units without air in four steps: the zone's list, the surfaces they heat or
// cool, their water branches, and the schedules and constructions they refer to.
TEST(BeamAndRadiantTranslation, unitsNoAirPassesReachTheirSurfacesAndWater) {
  const Building building;
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(building.model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);

  // (zone, unit type, name, radiant shares it gives surfaces; -1: none; 1: its surface group's)
  const std::vector<std::tuple<std::string, T::domain, std::string, double>> units = {
    {"Store", T::ZoneHVAC_Baseboard_Convective_Electric, "Store Baseboard", -1.0},
    {"Lobby", T::ZoneHVAC_Baseboard_RadiantConvective_Electric, "Lobby Radiant Baseboard", 0.7},
    {"Foyer", T::ZoneHVAC_Baseboard_RadiantConvective_Water, "Foyer Radiant Baseboard", 0.7},
    {"Studio", T::ZoneHVAC_CoolingPanel_RadiantConvective_Water, "Studio Cooling Panel", 0.7},
    {"Garage", T::ZoneHVAC_HighTemperatureRadiant, "Garage Heater", 0.96},
    {"Nursery", T::ZoneHVAC_LowTemperatureRadiant_Electric, "Nursery Floor Heating", 1.0},
    {"Gallery", T::ZoneHVAC_LowTemperatureRadiant_ConstantFlow, "Gallery Slab", 1.0},
    {"Library", T::ZoneHVAC_LowTemperatureRadiant_VariableFlow, "Library Slab", 1.0},
  };
  // The last column chooses the kind of check: -1 for a unit that names no surfaces, 1 for one
  // that names a surface group, and a value between for shares held on the unit itself.
  for (const auto& [zone, type, name, shares] : units) {
    const auto unit = engine.getObjectByTypeAndName(T(type), name);
    ASSERT_TRUE(unit) << name;
    // Listed by its zone, with no air nodes.
    bool listed = false;
    // The flag starts false and is set only at the unit's own zone, so a zone with no connections
    // object fails the test as well.
    for (const auto& connections : engine.getObjectsByType(T(T::ZoneHVAC_EquipmentConnections))) {
      if (fieldOf(connections, "Zone Name") != zone) {
        continue;
      }
      EXPECT_TRUE(fieldOf(connections, "Zone Air Inlet Node or NodeList Name").empty()) << name;
      const auto list = engine.getObjectByTypeAndName(T(T::ZoneHVAC_EquipmentList),
                                                      fieldOf(connections, "Zone Conditioning Equipment List Name"));
      ASSERT_TRUE(list) << name;
      // The list must hold this unit and nothing else. Column 1 of a group is the equipment's
      // name.
      listed = list->numExtensibleGroups() == 1 && list->getExtensibleGroup(0).getString(1).value_or("") == name;
    }
    EXPECT_TRUE(listed) << name;
    if (shares == 1.0) {
      // A low-temperature system heats the floor, built with a heat source, not the plain ceiling.
      const auto group = engine.getObjectByTypeAndName(T(T::ZoneHVAC_LowTemperatureRadiant_SurfaceGroup),
                                                       fieldOf(*unit, "Surface Name or Radiant Surface Group Name"));
      ASSERT_TRUE(group) << name;
      // One entry out of six surfaces. Only the nursery's unit was told to use floors; the
      // gallery's and the library's end on the floor too, since it is the one surface built with
      // the slab.
      ASSERT_EQ(group->numExtensibleGroups(), 1u) << name;
      EXPECT_EQ(group->getExtensibleGroup(0).getString(0).value_or(""), zone + " Floor");
      EXPECT_DOUBLE_EQ(fractionSum(*group, 1), 1.0) << name;
      EXPECT_EQ(fieldOf(*unit, "Zone Name"), zone);
    } else if (shares > 0.0) {
      // Every surface of the room gets a share by its area; people get the rest.
      EXPECT_EQ(unit->numExtensibleGroups(), 6u) << name;
      EXPECT_NEAR(fractionSum(*unit, 1), shares, 1e-9) << name;
      for (unsigned g = 0; g < unit->numExtensibleGroups(); ++g) {
        const auto group = unit->getExtensibleGroup(g);
        if (group.getString(0).value_or("") == zone + " Floor") {
          // The floor is 10 x 8 = 80, the ceiling the same, and the walls are 2 x 30 + 2 x 24 =
          // 108, which makes 268 in all. With a share of 0.7 the floor gets 0.7 x 80 / 268, about
          // 0.209; the garage heater's 0.96 gives about 0.287.
          EXPECT_NEAR(group.getDouble(1).value_or(0.0), shares * 80.0 / 268.0, 1e-9) << name;
        }
      }
    } else {
      // The convective baseboard has no radiant part to hand out, so it must list no surfaces at
      // all.
      EXPECT_EQ(unit->numExtensibleGroups(), 0u) << name;
    }
  }

  // Water sides: the unit stands on its loop's branch with its own nodes and
  // carries its coil's values, or its design object does.
  const std::vector<std::tuple<T::domain, std::string, std::string, std::string>> sides = {
    {T::ZoneHVAC_Baseboard_RadiantConvective_Water, "Foyer Radiant Baseboard", "Inlet Node Name", "Hot Water"},
    {T::ZoneHVAC_CoolingPanel_RadiantConvective_Water, "Studio Cooling Panel", "Water Inlet Node Name", "Chilled Water"},
    {T::ZoneHVAC_LowTemperatureRadiant_ConstantFlow, "Gallery Slab", "Heating Water Inlet Node Name", "Hot Water"},
    {T::ZoneHVAC_LowTemperatureRadiant_ConstantFlow, "Gallery Slab", "Cooling Water Inlet Node Name", "Chilled Water"},
    {T::ZoneHVAC_LowTemperatureRadiant_VariableFlow, "Library Slab", "Heating Water Inlet Node Name", "Hot Water"},
  };
  // The gallery slab stands on both loops under the same type and name, so its two rows differ
  // only in the inlet node that must be found on the branch.
  for (const auto& [type, name, field, loop] : sides) {
    const auto unit = engine.getObjectByTypeAndName(T(type), name);
    ASSERT_TRUE(unit) << name;
    const std::string inlet = fieldOf(*unit, field);
    EXPECT_FALSE(inlet.empty()) << name << " " << field;
    EXPECT_TRUE(hasMember(branchMembers(engine, loop), {T(type).valueDescription(), name, inlet})) << name << " on " << loop;
  }
  const auto foyer =
    engine.getObjectByTypeAndName(T(T::ZoneHVAC_Baseboard_RadiantConvective_Water), "Foyer Radiant Baseboard");
  ASSERT_TRUE(foyer);
  // The temperature set on the coil stands on the unit, while the radiant fraction below stands on
  // the design object the unit names; the two objects are read in turn.
  EXPECT_EQ(fieldOf(*foyer, "Rated Average Water Temperature"), "80");
  const auto foyerDesign =
    engine.getObjectByTypeAndName(T(T::ZoneHVAC_Baseboard_RadiantConvective_Water_Design), fieldOf(*foyer, "Design Object"));
  ASSERT_TRUE(foyerDesign);
  // Nothing in Building sets this fraction, so 0.3 is what a baseboard left alone is written with.
  // The last test changes it and checks this value again on an untouched building.
  EXPECT_EQ(fieldOf(*foyerDesign, "Fraction Radiant"), "0.3");

  // Schedules the engine needs: the zone thermostat's where there is one,
  // constants otherwise; the variable-flow slab has no cooling side to control.
  const auto library = engine.getObjectByTypeAndName(T(T::ZoneHVAC_LowTemperatureRadiant_VariableFlow), "Library Slab");
  ASSERT_TRUE(library);
  // Building gave this unit no cooling coil, so a node name here would point at water that does
  // not exist.
  EXPECT_TRUE(fieldOf(*library, "Cooling Water Inlet Node Name").empty());
  const auto libraryDesign = engine.getObjectByTypeAndName(T(T::ZoneHVAC_LowTemperatureRadiant_VariableFlow_Design),
                                                           fieldOf(*library, "Design Object"));
  ASSERT_TRUE(libraryDesign);
  // The name is the schedule from the library's thermostat, so the slab follows the same
  // temperature as the zone.
  EXPECT_EQ(fieldOf(*libraryDesign, "Heating Control Temperature Schedule Name"), "Library Heating Setpoint");
  EXPECT_TRUE(fieldOf(*libraryDesign, "Cooling Control Temperature Schedule Name").empty());
  // (unit type, name, schedule field, constant value)
  for (const auto& [type, name, field, value] :
       {std::tuple<T::domain, std::string, std::string, double>{T::ZoneHVAC_HighTemperatureRadiant, "Garage Heater",
                                                                "Heating Setpoint Temperature Schedule Name", 20.0},
        {T::ZoneHVAC_LowTemperatureRadiant_ConstantFlow, "Gallery Slab", "Heating High Water Temperature Schedule Name", 45.0},
        {T::ZoneHVAC_LowTemperatureRadiant_ConstantFlow, "Gallery Slab", "Cooling Low Control Temperature Schedule Name", 23.0}}) {
    const auto unit = engine.getObjectByTypeAndName(T(type), name);
    ASSERT_TRUE(unit) << name;
    // The field must lead to a constant schedule that was really written; a name without an object
    // stops the test here.
    const auto schedule = engine.getObjectByTypeAndName(T(T::Schedule_Constant), fieldOf(*unit, field));
    ASSERT_TRUE(schedule) << name << " " << field;
    // The field is text and is turned into a number first, so "20" and "20.0" both pass.
    EXPECT_DOUBLE_EQ(std::stod(fieldOf(*schedule, "Hourly Value")), value) << name << " " << field;
  }
  // The slab's construction reaches the engine with its heat source: its
  // layers, which the surfaces name, and the source naming them.
  const auto slab = engine.getObjectByTypeAndName(T(T::Construction), "Radiant Slab");
  ASSERT_TRUE(slab);
  // Two groups are the two layers of concrete; the heat source is not counted among them but kept
  // in an object of its own.
  EXPECT_EQ(slab->numExtensibleGroups(), 2u);
  // The source object is named after its construction with " Heat Source" added, and it points
  // back to the construction by name.
  const auto source = engine.getObjectByTypeAndName(T(T::ConstructionProperty_InternalHeatSource), "Radiant Slab Heat Source");
  ASSERT_TRUE(source);
  EXPECT_EQ(fieldOf(*source, "Construction Name"), "Radiant Slab");
  EXPECT_EQ(fieldOf(*source, "Thermal Source Present After Layer Number"), "1");
}

// The comparison rests on structureOf: the model is put into text before it is printed, and the
// model read back must give exactly the same text.
TEST(BeamAndRadiantTranslation, aPrintedTranslationReadsBackWithTheSameUnitsCoilsAndLoops) {
  const Building building;
  const std::string before = structureOf(building.model);
  // Pins down one line in full before the round trip. Without it, a structureOf that found no
  // equipment would give equal texts on both sides and the comparison below would prove nothing.
  ASSERT_NE(before.find("Office Four Pipe Beam(VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeBeam) "
                        "[VT_Coil_Cooling_FourPipeBeam on Chilled Water] [VT_Coil_Heating_FourPipeBeam on Hot Water] on Air"),
            std::string::npos)
    << before;

  const auto file = printedTranslation(building.model);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  // Covers zones, units, types, coils and loops in one comparison. The reader's warnings are
  // printed on failure, as they may name what was not placed.
  EXPECT_EQ(structureOf(back), before) << textOf(reverse.warnings());

  // The values the units' objects held come back on their coils.
  const auto beam = back.getModelObjectByName<AirTerminalSingleDuctConstantVolumeCooledBeam>("Lab Cooled Beam");
  ASSERT_TRUE(beam);
  // In engine input this number is a field of the terminal, so reading back has to move it onto
  // the coil again.
  EXPECT_DOUBLE_EQ(beam->coilCoolingCooledBeam().cast<CoilCoolingCooledBeam>().modelParametera(), 16.5);
  const auto baseboard = back.getModelObjectByName<ZoneHVACBaseboardRadiantConvectiveWater>("Foyer Radiant Baseboard");
  ASSERT_TRUE(baseboard);
  EXPECT_DOUBLE_EQ(baseboard->heatingCoil().cast<CoilHeatingWaterBaseboardRadiant>().ratedAverageWaterTemperature(), 80.0);
  const auto electric = back.getModelObjectByName<ZoneHVACLowTemperatureRadiantElectric>("Nursery Floor Heating");
  ASSERT_TRUE(electric);
  // In engine input the unit names a group of surfaces, yet the model read back has to hold the
  // word "Floors" again.
  EXPECT_EQ(electric->radiantSurfaceType(), "Floors");
}

// Sets up seven units, each lacking one thing it needs, and expects each to be dropped with a
// warning giving its own reason, while the rest of the input stays valid.
TEST(BeamAndRadiantTranslation, whatTheEngineCannotTakeIsLeftOutByName) {
  Model model;
  // Nothing is ever connected to this loop. It shows that a hot water loop merely being in the
  // model is not enough: the coil itself must be on it.
  PlantLoop hot = named(PlantLoop(model), "Hot Water");
  AirLoopHVAC air = named(AirLoopHVAC(model), "Air");
  // A zone without surfaces, and one whose surfaces have no construction.
  ThermalZone bare = named(ThermalZone(model), "Bare");
  ThermalZone plainRoom = named(ThermalZone(model), "Plain");
  // The room has all six surfaces but no construction on any, unlike the bare zone, which has no
  // surfaces at all. The radiant units in both get the same reason.
  room(model, plainRoom, std::nullopt, std::nullopt);
  ThermalZone served = named(ThermalZone(model), "Served");

  auto radiant = named(ZoneHVACBaseboardRadiantConvectiveElectric(model), "Bare Radiant Baseboard");
  EXPECT_TRUE(radiant.addToThermalZone(bare));
  auto heater = named(ZoneHVACHighTemperatureRadiant(model), "Plain Heater");
  EXPECT_TRUE(heater.addToThermalZone(plainRoom));
  auto floorHeating = named(ZoneHVACLowTemperatureRadiantElectric(model), "Plain Floor Heating");
  EXPECT_TRUE(floorHeating.addToThermalZone(plainRoom));
  // The unit is given neither coil, which is reported ahead of the room's lack of a heated floor.
  auto dry = named(ZoneHVACLowTempRadiantVarFlow(model), "Plain Dry Slab");
  EXPECT_TRUE(dry.addToThermalZone(plainRoom));
  auto beam = named(AirTerminalSingleDuctConstantVolumeFourPipeBeam(model), "Served Beam");
  // The beam has a coil and an air loop, but its coil is never added to a plant loop.
  EXPECT_TRUE(beam.setHeatingCoil(named(CoilHeatingFourPipeBeam(model), "Loose Beam Coil")));
  EXPECT_TRUE(air.multiAddBranchForZone(served, beam));
  // The result is not kept: the beam stays in the model under its name without being put on any
  // loop.
  named(AirTerminalSingleDuctConstantVolumeCooledBeam(model), "Loose Beam");
  auto panel = named(ZoneHVACCoolingPanelRadiantConvectiveWater(model), "Dry Panel");
  EXPECT_TRUE(panel.addToThermalZone(served));

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  // Leaving units out must not leave lists or zones that still name them, so the input is checked
  // as a whole.
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  const auto warnings = textOf(forward.warnings());
  // (name, reason)
  for (const auto& [name, reason] :
       {std::pair<std::string, std::string>{"Bare Radiant Baseboard",
                                            "its zone has no surfaces with a construction for its radiant heat"},
        {"Plain Heater", "its zone has no surfaces with a construction for its radiant heat"},
        {"Plain Floor Heating", "its zone has no surface of its kind built with a heat source inside"},
        {"Plain Dry Slab", "it has no coil"},
        {"Served Beam", "its coil is on no plant loop"},
        {"Loose Beam", "it is on no loop"},
        {"Dry Panel", "its coil is on no plant loop"}}) {
    // The name and the reason are searched for as one piece of text, so a right reason given for
    // the wrong unit does not pass. Changing the translator's wording means changing it here, and
    // "is left out" in the beam test too.
    EXPECT_NE(warnings.find("'" + name + "' is left out: " + reason), std::string::npos) << name << "\n" << warnings;
  }
  // None of the dropped units' types may be written. The surface group is listed as well, since it
  // would serve only a low-temperature unit that is no longer there.
  for (const auto type : {T::ZoneHVAC_Baseboard_RadiantConvective_Electric, T::ZoneHVAC_HighTemperatureRadiant,
                          T::ZoneHVAC_LowTemperatureRadiant_Electric,
                          T::ZoneHVAC_LowTemperatureRadiant_VariableFlow, T::AirTerminal_SingleDuct_ConstantVolume_FourPipeBeam,
                          T::AirTerminal_SingleDuct_ConstantVolume_CooledBeam, T::ZoneHVAC_CoolingPanel_RadiantConvective_Water,
                          T::ZoneHVAC_LowTemperatureRadiant_SurfaceGroup}) {
    EXPECT_TRUE(engine.getObjectsByType(T(type)).empty()) << T(type).valueDescription();
  }
  // The zone of the beam left out gets the loop's air straight.
  const auto direct = engine.getObjectByTypeAndName(T(T::AirTerminal_SingleDuct_ConstantVolume_NoReheat), "Served Direct Air");
  ASSERT_TRUE(direct);
  for (const auto& unit : engine.getObjectsByType(T(T::ZoneHVAC_AirDistributionUnit))) {
    EXPECT_EQ(fieldOf(unit, "Air Terminal Name"), "Served Direct Air");
  }
}

// Creates one coil of each type on its own and expects a warning for each, then makes sure that a
// coil held by a unit draws none.
TEST(BeamAndRadiantTranslation, aCoilOfTheseUnitsThatSitsInNoUnitIsNamedAmongTheWarnings) {
  Model model;
  const std::vector<T::domain> coilTypes = {
    T::VT_Coil_Heating_Water_Baseboard,
    T::VT_Coil_Heating_Water_Baseboard_Radiant,
    T::VT_Coil_Cooling_Water_Panel_Radiant,
    T::VT_Coil_Cooling_CooledBeam,
    T::VT_Coil_Cooling_FourPipeBeam,
    T::VT_Coil_Heating_FourPipeBeam,
    T::VT_Coil_Heating_LowTemperatureRadiant_ConstantFlow,
    T::VT_Coil_Cooling_LowTemperatureRadiant_ConstantFlow,
    T::VT_Coil_Heating_LowTemperatureRadiant_VariableFlow,
    T::VT_Coil_Cooling_LowTemperatureRadiant_VariableFlow,
  };
  for (const auto type : coilTypes) {
    // The type is part of the name, so the ten coils have different names and each warning can be
    // traced to one of them.
    add(model, type, "Loose " + T(type).valueName());
  }
  // Coils inside their units are written with them: no word about those.
  named(ZoneHVACBaseboardConvectiveWater(model), "Held Baseboard").heatingCoil().setName("Held Coil");

  energyplus::ForwardTranslator forward;
  forward.translateModel(model);
  const auto warnings = textOf(forward.warnings());
  for (const auto type : coilTypes) {
    // The warning starts with the type's display name from the dictionary, followed by the coil's
    // name in quotes. Inside this loop, named is this text and hides the helper of the same name.
    const std::string named = IddFactory::instance().getObject(type)->displayName() + " 'Loose " + T(type).valueName() + "': it belongs to no unit";
    EXPECT_NE(warnings.find(named), std::string::npos) << named << "\n" << warnings;
  }
  EXPECT_EQ(warnings.find("Held Coil"), std::string::npos) << warnings;
}

// Puts two terminals on one outdoor unit, one on an air loop and one in a zone. The first must
// give an error and vanish from the input, while the second is written as usual.
TEST(BeamAndRadiantTranslation, aVRFTerminalOnAnAirLoopIsRefusedByName) {
  Model model;
  AirLoopHVAC air = named(AirLoopHVAC(model), "Air");
  ThermalZone zone = named(ThermalZone(model), "Zone");
  auto vrf = named(AirConditionerVariableRefrigerantFlow(model), "VRF");
  auto onLoop = named(ZoneHVACTerminalUnitVariableRefrigerantFlow(model), "Loop Terminal");
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(onLoop.addToNode(outlet));
  // Confirms that the terminal really is on the loop; otherwise the refusal checked below would
  // have nothing to refuse.
  ASSERT_TRUE(onLoop.airLoopHVAC());
  auto inZone = named(ZoneHVACTerminalUnitVariableRefrigerantFlow(model), "Zone Terminal");
  EXPECT_TRUE(inZone.addToThermalZone(zone));
  // Both terminals belong to the same outdoor unit, so its terminal list has to be written with
  // one of its two members missing.
  EXPECT_TRUE(vrf.addTerminal(onLoop));
  EXPECT_TRUE(vrf.addTerminal(inZone));
  finishLoops(model);

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  const auto errors = textOf(forward.errors());
  EXPECT_NE(errors.find("Zone HVAC Terminal Unit Variable Refrigerant Flow 'Loop Terminal' is on air loop 'Air'"),
            std::string::npos)
    << errors;
  // The error must concern the loop's terminal alone; the zone's is not to be mentioned.
  EXPECT_EQ(errors.find("Zone Terminal"), std::string::npos) << errors;
  // The zone's terminal is written and listed; the refused one is nowhere, nor its parts.
  const auto terminals = engine.getObjectsByType(T(T::ZoneHVAC_TerminalUnit_VariableRefrigerantFlow));
  // An assertion, since front() on the next line needs an entry.
  ASSERT_EQ(terminals.size(), 1u);
  EXPECT_EQ(terminals.front().nameString(), "Zone Terminal");
  // Each terminal has its own cooling coil in the model, so a count of 2 would mean that the
  // refused terminal's coil was written without it.
  EXPECT_EQ(engine.getObjectsByType(T(T::Coil_Cooling_DX_VariableRefrigerantFlow)).size(), 1u);
  const auto list = engine.getObjectsByType(T(T::ZoneTerminalUnitList));
  ASSERT_EQ(list.size(), 1u);
  // The outdoor unit's list must have dropped the refused terminal too; an entry for it would name
  // an object that is not in the input.
  ASSERT_EQ(list.front().numExtensibleGroups(), 1u);
  EXPECT_EQ(list.front().getExtensibleGroup(0).getString(0).value_or(""), "Zone Terminal");
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
}

// What a radiant unit's design object holds beside its coils' values is set on
// the unit: it reaches that object as set and comes back onto the unit.
TEST(BeamAndRadiantTranslation, aUnitsOwnDesignValuesReachItsDesignObjectAndComeBack) {
  // Not const, unlike in the other tests, because the values are set on its units below.
  Building building;
  // One value followed both ways. The field name is used on the model's unit as well as on the
  // engine's design object, so it must exist under the same wording in both dictionaries.
  struct DesignValue
  {
    const char* unit;
    T::domain designType;
    const char* field;
    const char* value;
  };
  // Values are text and are compared as text, so each must be written in the form in which it is
  // printed: "0.45", not "0.450".
  const std::vector<DesignValue> values = {
    {"Foyer Radiant Baseboard", T::ZoneHVAC_Baseboard_RadiantConvective_Water_Design, "Fraction Radiant", "0.45"},
    {"Foyer Radiant Baseboard", T::ZoneHVAC_Baseboard_RadiantConvective_Water_Design,
     "Fraction of Radiant Energy Incident on People", "0.2"},
    {"Library Slab", T::ZoneHVAC_LowTemperatureRadiant_VariableFlow_Design, "Hydronic Tubing Inside Diameter", "0.02"},
    {"Library Slab", T::ZoneHVAC_LowTemperatureRadiant_VariableFlow_Design, "Temperature Control Type",
     "OperativeTemperature"},
    {"Library Slab", T::ZoneHVAC_LowTemperatureRadiant_VariableFlow_Design, "Heating Design Capacity Method",
     "CapacityPerFloorArea"},
    {"Library Slab", T::ZoneHVAC_LowTemperatureRadiant_VariableFlow_Design, "Heating Design Capacity Per Floor Area", "60"},
    {"Gallery Slab", T::ZoneHVAC_LowTemperatureRadiant_ConstantFlow_Design, "Fluid to Radiant Surface Heat Transfer Model",
     "ISOStandard"},
    {"Gallery Slab", T::ZoneHVAC_LowTemperatureRadiant_ConstantFlow_Design, "Motor Efficiency", "0.8"},
  };
  for (const auto& v : values) {
    // The units are of three classes, so each is fetched as a plain ModelObject and set through
    // its field's index, without a setter for each value.
    auto unit = building.model.getModelObjectByName<ModelObject>(v.unit).value();
    ASSERT_TRUE(unit.setString(unit.iddObject().getFieldIndex(v.field).value(), v.value)) << v.unit << ": " << v.field;
  }

  const auto file = printedTranslation(building.model);
  ASSERT_TRUE(file);
  // Loaded at the level None, so that the fields can be read without the stricter check deciding
  // first whether the input is accepted.
  const Workspace engine(*file, StrictnessLevel::None);
  for (const auto& v : values) {
    // The design object is named after its unit with " Design" added, so "Library Slab" leads to
    // "Library Slab Design".
    const auto written = engine.getObjectByTypeAndName(T(v.designType), std::string(v.unit) + " Design");
    ASSERT_TRUE(written) << v.unit;
    EXPECT_EQ(fieldOf(*written, v.field), v.value) << v.unit << ": " << v.field;
  }
  // Left alone, the baseboard's radiant share is the one it always had.
  const auto defaults = printedTranslation(Building().model);
  ASSERT_TRUE(defaults);
  const Workspace before(*defaults, StrictnessLevel::None);
  const auto design =
    before.getObjectByTypeAndName(T(T::ZoneHVAC_Baseboard_RadiantConvective_Water_Design), "Foyer Radiant Baseboard Design");
  ASSERT_TRUE(design);
  EXPECT_EQ(fieldOf(*design, "Fraction Radiant"), "0.3");

  energyplus::ReverseTranslator reverse;
  // Reads back from the workspace just checked, so a value lost from here on was lost in reading
  // and not in writing.
  const Model back = reverse.translateWorkspace(engine, nullptr, true);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  for (const auto& v : values) {
    const auto unit = back.getModelObjectByName<ModelObject>(v.unit);
    ASSERT_TRUE(unit) << v.unit;
    // Looked up by the same field name on the unit itself, which shows that the value left the
    // design object and returned to where it was set. An empty field gives an empty string and
    // fails against each of the values.
    EXPECT_EQ(unit->getString(unit->iddObject().getFieldIndex(v.field).value()).value_or(""), v.value)
      << v.unit << ": " << v.field;
  }
}

}  // namespace vantora::test
