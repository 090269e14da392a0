/*
 * Holds the number handling of the field store to one rule: a number is written, read and stored
 * just as it would be by way of its text and the standard library's conversions. Two small
 * reference functions give the library's answers, and one large set of sample numbers feeds the
 * comparisons. The tests build on each other: first writing and reading alone, then the value a
 * field definition makes of a number, then objects in a workspace. Since the later ones use the
 * store's own writer for their texts, a failure in the first test should be looked at first.
 */
#include "StoreFixture.hpp"

#include <roriruveru/model/idd/VT_Space_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Surface_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_ThermalZone_FieldEnums.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>
#include <roriruveru/model/idf/IdfExtensibleGroup.hpp>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace vantora;
using vantora::detail::formatDouble;
using vantora::detail::normalizedFieldValue;
using vantora::detail::normalizedNumberText;
using vantora::detail::parseDouble;

namespace {

// The reference for writing. Without a format, std::to_chars gives the shortest text that reads
// back as the same double, such as "0.1" or "1e+21". The longest such text, for example
// "-2.2250738585072014e-308", has 24 characters, so 64 are plenty.
std::string writerText(double value) {
  char buffer[64];
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  // If the conversion failed, the range would be empty and so would the text, rather than holding
  // unset bytes of the buffer.
  return std::string(buffer, ec == std::errc() ? ptr : buffer);
}

// What parseDouble answered when it left every text to the library reader.
std::optional<double> readerValue(std::string_view text) {
  // std::from_chars takes no leading plus, so one is removed here: "+3.25" reads as 3.25. It
  // removes just one, and a minus may follow it, so "+-3" reads as -3 and parseDouble has to
  // agree.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  // Looks again at what is left: "+" alone has become empty, and "++3" still starts with a plus.
  // The test for empty must come first, as front() on an empty view is undefined.
  if (text.empty() || text.front() == '+' || text.front() == ' ') {
    return std::nullopt;
  }
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Three ways to refuse. "1e400" is out of range and sets ec. "1.5.2" and "0x1p3" are read only
  // up to the second point or the x, so ptr falls short of the end. "inf" and "nan" are read in
  // full but are not finite.
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Bit for bit, so that -0 and 0 differ.
std::optional<std::uint64_t> bits(std::optional<double> value) {
  // A refused text stays an empty optional and so equals only another refusal. Turning it into 0
  // would make it equal to a text that reads as zero, whose bits are all 0.
  if (!value) {
    return std::nullopt;
  }
  return std::bit_cast<std::uint64_t>(*value);
}

// Values of every kind a model holds, and the edges of the short paths.
std::vector<double> sampleValues() {
  // Values picked by hand for their neighbourhood: both sides of 1e-5 and 1e15, the integers
  // around 2 to the power 53 and around the ends of a 32-bit int, and the smallest normal and
  // subnormal doubles.
  std::vector<double> values{0.0,
                             -0.0,
                             1.0,
                             0.1,
                             0.2,
                             0.3,
                             1.0 / 3.0,
                             2.0 / 3.0,
                             12.5,
                             3.048,
                             0.3048,
                             -273.15,
                             1e-5,
                             9.999999999999999e-6,
                             1.0000000000000001e-5,
                             1e15,
                             999999999999999.0,
                             999999999999999.9,
                             1e15 - 0.5,
                             123456789012345.0,
                             12345678901234.5,
                             1234567890123456.0,
                             9007199254740991.0,
                             9007199254740992.0,
                             100000.0,
                             1000000.0,
                             1200000.0,
                             123456.0,
                             0.0001,
                             0.001,
                             0.00012,
                             0.000123456789,
                             1e-7,
                             1e21,
                             1e22,
                             1e23,
                             1.7976931348623157e308,
                             2.2250738585072014e-308,
                             4.9406564584124654e-324,
                             1e-310,
                             std::numeric_limits<double>::epsilon(),
                             1.0 + std::numeric_limits<double>::epsilon(),
                             2147483647.0,
                             2147483648.0,
                             -2147483648.0,
                             -2147483649.0,
                             0.5,
                             1.5,
                             -1.5,
                             99.99,
                             5e-5,
                             4.35,
                             0.07,
                             1e-4,
                             std::nextafter(0.1, 1.0),
                             std::nextafter(1e15, 0.0),
                             std::nextafter(1e-5, 0.0),
                             std::nextafter(1e-5, 1.0)};
  // Three values for each of 37 powers of ten, with one, one and three digits, so that each change
  // between plain and exponent notation in this range is crossed with short numbers.
  for (int exponent = -12; exponent <= 24; ++exponent) {
    values.push_back(std::pow(10.0, exponent));
    values.push_back(3 * std::pow(10.0, exponent));
    values.push_back(1.25 * std::pow(10.0, exponent));
  }
  // A fixed seed, so that a failure comes back on the next run. The engine's sequence is set by
  // the standard but that of the distributions is not, so other standard libraries may draw other
  // numbers further down.
  std::mt19937_64 engine(20261217);
  // Any bit pattern, finite or not.
  for (int i = 0; i < 20000; ++i) {
    // About one pattern in 2048 has all exponent bits set and is an infinity or a NaN. Whoever
    // uses the samples has to skip those or expect them.
    values.push_back(std::bit_cast<double>(engine()));
  }
  // Short decimals, as typed or computed from typed ones.
  std::uniform_int_distribution<std::int64_t> mantissa(-99999999, 99999999);
  std::uniform_int_distribution<int> scale(0, 14);
  for (int i = 0; i < 20000; ++i) {
    // A mantissa of 12345 with a scale of 3 gives 12.345. The product and the neighbouring double
    // pushed after it usually need 16 or 17 digits, so short and long texts of nearly the same
    // size are tested together.
    const double value = static_cast<double>(mantissa(engine)) / std::pow(10.0, scale(engine));
    values.push_back(value);
    values.push_back(value * 0.3048);
    values.push_back(std::nextafter(value, 0.0));
  }
  // Every magnitude with its full precision.
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  std::uniform_int_distribution<int> magnitude(-8, 17);
  for (int i = 0; i < 20000; ++i) {
    values.push_back(unit(engine) * std::pow(10.0, magnitude(engine)));
  }
  return values;
}

}  // namespace

TEST(FieldValueTest, numbersAreWrittenAsTheLibraryWriterWritesThem) {
  for (const double value : sampleValues()) {
    // The comparison is made for finite numbers only, so the infinities and NaNs among the samples
    // are skipped.
    if (std::isfinite(value)) {
      // Stops at the first difference: with some 100000 samples, a common error would otherwise
      // flood the output.
      ASSERT_EQ(formatDouble(value), writerText(value)) << writerText(value);
    }
  }
}

TEST(FieldValueTest, numberTextsReadAsTheLibraryReaderReadsThem) {
  // Chosen for signs, bare points, unfinished exponents, stray characters, words, both ends of the
  // range and rounding. For instance 9007199254740993 lies halfway between two doubles and has to
  // round to the even one, 9007199254740992.
  std::vector<std::string> texts{"0",
                                 "-0",
                                 "+0",
                                 "0.0",
                                 "-0e5",
                                 "1e5",
                                 "1E5",
                                 "1e+05",
                                 "1e-05",
                                 "+3.25",
                                 "++3",
                                 "+-3",
                                 "-+3",
                                 "--1",
                                 "00012.5000",
                                 "1.",
                                 ".5",
                                 "-.5",
                                 "1e",
                                 "1e+",
                                 "1e-",
                                 "1.e5",
                                 "e5",
                                 "-",
                                 ".",
                                 "",
                                 " 1",
                                 "1 ",
                                 "1,5",
                                 "1.5.2",
                                 "0x1p3",
                                 "inf",
                                 "-inf",
                                 "nan",
                                 "Infinity",
                                 "1e400",
                                 "-1e400",
                                 "1e-400",
                                 "5e-324",
                                 "2e-324",
                                 "1e-310",
                                 "1e22",
                                 "1e23",
                                 "1.5e-22",
                                 "1e-23",
                                 "9007199254740991",
                                 "9007199254740992",
                                 "9007199254740993",
                                 "9007199254740991e22",
                                 "9007199254740993e-22",
                                 "1234567890123456789",
                                 "12345678901234567890",
                                 "0.0000000000000000000001",
                                 "1e00022",
                                 "1e0000000022",
                                 "4.35",
                                 "0.1e1",
                                 "123.456e-3"};
  std::mt19937_64 engine(7);
  std::uniform_int_distribution<std::int64_t> digits(0, 99999999999);
  std::uniform_int_distribution<int> point(0, 11);
  std::uniform_int_distribution<int> exponent(-40, 40);
  for (int i = 0; i < 20000; ++i) {
    std::string text = std::to_string(digits(engine));
    // Keeps the position inside the text, as insert() throws beyond its end. With "42" and a drawn
    // 11 it becomes 2, and the next line then adds no point.
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(point(engine)), text.size());
    if (at > 0 && at < text.size()) {
      text.insert(at, ".");
    }
    if (i % 2 == 0) {
      text += "e" + std::to_string(exponent(engine));
    }
    // Every third text is negative and every second has an exponent, so within six rounds all four
    // combinations occur.
    texts.push_back(i % 3 == 0 ? "-" + text : text);
  }
  for (const double value : sampleValues()) {
    // Texts as the writer makes them, with up to 17 digits. Those of infinities and NaNs are among
    // them and must be refused by both readers.
    texts.push_back(writerText(value));
  }
  // Long runs of digits (leading zeros, up to past what an integer holds),
  // some broken by a byte just outside the digits or by a second point.
  std::uniform_int_distribution<int> length(1, 26);
  std::uniform_int_distribution<int> digit(0, 9);
  // In ASCII "/" comes just before "0" and ":" just after "9", so a digit test that is off by one
  // at either end would accept "1/2" or "1:2".
  const std::string breakers = "/:.e ";
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int count = length(engine);
    for (int d = 0; d < count; ++d) {
      text += static_cast<char>('0' + digit(engine));
    }
    // The + 1 lets the point stand after the last digit as well as before the first, so "5." and
    // ".5" occur too.
    const auto at = static_cast<std::size_t>(engine() % (text.size() + 1));
    if (i % 2 == 0) {
      text.insert(at, ".");
    }
    if (i % 5 == 0) {
      // The size is taken anew, since the point may have made the text longer. The break can fall
      // anywhere, even at either end.
      text.insert(static_cast<std::size_t>(engine() % (text.size() + 1)), 1, breakers[engine() % breakers.size()]);
    }
    texts.push_back(i % 3 == 0 ? "-" + text : text);
  }
  for (const auto& text : texts) {
    ASSERT_EQ(bits(parseDouble(text)), bits(readerValue(text))) << text;
  }
}

TEST(FieldValueTest, aNumberIsStoredAsItsTextWouldBe) {
  // Seven field definitions are built by hand instead of taken from the dictionary, so that each
  // shows one kind of rule. The test doesn't say which values a field takes, only that the short
  // way and the way through the text give the same answer.
  detail::IddFieldData real;
  real.type = IddFieldType::RealType;
  detail::IddFieldData bounded = real;
  bounded.minimum = 0;
  bounded.maximum = 1;
  detail::IddFieldData exclusive = real;
  // Bounds that are themselves not allowed: -1.5 lies on the edge and the next double towards zero
  // just inside it, and both are added to the values below. 1e15 and its neighbours are among the
  // samples already.
  exclusive.minimum = -1.5;
  exclusive.minimumExclusive = true;
  exclusive.maximum = 1e15;
  exclusive.maximumExclusive = true;
  detail::IddFieldData integer;
  integer.type = IddFieldType::IntegerType;
  detail::IddFieldData counted = integer;
  counted.minimum = 1;
  counted.maximum = 100;
  detail::IddFieldData words;
  words.type = IddFieldType::AlphaType;
  detail::IddFieldData choice;
  choice.type = IddFieldType::ChoiceType;
  // Two of the keys look like numbers. The number 0.5 has the text "0.5" and so meets a key, while
  // 2 meets none; a number set on a choice has to be looked up by its text.
  choice.keys = {"1", "0.5", "Yes"};
  // Holds pointers to the locals above, which outlive it. The order gives the field number in the
  // failure message: 0 is the plain real, 6 the choice.
  const std::vector<const detail::IddFieldData*> fields{&real, &bounded, &exclusive, &integer, &counted, &words, &choice};

  std::vector<double> values = sampleValues();
  // Adds the edges of the definitions above, such as 100, 100.5 and 101 around the upper bound of
  // the counted field, and makes sure an infinity and a NaN are there whatever was drawn.
  values.insert(values.end(), {-1.5, std::nextafter(-1.5, 0.0), 100.0, 100.5, 101.0, -3.0, 1e10, 3e9,
                               std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()});
  for (const double value : values) {
    for (std::size_t f = 0; f < fields.size(); ++f) {
      ASSERT_EQ(normalizedNumberText(*fields[f], value), normalizedFieldValue(*fields[f], formatDouble(value)))
        << "field " << f << ", value " << writerText(value);
    }
  }
}

namespace {

struct NumberField
{
  // Used in failure messages only; the type and the index choose the field.
  const char* what;
  IddObjectType type;
  unsigned index;
};

// Sets every value through setDouble on one object and through the text it
// stood for on another, and compares what each answered and stored.
void expectNumbersStoredAsTheirTexts(Workspace& workspace) {
  // One field for each kind of storage rule. The last index lies two places after
  // ViewFactortoGround, among the vertices, so it tests setting a number in an extensible group.
  const std::vector<NumberField> fields{
    {"real without bounds", IddObjectType::VT_Space, VT_SpaceFields::XOrigin},
    {"real from 0 to 1", IddObjectType::VT_Surface, VT_SurfaceFields::ViewFactortoGround},
    {"integer from 1", IddObjectType::VT_ThermalZone, VT_ThermalZoneFields::Multiplier},
    {"vertex coordinate", IddObjectType::VT_Surface, VT_SurfaceFields::ViewFactortoGround + 2},
  };
  // Several of these lie outside what some of the fields allow, such as -0.5 or the double just
  // above 1 for the field from 0 to 1. Refusals have to agree as well as stored values.
  const std::vector<double> values{0.0,    -0.0,  1.0,      0.5,  -0.5,  1.5,   2.0,   1e-7, 1e6,   1e21,
                                   3.048,  1e-310, 5e-324,  1e300, -2.0, 0.1,   12.5,  -273.15, 2147483647.0,
                                   2147483648.0, std::nextafter(1.0, 2.0), std::nextafter(0.0, 1.0)};
  for (const auto& field : fields) {
    // Two objects of one type, kept for the whole list of values. What a refused value leaves
    // behind is therefore compared too: after it, both must still hold the same text from before.
    auto viaNumber = test::addNew(workspace, field.type);
    auto viaText = test::addNew(workspace, field.type);
    for (const double value : values) {
      const bool setAsNumber = viaNumber.setDouble(field.index, value);
      const bool setAsText = viaText.setString(field.index, formatDouble(value));
      // Answer and stored text are checked apart, since the two ways could agree on accepting a
      // value and still store different texts for it.
      EXPECT_EQ(setAsNumber, setAsText) << field.what << " " << writerText(value);
      EXPECT_EQ(viaNumber.getString(field.index), viaText.getString(field.index))
        << field.what << " " << writerText(value);
    }
  }
}

}  // namespace

TEST(FieldValueTest, setDoubleStoresWhatSettingTheNumbersTextStores) {
  Workspace draft;
  expectNumbersStoredAsTheirTexts(draft);
  // Repeated at the strictness level None because whether a value is refused may depend on the
  // level. A workspace of its own keeps the objects of the first run out of it.
  Workspace loose(StrictnessLevel::None);
  expectNumbersStoredAsTheirTexts(loose);
}
