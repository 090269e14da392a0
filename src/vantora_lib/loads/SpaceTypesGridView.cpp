/*
 * Builds the Space Types page: a grid with one row per space type, a controller that makes its
 * columns, and a view that puts a load type filter above it. Columns are put together from small
 * get, set and reset functions, and the load columns draw on one list of loads, so their sub-rows
 * come from the same objects. A new filter text reaches filterChanged, which hides rows by an
 * object filter and keeps the chosen kind in m_customLoadType for the "Custom" category. Choosing
 * a category puts both back to every load before new columns are made.
 */
#include "SpaceTypesGridView.hpp"

#include "InfiltrationDrop.hpp"
#include "LoadColumns.hpp"
#include "LoadKinds.hpp"

#include <shared_gui_components/items/ItemLookups.hpp>
#include <shared_gui_components/grid/NameOrder.hpp>
#include <shared_gui_components/grid/VTCellWrapper.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>

#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/model/loads/ElectricEquipment.hpp>
#include <roriruveru/model/loads/GasEquipment.hpp>
#include <roriruveru/model/loads/HotWaterEquipment.hpp>
#include <roriruveru/model/loads/InternalMass.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/Luminaire.hpp>
#include <roriruveru/model/loads/OtherEquipment.hpp>
#include <roriruveru/model/loads/OutdoorAirDesign.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/geometry/RenderingColor.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationEffectiveLeakageArea.hpp>
#include <roriruveru/model/loads/SpaceLoadDefinition.hpp>
#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/loads/SteamEquipment.hpp>

#include <QBoxLayout>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

#include <boost/assert.hpp>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>

namespace vantora {

namespace {

  // Serves both as the first entry of the filter box and as the text that filterChanged compares
  // with, so both have to use this constant.
  const QString showAllLoads = QStringLiteral("Show all loads");
  // Positions in the order in which setCategoriesAndFields adds the categories: General is 0,
  // Loads 1, Measure Tags 2 and Custom 3. Moving one of those calls means changing these numbers
  // too.
  constexpr int loadsCategory = 1;
  constexpr int customCategory = 3;

  // These labels are keys as well as headings: addColumns picks a column by comparing them and
  // refreshChoices finds a column's place by them, line breaks included.
  const QString nameField = QStringLiteral("Space Type Name");
  const QString allField = QStringLiteral("All");
  const QString templateField = QStringLiteral("Standards Template (Optional)");
  const QString buildingTypeField = QStringLiteral("Standards Building Type\n(Optional)");
  const QString spaceTypeField = QStringLiteral("Standards Space Type\n(Optional)");

  using Entries = LoadEntries;
  using LoadList = std::function<std::vector<model::ModelObject>(const model::SpaceType&)>;

  // Every load of the space type: one line of sub-rows per load across the
  // "Loads" columns.
  std::vector<model::ModelObject> loadsOf(const model::SpaceType& spaceType) {
    return loadsHeldBy(spaceType);
  }

  // A column's entries, made from the loads that `loads` lists.
  std::function<Entries(const model::SpaceType&)> entriesOf(LoadList loads,
                                                           Entries (*entries)(const std::vector<model::ModelObject>&)) {
    // The list is moved into the closure, so the function returned holds its own and can be called
    // long after addColumns has ended.
    return [loads = std::move(loads), entries](const model::SpaceType& spaceType) { return entries(loads(spaceType)); };
  }

  // Takes a member of LoadKind, such as &LoadKind::setSchedule, and gives a callable that applies
  // the operation of the load's own kind. Pass true for reportMissing where a load without that
  // operation is a fault, false where such a load may well turn up.
  template <typename Operation>
  auto byKind(Operation LoadKind::*operation, bool reportMissing) {
    return byLoadKind(operation, reportMissing);
  }

  // Asserts on the setter although it only reads: the cell is editable, so a load that gets here
  // must be of a kind whose multiplier can be set.
  double multiplier(model::ModelObject* load) {
    BOOST_ASSERT(loadKindWith(*load, &LoadKind::setMultiplier));
    return loadMultiplier(*load);
  }

  // The kinds' setters answer whether the value was taken; the column
  // shows the model's value again either way.
  void setMultiplier(model::ModelObject* load, double value) {
    byKind(&LoadKind::setMultiplier, true)(load, value);
  }

  // Bridges the pointer that the column passes to the reference that the helper takes. The pointer
  // is not checked, so it must not be null.
  bool isMultiplierDefaulted(model::ModelObject* load) {
    return isLoadMultiplierDefaulted(*load);
  }

  // Shared with rename by the "Load Name" and "Definition" columns, which is why both take the
  // base ModelObject and not a load type.
  std::optional<std::string> nameOf(model::ModelObject* object, bool returnDefault) {
    return object->name(returnDefault);
  }

  // Passes on the model's own answer and not `name`, so the caller learns what became of the
  // request.
  std::optional<std::string> rename(model::ModelObject* object, const std::string& name) {
    return object->setName(name);
  }

  // Stands in as the `reset` of name cells: resetting the cell of a load or an infiltration object
  // removes the object itself, not just its name. The wrapper also drops the result of remove(),
  // as a reset returns nothing.
  template <typename T>
  void removeObject(T* object) {
    object->remove();
  }

  // The choices of the standards columns are strings already, so the text shown for a choice is
  // the choice itself.
  std::string asText(const std::string& value) {
    return value;
  }

  // The load kind whose filter entry reads `text`; null for none.
  const LoadKind* loadKindLabelled(const QString& text) {
    const auto& kinds = loadKinds();
    // The match is exact, including case. It works because the view fills the filter box from
    // these same labels.
    const auto kind =
      std::find_if(kinds.begin(), kinds.end(), [&text](const LoadKind& candidate) { return text == candidate.label; });
    return kind == kinds.end() ? nullptr : &*kind;
  }

}  // namespace

// ---- Controller -------------------------------------------------------------------

SpaceTypesGridController::SpaceTypesGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType,
                                                   model::Model model, std::vector<model::ModelObject> modelObjects)
  : VTGridController(isIP, settingsKey, iddObjectType, std::move(model), std::move(modelObjects)) {}

// Each label here needs a branch in addColumns that compares with the same text. A label changed
// in one place only would reach the last branch there and lose its column.
void SpaceTypesGridController::setCategoriesAndFields() {
  addCategoryAndFields({QStringLiteral("General"),
                        {QStringLiteral("Rendering Color"), QStringLiteral("Default Construction Set"),
                         QStringLiteral("Default Schedule Set"), QStringLiteral("Design Specification Outdoor Air"),
                         QStringLiteral("Space Infiltration Design Flow Rates"),
                         QStringLiteral("Space Infiltration Effective Leakage Areas")}});
  addCategoryAndFields({QStringLiteral("Loads"),
                        {QStringLiteral("Load Name"), QStringLiteral("Multiplier"), QStringLiteral("Definition"),
                         QStringLiteral("Schedule"), QStringLiteral("Activity Schedule\n(People Only)")}});
  addCategoryAndFields({QStringLiteral("Measure\nTags"), {templateField, buildingTypeField, spaceTypeField}});
  addCustomCategory();
}

std::vector<model::ModelObject> SpaceTypesGridController::spaceTypesByName(const model::Model& model) {
  return modelObjectsByName(model.getConcreteModelObjects<model::SpaceType>());
}

// Reads the space types from the model again, so ones added or removed since the last call are
// taken into account. It also brings in the order by name, which the list passed to the
// constructor does not have.
void SpaceTypesGridController::refreshModelObjects() {
  setModelObjects(spaceTypesByName(model()));
}

void SpaceTypesGridController::checkSelectedFields() {
  if (hasHorizontalHeader()) {
    VTGridController::checkSelectedFields();
  }
}

// Left empty because the combo box columns write through their own setters, and those refresh the
// boxes that depend on the new value.
void SpaceTypesGridController::onComboBoxIndexChanged(int /*index*/) {}

// Turns the labels of a category into columns, in order, and changes `fields` as it goes: two
// labels are put in front and labels without a branch are taken out. On return the list matches
// the columns made, one label for each, so a label's index is its column number.
void SpaceTypesGridController::addColumns(const QString& category, std::vector<QString>& fields) {
  using model::SpaceType;
  // The name and select columns lead every category and run through the same loop as the rest. The
  // three labels of "Measure Tags" thus become five, with the template at index 2.
  fields.insert(fields.begin(), {nameField, allField});
  resetBaseConcepts();
  const bool loadsShown = category == QLatin1String("Loads");
  // In "Loads" the row filter hides the loads of other kinds. In "Custom"
  // the select column stands for the space types, which the row filter
  // keeps, so the load columns list only the kind chosen.
  const LoadList loads = loadsShown ? LoadList(&loadsOf) : LoadList([this](const SpaceType& spaceType) {
    std::vector<model::ModelObject> shown = loadsOf(spaceType);
    // The kind is read on each call and not when the columns are made, so filterChanged can set
    // another one and rebuild the cells while the columns stay. With a kind chosen, a space type
    // holding two loads of it and one of another gives two entries; with none chosen it gives
    // three.
    if (m_customLoadType) {
      std::erase_if(shown, [kept = *m_customLoadType](const model::ModelObject& load) {
        return load.iddObjectType() != kept;
      });
    }
    return shown;
  });
  // Used by the select column of "Loads" and by "Load Name", so the box and the name on one line
  // stand for the same load.
  const DataSource allLoads(loads, true);

  // The loop header has no increment: the body either steps on after adding a column or takes the
  // iterator that erase returns, which is already at the next label.
  for (auto field = fields.begin(); field != fields.end();) {
    // Refers into `fields`, as does the `heading` closure below, so neither may be used once the
    // label has been erased at the end of the pass.
    const QString& label = *field;
    const auto heading = [&label](bool showButton = true) { return Heading(label, true, showButton); };
    bool added = true;
    if (label == nameField) {
      addParentNameLineEditColumn<SpaceType>(Heading(label, false, false), false,
                                             CastNullAdapter<SpaceType>(&SpaceType::name),
                                             CastNullAdapter<SpaceType>(&SpaceType::setNameProtected));
    } else if (label == allField) {
      // In "Loads" the boxes stand for the loads; elsewhere, and in
      // "Custom", for the space types.
      addAllColumn(loadsShown ? Source(allLoads) : Source());
    } else if (label == QLatin1String("Rendering Color")) {
      addRenderingColorColumn<model::RenderingColor, SpaceType>(
        heading(false),
        {CastNullAdapter<SpaceType>(&SpaceType::renderingColor),
         CastNullAdapter<SpaceType>(&SpaceType::setRenderingColor)});
    } else if (label == QLatin1String("Default Construction Set")) {
      addDropZoneColumn<model::DefaultConstructionSet, SpaceType>(
        heading(),
        {CastNullAdapter<SpaceType>(&SpaceType::defaultConstructionSet),
         CastNullAdapter<SpaceType>(&SpaceType::setDefaultConstructionSet),
         {.reset = CastNullAdapter<SpaceType>(&SpaceType::resetDefaultConstructionSet)}});
    } else if (label == QLatin1String("Default Schedule Set")) {
      addDropZoneColumn<model::DefaultScheduleSet, SpaceType>(
        heading(),
        {CastNullAdapter<SpaceType>(&SpaceType::defaultScheduleSet),
         CastNullAdapter<SpaceType>(&SpaceType::setDefaultScheduleSet),
         {.reset = CastNullAdapter<SpaceType>(&SpaceType::resetDefaultScheduleSet)}});
    } else if (label == QLatin1String("Design Specification Outdoor Air")) {
      // Unlike the two columns of default sets above, this one also passes isDefaulted, so the
      // cell can tell a defaulted object from one set on the space type.
      addDropZoneColumn<model::DesignSpecificationOutdoorAir, SpaceType>(
        heading(),
        {CastNullAdapter<SpaceType>(&SpaceType::designSpecificationOutdoorAir),
         CastNullAdapter<SpaceType>(&SpaceType::setDesignSpecificationOutdoorAir),
         {.reset = CastNullAdapter<SpaceType>(&SpaceType::resetDesignSpecificationOutdoorAir),
          .isDefaulted = CastNullAdapter<SpaceType>(&SpaceType::isDesignSpecificationOutdoorAirDefaulted)}});
    } else if (label == QLatin1String("Space Infiltration Design Flow Rates")) {
      addInfiltrationColumn<model::SpaceInfiltrationDesignFlowRate>(label, &dropDesignFlowRate);
    } else if (label == QLatin1String("Space Infiltration Effective Leakage Areas")) {
      addInfiltrationColumn<model::SpaceInfiltrationEffectiveLeakageArea>(label, &dropLeakageArea);
    } else if (label == templateField) {
      // Setter and reset go through the controller instead of straight to the model, because a new
      // template also clears the building type and space type and gives their boxes other choices.
      addComboBoxColumn<std::string, SpaceType>(
        heading(), &asText, CastNullAdapter<SpaceType>(&SpaceType::suggestedStandardsTemplates),
        {CastNullAdapter<SpaceType>(&SpaceType::standardsTemplate),
         [this](SpaceType* spaceType, std::string value) { return setStandardsTemplate(spaceType, value); },
         {.reset = std::function<void(SpaceType*)>([this](SpaceType* spaceType) {
           // Clears from the bottom of the chain upwards, so at no step does a space type stand
           // without its building type, or a building type without its template. The refresh comes
           // last and sees the cleared values.
           spaceType->resetStandardsSpaceType();
           spaceType->resetStandardsBuildingType();
           spaceType->resetStandardsTemplate();
           refreshChoices(*spaceType, {buildingTypeField, spaceTypeField});
         })}},
        std::nullopt, true);
    } else if (label == buildingTypeField) {
      addComboBoxColumn<std::string, SpaceType>(
        heading(), &asText, CastNullAdapter<SpaceType>(&SpaceType::suggestedStandardsBuildingTypes),
        {CastNullAdapter<SpaceType>(&SpaceType::standardsBuildingType),
         [this](SpaceType* spaceType, std::string value) { return setStandardsBuildingType(spaceType, value); },
         {.reset = std::function<void(SpaceType*)>([this](SpaceType* spaceType) {
           // The template above stays as it is, so the building type keeps its list of choices and
           // only the space type box has to read its own again.
           spaceType->resetStandardsSpaceType();
           spaceType->resetStandardsBuildingType();
           refreshChoices(*spaceType, {spaceTypeField});
         })}},
        std::nullopt, true);
    } else if (label == spaceTypeField) {
      // Nothing depends on the standards space type, so its setter and reset can go straight to
      // the model with no refresh.
      addComboBoxColumn<std::string, SpaceType>(
        heading(), &asText, CastNullAdapter<SpaceType>(&SpaceType::suggestedStandardsSpaceTypes),
        {CastNullAdapter<SpaceType>(&SpaceType::standardsSpaceType),
         CastNullAdapter<SpaceType>(&SpaceType::setStandardsSpaceType),
         {.reset = CastNullAdapter<SpaceType>(&SpaceType::resetStandardsSpaceType)}},
        std::nullopt, true);
    } else if (label == QLatin1String("Load Name")) {
      addLoadNameColumn<model::ModelObject>(
        heading(false), &nameOf, &rename,
        {.reset = std::function<void(model::ModelObject*)>(&removeObject<model::ModelObject>)}, allLoads);
    } else if (label == QLatin1String("Multiplier")) {
      // The setter reports a kind without the operation as a fault, while the reset passes false
      // and lets such a load go by.
      addValueEditColumn<double, model::ModelObject>(
        heading(),
        {&multiplier,
         &setMultiplier,
         {.reset = std::function<void(model::ModelObject*)>(byKind(&LoadKind::resetMultiplier, false)),
          .isDefaulted = std::function<bool(model::ModelObject*)>(&isMultiplierDefaulted)}},
        DataSource(entriesOf(loads, &loadInstanceEntries), true));
    } else if (label == QLatin1String("Definition")) {
      // After the definitions, an empty zone that makes a new load of a
      // dropped definition.
      QSharedPointer<BaseConcept> newLoad(new DropZoneConceptImpl<model::SpaceLoadDefinition, SpaceType>(
        Heading(label, true, true), {}, &SpaceTypesGridController::addLoadFromDefinition));
      // Renames the definition and not the load that uses it. No reset is passed, so unlike "Load
      // Name" this cell offers no removal through one.
      addNameLineEditColumn<model::ModelObject>(
        heading(false), true, true, &nameOf, &rename, {},
        DataSource(entriesOf(loads, &loadDefinitionEntries), false, newLoad));
    } else if (label == QLatin1String("Schedule")) {
      // Internal mass has no schedule: only a drop on it is a fault.
      addDropZoneColumn<model::Schedule, model::ModelObject>(
        heading(),
        {byKind(&LoadKind::schedule, false),
         byKind(&LoadKind::setSchedule, true),
         {.reset = std::function<void(model::ModelObject*)>(byKind(&LoadKind::resetSchedule, false)),
          .isDefaulted = std::function<bool(model::ModelObject*)>(byKind(&LoadKind::isScheduleDefaulted, false))}},
        DataSource(entriesOf(loads, &loadScheduleEntries), true));
    } else if (label == QLatin1String("Activity Schedule\n(People Only)")) {
      // Here the getter reports a missing operation too, unlike in "Schedule", because
      // peopleEntries is expected to supply only loads that have an activity schedule. The reset
      // alone tolerates one without.
      addDropZoneColumn<model::Schedule, model::ModelObject>(
        heading(),
        {byKind(&LoadKind::activitySchedule, true),
         byKind(&LoadKind::setActivitySchedule, true),
         {.reset = std::function<void(model::ModelObject*)>(byKind(&LoadKind::resetActivitySchedule, false)),
          .isDefaulted =
            std::function<bool(model::ModelObject*)>(byKind(&LoadKind::isActivityScheduleDefaulted, true))}},
        DataSource(entriesOf(loads, &peopleEntries), true));
    } else {
      added = false;
    }
    if (added) {
      ++field;
    } else {
      // A label left in the Custom list by an older version, or stale.
      BOOST_ASSERT(false);
      field = fields.erase(field);
    }
  }
}

// Lists the space type's own infiltration objects by name, one sub-row each, and ends with an
// empty zone whose drops go to `drop`. T has to be one of the two infiltration classes: another
// type would take the else branch below and fail to compile.
template <typename T>
void SpaceTypesGridController::addInfiltrationColumn(const QString& field,
                                                     bool (*drop)(model::SpaceType*, const T&)) {
  // An empty drop target bound to the space type after its own objects.
  QSharedPointer<BaseConcept> trailing(
    new DropZoneConceptImpl<T, model::SpaceType>(Heading(field, true, true), {}, drop));
  const std::function<std::vector<model::ModelObject>(const model::SpaceType&)> source =
    [](const model::SpaceType& spaceType) {
      std::vector<T> objects;
      // Has to be `if constexpr`, since the getters return vectors of different types and the
      // branch not taken would not compile for this T.
      if constexpr (std::is_same_v<T, model::SpaceInfiltrationDesignFlowRate>) {
        objects = spaceType.spaceInfiltrationDesignFlowRates();
      } else {
        objects = spaceType.spaceInfiltrationEffectiveLeakageAreas();
      }
      // Converted to the base type because a column's source returns ModelObjects whatever T is.
      return std::vector<model::ModelObject>(objects.begin(), objects.end());
    };
  addNameLineEditColumn<T>(
    Heading(field, true, true), true, false, CastNullAdapter<T>(&T::name), CastNullAdapter<T>(&T::setName),
    {.reset = std::function<void(T*)>(&removeObject<T>)}, DataSource(source, false, trailing));
}

bool SpaceTypesGridController::addLoadFromDefinition(model::SpaceType* spaceType,
                                                     const model::SpaceLoadDefinition& definition) {
  // The qualifier is needed: inside the class the plain name finds this member and hides the free
  // function. The load made is not passed on, only whether there is one.
  return vantora::addLoadFromDefinition(definition, *spaceType).has_value();
}

// This and dropLeakageArea differ only in the type dropped. Both are static so that they fit the
// plain function pointer that addInfiltrationColumn takes.
bool SpaceTypesGridController::dropDesignFlowRate(model::SpaceType* spaceType,
                                                  const model::SpaceInfiltrationDesignFlowRate& dropped) {
  return attachDroppedInfiltration(*spaceType, dropped, &model::SpaceLoad::setSpaceType);
}

bool SpaceTypesGridController::dropLeakageArea(model::SpaceType* spaceType,
                                               const model::SpaceInfiltrationEffectiveLeakageArea& dropped) {
  return attachDroppedInfiltration(*spaceType, dropped, &model::SpaceLoad::setSpaceType);
}

// The early return for an equal value does more than save work. With template A, building type B
// and space type C, choosing A again keeps B and C, whereas choosing D clears them both.
bool SpaceTypesGridController::setStandardsTemplate(model::SpaceType* spaceType, const std::string& value) {
  if (spaceType->standardsTemplate() == value) {
    return true;
  }
  if (!spaceType->setStandardsTemplate(value)) {
    return false;
  }
  // The building and space types belong to the template that was.
  spaceType->resetStandardsSpaceType();
  spaceType->resetStandardsBuildingType();
  refreshChoices(*spaceType, {buildingTypeField, spaceTypeField});
  return true;
}

// The same steps one level down: the template stays and only the space type is cleared. Choosing
// the present building type again leaves the space type alone.
bool SpaceTypesGridController::setStandardsBuildingType(model::SpaceType* spaceType, const std::string& value) {
  if (spaceType->standardsBuildingType() == value) {
    return true;
  }
  if (!spaceType->setStandardsBuildingType(value)) {
    return false;
  }
  spaceType->resetStandardsSpaceType();
  refreshChoices(*spaceType, {spaceTypeField});
  return true;
}

// Relies on the grid view being the controller's Qt parent; with no parent or one of another class
// the cast gives null. Callers test for null as well, since the assert can be compiled out.
VTGridView* SpaceTypesGridController::ownGridView() const {
  auto* gridView = qobject_cast<VTGridView*>(parent());
  BOOST_ASSERT(gridView);
  return gridView;
}

// Climbs two levels, from the controller to the grid view and on to the page. The grid view must
// therefore stay a direct child of the page, or this gives null.
SpaceTypesGridView* SpaceTypesGridController::spaceTypesGridView() const {
  VTGridView* view = ownGridView();
  return view != nullptr ? qobject_cast<SpaceTypesGridView*>(view->parent()) : nullptr;
}

void SpaceTypesGridController::refreshChoices(const model::SpaceType& spaceType, const std::vector<QString>& fields) {
  // The columns go by their labels: in "Custom" they may stand anywhere.
  VTGridView* view = ownGridView();
  if (view == nullptr) {
    return;
  }
  // Held in a local, as `labels` is below, so that the search and the subtraction work on
  // iterators of one vector.
  const std::vector<model::ModelObject> rows = modelObjects();
  const auto row = std::find(rows.begin(), rows.end(), model::ModelObject(spaceType));
  if (row == rows.end()) {
    return;
  }
  // Grid rows are counted from one here because the heading takes row 0: the space type at index 2
  // of the list is in grid row 3.
  const int gridRow = static_cast<int>(row - rows.begin()) + 1;
  const std::vector<QString> labels = currentFields();
  for (const QString& field : fields) {
    const auto column = std::find(labels.begin(), labels.end(), field);
    if (column == labels.end()) {
      // A field that is not among the columns shown has no box to refresh, but the remaining ones
      // still have to be tried.
      continue;
    }
    // A row without widgets reads its choices afresh when it is built.
    if (VTCellWrapper* cell = view->cellAt(gridRow, static_cast<int>(column - labels.begin()))) {
      // findChildren searches the whole widget tree below the cell, so the box is found however
      // deep it lies, and a cell without one is left alone.
      for (VTComboBox2* box : cell->findChildren<VTComboBox2*>()) {
        box->onChoicesRefreshTrigger();
      }
    }
  }
}

// The order matters. With the kind cleared first, the filterChanged call that setCurrentIndex(0)
// sets off finds the kind unchanged and returns before it rebuilds cells that are about to be
// replaced. The base class comes last, so the new columns start with the filter already cleared.
void SpaceTypesGridController::onCategorySelected(int index) {
  SpaceTypesGridView* page = spaceTypesGridView();
  // The columns about to be made list every load.
  m_customLoadType.reset();
  // The page's grid selects its first category before the page has made its
  // filter, which starts on every load anyway.
  if (page != nullptr && page->loadTypeFilter() != nullptr) {
    // Back to every load, which clears the filter before the columns change.
    page->loadTypeFilter()->setCurrentIndex(0);
    // In "Custom" the load sub-rows come with the "Load Name" column.
    const std::vector<Category> categories = categoriesAndFields();
    // Index 3 exists only when there are at least four categories, so the size check keeps the
    // access to `categories` below within range.
    const bool isCustom = index == customCategory && static_cast<int>(categories.size()) > customCategory;
    if (isCustom) {
      const std::vector<QString>& fields = categories[customCategory].second;
      if (std::find(fields.begin(), fields.end(), QStringLiteral("Load Name")) != fields.end()) {
        page->loadTypeLabel()->setEnabled(true);
        page->loadTypeFilter()->setEnabled(true);
      }
    } else {
      // Outside "Custom" the filter has a use in "Loads" alone, so for index 0 or 2 the label and
      // the box are both disabled.
      const bool enabled = index == loadsCategory;
      page->loadTypeLabel()->setEnabled(enabled);
      page->loadTypeFilter()->setEnabled(enabled);
    }
  }
  VTGridController::onCategorySelected(index);
}

// Works in two ways at once: the object filter hides rows by kind, and m_customLoadType limits
// what the load columns of "Custom" list. A text that is neither the first entry nor a kind's
// label leaves both as they were.
void SpaceTypesGridController::filterChanged(const QString& text) {
  const LoadKind* kind = nullptr;
  if (text != showAllLoads) {
    kind = loadKindLabelled(text);
    if (kind == nullptr) {
      BOOST_ASSERT(false);
      return;
    }
  }
  if (kind == nullptr) {
    setObjectFilter([](const model::ModelObject& /*object*/) { return true; });
  } else {
    // By kind rather than by a list of the loads now shown, so a load added
    // later is filtered too; space types and everything else stay.
    setObjectFilter([kept = kind->loadType](const model::ModelObject& object) {
      // An object that is no load has no kind and passes. With People chosen, a space type and a
      // People load stay, while a Lights load is hidden.
      const LoadKind* objectKind = loadKindOf(object);
      return objectKind == nullptr || objectKind->loadType == kept;
    });
  }
  const std::optional<IddObjectType> shown = kind != nullptr ? std::optional(kind->loadType) : std::nullopt;
  // Two empty optionals compare equal, so asking for every load when no kind was set ends here,
  // with just the object filter set anew.
  if (shown == m_customLoadType) {
    return;
  }
  m_customLoadType = shown;
  // In "Loads" the object filter is enough. In "Custom" the load columns now have other entries,
  // so their cells are made again, and the member must be set before that because the load list
  // reads it.
  if (currentCategoryIndex() == customCategory) {
    rebuildDataSourceCells();
  }
}

// Drops that lead to no model object, or to one that is not a space type, are ignored. The copy is
// made in the grid's own model, so the source may belong to another model and stays where it is.
void SpaceTypesGridController::onItemDropped(const VTItemId& itemId) {
  const auto object = ItemLookups::getModelObject(itemId);
  if (!object || !object->optionalCast<model::SpaceType>()) {
    return;
  }
  // The grid adds the row through the model's notice.
  object->clone(model());
}

// ---- View ---------------------------------------------------------------------------

SpaceTypesGridView::SpaceTypesGridView(bool isIP, const model::Model& model, QWidget* parent)
  : QWidget(parent), m_isIP(isIP) {
  // Qt's parent tree owns what is made here: widgets added to a layout become children of the
  // widget that the layout is installed on, so nothing needs deleting by hand.
  auto* layout = new QVBoxLayout();
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  setLayout(layout);

  const std::vector<model::SpaceType> spaceTypes = model.getConcreteModelObjects<model::SpaceType>();
  // Made without a parent. The grid view below takes it over, and ownGridView depends on that.
  m_gridController =
    new SpaceTypesGridController(isIP, QStringLiteral("Space Types"), model::SpaceType::iddObjectType(), model,
                                 std::vector<model::ModelObject>(spaceTypes.begin(), spaceTypes.end()));
  // Has to come before the grid view is made, which selects its first category while this
  // constructor is still running.
  m_gridController->setCategoriesAndFields();

  // Under this view, where it shows: a move would style all of it again.
  m_gridView = new VTGridView(m_gridController, QStringLiteral("Space Types"), QStringLiteral("Drop\nSpace Type"),
                              false, this);

  auto* filters = new QGridLayout();
  filters->setContentsMargins(7, 4, 0, 8);
  filters->setSpacing(5);
  auto* filterLabel = new QLabel(QStringLiteral("Filter:"));
  filterLabel->setObjectName(QStringLiteral("H2"));
  filters->addWidget(filterLabel, filters->rowCount(), 0, Qt::AlignLeft | Qt::AlignTop);

  auto* loadTypeLayout = new QVBoxLayout();
  m_loadTypeLabel = new QLabel(QStringLiteral("Load Type"));
  m_loadTypeLabel->setObjectName(QStringLiteral("H3"));
  loadTypeLayout->addWidget(m_loadTypeLabel, 0, Qt::AlignLeft | Qt::AlignTop);
  m_loadTypeFilter = new QComboBox();
  m_loadTypeFilter->setFixedWidth(225);
  // Must stay the first entry, because onCategorySelected returns to it by index 0.
  m_loadTypeFilter->addItem(QIcon(), showAllLoads);
  for (const LoadKind& kind : loadKinds()) {
    m_loadTypeFilter->addItem(QIcon(QPixmap(QString::fromLatin1(kind.icon))), QString::fromLatin1(kind.label));
  }
  loadTypeLayout->addWidget(m_loadTypeFilter, 0, Qt::AlignLeft | Qt::AlignTop);
  loadTypeLayout->addStretch(0);
  // Adding the label raised rowCount(), so one less is the label's own row, and the box lands
  // beside it in column 1.
  filters->addLayout(loadTypeLayout, filters->rowCount() - 1, 1);
  // The stretch goes to the row and column just past the last used ones. Being empty, they take up
  // the spare room and keep the filter in the top left corner.
  filters->setRowStretch(filters->rowCount(), 100);
  filters->setColumnStretch(filters->columnCount(), 100);

  // Starts disabled because the first category, "General", has no load sub-rows.
  // onCategorySelected could not see to it, as the filter pointer was still null when it first
  // ran.
  m_loadTypeLabel->setEnabled(false);
  m_loadTypeFilter->setEnabled(false);

  m_gridView->addLayoutToContentLayout(filters);
  m_gridView->addSpacingToContentLayout(7);
  layout->addWidget(m_gridView, 0, Qt::AlignTop);
  layout->addStretch(1);

  // Connected after the box is filled, since adding the first entry to an empty combo box changes
  // its current text and would call filterChanged too early.
  connect(m_loadTypeFilter, &QComboBox::currentTextChanged, m_gridController,
          &SpaceTypesGridController::filterChanged);
  connect(m_gridView, &VTGridView::dropZoneItemClicked, this, &SpaceTypesGridView::dropZoneItemClicked);
  connect(this, &SpaceTypesGridView::selectionCleared, m_gridController, &VTGridController::onSelectionCleared);
  // One signal drives two members of the controller, and Qt calls them in the order in which they
  // are connected here.
  connect(this, &SpaceTypesGridView::toggleUnitsClicked, m_gridController, &VTGridController::toggleUnitsClicked);
  connect(this, &SpaceTypesGridView::toggleUnitsClicked, m_gridController, &VTGridController::onToggleUnits);
}

// What the set holds follows the select column: loads while "Loads" is shown, space types in the
// other categories.
std::set<model::ModelObject> SpaceTypesGridView::selectedObjects() const {
  return m_gridController->selectedObjects();
}

}  // namespace vantora
