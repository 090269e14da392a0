/*
 * Constructs plant components and keeps each solar collector tied to a performance object of its
 * own. Constructors store starting values by reading them through the getters and writing them
 * back through the setters. A collector's constructor also makes its performance object and points
 * to it; from then on the getter goes through requiredPerformance, while the setter and the reset
 * go through replacePerformance, which links the new object before it removes the old one. For one
 * collector type, all four must name the same pointer field.
 */
#include <roriruveru/model/hvac/PlantComponents.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/model/idd/VT_SolarCollector_FlatPlate_Water_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_SolarCollector_FlatPlate_PhotovoltaicThermal_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_SolarCollector_IntegralCollectorStorage_FieldEnums.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

namespace vantora::model {

namespace {

  // A collector's performance object is its own: a free one is taken as it
  // is, one that another object uses is copied, so no two collectors share
  // one and a removal never takes another collector's.
  template <typename Performance>
  bool replacePerformance(ModelObject& collector, unsigned field, const Performance& performance) {
    const auto collectorImpl = collector.getImpl();
    const auto performanceImpl = performance.getImpl();
    // The link is made by handle, so both objects have to be in one workspace. The collector's
    // workspace is tested for null first, because two objects without a workspace would otherwise
    // compare equal and pass.
    if (!collectorImpl->workspace() || performanceImpl->workspace() != collectorImpl->workspace()) {
      return false;
    }
    const auto old = collector.getModelObjectTarget<Performance>(field);
    // This test has to come before the one on sources: the collector's present object has the
    // collector itself as a source, so it would be cloned and then removed for nothing.
    if (old && *old == performance) {
      return true;
    }
    // If collector A is given the object of collector B, sources() holds B, so A gets a clone and
    // B keeps its object. An object fresh from a reset has no sources and is linked directly.
    const Performance own =
      performanceImpl->sources().empty() ? performance : performance.clone(collector.model()).template cast<Performance>();
    // Linking comes before the removal, so a refused pointer returns false with the old object
    // still in the model.
    if (!collector.setPointer(field, own.handle())) {
      return false;
    }
    if (old) {
      // `old` is const, so remove() is called on a non-const copy.
      auto leaving = *old;
      leaving.remove();
    }
    return true;
  }

  // The collectors' getters return by value and cannot answer "none", so a pointer that yields no
  // object of type Performance ends in an exception. For a collector named Roof, the message is
  // its type description followed by 'Roof' has no performance object.
  template <typename Performance>
  Performance requiredPerformance(const ModelObject& collector, unsigned field) {
    if (auto performance = collector.getModelObjectTarget<Performance>(field)) {
      return *performance;
    }
    throw Exception(collector.iddObjectType().valueDescription() + " '" + collector.nameString()
                    + "' has no performance object");
  }

  using FlatPlateFields = VT_SolarCollector_FlatPlate_WaterFields;
  using StorageFields = VT_SolarCollector_IntegralCollectorStorageFields;
  using PhotovoltaicThermalFields = VT_SolarCollector_FlatPlate_PhotovoltaicThermalFields;

}  // namespace

TemperingValve::TemperingValve(const Model& model) : StraightComponent(iddObjectType(), model) {}

LoadProfilePlant::LoadProfilePlant(const Model& model) : StraightComponent(iddObjectType(), model) {
  // The value the getter gives for the new object goes back in through the setter, and the
  // setter's result goes to requireStartingValues. The other constructors with starting values
  // work the same way.
  requireStartingValues(setPeakFlowRate(peakFlowRate()));
}

ThermalStorageIceDetailed::ThermalStorageIceDetailed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  requireStartingValues(setCapacity(capacity()));
}

ThermalStorageChilledWaterStratified::ThermalStorageChilledWaterStratified(const Model& model)
  : WaterToWaterComponent(iddObjectType(), model) {
  // The && stops at the first setter that returns false: if the volume is refused, height and
  // deadband are not tried, and requireStartingValues receives false.
  requireStartingValues(setTankVolume(tankVolume()) && setTankHeight(tankHeight())
                        && setDeadbandTemperatureDifference(deadbandTemperatureDifference()));
}

// The engine has no defaults for the values a collector's rating gives, so
// new objects hold them.
SolarCollectorPerformanceFlatPlate::SolarCollectorPerformanceFlatPlate(const Model& model)
  : ModelObject(iddObjectType(), model) {
  // Both a new flat-plate water collector and its reset make their performance object here, so a
  // change to these starting values reaches both.
  requireStartingValues(setGrossArea(grossArea()) && setTestFlowRate(testFlowRate())
                        && setTestCorrelationType(testCorrelationType())
                        && setCoefficient1ofEfficiencyEquation(coefficient1ofEfficiencyEquation())
                        && setCoefficient2ofEfficiencyEquation(coefficient2ofEfficiencyEquation()));
}

SolarCollectorPerformanceIntegralCollectorStorage::SolarCollectorPerformanceIntegralCollectorStorage(
  const Model& model)
  : ModelObject(iddObjectType(), model) {
  requireStartingValues(setGrossArea(grossArea()) && setCollectorWaterVolume(collectorWaterVolume()));
}

SolarCollectorFlatPlateWater::SolarCollectorFlatPlateWater(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  // The pointer is set directly, without replacePerformance, because a new collector has no
  // earlier object to remove.
  requireStartingValues(setPointerTo(FlatPlateFields::SolarCollectorPerformanceName,
                                     SolarCollectorPerformanceFlatPlate(model)));
}

SolarCollectorPerformanceFlatPlate SolarCollectorFlatPlateWater::solarCollectorPerformance() const {
  return requiredPerformance<SolarCollectorPerformanceFlatPlate>(*this,
                                                                 FlatPlateFields::SolarCollectorPerformanceName);
}

bool SolarCollectorFlatPlateWater::setSolarCollectorPerformance(const SolarCollectorPerformanceFlatPlate& performance) {
  // After a true result, ask solarCollectorPerformance() for the object in use. If `performance`
  // already had a user, the collector holds a clone, and later edits to the argument do not reach
  // it.
  return replacePerformance(*this, FlatPlateFields::SolarCollectorPerformanceName, performance);
}

void SolarCollectorFlatPlateWater::resetSolarCollectorPerformance() {
  // The fresh object has no user, so it is linked without a clone. The old one is then removed,
  // along with the values set on it.
  replacePerformance(*this, FlatPlateFields::SolarCollectorPerformanceName, SolarCollectorPerformanceFlatPlate(model()));
}

SolarCollectorIntegralCollectorStorage::SolarCollectorIntegralCollectorStorage(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  // This collector type keeps its link in IntegralCollectorStorageParametersName, not in a field
  // called SolarCollectorPerformanceName as the other two do.
  requireStartingValues(setPointerTo(StorageFields::IntegralCollectorStorageParametersName,
                                     SolarCollectorPerformanceIntegralCollectorStorage(model)));
}

SolarCollectorPerformanceIntegralCollectorStorage SolarCollectorIntegralCollectorStorage::solarCollectorPerformance()
  const {
  return requiredPerformance<SolarCollectorPerformanceIntegralCollectorStorage>(
    *this, StorageFields::IntegralCollectorStorageParametersName);
}

bool SolarCollectorIntegralCollectorStorage::setSolarCollectorPerformance(
  const SolarCollectorPerformanceIntegralCollectorStorage& performance) {
  return replacePerformance(*this, StorageFields::IntegralCollectorStorageParametersName, performance);
}

void SolarCollectorIntegralCollectorStorage::resetSolarCollectorPerformance() {
  replacePerformance(*this, StorageFields::IntegralCollectorStorageParametersName,
                     SolarCollectorPerformanceIntegralCollectorStorage(model()));
}

SolarCollectorPerformancePhotovoltaicThermalSimple::SolarCollectorPerformancePhotovoltaicThermalSimple(
  const Model& model)
  : ModelObject(iddObjectType(), model) {
  // The efficiency mode is stored together with the fixed efficiency value, so a new object holds
  // both explicitly.
  requireStartingValues(
    setFractionofSurfaceAreawithActiveThermalCollector(fractionofSurfaceAreawithActiveThermalCollector())
    && setThermalConversionEfficiencyInputModeType(thermalConversionEfficiencyInputModeType())
    && setValueforThermalConversionEfficiencyifFixed(valueforThermalConversionEfficiencyifFixed()));
}

SolarCollectorFlatPlatePhotovoltaicThermal::SolarCollectorFlatPlatePhotovoltaicThermal(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  requireStartingValues(setPointerTo(PhotovoltaicThermalFields::SolarCollectorPerformanceName,
                                     SolarCollectorPerformancePhotovoltaicThermalSimple(model)));
}

SolarCollectorPerformancePhotovoltaicThermalSimple
SolarCollectorFlatPlatePhotovoltaicThermal::solarCollectorPerformance() const {
  return requiredPerformance<SolarCollectorPerformancePhotovoltaicThermalSimple>(
    *this, PhotovoltaicThermalFields::SolarCollectorPerformanceName);
}

bool SolarCollectorFlatPlatePhotovoltaicThermal::setSolarCollectorPerformance(
  const SolarCollectorPerformancePhotovoltaicThermalSimple& performance) {
  // The argument's type limits this collector to the simple photovoltaic-thermal performance
  // object; the getter looks for the same type and throws for anything else.
  return replacePerformance(*this, PhotovoltaicThermalFields::SolarCollectorPerformanceName, performance);
}

void SolarCollectorFlatPlatePhotovoltaicThermal::resetSolarCollectorPerformance() {
  replacePerformance(*this, PhotovoltaicThermalFields::SolarCollectorPerformanceName,
                     SolarCollectorPerformancePhotovoltaicThermalSimple(model()));
}

GeneratorMicroTurbineHeatRecovery::GeneratorMicroTurbineHeatRecovery(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  requireStartingValues(setReferenceInletWaterTemperature(referenceInletWaterTemperature())
                        && setReferenceHeatRecoveryWaterFlowRate(referenceHeatRecoveryWaterFlowRate()));
}

// No starting values are stored here, so the object stays as the base constructor leaves it, as do
// the user-defined component and the tempering valve.
GeneratorFuelCellExhaustGasToWaterHeatExchanger::GeneratorFuelCellExhaustGasToWaterHeatExchanger(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

PlantComponentUserDefined::PlantComponentUserDefined(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

}  // namespace vantora::model
