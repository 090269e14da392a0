/*
 * Declares the general layered construction. The handling of layers comes from
 * LayeredConstruction, and the field accessors come from a generated header.
 */
#ifndef RORIRUVERU_MODEL_CONSTRUCTION_HPP
#define RORIRUVERU_MODEL_CONSTRUCTION_HPP

// A construction of material layers, outside first.

#include <roriruveru/model/constructions/LayeredConstruction.hpp>
#include <roriruveru/model/generated/ConstructionAccessors.hpp>

namespace vantora::model {

class Construction : public LayeredConstruction
{
  VANTORA_MODEL_CONCRETE_CLASS(Construction, LayeredConstruction, VT_Construction)
  VANTORA_GENERATED_ACCESSORS(Construction)

 public:
  // Takes no layers, so the caller adds them afterwards.
  explicit Construction(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CONSTRUCTION_HPP
