#ifndef SHARED_GUI_COMPONENTS_QMXCOMPONENTITEM_HPP
#define SHARED_GUI_COMPONENTS_QMXCOMPONENTITEM_HPP

// The list entry of a component of the online library's local cache: it
// shows the component's name with the "QMX" badge and keeps the component
// record it was built from.

#include "VTItem.hpp"

#include <roriruveru/workflow/qmx/QMXComponent.hpp>

namespace vantora {

// The component's uid under qmxSourceId; not defaulted, no other data.
VTItemId itemIdFromQMXComponent(const QMXComponent& component);

class QMXComponentItem : public VTItem
{
  Q_OBJECT

 public:
  QMXComponentItem(const QMXComponent& component, VTItemType type, QWidget* parent = nullptr);
  ~QMXComponentItem() override = default;

  const QMXComponent& component() const { return m_component; }

  // Any entry of a cached component with the same uid.
  bool equal(const VTItem* other) const override;

 private:
  QMXComponent m_component;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_QMXCOMPONENTITEM_HPP
