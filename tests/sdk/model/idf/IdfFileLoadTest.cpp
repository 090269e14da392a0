// Reading input files that may be damaged, and writing a store back as one.

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/ProgressBar.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idd/SizingPeriod_DesignDay_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Space_FieldEnums.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace vantora::test {

namespace {

  // One damaged input with what the loader must return, list and log for it.
  struct BadInputCase
  {
    const char* name;
    std::string text;
    bool readable;               // false: load answers empty
    std::size_t objects;         // objects kept when readable
    const char* logged;          // part of the logged error, with its line
    // The object left out of a readable file, listed by name and why.
    std::optional<IdfFile::LeftOutObject::Reason> leftOut = std::nullopt;
    // Compared only when a reason is given. The unterminated object has none: it is dropped and
    // logged, but not listed among the objects left out.
    std::string leftOutName = "";
  };

  using Reason = IdfFile::LeftOutObject::Reason;

  // Lets GoogleTest print a failing case by its name; without it the parameter would be shown as
  // raw bytes. It stands in the namespace of the struct so that it is found through its argument.
  std::ostream& operator<<(std::ostream& out, const BadInputCase& c) {
    return out << c.name;
  }

  const std::string goodDay = "SizingPeriod:DesignDay,\n  Summer,\n  7;\n";

  class LoadBadInput : public ::testing::TestWithParam<BadInputCase>
  {
  };

  // Adds nothing of its own; the test reads the value that the base class keeps.
  class CountingBar : public ProgressBar
  {
  };

}  // namespace

// Checks each outcome twice where it can, in the file's list of left-out objects and in the log. A
// readable file must keep its good objects whatever happened to the damaged one.
TEST_P(LoadBadInput, skipsOrRefusesAndNamesTheLine) {
  const BadInputCase& c = GetParam();
  // The sink has to exist before the load, or it would miss the messages.
  StringStreamLogSink sink;
  sink.setLogLevel(LogLevel::Error);
  std::istringstream input(c.text);
  const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
  ASSERT_EQ(file.has_value(), c.readable);
  if (file) {
    EXPECT_EQ(file->objects().size(), c.objects);
    // Stops the test when the list has the wrong size, so that front() below is never called on an
    // empty list.
    ASSERT_EQ(file->leftOutObjects().size(), c.leftOut ? 1u : 0u);
    if (c.leftOut) {
      const auto& left = file->leftOutObjects().front();
      EXPECT_EQ(left.reason, *c.leftOut);
      EXPECT_EQ(left.name, c.leftOutName);
      EXPECT_NE(left.message.find(c.logged), std::string::npos) << left.message;
    }
  }
  // Stands outside the branch because an input refused as a whole must name its line in the log
  // too.
  EXPECT_NE(sink.string().find(c.logged), std::string::npos) << sink.string();
}

// The good day comes before or after the damage, so both reading up to a fault and going on after
// one are covered. 26 letters and 9 digits make the 35 fields of tooManyFields. The byte \xe9
// before a comma is no valid UTF-8, since it opens a sequence that is not continued. Zero bytes
// are built with a count because a plain literal would end at the first one. The endless line has
// 1048586 characters and no line break, and is the one case that refuses the whole input. The last
// argument turns each name into a test name, so names may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
  IdfFile, LoadBadInput,
  ::testing::Values(
    BadInputCase{"unterminated", goodDay + "SizingPeriod:DesignDay,\n  Winter,\n  1\n", true, 1, "Line 4: the text ends"},
    BadInputCase{"unknownType", "Nothing:Like:This, a;\n" + goodDay, true, 1, "Line 1: skipped the object of unknown",
                 Reason::UnknownType, "a"},
    BadInputCase{"tooManyFields", goodDay + "SizingPeriod:WeatherFileDays, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, "
                                            "q, r, s, t, u, v, w, x, y, z, 1, 2, 3, 4, 5, 6, 7, 8, 9;\n",
                 true, 1, "Line 4: skipped the SizingPeriod:WeatherFileDays named 'a' with 35 fields, at most 8",
                 Reason::MoreFields, "a"},
    BadInputCase{"badNumber", "SizingPeriod:DesignDay,\n  Summer,\n  July;\n" + goodDay, true, 1,
                 "Line 1: skipped the SizingPeriod:DesignDay named 'Summer': its field 'Month' refuses 'July' (it takes a "
                 "whole number from 1 to 12)", Reason::RefusedValue, "Summer"},
    BadInputCase{"namesAnUnknownType",
                 "ZoneHVAC:PackagedTerminalHeatPump, Heat Pump, , In, Out, OutdoorAir:Mixer, Mixer, autosize, "
                 "autosize, , autosize, autosize, , Fan:OnOff, Fan, Coil:Heating:DX:SingleSpeed, Heater, 0.001, "
                 "Coil:Cooling:Scroll, Cooler;\n" + goodDay,
                 true, 1,
                 "Line 1: skipped the ZoneHVAC:PackagedTerminalHeatPump named 'Heat Pump': its field 'Cooling Coil "
                 "Object Type' names 'Coil:Cooling:Scroll', a type this import does not know",
                 Reason::NamesUnknownType, "Heat Pump"},
    BadInputCase{"notUtf8", goodDay + "SizingPeriod:DesignDay, Caf\xe9, 7;\n", true, 1, "Line 4: skipped an object holding",
                 Reason::NotText, "Caf\xe9"},
    BadInputCase{"binary", goodDay + "SizingPeriod:DesignDay, " + std::string(3, '\0') + ", 7;\n", true, 1,
                 "Line 4: skipped an object holding", Reason::NotText, std::string(3, '\0')},
    BadInputCase{"endlessLine", goodDay + std::string((1 << 20) + 10, 'x'), false, 0, "Line 4: longer than"}),
  [](const auto& info) { return std::string(info.param.name); });

// A field whose choices are the engine's object types: a type the dictionary
// does not hold is left out as an object of that type is, one it holds but
// the field does not take is a fault of the file.
TEST(IdfFileLoad, aFieldOfObjectTypesTellsAnUnknownTypeFromARefusedOne) {
  // Everything up to the cooling coil type is valid, so the value added in the loop alone decides
  // the outcome.
  const std::string heatPump = "ZoneHVAC:PackagedTerminalHeatPump, Heat Pump, , In, Out, OutdoorAir:Mixer, Mixer, "
                               "autosize, autosize, , autosize, autosize, , Fan:OnOff, Fan, ";
  // The first value is shaped like a type but is not in the dictionary, the second is a known type
  // that this field does not take, and the third is no type name at all. Only the first counts as
  // unknown.
  for (const auto& [coil, reason, unknown] :
       std::vector<std::tuple<std::string, Reason, bool>>{{"Coil:Cooling:Scroll", Reason::NamesUnknownType, true},
                                                          {"Coil:Cooling:Water", Reason::RefusedValue, false},
                                                          {"Cooling Coil", Reason::RefusedValue, false}}) {
    SCOPED_TRACE(coil);
    std::istringstream input(heatPump + "Coil:Heating:DX:SingleSpeed, Heater, 0.001, " + coil + ", Cooler;\n");
    const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->leftOutObjects().size(), 1u);
    EXPECT_EQ(file->leftOutObjects().front().reason, reason);
    // This list holds messages for unknown types only, so a refused value must not show up in it.
    EXPECT_EQ(file->unknownTypeMessages().size(), unknown ? 1u : 0u);
  }
}

// Each type the engine takes in these fields of object types is read.
TEST(IdfFileLoad, takesTheEnginesObjectTypesInFieldsOfObjectTypes) {
  // Type, field and value are plain pointers to text, so whatever they point to must outlive the
  // struct.
  struct Choice
  {
    const char* type;
    const char* field;
    const char* value;
  };
  const Choice choices[] = {
    {"ZoneHVAC:PackagedTerminalHeatPump", "Cooling Coil Object Type", "Coil:Cooling:DX"},
    {"ZoneHVAC:PackagedTerminalAirConditioner", "Cooling Coil Object Type", "Coil:Cooling:DX"},
    {"Coil:Heating:Desuperheater", "Heating Source Object Type", "Coil:Cooling:DX"},
    {"AirLoopHVAC:UnitaryHeatPump:AirToAir", "Heating Coil Object Type", "CoilSystem:IntegratedHeatPump:AirSource"},
    {"AirLoopHVAC:UnitaryHeatPump:AirToAir", "Cooling Coil Object Type", "CoilSystem:IntegratedHeatPump:AirSource"},
    {"WaterHeater:HeatPump:PumpedCondenser", "DX Coil Object Type", "CoilSystem:IntegratedHeatPump:AirSource"},
    {"ZoneHVAC:AirDistributionUnit", "Air Terminal Object Type", "AirTerminal:SingleDuct:VAV:Reheat:VariableSpeedFan"},
    {"ZoneHVAC:AirDistributionUnit", "Air Terminal Object Type", "AirTerminal:SingleDuct:UserDefined"},
    {"GroundHeatExchanger:System", "Undisturbed Ground Temperature Model Type",
     "Site:GroundTemperature:Undisturbed:FiniteDifference"},
    {"GroundHeatExchanger:System", "Undisturbed Ground Temperature Model Type", "Site:GroundTemperature:Undisturbed:Xing"},
    {"GroundHeatExchanger:HorizontalTrench", "Undisturbed Ground Temperature Model Type",
     "Site:GroundTemperature:Undisturbed:FiniteDifference"},
    {"GroundHeatExchanger:HorizontalTrench", "Undisturbed Ground Temperature Model Type",
     "Site:GroundTemperature:Undisturbed:Xing"},
  };
  // Owns the joined names that the choices below point into. It has to be filled completely before
  // any c_str() is taken: a later push_back could move the strings and leave those pointers
  // dangling.
  std::vector<std::string> schemes;
  for (const char* scheme : {"OutdoorDryBulb", "OutdoorWetBulb", "OutdoorRelativeHumidity", "OutdoorDewpoint",
                             "OutdoorDryBulbDifference", "OutdoorWetBulbDifference", "OutdoorDewpointDifference",
                             "ThermalEnergyStorage", "UserDefined"}) {
    schemes.push_back(std::string("PlantEquipmentOperation:") + scheme);
  }
  // The 12 choices above and the 9 schemes make 21 inputs.
  std::vector<Choice> all(std::begin(choices), std::end(choices));
  for (const auto& scheme : schemes) {
    all.push_back({"PlantEquipmentOperationSchemes", "Control Scheme Object Type", scheme.c_str()});
  }
  const IddFileAndFactoryWrapper dictionary(IddFileType::EnergyPlus);
  for (const Choice& choice : all) {
    SCOPED_TRACE(std::string(choice.type) + ", " + choice.field + ": " + choice.value);
    const auto idd = dictionary.getObject(choice.type);
    ASSERT_TRUE(idd);
    // Finds the position by the field's name, so the table needs no field numbers.
    const auto index = idd->getFieldIndex(choice.field);
    ASSERT_TRUE(index);
    // The name, then nothing up to the field.
    std::string text = std::string(choice.type) + ", Named";
    // Adds one comma for each empty field between the name at 0 and the target. For index 3 it
    // adds two, and the text becomes "Type, Named,,, value;", which puts the value in field 3. For
    // index 1 it adds none.
    for (unsigned i = 1; i < *index; ++i) {
      text += ",";
    }
    std::istringstream input(text + ", " + choice.value + ";\n");
    const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
    ASSERT_TRUE(file);
    // Does not stop the test on failure, so the loop below can still report why the object was
    // left out.
    EXPECT_EQ(file->objects().size(), 1u);
    for (const auto& object : file->leftOutObjects()) {
      ADD_FAILURE() << object.message;
    }
  }
}

// Loading by path must answer empty instead of throwing, and the logged message must name the file
// that could not be read.
TEST(IdfFileLoad, aMissingFileIsEmptyAndLogged) {
  StringStreamLogSink sink;
  EXPECT_FALSE(IdfFile::load(toPath("/nonexistent/dir/in.idf"), IddFileType::EnergyPlus));
  EXPECT_NE(sink.string().find("in.idf"), std::string::npos);
}

TEST(IdfFileLoad, theBarCountsTheObjectsRead) {
  CountingBar bar;
  std::istringstream input(goodDay + goodDay + goodDay);
  // The bar is optional, as the other calls leave it out. Each of the three objects moves it on by
  // one.
  const auto file = IdfFile::load(input, IddFileType::EnergyPlus, &bar);
  ASSERT_TRUE(file);
  EXPECT_EQ(bar.value(), 3);
}

// Pointers are written by the name of their target, in the order the
// objects joined, so the text reads back into an equal store.
TEST(WorkspaceToIdfFile, writesPointersByNameAndReadsBack) {
  Workspace workspace;
  auto zone = workspace.addObject(IdfObject(IddObjectType::VT_ThermalZone));
  auto space = workspace.addObject(IdfObject(IddObjectType::VT_Space));
  ASSERT_TRUE(zone && space);
  // Names are given after the objects have joined the store, so the text must show the present
  // name of the target and not the one it was created with.
  zone->setName("Zone A");
  space->setName("Office");
  ASSERT_TRUE(space->setPointer(VT_SpaceFields::ThermalZoneName, zone->handle()));

  const IdfFile file = workspace.toIdfFile();
  ASSERT_EQ(file.objects().size(), 2u);
  // The space joined second and is therefore at index 1. Its field now holds the name of the zone
  // instead of a handle.
  EXPECT_EQ(file.objects()[1].getString(VT_SpaceFields::ThermalZoneName), "Zone A");

  std::ostringstream text;
  file.print(text);
  std::istringstream input(text.str());
  const auto read = IdfFile::load(input, IddFileType::Vantora);
  ASSERT_TRUE(read);
  // Building a store from the file turns the name back into a pointer. The check on getTarget at
  // the end proves that, since the text alone would also match if the name had merely been kept.
  Workspace again(*read);
  const auto spaces = again.getObjectsByType(IddObjectType::VT_Space);
  ASSERT_EQ(spaces.size(), 1u);
  EXPECT_EQ(spaces[0].getString(VT_SpaceFields::ThermalZoneName), "Zone A");
  ASSERT_TRUE(spaces[0].getTarget(VT_SpaceFields::ThermalZoneName));
}

// Inputs the fuzzers found faults with: whatever the reader keeps prints and
// reads back as the same objects.
TEST(IdfFileLoad, fuzzFindingsPrintAndReadBackAlike) {
  const std::vector<std::string> inputs = {
    "Versio;\nSchedule:Constant;\nLE NAME 5y",
  };
  for (const auto& text : inputs) {
    SCOPED_TRACE(text);
    std::istringstream input(text);
    const auto file = IdfFile::load(input, IddFileType::EnergyPlus);
    // Refusing such an input as a whole is an accepted outcome; the round trip applies only to
    // what was read.
    if (!file) {
      continue;
    }
    std::ostringstream printed;
    file->print(printed);
    std::istringstream again(printed.str());
    const auto reread = IdfFile::load(again, IddFileType::EnergyPlus);
    // Text written by print itself must always load, so here an empty answer is a failure, and the
    // printed text is shown with it.
    ASSERT_TRUE(reread) << printed.str();
    // Equal counts are required before the loop, which uses one index for both lists.
    ASSERT_EQ(reread->objects().size(), file->objects().size()) << printed.str();
    for (std::size_t i = 0; i < file->objects().size(); ++i) {
      EXPECT_EQ(reread->objects()[i].iddObjectType(), file->objects()[i].iddObjectType());
      EXPECT_EQ(reread->objects()[i].nameString(), file->objects()[i].nameString());
    }
  }
}

}  // namespace vantora::test
