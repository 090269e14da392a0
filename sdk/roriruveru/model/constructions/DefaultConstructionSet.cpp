/*
 * Chooses the construction a surface gets by default, in two steps. First the surface's kind,
 * boundary and type are reduced to a slot, which needs no construction set. Then a set looks the
 * slot up, either among its own constructions or in one of its sub-objects for surfaces and
 * sub-surfaces. The name tables and getter tables share their indices, so each pair must keep the
 * same order.
 */
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>

#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/constructions/DefaultSubSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/core/StringHelpers.hpp>

#include <iterator>

namespace vantora::model {

namespace {

  using Found = std::optional<ConstructionBase>;
  using Slot = DefaultConstructionSet::Slot;
  using From = Slot::From;

  // An index here picks the getter at the same place below: "Wall" is 1 and so leads to
  // wallConstruction. A new type needs an entry in both tables.
  constexpr const char* surfaceTypes[] = {"Floor", "Wall", "RoofCeiling"};
  constexpr Found (DefaultSurfaceConstructions::*surfaceGetters[])() const = {
    &DefaultSurfaceConstructions::floorConstruction,
    &DefaultSurfaceConstructions::wallConstruction,
    &DefaultSurfaceConstructions::roofCeilingConstruction,
  };

  // Paired by position with subSurfaceGetters: "Skylight" is index 5 in both.
  constexpr const char* subSurfaceTypes[] = {
    "FixedWindow", "OperableWindow", "Door", "GlassDoor", "OverheadDoor", "Skylight", "TubularDaylightDome",
    "TubularDaylightDiffuser",
  };
  constexpr Found (DefaultSubSurfaceConstructions::*subSurfaceGetters[])() const = {
    &DefaultSubSurfaceConstructions::fixedWindowConstruction,
    &DefaultSubSurfaceConstructions::operableWindowConstruction,
    &DefaultSubSurfaceConstructions::doorConstruction,
    &DefaultSubSurfaceConstructions::glassDoorConstruction,
    &DefaultSubSurfaceConstructions::overheadDoorConstruction,
    &DefaultSubSurfaceConstructions::skylightConstruction,
    &DefaultSubSurfaceConstructions::tubularDaylightDomeConstruction,
    &DefaultSubSurfaceConstructions::tubularDaylightDiffuserConstruction,
  };

  // The set's own constructions, in the order of the indices of Slot::From::Set.
  enum OwnConstruction : std::uint8_t
  {
    adiabatic,
    interiorPartition,
    siteShading,
    buildingShading,
    spaceShading,
  };
  // Indexed by OwnConstruction, so a value added there needs its getter at the same position here.
  constexpr Found (DefaultConstructionSet::*ownGetters[])() const = {
    &DefaultConstructionSet::adiabaticSurfaceConstruction,
    &DefaultConstructionSet::interiorPartitionConstruction,
    &DefaultConstructionSet::siteShadingConstruction,
    &DefaultConstructionSet::buildingShadingConstruction,
    &DefaultConstructionSet::spaceShadingConstruction,
  };

  // The slot of `type` among `types`, or nothing for a type the set has no construction for.
  template <std::size_t N>
  Slot slotOf(From from, const char* const (&types)[N], const std::string& type) {
    for (std::size_t i = 0; i < N; ++i) {
      if (istringEqual(type, types[i])) {
        return {from, static_cast<std::uint8_t>(i)};
      }
    }
    return {};
  }

  template <typename Constructions, std::size_t N>
  Found fromSubObject(const std::optional<Constructions>& set, Found (Constructions::*const (&getters)[N])() const,
                      std::uint8_t index) {
    // A set may lack this sub-object, and a slot can carry an index beyond the table; both mean no
    // default.
    if (!set || index >= N) {
      return std::nullopt;
    }
    // The first star unwraps the optional, the second applies the member pointer.
    return ((*set).*getters[index])();
  }

  // Only the first six characters count for ground, so longer conditions that begin with "Ground"
  // match too; "Foundation" must match as a whole.
  bool touchesGround(const std::string& boundary) {
    return istringEqual(boundary, "Foundation")
           || (boundary.size() >= 6 && istringEqual(boundary.substr(0, 6), "Ground"));
  }

}  // namespace

DefaultConstructionSet::DefaultConstructionSet(const Model& model) : ResourceObject(iddObjectType(), model) {}

std::optional<ConstructionBase> DefaultConstructionSet::getDefaultConstruction(const PlanarSurface& surface) const {
  return getDefaultConstruction(defaultConstructionSlot(surface));
}

DefaultConstructionSet::Slot DefaultConstructionSet::defaultConstructionSlot(const PlanarSurface& surface) {
  if (auto wall = surface.optionalCast<Surface>()) {
    const std::string boundary = wall->outsideBoundaryCondition();
    // Comes before the surface type is read, so adiabatic floors, walls and roofs all share one
    // construction.
    if (istringEqual(boundary, "Adiabatic")) {
      return {From::Set, adiabatic};
    }
    // A wall with the boundary "Outdoors" ends up as ExteriorSurfaces with index 1. Any condition
    // that is neither "Surface" nor ground contact counts as exterior.
    const From from = istringEqual(boundary, "Surface") ? From::InteriorSurfaces
                      : touchesGround(boundary)         ? From::GroundContactSurfaces
                                                        : From::ExteriorSurfaces;
    return slotOf(from, surfaceTypes, wall->surfaceType());
  }
  if (auto opening = surface.optionalCast<SubSurface>()) {
    // Sub-surfaces have no ground contact group. One in a ground contact wall counts as exterior,
    // as does one without a surface, whose boundary is empty.
    const bool interior = istringEqual(opening->outsideBoundaryCondition(), "Surface");
    return slotOf(interior ? From::InteriorSubSurfaces : From::ExteriorSubSurfaces, subSurfaceTypes,
                  opening->subSurfaceType());
  }
  if (surface.optionalCast<InteriorPartitionSurface>()) {
    return {From::Set, interiorPartition};
  }
  if (auto shading = surface.optionalCast<ShadingSurface>()) {
    const auto group = shading->shadingSurfaceGroup();
    // Without a group the type is empty, and the surface falls through to space shading.
    const std::string type = group ? group->shadingSurfaceType() : std::string();
    if (istringEqual(type, "Site")) {
      return {From::Set, siteShading};
    }
    if (istringEqual(type, "Building")) {
      return {From::Set, buildingShading};
    }
    return {From::Set, spaceShading};
  }
  // Other kinds of planar surface have no default here.
  return {};
}

std::optional<ConstructionBase> DefaultConstructionSet::getDefaultConstruction(Slot slot) const {
  switch (slot.from) {
    case From::Nothing:
      return std::nullopt;
    case From::Set:
      // Guards the table against an index past its end: 4 is the last one, for space shading.
      return slot.index < std::size(ownGetters) ? (this->*ownGetters[slot.index])() : std::nullopt;
    case From::ExteriorSurfaces:
      return fromSubObject(defaultExteriorSurfaceConstructions(), surfaceGetters, slot.index);
    case From::InteriorSurfaces:
      return fromSubObject(defaultInteriorSurfaceConstructions(), surfaceGetters, slot.index);
    case From::GroundContactSurfaces:
      return fromSubObject(defaultGroundContactSurfaceConstructions(), surfaceGetters, slot.index);
    case From::ExteriorSubSurfaces:
      return fromSubObject(defaultExteriorSubSurfaceConstructions(), subSurfaceGetters, slot.index);
    case From::InteriorSubSurfaces:
      return fromSubObject(defaultInteriorSubSurfaceConstructions(), subSurfaceGetters, slot.index);
  }
  // Not reached for the cases listed above; it covers a value outside them.
  return std::nullopt;
}

}  // namespace vantora::model
