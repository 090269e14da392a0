/*
 * Constructs the curves and keeps the lookup table's points. A point is one extensible group of
 * fixed width, with coordinates in the first slots and the output in slot 5, whatever the number
 * of variables. That number decides how many slots are read and written, so it has to be set
 * before points are added and stays fixed until they are removed.
 */
#include <roriruveru/model/hvac/Curves.hpp>

#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>
#include <roriruveru/model/idd/VT_Table_MultiVariableLookup_FieldEnums.hpp>

namespace vantora::model {

CurveQuadratic::CurveQuadratic(const Model& model)
  : Curve(iddObjectType(), model) {}

CurveCubic::CurveCubic(const Model& model)
  : Curve(iddObjectType(), model) {}

CurveBiquadratic::CurveBiquadratic(const Model& model)
  : Curve(iddObjectType(), model) {}

CurveExponent::CurveExponent(const Model& model)
  : Curve(iddObjectType(), model) {}

namespace {

  // Each group holds five coordinates, the unused ones empty, and the output.
  constexpr unsigned outputIndex = 5;

}  // namespace

TableMultiVariableLookup::TableMultiVariableLookup(const Model& model) : Curve(iddObjectType(), model) {}

TableMultiVariableLookup::TableMultiVariableLookup(const Model& model, int numberofIndependentVariables)
  : Curve(iddObjectType(), model) {
  // The setter's false result for a bad count becomes an exception here, since a constructor
  // cannot return one.
  requireStartingValues(setNumberofIndependentVariables(numberofIndependentVariables));
}

bool TableMultiVariableLookup::setNumberofIndependentVariables(int value) {
  // With points present, asking for the current count still succeeds and any other count fails.
  if (numExtensibleGroups() != 0) {
    return value == numberofIndependentVariables();
  }
  return setInt(VT_Table_MultiVariableLookupFields::NumberofIndependentVariables, value);
}

bool TableMultiVariableLookup::addPoint(const std::vector<double>& x, double output) {
  const auto count = static_cast<std::size_t>(numberofIndependentVariables());
  if (x.size() != count) {
    return false;
  }
  const auto existing = points();
  for (std::size_t i = 0; i < existing.size(); ++i) {
    // Coordinates are compared exactly, so 20.0 and 20.0001 are two points.
    if (existing[i].x == x) {
      return getExtensibleGroup(static_cast<unsigned>(i)).setDouble(outputIndex, output);
    }
  }
  // Six slots, all starting empty. With two variables, x = {10, 20} and output 3 fill slots 0, 1
  // and 5, and slots 2 to 4 stay empty.
  std::vector<std::string> values(outputIndex + 1);
  for (std::size_t i = 0; i < count; ++i) {
    values[i] = vantora::detail::formatDouble(x[i]);
  }
  values[outputIndex] = vantora::detail::formatDouble(output);
  return !pushExtensibleGroup(values).empty();
}

std::vector<TableMultiVariableLookupPoint> TableMultiVariableLookup::points() const {
  const auto count = static_cast<unsigned>(numberofIndependentVariables());
  std::vector<TableMultiVariableLookupPoint> result;
  for (const auto& group : extensibleGroups()) {
    TableMultiVariableLookupPoint point;
    for (unsigned i = 0; i < count; ++i) {
      // A blank or unreadable coordinate becomes 0.0, so x has exactly count values and group
      // order matches index order, on which addPoint relies.
      point.x.push_back(group.getDouble(i).value_or(0.0));
    }
    point.output = group.getDouble(outputIndex).value_or(0.0);
    result.push_back(std::move(point));
  }
  return result;
}

void TableMultiVariableLookup::removeAllPoints() {
  clearExtensibleGroups();
}

}  // namespace vantora::model
