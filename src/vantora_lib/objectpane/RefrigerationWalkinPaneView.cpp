/*
 * Fills the properties tab with the walk-in's own fields and the walk-in tab with a column of
 * field editors, one per zone boundary, all laid out by the same helper with the same flags.
 */
#include "RefrigerationWalkinPaneView.hpp"

#include "ObjectPanePages.hpp"

#include <model_editor/FieldsGadget.hpp>

#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>

#include <boost/assert.hpp>

#include <QVBoxLayout>

namespace vantora {

RefrigerationWalkinInspectorView::RefrigerationWalkinInspectorView(QWidget* parent)
  : BaseInspectorView(parent), m_inspectorGadget(makeFieldsPage(*this)), m_zoneBoundaryWidget(new QWidget()) {
  addPage(*this, m_inspectorGadget, tabImages::properties);
  addPage(*this, m_zoneBoundaryWidget, tabImages::walkIn);
}

void RefrigerationWalkinInspectorView::layoutModelObject(model::ModelObject& modelObject, bool readOnly,
                                                         bool displayIP) {
  m_modelObject = modelObject;
  layoutFieldsPage(*m_inspectorGadget, modelObject, readOnly, displayIP);

  // A widget that has a layout refuses a second one, so the old goes first; on the first call
  // there is none and the delete does nothing.
  delete m_zoneBoundaryWidget->layout();
  auto* layout = new QVBoxLayout();
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_zoneBoundaryWidget->setLayout(layout);

  const auto walkin = modelObject.optionalCast<model::RefrigerationWalkIn>();
  BOOST_ASSERT(walkin);
  // With assertions compiled out, an object of another type gets its fields but an empty boundary
  // page.
  if (!walkin) {
    return;
  }
  for (const auto& boundary : walkin->zoneBoundaries()) {
    InspectorGadget* gadget = makeFieldsPage(*this);
    layoutFieldsPage(*gadget, boundary, readOnly, displayIP);
    layout->addWidget(gadget);
  }
}

}  // namespace vantora
