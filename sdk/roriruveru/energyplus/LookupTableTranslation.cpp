// The lookup table of up to five inputs. The model keeps it as a list of
// points; the engine wants a grid: one independent variable object per input
// with its values, a list naming them, and the table with one output for every
// combination of those values, the last input varying fastest. A table whose
// points leave a combination out has no such grid and is left out.

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/energyplus/ForwardContext.hpp>
#include <roriruveru/energyplus/ObjectFacts.hpp>
#include <roriruveru/energyplus/ReverseContext.hpp>
#include <roriruveru/energyplus/TypeTranslations.hpp>
#include <roriruveru/model/hvac/Curves.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <algorithm>
#include <cstddef>
#include <map>

namespace vantora::energyplus {

using vantora::detail::formatDouble;

namespace {

  // Both directions keep to this limit: gridOf clamps the model's input count to it, and
  // reverseLookupTable refuses a longer variable list. The refusal's text spells out "1 to 5"
  // itself, so it has to change along with this number.
  constexpr int mostInputs = 5;

  // The model's interpolation and the engine's (interpolation, extrapolation)
  // of each input; the first pair of a method is the one written.
  struct TableMethod
  {
    const char* model;
    const char* interpolation;
    const char* extrapolation;
  };
  // Row order matters. Writing takes the first row whose model method matches, so
  // LinearInterpolationOfTable goes out as Linear and Constant; the last row serves reading, where
  // a Linear and Linear pair also becomes that method. The row at index 1 is the fallback for a
  // method not listed here.
  const TableMethod tableMethods[] = {
    {"LinearInterpolationOfTable", "Linear", "Constant"},
    {"LagrangeInterpolationLinearExtrapolation", "Cubic", "Linear"},
    {"EvaluateCurveToLimits", "Cubic", "Constant"},
    {"LinearInterpolationOfTable", "Linear", "Linear"},
  };

  // Inputs are counted from 0 in the code and from 1 in the field names: "Minimum Value of X" with
  // input 0 gives "Minimum Value of X1".
  std::string inputField(const char* what, int input) {
    return std::string(what) + std::to_string(input + 1);
  }

  // Each value becomes an extensible group of one field, the shape in which both the variables'
  // values and the table's outputs are set.
  std::vector<std::vector<std::string>> singleValues(const std::vector<double>& values) {
    std::vector<std::vector<std::string>> groups;
    groups.reserve(values.size());
    for (const double value : values) {
      groups.push_back({formatDouble(value)});
    }
    return groups;
  }

  // The field's text, or its default where it is empty.
  std::string withDefault(const IdfObject& object, const char* field) {
    const auto index = object.iddObject().getFieldIndex(field);
    return index ? object.getString(*index, true).value_or("") : std::string();
  }

  // A group without a readable number counts as 0.0 instead of being skipped, so later values keep
  // their positions and the count still matches the number of groups.
  std::vector<double> doubleGroups(const WorkspaceObject& object) {
    std::vector<double> values;
    for (const auto& group : object.extensibleGroups()) {
      values.push_back(group.getDouble(0).value_or(0.0));
    }
    return values;
  }

  // The table's points as the engine's grid: each input's values, ascending,
  // and the outputs by their inputs; or why they are none.
  struct TableGrid
  {
    std::vector<std::vector<double>> axes;
    // Keyed by a point's input values, compared from the first input on; forwardLookupTable relies
    // on this order when it writes the outputs.
    std::map<std::vector<double>, double> outputs;
    // Empty when the grid can be written. Callers check it before they use the axes and outputs,
    // which may be partly filled when it is set.
    std::string problem;
  };

  // Works out each axis from the points themselves, then compares the number of distinct points
  // with the size of the full grid. Points (1,10), (1,20) and (2,10) give the axes {1,2} and
  // {10,20}, so 4 cells but 3 outputs, and the problem says that 3 of the 4 combinations are
  // covered.
  TableGrid gridOf(const model::TableMultiVariableLookup& table) {
    TableGrid grid;
    const auto points = table.points();
    if (points.empty()) {
      grid.problem = "it has no points";
      return grid;
    }
    // A count below 1 is taken as 1 and one above the limit as the limit, so there is at least one
    // axis. Each point must hold at least this many x values, as the loop below indexes them
    // unchecked.
    grid.axes.resize(static_cast<std::size_t>(std::clamp(table.numberofIndependentVariables(), 1, mostInputs)));
    for (const auto& point : points) {
      for (std::size_t i = 0; i < grid.axes.size(); ++i) {
        grid.axes[i].push_back(point.x[i]);
      }
      // A later point with the same inputs replaces the earlier one, so duplicates count once
      // against the cells.
      grid.outputs[point.x] = point.output;
    }
    std::size_t cells = 1;
    for (auto& axis : grid.axes) {
      std::sort(axis.begin(), axis.end());
      // Sorting has to come first, since unique drops only equal neighbours. The comparison is
      // exact: two values that differ by a rounding error stay two grid values and enlarge the
      // grid.
      axis.erase(std::unique(axis.begin(), axis.end()), axis.end());
      cells *= axis.size();
    }
    if (grid.outputs.size() != cells) {
      grid.problem = "its points cover " + std::to_string(grid.outputs.size()) + " of the " + std::to_string(cells)
                     + " combinations of its inputs' values the engine needs";
    }
    return grid;
  }

}  // namespace

// Gives the reason forwardLookupTable would leave this table out, from the same gridOf, so the two
// agree. Empty for a table that can be written and for an object of another type.
std::optional<std::string> whyTableIsLeftOut(const model::ModelObject& table) {
  if (table.iddObjectType() != IddObjectType::VT_Table_MultiVariableLookup) {
    return std::nullopt;
  }
  std::string problem = gridOf(table.cast<model::TableMultiVariableLookup>()).problem;
  return problem.empty() ? std::nullopt : std::optional<std::string>(std::move(problem));
}

void forwardLookupTable(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row) {
  const TableGrid grid = gridOf(object.cast<model::TableMultiVariableLookup>());
  // Checked before anything is added, so a refused table leaves no variables or list behind in the
  // output.
  if (!grid.problem.empty()) {
    context.leaveOut(object, grid.problem);
    return;
  }
  const auto& axes = grid.axes;
  const auto& outputs = grid.outputs;
  const int inputs = static_cast<int>(axes.size());

  const std::string name = context.engineName(object);
  const std::string method = withDefault(object, "Interpolation Method");
  const auto* chosen = std::find_if(std::begin(tableMethods), std::end(tableMethods),
                                    [&](const TableMethod& m) { return istringEqual(m.model, method); });
  if (chosen == std::end(tableMethods)) {
    chosen = &tableMethods[1];
  }

  std::vector<std::vector<std::string>> variableNames;
  for (int i = 0; i < inputs; ++i) {
    IdfObject variable(IddObjectType::Table_IndependentVariable);
    // The unique name may differ from the one asked for, so it is kept and handed to the list
    // below instead of being built again there.
    const std::string variableName =
      context.uniqueName(IddObjectType::Table_IndependentVariable, name + " X" + std::to_string(i + 1));
    variable.setName(variableName);
    setField(variable, "Interpolation Method", chosen->interpolation);
    setField(variable, "Extrapolation Method", chosen->extrapolation);
    setField(variable, "Minimum Value", getField(object, inputField("Minimum Value of X", i)).value_or(""));
    setField(variable, "Maximum Value", getField(object, inputField("Maximum Value of X", i)).value_or(""));
    setField(variable, "Unit Type", getField(object, inputField("Input Unit Type for X", i)).value_or(""));
    variable.setExtensibleGroups(singleValues(axes[static_cast<std::size_t>(i)]));
    context.add(variable);
    // The list must name the variables in the order of the axes, because the outputs are laid out
    // by that order.
    variableNames.push_back({variableName});
  }
  IdfObject list(IddObjectType::Table_IndependentVariableList);
  const std::string listName = context.uniqueName(IddObjectType::Table_IndependentVariableList, name + " Variables");
  list.setName(listName);
  list.setExtensibleGroups(variableNames);
  context.add(list);

  IdfObject lookup(row.engineType);
  lookup.setName(name);
  setField(lookup, "Independent Variable List Name", listName);
  // Without a reference, both normalization fields are left as the new object has them.
  if (const auto reference = getField(object, "Normalization Reference"); reference && !reference->empty()) {
    setField(lookup, "Normalization Method", "DivisorOnly");
    setField(lookup, "Normalization Divisor", *reference);
  }
  setField(lookup, "Minimum Output", getField(object, "Minimum Table Output").value_or(""));
  setField(lookup, "Maximum Output", getField(object, "Maximum Table Output").value_or(""));
  setField(lookup, "Output Unit Type", getField(object, "Output Unit Type").value_or(""));
  // The map's order is the grid's: the last input varies fastest.
  std::vector<double> values;
  values.reserve(outputs.size());
  // With axes {1,2} and {10,20} the outputs go out for (1,10), (1,20), (2,10) and (2,20).
  for (const auto& [x, output] : outputs) {
    values.push_back(output);
  }
  lookup.setExtensibleGroups(singleValues(values));
  context.add(lookup);
}

// Makes nothing and warns of nothing: reverseLookupTable reads a table's variables and their list
// into the table it builds.
void reverseWithItsTable(ReverseContext& /*context*/, const WorkspaceObject& /*object*/, const TranslationRow& /*row*/) {}

// Runs every check before the model table is made, so a refused input adds nothing to the model.
// After that it turns the grid back into one point per cell.
void reverseLookupTable(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row) {
  // Warns and marks the object untranslated, but does not leave the function: each call needs its
  // own return after it.
  const auto refuse = [&](const std::string& reason) {
    context.warn(describe(object) + " is left out: " + reason);
    context.untranslated(object);
  };
  const auto& workspace = context.workspace();
  const std::string listName = getField(object, "Independent Variable List Name").value_or("");
  const auto list = workspace.getObjectByTypeAndName(IddObjectType(IddObjectType::Table_IndependentVariableList), listName);
  if (!list) {
    const std::string absent = context.absence("Table:IndependentVariableList", listName, "");
    refuse(absent.empty() ? "it names no independent variable list of the input"
                          : "its independent variable list '" + listName + "' " + absent);
    return;
  }
  std::vector<WorkspaceObject> variables;
  for (const auto& group : list->extensibleGroups()) {
    const std::string variableName = group.getString(0).value_or("");
    const auto variable =
      workspace.getObjectByTypeAndName(IddObjectType(IddObjectType::Table_IndependentVariable), variableName);
    if (!variable) {
      const std::string absent = context.absence("Table:IndependentVariable", variableName, "");
      refuse(absent.empty() ? "its list names an independent variable the input does not hold"
                            : "its list's independent variable '" + variableName + "' " + absent);
      return;
    }
    // Kept in the list's order, which decides which variable becomes X1, X2 and so on, and how the
    // outputs are matched to their inputs.
    variables.push_back(*variable);
  }
  if (variables.empty() || variables.size() > static_cast<std::size_t>(mostInputs)) {
    refuse("it has " + std::to_string(variables.size()) + " independent variables, the model takes 1 to 5");
    return;
  }
  bool external = !getField(object, "External File Name").value_or("").empty();
  std::vector<std::vector<double>> axes;
  std::size_t cells = 1;
  for (const auto& variable : variables) {
    external = external || !getField(variable, "External File Name").value_or("").empty();
    axes.push_back(doubleGroups(variable));
    cells *= axes.back().size();
  }
  // Tested before the counts, so that a table with values in a file is refused for that reason and
  // not for a mismatch in the values found here.
  if (external) {
    refuse("its values are in an external file");
    return;
  }
  const std::vector<double> outputs = doubleGroups(object);
  // The test for zero cells is needed on its own: a variable without values and a table without
  // outputs would otherwise agree at 0 and pass.
  if (cells == 0 || outputs.size() != cells) {
    refuse("it has " + std::to_string(outputs.size()) + " output values for " + std::to_string(cells)
           + " combinations of its inputs' values");
    return;
  }

  IdfObject table(row.modelType);
  table.setName(object.nameString());
  const int inputs = static_cast<int>(variables.size());
  setField(table, "Number of Independent Variables", std::to_string(inputs));
  // The model table has one interpolation method for all its inputs, so the first variable's pair
  // decides it. A pair that no row of tableMethods holds leaves the field as it is.
  const auto& first = variables.front();
  const std::string interpolation = withDefault(first, "Interpolation Method");
  const std::string extrapolation = withDefault(first, "Extrapolation Method");
  for (const auto& method : tableMethods) {
    if (istringEqual(method.interpolation, interpolation) && istringEqual(method.extrapolation, extrapolation)) {
      setField(table, "Interpolation Method", method.model);
      break;
    }
  }
  for (int i = 0; i < inputs; ++i) {
    const auto& variable = variables[static_cast<std::size_t>(i)];
    setField(table, inputField("Minimum Value of X", i), getField(variable, "Minimum Value").value_or(""));
    setField(table, inputField("Maximum Value of X", i), getField(variable, "Maximum Value").value_or(""));
    setField(table, inputField("Input Unit Type for X", i), getField(variable, "Unit Type").value_or(""));
  }
  const std::string normalization = getField(object, "Normalization Method").value_or("");
  if (!normalization.empty() && !istringEqual(normalization, "None")) {
    const std::string divisor = getField(object, "Normalization Divisor").value_or("");
    // A normalized table without a divisor gets 1, which leaves its outputs unscaled.
    setField(table, "Normalization Reference", divisor.empty() ? std::string("1") : divisor);
    if (istringEqual(normalization, "AutomaticWithDivisor")) {
      context.warn(describe(object) + " is normalized by its divisor only: the model has no automatic normalization");
    }
  }
  setField(table, "Minimum Table Output", getField(object, "Minimum Output").value_or(""));
  setField(table, "Maximum Table Output", getField(object, "Maximum Output").value_or(""));
  setField(table, "Output Unit Type", getField(object, "Output Unit Type").value_or(""));

  // Cell c's value of input i: the last input varies fastest.
  const unsigned groupSize = static_cast<unsigned>(table.iddObject().extensibleGroup().size());
  std::vector<std::vector<std::string>> points;
  points.reserve(cells);
  for (std::size_t cell = 0; cell < cells; ++cell) {
    // Inputs fill the group from its front and the output takes its last field; fields between
    // them stay empty when the table has fewer inputs than the group has room for.
    std::vector<std::string> point(groupSize);
    std::size_t rest = cell;
    // Takes the cell number apart from the last input to the first, the remainder picking the
    // value and the quotient passing on. With axes of 2 and 3 values, cell 4 gives 4 % 3 = 1 for
    // the second input and 4 / 3 = 1 for the first, so each takes its second value.
    for (std::size_t i = axes.size(); i-- > 0;) {
      point[i] = formatDouble(axes[i][rest % axes[i].size()]);
      rest /= axes[i].size();
    }
    point[groupSize - 1] = formatDouble(outputs[cell]);
    points.push_back(std::move(point));
  }
  table.setExtensibleGroups(points);
  context.readInto(object, table);
  // The list and the variables get no model object of their own here, so they are read into the
  // table as well.
  context.readInto(*list, table);
  for (const auto& variable : variables) {
    context.readInto(variable, table);
  }
  context.add(table);
}

}  // namespace vantora::energyplus
