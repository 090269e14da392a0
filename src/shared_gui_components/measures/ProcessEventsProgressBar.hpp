#ifndef SHARED_GUI_COMPONENTS_MEASURES_PROCESSEVENTSPROGRESSBAR_HPP
#define SHARED_GUI_COMPONENTS_MEASURES_PROCESSEVENTSPROGRESSBAR_HPP

// A hidden progress bar that lets the event loop run each time it is driven,
// so the window repaints and reacts during a long loop on the GUI thread.

#include <model_editor/VTProgressBar.hpp>

namespace vantora {

class ProcessEventsProgressBar : public VTProgressBar
{
 public:
  ProcessEventsProgressBar();

 protected:
  void onPercentageChanged(double percentage) override;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURES_PROCESSEVENTSPROGRESSBAR_HPP
