#ifndef RORIRUVERU_GBXML_REVERSETRANSLATOR_HPP
#define RORIRUVERU_GBXML_REVERSETRANSLATOR_HPP

// Reads a gbXML file into a new model. What the model cannot hold gives a
// warning that names it; a file that is not well-formed XML, or declares
// entities, gives no model.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/Path.hpp>

#include <optional>
#include <vector>

namespace vantora {
class ProgressBar;
}

namespace vantora::gbxml {

class ReverseTranslator
{
 public:
  std::optional<model::Model> loadModel(const path& filePath, ProgressBar* progress = nullptr);

  std::vector<LogMessage> errors() const { return m_errors; }
  std::vector<LogMessage> warnings() const { return m_warnings; }

 private:
  std::vector<LogMessage> m_errors;
  std::vector<LogMessage> m_warnings;
};

}  // namespace vantora::gbxml

#endif  // RORIRUVERU_GBXML_REVERSETRANSLATOR_HPP
