/*
 * Builds the ordered table of changes between engine releases, from 8.6 up to 24.2, and turns
 * version texts into the major.minor form that names its steps. Small factory functions make one
 * change each, such as fields put in, fields taken out, keys or types renamed, or a call into the
 * rewrite functions. buildSteps() groups these by object type and step, and engineReleaseSteps()
 * builds the list once and hands out the same one afterwards. A reading walks that list by index,
 * upwards for an older file and downwards for a newer one, so the steps must stay in release
 * order. Field numbers count from 1 and hold only for the step they stand in, because earlier
 * steps shift later fields.
 */
#include <roriruveru/model/idf/EngineReleases.hpp>

#include <roriruveru/core/time/Date.hpp>
#include <roriruveru/model/idf/EngineReleaseRewrites.hpp>

#include <algorithm>
#include <exception>

namespace vantora {

namespace {

  using Change = EngineReleaseChange;
  using Kind = Change::Kind;
  using Keys = std::vector<std::pair<std::string, std::string>>;
  namespace rw = releaserewrites;

  // The numbers are the places the fields have after the insertion. At 9.4 the internal source
  // construction gains its sixth field, which moves the layers from the sixth place to the
  // seventh, and that is where internalSource95 starts to copy them one step later. The names go
  // with the numbers by position, so both lists need the same length.
  Change inserted(std::vector<unsigned> fields, std::vector<std::string> names, std::vector<std::string> values = {}) {
    // Gives each inserted field a value, blank where the caller named none: three fields without
    // values become three blanks. This has to come before the return, which moves `fields` away.
    values.resize(fields.size());
    return {.kind = Kind::Insert, .fields = std::move(fields), .names = std::move(names), .values = std::move(values)};
  }

  // The numbers are places in the layout before the removal, so neighbours are written as they
  // stood: 42, 43, 44, 45 for the unitary system, not 42 four times.
  Change removed(std::vector<unsigned> fields, std::vector<std::string> names, std::string meantAnyway = {}) {
    return {.kind = Kind::Remove,
            .fields = std::move(fields),
            .names = std::move(names),
            .meantAnyway = std::move(meantAnyway)};
  }

  // For a key at one fixed place. The pairs run from the older key to the newer one, and several
  // older keys may lead to the same newer one.
  Change renamedKeys(unsigned field, std::string name, Keys keys) {
    return {.kind = Kind::RenameKeys, .fields = {field}, .names = {std::move(name)}, .keys = std::move(keys)};
  }

  // For keys that repeat along an object: the first at `fromField`, the next `stride` fields on.
  // The branch's 3 and 4 mean fields 3, 7, 11 and so on, while a stride of 1 takes each field from
  // the first on. `fields` stays empty here, unlike in renamedKeys.
  Change renamedKeysFrom(unsigned fromField, unsigned stride, std::string name, Keys keys) {
    return {.kind = Kind::RenameKeys,
            .names = {std::move(name)},
            .keys = std::move(keys),
            .fromField = fromField,
            .stride = stride};
  }

  // For a key whose new name depends on another field of the same object. The 9.4 actuator entry
  // uses it twice on field 4: once where field 3 is Lights or ElectricEquipment, once where it is
  // GasEquipment. The two sets of values do not overlap, so an object meets one condition at most.
  Change renamedKeysWhen(unsigned field, std::string name, Keys keys, unsigned whenField,
                         std::vector<std::string> whenValues) {
    Change change = renamedKeys(field, std::move(name), std::move(keys));
    change.whenField = whenField;
    change.whenValues = std::move(whenValues);
    return change;
  }

  // Describes groups that repeat from `fromField`, `groupSize` fields long before the step, each
  // growing by one field per name. With groups of four and two names they are six long afterwards.
  Change grownGroups(unsigned fromField, unsigned groupSize, std::vector<std::string> names) {
    // Taken before the return because the initialisers run in order: `names` is moved out ahead of
    // `count`, and its size could no longer be relied on there.
    const auto count = static_cast<unsigned>(names.size());
    return {.kind = Kind::GrowGroups,
            .names = std::move(names),
            .fromField = fromField,
            .groupSize = groupSize,
            .count = count};
  }

  Change renamedType(std::string newType) {
    return {.kind = Kind::RenameType, .newType = std::move(newType)};
  }

  // Unlike the key renames, the pairs here are meant for parts of a name, such as the fuel within
  // an output variable's name, and not only for a field's whole value.
  Change renamedInNames(std::vector<unsigned> fields, Keys renames) {
    return {.kind = Kind::RenameInNames, .fields = std::move(fields), .keys = std::move(renames)};
  }

  // Either direction may be left empty: the heat exchanger's entry at 24.1 has only a backward
  // function, the run period's at 9.2 only a forward one. A change that depends on other objects
  // of the file also needs `learn`, which has to see the whole file before the first object is
  // rewritten. `what` is a phrase with the release as its subject ("made the run period's name
  // required"), so new texts should keep that form.
  Change rewritten(std::string what, Change::Rewriter forward, Change::Rewriter backward = {},
                   Change::Learner learn = {}) {
    return {.kind = Kind::Rewrite,
            .forward = std::move(forward),
            .backward = std::move(backward),
            .learn = std::move(learn),
            .what = std::move(what)};
  }

  // Carries no function and no field, only the reason, worded like the texts of rewritten() with
  // the release as its subject.
  Change cannotApply(std::string what) {
    return {.kind = Kind::CannotApply, .what = std::move(what)};
  }

  // The fuel names 8.9 took in for their synonyms...
  const Keys fuelSynonyms89 = {
    {"Natural Gas", "NaturalGas"},   {"Gas", "NaturalGas"},        {"Elec", "Electricity"},
    {"Electric", "Electricity"},     {"Fuel Oil #1", "FuelOil#1"}, {"Fuel Oil", "FuelOil#1"},
    {"Distillate Oil", "FuelOil#1"}, {"Fuel Oil #2", "FuelOil#2"}, {"Residual Oil", "FuelOil#2"},
    {"Propane Gas", "PropaneGas"},   {"Propane", "PropaneGas"},    {"LPG", "PropaneGas"}};
  // ...and the names 9.3 standardised on. The notes spell the oil keys
  // "FuelOil1"; the release's own keys are "FuelOilNo1".
  const Keys fuelNames93 = {{"Natural Gas", "NaturalGas"},  {"Gas", "NaturalGas"},
                            {"Elec", "Electricity"},        {"Electric", "Electricity"},
                            {"FuelOil#1", "FuelOilNo1"},    {"Fuel Oil #1", "FuelOilNo1"},
                            {"Fuel Oil", "FuelOilNo1"},     {"Distillate Oil", "FuelOilNo1"},
                            {"FuelOil#2", "FuelOilNo2"},    {"Fuel Oil #2", "FuelOilNo2"},
                            {"Residual Oil", "FuelOilNo2"}, {"PropaneGas", "Propane"},
                            {"Propane Gas", "Propane"},     {"LPG", "Propane"}};
  // 23.2 split district heating into water and steam.
  const Keys districtHeating232 = {{"Steam", "DistrictHeatingSteam"}, {"DistrictHeating", "DistrictHeatingWater"}};
  // 9.4 renamed the fuel oils in output variable and meter names.
  const Keys fuelOilNames94 = {{"FuelOil#1", "FuelOilNo1"},
                               {"FuelOil#2", "FuelOilNo2"},
                               {"Fuel Oil #1", "Fuel Oil No 1"},
                               {"Fuel Oil #2", "Fuel Oil No 2"}};
  // Shared by the boiler and the chillers, whose entries each give the field number of their own
  // type.
  const Keys flowModes89 = {{"VariableFlow", "LeavingSetpointModulated"}};
  const Keys yesNo89 = {{"0", "No"}, {"1", "Yes"}};
  // Used for three fields of GlobalGeometryRules. Three older spellings lead to World and two to
  // Relative, so the newer key alone does not tell which older one a file had.
  const Keys coordinates93 = {{"WCS", "World"},
                              {"WorldCoordinateSystem", "World"},
                              {"Absolute", "World"},
                              {"Rel*", "Relative"},
                              {"Local", "Relative"}};

  // The field a newer release added to the unitary systems and zone units at 24.1.
  const std::string noLoadLowSpeed = "No Load Supply Air Flow Rate Control Set To Low Speed";
  // Kept in one place because many coil types gain this field at 23.2, at a number that depends on
  // the type.
  const std::string crankcaseCurve = "Crankcase Heater Capacity Function of Temperature Curve Name";

  // The speed fields 23.2 added to a variable-speed coil: two in each speed
  // group of `groupSize` fields, the first pair at `first`.
  std::vector<unsigned> perSpeed(unsigned first, unsigned groupSize, unsigned speeds) {
    // The positions are those after the insertion, so `groupSize` has to count the two new fields
    // as well. For a first pair at 23, groups of 9 and 10 speeds this gives 23, 24, then 32, 33,
    // and so on up to 104, 105.
    std::vector<unsigned> fields;
    for (unsigned speed = 0; speed < speeds; ++speed) {
      fields.push_back(first + speed * groupSize);
      fields.push_back(first + speed * groupSize + 1);
    }
    return fields;
  }

  // Gives the names in the order in which perSpeed gives the positions: speed by speed, the 2017
  // rating before the 2023 one. Ten speeds make twenty names for twenty positions. Changing the
  // order or the number in one function without the other would put names on the wrong fields.
  std::vector<std::string> speedFanPowerNames(unsigned speeds, const std::string& what) {
    std::vector<std::string> names;
    for (unsigned speed = 1; speed <= speeds; ++speed) {
      names.push_back("Speed " + std::to_string(speed) + " 2017 Rated " + what + " Fan Power Per Volume Flow Rate");
      names.push_back("Speed " + std::to_string(speed) + " 2023 Rated " + what + " Fan Power Per Volume Flow Rate");
    }
    return names;
  }

  // Puts a type's single new fields before its per-speed ones. In a call like concat({14},
  // perSpeed(...)) the second argument selects this overload over the one for names, and {14} is a
  // list holding the number 14, not fourteen elements. The single numbers lie below the first
  // speed's, so the joined list stays in ascending order.
  std::vector<unsigned> concat(std::vector<unsigned> a, const std::vector<unsigned>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  // The counterpart for names. It must be called with its parts in the same order as the
  // positions, since names and positions are matched by index.
  std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  // The fuel fields of our dictionary's types, whose keys 8.9 and 9.3 renamed;
  // those that take district heating had it split at 23.2. The variable
  // refrigerant flow unit's is found by name.
  struct FuelField
  {
    const char* type;
    // One number serves the 8.9, the 9.3 and, for the rows with district heating, the 23.2 step.
    // That holds because no step between them moves these fields: the boiler loses its seventh
    // field at 9.0, behind its fuel at 2. A new change that puts in or takes out a field ahead of
    // one of these would need separate numbers for each step.
    unsigned field;
    const char* name;
    // False by default, so that only the rows that take part in the 23.2 split have to say so.
    bool districtHeating = false;
  };
  // A type has one row for each of its fuel fields, so the water heaters appear three times. add()
  // later gathers those rows into one entry.
  const FuelField fuelFields[] = {
    {"Boiler:HotWater", 2, "Fuel Type"},
    {"Boiler:Steam", 2, "Fuel Type"},
    {"WaterHeater:Mixed", 11, "Heater Fuel Type", true},
    {"WaterHeater:Mixed", 15, "Off Cycle Parasitic Fuel Type", true},
    {"WaterHeater:Mixed", 18, "On Cycle Parasitic Fuel Type", true},
    {"WaterHeater:Stratified", 17, "Heater Fuel Type", true},
    // The 23.2 notes name fields 17 and 24; the off-cycle fuel between them takes the same keys.
    {"WaterHeater:Stratified", 20, "Off Cycle Parasitic Fuel Type", true},
    {"WaterHeater:Stratified", 24, "On Cycle Parasitic Fuel Type", true},
    {"OtherEquipment", 2, "Fuel Type", true},
    {"Exterior:FuelEquipment", 2, "Fuel Use Type", true},
    {"Coil:Cooling:DX:MultiSpeed", 17, "Fuel Type"},
    {"Coil:Heating:Fuel", 3, "Fuel Type"},
    {"Coil:Heating:DX:MultiSpeed", 16, "Fuel Type"},
    {"AirConditioner:VariableRefrigerantFlow", 0, "Fuel Type"},
    {"ZoneHVAC:HighTemperatureRadiant", 8, "Fuel Type"},
  };

  // A type's change joins its other changes of the step: one entry per type and step.
  void add(std::vector<EngineTypeChanges>& types, const std::string& type, Change change) {
    // For WaterHeater:Mixed at 8.9 the first of its three rows makes the entry and the other two
    // join it. Boiler:HotWater already has an entry for its flow mode, so its fuel change goes
    // behind that one.
    const auto found =
      std::find_if(types.begin(), types.end(), [&](const EngineTypeChanges& changes) { return changes.type == type; });
    if (found != types.end()) {
      found->changes.push_back(std::move(change));
    } else {
      types.push_back({type, {std::move(change)}});
    }
  }

  // Adds to entries that are already in the step, so it is called after the step's own list is
  // written. With `districtHeadingOnly` set, rows such as the boilers' are passed over.
  void addFuelKeys(std::vector<EngineTypeChanges>& types, const Keys& keys, bool districtHeatingOnly) {
    for (const FuelField& fuel : fuelFields) {
      if (!districtHeatingOnly || fuel.districtHeating) {
        add(types, fuel.type, renamedKeys(fuel.field, fuel.name, keys));
      }
    }
  }

  // The types 9.6 gave a space field right after the zone's, fourth field.
  const char* const simpleSurfaces[] = {
    "Wall:Detailed",       "RoofCeiling:Detailed", "Floor:Detailed", "Wall:Exterior",     "Wall:Adiabatic",
    "Wall:Underground",    "Wall:Interzone",       "Roof",           "Ceiling:Adiabatic", "Ceiling:Interzone",
    "Floor:GroundContact", "Floor:Adiabatic",      "Floor:Interzone"};

  // Each step starts at the release where the one before it ended. A release that changes nothing
  // for our types still has a step with an empty list, so that the chain has no gap. Numbers in an
  // entry have to allow for what earlier steps did to the same type, so a field put in at one step
  // may shift numbers in the steps after it.
  std::vector<EngineReleaseStep> buildSteps() {
    std::vector<EngineReleaseStep> steps;

    // The fuel of the multi-speed cooling coil is still at 16 here; 8.8 puts a field in at 7,
    // which is why fuelFields has it at 17. The heating coil's stays at 16. The capacitance
    // multipliers get two fields at the front, the name "Multiplier" and a blank zone, so their
    // old first field becomes the third.
    steps.push_back(
      {"8.6",
       "8.7",
       {
         {"Coil:Cooling:DX:MultiSpeed",
          {renamedKeys(16, "Fuel Type", {{"", "NaturalGas"}, {"PropaneGas", "Propane"}})}},
         {"Coil:Heating:DX:MultiSpeed",
          {renamedKeys(16, "Fuel Type", {{"", "NaturalGas"}, {"PropaneGas", "Propane"}})}},
         {"CoolingTower:SingleSpeed",
          {inserted({17, 18, 19, 20}, {"Design Inlet Air Dry-Bulb Temperature", "Design Inlet Air Wet-Bulb Temperature",
                                       "Design Approach Temperature", "Design Range Temperature"})}},
         {"CoolingTower:TwoSpeed",
          {inserted({25, 26, 27, 28}, {"Design Inlet Air Dry-Bulb Temperature", "Design Inlet Air Wet-Bulb Temperature",
                                       "Design Approach Temperature", "Design Range Temperature"})}},
         // One set of multipliers for every zone became one of many, named.
         {"ZoneCapacitanceMultiplier:ResearchSpecial",
          {inserted({1, 2}, {"Name", "Zone or ZoneList Name"}, {"Multiplier", ""})}},
         {"WaterHeater:HeatPump:WrappedCondenser",
          {renamedKeys(35, "Tank Element Control Logic", {{"MutuallyExlcusive", "MutuallyExclusive"}})}},
       }});

    // Only the night cycle manager's new field gets a value here. The others go in blank, as no
    // value is given for them.
    steps.push_back(
      {"8.7",
       "8.8",
       {
         {"AvailabilityManager:NightCycle", {inserted({6}, {"Cycling Run Time Control Type"}, {"FixedRunTime"})}},
         {"ZoneHVAC:IdealLoadsAirSystem", {inserted({5}, {"System Inlet Air Node Name"})}},
         {"Coil:Cooling:DX:SingleSpeed",
          {inserted({15}, {"Minimum Outdoor Dry-Bulb Temperature for Compressor Operation"})}},
         {"Coil:Cooling:DX:TwoSpeed",
          {inserted({23}, {"Minimum Outdoor Dry-Bulb Temperature for Compressor Operation"})}},
         {"Coil:Cooling:DX:MultiSpeed",
          {inserted({7}, {"Minimum Outdoor Dry-Bulb Temperature for Compressor Operation"})}},
         {"Coil:Cooling:DX:VariableSpeed",
          {inserted({16}, {"Minimum Outdoor Dry-Bulb Temperature for Compressor Operation"})}},
         {"Coil:Cooling:DX:TwoStageWithHumidityControlMode",
          {inserted({19}, {"Minimum Outdoor Dry-Bulb Temperature for Compressor Operation"})}},
         {"ZoneHVAC:PackagedTerminalHeatPump",
          {removed({18}, {"Minimum Outdoor Dry-Bulb Temperature for Compressor Operation"})}},
       }});

    // Held in a variable, because the fuel changes still have to join the entries of this list.
    // The ground heat exchanger's rewrite makes further objects, which go on from the next step:
    // its GroundHeatExchanger:System is given a tenth field at 9.6, behind the nine the rewrite
    // writes.
    std::vector<EngineTypeChanges> step89 = {
      {"ZoneHVAC:EquipmentList", {inserted({2}, {"Load Distribution Scheme"}, {"SequentialLoad"})}},
      {"Schedule:Day:Interval", {renamedKeys(3, "Interpolate to Timestep", {{"Yes", "Average"}})}},
      {"Schedule:Compact", {renamedKeysFrom(3, 1, "Field", {{"Interpolate:Yes", "Interpolate:Average"}})}},
      // The old flow mode field sits at 15 until 9.0 removes the seventh.
      {"Boiler:HotWater", {renamedKeys(15, "Boiler Flow Mode", flowModes89)}},
      {"Chiller:Electric:EIR", {renamedKeys(23, "Chiller Flow Mode", flowModes89)}},
      {"Chiller:Absorption", {renamedKeys(23, "Chiller Flow Mode", flowModes89)}},
      {"Chiller:Absorption:Indirect", {renamedKeys(16, "Chiller Flow Mode", flowModes89)}},
      {"HeatBalanceAlgorithm",
       {renamedKeys(1, "Algorithm",
                    {{"DEFAULT", "ConductionTransferFunction"},
                     {"CTF", "ConductionTransferFunction"},
                     {"EMPD", "MoisturePenetrationDepthConductionTransferFunction"},
                     {"CONDFD", "ConductionFiniteDifference"},
                     {"CONDUCTIONFINITEDIFFERENCEDETAILED", "ConductionFiniteDifference"},
                     {"HAMT", "CombinedHeatAndMoistureFiniteElement"}})}},
      {"ZoneAirHeatBalanceAlgorithm",
       {renamedKeys(1, "Algorithm", {{"3RDORDERBACKWARDDIFFERENCE", "ThirdOrderBackwardDifference"}})}},
      {"Zone", {renamedKeys(12, "Zone Outside Convection Algorithm", {{"DOE2", "DOE-2"}})}},
      {"SizingPeriod:DesignDay",
       {renamedKeys(18, "Rain Indicator", yesNo89), renamedKeys(19, "Snow Indicator", yesNo89),
        renamedKeys(20, "Daylight Saving Time Indicator", yesNo89)}},
      {"Output:Constructions",
       {renamedKeys(1, "Details Type 1", {{"Construc*", "Constructions"}, {"Mat*", "Materials"}}),
        renamedKeys(2, "Details Type 2", {{"Construc*", "Constructions"}, {"Mat*", "Materials"}})}},
      {"GroundHeatExchanger:Vertical",
       {rewritten("split the vertical ground heat exchanger into a system, its borehole properties, its ground "
                  "temperatures and its response factors",
                  rw::groundHeatExchangerVertical89)}},
    };
    // The multi-speed coils' propane key goes back and forth across the steps: 8.7 turns
    // "PropaneGas" into "Propane", these keys turn it into "PropaneGas" again, and 9.3 makes it
    // "Propane". Each step gives the key of its own release, so none of them can be skipped as
    // already done.
    addFuelKeys(step89, fuelSynonyms89, false);
    steps.push_back({"8.8", "8.9", std::move(step89)});

    // For the run period, a start year of 2012 with 3 repetitions becomes a begin year of 2012 and
    // an end year of 2015. Without a start year the rewrite looks for a year that fits the
    // weekday, through engineYearBeginningOn where there are repetitions. RunPeriod:CustomRange
    // only changes its type and has an entry of its own, apart from that rewrite.
    steps.push_back(
      {"8.9",
       "9.0",
       {
         {"Boiler:HotWater", {removed({7}, {"Design Water Outlet Temperature"})}},
         // The shading control moved to WindowShadingControl, which names the windows.
         {"FenestrationSurface:Detailed", {removed({7}, {"Shading Control Name"})}},
         {"Window", {removed({4}, {"Shading Control Name"})}},
         {"GlazedDoor", {removed({4}, {"Shading Control Name"})}},
         {"RunPeriod",
          {rewritten("gave the run period its begin and end years in place of its start year and repetitions",
                     rw::runPeriodYears90)}},
         {"RunPeriod:CustomRange", {renamedType("RunPeriod")}},
         {"WindowProperty:ShadingControl",
          {cannotApply("replaced it by WindowShadingControl objects, one for each zone whose windows name it")}},
       }});

    // The groups begin at field 3 because 8.9 put the load distribution scheme in at 2. They grow
    // here from four fields to six, and the rewrites of this type at 9.2 and 9.3 count on it: both
    // walk the list in strides of six from the third field.
    steps.push_back(
      {"9.0",
       "9.1",
       {
         {"ZoneHVAC:EquipmentList",
          {grownGroups(3, 4,
                       {"Zone Equipment Sequential Cooling Fraction", "Zone Equipment Sequential Heating Fraction"})}},
       }});

    // The run period's learner collects the names in use, so that a nameless one is not given a
    // name the file already has: where "Run Period 1" is taken, the next number is tried. In the
    // equipment list a number becomes the name of a new constant schedule. A 0.5 as the first
    // cooling fraction of list "L" turns into "L Equipment 1 Sequential Cooling Fraction", while a
    // value that is no number stays as it is.
    steps.push_back(
      {"9.1",
       "9.2",
       {
         {"RunPeriod",
          {rewritten("made the run period's name required", rw::runPeriodName92, {}, rw::learnRunPeriodName)}},
         // The notes say field 7 for the charging one; it is A7, the eighth field.
         {"ThermalStorage:Ice:Detailed",
          {renamedKeys(6, "Discharging Curve Variable Specifications",
                       {{"QuadraticLinear", "FractionDischargedLMTD"}, {"CubicLinear", "LMTDMassFlow"}}),
           renamedKeys(8, "Charging Curve Variable Specifications",
                       {{"QuadraticLinear", "FractionChargedLMTD"}, {"CubicLinear", "LMTDMassFlow"}})}},
         {"ZoneHVAC:EquipmentList",
          {rewritten("made the sequential fractions schedules", rw::equipmentFractionSchedules92)}},
         // Not in the notes: the 9.2 transition replaces the three old tables.
         {"Table:OneIndependentVariable",
          {cannotApply("replaced it by Table:IndependentVariable, Table:IndependentVariableList and Table:Lookup")}},
         {"Table:TwoIndependentVariables",
          {cannotApply("replaced it by Table:IndependentVariable, Table:IndependentVariableList and Table:Lookup")}},
         {"Table:MultiVariableLookup",
          {cannotApply("replaced it by Table:IndependentVariable, Table:IndependentVariableList and Table:Lookup")}},
       }});

    // The entries about the uncontrolled terminal belong together. The terminal of supply node "N"
    // gets the inlet node "N ATInlet", and splitters, plenums and air loops that named "N" must
    // name the new node too. The learner gathers those nodes first, since a splitter may stand
    // ahead of its terminals in the file. The equipment list adds " ADU" to the terminal's name,
    // which has to match the unit the terminal's rewrite makes. For the node rewrites, a last
    // field of 0 means up to the object's end, while the air loop's 9 and 9 touch that one field.
    std::vector<EngineTypeChanges> step93 = {
      {"GlobalGeometryRules",
       {renamedKeys(1, "Starting Vertex Position",
                    {{"ULC", "UpperLeftCorner"},
                     {"LLC", "LowerLeftCorner"},
                     {"LRC", "LowerRightCorner"},
                     {"URC", "UpperRightCorner"}}),
        renamedKeys(2, "Vertex Entry Direction", {{"CCW", "Counterclockwise"}, {"CW", "Clockwise"}}),
        renamedKeys(3, "Coordinate System", coordinates93),
        renamedKeys(4, "Daylighting Reference Point Coordinate System", coordinates93),
        renamedKeys(5, "Rectangular Surface Coordinate System", coordinates93)}},
      {"ShadowCalculation",
       {rewritten("split the shading calculation's method into how (PolygonClipping, Scheduled, Imported) and "
                  "how often it is updated",
                  rw::shadowCalculation93)}},
      {"Output:Table:SummaryReports",
       {renamedKeysFrom(1, 1, "Report Name",
                        {{"ABUPS", "AnnualBuildingUtilityPerformanceSummary"},
                         {"BEPS", "AnnualBuildingUtilityPerformanceSummary"},
                         {"IVRS", "InputVerificationandResultsSummary"},
                         {"CSS", "ComponentSizingSummary"},
                         {"SHAD", "SurfaceShadowingSummary"},
                         {"EIO", "InitializationSummary"}})}},
      {"AirTerminal:SingleDuct:Uncontrolled",
       {rewritten("replaced the uncontrolled terminal by a constant-volume terminal without reheat in an air "
                  "distribution unit",
                  rw::uncontrolledTerminal93, {}, rw::learnUncontrolledTerminal)}},
      {"ZoneHVAC:EquipmentList",
       {rewritten("put the uncontrolled terminals in air distribution units", rw::equipmentListTerminals93)}},
      {"AirLoopHVAC:ZoneSplitter",
       {rewritten("gave the replaced terminals inlet nodes of their own", rw::terminalInletNodes93(3, 0))}},
      {"AirLoopHVAC:SupplyPlenum",
       {rewritten("gave the replaced terminals inlet nodes of their own", rw::terminalInletNodes93(5, 0))}},
      {"AirLoopHVAC",
       {rewritten("gave the replaced terminals inlet nodes of their own", rw::terminalInletNodes93(9, 9))}},
      {"EnergyManagementSystem:Actuator",
       {renamedInNames({3, 4},
                       {{"AirTerminal:SingleDuct:Uncontrolled", "AirTerminal:SingleDuct:ConstantVolume:NoReheat"}})}},
    };
    // Holds the older synonyms again besides the 8.9 keys, because a 9.2 file starts at this step
    // and does not pass through the 8.9 one. An older file's "Fuel Oil" comes here as "FuelOil#1";
    // both lead to "FuelOilNo1".
    addFuelKeys(step93, fuelNames93, false);
    steps.push_back({"9.2", "9.3", std::move(step93)});

    // The radiant systems' fields at 5, 7, 9 and 11 are among those the next step moves to the
    // design object by these same numbers, so the two steps have to agree. The diagnostics need
    // their learner because the first such object takes the keys of them all, including those
    // further down the file.
    steps.push_back(
      {"9.3",
       "9.4",
       {
         {"Construction:InternalSource", {inserted({6}, {"Two-Dimensional Temperature Calculation Position"})}},
         {"ZoneHVAC:LowTemperatureRadiant:VariableFlow",
          {inserted({5, 7, 9, 11}, {"Fluid to Radiant Surface Heat Transfer Model", "Hydronic Tubing Outside Diameter",
                                    "Hydronic Tubing Conductivity", "Setpoint Control Type"})}},
         {"ZoneHVAC:LowTemperatureRadiant:ConstantFlow",
          {inserted({5, 7, 9, 11},
                    {"Fluid to Radiant Surface Heat Transfer Model", "Hydronic Tubing Outside Diameter",
                     "Hydronic Tubing Conductivity", "Running Mean Outdoor Dry-Bulb Temperature Weighting Factor"})}},
         {"ZoneHVAC:LowTemperatureRadiant:Electric", {inserted({10}, {"Setpoint Control Type"})}},
         {"Output:Diagnostics",
          {rewritten("made the diagnostics one object of many keys", rw::diagnostics94, {}, rw::learnDiagnostics)}},
         {"Output:Variable", {renamedInNames({2}, fuelOilNames94)}},
         {"Output:Meter:MeterFileOnly", {renamedInNames({1}, fuelOilNames94)}},
         {"EnergyManagementSystem:Sensor", {renamedInNames({3}, fuelOilNames94)}},
         {"EnergyManagementSystem:Actuator",
          {renamedKeysWhen(4, "Actuated Component Control Type", {{"Electric Power Level", "Electricity Rate"}}, 3,
                           {"Lights", "ElectricEquipment"}),
           renamedKeysWhen(4, "Actuated Component Control Type", {{"Gas Power Level", "NaturalGas Rate"}}, 3,
                           {"GasEquipment"})}},
       }});

    // In the split lists, 0 stands for the design object's name, "<name> Design"; as the second
    // kept field it links the system to its design. The two lists of a radiant system together
    // name each field from 1 to 34 once. The baseboard's name 1 to 14, and the fields from 15 on
    // follow at the end of the kept ones. A number missing from both lists would lose that field
    // without a note.
    steps.push_back(
      {"9.4",
       "9.5",
       {
         {"Construction:AirBoundary",
          {removed({2, 3}, {"Solar and Daylighting Method", "Radiant Exchange Method"}, "GroupedZones")}},
         {"Construction:InternalSource",
          {rewritten("split the internal source construction into a construction and its heat source",
                     rw::internalSource95)}},
         {"Coil:Heating:WaterToAirHeatPump:EquationFit",
          {cannotApply("replaced its heating capacity and power coefficients by quad-linear curves, which our "
                       "dictionary does not hold")}},
         {"Coil:Cooling:WaterToAirHeatPump:EquationFit",
          {cannotApply("replaced its cooling capacity and power coefficients by quad- and quint-linear curves, which "
                       "our dictionary does not hold")}},
         {"HeatPump:WaterToWater:EquationFit:Heating",
          {cannotApply("replaced its capacity and power coefficients by quad-linear curves, which our dictionary does "
                       "not hold")}},
         {"HeatPump:WaterToWater:EquationFit:Cooling",
          {cannotApply("replaced its capacity and power coefficients by quad-linear curves, which our dictionary does "
                       "not hold")}},
         {"ZoneHVAC:LowTemperatureRadiant:VariableFlow",
          {rewritten("moved the radiant system's design fields to a design object",
                     rw::splitDesign95("ZoneHVAC:LowTemperatureRadiant:VariableFlow:Design",
                                       {1, 0, 2, 3, 4, 8, 13, 16, 17, 18, 22, 25, 26, 27, 32, 33},
                                       {0, 5, 6, 7, 9, 10, 11, 12, 14, 15, 19, 20, 21, 23, 24, 28, 29, 30, 31, 34}))}},
         {"ZoneHVAC:LowTemperatureRadiant:ConstantFlow",
          {rewritten("moved the radiant system's design fields to a design object",
                     rw::splitDesign95(
                       "ZoneHVAC:LowTemperatureRadiant:ConstantFlow:Design",
                       {1, 0, 2, 3, 4, 8, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 32, 33},
                       {0, 5, 6, 7, 9, 10, 11, 16, 17, 30, 31, 34}))}},
         {"ZoneHVAC:Baseboard:RadiantConvective:Water",
          {rewritten("moved the baseboard's design fields to a design object",
                     rw::splitDesign95("ZoneHVAC:Baseboard:RadiantConvective:Water:Design",
                                       {1, 0, 2, 3, 4, 5, 6, 8, 11}, {0, 7, 9, 10, 12, 13, 14}, 15))}},
       }});

    // A variable again, as the simple surface types are added in a loop below.
    std::vector<EngineTypeChanges> step96 = {
      {"Sizing:System",
       {renamedKeys(27, "System Outdoor Air Method",
                    {{"VentilationRateProcedure", "Standard62.1VentilationRateProcedure"}})}},
      {"Controller:MechanicalVentilation",
       {renamedKeys(4, "System Outdoor Air Method",
                    {{"VentilationRateProcedure", "Standard62.1VentilationRateProcedure"}})}},
      // The engine never used it.
      {"AirLoopHVAC:OutdoorAirSystem", {removed({4}, {"Availability Manager List Name"})}},
      {"GroundHeatExchanger:System", {inserted({10}, {"g-Function Calculation Method"})}},
      {"BuildingSurface:Detailed", {inserted({5}, {"Space Name"})}},
      {"InternalMass", {inserted({4}, {"Space or SpaceList Name"})}},
    };
    // The notes list Ceiling:Adiabatic twice; every surface type gained the field.
    for (const char* type : simpleSurfaces) {
      // Appending directly still leaves one entry per type, since none of these types is in the
      // list above. One that also had an entry there would have to go through add(). The new field
      // is blank and moves the old fourth field to the fifth place.
      step96.push_back({type, {inserted({4}, {"Space Name"})}});
    }
    steps.push_back({"9.5", "9.6", std::move(step96)});

    // The notes' other change, an appended frame-and-divider field, needs nothing.
    steps.push_back({"9.6", "22.1", {}});

    // The numbers of the multi-speed coils are a whole new group apart: the cooling coil's 24, 44,
    // 64 and 84 are groups of nineteen older fields and the new one, and the heating coil's 23,
    // 35, 47 and 59 are groups of eleven and one.
    steps.push_back(
      {"22.1",
       "22.2",
       {
         {"Coil:Cooling:DX:SingleSpeed", {inserted({8}, {"Rated Evaporator Fan Power Per Volume Flow Rate 2023"})}},
         {"Coil:Cooling:DX:MultiSpeed",
          {inserted({24, 44, 64, 84}, {"Speed 1 Rated Evaporator Fan Power Per Volume Flow Rate 2023",
                                       "Speed 2 Rated Evaporator Fan Power Per Volume Flow Rate 2023",
                                       "Speed 3 Rated Evaporator Fan Power Per Volume Flow Rate 2023",
                                       "Speed 4 Rated Evaporator Fan Power Per Volume Flow Rate 2023"})}},
         // The old field became the 2017 rating, the sixth; the new one follows
         // it. (The engine's transition program puts it at the sixth, which
         // would read the 2017 rating as the 2023 one.)
         {"Coil:Heating:DX:SingleSpeed", {inserted({7}, {"Rated Supply Fan Power Per Volume Flow Rate 2023"})}},
         {"Coil:Heating:DX:MultiSpeed",
          {inserted({23, 35, 47, 59}, {"Speed 1 Rated Supply Air Fan Power Per Volume Flow Rate 2023",
                                       "Speed 2 Rated Supply Air Fan Power Per Volume Flow Rate 2023",
                                       "Speed 3 Rated Supply Air Fan Power Per Volume Flow Rate 2023",
                                       "Speed 4 Rated Supply Air Fan Power Per Volume Flow Rate 2023"})}},
         {"Space", {inserted({3, 4}, {"Ceiling Height", "Volume"})}},
         {"Coil:Cooling:WaterToAirHeatPump:EquationFit",
          {inserted({11, 12, 13}, {"Rated Entering Water Temperature", "Rated Entering Air Dry-Bulb Temperature",
                                   "Rated Entering Air Wet-Bulb Temperature"})}},
         {"Coil:Heating:WaterToAirHeatPump:EquationFit",
          {inserted({10, 11, 12}, {"Rated Entering Water Temperature", "Rated Entering Air Dry-Bulb Temperature",
                                   "Ratio of Rated Heating Capacity to Rated Cooling Capacity"})}},
       }});

    // The notes of 23.1 are an empty template and its transition changes no
    // object; the space heat balance fields it appended are not in them.
    steps.push_back(
      {"22.2",
       "23.1",
       {
         {"ZoneAirHeatBalanceAlgorithm",
          {inserted({2, 3}, {"Do Space Heat Balance for Sizing", "Do Space Heat Balance for Simulation"})}},
       }});

    // The district heating object changes its type here, and the objects that name that type must
    // change with it, or a loop would refer to a type the step has done away with. Their type
    // names repeat at fields 3, 7, 11 in a branch, 2, 4, 6 in an equipment list and 2, 8, 14 in a
    // setpoint operation. The object type is written with a colon, DistrictHeating:Water; the fuel
    // key is DistrictHeatingWater, so the two tables cannot be shared.
    std::vector<EngineTypeChanges> step232 = {
      {"Coil:Cooling:DX:SingleSpeed", {inserted({27}, {crankcaseCurve})}},
      {"Coil:Cooling:DX:MultiSpeed", {inserted({13}, {crankcaseCurve})}},
      {"Coil:Cooling:DX:TwoStageWithHumidityControlMode", {inserted({6}, {crankcaseCurve})}},
      {"Coil:Heating:DX:SingleSpeed", {inserted({20}, {crankcaseCurve})}},
      {"Coil:Heating:DX:MultiSpeed", {inserted({8}, {crankcaseCurve})}},
      {"Coil:Heating:DX:VariableSpeed",
       {inserted(concat({14}, perSpeed(23, 9, 10)), concat({crankcaseCurve}, speedFanPowerNames(10, "Supply Air")))}},
      {"Coil:WaterHeating:AirToWaterHeatPump:Pumped", {inserted({20}, {crankcaseCurve})}},
      {"Coil:WaterHeating:AirToWaterHeatPump:Wrapped", {inserted({13}, {crankcaseCurve})}},
      {"Coil:Cooling:DX:TwoSpeed",
       {inserted({7, 8, 21, 22}, {"High Speed 2017 Rated Evaporator Fan Power Per Volume Flow Rate",
                                  "High Speed 2023 Rated Evaporator Fan Power Per Volume Flow Rate",
                                  "Low Speed 2017 Rated Evaporator Fan Power Per Volume Flow Rate",
                                  "Low Speed 2023 Rated Evaporator Fan Power Per Volume Flow Rate"})}},
      {"Coil:Cooling:DX:VariableSpeed",
       {inserted(concat({10, 11, 12, 18}, perSpeed(30, 12, 10)),
                 concat({"Maximum Cycling Rate", "Latent Capacity Time Constant", "Fan Delay Time", crankcaseCurve},
                        speedFanPowerNames(10, "Evaporator")))}},
      // What the parents held moved to their coils.
      {"AirLoopHVAC:UnitarySystem",
       {removed({42, 43, 44, 45}, {"Maximum Cycling Rate", "Heat Pump Time Constant", "Fraction of On-Cycle Power Use",
                                   "Heat Pump Fan Delay Time"})}},
      {"ZoneHVAC:WaterToAirHeatPump",
       {removed({19, 20, 21, 22}, {"Maximum Cycling Rate", "Heat Pump Time Constant", "Fraction of On-Cycle Power Use",
                                   "Heat Pump Fan Delay Time"})}},
      {"Coil:Cooling:WaterToAirHeatPump:EquationFit",
       {inserted({17, 20, 21, 22}, {"Part Load Fraction Correlation Curve Name", "Maximum Cycling Rate",
                                    "Latent Capacity Time Constant", "Fan Delay Time"})}},
      {"Coil:Heating:WaterToAirHeatPump:EquationFit", {inserted({15}, {"Part Load Fraction Correlation Curve Name"})}},
      {"Coil:Cooling:WaterToAirHeatPump:VariableSpeedEquationFit",
       {inserted({13, 14, 15}, {"Maximum Cycling Rate", "Latent Capacity Time Constant", "Fan Delay Time"})}},
      {"LoadProfile:Plant",
       {inserted({7, 8, 9}, {"Plant Loop Fluid Type", "Degree of SubCooling", "Degree of Loop SubCooling"})}},
      {"DistrictHeating", {renamedType("DistrictHeating:Water")}},
      // Not in the notes: the transition renames the component type where loops name it.
      {"Branch", {renamedKeysFrom(3, 4, "Component Object Type", {{"DistrictHeating", "DistrictHeating:Water"}})}},
      {"PlantEquipmentList",
       {renamedKeysFrom(2, 2, "Equipment Object Type", {{"DistrictHeating", "DistrictHeating:Water"}})}},
      {"PlantEquipmentOperation:ComponentSetpoint",
       {renamedKeysFrom(2, 6, "Equipment Object Type", {{"DistrictHeating", "DistrictHeating:Water"}})}},
    };
    // Passing true leaves out fuels such as the boilers', which have no district heating. "Steam"
    // is renamed as well, so both halves of the split get their new keys.
    addFuelKeys(step232, districtHeating232, true);
    steps.push_back({"23.1", "23.2", std::move(step232)});

    // The heat exchanger has only the way back. The rewrite drops the curves from field 20 on,
    // then repeats fields 4 and 5 as 6 and 7, and the cooling pair, by then at 8 and 9, as 10 and
    // 11. An object with all 19 fields left thus ends with 23. The unitary system's number 39
    // counts in the layout after 23.2 took out its fields 42 to 45, which lie behind it.
    steps.push_back(
      {"23.2",
       "24.1",
       {
         {"AirLoopHVAC:UnitarySystem", {inserted({39}, {noLoadLowSpeed})}},
         {"ZoneHVAC:PackagedTerminalAirConditioner", {inserted({10}, {noLoadLowSpeed})}},
         {"ZoneHVAC:PackagedTerminalHeatPump", {inserted({10}, {noLoadLowSpeed})}},
         {"ZoneHVAC:WaterToAirHeatPump", {inserted({10}, {noLoadLowSpeed})}},
         {"HeatExchanger:AirToAir:SensibleAndLatent",
          {rewritten("replaced the effectiveness at 75% air flow by effectiveness curves", {},
                     rw::heatExchangerEffectiveness241Back)}},
         {"People",
          {renamedKeys(13, "Mean Radiant Temperature Calculation Type", {{"ZoneAveraged", "EnclosureAveraged"}})}},
       }});

    // Its variable refrigerant flow terminals dropped Fan:VariableVolume for
    // Fan:SystemModel, which 22.2 takes too: nothing to undo.
    steps.push_back({"24.1", "24.2", {}});
    return steps;
  }

}  // namespace

const std::vector<EngineReleaseStep>& engineReleaseSteps() {
  // Built on the first call and kept for the rest of the run, so references and indices into it
  // stay valid. The build reads the key tables above, which are set up at program start; a static
  // initialiser in another file should not call this, as it could run before them.
  static const std::vector<EngineReleaseStep> steps = buildSteps();
  return steps;
}

// Reduces a version to its major and minor parts, so that "9.2.0" gives the same release as "9.2"
// and can be matched with the steps. Text that VersionString rejects gives no release instead of
// an exception.
std::optional<VersionString> engineReleaseOf(const std::string& versionText) {
  try {
    const VersionString version(versionText);
    // The parentheses around `version.major` and `version.minor` keep the names from being
    // expanded as macros, which some system headers define for device numbers.
    return VersionString(std::to_string((version.major)()) + "." + std::to_string((version.minor)()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string releaseText(const VersionString& release) {
  return std::to_string((release.major)()) + "." + std::to_string((release.minor)());
}

// Goes through releaseText, so the dictionary's release is written in the same two-part form as a
// file's.
std::string dictionaryReleaseText() {
  return releaseText(VersionString(engineDictionaryRelease));
}

// The common form for fields in notes, for example 'Day of Week for Start Day' ('UseWeatherFile').
// The rewrites' note() puts its explanation straight after it.
std::string quotedField(const std::string& name, const std::string& value) {
  return "'" + name + "' ('" + value + "')";
}

// Used for a run period that has repetitions but no start year. That caller passes 1 for a month
// or day it cannot read and Sunday for a blank weekday. If no year comes back, it leaves the begin
// year blank.
std::optional<int> engineYearBeginningOn(int month, int day, const std::string& weekday) {
  try {
    // A negative day is raised to 0 first, since the cast to unsigned would turn it into a very
    // large number. The flag is set for 29 February alone, the one date that needs a leap year.
    return firstYearWith(monthOfYear(month), static_cast<unsigned>(std::max(day, 0)), DayOfWeek(weekday),
                         month == 2 && day == 29, 2009);
  } catch (const std::exception&) {
    return std::nullopt;  // no such month or weekday
  }
}

}  // namespace vantora
