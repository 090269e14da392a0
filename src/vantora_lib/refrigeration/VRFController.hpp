#ifndef VANTORA_LIB_REFRIGERATION_VRFCONTROLLER_HPP
#define VANTORA_LIB_REFRIGERATION_VRFCONTROLLER_HPP

// The editor behind the "VRF" entry of the HVAC Systems tab: the grid of the
// model's VRF systems or the diagram of one of them. Drops, removals and
// clicks on the diagram become SDK calls; the diagram is rebuilt from the
// model once per turn of the event loop.

#include <shared_gui_components/items/ModelObjectMetaTypes.hpp>
#include <shared_gui_components/items/VTItemId.hpp>

#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <functional>
#include <optional>

class QGraphicsScene;

namespace vantora {

class GridLayoutItem;
class VRFSystemListController;
class VRFSystemView;
class VRFView;

class VRFController : public QObject
{
  Q_OBJECT

 public:
  // Starts on the system grid of the current model.
  VRFController();
  ~VRFController() override;

  // Null once deleted: the HVAC Systems tab places it in its page.
  VRFView* vrfView() const;

  const std::optional<model::AirConditionerVariableRefrigerantFlow>& currentSystem() const { return m_currentSystem; }
  VRFSystemListController* listController() const { return m_listController.data(); }
  GridLayoutItem* gridLayoutItem() const;
  QGraphicsScene* gridScene() const { return m_vrfSystemGridScene.data(); }
  QGraphicsScene* detailScene() const { return m_detailScene.data(); }
  VRFSystemView* detailView() const;

 public slots:
  void zoomInOnSystem(const vantora::model::AirConditionerVariableRefrigerantFlow& system);
  void zoomOutToSystemGridView();
  // One rebuild of the diagram on the next turn, however often called.
  void refresh();
  void refreshNow();
  void inspectVTItem(const vantora::VTItemId& itemid);
  // A terminal dropped on the system.
  void onVRFSystemViewDrop(const vantora::VTItemId& itemid);
  // A thermal zone dropped on the system: a new terminal serves it.
  void onVRFSystemViewZoneDrop(const vantora::VTItemId& itemid);
  // A thermal zone dropped on a terminal row.
  void onVRFTerminalViewDrop(const vantora::VTItemId& terminalId, const vantora::VTItemId& thermalZoneId);
  void onRemoveZoneClicked(const vantora::VTItemId& terminalId);
  void onRemoveTerminalClicked(const vantora::VTItemId& terminalId);

 private:
  using Terminal = model::ZoneHVACTerminalUnitVariableRefrigerantFlow;

  void fillDetailView();
  // Resolves a row's terminal and runs `edit` on it, then rebuilds.
  void editTerminal(const VTItemId& terminalId, const char* what, const std::function<void(Terminal&)>& edit);

  QPointer<VRFView> m_vrfView;
  QPointer<GridLayoutItem> m_vrfGridLayoutItem;
  QPointer<VRFSystemView> m_detailView;
  QSharedPointer<QGraphicsScene> m_vrfSystemGridScene;
  QSharedPointer<QGraphicsScene> m_detailScene;
  QSharedPointer<VRFSystemListController> m_listController;
  std::optional<model::AirConditionerVariableRefrigerantFlow> m_currentSystem;
  bool m_dirty = false;
};

}  // namespace vantora

#endif  // VANTORA_LIB_REFRIGERATION_VRFCONTROLLER_HPP
