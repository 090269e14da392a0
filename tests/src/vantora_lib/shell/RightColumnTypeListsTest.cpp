// The right column's type lists: for every tab and sub-tab, the sections of
// the "My Model" and "Library" lists with their types, titles and order, as
// the modeller sees them, the newest section on top.

#include "RightColumnSupport.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <vantora_lib/shell/RightColumnTypeLists.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <utility>

using namespace vantora;

namespace {

using Rows = std::vector<std::pair<int, std::string>>;

// Appends the pieces one after another and keeps their order and any duplicates, since a row's
// position in the result stands for the moment its section is added. Two pieces {a, b} and {c}
// give {a, b, c}, so c comes out on top of the page. An empty piece adds nothing.
Rows join(std::initializer_list<Rows> pieces) {
  Rows rows;
  for (const Rows& piece : pieces) {
    rows.insert(rows.end(), piece.begin(), piece.end());
  }
  return rows;
}

// The shared runs, in the order they are added.
const Rows constructionKinds = {{908, "Window Data File Constructions"},
                                {905, "F-factor Ground Floor Constructions"},
                                {904, "C-factor Underground Wall Constructions"},
                                {906, "Internal Source Constructions"},
                                {907, "Air Boundary Constructions"},
                                {903, "Constructions"}};
// The last row, type 928, ends up above the other five schedule sections. Two of the library lists
// below show the same type as "Schedule Rulesets" and spell that row out instead of using this
// run, because the comparison covers the title as well as the type.
const Rows scheduleKinds = {{931, "Variable Interval Schedules"}, {930, "Fixed Interval Schedules"},
                            {926, "Year Schedules"},              {929, "Constant Schedules"},
                            {923, "Compact Schedules"},           {928, "Ruleset Schedules"}};
// Fourteen rows, used alone for the materials library and, in the constructions library, followed
// by the six construction kinds: 14 + 6 = 20. The construction kinds are added later there and so
// stand above the materials. A row added here changes the size of three cases.
const Rows materialKinds = {{894, "Refraction Extinction Method Glazing Window Materials"},
                            {896, "Shade Window Materials"},
                            {895, "Screen Window Materials"},
                            {888, "Blind Window Materials"},
                            {889, "Daylight Redirection Device Window Materials"},
                            {891, "Gas Mixture Window Materials"},
                            {890, "Gas Window Materials"},
                            {892, "Glazing Window Materials"},
                            {897, "Simple Glazing System Window Materials"},
                            {887, "Roof Vegetation Materials"},
                            {885, "Infrared Transparent Materials"},
                            {884, "Air Gap Materials"},
                            {886, "No Mass Materials"},
                            {883, "Materials"}};
// Fits where the ten load definitions follow one another without a break. The two Spaces lists put
// types 1241 and 1243 in among these rows and therefore write the whole run out, so a change of
// order or title made here does not reach them.
const Rows loadDefinitionKinds = {{910, "Internal Mass Definitions"},      {919, "Other Equipment Definitions"},
                                  {918, "Steam Equipment Definitions"},    {917, "Hot Water Equipment Definitions"},
                                  {1250, "Water Use Equipment Definitions"}, {916, "Gas Equipment Definitions"},
                                  {914, "Electric Equipment Definitions"}, {913, "Luminaire Definitions"},
                                  {912, "Lights Definitions"},             {911, "People Definitions"}};
// Eight kinds shared by the Facility and Spaces libraries. The thermal zones library holds the
// same eight types in another order, with 1230 before 1228 and other types in between, so it has
// rows of its own.
const Rows zoneEquipmentKinds = {{1156, "Fan Zone Exhaust"},
                                 {1227, "PTHP"},
                                 {1228, "PTAC"},
                                 {1230, "Water To Air HP"},
                                 {1225, "Low Temp Radiant Constant Flow"},
                                 {1226, "Low Temp Radiant Variable Flow"},
                                 {1222, "Low Temp Radiant Electric"},
                                 {1221, "High Temp Radiant"}};

// One page to check: what to configure, which of the two lists to read and the rows expected
// there. It stays an aggregate so that the table can be written with plain braces; the field order
// is therefore the order of the values in a table row, and most cases leave the last field out.
struct ListCase
{
  // Becomes part of the generated test's name, so it must be unique in the table and free of
  // spaces and dashes, which GoogleTest refuses there.
  const char* name;
  int tab;
  int subTab;
  // True reads the "Library" page, false the "My Model" page; the configure call is the same for
  // both.
  bool library;
  // In the order of addition; the page shows them the other way up.
  Rows added;
  // The number of sections expected on the page, written by hand as a check on the joined rows. It
  // counts atEitherEnd too: the Spaces "My Model" case has 36 added rows and one such section,
  // which makes 37.
  std::size_t size;
  // A section the list holds once, either at the top or at the bottom.
  std::optional<std::pair<int, std::string>> atEitherEnd = std::nullopt;
};

// GoogleTest finds this overload through the argument's type and uses it to print the parameter.
// Without it a ListCase would appear in the output as a dump of its bytes. Name and signature have
// to stay as they are for the lookup to work.
void PrintTo(const ListCase& listCase, std::ostream* os) {
  *os << listCase.name;
}

// Builds the table from the shared runs above. They are constants defined earlier in the same
// source file, so they are initialised before anything further down can use them.
std::vector<ListCase> listCases() {
  const Rows spaceTypesTail = {
    {1143, "Design Specification Outdoor Air"}, {877, "Schedule Sets"}, {876, "Construction Sets"}};
  const Rows hvacLibrary = {
    {1263, "Solar Collector Integral Collector Storage"}, {1261, "Solar Collector Flat Plate Water"},
    {1249, "Water Use Equipment"}, {1251, "Water Use Connections"}, {1241, "Water Heater - Heat Pump"},
    {1243, "Water Heater - Heat Pump - Wrapped Condenser"}, {1240, "Water Heater Mixed"},
    {1247, "Water Heater Stratified"}, {1001, "VRF System"}, {1229, "VRF Terminal"},
    {1252, "Thermal Storage - Ice Storage"}, {1253, "Thermal Storage - Chilled Water"},
    {1181, "Tempering Valve"}, {1207, "Setpoint Manager System Node Reset Humidity"},
    {1206, "Setpoint Manager System Node Reset Temperature"}, {1194, "Setpoint Manager Coldest"},
    {1195, "Setpoint Manager Follow Ground Temperature"}, {1182, "Setpoint Manager Follow Outdoor Air Temperature"},
    {1196, "Setpoint Manager Follow System Node Temperature"}, {1183, "Setpoint Manager Mixed Air"},
    {1197, "Setpoint Manager MultiZone Cooling Average"}, {1198, "Setpoint Manager MultiZone Heating Average"},
    {1199, "Setpoint Manager MultiZone Humidity Maximum"}, {1189, "Setpoint Manager MultiZone Humidity Minimum"},
    {1200, "Setpoint Manager MultiZone MaximumHumidity Average"},
    {1188, "Setpoint Manager MultiZone MinimumHumidity Average"}, {1185, "Setpoint Manager Outdoor Air Pretreat"},
    {1184, "Setpoint Manager Outdoor Air Reset"}, {1190, "Setpoint Manager Scheduled"},
    {1191, "Setpoint Manager Scheduled Dual Setpoint"}, {1204, "Setpoint Manager Single Zone Cooling"},
    {1205, "Setpoint Manager Single Zone Heating"}, {1203, "Setpoint Manager Humidity Maximum"},
    {1187, "Setpoint Manager Humidity Minimum"}, {1201, "Setpoint Manager One Stage Cooling"},
    {1202, "Setpoint Manager One Stage Heating"}, {1186, "Setpoint Manager Single Zone Reheat"},
    {1192, "Setpoint Manager Warmest"}, {1193, "Setpoint Manager Warmest Temp and Flow"},
    {998, "Refrigeration Walkin"}, {995, "Refrigeration System"}, {993, "Refrigeration Subcooler Mechanical"},
    {994, "Refrigeration Subcooler Liquid Suction"}, {989, "Refrigeration Compressor"},
    {988, "Refrigeration Condenser Cascade"}, {987, "Refrigeration Condenser Water Cooled"},
    {986, "Refrigeration Condenser Evaporative Cooled"}, {985, "Refrigeration Condenser Air Cooled"},
    {984, "Refrigeration Case"}, {1177, "Pump Constant Speed"}, {1179, "Pump Constant Speed Headered"},
    {1178, "Pump Variable Speed"}, {1180, "Pump Variable Speed Headered"}, {1175, "Plant Component - Temp Source"},
    {1377, "Plant Component - User Defined"}, {1258, "Pipe - Outdoor"}, {1257, "Pipe - Indoor"},
    {1164, "Pipe - Adiabatic"}, {1176, "Load Profile - Plant"}, {1145, "Humidifier Steam Electric"},
    {1146, "Humidifier Steam Gas"}, {1045, "Heat Pump - Water to Water - Heating"},
    {1046, "Heat Pump - Water to Water - Cooling"}, {1160, "Heat Exchanger Fluid To Fluid"},
    {1157, "Heat Exchanger Air To Air Sensible and Latent"},
    {1277, "Generator FuelCell - ExhaustGasToWaterHeatExchanger"}, {1267, "Generator MicroTurbine - Heat Recovery"},
    {1064, "Ground Heat Exchanger - Vertical "}, {1065, "Ground Heat Exchanger - Horizontal"},
    {1256, "Fluid Cooler Two Speed"}, {1255, "Fluid Cooler Single Speed"}, {1224, "Four Pipe Fan Coil"},
    {1227, "PTHP"}, {1230, "Water To Air HP"}, {1228, "PTAC"}, {1231, "Unit Heater"}, {1235, "Unit Ventilator"},
    {1155, "Fan Component Model"}, {1151, "Fan System Model"}, {1153, "Fan Variable Volume"},
    {1152, "Fan Constant Volume"}, {1148, "Evaporative Cooler Direct Research Special"},
    {1147, "Evaporative Cooler Indirect Research Special"}, {1150, "Evaporative Fluid Cooler Two Speed"},
    {1149, "Evaporative Fluid Cooler Single Speed"}, {1254, "Duct"}, {1062, "District Cooling"},
    {1063, "District Heating"}, {1058, "Cooling Tower Two Speed"}, {1057, "Cooling Tower Single Speed"},
    {1059, "Cooling Tower Variable Speed"}, {1052, "Central Heat Pump System"}, {1049, "Chiller - Electric EIR"},
    {1055, "Chiller - Indirect Absorption"}, {1056, "Chiller - Absorption"}, {1092, "Coil Heating Gas"},
    {1087, "Coil Heating DX SingleSpeed"}, {1089, "Coil Heating Electric"}, {1099, "Coil Heating Water"},
    {1085, "Coil Cooling Water"}, {1107, "Coil Cooling DX VariableSpeed"},
    {1074, "Coil Cooling DX TwoStage - Humidity Control"}, {1078, "Coil Cooling DX TwoSpeed"},
    {1073, "Coil Cooling DX SingleSpeed"}, {1043, "Boiler Hot Water"}, {1021, "Air Terminal Four Pipe Induction"},
    {1023, "Air Terminal Chilled Beam"}, {1022, "Air Terminal Four Pipe Beam"},
    {1018, "AirTerminal Single Duct Constant Volume Reheat"}, {1026, "AirTerminal Single Duct VAV Reheat"},
    {1020, "AirTerminal Single Duct Parallel PIU Reheat"}, {1019, "AirTerminal Single Duct Series PIU Reheat"},
    {1017, "AirTerminal Inlet Side Mixer"}, {1016, "AirTerminal Heat and Cool Reheat"},
    {1015, "AirTerminal Heat and Cool No Reheat"}, {1025, "AirTerminal Single Duct VAV NoReheat"},
    {1024, "AirTerminal Single Duct Constant Volume No Reheat"}, {1028, "Air Terminal Dual Duct Constant Volume"},
    {1029, "Air Terminal Dual Duct VAV"}, {1027, "Air Terminal Dual Duct VAV Outdoor Air"},
    {1003, "AirLoopHVAC Outdoor Air System"}, {1007, "AirLoopHVAC Unitary Heat Pump AirToAir MultiSpeed"},
    {1011, "AirLoopHVAC Unitary System"}, {1010, "AirLoopHVAC Unitary VAV Changeover Bypass"},
    {1031, "Availability Manager Scheduled"}, {1032, "Availability Manager Scheduled On"},
    {1033, "Availability Manager Scheduled Off"}, {1040, "Availability Manager Low Temperature Turn On"},
    {1039, "Availability Manager Low Temperature Turn Off"}, {1038, "Availability Manager High Temperature Turn On"},
    {1037, "Availability Manager High Temperature Turn Off"}, {1036, "Availability Manager Differential Thermostat"},
    {1035, "Availability Manager Optimum Start"}, {1034, "Availability Manager Night Cycle"},
    {1041, "Availability Manager Night Ventilation"}, {1042, "Availability Manager Hybrid Ventilation"}};

  // A case is the sequence of additions its page goes through, so a later piece means a higher
  // place. Schedules with sub-tab 1 has a library case only, because that sub-tab has no "My
  // Model" list. The materials "My Model" case is different: its page must be a type list that
  // holds no sections, hence the empty rows and size 0.
  return {
    {"SchedulesSetsMyModel", SCHEDULES, 0, false, scheduleKinds, 6},
    {"SchedulesSetsLibrary", SCHEDULES, 0, true, join({scheduleKinds, {{877, "Schedule Sets"}}}), 7},
    {"SchedulesLibrary", SCHEDULES, 1, true, {{928, "Schedule Rulesets"}}, 1},
    {"ConstructionSetsMyModel", CONSTRUCTIONS, 0, false, constructionKinds, 6},
    {"ConstructionSetsLibrary", CONSTRUCTIONS, 0, true, join({constructionKinds, {{876, "Construction Sets"}}}), 7},
    {"ConstructionsMyModel", CONSTRUCTIONS, 1, false, materialKinds, 14},
    {"ConstructionsLibrary", CONSTRUCTIONS, 1, true, join({materialKinds, constructionKinds}), 20},
    {"MaterialsMyModel", CONSTRUCTIONS, 2, false, {}, 0},
    {"MaterialsLibrary", CONSTRUCTIONS, 2, true, materialKinds, 14},
    {"LoadsMyModel", LOADS, 0, false, join({constructionKinds, scheduleKinds}), 12},
    {"LoadsLibrary", LOADS, 3, true, join({constructionKinds, loadDefinitionKinds, scheduleKinds}), 22},
    {"SpaceTypesMyModel", SPACE_TYPES, 0, false, join({scheduleKinds, loadDefinitionKinds, spaceTypesTail}), 19},
    {"SpaceTypesLibrary", SPACE_TYPES, 0, true,
     join({scheduleKinds, loadDefinitionKinds,
           {{972, "Space Infiltration Design Flow Rates"}, {973, "Space Infiltration Effective Leakage Areas"}},
           spaceTypesTail, {{881, "Space Types"}}}),
     22},
    {"FacilityMyModel", FACILITY, 0, false,
     join({{{946, "Sub Surfaces"}, {945, "Surfaces"}}, constructionKinds, scheduleKinds, loadDefinitionKinds,
           {{922, "Exterior Water Equipment Definitions"}, {921, "Exterior Fuel Equipment Definitions"},
            {920, "Exterior Lights Definitions"}},
           spaceTypesTail, {{881, "Space Types"}, {1212, "Thermal Zones"}, {874, "Building Stories"}}}),
     33},
    {"FacilityLibrary", FACILITY, 1, true,
     join({zoneEquipmentKinds, constructionKinds, scheduleKinds, loadDefinitionKinds,
           {{922, "Exterior Water Equipment Definitions"}, {921, "Exterior Fuel Equipment Definitions"},
            {920, "Exterior Lights Definitions"}, {977, "Exterior Water Equipment"}, {976, "Exterior Fuel Equipment"},
            {975, "Exterior Lights"}, {972, "Space Infiltration Design Flow Rates"},
            {973, "Space Infiltration Effective Leakage Areas"}},
           spaceTypesTail, {{881, "Space Types"}}}),
     42},
    {"SpacesMyModel", SPACES, 0, false,
     join({{{942, "Shading Surface"}, {947, "ShadingControl"},
            {948, "Frame And Divider Window Property"}, {937, "DaylightingDevice Shelf"}, {946, "Sub Surfaces"},
            {945, "Surfaces"}},
           constructionKinds, scheduleKinds,
           {{910, "Internal Mass Definitions"}, {919, "Other Equipment Definitions"},
            {918, "Steam Equipment Definitions"}, {917, "Hot Water Equipment Definitions"},
            {1241, "Water Heater - Heat Pump"}, {1243, "Water Heater - Heat Pump - Wrapped Condenser"},
            {1250, "Water Use Equipment Definitions"}, {916, "Gas Equipment Definitions"},
            {914, "Electric Equipment Definitions"}, {913, "Luminaire Definitions"}, {912, "Lights Definitions"},
            {911, "People Definitions"}},
           spaceTypesTail, {{881, "Space Types"}, {1212, "Thermal Zones"}, {874, "Building Stories"}}}),
     37, std::make_pair(940, std::string("Interior Partition Surface"))},
    {"SpacesLibrary", SPACES, 4, true,
     join({{{947, "ShadingControl"}, {948, "Frame And Divider Window Property"}, {937, "DaylightingDevice Shelf"}},
           zoneEquipmentKinds, constructionKinds, scheduleKinds,
           {{910, "Internal Mass Definitions"}, {919, "Other Equipment Definitions"},
            {918, "Steam Equipment Definitions"}, {917, "Hot Water Equipment Definitions"},
            {1250, "Water Use Equipment Definitions"}, {1241, "Water Heater - Heat Pump"},
            {1243, "Water Heater - Heat Pump - Wrapped Condenser"}, {916, "Gas Equipment Definitions"},
            {914, "Electric Equipment Definitions"}, {913, "Luminaire Definitions"}, {912, "Lights Definitions"},
            {911, "People Definitions"}, {972, "Space Infiltration Design Flow Rates"},
            {973, "Space Infiltration Effective Leakage Areas"}},
           spaceTypesTail, {{881, "Space Types"}}}),
     41},
    {"ThermalZonesMyModel", THERMAL_ZONES, 0, false,
     join({{{1241, "Water Heater - Heat Pump"}, {1243, "Water Heater - Heat Pump - Wrapped Condenser"}}, scheduleKinds}),
     8},
    {"ThermalZonesLibrary", THERMAL_ZONES, 0, true,
     {{1011, "Unitary System"}, {1238, "Cooling Panel Radiant Convective Water"},
      {1219, "Baseboard Convective Electric"}, {1220, "Baseboard Convective Water"},
      {1237, "Baseboard Radiant Convective Electric"}, {1236, "Baseboard Radiant Convective Water"},
      {1232, "Dehumidifier - DX"}, {1233, "ERV"}, {1224, "Four Pipe Fan Coil"}, {1156, "Fan Zone Exhaust"},
      {1241, "Water Heater - Heat Pump"}, {1243, "Water Heater - Heat Pump - Wrapped Condenser"}, {1227, "PTHP"},
      {1230, "Water To Air HP"}, {1228, "PTAC"}, {1225, "Low Temp Radiant Constant Flow"},
      {1226, "Low Temp Radiant Variable Flow"}, {1222, "Low Temp Radiant Electric"}, {1221, "High Temp Radiant"},
      {1231, "Unit Heater"}, {1235, "Unit Ventilator"}, {1217, "Zone Ventilation Design Flow Rate"},
      {1218, "Zone Ventilation Wind and Stack Open Area"}, {923, "Compact Schedules"}, {928, "Schedule Rulesets"}},
     25},
    {"HVACSystemsMyModel", HVAC_SYSTEMS, 0, false,
     join({{{1250, "Water Use Equipment Definition"}, {1251, "Water Use Connections"}, {1240, "Water Heater Mixed"},
            {1247, "Water Heater Stratified"}, {1001, "VRF System"}, {1253, "Thermal Storage - Chilled Water"},
            {995, "Refrigeration System"}, {987, "Refrigeration Condenser Water Cooled"}, {1230, "Water To Air HP"},
            {1229, "VRF Terminal"}, {1235, "Unit Ventilator"}, {1231, "Unit Heater"}, {1227, "PTHP"}, {1228, "PTAC"},
            {1224, "Four Pipe Fan Coil"}, {1045, "Heat Pump - Water to Water - Heating"},
            {1046, "Heat Pump - Water to Water - Cooling"}, {1160, "Heat Exchanger Fluid To Fluid"},
            {1099, "Coil Heating Water"}, {1085, "Coil Cooling Water"}, {1052, "Central Heat Pump System"},
            {1049, "Chiller - Electric EIR"}, {1056, "Chiller - Absorption"}, {1055, "Chiller - Indirect Absorption"},
            {1212, "Thermal Zone"}},
           scheduleKinds}),
     31},
    {"HVACSystemsLibrary", HVAC_SYSTEMS, 2, true, hvacLibrary, 136},
  };
}

// Mixes in the parameter interface alone, because TestWithParam would bring a second testing::Test
// base next to the one of the document fixture.
class RightColumnTypeListTest
  : public test::DocumentFixture
  , public ::testing::WithParamInterface<ListCase>
{};

}  // namespace

// Configures the column for the case's tab and compares the page it then shows with the additions
// in reverse. A section whose place may vary is taken out first, so that the rest can be compared
// exactly.
TEST_P(RightColumnTypeListTest, showsTheSectionsOfItsTabNewestOnTop) {
  const ListCase& listCase = GetParam();
  // An empty model is enough, as the test asks which sections exist and not what they contain. The
  // column reference below is taken from this document, so the document has to stay alive to the
  // end of the test.
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "lists.vtm"));
  MainRightColumnController& column = test::mainRightColumn(*document);
  // The slot is invoked directly, so it has finished when the call returns and the current pages
  // can be read at once, without running an event loop.
  test::configureFor(column, listCase.tab, listCase.subTab);

  // The current page depends on the tab last configured, so it is fetched after the configure
  // call; a pointer taken earlier could still be the page of another tab.
  QWidget* page = (listCase.library ? column.libraryView() : column.myModelView())->currentWidget();
  // Needed before the sections are read: sectionsOf returns an empty list for a page of another
  // kind, and the materials "My Model" case, which expects no sections, would then pass on the
  // wrong page.
  ASSERT_NE(qobject_cast<ModelObjectTypeListView*>(page), nullptr);
  // Checks the table row against itself before the page is judged. A row lost while editing a
  // shared run shows up here as a wrong count, for example 13 instead of 14 for the materials.
  ASSERT_EQ(listCase.added.size() + (listCase.atEitherEnd ? 1 : 0), listCase.size);
  test::Sections sections = test::sectionsOf(page);
  if (listCase.atEitherEnd) {
    // front and back are undefined on an empty vector, so the test stops here when the page shows
    // nothing.
    ASSERT_FALSE(sections.empty());
    // Two pairs are equal only if both type and title match, so the right type under a wrong title
    // counts as not found.
    const bool onTop = sections.front() == *listCase.atEitherEnd;
    // If the section is at neither end this fails, but the test goes on and the comparison at the
    // end still prints what the page holds.
    EXPECT_TRUE(onTop || sections.back() == *listCase.atEitherEnd);
    // Takes away exactly one section, from the end where it was found. The vector is not empty
    // here, so end() - 1 is a valid position. Of the 37 sections in the Spaces case 36 remain, as
    // many as there are added rows.
    sections.erase(onTop ? sections.begin() : sections.end() - 1);
    // One copy is gone already, so a further match would mean that the page holds the section
    // twice.
    EXPECT_EQ(std::count(sections.begin(), sections.end(), *listCase.atEitherEnd), 0);
  }
  // The reverse iterators turn the order of addition into the order on the page. In the schedule
  // sets library 877 is added last and expected first, then comes 928, and 931 closes the list at
  // the bottom.
  test::Sections expected(listCase.added.rbegin(), listCase.added.rend());
  // Compares length, order, types and titles in one go. sectionsOf reports a section without a
  // type as -1 and one without a title label with an empty title, so neither can match a row of
  // the table.
  EXPECT_EQ(sections, expected);
}

// The name generator puts the case's name at the end of the test name instead of an index, so a
// failure says LoadsLibrary and a single page can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(EveryList, RightColumnTypeListTest, ::testing::ValuesIn(listCases()),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return info.param.name; });

// Asks the table behind the column directly, without a document or widgets, and so reaches pairs
// of tab and sub-tab for which the page test has no case.
TEST(RightColumnTypeListTableTest, everyRowNamesAnObjectTypeAndOnlyTypeListTabsHaveLists) {
  for (int tab = 0; tab < verticalTabCount; ++tab) {
    // Four sub-tabs are enough to pass both limits checked below: schedules has lists for 0 and 1,
    // constructions for 0 to 2, so 2 and 3 fall outside the one and 3 outside the other.
    for (int subTab = 0; subTab < 4; ++subTab) {
      const auto lists = rightColumnLists(tab, subTab);
      // Written out by hand and not asked of the shell, so a tab that gains or loses its type
      // lists has to be changed here as well.
      const bool typeListTab = tab == SCHEDULES || tab == CONSTRUCTIONS || tab == LOADS || tab == SPACE_TYPES ||
                               tab == FACILITY || tab == SPACES || tab == THERMAL_ZONES || tab == HVAC_SYSTEMS;
      // Restricts schedules and constructions only; for another tab both halves are true whatever
      // the sub-tab. Constructions with sub-tab 3 gives true && false, so no lists are expected.
      const bool knownSubTab = (tab != SCHEDULES || subTab < 2) && (tab != CONSTRUCTIONS || subTab < 3);
      // Ends the test at the first wrong pair. This also protects the checks after the loop, which
      // look into the lists of schedules sub-tab 1 and rely on their being present.
      ASSERT_EQ(lists.has_value(), typeListTab && knownSubTab) << tab << " " << subTab;
      if (!lists) {
        continue;
      }
      // Goes over pointers, so the two optional lists are read in place and not copied into the
      // initializer list.
      for (const auto* list : {&lists->myModel, &lists->library}) {
        // A fresh set for each list: one title may stand in both "My Model" and "Library", as the
        // schedule kinds do, but not twice in one of them.
        std::set<std::string> titles;
        // An absent list counts as one without rows. value_or returns a new object, which the loop
        // keeps alive until its last turn, so the row references stay valid.
        for (const TypeListRow& row : list->value_or(TypeList{})) {
          // A model object type the schema knows, under a title no other section of the list shows.
          EXPECT_EQ(IddObjectType::validValues().count(static_cast<int>(row.type)), 1u) << row.displayName;
          // With start position 0, rfind can match only at the beginning: it returns 0 for a name
          // that starts with VT_ and npos for one that has it further on or not at all.
          EXPECT_EQ(IddObjectType(row.type).valueName().rfind("VT_", 0), 0u) << row.displayName;
          // The second member tells whether the title was new, so the later of two equal titles
          // fails here and is named in the message.
          EXPECT_TRUE(titles.insert(row.displayName).second)
            << row.displayName << " twice in " << tab << " " << subTab;
        }
      }
      // Only the lists of these tabs show the local library's components.
      EXPECT_EQ(lists->libraryComponents, tab != SCHEDULES && tab != FACILITY && tab != THERMAL_ZONES) << tab;
    }
  }
  // The entry for this sub-tab exists but its "My Model" half is empty, which is a different
  // answer from having no entry at all, as in the two checks that follow.
  EXPECT_FALSE(rightColumnLists(SCHEDULES, 1)->myModel);
  // A negative sub-tab lies below the range of the loop and must be refused like one that is too
  // high.
  EXPECT_FALSE(rightColumnLists(SCHEDULES, -1));
  EXPECT_FALSE(rightColumnLists(CONSTRUCTIONS, 3));
}
