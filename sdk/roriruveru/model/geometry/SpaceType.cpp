#include <roriruveru/model/SpaceType.hpp>

#include <roriruveru/model/ElectricEquipment.hpp>
#include <roriruveru/model/GasEquipment.hpp>
#include <roriruveru/model/HotWaterEquipment.hpp>
#include <roriruveru/model/InternalMass.hpp>
#include <roriruveru/model/Lights.hpp>
#include <roriruveru/model/Luminaire.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/OtherEquipment.hpp>
#include <roriruveru/model/People.hpp>
#include <roriruveru/model/Space.hpp>
#include <roriruveru/model/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/SpaceInfiltrationEffectiveLeakageArea.hpp>
#include <roriruveru/model/StandardsSuggestions.hpp>
#include <roriruveru/model/SteamEquipment.hpp>

namespace vantora::model {

SpaceType::SpaceType(const Model& model) : ResourceObject(iddObjectType(), model) {}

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
  for (auto& space : model().getConcreteModelObjects<Space>()) {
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
