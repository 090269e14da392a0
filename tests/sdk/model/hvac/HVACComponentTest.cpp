/*
 * Pins down which model classes an object of a given schema type can be cast to. Two parameterised
 * tests add a new object of the listed type to a fresh model, hold it as a ModelObject and try
 * casts on it: the first checks the component and zone equipment classes one by one, the second
 * writes the classes that matched as a short string of letters and compares it with a table. The
 * plain tests between them cover container queries, the lists of concrete types and an
 * implementation whose object has been removed.
 */
#include <roriruveru/model/hvac/AirToAirComponent.hpp>
#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/hvac/Splitter.hpp>
#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/hvac/WaterToWaterComponent.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace vantora;
using namespace vantora::model;

namespace {

struct CastCase
{
  const char* what;
  IddObjectType::domain type;
  bool hvacComponent;
  bool zoneHVACComponent;

  // Google Test prints the parameter through this operator, so a failing case shows its words
  // instead of raw bytes.
  friend std::ostream& operator<<(std::ostream& os, const CastCase& c) { return os << c.what; }
};

class HVACComponentCasts : public ::testing::TestWithParam<CastCase>
{};

// The result is held as a ModelObject, the wide class from which each test tries the narrower
// casts.
ModelObject addObject(Model& model, IddObjectType type) {
  auto object = model.addObject(IdfObject(type));
  EXPECT_TRUE(object);
  return object->cast<ModelObject>();
}

}  // namespace

TEST_P(HVACComponentCasts, followTheSchemasModelClasses) {
  const CastCase& c = GetParam();
  Model model;
  const ModelObject object = addObject(model, IddObjectType(c.type));
  EXPECT_EQ(object.optionalCast<HVACComponent>().has_value(), c.hvacComponent);
  EXPECT_EQ(object.optionalCast<ZoneHVACComponent>().has_value(), c.zoneHVACComponent);
  if (c.hvacComponent) {
    // Both forms of the cast must agree: where optionalCast comes back empty, cast throws
    // std::bad_cast.
    EXPECT_NO_THROW(object.cast<HVACComponent>());
  } else {
    EXPECT_THROW(object.cast<HVACComponent>(), std::bad_cast);
  }
}

INSTANTIATE_TEST_SUITE_P(
  HVACComponent, HVACComponentCasts,
  ::testing::Values(CastCase{"mixed water heater", IddObjectType::VT_WaterHeater_Mixed, true, false},
                    CastCase{"stratified water heater", IddObjectType::VT_WaterHeater_Stratified, true, false},
                    CastCase{"thermal zone", IddObjectType::VT_ThermalZone, true, false},
                    CastCase{"packaged terminal heat pump", IddObjectType::VT_ZoneHVAC_PackagedTerminalHeatPump,
                             true, true},
                    CastCase{"space", IddObjectType::VT_Space, false, false},
                    CastCase{"space type", IddObjectType::VT_SpaceType, false, false}));

// Both objects have just been added and sit on no loop and inside no other unit, so the four
// container queries have nothing to find.
TEST(HVACComponent, answersNoContainerYet) {
  Model model;
  const auto tank = addObject(model, IddObjectType(IddObjectType::VT_WaterHeater_Stratified)).cast<HVACComponent>();
  EXPECT_FALSE(tank.containingHVACComponent());
  EXPECT_FALSE(tank.containingZoneHVACComponent());
  const auto unit = addObject(model, IddObjectType(IddObjectType::VT_ZoneHVAC_PackagedTerminalHeatPump))
                      .cast<ZoneHVACComponent>();
  EXPECT_FALSE(unit.containingHVACComponent());
  EXPECT_FALSE(unit.containingZoneHVACComponent());
  // Every concrete type of the class is one the schema or the type table marks.
  for (const auto& type : HVACComponent::concreteIddObjectTypes()) {
    EXPECT_TRUE(vantora::model::detail::isA(type, vantora::model::detail::ModelClass::HVACComponent));
  }
  EXPECT_FALSE(ZoneHVACComponent::concreteIddObjectTypes().empty());
}

TEST(HVACComponent, castsAnImplementationThatLeftItsModel) {
  Model model;
  ThermalZone zone(model);
  // Taken before the removal, so that the test still holds the implementation once the object has
  // left the model.
  const auto impl = zone.getImpl();
  zone.remove();
  // A removal notice carries the implementation; its handle is null by the
  // time a queued receiver sees it, and the cast still works.
  const auto cast = IdfObject::optionalCastImpl<HVACComponent>(impl);
  ASSERT_TRUE(cast);
  EXPECT_TRUE(cast->handle().isNull());
  // Leaving the model does not loosen the cast: a thermal zone is still no space, and a null
  // pointer gives an empty result rather than an exception.
  EXPECT_FALSE(IdfObject::optionalCastImpl<Space>(impl));
  EXPECT_FALSE(IdfObject::optionalCastImpl<ModelObject>(nullptr));
}

namespace {

// The classes an object of the type casts to, one letter each: H(VAC component),
// L(oop), S(traight), A (water-to-air), W(ater-to-water), a(ir-to-air),
// s(plitter), m(ixer).
struct TreeCase
{
  IddObjectType::domain type;
  std::string classes;

  friend std::ostream& operator<<(std::ostream& os, const TreeCase& c) {
    return os << IddObjectType(c.type).valueName();
  }
};

class HVACClassTree : public ::testing::TestWithParam<TreeCase>
{};

// Letters are appended in the fixed order of the calls below, so the table must spell them that
// way: a unitary system matches HVACComponent, StraightComponent and ZoneHVACComponent and gives
// "HSZ", never "HZS". The Z is for ZoneHVACComponent. An object that matches none of the classes
// gives an empty string.
std::string classesOf(const ModelObject& object) {
  std::string result;
  const auto mark = [&](bool is, char letter) {
    if (is) {
      result += letter;
    }
  };
  mark(object.optionalCast<HVACComponent>().has_value(), 'H');
  mark(object.optionalCast<Loop>().has_value(), 'L');
  mark(object.optionalCast<StraightComponent>().has_value(), 'S');
  mark(object.optionalCast<WaterToAirComponent>().has_value(), 'A');
  mark(object.optionalCast<WaterToWaterComponent>().has_value(), 'W');
  mark(object.optionalCast<AirToAirComponent>().has_value(), 'a');
  mark(object.optionalCast<Splitter>().has_value(), 's');
  mark(object.optionalCast<Mixer>().has_value(), 'm');
  mark(object.optionalCast<ZoneHVACComponent>().has_value(), 'Z');
  return result;
}

}  // namespace

TEST_P(HVACClassTree, eachTypeSitsInOneBranch) {
  Model model;
  const ModelObject object = addObject(model, IddObjectType(GetParam().type));
  // The whole string is compared, so a class too many fails just as a missing one does: a fan that
  // also cast to Loop would give "HLS" instead of "HS".
  EXPECT_EQ(classesOf(object), GetParam().classes);
  // Loops, which lack the H, must pass this too: being a parent does not depend on being a
  // component.
  EXPECT_TRUE(object.optionalCast<ParentObject>());
}

// A type that moves to another class in the tree needs its row changed here as well.
INSTANTIATE_TEST_SUITE_P(
  HVACComponent, HVACClassTree,
  ::testing::Values(
    // A loop is the parent of its nodes, never a component that could be placed or dropped.
    TreeCase{IddObjectType::VT_AirLoopHVAC, "L"}, TreeCase{IddObjectType::VT_PlantLoop, "L"},
    TreeCase{IddObjectType::VT_Node, "HS"}, TreeCase{IddObjectType::VT_Fan_ConstantVolume, "HS"},
    TreeCase{IddObjectType::VT_Coil_Heating_Electric, "HS"}, TreeCase{IddObjectType::VT_Pump_VariableSpeed, "HS"},
    TreeCase{IddObjectType::VT_Boiler_HotWater, "HS"},
    TreeCase{IddObjectType::VT_AirTerminal_SingleDuct_VAV_Reheat, "HS"},
    TreeCase{IddObjectType::VT_Coil_Cooling_Water, "HA"}, TreeCase{IddObjectType::VT_Coil_Heating_Water, "HA"},
    TreeCase{IddObjectType::VT_Chiller_Electric_EIR, "HW"}, TreeCase{IddObjectType::VT_WaterHeater_Mixed, "HW"},
    TreeCase{IddObjectType::VT_HeatExchanger_AirToAir_SensibleAndLatent, "Ha"},
    TreeCase{IddObjectType::VT_AirLoopHVAC_ZoneSplitter, "Hs"},
    TreeCase{IddObjectType::VT_AirLoopHVAC_SupplyPlenum, "Hs"},
    TreeCase{IddObjectType::VT_Connector_Splitter, "Hs"}, TreeCase{IddObjectType::VT_AirLoopHVAC_ZoneMixer, "Hm"},
    TreeCase{IddObjectType::VT_AirLoopHVAC_ReturnPlenum, "Hm"}, TreeCase{IddObjectType::VT_Connector_Mixer, "Hm"},
    TreeCase{IddObjectType::VT_AirTerminal_DualDuct_VAV, "Hm"}, TreeCase{IddObjectType::VT_ThermalZone, "H"},
    // The loop drawing tries the outdoor-air system before straight
    // components, and water use connections and unitary systems are straight.
    TreeCase{IddObjectType::VT_AirLoopHVAC_OutdoorAirSystem, "H"},
    TreeCase{IddObjectType::VT_WaterUse_Connections, "HS"},
    TreeCase{IddObjectType::VT_ZoneHVAC_Baseboard_Convective_Electric, "HZ"},
    TreeCase{IddObjectType::VT_AirLoopHVAC_UnitarySystem, "HSZ"}));
