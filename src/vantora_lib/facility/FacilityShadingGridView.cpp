/*
 * Shows the shading surface groups that are not of the space type, with the surfaces of each group
 * as sub-rows, and hides surfaces by name, type, tilt and orientation. The controller supplies
 * rows and columns; the view builds the filter bar and keeps one set of hidden handles per filter.
 * When a filter changes, its handler refills its own set through refill(), and filterChanged()
 * passes the union of the four sets to the controller. Since each set is computed from the whole
 * model, the filters can be changed in any order.
 */
#include "FacilityShadingGridView.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/grid/NameOrder.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

#include <algorithm>

namespace vantora {

namespace {

  const QString settingsKey = QStringLiteral("Shading Surface Group");
  // First entry of the type filter and the value that typeFilterChanged takes to mean no filter.
  const QString allEntry = QStringLiteral("All");
  const std::string spaceType = "Space";

  // Both labels are used twice, in addColumns to build the front of the list and in addColumn to
  // recognise the field, so the texts have to be identical.
  const QString groupNameLabel = QStringLiteral("Shading Surface Group Name");
  const QString typeLabel = QStringLiteral("Type");

  std::vector<model::ModelObject> surfacesOf(const model::ShadingSurfaceGroup& group) {
    // The list is held in a local so that both iterators below come from the same vector; the
    // range then converts each surface to a ModelObject.
    const std::vector<model::ShadingSurface> surfaces = group.shadingSurfaces();
    return {surfaces.begin(), surfaces.end()};
  }

  // The group's surfaces, one sub-row each, and an empty sub-row below.
  DataSource surfaceSource() {
    // The columns that show surfaces take this same source, so their sub-rows line up: sub-row i
    // is the same surface in each of them.
    static const DataSource source(
      std::function<std::vector<model::ModelObject>(const model::ShadingSurfaceGroup&)>(&surfacesOf), true);
    return source;
  }

  // Serves as the reset of the surface name column, so resetting that cell removes the whole
  // surface from the model, not just its name.
  void removeSurface(model::ShadingSurface* surface) {
    surface->remove();
  }

}  // namespace

FacilityShadingGridController::FacilityShadingGridController(bool isIP, const QString& settingsKey,
                                                             IddObjectType iddObjectType, const model::Model& model,
                                                             const std::vector<model::ModelObject>& modelObjects)
  : VTGridController(isIP, settingsKey, iddObjectType, model, modelObjects) {
  // The categories are added during construction, so the view can hand the new controller straight
  // to the grid view.
  setCategoriesAndFields();
}

void FacilityShadingGridController::setCategoriesAndFields() {
  // These texts are matched literally in addColumn; a label changed here has to be changed there
  // as well.
  addCategoryAndFields({QStringLiteral("General"),
                        {QStringLiteral("Shading Surface Name"), QStringLiteral("Transmittance Schedule Name"),
                         QStringLiteral("Construction Name")}});
  addCustomCategory();
}

std::vector<model::ModelObject> FacilityShadingGridController::groupsByName(const model::Model& model) {
  std::vector<model::ShadingSurfaceGroup> groups = model.getConcreteModelObjects<model::ShadingSurfaceGroup>();
  // remove_if only moves the groups to keep to the front; erase then cuts off the tail. Groups of
  // type "Space" are dropped, while "Site" and "Building" groups remain.
  groups.erase(std::remove_if(groups.begin(), groups.end(),
                              [](const model::ShadingSurfaceGroup& group) {
                                return group.shadingSurfaceType() == spaceType;
                              }),
               groups.end());
  return modelObjectsByName(std::move(groups));
}

void FacilityShadingGridController::refreshModelObjects() {
  setModelObjects(groupsByName(model()));
}

void FacilityShadingGridController::addColumns(const QString& /*category*/, std::vector<QString>& fields) {
  const std::vector<QString> front = {groupNameLabel, typeLabel, QStringLiteral("All")};
  // A front column ticked into "Custom" is there already.
  fields.erase(std::remove_if(fields.begin(), fields.end(),
                              [&front](const QString& field) {
                                // For example, a Custom list of Type and Construction Name loses
                                // Type here and becomes group name, Type, All, Construction Name,
                                // instead of showing Type twice.
                                return std::find(front.begin(), front.end(), field) != front.end();
                              }),
               fields.end());
  fields.insert(fields.begin(), front.begin(), front.end());
  // The callback answers whether a column was added for the label, which is why addColumn returns
  // false for a text it does not know.
  addColumnsFor(fields, [this](const QString& field) { return addColumn(field); });
}

bool FacilityShadingGridController::addColumn(const QString& field) {
  using model::ShadingSurface;
  using model::ShadingSurfaceGroup;
  if (field == groupNameLabel) {
    // The group name and type columns take no surface source, so they describe the group itself;
    // the columns below that pass surfaceSource() have a cell per surface.
    addParentNameLineEditColumn<ShadingSurfaceGroup>(Heading(field, false, false), false,
                                                     CastNullAdapter<ShadingSurfaceGroup>(&ShadingSurfaceGroup::name),
                                                     CastNullAdapter<ShadingSurfaceGroup>(&ShadingSurfaceGroup::setName));
  } else if (field == typeLabel) {
    // "Space" is not among the choices, in keeping with groupsByName, which leaves such groups out
    // of the grid.
    addComboBoxColumn<std::string, ShadingSurfaceGroup>(
      Heading(field, true, true), [](const std::string& type) { return type; },
      []() { return std::vector<std::string>{"Site", "Building"}; },
      {CastNullAdapter<ShadingSurfaceGroup>(&ShadingSurfaceGroup::shadingSurfaceType),
       CastNullAdapter<ShadingSurfaceGroup>(&ShadingSurfaceGroup::setShadingSurfaceType)});
  } else if (field == QLatin1String("All")) {
    addAllColumn(surfaceSource());
  } else if (field == QLatin1String("Shading Surface Name")) {
    addLoadNameColumn<ShadingSurface>(Heading(field, true, false), CastNullAdapter<ShadingSurface>(&ShadingSurface::name),
                                      CastNullAdapter<ShadingSurface>(&ShadingSurface::setName),
                                      {.reset = std::function<void(ShadingSurface*)>(&removeSurface)},
                                      surfaceSource());
  } else if (field == QLatin1String("Transmittance Schedule Name")) {
    addDropZoneColumn<model::Schedule, ShadingSurface>(
      Heading(field, true, false),
      {CastNullAdapter<ShadingSurface>(&ShadingSurface::transmittanceSchedule),
       CastNullAdapter<ShadingSurface>(&ShadingSurface::setTransmittanceSchedule),
       {.reset = CastNullAdapter<ShadingSurface>(&ShadingSurface::resetTransmittanceSchedule)}},
      surfaceSource());
  } else if (field == QLatin1String("Construction Name")) {
    // Unlike the schedule, a construction can be defaulted, so this column also passes
    // isDefaulted, which lets the cell tell a default from a value set on the surface.
    addDropZoneColumn<model::ConstructionBase, ShadingSurface>(
      Heading(field, true, false),
      {CastNullAdapter<ShadingSurface>(&ShadingSurface::construction),
       CastNullAdapter<ShadingSurface>(&ShadingSurface::setConstruction),
       {.reset = CastNullAdapter<ShadingSurface>(&ShadingSurface::resetConstruction),
        .isDefaulted = CastNullAdapter<ShadingSurface>(&ShadingSurface::isConstructionDefaulted)}},
      surfaceSource());
  } else {
    return false;
  }
  return true;
}

void FacilityShadingGridController::onCategorySelected(int index) {
  VTGridController::onCategorySelected(index);
}

void FacilityShadingGridController::onItemDropped(const VTItemId& /*itemId*/) {}

FacilityShadingGridView::FacilityShadingGridView(bool isIP, const model::Model& model, QWidget* parent)
  : GridViewSubTab(isIP, model, parent) {
  // groupsByName is static, so the first rows can be fetched before the controller exists.
  m_gridController = new FacilityShadingGridController(isIP, settingsKey, model::ShadingSurfaceGroup::iddObjectType(),
                                                       model, FacilityShadingGridController::groupsByName(model));
  m_gridView = new VTGridView(m_gridController, settingsKey, QStringLiteral("Drop Shading\nSurface Group"), false,
                              parent);
  connect(this, &GridViewSubTab::toggleUnitsClicked, m_gridController, &VTGridController::onToggleUnits);
  installGridView(m_gridView);

  // The bar is a local that only assembles the layout. The view keeps pointers to the editors it
  // reads later and is the parent of their validators.
  FacilityFilterBar bar(this);
  m_nameFilter = bar.addTextFilter(QStringLiteral("Shading Surface Name"));
  // A text edit takes effect when editing finishes, not at each key press, so the model's surfaces
  // are not scanned again for every letter.
  connect(m_nameFilter, &QLineEdit::editingFinished, this, &FacilityShadingGridView::nameFilterChanged);
  m_typeFilter = bar.addChoiceFilter(QStringLiteral("Shading Surface Type"),
                                     {allEntry, QStringLiteral("Site"), QStringLiteral("Building")});
  // Connected after the entries were added, so filling the combo box does not run the handler.
  connect(m_typeFilter, &QComboBox::currentTextChanged, this, &FacilityShadingGridView::typeFilterChanged);
  m_tiltFilter = bar.addRangeFilter(QStringLiteral("Degrees Tilt >"), QStringLiteral("Degrees Tilt <"));
  // Both edits of a range share one slot, because a change to either bound means judging the
  // surfaces against the pair again.
  connect(m_tiltFilter.lowerEdit(), &QLineEdit::editingFinished, this, &FacilityShadingGridView::tiltFilterChanged);
  connect(m_tiltFilter.upperEdit(), &QLineEdit::editingFinished, this, &FacilityShadingGridView::tiltFilterChanged);
  m_orientationFilter =
    bar.addRangeFilter(QStringLiteral("Degrees Orientation >"), QStringLiteral("Degrees Orientation <"));
  connect(m_orientationFilter.lowerEdit(), &QLineEdit::editingFinished, this,
          &FacilityShadingGridView::orientationFilterChanged);
  connect(m_orientationFilter.upperEdit(), &QLineEdit::editingFinished, this,
          &FacilityShadingGridView::orientationFilterChanged);
  // Comes after the last filter is added, since install() fixes the stretch beyond the columns in
  // use, and after m_gridView exists to receive the layout.
  bar.install(m_gridView);
  m_filtersLayout = bar.layout();
}

template <typename Rejects>
void FacilityShadingGridView::refill(Hidden& hidden, bool inForce, Rejects rejects) {
  // Clearing first means that a filter no longer in force ends with an empty set and hides
  // nothing. The set holds the handles rejected at this moment; a surface changed afterwards is
  // judged again at the next refill.
  hidden.clear();
  if (inForce) {
    // Each filter judges every surface, so that the filters combine
    // whatever order they were set in.
    for (const model::ShadingSurface& surface : m_model.getConcreteModelObjects<model::ShadingSurface>()) {
      if (rejects(surface)) {
        hidden.insert(surface.handle());
      }
    }
  }
  // Also needed when the filter was just lifted, so that the controller gets a union without its
  // handles.
  filterChanged();
}

void FacilityShadingGridView::nameFilterChanged() {
  const QString text = m_nameFilter->text();
  // A case-insensitive substring test: "ov" keeps "Overhang 1" and hides "Fin 2". Capturing `text`
  // by reference works because refill() finishes with the lambda before it returns.
  refill(m_objectsFilteredByName, !text.isEmpty(), [&text](const model::ShadingSurface& surface) {
    return toQString(surface.nameString()).indexOf(text, 0, Qt::CaseInsensitive) == -1;
  });
}

void FacilityShadingGridView::typeFilterChanged(const QString& /*text*/) {
  const std::string type = toString(m_typeFilter->currentText());
  refill(m_objectsFilteredByType, m_typeFilter->currentText() != allEntry,
         [&type](const model::ShadingSurface& surface) {
           const auto group = surface.shadingSurfaceGroup();
           // A surface without a group has no type to compare, so this filter does not reject it.
           return group && group->shadingSurfaceType() != type;
         });
}

template <typename Angle>
void FacilityShadingGridView::angleFilterChanged(const RangeFilter& filter, Hidden& hidden, Angle angle) {
  // The bounds are typed in degrees and compared in radians. Typing 30 and 60 gives about 0.5236
  // and 1.0472, so a surface at 0.7854 (45 degrees) stays and one at exactly 60 degrees is hidden.
  // The range does not wrap through 0: an orientation above 300 and below 60 matches no surface.
  const RangeFilter::Bounds bounds = filter.bounds("deg", "rad");
  refill(hidden, !bounds.isOpen(),
         [&bounds, &angle](const model::ShadingSurface& surface) { return bounds.isOutside(angle(surface)); });
}

void FacilityShadingGridView::tiltFilterChanged() {
  angleFilterChanged(m_tiltFilter, m_objectsFilteredByTilt,
                     [](const model::ShadingSurface& surface) { return surface.tilt(); });
}

void FacilityShadingGridView::orientationFilterChanged() {
  angleFilterChanged(m_orientationFilter, m_objectsFilteredByOrientation,
                     [](const model::ShadingSurface& surface) { return surface.azimuth(); });
}

void FacilityShadingGridView::filterChanged() {
  // Starts from a copy, so that merging the other sets leaves the name filter's own set as it was.
  Hidden hidden = m_objectsFilteredByName;
  for (const Hidden* part : {&m_objectsFilteredByTilt, &m_objectsFilteredByType, &m_objectsFilteredByOrientation}) {
    hidden.insert(part->begin(), part->end());
  }
  // A surface is shown only if no filter has rejected it. The lambda owns the merged set, so later
  // changes to the four sets have no effect until this method runs again. The sets hold surface
  // handles only, so the groups themselves pass.
  m_gridController->setObjectFilter(
    [hidden = std::move(hidden)](const model::ModelObject& object) { return hidden.count(object.handle()) == 0; });
}

void FacilityShadingGridView::addObject(const IddObjectType& type) {
  // Any other type is ignored; surfaces are not created here.
  if (type == model::ShadingSurfaceGroup::iddObjectType()) {
    // The grid shows it through the model's notice.
    [[maybe_unused]] const model::ShadingSurfaceGroup group(m_model);
  }
}

void FacilityShadingGridView::purgeObjects(const IddObjectType& /*type*/) {
  // Groups of every type are covered, including those of type "Space" that the grid leaves out.
  // Only groups without surfaces go, so this pass leaves no surface without its group.
  for (model::ShadingSurfaceGroup group : m_model.getConcreteModelObjects<model::ShadingSurfaceGroup>()) {
    if (group.shadingSurfaces().empty()) {
      group.remove();
    }
  }
  // The second pass removes surfaces that belong to no group; these could not appear in the grid,
  // whose sub-rows are reached through a group.
  for (model::ShadingSurface surface : m_model.getConcreteModelObjects<model::ShadingSurface>()) {
    if (!surface.shadingSurfaceGroup()) {
      surface.remove();
    }
  }
}

// Copy and Remove are available only while something is selected; onClearSelection takes them
// back.
void FacilityShadingGridView::onSelectItem() {
  m_itemSelectorButtons->enableCopyButton();
  m_itemSelectorButtons->enableRemoveButton();
}

void FacilityShadingGridView::onClearSelection() {
  m_itemSelectorButtons->disableCopyButton();
  m_itemSelectorButtons->disableRemoveButton();
}

}  // namespace vantora
