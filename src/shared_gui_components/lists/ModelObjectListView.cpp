#include "ModelObjectListView.hpp"

#include "shared_gui_components/items/ModelObjectItem.hpp"
#include "ModelObjectNotifier.hpp"
#include "shared_gui_components/items/QMXComponentItem.hpp"
#include "shared_gui_components/StoreMemo.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idf/NameOrder.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <boost/assert.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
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

  // The local library's components by the type they are for. A column of
  // library lists has a section per type, and its sections report in the same
  // turn of the event loop: the library folder is read once for all of them.
  // What was read holds until the library installs or removes something, and
  // at most for this turn, since another program may change the folder too.
  class LibraryComponentsByType
  {
   public:
    static std::vector<QMXComponent> componentsOf(const std::string& typeName) {
      // Without an event loop nothing marks the end of a turn: read each time.
      if (QCoreApplication::instance() == nullptr) {
        return lookUp(read(), typeName);
      }
      return lookUp(current(), typeName);
    }

   private:
    using Index = std::map<std::string, std::vector<QMXComponent>>;

    struct Snapshot
    {
      std::uint64_t revision = 0;
      Index index;
    };

    static Index read() {
      Index index;
      for (const QMXComponent& component : LocalQMX::instance().components()) {
        // The same rule as the library's own attribute search.
        std::vector<std::string> types;
        for (const Attribute& attribute : component.attributes()) {
          if (istringEqual(attribute.name(), typeAttribute) && attribute.valueType() == AttributeValueType::String
              && std::find(types.begin(), types.end(), attribute.valueAsString()) == types.end()) {
            types.push_back(attribute.valueAsString());
          }
        }
        for (const std::string& type : types) {
          index[type].push_back(component);
        }
      }
      return index;
    }

    static const Index& current() {
      static std::optional<Snapshot> snapshot;
      const std::uint64_t revision = LocalQMX::instance().revision();
      if (snapshot && snapshot->revision == revision) {
        return snapshot->index;
      }
      const bool expiring = snapshot.has_value();
      snapshot = Snapshot{revision, read()};
      if (!expiring) {
        QTimer::singleShot(0, QCoreApplication::instance(), [] { snapshot.reset(); });
      }
      return snapshot->index;
    }

    static std::vector<QMXComponent> lookUp(const Index& index, const std::string& typeName) {
      const auto found = index.find(typeName);
      return found != index.end() ? found->second : std::vector<QMXComponent>();
    }
  };

  // The ids of a store's objects of one type, in list order. Lists of a type
  // are made again and again (the right column makes its lists anew at every
  // tab switch, some over tens of thousands of objects) and all of them list
  // the same ids.
  StoreMemo<int, std::vector<VTItemId>>& objectIdsByType() {
    static StoreMemo<int, std::vector<VTItemId>> memo;
    return memo;
  }

}  // namespace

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
  registerModelObjectMetaTypes();
  // Without an application nobody tells us of changes; the list still lists.
  if (ModelObjectNotifier* notifier = ModelObjectNotifier::current()) {
    connect(notifier, &ModelObjectNotifier::workspaceObjectAddedPtr, this, &ModelObjectListController::objectAdded,
            Qt::QueuedConnection);
    connect(notifier, &ModelObjectNotifier::workspaceObjectRemovedPtr, this,
            &ModelObjectListController::objectRemoved, Qt::QueuedConnection);
  }
}

std::vector<VTItemId> ModelObjectListController::makeVector() {
  std::vector<VTItemId> result;

  if (m_isLibrary) {
    auto components = LibraryComponentsByType::componentsOf(m_iddObjectType.valueDescription());
    std::sort(components.begin(), components.end(), QMXComponentNameGreater());
    for (const auto& component : components) {
      result.push_back(itemIdFromQMXComponent(component));
    }
  }

  const std::vector<VTItemId>& kept = objectIdsByType().get(m_model, m_iddObjectType.value(), [this] {
    auto objects = m_model.getObjectsByType(m_iddObjectType);
    sortByName(objects, true);
    std::vector<VTItemId> ids;
    ids.reserve(objects.size());
    for (const auto& object : objects) {
      if (object.handle().isNull()) {
        continue;
      }
      const auto modelObject = object.cast<model::ModelObject>();
      if (const auto hvacComponent = modelObject.optionalCast<model::HVACComponent>()) {
        std::optional<IddObjectType> zoneHVACType;
        if (const auto zoneHVAC = hvacComponent->containingZoneHVACComponent()) {
          zoneHVACType = zoneHVAC->iddObjectType();
        }
        if (!listsHVACComponent(m_iddObjectType, hvacComponent->containingHVACComponent().has_value(),
                                zoneHVACType)) {
          continue;
        }
      }
      ids.push_back(itemIdFromModelObject(modelObject, false));
    }
    return ids;
  });
  // Lists of ten thousands of ids are copied once, straight from what is kept.
  if (result.empty()) {
    result = kept;
  } else {
    result.insert(result.end(), kept.begin(), kept.end());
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
  m_addedHandle = handle;
  scheduleReport();
}

void ModelObjectListController::objectRemoved(std::shared_ptr<detail::WorkspaceObject_Impl> /*impl*/,
                                              IddObjectType iddObjectType, UUID /*handle*/) {
  if (iddObjectType != m_iddObjectType) {
    return;
  }
  m_addedHandle.reset();
  scheduleReport();
}

void ModelObjectListController::scheduleReport() {
  if (!m_reportPending) {
    m_reportPending = true;
    QTimer::singleShot(0, this, &ModelObjectListController::reportChanges);
  }
}

void ModelObjectListController::reportChanges() {
  m_reportPending = false;
  const std::optional<UUID> added = std::exchange(m_addedHandle, std::nullopt);
  const std::vector<VTItemId> ids = makeVector();
  QPointer<ModelObjectListController> self(this);
  emit itemIds(ids);
  // A listener may have closed the list, and us with it.
  if (!self || !added) {
    return;
  }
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
  if (modelObjectListController == nullptr) {
    return IddObjectType();
  }
  return modelObjectListController->iddObjectType();
}

}  // namespace vantora
