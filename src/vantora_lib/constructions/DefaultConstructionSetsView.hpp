#ifndef VANTORA_LIB_CONSTRUCTIONS_DEFAULTCONSTRUCTIONSETSVIEW_HPP
#define VANTORA_LIB_CONSTRUCTIONS_DEFAULTCONSTRUCTIONSETSVIEW_HPP

// The Construction Sets sub-tab: the model's construction sets on the left,
// the selected set's 25 default constructions on the right, one drop zone
// each in six sections. Selecting a set gives it sub-objects of its own:
// missing ones are made, shared ones copied.

#include "RemovalWatch.hpp"

#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>
#include <shared_gui_components/tabs/ModelSubTabView.hpp>

#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>

#include <optional>
#include <vector>

namespace vantora {

class ConstructionSlotController;
class VTDropZone;
class VTLineEdit2;

class DefaultConstructionSetInspectorView : public ModelObjectInspectorView
{
  Q_OBJECT

 public:
  static constexpr int ZoneCount = 25;

  DefaultConstructionSetInspectorView(const model::Model& model, QWidget* parent = nullptr);
  ~DefaultConstructionSetInspectorView() override;

  VTLineEdit2* nameEdit() const { return m_nameEdit; }
  const std::vector<ConstructionSlotController*>& vectorControllers() const { return m_vectorControllers; }
  const std::vector<VTDropZone*>& dropZones() const { return m_dropZones; }
  std::optional<model::DefaultConstructionSet> defaultConstructionSet() const { return m_defaultConstructionSet; }

 protected:
  void onClearSelection() override;
  void onUpdate() override {}
  void onSelectModelObject(const model::ModelObject& modelObject) override;

 private:
  void attach(const model::DefaultConstructionSet& set);
  void detach();
  // The shown set takes a copy of `shared` in `role`; the role's zones follow it.
  std::optional<model::ModelObject> unshare(int role, const model::ModelObject& shared);

  VTLineEdit2* m_nameEdit = nullptr;
  std::vector<ConstructionSlotController*> m_vectorControllers;
  std::vector<VTDropZone*> m_dropZones;
  std::vector<int> m_zoneRoles;
  std::optional<model::DefaultConstructionSet> m_defaultConstructionSet;
  // A removed set leaves the page blank.
  RemovalWatch m_removal;
};

class DefaultConstructionSetsView : public ModelSubTabView
{
  Q_OBJECT

 public:
  explicit DefaultConstructionSetsView(const model::Model& model, QWidget* parent = nullptr);
  ~DefaultConstructionSetsView() override = default;
};

}  // namespace vantora

#endif  // VANTORA_LIB_CONSTRUCTIONS_DEFAULTCONSTRUCTIONSETSVIEW_HPP
