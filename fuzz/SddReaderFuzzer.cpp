// Feeds arbitrary files to the SDD reader. It must never throw; a file it
// refuses comes with a reason; a model it makes must write as SDD that it
// reads back.

#include "ExchangeRoundTrip.hpp"

#include <roriruveru/exchange/sdd/ForwardTranslator.hpp>
#include <roriruveru/exchange/sdd/ReverseTranslator.hpp>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vantora::Logger::instance().standardOutLogger().disable();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::exchangeRoundTrip<vantora::sdd::ReverseTranslator, vantora::sdd::ForwardTranslator>(
    data, size, "in.xml",
    [](auto& writer, const auto& model, const auto& path) { return writer.modelToSDD(model, path); });
}
