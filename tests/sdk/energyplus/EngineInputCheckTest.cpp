// The check that stands for the engine: the engine's own example that runs
// passes it, and a small input with faults planted in it, one of each kind at
// least, shows each caught, naming the object the engine would stop at.

#include "support/BuildPaths.hpp"
#include "support/EngineInputCheck.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

using namespace vantora;
using namespace vantora::test;

namespace {

// Joins the test data directory, its idf folder and the bare file name. Nothing here looks whether
// the file exists, so a name with no file behind it comes back like the others; the test of an
// input that cannot be read depends on that with 'no_such_input.idf'.
path inputFile(const char* name) {
  return path(testDataDir()) / "idf" / name;
}

// One fault of planted_faults.idf and how to know it again in the report. A finding matches a row
// when its kind, object type and object name equal the row's and its message holds the `says` text
// somewhere. The four are needed together: 'Hot Water Loop' alone stands in rows of four kinds.
struct PlantedFault
{
  EngineInputFault fault;
  const char* objectType;
  const char* objectName;
  const char* says;
};

// Twenty-seven rows, and the test wants as many findings as rows: a fault added to the input needs
// its row here, and a row dropped here makes the count fail. A kind may have several rows, such as
// the four of Reference, each for another object. One object may have several too, such as 'Air
// Loop Main Branch', caught once for its chain of nodes and once for the cooling coil it holds.
const PlantedFault plantedFaults[] = {
  {EngineInputFault::Unreadable, "ScheduleTypeLimits", "Fraction Limits", "refuses 'Sometimes'"},
  {EngineInputFault::RequiredField, "Boiler:HotWater", "Boiler", "'Nominal Thermal Efficiency' is required"},
  {EngineInputFault::Reference, "PlantEquipmentList", "Hot Water Equipment", "Boiler:HotWater 'Spare Boiler'"},
  {EngineInputFault::Reference, "Schedule:Constant", "Night Setback Temperature",
   "'Schedule Type Limits Name' names 'Temperature Limits', which is no ScheduleTypeLimitsNames"},
  {EngineInputFault::Reference, "Branch", "HW Boiler Branch",
   "'Pressure Drop Curve Name' names 'HW Boiler Pressure Drop', which the input does not hold"},
  {EngineInputFault::Reference, "BuildingSurface:Detailed", "Office West Wall",
   "'Outside Boundary Condition Object' names 'Storeroom East Wall', which is no SurfaceNames of the input"},
  {EngineInputFault::BranchChain, "Branch", "Air Loop Main Branch",
   "takes in at 'Supply Fan Inlet Node', but the component before lets out at 'Heating Coil Air Outlet Node'"},
  {EngineInputFault::BranchChain, "Branch", "HW Supply Bypass Branch",
   "(Pipe:Adiabatic 'HW Supply Bypass') has no node 'HW Supply Bypass Inlet Node' where the branch puts its inlet"},
  {EngineInputFault::LoopSide, "PlantLoop", "Hot Water Loop", "demand side ends at 'HW Demand Exit Node'"},
  {EngineInputFault::Connector, "Connector:Splitter", "HW Demand Splitter",
   "'HW Boiler Branch', which is not on the demand side"},
  {EngineInputFault::SetpointManager, "SetpointManager:MixedAir", "Fan Inlet Manager", "'Fan Inlet Node Name'"},
  {EngineInputFault::SetpointManager, "SetpointManager:Scheduled", "Night Setback Manager",
   "names node 'Night Setback Node', which no loop or component has"},
  {EngineInputFault::SetpointManager, "SetpointManager:SingleZone:Reheat", "Supply Air Manager",
   "reads the supply to zone 'Office' at 'Office Air Node'"},
  {EngineInputFault::SetpointManager, "SetpointManager:SingleZone:Humidity:Minimum", "Supply Humidity Manager",
   "reads its zone at 'Office Inlet Node'"},
  {EngineInputFault::ControllerSetpoint, "Controller:WaterCoil", "Heating Coil Controller",
   "'Heating Coil Air Outlet Node'"},
  {EngineInputFault::ControllerSetpoint, "PlantLoop", "Hot Water Loop", "holds its temperature at 'HW Boiler Outlet Node'"},
  {EngineInputFault::ControllerSetpoint, "Coil:Heating:Electric", "Trim Heating Coil", "names no node to hold at it"},
  {EngineInputFault::PlantSizing, "Sizing:Plant", "Hot Water Loop", "for Cooling"},
  {EngineInputFault::SizingDesignValue, "Sizing:Zone", "Office", "'Zone Cooling Design Supply Air Temperature'"},
  {EngineInputFault::AirLoopComponent, "Branch", "Air Loop Main Branch",
   "holds Coil:Cooling:DX:SingleSpeed 'Cooling Coil', which the engine takes on no air loop's branch"},
  {EngineInputFault::RunPeriod, "RunPeriod", "Calibration Year", "begins on a Monday, but 1/1/2013 is a Tuesday"},
  {EngineInputFault::SurfaceConstruction, "BuildingSurface:Detailed", "Office Floor",
   "by the F- and C-factor method, which takes 'Concrete Slab' on no Floor"},
  {EngineInputFault::SurfaceConstruction, "BuildingSurface:Detailed", "Office Basement Wall",
   "takes the F- or C-factor construction 'Office Basement Wall' but meets the ground by no such method"},
  {EngineInputFault::SurfaceConstruction, "BuildingSurface:Detailed", "Office East Wall", "'Office Slab' on no Wall"},
  {EngineInputFault::SurfaceConstruction, "BuildingSurface:Detailed", "Office North Wall",
   "is an air boundary 'Office Air Wall' facing no zone"},
  {EngineInputFault::SizingRun, "PlantLoop", "Hot Water Loop",
   "'Maximum Loop Flow Rate' is autosized, which needs plant sizing, and the SimulationControl switches it off"},
  {EngineInputFault::ObjectType, "Annex 2", "", "is no object type"},
};

// The input passes, or of `kinds` shows only `fault`, once, saying `says`.
void expectOnlyFault(const std::string& text, std::optional<EngineInputFault> fault, const std::string& says,
                     std::initializer_list<EngineInputFault> kinds) {
  const auto report = checkEngineInputText(text);
  // With no fault expected the whole report has to pass, whatever the kinds listed. With one
  // expected, findings outside `kinds` do not fail the test, so the caller lists the kinds its
  // inputs are meant to tell apart.
  if (!fault) {
    EXPECT_TRUE(report.passes()) << report;
  }
  // The expected fault has to be among `kinds`: `says` is looked for only when the loop comes to
  // that kind, and a fault left off the list would go unchecked.
  for (const auto kind : kinds) {
    const auto found = report.of(kind);
    if (fault == kind) {
      // The size is asserted before front() is read, as an empty result has no front. ASSERT_EQ
      // leaves by a plain return, which is why this helper returns void, and it ends the helper
      // only, not the test that called it.
      ASSERT_EQ(found.size(), 1u) << report;
      EXPECT_NE(found.front().message.find(says), std::string::npos) << report;
    } else {
      EXPECT_TRUE(found.empty()) << report;
    }
  }
}

}  // namespace

TEST(EngineInputCheck, theEnginesExampleThatRunsPasses) {
  const auto report = checkEngineInputFile(inputFile("5ZoneAirCooled.idf"));
  EXPECT_TRUE(report.passes()) << report;
  // The example uses objects and fields the dictionary does not describe:
  // they are listed, and names they hold are not counted as unresolved.
  EXPECT_FALSE(report.notChecked.empty());
}

TEST(EngineInputCheck, eachPlantedFaultIsCaughtNamingItsObject) {
  const auto report = checkEngineInputFile(inputFile("planted_faults.idf"));
  for (const auto& planted : plantedFaults) {
    const auto found = report.of(planted.fault);
    EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                            [&](const EngineInputFinding& finding) {
                              return finding.objectType == planted.objectType && finding.objectName == planted.objectName
                                     && finding.message.find(planted.says) != std::string::npos;
                            }))
      << faultName(planted.fault) << " at " << planted.objectType << " '" << planted.objectName << "'\n"
      << report;
  }
  // Nothing but what was planted: the rest of the input is whole.
  EXPECT_EQ(report.findings.size(), std::size(plantedFaults)) << report;
}

TEST(EngineInputCheck, anInputThatCannotBeReadFails) {
  const auto report = checkEngineInputFile(inputFile("no_such_input.idf"));
  EXPECT_FALSE(report.passes());
  EXPECT_EQ(report.findings.front().fault, EngineInputFault::Unreadable);
}

// A field its object's key leaves unread needs no sizing run: the ideal loads
// of the engine's four-zone example, without limits, autosize their flows
// under zone sizing switched off, and run.
struct SizingRunCase
{
  const char* name;
  // A whole object in input syntax, closed by its semicolon. The test takes the type from the text
  // before the first comma, and the value after it has to be 'Office Unit', the name under which
  // the equipment list holds the unit.
  const char* equipment;
  const char* field;  // the field named, or empty where nothing is
};

class SizingRuns : public ::testing::TestWithParam<SizingRunCase>
{
};

TEST_P(SizingRuns, countOnlyTheAutosizedFieldsTheEngineReads) {
  const SizingRunCase& c = GetParam();
  // The equipment list names its unit by type and name, so the type is cut out of the object's own
  // text: 'ZoneHVAC:Baseboard:Convective:Electric, Office Unit, ...' gives
  // 'ZoneHVAC:Baseboard:Convective:Electric'. The list and the object can then not differ in it.
  const std::string type = std::string(c.equipment).substr(0, std::string(c.equipment).find(','));
  // The first three answers of SimulationControl switch zone, system and plant sizing off, so an
  // autosized field that the engine does read has no sizing run to get its value from.
  const auto report = checkEngineInputText(std::string("Version, 22.2;\nSimulationControl, No, No, No, Yes, No;\n"
                                                       "Zone, Office;\n"
                                                       "ZoneHVAC:EquipmentList, Office Equipment, SequentialLoad, ")
                                           + type + ", Office Unit, 1, 1;\n" + c.equipment + "\n");
  const auto found = report.of(EngineInputFault::SizingRun);
  if (std::string(c.field).empty()) {
    EXPECT_TRUE(found.empty()) << report;
  } else {
    // One finding and no more: the limited ideal loads autosize two flows, and the heating one,
    // under NoLimit, must stay out of the report.
    ASSERT_EQ(found.size(), 1u) << report;
    EXPECT_NE(found.front().message.find(std::string("'") + c.field + "' is autosized, which needs zone sizing"),
              std::string::npos)
      << report;
  }
}

// The cases come in pairs around one key. The ideal loads keep 'autosize' in both flow fields
// while the cooling limit goes from NoLimit to LimitFlowRate, and only then does the cooling flow
// count. The baseboard autosizes its design capacity in both cases; under CapacityPerFloorArea the
// 150 is what the engine reads, under HeatingDesignCapacity it is the autosized field.
INSTANTIATE_TEST_SUITE_P(
  EngineInputCheck, SizingRuns,
  ::testing::Values(
    SizingRunCase{"idealLoadsWithoutLimits",
                  "ZoneHVAC:IdealLoadsAirSystem, Office Unit, , Office Inlet, , , 50, 13, 0.015, 0.009, NoLimit, "
                  "autosize, , NoLimit, autosize;",
                  ""},
    SizingRunCase{"idealLoadsLimitingTheirCoolingFlow",
                  "ZoneHVAC:IdealLoadsAirSystem, Office Unit, , Office Inlet, , , 50, 13, 0.015, 0.009, NoLimit, "
                  "autosize, , LimitFlowRate, autosize;",
                  "Maximum Cooling Air Flow Rate"},
    SizingRunCase{"baseboardByFloorArea",
                  "ZoneHVAC:Baseboard:Convective:Electric, Office Unit, , CapacityPerFloorArea, autosize, 150;", ""},
    SizingRunCase{"baseboardByItsCapacity",
                  "ZoneHVAC:Baseboard:Convective:Electric, Office Unit, , HeatingDesignCapacity, autosize;",
                  "Heating Design Capacity"}),
  [](const auto& info) { return std::string(info.param.name); });

// A node only a node list names is none the engine has, and an economizer
// mixes toward a set-point at its mixed-air node; each is caught, and the
// same input whole passes.
struct NodeCase
{
  const char* name;
  std::string text;
  std::optional<EngineInputFault> fault;
  const char* says;
};

class NodesAndEconomizers : public ::testing::TestWithParam<NodeCase>
{
};

namespace {

  // A zone with a unit heater, taking in its air through a node list.
  const std::string heatedZone =
    "Version, 22.2;\nZone, Office;\n"
    "ZoneHVAC:EquipmentConnections, Office, Office Equipment, Office Inlets, Office Exhausts, Office Air Node, ;\n"
    "ZoneHVAC:EquipmentList, Office Equipment, SequentialLoad, ZoneHVAC:UnitHeater, Heater, 1, 1, , ;\n"
    "ZoneHVAC:UnitHeater, Heater, , Heater Inlet, Heater Outlet, Fan:ConstantVolume, Heater Fan, 0.2, "
    "Coil:Heating:Electric, Heater Coil, , No;\n"
    "Fan:ConstantVolume, Heater Fan, , 0.7, 300, 0.2, 0.9, 1, Heater Inlet, Heater Fan Outlet;\n"
    "Coil:Heating:Electric, Heater Coil, , 1, 3000, Heater Fan Outlet, Heater Outlet;\n"
    "NodeList, Office Exhausts, Heater Inlet;\n";

  // An outdoor-air controller economizing at a mixed-air node a mixer has.
  std::string economizing(const std::string& economizer, const std::string& manager) {
    // The mixer and the controller name the same four nodes, and 'Mixed Air' is the one where an
    // economizer needs a set-point. `economizer` goes in as a single field value; `manager` is
    // whole objects put after the controller, or empty for none. Each of the two can be changed
    // alone, which gives the three economizer cases.
    return "Version, 22.2;\n"
           "OutdoorAir:Mixer, OA Mixer, Mixed Air, Outdoor Air, Relief Air, Return Air;\n"
           "OutdoorAir:NodeList, Outdoor Air;\n"
           "Controller:OutdoorAir, OA Controller, Relief Air, Return Air, Mixed Air, Outdoor Air, 0, autosize, "
           + economizer + ", ModulateFlow, 28, , , , -100, NoLockout, FixedMinimum;\n" + manager;
  }

}  // namespace

TEST_P(NodesAndEconomizers, areCaughtWhereTheEngineStops) {
  const auto& c = GetParam();
  expectOnlyFault(c.text, c.fault, c.says, {EngineInputFault::ListedNode, EngineInputFault::ControllerSetpoint});
}

// The heated zone names a list 'Office Inlets' without defining it, so its cases add that list at
// the end. With 'Heater Outlet', which the unit heater and its coil have, the input passes; 'Fan
// Coil Outlet' stands in no object but the list and is caught. The economizer with no manager
// fails at 'Mixed Air', while NoEconomizer with no manager passes, since nothing there needs a
// set-point.
INSTANTIATE_TEST_SUITE_P(
  EngineInputCheck, NodesAndEconomizers,
  ::testing::Values(
    NodeCase{"listedNodesAComponentHas", heatedZone + "NodeList, Office Inlets, Heater Outlet;\n", std::nullopt, ""},
    NodeCase{"aNodeOnlyAListNames", heatedZone + "NodeList, Office Inlets, Heater Outlet, Fan Coil Outlet;\n",
             EngineInputFault::ListedNode, "lists node 'Fan Coil Outlet', which no loop or component has"},
    NodeCase{"anEconomizerWithItsSetpoint",
             economizing("DifferentialDryBulb",
                         "Schedule:Constant, Mixed Air Temperature, , 13;\n"
                         "SetpointManager:Scheduled, Mixed Air Manager, Temperature, Mixed Air Temperature, Mixed Air;\n"),
             std::nullopt, ""},
    NodeCase{"anEconomizerWithoutASetpoint", economizing("DifferentialDryBulb", ""), EngineInputFault::ControllerSetpoint,
             "economizes (DifferentialDryBulb) at 'Mixed Air', which no set-point manager gives a set-point"},
    NodeCase{"noEconomizer", economizing("NoEconomizer", ""), std::nullopt, ""}),
  [](const auto& info) { return std::string(info.param.name); });

// A zone named "Office, North; Level 2" written as it is: the engine reads a
// zone "Office" and then an object of the type "Level 2", so the surface and
// the lights name no zone.
TEST(EngineInputCheck, anObjectSplitByANameFails) {
  // The semicolon inside the name ends the Zone after two values, and 'Level 2' then opens the
  // next object, with the zone's remaining numbers as its fields. The same happens in the Lights
  // object, whose name for the zone is split at the same place.
  const auto report = checkEngineInputText("Version, 22.2;\n"
                                           "Zone,\n"
                                           "  Office, North; Level 2,  !- Name\n"
                                           "  0,                       !- Direction of Relative North {deg}\n"
                                           "  0, 0, 0;\n"
                                           "Lights, Office Lights, Office, North; Level 2, , LightingLevel, 400;\n");
  const auto found = report.of(EngineInputFault::ObjectType);
  // One finding from the zone and one from the lights. The split leaves other things amiss as
  // well, so only this kind is counted and not the whole report.
  ASSERT_EQ(found.size(), 2u) << report;
  EXPECT_EQ(found.front().objectType, "Level 2");
  EXPECT_NE(found.front().message.find("a value held a separator"), std::string::npos) << report;
  EXPECT_FALSE(report.passes());
}

// Types our dictionary does not hold: a real engine type is only not
// checked, a text no type could be is a fault.
struct TypeNameCase
{
  const char* name;
  const char* type;
  bool fault;
};

class TypeNames : public ::testing::TestWithParam<TypeNameCase>
{
};

TEST_P(TypeNames, thatNoEngineTypeCouldHaveFail) {
  const auto& c = GetParam();
  const auto report = checkEngineInputText(std::string("Version, 22.2;\n") + c.type + ", Something, 1;\n");
  // The two lists exclude each other: a text is either an ObjectType finding or listed as not
  // checked. Both counts are held, so that a faulty name cannot slip by as a type that is simply
  // unknown.
  EXPECT_EQ(report.of(EngineInputFault::ObjectType).size(), c.fault ? 1u : 0u) << report;
  EXPECT_EQ(report.notChecked.size(), c.fault ? 0u : 1u) << report;
}

// The form the cases draw: words of letters and digits joined by single colons, each word starting
// with a letter. 'Pump:Stage2:Variable' keeps to it; 'Zone:2North' breaks it in its second word,
// 'Zone:' and 'Zone::Office' by a word left empty, and a blank, an underscore or a hyphen has no
// place in it.
INSTANTIATE_TEST_SUITE_P(
  EngineInputCheck, TypeNames,
  ::testing::Values(TypeNameCase{"aRealTypeOfOneWord", "RoomAirModelType", false},
                    TypeNameCase{"aRealTypeOfWords", "Daylighting:Controls", false},
                    TypeNameCase{"wordsWithDigits", "Pump:Stage2:Variable", false},
                    TypeNameCase{"aBlank", "Level 2", true}, TypeNameCase{"aLeadingDigit", "2nd Floor", true},
                    TypeNameCase{"aWordWithALeadingDigit", "Zone:2North", true},
                    TypeNameCase{"anUnderscore", "North_Wing", true}, TypeNameCase{"aHyphen", "Office-East", true},
                    TypeNameCase{"aTrailingColon", "Zone:", true}, TypeNameCase{"twoColons", "Zone::Office", true},
                    TypeNameCase{"nothing", "", true}),
  [](const auto& info) { return std::string(info.param.name); });

// The engine matches a zone splitter's outlet to a terminal's or a zone's
// inlet, and a zone mixer's or return plenum's inlet to a zone's return air
// node; a controller or availability manager watches a node some loop or
// component has. A node that only a node list names besides is none of
// those: each is caught, and the same input whole passes.
struct AirPathCase
{
  const char* name;
  std::string text;
  std::optional<EngineInputFault> fault;
  const char* says;
  // GoogleTest prints a failing case with this operator; without it the case would be shown as its
  // raw bytes.
  friend std::ostream& operator<<(std::ostream& os, const AirPathCase& c) { return os << c.name; }
};

class AirPathsAndWatchers : public ::testing::TestWithParam<AirPathCase>
{
};

namespace {

  // An air loop with a fan, feeding the office through a terminal; the zone
  // splitter's outlets, the return path and the zone mixer's inlets follow.
  const std::string servedOffice =
    "Version, 22.2;\nZone, Office;\n"
    "ZoneHVAC:EquipmentConnections, Office, Office Equipment, Office Inlet, , Office Air Node, Office Return;\n"
    "ZoneHVAC:EquipmentList, Office Equipment, SequentialLoad, ZoneHVAC:AirDistributionUnit, Office Unit, 1, 1, , ;\n"
    "ZoneHVAC:AirDistributionUnit, Office Unit, Office Inlet, AirTerminal:SingleDuct:ConstantVolume:NoReheat, "
    "Office Terminal;\n"
    "AirTerminal:SingleDuct:ConstantVolume:NoReheat, Office Terminal, , Office Terminal Inlet, Office Inlet, 0.5;\n"
    "AirLoopHVAC, Air Loop, , , 0.5, Air Loop Branches, , Supply Inlet, Demand Outlet, Demand Inlet, Supply Outlet;\n"
    "BranchList, Air Loop Branches, Air Loop Main Branch;\n"
    "Branch, Air Loop Main Branch, , Fan:ConstantVolume, Supply Fan, Supply Inlet, Supply Outlet;\n"
    "Fan:ConstantVolume, Supply Fan, , 0.7, 300, 0.5, 0.9, 1, Supply Inlet, Supply Outlet;\n"
    "AirLoopHVAC:SupplyPath, Supply Path, Demand Inlet, AirLoopHVAC:ZoneSplitter, Zone Splitter;\n"
    "AirLoopHVAC:ZoneSplitter, Zone Splitter, Demand Inlet, Office Terminal Inlet";

  // The served office ends in the middle of the splitter, with no semicolon, so a case can add
  // outlets before the return path, which opens with the semicolon that closes it. This text stays
  // open too, at the mixer's inlets. Adding ', Store Terminal Inlet' in between gives a splitter
  // with the outlets 'Office Terminal Inlet' and 'Store Terminal Inlet'; each case has to close
  // the last object itself.
  const std::string straightReturn =
    ";\nAirLoopHVAC:ReturnPath, Return Path, Demand Outlet, AirLoopHVAC:ZoneMixer, Zone Mixer;\n"
    "AirLoopHVAC:ZoneMixer, Zone Mixer, Demand Outlet, Office Return";

  // The office returns its air through the ceiling plenum.
  const std::string plenumReturn =
    ";\nZone, Ceiling;\n"
    "AirLoopHVAC:ReturnPath, Return Path, Demand Outlet, AirLoopHVAC:ReturnPlenum, Ceiling Plenum, "
    "AirLoopHVAC:ZoneMixer, Zone Mixer;\n"
    "AirLoopHVAC:ZoneMixer, Zone Mixer, Demand Outlet, Ceiling Outlet;\n"
    "AirLoopHVAC:ReturnPlenum, Ceiling Plenum, Ceiling, Ceiling Air Node, Ceiling Outlet, , Office Return";

  // Shared by the mixer and the return plenum cases, since the check says the same of an inlet of
  // either. In the plenum path the open field at the end is the plenum's inlet, not the mixer's,
  // so the same added ', Store Return' lands in another object there.
  constexpr const char* noZonesReturn =
    "inlet 'Store Return' is no zone's return air node nor a return plenum's outlet";

}  // namespace

TEST_P(AirPathsAndWatchers, areCaughtWhereTheEngineStops) {
  const auto& c = GetParam();
  expectOnlyFault(c.text, c.fault, c.says, {EngineInputFault::LoopSide, EngineInputFault::WatchedNode});
}

// The faulty path cases also put the stray node in the list 'Spare Nodes': being named there must
// not make it a node that something feeds or returns. The two availability managers differ only in
// the node they watch, 'Supply Outlet' of the loop against 'Store Inlet' of nothing. The last case
// brings an input of its own, as the served office has no outdoor-air mixer; its controller names
// 'Old Relief Air' where the mixer has 'Relief Air'.
INSTANTIATE_TEST_SUITE_P(
  EngineInputCheck, AirPathsAndWatchers,
  ::testing::Values(
    AirPathCase{"wholePaths", servedOffice + straightReturn + ";\n", std::nullopt, ""},
    AirPathCase{"wholePathsThroughAPlenum", servedOffice + plenumReturn + ";\n", std::nullopt, ""},
    AirPathCase{"aSplitterOutletFeedingNothing",
                servedOffice + ", Store Terminal Inlet" + straightReturn
                  + ";\nNodeList, Spare Nodes, Store Terminal Inlet;\n",
                EngineInputFault::LoopSide, "outlet 'Store Terminal Inlet' feeds no terminal, zone or supply plenum"},
    AirPathCase{"aMixerInletNoZoneReturns",
                servedOffice + straightReturn + ", Store Return;\nNodeList, Spare Nodes, Store Return;\n",
                EngineInputFault::LoopSide, noZonesReturn},
    AirPathCase{"aReturnPlenumInletNoZoneReturns",
                servedOffice + plenumReturn + ", Store Return;\nNodeList, Spare Nodes, Store Return;\n",
                EngineInputFault::LoopSide, noZonesReturn},
    AirPathCase{"anAvailabilityManagerWatchingANodeTheLoopHas",
                servedOffice + straightReturn
                  + ";\nAvailabilityManager:LowTemperatureTurnOff, Too Cold, Supply Outlet, 5;\n",
                std::nullopt, ""},
    AirPathCase{"anAvailabilityManagerWatchingANodeNothingHas",
                servedOffice + straightReturn
                  + ";\nAvailabilityManager:LowTemperatureTurnOff, Too Cold, Store Inlet, 5;\n",
                EngineInputFault::WatchedNode, "names node 'Store Inlet', which no loop or component has"},
    AirPathCase{"aControllerWatchingANodeNothingHas",
                "Version, 22.2;\n"
                "OutdoorAir:Mixer, OA Mixer, Mixed Air, Outdoor Air, Relief Air, Return Air;\n"
                "OutdoorAir:NodeList, Outdoor Air;\n"
                "Controller:OutdoorAir, OA Controller, Old Relief Air, Return Air, Mixed Air, Outdoor Air, 0, "
                "autosize, NoEconomizer, ModulateFlow, 28, , , , -100, NoLockout, FixedMinimum;\n",
                EngineInputFault::WatchedNode, "names node 'Old Relief Air', which no loop or component has"}),
  [](const auto& info) { return std::string(info.param.name); });
