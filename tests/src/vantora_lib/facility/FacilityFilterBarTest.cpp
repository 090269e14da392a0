// The range filter of the Facility grids: what a typed bound stands for,
// what lies outside two bounds, and bounds typed in other units; and the
// validators its editors carry.

#include <vantora_lib/facility/FacilityFilterBar.hpp>

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QObject>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

using namespace vantora;

namespace {

// A half-typed text such as "-" must give no bound rather than zero, because a bound of zero would
// filter values. "1e999" is past the range of a double and also counts as no bound.
TEST(FacilityRangeFilter, aBoundIsANumberOrNoBoundAtAll) {
  struct Case
  {
    QString text;
    std::optional<double> value;
  };
  const Case cases[] = {
    {"", std::nullopt}, {"-", std::nullopt},  {".", std::nullopt},  {"-.", std::nullopt},
    {"0", 0.0},         {"-0", 0.0},          {"12", 12.0},         {"-.5", -0.5},
    {"3.25", 3.25},     {"1.", 1.0},          {"abc", std::nullopt}, {"1e999", std::nullopt},
  };
  for (const Case& c : cases) {
    // The optionals are compared whole, so an empty one never equals 0.0, while "-0" passes
    // because negative and positive zero compare equal.
    EXPECT_EQ(RangeFilter::boundValue(c.text), c.value) << c.text.toStdString();
  }
}

TEST(FacilityRangeFilter, aValueLiesOutsideAtOrBeyondEitherBound) {
  // NaN stands for a value that is not a number. It is expected to stay inside even between two
  // set bounds, so a range filter does not exclude it.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    std::optional<double> lower;
    std::optional<double> upper;
    double value;
    bool outside;
  };
  // Both bounds are exclusive, with a small tolerance. Against an upper bound of 100, a value 1e-8
  // short of it counts as at the bound and is outside, while one 1e-6 short is still inside.
  const Case cases[] = {
    {std::nullopt, std::nullopt, 1e300, false},
    {0.0, std::nullopt, 0.0, true},
    {0.0, std::nullopt, 1e-6, false},
    {std::nullopt, 5.0, 5.0, true},
    {std::nullopt, 5.0, -1e300, false},
    {1.0, 5.0, 3.0, false},
    // A lower bound at or above the upper one leaves nothing inside.
    {5.0, 1.0, 3.0, true},
    {5.0, 1.0, 6.0, true},
    {5.0, 1.0, 0.0, true},
    {2.0, 2.0, 2.0, true},
    {1.0, 5.0, nan, false},
    // Within rounding of a bound is at it: 45 degrees converted, and the
    // tilt of a surface at 45 degrees, differ in the last digits.
    {std::numbers::pi / 4 + 1e-13, std::nullopt, std::numbers::pi / 4, true},
    {std::nullopt, 100.0, 100.0 - 1e-8, true},
    {std::nullopt, 100.0, 100.0 - 1e-6, false},
  };
  for (const Case& c : cases) {
    const RangeFilter::Bounds bounds{c.lower, c.upper};
    // A missing bound prints as "-0" in a failure message, which tells it apart from a real bound
    // of 0.
    EXPECT_EQ(bounds.isOutside(c.value), c.outside)
      << c.lower.value_or(-0.0) << " " << c.upper.value_or(-0.0) << " " << c.value;
  }
  EXPECT_TRUE((RangeFilter::Bounds{}).isOpen());
  // The extra parentheses keep the comma inside the braces from splitting the macro's argument in
  // two.
  EXPECT_FALSE((RangeFilter::Bounds{std::nullopt, 1.0}).isOpen());
}

TEST(FacilityRangeFilter, boundsTypedInOtherUnitsAreConverted) {
  QLineEdit lower;
  QLineEdit upper;
  // The filter is built once, while both editors are empty, so the cases below pass only if
  // bounds() reads the current text at each call.
  const RangeFilter filter(&lower, &upper);
  struct Case
  {
    QString lower;
    QString upper;
    std::string from;
    std::string to;
    std::optional<double> expectedLower;
    std::optional<double> expectedUpper;
  };
  // Ten feet is 10 * 0.3048 = 3.048 m. A missing bound stays missing through the conversion, and a
  // lower bound above the upper one, as in 180 and 90 degrees, is not swapped.
  const Case cases[] = {
    {"10", "", "ft", "m", 3.048, std::nullopt},
    {"-", "10", "ft", "m", std::nullopt, 3.048},
    {"180", "90", "deg", "rad", std::numbers::pi, std::numbers::pi / 2},
    {"2.5", "-1", "m", "m", 2.5, -1.0},
    {"", "", "deg", "rad", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    lower.setText(c.lower);
    upper.setText(c.upper);
    const RangeFilter::Bounds bounds = filter.bounds(c.from, c.to);
    // These assertions end the test on a mismatch, so the dereferences below never reach an empty
    // optional.
    ASSERT_EQ(bounds.lower.has_value(), c.expectedLower.has_value()) << c.lower.toStdString();
    ASSERT_EQ(bounds.upper.has_value(), c.expectedUpper.has_value()) << c.upper.toStdString();
    if (c.expectedLower) {
      EXPECT_NEAR(*bounds.lower, *c.expectedLower, 1e-9) << c.lower.toStdString();
    }
    if (c.expectedUpper) {
      EXPECT_NEAR(*bounds.upper, *c.expectedUpper, 1e-9) << c.upper.toStdString();
    }
  }
}

TEST(FacilityFilterBarValidators, boundsTakeDecimalsAndTextFiltersNoLeadingSpace) {
  const QRegularExpressionValidator number{QRegularExpression(FacilityFilterBar::numberPattern)};
  const QRegularExpressionValidator text{QRegularExpression(FacilityFilterBar::textPattern)};
  struct Case
  {
    // A reference is held because a validator is a QObject and cannot be copied.
    const QRegularExpressionValidator& validator;
    QString input;
    QValidator::State state;
  };
  // Intermediate marks a text that could still become acceptable, as "-" can grow into "-3.5", so
  // it may stand while typing. The empty text is acceptable in both, which lets a filter be
  // cleared.
  const Case cases[] = {
    {number, "", QValidator::Acceptable},       {number, "12", QValidator::Acceptable},
    {number, "-3.5", QValidator::Acceptable},   {number, ".5", QValidator::Acceptable},
    {number, "-", QValidator::Intermediate},    {number, "1.", QValidator::Intermediate},
    {number, "1e5", QValidator::Invalid},       {number, "1.2.3", QValidator::Invalid},
    {number, "+1", QValidator::Invalid},        {number, "abc", QValidator::Invalid},
    {text, "Fin", QValidator::Acceptable},      {text, "South fin ", QValidator::Acceptable},
    {text, " Fin", QValidator::Invalid},        {text, "", QValidator::Acceptable},
  };
  for (const Case& c : cases) {
    // validate() takes its text and cursor position by non-const reference, so it gets a copy and
    // the table stays unchanged.
    QString input = c.input;
    int position = 0;
    EXPECT_EQ(c.validator.validate(input, position), c.state) << c.input.toStdString();
  }
}

TEST(FacilityFilterBarLayout, captionsStandInOneRowAboveTheirEditors) {
  QObject owner;
  FacilityFilterBar bar(&owner);
  QComboBox* choice = bar.addChoiceFilter("Kind", {"All", "Site"});
  const RangeFilter range = bar.addRangeFilter("Above", "Below");
  QGridLayout* layout = bar.layout();
  EXPECT_EQ(layout->contentsMargins(), QMargins(7, 4, 0, 8));
  EXPECT_EQ(layout->spacing(), 5);
  // One row is enough because a caption and its editor are stacked inside a single cell.
  EXPECT_EQ(layout->rowCount(), 1);
  EXPECT_EQ(layout->columnCount(), 4);
  EXPECT_EQ(choice->count(), 2);
  // The casts give the braced list one element type, without which the loop could not deduce it.
  for (QWidget* editor : {static_cast<QWidget*>(choice), static_cast<QWidget*>(range.lowerEdit()),
                          static_cast<QWidget*>(range.upperEdit())}) {
    // Equal minimum and maximum widths fix the editor's width, so the layout cannot stretch or
    // shrink it.
    EXPECT_EQ(editor->minimumWidth(), FacilityFilterBar::editorWidth);
    EXPECT_EQ(editor->maximumWidth(), FacilityFilterBar::editorWidth);
  }
  ASSERT_NE(range.lowerEdit()->validator(), nullptr);
  EXPECT_EQ(range.lowerEdit()->validator()->parent(), &owner);
  // Setting the layout on a widget hands the layout to it and makes it the parent of the editors,
  // including those in nested layouts.
  QWidget host;
  host.setLayout(layout);
  EXPECT_EQ(choice->parentWidget(), &host);
}

}  // namespace
