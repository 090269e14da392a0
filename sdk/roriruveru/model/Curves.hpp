#ifndef RORIRUVERU_MODEL_CURVES_HPP
#define RORIRUVERU_MODEL_CURVES_HPP

// The performance curves that coils, chillers and towers name: one input
// (quadratic, cubic, exponent) or two (biquadratic). Curves are resources:
// components of one model share them, a component copied into another model
// takes copies along.

#include <roriruveru/model/Curve.hpp>
#include <roriruveru/model/generated/CurveQuadraticAccessors.hpp>
#include <roriruveru/model/generated/CurveCubicAccessors.hpp>
#include <roriruveru/model/generated/CurveBiquadraticAccessors.hpp>
#include <roriruveru/model/generated/CurveExponentAccessors.hpp>

namespace vantora::model {

class CurveQuadratic : public Curve
{
  VANTORA_MODEL_CONCRETE_CLASS(CurveQuadratic, Curve,
                               VT_Curve_Quadratic)
  VANTORA_GENERATED_ACCESSORS(CurveQuadratic)

 public:
  explicit CurveQuadratic(const Model& model);
};

class CurveCubic : public Curve
{
  VANTORA_MODEL_CONCRETE_CLASS(CurveCubic, Curve,
                               VT_Curve_Cubic)
  VANTORA_GENERATED_ACCESSORS(CurveCubic)

 public:
  explicit CurveCubic(const Model& model);
};

class CurveBiquadratic : public Curve
{
  VANTORA_MODEL_CONCRETE_CLASS(CurveBiquadratic, Curve,
                               VT_Curve_Biquadratic)
  VANTORA_GENERATED_ACCESSORS(CurveBiquadratic)

 public:
  explicit CurveBiquadratic(const Model& model);
};

class CurveExponent : public Curve
{
  VANTORA_MODEL_CONCRETE_CLASS(CurveExponent, Curve,
                               VT_Curve_Exponent)
  VANTORA_GENERATED_ACCESSORS(CurveExponent)

 public:
  explicit CurveExponent(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CURVES_HPP
