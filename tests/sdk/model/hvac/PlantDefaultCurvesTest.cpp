// New plant equipment starts with the performance curves the engine needs.

#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/Curves.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  // The curves an object's curve fields name, by field.
  std::vector<std::optional<ModelObject>> curvesOf(const ModelObject& object, const std::vector<std::string>& fields) {
    // The result has one entry per requested field, in the same order. A field the type does not
    // have and a field left empty both give nullopt, so a misspelt field name fails the caller's
    // check and is not skipped.
    std::vector<std::optional<ModelObject>> result;
    for (const auto& field : fields) {
      const auto index = object.iddObject().getFieldIndex(field);
      result.push_back(index ? object.getModelObjectTarget<ModelObject>(*index) : std::nullopt);
    }
    return result;
  }

}  // namespace

// Two units are made in one model because a curve shared between new units would not show with
// just one.
TEST(PlantDefaultCurves, aNewUnitNamesCurvesOfItsOwnThatACopyShares) {
  struct Case
  {
    std::string what;
    std::function<ModelObject(Model&)> make;
    std::vector<std::string> fields;
    // Runs parallel to the fields: curveTypes[i] is the type expected in fields[i], so the two
    // lists must have the same length and order.
    std::vector<T::domain> curveTypes;
  };
  const std::vector<Case> cases = {
    {"electric chiller", [](Model& m) { return ChillerElectricEIR(m).cast<ModelObject>(); },
     {"Cooling Capacity Function of Temperature Curve Name",
      "Electric Input to Cooling Output Ratio Function of Temperature Curve Name",
      "Electric Input to Cooling Output Ratio Function of Part Load Ratio Curve Name"},
     {T::VT_Curve_Biquadratic, T::VT_Curve_Biquadratic, T::VT_Curve_Quadratic}},
    {"indirect absorption chiller", [](Model& m) { return ChillerAbsorptionIndirect(m).cast<ModelObject>(); },
     {"Generator Heat Input Function of Part Load Ratio Curve Name",
      "Pump Electric Input Function of Part Load Ratio Curve Name"},
     {T::VT_Curve_Cubic, T::VT_Curve_Cubic}},
    {"variable speed tower", [](Model& m) { return CoolingTowerVariableSpeed(m).cast<ModelObject>(); },
     {"Fan Power Ratio Function of Air Flow Rate Ratio Curve Name"}, {T::VT_Curve_Cubic}},
    {"boiler", [](Model& m) { return BoilerHotWater(m).cast<ModelObject>(); },
     {"Normalized Boiler Efficiency Curve Name"}, {T::VT_Curve_Quadratic}},
    {"pumped heat pump water heater's coil",
     [](Model& m) { return WaterHeaterHeatPump(m).dXCoil().cast<ModelObject>(); },
     {"Heating Capacity Function of Temperature Curve Name", "Heating COP Function of Temperature Curve Name"},
     {T::VT_Curve_Biquadratic, T::VT_Curve_Biquadratic}},
    {"wrapped heat pump water heater's coil",
     [](Model& m) { return WaterHeaterHeatPumpWrappedCondenser(m).dXCoil().cast<ModelObject>(); },
     {"Heating Capacity Function of Temperature Curve Name", "Heating COP Function of Temperature Curve Name"},
     {T::VT_Curve_Biquadratic, T::VT_Curve_Biquadratic}},
  };
  for (const auto& c : cases) {
    Model model;
    const auto first = c.make(model);
    const auto second = c.make(model);
    const auto firstCurves = curvesOf(first, c.fields);
    const auto secondCurves = curvesOf(second, c.fields);
    // The set drops repeated handles, so a curve named by two fields or by both units makes it
    // smaller than the number of fields read.
    std::set<Handle> handles;
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      // These are ASSERTs because the optionals are dereferenced just below.
      ASSERT_TRUE(firstCurves[i]) << c.what << ": " << c.fields[i];
      ASSERT_TRUE(secondCurves[i]) << c.what << ": " << c.fields[i];
      EXPECT_EQ(firstCurves[i]->iddObjectType(), IddObjectType(c.curveTypes[i])) << c.what << ": " << c.fields[i];
      handles.insert(firstCurves[i]->handle());
      handles.insert(secondCurves[i]->handle());
    }
    // Each unit edits its own curves; none is named twice.
    EXPECT_EQ(handles.size(), 2 * c.fields.size()) << c.what;
    // Also rules out curves made but not named in the listed fields. The electric chiller has
    // three fields, so two units give six handles, and the model must hold exactly six curves.
    EXPECT_EQ(model.getModelObjects<Curve>().size(), 2 * c.fields.size()) << c.what;

    // A copy in the same model shares the curves; one into another model brings its own.
    const auto sibling = first.clone(model);
    // Equality here means the very same curve objects in the same fields, not equal coefficients;
    // the unchanged count on the next line shows that no spare copies were made either.
    EXPECT_EQ(curvesOf(sibling, c.fields), firstCurves) << c.what;
    EXPECT_EQ(model.getModelObjects<Curve>().size(), 2 * c.fields.size()) << c.what;
    Model other;
    const auto foreign = first.clone(other);
    for (const auto& curve : curvesOf(foreign, c.fields)) {
      ASSERT_TRUE(curve) << c.what;
      // A curve of the first model would be no valid target here, so each one must belong to the
      // model the copy went to.
      EXPECT_EQ(curve->model(), other) << c.what;
    }
  }
}

TEST(PlantDefaultCurves, theChillersCurvesAreOneAtItsReferenceConditions) {
  Model model;
  const ChillerElectricEIR chiller(model);
  const auto capacity = chiller.coolingCapacityFunctionofTemperatureCurve()->cast<CurveBiquadratic>();
  const auto input = chiller.electricInputtoCoolingOutputRatioFunctionofTemperatureCurve()->cast<CurveBiquadratic>();
  const auto partLoad = chiller.electricInputtoCoolingOutputRatioFunctionofPartLoadRatioCurve()->cast<CurveQuadratic>();
  // The curves are evaluated at the chiller's own reference temperatures, chilled water leaving as
  // x and condenser fluid entering as y. If the defaults of either the temperatures or the curves
  // change alone, the test fails.
  const double x = chiller.referenceLeavingChilledWaterTemperature();
  const double y = chiller.referenceEnteringCondenserFluidTemperature();
  // Writes the polynomial out from the curve's coefficients, so the check does not rely on any
  // evaluation code in the library.
  auto biquadratic = [&](const CurveBiquadratic& c) {
    return c.coefficient1Constant() + c.coefficient2x() * x + c.coefficient3x2() * x * x + c.coefficient4y() * y
           + c.coefficient5y2() * y * y + c.coefficient6xy() * x * y;
  };
  // A factor of one means that the chiller delivers its rated capacity at its reference point; the
  // tolerance allows for coefficients that come close to one without hitting it.
  EXPECT_NEAR(biquadratic(capacity), 1.0, 0.02);
  EXPECT_NEAR(biquadratic(input), 1.0, 0.02);
  // At full load the part-load ratio is 1, so x and x squared are both 1 and the quadratic is just
  // the sum of its three coefficients.
  EXPECT_NEAR(partLoad.coefficient1Constant() + partLoad.coefficient2x() + partLoad.coefficient3x2(), 1.0, 0.01);
}

}  // namespace vantora::test
