/*
 * Answers questions common to all constructions: whether one is a window, which standards tags
 * belong to it and which colour it is drawn in.
 */
#include <roriruveru/model/constructions/ConstructionBase.hpp>

#include <roriruveru/model/constructions/FenestrationMaterial.hpp>
#include <roriruveru/model/constructions/LayeredConstruction.hpp>
#include <roriruveru/model/geometry/RenderingColor.hpp>
#include <roriruveru/model/constructions/StandardsInformationConstruction.hpp>
#include <roriruveru/model/constructions/WindowDataFile.hpp>

namespace vantora::model {

namespace {

  // Every construction type names its colour in a field of this name.
  constexpr const char* renderingField = "Surface Rendering Name";

}  // namespace

bool ConstructionBase::isFenestration() const {
  if (optionalCast<WindowDataFile>()) {
    return true;
  }
  // Only the outermost layer is tested, so a construction without layers is not a window.
  if (auto layered = optionalCast<LayeredConstruction>()) {
    const auto layers = layered->layers();
    return !layers.empty() && layers.front().optionalCast<FenestrationMaterial>().has_value();
  }
  return false;
}

StandardsInformationConstruction ConstructionBase::standardsInformation() const {
  // Tags point at their construction, so they are found by searching. If none match, new ones are
  // added, which means that this const call can change the model.
  for (auto& tags : getModelObjectSources<StandardsInformationConstruction>()) {
    if (tags.construction() == *this) {
      return tags;
    }
  }
  return StandardsInformationConstruction(*this);
}

std::optional<RenderingColor> ConstructionBase::renderingColor() const {
  // The field's position differs by type, so it is looked up by name; a type without it has no
  // colour, and the setter returns false.
  const auto index = iddObject().getFieldIndex(renderingField);
  return index ? getModelObjectTarget<RenderingColor>(*index) : std::nullopt;
}

bool ConstructionBase::setRenderingColor(const RenderingColor& color) {
  const auto index = iddObject().getFieldIndex(renderingField);
  return index && setPointerTo(*index, color);
}

void ConstructionBase::resetRenderingColor() {
  if (const auto index = iddObject().getFieldIndex(renderingField)) {
    resetField(*index);
  }
}

}  // namespace vantora::model
