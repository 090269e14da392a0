/*
 * Supplies the table of load definition sections and the two panes that work from it. The list on
 * the left takes its types and titles from the table, and the inspector on the right looks up the
 * selected object's type there to build a matching page. Each selection makes a fresh page and
 * deletes the previous one. Unit toggles travel by signal from the sub-tab to the inspector and on
 * to the page.
 */
#include "LoadsView.hpp"

#include "InternalMassDefinitionPage.hpp"
#include "PeopleDefinitionPage.hpp"
#include "SpaceLoadDefinitionPage.hpp"

#include <shared_gui_components/lists/ModelObjectTypeListView.hpp>
#include <shared_gui_components/items/VTItemType.hpp>

#include <roriruveru/model/loads/ElectricEquipmentDefinition.hpp>
#include <roriruveru/model/loads/GasEquipmentDefinition.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/LuminaireDefinition.hpp>
#include <roriruveru/model/loads/OtherEquipmentDefinition.hpp>
#include <roriruveru/model/loads/SteamEquipmentDefinition.hpp>

#include <QStackedWidget>

#include <string>
#include <utility>
#include <vector>

namespace vantora {

namespace {

  // Ties a definition class to its page class. The page lambda spells out its return type because
  // it would otherwise return Page*, and a function with that type does not convert to the
  // makePage pointer.
  template <typename D, typename Page>
  LoadDefinitionSection section(const char* title) {
    return {D::iddObjectType(), title, [](const model::Model& model) { D{model}; },
            [](bool isIP, const model::Model& model) -> ModelObjectInspectorView* { return new Page(isIP, model); }};
  }

}  // namespace

const std::array<LoadDefinitionSection, 9>& loadDefinitionSections() {
  // Hot water equipment definitions have no section and no page.
  static const std::array<LoadDefinitionSection, 9> sections = {
    section<model::PeopleDefinition, PeopleDefinitionInspectorView>("People Definitions"),
    section<model::LightsDefinition, LightsDefinitionInspectorView>("Lights Definitions"),
    section<model::LuminaireDefinition, LuminaireDefinitionInspectorView>("Luminaire Definitions"),
    section<model::ElectricEquipmentDefinition, ElectricEquipmentDefinitionInspectorView>(
      "Electric Equipment Definitions"),
    section<model::GasEquipmentDefinition, GasEquipmentDefinitionInspectorView>("Gas Equipment Definitions"),
    section<model::SteamEquipmentDefinition, SteamEquipmentDefinitionInspectorView>("Steam Equipment Definitions"),
    section<model::OtherEquipmentDefinition, OtherEquipmentDefinitionInspectorView>("Other Equipment Definitions"),
    section<model::InternalMassDefinition, InternalMassDefinitionInspectorView>("Internal Mass Definitions"),
    section<model::WaterUseEquipmentDefinition, WaterUseEquipmentDefinitionInspectorView>(
      "Water Use Equipment Definitions"),
  };
  return sections;
}

// Points into the static table, so the result stays valid for the whole run and is not freed by
// the caller.
const LoadDefinitionSection* loadDefinitionSection(const IddObjectType& type) {
  for (const auto& section : loadDefinitionSections()) {
    if (section.type == type) {
      return &section;
    }
  }
  return nullptr;
}

// The unit choice is kept because pages are built later, one at each selection.
LoadsInspectorView::LoadsInspectorView(bool isIP, const model::Model& model, QWidget* parent)
  : ModelObjectInspectorView(model, false, parent), m_isIP(isIP) {}

// qobject_cast passes null through, so an empty stack yields null.
ModelObjectInspectorView* LoadsInspectorView::currentPage() const {
  return qobject_cast<ModelObjectInspectorView*>(m_stackedWidget->currentWidget());
}

// removeWidget only takes the page out of the stack and does not destroy it, hence the explicit
// delete.
void LoadsInspectorView::deleteCurrentPage() {
  if (QWidget* page = m_stackedWidget->currentWidget()) {
    m_stackedWidget->removeWidget(page);
    delete page;
  }
}

void LoadsInspectorView::onClearSelection() {
  deleteCurrentPage();
}

void LoadsInspectorView::onSelectModelObject(const model::ModelObject& modelObject) {
  const LoadDefinitionSection* section = loadDefinitionSection(modelObject.iddObjectType());
  if (!section) {
    // A type without a section empties the pane, so the previous object's page does not stay on
    // show.
    deleteCurrentPage();
    return;
  }
  // The page has no parent until addWidget gives it to the stack. It is filled before the old page
  // is deleted, and deleting a page also ends its signal connection.
  ModelObjectInspectorView* page = section->makePage(m_isIP, m_model);
  connect(this, &ModelObjectInspectorView::toggleUnitsClicked, page, &ModelObjectInspectorView::toggleUnitsClicked);
  page->selectModelObject(modelObject);
  deleteCurrentPage();
  m_stackedWidget->addWidget(page);
  m_stackedWidget->setCurrentWidget(page);
}

// Matters only for pages made from now on; the page on show hears of the change through its own
// connection.
void LoadsInspectorView::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

// The lambda is called on the spot, so the list view exists before the base constructor runs.
// Capturing the model by reference is enough for that.
LoadsView::LoadsView(bool isIP, const model::Model& model, QWidget* parent)
  : ModelSubTabView(
    [&model] {
      std::vector<std::pair<IddObjectType, std::string>> typesAndNames;
      for (const auto& section : loadDefinitionSections()) {
        typesAndNames.emplace_back(section.type, section.title);
      }
      return new ModelObjectTypeListView(typesAndNames, model, true, VTItemType::CollapsibleListHeader, false);
    }(),
    new LoadsInspectorView(isIP, model, parent), false, parent) {
  // Connects signal to signal; the inspector then forwards it to the page it connected in
  // onSelectModelObject.
  connect(this, &ModelSubTabView::toggleUnitsClicked, modelObjectInspectorView(),
          &ModelObjectInspectorView::toggleUnitsClicked);
}

void LoadsView::toggleUnits(bool /*displayIP*/) {}

}  // namespace vantora
