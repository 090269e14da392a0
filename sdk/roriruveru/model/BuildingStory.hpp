/*
 * Declares the typed view of a building story, with optional heights, optional links to default
 * sets and a color, and the list of its spaces. Setters return whether the value was taken, and
 * the resets clear a field again.
 */
#ifndef RORIRUVERU_MODEL_BUILDINGSTORY_HPP
#define RORIRUVERU_MODEL_BUILDINGSTORY_HPP

// A story of the building: its nominal height and the defaults of its spaces.
// Spaces name their story; the story lists them.

#include <roriruveru/model/ModelObject.hpp>

namespace vantora::model {

// Forward declarations keep this header light; callers that use the returned objects include the
// headers of those classes.
class Space;
class DefaultConstructionSet;
class DefaultScheduleSet;
class RenderingColor;

class BuildingStory : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(BuildingStory, ModelObject, VT_BuildingStory)

 public:
  explicit BuildingStory(const Model& model);

  std::optional<double> nominalZCoordinate() const;
  bool setNominalZCoordinate(double z);
  void resetNominalZCoordinate();
  std::optional<double> nominalFloortoFloorHeight() const;
  bool setNominalFloortoFloorHeight(double height);
  void resetNominalFloortoFloorHeight();
  std::optional<double> nominalFloortoCeilingHeight() const;
  bool setNominalFloortoCeilingHeight(double height);
  void resetNominalFloortoCeilingHeight();

  std::optional<DefaultConstructionSet> defaultConstructionSet() const;
  bool setDefaultConstructionSet(const DefaultConstructionSet& set);
  void resetDefaultConstructionSet();
  std::optional<DefaultScheduleSet> defaultScheduleSet() const;
  bool setDefaultScheduleSet(const DefaultScheduleSet& set);
  void resetDefaultScheduleSet();
  std::optional<RenderingColor> renderingColor() const;
  bool setRenderingColor(const RenderingColor& color);
  void resetRenderingColor();

  // Searched anew on each call, so the vector is a snapshot. To move a space to another story,
  // change the space and not this list.
  std::vector<Space> spaces() const;
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_BUILDINGSTORY_HPP
