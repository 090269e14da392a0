/*
 * Sets up and walks the two side paths of an outdoor-air system, one bringing outdoor air in and
 * one letting relief air out. The constructor ties a new node to each side port. The outboard
 * queries start at the system and follow the connections to the far end, and the component queries
 * list what lies between that end and the system. Nothing is cached, so each query walks the
 * connections anew.
 */
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>

#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>

namespace vantora::model {

namespace detail {
  unsigned field(const ModelObject& object, const char* name);
}  // namespace detail

namespace {

  // The end of one of the system's side paths: walking away from the system until nothing follows.
  std::optional<Node> outboard(const ModelObject& system, const char* path, bool up) {
    // The walk starts on the system itself, so hop still holds the system if nothing is connected
    // on this path.
    detail::Hop hop{system.getImpl(), path, -1};
    // The bound ends the walk even if the connections form a ring.
    for (int guard = 0; guard < 100000; ++guard) {
      const auto next = up ? detail::upstream(hop) : detail::downstream(hop);
      if (next.empty()) {
        break;
      }
      hop = next.front();
    }
    // No step was taken, so this side has no end to report.
    if (hop.object == system.getImpl()) {
      return std::nullopt;
    }
    return IdfObject::optionalCastImpl<Node>(hop.object);
  }

  // Lists the objects strictly between a side path's end and the system, in flow order. Outdoor
  // air flows from the node to the system and relief air the other way, so reversed swaps the ends
  // of the search.
  std::vector<ModelObject> between(const std::optional<Node>& from, const ModelObject& to, IddObjectType type,
                                   bool reversed) {
    std::vector<ModelObject> result;
    if (!from) {
      return result;
    }
    auto objects = reversed ? detail::objectsBetween({to.getImpl()}, {from->getImpl()})
                            : detail::objectsBetween({from->getImpl()}, {to.getImpl()});
    if (objects.size() < 2) {
      return result;
    }
    // Leaves out both ends: of node, fan, node, system only indexes 1 and 2 are looked at. A
    // default-made type matches every object.
    for (std::size_t i = 1; i + 1 < objects.size(); ++i) {
      if (type == IddObjectType() || objects[i]->iddObjectType() == type) {
        result.push_back(IdfObject::optionalCastImpl<ModelObject>(objects[i]).value());
      }
    }
    return result;
  }

}  // namespace

AirLoopHVACOutdoorAirSystem::AirLoopHVACOutdoorAirSystem(const Model& model, const ControllerOutdoorAir& controller)
  : HVACComponent(iddObjectType(), model) {
  setPointerTo(detail::field(*this, "Controller Name"), controller);
  Node outdoor(model);
  Node relief(model);
  detail::writePort(getImpl(), detail::field(*this, "Outdoor Air Port"), outdoor.getImpl());
  detail::writePort(getImpl(), detail::field(*this, "Relief Air Port"), relief.getImpl());
}

AirLoopHVACOutdoorAirSystem AirLoopHVACOutdoorAirSystem::clone(const Model& model) const {
  // A plain field copy would share the controller and have no outboard nodes.
  const auto controller = getControllerOutdoorAir().ModelObject::clone(model).cast<ControllerOutdoorAir>();
  // The constructor makes new outboard nodes in the target model; after that only the name is
  // carried over from this system.
  AirLoopHVACOutdoorAirSystem copy(model, controller);
  copy.setName(nameString());
  return copy;
}

AirLoopHVACOutdoorAirSystem AirLoopHVACOutdoorAirSystem::clone() const {
  return clone(model());
}

// Relies on the controller set by the constructor; value() throws std::bad_optional_access when
// the field leads to none.
ControllerOutdoorAir AirLoopHVACOutdoorAirSystem::getControllerOutdoorAir() const {
  return getModelObjectTarget<ControllerOutdoorAir>(detail::field(*this, "Controller Name")).value();
}

std::vector<ModelObject> AirLoopHVACOutdoorAirSystem::oaComponents(IddObjectType type) const {
  return between(outboardOANode(), *this, type, false);
}

std::vector<ModelObject> AirLoopHVACOutdoorAirSystem::reliefComponents(IddObjectType type) const {
  return between(outboardReliefNode(), *this, type, true);
}

std::optional<Node> AirLoopHVACOutdoorAirSystem::outboardOANode() const {
  return outboard(*this, "outdoor", true);
}

std::optional<Node> AirLoopHVACOutdoorAirSystem::outboardReliefNode() const {
  return outboard(*this, "relief", false);
}

// Gives the direct neighbour on the port, where outboardOANode gives the far end of the path.
std::optional<ModelObject> AirLoopHVACOutdoorAirSystem::outdoorAirModelObject() const {
  return getModelObjectTarget<ModelObject>(detail::field(*this, "Outdoor Air Port"));
}

std::optional<ModelObject> AirLoopHVACOutdoorAirSystem::reliefAirModelObject() const {
  return getModelObjectTarget<ModelObject>(detail::field(*this, "Relief Air Port"));
}

std::optional<ModelObject> AirLoopHVACOutdoorAirSystem::returnAirModelObject() const {
  return getModelObjectTarget<ModelObject>(detail::field(*this, "Return Air Port"));
}

std::optional<ModelObject> AirLoopHVACOutdoorAirSystem::mixedAirModelObject() const {
  return getModelObjectTarget<ModelObject>(detail::field(*this, "Mixed Air Port"));
}

}  // namespace vantora::model
