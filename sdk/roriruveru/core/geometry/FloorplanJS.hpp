#ifndef RORIRUVERU_UTILITIES_GEOMETRY_FLOORPLANJS_HPP
#define RORIRUVERU_UTILITIES_GEOMETRY_FLOORPLANJS_HPP

// The floor plan that the 2-D geometry editor reads and writes: stories of
// faces drawn on a plan, each face a space, extruded to the story's height.
// The JSON layout is documented as a JSON Schema in the SDK's resources
// (resources/floorplan/floorplan.schema.json). A plan is a value; edits
// go through the setters and updateFloorplanJS.

#include <roriruveru/core/geometry/ThreeJS.hpp>

#include <json/value.h>

#include <optional>
#include <string>

namespace vantora {

class FloorplanJS
{
 public:
  // An empty plan in SI units, north axis 0, at latitude and longitude 0.
  FloorplanJS();

  // Empty when the text is not JSON, nests too deep or is not a plan.
  static std::optional<FloorplanJS> load(const std::string& json);
  std::string toJSON(bool prettyPrint = false) const;

  // Each story's spaces extruded from the plan, in metres. With
  // breakSurfaces a wall is split where another space's corner lies on it,
  // so that neighbouring spaces share whole walls.
  ThreeScene toThreeScene(bool breakSurfaces) const;

  // Degrees clockwise from true north to the plan's up direction.
  double northAxis() const;
  void setNorthAxis(double northAxis);
  double latitude() const;
  double longitude() const;
  std::string units() const;
  // "si" (metres) or "ip" (feet); false, with nothing changed, for another text.
  bool setUnits(const std::string& units);

  // The whole document, for the translator that keeps it up to date.
  const Json::Value& value() const { return m_value; }
  Json::Value& value() { return m_value; }

 private:
  explicit FloorplanJS(Json::Value value);

  Json::Value m_value;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_GEOMETRY_FLOORPLANJS_HPP
