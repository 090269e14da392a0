#ifndef VANTORA_LIB_FACILITY_FACILITYEXTERIOREQUIPMENTGRIDVIEW_HPP
#define VANTORA_LIB_FACILITY_FACILITYEXTERIOREQUIPMENTGRIDVIEW_HPP

// The Exterior Equipment sub-tab of the Facility tab: one grid of the model's
// exterior lights, exterior fuel equipment or exterior water equipment, one
// kind at a time, chosen by the category buttons. The sub-tab owns the grid
// view, which owns the controller.

#include <shared_gui_components/grid/GridViewSubTab.hpp>
#include <shared_gui_components/grid/VTGridController.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

#include <vector>

namespace vantora {

class FacilityExteriorEquipmentGridController : public VTGridController
{
  Q_OBJECT

 public:
  FacilityExteriorEquipmentGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType,
                                          model::Model model, std::vector<model::ModelObject> modelObjects);
  ~FacilityExteriorEquipmentGridController() override = default;

  // One category per kind, then "Custom".
  void setCategoriesAndFields();

  // The objects of the kind shown, by name.
  void refreshModelObjects() override;
  // "Name" and "All", then the columns of the kind shown. A label the kind
  // has no column for (in "Custom", another kind's field) leaves `fields`.
  void addColumns(const QString& category, std::vector<QString>& fields) override;

  // The objects of a kind, by name; empty for a type that is no kind.
  static std::vector<model::ModelObject> equipmentByName(const model::Model& model, IddObjectType type);
  // The kinds in category order: lights, fuel equipment, water equipment.
  static const std::vector<IddObjectType>& kinds();

 public slots:
  // A kind's category shows that kind; "Custom" keeps the kind shown before.
  void onCategorySelected(int index) override;
  // The grid takes no drops of its own.
  void onItemDropped(const VTItemId& itemId) override;
  void onComboBoxIndexChanged(int index) override;

 private:
  template <typename T>
  bool addKindColumn(const QString& field);
};

class FacilityExteriorEquipmentGridView : public GridViewSubTab
{
  Q_OBJECT

 public:
  FacilityExteriorEquipmentGridView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~FacilityExteriorEquipmentGridView() override = default;

 protected:
  // One new object of the kind, with a new definition of its own.
  void addObject(const IddObjectType& type) override;
  using GridViewSubTab::addObject;
  // Removes the kind's definitions that no object uses.
  void purgeObjects(const IddObjectType& type) override;

 protected slots:
  void onSelectItem() override;
  void onClearSelection() override;
};

}  // namespace vantora

#endif  // VANTORA_LIB_FACILITY_FACILITYEXTERIOREQUIPMENTGRIDVIEW_HPP
