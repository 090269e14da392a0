/*
 * Constructs nodes and lists a node's set-point managers, in the order the topology helper finds
 * them.
 */
#include <roriruveru/model/hvac/Node.hpp>

#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/core/Model.hpp>

namespace vantora::model {

Node::Node(const Model& model) : StraightComponent(iddObjectType(), model) {}

std::vector<SetpointManager> Node::setpointManagers() const {
  std::vector<SetpointManager> result;
  for (const auto& manager : detail::setpointManagersOf(*getImpl())) {
    // The cast is dereferenced unchecked, so setpointManagersOf must give set-point managers only.
    result.push_back(*IdfObject::optionalCastImpl<SetpointManager>(manager));
  }
  return result;
}

}  // namespace vantora::model
