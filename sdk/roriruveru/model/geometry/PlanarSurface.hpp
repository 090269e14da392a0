#ifndef RORIRUVERU_MODEL_PLANARSURFACE_HPP
#define RORIRUVERU_MODEL_PLANARSURFACE_HPP

// PlanarSurface: every flat polygon of the model (surfaces, sub-surfaces,
// shading and interior partitions): its vertices, kept as the extensible
// groups of x, y, z, its construction and the geometry derived from them.
// Coordinates are relative to the space (or group) that holds the surface.

#include <roriruveru/model/core/ParentObject.hpp>

namespace vantora::model {

class ConstructionBase;
class DefaultConstructionSet;
class Model;
class Space;

class PlanarSurface : public ParentObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(PlanarSurface, ParentObject, PlanarSurface)

 public:
  struct Vertex
  {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    friend bool operator==(const Vertex& a, const Vertex& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  };

  std::vector<Vertex> vertices() const;
  // At least three finite vertices; all-or-nothing, one notification.
  bool setVertices(const std::vector<Vertex>& vertices);

  // Its own construction, else the default of the first construction set of
  // its space, space type, story or building that has one for the surface's
  // kind (its type and boundary, or its group's shading type).
  std::optional<ConstructionBase> construction() const;
  // The construction it names itself, without the sets' defaults.
  std::optional<ConstructionBase> ownConstruction() const;
  // The construction sets a surface of `space` (or of no space) takes its
  // default from, nearest first: the same for every surface of the space.
  static std::vector<DefaultConstructionSet> defaultConstructionSets(const Model& model,
                                                                     const std::optional<Space>& space);
  // False for a construction of another model or a removed one.
  bool setConstruction(const ConstructionBase& construction);
  void resetConstruction();
  // True while the surface names no construction of its own.
  bool isConstructionDefaulted() const;

  // The space holding the surface, through its parents.
  std::optional<Space> space() const;

  // Unit normal by Newell's method; empty for a degenerate polygon.
  std::optional<Vertex> outwardNormal() const;
  // Angle from the vertical up direction to the normal, in radians.
  double tilt() const;
  // Angle of the normal from north (+y) clockwise towards east (+x), radians.
  double azimuth() const;
  double grossArea() const;

 protected:
  // For constructors: when the vertices are refused the new surface leaves the
  // model again and this throws vantora::Exception.
  void requireVertices(const std::vector<Vertex>& vertices);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_PLANARSURFACE_HPP
