#ifndef RORIRUVERU_MODEL_SUBSURFACE_HPP
#define RORIRUVERU_MODEL_SUBSURFACE_HPP

// A window, door or other opening in a surface, its parent. Its outside
// boundary is its surface's.

#include <roriruveru/model/PlanarSurface.hpp>

namespace vantora::model {

class ShadingControl;
class Surface;
class WindowPropertyFrameAndDivider;

class SubSurface : public PlanarSurface
{
  VANTORA_MODEL_CONCRETE_CLASS(SubSurface, PlanarSurface, VT_SubSurface)

 public:
  // Facing up it is a Skylight, else a FixedWindow. Throws
  // vantora::Exception for fewer than three vertices.
  SubSurface(const std::vector<Vertex>& vertices, const Model& model);

  std::string subSurfaceType() const;
  bool setSubSurfaceType(const std::string& subSurfaceType);
  static std::vector<std::string> validSubSurfaceTypeValues();

  std::optional<Surface> surface() const;
  bool setSurface(const Surface& surface);

  // The boundary of its surface; empty without a surface.
  std::string outsideBoundaryCondition() const;

  double multiplier() const;
  bool setMultiplier(double multiplier);
  void resetMultiplier();
  bool isMultiplierDefaulted() const;

  std::optional<double> viewFactortoGround() const;
  bool setViewFactortoGround(double viewFactor);
  void autocalculateViewFactortoGround();
  bool isViewFactortoGroundAutocalculated() const;

  std::optional<SubSurface> adjacentSubSurface() const;
  // Both sub-surfaces point at each other; refused for itself or another model.
  bool setAdjacentSubSurface(SubSurface& other);
  void resetAdjacentSubSurface();

  std::optional<ShadingControl> shadingControl() const;
  bool setShadingControl(const ShadingControl& control);
  void resetShadingControl();
  std::optional<WindowPropertyFrameAndDivider> windowPropertyFrameAndDivider() const;
  bool setWindowPropertyFrameAndDivider(const WindowPropertyFrameAndDivider& frame);
  void resetWindowPropertyFrameAndDivider();
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_SUBSURFACE_HPP
