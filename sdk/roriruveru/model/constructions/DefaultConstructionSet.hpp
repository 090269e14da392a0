#ifndef RORIRUVERU_MODEL_DEFAULTCONSTRUCTIONSET_HPP
#define RORIRUVERU_MODEL_DEFAULTCONSTRUCTIONSET_HPP

// Default constructions of the surfaces of a building, story, space type or
// space: five sub-objects by kind of surface (which sets may share) and five
// constructions of its own.

#include <roriruveru/model/core/ResourceObject.hpp>
#include <roriruveru/model/generated/DefaultConstructionSetAccessors.hpp>

#include <cstdint>

namespace vantora::model {

class PlanarSurface;

class DefaultConstructionSet : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(DefaultConstructionSet, ResourceObject, VT_DefaultConstructionSet)
  VANTORA_GENERATED_ACCESSORS(DefaultConstructionSet)

 public:
  explicit DefaultConstructionSet(const Model& model);

  // What the set gives a surface without a construction of its own: by the
  // surface's type and outside boundary (exterior, interior, ground contact,
  // adiabatic), a sub-surface's type and its surface's boundary, a shading
  // surface's group type, or the set's interior partition construction.
  std::optional<ConstructionBase> getDefaultConstruction(const PlanarSurface& surface) const;

  // Where a set keeps the default of a surface: one of its own constructions
  // or one of a sub-object's, by index. Every set keeps it in the same place,
  // so a search through several sets works it out once.
  struct Slot
  {
    enum class From : std::uint8_t
    {
      Nothing,
      Set,
      ExteriorSurfaces,
      InteriorSurfaces,
      GroundContactSurfaces,
      ExteriorSubSurfaces,
      InteriorSubSurfaces,
    };
    From from = From::Nothing;
    std::uint8_t index = 0;
    friend bool operator==(const Slot&, const Slot&) = default;
  };
  static Slot defaultConstructionSlot(const PlanarSurface& surface);
  std::optional<ConstructionBase> getDefaultConstruction(Slot slot) const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_DEFAULTCONSTRUCTIONSET_HPP
