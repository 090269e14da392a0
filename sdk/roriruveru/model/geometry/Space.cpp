#include <roriruveru/model/geometry/Space.hpp>

#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/loads/OutdoorAirDesign.hpp>
#include <roriruveru/model/loads/ElectricEquipment.hpp>
#include <roriruveru/model/loads/GasEquipment.hpp>
#include <roriruveru/model/loads/HotWaterEquipment.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurfaceGroup.hpp>
#include <roriruveru/model/loads/InternalMass.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/Luminaire.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/loads/OtherEquipment.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationEffectiveLeakageArea.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/loads/SteamEquipment.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idd/VT_Space_FieldEnums.hpp>

namespace vantora::model {

namespace {
  using F = VT_SpaceFields;
}

Space::Space(const Model& model) : ParentObject(iddObjectType(), model) {}

std::optional<SpaceType> Space::spaceType() const {
  if (auto own = getModelObjectTarget<SpaceType>(F::SpaceTypeName)) {
    return own;
  }
  if (auto building = model().getOptionalUniqueModelObject<Building>()) {
    return building->spaceType();
  }
  return std::nullopt;
}

std::optional<DesignSpecificationOutdoorAir> Space::designSpecificationOutdoorAir() const {
  if (auto own = getModelObjectTarget<DesignSpecificationOutdoorAir>(F::DesignSpecificationOutdoorAirObjectName)) {
    return own;
  }
  if (auto type = spaceType()) {
    return type->designSpecificationOutdoorAir();
  }
  return std::nullopt;
}

std::vector<Surface> Space::surfaces() const {
  return childrenOfType<Surface>();
}

std::vector<ShadingSurfaceGroup> Space::shadingSurfaceGroups() const {
  return childrenOfType<ShadingSurfaceGroup>();
}

std::vector<InteriorPartitionSurfaceGroup> Space::interiorPartitionSurfaceGroups() const {
  return childrenOfType<InteriorPartitionSurfaceGroup>();
}

bool Space::isPlenum() const {
  const auto zone = thermalZone();
  return zone && zone->isPlenum();
}

std::vector<InternalMass> Space::internalMass() const {
  return childrenOfType<InternalMass>();
}

std::vector<People> Space::people() const {
  return childrenOfType<People>();
}

std::vector<Lights> Space::lights() const {
  return childrenOfType<Lights>();
}

std::vector<Luminaire> Space::luminaires() const {
  return childrenOfType<Luminaire>();
}

std::vector<ElectricEquipment> Space::electricEquipment() const {
  return childrenOfType<ElectricEquipment>();
}

std::vector<GasEquipment> Space::gasEquipment() const {
  return childrenOfType<GasEquipment>();
}

std::vector<HotWaterEquipment> Space::hotWaterEquipment() const {
  return childrenOfType<HotWaterEquipment>();
}

std::vector<SteamEquipment> Space::steamEquipment() const {
  return childrenOfType<SteamEquipment>();
}

std::vector<OtherEquipment> Space::otherEquipment() const {
  return childrenOfType<OtherEquipment>();
}

std::vector<SpaceInfiltrationDesignFlowRate> Space::spaceInfiltrationDesignFlowRates() const {
  return childrenOfType<SpaceInfiltrationDesignFlowRate>();
}

std::vector<SpaceInfiltrationEffectiveLeakageArea> Space::spaceInfiltrationEffectiveLeakageAreas() const {
  return childrenOfType<SpaceInfiltrationEffectiveLeakageArea>();
}

}  // namespace vantora::model
