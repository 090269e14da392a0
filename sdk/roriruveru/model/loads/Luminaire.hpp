#ifndef RORIRUVERU_MODEL_LUMINAIRE_HPP
#define RORIRUVERU_MODEL_LUMINAIRE_HPP

// Light fixtures of a space or space type, of their definition's power.
// It leaves with its space or space type and with its definition.

#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/generated/LuminaireAccessors.hpp>

namespace vantora::model {

class LuminaireDefinition;

class Luminaire : public SpaceLoadInstance
{
  VANTORA_MODEL_CONCRETE_CLASS(Luminaire, SpaceLoadInstance, VT_Luminaire)
  VANTORA_GENERATED_ACCESSORS(Luminaire)

 public:
  explicit Luminaire(const LuminaireDefinition& definition);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_LUMINAIRE_HPP
