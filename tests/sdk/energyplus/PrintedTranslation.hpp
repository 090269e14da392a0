#ifndef TESTS_SDK_ENERGYPLUS_PRINTEDTRANSLATION_HPP
#define TESTS_SDK_ENERGYPLUS_PRINTEDTRANSLATION_HPP

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include <optional>
#include <sstream>

namespace vantora::test {

// The model's engine input as the engine reads it: translated, printed and
// parsed again, so a round trip goes through the text and not the objects.
inline std::optional<IdfFile> printedTranslation(const model::Model& model) {
  energyplus::ForwardTranslator forward;
  std::ostringstream printed;
  forward.translateModel(model).toIdfFile().print(printed);
  std::istringstream input(printed.str());
  return IdfFile::load(input, IddFileType::EnergyPlus);
}

}  // namespace vantora::test

#endif  // TESTS_SDK_ENERGYPLUS_PRINTEDTRANSLATION_HPP
