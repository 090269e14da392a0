/*
 * Creates a field editor and two EMS pages in the constructor, then fills them from the same
 * object in layoutModelObject.
 */
#include "GenericPaneView.hpp"

#include "EMSPaneView.hpp"
#include "ObjectPanePages.hpp"

#include <model_editor/FieldsGadget.hpp>

namespace vantora {

GenericInspectorView::GenericInspectorView(QWidget* parent)
  : BaseInspectorView(parent),
    m_inspectorGadget(makeFieldsPage(*this)),
    m_emsActuatorView(new EMSInspectorView(nullptr, EMSInspectorView::Type::Actuator)),
    m_emsSensorView(new EMSInspectorView(nullptr, EMSInspectorView::Type::Sensor)) {
  // The pages are created without a parent; the order of these calls is the order of the tabs.
  addPage(*this, m_inspectorGadget, tabImages::properties);
  addPage(*this, m_emsActuatorView, tabImages::controller);
  addPage(*this, m_emsSensorView, tabImages::controller);
}

void GenericInspectorView::layoutModelObject(model::ModelObject& modelObject, bool readOnly, bool displayIP) {
  layoutFieldsPage(*m_inspectorGadget, modelObject, readOnly, displayIP);
  // EMS pages append their rows, so repeated layouts would pile up.
  m_emsActuatorView->layoutModelObject(modelObject);
  m_emsSensorView->layoutModelObject(modelObject);
}

}  // namespace vantora
