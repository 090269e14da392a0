/*
 * Declares a ground floor construction whose constructor takes its three describing numbers, while
 * its field accessors come from the generated header.
 */
#ifndef RORIRUVERU_MODEL_FFACTORGROUNDFLOORCONSTRUCTION_HPP
#define RORIRUVERU_MODEL_FFACTORGROUNDFLOORCONSTRUCTION_HPP

// A slab on grade described by its F-factor, area and exposed perimeter.

#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/generated/FFactorGroundFloorConstructionAccessors.hpp>

namespace vantora::model {

class FFactorGroundFloorConstruction : public ConstructionBase
{
  VANTORA_MODEL_CONCRETE_CLASS(FFactorGroundFloorConstruction, ConstructionBase, VT_Construction_FfactorGroundFloor)
  VANTORA_GENERATED_ACCESSORS(FFactorGroundFloorConstruction)

 public:
  // The three numbers are adjacent doubles, so the compiler accepts them in the wrong order:
  // F-factor, then area, then exposed perimeter.
  FFactorGroundFloorConstruction(const Model& model, double fFactor = 0.1, double area = 0.1,
                                 double perimeterExposed = 0.1);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_FFACTORGROUNDFLOORCONSTRUCTION_HPP
