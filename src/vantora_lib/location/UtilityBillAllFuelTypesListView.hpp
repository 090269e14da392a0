#ifndef VANTORA_LIB_LOCATION_UTILITYBILLALLFUELTYPESLISTVIEW_HPP
#define VANTORA_LIB_LOCATION_UTILITYBILLALLFUELTYPESLISTVIEW_HPP

// The left column of the utility-bills page: one collapsible section per
// fuel a bill may be for, in the order given, each listing that fuel's bills.
// It tells the page which fuel is current and which bill is selected.

#include <shared_gui_components/lists/VTCollapsibleItemList.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/data/FuelType.hpp>

#include <boost/optional.hpp>

#include <string>
#include <utility>
#include <vector>

namespace vantora {

namespace model {
  class ModelObject;
}

class UtilityBillAllFuelTypesListView : public VTCollapsibleItemList
{
  Q_OBJECT

 public:
  // One section per pair, top to bottom, the first one selected and open.
  // Names are UTF-8.
  UtilityBillAllFuelTypesListView(const std::vector<std::pair<FuelType, std::string>>& utilityBillFuelTypes,
                                  const model::Model& model, bool addScrollArea, VTItemType headerType,
                                  QWidget* parent = nullptr);
  ~UtilityBillAllFuelTypesListView() override = default;

  // The bill of the selected entry; none without one.
  virtual boost::optional<model::ModelObject> selectedModelObject() const;

  // The fuel of the selected section; electricity, with the failure logged,
  // without one.
  FuelType currentFuelType() const;

 private:
  void addUtilityBillFuelType(const FuelType& fuelType, const std::string& name);

  std::vector<std::pair<FuelType, std::string>> m_utilityBillFuelTypes;
  model::Model m_model;
  VTItemType m_headerType;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOCATION_UTILITYBILLALLFUELTYPESLISTVIEW_HPP
