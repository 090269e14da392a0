#ifndef RORIRUVERU_MODEL_SPACETYPE_HPP
#define RORIRUVERU_MODEL_SPACETYPE_HPP

// A space type: what spaces of one use share (loads, schedule and
// construction defaults, standards information). A resource: a purge removes
// space types that nothing uses.

#include <roriruveru/model/ResourceObject.hpp>

namespace vantora::model {

class DefaultConstructionSet;
class DefaultScheduleSet;
class DesignSpecificationOutdoorAir;
class RenderingColor;
class Space;

class SpaceType : public ResourceObject
{
  VANTORA_MODEL_CONCRETE_CLASS(SpaceType, ResourceObject, VT_SpaceType)

 public:
  explicit SpaceType(const Model& model);

  std::optional<DefaultConstructionSet> defaultConstructionSet() const;
  bool setDefaultConstructionSet(const DefaultConstructionSet& set);
  void resetDefaultConstructionSet();
  std::optional<DefaultScheduleSet> defaultScheduleSet() const;
  bool setDefaultScheduleSet(const DefaultScheduleSet& set);
  void resetDefaultScheduleSet();
  std::optional<RenderingColor> renderingColor() const;
  bool setRenderingColor(const RenderingColor& color);
  void resetRenderingColor();
  std::optional<DesignSpecificationOutdoorAir> designSpecificationOutdoorAir() const;
  bool setDesignSpecificationOutdoorAir(const DesignSpecificationOutdoorAir& outdoorAir);
  void resetDesignSpecificationOutdoorAir();

  std::optional<std::string> standardsTemplate() const;
  bool setStandardsTemplate(const std::string& standardsTemplate);
  void resetStandardsTemplate();
  std::optional<std::string> standardsBuildingType() const;
  bool setStandardsBuildingType(const std::string& buildingType);
  void resetStandardsBuildingType();
  std::optional<std::string> standardsSpaceType() const;
  bool setStandardsSpaceType(const std::string& spaceType);
  void resetStandardsSpaceType();

  // Spaces of this type, also those that take it from the building.
  std::vector<Space> spaces() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SPACETYPE_HPP
