/*
 * Shows a model's building stories as rows of a grid and lets the user edit, filter, add and purge
 * them. The controller supplies the rows and turns each field name into a column bound to a
 * BuildingStory getter and setter, while the view builds the controller, the grid and the filter
 * bar and connects them. Filtering goes one way: an edited bound or a unit change leads to a fresh
 * predicate, which the view hands to the controller. Adding and purging act on the model itself,
 * not on the rows.
 */
#include "FacilityStoriesGridView.hpp"

#include <shared_gui_components/grid/NameOrder.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/model/geometry/RenderingColor.hpp>
#include <roriruveru/model/geometry/Space.hpp>

#include <QGridLayout>
#include <QLineEdit>

#include <unordered_set>

namespace vantora {

namespace {

  // Given to both the controller and the grid view, which must agree on it. Inside the
  // controller's constructor the parameter of the same name hides this one.
  const QString settingsKey = QStringLiteral("Building Stories");
  // These two names serve the length columns and the Z filter alike. If they differed between the
  // two, a bound would be read in another unit than the column displays.
  const std::string modelUnits = "m";
  const std::string ipUnits = "ft";

}  // namespace

FacilityStoriesGridController::FacilityStoriesGridController(bool isIP, const QString& settingsKey,
                                                             IddObjectType iddObjectType, const model::Model& model,
                                                             const std::vector<model::ModelObject>& modelObjects)
  : VTGridController(isIP, settingsKey, iddObjectType, model, modelObjects) {
  setCategoriesAndFields();
}

// Each field listed here needs a branch with exactly the same text in addColumn; a name without
// one makes addColumn return false.
void FacilityStoriesGridController::setCategoriesAndFields() {
  addCategoryAndFields({QStringLiteral("General"),
                        {QStringLiteral("Group Rendering Name"), QStringLiteral("Nominal Z Coordinate"),
                         QStringLiteral("Nominal Floor to Floor Height"),
                         QStringLiteral("Nominal Floor to Ceiling Height"),
                         QStringLiteral("Default Construction Set Name"), QStringLiteral("Default Schedule Set Name")}});
  addCustomCategory();
}

std::vector<model::ModelObject> FacilityStoriesGridController::storiesByName(const model::Model& model) {
  return modelObjectsByName(model.getConcreteModelObjects<model::BuildingStory>());
}

void FacilityStoriesGridController::refreshModelObjects() {
  setModelObjects(storiesByName(model()));
}

void FacilityStoriesGridController::addColumns(const QString& /*category*/, std::vector<QString>& fields) {
  // Every category gets these two columns in front of its own fields. The caller's vector is
  // changed, so the fields must arrive without them or they would appear twice.
  fields.insert(fields.begin(), {QStringLiteral("Story Name"), QStringLiteral("All")});
  addColumnsFor(fields, [this](const QString& field) { return addColumn(field); });
}

// Builds the column for one field name and returns false when the name is unknown, leaving the
// response to addColumnsFor. The adapters let the grid call the BuildingStory members through its
// own generic column types.
bool FacilityStoriesGridController::addColumn(const QString& field) {
  using model::BuildingStory;
  const QString m = QString::fromStdString(modelUnits);
  const QString ft = QString::fromStdString(ipUnits);
  if (field == QLatin1String("Story Name")) {
    addParentNameLineEditColumn<BuildingStory>(Heading(field, false, false), false,
                                               CastNullAdapter<BuildingStory>(&BuildingStory::name),
                                               CastNullAdapter<BuildingStory>(&BuildingStory::setName));
  } else if (field == QLatin1String("All")) {
    addAllColumn();
  } else if (field == QLatin1String("Group Rendering Name")) {
    addRenderingColorColumn<model::RenderingColor, BuildingStory>(
      Heading(field, true, false), {CastNullAdapter<BuildingStory>(&BuildingStory::renderingColor),
                                    CastNullAdapter<BuildingStory>(&BuildingStory::setRenderingColor)});
  } else if (field == QLatin1String("Nominal Z Coordinate")) {
    addQuantityEditColumn<BuildingStory>(
      Heading(field), m, m, ft, isIP(),
      {NullAdapter(&BuildingStory::nominalZCoordinate), NullAdapter(&BuildingStory::setNominalZCoordinate)});
  } else if (field == QLatin1String("Nominal Floor to Floor Height")) {
    addQuantityEditColumn<BuildingStory>(Heading(field), m, m, ft, isIP(),
                                         {NullAdapter(&BuildingStory::nominalFloortoFloorHeight),
                                          NullAdapter(&BuildingStory::setNominalFloortoFloorHeight)});
  } else if (field == QLatin1String("Nominal Floor to Ceiling Height")) {
    addQuantityEditColumn<BuildingStory>(Heading(field), m, m, ft, isIP(),
                                         {NullAdapter(&BuildingStory::nominalFloortoCeilingHeight),
                                          NullAdapter(&BuildingStory::setNominalFloortoCeilingHeight)});
  } else if (field == QLatin1String("Default Construction Set Name")) {
    // The drop zone takes a reset function beside the getter and setter, because emptying the cell
    // is a separate call on the story and not a set with no value. The schedule set column below
    // follows the same pattern.
    addDropZoneColumn<model::DefaultConstructionSet, BuildingStory>(
      Heading(field), {CastNullAdapter<BuildingStory>(&BuildingStory::defaultConstructionSet),
                       CastNullAdapter<BuildingStory>(&BuildingStory::setDefaultConstructionSet),
                       {.reset = CastNullAdapter<BuildingStory>(&BuildingStory::resetDefaultConstructionSet)}});
  } else if (field == QLatin1String("Default Schedule Set Name")) {
    addDropZoneColumn<model::DefaultScheduleSet, BuildingStory>(
      Heading(field), {CastNullAdapter<BuildingStory>(&BuildingStory::defaultScheduleSet),
                       CastNullAdapter<BuildingStory>(&BuildingStory::setDefaultScheduleSet),
                       {.reset = CastNullAdapter<BuildingStory>(&BuildingStory::resetDefaultScheduleSet)}});
  } else {
    return false;
  }
  return true;
}

void FacilityStoriesGridController::onCategorySelected(int index) {
  VTGridController::onCategorySelected(index);
}

void FacilityStoriesGridController::onItemDropped(const VTItemId& /*itemId*/) {}

FacilityStoriesGridView::FacilityStoriesGridView(bool isIP, const model::Model& model, QWidget* parent)
  : GridViewSubTab(isIP, model, parent) {
  // The controller comes first because the grid view is constructed around it, and the filter bar
  // comes last because it is installed into that grid view.
  m_gridController = new FacilityStoriesGridController(isIP, settingsKey, model::BuildingStory::iddObjectType(),
                                                       model, FacilityStoriesGridController::storiesByName(model));
  m_gridView = new VTGridView(m_gridController, settingsKey, QStringLiteral("Drop\nStory"), false, parent);
  connect(this, &GridViewSubTab::toggleUnitsClicked, m_gridController, &VTGridController::onToggleUnits);
  installGridView(m_gridView);

  FacilityFilterBar bar(this);
  m_zFilter = bar.addRangeFilter(QStringLiteral("Nominal Z Coordinate >"), QStringLiteral("Nominal Z Coordinate <"));
  connect(m_zFilter.lowerEdit(), &QLineEdit::editingFinished, this, &FacilityStoriesGridView::greaterThanFilterChanged);
  connect(m_zFilter.upperEdit(), &QLineEdit::editingFinished, this, &FacilityStoriesGridView::lessThanFilterChanged);
  bar.install(m_gridView);
  m_filtersLayout = bar.layout();

  // After the base has stored the new flag.
  connect(this, &GridViewSubTab::toggleUnitsClicked, this, &FacilityStoriesGridView::onUnitsToggled);
  // Nothing is selected at the start, so removal stays off until onSelectItem turns it on.
  m_itemSelectorButtons->disableRemoveButton();
}

// A change to either bound reads both again, so this slot and the next one share a single rebuild.
void FacilityStoriesGridView::greaterThanFilterChanged() {
  filterChanged();
}

void FacilityStoriesGridView::lessThanFilterChanged() {
  filterChanged();
}

void FacilityStoriesGridView::onUnitsToggled(bool /*displayIP*/) {
  // Before the first edit of a bound no predicate has been set, so a unit change has nothing to
  // recompute. Afterwards the typed number keeps its digits but changes its meaning: 10 read as
  // feet becomes 10 read as metres.
  if (m_filterInstalled) {
    filterChanged();
  }
}

// Converts the typed bounds to metres, the unit in which the stories hold their Z coordinate, and
// installs a predicate that returns true for rows to keep. With feet shown, a lower bound of 10
// becomes 3.048 m: a story at 3 m is turned away and one at 4 m stays.
void FacilityStoriesGridView::filterChanged() {
  const RangeFilter::Bounds bounds = m_zFilter.bounds(isIP() ? ipUnits : modelUnits, modelUnits);
  m_filterInstalled = true;
  // The bounds are captured by value, so the predicate works on a snapshot and does not follow the
  // line edits. Later edits take effect only through another call of filterChanged.
  m_gridController->setObjectFilter([bounds](const model::ModelObject& object) {
    // A removed story's row is locked already: nothing to ask of it.
    if (bounds.isOpen() || object.handle().isNull()) {
      return true;
    }
    const auto story = object.optionalCast<model::BuildingStory>();
    if (!story) {
      return true;
    }
    const std::optional<double> z = story->nominalZCoordinate();
    // A story with no Z coordinate stays visible whatever the bounds are, so that it can still be
    // found and given one.
    return !z || !bounds.isOutside(*z);
  });
}

void FacilityStoriesGridView::addObject(const IddObjectType& type) {
  if (type == model::BuildingStory::iddObjectType()) {
    // The grid shows it through the model's notice.
    [[maybe_unused]] const model::BuildingStory story(m_model);
  }
}

// Gathers the handles of the stories in use, then removes the others. With stories A, B and C and
// three spaces on A, A and C, the set holds A and C and only B goes. In a model without spaces, or
// whose spaces name no story, the set is empty and every story is removed.
void FacilityStoriesGridView::purgeObjects(const IddObjectType& /*type*/) {
  // One pass over the spaces, rather than one per story.
  std::unordered_set<UUID> used;
  for (const model::Space& space : m_model.getConcreteModelObjects<model::Space>()) {
    if (const auto story = space.buildingStory()) {
      used.insert(story->handle());
    }
  }
  for (model::BuildingStory story : m_model.getConcreteModelObjects<model::BuildingStory>()) {
    if (used.count(story.handle()) == 0) {
      story.remove();
    }
  }
}

void FacilityStoriesGridView::onSelectItem() {
  m_itemSelectorButtons->enableRemoveButton();
}

void FacilityStoriesGridView::onClearSelection() {
  m_itemSelectorButtons->disableRemoveButton();
}

}  // namespace vantora
