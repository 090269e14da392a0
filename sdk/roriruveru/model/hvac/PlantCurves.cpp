/*
 * Builds quadratic, cubic and biquadratic curves in the given model, each with a name,
 * coefficients and the limits of its variables. The coefficient arrays are positional, so callers
 * must keep to the order used here.
 */
#include <roriruveru/model/hvac/PlantCurves.hpp>

namespace vantora::model::detail {

CurveQuadratic makeQuadratic(const Model& model, const std::string& name, const std::array<double, 3>& coefficients,
                             CurveRange x) {
  CurveQuadratic curve(model);
  curve.setName(name);
  // Constant first, then rising powers: {1, 2, 3} at x = 2 gives 1 + 4 + 12 = 17.
  curve.setCoefficient1Constant(coefficients[0]);
  curve.setCoefficient2x(coefficients[1]);
  curve.setCoefficient3x2(coefficients[2]);
  curve.setMinimumValueofx(x.minimum);
  curve.setMaximumValueofx(x.maximum);
  return curve;
}

CurveCubic makeCubic(const Model& model, const std::string& name, const std::array<double, 4>& coefficients,
                     CurveRange x) {
  CurveCubic curve(model);
  curve.setName(name);
  curve.setCoefficient1Constant(coefficients[0]);
  curve.setCoefficient2x(coefficients[1]);
  curve.setCoefficient3x2(coefficients[2]);
  curve.setCoefficient4x3(coefficients[3]);
  curve.setMinimumValueofx(x.minimum);
  curve.setMaximumValueofx(x.maximum);
  return curve;
}

CurveBiquadratic makeBiquadratic(const Model& model, const std::string& name,
                                 const std::array<double, 6>& coefficients, CurveRange x, CurveRange y) {
  CurveBiquadratic curve(model);
  curve.setName(name);
  curve.setCoefficient1Constant(coefficients[0]);
  curve.setCoefficient2x(coefficients[1]);
  curve.setCoefficient3x2(coefficients[2]);
  // Both x terms come before the y terms, and the cross term is last: {1, 0, 0, 0, 0, 2} at x = 2,
  // y = 3 gives 1 + 2·2·3 = 13.
  curve.setCoefficient4y(coefficients[3]);
  curve.setCoefficient5y2(coefficients[4]);
  curve.setCoefficient6xy(coefficients[5]);
  curve.setMinimumValueofx(x.minimum);
  curve.setMaximumValueofx(x.maximum);
  curve.setMinimumValueofy(y.minimum);
  curve.setMaximumValueofy(y.maximum);
  return curve;
}

}  // namespace vantora::model::detail
