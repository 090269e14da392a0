#ifndef VANTORA_LIB_HVAC_HVACLAYOUTCONTROLLER_HPP
#define VANTORA_LIB_HVAC_HVACLAYOUTCONTROLLER_HPP

// The topology page of the HVAC Systems tab: a zoomable view showing one
// scene for the system the tab controller has made current. It turns what
// the modeller does in the scene into model edits (drops, removals) and
// navigation (links to the other loop of a component). It keeps no model
// data: the scenes redraw from the model's notifications. One controller
// shows one system; the tab controller replaces it to show another.

#include "GridScene.hpp"

#include <shared_gui_components/items/VTItemId.hpp>

#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/core/nano/Observer.hpp>

#include <QObject>
#include <QPointer>

namespace vantora {

class HVACGraphicsView;
class HVACSystemsController;

class HVACLayoutController
  : public QObject
  , public Nano::Observer
{
  Q_OBJECT

 public:
  // Builds the first scene once control returns to the event loop.
  explicit HVACLayoutController(HVACSystemsController* hvacSystemsController);
  // Takes the view, if it still exists, and the shown scene along.
  ~HVACLayoutController() override;

  // Made without a parent; the tab puts it on its page. Null once it is gone.
  HVACGraphicsView* hvacGraphicsView() const { return m_hvacGraphicsView; }
  // The scene shown; null before the first update and where nothing is drawn.
  GridScene* scene() const { return m_scene; }

 public slots:
  void updateLater();
  void update();
  void onModelObjectSelected(vantora::model::OptionalModelObject& modelObject, bool readOnly);
  void addLibraryObjectToModelNode(vantora::VTItemId itemId, vantora::model::HVACComponent& comp);
  void removeModelObject(vantora::model::ModelObject& modelObject);
  void goToOtherLoop(vantora::model::ModelObject& modelObject);
  void addLibraryObjectToTopLevel(vantora::VTItemId itemId);
  void goToServiceWaterScene();

 private:
  // Replaces the shown scene by one for the current handle.
  void rebuild();
  // The scene for the current handle, connected; null for an object that
  // is neither a loop nor a water use connections object.
  GridScene* makeScene(const model::Model& model);
  GridScene* makeLoopScene(const model::Loop& loop);
  // The service water diagrams.
  GridScene* makeServiceWaterScene(const model::Model& model);
  GridScene* makeWaterUseConnectionsScene(const model::WaterUseConnections& waterUseConnections);

  // Removes the object from the shown loop only, when it serves others too
  // or belongs to a unit; false when it is to leave the model instead.
  bool removeFromShownLoop(model::ModelObject& modelObject, const model::Loop& shownLoop);
  void showLoop(const model::Loop& loop);
  void refuseDrop();
  // Tells the modeller why the object stayed where a removal left it.
  void refuseRemoval(const model::ModelObject& modelObject, const QString& why);
  void clearInspector();

  QPointer<HVACGraphicsView> m_hvacGraphicsView;
  QPointer<HVACSystemsController> m_hvacSystemsController;
  QPointer<GridScene> m_scene;
  bool m_dirty = false;
  bool m_updating = false;
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_HVACLAYOUTCONTROLLER_HPP
