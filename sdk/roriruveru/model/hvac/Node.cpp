#include <roriruveru/model/Node.hpp>

#include <roriruveru/model/HVACTopology.hpp>
#include <roriruveru/model/SetpointManager.hpp>
#include <roriruveru/model/Model.hpp>

namespace vantora::model {

Node::Node(const Model& model) : StraightComponent(iddObjectType(), model) {}

std::vector<SetpointManager> Node::setpointManagers() const {
  std::vector<SetpointManager> result;
  for (const auto& manager : detail::setpointManagersOf(*getImpl())) {
    result.push_back(*IdfObject::optionalCastImpl<SetpointManager>(manager));
  }
  return result;
}

}  // namespace vantora::model
