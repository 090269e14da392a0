/*
 * Constructs nodes and outdoor air controllers, and finds the setpoint managers of a node.
 */
#include <roriruveru/model/Node.hpp>

#include <roriruveru/model/ControllerOutdoorAir.hpp>
#include <roriruveru/model/Model.hpp>

namespace vantora::model {

Node::Node(const Model& model) : StraightComponent(iddObjectType(), model) {}

// Nothing is stored on the node: its sources are filtered by class on each call, so no match gives
// an empty list.
std::vector<ModelObject> Node::setpointManagers() const {
  std::vector<ModelObject> result;
  for (const auto& source : sources()) {
    if (detail::isA(source.iddObjectType(), detail::ModelClass::SetpointManager)) {
      result.push_back(source.cast<ModelObject>());
    }
  }
  return result;
}

ControllerOutdoorAir::ControllerOutdoorAir(const Model& model) : ModelObject(iddObjectType(), model) {}

}  // namespace vantora::model
