/*
 * Reads the connections around a splitter and finds the zones its branches serve. The inlet and
 * outlet getters walk the splitter's main ports, and the zone search starts from those outlets and
 * follows each branch towards the mixer. The supply plenum passes its zone link to helpers.
 */
#include <roriruveru/model/hvac/Splitter.hpp>

#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/hvac/ConnectorSplitter.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

namespace vantora::model {

// Ports without a target are passed over, so an unconnected splitter gives an empty result.
std::optional<ModelObject> Splitter::inletModelObject() const {
  for (const auto& port : detail::portsOf(*getImpl(), true, "main")) {
    if (auto target = getImpl()->getTarget(port.field)) {
      return fromImpl(target);
    }
  }
  return std::nullopt;
}

std::vector<ModelObject> Splitter::outletModelObjects() const {
  std::vector<ModelObject> result;
  for (const auto& port : detail::portsOf(*getImpl(), false, "main")) {
    if (auto target = getImpl()->getTarget(port.field)) {
      result.push_back(fromImpl(target));
    }
  }
  return result;
}

AirLoopHVACZoneSplitter::AirLoopHVACZoneSplitter(const Model& model) : Splitter(iddObjectType(), model) {}

std::vector<ThermalZone> AirLoopHVACZoneSplitter::thermalZones() const {
  std::vector<ThermalZone> result;
  // The branches end at the loop's zone mixer; a return plenum, also a
  // mixer, closes only the branches that pass through it.
  const auto airLoop = airLoopHVAC();
  // Outside an air loop the search falls back to the first mixer found from here; with none at
  // all, the splitter itself serves as the end below.
  const auto mixer = airLoop ? airLoop->zoneMixer().getImpl()
                             : detail::firstOfClass(getImpl(), detail::ModelClass::Mixer, true);
  for (const auto& outlet : outletModelObjects()) {
    // The zone of each branch: the first zone met on the way to the branch's end.
    for (const auto& member : detail::objectsBetween({outlet.getImpl()}, {mixer ? mixer : getImpl()})) {
      if (auto zone = IdfObject::optionalCastImpl<ThermalZone>(member)) {
        result.push_back(*zone);
        // Stopping at the first zone gives at most one per branch. A branch without a zone adds
        // nothing, so positions here need not match those of the outlets.
        break;
      }
    }
  }
  return result;
}

ConnectorSplitter::ConnectorSplitter(const Model& model) : Splitter(iddObjectType(), model) {}

AirLoopHVACSupplyPlenum::AirLoopHVACSupplyPlenum(const Model& model) : Splitter(iddObjectType(), model) {}

std::optional<ThermalZone> AirLoopHVACSupplyPlenum::thermalZone() const {
  return detail::plenumZone(*this);
}

bool AirLoopHVACSupplyPlenum::setThermalZone(const ThermalZone& zone) {
  return detail::setPlenumZone(*this, zone);
}

}  // namespace vantora::model
