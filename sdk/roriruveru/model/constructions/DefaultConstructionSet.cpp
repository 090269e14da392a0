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

namespace vantora::model {

namespace {

  using Found = std::optional<ConstructionBase>;

  Found fromSurfaceSet(const std::optional<DefaultSurfaceConstructions>& set, const std::string& surfaceType) {
    if (!set) {
      return std::nullopt;
    }
    if (istringEqual(surfaceType, "Floor")) {
      return set->floorConstruction();
    }
    if (istringEqual(surfaceType, "Wall")) {
      return set->wallConstruction();
    }
    if (istringEqual(surfaceType, "RoofCeiling")) {
      return set->roofCeilingConstruction();
    }
    return std::nullopt;
  }

  Found fromSubSurfaceSet(const std::optional<DefaultSubSurfaceConstructions>& set, const std::string& type) {
    if (!set) {
      return std::nullopt;
    }
    using Getter = Found (DefaultSubSurfaceConstructions::*)() const;
    static const std::pair<const char*, Getter> byType[] = {
      {"FixedWindow", &DefaultSubSurfaceConstructions::fixedWindowConstruction},
      {"OperableWindow", &DefaultSubSurfaceConstructions::operableWindowConstruction},
      {"Door", &DefaultSubSurfaceConstructions::doorConstruction},
      {"GlassDoor", &DefaultSubSurfaceConstructions::glassDoorConstruction},
      {"OverheadDoor", &DefaultSubSurfaceConstructions::overheadDoorConstruction},
      {"Skylight", &DefaultSubSurfaceConstructions::skylightConstruction},
      {"TubularDaylightDome", &DefaultSubSurfaceConstructions::tubularDaylightDomeConstruction},
      {"TubularDaylightDiffuser", &DefaultSubSurfaceConstructions::tubularDaylightDiffuserConstruction},
    };
    for (const auto& [name, getter] : byType) {
      if (istringEqual(type, name)) {
        return ((*set).*getter)();
      }
    }
    return std::nullopt;
  }

  bool touchesGround(const std::string& boundary) {
    return istringEqual(boundary, "Foundation")
           || (boundary.size() >= 6 && istringEqual(boundary.substr(0, 6), "Ground"));
  }

}  // namespace

DefaultConstructionSet::DefaultConstructionSet(const Model& model) : ResourceObject(iddObjectType(), model) {}

std::optional<ConstructionBase> DefaultConstructionSet::getDefaultConstruction(const PlanarSurface& surface) const {
  if (auto wall = surface.optionalCast<Surface>()) {
    const std::string boundary = wall->outsideBoundaryCondition();
    if (istringEqual(boundary, "Adiabatic")) {
      return adiabaticSurfaceConstruction();
    }
    if (istringEqual(boundary, "Surface")) {
      return fromSurfaceSet(defaultInteriorSurfaceConstructions(), wall->surfaceType());
    }
    if (touchesGround(boundary)) {
      return fromSurfaceSet(defaultGroundContactSurfaceConstructions(), wall->surfaceType());
    }
    return fromSurfaceSet(defaultExteriorSurfaceConstructions(), wall->surfaceType());
  }
  if (auto opening = surface.optionalCast<SubSurface>()) {
    const bool interior = istringEqual(opening->outsideBoundaryCondition(), "Surface");
    return fromSubSurfaceSet(
      interior ? defaultInteriorSubSurfaceConstructions() : defaultExteriorSubSurfaceConstructions(),
      opening->subSurfaceType());
  }
  if (surface.optionalCast<InteriorPartitionSurface>()) {
    return interiorPartitionConstruction();
  }
  if (auto shading = surface.optionalCast<ShadingSurface>()) {
    const auto group = shading->shadingSurfaceGroup();
    const std::string type = group ? group->shadingSurfaceType() : std::string();
    if (istringEqual(type, "Site")) {
      return siteShadingConstruction();
    }
    if (istringEqual(type, "Building")) {
      return buildingShadingConstruction();
    }
    return spaceShadingConstruction();
  }
  return std::nullopt;
}

}  // namespace vantora::model
