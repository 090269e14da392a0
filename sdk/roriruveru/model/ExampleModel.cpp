/*
 * Builds a small complete model in memory: one story, one space type, one thermal zone and two box
 * spaces side by side. Objects are created in the model first and then linked by setters. The
 * later steps pick surfaces by index, so they depend on the order in which addBox creates the
 * faces.
 */
#include <roriruveru/model/Building.hpp>
#include <roriruveru/model/BuildingStory.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/Space.hpp>
#include <roriruveru/model/SpaceType.hpp>
#include <roriruveru/model/SubSurface.hpp>
#include <roriruveru/model/Surface.hpp>
#include <roriruveru/model/ThermalZone.hpp>

namespace vantora::model {

namespace {

  using V = PlanarSurface::Vertex;

  // A box from (x0, 0, 0) to (x0 + width, depth, height): four walls, a floor
  // and a roof, each seen counter-clockwise from outside.
  void addBox(const Model& model, Space& space, double x0, double width, double depth, double height) {
    const double x1 = x0 + width;
    const std::vector<std::vector<V>> faces = {
      {{x0, 0, height}, {x0, 0, 0}, {x1, 0, 0}, {x1, 0, height}},                  // south
      {{x1, 0, height}, {x1, 0, 0}, {x1, depth, 0}, {x1, depth, height}},          // east
      {{x1, depth, height}, {x1, depth, 0}, {x0, depth, 0}, {x0, depth, height}},  // north
      {{x0, depth, height}, {x0, depth, 0}, {x0, 0, 0}, {x0, 0, height}},          // west
      {{x0, depth, 0}, {x1, depth, 0}, {x1, 0, 0}, {x0, 0, 0}},                    // floor
      {{x0, 0, height}, {x1, 0, height}, {x1, depth, height}, {x0, depth, height}},  // roof
    };
    // Creation order fixes the index used later: 0 south, 1 east, 2 north, 3 west, 4 floor, 5
    // roof.
    for (const auto& face : faces) {
      Surface surface(face, model);
      surface.setSpace(space);
    }
  }

}  // namespace

Model exampleModel() {
  Model model;
  auto building = model.getUniqueModelObject<Building>();
  building.setName("Building 1");
  BuildingStory story(model);
  story.setNominalZCoordinate(0.0);
  story.setNominalFloortoFloorHeight(3.0);
  SpaceType spaceType(model);
  building.setSpaceType(spaceType);
  ThermalZone zone(model);

  // Each box is 10 wide, so the second starts at 10 where the first ends; both go into the same
  // zone.
  const std::vector<double> origins = {0.0, 10.0};
  std::vector<Space> spaces;
  for (const double x0 : origins) {
    Space space(model);
    space.setBuildingStory(story);
    space.setThermalZone(zone);
    addBox(model, space, x0, 10.0, 10.0, 3.0);
    spaces.push_back(space);
  }
  // The two boxes share the wall at x = 10.
  auto east = spaces[0].surfaces()[1];
  // Face 1 of the first box and face 3 of the second both lie at x = 10, so they can be paired.
  auto west = spaces[1].surfaces()[3];
  east.setAdjacentSurface(west);

  // The window spans x 2 to 8 and z 1 to 2, inside the first box's south wall of 10 by 3.
  SubSurface window({{2, 0, 2}, {2, 0, 1}, {8, 0, 1}, {8, 0, 2}}, model);
  window.setSurface(spaces[0].surfaces()[0]);
  return model;
}

}  // namespace vantora::model
