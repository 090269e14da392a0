// Feeds arbitrary files to the gbXML reader. It must never throw; a file it
// refuses comes with a reason; a model it makes must write as gbXML that it
// reads back.

#include "FuzzScratch.hpp"

#include <roriruveru/gbxml/ForwardTranslator.hpp>
#include <roriruveru/gbxml/ReverseTranslator.hpp>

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
    vantora::gbxml::ReverseTranslator reader;
    const auto model = reader.loadModel(file);
    if (!model) {
      if (reader.errors().empty()) {
        std::abort();
      }
      return 0;
    }
    const auto written = fuzz::ScratchFolder::path() / "out.xml";
    vantora::gbxml::ForwardTranslator writer;
    if (!writer.modelToGbXML(*model, written)) {
      std::abort();
    }
    vantora::gbxml::ReverseTranslator again;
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
