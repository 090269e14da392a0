#ifndef RORIRUVERU_MODEL_OUTPUTDIAGNOSTICS_HPP
#define RORIRUVERU_MODEL_OUTPUTDIAGNOSTICS_HPP

// Extra messages and checks the engine is asked for, as a list of keys, each
// at most once. One per model.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/OutputDiagnosticsAccessors.hpp>

#include <string>
#include <vector>

namespace vantora::model {

class OutputDiagnostics : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(OutputDiagnostics, ModelObject, VT_Output_Diagnostics)
  VANTORA_GENERATED_ACCESSORS(OutputDiagnostics)

 public:
  std::vector<std::string> keys() const;
  // Replaces the keys, in the given order, keeping the first of repeats.
  // False, with nothing changed, when one of them is no key.
  bool setKeys(const std::vector<std::string>& keys);
  // False, with nothing changed, for a text that is no key or a key the
  // list holds already (ignoring letter case).
  bool addKey(const std::string& key);
  void clearKeys();
  // Adds "DisplayExtraWarnings" unless the list holds it; true when it holds it afterwards.
  bool enableDisplayExtraWarnings();
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_OUTPUTDIAGNOSTICS_HPP
