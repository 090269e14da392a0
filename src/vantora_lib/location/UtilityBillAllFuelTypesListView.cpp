/*
 * Builds one collapsible section per fuel and answers queries by casting whatever the base list
 * has selected. Sections are made once, in the constructor; after that each section's own list
 * controller follows bills added and removed, so nothing here listens to the model.
 */
#include "UtilityBillAllFuelTypesListView.hpp"

#include "UtilityBillFuelTypeItem.hpp"

#include <shared_gui_components/items/ModelObjectItem.hpp>

#include <boost/assert.hpp>

namespace vantora {

UtilityBillAllFuelTypesListView::UtilityBillAllFuelTypesListView(
  const std::vector<std::pair<FuelType, std::string>>& utilityBillFuelTypes, const model::Model& model,
  bool addScrollArea, VTItemType headerType, QWidget* parent)
  : VTCollapsibleItemList(addScrollArea, parent),
    m_utilityBillFuelTypes(utilityBillFuelTypes),
    m_model(model),
    m_headerType(headerType) {
  // Each section goes on top: the first pair's, added last, ends up first and selected.
  for (auto it = m_utilityBillFuelTypes.rbegin(); it != m_utilityBillFuelTypes.rend(); ++it) {
    addUtilityBillFuelType(it->first, it->second);
  }
}

void UtilityBillAllFuelTypesListView::addUtilityBillFuelType(const FuelType& fuelType, const std::string& name) {
  auto* header = new VTCollapsibleItemHeader(name, VTItemId(QString(), QString(), false, QString()), m_headerType);
  // No scroll area of its own: scrolling is left to the column as a whole, through the
  // constructor's addScrollArea.
  auto* list = new UtilityBillFuelTypeListView(m_model, fuelType, false);
  addCollapsibleItem(new UtilityBillFuelTypeItem(header, list));
}

boost::optional<model::ModelObject> UtilityBillAllFuelTypesListView::selectedModelObject() const {
  // qobject_cast passes null through, so no selection and an entry of another kind both end as
  // none.
  if (auto* modelObjectItem = qobject_cast<ModelObjectItem*>(selectedItem())) {
    return modelObjectItem->modelObject();
  }
  return boost::none;
}

FuelType UtilityBillAllFuelTypesListView::currentFuelType() const {
  auto* utilityBillFuelTypeItem = qobject_cast<UtilityBillFuelTypeItem*>(selectedCollapsibleItem());
  BOOST_ASSERT(utilityBillFuelTypeItem);
  // Still needed where BOOST_ASSERT is compiled out or its handler returns; otherwise the null
  // would be dereferenced below.
  if (utilityBillFuelTypeItem == nullptr) {
    return FuelType(FuelType::Electricity);
  }
  return utilityBillFuelTypeItem->fuelType();
}

}  // namespace vantora
