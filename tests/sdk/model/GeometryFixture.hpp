#ifndef VANTORA_TESTS_SDK_MODEL_GEOMETRYFIXTURE_HPP
#define VANTORA_TESTS_SDK_MODEL_GEOMETRYFIXTURE_HPP

// A small building the geometry tests share: two 10 m x 10 m x 3 m boxes side
// by side on one story, in one thermal zone, with a window in the south wall
// of the first and matched walls between them.

#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <string>
#include <vector>

namespace vantora::test {

using V = model::PlanarSurface::Vertex;

// The six faces of a box, outward normals, named "<prefix> Floor" and so on.
inline std::vector<model::Surface> addBox(model::Model& model, model::Space& space, const std::string& prefix, double x0,
                                          double x1, double y0, double y1, double h) {
  const std::vector<std::pair<std::string, std::vector<V>>> faces = {
    {"Floor", {{x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}, {x0, y0, 0}}},
    {"Roof", {{x0, y0, h}, {x1, y0, h}, {x1, y1, h}, {x0, y1, h}}},
    {"South Wall", {{x0, y0, h}, {x0, y0, 0}, {x1, y0, 0}, {x1, y0, h}}},
    {"East Wall", {{x1, y0, h}, {x1, y0, 0}, {x1, y1, 0}, {x1, y1, h}}},
    {"North Wall", {{x1, y1, h}, {x1, y1, 0}, {x0, y1, 0}, {x0, y1, h}}},
    {"West Wall", {{x0, y1, h}, {x0, y1, 0}, {x0, y0, 0}, {x0, y0, h}}},
  };
  std::vector<model::Surface> result;
  for (const auto& [name, vertices] : faces) {
    model::Surface surface(vertices, model);
    surface.setName(prefix + " " + name);
    surface.setSpace(space);
    result.push_back(surface);
  }
  return result;
}

struct SmallBuilding
{
  model::Model model;
  model::BuildingStory story{model};
  model::ThermalZone zone{model};
  model::SpaceType spaceType{model};
  model::Space west{model};
  model::Space east{model};
  std::vector<model::Surface> westSurfaces;
  std::vector<model::Surface> eastSurfaces;
  std::optional<model::SubSurface> window;

  SmallBuilding() {
    story.setName("Level 1");
    zone.setName("Zone 1");
    spaceType.setName("Office");
    west.setName("West Room");
    east.setName("East Room");
    for (auto* space : {&west, &east}) {
      space->setBuildingStory(story);
      space->setThermalZone(zone);
      space->setSpaceType(spaceType);
    }
    westSurfaces = addBox(model, west, "West", 0, 10, 0, 10, 3);
    eastSurfaces = addBox(model, east, "East", 10, 20, 0, 10, 3);
    // West's east wall and east's west wall face each other.
    westSurfaces[3].setAdjacentSurface(eastSurfaces[5]);
    window.emplace(std::vector<V>{{2, 0, 2}, {2, 0, 1}, {4, 0, 1}, {4, 0, 2}}, model);
    window->setName("West Window");
    window->setSurface(westSurfaces[2]);
  }
};

}  // namespace vantora::test

#endif  // VANTORA_TESTS_SDK_MODEL_GEOMETRYFIXTURE_HPP
