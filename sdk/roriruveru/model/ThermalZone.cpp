/*
 * Creates thermal zones and finds their spaces by searching for the spaces that point at them, so
 * no list is stored.
 */
#include <roriruveru/model/ThermalZone.hpp>

#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/Space.hpp>
#include <roriruveru/utilities/idd/VT_Space_FieldEnums.hpp>

namespace vantora::model {

ThermalZone::ThermalZone(const Model& model) : ParentObject(iddObjectType(), model) {}

std::vector<Space> ThermalZone::spaces() const {
  std::vector<Space> result;
  for (auto& space : getModelObjectSources<Space>(Space::iddObjectType())) {
    // Being a source only means pointing here through some field; the zone name field must be the
    // one.
    if (space.getTarget(VT_SpaceFields::ThermalZoneName) == *this) {
      result.push_back(std::move(space));
    }
  }
  return result;
}

}  // namespace vantora::model
