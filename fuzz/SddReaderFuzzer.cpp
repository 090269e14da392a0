// Feeds arbitrary files to the SDD reader. It must never throw; a file it
// refuses comes with a reason; a model it makes must write as SDD that it
// reads back.

#include "FuzzScratch.hpp"

#include <roriruveru/sdd/ForwardTranslator.hpp>
#include <roriruveru/sdd/ReverseTranslator.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vantora::Logger::instance().standardOutLogger().disable();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = fuzz::ScratchFolder::write("in.xml", data, size);
  try {
    vantora::sdd::ReverseTranslator reader;
    const auto model = reader.loadModel(file);
    if (!model) {
      if (reader.errors().empty()) {
        std::abort();
      }
      return 0;
    }
    const auto written = fuzz::ScratchFolder::path() / "out.xml";
    vantora::sdd::ForwardTranslator writer;
    if (!writer.modelToSDD(*model, written)) {
      std::abort();
    }
    vantora::sdd::ReverseTranslator again;
    if (!again.loadModel(written)) {
      for (const auto& message : again.errors()) {
        std::fprintf(stderr, "%s\n", message.logMessage().c_str());
      }
      std::abort();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "exception: %s\n", e.what());
    std::abort();
  }
  return 0;
}
