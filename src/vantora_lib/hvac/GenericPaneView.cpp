/*
 * Shows one model object in a tab widget with three tabs: an inspector gadget for its fields and
 * two EMS views, one for actuators and one for sensors. layoutModelObject hands the same object to
 * all three, so the tabs agree on what they show. Unit toggles travel from this view into the
 * gadget, and the gadget's report of a removed object travels back out as this view's own signal.
 */
#include "GenericPaneView.hpp"

#include "EMSPaneView.hpp"

#include <model_editor/FieldsGadget.hpp>
#include <shared_gui_components/LibraryTabWidget.hpp>

namespace vantora {

namespace {
  const QString kPropertiesOn = QStringLiteral(":/images/properties_icon_on.png");
  const QString kPropertiesOff = QStringLiteral(":/images/properties_icon_off.png");
  const QString kControllerOn = QStringLiteral(":/images/controller_icon_on.png");
  const QString kControllerOff = QStringLiteral(":/images/controller_icon_off.png");
}  // namespace

GenericInspectorView::GenericInspectorView(QWidget* parent)
  : BaseInspectorView(parent),
    m_inspectorGadget(new InspectorGadget(nullptr, 0, nullptr)),
    m_emsActuatorView(nullptr),
    m_emsSensorView(nullptr) {
  connect(this, &GenericInspectorView::toggleUnitsClicked, m_inspectorGadget, &InspectorGadget::toggleUnitsClicked);
  connect(m_inspectorGadget, &InspectorGadget::workspaceObjectRemoved, this,
          &GenericInspectorView::workspaceObjectRemoved);
  libraryTabWidget()->addTab(m_inspectorGadget, kPropertiesOn, kPropertiesOff);

  m_emsActuatorView = new EMSInspectorView(nullptr, EMSInspectorView::Type::Actuator);
  libraryTabWidget()->addTab(m_emsActuatorView, kControllerOn, kControllerOff);
  m_emsSensorView = new EMSInspectorView(nullptr, EMSInspectorView::Type::Sensor);
  libraryTabWidget()->addTab(m_emsSensorView, kControllerOn, kControllerOff);
}

void GenericInspectorView::layoutModelObject(model::ModelObject& modelObject, bool readOnly, bool displayIP) {
  // Set before layoutObject, so the fields are laid out with the unit system already chosen: 1 for
  // displayIP, otherwise 0.
  m_inspectorGadget->setUnitSystem(displayIP ? 1 : 0);
  m_inspectorGadget->layoutObject(modelObject, false, true, readOnly, false);
  m_emsActuatorView->layoutModelObject(modelObject);
  m_emsSensorView->layoutModelObject(modelObject);
}

}  // namespace vantora
