/*
 * Builds a grid that lists subsurfaces under their spaces: a controller turns field names into
 * editable columns, and a view sets it below a row of filters. The controller registers its field
 * names on construction; addColumn later takes one such name and offers it to one builder after
 * another until one returns true. Columns read through five shared sources that walk a space in
 * the same order, so a place in one source matches the same place in the others. Changing which
 * shading control or frame a subsurface uses rebuilds its rows, because neighbouring columns edit
 * that referenced object. The view must add its filters and create the controller before it
 * installs the grid.
 */
#include "SpacesSubsurfacesGridView.hpp"

#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/geometry/DaylightingDeviceShelf.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/geometry/ShadingControl.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/WindowPropertyFrameAndDivider.hpp>

#include <array>

namespace vantora {

namespace {

  using model::DaylightingDeviceShelf;
  using model::ShadingControl;
  using model::SubSurface;
  using FrameAndDivider = model::WindowPropertyFrameAndDivider;

  // The one walk every source maps: the space's surfaces in order, each
  // surface's subsurfaces in order. Sub-row i is one subsurface in every column.
  std::vector<SubSurface> subSurfacesOf(const model::Space& space) {
    std::vector<SubSurface> result;
    for (const model::Surface& surface : space.surfaces()) {
      // Kept in a named list so that begin and end come from one vector; two calls to
      // subSurfaces() could return two different temporaries.
      const std::vector<SubSurface> subSurfaces = surface.subSurfaces();
      result.insert(result.end(), subSurfaces.begin(), subSurfaces.end());
    }
    return result;
  }

  // Turns a function on one subsurface into a source for a whole space. Entry is deduced from the
  // function: a plain object for itself, an optional for the others. With three windows of which
  // the second has no shelf, the shelf source gives shelf, empty, shelf.
  template <typename Entry>
  DataSource walkSource(Entry (*entry)(const SubSurface&)) {
    // The lambda captures only the function pointer, by value, so the source stays usable after
    // this call and holds no data of a model.
    return DataSource(std::function<std::vector<Entry>(const model::Space&)>([entry](const model::Space& space) {
                        const std::vector<SubSurface> subSurfaces = subSurfacesOf(space);
                        std::vector<Entry> result;
                        result.reserve(subSurfaces.size());
                        for (const SubSurface& subSurface : subSurfaces) {
                          // Empty entries are pushed too. Leaving them out would move later
                          // entries up, and a shelf would then stand beside the wrong subsurface.
                          result.push_back(entry(subSurface));
                        }
                        return result;
                      }),
                      true);
  }

  // Widens an optional of a concrete type to an optional ModelObject, so that sources of different
  // types share one entry type. Empty stays empty.
  template <typename T>
  std::optional<model::ModelObject> asObject(const std::optional<T>& object) {
    return object ? std::optional<model::ModelObject>(*object) : std::nullopt;
  }

  // Not optional, unlike the functions below: the subsurface being walked is there by definition.
  model::ModelObject itself(const SubSurface& subSurface) {
    return subSurface;
  }
  // Asks the subsurface for its surface again, although the walk came from there, so that it has
  // the same signature as the other entry functions. A surface with two windows is listed twice,
  // once for each sub-row.
  std::optional<model::ModelObject> parentSurface(const SubSurface& subSurface) {
    return asObject(subSurface.surface());
  }
  // Several sub-rows can give the same control, since a control takes in subsurfaces through
  // addSubSurface.
  std::optional<model::ModelObject> shadingControl(const SubSurface& subSurface) {
    return asObject(subSurface.shadingControl());
  }
  std::optional<model::ModelObject> frameAndDivider(const SubSurface& subSurface) {
    return asObject(subSurface.windowPropertyFrameAndDivider());
  }
  std::optional<model::ModelObject> shelf(const SubSurface& subSurface) {
    return asObject(subSurface.daylightingDeviceShelf());
  }

  // Shared, so the columns of a row that list the same entries read them once.
  struct Sources
  {
    // The source without empty places. Columns that assign or clear a control or a frame use it,
    // because a subsurface that has none still needs a cell to drop one on.
    DataSource subSurfaces = walkSource(&itself);
    DataSource parentSurfaces = walkSource(&parentSurface);
    DataSource shadingControls = walkSource(&shadingControl);
    DataSource frameAndDividers = walkSource(&frameAndDivider);
    DataSource shelves = walkSource(&shelf);
  };

  // Built on the first call and kept until the program ends, so the references the builders take
  // stay valid. One instance can serve every controller, as its walks are handed the space each
  // time.
  const Sources& sources() {
    static const Sources shared;
    return shared;
  }

  // Display conversion for combo boxes whose choices are already text.
  std::string sameText(const std::string& value) {
    return value;
  }

  // The 24 values of a frame and divider: label and the four members of its field.
  template <typename V>
  struct FrameValue
  {
    // Serves as column heading and as lookup key, so it has to be unique across both tables:
    // findFrameValue stops at the first match.
    const char* label;
    // Pointers to members, not yet bound to an object. The setter has to take exactly V, which is
    // why whole numbers have a table of their own.
    V (FrameAndDivider::*get)() const;
    bool (FrameAndDivider::*set)(V);
    void (FrameAndDivider::*reset)();
    bool (FrameAndDivider::*isDefaulted)() const;
  };

// The name is passed in two spellings because the preprocessor cannot change case. FrameWidth and
// frameWidth give frameWidth, setFrameWidth, resetFrameWidth and isFrameWidthDefaulted.
#define FRAME_VALUE(label, Stem, stem)                                                                       \
  {                                                                                                          \
    label, &FrameAndDivider::stem, &FrameAndDivider::set##Stem, &FrameAndDivider::reset##Stem,               \
      &FrameAndDivider::is##Stem##Defaulted                                                                  \
  }

  // The order matters: setCategoriesAndFields splits this table by position, with entries 0 to 7
  // for the frame and entry 8 for the divider width. An entry inserted before that point moves the
  // split. The size must match the list as well, since a larger one would leave entries with a
  // null label at the end.
  const std::array<FrameValue<double>, 22> frameDoubles = {{
    FRAME_VALUE("Frame Width", FrameWidth, frameWidth),
    FRAME_VALUE("Frame Outside Projection", FrameOutsideProjection, frameOutsideProjection),
    FRAME_VALUE("Frame Inside Projection", FrameInsideProjection, frameInsideProjection),
    FRAME_VALUE("Frame Conductance", FrameConductance, frameConductance),
    FRAME_VALUE("Frame - Edge Glass Conductance to Center - Of - Glass Conductance",
                RatioOfFrameEdgeGlassConductanceToCenterOfGlassConductance,
                ratioOfFrameEdgeGlassConductanceToCenterOfGlassConductance),
    FRAME_VALUE("Frame Solar Absorptance", FrameSolarAbsorptance, frameSolarAbsorptance),
    FRAME_VALUE("Frame Visible Absorptance", FrameVisibleAbsorptance, frameVisibleAbsorptance),
    FRAME_VALUE("Frame Thermal Hemispherical Emissivity", FrameThermalHemisphericalEmissivity,
                frameThermalHemisphericalEmissivity),
    FRAME_VALUE("Divider Width", DividerWidth, dividerWidth),
    FRAME_VALUE("Divider Outside Projection", DividerOutsideProjection, dividerOutsideProjection),
    FRAME_VALUE("Divider Inside Projection", DividerInsideProjection, dividerInsideProjection),
    FRAME_VALUE("Divider Conductance", DividerConductance, dividerConductance),
    FRAME_VALUE("Ratio of Divider - Edge Glass Conductance to Center - Of - Glass Conductance",
                RatioOfDividerEdgeGlassConductanceToCenterOfGlassConductance,
                ratioOfDividerEdgeGlassConductanceToCenterOfGlassConductance),
    FRAME_VALUE("Divider Solar Absorptance", DividerSolarAbsorptance, dividerSolarAbsorptance),
    FRAME_VALUE("Divider Visible Absorptance", DividerVisibleAbsorptance, dividerVisibleAbsorptance),
    FRAME_VALUE("Divider Thermal Hemispherical Emissivity", DividerThermalHemisphericalEmissivity,
                dividerThermalHemisphericalEmissivity),
    FRAME_VALUE("Outside Reveal Depth", OutsideRevealDepth, outsideRevealDepth),
    FRAME_VALUE("Outside Reveal Solar Absorptance", OutsideRevealSolarAbsorptance, outsideRevealSolarAbsorptance),
    FRAME_VALUE("Inside Sill Depth", InsideSillDepth, insideSillDepth),
    FRAME_VALUE("Inside Sill Solar Absorptance", InsideSillSolarAbsorptance, insideSillSolarAbsorptance),
    FRAME_VALUE("Inside Reveal Depth", InsideRevealDepth, insideRevealDepth),
    FRAME_VALUE("Inside Reveal Solar Absorptance", InsideRevealSolarAbsorptance, insideRevealSolarAbsorptance),
  }};

  // These two columns are placed between Divider Width and Divider Outside Projection, although
  // they live in a separate table.
  const std::array<FrameValue<int>, 2> frameInts = {{
    FRAME_VALUE("Number of Horizontal Dividers", NumberOfHorizontalDividers, numberOfHorizontalDividers),
    FRAME_VALUE("Number of Vertical Dividers", NumberOfVerticalDividers, numberOfVerticalDividers),
  }};

#undef FRAME_VALUE

  // Exact, case-sensitive search by label. The result points into a table that lives as long as
  // the program, and is null when no label fits, which lets callers use it directly as the
  // condition of a branch.
  template <typename V, std::size_t N>
  const FrameValue<V>* findFrameValue(const std::array<FrameValue<V>, N>& values, const QString& field) {
    for (const FrameValue<V>& value : values) {
      if (field == QLatin1String(value.label)) {
        return &value;
      }
    }
    return nullptr;
  }

  // The label order of each category; the frame values follow their table.
  const QString subSurfaceName = QStringLiteral("Subsurface Name");
  const QString parentSurfaceName = QStringLiteral("Parent Surface Name");

}  // namespace

// The model objects passed in become the rows; the view gives its spaces. The fields are
// registered in the body, once the base class that takes them is complete.
SpacesSubsurfacesGridController::SpacesSubsurfacesGridController(bool isIP, const QString& settingsKey,
                                                                 IddObjectType iddObjectType, model::Model model,
                                                                 std::vector<model::ModelObject> modelObjects)
  : SpacesGridController(isIP, settingsKey, iddObjectType, std::move(model), std::move(modelObjects)) {
  setCategoriesAndFields();
}

// The builders compare against the same texts, so a name changed here must be changed in its
// builder too, or addColumn returns false for it.
void SpacesSubsurfacesGridController::setCategoriesAndFields() {
  addCategoryAndFields({QStringLiteral("General"),
                        {subSurfaceName, parentSurfaceName, QStringLiteral("Subsurface Type"),
                         QStringLiteral("Multiplier"), QStringLiteral("Construction"),
                         QStringLiteral("Outside Boundary Condition Object")}});
  addCategoryAndFields({QStringLiteral("Shading Controls"),
                        {subSurfaceName, parentSurfaceName, QStringLiteral("Shading Control"),
                         QStringLiteral("Shading Type"), QStringLiteral("Shading Control Type"),
                         QStringLiteral("Schedule Name")}});
  // Put together in display order: 3 fixed names, 8 frame values, the divider type, the divider
  // width, 2 divider counts and the remaining 13 values, 28 fields in all.
  std::vector<QString> frameFields = {subSurfaceName, parentSurfaceName, QStringLiteral("Frame and Divider")};
  // Entries 0 to 7, which end with Frame Thermal Hemispherical Emissivity.
  for (std::size_t i = 0; i < 8; ++i) {
    frameFields.emplace_back(QString::fromLatin1(frameDoubles[i].label));
  }
  // A text value, so it is in neither table and is added by hand, ahead of the first divider
  // number.
  frameFields.emplace_back(QStringLiteral("Divider Type"));
  frameFields.emplace_back(QString::fromLatin1(frameDoubles[8].label));
  for (const FrameValue<int>& value : frameInts) {
    frameFields.emplace_back(QString::fromLatin1(value.label));
  }
  // Goes on at Divider Outside Projection, since entry 8 has already been added above.
  for (std::size_t i = 9; i < frameDoubles.size(); ++i) {
    frameFields.emplace_back(QString::fromLatin1(frameDoubles[i].label));
  }
  addCategoryAndFields({QStringLiteral("Frame and Divider"), frameFields});
  addCategoryAndFields({QStringLiteral("Daylighting Shelves"),
                        {subSurfaceName, parentSurfaceName, QStringLiteral("Daylighting Shelf Name"),
                         QStringLiteral("Inside Shelf Name"), QStringLiteral("Outside Shelf Name"),
                         QStringLiteral("View Factor to Outside Shelf")}});
  addCustomCategory();
}

// The same source as the subsurface name column, so a selected entry and a sub-row stand for the
// same subsurface. Columns that edit another type depend on applyTarget to get from it to their
// own object.
std::optional<DataSource> SpacesSubsurfacesGridController::selectionSource() const {
  return sources().subSurfaces;
}

// True for four names that are in no category above and for which no builder has a branch.
bool SpacesSubsurfacesGridController::ignoresField(const QString& field) const {
  return field == QLatin1String("Shading Surface Name") || field == QLatin1String("Construction with Shading Name")
         || field == QLatin1String("Shading Device Material Name") || field == QLatin1String("Window Name");
}

// Returns true once a column has been added and false when no branch knows the name. The two names
// that open every category are tested first.
bool SpacesSubsurfacesGridController::addColumn(const QString& field) {
  using model::Surface;
  if (field == subSurfaceName) {
    // The reset action of this column removes the subsurface itself; it does not clear the name.
    addNameLineEditColumn<SubSurface>(
      Heading(field, true, false), false, false, CastNullAdapter<SubSurface>(&SubSurface::name),
      CastNullAdapter<SubSurface>(&SubSurface::setName),
      {.reset = std::function<void(SubSurface*)>([](SubSurface* object) { object->remove(); })}, sources().subSurfaces);
    return true;
  }
  if (field == parentSurfaceName) {
    // This column edits the surface, not the link to it: a new name goes to the surface that all
    // its subsurfaces share, and the reset action removes that surface.
    addNameLineEditColumn<Surface>(
      Heading(field, true, false), false, false, CastNullAdapter<Surface>(&Surface::name),
      CastNullAdapter<Surface>(&Surface::setName),
      {.reset = std::function<void(Surface*)>([](Surface* object) { object->remove(); })}, sources().parentSurfaces);
    return true;
  }
  // The chain stops at the first builder that returns true, so one name never adds two columns.
  return addGeneralColumn(field) || addShadingControlColumn(field) || addFrameAndDividerColumn(field)
         || addShelfColumn(field);
}

// These columns edit the subsurface itself, so they all use the source without empty places. A
// matched branch falls through to the final true.
bool SpacesSubsurfacesGridController::addGeneralColumn(const QString& field) {
  const DataSource& source = sources().subSurfaces;
  if (field == QLatin1String("Subsurface Type")) {
    addComboBoxColumn<std::string, SubSurface>(
      Heading(field), &sameText, &SubSurface::validSubSurfaceTypeValues,
      {CastNullAdapter<SubSurface>(&SubSurface::subSurfaceType),
       [](SubSurface* object, const std::string& value) { return object->setSubSurfaceType(value); },
       {.reset = CastNullAdapter<SubSurface>(&SubSurface::resetSubSurfaceType),
        .isDefaulted = CastNullAdapter<SubSurface>(&SubSurface::isSubSurfaceTypeDefaulted)}},
      source);
  } else if (field == QLatin1String("Multiplier")) {
    addValueEditColumn<double, SubSurface>(
      Heading(field),
      {CastNullAdapter<SubSurface>(&SubSurface::multiplier),
       CastNullAdapter<SubSurface>(&SubSurface::setMultiplier),
       {.reset = CastNullAdapter<SubSurface>(&SubSurface::resetMultiplier),
        .isDefaulted = CastNullAdapter<SubSurface>(&SubSurface::isMultiplierDefaulted)}},
      source);
  } else if (field == QLatin1String("Construction")) {
    addDropZoneColumn<model::ConstructionBase, SubSurface>(
      Heading(field),
      {CastNullAdapter<SubSurface>(&SubSurface::construction),
       CastNullAdapter<SubSurface>(&SubSurface::setConstruction),
       {.reset = CastNullAdapter<SubSurface>(&SubSurface::resetConstruction),
        .isDefaulted = CastNullAdapter<SubSurface>(&SubSurface::isConstructionDefaulted)}},
      source);
  } else if (field == QLatin1String("Outside Boundary Condition Object")) {
    // The edited object and the dropped object are both subsurfaces. No default test is given,
    // because an adjacent subsurface is either set or absent.
    addDropZoneColumn<SubSurface, SubSurface>(
      Heading(field, true, false),
      {CastNullAdapter<SubSurface>(&SubSurface::adjacentSubSurface),
       [](SubSurface* object, const SubSurface& other) {
         // The dropped object arrives as const; the copy gives the setter one that it may modify.
         SubSurface adjacent = other;
         return object->setAdjacentSubSurface(adjacent);
       },
       {.reset = CastNullAdapter<SubSurface>(&SubSurface::resetAdjacentSubSurface)}},
      source);
  } else {
    return false;
  }
  return true;
}

// The first column chooses which control a subsurface uses and therefore runs over subsurfaces.
// The other three run over the controls and edit the control object, so their change holds for
// every subsurface that uses it.
bool SpacesSubsurfacesGridController::addShadingControlColumn(const QString& field) {
  const DataSource& controls = sources().shadingControls;
  if (field == QLatin1String("Shading Control")) {
    // The row's other cells read the control: they are made again after a change.
    addDropZoneColumn<ShadingControl, SubSurface>(
      Heading(field),
      {CastNullAdapter<SubSurface>(&SubSurface::shadingControl),
       [this](SubSurface* object, const ShadingControl& dropped) {
         // The link is made from the control's side, by a call on the control, so the const
         // argument is copied first.
         ShadingControl control = dropped;
         const bool added = control.addSubSurface(*object);
         // Comes after the link is made, so that the new cells read the new control. It also runs
         // when the control was not added, and the result is returned afterwards.
         rebuildRowsOf(*object);
         return added;
       },
       {.reset = std::function<void(SubSurface*)>([this](SubSurface* object) {
         // Reset first, then rebuild: the other way round, the new cells would still read the old
         // control.
         object->resetShadingControl();
         rebuildRowsOf(*object);
       })}},
      sources().subSurfaces);
  } else if (field == QLatin1String("Shading Type")) {
    // The getter wraps its plain value in an optional. No reset or default test is passed, unlike
    // for the control type below.
    addComboBoxColumn<std::string, ShadingControl>(
      Heading(field, true, false), &sameText, &ShadingControl::shadingTypeValues,
      {[](ShadingControl* control) { return std::optional<std::string>(control->shadingType()); },
       [](ShadingControl* control, const std::string& value) { return control->setShadingType(value); }},
      controls, true);
  } else if (field == QLatin1String("Shading Control Type")) {
    addComboBoxColumn<std::string, ShadingControl>(
      Heading(field, true, false), &sameText, &ShadingControl::shadingControlTypeValues,
      {CastNullAdapter<ShadingControl>(&ShadingControl::shadingControlType),
       [](ShadingControl* control, const std::string& value) { return control->setShadingControlType(value); },
       {.reset = CastNullAdapter<ShadingControl>(&ShadingControl::resetShadingControlType),
        .isDefaulted = CastNullAdapter<ShadingControl>(&ShadingControl::isShadingControlTypeDefaulted)}},
      controls);
  } else if (field == QLatin1String("Schedule Name")) {
    // Can be cleared but has no default test: a control either has a schedule or has none.
    addDropZoneColumn<model::Schedule, ShadingControl>(
      Heading(field, true, false),
      {CastNullAdapter<ShadingControl>(&ShadingControl::schedule),
       CastNullAdapter<ShadingControl>(&ShadingControl::setSchedule),
       {.reset = CastNullAdapter<ShadingControl>(&ShadingControl::resetSchedule)}},
      controls);
  } else {
    return false;
  }
  return true;
}

// Tests the two special names first and then looks in the tables. As with shading controls, the
// first column runs over subsurfaces and the rest edit the frame object itself, so a new width
// applies wherever that frame is used.
bool SpacesSubsurfacesGridController::addFrameAndDividerColumn(const QString& field) {
  const DataSource& frames = sources().frameAndDividers;
  if (field == QLatin1String("Frame and Divider")) {
    // The row's other cells read the frame: they are made again after a change.
    addDropZoneColumn<FrameAndDivider, SubSurface>(
      Heading(field),
      {CastNullAdapter<SubSurface>(&SubSurface::windowPropertyFrameAndDivider),
       [this](SubSurface* object, const FrameAndDivider& frame) {
         // The result is kept while the rows are rebuilt, and the rebuild happens whether or not
         // the frame was accepted.
         const bool set = object->setWindowPropertyFrameAndDivider(frame);
         rebuildRowsOf(*object);
         return set;
       },
       {.reset = std::function<void(SubSurface*)>([this](SubSurface* object) {
         // The reference has to be gone before the rebuild, or the new cells would be made for the
         // old frame.
         object->resetWindowPropertyFrameAndDivider();
         rebuildRowsOf(*object);
       })}},
      sources().subSurfaces);
  } else if (field == QLatin1String("Divider Type")) {
    addComboBoxColumn<std::string, FrameAndDivider>(
      Heading(field, true, false), &sameText, &FrameAndDivider::dividerTypeValues,
      {CastNullAdapter<FrameAndDivider>(&FrameAndDivider::dividerType),
       [](FrameAndDivider* frame, const std::string& value) { return frame->setDividerType(value); },
       {.reset = CastNullAdapter<FrameAndDivider>(&FrameAndDivider::resetDividerType),
        .isDefaulted = CastNullAdapter<FrameAndDivider>(&FrameAndDivider::isDividerTypeDefaulted)}},
      frames);
  } else if (const FrameValue<double>* value = findFrameValue(frameDoubles, field)) {
    // One branch makes all 22 columns of decimal values. For "Divider Width" the lookup returns
    // entry 8, and the column is bound to dividerWidth, setDividerWidth and their reset and
    // default test.
    addValueEditColumn<double, FrameAndDivider>(
      Heading(field, true, false),
      {CastNullAdapter<FrameAndDivider>(value->get),
       CastNullAdapter<FrameAndDivider>(value->set),
       {.reset = CastNullAdapter<FrameAndDivider>(value->reset),
        .isDefaulted = CastNullAdapter<FrameAndDivider>(value->isDefaulted)}},
      frames);
  } else if (const FrameValue<int>* count = findFrameValue(frameInts, field)) {
    // Same scheme for whole numbers, with int as the edited type. Here value is null, because the
    // search in the other table found nothing.
    addValueEditColumn<int, FrameAndDivider>(
      Heading(field, true, false),
      {CastNullAdapter<FrameAndDivider>(count->get),
       CastNullAdapter<FrameAndDivider>(count->set),
       {.reset = CastNullAdapter<FrameAndDivider>(count->reset),
        .isDefaulted = CastNullAdapter<FrameAndDivider>(count->isDefaulted)}},
      frames);
  } else {
    return false;
  }
  return true;
}

// The four columns edit a shelf that already exists; none of them gives a subsurface a shelf. They
// do not change which shelf a sub-row shows, so no rebuild is asked for.
bool SpacesSubsurfacesGridController::addShelfColumn(const QString& field) {
  const DataSource& shelves = sources().shelves;
  if (field == QLatin1String("Daylighting Shelf Name")) {
    addNameLineEditColumn<DaylightingDeviceShelf>(
      Heading(field), false, false, CastNullAdapter<DaylightingDeviceShelf>(&DaylightingDeviceShelf::name),
      CastNullAdapter<DaylightingDeviceShelf>(&DaylightingDeviceShelf::setName), {}, shelves);
  } else if (field == QLatin1String("Inside Shelf Name")) {
    // The inside shelf is an interior partition surface and the outside one a shading surface, so
    // the two drop zones accept different types. Neither is given a reset action.
    addDropZoneColumn<model::InteriorPartitionSurface, DaylightingDeviceShelf>(
      Heading(field),
      {CastNullAdapter<DaylightingDeviceShelf>(&DaylightingDeviceShelf::insideShelf),
       CastNullAdapter<DaylightingDeviceShelf>(&DaylightingDeviceShelf::setInsideShelf)},
      shelves);
  } else if (field == QLatin1String("Outside Shelf Name")) {
    addDropZoneColumn<model::ShadingSurface, DaylightingDeviceShelf>(
      Heading(field),
      {CastNullAdapter<DaylightingDeviceShelf>(&DaylightingDeviceShelf::outsideShelf),
       CastNullAdapter<DaylightingDeviceShelf>(&DaylightingDeviceShelf::setOutsideShelf)},
      shelves);
  } else if (field == QLatin1String("View Factor to Outside Shelf")) {
    addValueEditColumn<double, DaylightingDeviceShelf>(
      Heading(field),
      {CastNullAdapter<DaylightingDeviceShelf>(&DaylightingDeviceShelf::viewFactortoOutsideShelf),
       CastNullAdapter<DaylightingDeviceShelf>(&DaylightingDeviceShelf::setViewFactortoOutsideShelf)},
      shelves);
  } else {
    return false;
  }
  return true;
}

// Follows the object up to its space and compares that space with the row. Shelves take one step
// more, through their subsurface.
bool SpacesSubsurfacesGridController::belongsToRow(const model::ModelObject& object,
                                                   const model::ModelObject& rowObject) const {
  // A null handle marks an object that is already removed, whose relations can no longer be
  // followed.
  if (object.handle().isNull()) {
    return false;
  }
  std::optional<SubSurface> subSurface = object.optionalCast<SubSurface>();
  if (const auto shelfObject = object.optionalCast<DaylightingDeviceShelf>()) {
    // The cast above gave nothing for a shelf, so its subsurface is filled in here and both kinds
    // share the steps below.
    subSurface = shelfObject->subSurface();
  }
  if (subSurface) {
    // Each step may come up empty. A subsurface without a surface, or a surface without a space,
    // belongs to no row.
    const std::optional<model::Surface> surface = subSurface->surface();
    const std::optional<model::Space> space = surface ? surface->space() : std::nullopt;
    return space && model::ModelObject(*space) == rowObject;
  }
  // Everything else, such as surfaces, shading controls and frames, is left to the base class.
  return VTGridController::belongsToRow(object, rowObject);
}

// Only the type of the focused object counts, not which one it is. With a shelf in focus and
// window W selected, the result is W's own shelf, or empty if W has none.
std::optional<model::ModelObject> SpacesSubsurfacesGridController::applyTarget(
  const model::ModelObject& selected, const model::ModelObject& focused) const {
  const auto subSurface = selected.optionalCast<SubSurface>();
  // An object that is not a subsurface is its own target.
  if (!subSurface) {
    return selected;
  }
  if (focused.optionalCast<DaylightingDeviceShelf>()) {
    return asObject(subSurface->daylightingDeviceShelf());
  }
  if (focused.optionalCast<FrameAndDivider>()) {
    return asObject(subSurface->windowPropertyFrameAndDivider());
  }
  if (focused.optionalCast<ShadingControl>()) {
    return asObject(subSurface->shadingControl());
  }
  // Reached when the focused object is of another type, such as a subsurface: the edit then goes
  // to the selected subsurface itself.
  return selected;
}

// The order of the add calls is the order of the filters from left to right.
SpacesSubsurfacesGridView::SpacesSubsurfacesGridView(bool isIP, const model::Model& model, QWidget* parent)
  : SpacesSubtabGridView(isIP, model, parent) {
  addStoryFilter();
  addThermalZoneFilter();
  addSpaceTypeFilter();
  addSubSurfaceTypeFilter();
  addOutsideBoundaryConditionFilter();
  addSpaceNameFilter();
  // Uses m_spaces, which the base constructor has collected. It must exist before the next call,
  // which hands the controller to the new grid view.
  m_gridController = new SpacesSubsurfacesGridController(isIP, QStringLiteral("Space"),
                                                         model::Space::iddObjectType(), model, m_spaces);
  installSpacesGrid();
  // Nothing is selected yet, so the view starts in the same state as after a cleared selection.
  disableButtons();
}

void SpacesSubsurfacesGridView::removeObject(model::ModelObject object) {
  // An earlier removal of this pass may have taken it along as the other side.
  if (object.handle().isNull()) {
    return;
  }
  if (const auto subSurface = object.optionalCast<SubSurface>()) {
    // Looked up before the object is removed, while the link can still be read. If both sides of a
    // pair are selected, the first removal takes the second along, and the second call returns at
    // the null check.
    if (auto adjacent = subSurface->adjacentSubSurface()) {
      adjacent->remove();
    }
  }
  object.remove();
}

// Used at the start and whenever the selection is cleared. Of these four buttons only Remove is
// ever switched on again in this class.
void SpacesSubsurfacesGridView::disableButtons() {
  m_itemSelectorButtons->disableAddButton();
  m_itemSelectorButtons->disableCopyButton();
  m_itemSelectorButtons->disableRemoveButton();
  m_itemSelectorButtons->disablePurgeButton();
}

// Add, Copy and Purge stay off whatever is selected.
void SpacesSubsurfacesGridView::onSelectItem() {
  m_itemSelectorButtons->enableRemoveButton();
}

void SpacesSubsurfacesGridView::onClearSelection() {
  disableButtons();
}

}  // namespace vantora
