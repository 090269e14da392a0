#include "ModelObjectItem.hpp"

#include "shared_gui_components/widgets/MeasureBadge.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/core/ComponentData.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <sstream>

namespace vantora {

QString sourceIdOfModel(const model::Model& model) {
  // The text depends on the address alone, and lists ask for the same model
  // thousands of times in a row.
  thread_local const void* lastImpl = nullptr;
  thread_local QString lastText;
  const void* impl = model.getImpl().get();
  if (impl != lastImpl || lastText.isEmpty()) {
    std::ostringstream text;
    text << impl;
    lastImpl = impl;
    lastText = toQString(text.str());
  }
  return lastText;
}

VTItemId itemIdFromModelObject(const model::ModelObject& modelObject, bool isDefaulted) {
  QString sourceId;
  try {
    sourceId = sourceIdOfModel(modelObject.model());
  } catch (const Exception&) {
    // Its model is gone: the id names no source, and no document resolves it.
  }
  // The object's text is long and rarely read: it is written when asked for.
  return VTItemId::withOtherDataOnDemand(toQString(modelObject.handle()), sourceId, isDefaulted, [modelObject] {
    if (modelObject.handle().isNull()) {
      return QString();
    }
    std::ostringstream text;
    text << modelObject;
    return toQString(text.str());
  });
}

ModelObjectItem::ModelObjectItem(const model::ModelObject& modelObject, bool isDefaulted, VTItemType type,
                                 QWidget* parent)
  : VTItem(itemIdFromModelObject(modelObject, isDefaulted), type, parent), m_modelObject(modelObject) {
  setText(toQString(m_modelObject.name(false).value_or(std::string())));

  m_modelObject.getImpl()->onChange.connect<&ModelObjectItem::onObjectChanged>(this);

  for (const auto& source : m_modelObject.sources()) {
    if (source.optionalCast<model::ComponentData>()) {
      measureBadge()->setMeasureBadgeType(MeasureBadgeType::QMXMeasure);
      break;
    }
  }
}

ModelObjectItem::~ModelObjectItem() {
  // Before the handle goes, so no change can reach a half-destroyed item.
  disconnectAllSignals();
}

bool ModelObjectItem::equal(const VTItem* other) const {
  if (m_modelObject.handle().isNull()) {
    return false;
  }
  const auto* otherItem = qobject_cast<const ModelObjectItem*>(other);
  if (otherItem == nullptr || otherItem->m_modelObject.handle().isNull()) {
    return false;
  }
  return otherItem->m_modelObject.handle() == m_modelObject.handle();
}

void ModelObjectItem::onObjectChanged() {
  // A removed object has nothing left to show; the entry keeps its last name.
  if (!m_modelObject.initialized()) {
    return;
  }
  setText(toQString(m_modelObject.name(false).value_or(std::string())));
}

}  // namespace vantora
