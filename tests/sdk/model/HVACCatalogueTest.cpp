// The HVAC catalogue's typed classes: every field's limits and keys as the
// schema gives them, the generated accessors of each family, curves as shared
// resources, and copies that connect nothing.

#include <roriruveru/model/AirCoils.hpp>
#include <roriruveru/model/AirLoopHVAC.hpp>
#include <roriruveru/model/AirTerminals.hpp>
#include <roriruveru/model/AvailabilityManagers.hpp>
#include <roriruveru/model/CoilSystems.hpp>
#include <roriruveru/model/Curves.hpp>
#include <roriruveru/model/Fans.hpp>
#include <roriruveru/model/Loop.hpp>
#include <roriruveru/model/Model.hpp>
#include <roriruveru/model/PlantEquipment.hpp>
#include <roriruveru/model/Node.hpp>
#include <roriruveru/model/PlantLoop.hpp>
#include <roriruveru/model/SetpointManager.hpp>
#include <roriruveru/model/SizingSystem.hpp>
#include <roriruveru/model/WaterCoils.hpp>
#include <roriruveru/model/ZoneCoils.hpp>
#include <roriruveru/model/ZoneHVACUnits.hpp>
#include <roriruveru/utilities/idd/IddFile.hpp>
#include <roriruveru/utilities/idd/IddObject.hpp>

#include "ModelTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

using namespace vantora;
using namespace vantora::model;

namespace {

using T = IddObjectType;

// The types whose fields this catalogue describes: the HVAC components (set-point
// managers among them), the availability managers, the curves and the sizing objects.
std::vector<IddObject> catalogueTypes() {
  std::vector<IddObject> result;
  // The list is read from the schema at run time, so a type that gains one of these classes or
  // prefixes there gets its tests with no edit here.
  for (const auto& object : IddFactory::instance().getFile(IddFileType::Vantora).objects()) {
    const auto& classes = object.modelClasses();
    const bool component = std::find(classes.begin(), classes.end(), "HVACComponent") != classes.end()
                           || std::find(classes.begin(), classes.end(), "AvailabilityManager") != classes.end();
    // With a start position of 0, rfind can match only at the beginning of the name, which makes
    // this a prefix test: a name that holds "VT:Curve:" further in does not count.
    const bool curveOrSizing = object.name().rfind("VT:Curve:", 0) == 0 || object.name().rfind("VT:Sizing:", 0) == 0;
    if (component || curveOrSizing) {
      result.push_back(object);
    }
  }
  return result;
}

struct SchemaCase
{
  // Held by value, because the list that catalogueTypes returns is gone once the cases have been
  // built.
  IddObject idd;
  // GoogleTest prints a failing parameter through this operator; without it the report would show
  // the raw bytes of the struct.
  friend std::ostream& operator<<(std::ostream& os, const SchemaCase& c) { return os << c.idd.name(); }
};

class CatalogueSchema : public ::testing::TestWithParam<SchemaCase>
{
};

}  // namespace

// What the generated setters call: a value outside a field's limits, a text
// that is no key or an "autosize" the field does not take is refused, and the
// field keeps what it had.
TEST_P(CatalogueSchema, fieldsKeepToTheirLimitsAndKeys) {
  const IddObject& idd = GetParam().idd;
  Model model;
  auto object = model.addObject(IdfObject(idd.type()));
  // An assertion that stops the test, since everything below dereferences the optional.
  ASSERT_TRUE(object) << idd.name();
  for (unsigned i = 0; i < idd.numFields(); ++i) {
    const auto field = idd.getField(i);
    // Handles, names, references and ports hold identities or connections, so there are no limits
    // or keys to try on them. The test for an empty field comes first because the others
    // dereference it.
    if (!field || field->isHandleField() || field->isNameField() || field->isObjectListField() || field->isPort()) {
      continue;
    }
    // Read before anything is written, with an unset field as empty text. The refused values have
    // to be tried ahead of the accepted ones, or this would no longer be what the field should
    // still hold.
    const std::string before = object->getString(i).value_or("");
    const std::string where = idd.name() + " '" + field->name() + "'";
    const bool numeric = field->type() == IddFieldType::RealType || field->type() == IddFieldType::IntegerType;
    if (numeric) {
      if (const auto low = field->minBoundValue()) {
        // An exclusive bound must refuse the bound itself, an inclusive one only what lies beyond
        // it. For a minimum of 0 the value tried is 0 in the first case and -1 in the second.
        EXPECT_FALSE(object->setDouble(i, field->isMinBoundExclusive() ? *low : *low - 1.0)) << where;
        EXPECT_EQ(object->getString(i).value_or(""), before) << where;
      }
      if (const auto high = field->maxBoundValue()) {
        // The mirror of the lower bound: a maximum of 1 is tried with 1 when it is exclusive and
        // with 2 when it is not.
        EXPECT_FALSE(object->setDouble(i, field->isMaxBoundExclusive() ? *high : *high + 1.0)) << where;
        EXPECT_EQ(object->getString(i).value_or(""), before) << where;
      }
      // A value inside the limits is taken.
      double inside = field->minBoundValue().value_or(0.0) + 1.0;
      // With an upper limit the middle of the range is taken: 0 and 1 give 0.5. If only the upper
      // limit exists, a lower one two below it stands in, so a maximum of 1 gives 0. Without an
      // upper limit the value stays one above the minimum, or 1 if there is no minimum either.
      if (const auto high = field->maxBoundValue()) {
        inside = (field->minBoundValue().value_or(*high - 2.0) + *high) / 2.0;
        // The middle of a whole-number range can fall on a half, which would not read back from an
        // integer field as it was written. Limits of 1 and 4 give 2.5, which becomes 3 and is
        // still within them.
        if (field->type() == IddFieldType::IntegerType) {
          inside = std::ceil(inside);
        }
      }
      EXPECT_TRUE(object->setDouble(i, inside)) << where << " " << inside;
      EXPECT_EQ(object->getDouble(i), inside) << where;
      const bool automatic = field->isAutosizable() || field->isAutocalculatable();
      // The expected result is the flag itself, so one line covers both kinds of field: an
      // automatic one must take its keyword, any other must refuse it. A field that is both is
      // tried with "autosize" only.
      EXPECT_EQ(object->setString(i, field->isAutosizable() ? "autosize" : "autocalculate"), automatic) << where;
      // The default shows only while the field is empty, so the field is cleared first and then
      // read with the flag that lets the default answer. Required fields are left out, as is a
      // field with no numeric default.
      if (const auto fallback = field->defaultDoubleValue(); fallback && !field->isRequired()) {
        object->setString(i, "");
        EXPECT_EQ(object->getDouble(i, true), fallback) << where;
      }
    } else if (field->type() == IddFieldType::ChoiceType) {
      // The refusal is checked first because the loop over the keys overwrites the starting text.
      EXPECT_FALSE(object->setString(i, "NoSuchKey")) << where;
      EXPECT_EQ(object->getString(i).value_or(""), before) << where;
      for (const auto& key : field->keys()) {
        EXPECT_TRUE(object->setString(i, key.name())) << where << " " << key.name();
      }
    }
  }
}

// ValuesIn needs a finished container, hence the lambda that is called on the spot. Test names may
// hold only letters, digits and underscores, so caseName turns the colons of a type name into
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryHVACType, CatalogueSchema,
                         ::testing::ValuesIn([] {
                           std::vector<SchemaCase> cases;
                           for (const auto& idd : catalogueTypes()) {
                             cases.push_back({idd});
                           }
                           return cases;
                         }()),
                         [](const auto& info) { return test::caseName(info.param.idd.name()); });

namespace {

// One generated accessor pair of a family: a value it refuses and one it takes.
struct AccessorCase
{
  const char* what;
  // Objects of unrelated classes fit into one table because each is handed on as a plain
  // ModelObject; set and get cast it back to the class that made it.
  std::function<ModelObject(const Model&)> make;
  std::function<bool(ModelObject&, double)> set;
  std::function<double(const ModelObject&)> get;
  double refused;
  // Should differ from the value a new object starts with, or the final comparison would pass even
  // if the setter stored nothing.
  double taken;

  friend std::ostream& operator<<(std::ostream& os, const AccessorCase& c) { return os << c.what; }
};

// The field is named twice because the preprocessor cannot change the case of a letter. For the
// first case below, the text becomes "FanConstantVolume fanTotalEfficiency" and the setter
// setFanTotalEfficiency.
#define ACCESSOR(Class, getter, Setter, refused, taken)                                                      \
  AccessorCase {                                                                                             \
    #Class " " #getter, [](const Model& m) -> ModelObject { return Class(m); },                              \
      [](ModelObject& o, double v) { return o.cast<Class>().set##Setter(v); },                               \
      [](const ModelObject& o) -> double { return o.cast<Class>().getter(); }, refused, taken                 \
  }

class CatalogueAccessors : public ::testing::TestWithParam<AccessorCase>
{
};

}  // namespace

TEST_P(CatalogueAccessors, refuseWithFalseAndNoChangeAndTakeWhatFits) {
  const AccessorCase& c = GetParam();
  Model model;
  ModelObject object = c.make(model);
  // The starting value is read rather than written into the table, so a changed default does not
  // break a case as long as the two tried values still fit.
  const double before = c.get(object);
  EXPECT_FALSE(c.set(object, c.refused));
  EXPECT_EQ(c.get(object), before);
  // The setter works on a temporary handle from the cast; the value is seen through the next cast
  // because both refer to the same object in the model.
  EXPECT_TRUE(c.set(object, c.taken));
  EXPECT_EQ(c.get(object), c.taken);
}

INSTANTIATE_TEST_SUITE_P(
  OnePerFamily, CatalogueAccessors,
  ::testing::Values(ACCESSOR(FanConstantVolume, fanTotalEfficiency, FanTotalEfficiency, 1.5, 0.65),
                    ACCESSOR(CoilCoolingDXSingleSpeed, grossRatedCoolingCOP, GrossRatedCoolingCOP, 0.0, 3.6),
                    ACCESSOR(CoilHeatingWater, ratedRatioforAirandWaterConvection, RatedRatioforAirandWaterConvection,
                             0.0, 0.6),
                    ACCESSOR(CoilCoolingCooledBeam, leavingPipeInsideDiameter, LeavingPipeInsideDiameter, -0.01, 0.02),
                    ACCESSOR(HeatExchangerAirToAirSensibleAndLatent, sensibleEffectivenessat100HeatingAirFlow,
                             SensibleEffectivenessat100HeatingAirFlow, 1.2, 0.7),
                    ACCESSOR(BoilerHotWater, nominalThermalEfficiency, NominalThermalEfficiency, 1.2, 0.9),
                    ACCESSOR(ChillerElectricEIR, referenceCOP, ReferenceCOP, 0.0, 6.1),
                    ACCESSOR(CoolingTowerVariableSpeed, minimumAirFlowRateRatio, MinimumAirFlowRateRatio, 0.6, 0.3),
                    ACCESSOR(PumpVariableSpeed, motorEfficiency, MotorEfficiency, 0.0, 0.85),
                    ACCESSOR(WaterHeaterMixed, heaterThermalEfficiency, HeaterThermalEfficiency, 1.1, 0.95),
                    ACCESSOR(ZoneHVACIdealLoadsAirSystem, coolingSensibleHeatRatio, CoolingSensibleHeatRatio, 1.1, 0.75),
                    ACCESSOR(ZoneHVACBaseboardConvectiveElectric, efficiency, Efficiency, 0.0, 0.97),
                    ACCESSOR(SetpointManagerWarmestTemperatureFlow, minimumTurndownRatio, MinimumTurndownRatio, 1.5, 0.3),
                    ACCESSOR(AvailabilityManagerNightCycle, thermostatTolerance, ThermostatTolerance, -1.0, 1.5),
                    ACCESSOR(AirTerminalSingleDuctVAVHeatAndCoolNoReheat, zoneMinimumAirFlowFraction,
                             ZoneMinimumAirFlowFraction, 1.5, 0.4)),
  [](const auto& info) { return test::caseName(info.param.what); });

// A typed manager's control variable is the kind's own: a node keeps one
// manager per variable whatever class the caller holds.
TEST(CatalogueSetpointManagers, keepOneManagerPerVariableOnANode) {
  Model model;
  AirLoopHVAC loop(model);
  auto outlet = loop.supplyOutletNode();
  SetpointManagerMixedAir mixed(model);
  ASSERT_TRUE(mixed.addToNode(outlet));
  SetpointManagerOutdoorAirPretreat pretreat(model);
  // Set before the manager goes to the node: the mixed-air manager there already controls the
  // temperature, and a second manager of the same variable could not join it.
  EXPECT_TRUE(pretreat.setControlVariable("HumidityRatio"));
  ASSERT_TRUE(pretreat.addToNode(outlet));
  // "Temperature" is a valid key and is refused only because the other manager on this node holds
  // it. "Bogus" is refused wherever the manager sits.
  EXPECT_FALSE(pretreat.setControlVariable("Temperature"));
  EXPECT_FALSE(pretreat.setControlVariable("Bogus"));
  EXPECT_EQ(pretreat.controlVariable(), "HumidityRatio");
  EXPECT_EQ(SetpointManagerOutdoorAirPretreat::controlVariableValues().size(), 4U);
}

TEST(SizingSystem, holdsTheEnginesSystemSizingValues) {
  Model model;
  AirLoopHVAC loop(model);
  auto sizing = loop.sizingSystem();

  const auto cooling = SizingSystem::coolingDesignAirFlowMethodValues();
  // Only the presence of these keys is checked, so the schema may offer more without breaking the
  // test.
  for (const char* key : {"DesignDay", "Flow/System", "FlowPerFloorArea", "FractionOfAutosizedCoolingValue",
                          "FlowPerCoolingCapacity"}) {
    EXPECT_NE(std::find(cooling.begin(), cooling.end(), key), cooling.end()) << key;
  }
  const auto heating = SizingSystem::heatingDesignAirFlowMethodValues();
  // The two lists are not mirror images: heating accepts a fraction of the cooling value, but
  // cooling does not accept a fraction of the heating value.
  EXPECT_NE(std::find(heating.begin(), heating.end(), "FractionOfAutosizedCoolingValue"), heating.end());
  EXPECT_FALSE(sizing.setCoolingDesignAirFlowMethod("FractionOfAutosizedHeatingValue"));
  EXPECT_EQ(sizing.coolingDesignAirFlowMethod(), "DesignDay");

  // Defaults as the engine reads an empty field.
  EXPECT_TRUE(sizing.isDesignOutdoorAirFlowRateAutosized());
  EXPECT_EQ(sizing.typeofZoneSumtoUse(), "NonCoincident");
  EXPECT_FALSE(sizing.allOutdoorAirinCooling());
  EXPECT_EQ(sizing.systemOutdoorAirMethod(), "ZoneSum");
  EXPECT_EQ(sizing.centralCoolingCapacityControlMethod(), "OnOff");
  EXPECT_TRUE(sizing.isCoolingDesignCapacityAutosized());
  EXPECT_FALSE(sizing.coolingSupplyAirFlowRatePerFloorArea());

  EXPECT_FALSE(sizing.setCentralHeatingMaximumSystemAirFlowRatio(1.5));
  EXPECT_FALSE(sizing.setZoneMaximumOutdoorAirFraction(0.0));
  EXPECT_FALSE(sizing.setPreheatDesignHumidityRatio(-0.001));
  // Still the starting value, since the 0.0 tried above was refused.
  EXPECT_EQ(sizing.zoneMaximumOutdoorAirFraction(), 1.0);
  EXPECT_TRUE(sizing.setSystemOutdoorAirMethod("Standard62.1VentilationRateProcedure"));
  // Only the full key counts; an abbreviation is refused and leaves the key set just before.
  EXPECT_FALSE(sizing.setSystemOutdoorAirMethod("VRP"));
  EXPECT_EQ(sizing.systemOutdoorAirMethod(), "Standard62.1VentilationRateProcedure");

  // A copied loop's sizing keeps the values.
  EXPECT_TRUE(sizing.setAllOutdoorAirinCooling(true));
  EXPECT_TRUE(sizing.setCoolingDesignCapacity(12000.0));
  // The three values compared differ from the starting ones checked above (false, autosized,
  // "ZoneSum"), so a copy that merely received a new sizing object would fail.
  const auto copy = loop.clone(model).cast<AirLoopHVAC>();
  EXPECT_TRUE(copy.sizingSystem().allOutdoorAirinCooling());
  EXPECT_EQ(copy.sizingSystem().coolingDesignCapacity(), 12000.0);
  EXPECT_EQ(copy.sizingSystem().systemOutdoorAirMethod(), "Standard62.1VentilationRateProcedure");
}

// Curves are resources: components of one model share them, a copy into
// another model brings its own.
TEST(CatalogueCurves, areSharedInAModelAndCopiedIntoAnother) {
  Model model;
  ChillerElectricEIR chiller(model);
  CurveBiquadratic capacity(model);
  EXPECT_TRUE(capacity.setCoefficient1Constant(0.258));
  EXPECT_TRUE(chiller.setCoolingCapacityFunctionofTemperatureCurve(capacity));

  // Counted once the chiller and its curve exist, so an unchanged number after the copy means that
  // no biquadratic curve was duplicated.
  const auto curves = model.getConcreteModelObjects<CurveBiquadratic>().size();
  const auto sibling = chiller.clone(model).cast<ChillerElectricEIR>();
  EXPECT_EQ(sibling.coolingCapacityFunctionofTemperatureCurve(), capacity.cast<Curve>());
  EXPECT_EQ(model.getConcreteModelObjects<CurveBiquadratic>().size(), curves);

  Model other;
  const auto foreign = chiller.clone(other).cast<ChillerElectricEIR>();
  const auto copied = foreign.coolingCapacityFunctionofTemperatureCurve();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->model(), other);
  // The coefficient set above proves that the curve was copied with its data and not replaced by a
  // newly made one.
  EXPECT_EQ(copied->cast<CurveBiquadratic>().coefficient1Constant(), 0.258);

  // A curve of another model is refused; removing a user leaves the curve.
  CurveQuadratic stranger(other);
  // Whatever the chiller holds here, a curve or none, must still be there after the refusal.
  const auto partLoad = chiller.electricInputtoCoolingOutputRatioFunctionofPartLoadRatioCurve();
  EXPECT_FALSE(chiller.setElectricInputtoCoolingOutputRatioFunctionofPartLoadRatioCurve(stranger));
  EXPECT_EQ(chiller.electricInputtoCoolingOutputRatioFunctionofPartLoadRatioCurve(), partLoad);
  chiller.remove();
  // An object that has been removed belongs to no workspace, so this holds only while the curve is
  // still in the model.
  EXPECT_TRUE(capacity.getImpl()->workspace());
}

// A copy of equipment on a loop joins no loop.
TEST(CatalogueCopies, connectNothing) {
  Model model;
  PlantLoop plant(model);
  ChillerElectricEIR chiller(model);
  ASSERT_TRUE(plant.addSupplyBranchForComponent(chiller));
  BoilerHotWater boiler(model);
  ASSERT_TRUE(plant.addSupplyBranchForComponent(boiler));
  // Two kinds of equipment run through the same checks as base-class handles, which refer to the
  // same objects in the model.
  for (const auto& original : std::vector<HVACComponent>{chiller, boiler}) {
    const auto copy = original.clone(model).cast<HVACComponent>();
    EXPECT_FALSE(copy.loop()) << original.nameString();
    // The second half of the rule: making the copy must not take the original off its loop either.
    EXPECT_EQ(original.loop(), plant.cast<Loop>()) << original.nameString();
  }
}
