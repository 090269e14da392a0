// Feeds arbitrary files to the gbXML reader. It must never throw; a file it
// refuses comes with a reason; a model it makes must write as gbXML that it
// reads back.

#include "ExchangeRoundTrip.hpp"

#include <roriruveru/exchange/gbxml/ForwardTranslator.hpp>
#include <roriruveru/exchange/gbxml/ReverseTranslator.hpp>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vantora::Logger::instance().standardOutLogger().disable();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::exchangeRoundTrip<vantora::gbxml::ReverseTranslator, vantora::gbxml::ForwardTranslator>(
    data, size, "in.xml",
    [](auto& writer, const auto& model, const auto& path) { return writer.modelToGbXML(model, path); });
}
