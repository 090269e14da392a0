/*
 * Gathers what belongs to a space and works out its floor area, people, lighting power and
 * electric equipment power. The lists return the space's own children only, while the totals also
 * count the loads of its space type, which may come from the building. Results build on each
 * other: floor area feeds the number of people, and both feed the powers, because a load's
 * definition may be given per area or per person. Nothing is stored here, so each call computes
 * its figures again from the model.
 */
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
#include <roriruveru/model/loads/ElectricEquipmentDefinition.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/LuminaireDefinition.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/core/StringHelpers.hpp>

namespace vantora::model {

namespace {
  using F = VT_SpaceFields;

  // The space's own loads of a kind, then its space type's.
  template <typename Load>
  std::vector<Load> loadsIn(const Space& space, std::vector<Load> (Space::*own)() const,
                            std::vector<Load> (SpaceType::*ofType)() const) {
    // The two member pointers name the same kind of load on the space and on the space type, so
    // one template serves people, lights, luminaires and equipment.
    std::vector<Load> loads = (space.*own)();
    // spaceType() falls back to the building's type, so a space without its own type still gets
    // the shared loads.
    if (const auto type = space.spaceType()) {
      const auto shared = (*type.*ofType)();
      loads.insert(loads.end(), shared.begin(), shared.end());
    }
    return loads;
  }

  // A power definition's level in a space of `area` holding `people`, by the
  // way its method field names; `absolute` reads the level given in watts.
  template <typename Definition>
  double powerOf(const Definition& definition, std::optional<double> (Definition::*absolute)() const, double area,
                 double people) {
    const std::string method = definition.designLevelCalculationMethod();
    if (istringEqual(method, "Watts/Area")) {
      // At 10 watts per area, a space of area 50 gets 500. A level that is not given counts as 0.
      return definition.wattsperSpaceFloorArea().value_or(0.0) * area;
    }
    if (istringEqual(method, "Watts/Person")) {
      return definition.wattsperPerson().value_or(0.0) * people;
    }
    // Every other method text ends here, not just the one for an absolute level.
    return (definition.*absolute)().value_or(0.0);
  }

  // Turns a people definition into a head count for a space of this area. The count is not
  // rounded: at an area of 50, 0.1 people per area give 5 and an area of 20 per person gives 2.5.
  double peopleOf(const PeopleDefinition& definition, double area) {
    const std::string method = definition.numberofPeopleCalculationMethod();
    if (istringEqual(method, "People/Area")) {
      return definition.peopleperSpaceFloorArea().value_or(0.0) * area;
    }
    if (istringEqual(method, "Area/Person")) {
      const double areaPerPerson = definition.spaceFloorAreaperPerson().value_or(0.0);
      // A missing or zero area per person means nobody, not a division by zero.
      return areaPerPerson > 0.0 ? area / areaPerPerson : 0.0;
    }
    return definition.numberofPeople().value_or(0.0);
  }

  std::optional<double> ratio(double value, double per) {
    // An empty result tells "nothing to divide by" apart from a true ratio of 0.
    return per > 0.0 ? std::optional<double>(value / per) : std::nullopt;
  }
}

Space::Space(const Model& model) : ParentObject(iddObjectType(), model) {}

// The space's own type wins over the building's. Loads, outdoor air and default constructions that
// ask through here inherit the building's type in the same way.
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
  // The type may itself be the building's, so the lookup runs from the space to its type or,
  // failing that, the building's type.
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
  // A space without a thermal zone is not a plenum.
  return zone && zone->isPlenum();
}

std::vector<InternalMass> Space::internalMass() const {
  return childrenOfType<InternalMass>();
}

std::vector<People> Space::people() const {
  // Own people only; numberOfPeople() adds those of the space type. The other load lists below
  // leave out the space type's loads in the same way.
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

// Adds up the gross area of the surfaces typed "Floor", so a space without floors has area 0, and
// loads given per area then come to nothing.
double Space::floorArea() const {
  double area = 0.0;
  for (const auto& surface : surfaces()) {
    if (istringEqual(surface.surfaceType(), "Floor")) {
      area += surface.grossArea();
    }
  }
  return area;
}

double Space::numberOfPeople() const {
  const double area = floorArea();
  double count = 0.0;
  // The space type's loads are sized with this space's area, so one shared definition gives
  // different counts in different spaces.
  for (const auto& people : loadsIn(*this, &Space::people, &SpaceType::people)) {
    // A load without a definition has no size and is skipped.
    if (const auto definition = people.peopleDefinition()) {
      count += peopleOf(*definition, area) * people.multiplier();
    }
  }
  return count;
}

double Space::lightingPower() const {
  const double area = floorArea();
  // Worked out once before the loop, since it goes through all the people loads again; definitions
  // in watts per person need it.
  const double people = numberOfPeople();
  double power = 0.0;
  for (const auto& lights : loadsIn(*this, &Space::lights, &SpaceType::lights)) {
    if (const auto definition = lights.lightsDefinition()) {
      power += powerOf(*definition, &LightsDefinition::lightingLevel, area, people) * lights.multiplier();
    }
  }
  for (const auto& luminaire : loadsIn(*this, &Space::luminaires, &SpaceType::luminaires)) {
    if (const auto definition = luminaire.luminaireDefinition()) {
      // A luminaire's power comes straight from its definition and does not scale with area or
      // people; only the multiplier applies.
      power += definition->lightingPower() * luminaire.multiplier();
    }
  }
  return power;
}

// Counts electric equipment alone; gas, hot water, steam and other equipment are not part of this
// sum.
double Space::electricEquipmentPower() const {
  const double area = floorArea();
  const double people = numberOfPeople();
  double power = 0.0;
  for (const auto& equipment : loadsIn(*this, &Space::electricEquipment, &SpaceType::electricEquipment)) {
    if (const auto definition = equipment.electricEquipmentDefinition()) {
      // With 8 watts per person, 5 people and a multiplier of 2, the load adds 8 * 5 * 2 = 80.
      power += powerOf(*definition, &ElectricEquipmentDefinition::designLevel, area, people) * equipment.multiplier();
    }
  }
  return power;
}

std::optional<double> Space::peoplePerFloorArea() const {
  // Empty for a space without floor area, even if it holds people.
  return ratio(numberOfPeople(), floorArea());
}

std::optional<double> Space::lightingPowerPerFloorArea() const {
  return ratio(lightingPower(), floorArea());
}

std::optional<double> Space::electricEquipmentPowerPerFloorArea() const {
  return ratio(electricEquipmentPower(), floorArea());
}

std::optional<double> Space::floorAreaPerPerson() const {
  // The inverse of peoplePerFloorArea(), but empty when there are no people; with people and no
  // floor it is 0.
  return ratio(floorArea(), numberOfPeople());
}

std::optional<double> Space::lightingPowerPerPerson() const {
  // Covers lights and luminaires together, and is empty while the space holds no people.
  return ratio(lightingPower(), numberOfPeople());
}

std::optional<double> Space::electricEquipmentPowerPerPerson() const {
  return ratio(electricEquipmentPower(), numberOfPeople());
}

}  // namespace vantora::model
