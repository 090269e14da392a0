// Feeds arbitrary bytes to the engine input reader and the reverse
// translator. Neither may throw; whatever the reader keeps must print and
// read back as the same number of objects.

#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
  const auto file = vantora::IdfFile::load(input, vantora::IddFileType::EnergyPlus);
  if (!file) {
    return 0;
  }
  std::ostringstream printed;
  file->print(printed);
  std::istringstream again(printed.str());
  const auto reread = vantora::IdfFile::load(again, vantora::IddFileType::EnergyPlus);
  if (!reread || reread->objects().size() != file->objects().size()) {
    std::abort();
  }
  vantora::energyplus::ReverseTranslator translator;
  (void)translator.translateWorkspace(vantora::Workspace(*file, vantora::StrictnessLevel::None));
  return 0;
}
