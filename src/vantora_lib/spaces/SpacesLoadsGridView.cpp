#include "SpacesLoadsGridView.hpp"

#include <vantora_lib/loads/LoadColumns.hpp>
#include <vantora_lib/loads/LoadKinds.hpp>

#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/loads/InternalMass.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceLoad.hpp>
#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <boost/assert.hpp>

#include <cstdint>
#include <unordered_map>

namespace vantora {

namespace {

  const QString loadNameField = QStringLiteral("Load Name");
  const QString multiplierField = QStringLiteral("Multiplier");
  const QString definitionField = QStringLiteral("Definition");
  const QString scheduleField = QStringLiteral("Schedule");
  const QString activityScheduleField = QStringLiteral("Activity Schedule\n(People Only)");

  using Schedule = std::optional<model::Schedule>;
  using Loads = std::vector<model::ModelObject>;

  // Which loads a space lists follows from pointers alone (a load's parent,
  // the space's and the building's space type), so the list holds while the
  // model's links stay as they are: the five columns of a row read it once,
  // and the spaces of one space type share that type's list.
  class LoadsMemo
  {
   public:
    static LoadsMemo& of(const model::Model& model) {
      static LoadsMemo memo;
      const detail::Workspace_Impl* store = model.getImpl<detail::Workspace_Impl>().get();
      const std::uint64_t generation = store->linkGeneration();
      if (memo.m_store != store || memo.m_generation != generation) {
        memo.m_store = store;
        memo.m_generation = generation;
        memo.m_space = UUID();
        memo.m_loads.clear();
        memo.m_spaceTypeLoads.clear();
      }
      return memo;
    }

    // Objects are told apart by handle: a new model may reuse a store's address.
    const Loads& loadsOf(const model::Space& space) {
      if (m_space.isNull() || m_space != space.handle()) {
        m_loads = loadsHeldBy(space);
        if (const auto spaceType = space.spaceType()) {
          const Loads& inherited = loadsOf(*spaceType);
          m_loads.insert(m_loads.end(), inherited.begin(), inherited.end());
        }
        m_space = space.handle();
      }
      return m_loads;
    }

   private:
    const Loads& loadsOf(const model::SpaceType& spaceType) {
      auto found = m_spaceTypeLoads.find(spaceType.handle());
      if (found == m_spaceTypeLoads.end()) {
        found = m_spaceTypeLoads.emplace(spaceType.handle(), loadsHeldBy(spaceType)).first;
      }
      return found->second;
    }

    const detail::Workspace_Impl* m_store = nullptr;
    std::uint64_t m_generation = 0;
    UUID m_space;
    Loads m_loads;
    std::unordered_map<UUID, Loads> m_spaceTypeLoads;
  };

  // The sub-rows of every column come from this one walk, so sub-row i is
  // the same load in every column.
  std::vector<model::ModelObject> loadsOf(const model::Space& space) {
    return SpacesLoadsGridController::loadsOfSpace(space);
  }

  LoadEntries multiplierRows(const model::Space& space) {
    return loadInstanceEntries(loadsOf(space));
  }

  LoadEntries definitionRows(const model::Space& space) {
    return loadDefinitionEntries(loadsOf(space));
  }

  LoadEntries scheduleRows(const model::Space& space) {
    return loadScheduleEntries(loadsOf(space));
  }

  LoadEntries activityScheduleRows(const model::Space& space) {
    return peopleEntries(loadsOf(space));
  }

  // One source per function: columns that share one read it once per row.
  const DataSource& loadsSource() {
    static const DataSource source(std::function<std::vector<model::ModelObject>(const model::Space&)>(&loadsOf),
                                   true);
    return source;
  }

  DataSource entriesSource(LoadEntries (*rows)(const model::Space&)) {
    return DataSource(std::function<LoadEntries(const model::Space&)>(rows), true);
  }

  // What the space type gives is shown as the space type's setting.
  bool fromSpaceType(const model::ModelObject& load) {
    const auto parent = load.parent();
    return parent && parent->optionalCast<model::SpaceType>().has_value();
  }

  bool isInternalMass(const model::ModelObject& load) {
    return load.optionalCast<model::InternalMass>().has_value();
  }

  // ---- Multiplier: the nine instance kinds -----------------------------------------

  double multiplier(model::ModelObject* load) {
    BOOST_ASSERT(loadKindWith(*load, &LoadKind::setMultiplier));
    return loadMultiplier(*load);
  }

  // The kinds' setters answer whether the value was taken; the cell shows
  // the model's value again either way.
  void setMultiplier(model::ModelObject* load, double value) {
    byLoadKind(&LoadKind::setMultiplier, true)(load, value);
  }

  void resetMultiplier(model::ModelObject* load) {
    byLoadKind(&LoadKind::resetMultiplier, true)(load);
  }

  bool isMultiplierDefaulted(model::ModelObject* load) {
    if (fromSpaceType(*load)) {
      return true;
    }
    BOOST_ASSERT(loadKindWith(*load, &LoadKind::setMultiplier));
    return isLoadMultiplierDefaulted(*load);
  }

  // ---- Schedule: all but internal mass, which has none to show ---------------------

  Schedule schedule(model::ModelObject* load) {
    return byLoadKind(&LoadKind::schedule, !isInternalMass(*load))(load);
  }

  // A drop on internal mass is a fault of the caller: reported.
  bool setSchedule(model::ModelObject* load, const model::Schedule& value) {
    return byLoadKind(&LoadKind::setSchedule, true)(load, value);
  }

  void resetSchedule(model::ModelObject* load) {
    byLoadKind(&LoadKind::resetSchedule, !isInternalMass(*load))(load);
  }

  bool isScheduleDefaulted(model::ModelObject* load) {
    return fromSpaceType(*load) || byLoadKind(&LoadKind::isScheduleDefaulted, !isInternalMass(*load))(load);
  }

  // ---- Activity schedule: people only ----------------------------------------------

  Schedule activitySchedule(model::ModelObject* load) {
    return byLoadKind(&LoadKind::activitySchedule, true)(load);
  }

  bool setActivitySchedule(model::ModelObject* load, const model::Schedule& value) {
    return byLoadKind(&LoadKind::setActivitySchedule, true)(load, value);
  }

  void resetActivitySchedule(model::ModelObject* load) {
    byLoadKind(&LoadKind::resetActivitySchedule, false)(load);
  }

  bool isActivityScheduleDefaulted(model::ModelObject* load) {
    return fromSpaceType(*load) || byLoadKind(&LoadKind::isActivityScheduleDefaulted, true)(load);
  }

  // ---- Names -----------------------------------------------------------------------

  void removeLoad(model::SpaceLoad* load) {
    load->remove();
  }

  // A load that is not the space's own is shown as inherited.
  bool hasNoSpace(model::SpaceLoad* load) {
    return !load->space().has_value();
  }

}  // namespace

SpacesLoadsGridController::SpacesLoadsGridController(bool isIP, const QString& settingsKey,
                                                     IddObjectType iddObjectType, model::Model model,
                                                     std::vector<model::ModelObject> modelObjects)
  : SpacesGridController(isIP, settingsKey, iddObjectType, std::move(model), std::move(modelObjects)) {
  setCategoriesAndFields();
  setObjectIsLocked(&isLoadFromSpaceType);
}

void SpacesLoadsGridController::setCategoriesAndFields() {
  addCategoryAndFields({QStringLiteral("General"),
                        {loadNameField, multiplierField, definitionField, scheduleField, activityScheduleField}});
  addCustomCategory();
}

std::vector<model::ModelObject> SpacesLoadsGridController::loadsOfSpace(const model::Space& space) {
  if (space.handle().isNull()) {
    return {};
  }
  return LoadsMemo::of(space.model()).loadsOf(space);
}

bool SpacesLoadsGridController::isLoadFromSpaceType(const model::ModelObject& object) {
  const auto load = object.optionalCast<model::SpaceLoad>();
  return load && load->spaceType().has_value();
}

bool SpacesLoadsGridController::addLoadFromDefinition(model::Space* space,
                                                      const model::SpaceLoadDefinition& definition) {
  return vantora::addLoadFromDefinition(definition, *space).has_value();
}

bool SpacesLoadsGridController::belongsToRow(const model::ModelObject& object,
                                             const model::ModelObject& rowObject) const {
  if (object.handle().isNull() || rowObject.handle().isNull()) {
    return false;
  }
  const auto load = object.optionalCast<model::SpaceLoad>();
  if (!load) {
    return false;
  }
  const auto parent = load->parent();
  if (!parent) {
    return false;
  }
  if (model::ModelObject(*parent) == rowObject) {
    return true;
  }
  // A space type's new load shows under every space of that type.
  const auto spaceType = parent->optionalCast<model::SpaceType>();
  return spaceType && rowObject.cast<model::Space>().spaceType() == spaceType;
}

void SpacesLoadsGridController::onCategorySelected(int index) {
  SpacesGridController::onCategorySelected(index);
  setObjectIsLocked(&isLoadFromSpaceType);
}

std::optional<DataSource> SpacesLoadsGridController::selectionSource() const {
  return loadsSource();
}

bool SpacesLoadsGridController::addColumn(const QString& field) {
  using model::ModelObject;
  using model::SpaceLoad;
  using model::SpaceLoadDefinition;
  if (field == loadNameField) {
    addLoadNameColumn<SpaceLoad>(
      Heading(field, true, false), CastNullAdapter<SpaceLoad>(&SpaceLoad::name),
      CastNullAdapter<SpaceLoad>(&SpaceLoad::setName),
      {.reset = std::function<void(SpaceLoad*)>(&removeLoad),
       .isDefaulted = std::function<bool(SpaceLoad*)>(&hasNoSpace)},
      loadsSource());
  } else if (field == multiplierField) {
    addValueEditColumn<double, ModelObject>(
      Heading(field),
      {&multiplier,
       &setMultiplier,
       {.reset = std::function<void(ModelObject*)>(&resetMultiplier),
        .isDefaulted = std::function<bool(ModelObject*)>(&isMultiplierDefaulted)}},
      entriesSource(&multiplierRows));
  } else if (field == definitionField) {
    // After the definitions, an empty zone that makes a new load of a
    // dropped definition.
    QSharedPointer<BaseConcept> newLoad(new DropZoneConceptImpl<SpaceLoadDefinition, model::Space>(
      Heading(field, true, true), {}, &SpacesLoadsGridController::addLoadFromDefinition, {},
      std::function<bool(model::Space*)>([](model::Space* /*space*/) { return false; })));
    addNameLineEditColumn<SpaceLoadDefinition>(
      Heading(field, true, false), true, true, CastNullAdapter<SpaceLoadDefinition>(&SpaceLoadDefinition::name),
      CastNullAdapter<SpaceLoadDefinition>(&SpaceLoadDefinition::setName), {},
      DataSource(std::function<LoadEntries(const model::Space&)>(&definitionRows), false, newLoad));
  } else if (field == scheduleField) {
    addDropZoneColumn<model::Schedule, ModelObject>(
      Heading(field),
      {&schedule,
       &setSchedule,
       {.reset = std::function<void(ModelObject*)>(&resetSchedule),
        .isDefaulted = std::function<bool(ModelObject*)>(&isScheduleDefaulted)}},
      entriesSource(&scheduleRows));
  } else if (field == activityScheduleField) {
    // Labelled by its own field, so its "Custom" box ticks this column.
    addDropZoneColumn<model::Schedule, ModelObject>(
      Heading(field),
      {&activitySchedule,
       &setActivitySchedule,
       {.reset = std::function<void(ModelObject*)>(&resetActivitySchedule),
        .isDefaulted = std::function<bool(ModelObject*)>(&isActivityScheduleDefaulted)}},
      entriesSource(&activityScheduleRows));
  } else {
    return false;
  }
  return true;
}

SpacesLoadsGridView::SpacesLoadsGridView(bool isIP, const model::Model& model, QWidget* parent)
  : SpacesSubtabGridView(isIP, model, parent) {
  addStoryFilter();
  addThermalZoneFilter();
  addSpaceTypeFilter();
  addLoadTypeFilter();
  m_gridController = new SpacesLoadsGridController(isIP, QStringLiteral("Space"), model::Space::iddObjectType(),
                                                    model, m_spaces);
  installSpacesGrid();
  onClearSelection();
}

// Purge is off here: it would remove the spaces themselves, not only their loads.
void SpacesLoadsGridView::onSelectItem() {
  m_itemSelectorButtons->enableCopyButton();
  m_itemSelectorButtons->enableRemoveButton();
  m_itemSelectorButtons->disablePurgeButton();
}

void SpacesLoadsGridView::onClearSelection() {
  m_itemSelectorButtons->disableCopyButton();
  m_itemSelectorButtons->disableRemoveButton();
  m_itemSelectorButtons->disablePurgeButton();
}

}  // namespace vantora
