#ifndef RORIRUVERU_MODEL_SPACE_HPP
#define RORIRUVERU_MODEL_SPACE_HPP

// A space: a region enclosed by its surfaces, placed on a story and in a
// thermal zone. Removing it removes its surfaces, their sub-surfaces and its
// loads. Without a space type of its own it uses the building's ("defaulted").

#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/generated/SpaceAccessors.hpp>

namespace vantora::model {

class ElectricEquipment;
class GasEquipment;
class HotWaterEquipment;
class InteriorPartitionSurfaceGroup;
class InternalMass;
class Lights;
class Luminaire;
class OtherEquipment;
class People;
class ShadingSurfaceGroup;
class SpaceInfiltrationDesignFlowRate;
class SpaceInfiltrationEffectiveLeakageArea;
class SteamEquipment;
class Surface;

class Space : public ParentObject
{
  VANTORA_MODEL_CONCRETE_CLASS(Space, ParentObject, VT_Space)
  VANTORA_GENERATED_ACCESSORS(Space)

 public:
  explicit Space(const Model& model);

  // Its own, else the building's.
  std::optional<SpaceType> spaceType() const;
  // Its own, else its space type's.
  std::optional<DesignSpecificationOutdoorAir> designSpecificationOutdoorAir() const;

  std::vector<Surface> surfaces() const;
  // The space's own shading and partition groups; they leave with it.
  std::vector<ShadingSurfaceGroup> shadingSurfaceGroups() const;
  std::vector<InteriorPartitionSurfaceGroup> interiorPartitionSurfaceGroups() const;

  // Whether the space's thermal zone serves an air loop as a supply or
  // return plenum.
  bool isPlenum() const;

  // The loads the space holds itself (not those of its space type), each
  // kind in the order the loads joined the model.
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

  // The gross area of its floors (its surfaces of type Floor), in m2.
  double floorArea() const;
  // The loads in the space, its own and its space type's, each counted as
  // many times as its multiplier; a level given per floor area or per person
  // is worked out for this space. Lighting counts lights and luminaires.
  double numberOfPeople() const;
  double lightingPower() const;
  double electricEquipmentPower() const;
  // Empty for a space without floor area.
  std::optional<double> peoplePerFloorArea() const;
  std::optional<double> lightingPowerPerFloorArea() const;
  std::optional<double> electricEquipmentPowerPerFloorArea() const;
  // Empty for a space without people.
  std::optional<double> floorAreaPerPerson() const;
  std::optional<double> lightingPowerPerPerson() const;
  std::optional<double> electricEquipmentPowerPerPerson() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SPACE_HPP
