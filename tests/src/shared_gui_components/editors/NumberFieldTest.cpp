// How the numeric edits read what the user typed: which texts are numbers,
// which are the keyword auto, how a typed number is parsed, and how a value
// is shown in the notation last typed.

#include <shared_gui_components/editors/NumberField.hpp>

#include <QDoubleValidator>
#include <QIntValidator>

#include <gtest/gtest.h>

#include <ostream>

using namespace vantora;

namespace {

// One typed text with the reading expected from each validator. The same text can differ between
// them: "-2.50" is a Number for a double edit and Refused for an integer one.
struct EntryCase
{
  const char* text;
  TypedEntry asDouble;
  TypedEntry asInteger;

  // GoogleTest prints a failing parameter through this operator. Without it the report would show
  // the raw bytes of the struct instead of the typed text.
  friend std::ostream& operator<<(std::ostream& os, const EntryCase& c) { return os << '"' << c.text << '"'; }
};

class TypedEntries : public testing::TestWithParam<EntryCase>
{};

TEST_P(TypedEntries, areReadAsTheValidatorAndTheKeywordSay) {
  QDoubleValidator doubles;
  // Fixes the decimal separator to the point. Under a locale that writes decimals with a comma,
  // "-2.50" might not pass as a number.
  doubles.setLocale(QLocale::c());
  // A QIntValidator starts with the full range of int, so 2147483648, one above the largest int,
  // is refused here while the double validator takes it.
  QIntValidator integers;
  EXPECT_EQ(readTypedEntry(QString::fromLatin1(GetParam().text), doubles), GetParam().asDouble);
  EXPECT_EQ(readTypedEntry(QString::fromLatin1(GetParam().text), integers), GetParam().asInteger);
}

constexpr auto N = TypedEntry::Number;
constexpr auto A = TypedEntry::Auto;
constexpr auto R = TypedEntry::Refused;
constexpr auto E = TypedEntry::Empty;

// In each row the double reading comes before the integer one. The keyword matches in either case,
// with blanks around it and at the start of a longer word such as "Autosize", but the unfinished
// "aut" is refused. "1.25e3" equals the whole number 1250, yet an integer edit refuses it because
// of how it is written.
INSTANTIATE_TEST_SUITE_P(NumberField, TypedEntries,
                         testing::Values(EntryCase{"", E, E}, EntryCase{"12", N, N}, EntryCase{"-2.50", N, R},
                                         EntryCase{"1.25e3", N, R}, EntryCase{"12abc", R, R}, EntryCase{"--1", R, R},
                                         EntryCase{"aut", R, R}, EntryCase{"auto", A, A}, EntryCase{"AUTO", A, A},
                                         EntryCase{"Autosize", A, A}, EntryCase{" auto ", A, A},
                                         EntryCase{"autocalculate", A, A}, EntryCase{"2147483648", N, R}));

struct ParseCase
{
  const char* text;
  // An empty optional means that the text must not parse as that type.
  std::optional<int> asInt;
  std::optional<unsigned> asUnsigned;
  std::optional<double> asDouble;

  friend std::ostream& operator<<(std::ostream& os, const ParseCase& c) { return os << '"' << c.text << '"'; }
};

class TypedNumbers : public testing::TestWithParam<ParseCase>
{};

// The whole text has to be used up: "12abc" gives nothing rather than 12.
TEST_P(TypedNumbers, parseOnlyAsAWholeNumberOfTheirKind) {
  const std::string text = GetParam().text;
  EXPECT_EQ(parseTypedNumber<int>(text), GetParam().asInt);
  EXPECT_EQ(parseTypedNumber<unsigned>(text), GetParam().asUnsigned);
  EXPECT_EQ(parseTypedNumber<double>(text), GetParam().asDouble);
}

// One plus sign is allowed but "+-1" is not, and a leading blank is refused. 2147483647 is the
// largest value expected for both int and unsigned; the next number parses only as a double. "1e3"
// is 1000 as a double and nothing as an integer, and the words "nan" and "inf" are not numbers
// here.
INSTANTIATE_TEST_SUITE_P(NumberField, TypedNumbers,
                         testing::Values(ParseCase{"12", 12, 12u, 12.0}, ParseCase{"+5", 5, 5u, 5.0},
                                         ParseCase{"-7", -7, std::nullopt, -7.0},
                                         ParseCase{"2147483647", 2147483647, 2147483647u, 2147483647.0},
                                         ParseCase{"2147483648", std::nullopt, std::nullopt, 2147483648.0},
                                         ParseCase{"1.5", std::nullopt, std::nullopt, 1.5},
                                         ParseCase{"1e3", std::nullopt, std::nullopt, 1000.0},
                                         ParseCase{"--1", std::nullopt, std::nullopt, std::nullopt},
                                         ParseCase{"+-1", std::nullopt, std::nullopt, std::nullopt},
                                         ParseCase{"12abc", std::nullopt, std::nullopt, std::nullopt},
                                         ParseCase{"", std::nullopt, std::nullopt, std::nullopt},
                                         ParseCase{"nan", std::nullopt, std::nullopt, std::nullopt},
                                         ParseCase{"inf", std::nullopt, std::nullopt, std::nullopt},
                                         ParseCase{" 1", std::nullopt, std::nullopt, std::nullopt}));

struct NotationCase
{
  const char* typed;
  double value;
  const char* shown;
  bool scientific;
  // The number of digits remembered after the value was formatted; empty when none are kept.
  std::optional<int> precisionAfter;

  friend std::ostream& operator<<(std::ostream& os, const NotationCase& c) { return os << '"' << c.typed << '"'; }
};

class Notation : public testing::TestWithParam<NotationCase>
{};

// The order matters: format() can drop the remembered digits, so precision() is asked last. For
// "1.5e-6" one digit was typed, but the value lies below 0.1, so the precision is empty by then.
TEST_P(Notation, showsTheValueAsTheUserWroteIt) {
  NumberNotation notation;
  notation.takeFrom(GetParam().typed, true);
  EXPECT_EQ(notation.format(GetParam().value), GetParam().shown);
  EXPECT_EQ(notation.isScientific(), GetParam().scientific);
  EXPECT_EQ(notation.precision(), GetParam().precisionAfter);
}

// A value without remembered digits is shown with six decimals: "0.00" has two digits, but 0 lies
// below 0.01, so "0.000000" appears. "125E-2" keeps its three significant digits and becomes
// "1.25e+00".
INSTANTIATE_TEST_SUITE_P(NumberField, Notation,
                         testing::Values(NotationCase{"2.50", 2.5, "2.50", false, 2},
                                         NotationCase{"12", 12, "12", false, 0},
                                         NotationCase{"1.25e3", 1250, "1.25e+03", true, 2},
                                         NotationCase{"125E-2", 1.25, "1.25e+00", true, 2},
                                         // Below 10^-digits: the digits are dropped for good.
                                         NotationCase{"1.5e-6", 1.5e-6, "1.500000e-06", true, std::nullopt},
                                         NotationCase{"-2.50", -2.5, "-2.500000", false, std::nullopt},
                                         NotationCase{"0.00", 0.0, "0.000000", false, std::nullopt},
                                         NotationCase{"5.", 5, "5.000000", false, std::nullopt},
                                         NotationCase{"+5", 5, "5.000000", false, std::nullopt}));

// The same text "2.50" gives a precision of 2 when the second argument is true. With false the
// precision is 0, which is a set value and not an empty one.
TEST(NumberField, integerEditsTakeNoDigits) {
  NumberNotation notation;
  notation.takeFrom("2.50", false);
  EXPECT_EQ(notation.precision(), 0);
  EXPECT_FALSE(notation.isScientific());
}

}  // namespace
