/*
 * Builds a grid whose rows hold several sub-rows, and finds the editor in a given cell. Each space
 * is a row, and its surfaces, reached through a data source, fill the sub-rows of one column. A
 * column written for another object type sits among the working ones, so that its failure can be
 * seen beside them. The column constants describe the "Surfaces" category, and the cell lookup
 * takes them to reach an editor through its holder.
 */
#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_GRIDVIEWSUPPORT_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_GRIDVIEWSUPPORT_HPP

// A grid over spaces whose columns list sub-objects (the surfaces of each
// space, with a blank sub-row and the space's own type as trailing drop
// zone) beside a column whose concept throws, and helpers that build the
// grid view and let its deferred work run.

#include "GridControllerSupport.hpp"
#include "ListTestSupport.hpp"

#include <shared_gui_components/grid/VTCellWrapper.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/grid/VTWidgetHolder.hpp>

#include <roriruveru/model/geometry/Surface.hpp>

#include <QCoreApplication>
#include <QLayoutItem>
#include <QTest>

#include <string>

namespace vantora::test {

inline model::Surface addSurface(const model::Space& space, const std::string& name) {
  // Three points, the fewest that make a polygon. The surface is made in the space's own model, so
  // that it can take the space as its parent.
  model::Surface surface({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, space.model());
  surface.setName(name);
  // The parent is what puts the surface in space.surfaces(), the list the surface column reads.
  surface.setParent(space);
  return surface;
}

class SpaceSurfacesTestController : public VTGridController
{
 public:
  // These follow the field order of the "Surfaces" category and must change with it. They do not
  // hold for "Names", where the space name is column 0.
  static constexpr int selectColumn = 0;
  static constexpr int nameColumn = 1;
  static constexpr int surfacesColumn = 2;
  static constexpr int brokenColumn = 3;
  static constexpr int northColumn = 4;

  SpaceSurfacesTestController(const QString& settingsKey, const model::Model& model)
    : VTGridController(false, settingsKey, IddObjectType::VT_Space, model, spaces(model)) {
    addCategoryAndFields({"Surfaces", {"All", "Space Name", "Surface Name", "Broken", "Direction of Relative North"}});
    addCategoryAndFields({"Names", {"Space Name"}});
    addCustomCategory();
  }

  void refreshModelObjects() override {
    // The constructor passes its spaces straight to the base class, so the count covers calls of
    // this method alone.
    ++refreshes;
    setModelObjects(spaces(model()));
  }

  void addColumns(const QString& /*category*/, std::vector<QString>& fields) override {
    using model::Space;
    resetBaseConcepts();
    // Every field registered above has a branch, so unlike in SpacesTestController the list needs
    // no trimming.
    for (const QString& field : fields) {
      if (field == "All") {
        addAllColumn();
      } else if (field == "Space Name") {
        addParentNameLineEditColumn<Space>(Heading(field), false, CastNullAdapter<Space>(&Space::name),
                                           CastNullAdapter<Space>(&Space::setName));
      } else if (field == "Surface Name") {
        // This concept works on the row's space itself, while the column it trails works on
        // surfaces; that is why it is built by hand and given to the data source.
        const QSharedPointer<BaseConcept> trailing(new DropZoneConceptImpl<model::SpaceType, Space>(
          Heading("Space Type"), NullAdapter(&Space::spaceType), NullAdapter(&Space::setSpaceType),
          NullAdapter(&Space::resetSpaceType), NullAdapter(&Space::isSpaceTypeDefaulted), std::nullopt));
        // The flag asks for the blank sub-row. A space with two surfaces thus gets four sub-rows:
        // two names, the blank one and the drop zone.
        const DataSource source(
          std::function<std::vector<model::Surface>(const Space&)>([](const Space& space) { return space.surfaces(); }),
          true, trailing);
        addNameLineEditColumn<model::Surface>(
          Heading(field), false, false, CastNullAdapter<model::Surface>(&model::Surface::name),
          CastNullAdapter<model::Surface>(&model::Surface::setName), {}, source);
      } else if (field == "Broken") {
        // Written for space types: a space row cannot be cast to one.
        addComboBoxColumn<std::string, model::SpaceType>(
          Heading(field), [](const std::string& text) { return text; },
          [] { return std::vector<std::string>{"Office", "Corridor"}; },
          {[](model::SpaceType*) { return std::string("Office"); },
           [](model::SpaceType*, std::string) { return true; }});
      } else if (field == "Direction of Relative North") {
        // Stands after the broken column, so a test can tell whether the rest of the row is still
        // built.
        addValueEditColumn<double, Space>(
          Heading(field),
          {NullAdapter(&Space::directionofRelativeNorth), NullAdapter(&Space::setDirectionofRelativeNorth)});
      }
    }
  }

  QString rowColorName() const override { return QColor(Qt::lightGray).name(); }
  void onItemDropped(const VTItemId& /*itemId*/) override {}

  int refreshes = 0;

 private:
  // Static because the constructor calls it for the base class, before this object's own part
  // exists.
  static std::vector<model::ModelObject> spaces(const model::Model& model) {
    const auto found = model.getConcreteModelObjects<model::Space>();
    return {found.begin(), found.end()};
  }
};

// The editor of a cell's sub-row, as its class.
template <typename Editor>
Editor* editorAt(const VTGridView& view, int gridRow, int column, int subrow = 0) {
  VTCellWrapper* cell = view.cellAt(gridRow, column);
  // Sub-rows count from 0, so in a cell with two holders sub-row 2 is already past the end and
  // gives null.
  if (!cell || subrow >= static_cast<int>(cell->holders().size())) {
    return nullptr;
  }
  // The cast gives null for a widget of another class too, so a null result does not tell a
  // missing cell from a wrong `Editor`.
  return qobject_cast<Editor*>(cell->holders()[static_cast<std::size_t>(subrow)]->widget());
}

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_GRIDVIEWSUPPORT_HPP
