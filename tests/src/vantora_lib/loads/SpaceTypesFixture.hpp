#ifndef TESTS_SRC_VANTORA_LIB_LOADS_SPACETYPESFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_LOADS_SPACETYPESFIXTURE_HPP

// Space types with loads of every kind in a document whose component
// library is a second model, the Space Types grid shown offscreen over
// them, and looks at its columns: labels, header flags and sub-row lists.

#include "LoadsFixture.hpp"

#include "src/vantora_lib/GridLooks.hpp"

#include <vantora_lib/loads/SpaceTypesGridView.hpp>

#include <shared_gui_components/editors/VTConcepts.hpp>
#include <shared_gui_components/grid/VTGridController.hpp>

#include <roriruveru/model/geometry/SpaceType.hpp>

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vantora::test {

using Names = std::vector<std::string>;

inline model::SpaceType addSpaceType(const model::Model& model, const std::string& name) {
  model::SpaceType spaceType(model);
  spaceType.setName(name);
  return spaceType;
}

class SpaceTypesFixture : public LoadsFixture
{
 protected:
  void SetUp() override {
    LoadsFixture::SetUp();
    customList().clear();
  }

  void TearDown() override {
    customList().clear();
    runQueuedCalls();
    LoadsFixture::TearDown();
  }

  // Where the grid keeps its Custom list.
  static QSettings& customList() {
    static QSettings settings(QCoreApplication::organizationName(), QStringLiteral("Space Types"));
    return settings;
  }

  // The page at a modeller's size, its rows registered.
  std::unique_ptr<SpaceTypesGridView> showGrid() {
    auto view = std::make_unique<SpaceTypesGridView>(false, m_model);
    view->resize(1400, 700);
    view->show();
    runQueuedCalls();
    return view;
  }

  static void selectCategory(SpaceTypesGridView& view, int index) {
    view.gridController()->onCategorySelected(index);
    runQueuedCalls();
  }
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_LOADS_SPACETYPESFIXTURE_HPP
