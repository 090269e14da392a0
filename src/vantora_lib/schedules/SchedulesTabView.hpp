#ifndef VANTORA_LIB_SCHEDULES_SCHEDULESTABVIEW_HPP
#define VANTORA_LIB_SCHEDULES_SCHEDULESTABVIEW_HPP

// The "Schedules" main tab's frame, with sub-tab buttons; its controller adds
// the "Schedule Sets" and "Schedules" sub-tabs and owns their views.

#include "../maintab/MainTabView.hpp"

namespace vantora {

namespace model {
  class Model;
}

class SchedulesTabView : public MainTabView
{
  Q_OBJECT

 public:
  SchedulesTabView(const model::Model& model, QWidget* parent = nullptr);
  ~SchedulesTabView() override = default;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SCHEDULES_SCHEDULESTABVIEW_HPP
