#ifndef RORIRUVERU_MODEL_CONSTRUCTIONBASE_HPP
#define RORIRUVERU_MODEL_CONSTRUCTIONBASE_HPP

// ConstructionBase: every kind of construction that a surface may use.

#include <roriruveru/model/ResourceObject.hpp>

namespace vantora::model {

class ConstructionBase : public ResourceObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(ConstructionBase, ResourceObject, ConstructionBase)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CONSTRUCTIONBASE_HPP
