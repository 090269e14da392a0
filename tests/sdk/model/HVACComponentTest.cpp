/*
 * Checks which schema types cast to HVACComponent and ZoneHVACComponent, what such components
 * answer about a container, and that a cast still works on an implementation whose object was
 * removed. A table pairs types with expected answers; one parameterized test makes each object
 * through addObject and asks both optionalCast and cast. The two must agree: where the first is
 * empty, the second throws std::bad_cast.
 */
#include <roriruveru/model/HVACComponent.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/Space.hpp>
#include <roriruveru/model/ThermalZone.hpp>
#include <roriruveru/model/ZoneHVACComponent.hpp>

#include <gtest/gtest.h>

#include <ostream>

using namespace vantora;
using namespace vantora::model;

namespace {

struct CastCase
{
  const char* what;
  IddObjectType::domain type;
  // The two flags are independent columns: a thermal zone is an HVAC component but no zone
  // component, while the packaged terminal heat pump is both.
  bool hvacComponent;
  bool zoneHVACComponent;

  friend std::ostream& operator<<(std::ostream& os, const CastCase& c) { return os << c.what; }
};

class HVACComponentCasts : public ::testing::TestWithParam<CastCase>
{};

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

TEST(HVACComponent, answersNoContainerYet) {
  Model model;
  const auto tank = addObject(model, IddObjectType(IddObjectType::VT_WaterHeater_Stratified)).cast<HVACComponent>();
  // The tank was added on its own and placed in no other equipment, so both questions have an
  // empty answer.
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
  // The shared pointer is taken before the removal and keeps the implementation alive after its
  // object has left the model.
  const auto impl = zone.getImpl();
  zone.remove();
  // A removal notice carries the implementation; its handle is null by the
  // time a queued receiver sees it, and the cast still works.
  const auto cast = IdfObject::optionalCastImpl<HVACComponent>(impl);
  ASSERT_TRUE(cast);
  EXPECT_TRUE(cast->handle().isNull());
  // Having left the model does not loosen the type check: a zone is still no space. A null
  // implementation gives an empty result instead of a crash.
  EXPECT_FALSE(IdfObject::optionalCastImpl<Space>(impl));
  EXPECT_FALSE(IdfObject::optionalCastImpl<ModelObject>(nullptr));
}
