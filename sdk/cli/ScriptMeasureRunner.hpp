#ifndef SDK_CLI_SCRIPTMEASURERUNNER_HPP
#define SDK_CLI_SCRIPTMEASURERUNNER_HPP

// Runs a Ruby or Python measure in a child interpreter. The child works on a
// copy: a model measure gets the model saved to a scratch file (once for as
// long as the model does not change, and loaded once by the kept interpreter)
// and hands back the changed model, which then takes the place of the run's
// model (unless it says nothing changed since its load, or gave back the
// same bytes); an EnergyPlus measure does the same with the
// workspace; a reporting measure reads the run folder. When the step fails,
// the run's model stays as it was. Each child is forked from an interpreter
// kept warm for the runner's life, or started afresh when that cannot serve.

#include "BuiltInMeasures.hpp"
#include "HandedModel.hpp"
#include "MeasureHost.hpp"

#include <memory>

namespace vantora::cli {

class ScriptMeasureRunner : public MeasureScriptRunner
{
 public:
  // A run keeps one interpreter per language by default: it starts while the
  // run's model is written, and each measure still runs in a child of its own.
  explicit ScriptMeasureRunner(MeasureHostSettings settings = MeasureHostSettings::keepingInterpreters());

  std::optional<std::string> refusal(const QMXMeasure& measure) const override;
  bool run(MeasureContext& context) const override;

 private:
  MeasureHost m_host;
  std::shared_ptr<HandedModel> m_handed;
};

}  // namespace vantora::cli

#endif  // SDK_CLI_SCRIPTMEASURERUNNER_HPP
