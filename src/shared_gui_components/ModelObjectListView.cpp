/*
 * Lists the objects of one type, from the model and, for a library list, also from the local
 * component cache. Notices of added and removed objects reach the controller as queued calls,
 * which record what to select and schedule one rebuild. That rebuild emits the full list first and
 * the selection after it, since an id can be selected only once it is listed.
 */
#include "ModelObjectListView.hpp"

#include "ModelObjectItem.hpp"
#include "ModelObjectNotifier.hpp"
#include "QMXComponentItem.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/HVACComponent.hpp>
#include <roriruveru/model/ZoneHVACComponent.hpp>
#include <roriruveru/utilities/qmx/LocalQMX.hpp>

#include <QPointer>
#include <QTimer>

#include <boost/assert.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace vantora {

namespace {

  // The library components of a type carry its schema name under this attribute.
  const std::string typeAttribute = "Vantora Type";

  // The water-heater tanks that show although they sit inside zone equipment:
  // (listed type, type of the equipment holding it).
  using T = IddObjectType;
  const std::array<std::pair<T::domain, T::domain>, 3> listedInsideZoneHVAC = {{
    {T::VT_WaterHeater_Stratified, T::VT_WaterHeater_HeatPump},
    {T::VT_WaterHeater_Stratified, T::VT_WaterHeater_HeatPump_WrappedCondenser},
    {T::VT_WaterHeater_Mixed, T::VT_WaterHeater_HeatPump},
  }};

}  // namespace

// Zone equipment decides first, and inHVACComponent then plays no part. A stratified tank inside a
// wrapped-condenser heat pump is listed; a mixed tank there is not, as no row pairs them. Outside
// zone equipment a component is listed unless another HVAC component contains it.
bool listsHVACComponent(const IddObjectType& listedType, bool inHVACComponent,
                        const std::optional<IddObjectType>& containingZoneHVACType) {
  if (containingZoneHVACType) {
    return std::any_of(listedInsideZoneHVAC.begin(), listedInsideZoneHVAC.end(), [&](const auto& row) {
      return listedType == IddObjectType(row.first) && *containingZoneHVACType == IddObjectType(row.second);
    });
  }
  return !inHVACComponent;
}

ModelObjectListController::ModelObjectListController(const IddObjectType& iddObjectType, const model::Model& model,
                                                     bool isLibrary)
  : m_iddObjectType(iddObjectType), m_model(model), m_isLibrary(isLibrary) {
  // Must precede the connections: Qt can queue a call only when its argument types are registered.
  registerModelObjectMetaTypes();
  // Without an application nobody tells us of changes; the list still lists.
  if (ModelObjectNotifier* notifier = ModelObjectNotifier::current()) {
    connect(notifier, &ModelObjectNotifier::workspaceObjectAddedPtr, this, &ModelObjectListController::objectAdded,
            Qt::QueuedConnection);
    connect(notifier, &ModelObjectNotifier::workspaceObjectRemovedPtr, this,
            &ModelObjectListController::objectRemoved, Qt::QueuedConnection);
  }
}

// Cached library components come first, then the model's objects, each group sorted on its own.
std::vector<VTItemId> ModelObjectListController::makeVector() {
  std::vector<VTItemId> result;

  if (m_isLibrary) {
    auto components = LocalQMX::instance().componentAttributeSearch({{typeAttribute, m_iddObjectType.valueDescription()}});
    std::sort(components.begin(), components.end(), QMXComponentNameGreater());
    for (const auto& component : components) {
      result.push_back(itemIdFromQMXComponent(component));
    }
  }

  auto objects = m_model.getObjectsByType(m_iddObjectType);
  std::sort(objects.begin(), objects.end(), WorkspaceObjectNameGreater());
  result.reserve(result.size() + objects.size());
  for (const auto& object : objects) {
    if (object.handle().isNull()) {
      continue;
    }
    const auto modelObject = object.cast<model::ModelObject>();
    // Only HVAC components can be parts of others and are filtered; objects of other types go
    // straight into the list.
    if (const auto hvacComponent = modelObject.optionalCast<model::HVACComponent>()) {
      std::optional<IddObjectType> zoneHVACType;
      if (const auto zoneHVAC = hvacComponent->containingZoneHVACComponent()) {
        zoneHVACType = zoneHVAC->iddObjectType();
      }
      if (!listsHVACComponent(m_iddObjectType, hvacComponent->containingHVACComponent().has_value(), zoneHVACType)) {
        continue;
      }
    }
    result.push_back(itemIdFromModelObject(modelObject, false));
  }
  return result;
}

// A burst of notices (a purge, a pasted component) reaches us as many queued
// calls in one turn of the event loop; the list is rebuilt once after them,
// with the selection the last of them would have left.
void ModelObjectListController::objectAdded(std::shared_ptr<detail::WorkspaceObject_Impl> /*impl*/,
                                            IddObjectType iddObjectType, UUID handle) {
  if (iddObjectType != m_iddObjectType) {
    return;
  }
  // The latest addition wins: after adding A and then B, B gets selected.
  m_addedHandle = handle;
  scheduleReport();
}

void ModelObjectListController::objectRemoved(std::shared_ptr<detail::WorkspaceObject_Impl> /*impl*/,
                                              IddObjectType iddObjectType, UUID /*handle*/) {
  if (iddObjectType != m_iddObjectType) {
    return;
  }
  // A removal after an addition drops the pending selection, even when another object was removed.
  m_addedHandle.reset();
  scheduleReport();
}

void ModelObjectListController::scheduleReport() {
  if (!m_reportPending) {
    m_reportPending = true;
    // The controller is the timer's context, so the call is dropped if the controller is destroyed
    // first.
    QTimer::singleShot(0, this, &ModelObjectListController::reportChanges);
  }
}

void ModelObjectListController::reportChanges() {
  // The flag and the handle are reset before anything is emitted, so a change notified while
  // listeners run schedules a new report instead of being lost.
  m_reportPending = false;
  const std::optional<UUID> added = std::exchange(m_addedHandle, std::nullopt);
  const std::vector<VTItemId> ids = makeVector();
  QPointer<ModelObjectListController> self(this);
  emit itemIds(ids);
  // A listener may have closed the list, and us with it.
  if (!self || !added) {
    return;
  }
  // The added object may be missing from the list, removed again or left out as part of other
  // equipment; then nothing is selected.
  const QString handleText = toQString(*added);
  for (const VTItemId& id : ids) {
    if (id.itemId() == handleText) {
      emit selectedItemId(id);
      return;
    }
  }
}

ModelObjectListView::ModelObjectListView(const IddObjectType& iddObjectType, const model::Model& model,
                                         bool addScrollArea, bool isLibrary, QWidget* parent)
  : VTItemList(new ModelObjectListController(iddObjectType, model, isLibrary), addScrollArea, parent) {}

IddObjectType ModelObjectListView::iddObjectType() const {
  auto* modelObjectListController = qobject_cast<ModelObjectListController*>(vectorController());
  BOOST_ASSERT(modelObjectListController);
  // Where asserts are compiled out, a controller of another class gives a default-constructed type
  // instead of a null dereference.
  if (modelObjectListController == nullptr) {
    return IddObjectType();
  }
  return modelObjectListController->iddObjectType();
}

}  // namespace vantora
