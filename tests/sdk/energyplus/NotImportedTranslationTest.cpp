// What an engine input holds reaches the model or is named: every object
// that reaches no model object is listed as not translated (or told of by the
// reader), and a value the model cannot hold is named among the warnings.

#include "LogText.hpp"
#include "support/BuildPaths.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/SizingZone.hpp>
#include <roriruveru/model/loads/OutdoorAirDesign.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>

#include <algorithm>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vantora::test {

namespace {

  using T = IddObjectType;

  // The model read from an engine input's text, with the translator's messages.
  struct Read
  {
    energyplus::ReverseTranslator reverse;
    std::optional<model::Model> model;
  };

  // Through a file, as an import reads one: the reader's own messages count too.
  void loadText(Read& read, const std::string& text) {
    const path file = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("vantora-%%%%-%%%%.idf");
    {
      boost::filesystem::ofstream out(file);
      out << text;
    }
    read.model = read.reverse.loadModel(file);
    boost::filesystem::remove(file);
  }

  std::vector<std::string> warningsOf(const energyplus::ReverseTranslator& reverse) {
    std::vector<std::string> texts;
    for (const auto& warning : reverse.warnings()) {
      texts.push_back(warning.logMessage());
    }
    return texts;
  }

  bool anyContains(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
  }

  // "<type> '<name>'" of each object not translated.
  std::set<std::string> untranslatedOf(const energyplus::ReverseTranslator& reverse) {
    std::set<std::string> listed;
    for (const auto& object : reverse.untranslatedIdfObjects()) {
      listed.insert(object.iddObject().name() + " '" + object.nameString() + "'");
    }
    return listed;
  }

  // Objects one field or entry names: its pointers, the "… Object Type"
  // and "… Name" pairs that name an object by its type, and the node lists
  // its node fields name.
  std::vector<WorkspaceObject> namedBy(const Workspace& input, const WorkspaceObject& object) {
    std::vector<WorkspaceObject> result;
    const IddObject idd = object.iddObject();
    for (unsigned i = 0; i < object.numFields(); ++i) {
      if (const auto field = idd.getField(i); field && field->type() == IddFieldType(IddFieldType::NodeType)) {
        if (auto list = input.getObjectByTypeAndName(IddObjectType(IddObjectType::NodeList), object.getString(i).value_or(""))) {
          result.push_back(*list);
        }
      }
      if (const auto target = object.getTarget(i)) {
        result.push_back(*target);
      }
      const auto typeField = idd.getField(i);
      const auto nameField = idd.getField(i + 1);
      if (typeField && nameField && typeField->name().ends_with(" Object Type")) {
        try {
          if (auto named = input.getObjectByTypeAndName(IddObjectType(object.getString(i).value_or("")),
                                                        object.getString(i + 1).value_or(""))) {
            result.push_back(*named);
          }
        } catch (const std::exception&) {
          // not a type of the dictionary
        }
      }
    }
    return result;
  }

  // The input objects no object of the model stands for, though nothing
  // names them: an object stands for itself by its name, or for what it is
  // linked with, both ways (by a name or a node they share), when that is so.
  std::vector<std::string> silentlyLost(const Workspace& input, const model::Model& model,
                                        const energyplus::ReverseTranslator& reverse) {
    std::unordered_set<Handle> listed;
    for (const auto& object : reverse.untranslatedIdfObjects()) {
      listed.insert(object.handle());
    }
    std::unordered_set<std::string> modelNames;
    for (const auto& object : model.objects()) {
      modelNames.insert(asciiUpper(object.nameString()));
    }
    std::unordered_map<Handle, std::vector<WorkspaceObject>> links;
    std::unordered_map<std::string, std::vector<WorkspaceObject>> atNode;
    for (const auto& object : input.objects()) {
      for (const auto& other : namedBy(input, object)) {
        links[object.handle()].push_back(other);
        links[other.handle()].push_back(object);
      }
      const IddObject idd = object.iddObject();
      for (unsigned i = 0; i < object.numFields(); ++i) {
        if (const auto field = idd.getField(i); field && field->type() == IddFieldType(IddFieldType::NodeType)) {
          atNode[asciiUpper(object.getString(i).value_or(""))].push_back(object);
        }
      }
    }
    for (auto& [node, objects] : atNode) {
      for (std::size_t i = 0; !node.empty() && i + 1 < objects.size(); ++i) {
        links[objects[i].handle()].push_back(objects[i + 1]);
        links[objects[i + 1].handle()].push_back(objects[i]);
      }
    }
    const auto standsAlone = [&](const WorkspaceObject& object) {
      const auto type = object.iddObjectType();
      return type == T::Version || type == T::GlobalGeometryRules || modelNames.count(asciiUpper(object.nameString())) != 0;
    };
    std::vector<std::string> lost;
    for (const auto& object : input.objects()) {
      if (listed.count(object.handle()) != 0 || standsAlone(object)) {
        continue;
      }
      // Linked, within a few steps, to an object the model holds by its name.
      std::vector<WorkspaceObject> reached{object};
      std::unordered_set<Handle> seen{object.handle()};
      bool held = false;
      for (int step = 0; step < 6 && !held; ++step) {
        std::vector<WorkspaceObject> next;
        for (const auto& current : reached) {
          for (const auto& other : links[current.handle()]) {
            if (seen.insert(other.handle()).second && listed.count(other.handle()) == 0) {
              held = held || (!other.nameString().empty() && standsAlone(other));
              next.push_back(other);
            }
          }
        }
        reached = std::move(next);
      }
      // A setting without a name stands for the model's one of its type.
      const auto row = energyplus::rowForEngineType(object.iddObjectType());
      held = held || (object.nameString().empty() && row != nullptr && !model.getObjectsByType(row->modelType).empty());
      if (!held) {
        lost.push_back(object.iddObject().name() + " '" + object.nameString() + "'");
      }
    }
    return lost;
  }

  const char* const exampleFiles[] = {"5ZoneAirCooled.idf",         "1ZoneUncontrolled_v9.3.idf",
                                      "1ZoneUncontrolled_v9.6.idf", "planted_faults.idf",
                                      "4ZoneWithShading_Simple_2.idf", "RefBldgWarehouseNew2004_Chicago.idf",
                                      "5ZoneAirCooledWithSpaces.idf", "PackagedTerminalHeatPumps_v9.6.idf"};

}  // namespace

// The engine's example files: each object reaches the model, is listed as
// not imported, or is told of by the reader (a type the dictionary lacks).
TEST(NotImported, everyObjectOfTheExampleFilesIsReadOrNamed) {
  for (const char* name : exampleFiles) {
    const auto file = IdfFile::load(path(testDataDir()) / "idf" / name, IddFileType::EnergyPlus);
    ASSERT_TRUE(file) << name;
    const Workspace input(*file, StrictnessLevel::None);
    energyplus::ReverseTranslator reverse;
    const model::Model model = reverse.translateWorkspace(input);
    EXPECT_EQ(silentlyLost(input, model, reverse), std::vector<std::string>()) << name;

    Read loaded;
    loadText(loaded, [&] {
      boost::filesystem::ifstream in(path(testDataDir()) / "idf" / name);
      std::ostringstream text;
      text << in.rdbuf();
      return text.str();
    }());
    // Among the errors where it is of another release.
    auto messages = warningsOf(loaded.reverse);
    for (const auto& error : loaded.reverse.errors()) {
      messages.push_back(error.logMessage());
    }
    for (const auto& left : file->leftOutObjects()) {
      EXPECT_TRUE(anyContains(messages, left.message)) << name << ": " << left.message;
    }
  }
}

namespace {

  // A zone, for the systems below to be read beside.
  const std::string zoneText = "Version, 22.2;\nZone, Office;\n";

  // A zone in a file that names no release: an object longer than its type
  // there may be of any release, and is not read.
  const std::string unknownReleaseZoneText = "Zone, Office;\n";

  // A service-water loop whose fluid is none the loop takes.
  const std::string serviceWaterText = zoneText + R"(
PlantLoop, SHW Loop, Brine, , SHW Operation, SHW Supply Outlet, 60, 10, autosize, 0, autocalculate,
  SHW Supply Inlet, SHW Supply Outlet, SHW Supply Branches, , SHW Demand Inlet, SHW Demand Outlet,
  SHW Demand Branches, , Optimal, , SingleSetpoint, None, , 2;
Sizing:Plant, SHW Loop, Heating, 60, 5;
PlantEquipmentOperationSchemes, SHW Operation, PlantEquipmentOperation:HeatingLoad, SHW Heating, SHW Always;
PlantEquipmentOperation:HeatingLoad, SHW Heating, 0, 1000000000, SHW Equipment;
PlantEquipmentList, SHW Equipment, WaterHeater:Mixed, SHW Heater;
Schedule:Constant, SHW Always, , 1;
BranchList, SHW Supply Branches, SHW Supply Branch;
Branch, SHW Supply Branch, , Pump:ConstantSpeed, SHW Pump, SHW Supply Inlet, SHW Pump Outlet,
  WaterHeater:Mixed, SHW Heater, SHW Pump Outlet, SHW Supply Outlet;
Pump:ConstantSpeed, SHW Pump, SHW Supply Inlet, SHW Pump Outlet, autosize, 0, autosize, 0.9, 0, Intermittent,
  , , , , , , PowerPerFlowPerPressure, , 1.282051282, General;
WaterHeater:Mixed, SHW Heater, 0.3, SHW Always, 2, 82.2, Cycle, 845000, , , , NaturalGas, 0.8;
BranchList, SHW Demand Branches, SHW Demand Branch;
Branch, SHW Demand Branch, , Pipe:Adiabatic, SHW Demand Pipe, SHW Demand Inlet, SHW Demand Outlet;
Pipe:Adiabatic, SHW Demand Pipe, SHW Demand Inlet, SHW Demand Outlet;
)";

  // An air loop whose outdoor-air system has the availability manager list
  // of older releases, with its controllers, equipment, mixer and outdoor nodes.
  const std::string outdoorAirText = unknownReleaseZoneText + R"(
AirLoopHVAC, Air, , , autosize, Air Branches, , Air Supply Inlet, Air Demand Outlet, Air Demand Inlet, Air Supply Outlet;
BranchList, Air Branches, Air Main Branch;
Branch, Air Main Branch, , AirLoopHVAC:OutdoorAirSystem, OA System, Air Supply Inlet, Mixed Air,
  Fan:ConstantVolume, Supply Fan, Mixed Air, Air Supply Outlet;
AirLoopHVAC:OutdoorAirSystem, OA System, OA Controllers, OA Equipment, OA Availability;
AirLoopHVAC:ControllerList, OA Controllers, Controller:OutdoorAir, OA Controller;
Controller:OutdoorAir, OA Controller, Relief Air, Air Supply Inlet, Mixed Air, Outdoor Air Inlet, 0, autosize;
AirLoopHVAC:OutdoorAirSystem:EquipmentList, OA Equipment, OutdoorAir:Mixer, OA Mixer;
OutdoorAir:Mixer, OA Mixer, Mixed Air, Outdoor Air Inlet, Relief Air, Air Supply Inlet;
OutdoorAir:NodeList, Outdoor Air Inlet;
Fan:ConstantVolume, Supply Fan, , 0.7, 600, autosize, 0.9, 1, Mixed Air, Air Supply Outlet;
)";

  // A fan whose power follows a curve of a type the dictionary does not hold.
  const std::string fanCurveText = zoneText + R"(
Curve:Quartic, Fan Power Curve, 0, 1, 0, 0, 0, 0, 1;
Fan:SystemModel, Supply Fan, , Fan Inlet, Fan Outlet, 1.0, Continuous, 0.2, 500, 0.9, 1, autosize,
  PowerPerFlowPerPressure, 840, 1.66667, 0.7, Fan Power Curve;
)";

  // A zone whose equipment list names a baseboard with a value its field
  // refuses and an air distribution unit with more fields than its type takes.
  const std::string zoneEquipmentText = unknownReleaseZoneText + R"(
ZoneHVAC:EquipmentConnections, Office, Office Equipment, Office Inlets, , Office Air Node, Office Return;
ZoneHVAC:EquipmentList, Office Equipment, SequentialLoad,
  ZoneHVAC:Baseboard:Convective:Electric, Office Heater, 1, 1, , ,
  ZoneHVAC:AirDistributionUnit, Office Unit, 2, 2, , ;
ZoneHVAC:Baseboard:Convective:Electric, Office Heater, , HeatingDesignCapacity, plenty, , , 1;
ZoneHVAC:AirDistributionUnit, Office Unit, Office Inlets, AirTerminal:SingleDuct:ConstantVolume:NoReheat,
  Office Terminal, , , , , , , , , , , , , , , , ;
)";

  // A zone whose direction is no number, with a load and a floor in it.
  const std::string refusedZoneText = zoneText + R"(
Zone, Annex, north;
Schedule:Constant, Always, , 1;
Lights, Annex Lights, Annex, Always, LightingLevel, 400;
Material:NoMass, R13, Rough, 2.29, 0.9, 0.75, 0.75;
Construction, Mass, R13;
BuildingSurface:Detailed, Annex Floor, Floor, Mass, Annex, , Ground, , NoSun, NoWind, , 4, 0,10,0, 10,10,0, 10,0,0, 0,0,0;
)";

  // Two run periods, as the engine's five-zone example with spaces has them.
  const std::string runPeriodsText = zoneText + R"(
RunPeriod, January, 1, 1, , 1, 31, , Tuesday;
RunPeriod, July, 7, 1, , 7, 31, , Tuesday;
)";

  struct LeftOutCase
  {
    const char* name;
    const std::string* text;
    std::vector<std::string> warnings;      // each among the warnings
    std::set<std::string> untranslated;     // each among the objects not translated
    std::vector<std::string> unsaid = {};   // in none of the warnings
  };

  void PrintTo(const LeftOutCase& c, std::ostream* out) {
    *out << c.name;
  }

}  // namespace

class ReaderLeftOut : public ::testing::TestWithParam<LeftOutCase>
{
};

// An object the reader cannot take is told of, and what only it held (the
// lists, branches and connectors of its loop, its mixer and outdoor nodes)
// is listed as not imported; an object that named it goes without the name.
TEST_P(ReaderLeftOut, isToldOfWithWhatOnlyItHeld) {
  const auto& c = GetParam();
  Read read;
  loadText(read, *c.text);
  ASSERT_TRUE(read.model);
  const auto warnings = warningsOf(read.reverse);
  for (const auto& warning : c.warnings) {
    EXPECT_TRUE(anyContains(warnings, warning)) << warning << "\n" << joined(warnings);
  }
  const auto untranslated = untranslatedOf(read.reverse);
  for (const auto& object : c.untranslated) {
    EXPECT_EQ(untranslated.count(object), 1U) << object << "\n" << textOf(read.reverse.untranslatedIdfObjects());
  }
  for (const auto& unsaid : c.unsaid) {
    EXPECT_FALSE(anyContains(warnings, unsaid)) << unsaid << "\n" << joined(warnings);
  }
}

INSTANTIATE_TEST_SUITE_P(
  NotImported, ReaderLeftOut,
  ::testing::Values(
    LeftOutCase{"serviceWaterLoop",
                &serviceWaterText,
                {"skipped the PlantLoop named 'SHW Loop': its field 'Fluid Type' refuses 'Brine'"},
                {"BranchList 'SHW Supply Branches'", "Branch 'SHW Supply Branch'", "BranchList 'SHW Demand Branches'",
                 "Branch 'SHW Demand Branch'", "PlantEquipmentOperationSchemes 'SHW Operation'",
                 "PlantEquipmentOperation:HeatingLoad 'SHW Heating'", "PlantEquipmentList 'SHW Equipment'",
                 "Sizing:Plant ''"}},
    LeftOutCase{"outdoorAirSystem",
                &outdoorAirText,
                {"skipped the AirLoopHVAC:OutdoorAirSystem named 'OA System'",
                 "AirLoopHVAC:OutdoorAirSystem 'OA System' was refused by the reader (it has more fields than its "
                 "type takes); its loop goes without it"},
                {"AirLoopHVAC:ControllerList 'OA Controllers'", "AirLoopHVAC:OutdoorAirSystem:EquipmentList 'OA Equipment'",
                 "OutdoorAir:Mixer 'OA Mixer'", "OutdoorAir:NodeList ''"},
                {"not in the input"}},
    LeftOutCase{"zoneEquipment",
                &zoneEquipmentText,
                {"ZoneHVAC:EquipmentList 'Office Equipment' names ZoneHVAC:Baseboard:Convective:Electric 'Office "
                 "Heater', which was refused by the reader (a field of it holds a value the field does not take); "
                 "the zone goes without it",
                 "ZoneHVAC:EquipmentList 'Office Equipment' names air distribution unit 'Office Unit', which was "
                 "refused by the reader (it has more fields than its type takes); the zone goes without it"},
                {},
                {"does not hold"}},
    LeftOutCase{"zone",
                &refusedZoneText,
                {"Lights 'Annex Lights' names Zone 'Annex', which was refused by the reader (a field of it holds a "
                 "value the field does not take)",
                 "BuildingSurface:Detailed 'Annex Floor' names Zone 'Annex', which was refused by the reader"},
                {"Lights 'Annex Lights'", "BuildingSurface:Detailed 'Annex Floor'"},
                {"names no zone or space"}},
    // The model holds one run period: the first, and the second is named.
    LeftOutCase{"secondRunPeriod",
                &runPeriodsText,
                {"RunPeriod 'July' is left out: the model holds one run period, the input's first ('January')"},
                {"RunPeriod 'July'"}},
    LeftOutCase{"fanPowerCurve",
                &fanCurveText,
                {"skipped the object of unknown type 'Curve:Quartic'",
                 "Fan:SystemModel 'Supply Fan' is read without 'Electric Power Function of Flow Fraction Curve Name' "
                 "('Fan Power Curve'): the model holds no object of that name"},
                {}}),
  [](const ::testing::TestParamInfo<LeftOutCase>& info) { return std::string(info.param.name); });

// A value of an object read whose field the model does not have is named,
// the object by its type and name, the field with the value it loses.
TEST(NotImported, valuesTheModelCannotHoldAreNamed) {
  Read read;
  loadText(read, zoneText + R"(
Building, Tower, 30, City, 0.04, 0.4, FullExterior, 25, 6;
Pump:VariableSpeed, Chilled Water Pump, Pump Inlet, Pump Outlet, autosize, 179352, autosize, 0.9, 0, 0, 1, 0, 0,
  0, Intermittent, Pump Hours;
Schedule:Constant, Pump Hours, , 1;
)");
  ASSERT_TRUE(read.model);
  const auto warnings = warningsOf(read.reverse);
  for (const std::string expected :
       {"Building 'Tower' is read without 'Terrain' ('City'): the model holds no such field",
        "Pump:VariableSpeed 'Chilled Water Pump' is read without 'Pump Flow Rate Schedule Name' ('Pump Hours'): the "
        "model holds no such field"}) {
    EXPECT_TRUE(anyContains(warnings, expected)) << expected << "\n" << joined(warnings);
  }
  // A value the model has a field for, or what it holds by default, is not named.
  EXPECT_FALSE(anyContains(warnings, "'North Axis'")) << joined(warnings);
  EXPECT_FALSE(anyContains(warnings, "'Solar Distribution'")) << joined(warnings);
}

// A value that an object's own translation names already is not named again
// by the check of all values, which names the rest; one object's message
// does not stand for another's whose name begins the same.
TEST(NotImported, aValueIsNamedOnce) {
  Read read;
  loadText(read, zoneText + R"(
Space, Office Space, Office, 3.5, 140, 40;
Space, Office Space 2, Office, 3.5, 140, 40;
Building, Tower, 30, City, 0.04, 0.4, FullExterior, 25, 6;
)");
  ASSERT_TRUE(read.model);
  const auto warnings = warningsOf(read.reverse);
  const auto count = [&](const std::string& part) {
    return std::count_if(warnings.begin(), warnings.end(),
                         [&](const std::string& text) { return text.find(part) != std::string::npos; });
  };
  for (const std::string space : {"Space 'Office Space' ", "Space 'Office Space 2' "}) {
    EXPECT_EQ(count(space + "is read without 'Ceiling Height' ('3.5')"), 1) << joined(warnings);
    EXPECT_EQ(count(space), 1) << joined(warnings);
  }
  EXPECT_EQ(count("Building 'Tower' is read without 'Terrain' ('City')"), 1) << joined(warnings);
}

// A zone's sizing keeps the outdoor-air design it names: read, the design
// is the sizing's, not a free object that nothing uses.
TEST(NotImported, aZoneSizingKeepsItsOutdoorAirDesign) {
  Read read;
  loadText(read, zoneText + R"(
DesignSpecification:OutdoorAir, Office Outdoor Air, Flow/Person, 0.00944;
Sizing:Zone, Office, SupplyAirTemperature, 14, , SupplyAirTemperature, 40, , 0.009, 0.004, Office Outdoor Air,
  , , DesignDay, 0, 0.000762, 0, 0;
)");
  ASSERT_TRUE(read.model);
  const auto zone = read.model->getModelObjectByName<model::ThermalZone>("Office");
  ASSERT_TRUE(zone);
  const auto outdoorAir = zone->sizingZone().designSpecificationOutdoorAirObject();
  ASSERT_TRUE(outdoorAir);
  EXPECT_EQ(outdoorAir->nameString(), "Office Outdoor Air");
  EXPECT_EQ(untranslatedOf(read.reverse), std::set<std::string>());
}

}  // namespace vantora::test
