/*
 * Feeds version texts to VersionString and checks three things in turn: how a text splits into
 * parts, which texts are refused, and how two versions compare. Equality looks at the numbers and
 * the pre-release only, while the original text and the build metadata stay readable on the
 * object.
 */
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/VersionString.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace vantora;

TEST(VersionStringTest, readsItsParts) {
  struct Case
  {
    std::string text;
    int major;
    int minor;
    std::optional<int> patch;
    std::optional<int> build;
    std::string preRelease;
    std::string buildMetadata;
  };
  const std::vector<Case> cases{
    {"1.5.0", 1, 5, 0, std::nullopt, "", ""},
    {"3.2", 3, 2, std::nullopt, std::nullopt, "", ""},
    {"22.2.0", 22, 2, 0, std::nullopt, "", ""},
    {"1.5.0.7", 1, 5, 0, 7, "", ""},
    {"1.5.0-rc1", 1, 5, 0, std::nullopt, "rc1", ""},
    {"1.5.0-alpha.2", 1, 5, 0, std::nullopt, "alpha.2", ""},
    {"3.2-beta", 3, 2, std::nullopt, std::nullopt, "beta", ""},
    {"1.5.0.abc", 1, 5, 0, std::nullopt, "", "abc"},
    {"1.5.0.12ab", 1, 5, 0, std::nullopt, "", "12ab"},
    {"1.5.0+f420c06a69", 1, 5, 0, std::nullopt, "", "f420c06a69"},
    {"1.5.0-rc1+build.5", 1, 5, 0, std::nullopt, "rc1", "build.5"},
    {"1.5.0.3-rc2", 1, 5, 0, 3, "rc2", ""},
  };
  for (const auto& c : cases) {
    const VersionString version(c.text);
    EXPECT_EQ(version.major(), c.major) << c.text;
    EXPECT_EQ(version.minor(), c.minor) << c.text;
    EXPECT_EQ(version.patch(), c.patch) << c.text;
    EXPECT_EQ(version.build(), c.build) << c.text;
    EXPECT_EQ(version.preRelease(), c.preRelease) << c.text;
    EXPECT_EQ(version.buildMetadata(), c.buildMetadata) << c.text;
    // The text comes back exactly as given, so 3.2 must not turn into 3.2.0.
    EXPECT_EQ(version.str(), c.text);
  }
}

TEST(VersionStringTest, textThatIsNoVersionThrows) {
  const std::vector<std::string> texts{
    "", "1", "1.", ".5", "1..5", "v1.5.0", "1.5.0 ", " 1.5.0", "1.5.x", "-1.5.0", "1.5.0-",
    "1.5.0+", "1.5.0-rc..1", "1.5.0.1.2", "1,5,0", "one.two", "1.5.0\n", "99999999999.0",
  };
  for (const auto& text : texts) {
    // The variable needs its name: VersionString(text) as a statement would declare a new variable
    // called text instead of parsing the string.
    EXPECT_THROW(VersionString version(text), Exception) << '"' << text << '"';
  }
  try {
    VersionString version("1.x");
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "'1.x' is not a version");
  }
}

TEST(VersionStringTest, ordersByNumbersThenPreRelease) {
  // Each entry is less than the next.
  const std::vector<std::string> ascending{
    "1.4.9", "1.5", "1.5.0.1", "1.5.1-alpha", "1.5.1-alpha.1", "1.5.1-alpha.beta", "1.5.1-beta",
    "1.5.1-beta.2", "1.5.1-beta.11", "1.5.1-rc.1", "1.5.1", "1.10.0", "2.0", "22.2.0",
  };
  // Compares neighbours only, 13 pairs from 14 entries. Numeric pre-release parts compare as
  // numbers, so beta.2 comes before beta.11, and a release follows all its pre-releases.
  for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
    const VersionString lower(ascending[i]);
    const VersionString higher(ascending[i + 1]);
    EXPECT_TRUE(lower < higher) << ascending[i] << " < " << ascending[i + 1];
    EXPECT_TRUE(lower <= higher);
    EXPECT_TRUE(higher > lower);
    EXPECT_TRUE(higher >= lower);
    EXPECT_FALSE(lower == higher);
    EXPECT_TRUE(lower != higher);
    EXPECT_FALSE(higher < lower);
  }
}

TEST(VersionStringTest, missingNumbersAndBuildMetadataDoNotChangeEquality) {
  // A missing number counts as zero, so 3.2 equals 3.2.0.
  const std::vector<std::pair<std::string, std::string>> equal{
    {"3.2", "3.2.0"}, {"3.2.0", "3.2.0.0"}, {"1.5.0", "1.5.0+abc"}, {"1.5.0", "1.5.0.abc"}, {"1.5.0-rc1", "1.5.0-rc1+x"},
  };
  for (const auto& [a, b] : equal) {
    EXPECT_TRUE(VersionString(a) == VersionString(b)) << a << " == " << b;
    EXPECT_FALSE(VersionString(a) < VersionString(b));
    EXPECT_FALSE(VersionString(b) < VersionString(a));
    EXPECT_TRUE(VersionString(a) <= VersionString(b));
    EXPECT_TRUE(VersionString(a) >= VersionString(b));
  }
}
