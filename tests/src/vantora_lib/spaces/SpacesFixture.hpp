#ifndef TESTS_SRC_VANTORA_LIB_SPACES_SPACESFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_SPACES_SPACESFIXTURE_HPP

// A small model of named spaces on stories, zones and space types, the grid
// sub-tabs of the Spaces tab built over it and shown offscreen, and looks at
// what a grid shows: its labels, and which of its objects a filter leaves.

#include "src/vantora_lib/GridLooks.hpp"
#include "src/vantora_lib/WindowFixture.hpp"

#include <vantora_lib/spaces/SpacesSpacesGridView.hpp>
#include <vantora_lib/spaces/SpacesSubtabGridView.hpp>

#include <shared_gui_components/grid/VTCellWrapper.hpp>
#include <shared_gui_components/grid/VTGridController.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/Surface.hpp>

#include <QCoreApplication>
#include <QSettings>
#include <QWidget>

#include "support/QueuedCalls.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vantora::test {

inline model::Space addSpace(const model::Model& model, const std::string& name) {
  model::Space space(model);
  space.setName(name);
  return space;
}

inline model::Surface addSurface(const model::Space& space, const std::string& name) {
  model::Surface surface({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, space.model());
  surface.setName(name);
  surface.setParent(space);
  return surface;
}

class SpacesFixture : public WindowFixture
{
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    customList().clear();
  }

  void TearDown() override {
    customList().clear();
    runQueuedCalls();
    WindowFixture::TearDown();
  }

  // Where the Spaces grids keep their Custom list.
  static QSettings& customList() {
    static QSettings settings(QCoreApplication::organizationName(), QStringLiteral("Space"));
    return settings;
  }

  // The view, shown offscreen at a modeller's size, its rows registered.
  template <typename View>
  std::unique_ptr<View> show() {
    auto view = std::make_unique<View>(false, m_model);
    view->resize(1400, 700);
    view->show();
    runQueuedCalls();
    return view;
  }

  model::Model m_model;
};

// The names of what a grid still lets the user select: the objects of its
// selection column that no filter hides, in name order.
inline std::vector<std::string> shownNames(const SpacesSubtabGridView& view) {
  std::vector<std::string> names;
  for (const model::ModelObject& object : view.gridController()->selectableObjects()) {
    names.push_back(object.nameString());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// What the cell of a column shows in a row object's row, sub-row by sub-row:
// the name of each sub-row's object, "" for a blank one. Empty when the row
// is not built.
inline std::vector<std::string> cellNames(const SpacesSubtabGridView& view, const model::ModelObject& rowObject,
                                          const std::string& label) {
  const VTGridController& grid = *view.gridController();
  const std::vector<model::ModelObject> rows = grid.modelObjects();
  const int row = static_cast<int>(std::find(rows.begin(), rows.end(), rowObject) - rows.begin());
  const int column = columnOf(grid, label);
  std::vector<std::string> names;
  const VTCellWrapper* wrapper = view.gridView()->cellAt(row + 1, column);
  if (wrapper == nullptr) {
    return names;
  }
  for (std::size_t subrow = 0; subrow < wrapper->holders().size(); ++subrow) {
    const std::optional<int> at = wrapper->hasSubRows() ? std::optional<int>(static_cast<int>(subrow)) : std::nullopt;
    const auto object = grid.objectSelector()->getObject(row, row + 1, column, at);
    names.push_back(object ? object->nameString() : std::string());
  }
  return names;
}

// A spaces grid under the filters the Properties sub-tab does not show.
class FilterBarSubTab : public SpacesSubtabGridView
{
 public:
  FilterBarSubTab(bool isIP, const model::Model& model) : SpacesSubtabGridView(isIP, model) {
    addSpaceNameFilter();
    addLoadTypeFilter();
    addSubSurfaceTypeFilter();
    addInteriorPartitionGroupFilter();
    m_gridController = new SpacesSpacesGridController(isIP, QStringLiteral("Space"), model::Space::iddObjectType(),
                                                      model, m_spaces);
    installSpacesGrid();
  }

 protected:
  void onSelectItem() override {}
  void onClearSelection() override {}
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_SPACES_SPACESFIXTURE_HPP
