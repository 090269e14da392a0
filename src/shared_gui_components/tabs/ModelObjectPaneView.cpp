#include "ModelObjectPaneView.hpp"

#include "shared_gui_components/items/ModelObjectItem.hpp"

#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <boost/assert.hpp>

namespace vantora {

ModelObjectInspectorView::ModelObjectInspectorView(const model::Model& model, bool addScrollArea, QWidget* parent)
  : VTInspectorView(addScrollArea, parent), m_model(model) {
  // selectModelObject may also be reached by a queued connection.
  qRegisterMetaType<model::ModelObject>();
  connect(this, &ModelObjectInspectorView::toggleUnitsClicked, this, &ModelObjectInspectorView::toggleUnits);
}

ModelObjectInspectorView::~ModelObjectInspectorView() {
  // The object may outlive us; its signal must not reach a destroyed inspector.
  stopWatching();
}

bool ModelObjectInspectorView::supportsMultipleObjectSelection() const {
  return false;
}

std::set<model::ModelObject> ModelObjectInspectorView::selectedObjects() const {
  return {};
}

void ModelObjectInspectorView::toggleUnits(bool /*displayIP*/) {}

void ModelObjectInspectorView::onSelectItem(VTItem* item) {
  auto* modelObjectItem = qobject_cast<ModelObjectItem*>(item);
  BOOST_ASSERT(modelObjectItem);
  if (modelObjectItem == nullptr) {
    return;
  }
  selectModelObject(modelObjectItem->modelObject());
}

void ModelObjectInspectorView::selectModelObject(const model::ModelObject& modelObject) {
  stopWatching();
  m_modelObject = modelObject;
  m_modelObject->getImpl()->onChange.connect<&ModelObjectInspectorView::onChange>(this);
  onSelectModelObject(*m_modelObject);
}

void ModelObjectInspectorView::onClearSelection() {
  stopWatching();
  m_modelObject.reset();
}

void ModelObjectInspectorView::stopWatching() {
  if (m_modelObject) {
    // The handle keeps the object's implementation, and so its signal, alive.
    m_modelObject->getImpl()->onChange.disconnect<&ModelObjectInspectorView::onChange>(this);
  }
}

}  // namespace vantora
