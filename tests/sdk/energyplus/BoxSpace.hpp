#ifndef TESTS_SDK_ENERGYPLUS_BOXSPACE_HPP
#define TESTS_SDK_ENERGYPLUS_BOXSPACE_HPP

// Spaces drawn as boxes, as the floor-plan editor draws a storey of rooms:
// each face a surface of its own, named after its space and side.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <string>

namespace vantora::test {

// The faces of a box space, each seen counter-clockwise from outside: the
// walls face the outdoors, the floor the ground and the roof the outdoors,
// until a test says otherwise.
struct BoxSpace
{
  model::Space space;
  model::Surface south;
  model::Surface east;
  model::Surface north;
  model::Surface west;
  model::Surface floor;
  model::Surface roof;
};

// A box from (x0, y0, z0) to (x1, y1, z1) in a space of its own thermal zone,
// its surfaces named "<name> South Wall", … "<name> Floor", "<name> Roof".
inline BoxSpace addBoxSpace(model::Model& model, const std::string& name, double x0, double y0, double z0, double x1,
                            double y1, double z1) {
  using V = model::PlanarSurface::Vertex;
  model::Space space(model);
  space.setName(name);
  model::ThermalZone zone(model);
  zone.setName(name + " Zone");
  space.setThermalZone(zone);
  const auto face = [&](const std::vector<V>& vertices, const std::string& side) {
    model::Surface surface(vertices, model);
    surface.setName(name + " " + side);
    surface.setSpace(space);
    return surface;
  };
  auto south = face({{x0, y0, z1}, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}}, "South Wall");
  auto east = face({{x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}}, "East Wall");
  auto north = face({{x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}, {x0, y1, z1}}, "North Wall");
  auto west = face({{x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}, {x0, y0, z1}}, "West Wall");
  auto floor = face({{x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, {x0, y0, z0}}, "Floor");
  auto roof = face({{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, "Roof");
  return {space, south, east, north, west, floor, roof};
}

}  // namespace vantora::test

#endif  // TESTS_SDK_ENERGYPLUS_BOXSPACE_HPP
