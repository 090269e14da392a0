#ifndef SHARED_GUI_COMPONENTS_MODELSUBTABCONTROLLER_HPP
#define SHARED_GUI_COMPONENTS_MODELSUBTABCONTROLLER_HPP

// The controller of a sub-tab of model objects. It turns the page's buttons
// into operations on model objects and object types: the type comes from
// the list shown, the objects from the list's selection or, for inspectors
// with several selected rows, from the inspector. Subclasses carry out the
// operations. Objects whose handle is null (removed) are skipped.

#include "shared_gui_components/items/ItemLookups.hpp"
#include "ModelSubTabView.hpp"
#include "SubTabController.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

namespace vantora {

class ModelSubTabController
  : public SubTabController
  , protected ItemLookups
{
  Q_OBJECT

 public:
  // Takes ownership of `subTabView`.
  ModelSubTabController(ModelSubTabView* subTabView, const model::Model& model);
  ~ModelSubTabController() override = default;

 signals:
  void modelObjectSelected(vantora::model::OptionalModelObject& modelObject, bool readOnly);
  void dropZoneItemSelected(vantora::VTItem* item, bool readOnly);
  void dropZoneItemClicked(vantora::VTItem* item);
  // Emitted by the main tab's controller; subclasses pass it to their page.
  void toggleUnitsClicked(bool displayIP);

 protected:
  model::Model model() const { return m_model; }

  void onAddObject() override;
  void onCopyObject() override;
  void onRemoveItem(VTItem* item) override;
  void onReplaceItem(VTItem* item, const VTItemId& replacementItemId) override;
  void onPurgeObjects() override;
  void onInspectItem(VTItem* item) override;

  // Adds relative to one selected object of a multiple selection.
  virtual void onAddObject(const model::ModelObject& modelObject) = 0;
  virtual void onAddObject(const IddObjectType& iddObjectType) = 0;
  virtual void onCopyObject(const model::ModelObject& modelObject) = 0;
  virtual void onRemoveObject(model::ModelObject modelObject) = 0;
  virtual void onReplaceObject(model::ModelObject modelObject, const VTItemId& replacementItemId) = 0;
  virtual void onPurgeObjects(const IddObjectType& iddObjectType) = 0;

  model::Model m_model;

 private:
  // The type of the list shown (of the selected section of a type list); the
  // default type for any other selector.
  IddObjectType currentIddObjectType() const;
  boost::optional<model::ModelObject> selectedModelObject() const;
  ModelObjectInspectorView* inspector() const;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MODELSUBTABCONTROLLER_HPP
