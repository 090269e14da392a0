/*
 * Declares a construction that has no list of layers: it derives from ConstructionBase directly,
 * and its thermal behaviour is given by two numbers.
 */
#ifndef RORIRUVERU_MODEL_CFACTORUNDERGROUNDWALLCONSTRUCTION_HPP
#define RORIRUVERU_MODEL_CFACTORUNDERGROUNDWALLCONSTRUCTION_HPP

// A below-grade wall described by its C-factor and height.

#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/generated/CFactorUndergroundWallConstructionAccessors.hpp>

namespace vantora::model {

class CFactorUndergroundWallConstruction : public ConstructionBase
{
  VANTORA_MODEL_CONCRETE_CLASS(CFactorUndergroundWallConstruction, ConstructionBase,
                               VT_Construction_CfactorUndergroundWall)
  VANTORA_GENERATED_ACCESSORS(CFactorUndergroundWallConstruction)

 public:
  // Both defaults go through the same setters as a caller's values.
  CFactorUndergroundWallConstruction(const Model& model, double cFactor = 0.1, double height = 0.1);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CFACTORUNDERGROUNDWALLCONSTRUCTION_HPP
