#ifndef RORIRUVERU_MODEL_DEFAULTCONSTRUCTIONSET_HPP
#define RORIRUVERU_MODEL_DEFAULTCONSTRUCTIONSET_HPP

// Default constructions of the surfaces of a building, story, space type or
// space: five sub-objects by kind of surface (which sets may share) and five
// constructions of its own.

#include <roriruveru/model/core/ResourceObject.hpp>
#include <roriruveru/model/generated/DefaultConstructionSetAccessors.hpp>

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
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_DEFAULTCONSTRUCTIONSET_HPP
