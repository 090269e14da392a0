#include "UtilityBillFuelTypeItem.hpp"

#include <model_editor/Conversions.hpp>

#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/lists/ModelObjectNotifier.hpp>

#include <roriruveru/model/site/UtilityBill.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <boost/assert.hpp>

#include <QPointer>

#include <algorithm>

namespace vantora {

UtilityBillFuelTypeListController::UtilityBillFuelTypeListController(const model::Model& model,
                                                                     const FuelType& fuelType)
  : m_iddObjectType(model::UtilityBill::iddObjectType()), m_fuelType(fuelType), m_model(model) {
  registerModelObjectMetaTypes();
  // Queued: the bill is complete, and the SDK call that made it has
  // returned, by the time we read it.
  if (ModelObjectNotifier* notifier = ModelObjectNotifier::current()) {
    connect(notifier, &ModelObjectNotifier::workspaceObjectAddedPtr, this,
            &UtilityBillFuelTypeListController::objectAdded, Qt::QueuedConnection);
    connect(notifier, &ModelObjectNotifier::workspaceObjectRemovedPtr, this,
            &UtilityBillFuelTypeListController::objectRemoved, Qt::QueuedConnection);
  }
}

std::vector<VTItemId> UtilityBillFuelTypeListController::makeVector() {
  auto objects = m_model.getObjectsByType(m_iddObjectType);
  std::sort(objects.begin(), objects.end(), WorkspaceObjectNameGreater());
  std::vector<VTItemId> result;
  m_listedHandles.clear();
  for (const auto& object : objects) {
    if (object.handle().isNull()) {
      continue;
    }
    const auto modelObject = object.cast<model::ModelObject>();
    const auto bill = modelObject.optionalCast<model::UtilityBill>();
    if (bill && bill->fuelType() == m_fuelType) {
      result.push_back(itemIdFromModelObject(modelObject, false));
      m_listedHandles.insert(result.back().itemId());
    }
  }
  return result;
}

void UtilityBillFuelTypeListController::objectAdded(std::shared_ptr<detail::WorkspaceObject_Impl> impl,
                                                    IddObjectType iddObjectType, UUID handle) {
  // A bill removed again before we heard of its addition is not read: its
  // removal needs no report either, since it was never listed.
  if (iddObjectType != m_iddObjectType || !impl || !impl->initialized()) {
    return;
  }
  const auto bill = IdfObject::optionalCastImpl<model::UtilityBill>(impl);
  if (!bill || bill->fuelType() != m_fuelType) {
    return;
  }
  const std::vector<VTItemId> ids = makeVector();
  QPointer<UtilityBillFuelTypeListController> self(this);
  emit itemIds(ids);
  // A listener may have closed the page, and us with it.
  if (!self) {
    return;
  }
  const QString handleText = toQString(handle);
  const auto added = std::find_if(ids.begin(), ids.end(), [&](const VTItemId& id) { return id.itemId() == handleText; });
  if (added != ids.end()) {
    emit selectedItemId(*added);
  }
}

void UtilityBillFuelTypeListController::objectRemoved(std::shared_ptr<detail::WorkspaceObject_Impl> /*impl*/,
                                                      IddObjectType iddObjectType, UUID handle) {
  // Only the section that listed the bill reports: a report selects the
  // section's top bill, which must not pull the selection elsewhere.
  if (iddObjectType != m_iddObjectType || !m_listedHandles.contains(toQString(handle))) {
    return;
  }
  emit itemIds(makeVector());
}

UtilityBillFuelTypeListView::UtilityBillFuelTypeListView(const model::Model& model, const FuelType& fuelType,
                                                         bool addScrollArea, QWidget* parent)
  : VTItemList(new UtilityBillFuelTypeListController(model, fuelType), addScrollArea, parent), m_fuelType(fuelType) {}

UtilityBillFuelTypeItem::UtilityBillFuelTypeItem(VTCollapsibleItemHeader* collapsibleItemHeader,
                                                 UtilityBillFuelTypeListView* utilityBillFuelTypeListView,
                                                 QWidget* parent)
  : VTCollapsibleItem(collapsibleItemHeader, utilityBillFuelTypeListView, parent) {}

FuelType UtilityBillFuelTypeItem::fuelType() const {
  auto* utilityBillFuelTypeListView = qobject_cast<UtilityBillFuelTypeListView*>(itemList());
  BOOST_ASSERT(utilityBillFuelTypeListView);
  if (utilityBillFuelTypeListView == nullptr) {
    return FuelType(FuelType::Electricity);
  }
  return utilityBillFuelTypeListView->fuelType();
}

}  // namespace vantora
