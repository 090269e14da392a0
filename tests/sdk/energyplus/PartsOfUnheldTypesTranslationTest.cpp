// A unit whose engine object names a part of a type the engine has but the
// model does not hold comes in as that part does: it is left out, and says
// which type it named; the rest of the input comes in, and no part the input
// never had is made up for it.

#include "LogText.hpp"
#include "support/BuildPaths.hpp"
#include "support/EngineInputCheck.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace vantora::test {

namespace {

  using T = IddObjectType;

  std::vector<std::string> textsOf(const std::vector<LogMessage>& messages) {
    std::vector<std::string> texts;
    for (const auto& message : messages) {
      texts.push_back(message.logMessage());
    }
    return texts;
  }

  // Matches keep the order of the log and repeats are kept too, so a caller can compare the whole
  // result with an expected list. When nothing matches the result is empty, and comparing with an
  // empty vector then asserts that no such message was logged.
  std::vector<std::string> containing(const std::vector<std::string>& texts, const std::string& part) {
    std::vector<std::string> found;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(found),
                 [&](const std::string& text) { return text.find(part) != std::string::npos; });
    return found;
  }

  // Each object is labelled as its type and its quoted name, the same form the warnings use for a
  // unit, so a test can look up one string in both places. Since this is a set, two objects with
  // the same type and name become one entry: a count of 1 says the object is listed, not how
  // often.
  std::set<std::string> untranslatedOf(const energyplus::ReverseTranslator& reverse) {
    std::set<std::string> listed;
    for (const auto& object : reverse.untranslatedIdfObjects()) {
      listed.insert(object.iddObject().name() + " '" + object.nameString() + "'");
    }
    return listed;
  }

  // How many model objects stand for input objects of the engine type.
  std::size_t heldOf(const model::Model& model, T::domain engineType) {
    const auto* row = energyplus::rowForEngineType(T(engineType));
    return row == nullptr ? 0 : model.getObjectsByType(row->modelType).size();
  }

  // One input text and the single warning it must lead to. The test joins the type, the unit's
  // name and the reason into the full message, so these have to agree word for word with what
  // stands in the input.
  struct UnitCase
  {
    // Becomes the last part of the test's name, so it has to be unique among the cases and made of
    // letters, digits or underscores, as googletest demands.
    const char* name;
    std::string input;
    T::domain unitType;
    std::string unit;
    // Why the unit is left out.
    std::string reason;
  };

  // Googletest prints the parameter with this operator, which it finds through the namespace of
  // UnitCase, so the two have to stay together. Without it a failing case would be shown as raw
  // bytes.
  std::ostream& operator<<(std::ostream& out, const UnitCase& c) {
    return out << c.name;
  }

  // Every case begins with this text: the schedule is the one the units name for their
  // availability, and the zone is what the test counts to see that the rest of the input came in.
  // It has to be defined above the cases, because both are built at start-up in the order they are
  // written, and the cases append to it.
  const std::string zoneAndSchedule = "Version, 22.2;\nZone, Room;\nSchedule:Constant, Always, , 1;\n";

  // Each unit names parts of several types, and the expected reason singles out one of them. The
  // last case names a coil system for both heating and cooling but holds no object of that name;
  // its reason is still expected to give the type, and to speak of the heating coil alone.
  const UnitCase unitCases[] = {
    {"fanCoilWithASteamCoil",
     zoneAndSchedule
       + "ZoneHVAC:FourPipeFanCoil, Fan Coil, Always, ConstantFanVariableFlow, autosize, 0.33, 0.66, 0, , FC In,"
         " FC Out, OutdoorAir:Mixer, FC Mixer, Fan:OnOff, FC Fan, Coil:Cooling:Water, FC Cooling Coil, autosize, 0,"
         " 0.001, Coil:Heating:Steam, FC Steam Coil, autosize, 0, 0.001;\n"
         "OutdoorAir:Mixer, FC Mixer, FC Mixed, FC Outdoor, FC Relief, FC In;\n"
         "Fan:OnOff, FC Fan, Always, 0.6, 75, autosize, 0.8, 1, FC Mixed, FC Fan Out;\n"
         "Coil:Cooling:Water, FC Cooling Coil, Always, autosize, autosize, autosize, autosize, autosize, autosize,"
         " autosize, FC Chilled In, FC Chilled Out, FC Fan Out, FC Cooled;\n"
         "Coil:Heating:Steam, FC Steam Coil, Always, autosize, 0, 5, 1, FC Steam In, FC Steam Out, FC Cooled,"
         " FC Out, ZoneLoadControl;\n"
         "ZoneHVAC:EquipmentList, Room Equipment, SequentialLoad, ZoneHVAC:FourPipeFanCoil, Fan Coil, 1, 1, , ;\n"
         "ZoneHVAC:EquipmentConnections, Room, Room Equipment, FC Out, FC In, Room Air, Room Return;\n",
     T::ZoneHVAC_FourPipeFanCoil, "Fan Coil",
     "its Heating Coil is Coil:Heating:Steam 'FC Steam Coil', a type the model cannot hold"},
    {"reheatBoxWithASteamCoil",
     zoneAndSchedule
       + "AirTerminal:SingleDuct:VAV:Reheat, Box, Always, Box Damper Out, Box In, autosize, Constant, 0.3, , ,"
         " Coil:Heating:Steam, Box Steam Coil, autosize, 0, Box Out, 0.001;\n"
         "Coil:Heating:Steam, Box Steam Coil, Always, autosize, 0, 5, 1, Box Steam In, Box Steam Out,"
         " Box Damper Out, Box Out, ZoneLoadControl;\n",
     T::AirTerminal_SingleDuct_VAV_Reheat, "Box",
     "its Reheat Coil is Coil:Heating:Steam 'Box Steam Coil', a type the model cannot hold"},
    // The unit's coil type field takes any text: the engine's newer DX coil is named all the same.
    {"heatCoolUnitWithTheCurveFitCoil",
     zoneAndSchedule
       + "AirLoopHVAC:UnitaryHeatCool, Furnace, Always, Unit In, Unit Out, , 50, autosize, autosize, autosize,"
         " Room, Fan:OnOff, Furnace Fan, BlowThrough, Coil:Heating:Fuel, Furnace Heater, Coil:Cooling:DX,"
         " Furnace Cooler;\n"
         "Fan:OnOff, Furnace Fan, Always, 0.7, 600, autosize, 0.9, 1, Unit In, Fan Out;\n"
         "Coil:Cooling:DX, Furnace Cooler, Fan Out, Cooler Out, Always, , Condenser In, , Cooler Performance;\n"
         "Coil:Heating:Fuel, Furnace Heater, Always, NaturalGas, 0.8, autosize, Cooler Out, Unit Out;\n",
     T::AirLoopHVAC_UnitaryHeatCool, "Furnace",
     "its Cooling Coil is Coil:Cooling:DX 'Furnace Cooler', a type the model cannot hold"},
    {"heatPumpWithAnIntegratedCoilSystem",
     zoneAndSchedule
       + "AirLoopHVAC:UnitaryHeatPump:AirToAir, Heat Pump, Always, HP In, HP Out, autosize, autosize, autosize,"
         " Room, Fan:OnOff, HP Fan, CoilSystem:IntegratedHeatPump:AirSource, HP Coils,"
         " CoilSystem:IntegratedHeatPump:AirSource, HP Coils, Coil:Heating:Electric, HP Backup, 50, 21;\n"
         "Fan:OnOff, HP Fan, Always, 0.7, 600, autosize, 0.9, 1, HP In, HP Fan Out;\n"
         "Coil:Heating:Electric, HP Backup, Always, 1, autosize, HP Coils Out, HP Out;\n",
     T::AirLoopHVAC_UnitaryHeatPump_AirToAir, "Heat Pump",
     "its Heating Coil is CoilSystem:IntegratedHeatPump:AirSource 'HP Coils', a type the model cannot hold"},
  };

  class UnitsNamingAPartOfAnUnheldType : public ::testing::TestWithParam<UnitCase>
  {
  };

  // Read through a file, as an import reads one.
  struct Read
  {
    // Kept beside the model because the warnings, errors and untranslated objects are asked of the
    // translator after the load.
    energyplus::ReverseTranslator reverse;
    // Empty when the load fails, so the tests assert it before they look inside.
    std::optional<model::Model> model;
    std::vector<std::string> warnings;
  };

  // The warnings are copied after the load, since they come into being during it. Loading again
  // into the same Read replaces both the model and the texts.
  void loadFile(Read& read, const path& file) {
    read.model = read.reverse.loadModel(file);
    read.warnings = textsOf(read.reverse.warnings());
  }

  void loadText(Read& read, const std::string& text) {
    // Each percent sign is replaced by a random hexadecimal digit, as in vantora-3fa9-07bc.idf, so
    // that tests running side by side do not write over each other's input.
    const path file = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("vantora-%%%%-%%%%.idf");
    {
      // The inner block closes the stream and so flushes the text to disk before the file is
      // loaded; without it the loader could meet an empty or cut-off file.
      boost::filesystem::ofstream out(file);
      out << text;
    }
    loadFile(read, file);
    boost::filesystem::remove(file);
  }

}  // namespace

TEST_P(UnitsNamingAPartOfAnUnheldType, areLeftOutWithThePartsType) {
  const UnitCase& c = GetParam();
  Read read;
  loadText(read, c.input);
  ASSERT_TRUE(read.model);
  // For the first case this gives ZoneHVAC:FourPipeFanCoil 'Fan Coil', the label that both the
  // warnings and the untranslated list are searched for.
  const std::string unit = IddObjectType(c.unitType).valueDescription() + " '" + c.unit + "'";
  // Comparing whole lists asks for exactly one such message with exactly this reason: a second
  // warning about the same unit fails as surely as a missing one.
  EXPECT_EQ(containing(read.warnings, unit + " is left out"), std::vector<std::string>{unit + " is left out: " + c.reason})
    << textOf(read.reverse.warnings());
  EXPECT_EQ(untranslatedOf(read.reverse).count(unit), 1u) << textOf(read.reverse.untranslatedIdfObjects());
  EXPECT_EQ(heldOf(*read.model, c.unitType), 0u);
  // Leaving the unit out must not be mixed with completing it, so no message may speak of lacking
  // parts.
  EXPECT_EQ(containing(read.warnings, "lacked parts"), std::vector<std::string>());
  EXPECT_EQ(read.model->getConcreteModelObjects<model::ThermalZone>().size(), 1u);
}

// The last argument names each case after its own name field, giving for instance
// areLeftOutWithThePartsType/fanCoilWithASteamCoil instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Units, UnitsNamingAPartOfAnUnheldType, ::testing::ValuesIn(unitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The engine's example of packaged terminal heat pumps, of release 9.6, whose
// units cool with the engine's curve-fit DX coil: the reader keeps every
// unit, and the import leaves out only the three heat pumps, each naming the
// coil's type; zones and surfaces come in whole, and the model read goes out
// as engine input the engine takes.
TEST(PartsOfUnheldTypes, leaveOutOnlyThePackagedHeatPumpsOfRelease96) {
  const path file = path(testDataDir()) / "idf" / "PackagedTerminalHeatPumps_v9.6.idf";
  // The file is first read on its own, without the translator. If a heat pump goes missing, this
  // tells whether the reader or the import dropped it.
  const auto input = IdfFile::load(file, IddFileType::EnergyPlus);
  ASSERT_TRUE(input);
  for (const auto& object : input->leftOutObjects()) {
    EXPECT_EQ(object.reason, IdfFile::LeftOutObject::Reason::UnknownType) << object.message;
  }
  EXPECT_EQ(input->getObjectsByType(T::ZoneHVAC_PackagedTerminalHeatPump).size(), 3u);
  EXPECT_TRUE(input->isValid(StrictnessLevel::Draft)) << input->validityReport(StrictnessLevel::Draft);

  Read read;
  loadFile(read, file);
  ASSERT_TRUE(read.model);
  std::vector<std::string> expected;
  // The messages are compared as an ordered list, so the zones stand in the order in which the
  // warnings are expected. The loop variable is a std::string because a literal cannot be added to
  // a plain character pointer.
  for (const std::string zone : {"West Zone", "Middle Zone", "East Zone"}) {
    expected.push_back("ZoneHVAC:PackagedTerminalHeatPump '" + zone + " PTHP' is left out: its Cooling Coil is "
                       "Coil:Cooling:DX '" + zone + " PTHP Cooling Coil', a type the model cannot hold");
    EXPECT_EQ(untranslatedOf(read.reverse).count("ZoneHVAC:PackagedTerminalHeatPump '" + zone + " PTHP'"), 1u);
  }
  // The search is for the phrase alone and not for a unit's name, so a warning about any fourth
  // object left out would fail here too.
  EXPECT_EQ(containing(read.warnings, "is left out"), expected) << textOf(read.reverse.warnings());
  EXPECT_EQ(containing(read.warnings, "lacked parts"), std::vector<std::string>());
  EXPECT_TRUE(read.reverse.errors().empty()) << textOf(read.reverse.errors());
  EXPECT_EQ(heldOf(*read.model, T::ZoneHVAC_PackagedTerminalHeatPump), 0u);
  // No single-speed coil may appear in place of the curve-fit coil that the model cannot hold.
  EXPECT_EQ(heldOf(*read.model, T::Coil_Cooling_DX_SingleSpeed), 0u);
  EXPECT_EQ(read.model->getConcreteModelObjects<model::ThermalZone>().size(), 3u);
  EXPECT_EQ(read.model->getConcreteModelObjects<model::Surface>().size(), 18u);
  energyplus::ForwardTranslator forward;
  // The model without its heat pumps is written out again, to see that leaving them out has left
  // nothing behind that spoils the engine input.
  const auto report = checkEngineInput(forward.translateModel(*read.model));
  EXPECT_TRUE(report.passes()) << report;
}

}  // namespace vantora::test
