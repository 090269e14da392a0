#ifndef RORIRUVERU_MODEL_CONSTRUCTIONWITHINTERNALSOURCE_HPP
#define RORIRUVERU_MODEL_CONSTRUCTIONWITHINTERNALSOURCE_HPP

// Material layers with a heat source or sink (a radiant floor) after one of them.

#include <roriruveru/model/constructions/LayeredConstruction.hpp>
#include <roriruveru/model/generated/ConstructionWithInternalSourceAccessors.hpp>

namespace vantora::model {

class ConstructionWithInternalSource : public LayeredConstruction
{
  VANTORA_MODEL_CONCRETE_CLASS(ConstructionWithInternalSource, LayeredConstruction, VT_Construction_InternalSource)
  VANTORA_GENERATED_ACCESSORS(ConstructionWithInternalSource)

 public:
  explicit ConstructionWithInternalSource(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CONSTRUCTIONWITHINTERNALSOURCE_HPP
