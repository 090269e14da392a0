/*
 * Builds and runs six inspector pages from one class, ConstructionPageView, and a table per page.
 * The table gives the object type, the optional rows and the fields, each with a function that
 * binds its editor. The constructor creates the widgets once; selecting an object detaches the old
 * one, checks the type, binds the editors to the new one and flips the stack from the blank page
 * to the content. m_editors runs parallel to the table's fields, and both attach and detach depend
 * on that. Field edits reach the model through the bound setters.
 */
#include "ConstructionPages.hpp"

#include "ConstructionObjectVectorController.hpp"
#include "StandardsInformationConstructionWidget.hpp"

#include <vantora_lib/loads/DefinitionBindings.hpp>
#include <vantora_lib/pages/PageParts.hpp>

#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/dropzones/VTDropZone.hpp>
#include <shared_gui_components/editors/VTIntegerEdit2.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>

#include <roriruveru/model/constructions/CFactorUndergroundWallConstruction.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/ConstructionAirBoundary.hpp>
#include <roriruveru/model/constructions/ConstructionWithInternalSource.hpp>
#include <roriruveru/model/constructions/FFactorGroundFloorConstruction.hpp>
#include <roriruveru/model/constructions/WindowDataFile.hpp>

#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>

#include <cstring>

namespace vantora {

namespace {

  // Getter and setter are template arguments, so each use is a plain function whose address fits
  // the table's bind pointer. The cast is unchecked: the field must be declared as a Quantity.
  template <typename D, auto Get, auto Set>
  void quantity(QWidget& editor, bool isIP, const model::ModelObject& construction) {
    loads::bindQuantity<D, Get, Set>(static_cast<VTQuantityEdit2&>(editor), isIP, construction);
  }

  // The lambdas keep their own copy of the typed object, so they do not depend on the caller's
  // reference. The setter's lambda is mutable because it changes the model through that copy.
  template <typename D, auto Get, auto Set>
  void integer(QWidget& editor, bool /*isIP*/, const model::ModelObject& construction) {
    D typed = construction.cast<D>();
    static_cast<VTIntegerEdit2&>(editor).bind(
      typed, {[typed] { return std::optional<int>((typed.*Get)()); },
              [typed](int value) mutable { return (typed.*Set)(value); }});
  }

  // The texts shown are the model's own values, hence the converter that returns its argument. The
  // last two functions let the combo box handle the defaulted state apart from a chosen value.
  void airExchangeMethod(QWidget& editor, bool /*isIP*/, const model::ModelObject& construction) {
    using A = model::ConstructionAirBoundary;
    A typed = construction.cast<A>();
    static_cast<VTComboBox2&>(editor).bindRequired<std::string>(
      typed, [](std::string choice) { return choice; }, &A::airExchangeMethodValues,
      [typed] { return typed.airExchangeMethod(); },
      [typed](std::string value) mutable { return typed.setAirExchangeMethod(value); },
      std::function<void()>([typed]() mutable { typed.resetAirExchangeMethod(); }),
      std::function<bool()>([typed] { return typed.isAirExchangeMethodDefaulted(); }));
  }

  // span comes last here to have a default, but second in the struct; the braces fill members by
  // position.
  ConstructionField quantityField(const char* label, const char* modelUnits, const char* siUnits,
                                  const char* ipUnits,
                                  void (*bind)(QWidget&, bool, const model::ModelObject&), int span = 1) {
    return {label, span, ConstructionEditor::Quantity, modelUnits, siUnits, ipUnits, bind};
  }

  ConstructionField integerField(const char* label, int span,
                                 void (*bind)(QWidget&, bool, const model::ModelObject&)) {
    return {label, span, ConstructionEditor::Integer, "", "", "", bind};
  }

  // Built at the first call and kept until the program ends, like the tables below. It allows 12
  // layers and is the one table whose standards rows include fenestration.
  const ConstructionPageTable& layeredTable() {
    static const ConstructionPageTable table{model::Construction::iddObjectType(), true,
                                             StandardsRows::WithFenestration, 12, true, true, false, {}};
    return table;
  }

  // The zero maximum leaves out the layer zone: this page edits its construction through two
  // quantities instead.
  const ConstructionPageTable& cFactorTable() {
    using C = model::CFactorUndergroundWallConstruction;
    static const ConstructionPageTable table{
      C::iddObjectType(), true, StandardsRows::WithoutFenestration, 0, false, false, false,
      {quantityField("C-Factor: ", "W/m^2*K", "W/m^2*K", "Btu/ft^2*hr*R", &quantity<C, &C::cFactor, &C::setCFactor>),
       quantityField("Height: ", "m", "m", "ft", &quantity<C, &C::height, &C::setHeight>)}};
    return table;
  }

  const ConstructionPageTable& fFactorTable() {
    using F = model::FFactorGroundFloorConstruction;
    static const ConstructionPageTable table{
      F::iddObjectType(), true, StandardsRows::WithoutFenestration, 0, false, false, false,
      {quantityField("F-Factor: ", "W/m*K", "W/m*K", "Btu/hr*ft*R", &quantity<F, &F::fFactor, &F::setFFactor>),
       quantityField("Area: ", "m^2", "m^2", "ft^2", &quantity<F, &F::area, &F::setArea>),
       quantityField("Perimeter Exposed: ", "m", "m", "ft",
                     &quantity<F, &F::perimeterExposed, &F::setPerimeterExposed>)}};
    return table;
  }

  // Air changes read 1/hr in both unit systems, so that editor is not connected to the unit
  // switch. The choice comes first and needs no units.
  const ConstructionPageTable& airBoundaryTable() {
    using A = model::ConstructionAirBoundary;
    static const ConstructionPageTable table{
      A::iddObjectType(), true, StandardsRows::WithoutFenestration, 0, false, false, false,
      {{"Air Exchange Method: ", 1, ConstructionEditor::Choice, "", "", "", &airExchangeMethod},
       quantityField("Simple Mixing Air Changes per Hour: ", "1/hr", "1/hr", "1/hr",
                     &quantity<A, &A::simpleMixingAirChangesPerHour, &A::setSimpleMixingAirChangesPerHour>)}};
    return table;
  }

  // Takes up to 16 layers, four more than the plain page. A span of 3 lets a long heading run
  // across the columns while its editor stays in the first.
  const ConstructionPageTable& internalSourceTable() {
    using I = model::ConstructionWithInternalSource;
    static const ConstructionPageTable table{
      I::iddObjectType(), true, StandardsRows::WithoutFenestration, 16, false, false, false,
      {integerField("Source Present After Layer: ", 1,
                    &integer<I, &I::sourcePresentAfterLayerNumber, &I::setSourcePresentAfterLayerNumber>),
       integerField("Temperature Calculation Requested After Layer Number: ", 3,
                    &integer<I, &I::temperatureCalculationRequestedAfterLayerNumber,
                             &I::setTemperatureCalculationRequestedAfterLayerNumber>),
       integerField("Dimensions for the CTF Calculation: ", 3,
                    &integer<I, &I::dimensionsForTheCTFCalculation, &I::setDimensionsForTheCTFCalculation>),
       quantityField("Tube Spacing: ", "m", "m", "ft", &quantity<I, &I::tubeSpacing, &I::setTubeSpacing>)}};
    return table;
  }

  // With no standards rows, no layers and no fields, the page consists of the name and URL rows.
  const ConstructionPageTable& windowDataFileTable() {
    static const ConstructionPageTable table{
      model::WindowDataFile::iddObjectType(), false, StandardsRows::None, 0, false, false, true, {}};
    return table;
  }

  QLabel* heading(const char* text) {
    return pages::pageHeading(QString::fromUtf8(text));
  }

}  // namespace

// All widgets are made here, before any object is selected; a later selection only binds them.
ConstructionPageView::ConstructionPageView(const ConstructionPageTable& table, bool isIP, const model::Model& model,
                                           QWidget* parent)
  : ModelObjectInspectorView(model, table.addScrollArea, parent), m_table(table), m_isIP(isIP) {
  createLayout();
}

ConstructionPageView::~ConstructionPageView() = default;

void ConstructionPageView::createLayout() {
  // The blank page must be added first: index 0 means nothing to show and index 1 the content
  // wherever the stack is switched.
  m_stackedWidget->addWidget(new QWidget());
  auto* content = new QWidget();
  m_stackedWidget->addWidget(content);
  m_grid = new QGridLayout(content);
  m_grid->setContentsMargins(7, 7, 7, 7);
  m_grid->setSpacing(14);

  // Counts up one row per heading and per editor, so optional parts leave no gaps. With a URL row
  // the name takes rows 0 and 1 and the URL rows 2 and 3.
  int row = 0;
  m_grid->addWidget(heading("Name: "), row++, 0);
  m_nameEdit = new VTLineEdit2();
  m_grid->addWidget(m_nameEdit, row++, 0, 1, 3);

  if (m_table.urlRow) {
    m_grid->addWidget(heading("URL: "), row++, 0);
    m_urlEdit = new VTLineEdit2();
    m_grid->addWidget(m_urlEdit, row++, 0, 1, 3);
  }

  if (m_table.standards != StandardsRows::None) {
    m_standards = new StandardsInformationConstructionWidget(m_isIP, m_grid, row);
    if (m_table.standards == StandardsRows::WithFenestration) {
      m_standards->showFenestration();
    } else {
      m_standards->hideFenestration();
    }
    // Starts disabled even where shown; followFenestration enables the rows once the construction
    // proves to be a window.
    m_standards->disableFenestration();
  }

  // Without layers the controller and the zone are not made, which is why later code tests
  // m_layersController first.
  if (m_table.maxLayers > 0) {
    m_grid->addWidget(heading("Layer: "), row++, 0);
    m_grid->addWidget(heading("Outside"), row++, 0);
    m_layersController = new ConstructionObjectVectorController(this);
    m_layersController->setMaximumLayers(m_table.maxLayers);
    m_layersZone = new VTDropZone(m_layersController, QStringLiteral("Drag From Library"), QSize(0, 0), false);
    m_layersZone->setMinItems(0);
    m_layersZone->setMaxItems(m_table.maxLayers);
    m_layersZone->setItemsRemoveable(true);
    m_layersZone->setAcceptDrops(true);
    m_layersZone->setItemsAcceptDrops(true);
    m_layersZone->setEnabled(true);
    m_layersZone->setItemsDraggable(m_table.layersDraggable);
    m_layersZone->setFixedSize(170, 600);
    m_grid->addWidget(m_layersZone, row++, 0);
    m_grid->addWidget(heading("Inside"), row++, 0);
  }

  for (const ConstructionField& field : m_table.fields) {
    m_grid->addWidget(heading(field.label), row++, 0, 1, field.labelSpan);
    QWidget* editor = nullptr;
    // A new editor kind needs a case here and one in detach; without it editor stays null and goes
    // into the grid that way.
    switch (field.editor) {
      case ConstructionEditor::Quantity: {
        auto* edit = new VTQuantityEdit2(field.modelUnits, field.siUnits, field.ipUnits, m_isIP);
        // Units that read the same in both systems have nothing to convert.
        if (std::strcmp(field.siUnits, field.ipUnits) != 0) {
          connect(this, &ModelObjectInspectorView::toggleUnitsClicked, edit, &VTQuantityEdit2::onUnitSystemChange);
        }
        editor = edit;
        break;
      }
      case ConstructionEditor::Integer:
        editor = new VTIntegerEdit2();
        break;
      case ConstructionEditor::Choice:
        editor = new VTComboBox2(nullptr, false);
        break;
    }
    m_grid->addWidget(editor, row++, 0);
    // Appended in field order, so m_editors[i] has the type that m_table.fields[i] names. The
    // unchecked casts in the bind functions and in detach rely on it.
    m_editors.push_back(editor);
  }

  m_grid->setRowStretch(m_table.urlRow ? 100 : row, 100);
  m_grid->setColumnStretch(100, 100);
  m_stackedWidget->setCurrentIndex(0);
}

void ConstructionPageView::onSelectModelObject(const model::ModelObject& modelObject) {
  // Comes before the type check, so a refused object still ends the editing of the former one.
  detach();
  if (modelObject.iddObjectType() != m_table.type) {
    pages::logOtherClass(modelObject, metaObject()->className());
    m_stackedWidget->setCurrentIndex(0);
    return;
  }
  attach(modelObject);
  m_stackedWidget->setCurrentIndex(1);
}

void ConstructionPageView::onClearSelection() {
  ModelObjectInspectorView::onClearSelection();
  detach();
  m_stackedWidget->setCurrentIndex(0);
}

void ConstructionPageView::onUpdate() {
  if (m_layersController) {
    m_layersController->reportItemsLater();
    // Called directly after the deferred request, so the zone is refreshed without waiting for the
    // event loop.
    m_layersController->reportItems();
  }
  if (m_table.fenestrationFollowsLayers) {
    followFenestration();
  }
}

// Whether a construction is a window can change with its layers, so this is asked again at each
// update. No object, a null handle or another class all count as not a window.
void ConstructionPageView::followFenestration() {
  if (!m_standards) {
    return;
  }
  const auto object = modelObject();
  std::optional<model::ConstructionBase> construction;
  if (object && !object->handle().isNull()) {
    construction = object->optionalCast<model::ConstructionBase>();
  }
  if (construction && construction->isFenestration()) {
    m_standards->enableFenestration();
  } else {
    m_standards->disableFenestration();
  }
}

void ConstructionPageView::attach(const model::ModelObject& construction) {
  m_construction = construction;
  // If the object is removed from the model while shown, the selection is cleared, so the editors
  // do not stay bound to it.
  m_removal.watch(construction, this, [this] { clearSelection(); });
  pages::bindName(*m_nameEdit, *m_construction);
  for (std::size_t i = 0; i < m_table.fields.size(); ++i) {
    m_table.fields[i].bind(*m_editors[i], m_isIP, *m_construction);
  }
  if (m_layersController) {
    m_layersController->attach(*m_construction);
    m_layersController->reportItemsLater();
    m_layersController->reportItems();
  }
  if (m_standards) {
    if (const auto base = m_construction->optionalCast<model::ConstructionBase>()) {
      m_standards->attach(*base);
    }
  }
}

// Also runs before the first selection, so each step has to cope with nothing being bound.
void ConstructionPageView::detach() {
  m_nameEdit->unbind();
  if (m_urlEdit) {
    m_urlEdit->unbind();
  }
  for (std::size_t i = 0; i < m_editors.size(); ++i) {
    switch (m_table.fields[i].editor) {
      case ConstructionEditor::Quantity:
        static_cast<VTQuantityEdit2*>(m_editors[i])->unbind();
        break;
      case ConstructionEditor::Integer:
        static_cast<VTIntegerEdit2*>(m_editors[i])->unbind();
        break;
      case ConstructionEditor::Choice:
        static_cast<VTComboBox2*>(m_editors[i])->unbind();
        break;
    }
  }
  if (m_standards) {
    m_standards->detach();
  }
  if (m_layersController) {
    m_layersController->detach();
    // Reported after the controller has let go, so the zone can drop the former construction's
    // layers.
    m_layersController->reportItemsLater();
    m_layersController->reportItems();
  }
  m_removal.stop();
  m_construction.reset();
}

// Each page class from here on only picks its table; the constructor of ConstructionPageView does
// the rest.
ConstructionInspectorView::ConstructionInspectorView(bool isIP, const model::Model& model, QWidget* parent)
  : ConstructionPageView(layeredTable(), isIP, model, parent) {}

ConstructionCfactorUndergroundWallInspectorView::ConstructionCfactorUndergroundWallInspectorView(
  bool isIP, const model::Model& model, QWidget* parent)
  : ConstructionPageView(cFactorTable(), isIP, model, parent) {}

ConstructionFfactorGroundFloorInspectorView::ConstructionFfactorGroundFloorInspectorView(bool isIP,
                                                                                         const model::Model& model,
                                                                                         QWidget* parent)
  : ConstructionPageView(fFactorTable(), isIP, model, parent) {}

ConstructionAirBoundaryInspectorView::ConstructionAirBoundaryInspectorView(bool isIP, const model::Model& model,
                                                                           QWidget* parent)
  : ConstructionPageView(airBoundaryTable(), isIP, model, parent) {}

ConstructionInternalSourceInspectorView::ConstructionInternalSourceInspectorView(bool isIP,
                                                                                 const model::Model& model,
                                                                                 QWidget* parent)
  : ConstructionPageView(internalSourceTable(), isIP, model, parent) {}

ConstructionWindowDataFileInspectorView::ConstructionWindowDataFileInspectorView(bool isIP,
                                                                                 const model::Model& model,
                                                                                 QWidget* parent)
  : ConstructionPageView(windowDataFileTable(), isIP, model, parent) {}

}  // namespace vantora
