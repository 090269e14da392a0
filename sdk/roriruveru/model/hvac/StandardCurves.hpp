#ifndef RORIRUVERU_MODEL_STANDARDCURVES_HPP
#define RORIRUVERU_MODEL_STANDARDCURVES_HPP

// The reference performance curves new equipment starts with, in one table:
// each set's coefficients, input limits and rating point, and which curve
// field of which type takes which set. Constructors and the library both
// draw from it, so a chiller or coil reaches the engine complete however it
// was made.

#include <roriruveru/model/hvac/Curve.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

#include <string>
#include <vector>

namespace vantora::model {

class StandardCurves
{
 public:
  enum class Shape
  {
    Quadratic,  // c1 + c2 x + c3 x²
    Cubic,      // c1 + c2 x + c3 x² + c4 x³
    Biquadratic,  // c1 + c2 x + c3 x² + c4 y + c5 y² + c6 x y
  };

  struct Set
  {
    // Also the name of the curves made from it.
    std::string name;
    Shape shape;
    std::vector<double> coefficients;
    double minimumX;
    double maximumX;
    double minimumY;
    double maximumY;
    // The rating conditions of the equipment, and what the set reads there:
    // 1 for a modifier of the rated value.
    double ratingX;
    double ratingY;
    double ratingValue;
  };

  // One input of a lookup: its range and its rating value.
  struct Input
  {
    double minimum;
    double maximum;
    double rating;
  };

  // A lookup over several inputs that reads `value` over its whole range:
  // the rated performance, for a curve of more inputs than the shapes above
  // take, where no reference fit is at hand.
  struct Table
  {
    std::string name;
    std::vector<Input> inputs;
    double value;
  };

  struct Use
  {
    IddObjectType::domain type;
    const char* field;
    const char* set;  // a set's or a table's name
  };

  static const std::vector<Set>& sets();
  static const std::vector<Table>& tables();
  // Which set each curve field of a new object takes.
  static const std::vector<Use>& uses();
  // Null for a name the table does not hold.
  static const Set* set(const std::string& name);
  static const Table* table(const std::string& name);

  // The set's value at (x, y); y is ignored by the one-input shapes.
  static double valueAt(const Set& set, double x, double y = 0.0);
  // A new curve of the set; each call makes one of its own, so editing one
  // unit's curve leaves the others as they were.
  static Curve make(const Model& model, const Set& set);
  // A grid of the table's value at both ends of every input.
  static Curve make(const Model& model, const Table& table);
  // A new curve in each curve field of the object's type that the table
  // names and the object leaves empty; returns how many it made.
  static unsigned giveTo(ModelObject& object);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_STANDARDCURVES_HPP
