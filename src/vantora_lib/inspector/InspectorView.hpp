#ifndef VANTORA_LIB_INSPECTOR_INSPECTORVIEW_HPP
#define VANTORA_LIB_INSPECTOR_INSPECTORVIEW_HPP

// The widget of the right column's Edit page: it shows one component view
// for the inspected object, or an empty one, built anew by every layout, and
// relays that view's signals under its own names. It owns its current view.

#include <roriruveru/model/ModelObject.hpp>

#include <boost/optional.hpp>

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace vantora {

namespace model {
  using OptionalModelObject = boost::optional<ModelObject>;
}

class BaseInspectorView;
class VTItem;

class InspectorView : public QWidget
{
  Q_OBJECT

 public:
  explicit InspectorView(QWidget* parent = nullptr);
  ~InspectorView() override = default;

  // The view shown; null before the first layout.
  BaseInspectorView* currentView() const { return m_currentView; }

  // Refreshes the current view from the model.
  void update();

 signals:
  // The unit choice, relayed to the current view.
  void toggleUnitsClicked(bool displayIP);
  void itemRemoveClicked(vantora::VTItem* item);
  // The current view's "Remove object" button was clicked.
  void removeButtonClicked(bool checked);
  // The object of the current view is leaving the model.
  void workspaceObjectRemoved();

 public slots:
  // Replaces the current view by a new one for `modelObject` (or for none).
  void layoutModelObject(vantora::model::OptionalModelObject& modelObject, bool readOnly, bool displayIP);
  void toggleUnits(bool displayIP);

 private:
  void relay(const std::function<void()>& emitSignal);

  QVBoxLayout* m_vLayout;
  BaseInspectorView* m_currentView = nullptr;
  // Above 0 while a signal of the current view is being relayed: that view
  // is inside its own handler then and may only be deleted later.
  int m_relaying = 0;
};

}  // namespace vantora

#endif  // VANTORA_LIB_INSPECTOR_INSPECTORVIEW_HPP
