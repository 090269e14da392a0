/*
 * Answers what is connected to a mixer by following its "main" path through the topology helpers,
 * and constructs the concrete mixers, which inherit those answers and supply their own object
 * type. The return plenum also passes its zone link on to the plenum helpers.
 */
#include <roriruveru/model/hvac/Mixer.hpp>

#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/ConnectorMixer.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

namespace vantora::model {

std::vector<ModelObject> Mixer::inletModelObjects() const {
  std::vector<ModelObject> result;
  // The walk starts from the mixer itself; the order of the hops becomes the order of the result,
  // and no hops gives an empty vector.
  for (const auto& hop : detail::upstream({getImpl(), "main", -1})) {
    result.push_back(fromImpl(hop.object));
  }
  return result;
}

std::optional<ModelObject> Mixer::outletModelObject() const {
  for (const auto& port : detail::portsOf(*getImpl(), false, "main")) {
    // Ports without a target are skipped, so the first connected one is the answer.
    if (auto target = getImpl()->getTarget(port.field)) {
      return fromImpl(target);
    }
  }
  return std::nullopt;
}

AirLoopHVACZoneMixer::AirLoopHVACZoneMixer(const Model& model) : Mixer(iddObjectType(), model) {}

ConnectorMixer::ConnectorMixer(const Model& model) : Mixer(iddObjectType(), model) {}

AirLoopHVACReturnPlenum::AirLoopHVACReturnPlenum(const Model& model) : Mixer(iddObjectType(), model) {}

std::optional<ThermalZone> AirLoopHVACReturnPlenum::thermalZone() const {
  return detail::plenumZone(*this);
}

bool AirLoopHVACReturnPlenum::setThermalZone(const ThermalZone& zone) {
  return detail::setPlenumZone(*this, zone);
}

}  // namespace vantora::model
