#ifndef RORIRUVERU_GBXML_FORWARDTRANSLATOR_HPP
#define RORIRUVERU_GBXML_FORWARDTRANSLATOR_HPP

// Writes a model as a gbXML file (public gbXML schema, SI units): location,
// building, stories, spaces with their surfaces and openings, zones,
// constructions, layers, materials and window types. Anything else in the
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

namespace vantora::gbxml {

class ForwardTranslator
{
 public:
  // False, with the reason in errors(), when the file cannot be written; the
  // file is then as it was before.
  bool modelToGbXML(const model::Model& model, const path& filePath, ProgressBar* progress = nullptr);

  std::vector<LogMessage> errors() const { return m_errors; }
  std::vector<LogMessage> warnings() const { return m_warnings; }

 private:
  std::vector<LogMessage> m_errors;
  std::vector<LogMessage> m_warnings;
};

}  // namespace vantora::gbxml

#endif  // RORIRUVERU_GBXML_FORWARDTRANSLATOR_HPP
