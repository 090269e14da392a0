/*
 * Builds the form for one people definition: fixed fields in the upper grid rows and, below them,
 * one row for each extensible group holding a thermal comfort model type. The constructor lays out
 * unbound editors; selecting an object first unbinds them and then binds them to the new
 * definition and adds the group rows. The add and remove buttons change the groups and the rows
 * together, at the end of both. m_lastRow, the row widgets, the row layouts and the combo boxes
 * describe the same rows, so a change to one must be matched in the others.
 */
#include "PeopleDefinitionPage.hpp"

#include "DefinitionBindings.hpp"
#include <vantora_lib/pages/PageParts.hpp>

#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTDoubleEdit2.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/StringHelpers.hpp>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vantora {

namespace {

  using D = model::PeopleDefinition;

  // Stacks a heading over its editor. Neither widget has a parent yet; adding the returned layout
  // to the form's grid gives them one.
  QVBoxLayout* fieldBox(const char* label, QWidget* editor) {
    auto* box = new QVBoxLayout();
    box->addWidget(pages::pageHeading(QString::fromUtf8(label)));
    box->addWidget(editor);
    return box;
  }

  QFrame* separator() {
    auto* line = new QFrame();
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
  }

  // Gives the combo boxes the function from choice to text that their bind calls take.
  std::function<std::string(std::string)> asText() {
    return [](const std::string& text) { return toString(text); };
  }

}  // namespace

PeopleDefinitionInspectorView::PeopleDefinitionInspectorView(bool isIP, const model::Model& model, QWidget* parent)
  : ModelObjectInspectorView(model, true, parent), m_isIP(isIP) {
  // Created without a parent; adding it to the stack hands over ownership, and the grid made on it
  // owns the layouts added below.
  auto* form = new QWidget();
  m_stackedWidget->addWidget(form);
  m_gridLayout = new QGridLayout(form);
  m_gridLayout->setContentsMargins(7, 7, 7, 7);
  m_gridLayout->setSpacing(14);
  const auto leftTop = Qt::AlignLeft | Qt::AlignTop;

  m_nameEdit = new VTLineEdit2();
  m_gridLayout->addLayout(fieldBox("Name: ", m_nameEdit), 0, 0, 1, 3, Qt::AlignTop);

  m_numberofPeopleEdit = new VTDoubleEdit2();
  m_gridLayout->addLayout(fieldBox("Number of People: ", m_numberofPeopleEdit), 1, 0, leftTop);
  // The unit arguments end with the IP unit, and m_isIP sets which system the editor starts in.
  m_peopleperSpaceFloorAreaEdit = new VTQuantityEdit2("people/m^2", "people/m^2", "people/ft^2", m_isIP);
  m_gridLayout->addLayout(fieldBox("People per Space Floor Area: ", m_peopleperSpaceFloorAreaEdit), 1, 1, leftTop);
  m_spaceFloorAreaperPersonEdit = new VTQuantityEdit2("m^2/person", "m^2/person", "ft^2/person", m_isIP);
  m_gridLayout->addLayout(fieldBox("Space Floor Area per Person: ", m_spaceFloorAreaperPersonEdit), 1, 2, leftTop);

  m_fractionRadiantEdit = new VTDoubleEdit2();
  m_gridLayout->addLayout(fieldBox("Fraction Radiant: ", m_fractionRadiantEdit), 2, 0, leftTop);
  m_sensibleHeatFractionEdit = new VTDoubleEdit2();
  m_gridLayout->addLayout(fieldBox("Sensible Heat Fraction: ", m_sensibleHeatFractionEdit), 2, 1, leftTop);
  // Here the first two units differ, unlike in the other two quantity fields: m^3/s*W and L/s*W
  // are a factor of 1000 apart, so their order matters.
  m_carbonDioxideGenerationRateEdit = new VTQuantityEdit2("m^3/s*W", "L/s*W", "ft^3*hr/min*Btu", m_isIP);
  m_gridLayout->addLayout(fieldBox("Carbon Dioxide Generation Rate: ", m_carbonDioxideGenerationRateEdit), 2, 2,
                          leftTop);

  m_gridLayout->addWidget(separator(), 3, 0, 1, 3);

  m_enableASHRAE55ComfortWarningsSwitch = new VTSwitch2();
  m_gridLayout->addLayout(fieldBox("Enable ASHRAE 55 Comfort Warnings:", m_enableASHRAE55ComfortWarningsSwitch), 4,
                          0, leftTop);
  m_meanRadiantTemperatureCalculationTypeBox = new VTComboBox2();
  // The choices come from the same static function that attach() passes to bindRequired.
  for (const auto& value : D::meanRadiantTemperatureCalculationTypeValues()) {
    m_meanRadiantTemperatureCalculationTypeBox->addItem(QString::fromStdString(value));
  }
  m_gridLayout->addLayout(
    fieldBox("Mean Radiant Temperature Calculation Type:", m_meanRadiantTemperatureCalculationTypeBox), 4, 1, leftTop);

  auto* header = new QHBoxLayout();
  header->setSpacing(0);
  header->setContentsMargins(0, 0, 0, 0);
  header->addWidget(pages::pageHeading(tr("Add/Remove Extensible Groups")));
  m_addButton = new QPushButton(QIcon(QStringLiteral(":/images/edit_add.png")), QString());
  m_removeButton = new QPushButton(QIcon(QStringLiteral(":/images/edit_remove.png")), QString());
  for (auto* button : {m_addButton, m_removeButton}) {
    button->setStyleSheet(QStringLiteral(" margin: 0px; border: 0px;"));
    header->addWidget(button);
  }
  // Nothing can be removed until updateButtons() finds a group. The add button may stay enabled
  // because addExtensible() returns when there is no definition.
  m_removeButton->setEnabled(false);
  connect(m_addButton, &QPushButton::clicked, this, &PeopleDefinitionInspectorView::addExtensible);
  connect(m_removeButton, &QPushButton::clicked, this, &PeopleDefinitionInspectorView::removeExtensible);
  m_gridLayout->addLayout(header, 5, 0, 1, 3, leftTop);

  m_gridLayout->addWidget(separator(), 6, 0, 1, 3);

  // Row 6 holds the second separator and is the last fixed row. Group rows start below it, so the
  // first one lands in row 7.
  m_lastFixedRow = 6;
  m_lastRow = 6;
  for (int column = 0; column < 3; ++column) {
    m_gridLayout->setColumnMinimumWidth(column, 80);
  }
  for (int row = 0; row <= m_lastRow; ++row) {
    m_gridLayout->setRowMinimumHeight(row, 30);
  }
  // Column 3 and the row after the last hold no widget. They take up the spare space, which keeps
  // the fields together at the top left.
  m_gridLayout->setColumnStretch(3, 1);
  m_gridLayout->setRowStretch(m_lastRow + 1, 1);

  // Connected once, here, and not at each binding, so selecting another object does not add a
  // second connection.
  for (auto* edit : quantityEdits()) {
    connect(this, &ModelObjectInspectorView::toggleUnitsClicked, edit, &VTQuantityEdit2::onUnitSystemChange);
  }
}

PeopleDefinitionInspectorView::~PeopleDefinitionInspectorView() = default;

// The one list of editors that follow a unit toggle. A quantity editor left out of it would keep
// its old units.
std::vector<VTQuantityEdit2*> PeopleDefinitionInspectorView::quantityEdits() const {
  return {m_peopleperSpaceFloorAreaEdit, m_spaceFloorAreaperPersonEdit, m_carbonDioxideGenerationRateEdit};
}

void PeopleDefinitionInspectorView::onClearSelection() {
  ModelObjectInspectorView::onClearSelection();
  detach();
}

// Unbinds before checking the type, so an object that is no people definition leaves the form
// unbound instead of tied to the previous one.
void PeopleDefinitionInspectorView::onSelectModelObject(const model::ModelObject& modelObject) {
  detach();
  if (const auto definition = pages::objectFor<D>(modelObject, "PeopleDefinitionInspectorView")) {
    attach(*definition);
  }
}

// The quantity editors switch through their own connections; this value is what the next attach()
// passes to bindQuantity.
void PeopleDefinitionInspectorView::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

// Binds the fixed editors, then adds the group rows, and refreshes the buttons last because their
// state depends on the rows.
void PeopleDefinitionInspectorView::attach(const model::PeopleDefinition& definition) {
  m_definition = definition;
  // Each lambda below captures its own copy of d, so none of them reads m_definition, which
  // detach() resets. The setters are marked mutable because a captured copy is otherwise const.
  D d = *m_definition;
  pages::bindName(*m_nameEdit, d);

  // The setter's bool goes back to the editor, which can thus learn that the model refused a
  // value. No reset is given for this field.
  m_numberofPeopleEdit->bind(
    d, {[d] { return d.numberofPeople(); }, [d](double v) mutable { return d.setNumberofPeople(v); }});
  loads::bindQuantity<D, &D::peopleperSpaceFloorArea, &D::setPeopleperSpaceFloorArea>(*m_peopleperSpaceFloorAreaEdit,
                                                                                      m_isIP, d);
  loads::bindQuantity<D, &D::spaceFloorAreaperPerson, &D::setSpaceFloorAreaperPerson>(*m_spaceFloorAreaperPersonEdit,
                                                                                      m_isIP, d);
  m_fractionRadiantEdit->bind(
    d, {[d] { return d.fractionRadiant(); }, [d](double v) mutable { return d.setFractionRadiant(v); }});
  // The third argument carries the optional operations. Its designated initialisers must keep the
  // declared order, and operations left out, as in the switch binding below, take their default.
  m_sensibleHeatFractionEdit->bind(
    d, {[d] { return d.sensibleHeatFraction(); }, [d](double v) mutable { return d.setSensibleHeatFraction(v); },
        {.reset = [d]() mutable { d.resetSensibleHeatFraction(); },
         .autocalculate = [d]() mutable { d.autocalculateSensibleHeatFraction(); },
         .isDefaulted = [d] { return d.isSensibleHeatFractionDefaulted(); },
         .isAutocalculated = [d] { return d.isSensibleHeatFractionAutocalculated(); }}});
  // Takes reset and isDefaulted as two more template arguments, which the two area quantities
  // above leave out.
  loads::bindQuantity<D, &D::carbonDioxideGenerationRate, &D::setCarbonDioxideGenerationRate,
                      &D::resetCarbonDioxideGenerationRate, &D::isCarbonDioxideGenerationRateDefaulted>(
    *m_carbonDioxideGenerationRateEdit, m_isIP, d);
  // Unlike the numeric setters, this one returns nothing, so a refusal would not reach the switch.
  m_enableASHRAE55ComfortWarningsSwitch->bind(
    d, {[d] { return d.enableASHRAE55ComfortWarnings(); },
        [d](bool on) mutable { d.setEnableASHRAE55ComfortWarnings(on); },
        {.reset = [d]() mutable { d.resetEnableASHRAE55ComfortWarnings(); },
         .isDefaulted = [d] { return d.isEnableASHRAE55ComfortWarningsDefaulted(); }}});
  m_meanRadiantTemperatureCalculationTypeBox->bindRequired<std::string>(
    d, asText(), &D::meanRadiantTemperatureCalculationTypeValues,
    [d] { return d.meanRadiantTemperatureCalculationType(); },
    [d](std::string value) mutable { return d.setMeanRadiantTemperatureCalculationType(value); },
    std::function<void()>([d]() mutable { d.resetMeanRadiantTemperatureCalculationType(); }),
    std::function<bool()>([d] { return d.isMeanRadiantTemperatureCalculationTypeDefaulted(); }));

  // On a fresh page a definition with two groups gets rows 7 and 8, numbered 1 and 2 in their
  // headings.
  for (const auto& group : m_definition->extensibleGroups()) {
    addThermalComfortModelTypeRow(group.groupIndex());
  }
  updateButtons();
}

// Releases every editor that attach() bound, including those in the group rows, and only then
// forgets the definition. An editor added to attach() needs its unbind here too, or it would go on
// editing the old definition.
void PeopleDefinitionInspectorView::detach() {
  m_nameEdit->unbind();
  m_numberofPeopleEdit->unbind();
  m_peopleperSpaceFloorAreaEdit->unbind();
  m_spaceFloorAreaperPersonEdit->unbind();
  m_fractionRadiantEdit->unbind();
  m_sensibleHeatFractionEdit->unbind();
  m_carbonDioxideGenerationRateEdit->unbind();
  m_enableASHRAE55ComfortWarningsSwitch->unbind();
  m_meanRadiantTemperatureCalculationTypeBox->unbind();
  for (auto* box : m_thermalComfortModelTypeBoxes) {
    box->unbind();
  }
  m_definition.reset();
}

// Needs m_definition to be set, since it is read without a test. Group indexes start at 0 and
// headings at 1, so group 0 is shown as "Thermal Comfort Model Type 1".
void PeopleDefinitionInspectorView::addThermalComfortModelTypeRow(unsigned groupIndex) {
  // Counted up first, so m_lastRow names the row being filled. m_lastRowWidget and m_lastRowLayout
  // repeat the last entries of the two vectors.
  ++m_lastRow;
  m_lastRowWidget = new QWidget();
  m_lastRowLayout = new QHBoxLayout(m_lastRowWidget);
  m_rowWidgets.push_back(m_lastRowWidget);
  m_rowLayouts.push_back(m_lastRowLayout);

  auto* label = pages::pageHeading(QStringLiteral("Thermal Comfort Model Type ") + QString::number(groupIndex + 1));
  auto* box = new VTComboBox2();
  for (const auto& value : D::thermalComfortModelTypeValues()) {
    box->addItem(QIcon(), QString::fromStdString(value));
  }
  m_lastRowLayout->addWidget(label);
  m_lastRowLayout->addWidget(box);
  m_gridLayout->addWidget(m_lastRowWidget, m_lastRow, 0, 1, 3, Qt::AlignLeft | Qt::AlignTop);

  D d = *m_definition;
  // The index is fixed in the lambdas for the life of the row. It stays right because this page
  // adds and removes groups only at the end.
  box->bind<std::string>(
    d, asText(), &D::thermalComfortModelTypeValues,
    [d, groupIndex] { return d.getThermalComfortModelType(groupIndex); },
    [d, groupIndex](std::string value) mutable { return d.setThermalComfortModelType(groupIndex, value); });
  m_thermalComfortModelTypeBoxes.push_back(box);

  // The old stretch row now holds a widget and must lose its stretch. For the first group, row 7
  // goes from stretch 1 to 0 with a minimum height of 30, and row 8 takes over the stretch.
  for (int row = m_lastFixedRow + 1; row <= m_lastRow; ++row) {
    m_gridLayout->setRowStretch(row, 0);
    m_gridLayout->setRowMinimumHeight(row, 30);
  }
  m_gridLayout->setRowStretch(m_lastRow + 1, 1);
}

void PeopleDefinitionInspectorView::addExtensible() {
  if (!m_definition) {
    return;
  }
  // An empty maxFields means there is no upper limit, so the comparison is skipped.
  const auto maxFields = m_definition->maxFields();
  if (maxFields && m_definition->numFields() >= *maxFields) {
    updateButtons();
    return;
  }
  const auto group = m_definition->pushExtensibleGroup();
  // An empty group means the model added none, so no row is made for it.
  if (group.empty()) {
    updateButtons();
    return;
  }
  addThermalComfortModelTypeRow(group.groupIndex());
  updateButtons();
}

void PeopleDefinitionInspectorView::removeExtensible() {
  // The rows and the groups may disagree when the groups changed elsewhere;
  // remove only what both still have.
  if (!m_definition || m_thermalComfortModelTypeBoxes.empty()
      || m_definition->numFields() <= m_definition->numNonextensibleFields()) {
    // Nothing is removed, but the buttons may be out of date if the groups changed elsewhere, so
    // they are brought up to date.
    if (m_definition) {
      updateButtons();
    }
    return;
  }
  VTComboBox2* box = m_thermalComfortModelTypeBoxes.back();
  // Unbound while its group still exists, so the box is not left bound to an index that
  // popExtensibleGroup() has taken away.
  box->unbind();
  m_thermalComfortModelTypeBoxes.pop_back();
  m_definition->popExtensibleGroup();

  // The widget leaves the grid before it is deleted further down.
  if (QLayoutItem* item = m_gridLayout->itemAtPosition(m_lastRow, 0)) {
    if (QWidget* widget = item->widget()) {
      m_gridLayout->removeWidget(widget);
      widget->hide();
    }
  }
  // takeAt hands over each layout item. Deleting an item leaves its label or box alive; those are
  // children of the row widget and go with it.
  while (QLayoutItem* item = m_lastRowLayout->takeAt(0)) {
    delete item;
  }
  // The layout goes before its widget. The widget owns it, so the other order would destroy the
  // layout first and then delete it a second time.
  delete m_lastRowLayout;
  delete m_lastRowWidget;

  --m_lastRow;
  m_rowWidgets.pop_back();
  m_rowLayouts.pop_back();
  // Steps back to the row above, or to null when the last group row is gone, so that the next
  // removal works on the right row.
  m_lastRowWidget = m_rowWidgets.empty() ? nullptr : m_rowWidgets.back();
  m_lastRowLayout = m_rowLayouts.empty() ? nullptr : m_rowLayouts.back();
  updateButtons();
}

// Repeats the conditions that addExtensible() and removeExtensible() check for themselves, so the
// two places must change together. Without a definition the buttons keep their state.
void PeopleDefinitionInspectorView::updateButtons() {
  if (!m_definition) {
    return;
  }
  m_removeButton->setEnabled(m_definition->numFields() > m_definition->numNonextensibleFields()
                             && !m_thermalComfortModelTypeBoxes.empty());
  const auto maxFields = m_definition->maxFields();
  m_addButton->setEnabled(!maxFields || m_definition->numFields() < *maxFields);
}

}  // namespace vantora
