#ifndef RORIRUVERU_MODEL_SPACELOADINSTANCE_HPP
#define RORIRUVERU_MODEL_SPACELOADINSTANCE_HPP

// SpaceLoadInstance: a load that takes its size from a definition and counts
// it a number of times (its multiplier). Each kind also has typed accessors of
// its own; these work for every kind.

#include <roriruveru/model/loads/SpaceLoad.hpp>

namespace vantora::model {

class SpaceLoadDefinition;

class SpaceLoadInstance : public SpaceLoad
{
  VANTORA_MODEL_ABSTRACT_CLASS(SpaceLoadInstance, SpaceLoad, SpaceLoadInstance)

 public:
  // Empty only for a load whose definition a model file could not supply.
  std::optional<SpaceLoadDefinition> definition() const;
  // False for a definition of another kind or model.
  bool setDefinition(const SpaceLoadDefinition& definition);

  double multiplier() const;
  bool isMultiplierDefaulted() const;

 protected:
  // A new load of `type` in the definition's model, using it; throws
  // vantora::Exception for a removed definition or one of another kind.
  SpaceLoadInstance(IddObjectType type, const SpaceLoadDefinition& definition);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SPACELOADINSTANCE_HPP
