#ifndef VANTORA_LIB_OBJECTPANE_SCHEDULERULESETPANEVIEW_HPP
#define VANTORA_LIB_OBJECTPANE_SCHEDULERULESETPANEVIEW_HPP

// What the HVAC inspector shows of a schedule ruleset: its name, read only,
// and a pointer to the Schedules tab, where rulesets are edited.

#include <vantora_lib/objectpane/BaseObjectPaneView.hpp>

namespace vantora {

class ScheduleRulesetInspectorView : public BaseInspectorView
{
  Q_OBJECT

 public:
  explicit ScheduleRulesetInspectorView(QWidget* parent = nullptr);
  ~ScheduleRulesetInspectorView() override = default;

  // Builds the view's one page; the flags are not used.
  void layoutModelObject(model::ModelObject& modelObject, bool readOnly, bool displayIP) override;
};

}  // namespace vantora

#endif  // VANTORA_LIB_OBJECTPANE_SCHEDULERULESETPANEVIEW_HPP
