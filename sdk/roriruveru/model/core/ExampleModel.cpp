/*
 * Builds a small office model: two boxes of 10 by 10 by 3 in one thermal zone, with a shared wall,
 * a window, constructions, loads, schedules, a site and two design days. exampleModel() makes the
 * building, story, space type, zone and spaces first, because the helpers attach their objects to
 * these. Constructions and schedules are set as defaults on the building and not on single
 * surfaces or loads. The order in which addBox makes its faces is shared state of a kind: the
 * shared wall and the window are found by index.
 */
#include <roriruveru/model/constructions/AirGap.hpp>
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
#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>
#include <roriruveru/model/site/DesignDay.hpp>
#include <roriruveru/model/site/Site.hpp>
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
    // Callers pick faces by position (0 south, 1 east, 3 west), so a change of order here must be
    // followed in exampleModel().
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
      // numLayers() is the index just past the last layer, so layers keep the order of the list:
      // glass, air, glass become 0, 1 and 2.
      construction.insertLayer(construction.numLayers(), layer);
    }
    return construction;
  }

  // A construction set for the building, and the loads of an office.
  void addConstructionsAndLoads(const Model& model, Building building, const SpaceType& spaceType, const Space& space) {
    // The third argument is the thickness in metres: 0.2 is the 200 mm of the name, as 0.0127 is
    // the 13 mm of the gypsum below.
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
    // Layer order matters: the wall lists concrete first, the roof insulation first.
    exterior.setWallConstruction(layered(model, "Exterior Wall", {concrete, insulation}));
    exterior.setRoofCeilingConstruction(layered(model, "Roof", {insulation, concrete}));
    DefaultSurfaceConstructions ground(model);
    ground.setFloorConstruction(layered(model, "Slab", {concrete}));
    StandardOpaqueMaterial gypsum(model, "Smooth", 0.0127, 0.16, 785, 830);
    gypsum.setName("Gypsum 13mm");
    AirGap cavity(model, 0.15);
    cavity.setName("Wall Cavity");
    DefaultSurfaceConstructions interior(model);
    // The layers read the same from either end, so both faces of a shared wall agree. The interior
    // floor and ceiling agree too, each being one layer of the same concrete.
    interior.setWallConstruction(layered(model, "Interior Wall", {gypsum, cavity, gypsum}));
    interior.setFloorConstruction(layered(model, "Interior Floor", {concrete}));
    interior.setRoofCeilingConstruction(layered(model, "Interior Ceiling", {concrete}));
    DefaultSubSurfaceConstructions openings(model);
    openings.setFixedWindowConstruction(layered(model, "Double Glazing", {glass, air, glass}));
    DefaultConstructionSet set(model);
    // The set sorts constructions by what a surface borders on: walls and roof under exterior, the
    // slab under ground contact.
    set.setDefaultExteriorSurfaceConstructions(exterior);
    set.setDefaultGroundContactSurfaceConstructions(ground);
    set.setDefaultInteriorSurfaceConstructions(interior);
    set.setDefaultExteriorSubSurfaceConstructions(openings);
    // The surfaces from addBox get no construction of their own, so this link is what provides
    // one.
    building.setDefaultConstructionSet(set);

    // A definition holds the amount and the load made from it says where it applies. For a box
    // with a floor of 10 x 10 = 100, the 0.05 gives 5 people and the 8.0 of the lights gives 800
    // W.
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
    // Set on one space and not on the space type, so the 500.0 counts once and not for each box.
    equipment.setSpace(space);
    SpaceInfiltrationDesignFlowRate infiltration(model);
    infiltration.setAirChangesperHour(0.3);
    infiltration.setSpaceType(spaceType);
  }

  ScheduleTypeLimits limitsFor(const Model& model, const char* className, const char* use) {
    const auto& registry = ScheduleTypeRegistrySingleton::instance();
    return registry.getOrCreateScheduleTypeLimits(registry.getScheduleType(className, use), model);
  }

  // `working` on weekdays from 8 to 18 and on the summer design day, `resting`
  // at other times and on the winter design day.
  ScheduleRuleset officeHours(const Model& model, const std::string& name, const ScheduleTypeLimits& limits,
                              double working, double resting) {
    // The default day holds `resting` throughout; it serves weekends, which no rule covers, and
    // the winter design day, which gets no schedule of its own.
    ScheduleRuleset schedule(model, resting);
    schedule.setName(name);
    schedule.setScheduleTypeLimits(limits);
    schedule.defaultDaySchedule().setName(name + " Default");
    ScheduleDay weekday(model);
    // Each value holds up to its time, so the entries must reach 24:00. For the lighting this
    // gives 0.05 until 8:00, 0.9 until 18:00 and 0.05 until midnight.
    weekday.addValue(Time(0, 8, 0, 0), resting);
    weekday.addValue(Time(0, 18, 0, 0), working);
    weekday.addValue(Time(0, 24, 0, 0), resting);
    ScheduleRule weekdays(schedule, weekday);
    weekdays.setName(name + " Weekdays");
    // The name goes to the day the rule returns, not to `weekday`, which is removed below.
    weekdays.daySchedule().setName(name + " Weekday");
    // Loops over pointers to the five setters; Saturday and Sunday are left out and fall to the
    // default day.
    for (auto apply : {&ScheduleRule::setApplyMondayNoFail, &ScheduleRule::setApplyTuesdayNoFail,
                       &ScheduleRule::setApplyWednesdayNoFail, &ScheduleRule::setApplyThursdayNoFail,
                       &ScheduleRule::setApplyFridayNoFail}) {
      (weekdays.*apply)(true);
    }
    ScheduleDay summer(model, working);
    schedule.setSummerDesignDaySchedule(summer);
    schedule.summerDesignDaySchedule().setName(name + " Summer Design Day");
    // Both days served only as templates for the rule and the ruleset, so they can go only after
    // both have taken them.
    weekday.remove();
    summer.remove();
    return schedule;
  }

  // The schedules of an office's loads, for the building's spaces.
  void addSchedules(const Model& model, Building building) {
    // Shared by the four schedules below whose values are fractions between 0 and 1.
    const auto fractional = limitsFor(model, "Lights", "Lighting");
    DefaultScheduleSet set(model);
    set.setName("Office Schedules");
    set.setNumberofPeopleSchedule(officeHours(model, "Occupancy", fractional, 0.9, 0.0));
    // One constant value, with no working hours. It is not a fraction, so it takes limits of its
    // own.
    ScheduleRuleset activity(model, 120.0);
    activity.setName("Activity Level");
    activity.setScheduleTypeLimits(limitsFor(model, "People", "Activity Level"));
    set.setPeopleActivityLevelSchedule(activity);
    set.setLightingSchedule(officeHours(model, "Lighting", fractional, 0.9, 0.05));
    set.setElectricEquipmentSchedule(officeHours(model, "Equipment", fractional, 0.9, 0.3));
    // Runs the other way round from the rest: lower in working hours. As a multiplier on the 0.3
    // air changes it gives 0.075 at work and 0.3 otherwise.
    set.setInfiltrationSchedule(officeHours(model, "Infiltration", fractional, 0.25, 1.0));
    building.setDefaultScheduleSet(set);
  }

  // Chicago O'Hare, with its ASHRAE 2009 99.6 % heating and 0.4 % cooling
  // design days: a run without a weather file simulates these.
  void addSiteAndDesignDays(const Model& model) {
    auto site = model.getUniqueModelObject<Site>();
    site.setName("Chicago Ohare Intl Ap");
    // Degrees, with north and east positive, so the longitude is negative; the time zone is in
    // hours from UTC.
    site.setLatitude(41.98);
    site.setLongitude(-87.92);
    site.setTimeZone(-6.0);
    site.setElevation(201.0);

    DesignDay heating(model);
    heating.setName("Chicago Ohare Intl Ap Ann Htg 99.6% Condns DB");
    heating.setMonth(1);
    heating.setDayOfMonth(21);
    heating.setDayType("WinterDesignDay");
    heating.setMaximumDryBulbTemperature(-20.0);
    // With no daily range the temperature stays at -20.0 all day. The wet bulb below equals the
    // dry bulb, which means saturated air.
    heating.setDailyDryBulbTemperatureRange(0.0);
    heating.setHumidityConditionType("WetBulb");
    heating.setHumidityIndicatingConditionsAtMaximumDryBulb(-20.0);
    heating.setBarometricPressure(98934.0);
    heating.setWindSpeed(4.9);
    heating.setWindDirection(270.0);
    heating.setSolarModelIndicator("ASHRAEClearSky");
    // A clearness of 0.0 takes the sun out of the clear sky model, so the heating day gets no
    // solar gain.
    heating.setSkyClearness(0.0);

    DesignDay cooling(model);
    cooling.setName("Chicago Ohare Intl Ap Ann Clg .4% Condns DB=>MWB");
    cooling.setMonth(7);
    cooling.setDayOfMonth(21);
    cooling.setDayType("SummerDesignDay");
    cooling.setMaximumDryBulbTemperature(33.3);
    // The range is taken off the maximum: 33.3 - 10.5 gives a low of 22.8.
    cooling.setDailyDryBulbTemperatureRange(10.5);
    cooling.setHumidityConditionType("WetBulb");
    cooling.setHumidityIndicatingConditionsAtMaximumDryBulb(23.7);
    cooling.setBarometricPressure(98934.0);
    cooling.setWindSpeed(5.2);
    cooling.setWindDirection(230.0);
    // This model works from the two optical depths set below, where the heating day uses a
    // clearness.
    cooling.setSolarModelIndicator("ASHRAETau");
    cooling.setAshraeClearSkyOpticalDepthForBeamIrradiance(0.455);
    cooling.setAshraeClearSkyOpticalDepthForDiffuseIrradiance(2.05);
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
  // Set on the building because the spaces below name no space type; the people, lights and
  // infiltration hang on it.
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
  // Indexes follow addBox's order, so surfaces() has to list faces as they were added. The east
  // wall of the first box and the west wall of the second have the same corners at x = 10, in
  // opposite directions.
  auto west = spaces[1].surfaces()[3];
  east.setAdjacentSurface(west);

  // Lies in the plane y = 0 of the south wall, with corners in the same order as that wall's. It
  // covers 6 x 1 of the wall's 10 x 3, a fifth of it.
  SubSurface window({{2, 0, 2}, {2, 0, 1}, {8, 0, 1}, {8, 0, 2}}, model);
  window.setSurface(spaces[0].surfaces()[0]);
  addConstructionsAndLoads(model, building, spaceType, spaces[0]);
  addSchedules(model, building);
  addSiteAndDesignDays(model);
  return model;
}

}  // namespace vantora::model
