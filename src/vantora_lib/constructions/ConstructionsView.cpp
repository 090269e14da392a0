/*
 * Builds the Constructions sub-tab from the rows of constructionKinds(). A row joins a
 * construction type to its section title, to a function that creates an object and to one that
 * makes its page. ConstructionsInspectorView hands the types and page makers to
 * PageTableInspectorView, while ConstructionsView turns the titled rows into list sections. Both
 * tables are static and built on first use, so later views share them.
 */
#include "ConstructionsView.hpp"

#include "ConstructionPages.hpp"

#include <shared_gui_components/lists/ModelObjectTypeListView.hpp>
#include <shared_gui_components/items/VTItemType.hpp>

#include <roriruveru/model/constructions/CFactorUndergroundWallConstruction.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/ConstructionAirBoundary.hpp>
#include <roriruveru/model/constructions/ConstructionWithInternalSource.hpp>
#include <roriruveru/model/constructions/FFactorGroundFloorConstruction.hpp>
#include <roriruveru/model/constructions/WindowDataFile.hpp>

#include <string>
#include <utility>
#include <vector>

namespace vantora {

namespace {

  // The lambda captures nothing, so it converts to the plain function pointer a row holds; Page
  // must have a constructor taking (isIP, model).
  template <typename C, typename Page>
  ConstructionKind kind(const char* section, model::ModelObject (*create)(const model::Model&)) {
    return {C::iddObjectType(), section, create,
            [](bool isIP, const model::Model& model) -> ModelObjectInspectorView* { return new Page(isIP, model); }};
  }

  // Serves the classes built from the model alone; the C-factor and F-factor rows pass starting
  // numbers through lambdas of their own.
  template <typename C>
  model::ModelObject makeDefault(const model::Model& model) {
    return C(model);
  }

  // Takes in the row without a section too, so a WindowDataFile still finds its page.
  const std::vector<InspectorPageKind>& constructionPages() {
    static const std::vector<InspectorPageKind> pages = [] {
      std::vector<InspectorPageKind> result;
      for (const auto& k : constructionKinds()) {
        result.push_back({k.type, k.makePage});
      }
      return result;
    }();
    return pages;
  }

}  // namespace

const std::array<ConstructionKind, 6>& constructionKinds() {
  // The size is fixed: a seventh row does not compile until the 6 is changed here and in the
  // header.
  static const std::array<ConstructionKind, 6> kinds = {
    kind<model::Construction, ConstructionInspectorView>("Constructions", &makeDefault<model::Construction>),
    kind<model::ConstructionAirBoundary, ConstructionAirBoundaryInspectorView>(
      "Air Boundary Constructions", &makeDefault<model::ConstructionAirBoundary>),
    kind<model::ConstructionWithInternalSource, ConstructionInternalSourceInspectorView>(
      "Internal Source Constructions", &makeDefault<model::ConstructionWithInternalSource>),
    kind<model::CFactorUndergroundWallConstruction, ConstructionCfactorUndergroundWallInspectorView>(
      "C-factor Underground Wall Constructions",
      [](const model::Model& model) -> model::ModelObject {
        return model::CFactorUndergroundWallConstruction(model, 0.1, 0.1);
      }),
    kind<model::FFactorGroundFloorConstruction, ConstructionFfactorGroundFloorInspectorView>(
      "F-factor Ground Floor Constructions",
      [](const model::Model& model) -> model::ModelObject {
        return model::FFactorGroundFloorConstruction(model, 0.1, 0.1, 0.1);
      }),
    kind<model::WindowDataFile, ConstructionWindowDataFileInspectorView>(nullptr,
                                                                        &makeDefault<model::WindowDataFile>),
  };
  return kinds;
}

ConstructionsInspectorView::ConstructionsInspectorView(bool isIP, const model::Model& model, QWidget* parent)
  : PageTableInspectorView(constructionPages(), isIP, model, parent) {}

// The lambda runs at once, as a base class argument, so it may use the constructor's parameters
// but not this view, which does not exist yet.
ConstructionsView::ConstructionsView(bool isIP, const model::Model& model, QWidget* parent)
  : ModelSubTabView(
    [&model] {
      std::vector<std::pair<IddObjectType, std::string>> typesAndNames;
      for (const auto& k : constructionKinds()) {
        // Five of the six kinds pass; WindowDataFile has a null title and gets no section.
        if (k.section) {
          typesAndNames.emplace_back(k.type, k.section);
        }
      }
      return new ModelObjectTypeListView(typesAndNames, model, true, VTItemType::ListItem, false);
    }(),
    new ConstructionsInspectorView(isIP, model, parent), false, parent) {
  // Signal joined to signal: the inspector emits its own toggleUnitsClicked in turn.
  connect(this, &ModelSubTabView::toggleUnitsClicked, modelObjectInspectorView(),
          &ModelObjectInspectorView::toggleUnitsClicked);
}

}  // namespace vantora
