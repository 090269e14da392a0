#include <roriruveru/model/simulation/SimulationControl.hpp>

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idd/VT_SimulationControl_FieldEnums.hpp>
#include <roriruveru/model/simulation/AutosizedField.hpp>

namespace vantora::model {

namespace {

  using F = VT_SimulationControlFields;

  bool runs(const SimulationControl& control, unsigned field, detail::SizingRun run) {
    if (!control.isEmpty(field)) {
      return istringEqual(control.getString(field).value_or(""), "Yes");
    }
    return detail::autosizedFieldNeeding(control.model(), run).has_value();
  }

}  // namespace

bool SimulationControl::doZoneSizingCalculation() const {
  // System sizing works from the zones' own, whether it was switched on by
  // hand or by what the model autosizes.
  return runs(*this, F::DoZoneSizingCalculation, detail::SizingRun::Zone)
         || (isEmpty(F::DoZoneSizingCalculation) && doSystemSizingCalculation());
}

bool SimulationControl::doSystemSizingCalculation() const {
  return runs(*this, F::DoSystemSizingCalculation, detail::SizingRun::System);
}

bool SimulationControl::doPlantSizingCalculation() const {
  return runs(*this, F::DoPlantSizingCalculation, detail::SizingRun::Plant);
}

}  // namespace vantora::model
