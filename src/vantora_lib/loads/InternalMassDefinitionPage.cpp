/*
 * Builds two forms once and then binds the same editors to one definition after another. A
 * selection first detaches the page, then attaches it if the object is of the page's definition
 * class, so old and new bindings never overlap; clearing the selection only detaches. A unit
 * change travels two ways: the quantity editors get it by signal, while the page stores it for the
 * bindings of the next attach. The water use page also switches its stack between a blank page and
 * the form, which the internal mass page does not.
 */
#include "InternalMassDefinitionPage.hpp"

#include "DefinitionBindings.hpp"
#include <vantora_lib/pages/PageParts.hpp>

#include <shared_gui_components/dropzones/VTDropZone.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>

namespace vantora {

namespace {

  // Constructing the layout with `form` installs it there, so the form owns it and callers need no
  // setLayout.
  QGridLayout* formLayout(QWidget* form) {
    auto* layout = new QGridLayout(form);
    layout->setContentsMargins(7, 7, 7, 7);
    layout->setSpacing(14);
    return layout;
  }

  // The zone takes its controller at construction, so the controller has to exist first.
  VTDropZone* dropZone(VTVectorController* controller) {
    return new VTDropZone(controller, QStringLiteral("Drag From Library"), QSize(0, 0), true);
  }

}  // namespace

// Leaves every editor unbound; the first selection fills them. Headings sit in even grid rows with
// their editor in the row below, for example the surface area heading in row 2 and its editor in
// row 3.
InternalMassDefinitionInspectorView::InternalMassDefinitionInspectorView(bool isIP, const model::Model& model,
                                                                         QWidget* parent)
  : ModelObjectInspectorView(model, true, parent), m_isIP(isIP) {
  auto* form = new QWidget();
  m_stackedWidget->addWidget(form);
  auto* layout = formLayout(form);

  layout->addWidget(pages::pageHeading(QStringLiteral("Name: ")), 0, 0);
  m_nameEdit = new VTLineEdit2();
  layout->addWidget(m_nameEdit, 1, 0, 1, 3);

  layout->addWidget(pages::pageHeading(QStringLiteral("Surface Area: ")), 2, 0);
  m_surfaceAreaEdit = new VTQuantityEdit2("m^2", "m^2", "ft^2", m_isIP);
  layout->addWidget(m_surfaceAreaEdit, 3, 0);
  layout->addWidget(pages::pageHeading(QStringLiteral("Surface Area Per Space Floor Area: ")), 2, 1);
  // A ratio of two areas has the same value in both unit systems: 50 m^2 of surface on 100 m^2 of
  // floor is 0.5, and so it is when both are given in ft^2.
  m_surfaceAreaperSpaceFloorAreaEdit = new VTQuantityEdit2("", "", "", m_isIP);
  layout->addWidget(m_surfaceAreaperSpaceFloorAreaEdit, 3, 1);
  layout->addWidget(pages::pageHeading(QStringLiteral("Surface Area Per Person: ")), 2, 2);
  m_surfaceAreaperPersonEdit = new VTQuantityEdit2("m^2/person", "m^2/person", "ft^2/person", m_isIP);
  layout->addWidget(m_surfaceAreaperPersonEdit, 3, 2);

  layout->addWidget(pages::pageHeading(QStringLiteral("Construction: ")), 4, 0);
  m_constructionVectorController = new ConstructionVectorController();
  m_constructionDropZone = dropZone(m_constructionVectorController);
  // The construction is optional and single, so the zone may be empty or hold one item. Since the
  // item itself accepts drops, a filled zone can still be given another construction; the
  // controller's onReplaceItem treats that like a plain drop.
  m_constructionDropZone->setMinItems(0);
  m_constructionDropZone->setMaxItems(1);
  m_constructionDropZone->setItemsAcceptDrops(true);
  layout->addWidget(m_constructionDropZone, 5, 0, 1, 2);

  // Row 6 and column 3 lie just past the last used cells. They take up the spare room, which keeps
  // the fields together at the top left.
  layout->setRowStretch(6, 100);
  layout->setColumnStretch(3, 100);

  // Connected once here and not in attach, where each new selection would add another connection
  // to the same editors.
  for (auto* edit : quantityEdits()) {
    connect(this, &ModelObjectInspectorView::toggleUnitsClicked, edit, &VTQuantityEdit2::onUnitSystemChange);
  }
}

InternalMassDefinitionInspectorView::~InternalMassDefinitionInspectorView() = default;

// Both the unit connections and detach go through this list. An editor missing from it would
// ignore unit changes and stay bound to the previous definition.
std::vector<VTQuantityEdit2*> InternalMassDefinitionInspectorView::quantityEdits() const {
  return {m_surfaceAreaEdit, m_surfaceAreaperSpaceFloorAreaEdit, m_surfaceAreaperPersonEdit};
}

void InternalMassDefinitionInspectorView::onClearSelection() {
  ModelObjectInspectorView::onClearSelection();
  detach();
}

// Detaching comes before the class check, so an object of another class leaves the page unbound
// instead of still editing the previous definition.
void InternalMassDefinitionInspectorView::onSelectModelObject(const model::ModelObject& modelObject) {
  detach();
  if (const auto definition =
        pages::objectFor<model::InternalMassDefinition>(modelObject, "InternalMassDefinitionInspectorView")) {
    attach(*definition);
  }
}

// Only stores the choice for the next attach. Editors already on screen are told by the
// toggleUnitsClicked connection made in the constructor.
void InternalMassDefinitionInspectorView::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

// Expects a detached page, which onSelectModelObject ensures. From the first assignment on,
// isAttached() answers true.
void InternalMassDefinitionInspectorView::attach(const model::InternalMassDefinition& definition) {
  using D = model::InternalMassDefinition;
  m_definition = definition;
  pages::bindName(*m_nameEdit, *m_definition);
  // The three area bindings pass no reset and no default query, so these editors are bound with a
  // getter and a setter only.
  loads::bindQuantity<D, &D::surfaceArea, &D::setSurfaceArea>(*m_surfaceAreaEdit, m_isIP, *m_definition);
  loads::bindQuantity<D, &D::surfaceAreaperPerson, &D::setSurfaceAreaperPerson>(*m_surfaceAreaperPersonEdit, m_isIP,
                                                                                *m_definition);
  loads::bindQuantity<D, &D::surfaceAreaperSpaceFloorArea, &D::setSurfaceAreaperSpaceFloorArea>(
    *m_surfaceAreaperSpaceFloorAreaEdit, m_isIP, *m_definition);
  m_constructionVectorController->attach(*m_definition);
  // The controller emits on its own only when the construction field changes, so the item present
  // at selection has to be reported here.
  m_constructionVectorController->reportItems();
}

// Also runs before the very first attach, when nothing is bound yet. Resetting m_definition would
// not be enough: each quantity binding keeps its own copy of the definition's handle and would go
// on writing to the old object until its editor is unbound.
void InternalMassDefinitionInspectorView::detach() {
  m_nameEdit->unbind();
  for (auto* edit : quantityEdits()) {
    edit->unbind();
  }
  m_definition.reset();
  m_constructionVectorController->detach();
}

WaterUseEquipmentDefinitionInspectorView::WaterUseEquipmentDefinitionInspectorView(bool isIP,
                                                                                   const model::Model& model,
                                                                                   QWidget* parent)
  : ModelObjectInspectorView(model, true, parent), m_isIP(isIP) {
  // The blank page goes in before the form; attach and detach depend on this order when they
  // choose index 1 or 0.
  m_stackedWidget->addWidget(new QWidget());
  auto* form = new QWidget();
  m_stackedWidget->addWidget(form);
  auto* layout = formLayout(form);

  layout->addWidget(pages::pageHeading(QStringLiteral("Name: ")), 0, 0);
  m_nameEdit = new VTLineEdit2();
  layout->addWidget(m_nameEdit, 1, 0, 1, 3);
  layout->addWidget(pages::pageHeading(QStringLiteral("End Use Subcategory: ")), 2, 0);
  m_endUseSubcategoryEdit = new VTLineEdit2();
  layout->addWidget(m_endUseSubcategoryEdit, 3, 0, 1, 3);
  layout->addWidget(pages::pageHeading(QStringLiteral("Peak Flow Rate: ")), 4, 0);
  m_peakFlowRateEdit = new VTQuantityEdit2("m^3/s", "m^3/s", "gal/min", m_isIP);
  layout->addWidget(m_peakFlowRateEdit, 5, 0, 1, 3);
  connect(this, &ModelObjectInspectorView::toggleUnitsClicked, m_peakFlowRateEdit,
          &VTQuantityEdit2::onUnitSystemChange);

  // Each schedule has a controller class of its own, because the getter, setter and field index
  // are fixed by the template arguments.
  m_targetTemperatureScheduleVectorController = new TargetTemperatureScheduleVC();
  m_sensibleFractionScheduleVectorController = new SensibleFractionScheduleVC();
  m_latentFractionScheduleVectorController = new LatentFractionScheduleVC();
  m_targetTemperatureScheduleDropZone = dropZone(m_targetTemperatureScheduleVectorController);
  m_sensibleFractionScheduleDropZone = dropZone(m_sensibleFractionScheduleVectorController);
  m_latentFractionScheduleDropZone = dropZone(m_latentFractionScheduleVectorController);
  // Must stay in the order of dropZones(), since the loop pairs label and zone by index.
  const char* labels[] = {"Target Temperature Schedule: ", "Sensible Fraction Schedule: ",
                          "Latent Fraction Schedule: "};
  // Each schedule takes two rows, heading then zone: 6 and 7, 8 and 9, 10 and 11. Row 12 is thus
  // the first free one and receives the stretch below.
  int row = 6;
  for (std::size_t i = 0; i < 3; ++i, row += 2) {
    VTDropZone* zone = dropZones()[i];
    zone->setMaxItems(1);
    layout->addWidget(pages::pageHeading(QString::fromUtf8(labels[i])), row, 0);
    layout->addWidget(zone, row + 1, 0, 1, 3);
  }
  layout->setRowStretch(12, 100);
  layout->setColumnStretch(3, 100);
  m_stackedWidget->setCurrentIndex(0);
}

WaterUseEquipmentDefinitionInspectorView::~WaterUseEquipmentDefinitionInspectorView() = default;

// The constructor calls this while laying out the form, so the three zones must be created before
// that loop.
std::vector<VTDropZone*> WaterUseEquipmentDefinitionInspectorView::dropZones() const {
  return {m_targetTemperatureScheduleDropZone, m_sensibleFractionScheduleDropZone, m_latentFractionScheduleDropZone};
}

void WaterUseEquipmentDefinitionInspectorView::onClearSelection() {
  ModelObjectInspectorView::onClearSelection();
  detach();
}

// As on the internal mass page, detaching first means that an object of another class ends on the
// blank page with no binding left.
void WaterUseEquipmentDefinitionInspectorView::onSelectModelObject(const model::ModelObject& modelObject) {
  detach();
  if (const auto definition = pages::objectFor<model::WaterUseEquipmentDefinition>(
        modelObject, "WaterUseEquipmentDefinitionInspectorView")) {
    attach(*definition);
  }
}

void WaterUseEquipmentDefinitionInspectorView::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

// The form is brought to the front last, once every editor and zone has its content.
void WaterUseEquipmentDefinitionInspectorView::attach(const model::WaterUseEquipmentDefinition& definition) {
  using D = model::WaterUseEquipmentDefinition;
  m_definition = definition;
  // The lambdas below capture this handle by value, so each works on its own copy and none depends
  // on the page's m_definition. The setter and reset are `mutable` because they call non-const
  // functions on that copy.
  D d = *m_definition;
  pages::bindName(*m_nameEdit, d);
  // Unlike the name and the flow rate, this binding spells out a reset and a default query, so the
  // editor can tell a defaulted subcategory from an entered one and return to the default.
  m_endUseSubcategoryEdit->bind(d, {[d] { return d.endUseSubcategory(); },
                                     [d](std::string text) mutable { return d.setEndUseSubcategory(text); },
                                     {.reset = [d]() mutable { d.resetEndUseSubcategory(); },
                                      .isDefaulted = [d] { return d.isEndUseSubcategoryDefaulted(); }}});
  loads::bindQuantity<D, &D::peakFlowRate, &D::setPeakFlowRate>(*m_peakFlowRateEdit, m_isIP, d);
  // The three controllers are of unrelated template instances, so the list names their common base
  // to loop over them.
  for (ModelObjectVectorController* controller :
       std::initializer_list<ModelObjectVectorController*>{m_targetTemperatureScheduleVectorController,
                                                           m_latentFractionScheduleVectorController,
                                                           m_sensibleFractionScheduleVectorController}) {
    controller->attach(d);
    controller->reportItems();
  }
  m_stackedWidget->setCurrentIndex(1);
}

// Switches to the blank page before emptying the form, the reverse of attach.
void WaterUseEquipmentDefinitionInspectorView::detach() {
  m_stackedWidget->setCurrentIndex(0);
  m_nameEdit->unbind();
  m_endUseSubcategoryEdit->unbind();
  m_peakFlowRateEdit->unbind();
  m_definition.reset();
  for (ModelObjectVectorController* controller :
       std::initializer_list<ModelObjectVectorController*>{m_targetTemperatureScheduleVectorController,
                                                           m_latentFractionScheduleVectorController,
                                                           m_sensibleFractionScheduleVectorController}) {
    // Reporting must follow detaching: without an attached definition makeVector returns an empty
    // list, which clears the zone. The other way round the old schedule would be reported again.
    controller->detach();
    controller->reportItems();
  }
}

}  // namespace vantora
