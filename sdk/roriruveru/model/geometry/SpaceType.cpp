/*
 * Answers what a space type holds and which spaces use it. Its loads are looked up as children of
 * the type at the moment of the call, so no list is cached here that could go stale. Spaces are
 * not its children; they are found by asking the model's spaces for their type. The suggestion
 * methods hand the type's current standards values to shared helpers.
 */
#include <roriruveru/model/geometry/SpaceType.hpp>

#include <roriruveru/model/loads/ElectricEquipment.hpp>
#include <roriruveru/model/loads/GasEquipment.hpp>
#include <roriruveru/model/loads/HotWaterEquipment.hpp>
#include <roriruveru/model/loads/InternalMass.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/Luminaire.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/loads/OtherEquipment.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationEffectiveLeakageArea.hpp>
#include <roriruveru/model/core/StandardsSuggestions.hpp>
#include <roriruveru/model/loads/SteamEquipment.hpp>

namespace vantora::model {

SpaceType::SpaceType(const Model& model) : ResourceObject(iddObjectType(), model) {}

// Passes on setName's answer unchanged, so a caller should show that answer rather than the name
// it asked for.
std::optional<std::string> SpaceType::setNameProtected(const std::string& newName) {
  return setName(newName);
}

std::vector<std::string> SpaceType::suggestedStandardsTemplates() const {
  return detail::suggestedStandardsTemplates(model(), standardsTemplate());
}

std::vector<std::string> SpaceType::suggestedStandardsBuildingTypes() const {
  return detail::suggestedStandardsBuildingTypes(model(), standardsTemplate(), standardsBuildingType());
}

std::vector<std::string> SpaceType::suggestedStandardsSpaceTypes() const {
  return detail::suggestedStandardsSpaceTypes(model(), standardsTemplate(), standardsBuildingType(),
                                              standardsSpaceType());
}

std::vector<Space> SpaceType::spaces() const {
  std::vector<Space> result;
  // Walks the model's spaces instead of the objects that point here, since a space that takes its
  // type from the building has no pointer of its own. With one space set to this type, one unset
  // under a building of this type and one set to another type, two come back.
  for (auto& space : model().getConcreteModelObjects<Space>()) {
    // A space with no type gives an empty optional, which equals no space type, so it is left out.
    if (space.spaceType() == *this) {
      result.push_back(std::move(space));
    }
  }
  return result;
}

std::vector<InternalMass> SpaceType::internalMass() const {
  return childrenOfType<InternalMass>();
}

std::vector<People> SpaceType::people() const {
  return childrenOfType<People>();
}

std::vector<Lights> SpaceType::lights() const {
  return childrenOfType<Lights>();
}

std::vector<Luminaire> SpaceType::luminaires() const {
  return childrenOfType<Luminaire>();
}

std::vector<ElectricEquipment> SpaceType::electricEquipment() const {
  return childrenOfType<ElectricEquipment>();
}

std::vector<GasEquipment> SpaceType::gasEquipment() const {
  return childrenOfType<GasEquipment>();
}

std::vector<HotWaterEquipment> SpaceType::hotWaterEquipment() const {
  return childrenOfType<HotWaterEquipment>();
}

std::vector<SteamEquipment> SpaceType::steamEquipment() const {
  return childrenOfType<SteamEquipment>();
}

std::vector<OtherEquipment> SpaceType::otherEquipment() const {
  return childrenOfType<OtherEquipment>();
}

std::vector<SpaceInfiltrationDesignFlowRate> SpaceType::spaceInfiltrationDesignFlowRates() const {
  return childrenOfType<SpaceInfiltrationDesignFlowRate>();
}

std::vector<SpaceInfiltrationEffectiveLeakageArea> SpaceType::spaceInfiltrationEffectiveLeakageAreas() const {
  return childrenOfType<SpaceInfiltrationEffectiveLeakageArea>();
}

}  // namespace vantora::model
