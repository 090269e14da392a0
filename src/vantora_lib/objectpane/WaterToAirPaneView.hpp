#ifndef VANTORA_LIB_OBJECTPANE_WATERTOAIRPANEVIEW_HPP
#define VANTORA_LIB_OBJECTPANE_WATERTOAIRPANEVIEW_HPP

// Views of components whose water side joins a plant loop directly: a water
// coil (or other water-to-air component) with its water-coil controller, and
// a heat-pump water heater, whose tank is what joins the loop. The view's
// tab widget owns the pages.

#include <vantora_lib/objectpane/BaseObjectPaneView.hpp>

#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/hvac/Loop.hpp>

#include <boost/optional.hpp>

class InspectorGadget;

namespace vantora {

class LoopChooserView;

class WaterToAirInspectorView : public BaseInspectorView
{
  Q_OBJECT

 public:
  explicit WaterToAirInspectorView(QWidget* parent = nullptr);
  ~WaterToAirInspectorView() override = default;

  // Fields, plant loop and controller; the controller page then follows the
  // component's changes (connecting a coil to a loop gives it a controller).
  void layoutModelObject(model::ModelObject& modelObject, bool readOnly, bool displayIP) override;

  InspectorGadget* inspectorGadget() const { return m_inspectorGadget; }
  InspectorGadget* controllerInspectorGadget() const { return m_controllerInspectorGadget; }
  LoopChooserView* loopChooserView() const { return m_loopChooserView; }

 signals:
  void addToLoopClicked(vantora::model::Loop& loop, boost::optional<vantora::model::HVACComponent>& component);
  void removeFromLoopClicked(vantora::model::Loop& loop, boost::optional<vantora::model::HVACComponent>& component);

 private slots:
  // Every change of one event-loop turn folds into one controller refresh.
  void onWorkspaceObjectChanged();
  void layoutControllerObject();

 private:
  boost::optional<model::ModelObject> m_modelObject;
  InspectorGadget* m_inspectorGadget;
  InspectorGadget* m_controllerInspectorGadget;
  LoopChooserView* m_loopChooserView;
  bool m_displayIP = false;
  bool m_controllerRefreshPosted = false;
};

class WaterHeaterHeatPumpInspectorView : public BaseInspectorView
{
  Q_OBJECT

 public:
  explicit WaterHeaterHeatPumpInspectorView(QWidget* parent = nullptr);
  ~WaterHeaterHeatPumpInspectorView() override = default;

  // The loop page shows the heater's tank, or loses its tab when the tank
  // cannot join a plant loop.
  void layoutModelObject(model::ModelObject& modelObject, bool readOnly, bool displayIP) override;

  InspectorGadget* inspectorGadget() const { return m_inspectorGadget; }
  LoopChooserView* loopChooserView() const { return m_loopChooserView; }

 signals:
  void addToLoopClicked(vantora::model::Loop& loop, boost::optional<vantora::model::HVACComponent>& component);
  void removeFromLoopClicked(vantora::model::Loop& loop, boost::optional<vantora::model::HVACComponent>& component);

 private:
  boost::optional<model::ModelObject> m_modelObject;
  InspectorGadget* m_inspectorGadget;
  LoopChooserView* m_loopChooserView;
};

}  // namespace vantora

#endif  // VANTORA_LIB_OBJECTPANE_WATERTOAIRPANEVIEW_HPP
