/*
 * Fills a grid of spaces in which each space carries a list of its shading surfaces. The view adds
 * its filters, creates the controller with the spaces and then installs the grid; the controller
 * registers field names and turns a requested name into a column. The surface columns and the
 * group column read two parallel lists made by the same nested loop, so the values on one sub-row
 * describe one surface. For an object that turns up in the model, belongsToRow follows its links
 * back to decide which space lists it.
 */
#include "SpacesShadingGridView.hpp"

#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/geometry/Space.hpp>

namespace vantora {

namespace {

  using model::ShadingSurface;
  using model::ShadingSurfaceGroup;

  // The one walk both sources map: the space's groups in order, each
  // group's surfaces in order. Entry i of either list is surface i.
  template <typename Entry>
  DataSource walkSource(Entry (*entry)(const ShadingSurfaceGroup&, const ShadingSurface&)) {
    // The function pointer is captured by value because the returned source keeps the lambda after
    // this call ends. With group A holding surfaces 1 and 2 and group B holding surface 3,
    // surfaceOf yields 1, 2, 3 and groupOf yields A, A, B. A group without surfaces adds nothing
    // to either list, which keeps them aligned.
    return DataSource(std::function<std::vector<Entry>(const model::Space&)>([entry](const model::Space& space) {
                        std::vector<Entry> result;
                        for (const ShadingSurfaceGroup& group : space.shadingSurfaceGroups()) {
                          for (const ShadingSurface& surface : group.shadingSurfaces()) {
                            result.push_back(entry(group, surface));
                          }
                        }
                        return result;
                      }),
                      true);
  }

  model::ModelObject surfaceOf(const ShadingSurfaceGroup& /*group*/, const ShadingSurface& surface) {
    return surface;
  }

  // The optional is filled for every surface, and a group repeats once per surface so that this
  // list is as long as the surface list.
  std::optional<model::ModelObject> groupOf(const ShadingSurfaceGroup& group, const ShadingSurface& /*surface*/) {
    return model::ModelObject(group);
  }

  // Built on the first call and then reused, so the columns and the selection refer to one source
  // object. It stores no space: the walk runs on the space passed in.
  const DataSource& surfacesOfSpace() {
    static const DataSource source = walkSource(&surfaceOf);
    return source;
  }

  const DataSource& groupOfEachSurface() {
    static const DataSource source = walkSource(&groupOf);
    return source;
  }

}  // namespace

SpacesShadingGridController::SpacesShadingGridController(bool isIP, const QString& settingsKey,
                                                         IddObjectType iddObjectType, model::Model model,
                                                         std::vector<model::ModelObject> modelObjects)
  : SpacesGridController(isIP, settingsKey, iddObjectType, std::move(model), std::move(modelObjects)) {
  setCategoriesAndFields();
}

// Each name listed here has to match a comparison in addColumn letter for letter, since an
// unmatched name gets false there and no column.
void SpacesShadingGridController::setCategoriesAndFields() {
  addCategoryAndFields({QStringLiteral("General"),
                        {QStringLiteral("Shading Surface Name"), QStringLiteral("Shading Surface Group"),
                         QStringLiteral("Construction"), QStringLiteral("Transmittance Schedule")}});
  addCustomCategory();
}

std::optional<DataSource> SpacesShadingGridController::selectionSource() const {
  return surfacesOfSpace();
}

// No category above lists this name and addColumn has no branch for it, so it is singled out here.
bool SpacesShadingGridController::ignoresField(const QString& field) const {
  return field == QLatin1String("Daylighting Shelf Name");
}

bool SpacesShadingGridController::addColumn(const QString& field) {
  const DataSource& source = surfacesOfSpace();
  if (field == QLatin1String("Shading Surface Name")) {
    addNameLineEditColumn<ShadingSurface>(
      Heading(field, true, false), false, false, CastNullAdapter<ShadingSurface>(&ShadingSurface::name),
      CastNullAdapter<ShadingSurface>(&ShadingSurface::setName), {}, source);
  } else if (field == QLatin1String("Shading Surface Group")) {
    // A group with two surfaces shows its name twice, and a rename on either sub-row goes to the
    // same group.
    addNameLineEditColumn<ShadingSurfaceGroup>(
      Heading(field, true, false), false, false, CastNullAdapter<ShadingSurfaceGroup>(&ShadingSurfaceGroup::name),
      CastNullAdapter<ShadingSurfaceGroup>(&ShadingSurfaceGroup::setName), {}, groupOfEachSurface());
  } else if (field == QLatin1String("Construction")) {
    addDropZoneColumn<model::ConstructionBase, ShadingSurface>(
      Heading(field),
      {CastNullAdapter<ShadingSurface>(&ShadingSurface::construction),
       CastNullAdapter<ShadingSurface>(&ShadingSurface::setConstruction),
       {.reset = CastNullAdapter<ShadingSurface>(&ShadingSurface::resetConstruction),
        .isDefaulted = CastNullAdapter<ShadingSurface>(&ShadingSurface::isConstructionDefaulted)}},
      source);
  } else if (field == QLatin1String("Transmittance Schedule")) {
    // Unlike the construction column, this one supplies a reset but no isDefaulted test.
    addDropZoneColumn<model::Schedule, ShadingSurface>(
      Heading(field),
      {CastNullAdapter<ShadingSurface>(&ShadingSurface::transmittanceSchedule),
       [](ShadingSurface* surface, const model::Schedule& schedule) {
         return surface->setTransmittanceSchedule(schedule);
       },
       {.reset = CastNullAdapter<ShadingSurface>(&ShadingSurface::resetTransmittanceSchedule)}},
      source);
  } else {
    return false;
  }
  return true;
}

bool SpacesShadingGridController::belongsToRow(const model::ModelObject& object,
                                               const model::ModelObject& rowObject) const {
  if (object.handle().isNull()) {
    return false;
  }
  // The path runs from surface to group to space, and either link may be empty. A surface without
  // a group, or in a group that has no space, belongs to no row.
  if (const auto surface = object.optionalCast<ShadingSurface>()) {
    const std::optional<ShadingSurfaceGroup> group = surface->shadingSurfaceGroup();
    const std::optional<model::Space> space = group ? group->space() : std::nullopt;
    return space && model::ModelObject(*space) == rowObject;
  }
  return VTGridController::belongsToRow(object, rowObject);
}

SpacesShadingGridView::SpacesShadingGridView(bool isIP, const model::Model& model, QWidget* parent)
  : SpacesSubtabGridView(isIP, model, parent) {
  addStoryFilter();
  addThermalZoneFilter();
  addSpaceTypeFilter();
  addSpaceNameFilter();
  // The controller is stored in the member before installSpacesGrid, which is passed nothing, and
  // it takes the spaces the base view holds in m_spaces.
  m_gridController =
    new SpacesShadingGridController(isIP, QStringLiteral("Space"), model::Space::iddObjectType(), model, m_spaces);
  installSpacesGrid();
  m_itemSelectorButtons->disableAddButton();
  m_itemSelectorButtons->disablePurgeButton();
}

void SpacesShadingGridView::onSelectItem() {}

void SpacesShadingGridView::onClearSelection() {
  m_itemSelectorButtons->disableAddButton();
  m_itemSelectorButtons->disablePurgeButton();
}

}  // namespace vantora
