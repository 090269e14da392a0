// New direct-expansion coils come with the curves the engine needs (shared
// resources) and with their stages, speeds and performance sets (their own).

#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/Curves.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/hvac/UnitaryHVAC.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  // The objects an object's pointer fields name, with the field names.
  std::vector<std::pair<std::string, ModelObject>> targetsOf(const ModelObject& object) {
    // Walks the fields in schema order and keeps those whose pointer resolves, so empty pointers
    // are skipped. An object named by two fields is listed twice.
    std::vector<std::pair<std::string, ModelObject>> result;
    for (unsigned i = 0; i < object.numFields(); ++i) {
      if (const auto target = object.getTarget(i)) {
        const auto field = object.iddObject().getField(i);
        result.emplace_back(field ? field->name() : std::string(), target->cast<ModelObject>());
      }
    }
    return result;
  }

  // Counts the fields that name a curve, not distinct curves: one curve used in two fields adds
  // two.
  unsigned curveCount(const ModelObject& object) {
    unsigned count = 0;
    for (const auto& [field, target] : targetsOf(object)) {
      count += target.optionalCast<Curve>() ? 1 : 0;
    }
    return count;
  }

  struct DefaultsCase
  {
    std::string what;
    // Makes the coil in the model it is given. For the coils of a unit, the unit is a temporary
    // handle, but the object it stands for stays in the model and the coil remains usable.
    std::function<ModelObject(Model&)> make;
    unsigned curves;  // curves the object names itself
    unsigned parts;   // stages, speeds or performance sets it holds
    unsigned partCurves;  // curves each of those names
  };

}  // namespace

TEST(AirCoilDefaults, newCoilsAndTheCoilsUnitsMakeNameEveryCurveTheEngineNeeds) {
  // The three numbers are the coil's own curves, its parts and the curves of each part. A
  // multi-speed cooling coil, for example, names no curve itself but holds 2 stages of 5 curves
  // each.
  const std::vector<DefaultsCase> cases = {
    {"single-speed cooling", [](Model& m) { return ModelObject(CoilCoolingDXSingleSpeed(m)); }, 5, 0, 0},
    {"two-speed cooling", [](Model& m) { return ModelObject(CoilCoolingDXTwoSpeed(m)); }, 7, 0, 0},
    {"multi-speed cooling", [](Model& m) { return ModelObject(CoilCoolingDXMultiSpeed(m)); }, 0, 2, 5},
    {"variable-speed cooling", [](Model& m) { return ModelObject(CoilCoolingDXVariableSpeed(m)); }, 1, 1, 4},
    {"two-stage cooling", [](Model& m) { return ModelObject(CoilCoolingDXTwoStageWithHumidityControlMode(m)); }, 0, 4,
     5},
    {"single-speed heating", [](Model& m) { return ModelObject(CoilHeatingDXSingleSpeed(m)); }, 6, 0, 0},
    {"multi-speed heating", [](Model& m) { return ModelObject(CoilHeatingDXMultiSpeed(m)); }, 1, 2, 5},
    {"variable-speed heating", [](Model& m) { return ModelObject(CoilHeatingDXVariableSpeed(m)); }, 2, 1, 4},
    {"variable-speed water-to-air cooling",
     [](Model& m) { return ModelObject(CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit(m)); }, 1, 1, 7},
    {"variable-speed water-to-air heating",
     [](Model& m) { return ModelObject(CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit(m)); }, 1, 1, 7},
    {"heat pump's cooling coil",
     [](Model& m) { return ModelObject(ZoneHVACPackagedTerminalHeatPump(m).coolingCoil()); }, 5, 0, 0},
    {"heat pump's heating coil",
     [](Model& m) { return ModelObject(ZoneHVACPackagedTerminalHeatPump(m).heatingCoil()); }, 6, 0, 0},
    {"multi-speed heat pump's cooling coil",
     [](Model& m) { return ModelObject(AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeed(m).coolingCoil()); }, 0, 2, 5},
  };
  for (const auto& c : cases) {
    // A fresh model for each case keeps objects made by one coil from reaching the next.
    Model model;
    const ModelObject coil = c.make(model);
    EXPECT_EQ(curveCount(coil), c.curves) << c.what;
    unsigned parts = 0;
    for (const auto& [field, target] : targetsOf(coil)) {
      // Pointers to curves were counted above, and targets that are no HVAC components are not
      // parts, so what remains are the stages, speeds and performance sets.
      if (target.optionalCast<Curve>() || !target.optionalCast<HVACComponent>()) {
        continue;
      }
      ++parts;
      EXPECT_EQ(curveCount(target), c.partCurves) << c.what << ": " << field;
      // Naming a part is not enough: it must have this very coil as its parent, or copying and
      // removing the coil would not carry it along. The ASSERT guards the dereference on the next
      // check.
      ASSERT_TRUE(target.parent()) << c.what << ": " << field;
      EXPECT_EQ(target.parent()->handle(), coil.handle()) << c.what << ": " << field;
    }
    EXPECT_EQ(parts, c.parts) << c.what;
  }
}

TEST(AirCoilDefaults, copiesShareCurvesInOneModelTakeCopiesIntoAnotherAndOwnTheirStages) {
  Model model;
  CoilCoolingDXMultiSpeed coil(model);
  const auto stage = coil.stages().front();
  const auto curve = stage.totalCoolingCapacityFunctionofTemperatureCurve().value();
  // Taken before any copy is made, so each later comparison shows whether a copy added curves to
  // this model.
  const std::size_t curves = model.getModelObjects<Curve>().size();

  const auto copy = coil.clone().cast<CoilCoolingDXMultiSpeed>();
  ASSERT_EQ(copy.stages().size(), 2U);
  // The copied stage is a new object, yet it names the original curve: parts are copied and
  // resources shared within one model.
  EXPECT_NE(copy.stages().front().handle(), stage.handle());
  EXPECT_EQ(copy.stages().front().totalCoolingCapacityFunctionofTemperatureCurve()->handle(), curve.handle());
  EXPECT_EQ(model.getModelObjects<Curve>().size(), curves);

  Model other;
  const auto elsewhere = coil.clone(other).cast<CoilCoolingDXMultiSpeed>();
  ASSERT_EQ(elsewhere.stages().size(), 2U);
  const auto copiedCurve = elsewhere.stages().front().totalCoolingCapacityFunctionofTemperatureCurve();
  ASSERT_TRUE(copiedCurve);
  // Across models sharing is impossible, so the curve has to have been copied into the model that
  // now holds the coil.
  EXPECT_EQ(copiedCurve->getImpl()->workspace(), elsewhere.getImpl()->workspace());
  EXPECT_EQ(other.getModelObjects<CoilCoolingDXMultiSpeedStageData>().size(), 2U);

  // Removing a coil takes its stages and leaves the shared curves.
  const std::size_t stages = model.getModelObjects<CoilCoolingDXMultiSpeedStageData>().size();
  // The copy is const, so a second handle to the same object is used to remove it. The model then
  // holds 4 stages, 2 for each coil, and should drop to 2.
  auto removed = copy;
  removed.remove();
  EXPECT_EQ(model.getModelObjects<CoilCoolingDXMultiSpeedStageData>().size(), stages - 2);
  EXPECT_EQ(model.getModelObjects<Curve>().size(), curves);
}

// The water-to-air coils keep their speeds as the direct-expansion coils do.
TEST(AirCoilDefaults, variableSpeedWaterToAirCoilsOwnTheirSpeeds) {
  Model model;
  CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit coil(model);
  const CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData faster(model);
  EXPECT_TRUE(coil.addSpeed(faster));
  // A new coil starts with one speed, and the added one goes to the end of the list.
  ASSERT_EQ(coil.speeds().size(), 2U);
  EXPECT_EQ(coil.speeds().back().handle(), faster.handle());
  CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit second(model);
  // The speed already belongs to the first coil and can't be taken over by adding it elsewhere; a
  // speed from another model is refused too. The second coil keeps just its initial speed.
  EXPECT_FALSE(second.addSpeed(faster));
  Model other;
  EXPECT_FALSE(second.addSpeed(CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData(other)));
  EXPECT_EQ(second.speeds().size(), 1U);

  using Speed = CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFitSpeedData;
  // At this point the first coil has 2 speeds and the second 1. The copy raises the 3 to 5, and
  // removing it brings the count back to 3, while the curves stay the same throughout.
  const std::size_t speeds = model.getModelObjects<Speed>().size();
  const std::size_t curves = model.getModelObjects<Curve>().size();
  auto copy = coil.clone().cast<CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit>();
  ASSERT_EQ(copy.speeds().size(), 2U);
  EXPECT_NE(copy.speeds().front().handle(), coil.speeds().front().handle());
  EXPECT_EQ(model.getModelObjects<Speed>().size(), speeds + 2);
  EXPECT_EQ(model.getModelObjects<Curve>().size(), curves);
  copy.remove();
  EXPECT_EQ(model.getModelObjects<Speed>().size(), speeds);
  EXPECT_EQ(model.getModelObjects<Curve>().size(), curves);
}

TEST(AirCoilDefaults, aStageJoinsOneCoilOfItsOwnModel) {
  Model model;
  Model other;
  CoilCoolingDXMultiSpeed coil(model);
  CoilCoolingDXMultiSpeed second(model);
  const CoilCoolingDXMultiSpeedStageData foreign(other);
  EXPECT_FALSE(coil.addStage(foreign));
  // The first stage of the second coil has an owner, so the call must refuse it without moving it;
  // both coils keep their 2 stages.
  EXPECT_FALSE(coil.addStage(second.stages().front()));
  EXPECT_EQ(coil.stages().size(), 2U);
  EXPECT_EQ(second.stages().size(), 2U);
  const CoilCoolingDXMultiSpeedStageData free(model);
  EXPECT_TRUE(coil.addStage(free));
  ASSERT_EQ(coil.stages().size(), 3U);
  EXPECT_EQ(coil.stages().back().handle(), free.handle());

  // The source must be a coil that rejects heat in the same model: an electric heating coil fails
  // on its kind, the next one on its model.
  CoilHeatingDesuperheater reclaim(model);
  EXPECT_FALSE(reclaim.setHeatingSource(CoilHeatingElectric(model)));
  EXPECT_FALSE(reclaim.setHeatingSource(CoilCoolingDXSingleSpeed(other)));
  EXPECT_TRUE(reclaim.setHeatingSource(second));
  EXPECT_EQ(reclaim.heatingSource()->handle(), second.handle());
}

}  // namespace vantora::test
