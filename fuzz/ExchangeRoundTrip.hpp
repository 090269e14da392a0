#ifndef FUZZ_EXCHANGEROUNDTRIP_HPP
#define FUZZ_EXCHANGEROUNDTRIP_HPP

// The check the exchange-format readers share: reading arbitrary bytes never
// throws, a refusal comes with a reason, and a model that is read writes out
// in the same format and reads back.

#include "FuzzChecks.hpp"
#include "FuzzScratch.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// `write(writer, model, path)` writes the model in the reader's format.
template <typename Reader, typename Writer, typename Write>
int exchangeRoundTrip(const std::uint8_t* data, std::size_t size, const char* fileName, Write write) {
  const auto file = ScratchFolder::write(fileName, data, size);
  return runChecks([&] {
    Reader reader;
    const auto model = reader.loadModel(file);
    if (!model) {
      if (reader.errors().empty()) {
        std::abort();
      }
      return;
    }
    const auto written = ScratchFolder::path() / (std::string("out-") + fileName);
    Writer writer;
    if (!write(writer, *model, written)) {
      std::abort();
    }
    Reader again;
    if (!again.loadModel(written)) {
      for (const auto& message : again.errors()) {
        std::fprintf(stderr, "%s\n", message.logMessage().c_str());
      }
      std::abort();
    }
  });
}

}  // namespace fuzz

#endif  // FUZZ_EXCHANGEROUNDTRIP_HPP
