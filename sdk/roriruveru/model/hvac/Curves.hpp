#ifndef RORIRUVERU_MODEL_CURVES_HPP
#define RORIRUVERU_MODEL_CURVES_HPP

// The performance curves that coils, chillers and towers name: one input
// (quadratic, cubic, exponent) or two (biquadratic), and the lookup table of
// up to five inputs. Curves are resources:
// components of one model share them, a component copied into another model
// takes copies along.

#include <roriruveru/model/hvac/Curve.hpp>
#include <roriruveru/model/generated/CurveQuadraticAccessors.hpp>
#include <roriruveru/model/generated/CurveCubicAccessors.hpp>
#include <roriruveru/model/generated/CurveBiquadraticAccessors.hpp>
#include <roriruveru/model/generated/CurveExponentAccessors.hpp>
#include <roriruveru/model/generated/TableMultiVariableLookupAccessors.hpp>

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

// One point of a lookup table: a value per independent variable, and the output there.
struct TableMultiVariableLookupPoint
{
  std::vector<double> x;
  double output = 0.0;
};

// A table read by interpolation between its points.
class TableMultiVariableLookup : public Curve
{
  VANTORA_MODEL_CONCRETE_CLASS(TableMultiVariableLookup, Curve,
                               VT_Table_MultiVariableLookup)
  VANTORA_GENERATED_ACCESSORS(TableMultiVariableLookup)

 public:
  explicit TableMultiVariableLookup(const Model& model);
  // A table of that many independent variables (1 to 5); throws
  // vantora::Exception for another count.
  TableMultiVariableLookup(const Model& model, int numberofIndependentVariables);

  // Refused while the table holds points, whose values would no longer fit.
  bool setNumberofIndependentVariables(int value);

  // A point with one value per independent variable; a point at coordinates
  // the table has already takes the new output. False, with nothing changed,
  // for another count of values.
  bool addPoint(const std::vector<double>& x, double output);
  // In the order they were added.
  std::vector<TableMultiVariableLookupPoint> points() const;
  void removeAllPoints();
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CURVES_HPP
