/*
 * Turns a cached component into a list entry whose uid, kept in the item id, later decides
 * equality.
 */
#include "QMXComponentItem.hpp"

#include "shared_gui_components/widgets/MeasureBadge.hpp"

#include <model_editor/Conversions.hpp>

namespace vantora {

VTItemId itemIdFromQMXComponent(const QMXComponent& component) {
  return VTItemId(toQString(component.uid()), qmxSourceId, false, QString());
}

QMXComponentItem::QMXComponentItem(const QMXComponent& component, VTItemType type, QWidget* parent)
  : VTItem(itemIdFromQMXComponent(component), type, parent), m_component(component) {
  setText(toQString(m_component.name()));
  // Asking for the badge builds the inner widgets now, not after the first paint.
  measureBadge()->setMeasureBadgeType(MeasureBadgeType::QMXMeasure);
}

bool QMXComponentItem::equal(const VTItem* other) const {
  if (other == nullptr) {
    return false;
  }
  const VTItemId otherId = other->itemId();
  // Position and flag are left out: one uid at positions 0 and 2 still matches.
  return otherId.sourceId() == qmxSourceId && otherId.itemId() == itemId().itemId();
}

}  // namespace vantora
