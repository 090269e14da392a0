#ifndef VANTORA_LIB_OBJECTPANE_OBJECTPANEVIEW_HPP
#define VANTORA_LIB_OBJECTPANE_OBJECTPANEVIEW_HPP

// The widget of the right column's Edit page: it shows one component view
// for the inspected object, chosen by the object's type from the rows of
// InspectorRows, built anew by every layout, and relays that view's requests
// under its own names. It owns its current view.

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/core/UUID.hpp>

#include <boost/optional.hpp>

#include <QWidget>

class QVBoxLayout;

// Signals here carry VTItem*: moc needs the class to register the pointer type.
Q_MOC_INCLUDE(<shared_gui_components/items/VTItem.hpp>)

namespace vantora {

namespace model {
  using OptionalModelObject = boost::optional<ModelObject>;
  class HVACComponent;
  class Loop;
  class ThermalZone;
}  // namespace model

class BaseInspectorView;
struct InspectorRow;
class VTItem;

class InspectorView : public QWidget
{
  Q_OBJECT

 public:
  explicit InspectorView(QWidget* parent = nullptr);
  ~InspectorView() override = default;

  // The view shown; null before the first layout.
  BaseInspectorView* currentView() const { return m_currentView; }

  // Whether the mouse pointer rests over this widget. A bound editor that
  // loses focus to a click here keeps its item.
  bool mouseOverInspectorView() const { return m_mouseOverInspectorView; }

  // Refreshes the current view from the model.
  void update();

 signals:
  void addZoneClicked(vantora::model::ThermalZone& zone);
  void removeZoneClicked(vantora::model::ThermalZone& zone);
  void addToLoopClicked(vantora::model::Loop& loop, boost::optional<vantora::model::HVACComponent>& component);
  void removeFromLoopClicked(vantora::model::Loop& loop, boost::optional<vantora::model::HVACComponent>& component);
  // The unit choice, relayed to the current view.
  void toggleUnitsClicked(bool displayIP);
  void itemRemoveClicked(vantora::VTItem* item);
  // The current view's "Remove object" button was clicked.
  void removeButtonClicked(bool checked);
  // The object of the current view is leaving the model.
  void workspaceObjectRemoved();
  void moveBranchForZoneSupplySelected(vantora::model::ThermalZone& zone, vantora::Handle newPlenumHandle);
  void moveBranchForZoneReturnSelected(vantora::model::ThermalZone& zone, vantora::Handle newPlenumHandle);
  void moveBranchForZoneToNewSupplyPlenumSelected(vantora::model::ThermalZone& zone,
                                                  vantora::Handle newPlenumZoneHandle);
  void moveBranchForZoneToNewReturnPlenumSelected(vantora::model::ThermalZone& zone,
                                                  vantora::Handle newPlenumZoneHandle);

 public slots:
  // Replaces the current view by a new one for `modelObject` (or a blank one
  // for none). The old view leaves at once and is deleted later, since the
  // signal that led here may still be running inside it.
  void layoutModelObject(vantora::model::OptionalModelObject& modelObject, bool readOnly, bool displayIP);
  void toggleUnits(bool displayIP);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // `row` null: the blank generic view.
  void showView(const InspectorRow* row, model::ModelObject* object, bool readOnly, bool displayIP);
  void retireCurrentView();

  QVBoxLayout* m_vLayout;
  BaseInspectorView* m_currentView = nullptr;
  bool m_mouseOverInspectorView = false;
};

}  // namespace vantora

#endif  // VANTORA_LIB_OBJECTPANE_OBJECTPANEVIEW_HPP
