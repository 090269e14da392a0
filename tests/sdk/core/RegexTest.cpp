/*
 * Checks the regex wrapper: whole-text matching with capture groups, replacement, searching from
 * left to right, and refusal of malformed patterns.
 */
#include <roriruveru/core/Regex.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using vantora::Regex;
using vantora::RegexGroups;

TEST(RegexTest, matchesTheWholeTextAndLeavesUnusedGroupsEmpty) {
  const Regex version(R"((\d+)\.(\d+)(?:\.(\d+))?)");
  const auto full = version.match("1.2.3");
  ASSERT_TRUE(full);
  EXPECT_EQ(*full, (RegexGroups{"1.2.3", "1", "2", "3"}));
  const auto partial = version.match("1.2");
  ASSERT_TRUE(partial);
  // The unused third number keeps its place as nullopt, so the list still has four entries and
  // group numbers do not shift.
  EXPECT_EQ(*partial, (RegexGroups{"1.2", "1", "2", std::nullopt}));
  EXPECT_FALSE(version.match("1.2.3 "));
  EXPECT_FALSE(version.matches("v1.2"));
  EXPECT_TRUE(version.matches("10.20"));
}

TEST(RegexTest, replacesEveryMatchWithTheFormat) {
  struct Case
  {
    const char* pattern;
    const char* text;
    const char* format;
    const char* expected;
  };
  // In a format, $& stands for the matched text and $$ for a single dollar sign, so "axbx" becomes
  // "a$b$".
  const std::vector<Case> cases = {
    {R"([.$])", "a.b$c", R"(\$&)", R"(a\.b\$c)"},
    {R"(\bold\b)", "old bold old", "new", "new bold new"},
    {"x", "axbx", "$$", "a$b$"},
    {"none", "text", "y", "text"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Regex(c.pattern).replace(c.text, c.format), c.expected) << c.pattern << " in " << c.text;
  }
}

TEST(RegexTest, findsMatchesLeftToRight) {
  const Regex word("[A-Z][a-z]*|[0-9]+");
  // A new piece starts at each capital or run of digits; characters that fit neither are skipped,
  // as "---" shows.
  EXPECT_EQ(word.findAll("DryBulb12Max"), (std::vector<std::string>{"Dry", "Bulb", "12", "Max"}));
  EXPECT_TRUE(word.findAll("---").empty());
}

TEST(RegexTest, refusesAnInvalidPatternWithAReason) {
  for (const char* pattern : {"(", "[a-", "a{2,1}"}) {
    try {
      Regex invalid(pattern);
      // Reached only when the constructor did not throw.
      ADD_FAILURE() << pattern << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()), "") << pattern;
    }
  }
}
