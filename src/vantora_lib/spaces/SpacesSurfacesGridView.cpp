/*
 * Builds the grid that edits every space's surfaces in place, with one column for each surface
 * property. The view's constructor adds the filters, creates the controller from the base's list
 * of spaces and then installs the grid. The controller registers column titles first, and
 * addColumn later turns a title into a column by comparing its text. All columns and the selection
 * read one shared data source, so they list the same surfaces in the same order.
 */
#include "SpacesSurfacesGridView.hpp"

#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/Surface.hpp>

namespace vantora {

namespace {

  // One source for every column, so that a row lists its surfaces once.
  const DataSource& surfacesOfSpace() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The lambda captures nothing: it asks the given space for its surfaces each time it
    // runs.
    static const DataSource source(std::function<std::vector<model::ModelObject>(const model::Space&)>(
                                     [](const model::Space& space) {
                                       // Held in a local so that both iterators below come from
                                       // one vector, which two calls to surfaces() would not
                                       // ensure.
                                       const std::vector<model::Surface> list = space.surfaces();
                                       return std::vector<model::ModelObject>(list.begin(), list.end());
                                     }),
                                   true);
    return source;
  }

  // Label function for the combo columns: their choices are strings already, so each is shown
  // unchanged.
  std::string sameText(const std::string& value) {
    return value;
  }

  using Setter = bool (model::Surface::*)(const std::string&);

  // Adapts a member setter to the callable the combo columns take. The member pointer is captured
  // by value, so the result may outlive this call. For example,
  // choiceSetter(&Surface::setSurfaceType) called with a surface and a text runs
  // surface->setSurfaceType(text) and hands back its bool. The surface must not be null, as it is
  // dereferenced unchecked.
  std::function<bool(model::Surface*, std::string)> choiceSetter(Setter setter) {
    return [setter](model::Surface* surface, const std::string& value) { return (surface->*setter)(value); };
  }

}  // namespace

SpacesSurfacesGridController::SpacesSurfacesGridController(bool isIP, const QString& settingsKey,
                                                           IddObjectType iddObjectType, model::Model model,
                                                           std::vector<model::ModelObject> modelObjects)
  : SpacesGridController(isIP, settingsKey, iddObjectType, std::move(model), std::move(modelObjects)) {
  setCategoriesAndFields();
}

// These titles double as the keys that addColumn compares, so a title changed here must be changed
// there too, or addColumn returns false for it.
void SpacesSurfacesGridController::setCategoriesAndFields() {
  addCategoryAndFields({QStringLiteral("General"),
                        {QStringLiteral("Surface Name"), QStringLiteral("Surface Type"), QStringLiteral("Construction"),
                         QStringLiteral("Outside Boundary Condition"),
                         QStringLiteral("Outside Boundary Condition Object"), QStringLiteral("Sun Exposure"),
                         QStringLiteral("Wind Exposure")}});
  addCustomCategory();
}

// Selecting works on the surfaces that the columns list, not on the space that holds them.
std::optional<DataSource> SpacesSurfacesGridController::selectionSource() const {
  return surfacesOfSpace();
}

// Adds the column for one title and returns true; an unknown title adds nothing and returns false.
// The match is exact, including case.
bool SpacesSurfacesGridController::addColumn(const QString& field) {
  using model::Surface;
  const DataSource& source = surfacesOfSpace();
  const std::function<std::string(const std::string&)> text = &sameText;
  if (field == QLatin1String("Surface Name")) {
    // Resetting in this column removes the surface itself from the model, not just its name.
    addNameLineEditColumn<Surface>(
      Heading(field, true, false), false, false, CastNullAdapter<Surface>(&Surface::name),
      CastNullAdapter<Surface>(&Surface::setName),
      {.reset = std::function<void(Surface*)>([](Surface* surface) { surface->remove(); })}, source);
  } else if (field == QLatin1String("Surface Type")) {
    addComboBoxColumn<std::string, Surface>(
      Heading(field), text, &Surface::validSurfaceTypeValues,
      {CastNullAdapter<Surface>(&Surface::surfaceType), choiceSetter(&Surface::setSurfaceType)}, source);
  } else if (field == QLatin1String("Construction")) {
    // The first template argument is what the cell holds, the second is the object behind the row.
    // With isDefaulted passed beside reset, the grid can tell a defaulted construction from one
    // set on the surface.
    addDropZoneColumn<model::ConstructionBase, Surface>(
      Heading(field),
      {CastNullAdapter<Surface>(&Surface::construction),
       CastNullAdapter<Surface>(&Surface::setConstruction),
       {.reset = CastNullAdapter<Surface>(&Surface::resetConstruction),
        .isDefaulted = CastNullAdapter<Surface>(&Surface::isConstructionDefaulted)}},
      source);
  } else if (field == QLatin1String("Outside Boundary Condition")) {
    addComboBoxColumn<std::string, Surface>(
      Heading(field), text, &Surface::validOutsideBoundaryConditionValues,
      {CastNullAdapter<Surface>(&Surface::outsideBoundaryCondition),
       choiceSetter(&Surface::setOutsideBoundaryCondition)},
      source);
  } else if (field == QLatin1String("Outside Boundary Condition Object")) {
    // Both template arguments are Surface, because the cell of one surface holds another one.
    addDropZoneColumn<Surface, Surface>(
      Heading(field, true, false),
      {CastNullAdapter<Surface>(&Surface::adjacentSurface),
       [](Surface* surface, const Surface& other) {
         // The parameter is const, so a local copy gives the setter a surface that is not. The
         // setter's result is returned, which lets a refusal reach the grid.
         Surface adjacent = other;
         return surface->setAdjacentSurface(adjacent);
       },
       {.reset = CastNullAdapter<Surface>(&Surface::resetAdjacentSurface)}},
      source);
  } else if (field == QLatin1String("Sun Exposure")) {
    // Both exposure columns pass reset and isDefaulted, unlike the surface type and boundary
    // condition columns, which pass only a getter and a setter.
    addComboBoxColumn<std::string, Surface>(
      Heading(field), text, &Surface::validSunExposureValues,
      {CastNullAdapter<Surface>(&Surface::sunExposure),
       choiceSetter(&Surface::setSunExposure),
       {.reset = CastNullAdapter<Surface>(&Surface::resetSunExposure),
        .isDefaulted = CastNullAdapter<Surface>(&Surface::isSunExposureDefaulted)}},
      source);
  } else if (field == QLatin1String("Wind Exposure")) {
    addComboBoxColumn<std::string, Surface>(
      Heading(field), text, &Surface::validWindExposureValues,
      {CastNullAdapter<Surface>(&Surface::windExposure),
       choiceSetter(&Surface::setWindExposure),
       {.reset = CastNullAdapter<Surface>(&Surface::resetWindExposure),
        .isDefaulted = CastNullAdapter<Surface>(&Surface::isWindExposureDefaulted)}},
      source);
  } else {
    return false;
  }
  return true;
}

// The controller takes m_spaces, which belongs to the base and so exists by now. It must be
// assigned before installSpacesGrid, which creates the grid view on m_gridController.
SpacesSurfacesGridView::SpacesSurfacesGridView(bool isIP, const model::Model& model, QWidget* parent)
  : SpacesSubtabGridView(isIP, model, parent) {
  addStoryFilter();
  addThermalZoneFilter();
  addSpaceTypeFilter();
  addSurfaceTypeFilter();
  addOutsideBoundaryConditionFilter();
  addSunExposureFilter();
  addWindExposureFilter();
  m_gridController = new SpacesSurfacesGridController(isIP, QStringLiteral("Space"), model::Space::iddObjectType(),
                                                      model, m_spaces);
  installSpacesGrid();
  disableButtons();
}

// Turns off all four item buttons, since this sub-tab offers no adding, copying, removing or
// purging through them.
void SpacesSurfacesGridView::disableButtons() {
  m_itemSelectorButtons->disableAddButton();
  m_itemSelectorButtons->disableCopyButton();
  m_itemSelectorButtons->disableRemoveButton();
  m_itemSelectorButtons->disablePurgeButton();
}

// The base leaves this pure, so it needs a body; selecting a surface enables no button.
void SpacesSurfacesGridView::onSelectItem() {}

// Applied again here so that the buttons remain off after a selection is cleared.
void SpacesSurfacesGridView::onClearSelection() {
  disableButtons();
}

}  // namespace vantora
