/*
 * Builds two ready-filled models from hard-coded tables: one of office space types with the loads,
 * schedules and constructions they use, the other of HVAC equipment with its schedules. Both rest
 * on the same small helpers, which create an object in the model passed to them, name it and throw
 * through `require` when a checked setter refuses a value. The objects work as handles: dropping a
 * returned one leaves the object in the model, and many calls here rely on that. Order matters in
 * both builders, since shared schedules must exist before the space types or set-point managers
 * that refer to them.
 */
#include "DefaultLibraries.hpp"

#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>
#include <roriruveru/model/constructions/AirGap.hpp>
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AvailabilityManagers.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/hvac/PlantComponents.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>
#include <roriruveru/model/constructions/CFactorUndergroundWallConstruction.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/ConstructionAirBoundary.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/model/constructions/DefaultSubSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/loads/OutdoorAirDesign.hpp>
#include <roriruveru/model/loads/ElectricEquipment.hpp>
#include <roriruveru/model/loads/ElectricEquipmentDefinition.hpp>
#include <roriruveru/model/constructions/FFactorGroundFloorConstruction.hpp>
#include <roriruveru/model/constructions/Gas.hpp>
#include <roriruveru/model/loads/GasEquipment.hpp>
#include <roriruveru/model/loads/GasEquipmentDefinition.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/constructions/MasslessOpaqueMaterial.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRule.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>
#include <roriruveru/model/constructions/SimpleGlazing.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/constructions/StandardGlazing.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/core/Exception.hpp>

#include <string>
#include <utility>
#include <vector>

namespace vantora::librarygen {

using namespace vantora::model;

namespace {

  // (hour, value until that hour), the last at 24.
  using Profile = std::vector<std::pair<int, double>>;

  // Turns the success flag of a model setter into an exception, so a refused value stops the build
  // instead of leaving a half-filled library. The setter call is the argument itself, so it runs
  // whatever its result; `what` completes the sentence of the message.
  void require(bool done, const std::string& what) {
    if (!done) {
      throw Exception("The library could not take " + what);
    }
  }

  // Replaces the whole content of a day. The day is passed by value but acts as a handle, so the
  // values land in the caller's object. With {8, 0.0}, {18, 1.0}, {24, 0.0} the day is 0 until
  // 8:00, 1 from 8:00 to 18:00 and 0 until midnight.
  void fill(ScheduleDay day, const Profile& profile) {
    // Cleared first, so that nothing the day held before can survive between the hours of the
    // profile.
    day.clearValues();
    for (const auto& [hour, value] : profile) {
      require(day.addValue(Time(0, hour, 0, 0), value), "a day profile value");
    }
  }

  // The registry is searched by class name and use, so both texts must match one of its entries.
  // The pair only picks the limits: the "Lights" and "Lighting" pair also serves occupancy,
  // equipment, hot water and infiltration, which are fractions too.
  ScheduleTypeLimits limitsFor(const Model& model, const char* className, const char* use) {
    const auto& registry = ScheduleTypeRegistrySingleton::instance();
    return registry.getOrCreateScheduleTypeLimits(registry.getScheduleType(className, use), model);
  }

  // The five day profiles that `ruleset` turns into one schedule. Callers fill it by position with
  // nested braces, and since the fields share one type, reordering them would still compile and
  // silently swap the days.
  struct Week
  {
    Profile weekdays;
    Profile saturday;
    Profile sundayAndHolidays;  // the default day
    // The design days stand apart from the calendar days: `ruleset` hands them to the schedule as
    // its summer and winter design day, not as rules.
    Profile summerDesignDay;
    Profile winterDesignDay;
  };

  // Makes a schedule from a week: Sundays and holidays become the default day, Saturday and the
  // weekdays become rules over it, and the two design days are set separately. The limits are set
  // before the values are filled in.
  ScheduleRuleset ruleset(const Model& model, const std::string& name, const ScheduleTypeLimits& limits,
                          const Week& week) {
    ScheduleRuleset result(model);
    result.setName(name);
    require(result.setScheduleTypeLimits(limits), name + "'s limits");
    // The default day covers whatever no rule claims. As the rules below take Monday to Saturday,
    // Sundays and holidays are left to it.
    ScheduleDay defaultDay = result.defaultDaySchedule();
    defaultDay.setName(name + " Default");
    fill(defaultDay, week.sundayAndHolidays);
    // The two rules claim different days, so their relative priority never decides a value. The
    // profiles are held by pointer to spare a copy; `week` outlives the loop.
    const std::pair<const char*, const Profile*> rules[] = {{"Saturday", &week.saturday},
                                                            {"Weekdays", &week.weekdays}};
    for (const auto& [label, profile] : rules) {
      // Constructing the rule on the ruleset is what ties it to the schedule, so the local handle
      // may go at the end of the pass.
      ScheduleRule rule(result);
      rule.setName(name + " " + label);
      rule.daySchedule().setName(name + " " + label + " Day");
      fill(rule.daySchedule(), *profile);
      // Compared as a string, because `label` is a C string and == on it would compare addresses.
      // Renaming the label in the table above without this text would send the Saturday profile to
      // the weekdays.
      if (std::string(label) == "Saturday") {
        rule.setApplySaturdayNoFail(true);
      } else {
        // Runs through pointers to the five weekday setters, so one rule and one day profile serve
        // Monday to Friday.
        for (auto set : {&ScheduleRule::setApplyMondayNoFail, &ScheduleRule::setApplyTuesdayNoFail,
                         &ScheduleRule::setApplyWednesdayNoFail, &ScheduleRule::setApplyThursdayNoFail,
                         &ScheduleRule::setApplyFridayNoFail}) {
          (rule.*set)(true);
        }
      }
    }
    // A scratch day that carries the profile into the ruleset; the same is done for winter below.
    ScheduleDay summer(model);
    fill(summer, week.summerDesignDay);
    require(result.setSummerDesignDaySchedule(summer), name + "'s summer design day");
    ScheduleDay winter(model);
    fill(winter, week.winterDesignDay);
    require(result.setWinterDesignDaySchedule(winter), name + "'s winter design day");
    // The scratch days are removed once the ruleset has taken both. The names are then given to
    // the days the ruleset itself returns, so removal has to come after the setters and naming
    // after that.
    summer.remove();
    winter.remove();
    result.summerDesignDaySchedule().setName(name + " Summer Design Day");
    result.winterDesignDaySchedule().setName(name + " Winter Design Day");
    return result;
  }

  // A schedule with one value at all times: the constructor takes the value, and no rule or design
  // day is added here. The name also matters to callers that drop the result, because
  // `scheduleNamed` finds the schedule by it later.
  ScheduleRuleset constant(const Model& model, const std::string& name, const ScheduleTypeLimits& limits,
                           double value) {
    ScheduleRuleset result(model, value);
    result.setName(name);
    result.defaultDaySchedule().setName(name + " Default");
    require(result.setScheduleTypeLimits(limits), name + "'s limits");
    return result;
  }

  // Builds a construction whose layers keep the order of the list, which runs from the outside in,
  // as in the exterior wall from stucco to gypsum. A material may occur twice, as gypsum does in
  // the interior wall. An empty list would give a construction without layers.
  Construction layered(const Model& model, const std::string& name, const std::vector<Material>& layers) {
    Construction construction(model);
    construction.setName(name);
    for (const auto& layer : layers) {
      // Inserting at the current layer count appends: the first layer goes to index 0, the second
      // to 1, and so on.
      require(construction.insertLayer(construction.numLayers(), layer), name + "'s layers");
    }
    return construction;
  }

  // Names an object and hands it back, so creating and naming fit in one expression, also inside
  // an argument list. The result may be ignored when the object just has to exist in the model.
  template <typename T>
  T named(T object, const std::string& name) {
    object.setName(name);
    return object;
  }

  // Creates the materials first, then the constructions that share them, then groups these by
  // exterior, interior, ground and openings under one default set. Changing a material therefore
  // changes the constructions that use it: the concrete, for example, is in the exterior wall,
  // both floors and the interior ceiling.
  DefaultConstructionSet officeConstructionSet(const Model& model) {
    // The first number is the thickness in metres, and the name repeats it in inches: 0.0127 is
    // the half inch of "1/2IN Gypsum". Change the two together.
    const auto stucco = named(StandardOpaqueMaterial(model, "Smooth", 0.0253, 0.6918, 1858, 837), "1IN Stucco");
    const auto concrete = named(StandardOpaqueMaterial(model, "MediumRough", 0.2033, 1.7296, 2243, 837),
                                "8IN Concrete HW");
    const auto gypsum = named(StandardOpaqueMaterial(model, "Smooth", 0.0127, 0.16, 784.9, 830), "1/2IN Gypsum");
    const auto membrane = named(StandardOpaqueMaterial(model, "VeryRough", 0.0095, 0.16, 1121.29, 1460),
                                "Roof Membrane");
    const auto decking = named(StandardOpaqueMaterial(model, "MediumSmooth", 0.0015, 45.006, 7680, 418.4),
                               "Metal Decking");
    const auto tile = named(StandardOpaqueMaterial(model, "MediumSmooth", 0.0191, 0.06, 368, 590), "Acoustic Tile");
    // The massless layers are given by thermal resistance instead of thickness. The insulation
    // names repeat the number, so a new value needs a new name as well.
    const auto wallInsulation = named(MasslessOpaqueMaterial(model, "Smooth", 2.3), "Wall Insulation R2.3");
    const auto roofInsulation = named(MasslessOpaqueMaterial(model, "Smooth", 3.5), "Roof Insulation R3.5");
    const auto carpetPad = named(MasslessOpaqueMaterial(model, "VeryRough", 0.2165), "Carpet Pad");
    const auto airSpace = named(AirGap(model, 0.15), "Air Space Resistance");
    // Not const like its neighbours, because the two transmittances still have to be set before
    // the glazing goes into a construction.
    auto clear = named(StandardGlazing(model, "SpectralAverage", 0.003), "Clear 3mm");
    clear.setSolarTransmittanceatNormalIncidence(0.837);
    clear.setVisibleTransmittanceatNormalIncidence(0.898);
    const auto air = named(Gas(model, "Air", 0.013), "Air 13mm");
    // This one layer describes a whole window by U-factor and solar heat gain coefficient, so the
    // construction made from it below needs no panes or gas.
    const auto simple = named(SimpleGlazing(model, 2.0, 0.4), "U 2.0 SHGC 0.4 Simple Glazing");

    DefaultSurfaceConstructions exterior(model);
    exterior.setName("Office Exterior Surfaces");
    exterior.setWallConstruction(layered(model, "Office Exterior Wall", {stucco, concrete, wallInsulation, gypsum}));
    exterior.setRoofCeilingConstruction(layered(model, "Office Roof", {membrane, roofInsulation, decking}));
    exterior.setFloorConstruction(layered(model, "Office Exposed Floor", {roofInsulation, concrete, carpetPad}));

    DefaultSurfaceConstructions interior(model);
    interior.setName("Office Interior Surfaces");
    // Kept in a variable because it serves twice: as the interior wall here and as the partition
    // of the finished set.
    const auto interiorWall = layered(model, "Office Interior Wall", {gypsum, airSpace, gypsum});
    interior.setWallConstruction(interiorWall);
    // Floor and ceiling are the two faces of the same slab, so the ceiling lists the floor's
    // layers in reverse: tile, air, concrete, carpet against carpet, concrete, air, tile. A change
    // to one needs the mirrored change in the other.
    interior.setFloorConstruction(layered(model, "Office Interior Floor", {tile, airSpace, concrete, carpetPad}));
    interior.setRoofCeilingConstruction(layered(model, "Office Interior Ceiling", {carpetPad, concrete, airSpace, tile}));

    DefaultSurfaceConstructions ground(model);
    ground.setName("Office Ground Contact Surfaces");
    // Surfaces touching the ground use F-factor and C-factor constructions, which are described by
    // overall heat-loss numbers and dimensions instead of a list of layers.
    ground.setFloorConstruction(named(FFactorGroundFloorConstruction(model, 0.73, 100.0, 40.0), "Office Slab"));
    ground.setWallConstruction(named(CFactorUndergroundWallConstruction(model, 1.14, 2.5), "Office Basement Wall"));

    DefaultSubSurfaceConstructions windows(model);
    windows.setName("Office Exterior Openings");
    // Shared by fixed windows and skylights. Operable windows get the layered double glazing
    // instead, which keeps both ways of describing glass in the library.
    const auto window = layered(model, "Office Window", {simple});
    windows.setFixedWindowConstruction(window);
    windows.setOperableWindowConstruction(layered(model, "Office Double Glazing", {clear, air, clear}));
    windows.setSkylightConstruction(window);
    windows.setDoorConstruction(layered(model, "Office Exterior Door", {decking, wallInsulation, decking}));

    DefaultConstructionSet set(model);
    set.setName("Office Construction Set");
    set.setDefaultExteriorSurfaceConstructions(exterior);
    set.setDefaultInteriorSurfaceConstructions(interior);
    set.setDefaultGroundContactSurfaceConstructions(ground);
    set.setDefaultExteriorSubSurfaceConstructions(windows);
    // A partition stands in a space for its mass, which an open boundary has
    // none of: the air wall is for the walls a modeller opens between spaces.
    set.setInteriorPartitionConstruction(interiorWall);
    // Not attached to the set: it is created in the model under its name, and the returned handle
    // is dropped.
    named(ConstructionAirBoundary(model), "Office Air Wall");
    return set;
  }

  // Creates the office schedules and assigns them to the load kinds of one default set. Loads that
  // name no schedule of their own can then take it from the set through their space type.
  DefaultScheduleSet officeScheduleSet(const Model& model) {
    const auto fractional = limitsFor(model, "Lights", "Lighting");
    const auto onOff = limitsFor(model, "DefaultScheduleSet", "Hours of Operation");
    const auto activity = limitsFor(model, "People", "Activity Level");
    // A day at zero throughout, reused wherever a profile has nothing running.
    const Profile off{{24, 0.0}};

    // On weekdays the value is 0.2 from 7:00 to 8:00, 0.95 until noon, 0.5 over lunch until 13:00
    // and 0.95 again until 17:00. The summer design day is full and the winter one empty, so that
    // cooling is sized with people's heat and heating without it. Lighting and equipment follow
    // the same pattern.
    const auto occupancy =
      ruleset(model, "Office Occupancy", fractional,
              {{{6, 0.0}, {7, 0.1}, {8, 0.2}, {12, 0.95}, {13, 0.5}, {17, 0.95}, {18, 0.7}, {20, 0.4}, {22, 0.1},
                {24, 0.05}},
               {{6, 0.0}, {8, 0.1}, {14, 0.5}, {17, 0.1}, {24, 0.0}},
               off,
               {{24, 1.0}},
               off});
    const auto lighting = ruleset(model, "Office Lighting", fractional,
                                  {{{5, 0.05}, {7, 0.1}, {8, 0.3}, {17, 0.9}, {18, 0.7}, {20, 0.5}, {22, 0.3},
                                    {23, 0.1}, {24, 0.05}},
                                   {{6, 0.05}, {8, 0.1}, {14, 0.5}, {17, 0.15}, {24, 0.05}},
                                   {{24, 0.05}},
                                   {{24, 1.0}},
                                   off});
    const auto equipment = ruleset(model, "Office Equipment", fractional,
                                   {{{8, 0.4}, {12, 0.9}, {13, 0.8}, {17, 0.9}, {18, 0.8}, {20, 0.6}, {22, 0.5},
                                     {24, 0.4}},
                                    {{6, 0.3}, {8, 0.4}, {14, 0.5}, {17, 0.35}, {24, 0.3}},
                                    {{24, 0.3}},
                                    {{24, 1.0}},
                                    off});
    // Unlike the internal gains, both design days hold 0.6, which is the highest value of the
    // weekday profile.
    const auto hotWater = ruleset(model, "Office Hot Water", fractional,
                                  {{{6, 0.05}, {8, 0.2}, {12, 0.5}, {14, 0.6}, {17, 0.4}, {19, 0.2}, {24, 0.05}},
                                   {{8, 0.05}, {14, 0.2}, {24, 0.05}},
                                   {{24, 0.05}},
                                   {{24, 0.6}},
                                   {{24, 0.6}}});
    // Runs against occupancy: weekdays are at 1.0 until 6:00, at 0.25 from 6:00 to 22:00 and at
    // 1.0 again until midnight. Both design days keep the full rate, so sizing meets the larger
    // leakage.
    const auto infiltration = ruleset(model, "Office Infiltration", fractional,
                                      {{{6, 1.0}, {22, 0.25}, {24, 1.0}},
                                       {{6, 1.0}, {18, 0.25}, {24, 1.0}},
                                       {{24, 1.0}},
                                       {{24, 1.0}},
                                       {{24, 1.0}}});
    // Uses the on/off limits, so its values stay at 0 and 1: weekdays are on from 8:00 to 18:00,
    // weekends are off.
    const auto hours = ruleset(model, "Office Hours of Operation", onOff,
                               {{{8, 0.0}, {18, 1.0}, {24, 0.0}}, off, off, {{24, 1.0}}, off});
    // Heat given off by one person, in watts, not a fraction of a peak; hence its own limits and a
    // constant value.
    const auto activityLevel = constant(model, "Office Activity", activity, 120.0);

    DefaultScheduleSet set(model);
    set.setName("Office Schedule Set");
    require(set.setHoursofOperationSchedule(hours), "the hours of operation");
    require(set.setNumberofPeopleSchedule(occupancy), "the occupancy");
    require(set.setPeopleActivityLevelSchedule(activityLevel), "the activity level");
    require(set.setLightingSchedule(lighting), "the lighting");
    // One equipment schedule serves electric, gas, steam and other equipment, so an edit to its
    // profile moves all four.
    require(set.setElectricEquipmentSchedule(equipment), "the electric equipment");
    require(set.setGasEquipmentSchedule(equipment), "the gas equipment");
    require(set.setHotWaterEquipmentSchedule(hotWater), "the hot water");
    require(set.setInfiltrationSchedule(infiltration), "the infiltration");
    require(set.setSteamEquipmentSchedule(equipment), "the steam equipment");
    require(set.setOtherEquipmentSchedule(equipment), "the other equipment");
    return set;
  }

  // A load definition of one level per floor area (or the like).
  template <typename Definition>
  Definition levelled(const Model& model, const std::string& name, bool (Definition::*setLevel)(double), double level) {
    Definition definition(model);
    definition.setName(name);
    // The setter passed in decides what the level means, watts or people per floor area, so the
    // number must be in that setter's unit. A refused level is reported under the definition's
    // name.
    require((definition.*setLevel)(level), name);
    return definition;
  }

  // Places a definition in a space type through an instance of it. The caller names the instance
  // type and the compiler deduces the other, as in addLoad<Lights>(spaceType, name,
  // lightsDefinition). The two types must belong together, since the instance is constructed from
  // the definition.
  template <typename Instance, typename Definition>
  void addLoad(const SpaceType& spaceType, const std::string& name, const Definition& definition) {
    Instance load(definition);
    load.setName(name);
    require(load.setSpaceType(spaceType), name + "'s space type");
  }

  // One row of the office table; the loop in `officeLibrary` makes a space type with its loads
  // from each.
  struct OfficeSpace
  {
    // Also the prefix of the names of the row's loads, so "Office - Corridor" yields "Office -
    // Corridor Lights".
    const char* name;
    // Written to the space type and also tested by the loop: the text "BreakRoom" is what brings
    // in the gas equipment.
    const char* standardsSpaceType;
    // People per square metre, so 0.0538 puts about 5.4 people on 100 square metres. Zero means
    // that no people load is made.
    double peoplePerArea;
    double lightingPerArea;
    double equipmentPerArea;
  };

}  // namespace

// Creates what the space types share, then one space type for each table row with its own loads
// and definitions. A refused value in a checked setter throws, and no model is returned.
Model officeLibrary() {
  Model model;
  const auto schedules = officeScheduleSet(model);
  const auto constructions = officeConstructionSet(model);

  DesignSpecificationOutdoorAir outdoorAir(model);
  outdoorAir.setName("Office Outdoor Air");
  // "Sum" adds the per-person and per-area flows. An open office needs 0.0538 x 0.0025 + 0.0003,
  // about 0.00043 per square metre; the corridor, with no people, keeps just the 0.0003.
  require(outdoorAir.setOutdoorAirMethod("Sum"), "the outdoor air method");
  require(outdoorAir.setOutdoorAirFlowperPerson(0.0025), "the outdoor air per person");
  require(outdoorAir.setOutdoorAirFlowperFloorArea(0.0003), "the outdoor air per area");

  // Made once outside the loop, since it does not depend on the table; the break room alone uses
  // it.
  const auto breakRoomGas = levelled<GasEquipmentDefinition>(model, "Break Room Gas Equipment",
                                                             &GasEquipmentDefinition::setWattsperSpaceFloorArea, 20.0);

  const OfficeSpace spaces[] = {
    {"Office - Open Office", "OpenOffice", 0.0538, 9.69, 10.76},
    {"Office - Closed Office", "ClosedOffice", 0.0538, 11.84, 10.76},
    {"Office - Conference", "Conference", 0.5382, 13.24, 4.84},
    {"Office - Corridor", "Corridor", 0.0, 7.10, 2.15},
    {"Office - Break Room", "BreakRoom", 0.5382, 9.79, 48.0},
  };
  for (const auto& kind : spaces) {
    SpaceType spaceType(model);
    spaceType.setName(kind.name);
    spaceType.setStandardsBuildingType("Office");
    spaceType.setStandardsSpaceType(kind.standardsSpaceType);
    spaceType.setDefaultScheduleSet(schedules);
    spaceType.setDefaultConstructionSet(constructions);
    spaceType.setDesignSpecificationOutdoorAir(outdoorAir);

    const std::string prefix = kind.name;
    // Skips both the load and its definition for the corridor, so no empty people object shows up
    // in the library.
    if (kind.peoplePerArea > 0.0) {
      addLoad<People>(spaceType, prefix + " People",
                      levelled<PeopleDefinition>(model, prefix + " People", &PeopleDefinition::setPeopleperSpaceFloorArea,
                                                 kind.peoplePerArea));
    }
    addLoad<Lights>(spaceType, prefix + " Lights",
                    levelled<LightsDefinition>(model, prefix + " Lights", &LightsDefinition::setWattsperSpaceFloorArea,
                                               kind.lightingPerArea));
    addLoad<ElectricEquipment>(spaceType, prefix + " Electric Equipment",
                               levelled<ElectricEquipmentDefinition>(model, prefix + " Electric Equipment",
                                                                     &ElectricEquipmentDefinition::setWattsperSpaceFloorArea,
                                                                     kind.equipmentPerArea));
    // Compares text, not pointers. The spelling must stay equal to the table's, or the gas
    // definition above would be left without a load.
    if (std::string(kind.standardsSpaceType) == "BreakRoom") {
      addLoad<GasEquipment>(spaceType, prefix + " Gas Equipment", breakRoomGas);
    }

    // Infiltration has no separate definition, so it is built on the model and attached to the
    // space type directly instead of through `addLoad`.
    SpaceInfiltrationDesignFlowRate infiltration(model);
    infiltration.setName(prefix + " Infiltration");
    require(infiltration.setFlowperExteriorSurfaceArea(0.000302), prefix + " infiltration");
    infiltration.setSpaceType(spaceType);
  }
  return model;
}

namespace {

  using T = IddObjectType;

  // Every type the HVAC Systems and Thermal Zones library lists offer, but
  // the refrigeration and VRF ones and the schedules, in list order.
  // clang-format off
  const T::domain hvacLibraryTypes[] = {
    T::VT_SolarCollector_IntegralCollectorStorage, T::VT_SolarCollector_FlatPlate_Water, T::VT_WaterUse_Equipment,
    T::VT_WaterUse_Connections, T::VT_WaterHeater_HeatPump, T::VT_WaterHeater_HeatPump_WrappedCondenser,
    T::VT_WaterHeater_Mixed, T::VT_WaterHeater_Stratified, T::VT_ThermalStorage_Ice_Detailed,
    T::VT_ThermalStorage_ChilledWater_Stratified, T::VT_TemperingValve,
    T::VT_SetpointManager_SystemNodeReset_Humidity, T::VT_SetpointManager_SystemNodeReset_Temperature,
    T::VT_SetpointManager_Coldest, T::VT_SetpointManager_FollowGroundTemperature,
    T::VT_SetpointManager_FollowOutdoorAirTemperature, T::VT_SetpointManager_FollowSystemNodeTemperature,
    T::VT_SetpointManager_MixedAir, T::VT_SetpointManager_MultiZone_Cooling_Average,
    T::VT_SetpointManager_MultiZone_Heating_Average, T::VT_SetpointManager_MultiZone_Humidity_Maximum,
    T::VT_SetpointManager_MultiZone_Humidity_Minimum, T::VT_SetpointManager_MultiZone_MaximumHumidity_Average,
    T::VT_SetpointManager_MultiZone_MinimumHumidity_Average, T::VT_SetpointManager_OutdoorAirPretreat,
    T::VT_SetpointManager_OutdoorAirReset, T::VT_SetpointManager_Scheduled, T::VT_SetpointManager_Scheduled_DualSetpoint,
    T::VT_SetpointManager_SingleZone_Cooling, T::VT_SetpointManager_SingleZone_Heating,
    T::VT_SetpointManager_SingleZone_Humidity_Maximum, T::VT_SetpointManager_SingleZone_Humidity_Minimum,
    T::VT_SetpointManager_SingleZone_OneStageCooling, T::VT_SetpointManager_SingleZone_OneStageHeating,
    T::VT_SetpointManager_SingleZone_Reheat, T::VT_SetpointManager_Warmest, T::VT_SetpointManager_WarmestTemperatureFlow,
    T::VT_Pump_ConstantSpeed, T::VT_HeaderedPumps_ConstantSpeed, T::VT_Pump_VariableSpeed,
    T::VT_HeaderedPumps_VariableSpeed, T::VT_PlantComponent_TemperatureSource, T::VT_PlantComponent_UserDefined,
    T::VT_Pipe_Outdoor, T::VT_Pipe_Indoor, T::VT_Pipe_Adiabatic, T::VT_LoadProfile_Plant, T::VT_Humidifier_Steam_Electric,
    T::VT_Humidifier_Steam_Gas, T::VT_HeatPump_WaterToWater_EquationFit_Heating,
    T::VT_HeatPump_WaterToWater_EquationFit_Cooling, T::VT_HeatExchanger_FluidToFluid,
    T::VT_HeatExchanger_AirToAir_SensibleAndLatent, T::VT_Generator_FuelCell_ExhaustGasToWaterHeatExchanger,
    T::VT_Generator_MicroTurbine_HeatRecovery, T::VT_GroundHeatExchanger_Vertical,
    T::VT_GroundHeatExchanger_HorizontalTrench, T::VT_FluidCooler_TwoSpeed, T::VT_FluidCooler_SingleSpeed,
    T::VT_ZoneHVAC_FourPipeFanCoil, T::VT_ZoneHVAC_PackagedTerminalHeatPump, T::VT_ZoneHVAC_WaterToAirHeatPump,
    T::VT_ZoneHVAC_PackagedTerminalAirConditioner, T::VT_ZoneHVAC_UnitHeater, T::VT_ZoneHVAC_UnitVentilator,
    T::VT_Fan_ComponentModel, T::VT_Fan_SystemModel, T::VT_Fan_VariableVolume, T::VT_Fan_ConstantVolume,
    T::VT_EvaporativeCooler_Direct_ResearchSpecial, T::VT_EvaporativeCooler_Indirect_ResearchSpecial,
    T::VT_EvaporativeFluidCooler_TwoSpeed, T::VT_EvaporativeFluidCooler_SingleSpeed, T::VT_Duct,
    T::VT_DistrictCooling, T::VT_DistrictHeating, T::VT_CoolingTower_TwoSpeed, T::VT_CoolingTower_SingleSpeed,
    T::VT_CoolingTower_VariableSpeed, T::VT_CentralHeatPumpSystem, T::VT_Chiller_Electric_EIR,
    T::VT_Chiller_Absorption_Indirect, T::VT_Chiller_Absorption, T::VT_Coil_Heating_Gas, T::VT_Coil_Heating_DX_SingleSpeed,
    T::VT_Coil_Heating_Electric, T::VT_Coil_Heating_Water, T::VT_Coil_Cooling_Water, T::VT_Coil_Cooling_DX_VariableSpeed,
    T::VT_Coil_Cooling_DX_TwoStageWithHumidityControlMode, T::VT_Coil_Cooling_DX_TwoSpeed,
    T::VT_Coil_Cooling_DX_SingleSpeed, T::VT_Boiler_HotWater,
    T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeInduction, T::VT_AirTerminal_SingleDuct_ConstantVolume_CooledBeam,
    T::VT_AirTerminal_SingleDuct_ConstantVolume_FourPipeBeam, T::VT_AirTerminal_SingleDuct_ConstantVolume_Reheat,
    T::VT_AirTerminal_SingleDuct_VAV_Reheat, T::VT_AirTerminal_SingleDuct_ParallelPIU_Reheat,
    T::VT_AirTerminal_SingleDuct_SeriesPIU_Reheat, T::VT_AirTerminal_SingleDuct_InletSideMixer,
    T::VT_AirTerminal_SingleDuct_VAV_HeatAndCool_Reheat, T::VT_AirTerminal_SingleDuct_VAV_HeatAndCool_NoReheat,
    T::VT_AirTerminal_SingleDuct_VAV_NoReheat, T::VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat,
    T::VT_AirTerminal_DualDuct_ConstantVolume, T::VT_AirTerminal_DualDuct_VAV, T::VT_AirTerminal_DualDuct_VAV_OutdoorAir,
    T::VT_AirLoopHVAC_OutdoorAirSystem, T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed,
    T::VT_AirLoopHVAC_UnitarySystem, T::VT_AirLoopHVAC_UnitaryHeatCool_VAVChangeoverBypass,
    T::VT_AvailabilityManager_Scheduled, T::VT_AvailabilityManager_ScheduledOn, T::VT_AvailabilityManager_ScheduledOff,
    T::VT_AvailabilityManager_LowTemperatureTurnOn, T::VT_AvailabilityManager_LowTemperatureTurnOff,
    T::VT_AvailabilityManager_HighTemperatureTurnOn, T::VT_AvailabilityManager_HighTemperatureTurnOff,
    T::VT_AvailabilityManager_DifferentialThermostat, T::VT_AvailabilityManager_OptimumStart,
    T::VT_AvailabilityManager_NightCycle, T::VT_AvailabilityManager_NightVentilation,
    T::VT_AvailabilityManager_HybridVentilation,
    // The Thermal Zones list's own
    T::VT_ZoneHVAC_CoolingPanel_RadiantConvective_Water, T::VT_ZoneHVAC_Baseboard_Convective_Electric,
    T::VT_ZoneHVAC_Baseboard_Convective_Water, T::VT_ZoneHVAC_Baseboard_RadiantConvective_Electric,
    T::VT_ZoneHVAC_Baseboard_RadiantConvective_Water, T::VT_ZoneHVAC_Dehumidifier_DX,
    T::VT_ZoneHVAC_EnergyRecoveryVentilator, T::VT_Fan_ZoneExhaust, T::VT_ZoneHVAC_LowTemperatureRadiant_ConstantFlow,
    T::VT_ZoneHVAC_LowTemperatureRadiant_VariableFlow, T::VT_ZoneHVAC_LowTemperatureRadiant_Electric,
    T::VT_ZoneHVAC_HighTemperatureRadiant, T::VT_ZoneVentilation_DesignFlowRate,
    T::VT_ZoneVentilation_WindandStackOpenArea,
  };
  // clang-format on

  // Typical values where the schema has no default and a modeller would not
  // leave the field empty.
  struct LibraryValue
  {
    // The type whose objects get the value. Several rows may share a type, one for each field.
    // Types that `addWhole` finishes with an early return never reach this table, so a row for one
    // of them would do nothing.
    T::domain type;
    // Must be spelled as in the type's schema: `addWhole` looks the field up by this text and uses
    // the index found directly.
    const char* field;
    // Kept as text, numbers too, because it is written with `setString`.
    const char* value;
  };
  // The five coefficients belong to increasing powers of the flow fraction, starting at the
  // constant term. At full flow they add up to 0.9991, about full power; at half flow they give
  // 0.0013 + 0.0735 + 0.2377 - 0.0125, about 0.30.
  const LibraryValue libraryValues[] = {
    // The variable-speed-drive fan power curve over the flow fraction (ASHRAE 90.1 Appendix G).
    {T::VT_Fan_VariableVolume, "Fan Power Coefficient 1", "0.0013"},
    {T::VT_Fan_VariableVolume, "Fan Power Coefficient 2", "0.147"},
    {T::VT_Fan_VariableVolume, "Fan Power Coefficient 3", "0.9506"},
    {T::VT_Fan_VariableVolume, "Fan Power Coefficient 4", "-0.0998"},
    {T::VT_Fan_VariableVolume, "Fan Power Coefficient 5", "0.0"},
    {T::VT_Boiler_HotWater, "Efficiency Curve Temperature Evaluation Variable", "LeavingBoiler"},
  };

  // The library's scheduled set-point managers, each with its schedule: one
  // for each use a loop has for one.
  struct ScheduledSetpoint
  {
    // The name under which the manager appears in the library.
    const char* manager;
    // Must equal the name of a schedule that `hvacLibrary` creates before it adds the equipment;
    // otherwise `scheduleNamed` throws.
    const char* schedule;
  };
  // `addWhole` makes one manager per row, so a new use needs a row here and a constant schedule of
  // that name.
  const ScheduledSetpoint scheduledSetpoints[] = {
    {"Supply Air Temperature Setpoint Manager", "Deck Temperature"},
    {"Chilled Water Temperature Setpoint Manager", "Chilled Water Loop Temperature"},
    {"Hot Water Temperature Setpoint Manager", "Hot Water Loop Temperature"},
    {"Condenser Water Temperature Setpoint Manager", "Condenser Water Loop Temperature"},
  };

  // Finds a schedule by its exact name and throws when there is none. This lets the equipment code
  // name its schedules without being passed them, at the price that they must already be in the
  // model.
  Schedule scheduleNamed(const Model& model, const std::string& name) {
    const auto schedule = model.getModelObjectByName<Schedule>(name);
    require(schedule.has_value(), "the schedule " + name);
    return *schedule;
  }

  // One whole object of the type: with the parts it always has, its
  // controller, its schedule, or the definition it uses.
  void addWhole(Model& model, T::domain type) {
    // The one type that gives several objects, one for each row of `scheduledSetpoints`. The early
    // return keeps the generic path from adding another without a schedule.
    if (type == T::VT_SetpointManager_Scheduled) {
      for (const auto& setpoint : scheduledSetpoints) {
        named(SetpointManagerScheduled(model, scheduleNamed(model, setpoint.schedule)), setpoint.manager);
      }
      return;
    }
    // The schedule is set explicitly, so "Always On Discrete" must exist by now.
    if (type == T::VT_AvailabilityManager_Scheduled) {
      AvailabilityManagerScheduled manager(model);
      require(manager.setSchedule(scheduleNamed(model, "Always On Discrete")), "the scheduled availability");
      return;
    }
    // The system's constructor takes its controller, which is why this type cannot go through the
    // generic path. The local handle ends here while both objects stay in the model.
    if (type == T::VT_AirLoopHVAC_OutdoorAirSystem) {
      AirLoopHVACOutdoorAirSystem system(model, ControllerOutdoorAir(model));
      return;
    }
    // A collector comes with its performance object.
    if (type == T::VT_SolarCollector_FlatPlate_Water) {
      SolarCollectorFlatPlateWater collector(model);
      return;
    }
    if (type == T::VT_SolarCollector_IntegralCollectorStorage) {
      SolarCollectorIntegralCollectorStorage collector(model);
      return;
    }
    // The definition comes first, as the equipment is constructed from it.
    if (type == T::VT_WaterUse_Equipment) {
      WaterUseEquipmentDefinition definition(model);
      WaterUseEquipment equipment(definition);
      return;
    }
    // The generic path for the remaining types: a bare object of the type is added, then completed
    // step by step below. An empty result means the model refused it, and the exception names the
    // type.
    auto object = model.addObject(IdfObject(T(type)));
    if (!object) {
      throw Exception("The HVAC library refuses a new " + T(type).valueDescription());
    }
    auto whole = object->cast<ModelObject>();
    model::detail::makeMissingParts(whole);
    // As the type's constructor makes it: reference curves, stages and speeds.
    model::detail::giveDXCoilDefaults(whole);
    // Runs last, so a value of the table wins over what the earlier steps put in the same field.
    // Types without a row pass through unchanged.
    for (const auto& value : libraryValues) {
      if (type == value.type) {
        require(whole.setString(*whole.iddObject().getFieldIndex(value.field), value.value),
                std::string(value.field) + " of " + T(type).valueDescription());
      }
    }
  }

  // One VRF system and one terminal, then one object of each refrigeration
  // row. Of the two systems, the low-temperature one has a cascade condenser
  // that is no system's load, so a drop makes a secondary system ready to be
  // cooled; the other has no condenser, to take one dropped on its slot.
  void addRefrigerationAndVRF(Model& model) {
    // The system and the terminal are created side by side and not connected to each other.
    named(AirConditionerVariableRefrigerantFlow(model), "VRF System");
    named(ZoneHVACTerminalUnitVariableRefrigerantFlow(model), "VRF Terminal");

    // Given a rated capacity here but put in neither of the two systems below.
    auto walkin = named(RefrigerationWalkIn(model), "Walk-In Cooler");
    require(walkin.setRatedCoilCoolingCapacity(4690.0), "walk-in capacity");

    auto cascadeSystem = named(RefrigerationSystem(model), "Low Temperature System with Cascade Condenser");
    // This condenser belongs to the system; the "Condenser Cascade" further down is a second,
    // separate object. The same goes for the compressors, of which each system has its own besides
    // the loose one.
    require(cascadeSystem.setRefrigerationCondenser(named(RefrigerationCondenserCascade(model), "Cascade Condenser")),
            "the cascade system's condenser");
    require(cascadeSystem.addCompressor(named(RefrigerationCompressor(model), "Low Temperature Compressor")),
            "the cascade system's compressor");
    auto bareSystem = named(RefrigerationSystem(model), "Medium Temperature System without Condenser");
    require(bareSystem.addCompressor(named(RefrigerationCompressor(model), "Medium Temperature Compressor")),
            "the bare system's compressor");

    // From here on the objects are loose: they are named and left in the model without being
    // joined to a system.
    named(RefrigerationSubcoolerMechanical(model), "Mechanical Subcooler");
    named(RefrigerationSubcoolerLiquidSuction(model), "Liquid Suction Subcooler");
    named(RefrigerationCompressor(model), "Compressor");
    named(RefrigerationCondenserCascade(model), "Condenser Cascade");
    named(RefrigerationCondenserWaterCooled(model), "Condenser Water Cooled");
    named(RefrigerationCondenserEvaporativeCooled(model), "Condenser Evaporative Cooled");
    named(RefrigerationCondenserAirCooled(model), "Condenser Air Cooled");
    named(RefrigerationCase(model), "Display Case");
  }

}  // namespace

// Fills the model in a fixed order: limits and constant schedules, equipment by type,
// refrigeration and VRF, then the office schedules, which nothing above looks up.
Model hvacLibrary() {
  Model model;
  // The schedules first: the managers that come whole name them.
  const auto onOff = limitsFor(model, "DefaultScheduleSet", "Hours of Operation");
  const auto fractional = limitsFor(model, "Lights", "Lighting");
  // One set of temperature limits serves the loop temperatures and the heating and cooling set
  // points alike.
  const auto temperature = limitsFor(model, "WaterUseEquipmentDefinition", "Target Temperature");

  // The returned schedules are dropped on purpose, as they are found again by name. "Always On
  // Discrete" and the deck, hot, chilled and condenser water temperatures are looked up by
  // `addWhole`, so renaming one means changing the text there or in `scheduledSetpoints` too.
  constant(model, "Always On Discrete", onOff, 1.0);
  constant(model, "Always Off Discrete", onOff, 0.0);
  constant(model, "Always On Continuous", fractional, 1.0);
  constant(model, "Deck Temperature", temperature, 12.8);
  constant(model, "Hot Water Loop Temperature", temperature, 67.0);
  constant(model, "Chilled Water Loop Temperature", temperature, 6.7);
  constant(model, "Condenser Water Loop Temperature", temperature, 29.4);
  constant(model, "Service Hot Water Temperature", temperature, 60.0);
  // Objects are created in the order of the table. The first type that fails throws and ends the
  // build.
  for (const auto type : hvacLibraryTypes) {
    addWhole(model, type);
  }
  addRefrigerationAndVRF(model);
  const Profile off{{24, 0.0}};
  // On weekdays the set point is 15.6 until 6:00, 21.0 until 22:00 and 15.6 again until midnight;
  // Saturday drops back at 18:00. The winter design day holds 21.0 all day, so heating is sized
  // for the occupied temperature.
  ruleset(model, "Office Heating Setpoint", temperature,
          {{{6, 15.6}, {22, 21.0}, {24, 15.6}}, {{6, 15.6}, {18, 21.0}, {24, 15.6}}, {{24, 15.6}}, {{24, 15.6}},
           {{24, 21.0}}});
  // Mirrors the heating schedule with the same switching hours, relaxing upwards to 26.7 at night,
  // and holds 24.0 on the summer design day. Cooling stays above heating at all hours, 24.0
  // against 21.0 at the closest; keep this gap when editing either, or both could call at once.
  ruleset(model, "Office Cooling Setpoint", temperature,
          {{{6, 26.7}, {22, 24.0}, {24, 26.7}}, {{6, 26.7}, {18, 24.0}, {24, 26.7}}, {{24, 26.7}}, {{24, 24.0}},
           {{24, 26.7}}});
  // Switches at the same hours as the set points, so the system runs while they are at their
  // occupied values. Sundays and holidays are off, while both design days run all day.
  ruleset(model, "Office HVAC Operation", onOff,
          {{{6, 0.0}, {22, 1.0}, {24, 0.0}}, {{6, 0.0}, {18, 1.0}, {24, 0.0}}, off, {{24, 1.0}}, {{24, 1.0}}});
  return model;
}

}  // namespace vantora::librarygen
