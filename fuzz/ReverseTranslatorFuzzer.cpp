// Feeds engine input to the reverse translator and writes what it makes back
// as engine input. Neither translator may stop on an exception: each catches
// it and reports "The translation stopped", which this target treats as a
// crash so that the fault behind it is found.

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

bool stopped(const std::vector<vantora::LogMessage>& errors) {
  return std::any_of(errors.begin(), errors.end(), [](const auto& m) {
    if (m.logMessage().find("The translation stopped") == std::string::npos) {
      return false;
    }
    std::fprintf(stderr, "%s\n", m.logMessage().c_str());
    return true;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
  const auto file = vantora::IdfFile::load(input, vantora::IddFileType::EnergyPlus);
  if (!file) {
    return 0;
  }
  vantora::energyplus::ReverseTranslator reverse;
  const auto model = reverse.translateWorkspace(vantora::Workspace(*file, vantora::StrictnessLevel::None), nullptr, true);
  if (stopped(reverse.errors())) {
    std::abort();
  }
  vantora::energyplus::ForwardTranslator forward;
  (void)forward.translateModel(model);
  if (stopped(forward.errors())) {
    std::abort();
  }
  return 0;
}
