#ifndef VANTORA_LIB_SCHEDULES_SCHEDULESETSVIEW_HPP
#define VANTORA_LIB_SCHEDULES_SCHEDULESETSVIEW_HPP

// The Schedule Sets sub-tab: the model's default schedule sets on the left,
// the selected set's name and its ten role zones on the right.

#include <vantora_lib/constructions/RemovalWatch.hpp>

#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>
#include <shared_gui_components/tabs/ModelSubTabView.hpp>

#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>

#include <optional>
#include <vector>

namespace vantora {

class ScheduleSetRoleController;
class VTDropZone;
class VTLineEdit2;

class ScheduleSetInspectorView : public ModelObjectInspectorView
{
  Q_OBJECT

 public:
  ScheduleSetInspectorView(const model::Model& model, QWidget* parent = nullptr);
  ~ScheduleSetInspectorView() override;

  VTLineEdit2* nameEdit() const { return m_nameEdit; }
  // In the order of the role table.
  const std::vector<ScheduleSetRoleController*>& vectorControllers() const { return m_vectorControllers; }
  const std::vector<VTDropZone*>& dropZones() const { return m_dropZones; }
  std::optional<model::DefaultScheduleSet> scheduleSet() const { return m_scheduleSet; }

 protected:
  void onSelectModelObject(const model::ModelObject& modelObject) override;
  void onClearSelection() override;
  void onUpdate() override {}
  void toggleUnits(bool /*displayIP*/) override {}

 private:
  void attach(const model::DefaultScheduleSet& set);
  void detach();

  VTLineEdit2* m_nameEdit = nullptr;
  std::vector<ScheduleSetRoleController*> m_vectorControllers;
  std::vector<VTDropZone*> m_dropZones;
  std::optional<model::DefaultScheduleSet> m_scheduleSet;
  // A removed set leaves the page blank.
  RemovalWatch m_removal;
};

class ScheduleSetsView : public ModelSubTabView
{
  Q_OBJECT

 public:
  explicit ScheduleSetsView(const model::Model& model, QWidget* parent = nullptr);
  ~ScheduleSetsView() override = default;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SCHEDULES_SCHEDULESETSVIEW_HPP
