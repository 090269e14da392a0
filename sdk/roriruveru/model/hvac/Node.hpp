#ifndef RORIRUVERU_MODEL_NODE_HPP
#define RORIRUVERU_MODEL_NODE_HPP

// A point between two components of a loop, where set-point managers read and write conditions.

#include <roriruveru/model/hvac/StraightComponent.hpp>

namespace vantora::model {

class SetpointManager;

class Node : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(Node, StraightComponent, VT_Node)

 public:
  explicit Node(const Model& model);
  // Set-point managers that control this node, one per control variable,
  // in model order.
  std::vector<SetpointManager> setpointManagers() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_NODE_HPP
