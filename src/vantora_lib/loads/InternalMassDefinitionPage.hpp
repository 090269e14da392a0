/*
 * Each alias below turns the generic reference controller into one row by fixing the definition
 * class, the accessors and the index of the field to follow. The pages create these controllers,
 * attach them to the selected definition and detach them again, in step with their own editors.
 * Both pages keep a unit flag for future bindings and an optional definition that is filled only
 * while one is being edited.
 */
#ifndef VANTORA_LIB_LOADS_INTERNALMASSDEFINITIONPAGE_HPP
#define VANTORA_LIB_LOADS_INTERNALMASSDEFINITIONPAGE_HPP

// The pages of internal mass and water use equipment definitions, with the
// drop-zone controllers of the construction and the three schedules they
// name. Each controller belongs to its drop zone, the widgets to the page.

#include "DefinitionReferenceController.hpp"

#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>

#include <roriruveru/model/loads/InternalMassDefinition.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>
#include <roriruveru/model/idd/VT_InternalMass_Definition_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_WaterUse_Equipment_Definition_FieldEnums.hpp>

#include <optional>
#include <vector>

namespace vantora {

// Only pointers to these widgets appear here, so declarations are enough; code that calls them
// needs their headers.
class VTDropZone;
class VTLineEdit2;
class VTQuantityEdit2;

namespace loads {
  using W = model::WaterUseEquipmentDefinition;
  using TargetTemperatureScheduleRow =
    DefinitionReferenceController<W, model::Schedule, &W::targetTemperatureSchedule, &W::setTargetTemperatureSchedule,
                                  &W::resetTargetTemperatureSchedule,
                                  VT_WaterUse_Equipment_DefinitionFields::TargetTemperatureScheduleName>;
  using SensibleFractionScheduleRow =
    DefinitionReferenceController<W, model::Schedule, &W::sensibleFractionSchedule, &W::setSensibleFractionSchedule,
                                  &W::resetSensibleFractionSchedule,
                                  VT_WaterUse_Equipment_DefinitionFields::SensibleFractionScheduleName>;
  using LatentFractionScheduleRow =
    DefinitionReferenceController<W, model::Schedule, &W::latentFractionSchedule, &W::setLatentFractionSchedule,
                                  &W::resetLatentFractionSchedule,
                                  VT_WaterUse_Equipment_DefinitionFields::LatentFractionScheduleName>;
  using M = model::InternalMassDefinition;
  using ConstructionRow =
    DefinitionReferenceController<M, model::ConstructionBase, &M::construction, &M::setConstruction,
                                  &M::resetConstruction, VT_InternalMass_DefinitionFields::ConstructionName>;
}  // namespace loads

// Edits one internal mass definition at a time. m_definition has a value between attach and detach
// and is empty otherwise.
class InternalMassDefinitionInspectorView : public ModelObjectInspectorView
{
  Q_OBJECT

 public:
  // Adds no behaviour to ConstructionRow. A dropped construction that the definition refuses is
  // taken out of the model again together with whatever the drop added.
  class ConstructionVectorController : public loads::ConstructionRow
  {};

  InternalMassDefinitionInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~InternalMassDefinitionInspectorView() override;

  bool isIP() const { return m_isIP; }
  // False before the first selection, after a cleared one, and after selecting an object of
  // another class.
  bool isAttached() const { return m_definition.has_value(); }
  VTDropZone* constructionDropZone() const { return m_constructionDropZone; }
  ConstructionVectorController* constructionController() const { return m_constructionVectorController; }
  // Surface area, per floor area, per person.
  std::vector<VTQuantityEdit2*> quantityEdits() const;

 protected:
  void onClearSelection() override;
  // Does nothing: the page's content is changed by attach and detach, and by the editors and the
  // controller themselves.
  void onUpdate() override {}
  void onSelectModelObject(const model::ModelObject& modelObject) override;

 protected slots:
  void toggleUnits(bool displayIP) override;

 private:
  // Call only on a detached page; it binds without releasing earlier bindings.
  void attach(const model::InternalMassDefinition& definition);
  void detach();

  VTLineEdit2* m_nameEdit = nullptr;
  VTQuantityEdit2* m_surfaceAreaEdit = nullptr;
  VTQuantityEdit2* m_surfaceAreaperSpaceFloorAreaEdit = nullptr;
  VTQuantityEdit2* m_surfaceAreaperPersonEdit = nullptr;
  VTDropZone* m_constructionDropZone = nullptr;
  ConstructionVectorController* m_constructionVectorController = nullptr;
  // Has no default value, so every constructor must set it. It is read at attach, when the editors
  // are bound.
  bool m_isIP;
  // The page's own handle to the definition; the quantity bindings hold further copies, so
  // clearing this one does not release them.
  std::optional<model::InternalMassDefinition> m_definition;
};

// The row template cannot carry Q_OBJECT, as Qt's moc does not support class templates, so each
// schedule gets a plain class on top. This one reacts to changes of the target temperature field
// alone; a change of the sensible fraction field leaves its zone untouched.
class TargetTemperatureScheduleVC : public loads::TargetTemperatureScheduleRow
{
  Q_OBJECT
};

// Follows the sensible fraction field only. Removing the item resets that field and does not
// delete the schedule.
class SensibleFractionScheduleVC : public loads::SensibleFractionScheduleRow
{
  Q_OBJECT
};

// Follows the latent fraction field only. A dropped item that is not a schedule is ignored, and
// one from the component library is copied into the definition's model first.
class LatentFractionScheduleVC : public loads::LatentFractionScheduleRow
{
  Q_OBJECT
};

// Edits one water use equipment definition at a time and shows a blank page while there is none,
// so its form is visible only when bound.
class WaterUseEquipmentDefinitionInspectorView : public ModelObjectInspectorView
{
  Q_OBJECT

 public:
  WaterUseEquipmentDefinitionInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~WaterUseEquipmentDefinitionInspectorView() override;

  bool isIP() const { return m_isIP; }
  // Goes together with the visible page: true with the form in front, false with the blank one.
  bool isAttached() const { return m_definition.has_value(); }
  VTQuantityEdit2* peakFlowRateEdit() const { return m_peakFlowRateEdit; }
  VTLineEdit2* endUseSubcategoryEdit() const { return m_endUseSubcategoryEdit; }
  // Target temperature, sensible fraction, latent fraction.
  std::vector<VTDropZone*> dropZones() const;

 protected:
  void onClearSelection() override;
  void onUpdate() override {}
  void onSelectModelObject(const model::ModelObject& modelObject) override;

 protected slots:
  void toggleUnits(bool displayIP) override;

 private:
  // Expects a detached page and ends by showing the form.
  void attach(const model::WaterUseEquipmentDefinition& definition);
  // Releases the bindings, empties the schedule zones and returns to the blank page; it must also
  // work when nothing is attached.
  void detach();

  VTLineEdit2* m_nameEdit = nullptr;
  VTLineEdit2* m_endUseSubcategoryEdit = nullptr;
  VTQuantityEdit2* m_peakFlowRateEdit = nullptr;
  // Kept under their concrete types, though attach and detach handle all three through
  // ModelObjectVectorController.
  TargetTemperatureScheduleVC* m_targetTemperatureScheduleVectorController = nullptr;
  SensibleFractionScheduleVC* m_sensibleFractionScheduleVectorController = nullptr;
  LatentFractionScheduleVC* m_latentFractionScheduleVectorController = nullptr;
  VTDropZone* m_targetTemperatureScheduleDropZone = nullptr;
  VTDropZone* m_sensibleFractionScheduleDropZone = nullptr;
  VTDropZone* m_latentFractionScheduleDropZone = nullptr;
  // Left without a default like the other page's flag, so a constructor has to set it.
  bool m_isIP;
  std::optional<model::WaterUseEquipmentDefinition> m_definition;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOADS_INTERNALMASSDEFINITIONPAGE_HPP
