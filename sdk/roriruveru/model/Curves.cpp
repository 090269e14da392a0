/*
 * Constructs four curve classes, each passing its own object type and the model to Curve and
 * setting no coefficients here.
 */
#include <roriruveru/model/Curves.hpp>

namespace vantora::model {

CurveQuadratic::CurveQuadratic(const Model& model)
  : Curve(iddObjectType(), model) {}

CurveCubic::CurveCubic(const Model& model)
  : Curve(iddObjectType(), model) {}

CurveBiquadratic::CurveBiquadratic(const Model& model)
  : Curve(iddObjectType(), model) {}

CurveExponent::CurveExponent(const Model& model)
  : Curve(iddObjectType(), model) {}

}  // namespace vantora::model
