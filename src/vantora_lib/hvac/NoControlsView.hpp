#ifndef VANTORA_LIB_HVAC_NOCONTROLSVIEW_HPP
#define VANTORA_LIB_HVAC_NOCONTROLSVIEW_HPP

// The Control page of a system that has no controls to edit.

#include <QWidget>

namespace vantora {

class NoControlsView : public QWidget
{
 public:
  NoControlsView();
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_NOCONTROLSVIEW_HPP
