/*
 * Tests how a schedule use, named by a class and a display name, decides which schedules a field
 * accepts. The registry describes a use by unit type, limits and continuity; isCompatible compares
 * this with a ScheduleTypeLimits object, loosely or exactly, and the setters,
 * getCompatibleSchedules and getOrCreateScheduleTypeLimits are held to the same rules. Further
 * tests follow a load without its own schedule through the default schedule sets around it. Models
 * are local to a test, while the registry is one shared instance.
 */
#include <roriruveru/model/geometry/Building.hpp>
#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/schedules/DefaultScheduleSet.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/ShadingSurfaceGroup.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idd/IddFile.hpp>

#include "sdk/model/ModelTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using namespace vantora;
using namespace vantora::model;

namespace {

const ScheduleTypeRegistrySingleton& registry() {
  return ScheduleTypeRegistrySingleton::instance();
}

// An empty optional leaves its field unset, which is a case of its own for isCompatible and not
// the same as a limit of 0. EXPECT is used because ASSERT needs a function returning void; a
// refused value is therefore reported and the limits are still returned.
ScheduleTypeLimits makeLimits(const Model& model, const std::string& unitType, std::optional<double> lower,
                              std::optional<double> upper, std::optional<std::string> numericType) {
  ScheduleTypeLimits limits(model);
  EXPECT_TRUE(limits.setUnitType(unitType));
  if (lower) {
    EXPECT_TRUE(limits.setLowerLimitValue(*lower));
  }
  if (upper) {
    EXPECT_TRUE(limits.setUpperLimitValue(*upper));
  }
  if (numericType) {
    EXPECT_TRUE(limits.setNumericType(*numericType));
  }
  return limits;
}

}  // namespace

TEST(ScheduleTypeRegistry, holdsTheUsesOfTheSchemasScheduleFields) {
  const auto classes = registry().classNames();
  for (const char* name : {"People", "Lights", "DefaultScheduleSet", "ZoneAirContaminantBalance", "ExteriorLights",
                           "ExteriorFuelEquipment", "ExteriorWaterEquipment", "ShadingSurface"}) {
    EXPECT_NE(std::find(classes.begin(), classes.end(), name), classes.end()) << name;
  }
  // A set drops repeats, so equal sizes show that no class name is listed twice.
  EXPECT_EQ(std::set<std::string>(classes.begin(), classes.end()).size(), classes.size());

  // The uses come back in a fixed order, with the number of people at index 0 and the activity
  // level at index 1; the checks below rely on it.
  const auto people = registry().getScheduleTypesByClassName("People");
  ASSERT_EQ(people.size(), 2u);
  EXPECT_EQ(people[0].scheduleDisplayName, "Number of People");
  EXPECT_EQ(people[0].scheduleRelationshipName, "numberofPeopleSchedule");
  EXPECT_EQ(people[1].scheduleDisplayName, "Activity Level");
  EXPECT_EQ(people[1].unitType, "ActivityLevel");
  // The limits are optionals. Comparing one with 0.0 also requires it to be set, so a lower limit
  // of 0 is told apart from the missing upper limit on the next line.
  EXPECT_EQ(people[1].lowerLimitValue, 0.0);
  EXPECT_FALSE(people[1].upperLimitValue);
  // An unknown class gives an empty list, whereas asking getScheduleType for a use that its class
  // lacks throws, as the end of this test shows.
  EXPECT_TRUE(registry().getScheduleTypesByClassName("Nothing").empty());

  // A set's role takes the values of the load's use.
  const auto setPeople = registry().getScheduleType("DefaultScheduleSet", "Number of People");
  EXPECT_EQ(setPeople.unitType, people[0].unitType);
  EXPECT_EQ(setPeople.upperLimitValue, people[0].upperLimitValue);
  const auto hours = registry().getScheduleType("DefaultScheduleSet", "Hours of Operation");
  EXPECT_FALSE(hours.isContinuous);
  EXPECT_EQ(hours.unitType, "Availability");

  // Names match ignoring case and repeated blanks.
  EXPECT_EQ(registry().getScheduleType("zoneaircontaminantbalance", "Outdoor  Carbon   dioxide").className,
            "ZoneAirContaminantBalance");
  EXPECT_THROW(registry().getScheduleType("People", "Lighting"), Exception);
}

// Walks the whole registry, so a newly added use is covered without a change here. Its unit type
// must be one that ScheduleTypeLimits::units knows, and its limits are compared when both are
// present.
TEST(ScheduleTypeRegistry, everyUseNamesAUnitTypeWithUnits) {
  for (const auto& className : registry().classNames()) {
    for (const auto& type : registry().getScheduleTypesByClassName(className)) {
      EXPECT_TRUE(ScheduleTypeLimits::units(type.unitType, false)) << className << " " << type.scheduleDisplayName;
      if (type.lowerLimitValue && type.upperLimitValue) {
        EXPECT_LE(*type.lowerLimitValue, *type.upperLimitValue) << className << " " << type.scheduleDisplayName;
      }
    }
  }
}

// One unit type with its expected SI and IP units and one value expressed in both. The sample
// value also catches a unit with the right name but the wrong scale or offset.
struct UnitsCase
{
  const char* unitType;
  const char* si;  // standard strings; "" for a dimensionless unit
  const char* ip;
  double siValue;
  double ipValue;  // siValue in IP units
};

class ScheduleTypeLimitsUnits : public ::testing::TestWithParam<UnitsCase>
{};

TEST_P(ScheduleTypeLimitsUnits, followTheUnitType) {
  const auto& c = GetParam();
  const auto si = ScheduleTypeLimits::units(c.unitType, false);
  const auto ip = ScheduleTypeLimits::units(c.unitType, true);
  // Both optionals are dereferenced below, so the test has to stop here if either is empty.
  ASSERT_TRUE(si && ip) << c.unitType;
  EXPECT_EQ(si->standardString(), c.si);
  EXPECT_EQ(ip->standardString(), c.ip);
  const auto converted = convert(Quantity(c.siValue, *si), *ip);
  ASSERT_TRUE(converted);
  // The tolerance is relative for values above 1 and absolute below: 3412.14163 may differ by
  // about 0.0034, and 0.5 by 0.000001.
  EXPECT_NEAR(converted->value(), c.ipValue, 1e-6 * std::max(1.0, std::abs(c.ipValue)));
}

// Temperature and DeltaTemperature differ by the offset: 20 C is 20 * 1.8 + 32 = 68 F, while a
// difference of 10 C is 10 * 1.8 = 18 F. The lower-case "availability" row shows that unit types
// match regardless of case. In "Btu/h*person" both the hour and the person belong to the
// denominator, so 100 W/person becomes 341.214163.
INSTANTIATE_TEST_SUITE_P(
  UnitTypes, ScheduleTypeLimitsUnits,
  ::testing::Values(UnitsCase{"Dimensionless", "", "", 0.5, 0.5}, UnitsCase{"availability", "", "", 1.0, 1.0},
                    UnitsCase{"Percent", "", "", 50.0, 50.0}, UnitsCase{"Temperature", "C", "F", 20.0, 68.0},
                    UnitsCase{"DeltaTemperature", "deltaC", "deltaF", 10.0, 18.0},
                    UnitsCase{"Power", "W", "Btu/h", 1000.0, 3412.14163}, UnitsCase{"Angle", "deg", "deg", 30.0, 30.0},
                    UnitsCase{"VolumetricFlowRate", "m^3/s", "ft^3/min", 1.0, 2118.88000},
                    UnitsCase{"ActivityLevel", "W/person", "Btu/h*person", 100.0, 341.214163}),
  [](const auto& info) { return test::caseName(info.param.unitType); });

TEST(ScheduleTypeLimits, anUnknownUnitTypeHasNoUnits) {
  // An unknown unit type gives an empty optional, while a dimensionless one gives a real unit that
  // prints as nothing. Callers have to tell these two apart.
  EXPECT_FALSE(ScheduleTypeLimits::units("Furlongs", false));
  Model model;
  ScheduleTypeLimits limits(model);
  EXPECT_EQ(limits.unitType(), "Dimensionless");
  ASSERT_TRUE(limits.units(true));
  EXPECT_EQ(limits.units(true)->prettyString(), "");
  EXPECT_FALSE(limits.setUnitType("Furlongs"));
}

// Describes one ScheduleTypeLimits object and the answers expected when it is held against two
// uses, one continuous and one discrete. An empty optional means that the field is left unset on
// the object.
struct CompatibilityCase
{
  const char* what;
  std::string unitType;
  std::optional<double> lower;
  std::optional<double> upper;
  std::optional<std::string> numericType;
  bool fitsFraction;        // (Lights, Lighting): Dimensionless 0..1 continuous
  bool fitsAvailability;    // (DefaultScheduleSet, Hours of Operation): Availability 0..1 discrete
  bool isFractionExactly;   // exact match with the lighting use
};

class ScheduleTypeCompatibility : public ::testing::TestWithParam<CompatibilityCase>
{};

// The third argument of isCompatible selects the exact comparison. Without it, the limits may be
// stricter than the use; with it, they have to be the same in unit type, bounds and numeric type.
TEST_P(ScheduleTypeCompatibility, followsUnitTypeLimitsAndNumericType) {
  const auto& c = GetParam();
  Model model;
  const auto limits = makeLimits(model, c.unitType, c.lower, c.upper, c.numericType);
  const auto fraction = registry().getScheduleType("Lights", "Lighting");
  const auto availability = registry().getScheduleType("DefaultScheduleSet", "Hours of Operation");
  EXPECT_EQ(isCompatible(fraction, limits, false), c.fitsFraction);
  EXPECT_EQ(isCompatible(availability, limits, false), c.fitsAvailability);
  EXPECT_EQ(isCompatible(fraction, limits, true), c.isFractionExactly);
}

// In the loose comparison a schedule's limits must lie within those of the use: 0.2 to 0.8 fits 0
// to 1, but 0 to 2 does not, nor does a missing upper limit, since values could then exceed 1. The
// numeric type works one way: discrete values suit a continuous use, but continuous ones do not
// suit a discrete use. Leaving out the numeric type still passes for the continuous use but is no
// exact match.
INSTANTIATE_TEST_SUITE_P(
  Limits, ScheduleTypeCompatibility,
  ::testing::Values(
    CompatibilityCase{"fractional", "Dimensionless", 0.0, 1.0, "Continuous", true, false, true},
    CompatibilityCase{"fractional without numeric type", "Dimensionless", 0.0, 1.0, std::nullopt, true, false, false},
    CompatibilityCase{"narrower limits", "Dimensionless", 0.2, 0.8, "Continuous", true, false, false},
    CompatibilityCase{"discrete values fit a continuous use", "Dimensionless", 0.0, 1.0, "Discrete", true, false,
                      false},
    CompatibilityCase{"an upper limit past the use's", "Dimensionless", 0.0, 2.0, "Continuous", false, false, false},
    CompatibilityCase{"no upper limit", "Dimensionless", 0.0, std::nullopt, "Continuous", false, false, false},
    CompatibilityCase{"unit type in another case", "dimensionless", 0.0, 1.0, "Continuous", true, false, true},
    CompatibilityCase{"on/off", "Availability", 0.0, 1.0, "Discrete", false, true, false},
    CompatibilityCase{"continuous availability", "Availability", 0.0, 1.0, "Continuous", false, false, false},
    CompatibilityCase{"temperature", "Temperature", std::nullopt, std::nullopt, "Continuous", false, false, false}),
  [](const auto& info) { return test::caseName(info.param.what); });

TEST(ScheduleTypeRegistry, namesKindsAndFindsOrMakesTheirLimits) {
  // The name comes from the kind of values and not from the use, so lighting gives "Fractional".
  // Several uses can therefore share one limits object.
  EXPECT_EQ(registry().getDefaultName(registry().getScheduleType("Lights", "Lighting")), "Fractional");
  EXPECT_EQ(registry().getDefaultName(registry().getScheduleType("DefaultScheduleSet", "Hours of Operation")),
            "On/Off");
  // This use has a lower limit of 0 and no upper one, and the name mentions the bound that exists.
  EXPECT_EQ(registry().getDefaultName(registry().getScheduleType("People", "Activity Level")), "Activity Level from 0");
  EXPECT_EQ(registry().getDefaultName(registry().getScheduleType("WaterUseEquipmentDefinition", "Target Temperature")),
            "Temperature");

  Model model;
  const auto type = registry().getScheduleType("Lights", "Lighting");
  const auto made = registry().getOrCreateScheduleTypeLimits(type, model);
  EXPECT_EQ(made.nameString(), "Fractional");
  EXPECT_EQ(made.unitType(), "Dimensionless");
  EXPECT_EQ(made.lowerLimitValue(), 0.0);
  EXPECT_EQ(made.upperLimitValue(), 1.0);
  EXPECT_EQ(made.numericType(), "Continuous");
  // The new object must match its own use exactly, otherwise the next request would not recognize
  // it and would make another.
  EXPECT_TRUE(isCompatible(type, made, true));
  // Asked again, or for another use of the same kind, the same object answers.
  EXPECT_EQ(registry().getOrCreateScheduleTypeLimits(type, model), made);
  EXPECT_EQ(registry().getOrCreateScheduleTypeLimits(registry().getScheduleType("People", "Number of People"), model),
            made);
  // Three requests so far, for two different uses, have left a single object in the model.
  EXPECT_EQ(model.getConcreteModelObjects<ScheduleTypeLimits>().size(), 1u);
  // A near fit is not the kind.
  registry().getOrCreateScheduleTypeLimits(registry().getScheduleType("DefaultScheduleSet", "Hours of Operation"),
                                           model);
  // Hours of operation share the bounds 0 and 1 with lighting but differ in unit type and are
  // discrete, so they need a second object.
  EXPECT_EQ(model.getConcreteModelObjects<ScheduleTypeLimits>().size(), 2u);
}

// ------------------------------------------------------------- setters

namespace {

// One schedule field of some model class behind a common interface, so that a single test body can
// serve classes with unrelated types. The functions take the general ModelObject and cast it back
// to the class that make produced.
struct ScheduleFieldCase
{
  const char* what;
  std::function<ModelObject(Model&)> make;
  std::function<bool(ModelObject&, const Schedule&)> set;
  std::function<std::optional<Schedule>(const ModelObject&)> get;
};

class ScheduleSetters : public ::testing::TestWithParam<ScheduleFieldCase>
{};

// Builds a row from a factory and two member function pointers. T has to be written out, as in
// field<Lights>, because it cannot be deduced from a lambda; Set and Get are deduced. The setter
// runs on the result of a cast, yet the change is visible through the original object, which the
// test relies on when it reads the field back. The getter's result is converted to an optional
// whatever form it has.
template <typename T, typename Set, typename Get>
ScheduleFieldCase field(const char* what, std::function<T(Model&)> make, Set set, Get get) {
  return ScheduleFieldCase{
    what, [make](Model& model) -> ModelObject { return make(model); },
    [set](ModelObject& object, const Schedule& schedule) { return (object.cast<T>().*set)(schedule); },
    [get](const ModelObject& object) -> std::optional<Schedule> { return (object.cast<T>().*get)(); }};
}

}  // namespace

TEST_P(ScheduleSetters, refuseOtherModelsAndLimitsThatDoNotFitAndGiveTheirOwnToSchedulesWithout) {
  const auto& c = GetParam();
  Model model;
  ModelObject object = c.make(model);
  // Some fields may already answer with a schedule, so the later check compares with this state
  // instead of expecting an empty one.
  const std::optional<Schedule> before = c.get(object);

  Model other;
  ScheduleRuleset foreign(other);
  ScheduleRuleset temperature(model);
  // These limits live in the same model as the object, so the refusal below is due to the unit
  // type and not to a foreign model.
  ASSERT_TRUE(temperature.setScheduleTypeLimits(makeLimits(model, "Temperature", std::nullopt, std::nullopt,
                                                           std::string("Continuous"))));
  // A refused schedule must leave no trace: the object reports no change, the field keeps its
  // earlier answer, and the foreign schedule is not given limits.
  EXPECT_EQ(test::changesDuring(object,
                                [&] {
                                  EXPECT_FALSE(c.set(object, foreign));
                                  EXPECT_FALSE(c.set(object, temperature));
                                }),
            0);
  EXPECT_EQ(c.get(object), before);
  EXPECT_FALSE(foreign.scheduleTypeLimits());

  ScheduleRuleset plain(model);
  // A schedule without limits is accepted and takes on those of the use. They are passed down to
  // its default day too, which keeps the ruleset and its profile in agreement.
  ASSERT_TRUE(c.set(object, plain));
  EXPECT_EQ(c.get(object), plain);
  ASSERT_TRUE(plain.scheduleTypeLimits());
  EXPECT_EQ(plain.defaultDaySchedule().scheduleTypeLimits(), plain.scheduleTypeLimits());
  // Limits that would no longer fit the use are refused too.
  EXPECT_FALSE(plain.setScheduleTypeLimits(
    makeLimits(model, "Temperature", std::nullopt, std::nullopt, std::string("Continuous"))));
}

// A further field needs just a row here, with a label of its own because test names must be
// unique. The shared test body uses temperature limits as the ones that do not fit, so a field
// that takes temperatures cannot be added as it is.
INSTANTIATE_TEST_SUITE_P(
  Fields, ScheduleSetters,
  ::testing::Values(
    field<Lights>("lights", [](Model& model) { return Lights(LightsDefinition(model)); }, &Lights::setSchedule,
                  &Lights::schedule),
    field<People>("people activity", [](Model& model) { return People(PeopleDefinition(model)); },
                  &People::setActivityLevelSchedule, &People::activityLevelSchedule),
    field<SpaceInfiltrationDesignFlowRate>("infiltration",
                                           [](Model& model) { return SpaceInfiltrationDesignFlowRate(model); },
                                           &SpaceInfiltrationDesignFlowRate::setSchedule,
                                           &SpaceInfiltrationDesignFlowRate::schedule),
    field<DefaultScheduleSet>("schedule set hours", [](Model& model) { return DefaultScheduleSet(model); },
                              &DefaultScheduleSet::setHoursofOperationSchedule,
                              &DefaultScheduleSet::hoursofOperationSchedule),
    field<DefaultScheduleSet>("schedule set infiltration", [](Model& model) { return DefaultScheduleSet(model); },
                              &DefaultScheduleSet::setInfiltrationSchedule, &DefaultScheduleSet::infiltrationSchedule),
    field<ShadingSurface>("shading transmittance", [](Model& model) { return ShadingSurface({{0, 0, 1}, {0, 0, 0}, {1, 0, 0}}, model); },
                          &ShadingSurface::setTransmittanceSchedule, &ShadingSurface::transmittanceSchedule)),
  [](const auto& info) { return test::caseName(info.param.what); });

TEST(ScheduleTypeRegistry, compatibleSchedulesAreThoseWithoutLimitsOrWithFittingOnes) {
  Model model;
  ScheduleRuleset fractional(model);
  fractional.setScheduleTypeLimits(
    registry().getOrCreateScheduleTypeLimits(registry().getScheduleType("Lights", "Lighting"), model));
  ScheduleRuleset onOff(model);
  onOff.setScheduleTypeLimits(
    registry().getOrCreateScheduleTypeLimits(registry().getScheduleType("DefaultScheduleSet", "Hours of Operation"),
                                             model));
  // With no limits set, this schedule fits both uses. It is counted in both results below, next to
  // the one ruleset whose limits match.
  ScheduleConstant unlimited(model);
  ScheduleDay day(model);  // a day profile is no schedule a field can name

  // The expected two are the fractional ruleset and the constant. They are looked up with find, so
  // the order of the result does not matter.
  const auto forLights = getCompatibleSchedules(model, "Lights", "Lighting");
  EXPECT_EQ(forLights.size(), 2u);
  EXPECT_NE(std::find(forLights.begin(), forLights.end(), fractional), forLights.end());
  EXPECT_NE(std::find(forLights.begin(), forLights.end(), unlimited), forLights.end());
  const auto forHours = getCompatibleSchedules(model, "DefaultScheduleSet", "Hours of Operation");
  EXPECT_EQ(forHours.size(), 2u);
  EXPECT_NE(std::find(forHours.begin(), forHours.end(), onOff), forHours.end());
  // An unknown use yields an empty list here instead of the exception thrown by getScheduleType.
  EXPECT_TRUE(getCompatibleSchedules(model, "Lights", "No Such Use").empty());
}

// ------------------------------------------------------------ inheritance

TEST(ScheduleInheritance, aLoadWithoutItsOwnScheduleFollowsTheFirstSetThatHasOne) {
  // The lookup order for a load in a space is its own schedule, then the sets of the space, the
  // space type, the building story and the building. The test attaches sets from the far end of
  // that order and leaves the earlier ones in place, so each new set has to override those before
  // it.
  Model model;
  Building building = model.getUniqueModelObject<Building>();
  BuildingStory story(model);
  SpaceType spaceType(model);
  Space space(model);
  space.setBuildingStory(story);
  space.setSpaceType(spaceType);
  // The braces matter: with LightsDefinition(model) in parentheses this line would declare a
  // function instead of a variable.
  Lights lights(LightsDefinition{model});
  lights.setSpace(space);
  Lights typeLights(LightsDefinition{model});
  // This load belongs to the space type and to no space, so the sets of a space or a story have no
  // bearing on it.
  typeLights.setSpaceType(spaceType);

  EXPECT_FALSE(lights.schedule());
  EXPECT_TRUE(lights.isScheduleDefaulted());

  // Each level gets a set with a lighting schedule, from the building inwards;
  // the nearest set wins.
  struct Level
  {
    std::function<void(const DefaultScheduleSet&)> attach;
    // True where the set also applies to a load held by the space type, which is the case for the
    // building and the space type itself.
    bool reachesTypeLoads;
  };
  const std::vector<Level> levels = {
    {[&](const DefaultScheduleSet& set) { building.setDefaultScheduleSet(set); }, true},
    {[&](const DefaultScheduleSet& set) { story.setDefaultScheduleSet(set); }, false},
    {[&](const DefaultScheduleSet& set) { spaceType.setDefaultScheduleSet(set); }, true},
    {[&](const DefaultScheduleSet& set) { space.setDefaultScheduleSet(set); }, false},
  };
  // Holds the schedule typeLights should answer with, carried over from one level to the next.
  // After the story's turn, for example, lights follows the story while typeLights still follows
  // the building.
  std::optional<Schedule> typeExpected;
  for (const auto& level : levels) {
    DefaultScheduleSet set(model);
    ScheduleRuleset schedule(model);
    ASSERT_TRUE(set.setLightingSchedule(schedule));
    // A set without a lighting schedule in between changes nothing.
    DefaultScheduleSet empty(model);
    // The empty set takes the place of any set at this level, so the lookup has to pass over it
    // and go on to the next one. At the building there is nothing further out yet, hence the test
    // for typeExpected.
    level.attach(empty);
    if (typeExpected) {
      EXPECT_EQ(typeLights.schedule(), typeExpected);
    }
    level.attach(set);
    EXPECT_EQ(lights.schedule(), schedule);
    // Defaulted means that the load has no schedule of its own; it stays true when a set supplies
    // one.
    EXPECT_TRUE(lights.isScheduleDefaulted());
    if (level.reachesTypeLoads) {
      typeExpected = schedule;
    }
    EXPECT_EQ(typeLights.schedule(), typeExpected);
  }

  // A schedule of its own comes first.
  ScheduleRuleset own(model);
  ASSERT_TRUE(lights.setSchedule(own));
  EXPECT_EQ(lights.schedule(), own);
  EXPECT_FALSE(lights.isScheduleDefaulted());
  // Clears the load's own field and leaves the sets as they are.
  lights.resetSchedule();
  EXPECT_NE(lights.schedule(), own);
}

TEST(ScheduleInheritance, eachRoleFollowsItsOwnField) {
  Model model;
  SpaceType spaceType(model);
  DefaultScheduleSet set(model);
  spaceType.setDefaultScheduleSet(set);
  // Two separate schedules are used below so that a role reading the other's field would show up
  // as the wrong schedule.
  People people(PeopleDefinition{model});
  people.setSpaceType(spaceType);
  ScheduleRuleset occupancy(model);
  ScheduleRuleset activity(model);
  ASSERT_TRUE(set.setNumberofPeopleSchedule(occupancy));
  ASSERT_TRUE(set.setPeopleActivityLevelSchedule(activity));
  EXPECT_EQ(people.numberofPeopleSchedule(), occupancy);
  EXPECT_EQ(people.activityLevelSchedule(), activity);
  EXPECT_EQ(set.getDefaultSchedule(DefaultScheduleRole::PeopleActivityLevelSchedule), activity);
  // A role for which the set holds nothing gives an empty optional.
  EXPECT_FALSE(set.getDefaultSchedule(DefaultScheduleRole::CPULoadingScheduleName));
  set.resetNumberofPeopleSchedule();
  EXPECT_FALSE(people.numberofPeopleSchedule());
}

// Puts a schedule into one role at a time, reads it back through the general getDefaultSchedule
// and clears it again. This ties each named setter and reset to its role value, so a pair wired to
// the wrong field fails.
TEST(DefaultScheduleSet, holdsTenRolesWithGetterSetterAndReset) {
  Model model;
  DefaultScheduleSet set(model);
  const std::vector<DefaultScheduleRole> roles = {
    DefaultScheduleRole::HoursofOperationSchedule,    DefaultScheduleRole::NumberofPeopleSchedule,
    DefaultScheduleRole::PeopleActivityLevelSchedule, DefaultScheduleRole::LightingSchedule,
    DefaultScheduleRole::ElectricEquipmentSchedule,   DefaultScheduleRole::GasEquipmentSchedule,
    DefaultScheduleRole::HotWaterEquipmentSchedule,   DefaultScheduleRole::InfiltrationSchedule,
    DefaultScheduleRole::SteamEquipmentSchedule,      DefaultScheduleRole::OtherEquipmentSchedule};
  using Setter = bool (DefaultScheduleSet::*)(const Schedule&);
  using Reset = void (DefaultScheduleSet::*)();
  // Entry i here belongs to entry i of roles. The loop takes its bound from roles, so both lists
  // must keep the same order and length when a role is added.
  const std::vector<std::pair<Setter, Reset>> fields = {
    {&DefaultScheduleSet::setHoursofOperationSchedule, &DefaultScheduleSet::resetHoursofOperationSchedule},
    {&DefaultScheduleSet::setNumberofPeopleSchedule, &DefaultScheduleSet::resetNumberofPeopleSchedule},
    {&DefaultScheduleSet::setPeopleActivityLevelSchedule, &DefaultScheduleSet::resetPeopleActivityLevelSchedule},
    {&DefaultScheduleSet::setLightingSchedule, &DefaultScheduleSet::resetLightingSchedule},
    {&DefaultScheduleSet::setElectricEquipmentSchedule, &DefaultScheduleSet::resetElectricEquipmentSchedule},
    {&DefaultScheduleSet::setGasEquipmentSchedule, &DefaultScheduleSet::resetGasEquipmentSchedule},
    {&DefaultScheduleSet::setHotWaterEquipmentSchedule, &DefaultScheduleSet::resetHotWaterEquipmentSchedule},
    {&DefaultScheduleSet::setInfiltrationSchedule, &DefaultScheduleSet::resetInfiltrationSchedule},
    {&DefaultScheduleSet::setSteamEquipmentSchedule, &DefaultScheduleSet::resetSteamEquipmentSchedule},
    {&DefaultScheduleSet::setOtherEquipmentSchedule, &DefaultScheduleSet::resetOtherEquipmentSchedule}};
  for (std::size_t i = 0; i < roles.size(); ++i) {
    // A new schedule is needed for each role, because one without limits takes on those of its
    // first use. After Hours of Operation it would be on/off and no longer fit the number of
    // people.
    ScheduleRuleset schedule(model);
    ASSERT_TRUE((set.*fields[i].first)(schedule)) << roles[i].valueName();
    EXPECT_EQ(set.getDefaultSchedule(roles[i]), schedule) << roles[i].valueName();
    (set.*fields[i].second)();
    EXPECT_FALSE(set.getDefaultSchedule(roles[i])) << roles[i].valueName();
  }
}
