/*
 * Tests the space loads of the model: load instances that share a definition and sit in a space or
 * a space type, and the definitions that hold the load's level. Typed tests repeat the ownership
 * checks for nine pairs of instance and definition. A parameterized suite checks that a definition
 * keeps one level at a time, reaching the differently named setters and getters through
 * std::function. The other tests cover listing, removal, cloning, refused values, limited field
 * groups, loading of a damaged file and purging. The tests build their own Model objects, so no
 * state passes from one to the next. Refusals are checked by the false result and, in several
 * tests, by changesDuring giving 0.
 */
#include <roriruveru/model/loads/ElectricEquipment.hpp>
#include <roriruveru/model/loads/ElectricEquipmentDefinition.hpp>
#include <roriruveru/model/loads/GasEquipment.hpp>
#include <roriruveru/model/loads/GasEquipmentDefinition.hpp>
#include <roriruveru/model/loads/HotWaterEquipment.hpp>
#include <roriruveru/model/loads/HotWaterEquipmentDefinition.hpp>
#include <roriruveru/model/loads/InternalMass.hpp>
#include <roriruveru/model/loads/InternalMassDefinition.hpp>
#include <roriruveru/model/loads/Lights.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/Luminaire.hpp>
#include <roriruveru/model/loads/LuminaireDefinition.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/loads/OtherEquipment.hpp>
#include <roriruveru/model/loads/OtherEquipmentDefinition.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationEffectiveLeakageArea.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/loads/SteamEquipment.hpp>
#include <roriruveru/model/loads/SteamEquipmentDefinition.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include "sdk/model/ModelTestSupport.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

using namespace vantora;
using namespace vantora::model;

namespace {

// The return type is the base class, as the schedule getters of the loads are compared with a
// Schedule. The local handle ends here, but the schedule lives on in the model.
Schedule makeSchedule(Model& model) {
  return ScheduleConstant(model);
}

using test::changesDuring;

// Bundles two types into one, because a typed test receives a single type parameter per run.
template <typename InstanceT, typename DefinitionT>
struct LoadKind
{
  using Instance = InstanceT;
  using Definition = DefinitionT;
};

// The fixture is empty: a typed suite needs a class template to hang on, and the tests build their
// own objects.
template <typename Kind>
class LoadInstanceKinds : public ::testing::Test
{
};

using Kinds = ::testing::Types<
  LoadKind<InternalMass, InternalMassDefinition>, LoadKind<People, PeopleDefinition>,
  LoadKind<Lights, LightsDefinition>, LoadKind<Luminaire, LuminaireDefinition>,
  LoadKind<ElectricEquipment, ElectricEquipmentDefinition>, LoadKind<GasEquipment, GasEquipmentDefinition>,
  LoadKind<HotWaterEquipment, HotWaterEquipmentDefinition>, LoadKind<SteamEquipment, SteamEquipmentDefinition>,
  LoadKind<OtherEquipment, OtherEquipmentDefinition>>;
// Must stand before the first TYPED_TEST of the suite, which reads the type list from here.
TYPED_TEST_SUITE(LoadInstanceKinds, Kinds);

}  // namespace

// Follows one load through its life: default multiplier, space, space type, and the end together
// with its definition.
TYPED_TEST(LoadInstanceKinds, belongToASpaceOrSpaceTypeAndLeaveWithTheirDefinition) {
  Model model;
  Space space(model);
  SpaceType spaceType(model);
  typename TypeParam::Definition definition(model);
  typename TypeParam::Instance load(definition);

  // A base class view of the same object. Setters run on the concrete class and getters on this
  // view, so 2.5 set through load must be read back through common.
  const SpaceLoadInstance& common = load;
  EXPECT_EQ(common.definition(), definition);
  // The cast starts from a plain ModelObject, so it is decided by the object's own class at run
  // time, not by the static type.
  EXPECT_TRUE(ModelObject(definition).optionalCast<SpaceLoadDefinition>());
  EXPECT_EQ(common.multiplier(), 1.0);
  EXPECT_TRUE(common.isMultiplierDefaulted());
  EXPECT_TRUE(load.setMultiplier(2.5));
  EXPECT_EQ(common.multiplier(), 2.5);
  // A refused multiplier leaves 2.5 in place; the reset after it has to clear a real value, not a
  // default.
  EXPECT_FALSE(load.setMultiplier(-1.0));
  load.resetMultiplier();
  EXPECT_TRUE(common.isMultiplierDefaulted());

  EXPECT_FALSE(load.space());
  EXPECT_TRUE(load.setSpace(space));
  EXPECT_EQ(load.space(), space);
  EXPECT_FALSE(load.spaceType());
  // A load has one parent at most. The space was set first, so setting the space type must also
  // empty the space pointer, or the load would be listed twice.
  EXPECT_TRUE(load.setSpaceType(spaceType));
  EXPECT_EQ(load.spaceType(), spaceType);
  EXPECT_FALSE(load.space());
  EXPECT_EQ(load.parent(), spaceType);

  // Asked while the load still exists, since the next line takes the load away with its
  // definition.
  EXPECT_EQ(definition.instances(), std::vector<SpaceLoadInstance>{load});
  // Removal runs from definition to instance: an instance cannot stay without one. The space type
  // that held the load is untouched.
  definition.remove();
  EXPECT_FALSE(load.initialized());
  EXPECT_TRUE(spaceType.initialized());
}

// Uses two models, because a pointer may reach objects of its own model and no others.
TYPED_TEST(LoadInstanceKinds, refuseADefinitionOfAnotherModelOrKindAndARemovedSpace) {
  Model model;
  Model other;
  typename TypeParam::Definition definition(model);
  typename TypeParam::Definition foreign(other);
  // Water use definitions are SpaceLoadDefinitions as well, so the compiler accepts this argument
  // and the refusal has to come at run time.
  WaterUseEquipmentDefinition wrongKind(model);
  typename TypeParam::Instance load(definition);
  SpaceLoadInstance common = load;

  // A count of 0 shows that the refused calls did not clear the old pointer and set it again on
  // the way.
  EXPECT_EQ(changesDuring(load,
                          [&] {
                            EXPECT_FALSE(common.setDefinition(foreign));
                            EXPECT_FALSE(common.setDefinition(wrongKind));
                          }),
            0);
  EXPECT_EQ(common.definition(), definition);

  // The handle outlives the object it names; passing it on must be refused rather than leave a
  // pointer to nothing.
  Space removed(model);
  removed.remove();
  EXPECT_FALSE(load.setSpace(removed));
  Space elsewhere(other);
  EXPECT_FALSE(load.setSpace(elsewhere));
  EXPECT_FALSE(load.space());
}

// Spreads loads over a space and a space type that are not linked, so a load showing up in the
// wrong list can come from nothing but the listing itself.
TEST(LoadsTest, spacesAndSpaceTypesListTheirOwnLoadsByKindInOrder) {
  Model model;
  Space space(model);
  SpaceType spaceType(model);
  PeopleDefinition peopleDefinition(model);
  People first(peopleDefinition);
  People second(peopleDefinition);
  // Braces keep this a variable: with parentheses around model the line would declare a function.
  // The definition stays in the model after its temporary handle is gone.
  Lights lights(LightsDefinition{model});
  SpaceInfiltrationDesignFlowRate flow(model);
  SpaceInfiltrationEffectiveLeakageArea leakage(model);
  InternalMass mass(InternalMassDefinition{model});
  // The infiltration objects have no definition and meet the people at SpaceLoad, whose setSpace
  // serves both sorts. The copies in the vector name the same model objects.
  for (SpaceLoad load : std::vector<SpaceLoad>{first, second, flow, leakage}) {
    ASSERT_TRUE(load.setSpace(space));
  }
  ASSERT_TRUE(lights.setSpaceType(spaceType));
  ASSERT_TRUE(mass.setSpaceType(spaceType));

  // Vector equality compares position by position, so the order of the list is checked along with
  // its content.
  EXPECT_EQ(space.people(), (std::vector<People>{first, second}));
  EXPECT_TRUE(space.lights().empty());
  EXPECT_EQ(space.spaceInfiltrationDesignFlowRates(), std::vector<SpaceInfiltrationDesignFlowRate>{flow});
  EXPECT_EQ(space.spaceInfiltrationEffectiveLeakageAreas(),
            std::vector<SpaceInfiltrationEffectiveLeakageArea>{leakage});
  EXPECT_EQ(spaceType.lights(), std::vector<Lights>{lights});
  EXPECT_EQ(spaceType.internalMass(), std::vector<InternalMass>{mass});
  EXPECT_TRUE(spaceType.people().empty());
  // The mass sits in the space type, so even internalMass() of the space must be empty.
  for (const auto& empty : {space.luminaires().size(), space.electricEquipment().size(), space.gasEquipment().size(),
                            space.hotWaterEquipment().size(), space.steamEquipment().size(),
                            space.otherEquipment().size(), space.internalMass().size()}) {
    EXPECT_EQ(empty, 0u);
  }

  // A load moves; the lists follow.
  ASSERT_TRUE(second.setSpaceType(spaceType));
  // Both sides are checked, as a move that merely added to the new list would leave the second
  // person in two places.
  EXPECT_EQ(space.people(), std::vector<People>{first});
  EXPECT_EQ(spaceType.people(), std::vector<People>{second});
}

// Both lights share one definition, so removing the space must not reach the other light through
// it.
TEST(LoadsTest, removingASpaceOrSpaceTypeRemovesItsLoadsButNotTheirDefinitions) {
  Model model;
  Space space(model);
  SpaceType spaceType(model);
  LightsDefinition definition(model);
  Lights inSpace(definition);
  Lights inType(definition);
  SpaceInfiltrationDesignFlowRate flow(model);
  inSpace.setSpace(space);
  inType.setSpaceType(spaceType);
  flow.setSpaceType(spaceType);

  // The two removed objects are the space and inSpace; the definition would make it three.
  const auto removed = space.remove();
  EXPECT_EQ(removed.size(), 2u);
  EXPECT_FALSE(inSpace.initialized());
  EXPECT_TRUE(inType.initialized());
  spaceType.remove();
  EXPECT_FALSE(inType.initialized());
  // Infiltration goes with its space type too, although it has no definition.
  EXPECT_FALSE(flow.initialized());
  // A definition is a resource that may serve other loads, so it stays, even with no instance
  // left.
  EXPECT_TRUE(definition.initialized());
  EXPECT_TRUE(definition.instances().empty());
}

// The two halves differ in what is shared: a clone within the model points to the same definition,
// a clone into another model needs copies of what it points to.
TEST(LoadsTest, aClonedSpaceTypeCopiesItsLoadsAndIntoAnotherModelWhatTheyUse) {
  Model model;
  SpaceType spaceType(model);
  PeopleDefinition definition(model);
  definition.setName("Office Occupants");
  People people(definition);
  const Schedule occupancy = makeSchedule(model);
  people.setSpaceType(spaceType);
  people.setNumberofPeopleSchedule(occupancy);

  const auto sameModel = spaceType.clone().cast<SpaceType>();
  ASSERT_EQ(sameModel.people().size(), 1u);
  // The load itself must be a new object, or the original would have moved to the clone.
  EXPECT_NE(sameModel.people().front(), people);
  EXPECT_EQ(sameModel.people().front().peopleDefinition(), definition);
  // Still one definition: a second would mean that the clone copied the resource instead of
  // sharing it.
  EXPECT_EQ(model.getConcreteModelObjects<PeopleDefinition>().size(), 1u);

  Model other;
  // Pointers cannot cross models, so the definition and the schedule have to come along.
  const auto copy = spaceType.clone(other).cast<SpaceType>();
  ASSERT_EQ(copy.people().size(), 1u);
  const auto copiedDefinition = copy.people().front().peopleDefinition();
  ASSERT_TRUE(copiedDefinition);
  // Checked by model and by name, since a new default definition in the other model would pass the
  // first test alone.
  EXPECT_EQ(copiedDefinition->model(), other);
  EXPECT_EQ(copiedDefinition->nameString(), "Office Occupants");
  const auto copiedSchedule = copy.people().front().numberofPeopleSchedule();
  ASSERT_TRUE(copiedSchedule);
  EXPECT_EQ(copiedSchedule->model(), other);
}

namespace {

// One way of giving a load's level: its setter, and the getters of the value
// and of the method it names.
struct Level
{
  // The text that the calculation method getter must give once this level is set.
  std::string method;
  std::function<bool(double)> set;
  std::function<std::optional<double>()> value;
};

// One row of the suite. The objects cannot be built in the table, as a row has no model yet, so
// the row holds a function that builds them in the model of the running test.
struct LevelCase
{
  std::string what;
  std::function<std::pair<ModelObject, std::vector<Level>>(Model&)> make;
  // Takes the untyped object, so that one test body can read the method from any class.
  std::function<std::string(const ModelObject&)> method;
};

// Binds a member getter to an object. The closure keeps a copy of the handle, which still reads
// the same model object.
template <typename T>
std::function<std::optional<double>()> getter(T object, std::optional<double> (T::*get)() const) {
  return [object, get] { return (object.*get)(); };
}

// Needs mutable because the setter is not const and runs on the captured copy.
template <typename T>
std::function<bool(double)> setter(T object, bool (T::*set)(double)) {
  return [object, set](double value) mutable { return (object.*set)(value); };
}

// Turns rows of text, setter and getter into closures. T is one class per call, so member pointers
// of two classes cannot be mixed in a list.
template <typename T>
std::vector<Level> levels(
  T object, std::vector<std::tuple<std::string, bool (T::*)(double), std::optional<double> (T::*)() const>> rows) {
  std::vector<Level> result;
  // The bindings go on as plain arguments and are copied there, so none of them is captured by a
  // lambda.
  for (const auto& [method, set, get] : rows) {
    result.push_back(Level{method, setter(object, set), getter(object, get)});
  }
  return result;
}

// The cast back to T is valid just for objects that make() of the same row has built.
template <typename T>
std::function<std::string(const ModelObject&)> methodOf(std::string (T::*get)() const) {
  return [get](const ModelObject& object) { return (object.cast<T>().*get)(); };
}

// Serves the five equipment definitions, whose setters, getters and method texts have the same
// names. Lights need a row of their own, as their first level has another name.
template <typename T>
LevelCase equipmentCase(const std::string& what) {
  return LevelCase{what,
                   [](Model& model) {
                     // The local handle ends with the lambda; the copies in the returned pair go
                     // on naming the object as long as the test's model lives.
                     T definition(model);
                     return std::make_pair(
                       ModelObject(definition),
                       levels<T>(definition, {{"EquipmentLevel", &T::setDesignLevel, &T::designLevel},
                                              {"Watts/Area", &T::setWattsperSpaceFloorArea, &T::wattsperSpaceFloorArea},
                                              {"Watts/Person", &T::setWattsperPerson, &T::wattsperPerson}}));
                   },
                   methodOf<T>(&T::designLevelCalculationMethod)};
}

class DesignLevels : public ::testing::TestWithParam<LevelCase>
{
};

}  // namespace

// Sets the levels one after another on the same object, so from the second round on there is an
// earlier level to be emptied.
TEST_P(DesignLevels, settingOneLevelNamesItsMethodAndEmptiesTheOthers) {
  const auto& c = GetParam();
  Model model;
  // Named, not bound: clang 14 cannot capture structured bindings in the lambdas below.
  auto made = c.make(model);
  auto& object = made.first;
  auto& ways = made.second;
  for (std::size_t i = 0; i < ways.size(); ++i) {
    // Gives 3.5, 4.5, 5.5 and so on: a value left over from the round before can never pass for
    // the new one.
    const double value = 3.5 + static_cast<double>(i);
    // Exactly one change, though the method, the new level and the emptied level are all touched:
    // the setter has to report them together.
    EXPECT_EQ(changesDuring(object, [&] { EXPECT_TRUE(ways[i].set(value)); }), 1) << c.what << " " << ways[i].method;
    EXPECT_EQ(c.method(object), ways[i].method) << c.what;
    for (std::size_t j = 0; j < ways.size(); ++j) {
      EXPECT_EQ(ways[j].value(), i == j ? std::optional<double>(value) : std::nullopt) << c.what << " " << j;
    }
    // A refused level changes nothing: neither the value nor the method.
    const std::size_t other = (i + 1) % ways.size();
    // NaN goes to a level other than the current one, wrapping round at the end: with three ways,
    // i = 2 tries way 0. A setter that switched the method before checking the number would fail
    // here.
    EXPECT_EQ(changesDuring(object, [&] { EXPECT_FALSE(ways[other].set(std::numeric_limits<double>::quiet_NaN())); }),
              0);
    EXPECT_EQ(c.method(object), ways[i].method) << c.what;
    EXPECT_EQ(ways[i].value(), value) << c.what;
  }
}

// Nine rows. The first four spell out their members because the names differ by class. The last
// argument names the tests: gtest takes letters, digits and underscores, and the texts contain
// blanks.
INSTANTIATE_TEST_SUITE_P(
  Definitions, DesignLevels,
  ::testing::Values(
    LevelCase{"people",
              [](Model& model) {
                using T = PeopleDefinition;
                T definition(model);
                return std::make_pair(
                  ModelObject(definition),
                  levels<T>(definition,
                            {{"People", &T::setNumberofPeople, &T::numberofPeople},
                             {"People/Area", &T::setPeopleperSpaceFloorArea, &T::peopleperSpaceFloorArea},
                             {"Area/Person", &T::setSpaceFloorAreaperPerson, &T::spaceFloorAreaperPerson}}));
              },
              methodOf<PeopleDefinition>(&PeopleDefinition::numberofPeopleCalculationMethod)},
    LevelCase{"lights",
              [](Model& model) {
                using T = LightsDefinition;
                T definition(model);
                return std::make_pair(
                  ModelObject(definition),
                  levels<T>(definition, {{"LightingLevel", &T::setLightingLevel, &T::lightingLevel},
                                         {"Watts/Area", &T::setWattsperSpaceFloorArea, &T::wattsperSpaceFloorArea},
                                         {"Watts/Person", &T::setWattsperPerson, &T::wattsperPerson}}));
              },
              methodOf<LightsDefinition>(&LightsDefinition::designLevelCalculationMethod)},
    LevelCase{"internal mass",
              [](Model& model) {
                using T = InternalMassDefinition;
                T definition(model);
                return std::make_pair(
                  ModelObject(definition),
                  levels<T>(
                    definition,
                    {{"SurfaceArea", &T::setSurfaceArea, &T::surfaceArea},
                     {"SurfaceArea/Area", &T::setSurfaceAreaperSpaceFloorArea, &T::surfaceAreaperSpaceFloorArea},
                     {"SurfaceArea/Person", &T::setSurfaceAreaperPerson, &T::surfaceAreaperPerson}}));
              },
              methodOf<InternalMassDefinition>(&InternalMassDefinition::designLevelCalculationMethod)},
    LevelCase{
      "infiltration",
      [](Model& model) {
        using T = SpaceInfiltrationDesignFlowRate;
        // Infiltration has no definition, so the load itself carries the levels, four of them
        // instead of three.
        T infiltration(model);
        return std::make_pair(
          ModelObject(infiltration),
          levels<T>(infiltration,
                    {{"Flow/Space", &T::setDesignFlowRate, &T::designFlowRate},
                     {"Flow/Area", &T::setFlowperSpaceFloorArea, &T::flowperSpaceFloorArea},
                     {"Flow/ExteriorArea", &T::setFlowperExteriorSurfaceArea, &T::flowperExteriorSurfaceArea},
                     {"AirChanges/Hour", &T::setAirChangesperHour, &T::airChangesperHour}}));
      },
      methodOf<SpaceInfiltrationDesignFlowRate>(&SpaceInfiltrationDesignFlowRate::designFlowRateCalculationMethod)},
    equipmentCase<ElectricEquipmentDefinition>("electric equipment"),
    equipmentCase<GasEquipmentDefinition>("gas equipment"),
    equipmentCase<HotWaterEquipmentDefinition>("hot water equipment"),
    equipmentCase<SteamEquipmentDefinition>("steam equipment"),
    equipmentCase<OtherEquipmentDefinition>("other equipment")),
  [](const auto& info) { return test::caseName(info.param.what); });

// Starts from a new definition, so after the refusals the fields must still read as never set.
TEST(LoadsTest, numberSettersRefuseWhatIsNoNumberOrOutOfLimitsWithoutAChange) {
  Model model;
  PeopleDefinition people(model);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The lambdas capture by reference and run later in the loop, one at a time, so a change can be
  // traced to its row.
  const std::vector<std::pair<std::string, std::function<bool()>>> refused = {
    {"NaN fraction", [&] { return people.setFractionRadiant(nan); }},
    {"infinite fraction", [&] { return people.setFractionRadiant(inf); }},
    {"fraction above one", [&] { return people.setFractionRadiant(1.5); }},
    {"negative count", [&] { return people.setNumberofPeople(-2.0); }},
    {"minus infinity", [&] { return people.setNumberofPeople(-inf); }},
    {"carbon dioxide above its maximum", [&] { return people.setCarbonDioxideGenerationRate(1.0); }},
    {"no method of radiant temperature", [&] { return people.setMeanRadiantTemperatureCalculationType("Guess"); }},
    {"an empty method", [&] { return people.setMeanRadiantTemperatureCalculationType(""); }},
  };
  for (const auto& [what, set] : refused) {
    // The captures are written with initializers because a structured binding cannot be captured
    // by its bare name in C++17.
    EXPECT_EQ(changesDuring(people, [&set = set, &what = what] { EXPECT_FALSE(set()) << what; }), 0) << what;
  }
  // 0.3 is the default, not a stored value, as the next line confirms.
  EXPECT_EQ(people.fractionRadiant(), 0.3);
  EXPECT_TRUE(people.isFractionRadiantDefaulted());
  EXPECT_FALSE(people.numberofPeople());
  // Key texts match without regard to case and are kept in the spelling of the key list.
  EXPECT_TRUE(people.setMeanRadiantTemperatureCalculationType("surfaceweighted"));
  EXPECT_EQ(people.meanRadiantTemperatureCalculationType(), "SurfaceWeighted");
}

// Fills the repeated groups up to the limit and checks the index rules before, inside and past the
// groups.
TEST(LoadsTest, peopleHoldAsManyComfortModelsAsTheirFieldLimitAllows) {
  Model model;
  PeopleDefinition people(model);
  const auto types = PeopleDefinition::thermalComfortModelTypeValues();
  ASSERT_FALSE(types.empty());
  // With no group yet even index 0 is out of range: the getter gives nothing, and the setter does
  // not create the group.
  EXPECT_FALSE(people.getThermalComfortModelType(0));
  EXPECT_FALSE(people.setThermalComfortModelType(0, types.front()));

  ASSERT_TRUE(people.maxFields());
  unsigned groups = 0;
  // At the limit the push returns an empty group, which ends the loop.
  while (!people.pushExtensibleGroup().empty()) {
    ++groups;
    // Stops the test if the limit is missing; the loop would otherwise never end.
    ASSERT_LT(groups, 100u) << "the comfort models have no limit";
  }
  EXPECT_EQ(people.numFields(), *people.maxFields());
  // One slot per type, so a definition can hold the whole list of types.
  EXPECT_EQ(groups, types.size());

  // Index 1 is filled before index 0, so the empty answer for 0 below shows that slots are
  // independent.
  EXPECT_TRUE(people.setThermalComfortModelType(1, types[1]));
  EXPECT_EQ(people.getThermalComfortModelType(1), types[1]);
  EXPECT_FALSE(people.getThermalComfortModelType(0));
  EXPECT_FALSE(people.setThermalComfortModelType(0, "Comfy"));
  // The last valid index is groups - 1, so groups is the first one past the end.
  EXPECT_FALSE(people.setThermalComfortModelType(groups, types.front()));
  // Popping frees a slot, and the push that failed before works again.
  people.popExtensibleGroup();
  EXPECT_FALSE(people.pushExtensibleGroup().empty());
}

// Damages the saved text by hand, as the setters refuse such pointers, then loads it through the
// version translator.
TEST(LoadsTest, aModelFileWhoseLoadNamesAMissingOrWrongDefinitionLoadsWithThatPointerEmptied) {
  Model model;
  Space space(model);
  LightsDefinition lightsDefinition(model);
  PeopleDefinition peopleDefinition(model);
  People missing(peopleDefinition);
  People wrongKind(peopleDefinition);
  missing.setName("Missing");
  wrongKind.setName("Wrong Kind");
  missing.setSpace(space);
  wrongKind.setSpace(space);
  std::string text = toVtmText(model);
  // The first one's definition is gone; the second names a lights definition.
  const std::string peopleHandle = toString(peopleDefinition.handle());
  const std::string lightsHandle = toString(lightsDefinition.handle());
  // The comma keeps longer type names that begin with VT:People from matching. The handle is
  // sought from that object on. If the object were not found, the search would start at npos, fail
  // too, and be caught by the assertion.
  const std::size_t first = text.find(peopleHandle, text.find("VT:People,"));
  ASSERT_NE(first, std::string::npos);
  // A fresh handle belongs to no object of the file.
  text.replace(first, peopleHandle.size(), toString(createUUID()));
  // Starts at the first replacement, where the old handle no longer stands, so the next match
  // belongs to the second load.
  const std::size_t second = text.find(peopleHandle, text.find("VT:People,", first));
  ASSERT_NE(second, std::string::npos);
  text.replace(second, peopleHandle.size(), lightsHandle);

  // Has to exist before the load, or the warnings would be missed.
  StringStreamLogSink log;
  vtversion::VersionTranslator translator;
  std::istringstream stream(text);
  auto loaded = translator.loadModel(stream);
  ASSERT_TRUE(loaded);
  const auto loads = loaded->getConcreteModelObjects<People>();
  ASSERT_EQ(loads.size(), 2u);
  for (const auto& load : loads) {
    // Asked through both the concrete getter and the base class, since each could cast the pointer
    // in its own way.
    EXPECT_FALSE(load.peopleDefinition()) << load.nameString();
    EXPECT_FALSE(SpaceLoadInstance(load).definition()) << load.nameString();
    // Mending touches the bad pointer alone; the good one to the space survives.
    EXPECT_TRUE(load.space());
  }
  // One warning for each emptied pointer.
  std::size_t warnings = 0;
  for (const auto& message : log.logMessages()) {
    // Adds the condition as 0 or 1. The type name in the text keeps other warnings out of the
    // count.
    warnings += message.logLevel() == LogLevel::Warn && message.logMessage().find("VT:People") != std::string::npos;
  }
  EXPECT_EQ(warnings, 2u) << log.string();
  // The definition itself was loaded, but no load points to it any more.
  EXPECT_EQ(loaded->getConcreteModelObjects<PeopleDefinition>().front().instances().size(), 0u);
}

// Two purges: one of definitions without instances, one where a single definition is in use.
TEST(LoadsTest, waterUseDefinitionsAreLoadDefinitionsThatPurgesReach) {
  Model model;
  WaterUseEquipmentDefinition unused(model);
  WaterUseEquipmentDefinition kept(model);
  EXPECT_TRUE(ModelObject(unused).optionalCast<SpaceLoadDefinition>());
  // Asking for the base class finds objects of derived classes as well.
  EXPECT_EQ(model.getModelObjects<SpaceLoadDefinition>().size(), 2u);
  EXPECT_EQ(kept.endUseSubcategory(), "General");
  EXPECT_TRUE(kept.isEndUseSubcategoryDefaulted());
  const Schedule target = makeSchedule(model);
  ASSERT_TRUE(kept.setTargetTemperatureSchedule(target));
  EXPECT_EQ(kept.targetTemperatureSchedule(), target);
  EXPECT_FALSE(kept.setPeakFlowRate(-1.0));

  // Only the definitions that nothing uses go; a schedule in use stays.
  model.purgeUnusedResourceObjects(WaterUseEquipmentDefinition::iddObjectType());
  EXPECT_FALSE(unused.initialized());
  EXPECT_FALSE(kept.initialized()) << "no equipment uses it either";
  // The purge was asked for one object type, so the schedule is not swept away along with the
  // definition that pointed to it.
  EXPECT_TRUE(target.initialized());

  PeopleDefinition used(model);
  PeopleDefinition idle(model);
  // This instance is the sole difference between the two definitions, so it alone decides which
  // one the purge keeps.
  People people(used);
  model.purgeUnusedResourceObjects(PeopleDefinition::iddObjectType());
  EXPECT_TRUE(used.initialized());
  EXPECT_FALSE(idle.initialized());
}
