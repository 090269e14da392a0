// Lookup tables, the component-model fan and the curve fields of the
// components that name them: written for the engine and read back.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"
#include "TranslationTestSupport.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitarySystem.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/Curves.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <utility>

using namespace vantora;
using namespace vantora::model;
using T = IddObjectType;

namespace vantora::test {

namespace {

  // ASSERT leaves this helper but not the test that called it, so the test runs on after a refused
  // value and is still reported as failed. ASSERT also needs a function that returns nothing,
  // which is why helpers returning a value use EXPECT.
  void setText(ModelObject& object, const std::string& field, const std::string& value) {
    ASSERT_TRUE(object.setString(object.iddObject().getFieldIndex(field).value(), value)) << field << " " << value;
  }

  // A curve field holds a reference to another object, so it is set from the curve's handle and
  // not from its name. Renaming the curve later leaves the reference in place.
  void pointAt(ModelObject& object, const std::string& field, const ModelObject& curve) {
    ASSERT_TRUE(object.setPointer(object.iddObject().getFieldIndex(field).value(), curve.handle())) << field;
  }

  // The counterpart of pointAt for checks: a field that refers to nothing gives "", so a lost
  // reference shows up as an unequal name.
  std::string targetName(const ModelObject& object, const std::string& field) {
    const auto target = object.getTarget(object.iddObject().getFieldIndex(field).value());
    return target ? target->nameString() : std::string();
  }

  // Takes the first field of each repeated group, in order. That one reading serves three engine
  // types: the outputs of a lookup, the variable names of a list and the values of a variable.
  std::vector<std::string> valuesOf(const WorkspaceObject& object) {
    std::vector<std::string> values;
    for (const auto& group : object.extensibleGroups()) {
      values.push_back(group.getString(0).value_or(""));
    }
    return values;
  }

  // Goes through the printed text and a fresh translator, so nothing of the original model but
  // what was written can reach the result.
  Model readBack(const Model& model) {
    const auto file = printedTranslation(model);
    EXPECT_TRUE(file);
    energyplus::ReverseTranslator reverse;
    Model back = reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None));
    EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
    return back;
  }

  // The caller supplies the translator because its warnings and untranslated objects are examined
  // after the model is returned. The version line is put in front here, so the cases hold just the
  // objects under test.
  Model readInput(const std::string& text, energyplus::ReverseTranslator& reverse) {
    std::istringstream stream("Version, 24.1;\n" + text);
    const auto file = IdfFile::load(stream, IddFileType::EnergyPlus);
    EXPECT_TRUE(file) << text;
    return reverse.translateWorkspace(Workspace(*file, StrictnessLevel::None));
  }

  // A table, its points in the order added, and what the engine gets.
  struct TableCase
  {
    std::string name;
    // Must equal the number of x values in each point and the number of lists in variableValues;
    // the test compares both.
    int inputs;
    std::vector<std::pair<std::vector<double>, double>> points;
    std::vector<std::pair<std::string, std::string>> set;  // on the model's table
    // Each list holds the distinct values of one input. Their sizes multiply to the number of
    // outputs: 2 and 3 values need 6.
    std::vector<std::vector<std::string>> variableValues;   // each input's, ascending
    // For the Capacity Table the order is (24,17), (24,19), (24,21), (35,17), (35,19), (35,21),
    // which gives 1, 2, 2.5, 3, 4, 4.5 whatever the order the points were added in.
    std::vector<std::string> outputs;                       // the last input varying fastest
    // Read from the first variable alone; the other inputs are checked for their values and
    // nothing else.
    std::vector<std::pair<std::string, std::string>> variableFields;  // of the first input
    std::vector<std::pair<std::string, std::string>> lookupFields;
  };

  // The three cases cover three settings of the model's one interpolation field, which the engine
  // splits in two: LinearInterpolationOfTable becomes Linear with Constant extrapolation,
  // EvaluateCurveToLimits becomes Cubic with Constant, and the Capacity Table, which leaves it
  // unset, becomes Cubic with Linear. A later test takes the second entry by index and relies on
  // its name, so new cases belong at the end.
  const std::vector<TableCase> tableCases = {
    {"Part Load Table",
     1,
     {{{1.0}, 1.0}, {{0.0}, 0.1}, {{0.5}, 0.6}},
     {{"Interpolation Method", "LinearInterpolationOfTable"}, {"Minimum Value of X1", "0"}, {"Maximum Value of X1", "1"}},
     {{"0", "0.5", "1"}},
     {"0.1", "0.6", "1"},
     {{"Interpolation Method", "Linear"}, {"Extrapolation Method", "Constant"}, {"Minimum Value", "0"}, {"Maximum Value", "1"}},
     {{"Normalization Method", ""}}},
    // Added out of grid order: the engine reads the outputs by position.
    {"Capacity Table",
     2,
     {{{35.0, 19.0}, 4.0}, {{24.0, 17.0}, 1.0}, {{35.0, 17.0}, 3.0}, {{24.0, 19.0}, 2.0}, {{24.0, 21.0}, 2.5},
      {{35.0, 21.0}, 4.5}},
     {{"Normalization Reference", "2"}, {"Input Unit Type for X1", "Temperature"}, {"Output Unit Type", "Capacity"},
      {"Minimum Table Output", "0.5"}, {"Maximum Table Output", "5"}},
     {{"24", "35"}, {"17", "19", "21"}},
     {"1", "2", "2.5", "3", "4", "4.5"},
     {{"Interpolation Method", "Cubic"}, {"Extrapolation Method", "Linear"}, {"Unit Type", "Temperature"}},
     {{"Normalization Method", "DivisorOnly"}, {"Normalization Divisor", "2"}, {"Minimum Output", "0.5"},
      {"Maximum Output", "5"}, {"Output Unit Type", "Capacity"}}},
    {"Three Input Table",
     3,
     {{{0.0, 0.0, 1.0}, 2.0}, {{0.0, 0.0, 0.0}, 1.0}, {{1.0, 1.0, 1.0}, 8.0}, {{1.0, 0.0, 0.0}, 5.0},
      {{0.0, 1.0, 0.0}, 3.0}, {{1.0, 1.0, 0.0}, 7.0}, {{0.0, 1.0, 1.0}, 4.0}, {{1.0, 0.0, 1.0}, 6.0}},
     {{"Interpolation Method", "EvaluateCurveToLimits"}},
     {{"0", "1"}, {"0", "1"}, {"0", "1"}},
     {"1", "2", "3", "4", "5", "6", "7", "8"},
     {{"Interpolation Method", "Cubic"}, {"Extrapolation Method", "Constant"}},
     {}},
  };

  // Adds the points in the order the case lists them, so a case can test sorting by listing them
  // out of order.
  TableMultiVariableLookup makeTable(Model& model, const TableCase& c) {
    TableMultiVariableLookup table(model, c.inputs);
    table.setName(c.name);
    for (const auto& [x, output] : c.points) {
      EXPECT_TRUE(table.addPoint(x, output)) << c.name;
    }
    for (const auto& [field, value] : c.set) {
      setText(table, field, value);
    }
    return table;
  }

  // Keyed by the inputs, so two tables compare equal when they hold the same points in a different
  // order. The inputs are matched exactly as doubles, and a repeated set of inputs would leave
  // just its last output.
  std::map<std::vector<double>, double> pointsOf(const TableMultiVariableLookup& table) {
    std::map<std::vector<double>, double> points;
    for (const auto& point : table.points()) {
      points[point.x] = point.output;
    }
    return points;
  }

  // Puts the component on an air loop of its own. Tests that place several components give each
  // loop a different name to tell them apart.
  AirLoopHVAC loopWith(Model& model, const std::string& name, HVACComponent component) {
    AirLoopHVAC loop(model);
    loop.setName(name);
    auto outlet = loop.supplyOutletNode();
    EXPECT_TRUE(component.addToNode(outlet)) << name;
    return loop;
  }

  // Searches the component groups of all branches for the type and the name together, since the
  // engine tells components apart by both. A name alone could match a component of another type.
  bool onItsBranch(const Workspace& engine, const std::string& type, const std::string& name) {
    for (const auto& branch : engine.getObjectsByType(T(T::Branch))) {
      for (const auto& group : branch.extensibleGroups()) {
        if (group.getString(0).value_or("") == type && group.getString(1).value_or("") == name) {
          return true;
        }
      }
    }
    return false;
  }

  // The curve fields of the component-model fan; the first six the engine requires.
  const std::vector<std::string> fanCurveFields = {
    "Fan Pressure Rise Curve Name",
    "Duct Static Pressure Reset Curve Name",
    "Normalized Fan Static Efficiency Curve Name-Non-Stall Region",
    "Normalized Fan Static Efficiency Curve Name-Stall Region",
    "Normalized Dimensionless Airflow Curve Name-Non-Stall Region",
    "Normalized Dimensionless Airflow Curve Name-Stall Region",
    "Maximum Belt Efficiency Curve Name",
    "Normalized Belt Efficiency Curve Name - Region 1",
    "Normalized Belt Efficiency Curve Name - Region 2",
    "Normalized Belt Efficiency Curve Name - Region 3",
    "Maximum Motor Efficiency Curve Name",
    "Normalized Motor Efficiency Curve Name",
    "VFD Efficiency Curve Name",
  };

  // A component-model fan naming a curve of its own in each field (the
  // first a lookup table), `required` of them the engine's required ones.
  FanComponentModel fanWithCurves(Model& model, const std::string& name, std::size_t required) {
    FanComponentModel fan(model);
    fan.setName(name);
    for (std::size_t i = 0; i < fanCurveFields.size(); ++i) {
      // Skips required curves from the given count on. With 6 nothing is skipped; with 5 the field
      // at index 5, the airflow curve of the stall region, stays empty. The optional fields from
      // index 6 on are filled in either case.
      if (i < 6 && i >= required) {
        continue;
      }
      if (i == 0) {
        // Two points make the smallest grid with more than one value. A table without points would
        // itself be left out of the translation, and the fan would then lack a required curve.
        TableMultiVariableLookup table(model, 1);
        table.setName(name + " Pressure Table");
        EXPECT_TRUE(table.addPoint({0.0}, 0.0));
        EXPECT_TRUE(table.addPoint({1.0}, 1.0));
        pointAt(fan, fanCurveFields[i], table);
      } else {
        CurveCubic curve(model);
        // The number is the field's index plus one, so the field at index 1 names "Curve 2". The
        // read-back test rebuilds the names by the same rule, and the fan's name in front keeps
        // the curves of several fans apart.
        curve.setName(name + " Curve " + std::to_string(i + 1));
        pointAt(fan, fanCurveFields[i], curve);
      }
    }
    setText(fan, "Fan Wheel Diameter", "0.5");
    return fan;
  }

}  // namespace

// The model's table is one object, while the engine spreads it over a lookup, a list of variables
// and one object for each variable. The test follows those names from the lookup down, then checks
// that reading back joins the pieces again.
TEST(CurveTranslation, lookupTablesBecomeTheEnginesGridAndComeBackWithTheirPoints) {
  Model model;
  for (const auto& c : tableCases) {
    // All the tables share one model and one translation, so the variables and lists of one table
    // must not be confused with those of another.
    makeTable(model, c);
  }
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);

  for (const auto& c : tableCases) {
    const auto lookup = engine.getObjectByTypeAndName(T(T::Table_Lookup), c.name);
    ASSERT_TRUE(lookup) << c.name << textOf(forward.warnings());
    EXPECT_EQ(valuesOf(*lookup), c.outputs) << c.name;
    for (const auto& [field, value] : c.lookupFields) {
      EXPECT_EQ(fieldOf(*lookup, field), value) << c.name << " " << field;
    }
    // The list is reached through the name in the lookup, so a list that exists but is named
    // wrongly fails here.
    const auto list = engine.getObjectByTypeAndName(T(T::Table_IndependentVariableList),
                                                    fieldOf(*lookup, "Independent Variable List Name"));
    ASSERT_TRUE(list) << c.name;
    const auto names = valuesOf(*list);
    ASSERT_EQ(names.size(), c.variableValues.size()) << c.name;
    // The position in the list decides which input a variable stands for, so the names are walked
    // in order and compared with the case's lists by the same index.
    for (std::size_t i = 0; i < names.size(); ++i) {
      const auto variable = engine.getObjectByTypeAndName(T(T::Table_IndependentVariable), names[i]);
      ASSERT_TRUE(variable) << c.name << " " << names[i];
      EXPECT_EQ(valuesOf(*variable), c.variableValues[i]) << c.name << " input " << i + 1;
      if (i == 0) {
        for (const auto& [field, value] : c.variableFields) {
          EXPECT_EQ(fieldOf(*variable, field), value) << c.name << " " << field;
        }
      }
    }
  }

  const Model back = readBack(model);
  const auto tables = back.getConcreteModelObjects<TableMultiVariableLookup>();
  // Catches extra tables, which the lookups by name below would miss.
  ASSERT_EQ(tables.size(), tableCases.size());
  for (const auto& c : tableCases) {
    const auto table = back.getModelObjectByName<TableMultiVariableLookup>(c.name);
    ASSERT_TRUE(table) << c.name;
    EXPECT_EQ(table->numberofIndependentVariables(), c.inputs) << c.name;
    // The points come back in whatever order the reader adds them, so both sides are put in a map
    // before they are compared.
    std::map<std::vector<double>, double> expected(c.points.begin(), c.points.end());
    EXPECT_EQ(pointsOf(*table), expected) << c.name;
    // These are the model's own field names and spellings, so each engine setting has to be turned
    // back: a Normalization Divisor of 2, for instance, into a Normalization Reference of 2.
    for (const auto& [field, value] : c.set) {
      EXPECT_EQ(fieldOf(*table, field), value) << c.name << " " << field;
    }
  }
}

// A table whose points are no grid, or that has none, is left out with a
// warning; a component's optional curve field naming it is then empty.
TEST(CurveTranslation, tablesThatAreNoGridAreLeftOutAndNamedNowhere) {
  struct Case
  {
    std::string name;
    std::vector<std::pair<std::vector<double>, double>> points;
    std::string reason;
  };
  // The sparse table uses 0 and 1 for both inputs, which makes 2 x 2 = 4 combinations, and no
  // point has the inputs (0, 1). Hence 3 of the 4 in the expected warning.
  const std::vector<Case> cases = {
    {"Sparse Table", {{{0.0, 0.0}, 1.0}, {{1.0, 0.0}, 2.0}, {{1.0, 1.0}, 3.0}}, "cover 3 of the 4 combinations"},
    {"Empty Table", {}, "it has no points"},
  };
  for (const auto& c : cases) {
    // A new model and translator for each case keep the warnings of one out of the checks of the
    // next.
    Model model;
    TableMultiVariableLookup table(model, 2);
    table.setName(c.name);
    for (const auto& [x, output] : c.points) {
      ASSERT_TRUE(table.addPoint(x, output));
    }
    FanSystemModel fan(model);
    fan.setName("Fan");
    // The field is optional in the engine, which is why the fan is still written below. A fan that
    // requires the curve is dropped with it.
    pointAt(fan, "Electric Power Function of Flow Fraction Curve Name", table);
    loopWith(model, "Air", fan);

    finishLoops(model);
    energyplus::ForwardTranslator forward;
    const Workspace engine = forward.translateModel(model);
    EXPECT_TRUE(engine.getObjectsByType(T(T::Table_Lookup)).empty()) << c.name;
    // The parts must go with the table: a variable written before the points were found to be no
    // grid would be left behind with nothing naming it.
    EXPECT_TRUE(engine.getObjectsByType(T(T::Table_IndependentVariable)).empty()) << c.name;
    const std::string warnings = textOf(forward.warnings());
    EXPECT_NE(warnings.find("'" + c.name + "' is left out"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find(c.reason), std::string::npos) << warnings;
    const auto written = engine.getObjectByTypeAndName(T(T::Fan_SystemModel), "Fan");
    ASSERT_TRUE(written) << c.name;
    // The name must be cleared, because a field naming a table that was not written would refer to
    // nothing.
    EXPECT_EQ(fieldOf(*written, "Electric Power Function of Flow Fraction Curve Name"), "") << c.name;
  }
}

// Engine tables the model cannot hold are named among the warnings and left untranslated.
TEST(CurveTranslation, engineTablesTheModelCannotHoldAreLeftUntranslated) {
  // The shared pieces: one variable X with the values 0 and 1, and a list naming it. A lookup that
  // uses the list therefore has 2 combinations and needs 2 outputs.
  const std::string variable = "Table:IndependentVariable, X, Linear, Constant, , , , Dimensionless, , , , 0, 1;\n"
                               "Table:IndependentVariableList, List, X;\n";
  struct Case
  {
    std::string input;
    std::string reason;
  };
  // Each case breaks one link: one output where two are needed, a list name that matches no list,
  // a list naming a variable that is absent, and outputs kept in a separate file.
  const std::vector<Case> cases = {
    {variable + "Table:Lookup, T, List, None, 1, , , Dimensionless, , , , 5;\n", "1 output values for 2 combinations"},
    {variable + "Table:Lookup, T, Other List, None, 1, , , Dimensionless, , , , 5, 6;\n", "no independent variable list"},
    {"Table:IndependentVariableList, List, Missing;\nTable:Lookup, T, List, None, 1, , , Dimensionless, , , , 5;\n",
     "an independent variable the input does not hold"},
    {variable + "Table:Lookup, T, List, None, 1, , , Dimensionless, values.csv, 2, 1;\n", "an external file"},
  };
  for (const auto& c : cases) {
    energyplus::ReverseTranslator reverse;
    const Model back = readInput(c.input, reverse);
    EXPECT_TRUE(back.getConcreteModelObjects<TableMultiVariableLookup>().empty()) << c.input;
    const std::string warnings = textOf(reverse.warnings());
    EXPECT_NE(warnings.find(c.reason), std::string::npos) << c.input << "\n" << warnings;
    // Leaving the table out of the model is not enough; the lookup must also be reported as
    // untranslated, so that a user can see what was lost.
    const auto untranslated = reverse.untranslatedIdfObjects();
    EXPECT_TRUE(std::any_of(untranslated.begin(), untranslated.end(),
                            [](const IdfObject& object) { return object.iddObjectType() == T::Table_Lookup; }))
      << c.input;
  }

  // Read as it is, with the normalization it can keep.
  energyplus::ReverseTranslator reverse;
  // The counterpart to the refused cases: two outputs for two combinations. The divisor 4 can be
  // kept as the model's Normalization Reference, while the automatic part cannot and is expected
  // in a warning.
  const Model back =
    readInput(variable + "Table:Lookup, T, List, AutomaticWithDivisor, 4, , , Power, , , , 5, 6;\n", reverse);
  const auto table = back.getModelObjectByName<TableMultiVariableLookup>("T");
  ASSERT_TRUE(table) << textOf(reverse.warnings());
  EXPECT_EQ(fieldOf(*table, "Normalization Reference"), "4");
  EXPECT_EQ(fieldOf(*table, "Output Unit Type"), "Power");
  EXPECT_EQ(fieldOf(*table, "Interpolation Method"), "LinearInterpolationOfTable");
  // The outputs stay 5 and 6; the divisor is carried as a setting and not worked into the points.
  EXPECT_EQ(pointsOf(*table), (std::map<std::vector<double>, double>{{{0.0}, 5.0}, {{1.0}, 6.0}}));
  EXPECT_NE(textOf(reverse.warnings()).find("automatic normalization"), std::string::npos);
}

// Every curve field of a type the translators write has its field in the
// engine object, one that takes a table as well as a curve: a component
// naming either hands the name on.
TEST(CurveTranslation, everyCurveFieldOfAWrittenTypeReachesTheEngine) {
  // A field counts as a curve field when its definition accepts names from the "CurveNames" list,
  // so the test finds such fields by itself and needs no list of them.
  const auto namesCurves = [](const std::vector<std::string>& lists) {
    return std::find(lists.begin(), lists.end(), "CurveNames") != lists.end();
  };
  // The engine's release works these coils' part load out from their unit's cycling.
  const std::set<std::pair<T::domain, std::string>> noEngineField = {
    {T::VT_Coil_Cooling_WaterToAirHeatPump_EquationFit, "Part Load Fraction Correlation Curve Name"},
    {T::VT_Coil_Heating_WaterToAirHeatPump_EquationFit, "Part Load Fraction Correlation Curve Name"},
  };
  // Works on the translation table and the type definitions alone, with no model and no
  // translation. A row added to the table is covered without a change here.
  for (const auto& row : energyplus::translationRows()) {
    // A type's further rows may be objects written beside its own (a VRF
    // system's terminal list), which need not take its curves.
    const bool ownRow = energyplus::rowForModelType(row.modelType) == &row;
    // An object of each type is made just to reach its definition.
    const IddObject modelIdd = IdfObject(row.modelType).iddObject();
    const IddObject engineIdd = IdfObject(row.engineType).iddObject();
    for (unsigned i = 0; i < modelIdd.numFields(); ++i) {
      const auto field = modelIdd.getField(i);
      if (!field || !namesCurves(field->objectLists())) {
        continue;
      }
      // A field keeps its name unless the row renames it, so the model's name is the starting
      // point and the first matching rename replaces it.
      std::string engineName = field->name();
      for (const auto& [modelField, engineField] : row.renamedFields) {
        if (modelField == engineName) {
          engineName = engineField;
          break;
        }
      }
      const std::string where = row.modelType.valueDescription() + ": " + field->name();
      const auto index = engineIdd.getFieldIndex(engineName);
      // A further row may lack the field. If it does have it, the field still has to pass the
      // check on what it accepts below.
      if (!ownRow && !index) {
        continue;
      }
      // An exception works both ways: if the engine definition has the field after all, the entry
      // fails, so the list above cannot keep entries that are no longer needed.
      if (noEngineField.count({row.modelType.value(), field->name()}) != 0) {
        EXPECT_FALSE(index) << where << " is excused but has its engine field";
        continue;
      }
      ASSERT_TRUE(index) << where;
      const auto engineField = engineIdd.getField(*index);
      // Either kind of field can hold the name of a table: plain text takes any name, and a
      // reference must allow the curve list. A field tied to some other list would refuse it.
      EXPECT_TRUE(engineField->type() == IddFieldType(IddFieldType::AlphaType) || namesCurves(engineField->objectLists()))
        << where;
    }
  }
}

// Components name a table where they name a curve, and read the name back.
TEST(CurveTranslation, componentsNameLookupTablesInTheirCurveFields) {
  Model model;
  // The second case is the one named "Capacity Table", the name given to the twin below.
  const auto table = makeTable(model, tableCases[1]);
  FanSystemModel fan(model);
  fan.setName("System Fan");
  pointAt(fan, "Electric Power Function of Flow Fraction Curve Name", table);
  loopWith(model, "Air", fan);
  // A curve of another type with the table's name would leave the engine's field ambiguous.
  CurveQuadratic twin(model);
  // Two types may share a name in the model, but an engine field holds a bare name and could mean
  // either object. The translator has to make the names differ; the test leaves open which of the
  // two it changes.
  twin.setName("Capacity Table");

  finishLoops(model);
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  const auto written = engine.getObjectByTypeAndName(T(T::Fan_SystemModel), "System Fan");
  ASSERT_TRUE(written);
  // The name is taken from the fan's field and not assumed, since the table may have been renamed.
  // It must lead to the lookup and not to the quadratic.
  const std::string named = fieldOf(*written, "Electric Power Function of Flow Fraction Curve Name");
  EXPECT_TRUE(engine.getObjectByTypeAndName(T(T::Table_Lookup), named)) << named;
  std::vector<std::string> curveNames;
  for (const auto type : {T::Table_Lookup, T::Curve_Quadratic}) {
    for (const auto& object : engine.getObjectsByType(T(type))) {
      curveNames.push_back(object.nameString());
    }
  }
  // Sorting brings equal names next to each other, which adjacent_find needs to detect a
  // duplicate.
  std::sort(curveNames.begin(), curveNames.end());
  EXPECT_EQ(std::adjacent_find(curveNames.begin(), curveNames.end()), curveNames.end()) << named;

  const Model back = readBack(model);
  const auto fanBack = back.getModelObjectByName<FanSystemModel>("System Fan");
  ASSERT_TRUE(fanBack);
  // The type of the target is checked rather than its name, which may have changed on the way.
  const auto target = fanBack->getTarget(
    fanBack->iddObject().getFieldIndex("Electric Power Function of Flow Fraction Curve Name").value());
  ASSERT_TRUE(target);
  EXPECT_EQ(target->iddObjectType(), T(T::VT_Table_MultiVariableLookup));
}

// The component-model fan, on an air loop and in a unitary system, with each
// of its curves; without a curve the engine requires it is left out, off its
// branch.
TEST(CurveTranslation, componentModelFansReachTheEngineWithTheirCurvesAndComeBack) {
  // Three fans go into one model: a complete one directly on a loop, a complete one inside a
  // unitary system, and one without its sixth required curve. Leaving out the third must not
  // disturb the other two.
  Model model;
  loopWith(model, "Loop", fanWithCurves(model, "Loop Fan", 6));
  AirLoopHVACUnitarySystem unit(model);
  unit.setName("Unit");
  // The fan belongs to the unit and is not placed on the loop itself; the unit is, in the next
  // step.
  ASSERT_TRUE(unit.setSupplyFan(fanWithCurves(model, "Unit Fan", 6)));
  loopWith(model, "Unit Loop", unit);
  loopWith(model, "Short Loop", fanWithCurves(model, "Short Fan", 5));

  finishLoops(model);
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  // The result must be valid although one fan in the model is incomplete, which holds if that fan
  // is dropped and not written with an empty required field.
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  for (const std::string name : {"Loop Fan", "Unit Fan"}) {
    const auto fan = engine.getObjectByTypeAndName(T(T::Fan_ComponentModel), name);
    ASSERT_TRUE(fan) << name << textOf(forward.warnings());
    EXPECT_EQ(fieldOf(*fan, "Fan Wheel Diameter"), "0.5");
    EXPECT_EQ(fieldOf(*fan, "Motor Maximum Speed"), "1800");  // required; the model's default
    // The test gives the unit's fan no node of its own, so for that one the translator has to
    // supply the name from inside the unit.
    EXPECT_FALSE(fieldOf(*fan, "Air Inlet Node Name").empty()) << name;
    for (std::size_t i = 0; i < fanCurveFields.size(); ++i) {
      const std::string curve = fieldOf(*fan, fanCurveFields[i]);
      // fanWithCurves puts the table in the first field and cubic curves in the others, so each
      // name must lead to an object of the matching type.
      const auto type = i == 0 ? T::Table_Lookup : T::Curve_Cubic;
      EXPECT_TRUE(engine.getObjectByTypeAndName(T(type), curve)) << name << ": " << fanCurveFields[i] << " '" << curve << "'";
    }
  }
  EXPECT_TRUE(onItsBranch(engine, "Fan:ComponentModel", "Loop Fan"));
  const auto system = engine.getObjectByTypeAndName(T(T::AirLoopHVAC_UnitarySystem), "Unit");
  ASSERT_TRUE(system);
  // The engine's unit refers to its fan by type and name, and both have to be right for the fan to
  // be found.
  EXPECT_EQ(fieldOf(*system, "Supply Fan Object Type"), "Fan:ComponentModel");
  EXPECT_EQ(fieldOf(*system, "Supply Fan Name"), "Unit Fan");
  EXPECT_FALSE(engine.getObjectByTypeAndName(T(T::Fan_ComponentModel), "Short Fan"));
  // The branch is checked separately, since an entry left there would name a fan that was not
  // written.
  EXPECT_FALSE(onItsBranch(engine, "Fan:ComponentModel", "Short Fan"));
  // The field left empty for Short Fan is the one whose name ends in "-Stall Region", and the
  // warning must say so.
  EXPECT_NE(textOf(forward.warnings()).find("Stall Region is empty"), std::string::npos) << textOf(forward.warnings());

  const Model back = readBack(model);
  const auto loopFan = back.getModelObjectByName<FanComponentModel>("Loop Fan");
  ASSERT_TRUE(loopFan);
  ASSERT_TRUE(loopFan->airLoopHVAC());
  EXPECT_EQ(loopFan->airLoopHVAC()->nameString(), "Loop");
  EXPECT_EQ(fieldOf(*loopFan, "Fan Wheel Diameter"), "0.5");
  for (std::size_t i = 0; i < fanCurveFields.size(); ++i) {
    // The same numbering as in fanWithCurves: index 0 is the pressure table, index 1 is "Loop Fan
    // Curve 2", and so on to index 12 with "Loop Fan Curve 13". A mix-up between two fields shows
    // as a wrong number.
    EXPECT_EQ(targetName(*loopFan, fanCurveFields[i]),
              i == 0 ? std::string("Loop Fan Pressure Table") : "Loop Fan Curve " + std::to_string(i + 1))
      << fanCurveFields[i];
  }
  const auto unitBack = back.getModelObjectByName<AirLoopHVACUnitarySystem>("Unit");
  ASSERT_TRUE(unitBack);
  ASSERT_TRUE(unitBack->supplyFan());
  EXPECT_EQ(unitBack->supplyFan()->iddObjectType(), T(T::VT_Fan_ComponentModel));
}

// The engine's zone units, fan-powered terminals and heat-pump water heaters
// take no component-model fan: each holding one is left out, named among the
// warnings, with its branch and equipment-list entries; so is a unitary
// system whose component-model fan is itself left out.
TEST(CurveTranslation, unitsTheEngineRefusesForTheirComponentModelFanAreLeftOutWhole) {
  // Pairs the engine type that must be absent with a function that builds the unit and puts it
  // where it belongs, in a zone or on the loop. The name is given after placing, in the loop over
  // the cases.
  struct RefusedUnit
  {
    std::string name;
    T::domain engineType;
    std::function<HVACComponent(Model&, ThermalZone&, AirLoopHVAC&)> place;
  };
  // Wraps a function that makes a unit into one that also adds it to the zone and gives it the
  // fan. The fan is set by its role because the unit types differ, and the unit is returned as the
  // general component so that all cases share one signature.
  const auto zoneUnit = [](auto unit) {
    return [unit](Model& model, ThermalZone& zone, AirLoopHVAC&) {
      auto made = unit(model);
      EXPECT_TRUE(made.addToThermalZone(zone));
      EXPECT_TRUE(model::detail::setPart(made, model::detail::PartRole::Fan, fanWithCurves(model, "Unit Fan", 6)));
      return made.template cast<HVACComponent>();
    };
  };
  // The first five are refused for the kind of fan they hold, although all its curves are there.
  // The sixth is a type that does take such a fan, as the previous test shows, and is refused
  // because its fan is incomplete.
  const std::vector<RefusedUnit> cases = {
    {"Fan Coil", T::ZoneHVAC_FourPipeFanCoil, zoneUnit([](Model& m) { return ZoneHVACFourPipeFanCoil(m); })},
    {"PTAC", T::ZoneHVAC_PackagedTerminalAirConditioner,
     zoneUnit([](Model& m) { return ZoneHVACPackagedTerminalAirConditioner(m); })},
    {"WSHP", T::ZoneHVAC_WaterToAirHeatPump, zoneUnit([](Model& m) { return ZoneHVACWaterToAirHeatPump(m); })},
    {"Heat Pump Water Heater", T::WaterHeater_HeatPump_PumpedCondenser,
     zoneUnit([](Model& m) { return WaterHeaterHeatPump(m); })},
    {"Series PIU", T::AirTerminal_SingleDuct_SeriesPIU_Reheat,
     [](Model& model, ThermalZone& zone, AirLoopHVAC& loop) {
       AirTerminalSingleDuctSeriesPIUReheat terminal(model);
       EXPECT_TRUE(terminal.setFan(fanWithCurves(model, "Terminal Fan", 6)));
       EXPECT_TRUE(loop.multiAddBranchForZone(zone, terminal));
       return terminal.cast<HVACComponent>();
     }},
    {"Unitary", T::AirLoopHVAC_UnitarySystem,
     [](Model& model, ThermalZone&, AirLoopHVAC& loop) {
       AirLoopHVACUnitarySystem unit(model);
       // With 5 required curves the fan itself is left out, and the unit must go with it, since it
       // would otherwise name a fan that does not exist.
       EXPECT_TRUE(unit.setSupplyFan(fanWithCurves(model, "Short Unit Fan", 5)));
       auto outlet = loop.supplyOutletNode();
       EXPECT_TRUE(unit.addToNode(outlet));
       return unit.cast<HVACComponent>();
     }},
  };
  for (const auto& c : cases) {
    Model model;
    ThermalZone zone(model);
    zone.setName("Zone");
    AirLoopHVAC loop(model);
    loop.setName("Loop");
    auto unit = c.place(model, zone, loop);
    unit.setName(c.name);

    finishLoops(model);
    energyplus::ForwardTranslator forward;
    const Workspace engine = forward.translateModel(model);
    ASSERT_TRUE(forward.errors().empty()) << c.name << textOf(forward.errors());
    // Leaving the unit out must still give valid input, with no reference pointing at nothing.
    EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << c.name << reportOf(engine);
    const std::string warnings = textOf(forward.warnings());
    const auto at = warnings.find("'" + c.name + "' is left out");
    ASSERT_NE(at, std::string::npos) << c.name << ": " << warnings;
    // The search starts where the unit's own warning was found, so a fan mentioned in an earlier
    // warning does not count.
    EXPECT_NE(warnings.find("fan", at), std::string::npos) << warnings;
    EXPECT_FALSE(engine.getObjectByTypeAndName(T(c.engineType), c.name)) << c.name;
    // Nothing names the unit: no branch, equipment list or air distribution unit.
    for (const auto& object : engine.objects()) {
      // Starts at 1 because named objects carry their own name in field 0. Every field after it is
      // compared, whatever the type, so a reference from an unexpected kind of object is found as
      // well.
      for (unsigned i = 1; i < object.numFields(); ++i) {
        EXPECT_NE(object.getString(i).value_or(""), c.name) << c.name << " named by " << object.nameString();
      }
    }
  }
}

// The gas coil names its part load curve and keeps its parasitic loads.
TEST(CurveTranslation, gasCoilsNameTheirPartLoadCurve) {
  Model model;
  auto coil = add(model, T::VT_Coil_Heating_Gas, "Gas Coil");
  loopWith(model, "Air", coil);
  CurveCubic curve(model);
  curve.setName("Gas PLF");
  pointAt(coil, "Part Load Fraction Correlation Curve Name", curve);
  // The two loads get different values so that a swap between them would show.
  setText(coil, "On Cycle Parasitic Electric Load", "40");
  setText(coil, "Off Cycle Parasitic Gas Load", "15");

  finishLoops(model);
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  const auto written = engine.getObjectByTypeAndName(T(T::Coil_Heating_Fuel), "Gas Coil");
  ASSERT_TRUE(written);
  EXPECT_EQ(fieldOf(*written, "Part Load Fraction Correlation Curve Name"), "Gas PLF");
  // The engine uses other names for both loads: On Cycle Parasitic Electric Load is written as
  // Parasitic Electric Load, and Off Cycle Parasitic Gas Load as Parasitic Fuel Load. That is why
  // they are tested here and not in a table that needs the same name on both sides.
  EXPECT_EQ(fieldOf(*written, "Parasitic Electric Load"), "40");
  EXPECT_EQ(fieldOf(*written, "Parasitic Fuel Load"), "15");

  const Model back = readBack(model);
  const auto coilBack = back.getModelObjectByName<HVACComponent>("Gas Coil");
  ASSERT_TRUE(coilBack);
  // The curve must come back as a reference to an object in the new model; targetName gives "" if
  // just the text of the name had been kept.
  EXPECT_EQ(targetName(*coilBack, "Part Load Fraction Correlation Curve Name"), "Gas PLF");
  EXPECT_EQ(fieldOf(*coilBack, "On Cycle Parasitic Electric Load"), "40");
  EXPECT_EQ(fieldOf(*coilBack, "Off Cycle Parasitic Gas Load"), "15");
}

}  // namespace vantora::test
