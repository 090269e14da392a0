#ifndef RORIRUVERU_UTILITIES_GEOMETRY_THREEJS_HPP
#define RORIRUVERU_UTILITIES_GEOMETRY_THREEJS_HPP

// The 3-D scene that the preview page draws: a three.js object-scene document
// (format 4.3) of plain values. Meshes are in drawing coordinates, where the
// model's (X, Y, Z) is (X, Z, -Y); the bounding box stays in model
// coordinates. toJSON streams the text without building a document tree, so
// that a scene of a large model is written quickly.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantora {

struct ThreeGeometry
{
  std::string uuid;
  // Triangles in drawing coordinates: x, y, z of each corner, three corners a face.
  std::vector<double> positions;
};

struct ThreeMaterial
{
  std::string uuid;
  std::string name;
  unsigned color = 0xffffff;
  unsigned specular = 0xffffff;
  unsigned emissive = 0x000000;
  double shininess = 50.0;
  double opacity = 1.0;
  bool transparent = false;
  // three.js sides: 0 front, 1 back, 2 both.
  int side = 0;
};

struct ThreeUserVariable
{
  std::string name;
  std::optional<int> valueIndex;
  std::optional<std::string> keyName;
};

// What the page shows of a surface and filters by.
struct ThreeUserData
{
  std::string handle;
  std::string name;
  std::string surfaceType;
  std::string surfaceTypeMaterialName;
  std::string boundaryMaterialName;
  std::string constructionMaterialName;
  std::string thermalZoneMaterialName;
  std::string spaceTypeMaterialName;
  std::string buildingStoryMaterialName;
  std::string constructionSetMaterialName;
  std::string spaceHandle;
  std::string spaceName;
  std::string spaceTypeHandle;
  std::string spaceTypeName;
  std::string thermalZoneHandle;
  std::string thermalZoneName;
  std::string buildingStoryHandle;
  std::string buildingStoryName;
  std::string constructionHandle;
  std::string constructionName;
  std::string constructionSetHandle;
  std::string constructionSetName;
  // The surface a sub-surface is cut from; empty for others.
  std::string surfaceHandle;
  std::string surfaceName;
  std::string outsideBoundaryCondition;
  std::string outsideBoundaryConditionObjectHandle;
  std::string outsideBoundaryConditionObjectName;
  bool coincidentWithOutsideObject = false;
  std::string sunExposure;
  std::string windExposure;
  std::vector<std::string> airLoopHVACNames;
  std::vector<ThreeUserVariable> variables;
};

struct ThreeSceneObject
{
  std::string uuid;
  std::string name;
  std::string geometryUuid;
  std::string materialUuid;
  ThreeUserData userData;
};

// An object of the model the scene's filters and colours refer to: a story,
// thermal zone, space type, construction set or air loop.
struct ThreeModelObjectMetadata
{
  std::string iddObjectType;
  std::string handle;
  std::string name;
  // "#rrggbb"; empty when the object has no colour.
  std::string color;
  std::optional<double> nominalZCoordinate;
};

struct ThreeBoundingBox
{
  double minX = 0, minY = 0, minZ = 0;
  double maxX = 0, maxY = 0, maxZ = 0;
  double lookAtX = 0, lookAtY = 0, lookAtZ = 0, lookAtR = 0;
};

struct ThreeSceneMetadata
{
  std::string version = "4.3";
  std::string type = "Object";
  std::string generator = "Vantora ThreeJSForwardTranslator";
  std::vector<std::string> buildingStoryNames;
  ThreeBoundingBox boundingBox;
  double northAxis = 0.0;
  std::vector<ThreeModelObjectMetadata> modelObjectMetadata;
  // Names of the result variables; empty without results.
  std::vector<std::string> variables;
};

class ThreeScene
{
 public:
  ThreeScene() = default;
  ThreeScene(ThreeSceneMetadata metadata, std::vector<ThreeGeometry> geometries, std::vector<ThreeMaterial> materials,
             std::vector<ThreeSceneObject> objects);

  // Empty when the text is not JSON or not a scene of this shape.
  static std::optional<ThreeScene> load(const std::string& json);
  std::string toJSON(bool prettyPrint = false) const;

  const ThreeSceneMetadata& metadata() const { return m_metadata; }
  const std::vector<ThreeGeometry>& geometries() const { return m_geometries; }
  const std::vector<ThreeMaterial>& materials() const { return m_materials; }
  // The meshes of the scene's first child, one per drawn surface.
  const std::vector<ThreeSceneObject>& objects() const { return m_objects; }
  const ThreeGeometry* geometry(const std::string& uuid) const;

 private:
  ThreeSceneMetadata m_metadata;
  std::vector<ThreeGeometry> m_geometries;
  std::vector<ThreeMaterial> m_materials;
  std::vector<ThreeSceneObject> m_objects;
  // Position of each geometry by uuid: a lookup per mesh of a large scene
  // must not walk every geometry.
  std::unordered_map<std::string, std::size_t> m_geometryIndex;
  std::string m_sceneUuid;
};

struct Point3d;

// A mesh of a planar polygon in model coordinates, drawn as the scene draws:
// triangles, in (X, Z, -Y). With cutHoles the holes are cut out of it.
ThreeGeometry makeThreeGeometry(std::string uuid, const std::vector<Point3d>& outline,
                                const std::vector<std::vector<Point3d>>& holes, bool cutHoles);

// "#rrggbb" of a colour, and back (empty when the text is not one).
std::string toHexColor(unsigned rgb);
std::optional<unsigned> fromHexColor(const std::string& text);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_GEOMETRY_THREEJS_HPP
