// Feeds arbitrary files to the weather file reader, header only and whole.
// It refuses with vantora::Exception naming the line, never with another
// exception; what it accepts is a place and a period the model can take.

#include "FuzzScratch.hpp"

#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/filetypes/EpwFile.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

void check(const vantora::EpwFile& file) {
  const bool place = std::isfinite(file.latitude()) && std::abs(file.latitude()) <= 90
                     && std::isfinite(file.longitude()) && std::abs(file.longitude()) <= 180
                     && std::isfinite(file.timeZone()) && std::isfinite(file.elevation());
  const int perHour = file.recordsPerHour();
  const bool period = perHour >= 1 && perHour <= 60 && 60 % perHour == 0 && !(file.endDate() < file.startDate());
  if (!place || !period) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vantora::Logger::instance().standardOutLogger().disable();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = fuzz::ScratchFolder::write("in.epw", data, size);
  for (const bool headerOnly : {true, false}) {
    try {
      check(vantora::EpwFile(file, headerOnly));
    } catch (const vantora::Exception&) {
    } catch (const std::exception& e) {
      std::fprintf(stderr, "exception: %s\n", e.what());
      std::abort();
    }
  }
  return 0;
}
