#ifndef RORIRUVERU_MODEL_PLANTCOMPONENTS_HPP
#define RORIRUVERU_MODEL_PLANTCOMPONENTS_HPP

// Plant components that pass, store, collect or recover heat: the tempering
// valve, the plant load profile, ice and chilled-water storage, the solar
// collectors with their performance objects, the generators' heat recovery
// and the user-defined component. A solar collector owns its performance
// object: its constructor makes one, a copy brings its own, removal takes it.

#include <roriruveru/model/hvac/StraightComponent.hpp>
#include <roriruveru/model/hvac/WaterToWaterComponent.hpp>
#include <roriruveru/model/generated/TemperingValveAccessors.hpp>
#include <roriruveru/model/generated/LoadProfilePlantAccessors.hpp>
#include <roriruveru/model/generated/ThermalStorageIceDetailedAccessors.hpp>
#include <roriruveru/model/generated/ThermalStorageChilledWaterStratifiedAccessors.hpp>
#include <roriruveru/model/generated/SolarCollectorPerformanceFlatPlateAccessors.hpp>
#include <roriruveru/model/generated/SolarCollectorPerformanceIntegralCollectorStorageAccessors.hpp>
#include <roriruveru/model/generated/SolarCollectorFlatPlateWaterAccessors.hpp>
#include <roriruveru/model/generated/SolarCollectorIntegralCollectorStorageAccessors.hpp>
#include <roriruveru/model/generated/SolarCollectorPerformancePhotovoltaicThermalSimpleAccessors.hpp>
#include <roriruveru/model/generated/SolarCollectorFlatPlatePhotovoltaicThermalAccessors.hpp>
#include <roriruveru/model/generated/GeneratorMicroTurbineHeatRecoveryAccessors.hpp>
#include <roriruveru/model/generated/GeneratorFuelCellExhaustGasToWaterHeatExchangerAccessors.hpp>
#include <roriruveru/model/generated/PlantComponentUserDefinedAccessors.hpp>

namespace vantora::model {

class TemperingValve : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(TemperingValve, StraightComponent, VT_TemperingValve)
  VANTORA_GENERATED_ACCESSORS(TemperingValve)

 public:
  explicit TemperingValve(const Model& model);
};

class LoadProfilePlant : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(LoadProfilePlant, StraightComponent, VT_LoadProfile_Plant)
  VANTORA_GENERATED_ACCESSORS(LoadProfilePlant)

 public:
  explicit LoadProfilePlant(const Model& model);
};

class ThermalStorageIceDetailed : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ThermalStorageIceDetailed, StraightComponent, VT_ThermalStorage_Ice_Detailed)
  VANTORA_GENERATED_ACCESSORS(ThermalStorageIceDetailed)

 public:
  explicit ThermalStorageIceDetailed(const Model& model);
};

// The tank's use side is its supply side, its source side its demand side.
class ThermalStorageChilledWaterStratified : public WaterToWaterComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(ThermalStorageChilledWaterStratified, WaterToWaterComponent,
                               VT_ThermalStorage_ChilledWater_Stratified)
  VANTORA_GENERATED_ACCESSORS(ThermalStorageChilledWaterStratified)

 public:
  explicit ThermalStorageChilledWaterStratified(const Model& model);
};

class SolarCollectorPerformanceFlatPlate : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(SolarCollectorPerformanceFlatPlate, ModelObject,
                               VT_SolarCollectorPerformance_FlatPlate)
  VANTORA_GENERATED_ACCESSORS(SolarCollectorPerformanceFlatPlate)

 public:
  // A free performance object; a collector takes a copy of it.
  explicit SolarCollectorPerformanceFlatPlate(const Model& model);
};

class SolarCollectorPerformanceIntegralCollectorStorage : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(SolarCollectorPerformanceIntegralCollectorStorage, ModelObject,
                               VT_SolarCollectorPerformance_IntegralCollectorStorage)
  VANTORA_GENERATED_ACCESSORS(SolarCollectorPerformanceIntegralCollectorStorage)

 public:
  explicit SolarCollectorPerformanceIntegralCollectorStorage(const Model& model);
};

class SolarCollectorFlatPlateWater : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(SolarCollectorFlatPlateWater, StraightComponent, VT_SolarCollector_FlatPlate_Water)
  VANTORA_GENERATED_ACCESSORS(SolarCollectorFlatPlateWater)

 public:
  // With a performance object of its own at the default values.
  explicit SolarCollectorFlatPlateWater(const Model& model);

  SolarCollectorPerformanceFlatPlate solarCollectorPerformance() const;
  // The collector takes a copy of `performance` in place of its own; false,
  // with nothing changed, for a performance object of another model.
  bool setSolarCollectorPerformance(const SolarCollectorPerformanceFlatPlate& performance);
  // Back to a performance object at the default values.
  void resetSolarCollectorPerformance();
};

class SolarCollectorIntegralCollectorStorage : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(SolarCollectorIntegralCollectorStorage, StraightComponent,
                               VT_SolarCollector_IntegralCollectorStorage)
  VANTORA_GENERATED_ACCESSORS(SolarCollectorIntegralCollectorStorage)

 public:
  explicit SolarCollectorIntegralCollectorStorage(const Model& model);

  SolarCollectorPerformanceIntegralCollectorStorage solarCollectorPerformance() const;
  bool setSolarCollectorPerformance(const SolarCollectorPerformanceIntegralCollectorStorage& performance);
  void resetSolarCollectorPerformance();
};

class SolarCollectorPerformancePhotovoltaicThermalSimple : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(SolarCollectorPerformancePhotovoltaicThermalSimple, ModelObject,
                               VT_SolarCollectorPerformance_PhotovoltaicThermal_Simple)
  VANTORA_GENERATED_ACCESSORS(SolarCollectorPerformancePhotovoltaicThermalSimple)

 public:
  explicit SolarCollectorPerformancePhotovoltaicThermalSimple(const Model& model);
};

class SolarCollectorFlatPlatePhotovoltaicThermal : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(SolarCollectorFlatPlatePhotovoltaicThermal, StraightComponent,
                               VT_SolarCollector_FlatPlate_PhotovoltaicThermal)
  VANTORA_GENERATED_ACCESSORS(SolarCollectorFlatPlatePhotovoltaicThermal)

 public:
  // With a performance object of its own at the default values.
  explicit SolarCollectorFlatPlatePhotovoltaicThermal(const Model& model);

  SolarCollectorPerformancePhotovoltaicThermalSimple solarCollectorPerformance() const;
  // As the flat-plate water collector: a copy of `performance` replaces the own one.
  bool setSolarCollectorPerformance(const SolarCollectorPerformancePhotovoltaicThermalSimple& performance);
  void resetSolarCollectorPerformance();
};

class GeneratorMicroTurbineHeatRecovery : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(GeneratorMicroTurbineHeatRecovery, StraightComponent,
                               VT_Generator_MicroTurbine_HeatRecovery)
  VANTORA_GENERATED_ACCESSORS(GeneratorMicroTurbineHeatRecovery)

 public:
  explicit GeneratorMicroTurbineHeatRecovery(const Model& model);
};

class GeneratorFuelCellExhaustGasToWaterHeatExchanger : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(GeneratorFuelCellExhaustGasToWaterHeatExchanger, StraightComponent,
                               VT_Generator_FuelCell_ExhaustGasToWaterHeatExchanger)
  VANTORA_GENERATED_ACCESSORS(GeneratorFuelCellExhaustGasToWaterHeatExchanger)

 public:
  explicit GeneratorFuelCellExhaustGasToWaterHeatExchanger(const Model& model);
};

class PlantComponentUserDefined : public StraightComponent
{
  VANTORA_MODEL_CONCRETE_CLASS(PlantComponentUserDefined, StraightComponent, VT_PlantComponent_UserDefined)
  VANTORA_GENERATED_ACCESSORS(PlantComponentUserDefined)

 public:
  explicit PlantComponentUserDefined(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_PLANTCOMPONENTS_HPP
