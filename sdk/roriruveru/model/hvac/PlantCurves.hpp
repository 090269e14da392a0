#ifndef RORIRUVERU_MODEL_PLANTCURVES_HPP
#define RORIRUVERU_MODEL_PLANTCURVES_HPP

// Makers of the performance curves a new chiller, tower, boiler, heat-pump
// water heater or DX coil starts with, so that a model built in code reaches
// the engine complete. Each call makes a curve of its own: editing one unit's curve
// leaves the others as they were.

#include <roriruveru/model/hvac/Curves.hpp>

#include <array>
#include <string>

namespace vantora::model::detail {

struct CurveRange
{
  double minimum;
  double maximum;
};

CurveQuadratic makeQuadratic(const Model& model, const std::string& name, const std::array<double, 3>& coefficients,
                             CurveRange x);
CurveCubic makeCubic(const Model& model, const std::string& name, const std::array<double, 4>& coefficients,
                     CurveRange x);
CurveBiquadratic makeBiquadratic(const Model& model, const std::string& name,
                                 const std::array<double, 6>& coefficients, CurveRange x, CurveRange y);

}  // namespace vantora::model::detail

#endif  // RORIRUVERU_MODEL_PLANTCURVES_HPP
