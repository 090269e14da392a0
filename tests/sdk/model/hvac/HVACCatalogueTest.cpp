// The HVAC catalogue's typed classes: every field's limits and keys as the
// schema gives them, the generated accessors of each family, curves as shared
// resources, and copies that connect nothing.

#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitaryHeatPumpAirToAir.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/AvailabilityManagers.hpp>
#include <roriruveru/model/hvac/CoilSystems.hpp>
#include <roriruveru/model/hvac/Curves.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantComponents.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleTypeLimits.hpp>
#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/hvac/SizingSystem.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/hvac/ZoneCoils.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>

#include "sdk/model/LoopTestSupport.hpp"
#include "sdk/model/ModelTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <sstream>

using namespace vantora;
using namespace vantora::model;

namespace {

using T = IddObjectType;

// The types whose fields this catalogue describes: the HVAC components (set-point
// managers among them), the availability managers, the curves and lookup
// tables, the solar collectors' performance objects and the sizing objects.
std::vector<IddObject> catalogueTypes() {
  // Types are picked by the model classes the schema gives them or by the start of their name, so
  // a new type that fits is covered without a change here.
  std::vector<IddObject> result;
  for (const auto& object : IddFactory::instance().getFile(IddFileType::Vantora).objects()) {
    const auto& classes = object.modelClasses();
    const bool component = std::find(classes.begin(), classes.end(), "HVACComponent") != classes.end()
                           || std::find(classes.begin(), classes.end(), "AvailabilityManager") != classes.end();
    bool curveOrSizing = false;
    for (const char* prefix : {"VT:Curve:", "VT:Table:", "VT:Sizing:", "VT:SolarCollectorPerformance:"}) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test. Once one prefix has matched, the flag stays true.
      curveOrSizing = curveOrSizing || object.name().rfind(prefix, 0) == 0;
    }
    if (component || curveOrSizing) {
      result.push_back(object);
    }
  }
  return result;
}

// Wraps the schema object so that a failing case prints the type's name.
struct SchemaCase
{
  IddObject idd;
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
  // The object is made from the schema alone, without a typed class, so the limits are tested in
  // the layer below the generated accessors.
  auto object = model.addObject(IdfObject(idd.type()));
  ASSERT_TRUE(object) << idd.name();
  for (unsigned i = 0; i < idd.numFields(); ++i) {
    const auto field = idd.getField(i);
    // Handles, names, references and ports have rules of their own and neither numeric limits nor
    // keys, so the loop has nothing to try on them.
    if (!field || field->isHandleField() || field->isNameField() || field->isObjectListField() || field->isPort()) {
      continue;
    }
    // Taken as text, so that an empty field and one holding a number or a keyword can be compared
    // alike.
    const std::string before = object->getString(i).value_or("");
    const std::string where = idd.name() + " '" + field->name() + "'";
    const bool numeric = field->type() == IddFieldType::RealType || field->type() == IddFieldType::IntegerType;
    if (numeric) {
      if (const auto low = field->minBoundValue()) {
        // An exclusive limit is itself out of range, so it is tried as it is; an inclusive one is
        // passed by one. For a field above 0 that tries 0, for one from 0 upwards it tries -1.
        EXPECT_FALSE(object->setDouble(i, field->isMinBoundExclusive() ? *low : *low - 1.0)) << where;
        EXPECT_EQ(object->getString(i).value_or(""), before) << where;
      }
      if (const auto high = field->maxBoundValue()) {
        // The same at the top: an inclusive limit of 1 tries 2, an exclusive one tries 1 itself.
        EXPECT_FALSE(object->setDouble(i, field->isMaxBoundExclusive() ? *high : *high + 1.0)) << where;
        EXPECT_EQ(object->getString(i).value_or(""), before) << where;
      }
      // A value inside the limits is taken.
      double inside = field->minBoundValue().value_or(0.0) + 1.0;
      if (const auto high = field->maxBoundValue()) {
        // With an upper limit the midpoint is used, as one above the lower limit could hit or pass
        // the upper. Limits of 0 and 1 give 0.5; an upper limit of 1 alone gives (-1 + 1) / 2 = 0.
        inside = (field->minBoundValue().value_or(*high - 2.0) + *high) / 2.0;
        if (field->type() == IddFieldType::IntegerType) {
          // The midpoint of two whole limits may end in a half, so it is rounded up: 1 to 10 gives
          // 5.5 and then 6, which is still within the limits.
          inside = std::ceil(inside);
        }
      }
      EXPECT_TRUE(object->setDouble(i, inside)) << where << " " << inside;
      EXPECT_EQ(object->getDouble(i), inside) << where;
      const bool automatic = field->isAutosizable() || field->isAutocalculatable();
      // The result must equal the flag, which tests both directions at once: a field that can be
      // sized or calculated takes its keyword, any other field refuses it.
      EXPECT_EQ(object->setString(i, field->isAutosizable() ? "autosize" : "autocalculate"), automatic) << where;
      // Emptying the field must bring the schema's default back when defaults are asked for.
      // Required fields are passed over, and so are those without a numeric default.
      if (const auto fallback = field->defaultDoubleValue(); fallback && !field->isRequired()) {
        object->setString(i, "");
        EXPECT_EQ(object->getDouble(i, true), fallback) << where;
      }
    } else if (field->type() == IddFieldType::ChoiceType) {
      // The refusal is tried before the keys, while the field still holds what it had at the
      // start.
      EXPECT_FALSE(object->setString(i, "NoSuchKey")) << where;
      EXPECT_EQ(object->getString(i).value_or(""), before) << where;
      for (const auto& key : field->keys()) {
        EXPECT_TRUE(object->setString(i, key.name())) << where << " " << key.name();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryHVACType, CatalogueSchema,
                         ::testing::ValuesIn([] {
                           // Called on the spot, so the list of types is built when the tests are
                           // registered, before any of them runs. The schema must be available by
                           // then.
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
  std::function<ModelObject(const Model&)> make;
  // Returns what the setter returned: false for a refusal.
  std::function<bool(ModelObject&, double)> set;
  std::function<double(const ModelObject&)> get;
  double refused;
  double taken;

  friend std::ostream& operator<<(std::ostream& os, const AccessorCase& c) { return os << c.what; }
};

// The getter and the setter's stem are given separately because they differ in their first letter,
// which the preprocessor can't change. The casts inside return the typed handle to the same
// object, so a value set through one is seen through the other.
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
  // Read from the new object, so this is the default or the value the constructor filled in.
  const double before = c.get(object);
  EXPECT_FALSE(c.set(object, c.refused));
  // Exact comparison is right for both reads: the first value must be untouched, and the second
  // must come back just as it was given.
  EXPECT_EQ(c.get(object), before);
  EXPECT_TRUE(c.set(object, c.taken));
  EXPECT_EQ(c.get(object), c.taken);
}

// Each refused value lies past its field's limit or on an exclusive one, and the taken value lies
// inside. A COP is refused at 0.0, for instance, while the tower's minimum air flow ratio is
// refused at 0.6 and the load profile's sub-cooling at 0.5. A pair has to be chosen against the
// schema's limits for that field.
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
                             ZoneMinimumAirFlowFraction, 1.5, 0.4),
                    ACCESSOR(FanSystemModel, designPressureRise, DesignPressureRise, 0.0, 620.0),
                    ACCESSOR(FanComponentModel, maximumFanStaticEfficiency, MaximumFanStaticEfficiency, 1.5, 0.6),
                    ACCESSOR(LoadProfilePlant, degreeofSubCooling, DegreeofSubCooling, 0.5, 6.0),
                    ACCESSOR(ThermalStorageIceDetailed, capacity, Capacity, 0.0, 1.2),
                    ACCESSOR(ThermalStorageChilledWaterStratified, useSideHeatTransferEffectiveness,
                             UseSideHeatTransferEffectiveness, 1.5, 0.8),
                    ACCESSOR(SolarCollectorPerformanceFlatPlate, grossArea, GrossArea, 0.0, 2.5),
                    ACCESSOR(SolarCollectorPerformanceIntegralCollectorStorage, aspectRatio, AspectRatio, 0.4, 0.7),
                    ACCESSOR(GeneratorMicroTurbineHeatRecovery, referenceThermalEfficiencyUsingLowerHeatValue,
                             ReferenceThermalEfficiencyUsingLowerHeatValue, 1.5, 0.3),
                    ACCESSOR(GeneratorFuelCellExhaustGasToWaterHeatExchanger, method1HeatExchangerEffectiveness,
                             Method1HeatExchangerEffectiveness, 1.5, 0.8),
                    ACCESSOR(ZoneHVACEnergyRecoveryVentilatorController, highHumidityOutdoorAirFlowRatio,
                             HighHumidityOutdoorAirFlowRatio, 0.0, 1.2),
                    ACCESSOR(AirLoopHVAC, designReturnAirFlowFractionofSupplyAirFlow,
                             DesignReturnAirFlowFractionofSupplyAirFlow, 1.5, 0.8),
                    ACCESSOR(AirLoopHVACUnitaryHeatPumpAirToAir,
                             maximumOutdoorDryBulbTemperatureforSupplementalHeaterOperation,
                             MaximumOutdoorDryBulbTemperatureforSupplementalHeaterOperation, 25.0, 18.0)),
  [](const auto& info) { return test::caseName(info.param.what); });

// The plant loop's engine settings read their defaults and take new values
// through its typed accessors, into the fields the engine text is copied from.
TEST(CatalogueLoops, aPlantLoopsSettingsHaveTypedAccessors) {
  Model model;
  PlantLoop loop(model);
  // A new loop is asked first, so these are the values a caller sees without setting anything.
  EXPECT_EQ(loop.fluidType(), "Water");
  EXPECT_EQ(loop.maximumLoopTemperature(), 100.0);
  EXPECT_EQ(loop.minimumLoopTemperature(), 0.0);
  EXPECT_TRUE(loop.isMaximumLoopFlowRateAutosized());
  EXPECT_TRUE(loop.isPlantLoopVolumeAutocalculated());
  EXPECT_EQ(loop.loadDistributionScheme(), "SequentialLoad");

  // Both refusals come before the accepted values, so the fields read below show only what the
  // accepted calls wrote.
  EXPECT_FALSE(loop.setFluidType("Glycol"));
  EXPECT_FALSE(loop.setMinimumLoopFlowRate(-0.1));
  EXPECT_TRUE(loop.setFluidType("Steam"));
  EXPECT_TRUE(loop.setMaximumLoopTemperature(82.0));
  EXPECT_TRUE(loop.setMaximumLoopFlowRate(0.02));
  EXPECT_TRUE(loop.setLoadDistributionScheme("UniformLoad"));
  // Looks the field up by its schema name and reads the raw text, past the typed getters. The
  // index is dereferenced unchecked, so the name must exist in the schema.
  auto field = [&](const char* name) { return loop.getString(*loop.iddObject().getFieldIndex(name)).value_or(""); };
  EXPECT_EQ(field("Fluid Type"), "Steam");
  // The number is stored in its shortest form, without a trailing decimal part.
  EXPECT_EQ(field("Maximum Loop Temperature"), "82");
  EXPECT_EQ(field("Maximum Loop Flow Rate"), "0.02");
  EXPECT_EQ(field("Load Distribution Scheme"), "UniformLoad");
  EXPECT_FALSE(loop.isMaximumLoopFlowRateAutosized());
  // Sizing replaces the 0.02 entered above, since the field holds either a number or the keyword.
  loop.autosizeMaximumLoopFlowRate();
  EXPECT_TRUE(loop.isMaximumLoopFlowRateAutosized());
}

// A typed manager's control variable is the kind's own: a node keeps one
// manager per variable whatever class the caller holds.
TEST(CatalogueSetpointManagers, keepOneManagerPerVariableOnANode) {
  Model model;
  AirLoopHVAC loop(model);
  auto outlet = loop.supplyOutletNode();
  SetpointManagerMixedAir mixed(model);
  ASSERT_TRUE(mixed.addToNode(outlet));
  SetpointManagerOutdoorAirPretreat pretreat(model);
  // Chosen before the manager joins the node, where the mixed air manager already controls the
  // temperature. With different variables the two can share the node.
  EXPECT_TRUE(pretreat.setControlVariable("HumidityRatio"));
  ASSERT_TRUE(pretreat.addToNode(outlet));
  // Temperature is a valid key, but the mixed air manager holds it on this node. The next call
  // fails for another reason, as its text is no key at all, and neither refusal changes the
  // variable.
  EXPECT_FALSE(pretreat.setControlVariable("Temperature"));
  EXPECT_FALSE(pretreat.setControlVariable("Bogus"));
  EXPECT_EQ(pretreat.controlVariable(), "HumidityRatio");
  EXPECT_EQ(SetpointManagerOutdoorAirPretreat::controlVariableValues().size(), 4U);
}

TEST(SizingSystem, holdsTheEnginesSystemSizingValues) {
  Model model;
  AirLoopHVAC loop(model);
  // The loop brings its sizing object with it, so none has to be made here.
  auto sizing = loop.sizingSystem();

  const auto cooling = SizingSystem::coolingDesignAirFlowMethodValues();
  // Looked up one by one and not compared as a whole list, so the test doesn't depend on the order
  // of the keys or on further ones.
  for (const char* key : {"DesignDay", "Flow/System", "FlowPerFloorArea", "FractionOfAutosizedCoolingValue",
                          "FlowPerCoolingCapacity"}) {
    EXPECT_NE(std::find(cooling.begin(), cooling.end(), key), cooling.end()) << key;
  }
  const auto heating = SizingSystem::heatingDesignAirFlowMethodValues();
  EXPECT_NE(std::find(heating.begin(), heating.end(), "FractionOfAutosizedCoolingValue"), heating.end());
  // The two lists are not mirror images: heating may be sized as a fraction of the cooling value,
  // but cooling refuses the heating one.
  EXPECT_FALSE(sizing.setCoolingDesignAirFlowMethod("FractionOfAutosizedHeatingValue"));
  EXPECT_EQ(sizing.coolingDesignAirFlowMethod(), "DesignDay");

  // Defaults as the engine reads an empty field.
  EXPECT_TRUE(sizing.isDesignOutdoorAirFlowRateAutosized());
  EXPECT_EQ(sizing.typeofZoneSumtoUse(), "NonCoincident");
  EXPECT_FALSE(sizing.allOutdoorAirinCooling());
  EXPECT_EQ(sizing.systemOutdoorAirMethod(), "ZoneSum");
  EXPECT_EQ(sizing.centralCoolingCapacityControlMethod(), "OnOff");
  EXPECT_TRUE(sizing.isCoolingDesignCapacityAutosized());
  // This flow has no default, so an unset field gives an empty optional instead of a number.
  EXPECT_FALSE(sizing.coolingSupplyAirFlowRatePerFloorArea());

  // The ratio goes past its upper limit, the fraction sits on an excluded zero and the humidity
  // ratio is negative. The fraction read afterwards is still its default of 1.
  EXPECT_FALSE(sizing.setCentralHeatingMaximumSystemAirFlowRatio(1.5));
  EXPECT_FALSE(sizing.setZoneMaximumOutdoorAirFraction(0.0));
  EXPECT_FALSE(sizing.setPreheatDesignHumidityRatio(-0.001));
  EXPECT_EQ(sizing.zoneMaximumOutdoorAirFraction(), 1.0);
  EXPECT_TRUE(sizing.setSystemOutdoorAirMethod("Standard62.1VentilationRateProcedure"));
  EXPECT_FALSE(sizing.setSystemOutdoorAirMethod("VRP"));
  EXPECT_EQ(sizing.systemOutdoorAirMethod(), "Standard62.1VentilationRateProcedure");

  // A copied loop's sizing keeps the values.
  EXPECT_TRUE(sizing.setAllOutdoorAirinCooling(true));
  EXPECT_TRUE(sizing.setCoolingDesignCapacity(12000.0));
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

  // Counted and not assumed to be one, because a new chiller can bring curves of this class with
  // it. The copy must leave the count as it is.
  const auto curves = model.getConcreteModelObjects<CurveBiquadratic>().size();
  const auto sibling = chiller.clone(model).cast<ChillerElectricEIR>();
  // The getter returns the general curve type, so the typed handle is cast before the two are
  // compared.
  EXPECT_EQ(sibling.coolingCapacityFunctionofTemperatureCurve(), capacity.cast<Curve>());
  EXPECT_EQ(model.getConcreteModelObjects<CurveBiquadratic>().size(), curves);

  Model other;
  const auto foreign = chiller.clone(other).cast<ChillerElectricEIR>();
  const auto copied = foreign.coolingCapacityFunctionofTemperatureCurve();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->model(), other);
  // The coefficient set at the start shows that the copy carried the curve's values and didn't
  // just make a default curve in the other model.
  EXPECT_EQ(copied->cast<CurveBiquadratic>().coefficient1Constant(), 0.258);

  // A curve of another model is refused; removing a user leaves the curve.
  CurveQuadratic stranger(other);
  // Kept so that the refusal can be shown to leave the chiller's former curve in place.
  const auto partLoad = chiller.electricInputtoCoolingOutputRatioFunctionofPartLoadRatioCurve();
  EXPECT_FALSE(chiller.setElectricInputtoCoolingOutputRatioFunctionofPartLoadRatioCurve(stranger));
  EXPECT_EQ(chiller.electricInputtoCoolingOutputRatioFunctionofPartLoadRatioCurve(), partLoad);
  chiller.remove();
  // An object that has left its model has no workspace, so this shows the curve outlived the
  // chiller that named it.
  EXPECT_TRUE(capacity.getImpl()->workspace());
}

// The terminals of the library lists without parts have their classes too.
TEST(CatalogueTerminals, theDualDuctTerminalsAreMixers) {
  Model model;
  EXPECT_TRUE(AirTerminalDualDuctVAV(model).optionalCast<Mixer>());
  EXPECT_TRUE(AirTerminalDualDuctConstantVolume(model).optionalCast<Mixer>());
  EXPECT_TRUE(AirTerminalDualDuctVAVOutdoorAir(model).optionalCast<Mixer>());
  EXPECT_TRUE(AirTerminalSingleDuctInletSideMixer(model).optionalCast<StraightComponent>());
  // The inlet side mixer is a straight component and adds nothing here, despite its name, so the
  // three dual duct terminals make up the whole count.
  EXPECT_EQ(model.getModelObjects<Mixer>().size(), 3U);
}

// A copy of equipment on a loop joins no loop.
TEST(CatalogueCopies, connectNothing) {
  Model model;
  PlantLoop plant(model);
  ChillerElectricEIR chiller(model);
  ASSERT_TRUE(plant.addSupplyBranchForComponent(chiller));
  BoilerHotWater boiler(model);
  ASSERT_TRUE(plant.addSupplyBranchForComponent(boiler));
  // The handles are kept as the base type, so one loop serves both; copying through them is what a
  // caller does who doesn't know the kind of equipment.
  for (const auto& original : std::vector<HVACComponent>{chiller, boiler}) {
    const auto copy = original.clone(model).cast<HVACComponent>();
    EXPECT_FALSE(copy.loop()) << original.nameString();
    // Checked after the copy, as copying must not take the original off its loop either.
    EXPECT_EQ(original.loop(), plant.cast<Loop>()) << original.nameString();
  }
}

// A collector's performance object is its own: made with it, copied with
// it, removed with it, never shared with another collector.
TEST(CatalogueSolarCollectors, ownTheirPerformanceObjects) {
  Model model;
  SolarCollectorFlatPlateWater flatPlate(model);
  // Fetched without being set, since the collector's constructor has already made it.
  const auto performance = flatPlate.solarCollectorPerformance();
  EXPECT_EQ(performance.grossArea(), 2.05);
  // The engine reads no default for the rating values, so a new object holds them.
  EXPECT_FALSE(performance.isGrossAreaDefaulted());

  Model scratch;
  SolarCollectorFlatPlateWater first(scratch);
  SolarCollectorIntegralCollectorStorage storage(scratch);
  const auto firstPerformance = first.solarCollectorPerformance();
  // The performance object cannot leave while its collector stays.
  auto kept = firstPerformance;
  EXPECT_TRUE(kept.remove().empty());
  EXPECT_TRUE(firstPerformance.getImpl()->workspace());

  const auto copy = first.clone(scratch).cast<SolarCollectorFlatPlateWater>();
  // The copy has a performance object of its own, and the original keeps the one it had.
  EXPECT_NE(copy.solarCollectorPerformance(), firstPerformance);
  EXPECT_EQ(first.solarCollectorPerformance(), firstPerformance);
  Model other;
  const auto foreign = first.clone(other).cast<SolarCollectorFlatPlateWater>();
  EXPECT_EQ(foreign.solarCollectorPerformance().model(), other);

  // A free performance object is taken as it is; one another collector uses is copied.
  SolarCollectorPerformanceFlatPlate free(scratch);
  EXPECT_TRUE(free.setGrossArea(3.0));
  EXPECT_TRUE(first.setSolarCollectorPerformance(free));
  // The very object was taken, not a copy of it, because no collector was using it. The one it
  // replaced has no user left and is gone from the model.
  EXPECT_EQ(first.solarCollectorPerformance(), free);
  EXPECT_FALSE(firstPerformance.getImpl()->workspace());
  // The copy is const, so the cast supplies a handle the setter can be called on. The call
  // succeeds, but as the first collector uses this object, the copy receives a duplicate.
  EXPECT_TRUE(copy.cast<SolarCollectorFlatPlateWater>().setSolarCollectorPerformance(free));
  auto copied = copy.solarCollectorPerformance();
  EXPECT_NE(copied, free);
  // The value shows that the duplicate took over what was set and did not start from the default
  // area.
  EXPECT_EQ(copied.grossArea(), 3.0);
  EXPECT_EQ(first.solarCollectorPerformance(), free);

  // Another model's performance object is refused.
  SolarCollectorPerformanceFlatPlate stranger(other);
  EXPECT_FALSE(first.setSolarCollectorPerformance(stranger));
  EXPECT_EQ(first.solarCollectorPerformance(), free);

  // Removing a collector takes its performance object along, and only its own.
  auto leaving = first;
  // A result that is not empty lists what was removed. The collector's own performance object is
  // gone, while the duplicate held by the other collector stays.
  EXPECT_FALSE(leaving.remove().empty());
  EXPECT_FALSE(free.getImpl()->workspace());
  EXPECT_TRUE(copied.getImpl()->workspace());
  const auto storagePerformance = storage.solarCollectorPerformance();
  // Resetting can't leave the collector without a performance object, so it makes a default one
  // and drops the old.
  storage.resetSolarCollectorPerformance();
  EXPECT_NE(storage.solarCollectorPerformance(), storagePerformance);
  EXPECT_FALSE(storagePerformance.getImpl()->workspace());
  EXPECT_EQ(storage.solarCollectorPerformance().numberofCovers(), 2);
}

// A file whose collector names no performance object (or one that is gone)
// loads with a default one, and says so.
TEST(CatalogueSolarCollectors, aLoadedCollectorWithoutPerformanceGetsOne) {
  Model model;
  SolarCollectorFlatPlateWater collector(model);
  collector.setName("Roof Collector");
  std::string text = toVtmText(model);
  const std::string performanceHandle = toString(collector.solarCollectorPerformance().handle());
  // The field's comment is part of the search because the handle also stands in the performance
  // object itself. Only the place where the collector names it may be emptied.
  const auto at = text.find(performanceHandle + ", !- SolarCollectorPerformance Name");
  ASSERT_NE(at, std::string::npos) << text;
  // Just the handle is cut out; the comma and the comment stay, so the field is still there but
  // empty.
  text.replace(at, performanceHandle.size(), "");
  std::istringstream stream(text);
  vtversion::VersionTranslator translator;
  const auto loaded = translator.loadModel(stream);
  ASSERT_TRUE(loaded);
  bool named = false;
  for (const auto& warning : translator.warnings()) {
    // The name given above is searched for, not the full wording, so a user can tell which
    // collector was changed.
    named = named || warning.logMessage().find("Roof Collector") != std::string::npos;
  }
  EXPECT_TRUE(named);
  const auto collectors = loaded->getConcreteModelObjects<SolarCollectorFlatPlateWater>();
  ASSERT_EQ(collectors.size(), 1U);
  // The load filled in the same default as the constructor, and not an object with an empty area.
  EXPECT_EQ(collectors.front().solarCollectorPerformance().grossArea(), 2.05);
}

TEST(CatalogueLookupTables, holdPointsOfTheirOwnDimension) {
  Model model;
  TableMultiVariableLookup table(model, 2);
  EXPECT_EQ(table.numberofIndependentVariables(), 2);
  // The number of coordinates must equal the number of variables, so both one too few and one too
  // many are refused.
  EXPECT_FALSE(table.addPoint({1.0}, 0.5));
  EXPECT_FALSE(table.addPoint({1.0, 2.0, 3.0}, 0.5));
  EXPECT_TRUE(table.addPoint({1.0, 2.0}, 0.5));
  EXPECT_TRUE(table.addPoint({1.0, 3.0}, 0.75));
  // A point at known coordinates takes the new output.
  EXPECT_TRUE(table.addPoint({1.0, 2.0}, 0.6));
  auto points = table.points();
  // Three calls were accepted, but the last one repeated known coordinates, so two points remain
  // and the first now reads 0.6 instead of 0.5.
  ASSERT_EQ(points.size(), 2U);
  EXPECT_EQ(points[0].x, (std::vector<double>{1.0, 2.0}));
  EXPECT_EQ(points[0].output, 0.6);
  EXPECT_EQ(points[1].output, 0.75);

  // The count of variables is fixed while points are held.
  EXPECT_FALSE(table.setNumberofIndependentVariables(3));
  EXPECT_TRUE(table.setNumberofIndependentVariables(2));
  table.removeAllPoints();
  EXPECT_TRUE(table.setNumberofIndependentVariables(3));
  // Refused although no points are held, so this is the limit of the field. The constructor cannot
  // answer false, so it throws for a number it can't use.
  EXPECT_FALSE(table.setNumberofIndependentVariables(6));
  EXPECT_THROW(TableMultiVariableLookup(model, 0), Exception);

  // A table is a curve: a component names it, and it survives a save.
  EXPECT_TRUE(table.addPoint({0.0, 1.0, 2.0}, 1.5));
  FanSystemModel fan(model);
  EXPECT_TRUE(fan.setElectricPowerFunctionofFlowFractionCurve(table));
  // Saving and loading must bring back the point with its three coordinates, and also the fan's
  // link to the table.
  const Model reloaded = test::reloaded(model);
  const auto tables = reloaded.getConcreteModelObjects<TableMultiVariableLookup>();
  ASSERT_EQ(tables.size(), 1U);
  ASSERT_EQ(tables.front().points().size(), 1U);
  EXPECT_EQ(tables.front().points().front().x, (std::vector<double>{0.0, 1.0, 2.0}));
  EXPECT_EQ(reloaded.getConcreteModelObjects<FanSystemModel>().front().electricPowerFunctionofFlowFractionCurve(),
            tables.front().cast<Curve>());
}

// Every schedule field of a set-point or availability manager names its use,
// so its setter checks what a schedule holds.
TEST(CatalogueControls, everyManagerScheduleFieldNamesItsUse) {
  const auto& registry = ScheduleTypeRegistrySingleton::instance();
  // Counts the fields looked at, so that a pass can be told from a loop that found nothing.
  unsigned fields = 0;
  for (const auto& object : IddFactory::instance().getFile(IddFileType::Vantora).objects()) {
    const auto& classes = object.modelClasses();
    // Types of neither class are skipped; the model classes in the schema decide, not the type's
    // name.
    if (std::find(classes.begin(), classes.end(), "SetpointManager") == classes.end()
        && std::find(classes.begin(), classes.end(), "AvailabilityManager") == classes.end()) {
      continue;
    }
    for (unsigned i = 0; i < object.numFields(); ++i) {
      const auto field = object.getField(i);
      const auto& lists = field->objectLists();
      // A field is known as a schedule field by the list it draws its names from. The registry is
      // keyed by type and field index, so a field inserted into the schema shifts the entries that
      // follow it.
      if (std::find(lists.begin(), lists.end(), "ScheduleNames") != lists.end()) {
        ++fields;
        EXPECT_TRUE(registry.findScheduleType(object.type(), i)) << object.name() << " '" << field->name() << "'";
      }
    }
  }
  // If the class or list names changed, the loop would find no fields and pass without testing
  // anything; this bound catches that.
  EXPECT_GE(fields, 15U);
}

namespace {

// Makes a schedule whose limits state what its values mean, which is what the managers' setters
// check. The limits and the schedule stay in the model after the local handles are gone.
ScheduleConstant limitedSchedule(const Model& model, const std::string& unitType) {
  ScheduleTypeLimits limits(model);
  EXPECT_TRUE(limits.setUnitType(unitType));
  // For availability the unit alone is not enough here: the range from 0 to 1 and the discrete
  // type are set as well, so the schedule fits an on or off use.
  if (unitType == "Availability") {
    EXPECT_TRUE(limits.setLowerLimitValue(0.0) && limits.setUpperLimitValue(1.0) && limits.setNumericType("Discrete"));
  }
  ScheduleConstant schedule(model);
  EXPECT_TRUE(schedule.setScheduleTypeLimits(limits));
  return schedule;
}

}  // namespace

TEST(CatalogueControls, managerSchedulesKeepToTheirUse) {
  Model model;
  const auto temperature = limitedSchedule(model, "Temperature");
  const auto availability = limitedSchedule(model, "Availability");
  const auto humidity = limitedSchedule(model, "Dimensionless");

  AvailabilityManagerScheduled scheduled(model);
  // The schedule is well formed, but it holds temperatures where the manager needs availability.
  EXPECT_FALSE(scheduled.setSchedule(temperature));
  EXPECT_TRUE(scheduled.setSchedule(availability));
  AvailabilityManagerNightVentilation ventilation(model);
  // One manager has fields of different uses, so the schedule refused here for the temperature
  // would suit another of its fields. The check belongs to the field and not to the manager.
  EXPECT_FALSE(ventilation.setVentilationTemperatureSchedule(availability));
  EXPECT_TRUE(ventilation.setVentilationTemperatureSchedule(temperature));
  EXPECT_FALSE(ventilation.setFanSchedule(temperature));
  // A schedule without limits gets those of the use.
  ScheduleConstant bare(model);
  EXPECT_TRUE(ventilation.setApplicabilitySchedule(bare));
  // The limits were put on the schedule itself, so they show through the handle made before the
  // call. The ASSERT guards the dereference that follows.
  ASSERT_TRUE(bare.scheduleTypeLimits());
  EXPECT_EQ(bare.scheduleTypeLimits()->unitType(), "Availability");

  // The scheduled set-point manager's schedule follows its control variable.
  SetpointManagerScheduled temperatureManager(model, temperature);
  // The first constructor takes no variable, and the manager it makes controls temperature; the
  // dimensionless schedule is refused and the old one kept.
  EXPECT_FALSE(temperatureManager.setSchedule(humidity));
  EXPECT_EQ(temperatureManager.schedule(), temperature.cast<Schedule>());
  // With the humidity ratio as its variable the manager accepts the schedule the other one
  // refused, and refuses the temperatures.
  SetpointManagerScheduled humidityManager(model, "HumidityRatio", humidity);
  EXPECT_FALSE(humidityManager.setSchedule(temperature));
  ScheduleConstant unlimited(model);
  EXPECT_TRUE(humidityManager.setSchedule(unlimited));
  // Unlike the ventilation manager's schedule above, this one is accepted but stays without
  // limits, so a caller can't count on them being filled in.
  EXPECT_FALSE(unlimited.scheduleTypeLimits());
  SetpointManagerScheduledDualSetpoint dual(model);
  EXPECT_FALSE(dual.setHighSetpointSchedule(availability));
  EXPECT_TRUE(dual.setLowSetpointSchedule(temperature));
}
