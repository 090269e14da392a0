/*
 * Covers the unique facility, shading and interior partition groups, and exterior loads with their
 * definitions. Two chains of ownership are followed, from a space through its groups to their
 * surfaces and from a definition to its instances; removing the head takes the rest along, which
 * shows as null handles on the objects a test still holds. Setters are checked by their return
 * value and by what is read back afterwards. The models are const, yet objects can be made in
 * them, because a model is a handle on shared data.
 */
#include <roriruveru/model/loads/ExteriorFuelEquipment.hpp>
#include <roriruveru/model/loads/ExteriorFuelEquipmentDefinition.hpp>
#include <roriruveru/model/loads/ExteriorLights.hpp>
#include <roriruveru/model/loads/ExteriorLightsDefinition.hpp>
#include <roriruveru/model/loads/ExteriorWaterEquipment.hpp>
#include <roriruveru/model/loads/ExteriorWaterEquipmentDefinition.hpp>
#include <roriruveru/model/geometry/Facility.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurfaceGroup.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idd/BuildingField.hpp>
#include <roriruveru/model/idd/BuildingStoryField.hpp>
#include <roriruveru/model/idd/ExteriorLightsField.hpp>
#include <roriruveru/model/idd/ShadingSurfaceField.hpp>
#include <roriruveru/model/idd/ShadingSurfaceGroupField.hpp>
#include <roriruveru/model/idd/ShadingSurfaceVertexField.hpp>
#include <roriruveru/model/idd/WindowMaterialBlindField.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

// A level unit square at height 3, enough to make a valid surface; no check here depends on where
// it lies.
std::vector<PlanarSurface::Vertex> square() {
  return {{0, 0, 3}, {0, 1, 3}, {1, 1, 3}, {1, 0, 3}};
}

TEST(Facility, IsUniqueAndOffersFacilityVariables) {
  const Model model;
  const auto facility = model.getUniqueModelObject<Facility>();
  EXPECT_EQ(facility, model.getUniqueModelObject<Facility>());
  // Two calls for the facility, still one object in the store.
  EXPECT_EQ(model.getObjectsByType(Facility::iddObjectType()).size(), 1u);
  EXPECT_FALSE(facility.outputVariableNames().empty());
}

TEST(Facility, FieldEnumerationsKeepTheirSpellings) {
  // The numbers are field positions, so an enumerator put in ahead of these would shift them and
  // break whatever addresses fields by index.
  EXPECT_EQ(static_cast<int>(BuildingField::NorthAxis), 3);
  EXPECT_EQ(static_cast<int>(BuildingStoryField::GroupRenderingName), 6);
  EXPECT_EQ(static_cast<int>(ShadingSurfaceField::TransmittanceScheduleName), 4);
  EXPECT_EQ(static_cast<int>(ShadingSurfaceGroupField::SpaceName), 3);
  EXPECT_EQ(static_cast<int>(ShadingSurfaceVertexField::VertexZcoordinate), 2);
  EXPECT_EQ(static_cast<int>(ExteriorLightsField::ControlOption), 4);
  EXPECT_EQ(static_cast<int>(WindowMaterialBlindField::SlatAngle), 6);
}

TEST(ShadingGroups, TypeAndSpaceKeepEachOtherRight) {
  const Model model;
  const Space space(model);
  ShadingSurfaceGroup group(model, "Site");
  EXPECT_EQ(group.shadingSurfaceType(), "Site");
  // "Roof" is not among the listed types; the refusal must leave "Site" in place.
  EXPECT_FALSE(group.setShadingSurfaceType("Roof"));
  EXPECT_EQ(group.shadingSurfaceType(), "Site");

  // Giving the group a space turns its type from "Site" to "Space" without a separate call.
  EXPECT_TRUE(group.setSpace(space));
  EXPECT_EQ(group.shadingSurfaceType(), "Space");
  ASSERT_EQ(space.shadingSurfaceGroups().size(), 1u);
  EXPECT_EQ(space.shadingSurfaceGroups().front(), group);

  // A site or building group names no space.
  EXPECT_TRUE(group.setShadingSurfaceType("building"));
  EXPECT_EQ(group.shadingSurfaceType(), "Building");
  // The change of type also dropped the link, seen from both ends.
  EXPECT_FALSE(group.space());
  EXPECT_TRUE(space.shadingSurfaceGroups().empty());
  EXPECT_EQ(ShadingSurfaceGroup::shadingSurfaceTypeValues(), (std::vector<std::string>{"Site", "Building", "Space"}));
}

TEST(ShadingGroups, SurfacesAndGroupsLeaveWithTheirSpace) {
  const Model model;
  Space space(model);
  ShadingSurfaceGroup shading(model, "Space");
  ASSERT_TRUE(shading.setSpace(space));
  ShadingSurface shade(square(), model);
  ASSERT_TRUE(shade.setShadingSurfaceGroup(shading));
  InteriorPartitionSurfaceGroup partitions(model);
  ASSERT_TRUE(partitions.setSpace(space));
  InteriorPartitionSurface partition(square(), model);
  ASSERT_TRUE(partition.setInteriorPartitionSurfaceGroup(partitions));
  // Attached to no space, this group is the control: it must survive the removal below.
  ShadingSurfaceGroup siteShading(model, "Site");

  EXPECT_EQ(shading.shadingSurfaces(), std::vector<ShadingSurface>{shade});
  ASSERT_EQ(space.interiorPartitionSurfaceGroups().size(), 1u);
  EXPECT_EQ(partitions.interiorPartitionSurfaces(), std::vector<InteriorPartitionSurface>{partition});
  EXPECT_TRUE(partition.converttoInternalMass());
  // 2.5 differs from the square's geometric area of 1, so the value read back must be the one set.
  EXPECT_TRUE(partition.setSurfaceArea(2.5));
  EXPECT_DOUBLE_EQ(partition.surfaceArea().value_or(0), 2.5);
  EXPECT_FALSE(partition.setSurfaceArea(-1));

  space.remove();
  // The removal runs down two levels: the groups go with the space, and the surfaces with their
  // groups.
  EXPECT_TRUE(shading.handle().isNull());
  EXPECT_TRUE(shade.handle().isNull());
  EXPECT_TRUE(partitions.handle().isNull());
  EXPECT_TRUE(partition.handle().isNull());
  EXPECT_FALSE(siteShading.handle().isNull());
}

TEST(Spaces, AreNoPlenumUntilAPlenumTakesTheirZone) {
  const Model model;
  Space space(model);
  EXPECT_FALSE(space.isPlenum());
  const ThermalZone zone(model);
  ASSERT_TRUE(space.setThermalZone(zone));
  // Belonging to a zone is not enough to make a space a plenum.
  EXPECT_FALSE(space.isPlenum());
}

TEST(ExteriorEquipment, NewObjectsUseTheirDefinitionAndStartOn) {
  const Model model;
  const ExteriorLightsDefinition lightsDefinition(model);
  const ExteriorLights clocked(lightsDefinition);
  EXPECT_EQ(clocked.controlOption(), "AstronomicalClock");
  EXPECT_FALSE(clocked.schedule());
  // The second argument turns the clock off; control then rests on a schedule, which the
  // constructor supplies.
  const ExteriorLights scheduled(lightsDefinition, false);
  EXPECT_EQ(scheduled.controlOption(), "ScheduleNameOnly");
  ASSERT_TRUE(scheduled.schedule());
  EXPECT_EQ(scheduled.exteriorLightsDefinition(), lightsDefinition);
  EXPECT_EQ(ExteriorLights::controlOptionValues(), (std::vector<std::string>{"ScheduleNameOnly", "AstronomicalClock"}));

  const ExteriorFuelEquipmentDefinition fuelDefinition(model);
  const ExteriorFuelEquipment fuel(fuelDefinition);
  EXPECT_EQ(fuel.fuelType(), "Electricity");
  ASSERT_TRUE(fuel.schedule());
  EXPECT_DOUBLE_EQ(fuel.multiplier(), 1.0);
  EXPECT_EQ(fuel.endUseSubcategory(), "General");

  const ExteriorWaterEquipmentDefinition waterDefinition(model);
  const ExteriorWaterEquipment water(waterDefinition);
  ASSERT_TRUE(water.schedule());
  // New loads share one always-on schedule.
  EXPECT_EQ(*water.schedule(), *fuel.schedule());
  EXPECT_EQ(*scheduled.schedule(), *fuel.schedule());

  // The definition knows both lights, the clocked and the scheduled one.
  ASSERT_EQ(lightsDefinition.instances().size(), 2u);
  EXPECT_EQ(fuelDefinition.instances().size(), 1u);
  EXPECT_EQ(waterDefinition.instances().front().definition(), waterDefinition);
}

TEST(ExteriorEquipment, FuelTypeTakesOnlyFuelTypes) {
  const Model model;
  ExteriorFuelEquipment fuel{ExteriorFuelEquipmentDefinition(model)};
  EXPECT_TRUE(fuel.setFuelType("naturalgas"));
  EXPECT_EQ(fuel.fuelType(), "NaturalGas");
  // Only case is forgiven: "Natural Gas" with its space is refused although "naturalgas" was
  // taken. After each refusal the last accepted value must still be there.
  for (const std::string typed : {"", "Natural Gas", "Wood", "Electricity; DROP"}) {
    EXPECT_FALSE(fuel.setFuelType(typed)) << typed;
    EXPECT_EQ(fuel.fuelType(), "NaturalGas");
  }
  EXPECT_EQ(ExteriorFuelEquipment::fuelTypeValues().front(), "Electricity");
  EXPECT_FALSE(fuel.setMultiplier(-1));
}

TEST(ExteriorEquipment, RemovingADefinitionTakesItsInstancesAlong) {
  const Model model;
  ExteriorLightsDefinition used(model);
  const ExteriorLights lights(used);
  const ExteriorLightsDefinition spare(model);
  ExteriorWaterEquipmentDefinition waterDefinition(model);
  const ExteriorWaterEquipment water(waterDefinition);
  ExteriorFuelEquipmentDefinition fuelDefinition(model);
  const ExteriorFuelEquipment fuel(fuelDefinition);

  EXPECT_TRUE(spare.instances().empty());
  // The two removed are the definition and its one light.
  EXPECT_EQ(used.remove().size(), 2u);
  EXPECT_TRUE(lights.handle().isNull());
  // Water hangs on a definition of another kind and must not be touched yet.
  EXPECT_FALSE(water.handle().isNull());

  waterDefinition.remove();
  EXPECT_TRUE(water.handle().isNull());
  fuelDefinition.remove();
  EXPECT_TRUE(fuel.handle().isNull());
  // The schedule the loads used stays.
  EXPECT_EQ(model.getConcreteModelObjects<ScheduleConstant>().size(), 1u);

  // A light moves to another definition of its kind.
  ExteriorLightsDefinition other(model);
  ExteriorLights moved(other);
  // Naming a new definition is enough to leave the old one's list; nothing has to be removed.
  EXPECT_TRUE(moved.setExteriorLightsDefinition(spare));
  EXPECT_EQ(other.instances().size(), 0u);
}

}  // namespace
