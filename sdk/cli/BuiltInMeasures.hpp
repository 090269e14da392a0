#ifndef SDK_CLI_BUILTINMEASURES_HPP
#define SDK_CLI_BUILTINMEASURES_HPP

// Measures the runner carries itself, found by the uid in their measure.xml,
// and the seam through which every other measure's script would run.

#include <roriruveru/workflow/measure/MeasureEnums.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/workflow/filetypes/WorkflowStep.hpp>
#include <roriruveru/workflow/filetypes/WorkflowStepResult.hpp>
#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vantora::cli {

// What a measure works on and reports into. Only the member its type needs is set.
class MeasureContext
{
 public:
  MeasureContext(const QMXMeasure& measure, const MeasureStep& step, WorkflowStepResult& result)
    : m_measure(measure), m_step(step), m_result(result) {}

  model::Model* model = nullptr;      // model measures
  Workspace* workspace = nullptr;     // EnergyPlus measures
  path runDir;                        // reporting measures read from here
  path reportsDir;                    // and write their reports here
  // Takes what a measure's script writes to its standard output and error.
  std::function<void(const std::string&)> output;

  const QMXMeasure& measure() const { return m_measure; }
  const MeasureStep& step() const { return m_step; }
  WorkflowStepResult& result() { return m_result; }
  // The step's value, else the default in measure.xml, as text ("true", "0.4", "South").
  std::optional<std::string> argument(const std::string& name) const;
  bool boolArgument(const std::string& name, bool fallback) const;

  void registerInfo(const std::string& text) { m_result.addStepInfo(text); }
  void registerWarning(const std::string& text) { m_result.addStepWarning(text); }
  void registerError(const std::string& text) { m_result.addStepError(text); }
  void registerInitialCondition(const std::string& text) { m_result.setInitialCondition(text); }
  void registerFinalCondition(const std::string& text) { m_result.setFinalCondition(text); }
  void registerAsNotApplicable(const std::string& text);

 private:
  const QMXMeasure& m_measure;
  const MeasureStep& m_step;
  WorkflowStepResult& m_result;
};

// True when the measure did its work (or found it not applicable); false when it failed.
using MeasureFunction = std::function<bool(MeasureContext&)>;

class BuiltInMeasures
{
 public:
  // The measures every runner has: the standard reporting measure.
  static BuiltInMeasures standard();

  void add(const std::string& uid, MeasureFunction function) { m_measures[uid] = std::move(function); }
  const MeasureFunction* find(const std::string& uid) const;

 private:
  std::map<std::string, MeasureFunction> m_measures;
};

// Runs the scripts of measures that are not built in.
class MeasureScriptRunner
{
 public:
  virtual ~MeasureScriptRunner() = default;
  // Asked while the run is prepared, before anything is simulated: empty when
  // the measure can run, else why not.
  virtual std::optional<std::string> refusal(const QMXMeasure& measure) const = 0;
  virtual bool run(MeasureContext& context) const = 0;
};

// Refuses every script: for runs that must stay within the built-in measures.
class NoMeasureScripts : public MeasureScriptRunner
{
 public:
  std::optional<std::string> refusal(const QMXMeasure& measure) const override;
  bool run(MeasureContext& context) const override;
};

}  // namespace vantora::cli

#endif  // SDK_CLI_BUILTINMEASURES_HPP
