/*
 * Shows interior partition surfaces as sub-rows under each space, with columns to edit the
 * surface, its group and its construction. The controller names its fields, and the base class's
 * addColumns passes each label back to addColumn, which ties it to getters and setters and to a
 * data source. Two sources feed the columns, one giving surfaces and one giving their groups, and
 * both must yield the same number of entries in the same order. The view sets up the filters,
 * creates the controller over its spaces and keeps the selector buttons disabled.
 */
#include "SpacesInteriorPartitionsGridView.hpp"

#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurfaceGroup.hpp>
#include <roriruveru/model/geometry/Space.hpp>

#include <algorithm>

namespace vantora {

namespace {

  // These labels both define the category and select the branch in addColumn, so the two places
  // must go on using the same constants.
  const QString surfaceNameField = QStringLiteral("Interior Partition Name");
  const QString groupNameField = QStringLiteral("Interior Partition Group Name");
  const QString constructionField = QStringLiteral("Construction Name");
  const QString convertField = QStringLiteral("Convert to Internal Mass");
  // Not among the "General" fields, but addColumn has a column for it when a field list contains
  // it.
  const QString surfaceAreaField = QStringLiteral("Surface Area");
  const QString shelfField = QStringLiteral("Daylighting Shelf Name");

  // Both sources walk the groups, then their surfaces: sub-row i is the
  // same surface in every column.
  template <typename Entry, typename Make>
  std::vector<Entry> walkSurfaces(const model::Space& space, Make make) {
    // A group with surfaces S1 and S2 followed by one with S3 gives three entries: S1, S2, S3 from
    // the surface source, and first group, first group, second group from the group source. A
    // group without surfaces gives no entry.
    std::vector<Entry> result;
    for (const model::InteriorPartitionSurfaceGroup& group : space.interiorPartitionSurfaceGroups()) {
      for (const model::InteriorPartitionSurface& surface : group.interiorPartitionSurfaces()) {
        result.push_back(make(surface));
      }
    }
    return result;
  }

  const DataSource& surfacesSource() {
    // Built on first use and then shared by the selection column and the surface columns, so they
    // all list the same sub-rows. The explicit std::function type fixes the signature that
    // DataSource receives.
    static const DataSource source(std::function<std::vector<model::ModelObject>(const model::Space&)>(
                                     &SpacesInteriorPartitionsGridController::partitionSurfacesOfSpace),
                                   true);
    return source;
  }

}  // namespace

SpacesInteriorPartitionsGridController::SpacesInteriorPartitionsGridController(
  bool isIP, const QString& settingsKey, IddObjectType iddObjectType, model::Model model,
  std::vector<model::ModelObject> modelObjects)
  : SpacesGridController(isIP, settingsKey, iddObjectType, std::move(model), std::move(modelObjects)) {
  setCategoriesAndFields();
}

void SpacesInteriorPartitionsGridController::setCategoriesAndFields() {
  // The order here is the order of the columns. The base class puts "Space Name" and "All" in
  // front, so the surface name gets index 2 and the conversion check box index 5.
  addCategoryAndFields(
    {QStringLiteral("General"), {surfaceNameField, groupNameField, constructionField, convertField}});
  addCustomCategory();
}

std::vector<model::ModelObject> SpacesInteriorPartitionsGridController::partitionSurfacesOfSpace(
  const model::Space& space) {
  return walkSurfaces<model::ModelObject>(space, [](const model::InteriorPartitionSurface& surface) {
    return model::ModelObject(surface);
  });
}

std::vector<std::optional<model::ModelObject>> SpacesInteriorPartitionsGridController::partitionGroupsOfSpace(
  const model::Space& space) {
  return walkSurfaces<std::optional<model::ModelObject>>(
    space, [](const model::InteriorPartitionSurface& surface) -> std::optional<model::ModelObject> {
      // A surface without a group yields an empty entry instead of being left out; skipping it
      // would shift the later groups onto the wrong surfaces' sub-rows.
      if (auto group = surface.interiorPartitionSurfaceGroup()) {
        return model::ModelObject(*group);
      }
      return std::nullopt;
    });
}

void SpacesInteriorPartitionsGridController::addColumns(const QString& category, std::vector<QString>& fields) {
  // Has to happen before the base class walks the list: addColumn does not know this label and
  // would return false, which trips the base class's assertion.
  std::erase(fields, shelfField);
  SpacesGridController::addColumns(category, fields);
}

bool SpacesInteriorPartitionsGridController::belongsToRow(const model::ModelObject& object,
                                                          const model::ModelObject& rowObject) const {
  if (SpacesGridController::belongsToRow(object, rowObject)) {
    return true;
  }
  // Beyond what the base class accepts, a partition surface belongs to the row when the parent of
  // its group is the row's space. The path is surface, group, parent; if a link is missing, or the
  // row's own object has a null handle, the answer is false.
  const auto surface = object.optionalCast<model::InteriorPartitionSurface>();
  if (!surface || rowObject.handle().isNull()) {
    return false;
  }
  const auto group = surface->interiorPartitionSurfaceGroup();
  const auto space = group ? group->parent() : std::nullopt;
  return space && model::ModelObject(*space) == rowObject;
}

std::optional<DataSource> SpacesInteriorPartitionsGridController::selectionSource() const {
  // Makes the "All" column select the partition surfaces on the sub-rows; the base class's empty
  // source would select the spaces.
  return surfacesSource();
}

// Each branch adds exactly one column and falls through to return true, which is what lets the
// base class keep the label. A new field needs a branch here as well as its label in a category.
bool SpacesInteriorPartitionsGridController::addColumn(const QString& field) {
  using model::InteriorPartitionSurface;
  using model::InteriorPartitionSurfaceGroup;
  const DataSource& source = surfacesSource();
  if (field == surfaceNameField) {
    addNameLineEditColumn<InteriorPartitionSurface>(
      Heading(field, true, false), false, false,
      CastNullAdapter<InteriorPartitionSurface>(&InteriorPartitionSurface::name),
      CastNullAdapter<InteriorPartitionSurface>(&InteriorPartitionSurface::setName), {}, source);
  } else if (field == groupNameField) {
    // Uses the group source, since this column edits the group and not the surface. A group with
    // three surfaces shows its name on three sub-rows, and an edit on one of them renames the one
    // group they share.
    addNameLineEditColumn<InteriorPartitionSurfaceGroup>(
      Heading(field, true, false), false, false,
      CastNullAdapter<InteriorPartitionSurfaceGroup>(&InteriorPartitionSurfaceGroup::name),
      CastNullAdapter<InteriorPartitionSurfaceGroup>(&InteriorPartitionSurfaceGroup::setName), {},
      DataSource(std::function<std::vector<std::optional<model::ModelObject>>(const model::Space&)>(
                   &SpacesInteriorPartitionsGridController::partitionGroupsOfSpace),
                 true));
  } else if (field == constructionField) {
    // Besides the getter and setter, this column is given a reset and a test for the default, so a
    // construction the surface does not set itself can be told from one that it does.
    addDropZoneColumn<model::ConstructionBase, InteriorPartitionSurface>(
      Heading(field, true, false),
      {CastNullAdapter<InteriorPartitionSurface>(&InteriorPartitionSurface::construction),
       CastNullAdapter<InteriorPartitionSurface>(&InteriorPartitionSurface::setConstruction),
       {.reset = CastNullAdapter<InteriorPartitionSurface>(&InteriorPartitionSurface::resetConstruction),
        .isDefaulted = CastNullAdapter<InteriorPartitionSurface>(&InteriorPartitionSurface::isConstructionDefaulted)}},
      source);
  } else if (field == convertField) {
    addCheckBoxColumn<InteriorPartitionSurface>(
      Heading(field), "Check to enable convert to InternalMass.",
      {CastNullAdapter<InteriorPartitionSurface>(&InteriorPartitionSurface::converttoInternalMass),
       CastNullAdapter<InteriorPartitionSurface>(&InteriorPartitionSurface::setConverttoInternalMass)},
      source);
  } else if (field == surfaceAreaField) {
    addValueEditColumn<double, InteriorPartitionSurface>(
      Heading(field),
      {CastNullAdapter<InteriorPartitionSurface>(&InteriorPartitionSurface::surfaceArea),
       CastNullAdapter<InteriorPartitionSurface>(&InteriorPartitionSurface::setSurfaceArea)},
      source);
  } else {
    // Nothing has been added at this point, so the base class must drop the label to keep headers
    // over their columns.
    return false;
  }
  return true;
}

SpacesInteriorPartitionsGridView::SpacesInteriorPartitionsGridView(bool isIP, const model::Model& model,
                                                                   QWidget* parent)
  : SpacesSubtabGridView(isIP, model, parent) {
  addStoryFilter();
  addThermalZoneFilter();
  addSpaceTypeFilter();
  addInteriorPartitionGroupFilter();
  // Created before installSpacesGrid, which takes no argument and so depends on members set up by
  // then. The rows start as m_spaces, inherited from the base view.
  m_gridController = new SpacesInteriorPartitionsGridController(isIP, QStringLiteral("Space"),
                                                                model::Space::iddObjectType(), model, m_spaces);
  installSpacesGrid();
  disableButtons();
}

void SpacesInteriorPartitionsGridView::disableButtons() {
  // Called at the end of construction and again whenever the selection is cleared, so the four
  // buttons return to the disabled state.
  m_itemSelectorButtons->disableAddButton();
  m_itemSelectorButtons->disableCopyButton();
  m_itemSelectorButtons->disableRemoveButton();
  m_itemSelectorButtons->disablePurgeButton();
}

// Left empty on purpose of the rule above: selecting a surface must not enable a button.
void SpacesInteriorPartitionsGridView::onSelectItem() {}

void SpacesInteriorPartitionsGridView::onClearSelection() {
  disableButtons();
}

}  // namespace vantora
