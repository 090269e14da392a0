/*
 * Turns static field tables into definition pages and ties the resulting editors to the selected
 * object. A table row carries a label, a grid cell, three unit strings and a function that binds
 * an editor to one property. The named constructors at the end choose a table; the base
 * constructor builds the widgets from it once, and later selections reuse them. Selecting an
 * object detaches the old one, checks the new one's class against the table and then attaches it.
 * Table rows and stored editors are matched by index, so their order must stay the same.
 */
#include "SpaceLoadDefinitionPage.hpp"

#include <vantora_lib/pages/PageParts.hpp>

#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>

#include <roriruveru/model/loads/ElectricEquipmentDefinition.hpp>
#include <roriruveru/model/loads/GasEquipmentDefinition.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/LuminaireDefinition.hpp>
#include <roriruveru/model/loads/OtherEquipmentDefinition.hpp>
#include <roriruveru/model/loads/SteamEquipmentDefinition.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>

namespace vantora {

namespace {

  using loads::bindQuantity;

  // The static local is built on the first call and lives until the program ends, which meets the
  // base class's demand that the table outlive the page. The binders here get a getter and a
  // setter alone, with no reset or defaulted query as in the luminaire table.
  const DefinitionPageTable& lightsTable() {
    using D = model::LightsDefinition;
    // The three numbers are the name's column span, the stretch row and the stretch column. A
    // field's label sits at its row and its editor one below, so the last field at row 6 fills
    // rows 6 and 7 and row 8 is the first free one. Columns 0 to 2 are taken, which leaves column
    // 3 to stretch.
    static const DefinitionPageTable table{
      D::iddObjectType(),
      3,
      8,
      3,
      {{"Lighting Power: ", 2, 0, "W", "W", "W", &bindQuantity<D, &D::lightingLevel, &D::setLightingLevel>},
       {"Watts Per Space Floor Area: ", 2, 1, "W/m^2", "W/m^2", "W/ft^2",
        &bindQuantity<D, &D::wattsperSpaceFloorArea, &D::setWattsperSpaceFloorArea>},
       {"Watts Per Person: ", 2, 2, "W/person", "W/person", "W/person",
        &bindQuantity<D, &D::wattsperPerson, &D::setWattsperPerson>},
       {"Fraction Radiant: ", 4, 0, "", "", "", &bindQuantity<D, &D::fractionRadiant, &D::setFractionRadiant>},
       {"Fraction Visible: ", 4, 1, "", "", "", &bindQuantity<D, &D::fractionVisible, &D::setFractionVisible>},
       {"Return Air Fraction: ", 6, 0, "", "", "",
        &bindQuantity<D, &D::returnAirFraction, &D::setReturnAirFraction>}}};
    return table;
  }

  // At most two fields share a row here, so the name spans 2 columns and column 2 is the free one
  // that stretches. The binders also take the reset and defaulted functions of the property.
  const DefinitionPageTable& luminaireTable() {
    using D = model::LuminaireDefinition;
    static const DefinitionPageTable table{
      D::iddObjectType(),
      2,
      8,
      2,
      {{"Lighting Power: ", 2, 0, "W", "W", "W",
        &bindQuantity<D, &D::lightingPower, &D::setLightingPower, &D::resetLightingPower,
                      &D::isLightingPowerDefaulted>},
       {"Fraction Radiant: ", 4, 0, "", "", "",
        &bindQuantity<D, &D::fractionRadiant, &D::setFractionRadiant, &D::resetFractionRadiant,
                      &D::isFractionRadiantDefaulted>},
       {"Fraction Visible: ", 4, 1, "", "", "",
        &bindQuantity<D, &D::fractionVisible, &D::setFractionVisible, &D::resetFractionVisible,
                      &D::isFractionVisibleDefaulted>},
       {"Return Air Fraction: ", 6, 0, "", "", "",
        &bindQuantity<D, &D::returnAirFraction, &D::setReturnAirFraction, &D::resetReturnAirFraction,
                      &D::isReturnAirFractionDefaulted>}}};
    return table;
  }

  // The four equipment pages share their first six fields; electric
  // equipment's labels speak of watts, the others of power.
  template <typename D>
  std::vector<DefinitionQuantityField> equipmentFields(bool watts, const char* designLevelIpUnits) {
    // `watts` switches labels and IP units together, so the two can't disagree. The design level's
    // IP unit is a separate argument because it is not the same string for the callers that pass
    // false: gas gives "Btu/h", steam and other equipment "Btu/hr".
    return {{"Design Level: ", 2, 0, "W", "W", designLevelIpUnits, &bindQuantity<D, &D::designLevel, &D::setDesignLevel>},
            {watts ? "Watts Per Space Floor Area: " : "Power Per Space Floor Area: ", 2, 1, "W/m^2", "W/m^2",
             watts ? "W/ft^2" : "Btu/hr*ft^2",
             &bindQuantity<D, &D::wattsperSpaceFloorArea, &D::setWattsperSpaceFloorArea>},
            {watts ? "Watts Per Person: " : "Power Per Person: ", 2, 2, "W/person", "W/person",
             watts ? "W/person" : "Btu/hr*person", &bindQuantity<D, &D::wattsperPerson, &D::setWattsperPerson>},
            {"Fraction Latent: ", 4, 0, "", "", "",
             &bindQuantity<D, &D::fractionLatent, &D::setFractionLatent, &D::resetFractionLatent,
                           &D::isFractionLatentDefaulted>},
            {"Fraction Radiant: ", 4, 1, "", "", "",
             &bindQuantity<D, &D::fractionRadiant, &D::setFractionRadiant, &D::resetFractionRadiant,
                           &D::isFractionRadiantDefaulted>},
            {"Fraction Lost: ", 6, 0, "", "", "",
             &bindQuantity<D, &D::fractionLost, &D::setFractionLost, &D::resetFractionLost,
                           &D::isFractionLostDefaulted>}};
  }

  // Each definition class gets its own static table, since the static belongs to the template
  // instantiation. The arguments count on the first call for a class; a later call with different
  // ones would still return the first table. One constructor per class calls this, with fixed
  // arguments.
  template <typename D>
  const DefinitionPageTable& equipmentTable(bool watts, const char* designLevelIpUnits) {
    static const DefinitionPageTable table{D::iddObjectType(), 3, 8, 3, equipmentFields<D>(watts, designLevelIpUnits)};
    return table;
  }

  const DefinitionPageTable& gasEquipmentTable() {
    using D = model::GasEquipmentDefinition;
    // The lambda runs once, while the static is initialised, so the extra field is appended a
    // single time and the table is constant from then on.
    static const DefinitionPageTable table = [] {
      // The seventh field takes rows 8 and 9, so the stretch row moves from 8 to 10.
      DefinitionPageTable t{D::iddObjectType(), 3, 10, 3, equipmentFields<D>(false, "Btu/h")};
      t.fields.push_back({"Carbon Dioxide Generation Rate: ", 8, 0, "m^3/s*W", "L/s*W", "ft^3*hr/min*Btu",
                          &bindQuantity<D, &D::carbonDioxideGenerationRate, &D::setCarbonDioxideGenerationRate,
                                        &D::resetCarbonDioxideGenerationRate,
                                        &D::isCarbonDioxideGenerationRateDefaulted>});
      return t;
    }();
    return table;
  }

}  // namespace

// Builds the widgets with no object bound; the binding waits for a selection. The table is held by
// reference and read again in attach(), so it must not change while the page lives.
SpaceLoadDefinitionInspectorView::SpaceLoadDefinitionInspectorView(const DefinitionPageTable& table, bool isIP,
                                                                   const model::Model& model, QWidget* parent)
  : ModelObjectInspectorView(model, true, parent), m_table(table), m_isIP(isIP) {
  auto* form = new QWidget();
  // The stacked widget becomes the form's parent here, and the layout then parents the widgets
  // added to it, so nothing below needs deleting by hand.
  m_stackedWidget->addWidget(form);
  auto* layout = new QGridLayout(form);
  layout->setContentsMargins(7, 7, 7, 7);
  layout->setSpacing(14);

  layout->addWidget(pages::pageHeading(QStringLiteral("Name: ")), 0, 0);
  m_nameEdit = new VTLineEdit2();
  layout->addWidget(m_nameEdit, 1, 0, 1, m_table.nameColumnSpan);

  // A field at row 2, column 1 puts its heading in cell (2, 1) and its editor in (3, 1). Field
  // rows therefore go up in steps of two, after rows 0 and 1 which hold the name.
  for (const auto& field : m_table.fields) {
    layout->addWidget(pages::pageHeading(QString::fromUtf8(field.label)), field.row, field.column);
    auto* edit = new VTQuantityEdit2(field.modelUnits, field.siUnits, field.ipUnits, m_isIP);
    layout->addWidget(edit, field.row + 1, field.column);
    // Editors hear a unit change straight from the signal; toggleUnits() does not pass it on.
    connect(this, &ModelObjectInspectorView::toggleUnitsClicked, edit, &VTQuantityEdit2::onUnitSystemChange);
    // Keeps the order of the field table, which attach() relies on to find the binder by index.
    m_quantityEdits.push_back(edit);
  }
  // The other rows and columns keep stretch 0, so spare space goes to these and the fields stay
  // packed at the top left.
  layout->setRowStretch(m_table.stretchRow, 100);
  layout->setColumnStretch(m_table.stretchColumn, 100);
}

SpaceLoadDefinitionInspectorView::~SpaceLoadDefinitionInspectorView() = default;

void SpaceLoadDefinitionInspectorView::onClearSelection() {
  ModelObjectInspectorView::onClearSelection();
  detach();
}

void SpaceLoadDefinitionInspectorView::onUpdate() {}

// Detaching comes before the class check, so an object of another class leaves the page empty
// rather than still editing the previous definition.
void SpaceLoadDefinitionInspectorView::onSelectModelObject(const model::ModelObject& modelObject) {
  detach();
  // The binders are instantiated for one definition class, so an object of another class must not
  // reach attach().
  if (modelObject.iddObjectType() != m_table.definitionType) {
    pages::logOtherClass(modelObject, metaObject()->className());
    return;
  }
  attach(modelObject);
}

// Stores the unit system for the next attach(), which hands it to the binders.
void SpaceLoadDefinitionInspectorView::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

// Expects a detached page. The member is set first because the binders are given *m_definition,
// which must hold a value by then.
void SpaceLoadDefinitionInspectorView::attach(const model::ModelObject& definition) {
  m_definition = definition;
  pages::bindName(*m_nameEdit, *m_definition);
  for (std::size_t i = 0; i < m_quantityEdits.size(); ++i) {
    m_table.fields[i].bind(*m_quantityEdits[i], m_isIP, *m_definition);
  }
}

// Editors let go while the definition is still held, and the handle is dropped last. This also
// runs before the first selection, when nothing is bound yet.
void SpaceLoadDefinitionInspectorView::detach() {
  m_nameEdit->unbind();
  for (auto* edit : m_quantityEdits) {
    edit->unbind();
  }
  m_definition.reset();
}

// This and the classes below pass a table to the base and add no state or behaviour of their own.
LightsDefinitionInspectorView::LightsDefinitionInspectorView(bool isIP, const model::Model& model, QWidget* parent)
  : SpaceLoadDefinitionInspectorView(lightsTable(), isIP, model, parent) {}

LuminaireDefinitionInspectorView::LuminaireDefinitionInspectorView(bool isIP, const model::Model& model,
                                                                   QWidget* parent)
  : SpaceLoadDefinitionInspectorView(luminaireTable(), isIP, model, parent) {}

// True selects the "Watts" labels and W/ft^2, so this page shows watts in both unit systems.
ElectricEquipmentDefinitionInspectorView::ElectricEquipmentDefinitionInspectorView(bool isIP,
                                                                                   const model::Model& model,
                                                                                   QWidget* parent)
  : SpaceLoadDefinitionInspectorView(equipmentTable<model::ElectricEquipmentDefinition>(true, "W"), isIP, model,
                                     parent) {}

GasEquipmentDefinitionInspectorView::GasEquipmentDefinitionInspectorView(bool isIP, const model::Model& model,
                                                                         QWidget* parent)
  : SpaceLoadDefinitionInspectorView(gasEquipmentTable(), isIP, model, parent) {}

// Steam and other equipment pass the same arguments but get separate tables, because the
// definition type and the bound properties differ.
SteamEquipmentDefinitionInspectorView::SteamEquipmentDefinitionInspectorView(bool isIP, const model::Model& model,
                                                                             QWidget* parent)
  : SpaceLoadDefinitionInspectorView(equipmentTable<model::SteamEquipmentDefinition>(false, "Btu/hr"), isIP, model,
                                     parent) {}

OtherEquipmentDefinitionInspectorView::OtherEquipmentDefinitionInspectorView(bool isIP, const model::Model& model,
                                                                             QWidget* parent)
  : SpaceLoadDefinitionInspectorView(equipmentTable<model::OtherEquipmentDefinition>(false, "Btu/hr"), isIP, model,
                                     parent) {}

}  // namespace vantora
