#ifndef RORIRUVERU_MODEL_CONSTRUCTIONBASE_HPP
#define RORIRUVERU_MODEL_CONSTRUCTIONBASE_HPP

// ConstructionBase: every kind of construction that a surface may use. Its
// standards tags are a child object, made on first request, that leaves and
// is copied with it.

#include <roriruveru/model/core/ResourceObject.hpp>

namespace vantora::model {

class RenderingColor;
class StandardsInformationConstruction;

class ConstructionBase : public ResourceObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(ConstructionBase, ResourceObject, ConstructionBase)

 public:
  // A window: a window data file, or layers of window materials.
  bool isFenestration() const;

  // The construction's standards tags, added to the model when it has none.
  StandardsInformationConstruction standardsInformation() const;

  std::optional<RenderingColor> renderingColor() const;
  bool setRenderingColor(const RenderingColor& color);
  void resetRenderingColor();
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CONSTRUCTIONBASE_HPP
