// What the import and the export tell the modeller names things as the
// modeller knows them: an input object by its input type, a model object by
// what it is, never by a type of the model's own file; and an object the
// reader refused is told of as refused, never as one the input lacks.

#include "LogText.hpp"
#include "SpacesAndListsInput.hpp"
#include "support/BuildPaths.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {

namespace {

  // A packaged heat-cool unit whose cooling coil the reader refuses: its
  // capacity is no number.
  const char* const unitWithARefusedCoil =
    "Version, 22.2;\n"
    "Zone, Office;\n"
    "AirLoopHVAC:UnitaryHeatCool, Furnace, , Unit Inlet, Unit Outlet, , 50, autosize, autosize, autosize, Office,"
    " Fan:OnOff, Furnace Fan, BlowThrough, Coil:Heating:Fuel, Furnace Heater, Coil:Cooling:DX:SingleSpeed,"
    " Furnace Cooler;\n"
    "Fan:OnOff, Furnace Fan, , 0.7, 600, autosize, 0.9, 1, Unit Inlet, Fan Outlet;\n"
    "Coil:Heating:Fuel, Furnace Heater, , NaturalGas, 0.8, autosize, Cooler Outlet, Unit Outlet;\n"
    "Coil:Cooling:DX:SingleSpeed, Furnace Cooler, , plenty;\n";

  // What reading an input told, and what writing the model read told.
  struct Told
  {
    std::vector<std::string> imported;
    std::vector<std::string> exported;
    std::vector<IdfFile::LeftOutObject> leftOutByTheReader;
  };

  void add(std::vector<std::string>& texts, const std::vector<LogMessage>& messages) {
    for (const auto& message : messages) {
      texts.push_back(message.logMessage());
    }
  }

  // Through a file, as an import reads one.
  Told told(const path& file) {
    Told result;
    // A file of a release the reader cannot bring to ours gives no model, only the reason.
    bool refused = false;
    if (const auto input = IdfFile::load(file, IddFileType::EnergyPlus)) {
      result.leftOutByTheReader = input->leftOutObjects();
      refused = input->releaseOutOfReach().has_value();
    }
    energyplus::ReverseTranslator reverse;
    const auto model = reverse.loadModel(file);
    EXPECT_EQ(model.has_value(), !refused) << toString(file);
    add(result.imported, reverse.errors());
    add(result.imported, reverse.warnings());
    if (model) {
      energyplus::ForwardTranslator forward;
      forward.translateModel(*model);
      add(result.exported, forward.errors());
      add(result.exported, forward.warnings());
    }
    return result;
  }

  Told toldOfText(const std::string& text) {
    const path file = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("vantora-%%%%-%%%%.idf");
    {
      boost::filesystem::ofstream out(file);
      out << text;
    }
    Told result = told(file);
    boost::filesystem::remove(file);
    return result;
  }

  std::vector<std::string> dataFiles() {
    std::vector<std::string> names;
    for (const auto& entry : boost::filesystem::directory_iterator(path(testDataDir()) / "idf")) {
      if (entry.path().extension() == ".idf") {
        names.push_back(entry.path().filename().string());
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::vector<std::string> containing(const std::vector<std::string>& texts, const std::string& part) {
    std::vector<std::string> found;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(found),
                 [&](const std::string& text) { return text.find(part) != std::string::npos; });
    return found;
  }

}  // namespace

// A type of the model's own file ("VT:…") means nothing to a modeller who
// imports engine input or writes it: no message of the input files we have,
// of our own inputs, or of the model written, names one.
TEST(TranslationMessages, nameNoTypeOfTheModelsOwnFile) {
  std::vector<std::pair<std::string, Told>> inputs;
  for (const auto& name : dataFiles()) {
    inputs.emplace_back(name, told(path(testDataDir()) / "idf" / name));
  }
  inputs.emplace_back("spaces and lists", toldOfText(spacesAndLists));
  inputs.emplace_back("a space named like its zone", toldOfText(spaceNamedLikeItsZone));
  inputs.emplace_back("a unit with a refused coil", toldOfText(unitWithARefusedCoil));
  ASSERT_GE(inputs.size(), 8u);
  for (const auto& [name, messages] : inputs) {
    EXPECT_EQ(containing(messages.imported, "VT:"), std::vector<std::string>()) << name << ", imported";
    EXPECT_EQ(containing(messages.exported, "VT:"), std::vector<std::string>()) << name << ", exported";
  }
  energyplus::ForwardTranslator forward;
  forward.translateModel(model::exampleModel());
  EXPECT_EQ(textOf(forward.warnings()).find("VT:"), std::string::npos) << textOf(forward.warnings());
}

// The model holds the input's heat-cool unit as a unit of its own kind; a
// message about it names it as the input did.
TEST(TranslationMessages, nameAnObjectReadByItsInputType) {
  const Told messages = toldOfText(unitWithARefusedCoil);
  EXPECT_EQ(containing(messages.imported, "'Furnace' lacked parts it needs"),
            std::vector<std::string>{"AirLoopHVAC:UnitaryHeatCool 'Furnace' lacked parts it needs; new ones are made"})
    << joined(messages.imported);
}

// Wherever the input names an object the reader refused, the message says
// so: the input held it.
TEST(TranslationMessages, nameWhatTheReaderRefusedAsRefused) {
  for (const auto& name : dataFiles()) {
    const Told messages = told(path(testDataDir()) / "idf" / name);
    for (const auto& object : messages.leftOutByTheReader) {
      if (object.name.empty()) {
        continue;
      }
      for (const auto& message : containing(messages.imported, "'" + object.name + "'")) {
        for (const char* lacking : {"is not in the", "does not hold", "names no "}) {
          EXPECT_EQ(message.find(lacking), std::string::npos) << name << ": " << message;
        }
      }
    }
  }
}

}  // namespace vantora::test
