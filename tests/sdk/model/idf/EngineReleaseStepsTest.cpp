// Objects of other engine releases read through the engine's changes of each
// release: one small object for each kind of change, up from older releases
// and back from newer ones, and what is left out or said of each.

#include "support/EngineInputModels.hpp"
#include "support/EngineReleaseFiles.hpp"

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/EngineReleases.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {

namespace {

  // Up to the last field set: the store fills the dictionary's least number with empty ones.
  std::vector<std::string> fieldsOf(const IdfObject& object) {
    // Position carries the meaning here: entry i of the result is field i of the object. An
    // expected list therefore needs an empty string for a blank field that stands before a filled
    // one, as between "773.3" and "Coil In" in the first case.
    std::vector<std::string> fields;
    // numFields counts the fields of the extensible groups as well, which is how the entries of an
    // equipment list or the layers of a construction come into the comparison.
    for (unsigned i = 0; i < object.numFields(); ++i) {
      // A field with no value and a field holding an empty text both come out as "", so the cases
      // can't tell the two apart and don't try to.
      fields.push_back(object.getString(i).value_or(""));
    }
    // Only the blanks at the end go. In extensibleGroupsGrown both equipment entries have six
    // fields with the last two blank: the first entry keeps its two empty strings, since "Ideal"
    // and its numbers follow, while those of the second are cut. The test for an empty list comes
    // first because back() on an empty vector is undefined; an object with nothing but blanks
    // gives an empty list.
    while (!fields.empty() && fields.back().empty()) {
      fields.pop_back();
    }
    return fields;
  }

  // One input file and what reading it must give. It is an aggregate filled by position, so the
  // order of the members is part of every case below: a case that needs a later member has to
  // spell out the ones before it, as the internal source cases do with "" and false ahead of
  // `made`.
  struct StepCase
  {
    // Becomes the last part of the test's name through the lambda at the end of the list, so it
    // may hold only letters, digits and underscores and must be unique among the cases.
    const char* name;
    // A whole file, not just an object: its Version object comes first and decides which changes
    // apply. The same ShadowCalculation type is split when the text says 9.2 and kept as it stands
    // when it says 9.3.
    std::string text;
    // The type looked for after reading, which may differ from the one in the text:
    // RunPeriod:CustomRange is looked for as RunPeriod, and DistrictHeating:Water as
    // DistrictHeating. When the object is left out, it is the type that must have no objects.
    IddObjectType type;
    // The first object of `type` as it reads: every field, from the first.
    std::vector<std::string> fields;
    // Part of what the reader tells of the object, or of why it left it out.
    std::string note = "";
    // Sends the test down its other path, where `note` is sought among the refusals instead of the
    // warnings, and `fields` and `made` are not looked at. Such a case must give a note: an empty
    // one is found in any text, so it would prove nothing about the reason.
    bool leftOut = false;
    // The objects the change made beside it, each the first of its type.
    std::vector<std::pair<IddObjectType, std::vector<std::string>>> made = {};
  };

  // GoogleTest prints the parameter of a failing case. Without an operator of its own for the type
  // it falls back to dumping the bytes of the struct. It has to stand in the namespace of StepCase
  // to be found by argument-dependent lookup.
  std::ostream& operator<<(std::ostream& out, const StepCase& c) {
    return out << c.name;
  }

  // Empty on purpose: the parameter carries all a case needs, and nothing is set up or shared
  // between cases, so they can run alone or in any order.
  class ReleaseSteps : public ::testing::TestWithParam<StepCase>
  {
  };

}  // namespace

// A case takes one of two paths. An object left out must be absent, with one refusal that gives
// the reason and one record of it. An object kept must match field by field, with the objects made
// beside it, and without a refusal; what was changed or dropped then shows in the warnings only.
TEST_P(ReleaseSteps, readTheObjectAsItsReleaseMeantIt) {
  const StepCase& c = GetParam();
  // The sink stands before the load so that it can gather what is logged while the file is read.
  // Its text serves only as an explanation when an expectation fails; no expectation tests it.
  StringStreamLogSink sink;
  sink.setLogLevel(LogLevel::Warn);
  const IdfFile file = loaded(c.text);
  // Fetched ahead of the branch because both paths need it: one expects the list to be empty, the
  // other takes its first object.
  const auto objects = file.getObjectsByType(c.type);
  // This path has to return before the comparisons further down, which take the first object of a
  // list that is empty here.
  if (c.leftOut) {
    EXPECT_TRUE(objects.empty());
    // Exactly one message for one refused object, however many of its fields or steps stood in the
    // way. It is an ASSERT because the next line takes front(), which is undefined on an empty
    // list.
    ASSERT_EQ(file.releaseRefusals().size(), 1u) << joined(file.releaseRefusals());
    // A search rather than a comparison, so a case may quote just the telling part. For
    // unknownFieldOfANewerRelease that is the count: the Zone has seven filled fields, five
    // blanks, "Yes" as the 13th and "Extra" as the 14th, hence "with 14 fields, at most 13
    // allowed".
    EXPECT_NE(file.releaseRefusals().front().find(c.note), std::string::npos) << file.releaseRefusals().front();
    ASSERT_EQ(file.leftOutObjects().size(), 1u);
    // The message is for people; this record is what a program would ask. The reason has to put
    // the loss down to the release, so that it can be told from an object left out on other
    // grounds.
    EXPECT_EQ(file.leftOutObjects().front().reason, IdfFile::LeftOutObject::Reason::OtherRelease);
    return;
  }
  // Dropping a field does not count as refusing the object. Cases such as fieldRemoved or
  // crankcaseCurveOfANewerRelease lose a value and still have to pass here, with the loss told in
  // a warning.
  EXPECT_TRUE(file.releaseRefusals().empty()) << joined(file.releaseRefusals());
  // Looks at the whole file and not just at `type`, so an object made by a change or standing
  // beside the tested one may not be lost either.
  EXPECT_TRUE(file.leftOutObjects().empty()) << sink.string();
  // Must stop the test on failure, since front() follows. The usual cause would be an object that
  // kept its old type or was not read at all, which the gathered log helps to tell.
  ASSERT_FALSE(objects.empty()) << sink.string();
  // Compares the whole list, so a value that lands one place off fails. In insertionsOfTwoReleases
  // the value 1000 has index 14 in the 8.7 text. One insertion puts a blank at index 7 and moves
  // it to 15, the other puts a blank at index 15 and moves it to 16, where the expected list has
  // it. Only the first object of the type is compared.
  EXPECT_EQ(fieldsOf(objects.front()), c.fields);
  // Does nothing for the many cases that make no further objects. For internalSourceBefore94 the
  // numbers 2, 3, 1 and 0.15 go to the property and the layers start at index 5. In the 9.4 text
  // 0.25 stands at index 5, so it must go to the property as well and the layers start at index 6;
  // mixing up the two forms would make a layer of 0.25.
  for (const auto& [type, fields] : c.made) {
    const auto made = file.getObjectsByType(type);
    // The type's name goes into the message because one case may expect objects of several types,
    // and the loop ends at the first one missing.
    ASSERT_FALSE(made.empty()) << type.valueName();
    EXPECT_EQ(fieldsOf(made.front()), fields) << type.valueName();
  }
  // A case without a note still expects one warning, whose wording is not checked; a second one,
  // such as for a dropped field, fails it. The run period cases lean on this: a repeat count that
  // ends up in the end year is no loss. A start in 2013 repeated 1 time ends in 2014, 2010 with 2
  // repeats in 2012, and 2016 with 1 in 2017.
  if (c.note.empty()) {
    EXPECT_EQ(file.releaseWarnings().size(), 1u) << joined(file.releaseWarnings());
  } else {
    // Here the number of warnings is left open, so a case that loses several values can name one
    // of them: twoSpeedFanPowersOfANewerRelease loses four and quotes the last. In
    // runPeriodRepeatedPastTheLastYear the sum 2000 + 2147483000 = 2147485000 is more than a
    // 32-bit signed integer holds, so the end year stays blank and the note must say that the
    // count is dropped.
    EXPECT_TRUE(mentions(file.releaseWarnings(), c.note)) << joined(file.releaseWarnings());
  }
}

// Cases from older releases come first, those from newer ones after them. To add one, write the
// text as the other release would have it and count the expected fields by the order of the
// current dictionary, blanks included. Values are compared as stored, not as typed: "AUTOSIZE" in
// the plant loop is expected as "autosize" in one field and as "autocalculate" in another, and a
// key is expected in its full, current spelling.
INSTANTIATE_TEST_SUITE_P(
  EngineReleases, ReleaseSteps,
  ::testing::Values(
    // 22.2 put the 2023 fan power after the 2017 one: the node stays a node.
    StepCase{"fieldInserted",
             "Version, 9.0;\nCoil:Cooling:DX:SingleSpeed, Coil, Always, 9000, 0.75, 3.2, 0.5, 773.3, Coil In, Coil "
             "Out, CapT, CapF, EirT, EirF, Plf, -25;\n",
             IddObjectType::Coil_Cooling_DX_SingleSpeed,
             {"Coil", "Always", "9000", "0.75", "3.2", "0.5", "773.3", "", "Coil In", "Coil Out", "CapT", "CapF",
              "EirT", "EirF", "Plf", "-25"}},
    // The old fan power became the 2017 one; the 2023 one follows it (the
    // transition program's sixth field would swap the two ratings).
    StepCase{"fieldInsertedAfterTheRenamedOne",
             "Version, 22.1;\nCoil:Heating:DX:SingleSpeed, Heat Pump Coil, Always, 9000, 3.4, 0.5, 773.3, Coil In, "
             "Coil Out;\n",
             IddObjectType::Coil_Heating_DX_SingleSpeed,
             {"Heat Pump Coil", "Always", "9000", "3.4", "0.5", "773.3", "", "Coil In", "Coil Out"}},
    // 8.8's compressor temperature, then 22.2's fan power: every later field
    // (condenser, evaporative condenser, crankcase) lands where it was meant.
    StepCase{"insertionsOfTwoReleases",
             "Version, 8.7;\nCoil:Cooling:DX:SingleSpeed, Coil, Always, 9000, 0.75, 3.2, 0.5, 773.3, Coil In, Coil "
             "Out, CapT, CapF, EirT, EirF, Plf, 1000, 1.5, 3, 45, Condenser In, EvaporativelyCooled, 0.9, 0.2, 100, 50, "
             "10;\n",
             IddObjectType::Coil_Cooling_DX_SingleSpeed,
             {"Coil", "Always", "9000", "0.75", "3.2", "0.5", "773.3", "", "Coil In", "Coil Out", "CapT", "CapF",
              "EirT", "EirF", "Plf", "", "1000", "1.5", "3", "45", "Condenser In", "EvaporativelyCooled", "0.9", "0.2",
              "100", "50", "10"}},
    // A heating coil of 9.0: its inlet node, the old seventh field, stays a node, its defrost a defrost.
    StepCase{"heatingCoilOf90",
             "Version, 9.0;\nCoil:Heating:DX:SingleSpeed, Heat Pump Coil, Always, 9000, 3.4, 0.5, 773.3, Coil In, "
             "Coil Out, CapT, CapF, EirT, EirF, Plf, DefrostEir, -8, , 5, 200, 10, ReverseCycle, Timed, 0.058333;\n",
             IddObjectType::Coil_Heating_DX_SingleSpeed,
             {"Heat Pump Coil", "Always", "9000", "3.4", "0.5", "773.3", "", "Coil In", "Coil Out", "CapT", "CapF",
              "EirT", "EirF", "Plf", "DefrostEir", "-8", "", "5", "200", "10", "ReverseCycle", "Timed", "0.058333"}},
    StepCase{"twoSpeedCoilOf87",
             "Version, 8.7;\nCoil:Cooling:DX:TwoSpeed, Coil, Always, 20000, 0.7, 3, 1, 160, Coil In, Coil Out, CapT, "
             "CapF, EirT, EirF, Plf, 7000, 0.7, 4, 0.4, LowCapT, LowEirT, Condenser In, EvaporativelyCooled, 0.9, "
             "0.5, 200;\n",
             IddObjectType::Coil_Cooling_DX_TwoSpeed,
             {"Coil", "Always", "20000", "0.7", "3", "1", "160", "Coil In", "Coil Out", "CapT", "CapF", "EirT", "EirF",
              "Plf", "7000", "0.7", "4", "0.4", "LowCapT", "LowEirT", "Condenser In", "EvaporativelyCooled", "", "0.9",
              "0.5", "200"}},
    StepCase{"twoStageCoilOf87",
             "Version, 8.7;\nCoil:Cooling:DX:TwoStageWithHumidityControlMode, Coil, Always, Coil In, Coil Out, 100, "
             "10, 2, 1, CoilPerformance:DX:Cooling, Stage 1, CoilPerformance:DX:Cooling, Stage 2, "
             "CoilPerformance:DX:Cooling, Dehumidify 1, CoilPerformance:DX:Cooling, Dehumidify 2, Supply Tank, "
             "Condensate Tank, 200, 2;\n",
             IddObjectType::Coil_Cooling_DX_TwoStageWithHumidityControlMode,
             {"Coil", "Always", "Coil In", "Coil Out", "100", "10", "2", "1", "CoilPerformance:DX:Cooling", "Stage 1",
              "CoilPerformance:DX:Cooling", "Stage 2", "CoilPerformance:DX:Cooling", "Dehumidify 1",
              "CoilPerformance:DX:Cooling", "Dehumidify 2", "Supply Tank", "Condensate Tank", "", "200", "2"}},
    // 8.8 put the run time control before the run time: the zones stay zones.
    StepCase{"nightCycleOf87",
             "Version, 8.7;\nAvailabilityManager:NightCycle, Night Cycle, Always, Fans, CycleOnControlZone, 1, 3600, "
             "Office, Cooled Zones, Heated Zones, Fan Zones;\n",
             IddObjectType::AvailabilityManager_NightCycle,
             {"Night Cycle", "Always", "Fans", "CycleOnControlZone", "1", "FixedRunTime", "3600", "Office",
              "Cooled Zones", "Heated Zones", "Fan Zones"}},
    // The 22.2 insertion applies to a 22.1 object too.
    StepCase{"fieldInsertedInTheLastStep",
             "Version, 22.1;\nSpace, Office, Zone One, 40, Office;\n",
             IddObjectType::Space,
             {"Office", "Zone One", "", "", "40", "Office"}},
    // 9.6 removed a field the engine never used.
    StepCase{"fieldRemoved",
             "Version, 9.0;\nAirLoopHVAC:OutdoorAirSystem, OA System, OA Controllers, OA Equipment, Night Cycle;\n",
             IddObjectType::AirLoopHVAC_OutdoorAirSystem,
             {"OA System", "OA Controllers", "OA Equipment"},
             "'Availability Manager List Name' ('Night Cycle') is dropped: release 9.6 removed the field"},
    // 9.1 grew each equipment entry from four fields to six.
    StepCase{"extensibleGroupsGrown",
             "Version, 9.0;\nZoneHVAC:EquipmentList, Equipment, SequentialLoad, ZoneHVAC:UnitHeater, Heater, 1, 1, "
             "ZoneHVAC:IdealLoadsAirSystem, Ideal, 2, 2;\n",
             IddObjectType::ZoneHVAC_EquipmentList,
             {"Equipment", "SequentialLoad", "ZoneHVAC:UnitHeater", "Heater", "1", "1", "", "",
              "ZoneHVAC:IdealLoadsAirSystem", "Ideal", "2", "2"}},
    // 9.6 put the g-function method before the array: the borehole stays a borehole.
    StepCase{"fieldInsertedBeforeTheExtensibleOnes",
             "Version, 9.5;\nGroundHeatExchanger:System, Field, In, Out, 0.003, "
             "Site:GroundTemperature:Undisturbed:KusudaAchenbach, Ground, 0.7, 2300000, Factors, , Borehole 1;\n",
             IddObjectType::GroundHeatExchanger_System,
             {"Field", "In", "Out", "0.003", "Site:GroundTemperature:Undisturbed:KusudaAchenbach", "Ground", "0.7",
              "2300000", "Factors", "", "", "Borehole 1"}},
    StepCase{"keysRenamed",
             "Version, 9.2;\nGlobalGeometryRules, ULC, CCW, WCS, Relative, Local;\n",
             IddObjectType::GlobalGeometryRules,
             {"UpperLeftCorner", "Counterclockwise", "World", "Relative", "Relative"}},
    StepCase{
      "keysRenamedInEveryField",
      "Version, 9.2;\nOutput:Table:SummaryReports, ABUPS, IVRS, CSS, SHAD, EIO;\n",
      IddObjectType::Output_Table_SummaryReports,
      {"AnnualBuildingUtilityPerformanceSummary", "InputVerificationandResultsSummary", "ComponentSizingSummary",
       "SurfaceShadowingSummary", "InitializationSummary"}},
    // 9.4 renamed the fuel oils in output variable and meter names.
    StepCase{"outputVariableRenamed",
             "Version, 9.0;\nOutput:Variable, *, Boiler FuelOil#1 Rate, Hourly;\n",
             IddObjectType::Output_Variable,
             {"*", "Boiler FuelOilNo1 Rate", "Hourly"}},
    StepCase{"sensorRenamed",
             "Version, 9.3;\nEnergyManagementSystem:Sensor, Oil, , FuelOil#2:Facility;\n",
             IddObjectType::EnergyManagementSystem_Sensor,
             {"Oil", "", "FuelOilNo2:Facility"}},
    StepCase{"actuatorRenamedByItsComponent",
             "Version, 9.3;\nEnergyManagementSystem:Actuator, Dimmer, Office Lights, Lights, Electric Power Level;\n",
             IddObjectType::EnergyManagementSystem_Actuator,
             {"Dimmer", "Office Lights", "Lights", "Electricity Rate"}},
    // The engine reads either automatic word in a field that takes one.
    StepCase{"autosizeForAnAutocalculatedVolume",
             "Version, 9.0;\nPlantLoop, Hot Water Loop, Water, , Operation, Supply Outlet, 82, 10, AUTOSIZE, 0, "
             "AUTOSIZE, Supply Inlet, Supply Outlet, Supply Branches, Supply Connectors, Demand Inlet, Demand Outlet, "
             "Demand Branches, Demand Connectors, SequentialLoad;\n",
             IddObjectType::PlantLoop,
             {"Hot Water Loop", "Water", "", "Operation", "Supply Outlet", "82", "10", "autosize", "0", "autocalculate",
              "Supply Inlet", "Supply Outlet", "Supply Branches", "Supply Connectors", "Demand Inlet", "Demand Outlet",
              "Demand Branches", "Demand Connectors", "SequentialLoad"}},
    // 9.3 split the method into how and how often; a 9.3 object has both.
    StepCase{"fieldsMoved",
             "Version, 9.2;\nShadowCalculation, AverageOverDaysInFrequency, 20, 15000;\n",
             IddObjectType::ShadowCalculation,
             {"", "Periodic", "20", "15000"}},
    StepCase{"fieldsAlreadyMoved",
             "Version, 9.3;\nShadowCalculation, PolygonClipping, Periodic, 20, 15000;\n",
             IddObjectType::ShadowCalculation,
             {"PolygonClipping", "Periodic", "20", "15000"}},
    // The multipliers gained their name and zones at 8.7.
    StepCase{"namedSince87",
             "Version, 8.6;\nZoneCapacitanceMultiplier:ResearchSpecial, 2.5, 1.5, 1, 1;\n",
             IddObjectType::ZoneCapacitanceMultiplier_ResearchSpecial,
             {"Multiplier", "", "2.5", "1.5", "1", "1"}},
    StepCase{"namedIn93",
             "Version, 9.3;\nZoneCapacitanceMultiplier:ResearchSpecial, Mass, Zone One, 2.5;\n",
             IddObjectType::ZoneCapacitanceMultiplier_ResearchSpecial,
             {"Mass", "Zone One", "2.5"}},
    // 9.5 split the internal source construction: its layers into a
    // construction of its name, which surfaces name, the source into a
    // property naming that. The two-dimensional position came in 9.4.
    StepCase{"internalSourceBefore94",
             "Version, 9.3;\nConstruction:InternalSource, Slab, 2, 3, 1, 0.15, Concrete, Screed;\n",
             IddObjectType::Construction,
             {"Slab", "Concrete", "Screed"},
             "",
             false,
             {{IddObjectType::ConstructionProperty_InternalHeatSource,
               {"Slab Heat Source", "Slab", "2", "3", "1", "0.15"}}}},
    StepCase{"internalSourceOf94",
             "Version, 9.4;\nConstruction:InternalSource, Slab, 2, 3, 1, 0.15, 0.25, Concrete;\n",
             IddObjectType::Construction,
             {"Slab", "Concrete"},
             "",
             false,
             {{IddObjectType::ConstructionProperty_InternalHeatSource,
               {"Slab Heat Source", "Slab", "2", "3", "1", "0.15", "0.25"}}}},
    // 9.5 read every air boundary as grouped zones.
    StepCase{"choiceRemovedWithItsMeaning",
             "Version, 9.4;\nConstruction:AirBoundary, Open Side, InteriorWindow, GroupedZones, None;\n",
             IddObjectType::Construction_AirBoundary,
             {"Open Side", "None"},
             "'Solar and Daylighting Method' ('InteriorWindow') is dropped: release 9.5 removed the field"},
    StepCase{"typeRenamed",
             "Version, 8.9;\nRunPeriod:CustomRange, Summer, 6, 1, 2010, 8, 31, 2010, Tuesday;\n",
             IddObjectType::RunPeriod,
             {"Summer", "6", "1", "2010", "8", "31", "2010", "Tuesday"}},
    StepCase{"runPeriodNamed",
             "Version, 9.1;\nRunPeriod, , 1, 1, , 12, 31;\n",
             IddObjectType::RunPeriod,
             {"Run Period 1", "1", "1", "", "12", "31"}},
    StepCase{"runPeriodYears",
             "Version, 8.9;\nRunPeriod, Year, 1, 1, 12, 31, Tuesday, Yes, Yes, No, Yes, Yes, 1, , ;\n",
             IddObjectType::RunPeriod,
             {"Year", "1", "1", "2013", "12", "31", "2014", "Tuesday", "Yes", "Yes", "No", "Yes", "Yes"}},
    // Without a start year 8.9 ran a common year: a leap one would add 29 February.
    StepCase{"runPeriodYearsCommon",
             "Version, 8.9;\nRunPeriod, Year, 1, 1, 12, 31, Friday, Yes, Yes, No, Yes, Yes, 2, , ;\n",
             IddObjectType::RunPeriod,
             {"Year", "1", "1", "2010", "12", "31", "2012", "Friday", "Yes", "Yes", "No", "Yes", "Yes"}},
    StepCase{"runPeriodYearsFromALeapDay",
             "Version, 8.9;\nRunPeriod, Leap, 2, 29, 12, 31, Monday, Yes, Yes, No, Yes, Yes, 1, , ;\n",
             IddObjectType::RunPeriod,
             {"Leap", "2", "29", "2016", "12", "31", "2017", "Monday", "Yes", "Yes", "No", "Yes", "Yes"}},
    StepCase{"runPeriodOnTheWeatherFilesWeekday",
             "Version, 8.9;\nRunPeriod, Year, 1, 1, 12, 31, UseWeatherFile, Yes, Yes, No, Yes, Yes;\n",
             IddObjectType::RunPeriod,
             {"Year", "1", "1", "2017", "12", "31", "", "", "Yes", "Yes", "No", "Yes", "Yes"},
             "'Day of Week for Start Day' ('UseWeatherFile') is dropped: release 9.0 takes the start day from the "
             "begin year"},
    StepCase{"runPeriodRepeatedBeyondAnyYear",
             "Version, 8.9;\nRunPeriod, Year, 1, 1, 12, 31, Tuesday, Yes, Yes, No, Yes, Yes, 1e10, , ;\n",
             IddObjectType::RunPeriod,
             {"Year", "1", "1", "2013", "12", "31", "", "Tuesday", "Yes", "Yes", "No", "Yes", "Yes"},
             "'Number of Times Runperiod to be Repeated' ('1e10') is dropped"},
    StepCase{"runPeriodRepeatedPastTheLastYear",
             "Version, 8.9;\nRunPeriod, Year, 1, 1, 12, 31, Tuesday, Yes, Yes, No, Yes, Yes, 2147483000, , 2000;\n",
             IddObjectType::RunPeriod,
             {"Year", "1", "1", "2000", "12", "31", "", "", "Yes", "Yes", "No", "Yes", "Yes"},
             "'Number of Times Runperiod to be Repeated' ('2147483000') is dropped"},
    StepCase{"tableReplaced",
             "Version, 9.1;\nTable:OneIndependentVariable, Curve, Linear, LinearInterpolationOfTable, 0, 1;\n",
             IddObjectType::Table_Lookup,
             {},
             "left out the Table:OneIndependentVariable named 'Curve': its release 9.1 form cannot be read as release "
             "22.2's: release 9.2 replaced it by Table:IndependentVariable",
             true},
    StepCase{
      "coefficientsReplacedByCurves",
      "Version, 9.4;\nHeatPump:WaterToWater:EquationFit:Heating, Heat Pump, Source In, Source Out, Load In, Load "
      "Out, 0.001, 0.001, 10000, 3000, -3.3, 3.3, 1.9, 0, 0, -8.6, 1.8, 6.9, 0, 0;\n",
      IddObjectType::HeatPump_WaterToWater_EquationFit_Heating,
      {},
      "left out the HeatPump:WaterToWater:EquationFit:Heating named 'Heat Pump': its release 9.4 form cannot be "
      "read as release 22.2's: release 9.5 replaced its capacity and power coefficients by quad-linear curves",
      true},
    // Back from newer releases: a key 24.1 renamed, fields 23.1 appended.
    StepCase{
      "keyOfANewerRelease",
      "Version, 24.2;\nPeople, Office People, Office, Occupancy, People, 10, , , 0.3, , Activity, , No, "
      "EnclosureAveraged;\n",
      IddObjectType::People,
      {"Office People", "Office", "Occupancy", "People", "10", "", "", "0.3", "", "Activity", "", "No", "ZoneAveraged"},
      "'Mean Radiant Temperature Calculation Type' 'EnclosureAveraged' is read as 'ZoneAveraged', its name "
      "before release 24.1"},
    StepCase{"fieldsOfANewerRelease",
             "Version, 24.2;\nZoneAirHeatBalanceAlgorithm, AnalyticalSolution, Yes, No;\n",
             IddObjectType::ZoneAirHeatBalanceAlgorithm,
             {"AnalyticalSolution"},
             "'Do Space Heat Balance for Sizing' ('Yes'), which release 23.1 added, is dropped"},
    // 23.2's crankcase curves and two-speed fan powers go; what follows them stays.
    StepCase{"crankcaseCurveOfANewerRelease",
             "Version, 23.2;\nCoil:Cooling:DX:SingleSpeed, Coil, Always, 9000, 0.75, 3.2, 0.5, 773.3, 934.4, Coil In, "
             "Coil Out, CapT, CapF, EirT, EirF, Plf, -25, 1000, 1.5, 3, 45, Condenser In, AirCooled, 0.9, 0.2, 100, "
             "50, Crankcase Curve, 10;\n",
             IddObjectType::Coil_Cooling_DX_SingleSpeed,
             {"Coil", "Always", "9000", "0.75", "3.2", "0.5", "773.3", "934.4", "Coil In", "Coil Out", "CapT", "CapF",
              "EirT", "EirF", "Plf", "-25", "1000", "1.5", "3", "45", "Condenser In", "AirCooled", "0.9", "0.2", "100",
              "50", "10"},
             "'Crankcase Heater Capacity Function of Temperature Curve Name' ('Crankcase Curve'), which release 23.2 "
             "added, is dropped"},
    StepCase{"heatingCrankcaseCurveOfANewerRelease",
             "Version, 24.1;\nCoil:Heating:DX:SingleSpeed, Heat Pump Coil, Always, 9000, 3.4, 0.5, 773.3, 934.4, "
             "Coil In, Coil Out, CapT, CapF, EirT, EirF, Plf, DefrostEir, -8, , 5, 200, Crankcase Curve, 10, "
             "ReverseCycle;\n",
             IddObjectType::Coil_Heating_DX_SingleSpeed,
             {"Heat Pump Coil", "Always", "9000", "3.4", "0.5", "773.3", "934.4", "Coil In", "Coil Out", "CapT", "CapF",
              "EirT", "EirF", "Plf", "DefrostEir", "-8", "", "5", "200", "10", "ReverseCycle"},
             "'Crankcase Heater Capacity Function of Temperature Curve Name' ('Crankcase Curve'), which release 23.2 "
             "added, is dropped"},
    StepCase{"twoStageCrankcaseCurveOfANewerRelease",
             "Version, 23.2;\nCoil:Cooling:DX:TwoStageWithHumidityControlMode, Coil, Always, Coil In, Coil Out, 100, "
             "Crankcase Curve, 10, 1, 0, CoilPerformance:DX:Cooling, Stage 1;\n",
             IddObjectType::Coil_Cooling_DX_TwoStageWithHumidityControlMode,
             {"Coil", "Always", "Coil In", "Coil Out", "100", "10", "1", "0", "CoilPerformance:DX:Cooling", "Stage 1"},
             "'Crankcase Heater Capacity Function of Temperature Curve Name' ('Crankcase Curve'), which release 23.2 "
             "added, is dropped"},
    StepCase{"twoSpeedFanPowersOfANewerRelease",
             "Version, 23.2;\nCoil:Cooling:DX:TwoSpeed, Coil, Always, 20000, 0.7, 3, 1, 773.3, 934.4, 160, Coil In, "
             "Coil Out, CapT, CapF, EirT, EirF, Plf, 7000, 0.7, 4, 0.4, 773.3, 934.4, LowCapT, LowEirT;\n",
             IddObjectType::Coil_Cooling_DX_TwoSpeed,
             {"Coil", "Always", "20000", "0.7", "3", "1", "160", "Coil In", "Coil Out", "CapT", "CapF", "EirT", "EirF",
              "Plf", "7000", "0.7", "4", "0.4", "LowCapT", "LowEirT"},
             "'Low Speed 2023 Rated Evaporator Fan Power Per Volume Flow Rate' ('934.4'), which release 23.2 added, is "
             "dropped"},
    StepCase{"typeOfANewerRelease",
             "Version, 23.2;\nDistrictHeating:Water, Purchased Heat, In, Out, 1000000;\n",
             IddObjectType::DistrictHeating,
             {"Purchased Heat", "In", "Out", "1000000"}},
    StepCase{"componentTypeOfANewerRelease",
             "Version, 24.1;\nBranch, Heat Branch, , DistrictHeating:Water, Purchased Heat, In, Out;\n",
             IddObjectType::Branch,
             {"Heat Branch", "", "DistrictHeating", "Purchased Heat", "In", "Out"},
             "'Component Object Type' 'DistrictHeating:Water' is read as 'DistrictHeating', its name before release "
             "23.2"},
    // Without curves 24.1's effectiveness is the same at 75% flow as at 100%.
    StepCase{"effectivenessOfANewerRelease",
             "Version, 24.1;\nHeatExchanger:AirToAir:SensibleAndLatent, Wheel, Always, 1.2, 0.76, 0.68, 0.75, 0.67, "
             "Supply In, Supply Out, Exhaust In, Exhaust Out, 50;\n",
             IddObjectType::HeatExchanger_AirToAir_SensibleAndLatent,
             {"Wheel", "Always", "1.2", "0.76", "0.68", "0.76", "0.68", "0.75", "0.67", "0.75", "0.67", "Supply In",
              "Supply Out", "Exhaust In", "Exhaust Out", "50"}},
    // What the notes leave out of a newer release, appended fields and new
    // keys, leaves the object out, not the file.
    StepCase{"unknownFieldOfANewerRelease",
             "Version, 24.2;\nZone, Core, 0, 0, 0, 0, 1, 1, , , , , , Yes, Extra;\n",
             IddObjectType::Zone,
             {},
             "with 14 fields, at most 13 allowed: release 24.2 added what release 22.2 does not hold",
             true},
    StepCase{"unknownKeyOfANewerRelease",
             "Version, 24.2;\nZone, Core, 0, 0, 0, 0, 1, 1, , , , SimpleNewer;\n",
             IddObjectType::Zone,
             {},
             "refuses 'SimpleNewer' (it takes one of Simple, TARP, CeilingDiffuser, AdaptiveConvectionAlgorithm, "
             "TrombeWall, ASTMC1340): release 24.2 added what release 22.2 does not hold",
             true}),
  [](const auto& info) { return std::string(info.param.name); });

// 9.3 replaced the uncontrolled terminal by a terminal without reheat inside
// an air distribution unit, with an inlet node of its own that the splitter
// now feeds; the equipment list names the unit.
TEST(EngineReleases, anUncontrolledTerminalBecomesATerminalInAnAirDistributionUnit) {
  // The objects hang together by name only: the outlet of the splitter is the node of the
  // terminal, and the equipment list names the terminal. The splitter and the list stand ahead of
  // the terminal in the text, so the test also shows that the change reaches objects that come
  // earlier in the file than the one that calls for it.
  const IdfFile file = loaded(
    "Version, 9.0;\n"
    "AirLoopHVAC:ZoneSplitter, Splitter, Zone Equipment Inlet, Office Supply Node;\n"
    "ZoneHVAC:EquipmentList, Office Equipment, SequentialLoad, "
    "AirTerminal:SingleDuct:Uncontrolled, Office Direct Air, 1, 1;\n"
    "AirTerminal:SingleDuct:Uncontrolled, Office Direct Air, Always, Office Supply Node, "
    "AUTOSIZE, Office Outdoor Air, CurrentOccupancy, Office Terminal Sizing;\n"
    "DesignSpecification:OutdoorAir, Office Outdoor Air, Flow/Person, 0.00944;\n"
    "Schedule:Constant, Always, , 1;\n");
  // Holds for the uncontrolled terminal too: an object that is replaced by others counts as read,
  // not as left out.
  EXPECT_TRUE(file.leftOutObjects().empty()) << joined(file.releaseRefusals());
  // The terminal keeps its outdoor air and per-person mode, its unit takes the sizing object.
  const auto terminals = file.getObjectsByType(IddObjectType::AirTerminal_SingleDuct_ConstantVolume_NoReheat);
  // One old terminal may give only one new one; the size is asserted because element 0 is used
  // from here on.
  ASSERT_EQ(terminals.size(), 1u);
  // The old node becomes the outlet, at index 3, so whatever names "Office Supply Node" on the
  // zone's side stays right. The inlet at index 2 is a new node, named after the old one with "
  // ATInlet" added. The sizing object, last in the old terminal, is missing here because it moves
  // to the unit.
  EXPECT_EQ(fieldsOf(terminals[0]),
            (std::vector<std::string>{"Office Direct Air", "Always", "Office Supply Node ATInlet", "Office Supply Node",
                                      "autosize", "Office Outdoor Air", "CurrentOccupancy"}));
  // The unit has no counterpart in the 9.0 text, so all of it comes from the change.
  const auto units = file.getObjectsByType(IddObjectType::ZoneHVAC_AirDistributionUnit);
  ASSERT_EQ(units.size(), 1u);
  // The name is the terminal's with " ADU" added, and the outlet is the same node as the
  // terminal's outlet. Type and name at indexes 2 and 3 point back to the terminal. Indexes 4 and
  // 5 must stay blank, or the sizing object would not land at index 6.
  EXPECT_EQ(fieldsOf(units[0]),
            (std::vector<std::string>{"Office Direct Air ADU", "Office Supply Node",
                                      "AirTerminal:SingleDuct:ConstantVolume:NoReheat", "Office Direct Air", "", "",
                                      "Office Terminal Sizing"}));
  // The comparisons above look at texts alone. Here the two new objects are also held to the
  // dictionary's rules at the Draft level, which a list of expected strings can't show.
  for (const auto& made : {terminals[0], units[0]}) {
    // Written out before the expectation so that a failure lists what is invalid instead of just
    // saying that something is.
    std::ostringstream report;
    report << made.validityReport(StrictnessLevel::Draft);
    EXPECT_TRUE(made.isValid(StrictnessLevel::Draft)) << report.str();
  }
  // The splitter is edited in place: there must still be one, not an old and a new one side by
  // side.
  const auto splitters = file.getObjectsByType(IddObjectType::AirLoopHVAC_ZoneSplitter);
  ASSERT_EQ(splitters.size(), 1u);
  // Index 2 is the first outlet, after the name and the inlet. If it still said "Office Supply
  // Node", the splitter would feed the terminal's outlet and nothing would feed its inlet.
  EXPECT_EQ(splitters[0].getString(2).value_or(""), "Office Supply Node ATInlet");
  const auto lists = file.getObjectsByType(IddObjectType::ZoneHVAC_EquipmentList);
  ASSERT_EQ(lists.size(), 1u);
  // Type and name of the first entry have to change together. With only the type changed, the list
  // would ask for a unit called "Office Direct Air", and the unit is called "Office Direct Air
  // ADU".
  EXPECT_EQ(lists[0].getString(2).value_or(""), "ZoneHVAC:AirDistributionUnit");
  EXPECT_EQ(lists[0].getString(3).value_or(""), "Office Direct Air ADU");
}

// Changes that make objects: 9.2's fraction schedules, 8.9's split of the
// vertical ground heat exchanger; and 9.4's one diagnostics object.
TEST(EngineReleases, changesMakeAndMergeObjects) {
  // The entry is in its 9.1 form of six fields: type, name, two numbers, then a fraction of 0.5
  // and a blank one. The fraction becomes the name of a schedule, so the number has to move into
  // an object of its own.
  const IdfFile fractions = loaded(
    "Version, 9.1;\nZoneHVAC:EquipmentList, Equipment, SequentialLoad, "
    "ZoneHVAC:UnitHeater, Heater, 1, 1, 0.5, ;\n");
  const auto lists = fractions.getObjectsByType(IddObjectType::ZoneHVAC_EquipmentList);
  ASSERT_EQ(lists.size(), 1u);
  // Index 6 held the 0.5. The new name joins the list's name, "Equipment", with the number of the
  // entry and the use of the fraction, which keeps the names of several lists and entries apart.
  EXPECT_EQ(lists[0].getString(6).value_or(""), "Equipment Equipment 1 Sequential Cooling Fraction");
  const auto schedules = fractions.getObjectsByType(IddObjectType::Schedule_Constant);
  // One schedule and not two: the second fraction is blank, and a blank makes no object.
  ASSERT_EQ(schedules.size(), 1u);
  // The first field has to repeat the text in the list exactly, as that name is the only link
  // between the two objects. The 0.5 keeps its spelling.
  EXPECT_EQ(fieldsOf(schedules[0]),
            (std::vector<std::string>{"Equipment Equipment 1 Sequential Cooling Fraction", "", "0.5"}));

  // One object with 22 fields that the change spreads over four. The expectations below follow its
  // values to their new places, and the names made from "Field" tie the four objects together.
  const IdfFile ground = loaded(
    "Version, 8.8;\nGroundHeatExchanger:Vertical, Field, In, Out, 0.0033, 120, 76.2, "
    "0.0635, 0.692, 2347000, 13.375, 0.692, 0.391, 0.0267, 0.0254, 0.00243, 2, 0.0005, 2, "
    "-15.2996, -0.348322, -14.201, 0.022208;\n");
  // The old type is gone from the result, yet its object may not be reported as lost, since its
  // replacements carry it.
  EXPECT_TRUE(ground.leftOutObjects().empty());
  const auto system = ground.getObjectsByType(IddObjectType::GroundHeatExchanger_System);
  ASSERT_EQ(system.size(), 1u);
  // The first four fields are taken over as they are, and 0.692 and 2347000 move from indexes 7
  // and 8 to 6 and 7. The two names in between and at the end must be those of the objects checked
  // below; the system holds neither the temperature nor the response factors itself.
  EXPECT_EQ(fieldsOf(system[0]), (std::vector<std::string>{
                                   "Field", "In", "Out", "0.0033", "Site:GroundTemperature:Undisturbed:KusudaAchenbach",
                                   "Field Ground Temps", "0.692", "2347000", "Field Response Factors"}));
  const auto properties = ground.getObjectsByType(IddObjectType::GroundHeatExchanger_Vertical_Properties);
  ASSERT_EQ(properties.size(), 1u);
  // Not a plain copy. The radius 0.0635 becomes a diameter, 2 x 0.0635 = 0.127. The pair 0.0254,
  // 0.00243 changes places. "1", "3.90E+06" and "1.77E+06" are not in the old text at all: the
  // change supplies them, and they are compared in the spelling it writes.
  EXPECT_EQ(fieldsOf(properties[0]),
            (std::vector<std::string>{"Field Properties", "1", "76.2", "0.127", "0.692", "3.90E+06", "0.391",
                                      "1.77E+06", "0.0267", "0.00243", "0.0254"}));
  const auto temperatures = ground.getObjectsByType(IddObjectType::Site_GroundTemperature_Undisturbed_KusudaAchenbach);
  ASSERT_EQ(temperatures.size(), 1u);
  // Looks only for the temperature of 13.375, the old field at index 9. The name of this object is
  // checked from the other side, in the system's fields.
  EXPECT_EQ(temperatures[0].getString(4).value_or(""), "13.375");
  const auto factors = ground.getObjectsByType(IddObjectType::GroundHeatExchanger_ResponseFactors);
  ASSERT_EQ(factors.size(), 1u);
  // The second field names the properties object checked above. The 120 from index 4 and the
  // 0.0005 from index 16 come next, then the two pairs of factors in their old order. The 2 that
  // stood just before the pairs in the old text is not carried over.
  EXPECT_EQ(fieldsOf(factors[0]), (std::vector<std::string>{"Field Response Factors", "Field Properties", "120",
                                                            "0.0005", "-15.2996", "-0.348322", "-14.201", "0.022208"}));

  // Two objects with three keys between them, one of the keys twice. It shows both halves of the
  // merge: the objects become one and the repeated key is written once.
  const IdfFile diagnostics = loaded(
    "Version, 9.3;\nOutput:Diagnostics, DisplayExtraWarnings;\n"
    "Output:Diagnostics, DisplayUnusedSchedules, DisplayExtraWarnings;\n");
  const auto merged = diagnostics.getObjectsByType(IddObjectType::Output_Diagnostics);
  ASSERT_EQ(merged.size(), 1u);
  // Keys stay in the order in which they first appear: DisplayExtraWarnings from the first object,
  // then the new key of the second. Simply joining the lists would give three entries.
  EXPECT_EQ(fieldsOf(merged[0]), (std::vector<std::string>{"DisplayExtraWarnings", "DisplayUnusedSchedules"}));
  // Asks about the whole file and not just the merged object, so a second diagnostics object left
  // behind would count too.
  EXPECT_TRUE(diagnostics.isValid(StrictnessLevel::Draft));
}

// Every field the table names by name stands in our dictionary.
TEST(EngineReleases, theStepsNameFieldsOurDictionaryHolds) {
  // No file is read here. The test goes through the table of changes itself, so a step added to
  // the table is covered without a new case.
  const IddFileAndFactoryWrapper dictionary(IddFileType::EnergyPlus);
  for (const EngineReleaseStep& step : engineReleaseSteps()) {
    for (const EngineTypeChanges& type : step.types) {
      for (const EngineReleaseChange& change : type.changes) {
        // For a key renaming whose field list is just {0}, the first of the names is taken as the
        // name of the field, so it is looked up in the dictionary. Changes of other kinds, or with
        // other field numbers, are passed over.
        if (change.kind == EngineReleaseChange::Kind::RenameKeys && change.fields == std::vector<unsigned>{0}) {
          const auto object = dictionary.getObject(type.type);
          // An ASSERT because the object is dereferenced next. A type unknown to the dictionary
          // therefore ends the test at once.
          ASSERT_TRUE(object) << type.type;
          // An EXPECT, so that one run lists all the field names not found and not just the first.
          // The message gives type and field, which is enough to find the entry in the table.
          EXPECT_TRUE(object->getFieldIndex(change.names.front())) << type.type << ": " << change.names.front();
        }
      }
    }
  }
}

}  // namespace vantora::test
