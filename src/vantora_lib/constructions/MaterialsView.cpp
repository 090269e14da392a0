/*
 * One static table ties each material type to its section title, a function that creates it and a
 * function that builds its page. The left list is made from the entries that have a title, while
 * the inspector gets a second table of type and page derived from all the entries, so the two
 * cannot drift apart. A unit switch travels from the sub-tab to the inspector, which relays it to
 * the page it shows.
 */
#include "MaterialsView.hpp"

#include "MaterialPages.hpp"

#include <shared_gui_components/lists/ModelObjectTypeListView.hpp>
#include <shared_gui_components/items/VTItemType.hpp>

#include <roriruveru/model/constructions/AirGap.hpp>
#include <roriruveru/model/constructions/Blind.hpp>
#include <roriruveru/model/constructions/DaylightRedirectionDevice.hpp>
#include <roriruveru/model/constructions/Gas.hpp>
#include <roriruveru/model/constructions/GasMixture.hpp>
#include <roriruveru/model/constructions/InfraredTransparentMaterial.hpp>
#include <roriruveru/model/constructions/MasslessOpaqueMaterial.hpp>
#include <roriruveru/model/constructions/RefractionExtinctionGlazing.hpp>
#include <roriruveru/model/constructions/RoofVegetation.hpp>
#include <roriruveru/model/constructions/Screen.hpp>
#include <roriruveru/model/constructions/Shade.hpp>
#include <roriruveru/model/constructions/SimpleGlazing.hpp>
#include <roriruveru/model/constructions/StandardGlazing.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/constructions/ThermochromicGlazing.hpp>

#include <string>
#include <utility>
#include <vector>

namespace vantora {

namespace {

  // Nothing here checks that Page suits M, so each pair in the table must be matched by hand.
  // `section` is kept as a bare pointer and has to outlive the table, as a string literal does.
  template <typename M, typename Page>
  MaterialKind kind(const char* section) {
    // The lambdas capture nothing, which is what lets them convert to the plain function pointers
    // of MaterialKind.
    return {M::iddObjectType(), section, [](const model::Model& model) -> model::ModelObject { return M(model); },
            [](bool isIP, const model::Model& model) -> ModelObjectInspectorView* { return new Page(isIP, model); }};
  }

  const std::vector<InspectorPageKind>& materialPages() {
    // Static because the inspector keeps a reference to the vector, not a copy.
    static const std::vector<InspectorPageKind> pages = [] {
      std::vector<InspectorPageKind> result;
      for (const auto& k : materialKinds()) {
        result.push_back({k.type, k.makePage});
      }
      return result;
    }();
    return pages;
  }

}  // namespace

const std::array<MaterialKind, 15>& materialKinds() {
  // The array size is fixed, so a sixteenth kind needs the 15 changed here and in the header.
  // Fourteen entries have a title; the thermochromic one passes null, so it adds a page but no
  // section.
  static const std::array<MaterialKind, 15> kinds = {
    kind<model::StandardOpaqueMaterial, MaterialInspectorView>("Materials"),
    kind<model::MasslessOpaqueMaterial, MaterialNoMassInspectorView>("No Mass Materials"),
    kind<model::AirGap, MaterialAirGapInspectorView>("Air Gap Materials"),
    kind<model::SimpleGlazing, WindowMaterialSimpleGlazingSystemInspectorView>(
      "Simple Glazing System Window Materials"),
    kind<model::StandardGlazing, WindowMaterialGlazingInspectorView>("Glazing Window Materials"),
    kind<model::Gas, WindowMaterialGasInspectorView>("Gas Window Materials"),
    kind<model::GasMixture, WindowMaterialGasMixtureInspectorView>("Gas Mixture Window Materials"),
    kind<model::Blind, WindowMaterialBlindInspectorView>("Blind Window Materials"),
    kind<model::DaylightRedirectionDevice, WindowMaterialDaylightRedirectionDeviceInspectorView>(
      "Daylight Redirection Device Window Materials"),
    kind<model::Screen, WindowMaterialScreenInspectorView>("Screen Window Materials"),
    kind<model::Shade, WindowMaterialShadeInspectorView>("Shade Window Materials"),
    kind<model::InfraredTransparentMaterial, MaterialInfraredTransparentInspectorView>(
      "Infrared Transparent Materials"),
    kind<model::RoofVegetation, MaterialRoofVegetationInspectorView>("Roof Vegetation Materials"),
    kind<model::RefractionExtinctionGlazing, WindowMaterialGlazingRefractionExtinctionMethodInspectorView>(
      "Refraction Extinction Method Glazing Window Materials"),
    kind<model::ThermochromicGlazing, WindowMaterialGlazingGroupThermochromicInspectorView>(nullptr),
  };
  return kinds;
}

MaterialsInspectorView::MaterialsInspectorView(bool isIP, const model::Model& model, QWidget* parent)
  : PageTableInspectorView(materialPages(), isIP, model, parent) {}

MaterialsView::MaterialsView(bool isIP, const model::Model& model, QWidget* parent)
  : ModelSubTabView(
    [&model] {
      std::vector<std::pair<IddObjectType, std::string>> typesAndNames;
      for (const auto& k : materialKinds()) {
        // Skipping null also protects the next step, since a std::string must not be built from a
        // null pointer.
        if (k.section) {
          typesAndNames.emplace_back(k.type, k.section);
        }
      }
      return new ModelObjectTypeListView(typesAndNames, model, true, VTItemType::CollapsibleListHeader, false);
    }(),
    new MaterialsInspectorView(isIP, model, parent), false, parent) {
  // Signal to signal: the inspector emits the switch again, and pages connected to it hear it
  // there.
  connect(this, &ModelSubTabView::toggleUnitsClicked, modelObjectInspectorView(),
          &ModelObjectInspectorView::toggleUnitsClicked);
}

}  // namespace vantora
