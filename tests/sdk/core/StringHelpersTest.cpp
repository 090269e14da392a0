#include <roriruveru/core/StringHelpers.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantora;

TEST(StringHelpersTest, comparesIgnoringAsciiCase) {
  EXPECT_TRUE(istringEqual("Vantora Type", "VANTORA TYPE"));
  EXPECT_TRUE(istringEqual("", ""));
  EXPECT_FALSE(istringEqual("Temperature", "Temperatures"));
  EXPECT_FALSE(istringEqual("a b", "ab"));
  // Only ASCII letters fold: é and É stay different.
  EXPECT_FALSE(istringEqual("\xc3\xa9", "\xc3\x89"));
  EXPECT_TRUE(istringEqual("caf\xc3\xa9", "CAF\xc3\xa9"));
  // The upper-cased key agrees with the comparison, bytes above ASCII untouched.
  EXPECT_EQ(asciiUpper("vt:Space z9_\xc3\xa9"), "VT:SPACE Z9_\xc3\xa9");
  EXPECT_EQ(asciiUpper(""), "");
}

// Texts that compare equal ignoring case hash alike, whatever their length
// against the hash's eight-byte steps; the letters next to a-z ('`', '{',
// '@', '[') and bytes above ASCII are not folded.
TEST(StringHelpersTest, caseBlindHashAgreesWithCaseBlindEquality) {
  const CaseBlindHash hash;
  const CaseBlindEqual equal;
  struct Case
  {
    std::string a;
    std::string b;
    bool same;
  };
  const std::vector<Case> cases{
    {"", "", true},
    {"a", "A", true},
    {"zone", "ZONE", true},
    {"Space 1", "sPACE 1", true},
    {"Surface", "SURFACE", true},
    {"Thermal Zone 1234 Surface 6", "THERMAL zone 1234 surface 6", true},
    {"azAZ09_:-{}`@[]", "AZaz09_:-{}`@[]", true},
    {"caf\xc3\xa9 Kitchen", "CAF\xc3\xa9 KITCHEN", true},
    {"`", "@", false},
    {"{", "[", false},
    {"\xc3\xa9", "\xc3\x89", false},
    {"\xe1", "\xc1", false},
    {"Space 1", "Space 2", false},
    {"Space 10", "Space 1", false},
    {"abcdefgh", "abcdefgh ", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(equal(c.a, c.b), c.same) << c.a << " / " << c.b;
    if (c.same) {
      EXPECT_EQ(hash(c.a), hash(c.b)) << c.a << " / " << c.b;
    } else {
      EXPECT_NE(hash(c.a), hash(c.b)) << c.a << " / " << c.b;
    }
  }
  // Every length up to three steps, each letter in either case.
  std::string lower;
  std::string upper;
  for (char c = 'a'; c <= 'x'; ++c) {
    lower += c;
    upper += static_cast<char>(c - 'a' + 'A');
    EXPECT_EQ(hash(lower), hash(upper)) << lower;
  }
}

TEST(StringHelpersTest, ordersIgnoringAsciiCase) {
  EXPECT_TRUE(istringLess("apple", "Banana"));
  EXPECT_FALSE(istringLess("Banana", "apple"));
  EXPECT_FALSE(istringLess("Zone", "zone"));
  EXPECT_FALSE(istringLess("zone", "Zone"));
  EXPECT_TRUE(istringLess("Zone", "zone 2"));
  EXPECT_TRUE(istringLess("", "a"));
  // Letters sort before bytes above 0x7f.
  EXPECT_TRUE(istringLess("z", "\xc3\xa9"));
}

TEST(StringHelpersTest, recognisesWellFormedUtf8) {
  struct Case
  {
    std::string text;
    bool valid;
  };
  const std::vector<Case> cases{
    {"", true},
    {"plain ASCII", true},
    {"caf\xc3\xa9", true},
    {"\xe2\x82\xac", true},          // euro sign
    {"\xf0\x9f\x98\x80", true},      // U+1F600
    {"\xf4\x8f\xbf\xbf", true},      // U+10FFFF
    {std::string("a\0b", 3), true},  // NUL is a character
    {"\x80", false},                 // stray continuation byte
    {"\xc3", false},                 // truncated
    {"\xe2\x82", false},             // truncated
    {"\xc0\xaf", false},             // overlong '/'
    {"\xe0\x80\xaf", false},         // overlong
    {"\xed\xa0\x80", false},         // surrogate U+D800
    {"\xf4\x90\x80\x80", false},     // above U+10FFFF
    {"\xf8\x88\x80\x80\x80", false}, // five-byte form
    {"\xff", false},
    {"caf\xe9", false},              // Latin-1
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isUtf8(c.text), c.valid) << testing::PrintToString(c.text);
  }
}

// Every byte in every place of texts longer than one eight-byte step, beside
// its other-case form and its neighbours: the comparison and the upper-cased
// key agree with folding one ASCII letter at a time.
TEST(StringHelpersTest, foldsEveryByteInEveryPlaceLikeOneLetterAtATime) {
  const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
  const auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; };
  const std::string base = "Thermal Zone 17 x";
  for (std::size_t place = 0; place < base.size(); ++place) {
    for (int byte = 0; byte < 256; ++byte) {
      const auto c = static_cast<unsigned char>(byte);
      std::string text = base;
      text[place] = static_cast<char>(c);
      std::string expectedUpper = text;
      for (char& e : expectedUpper) {
        e = static_cast<char>(upper(static_cast<unsigned char>(e)));
      }
      ASSERT_EQ(asciiUpper(text), expectedUpper) << place << " " << byte;
      for (const int other : {byte, byte ^ 0x20, byte + 1, byte - 1, byte ^ 0x80}) {
        std::string otherText = base;
        otherText[place] = static_cast<char>(other);
        const bool same = lower(c) == lower(static_cast<unsigned char>(other));
        ASSERT_EQ(istringEqual(text, otherText), same) << place << " " << byte << " " << other;
        ASSERT_EQ(istringEqual(otherText, text), same) << place << " " << byte << " " << other;
      }
    }
  }
}
