// The eleven load kinds the space and space type grids act on, one row each.

#include <vantora_lib/loads/LoadKinds.hpp>

#include <roriruveru/model/core/Model.hpp>

#include <roriruveru/model/loads/ElectricEquipmentDefinition.hpp>
#include <roriruveru/model/loads/GasEquipmentDefinition.hpp>
#include <roriruveru/model/loads/HotWaterEquipmentDefinition.hpp>
#include <roriruveru/model/loads/InternalMassDefinition.hpp>
#include <roriruveru/model/loads/LightsDefinition.hpp>
#include <roriruveru/model/loads/LuminaireDefinition.hpp>
#include <roriruveru/model/loads/OtherEquipmentDefinition.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationEffectiveLeakageArea.hpp>
#include <roriruveru/model/loads/SpaceLoadInstance.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/loads/SteamEquipmentDefinition.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace vantora;

namespace {

// Checks the table of load kinds against a second table written out by hand, paired by index, so
// both must keep the same order. For every row a load is made in a fresh space type, traced back
// to its kind, and then changed and reset through the kind's function pointers, where a null
// pointer means that the kind has no such field. The plain tests at the end cover objects without
// a kind and count the objects in both models after loads were made or refused.
struct KindCase
{
  std::string label;
  std::string icon;
  // A new load of the kind in the space type, made the way a model file would.
  std::function<model::ModelObject(model::SpaceType&)> makeLoad;
  // States whether the kind's schedule functions are expected to be set; where this is false the
  // pointer has to be null and the schedule steps are skipped.
  bool hasSchedule;
  bool hasActivitySchedule;
};

// For kinds whose load is an instance of a definition. The definition is created in the space
// type's own model, so no copying is involved here.
template <typename D>
std::function<model::ModelObject(model::SpaceType&)> fromDefinition() {
  return [](model::SpaceType& spaceType) -> model::ModelObject {
    const D definition(spaceType.model());
    auto load = addLoadFromDefinition(definition, spaceType);
    EXPECT_TRUE(load);
    return *load;
  };
}

// For the infiltration kinds, which have no definition: the load is created directly and put into
// the space type by its setter.
template <typename T>
std::function<model::ModelObject(model::SpaceType&)> infiltration() {
  return [](model::SpaceType& spaceType) -> model::ModelObject {
    T load(spaceType.model());
    EXPECT_TRUE(load.setSpaceType(spaceType));
    return load;
  };
}

// The parameter is an index into both tables, so a failing run names the kind at fault.
class LoadKindsTest : public ::testing::TestWithParam<std::size_t>
{};

// A local static is built at the first call, so the table is ready whenever the test or the name
// generator asks for it. The nine kinds with definitions come first and the two infiltration kinds
// last, which the index check in the test depends on.
const std::vector<KindCase>& cases() {
  static const std::vector<KindCase> all = {
    {"Internal Mass", ":/images/mini_icons/internal_mass.png", fromDefinition<model::InternalMassDefinition>(), false,
     false},
    {"People", ":/images/mini_icons/people.png", fromDefinition<model::PeopleDefinition>(), true, true},
    {"Lights", ":/images/mini_icons/lights.png", fromDefinition<model::LightsDefinition>(), true, false},
    {"Luminaire", ":/images/mini_icons/luminaire.png", fromDefinition<model::LuminaireDefinition>(), true, false},
    {"Electric Equipment", ":/images/mini_icons/electric_equipment.png",
     fromDefinition<model::ElectricEquipmentDefinition>(), true, false},
    {"Gas Equipment", ":/images/mini_icons/gas_equipment.png", fromDefinition<model::GasEquipmentDefinition>(), true,
     false},
    {"Hot Water Equipment", ":/images/mini_icons/steam_equipment.png",
     fromDefinition<model::HotWaterEquipmentDefinition>(), true, false},
    {"Steam Equipment", ":/images/mini_icons/steam_equipment.png", fromDefinition<model::SteamEquipmentDefinition>(),
     true, false},
    {"Other Equipment", ":/images/mini_icons/other_equipment.png", fromDefinition<model::OtherEquipmentDefinition>(),
     true, false},
    {"Space Infiltration Design Flow Rate", ":/images/mini_icons/infiltration.png",
     infiltration<model::SpaceInfiltrationDesignFlowRate>(), true, false},
    {"Space Infiltration Effective Leakage Area", ":/images/mini_icons/mini_infiltration_leak.png",
     infiltration<model::SpaceInfiltrationEffectiveLeakageArea>(), true, false},
  };
  return all;
}

}  // namespace

TEST_P(LoadKindsTest, eachKindActsOnItsOwnLoads) {
  const std::size_t index = GetParam();
  // With at(), a table shorter than the other throws and fails the test instead of reading past
  // its end.
  const KindCase& c = cases().at(index);
  const LoadKind& kind = loadKinds().at(index);
  EXPECT_EQ(kind.label, c.label);
  EXPECT_EQ(kind.icon, c.icon);
  // The path points into the compiled-in resources, so a misspelt or unregistered icon is caught
  // here, even when both tables agree on the text.
  EXPECT_TRUE(QFile::exists(QString::fromUtf8(kind.icon))) << kind.icon;

  model::Model model;
  model::SpaceType spaceType(model);
  model::ModelObject load = c.makeLoad(spaceType);
  // Compares addresses: the lookup has to return the table's own entry, not an equal copy. It is
  // fatal because the functions of that entry are used on the load from here on.
  ASSERT_EQ(loadKindOf(load), &kind);
  const auto asLoad = load.optionalCast<model::SpaceLoad>();
  ASSERT_TRUE(asLoad);
  EXPECT_EQ(asLoad->spaceType(), spaceType) << "the new load joins the space type";

  // Only the nine instance kinds have a multiplier and a definition.
  const bool isInstance = kind.definitionType.has_value();
  // Indexes 0 to 8 are the instance kinds, 9 and 10 the infiltration kinds.
  EXPECT_EQ(isInstance, index < 9);
  EXPECT_EQ(kind.setMultiplier != nullptr, isInstance);
  if (isInstance) {
    EXPECT_TRUE(isLoadMultiplierDefaulted(load));
    EXPECT_TRUE(kind.setMultiplier(load, 3.0));
    EXPECT_DOUBLE_EQ(loadMultiplier(load), 3.0);
    EXPECT_FALSE(isLoadMultiplierDefaulted(load));
    // After 3.0 was set, the reset has to bring back 1.0, the value of a load that never had a
    // multiplier.
    kind.resetMultiplier(load);
    EXPECT_DOUBLE_EQ(loadMultiplier(load), 1.0);
    const auto definition = load.cast<model::SpaceLoadInstance>().definition();
    ASSERT_TRUE(definition);
    EXPECT_EQ(loadKindForDefinition(*definition), &kind);
  } else {
    // A load without a multiplier reads 0.0, which no default would give, and it does not count as
    // defaulted, as there is no field to be default.
    EXPECT_DOUBLE_EQ(loadMultiplier(load), 0.0);
    EXPECT_FALSE(isLoadMultiplierDefaulted(load));
  }

  EXPECT_EQ(kind.schedule != nullptr, c.hasSchedule);
  if (c.hasSchedule) {
    const model::ScheduleConstant schedule(model);
    // Nothing in this model supplies a default schedule, so the new load has none, and the reset
    // further down must lead back to that state.
    EXPECT_FALSE(kind.schedule(load));
    EXPECT_TRUE(kind.setSchedule(load, schedule));
    EXPECT_EQ(kind.schedule(load), model::Schedule(schedule));
    EXPECT_FALSE(kind.isScheduleDefaulted(load));
    kind.resetSchedule(load);
    EXPECT_FALSE(kind.schedule(load));
    EXPECT_TRUE(kind.isScheduleDefaulted(load));
  }

  EXPECT_EQ(kind.activitySchedule != nullptr, c.hasActivitySchedule);
  if (c.hasActivitySchedule) {
    const model::ScheduleConstant activity(model);
    EXPECT_TRUE(kind.setActivitySchedule(load, activity));
    EXPECT_EQ(kind.activitySchedule(load), model::Schedule(activity));
    // The ordinary schedule was reset above and is empty, so an activity schedule written to the
    // wrong field would appear here.
    EXPECT_FALSE(kind.schedule(load)) << "the activity schedule is a field of its own";
    kind.resetActivitySchedule(load);
    EXPECT_TRUE(kind.isActivityScheduleDefaulted(load));
  }
}

// The range leaves out its end, so the indexes run from 0 to loadKindCount - 1.
INSTANTIATE_TEST_SUITE_P(Kinds, LoadKindsTest, ::testing::Range<std::size_t>(0, loadKindCount),
                         [](const auto& info) {
                           std::string name = cases().at(info.param).label;
                           // GoogleTest takes letters, digits and underscores in these names, so
                           // "Hot Water Equipment" becomes "HotWaterEquipment".
                           std::erase(name, ' ');
                           return name;
                         });

TEST(LoadKindsTest, objectsThatAreNoLoadOrDefinitionOfOneHaveNoKind) {
  model::Model model;
  const model::Space space(model);
  // A definition, but of a class that none of the kinds covers, so being a definition is not
  // enough to get a load.
  const model::WaterUseEquipmentDefinition waterUse(model);
  EXPECT_EQ(loadKindOf(space), nullptr);
  EXPECT_EQ(loadKindForDefinition(waterUse), nullptr);
  EXPECT_FALSE(addLoadFromDefinition(waterUse, space));
  EXPECT_FALSE(addLoadFromDefinition(space, space));
  // Looks for the base class, so a load of whatever kind left by the two refused calls would be
  // found.
  EXPECT_TRUE(model.getModelObjects<model::SpaceLoad>().empty());
}

// A new load lives where its parent does: a definition of another model is
// copied in first, and a parent that refuses the load leaves no load and no
// copied definition behind in either model.
TEST(LoadKindsTest, aNewLoadJoinsItsParentsModelOrLeavesNothing) {
  model::Model model;
  model::Model library;
  model::Space space(model);
  // The handle outlives the object's removal from the model, which makes a parent that cannot take
  // a load.
  model::Space removed(model);
  removed.remove();
  struct Case
  {
    const char* what;
    model::ModelObject definition;
    model::ModelObject parent;
    bool made;
    // Counts objects new in the parent's model: 1 for the load alone, 2 when a copy of the
    // library's definition comes with it, 0 when the parent refuses.
    std::size_t added;
  };
  // All four definitions are created here, before the loop, so the counts taken in it already
  // include them and a difference comes from the call alone.
  const Case cases[] = {
    {"of the model", model::LightsDefinition(model), space, true, 1},
    {"of the library", model::PeopleDefinition(library), space, true, 2},
    {"of the model, parent removed", model::LightsDefinition(model), removed, false, 0},
    {"of the library, parent removed", model::PeopleDefinition(library), removed, false, 0},
  };
  for (const Case& c : cases) {
    const std::size_t objects = model.numObjects();
    const std::size_t libraryObjects = library.numObjects();
    const auto load = addLoadFromDefinition(c.definition, c.parent);
    EXPECT_EQ(load.has_value(), c.made) << c.what;
    EXPECT_EQ(model.numObjects(), objects + c.added) << c.what;
    // The library keeps its count even when its definition is used, because the definition is
    // copied and not moved.
    EXPECT_EQ(library.numObjects(), libraryObjects) << c.what;
    if (load) {
      EXPECT_EQ(load->model(), model) << c.what;
      EXPECT_EQ(load->parent(), space) << c.what;
      // For the library case this tells the copy from the source: the load has to refer to the
      // definition in its own model.
      EXPECT_EQ(load->definition()->model(), model) << c.what;
    }
  }
}
