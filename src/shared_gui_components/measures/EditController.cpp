#include "EditController.hpp"

#include "WorkflowController.hpp"

namespace vantora {

EditController::EditController(bool /*applyMeasureNow*/) {
  reset();
}

void EditController::setMeasureStepItem(measuretab::MeasureStepItem* item, BaseApp* /*app*/) {
  m_measureStepItem = item;
}

measuretab::MeasureStepItem* EditController::measureStepItem() const {
  return m_measureStepItem.data();
}

void EditController::reset() {
  m_measureStepItem.clear();
}

}  // namespace vantora
