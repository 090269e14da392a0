// Feeds arbitrary files to the design-day import: the engine input reader
// takes the file, its sizing periods go to the reverse translator, as the
// Location tab does. Neither may throw, and the translator may not stop.

#include "FuzzChecks.hpp"
#include "FuzzScratch.hpp"

#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vantora::Logger::instance().standardOutLogger().disable();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vantora::IddObjectType;
  const auto file = fuzz::ScratchFolder::write("in.ddy", data, size);
  return fuzz::runChecks([&] {
    const auto idf = vantora::IdfFile::load(file, vantora::IddFileType::EnergyPlus);
    if (!idf) {
      return;
    }
    vantora::Workspace workspace(vantora::StrictnessLevel::None, vantora::IddFileType::EnergyPlus);
    for (const auto& object : idf->objects()) {
      const int type = static_cast<int>(object.iddObject().type().value());
      if (type == IddObjectType::SizingPeriod_DesignDay || type == IddObjectType::SizingPeriod_WeatherFileDays
          || type == IddObjectType::SizingPeriod_WeatherFileConditionType) {
        workspace.addObject(object);
      }
    }
    vantora::energyplus::ReverseTranslator translator;
    (void)translator.translateWorkspace(workspace, nullptr, true);
    for (const auto& message : translator.errors()) {
      if (message.logMessage().find("The translation stopped") != std::string::npos) {
        std::fprintf(stderr, "%s\n", message.logMessage().c_str());
        std::abort();
      }
    }
  });
}
