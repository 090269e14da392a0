#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/constructions/DefaultSubSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/loads/ElectricEquipment.hpp>
#include <roriruveru/model/loads/ElectricEquipmentDefinition.hpp>
#include <roriruveru/model/constructions/Gas.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/constructions/MasslessOpaqueMaterial.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/constructions/StandardGlazing.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/Surface.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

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
    for (const auto& face : faces) {
      Surface surface(face, model);
      surface.setSpace(space);
    }
  }

  Construction layered(const Model& model, const std::string& name, const std::vector<Material>& layers) {
    Construction construction(model);
    construction.setName(name);
    for (const auto& layer : layers) {
      construction.insertLayer(construction.numLayers(), layer);
    }
    return construction;
  }

  // A construction set for the building, and the loads of an office.
  void addConstructionsAndLoads(const Model& model, Building building, const SpaceType& spaceType, const Space& space) {
    StandardOpaqueMaterial concrete(model, "MediumRough", 0.2, 1.7, 2300, 900);
    concrete.setName("Concrete 200mm");
    MasslessOpaqueMaterial insulation(model, "Smooth", 3.5);
    insulation.setName("Insulation R3.5");
    StandardGlazing glass(model, "SpectralAverage", 0.006);
    glass.setName("Clear 6mm");
    glass.setSolarTransmittanceatNormalIncidence(0.77);
    glass.setVisibleTransmittanceatNormalIncidence(0.88);
    Gas air(model, "Air", 0.013);

    DefaultSurfaceConstructions exterior(model);
    exterior.setWallConstruction(layered(model, "Exterior Wall", {concrete, insulation}));
    exterior.setRoofCeilingConstruction(layered(model, "Roof", {insulation, concrete}));
    DefaultSurfaceConstructions ground(model);
    ground.setFloorConstruction(layered(model, "Slab", {concrete}));
    DefaultSubSurfaceConstructions openings(model);
    openings.setFixedWindowConstruction(layered(model, "Double Glazing", {glass, air, glass}));
    DefaultConstructionSet set(model);
    set.setDefaultExteriorSurfaceConstructions(exterior);
    set.setDefaultGroundContactSurfaceConstructions(ground);
    set.setDefaultExteriorSubSurfaceConstructions(openings);
    building.setDefaultConstructionSet(set);

    PeopleDefinition occupants(model);
    occupants.setPeopleperSpaceFloorArea(0.05);
    People people(occupants);
    people.setSpaceType(spaceType);
    LightsDefinition lighting(model);
    lighting.setWattsperSpaceFloorArea(8.0);
    Lights lights(lighting);
    lights.setSpaceType(spaceType);
    ElectricEquipmentDefinition plugs(model);
    plugs.setDesignLevel(500.0);
    ElectricEquipment equipment(plugs);
    equipment.setSpace(space);
    SpaceInfiltrationDesignFlowRate infiltration(model);
    infiltration.setAirChangesperHour(0.3);
    infiltration.setSpaceType(spaceType);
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
  auto west = spaces[1].surfaces()[3];
  east.setAdjacentSurface(west);

  SubSurface window({{2, 0, 2}, {2, 0, 1}, {8, 0, 1}, {8, 0, 2}}, model);
  window.setSurface(spaces[0].surfaces()[0]);
  addConstructionsAndLoads(model, building, spaceType, spaces[0]);
  return model;
}

}  // namespace vantora::model
