/*
 * Pins the numeric value, name and description of each row in the workflow enums. Every table test
 * passes its expected rows to one template, expectTable, which looks them up by number and by text
 * in both directions and then tries numbers and a text that must be refused. Some tests add checks
 * of their own, such as the ordering of step results. Changing a row, or adding one, in an enum
 * therefore needs the same change here.
 */
#include <roriruveru/workflow/measure/MeasureEnums.hpp>
#include <roriruveru/workflow/measure/Variant.hpp>
#include <roriruveru/workflow/filetypes/WorkflowStepResult.hpp>
#include <roriruveru/workflow/qmx/Attribute.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// One expected enum row. The description is compared with the enum's description map, which has no
// entry for a row without one.
struct Row
{
  int value;
  std::string name;
  std::string description;  // empty: the row has none
};

std::string upper(std::string text) {
  // The parameter is unsigned char because std::toupper is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Checks every row of `Enum` against `rows`, and that no other value exists.
template <typename Enum>
void expectTable(const std::vector<Row>& rows, const std::vector<int>& rejected) {
  // Equal sizes, together with the lookup of each expected row below, leave no room for an extra
  // value in the enum. A mismatch ends this check at once.
  ASSERT_EQ(Enum::valueNameMap().size(), rows.size()) << Enum::enumName();
  std::size_t described = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(Enum::enumName() + " " + row.name);
    const Enum fromValue(row.value);
    EXPECT_EQ(fromValue.valueName(), row.name);
    // A row without a description answers with its name: Ruby gives "Ruby" although the map has no
    // entry for it.
    EXPECT_EQ(fromValue.valueDescription(), row.description.empty() ? row.name : row.description);
    // Text lookup must ignore case, so the name is tried in upper and lower case, and the
    // description in lower case.
    EXPECT_EQ(Enum(upper(row.name)).value(), row.value);
    EXPECT_EQ(Enum(lower(row.name)).value(), row.value);
    if (!row.description.empty()) {
      ++described;
      EXPECT_EQ(Enum(lower(row.description)).value(), row.value);
      EXPECT_EQ(Enum::valueDescriptionMap().at(row.value), row.description);
    } else {
      EXPECT_EQ(Enum::valueDescriptionMap().count(row.value), 0u);
    }
  }
  // Compares the map size with the rows counted above, so a stray description for a value outside
  // the table is noticed.
  EXPECT_EQ(Enum::valueDescriptionMap().size(), described);
  for (int value : rejected) {
    try {
      Enum bad(value);
      // Reached only when the constructor accepts the number; the expected path is the exception
      // below, whose exact message is checked too.
      ADD_FAILURE() << "accepted " << value;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()),
                "Unknown Vantora Enum Value = " + std::to_string(value) + " for Enum " + Enum::enumName());
    }
  }
  try {
    Enum bad(std::string("no such row"));
    ADD_FAILURE() << "accepted a text outside the table";
  } catch (const std::runtime_error& e) {
    // The message quotes the text in upper case, so "no such row" comes back as 'NO SUCH ROW'.
    EXPECT_EQ(std::string(e.what()), "Unknown Vantora Enum Value 'NO SUCH ROW' for Enum " + Enum::enumName());
  }
}

}  // namespace

TEST(MeasureEnumsTest, measureTypeTable) {
  expectTable<vantora::MeasureType>({{0, "ModelMeasure", "Model Measure"},
                                     {1, "EnergyPlusMeasure", "EnergyPlus Measure"},
                                     {2, "UtilityMeasure", "Utility Measure"},
                                     {3, "ReportingMeasure", "Reporting Measure"}},
                                    {-1, 4});
  EXPECT_EQ(vantora::MeasureType::enumName(), "MeasureType");
  EXPECT_EQ(vantora::MeasureType(std::string("reporting measure")).value(), vantora::MeasureType::ReportingMeasure);
}

TEST(MeasureEnumsTest, measureLanguageTable) {
  expectTable<vantora::MeasureLanguage>({{0, "Ruby", ""}, {1, "Python", ""}}, {-1, 2});
}

TEST(MeasureEnumsTest, argumentTypeTable) {
  using vantora::measure::VTArgumentType;
  // Name and description differ for two rows, Boolean/Bool and Integer/Int, and either text must
  // find the value.
  expectTable<VTArgumentType>({{0, "Boolean", "Bool"},
                               {1, "Double", "Double"},
                               {2, "Quantity", "Quantity"},
                               {3, "Integer", "Int"},
                               {4, "String", "String"},
                               {5, "Choice", "Choice"},
                               {6, "Path", "Path"},
                               {7, "Separator", "Separator"}},
                              {-1, 8});
  EXPECT_EQ(VTArgumentType(std::string("INT")).value(), VTArgumentType::Integer);
  EXPECT_EQ(VTArgumentType(std::string("bool")).value(), VTArgumentType::Boolean);
}

TEST(MeasureEnumsTest, attributeValueTypeTable) {
  // The numbers jump from 1 to 4, so 2 and 3 are tested as refused values inside the range,
  // besides 8 beyond its end.
  expectTable<vantora::AttributeValueType>({{0, "Boolean", "Boolean"},
                                            {1, "Double", "Double"},
                                            {4, "Integer", "Integer"},
                                            {5, "Unsigned", "Unsigned"},
                                            {6, "String", "String"},
                                            {7, "AttributeVector", "AttributeVector"}},
                                           {2, 3, 8});
}

TEST(MeasureEnumsTest, variantTypeTable) {
  expectTable<vantora::VariantType>(
    {{0, "Boolean", "Boolean"}, {1, "Double", "Double"}, {2, "Integer", "Integer"}, {3, "String", "String"}},
                                    {-1, 4});
}

TEST(MeasureEnumsTest, stepResultTable) {
  using vantora::StepResult;
  // Two values are negative, which makes -3 the first refused number below the table.
  expectTable<StepResult>({{-2, "Skip", "Skipped"}, {-1, "NA", "NotApplicable"}, {0, "Success", "Pass"}, {1, "Fail", "Fail"}},
                          {-3, 2});
  // Lookup ignores case but not spaces: "NotApplicable" is the description, and the spaced form
  // must throw.
  EXPECT_THROW(StepResult(std::string("Not Applicable")), std::runtime_error);
  // Comparison follows the numbers -2, -1, 0, 1, so Skip is the lowest and Fail the highest.
  EXPECT_TRUE(StepResult(StepResult::Skip) < StepResult(StepResult::NA));
  EXPECT_TRUE(StepResult(StepResult::NA) < StepResult(StepResult::Success));
  EXPECT_TRUE(StepResult(StepResult::Success) < StepResult(StepResult::Fail));
}
