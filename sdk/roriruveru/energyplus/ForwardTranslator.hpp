#ifndef RORIRUVERU_ENERGYPLUS_FORWARDTRANSLATOR_HPP
#define RORIRUVERU_ENERGYPLUS_FORWARDTRANSLATOR_HPP

// Writes a model as an engine input: a workspace of the EnergyPlus dictionary.
// Objects with no engine counterpart that the engine never needs are left out
// silently; any other object left out gives a warning that names it. A name
// or text the engine would cut at a separator is written in a form it reads
// whole, told of (see WholeValues.hpp); the model keeps it as it is.

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <vector>

namespace vantora {
class ProgressBar;
namespace model {
  class Model;
}
}  // namespace vantora

namespace vantora::energyplus {

class ForwardTranslator
{
 public:
  // Never throws; problems are in errors() and warnings() afterwards.
  Workspace translateModel(const model::Model& model, ProgressBar* progress = nullptr);

  std::vector<LogMessage> errors() const { return m_errors; }
  std::vector<LogMessage> warnings() const { return m_warnings; }

 private:
  void warn(const std::string& message);
  void error(const std::string& message);

  std::vector<LogMessage> m_errors;
  std::vector<LogMessage> m_warnings;
};

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_FORWARDTRANSLATOR_HPP
