/*
 * Builds the air-side coils and manages the parts they hold. A direct-expansion constructor first
 * makes the bare object in the model, then hands it to giveDXCoilDefaults, which adds curves and,
 * by object type, the stages, speeds or performance sets. Stages and speeds sit in the coil's
 * extensible groups and pass through addListedPart and listedParts; performance sets and a
 * desuperheater's heating source sit in fixed fields found by name. The part constructors run
 * through the same defaults function, so the parts of a new coil arrive with their own defaults.
 * Nothing is kept here: all state is in the model's objects.
 */
#include <roriruveru/model/hvac/AirCoils.hpp>

#include <roriruveru/model/hvac/Curves.hpp>
#include <roriruveru/model/hvac/StandardCurves.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelTypeRegistry.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <initializer_list>

namespace vantora::model {

namespace {

  using T = IddObjectType;

  // Reads the parts back in group order. Each extensible group counts as a single field, so group
  // i is found at the number of fixed fields plus i: with 4 fixed fields, group 2 is field 6.
  // Nothing is sorted, so the order is the one in which the parts were added.
  template <typename Part>
  std::vector<Part> listedParts(const ModelObject& owner) {
    std::vector<Part> result;
    const unsigned first = owner.numNonextensibleFields();
    for (unsigned i = 0; i < owner.numExtensibleGroups(); ++i) {
      // A group that is unset or points at another type is passed over, so the result can be
      // shorter than the number of groups and its positions need not match the group indexes.
      if (auto part = owner.getModelObjectTarget<Part>(first + i)) {
        result.push_back(*part);
      }
    }
    return result;
  }

  // Appends the part in a new last group, or answers false with the owner's groups as they were.
  // The part must be in the owner's workspace and must have no parent yet, which keeps one part
  // from being listed by two owners.
  bool addListedPart(ModelObject& owner, const ModelObject& part) {
    const auto ownerImpl = owner.getImpl();
    const auto partImpl = part.getImpl();
    // The null test on the owner is needed because two objects that are both outside a workspace
    // would otherwise compare as equal.
    if (ownerImpl->workspace() == nullptr || partImpl->workspace() != ownerImpl->workspace()
        || detail::parentOf(*partImpl) != nullptr) {
      return false;
    }
    // Taken before the push, while the group count is still the index of the group to come: 4
    // fixed fields and 2 groups give field 6, the one the push creates.
    const unsigned index = owner.numNonextensibleFields() + owner.numExtensibleGroups();
    owner.pushExtensibleGroup();
    // If the pointer is refused, the group just pushed is taken off again, so that no empty group
    // stays behind.
    if (!owner.setPointer(index, part.handle())) {
      owner.eraseExtensibleGroup(owner.numExtensibleGroups() - 1);
      return false;
    }
    return true;
  }

  // Makes a part in the owner's model and lists it, so the owner must already be in a model. The
  // part is new and shares the owner's workspace, which is what addListedPart asks for.
  template <typename Part>
  void addNewPart(ModelObject& owner) {
    Part part(owner.model());
    addListedPart(owner, part);
  }

  // For performance sets, which have a named field each instead of an extensible group. The field
  // name must exist in the owner's object type, because the index found for it is dereferenced as
  // it comes.
  void setNewPart(ModelObject& owner, const char* field) {
    CoilPerformanceDXCooling performance(owner.model());
    owner.setPointer(*owner.iddObject().getFieldIndex(field), performance.handle());
  }

  // Reads a fixed field by name, under the same rule for the name as setNewPart. Empty when the
  // field has no target or the target is not a Part.
  template <typename Part>
  std::optional<Part> partIn(const ModelObject& owner, const char* field) {
    return owner.getModelObjectTarget<Part>(*owner.iddObject().getFieldIndex(field));
  }

  // These names are lookup keys and must agree with the field names in the object type's
  // definition; a name it lacks has no index to dereference.
  constexpr const char* normalStage1 = "Normal Mode Stage 1 Coil Performance Name";
  constexpr const char* normalStage12 = "Normal Mode Stage 1+2 Coil Performance Name";
  constexpr const char* dehumidifyingStage1 = "Dehumidification Mode 1 Stage 1 Coil Performance Name";
  constexpr const char* dehumidifyingStage12 = "Dehumidification Mode 1 Stage 1+2 Coil Performance Name";
  constexpr const char* heatingSourceField = "Heating Source Name";

  // The coil types a desuperheater accepts as its heating source. The list is closed: a new DX
  // cooling coil type has to be added here before setHeatingSource takes it. Stage and speed data
  // and the water-to-air coils are not in it.
  bool isDXCoolingCoil(IddObjectType type) {
    return type == T::VT_Coil_Cooling_DX_SingleSpeed || type == T::VT_Coil_Cooling_DX_TwoSpeed
           || type == T::VT_Coil_Cooling_DX_TwoStageWithHumidityControlMode || type == T::VT_Coil_Cooling_DX_MultiSpeed
           || type == T::VT_Coil_Cooling_DX_VariableSpeed;
  }

}  // namespace

namespace detail {

  // Curves come first, for every type; the switch then adds parts to the types that run on them.
  // Parts are appended without a look at those already present, so this is for new objects only: a
  // second call on a multi-speed coil would leave it with four stages instead of two.
  void giveDXCoilDefaults(ModelObject& object) {
    StandardCurves::giveTo(object);
    switch (object.iddObjectType().value()) {
      case T::VT_Coil_Cooling_DX_MultiSpeed:
        // The engine runs a multi-speed coil on two stages at least.
        addNewPart<CoilCoolingDXMultiSpeedStageData>(object);
        addNewPart<CoilCoolingDXMultiSpeedStageData>(object);
        break;
      // The heating coil gets two stages for the same reason as the cooling coil.
      case T::VT_Coil_Heating_DX_MultiSpeed:
        addNewPart<CoilHeatingDXMultiSpeedStageData>(object);
        addNewPart<CoilHeatingDXMultiSpeedStageData>(object);
        break;
      // A variable-speed coil starts with one speed; more are added through addSpeed.
      case T::VT_Coil_Cooling_DX_VariableSpeed:
        addNewPart<CoilCoolingDXVariableSpeedSpeedData>(object);
        break;
      case T::VT_Coil_Heating_DX_VariableSpeed:
        addNewPart<CoilHeatingDXVariableSpeedSpeedData>(object);
        break;
      case T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit:
        addNewPart<CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData>(object);
        break;
      case T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit:
        addNewPart<CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData>(object);
        break;
      case T::VT_Coil_Cooling_DX_TwoStageWithHumidityControlMode:
        // Two stages and one enhanced dehumidification mode by default: a performance set for each.
        for (const auto* field : {normalStage1, normalStage12, dehumidifyingStage1, dehumidifyingStage12}) {
          setNewPart(object, field);
        }
        break;
      // Stage, speed and performance-set types end here with curves only. Their constructors call
      // this function while a case above is still making them, so a case that gave such a type
      // parts of its own kind would recurse without end.
      default:
        break;
    }
  }

}  // namespace detail

CoilHeatingElectric::CoilHeatingElectric(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingGas::CoilHeatingGas(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingGasMultiStage::CoilHeatingGasMultiStage(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

CoilHeatingDesuperheater::CoilHeatingDesuperheater(const Model& model)
  : StraightComponent(iddObjectType(), model) {}

// Returned as an HVACComponent because the source may be any of the types that isDXCoolingCoil
// lists.
std::optional<HVACComponent> CoilHeatingDesuperheater::heatingSource() const {
  return partIn<HVACComponent>(*this, heatingSourceField);
}

// Both tests come before the pointer is set, so a refused source leaves the earlier one in place.
// After them the answer is that of setPointer.
bool CoilHeatingDesuperheater::setHeatingSource(const HVACComponent& source) {
  if (!isDXCoolingCoil(source.iddObjectType()) || source.getImpl()->workspace() != getImpl()->workspace()) {
    return false;
  }
  return setPointer(*iddObject().getFieldIndex(heatingSourceField), source.handle());
}

// Clears the field that setHeatingSource points; the source coil itself is not touched.
void CoilHeatingDesuperheater::resetHeatingSource() {
  setString(*iddObject().getFieldIndex(heatingSourceField), "");
}

// The object must exist in the model before the defaults are given, since they are chosen by its
// type. This coil type has no case in the switch, so it gets curves and no parts.
CoilCoolingDXSingleSpeed::CoilCoolingDXSingleSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilCoolingDXTwoSpeed::CoilCoolingDXTwoSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

// The two default stages are already listed when this returns, so the first addStage makes a
// third.
CoilCoolingDXMultiSpeed::CoilCoolingDXMultiSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

std::vector<CoilCoolingDXMultiSpeedStageData> CoilCoolingDXMultiSpeed::stages() const {
  return listedParts<CoilCoolingDXMultiSpeedStageData>(*this);
}

// The new stage goes after those present and stages() reads them as stored, so the caller has to
// add them from lowest to highest.
bool CoilCoolingDXMultiSpeed::addStage(const CoilCoolingDXMultiSpeedStageData& stage) {
  return addListedPart(*this, stage);
}

// Runs from addNewPart as well, so a default stage has its curves before the coil lists it.
CoilCoolingDXMultiSpeedStageData::CoilCoolingDXMultiSpeedStageData(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilHeatingDXSingleSpeed::CoilHeatingDXSingleSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilHeatingDXMultiSpeed::CoilHeatingDXMultiSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

std::vector<CoilHeatingDXMultiSpeedStageData> CoilHeatingDXMultiSpeed::stages() const {
  return listedParts<CoilHeatingDXMultiSpeedStageData>(*this);
}

bool CoilHeatingDXMultiSpeed::addStage(const CoilHeatingDXMultiSpeedStageData& stage) {
  return addListedPart(*this, stage);
}

CoilHeatingDXMultiSpeedStageData::CoilHeatingDXMultiSpeedStageData(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilCoolingDXVariableSpeed::CoilCoolingDXVariableSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

std::vector<CoilCoolingDXVariableSpeedSpeedData> CoilCoolingDXVariableSpeed::speeds() const {
  return listedParts<CoilCoolingDXVariableSpeedSpeedData>(*this);
}

// Takes its place behind the default speed made with the coil; order and refusals are those of
// addListedPart.
bool CoilCoolingDXVariableSpeed::addSpeed(const CoilCoolingDXVariableSpeedSpeedData& speed) {
  return addListedPart(*this, speed);
}

CoilCoolingDXVariableSpeedSpeedData::CoilCoolingDXVariableSpeedSpeedData(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilHeatingDXVariableSpeed::CoilHeatingDXVariableSpeed(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

std::vector<CoilHeatingDXVariableSpeedSpeedData> CoilHeatingDXVariableSpeed::speeds() const {
  return listedParts<CoilHeatingDXVariableSpeedSpeedData>(*this);
}

bool CoilHeatingDXVariableSpeed::addSpeed(const CoilHeatingDXVariableSpeedSpeedData& speed) {
  return addListedPart(*this, speed);
}

CoilHeatingDXVariableSpeedSpeedData::CoilHeatingDXVariableSpeedSpeedData(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

// The four performance sets go into fixed fields, so this coil has no list, and each getter below
// reads one field.
CoilCoolingDXTwoStageWithHumidityControlMode::CoilCoolingDXTwoStageWithHumidityControlMode(const Model& model)
  : StraightComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

std::optional<CoilPerformanceDXCooling> CoilCoolingDXTwoStageWithHumidityControlMode::normalModeStage1CoilPerformance() const {
  return partIn<CoilPerformanceDXCooling>(*this, normalStage1);
}

std::optional<CoilPerformanceDXCooling>
CoilCoolingDXTwoStageWithHumidityControlMode::normalModeStage1Plus2CoilPerformance() const {
  return partIn<CoilPerformanceDXCooling>(*this, normalStage12);
}

std::optional<CoilPerformanceDXCooling>
CoilCoolingDXTwoStageWithHumidityControlMode::dehumidificationMode1Stage1CoilPerformance() const {
  return partIn<CoilPerformanceDXCooling>(*this, dehumidifyingStage1);
}

std::optional<CoilPerformanceDXCooling>
CoilCoolingDXTwoStageWithHumidityControlMode::dehumidificationMode1Stage1Plus2CoilPerformance() const {
  return partIn<CoilPerformanceDXCooling>(*this, dehumidifyingStage12);
}

// Runs four times for a new two-stage humidity-control coil, once for each field, so the modes and
// stages share no performance set.
CoilPerformanceDXCooling::CoilPerformanceDXCooling(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

// Only curves are needed, so StandardCurves is called directly; giveDXCoilDefaults has no case for
// this type and would add nothing more.
CoilCoolingWaterToAirHeatPumpEquationFit::CoilCoolingWaterToAirHeatPumpEquationFit(const Model& model)
  : WaterToAirComponent(iddObjectType(), model) {
  StandardCurves::giveTo(*this);
}

CoilHeatingWaterToAirHeatPumpEquationFit::CoilHeatingWaterToAirHeatPumpEquationFit(const Model& model)
  : WaterToAirComponent(iddObjectType(), model) {
  StandardCurves::giveTo(*this);
}

// Goes through giveDXCoilDefaults, unlike the plain equation-fit coil, because it needs a first
// speed besides its curves.
CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit::CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit(const Model& model)
  : WaterToAirComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

std::vector<CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData> CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit::speeds() const {
  return listedParts<CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData>(*this);
}

bool CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit::addSpeed(const CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData& speed) {
  return addListedPart(*this, speed);
}

CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit::CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit(const Model& model)
  : WaterToAirComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

std::vector<CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData> CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit::speeds() const {
  return listedParts<CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData>(*this);
}

bool CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit::addSpeed(const CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData& speed) {
  return addListedPart(*this, speed);
}

CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData::CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData::CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  detail::giveDXCoilDefaults(*this);
}

// Has curves but no stages or speeds, so it takes the same short way as the plain equation-fit
// coils.
CoilWaterHeatingAirToWaterHeatPump::CoilWaterHeatingAirToWaterHeatPump(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  StandardCurves::giveTo(*this);
}

CoilWaterHeatingAirToWaterHeatPumpWrapped::CoilWaterHeatingAirToWaterHeatPumpWrapped(const Model& model)
  : HVACComponent(iddObjectType(), model) {
  StandardCurves::giveTo(*this);
}

}  // namespace vantora::model
