#ifndef VANTORA_LIB_LOCATION_UTILITYBILLFUELTYPEITEM_HPP
#define VANTORA_LIB_LOCATION_UTILITYBILLFUELTYPEITEM_HPP

// One fuel's section of the utility-bills list: the collapsible section, its
// item list and the controller that lists the model's bills of that fuel by
// name and follows bills coming and going. The list owns its controller.

#include <shared_gui_components/items/ModelObjectMetaTypes.hpp>
#include <shared_gui_components/lists/VTCollapsibleItemList.hpp>
#include <shared_gui_components/lists/VTItemList.hpp>
#include <shared_gui_components/lists/VTVectorController.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/core/data/FuelType.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

#include <QSet>
#include <QString>

#include <memory>

namespace vantora {

namespace detail {
  class WorkspaceObject_Impl;
}

class UtilityBillFuelTypeListController : public VTVectorController
{
  Q_OBJECT

 public:
  UtilityBillFuelTypeListController(const model::Model& model, const FuelType& fuelType);
  ~UtilityBillFuelTypeListController() override = default;

  // The section's bills, by name descending: the list shows them ascending.
  std::vector<VTItemId> makeVector() override;

  FuelType fuelType() const { return m_fuelType; }

 private slots:
  void objectAdded(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl, vantora::IddObjectType iddObjectType,
                   vantora::UUID handle);
  void objectRemoved(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl,
                     vantora::IddObjectType iddObjectType, vantora::UUID handle);

 private:
  IddObjectType m_iddObjectType;
  FuelType m_fuelType;
  model::Model m_model;
  // The handles of the last report. A removed bill no longer reads its
  // fuel safely by the time we hear of it; its handle tells whose it was.
  QSet<QString> m_listedHandles;
};

class UtilityBillFuelTypeListView : public VTItemList
{
  Q_OBJECT

 public:
  UtilityBillFuelTypeListView(const model::Model& model, const FuelType& fuelType, bool addScrollArea,
                              QWidget* parent = nullptr);
  ~UtilityBillFuelTypeListView() override = default;

  FuelType fuelType() const { return m_fuelType; }

 private:
  FuelType m_fuelType;
};

class UtilityBillFuelTypeItem : public VTCollapsibleItem
{
  Q_OBJECT

 public:
  // Takes ownership of both.
  UtilityBillFuelTypeItem(VTCollapsibleItemHeader* collapsibleItemHeader,
                          UtilityBillFuelTypeListView* utilityBillFuelTypeListView, QWidget* parent = nullptr);
  ~UtilityBillFuelTypeItem() override = default;

  // The fuel of the section's list; electricity, with the failure logged,
  // for a list of another kind.
  FuelType fuelType() const;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOCATION_UTILITYBILLFUELTYPEITEM_HPP
