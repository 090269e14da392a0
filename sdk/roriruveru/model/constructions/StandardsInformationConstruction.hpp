#ifndef RORIRUVERU_MODEL_STANDARDSINFORMATIONCONSTRUCTION_HPP
#define RORIRUVERU_MODEL_STANDARDSINFORMATIONCONSTRUCTION_HPP

// Standards tags of a construction: the standard it follows, the surface it
// is meant for and, for windows, what kind of window it is. The construction
// is its parent (ConstructionBase::standardsInformation makes it).

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/generated/StandardsInformationConstructionAccessors.hpp>

namespace vantora::model {

class StandardsInformationConstruction : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(StandardsInformationConstruction, ModelObject, VT_StandardsInformation_Construction)
  VANTORA_GENERATED_ACCESSORS(StandardsInformationConstruction)

 public:
  // Tags of the construction, in its model; throws vantora::Exception for a
  // removed construction.
  explicit StandardsInformationConstruction(const ConstructionBase& construction);

  // The current value first, then the standards table's (sources of the
  // current standard, construction types of the intended surface type), then
  // the values of the model's other tags, without repeats.
  std::vector<std::string> suggestedConstructionStandards() const;
  std::vector<std::string> suggestedConstructionStandardSources() const;
  std::vector<std::string> suggestedStandardsConstructionTypes() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_STANDARDSINFORMATIONCONSTRUCTION_HPP
