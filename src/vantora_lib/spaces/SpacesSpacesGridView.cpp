/*
 * Lets the user edit properties of each space and manage the infiltration objects listed under it.
 * The controller offers two built-in categories, and addColumn maps each of their field names to a
 * column bound to getters and setters of the space. Single-value fields act on the space itself,
 * while the two infiltration fields share one template that lists objects and ends with a drop
 * target. A drop there goes through a static function to attachDroppedInfiltration, whose answer
 * is passed back. The view creates the controller, installs the grid and ties the remove button to
 * the selection.
 */
#include "SpacesSpacesGridView.hpp"

#include <vantora_lib/loads/InfiltrationDrop.hpp>

#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/model/loads/OutdoorAirDesign.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationEffectiveLeakageArea.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <boost/assert.hpp>

namespace vantora {

namespace {

  // Serves as the reset action of an infiltration column, so resetting an entry removes the whole
  // object instead of restoring one of its values.
  template <typename T>
  void removeInfiltrationObject(T* object) {
    object->remove();
  }

  // Serves as the isDefaulted test: an object linked to a space type counts as the type's setting,
  // not as one made for the space.
  template <typename T>
  bool infiltrationFromSpaceType(T* object) {
    return object->spaceType().has_value();
  }

}  // namespace

SpacesSpacesGridController::SpacesSpacesGridController(bool isIP, const QString& settingsKey,
                                                       IddObjectType iddObjectType, model::Model model,
                                                       std::vector<model::ModelObject> modelObjects)
  : SpacesGridController(isIP, settingsKey, iddObjectType, std::move(model), std::move(modelObjects)) {
  setCategoriesAndFields();
}

// The strings are the keys addColumn compares against, so renaming a field means changing both
// places; otherwise addColumn returns false for it. The custom category is added after the two
// built-in ones.
void SpacesSpacesGridController::setCategoriesAndFields() {
  addCategoryAndFields({QStringLiteral("General"),
                        {QStringLiteral("Story"), QStringLiteral("Thermal Zone"), QStringLiteral("Space Type"),
                         QStringLiteral("Default Construction Set"), QStringLiteral("Default Schedule Set"),
                         QStringLiteral("Part of Total Floor Area")}});
  addCategoryAndFields({QStringLiteral("Airflow"),
                        {QStringLiteral("Design Specification Outdoor Air Object Name"),
                         QStringLiteral("Space Infiltration Design Flow Rates"),
                         QStringLiteral("Space Infiltration Effective Leakage Areas")}});
  addCustomCategory();
}

void SpacesSpacesGridController::onCategorySelected(int index) {
  VTGridController::onCategorySelected(index);
}

// The space must not be null, as it is dereferenced without a test. The setter passed along tells
// the shared helper to link the object to a space; the result says whether the drop was taken.
bool SpacesSpacesGridController::dropDesignFlowRateOnSpace(model::Space* space,
                                                           model::SpaceInfiltrationDesignFlowRate dropped) {
  return attachDroppedInfiltration(*space, dropped, &model::SpaceItem::setSpace);
}

bool SpacesSpacesGridController::dropLeakageAreaOnSpace(model::Space* space,
                                                        model::SpaceInfiltrationEffectiveLeakageArea dropped) {
  return attachDroppedInfiltration(*space, dropped, &model::SpaceItem::setSpace);
}

// Returns true once a column has been added and false for a name it does not know. Branches
// without a reset or isDefaulted entry leave that action out for the column.
bool SpacesSpacesGridController::addColumn(const QString& field) {
  using model::Space;
  // Capturing the field by reference is enough because the lambda is called only while addColumn
  // runs.
  const auto heading = [&field]() { return Heading(field, true, true); };
  if (field == QLatin1String("Story")) {
    addDropZoneColumn<model::BuildingStory, Space>(
      heading(),
      {CastNullAdapter<Space>(&Space::buildingStory),
       CastNullAdapter<Space>(&Space::setBuildingStory),
       {.reset = CastNullAdapter<Space>(&Space::resetBuildingStory)}});
  } else if (field == QLatin1String("Thermal Zone")) {
    addDropZoneColumn<model::ThermalZone, Space>(
      heading(),
      {CastNullAdapter<Space>(&Space::thermalZone),
       [](Space* space, const model::ThermalZone& zone) {
         // The zone arrives as a const reference, so the setter is given a local, non-const copy.
         model::ThermalZone copy = zone;
         return space->setThermalZone(copy);
       },
       {.reset = CastNullAdapter<Space>(&Space::resetThermalZone)}});
  } else if (field == QLatin1String("Space Type")) {
    // Space type and outdoor air are the single-value columns that also supply isDefaulted, so a
    // value the space did not set itself can be told from its own.
    addDropZoneColumn<model::SpaceType, Space>(
      heading(),
      {CastNullAdapter<Space>(&Space::spaceType),
       CastNullAdapter<Space>(&Space::setSpaceType),
       {.reset = CastNullAdapter<Space>(&Space::resetSpaceType),
        .isDefaulted = CastNullAdapter<Space>(&Space::isSpaceTypeDefaulted)}});
  } else if (field == QLatin1String("Default Construction Set")) {
    addDropZoneColumn<model::DefaultConstructionSet, Space>(
      heading(),
      {CastNullAdapter<Space>(&Space::defaultConstructionSet),
       CastNullAdapter<Space>(&Space::setDefaultConstructionSet),
       {.reset = CastNullAdapter<Space>(&Space::resetDefaultConstructionSet)}});
  } else if (field == QLatin1String("Default Schedule Set")) {
    addDropZoneColumn<model::DefaultScheduleSet, Space>(
      heading(),
      {CastNullAdapter<Space>(&Space::defaultScheduleSet),
       CastNullAdapter<Space>(&Space::setDefaultScheduleSet),
       {.reset = CastNullAdapter<Space>(&Space::resetDefaultScheduleSet)}});
  } else if (field == QLatin1String("Part of Total Floor Area")) {
    // A yes-or-no value with just a getter and a setter: there is no reset to offer.
    addCheckBoxColumn<Space>(
      heading(), "Check to enable part of total floor area.",
      {CastNullAdapter<Space>(&Space::partofTotalFloorArea), CastNullAdapter<Space>(&Space::setPartofTotalFloorArea)});
  } else if (field == QLatin1String("Design Specification Outdoor Air Object Name")) {
    addDropZoneColumn<model::DesignSpecificationOutdoorAir, Space>(
      heading(),
      {CastNullAdapter<Space>(&Space::designSpecificationOutdoorAir),
       CastNullAdapter<Space>(&Space::setDesignSpecificationOutdoorAir),
       {.reset = CastNullAdapter<Space>(&Space::resetDesignSpecificationOutdoorAir),
        .isDefaulted = CastNullAdapter<Space>(&Space::isDesignSpecificationOutdoorAirDefaulted)}});
  } else if (field == QLatin1String("Space Infiltration Design Flow Rates")) {
    // The column type, the list function and the drop function must all name the same infiltration
    // class, because the template uses one T for the three of them.
    addInfiltrationColumn<model::SpaceInfiltrationDesignFlowRate>(
      field, [](const Space& space) { return space.spaceInfiltrationDesignFlowRates(); },
      &SpacesSpacesGridController::dropDesignFlowRateOnSpace);
  } else if (field == QLatin1String("Space Infiltration Effective Leakage Areas")) {
    addInfiltrationColumn<model::SpaceInfiltrationEffectiveLeakageArea>(
      field, [](const Space& space) { return space.spaceInfiltrationEffectiveLeakageAreas(); },
      &SpacesSpacesGridController::dropLeakageAreaOnSpace);
  } else {
    return false;
  }
  return true;
}

// The list parameter is a free type so that each caller can pass its own lambda, while the drop
// function is a plain pointer whose second parameter fixes the class it accepts. Both are captured
// by value below, since the column keeps them after this call returns.
template <typename T, typename List>
void SpacesSpacesGridController::addInfiltrationColumn(const QString& field, List list,
                                                       bool (*drop)(model::Space*, T)) {
  // An empty drop target bound to the space after its infiltration objects.
  QSharedPointer<BaseConcept> trailing(new DropZoneConceptImpl<T, model::Space>(
    Heading(field, true, true), {}, [drop](model::Space* space, const T& dropped) { return drop(space, dropped); }));
  const std::function<std::vector<model::ModelObject>(const model::Space&)> source =
    [list](const model::Space& space) {
      // The result is held in a named vector so that begin and end belong to the same container;
      // calling list twice would pair iterators of two temporaries. The copy then turns each T
      // into a ModelObject. A space with objects A and B gives A, B, followed by the drop target;
      // a space with none shows just the target.
      const std::vector<T> objects = list(space);
      return std::vector<model::ModelObject>(objects.begin(), objects.end());
    };
  // Names are edited on the infiltration object itself, not on the space. The trailing target
  // travels inside the data source, so it is tied to this column's list.
  addNameLineEditColumn<T>(
    Heading(field, true, true), true, false, CastNullAdapter<T>(&T::name), CastNullAdapter<T>(&T::setName),
    {.reset = std::function<void(T*)>(&removeInfiltrationObject<T>),
     .isDefaulted = std::function<bool(T*)>(&infiltrationFromSpaceType<T>)},
    DataSource(source, false, trailing));
}

SpacesSpacesGridView::SpacesSpacesGridView(bool isIP, const model::Model& model, QWidget* parent)
  : SpacesSubtabGridView(isIP, model, parent) {
  addStoryFilter();
  addThermalZoneFilter();
  addSpaceTypeFilter();
  // The controller has to exist before the grid is installed, and the button is set last. Nothing
  // is selected at this point, so remove starts out disabled.
  m_gridController = new SpacesSpacesGridController(isIP, QStringLiteral("Space"), model::Space::iddObjectType(),
                                                    model, m_spaces);
  installSpacesGrid();
  m_itemSelectorButtons->disableRemoveButton();
}

// Together with onClearSelection this keeps the remove button usable only while something is
// selected; the other buttons are left as they are.
void SpacesSpacesGridView::onSelectItem() {
  m_itemSelectorButtons->enableRemoveButton();
}

void SpacesSpacesGridView::onClearSelection() {
  m_itemSelectorButtons->disableRemoveButton();
}

}  // namespace vantora
