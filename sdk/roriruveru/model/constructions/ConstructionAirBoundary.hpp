#ifndef RORIRUVERU_MODEL_CONSTRUCTIONAIRBOUNDARY_HPP
#define RORIRUVERU_MODEL_CONSTRUCTIONAIRBOUNDARY_HPP

// An open boundary between two spaces that share their air.

#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/generated/ConstructionAirBoundaryAccessors.hpp>

namespace vantora::model {

class ConstructionAirBoundary : public ConstructionBase
{
  VANTORA_MODEL_CONCRETE_CLASS(ConstructionAirBoundary, ConstructionBase, VT_Construction_AirBoundary)
  VANTORA_GENERATED_ACCESSORS(ConstructionAirBoundary)

 public:
  explicit ConstructionAirBoundary(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CONSTRUCTIONAIRBOUNDARY_HPP
