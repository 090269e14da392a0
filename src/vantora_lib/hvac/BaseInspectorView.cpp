/*
 * Stacks a library tab widget in a column without margins and passes its remove clicks on as the
 * view's own signal. The generic view adds one tab, whose inspector gadget shows the model object
 * given to layoutModelObject.
 */
#include "BaseInspectorView.hpp"

#include <model_editor/FieldsGadget.hpp>
#include <shared_gui_components/LibraryTabWidget.hpp>

#include <QVBoxLayout>

namespace vantora {

// The parent is ignored: the view starts without one, so whoever creates it must place or delete
// it.
BaseInspectorView::BaseInspectorView(QWidget* /*parent*/)
  : QWidget(nullptr), m_vLayout(new QVBoxLayout()), m_libraryTabWidget(new LibraryTabWidget()) {
  setLayout(m_vLayout);
  m_vLayout->setContentsMargins(0, 0, 0, 0);
  m_vLayout->setSpacing(0);
  connect(m_libraryTabWidget, &LibraryTabWidget::removeButtonClicked, this, &BaseInspectorView::removeButtonClicked);
  m_vLayout->addWidget(m_libraryTabWidget);
}

void BaseInspectorView::toggleUnits(bool /*displayIP*/) {}

GenericInspectorView::GenericInspectorView(QWidget* parent)
  : BaseInspectorView(parent), m_inspectorGadget(new InspectorGadget(nullptr, 0, nullptr)) {
  // Unit changes reach the gadget through this signal; the inherited toggleUnits does nothing.
  connect(this, &GenericInspectorView::toggleUnitsClicked, m_inspectorGadget, &InspectorGadget::toggleUnitsClicked);
  connect(m_inspectorGadget, &InspectorGadget::workspaceObjectRemoved, this,
          &GenericInspectorView::workspaceObjectRemoved);
  libraryTabWidget()->addTab(m_inspectorGadget, QStringLiteral(":/images/properties_icon_on.png"),
                             QStringLiteral(":/images/properties_icon_off.png"));
}

void GenericInspectorView::layoutModelObject(model::ModelObject& modelObject, bool readOnly, bool displayIP) {
  // Set before the layout, so that the fields are built with the chosen units already in force.
  m_inspectorGadget->setUnitSystem(displayIP ? 1 : 0);
  m_inspectorGadget->layoutObject(modelObject, false, true, readOnly, false);
}

}  // namespace vantora
