#ifndef VANTORA_LIB_FACILITY_BUILDINGVIEW_HPP
#define VANTORA_LIB_FACILITY_BUILDINGVIEW_HPP

// The "Building" page of the Facility tab: a form over the model's one
// building, with its standards tags as editable suggestion lists and its
// space type and default sets in drop zones. A model without a building
// shows the empty page.

#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>
#include <shared_gui_components/lists/ModelObjectVectorController.hpp>

#include <roriruveru/model/geometry/Building.hpp>

#include <array>
#include <optional>

class QComboBox;

namespace vantora {

class VTDropZone;
class VTIntegerEdit2;
class VTLineEdit2;
class VTQuantityEdit2;
class VTSwitch2;

// What one building reference needs: its getter, setter and reset, the
// building field that names it, and whether an online-library component
// may be dropped for it.
struct BuildingReference
{
  std::optional<model::ModelObject> (*get)(const model::Building& building);
  // False, changing nothing, for an object of another type.
  bool (*set)(model::Building& building, const model::ModelObject& object);
  void (*reset)(model::Building& building);
  bool (*isKind)(const model::ModelObject& object);
  int fieldIndex;
  bool takesComponents;
};

// Shows the building's reference in a drop zone, sets it from a drop, resets
// it from the remove button, and reports again when that field changes.
class BuildingReferenceController : public ModelObjectVectorController
{
  Q_OBJECT

 public:
  ~BuildingReferenceController() override = default;

  std::vector<VTItemId> makeVector() override;
  void onRemoveItem(VTItem* item) override;
  void onReplaceItem(VTItem* currentItem, const VTItemId& replacementItemId) override;
  void onDrop(const VTItemId& itemId) override;

 protected:
  explicit BuildingReferenceController(const BuildingReference& reference) : m_reference(reference) {}

  void onChangeRelationship(const model::ModelObject& modelObject, int index, Handle newHandle,
                            Handle oldHandle) override;

 private:
  std::optional<model::Building> building() const;

  const BuildingReference& m_reference;
};

class BuildingSpaceTypeVectorController : public BuildingReferenceController
{
  Q_OBJECT
 public:
  BuildingSpaceTypeVectorController();
};

class BuildingDefaultConstructionSetVectorController : public BuildingReferenceController
{
  Q_OBJECT
 public:
  BuildingDefaultConstructionSetVectorController();
};

class BuildingDefaultScheduleSetVectorController : public BuildingReferenceController
{
  Q_OBJECT
 public:
  BuildingDefaultScheduleSetVectorController();
};

class BuildingInspectorView : public ModelObjectInspectorView
{
  Q_OBJECT

 public:
  BuildingInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~BuildingInspectorView() override;

  bool isAttached() const { return m_building.has_value(); }
  bool isIP() const { return m_isIP; }
  QComboBox* standardsTemplateList() const { return m_standardsTemplateComboBox; }
  QComboBox* standardsBuildingTypeList() const { return m_standardsBuildingTypeComboBox; }
  // Space type, default construction set, default schedule set.
  std::array<VTDropZone*, 3> dropZones() const {
    return {m_spaceTypeDropZone, m_defaultConstructionSetDropZone, m_defaultScheduleSetDropZone};
  }

 public slots:
  void editStandardsTemplate(const QString& text);
  void standardsTemplateChanged(const QString& text);
  void editStandardsBuildingType(const QString& text);
  void standardsBuildingTypeChanged(const QString& text);

 protected:
  void onClearSelection() override;
  void onSelectModelObject(const model::ModelObject& modelObject) override;
  void onUpdate() override;

 protected slots:
  void toggleUnits(bool displayIP) override;

 private:
  void attach(const model::Building& building);
  void detach();
  void populateStandardsTemplates();
  void populateStandardsBuildingTypes();

  std::optional<model::Building> m_building;
  BuildingDefaultConstructionSetVectorController* m_defaultConstructionSetVectorController = nullptr;
  BuildingDefaultScheduleSetVectorController* m_defaultScheduleSetVectorController = nullptr;
  BuildingSpaceTypeVectorController* m_spaceTypeVectorController = nullptr;
  VTDropZone* m_defaultConstructionSetDropZone = nullptr;
  VTDropZone* m_defaultScheduleSetDropZone = nullptr;
  VTDropZone* m_spaceTypeDropZone = nullptr;
  VTIntegerEdit2* m_standardsNumberOfAboveGroundStoriesEdit = nullptr;
  VTIntegerEdit2* m_standardsNumberOfLivingUnitsEdit = nullptr;
  VTIntegerEdit2* m_standardsNumberOfStoriesEdit = nullptr;
  VTLineEdit2* m_nameEdit = nullptr;
  VTQuantityEdit2* m_northAxisEdit = nullptr;
  VTQuantityEdit2* m_floorToCeilingHeightEdit = nullptr;
  VTQuantityEdit2* m_floorToFloorHeightEdit = nullptr;
  VTSwitch2* m_relocatableSwitch = nullptr;
  QComboBox* m_standardsTemplateComboBox = nullptr;
  QComboBox* m_standardsBuildingTypeComboBox = nullptr;
  bool m_isIP;
};

}  // namespace vantora

#endif  // VANTORA_LIB_FACILITY_BUILDINGVIEW_HPP
