#ifndef VANTORA_LIB_HVAC_NODECONTEXTBUTTONITEM_HPP
#define VANTORA_LIB_HVAC_NODECONTEXTBUTTONITEM_HPP

// The arrow on a node with setpoint managers. Its menu removes the node's
// first setpoint manager; the request leaves through the node's item.

#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>

#include <roriruveru/model/core/ModelObject.hpp>

#include <memory>

class QMenu;

namespace vantora {

class GridItem;
class NodeContextButtonItem;

// The node's menu, without parent; its action asks for the removal from the
// event loop, once the menu has closed.
std::unique_ptr<QMenu> makeNodeContextMenu(NodeContextButtonItem* button);

class NodeContextButtonItem : public ButtonItem
{
  Q_OBJECT

 public:
  explicit NodeContextButtonItem(GridItem* parent);

 signals:
  void removeModelObjectClicked(vantora::model::ModelObject& modelObject);

 private slots:
  void showContextMenu();
  void onRemoveSPMActionTriggered();

 private:
  friend std::unique_ptr<QMenu> makeNodeContextMenu(NodeContextButtonItem* button);
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_NODECONTEXTBUTTONITEM_HPP
