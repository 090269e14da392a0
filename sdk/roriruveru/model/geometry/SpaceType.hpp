#ifndef RORIRUVERU_MODEL_SPACETYPE_HPP
#define RORIRUVERU_MODEL_SPACETYPE_HPP

// A space type: what spaces of one use share (loads, schedule and
// construction defaults, standards information). A resource: a purge removes
// space types that nothing uses. Its loads are its children: they leave with
// it and are copied with it, into another model with their definitions.

#include <roriruveru/model/core/ResourceObject.hpp>
#include <roriruveru/model/generated/SpaceTypeAccessors.hpp>

namespace vantora::model {

class ElectricEquipment;
class GasEquipment;
class HotWaterEquipment;
class InternalMass;
class Lights;
class Luminaire;
class OtherEquipment;
class People;
class Space;
class SpaceInfiltrationDesignFlowRate;
class SpaceInfiltrationEffectiveLeakageArea;
class SteamEquipment;

class SpaceType : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(SpaceType, ResourceObject, VT_SpaceType)
  VANTORA_GENERATED_ACCESSORS(SpaceType)

 public:
  explicit SpaceType(const Model& model);

  // The name as setName stores it; the grid renames space types through it.
  std::optional<std::string> setNameProtected(const std::string& newName);

  // The current value first, then the standards table's values (building
  // types of the space type's template, space types of its template and
  // building type), then the values the model's objects use, without repeats.
  std::vector<std::string> suggestedStandardsTemplates() const;
  std::vector<std::string> suggestedStandardsBuildingTypes() const;
  std::vector<std::string> suggestedStandardsSpaceTypes() const;

  // Spaces of this type, also those that take it from the building.
  std::vector<Space> spaces() const;

  // Its loads, each kind in the order the loads joined the model.
  std::vector<InternalMass> internalMass() const;
  std::vector<People> people() const;
  std::vector<Lights> lights() const;
  std::vector<Luminaire> luminaires() const;
  std::vector<ElectricEquipment> electricEquipment() const;
  std::vector<GasEquipment> gasEquipment() const;
  std::vector<HotWaterEquipment> hotWaterEquipment() const;
  std::vector<SteamEquipment> steamEquipment() const;
  std::vector<OtherEquipment> otherEquipment() const;
  std::vector<SpaceInfiltrationDesignFlowRate> spaceInfiltrationDesignFlowRates() const;
  std::vector<SpaceInfiltrationEffectiveLeakageArea> spaceInfiltrationEffectiveLeakageAreas() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SPACETYPE_HPP
