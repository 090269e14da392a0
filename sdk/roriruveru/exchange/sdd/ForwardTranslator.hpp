#ifndef RORIRUVERU_SDD_FORWARDTRANSLATOR_HPP
#define RORIRUVERU_SDD_FORWARDTRANSLATOR_HPP

// Writes a model as an SDD file: the same objects as gbXML carries, in the
// SDK's own XML layout (see sdd/ReverseTranslator.hpp). Anything else in the
// model gives a warning that names it.

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/Path.hpp>

#include <vector>

namespace vantora {
class ProgressBar;
namespace model {
  class Model;
}
}  // namespace vantora

namespace vantora::sdd {

class ForwardTranslator
{
 public:
  // False, with the reason in errors(), when the file cannot be written; the
  // file is then as it was before.
  bool modelToSDD(const model::Model& model, const path& filePath, ProgressBar* progress = nullptr);

  std::vector<LogMessage> errors() const { return m_errors; }
  std::vector<LogMessage> warnings() const { return m_warnings; }

 private:
  std::vector<LogMessage> m_errors;
  std::vector<LogMessage> m_warnings;
};

}  // namespace vantora::sdd

#endif  // RORIRUVERU_SDD_FORWARDTRANSLATOR_HPP
