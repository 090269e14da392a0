#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/simulation/ConvergenceLimits.hpp>
#include <roriruveru/model/simulation/HeatBalanceAlgorithm.hpp>
#include <roriruveru/model/simulation/InsideSurfaceConvectionAlgorithm.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/simulation/OutsideSurfaceConvectionAlgorithm.hpp>
#include <roriruveru/model/simulation/ProgramControl.hpp>
#include <roriruveru/model/simulation/RadianceParameters.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>
#include <roriruveru/model/simulation/ShadowCalculation.hpp>
#include <roriruveru/model/simulation/AutosizedField.hpp>
#include <roriruveru/model/simulation/SimulationControl.hpp>
#include <roriruveru/model/simulation/SizingParameters.hpp>
#include <roriruveru/model/simulation/Timestep.hpp>
#include <roriruveru/model/simulation/ZoneAirContaminantBalance.hpp>
#include <roriruveru/model/simulation/ZoneAirHeatBalanceAlgorithm.hpp>
#include <roriruveru/model/simulation/ZoneCapacitanceMultiplier.hpp>

#include "sdk/model/ModelTestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace vantora;
using namespace vantora::model;

namespace {

template <typename T>
std::size_t countOf(const Model& model) {
  return model.getObjectsByType(T::iddObjectType()).size();
}

TEST(SimulationSettings, UniqueObjectsAreMadeOnceWithTheSchemaDefaults) {
  const Model model;
  const auto control = model.getUniqueModelObject<SimulationControl>();
  EXPECT_EQ(control, model.getUniqueModelObject<SimulationControl>());
  EXPECT_EQ(countOf<SimulationControl>(model), 1u);
  EXPECT_FALSE(control.doZoneSizingCalculation());
  EXPECT_TRUE(control.isDoZoneSizingCalculationDefaulted());
  EXPECT_TRUE(control.runSimulationforWeatherFileRunPeriods());
  EXPECT_EQ(control.maximumNumberofWarmupDays(), 25);
  EXPECT_EQ(control.minimumNumberofWarmupDays(), 6);
  EXPECT_DOUBLE_EQ(control.loadsConvergenceToleranceValue(), 0.04);
  EXPECT_DOUBLE_EQ(control.temperatureConvergenceToleranceValue(), 0.4);
  EXPECT_EQ(control.solarDistribution(), "FullExterior");
  EXPECT_EQ(control.maximumNumberofHVACSizingSimulationPasses(), 1);

  const auto sizing = model.getUniqueModelObject<SizingParameters>();
  EXPECT_DOUBLE_EQ(sizing.heatingSizingFactor(), 1.0);
  EXPECT_DOUBLE_EQ(sizing.coolingSizingFactor(), 1.0);
  EXPECT_FALSE(sizing.timestepsinAveragingWindow());

  EXPECT_EQ(model.getUniqueModelObject<Timestep>().numberOfTimestepsPerHour(), 6);
  EXPECT_FALSE(model.getUniqueModelObject<ProgramControl>().numberofThreadsAllowed());

  const auto limits = model.getUniqueModelObject<ConvergenceLimits>();
  EXPECT_EQ(limits.maximumHVACIterations(), 20);
  EXPECT_EQ(limits.minimumPlantIterations(), 2);
  EXPECT_EQ(limits.maximumPlantIterations(), 8);
  EXPECT_FALSE(limits.minimumSystemTimestep());

  const auto shadow = model.getUniqueModelObject<ShadowCalculation>();
  EXPECT_EQ(shadow.shadingCalculationUpdateFrequency(), 20);
  EXPECT_EQ(shadow.maximumFiguresInShadowOverlapCalculations(), 15000);
  EXPECT_EQ(shadow.polygonClippingAlgorithm(), "SutherlandHodgman");
  EXPECT_EQ(shadow.skyDiffuseModelingAlgorithm(), "SimpleSkyDiffuseModeling");

  const auto heatBalance = model.getUniqueModelObject<HeatBalanceAlgorithm>();
  EXPECT_EQ(heatBalance.algorithm(), "ConductionTransferFunction");
  EXPECT_DOUBLE_EQ(heatBalance.surfaceTemperatureUpperLimit(), 200);
  EXPECT_DOUBLE_EQ(heatBalance.minimumSurfaceConvectionHeatTransferCoefficientValue(), 0.1);
  EXPECT_DOUBLE_EQ(heatBalance.maximumSurfaceConvectionHeatTransferCoefficientValue(), 1000);

  EXPECT_EQ(model.getUniqueModelObject<InsideSurfaceConvectionAlgorithm>().algorithm(), "TARP");
  EXPECT_EQ(model.getUniqueModelObject<OutsideSurfaceConvectionAlgorithm>().algorithm(), "DOE-2");
  EXPECT_EQ(model.getUniqueModelObject<ZoneAirHeatBalanceAlgorithm>().algorithm(), "ThirdOrderBackwardDifference");
  EXPECT_FALSE(model.getUniqueModelObject<ZoneAirContaminantBalance>().carbonDioxideConcentration());
  EXPECT_DOUBLE_EQ(model.getUniqueModelObject<ZoneCapacitanceMultiplierResearchSpecial>().humidityCapacityMultiplier(),
                   1.0);
}

// The sizing runs a model needs, as the simulation control's switches left
// at their defaults answer them.
struct SizingNeed
{
  std::string what;
  std::function<void(Model&)> build;
  bool zone;
  bool system;
  bool plant;
};

class SizingRunsLeftAtTheirDefaults : public ::testing::TestWithParam<SizingNeed>
{
};

ThermalZone zoneOf(Model& model) {
  ThermalZone zone(model);
  return zone;
}

TEST_P(SizingRunsLeftAtTheirDefaults, AreOnWhereTheModelAutosizesWhatTheySize) {
  Model model;
  GetParam().build(model);
  const auto control = model.getUniqueModelObject<SimulationControl>();
  EXPECT_EQ(control.doZoneSizingCalculation(), GetParam().zone);
  EXPECT_EQ(control.doSystemSizingCalculation(), GetParam().system);
  EXPECT_EQ(control.doPlantSizingCalculation(), GetParam().plant);
  EXPECT_TRUE(control.isDoZoneSizingCalculationDefaulted());
  EXPECT_TRUE(control.isDoSystemSizingCalculationDefaulted());
  EXPECT_TRUE(control.isDoPlantSizingCalculationDefaulted());
}

INSTANTIATE_TEST_SUITE_P(
  SimulationSettings, SizingRunsLeftAtTheirDefaults,
  ::testing::Values(
    SizingNeed{"zones without equipment", [](Model& m) { zoneOf(m); }, false, false, false},
    SizingNeed{"two zones each with a packaged rooftop unit",
               [](Model& m) {
                 for (int i = 0; i < 2; ++i) {
                   auto zone = zoneOf(m);
                   addSystemType3(m).multiAddBranchForZone(zone);
                 }
               },
               true, true, false},
    // An air loop's own sizing works from the zones'.
    SizingNeed{"an air loop serving no zone", [](Model& m) { addSystemType9(m); }, true, true, false},
    SizingNeed{"an autosized baseboard in a zone",
               [](Model& m) {
                 auto zone = zoneOf(m);
                 ZoneHVACBaseboardConvectiveElectric(m).addToThermalZone(zone);
               },
               true, false, false},
    SizingNeed{"a baseboard sized by hand",
               [](Model& m) {
                 auto zone = zoneOf(m);
                 ZoneHVACBaseboardConvectiveElectric baseboard(m);
                 baseboard.setHeatingDesignCapacity(1500.0);
                 baseboard.addToThermalZone(zone);
               },
               false, false, false},
    // Sized by floor area, its autosized capacity is never read.
    SizingNeed{"a baseboard sized by floor area",
               [](Model& m) {
                 auto zone = zoneOf(m);
                 ZoneHVACBaseboardConvectiveElectric baseboard(m);
                 baseboard.setHeatingDesignCapacityMethod("CapacityPerFloorArea");
                 baseboard.addToThermalZone(zone);
               },
               false, false, false},
    SizingNeed{"ideal loads without limits",
               [](Model& m) {
                 auto zone = zoneOf(m);
                 ZoneHVACIdealLoadsAirSystem ideal(m);
                 ideal.autosizeMaximumHeatingAirFlowRate();
                 ideal.autosizeMaximumCoolingAirFlowRate();
                 ideal.addToThermalZone(zone);
               },
               false, false, false},
    SizingNeed{"ideal loads limiting their heating flow",
               [](Model& m) {
                 auto zone = zoneOf(m);
                 ZoneHVACIdealLoadsAirSystem ideal(m);
                 ideal.setHeatingLimit("LimitFlowRate");
                 ideal.autosizeMaximumHeatingAirFlowRate();
                 ideal.addToThermalZone(zone);
               },
               true, false, false},
    // Its coil is sized with the zone's air, not with the loop it draws on.
    SizingNeed{"an autosized water baseboard on a loop sized by hand",
               [](Model& m) {
                 auto zone = zoneOf(m);
                 ZoneHVACBaseboardConvectiveWater baseboard(m);
                 baseboard.addToThermalZone(zone);
                 PlantLoop loop(m);
                 loop.setMaximumLoopFlowRate(0.01);
                 loop.addDemandBranchForComponent(baseboard.heatingCoil().cast<HVACComponent>());
               },
               true, false, false},
    SizingNeed{"a service hot water loop", [](Model& m) { addSHWLoop(m); }, false, false, true},
    SizingNeed{"a chilled-water VAV with reheat on a zone",
               [](Model& m) {
                 auto zone = zoneOf(m);
                 addSystemType7(m).multiAddBranchForZone(zone);
               },
               true, true, true}),
  [](const ::testing::TestParamInfo<SizingNeed>& info) { return test::caseName(info.param.what); });

TEST(SimulationSettings, ASizingRunSetIsKeptAsSetAndResetFollowsTheModelAgain) {
  Model model;
  auto control = model.getUniqueModelObject<SimulationControl>();
  EXPECT_FALSE(control.doSystemSizingCalculation());
  // Added after the control: the default follows the model as it is now.
  auto zone = zoneOf(model);
  addSystemType3(model).multiAddBranchForZone(zone);
  EXPECT_TRUE(control.doSystemSizingCalculation());

  control.setDoSystemSizingCalculationNoFail(false);
  EXPECT_FALSE(control.doSystemSizingCalculation());
  EXPECT_FALSE(control.isDoSystemSizingCalculationDefaulted());
  EXPECT_TRUE(control.doZoneSizingCalculation());
  control.setDoPlantSizingCalculationNoFail(true);
  EXPECT_TRUE(control.doPlantSizingCalculation());

  control.resetDoSystemSizingCalculation();
  control.resetDoPlantSizingCalculation();
  EXPECT_TRUE(control.doSystemSizingCalculation());
  EXPECT_FALSE(control.doPlantSizingCalculation());
}

// Zone sizing left at its default is on whenever system sizing is, however
// that was asked for: the engine sizes systems from the zones' own. Set by
// hand, it stays as set.
struct ZoneSizingBySystemSizing
{
  std::string what;
  std::function<void(Model&)> build;
  std::optional<bool> system;  // empty: left at its default
  std::optional<bool> zone;
  bool zoneOn;
  bool systemOn;
};

class ZoneSizingFollowsSystemSizing : public ::testing::TestWithParam<ZoneSizingBySystemSizing>
{
};

TEST_P(ZoneSizingFollowsSystemSizing, WhereZoneSizingIsLeftAtItsDefault) {
  const auto& c = GetParam();
  Model model;
  c.build(model);
  auto control = model.getUniqueModelObject<SimulationControl>();
  if (c.system) {
    control.setDoSystemSizingCalculationNoFail(*c.system);
  }
  if (c.zone) {
    control.setDoZoneSizingCalculationNoFail(*c.zone);
  }
  EXPECT_EQ(control.doZoneSizingCalculation(), c.zoneOn);
  EXPECT_EQ(control.doSystemSizingCalculation(), c.systemOn);
  EXPECT_EQ(control.isDoZoneSizingCalculationDefaulted(), !c.zone);
}

namespace {

  void zonesOnly(Model& model) {
    zoneOf(model);
    zoneOf(model);
  }

  void rooftopUnit(Model& model) {
    auto zone = zoneOf(model);
    addSystemType3(model).multiAddBranchForZone(zone);
  }

}  // namespace

INSTANTIATE_TEST_SUITE_P(
  SimulationSettings, ZoneSizingFollowsSystemSizing,
  ::testing::Values(
    ZoneSizingBySystemSizing{"system sizing set on, nothing autosized", zonesOnly, true, std::nullopt, true, true},
    ZoneSizingBySystemSizing{"system sizing set on, a rooftop unit", rooftopUnit, true, std::nullopt, true, true},
    ZoneSizingBySystemSizing{"system sizing by default, nothing autosized", zonesOnly, std::nullopt, std::nullopt,
                             false, false},
    ZoneSizingBySystemSizing{"system sizing by default, a rooftop unit", rooftopUnit, std::nullopt, std::nullopt,
                             true, true},
    ZoneSizingBySystemSizing{"system sizing set off, nothing autosized", zonesOnly, false, std::nullopt, false,
                             false},
    // The terminal is zone equipment: zone sizing stays on for it.
    ZoneSizingBySystemSizing{"system sizing set off, a rooftop unit", rooftopUnit, false, std::nullopt, true, false},
    ZoneSizingBySystemSizing{"zone sizing set off, system sizing set on", zonesOnly, true, false, false, true},
    ZoneSizingBySystemSizing{"zone sizing set off, system sizing by default on", rooftopUnit, std::nullopt, false,
                             false, true},
    ZoneSizingBySystemSizing{"zone sizing set on, nothing autosized", zonesOnly, std::nullopt, true, true, false}),
  [](const ::testing::TestParamInfo<ZoneSizingBySystemSizing>& info) { return test::caseName(info.param.what); });

TEST(SimulationSettings, TheFieldANeededRunIsForIsNamed) {
  Model model;
  auto zone = zoneOf(model);
  ZoneHVACBaseboardConvectiveElectric baseboard(model);
  baseboard.setName("Baseboard");
  baseboard.addToThermalZone(zone);
  const auto field = model::detail::autosizedFieldNeeding(model, model::detail::SizingRun::Zone);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->object, baseboard);
  EXPECT_EQ(field->field, "Heating Design Capacity");
  EXPECT_FALSE(model::detail::autosizedFieldNeeding(model, model::detail::SizingRun::Plant));
}

TEST(SimulationSettings, ProgramControlConstructorNeverMakesASecond) {
  const Model model;
  const ProgramControl first(model);
  const ProgramControl second(model);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, model.getUniqueModelObject<ProgramControl>());
  EXPECT_EQ(countOf<ProgramControl>(model), 1u);
}

// A setter given a value outside the schema's limits or a text that is no key.
struct RefusedSetting
{
  std::string what;
  std::function<bool(const Model&)> set;
  std::function<std::string(const Model&)> held;
};

class RefusedSettings : public ::testing::TestWithParam<RefusedSetting>
{
};

TEST_P(RefusedSettings, LeaveTheValueAndAnswerFalse) {
  const Model model;
  const auto& setting = GetParam();
  const std::string before = setting.held(model);
  EXPECT_FALSE(setting.set(model));
  EXPECT_EQ(setting.held(model), before);
}

template <typename T>
T unique(const Model& model) {
  return model.getUniqueModelObject<T>();
}

INSTANTIATE_TEST_SUITE_P(
  SimulationSettings, RefusedSettings,
  ::testing::Values(
    RefusedSetting{"timesteps per hour 0", [](const Model& m) { return unique<Timestep>(m).setNumberOfTimestepsPerHour(0); },
                   [](const Model& m) { return std::to_string(unique<Timestep>(m).numberOfTimestepsPerHour()); }},
    RefusedSetting{"timesteps per hour 61",
                   [](const Model& m) { return unique<Timestep>(m).setNumberOfTimestepsPerHour(61); },
                   [](const Model& m) { return std::to_string(unique<Timestep>(m).numberOfTimestepsPerHour()); }},
    RefusedSetting{"loads tolerance 0",
                   [](const Model& m) { return unique<SimulationControl>(m).setLoadsConvergenceToleranceValue(0); },
                   [](const Model& m) {
                     return std::to_string(unique<SimulationControl>(m).loadsConvergenceToleranceValue());
                   }},
    RefusedSetting{"temperature tolerance 0.6",
                   [](const Model& m) { return unique<SimulationControl>(m).setTemperatureConvergenceToleranceValue(0.6); },
                   [](const Model& m) {
                     return std::to_string(unique<SimulationControl>(m).temperatureConvergenceToleranceValue());
                   }},
    RefusedSetting{"warmup days 0", [](const Model& m) { return unique<SimulationControl>(m).setMaximumNumberofWarmupDays(0); },
                   [](const Model& m) { return std::to_string(unique<SimulationControl>(m).maximumNumberofWarmupDays()); }},
    RefusedSetting{"solar distribution", [](const Model& m) { return unique<SimulationControl>(m).setSolarDistribution("Sideways"); },
                   [](const Model& m) { return unique<SimulationControl>(m).solarDistribution(); }},
    RefusedSetting{"empty solar distribution", [](const Model& m) { return unique<SimulationControl>(m).setSolarDistribution(""); },
                   [](const Model& m) { return unique<SimulationControl>(m).solarDistribution(); }},
    RefusedSetting{"heating sizing factor 0", [](const Model& m) { return unique<SizingParameters>(m).setHeatingSizingFactor(0); },
                   [](const Model& m) { return std::to_string(unique<SizingParameters>(m).heatingSizingFactor()); }},
    RefusedSetting{"threads -1", [](const Model& m) { return unique<ProgramControl>(m).setNumberofThreadsAllowed(-1); },
                   [](const Model& m) { return std::to_string(unique<ProgramControl>(m).numberofThreadsAllowed().value_or(-99)); }},
    RefusedSetting{"plant iterations 1", [](const Model& m) { return unique<ConvergenceLimits>(m).setMaximumPlantIterations(1); },
                   [](const Model& m) { return std::to_string(unique<ConvergenceLimits>(m).maximumPlantIterations()); }},
    RefusedSetting{"system timestep 61", [](const Model& m) { return unique<ConvergenceLimits>(m).setMinimumSystemTimestep(61); },
                   [](const Model& m) { return std::to_string(unique<ConvergenceLimits>(m).minimumSystemTimestep().value_or(-99)); }},
    RefusedSetting{"shadow figures 100",
                   [](const Model& m) { return unique<ShadowCalculation>(m).setMaximumFiguresInShadowOverlapCalculations(100); },
                   [](const Model& m) {
                     return std::to_string(unique<ShadowCalculation>(m).maximumFiguresInShadowOverlapCalculations());
                   }},
    RefusedSetting{"clipping algorithm", [](const Model& m) { return unique<ShadowCalculation>(m).setPolygonClippingAlgorithm("Scissors"); },
                   [](const Model& m) { return unique<ShadowCalculation>(m).polygonClippingAlgorithm(); }},
    RefusedSetting{"surface temperature limit 150",
                   [](const Model& m) { return unique<HeatBalanceAlgorithm>(m).setSurfaceTemperatureUpperLimit(150); },
                   [](const Model& m) {
                     return std::to_string(unique<HeatBalanceAlgorithm>(m).surfaceTemperatureUpperLimit());
                   }},
    RefusedSetting{"heat balance algorithm", [](const Model& m) { return unique<HeatBalanceAlgorithm>(m).setAlgorithm("Guesswork"); },
                   [](const Model& m) { return unique<HeatBalanceAlgorithm>(m).algorithm(); }},
    RefusedSetting{"inside algorithm", [](const Model& m) { return unique<InsideSurfaceConvectionAlgorithm>(m).setAlgorithm("DOE-2"); },
                   [](const Model& m) { return unique<InsideSurfaceConvectionAlgorithm>(m).algorithm(); }},
    RefusedSetting{"outside algorithm", [](const Model& m) { return unique<OutsideSurfaceConvectionAlgorithm>(m).setAlgorithm("CeilingDiffuser"); },
                   [](const Model& m) { return unique<OutsideSurfaceConvectionAlgorithm>(m).algorithm(); }},
    RefusedSetting{"zone air algorithm", [](const Model& m) { return unique<ZoneAirHeatBalanceAlgorithm>(m).setAlgorithm("Fast"); },
                   [](const Model& m) { return unique<ZoneAirHeatBalanceAlgorithm>(m).algorithm(); }},
    RefusedSetting{"capacity multiplier 0",
                   [](const Model& m) { return unique<ZoneCapacitanceMultiplierResearchSpecial>(m).setTemperatureCapacityMultiplier(0); },
                   [](const Model& m) {
                     return std::to_string(unique<ZoneCapacitanceMultiplierResearchSpecial>(m).temperatureCapacityMultiplier());
                   }},
    RefusedSetting{"sky resolution", [](const Model& m) { return unique<RadianceParameters>(m).setSkyDiscretizationResolution("100"); },
                   [](const Model& m) { return unique<RadianceParameters>(m).skyDiscretizationResolution(); }},
    RefusedSetting{"ambient divisions 0", [](const Model& m) { return unique<RadianceParameters>(m).setAmbientDivisionsVMX(0); },
                   [](const Model& m) { return std::to_string(unique<RadianceParameters>(m).ambientDivisionsVMX()); }}),
  [](const ::testing::TestParamInfo<RefusedSetting>& info) { return test::caseName(info.param.what); });

TEST(SimulationSettings, ChoiceListsAreTheSchemaKeysInOrder) {
  EXPECT_EQ(SimulationControl::validSolarDistributionValues(),
            (std::vector<std::string>{"MinimalShadowing", "FullExterior", "FullInteriorAndExterior",
                                      "FullExteriorWithReflections", "FullInteriorAndExteriorWithReflections"}));
  EXPECT_EQ(ZoneAirHeatBalanceAlgorithm::validAlgorithmValues(),
            (std::vector<std::string>{"ThirdOrderBackwardDifference", "AnalyticalSolution", "EulerMethod"}));
  EXPECT_EQ(HeatBalanceAlgorithm::algorithmValues().front(), "ConductionTransferFunction");
  EXPECT_EQ(InsideSurfaceConvectionAlgorithm::validAlgorithmValues().size(), 5u);
  EXPECT_EQ(OutsideSurfaceConvectionAlgorithm::validAlgorithmValues().size(), 5u);
  EXPECT_EQ(ShadowCalculation::validSkyDiffuseModelingAlgorithmValues().size(), 2u);
  EXPECT_EQ(ShadowCalculation::validPolygonClippingAlgorithmValues().size(), 3u);
  EXPECT_EQ(RadianceParameters::skyDiscretizationResolutionValues(), (std::vector<std::string>{"146", "578", "2306"}));
}

TEST(SimulationSettings, AlgorithmChoicesIgnoreLetterCaseAndResetToTheDefault) {
  const Model model;
  auto outside = model.getUniqueModelObject<OutsideSurfaceConvectionAlgorithm>();
  EXPECT_TRUE(outside.setAlgorithm("mowitt"));
  EXPECT_EQ(outside.algorithm(), "MoWiTT");
  outside.resetAlgorithm();
  EXPECT_TRUE(outside.isAlgorithmDefaulted());
  EXPECT_EQ(outside.algorithm(), "DOE-2");
}

TEST(SimulationSettings, RadiancePresetsAreRecognisedAndApplied) {
  const Model model;
  auto radiance = model.getUniqueModelObject<RadianceParameters>();
  // The schema's defaults are the coarse preset.
  EXPECT_TRUE(radiance.isCoarseSettings());
  EXPECT_FALSE(radiance.isFineSettings());

  radiance.applyFineSettings();
  EXPECT_TRUE(radiance.isFineSettings());
  EXPECT_FALSE(radiance.isCoarseSettings());
  EXPECT_EQ(radiance.skyDiscretizationResolution(), "578");
  EXPECT_DOUBLE_EQ(radiance.limitWeightVMX(), 1e-7);

  radiance.applyCoarseSettings();
  EXPECT_TRUE(radiance.isCoarseSettings());
  EXPECT_EQ(radiance.ambientDivisionsVMX(), 4050);

  // A custom value is neither preset; the same value written as "1.0" still is.
  EXPECT_TRUE(radiance.setAmbientBouncesVMX(7));
  EXPECT_FALSE(radiance.isCoarseSettings());
  EXPECT_FALSE(radiance.isFineSettings());
  radiance.resetAmbientBouncesVMX();
  EXPECT_TRUE(radiance.setDirectJitter(1));
  EXPECT_TRUE(radiance.isCoarseSettings());
}

TEST(SimulationSettings, OutdoorCarbonDioxideScheduleHasItsUse) {
  const auto use = ScheduleTypeRegistrySingleton::instance().findScheduleType("ZoneAirContaminantBalance",
                                                                              "Outdoor Carbon Dioxide");
  ASSERT_TRUE(use);
  EXPECT_EQ(use->scheduleRelationshipName, "outdoorCarbonDioxideSchedule");

  const Model model;
  auto balance = model.getUniqueModelObject<ZoneAirContaminantBalance>();
  ScheduleConstant schedule(model);
  EXPECT_TRUE(balance.setOutdoorCarbonDioxideSchedule(schedule));
  ASSERT_TRUE(balance.outdoorCarbonDioxideSchedule());
  EXPECT_EQ(balance.outdoorCarbonDioxideSchedule()->handle(), schedule.handle());
  balance.resetOutdoorCarbonDioxideSchedule();
  EXPECT_FALSE(balance.outdoorCarbonDioxideSchedule());
}

}  // namespace
