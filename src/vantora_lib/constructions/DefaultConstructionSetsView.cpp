/*
 * Shows one construction set as a page of drop zones whose layout and data access come from static
 * tables. The constructor builds the widgets and slot controllers once; selecting a set
 * re-attaches those controllers to the objects that hold its constructions. A zone's role says
 * which object that is, and it is stored at the same index as the zone's controller, which is how
 * attach() and unshare() find the controllers to move. A selection runs detach() first, then
 * attach(), which gives the set its own sub-objects before it shows the page.
 */
#include "DefaultConstructionSetsView.hpp"

#include "ConstructionSetControllers.hpp"
#include "StandardsBoxes.hpp"

#include <vantora_lib/pages/PageParts.hpp>

#include <shared_gui_components/lists/ModelObjectListView.hpp>
#include <shared_gui_components/dropzones/VTDropZone.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/UnmarkedChanges.hpp>

#include <roriruveru/model/constructions/DefaultSubSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>

#include <boost/assert.hpp>

#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>

#include <array>

namespace vantora {

namespace {

  using Set = model::DefaultConstructionSet;

  // Where a set keeps the constructions of a zone: one of its five
  // sub-objects, or the set itself.
  enum Role
  {
    // The first five values index subObjectRoles(), and attach() loops from this one to
    // InteriorSubSurfaces. Their order must match that table, and TheSet, which has no row there,
    // must stay last.
    ExteriorSurfaces,
    InteriorSurfaces,
    GroundContactSurfaces,
    ExteriorSubSurfaces,
    InteriorSubSurfaces,
    TheSet
  };

  // Access to one of the five sub-objects. They differ in class and in member functions, and plain
  // function pointers let one loop treat them alike.
  struct SubObjectRole
  {
    // Empty when the set has no sub-object in this role.
    std::optional<model::ModelObject> (*get)(const Set& set);
    // False when the object is of the wrong class or the set refuses it.
    bool (*set)(Set& set, const model::ModelObject& subObject);
    model::ModelObject (*create)(const model::Model& model);
  };

  // The member functions are template arguments, so the lambdas capture nothing and convert to
  // function pointers.
  template <typename S, auto Get, auto SetRole>
  SubObjectRole roleOf() {
    return {[](const Set& set) -> std::optional<model::ModelObject> {
              if (auto subObject = (set.*Get)()) {
                return model::ModelObject(*subObject);
              }
              return std::nullopt;
            },
            [](Set& set, const model::ModelObject& subObject) {
              // An object of another class ends here with false, and the set is left as it was.
              const auto typed = subObject.optionalCast<S>();
              return typed && (set.*SetRole)(*typed);
            },
            [](const model::Model& model) -> model::ModelObject { return S(model); }};
  }

  const std::array<SubObjectRole, 5>& subObjectRoles() {
    using Surfaces = model::DefaultSurfaceConstructions;
    using SubSurfaces = model::DefaultSubSurfaceConstructions;
    // In the order of Role: entry 3 must be the exterior sub surfaces because ExteriorSubSurfaces
    // is 3.
    static const std::array<SubObjectRole, 5> roles = {
      roleOf<Surfaces, &Set::defaultExteriorSurfaceConstructions, &Set::setDefaultExteriorSurfaceConstructions>(),
      roleOf<Surfaces, &Set::defaultInteriorSurfaceConstructions, &Set::setDefaultInteriorSurfaceConstructions>(),
      roleOf<Surfaces, &Set::defaultGroundContactSurfaceConstructions,
             &Set::setDefaultGroundContactSurfaceConstructions>(),
      roleOf<SubSurfaces, &Set::defaultExteriorSubSurfaceConstructions,
             &Set::setDefaultExteriorSubSurfaceConstructions>(),
      roleOf<SubSurfaces, &Set::defaultInteriorSubSurfaceConstructions,
             &Set::setDefaultInteriorSubSurfaceConstructions>(),
    };
    return roles;
  }

  // A constructor has no address, so the zone table points to this function instead.
  template <typename C>
  ConstructionSlotController* make() {
    return new C();
  }

  // The row is that of the label; the drop zone goes one row below. Labels in rows 16, 18 and 20
  // therefore leave 17, 19 and 21 to their zones.
  struct Zone
  {
    const char* label;
    ConstructionSlotController* (*controller)();
    Role role;
    int row;
    int column;
  };

  // A section does not name its zones: it takes the next zoneCount entries of zones().
  struct Section
  {
    const char* title;
    int row;
    // The separator below it; none after the last.
    int separatorRow;
    int zoneCount;
  };

  // The rows are worked out by hand. The first section has its title in row 3, labels in 4, drop
  // zones in 5 and its separator in 6, so the next title is in 7. The fourth has eight zones,
  // three to a line, and so runs from 15 to 22. The counts 3, 3, 3, 8, 3 and 5 must add up to
  // ZoneCount, 25.
  constexpr std::array<Section, 6> kSections = {{
    {"Exterior Surface Constructions", 3, 6, 3},
    {"Interior Surface Constructions", 7, 10, 3},
    {"Ground Contact Surface Constructions", 11, 14, 3},
    {"Exterior Sub Surface Constructions", 15, 22, 8},
    {"Interior Sub Surface Constructions", 23, 26, 3},
    {"Other Constructions", 27, -1, 5},
  }};

  // Must follow the order and counts of kSections, since the constructor reads it in sequence. The
  // role, not the section, decides which object a zone edits: the three "Walls" zones share a
  // controller class and differ by role. A row too few still compiles and leaves a null controller
  // function at the end.
  const std::array<Zone, DefaultConstructionSetInspectorView::ZoneCount>& zones() {
    static const std::array<Zone, DefaultConstructionSetInspectorView::ZoneCount> table = {{
      {"Walls", &make<WallConstructionVC>, ExteriorSurfaces, 4, 0},
      {"Floors", &make<FloorConstructionVC>, ExteriorSurfaces, 4, 1},
      {"Roofs", &make<RoofConstructionVC>, ExteriorSurfaces, 4, 2},
      {"Walls", &make<WallConstructionVC>, InteriorSurfaces, 8, 0},
      {"Floors", &make<FloorConstructionVC>, InteriorSurfaces, 8, 1},
      {"Ceilings", &make<RoofConstructionVC>, InteriorSurfaces, 8, 2},
      {"Walls", &make<WallConstructionVC>, GroundContactSurfaces, 12, 0},
      {"Floors", &make<FloorConstructionVC>, GroundContactSurfaces, 12, 1},
      {"Ceilings", &make<RoofConstructionVC>, GroundContactSurfaces, 12, 2},
      {"Fixed Windows", &make<FixedWindowVC>, ExteriorSubSurfaces, 16, 0},
      {"Operable Windows", &make<OperableWindowVC>, ExteriorSubSurfaces, 16, 1},
      {"Doors", &make<DoorVC>, ExteriorSubSurfaces, 16, 2},
      {"Glass Doors", &make<GlassDoorConstructionVC>, ExteriorSubSurfaces, 18, 0},
      {"Overhead Doors", &make<OverheadDoorConstructionVC>, ExteriorSubSurfaces, 18, 1},
      {"Skylights", &make<SkylightConstructionVC>, ExteriorSubSurfaces, 18, 2},
      {"Tubular Daylight Domes", &make<TubularDaylightDomeConstructionVC>, ExteriorSubSurfaces, 20, 0},
      {"Tubular Daylight Diffusers", &make<TubularDaylightDiffuserConstructionVC>, ExteriorSubSurfaces, 20, 1},
      {"Fixed Windows", &make<FixedWindowVC>, InteriorSubSurfaces, 24, 0},
      {"Operable Windows", &make<OperableWindowVC>, InteriorSubSurfaces, 24, 1},
      {"Doors", &make<DoorVC>, InteriorSubSurfaces, 24, 2},
      {"Space Shading", &make<SpaceShadingVC>, TheSet, 28, 0},
      {"Building Shading", &make<BuildingShadingVC>, TheSet, 28, 1},
      {"Site Shading", &make<SiteShadingVC>, TheSet, 28, 2},
      {"Interior Partitions", &make<InteriorPartitionsVC>, TheSet, 30, 0},
      {"Adiabatic Surfaces", &make<AdiabaticSurfaceVC>, TheSet, 30, 1},
    }};
    return table;
  }

}  // namespace

DefaultConstructionSetInspectorView::DefaultConstructionSetInspectorView(const model::Model& model, QWidget* parent)
  : ModelObjectInspectorView(model, true, parent) {
  auto* grid = new QGridLayout();
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setSpacing(10);
  grid->addWidget(pages::pageHeading(QStringLiteral("Name")), 0, 0);
  m_nameEdit = new VTLineEdit2();
  grid->addWidget(m_nameEdit, 1, 0, 1, 3);
  grid->addWidget(standards::separatorLine(), 2, 0, 1, 4);

  // Runs on across the sections and is not reset: the fourth one starts at 9 and takes entries 9
  // to 16.
  std::size_t next = 0;
  for (const Section& section : kSections) {
    grid->addWidget(pages::pageHeading(QString::fromUtf8(section.title)), section.row, 0, 1, 3);
    for (int i = 0; i < section.zoneCount; ++i, ++next) {
      const Zone& zone = zones()[next];
      ConstructionSlotController* controller = zone.controller();
      // The three vectors grow together, so index i means the same zone in all of them; attach()
      // and unshare() rely on it.
      m_vectorControllers.push_back(controller);
      auto* dropZone = new VTDropZone(controller, QStringLiteral("Drag From Library"), QSize(0, 0), true, nullptr);
      m_dropZones.push_back(dropZone);
      m_zoneRoles.push_back(zone.role);
      grid->addWidget(pages::pageHeading(QString::fromUtf8(zone.label)), zone.row, zone.column);
      grid->addWidget(dropZone, zone.row + 1, zone.column);
      // Gives the controller a way to ask for a holder of the set's own. Zones of TheSet edit the
      // set itself, so they have no sub-object to copy.
      if (zone.role != TheSet) {
        const int role = zone.role;
        controller->setUnshare(
          [this, role](const model::ModelObject& shared) { return unshare(role, shared); });
      }
    }
    if (section.separatorRow >= 0) {
      grid->addWidget(standards::separatorLine(), section.separatorRow, 0, 1, 4);
    }
  }
  // Where asserts are enabled, this stops a section table whose counts add up to too few zones.
  BOOST_ASSERT(m_vectorControllers.size() == ZoneCount);

  // A zone may be empty and holds one construction at most.
  for (VTDropZone* zone : m_dropZones) {
    zone->setMinItems(0);
    zone->setMaxItems(1);
    zone->setItemsAcceptDrops(true);
  }
  for (int column = 0; column < 3; ++column) {
    grid->setColumnMinimumWidth(column, 160);
  }
  // Column 3 holds no zone, so it takes the spare width and the three zone columns stay narrow.
  grid->setColumnStretch(3, 10);

  auto* page = new QWidget();
  page->setLayout(grid);
  // Index 0 is the blank page and index 1 the form; attach() and detach() switch between them by
  // these numbers.
  m_stackedWidget->addWidget(new QWidget());
  m_stackedWidget->addWidget(page);
  m_stackedWidget->setCurrentIndex(0);
}

DefaultConstructionSetInspectorView::~DefaultConstructionSetInspectorView() {
  m_defaultConstructionSet.reset();
  m_vectorControllers.clear();
  m_dropZones.clear();
}

// The old set is let go before the new object is looked at, so an object that yields no set leaves
// the page blank.
void DefaultConstructionSetInspectorView::onSelectModelObject(const model::ModelObject& modelObject) {
  detach();
  if (const auto set = pages::objectFor<model::DefaultConstructionSet>(modelObject,
                                                                      "DefaultConstructionSetInspectorView")) {
    attach(*set);
  }
}

void DefaultConstructionSetInspectorView::onClearSelection() {
  ModelObjectInspectorView::onClearSelection();
  detach();
}

void DefaultConstructionSetInspectorView::attach(const model::DefaultConstructionSet& set) {
  // A copy that is not const, because the role setters take Set&.
  Set shown = set;
  const model::Model model = shown.model();
  for (int role = ExteriorSurfaces; role <= InteriorSubSurfaces; ++role) {
    const SubObjectRole& access = subObjectRoles()[static_cast<std::size_t>(role)];
    auto subObject = access.get(shown);
    {
      // Making or unsharing a holder keeps every construction the set
      // names: showing the set changes nothing the user chose.
      const UnmarkedChanges upkeep;
      // Creating the sub-object is not enough: the set must also be told to use it, or the zones
      // would edit an object the set does not name.
      if (!subObject) {
        subObject = access.create(model);
        access.set(shown, *subObject);
      }
      // The shown set always edits sub-objects of its own.
      if (ConstructionSlotController::setsUsing(*subObject) > 1) {
        // The count includes the shown set. If two sets name this sub-object it is 2: the shown
        // set moves to a clone and the other keeps the original.
        subObject = subObject->clone(model);
        access.set(shown, *subObject);
      }
    }
    // One sub-object serves several zones: the exterior sub surfaces go to eight controllers. Each
    // attach() is followed by reportItems(), as in detach() and unshare(); keep the pair together.
    for (std::size_t i = 0; i < m_vectorControllers.size(); ++i) {
      if (m_zoneRoles[i] == role) {
        m_vectorControllers[i]->attach(*subObject);
        m_vectorControllers[i]->reportItems();
      }
    }
  }
  // The loop above covers the sub-object roles alone, so the five zones held by the set itself are
  // attached here.
  for (std::size_t i = 0; i < m_vectorControllers.size(); ++i) {
    if (m_zoneRoles[i] == TheSet) {
      m_vectorControllers[i]->attach(shown);
      m_vectorControllers[i]->reportItems();
    }
  }
  m_defaultConstructionSet = shown;
  // Started after detach() has stopped the watch on the previous set. Removal of this set clears
  // the selection.
  m_removal.watch(shown, this, [this] { clearSelection(); });
  pages::bindName(*m_nameEdit, *m_defaultConstructionSet);
  m_nameEdit->setLocked(false);
  m_stackedWidget->setCurrentIndex(1);
}

// Runs before a selection as well as on clearing, so it must also work when nothing is attached.
void DefaultConstructionSetInspectorView::detach() {
  m_stackedWidget->setCurrentIndex(0);
  m_removal.stop();
  m_nameEdit->unbind();
  for (auto* controller : m_vectorControllers) {
    controller->detach();
    controller->reportItems();
  }
  m_defaultConstructionSet.reset();
}

// Reached through the callback given to the controllers. An empty result means that the set did
// not take a copy.
std::optional<model::ModelObject> DefaultConstructionSetInspectorView::unshare(int role,
                                                                               const model::ModelObject& shared) {
  // No copy is made without a shown set, for a set with a null handle, or for TheSet, whose value
  // 5 lies past the last sub-object role.
  if (!m_defaultConstructionSet || m_defaultConstructionSet->handle().isNull() || role < 0
      || role > InteriorSubSurfaces) {
    return std::nullopt;
  }
  const SubObjectRole& access = subObjectRoles()[static_cast<std::size_t>(role)];
  model::ModelObject copy = shared.clone(shared.model());
  if (!access.set(*m_defaultConstructionSet, copy)) {
    // A refused copy is already in the model and would stay there unused.
    copy.remove();
    return std::nullopt;
  }
  // The whole role moves, not just the zone that asked: if "Walls" gets the copy, "Floors" and
  // "Roofs" of that role must follow or they would go on editing the shared original.
  for (std::size_t i = 0; i < m_vectorControllers.size(); ++i) {
    if (m_zoneRoles[i] == role) {
      m_vectorControllers[i]->attach(copy);
      m_vectorControllers[i]->reportItems();
    }
  }
  return copy;
}

// The page shows no quantities, so unlike ConstructionsView this view connects nothing to
// toggleUnitsClicked.
DefaultConstructionSetsView::DefaultConstructionSetsView(const model::Model& model, QWidget* parent)
  : ModelSubTabView(new ModelObjectListView(model::DefaultConstructionSet::iddObjectType(), model, true, false),
                    new DefaultConstructionSetInspectorView(model, parent), false, parent) {}

}  // namespace vantora
