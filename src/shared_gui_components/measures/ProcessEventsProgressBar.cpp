/*
 * Answers each percentage change with one processEvents() call, so other handlers can run inside
 * the caller's loop.
 */
#include "ProcessEventsProgressBar.hpp"

#include <model_editor/ApplicationSingleton.hpp>

namespace vantora {

ProcessEventsProgressBar::ProcessEventsProgressBar() : VTProgressBar(false, nullptr) {}

void ProcessEventsProgressBar::onPercentageChanged(double /*percentage*/) {
  ApplicationSingleton::instance().processEvents();
}

}  // namespace vantora
