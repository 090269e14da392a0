// Setting every extensible group from numbers must store, and refuse, what
// setting them from the numbers' texts would: the translation writes its
// vertices that way and the engine input must not change by a byte.

#include "StoreFixture.hpp"

#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/FieldValue.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace vantora::test {

using vantora::detail::formatDouble;

namespace {

  std::vector<std::vector<std::string>> asTexts(const std::vector<double>& values, unsigned groupSize) {
    std::vector<std::vector<std::string>> groups;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i % groupSize == 0) {
        groups.emplace_back();
      }
      groups.back().push_back(formatDouble(values[i]));
    }
    return groups;
  }

  // The stored texts of the groups: handles and names differ between two objects.
  std::vector<std::string> groupsOf(const IdfObject& object) {
    const auto fields = object.storedFields();
    const auto first = std::min<std::size_t>(fields.size(), object.iddObject().numFields());
    return {fields.begin() + static_cast<std::ptrdiff_t>(first), fields.end()};
  }

  struct Case
  {
    const char* what;
    std::vector<double> values;
    // Empty where only the texts' answer is known.
    std::optional<bool> taken;
  };

  constexpr double infinity = std::numeric_limits<double>::infinity();

  const std::vector<Case> cases = {
    {"plain coordinates", {0, 0, 0, 10, 0, 0, 10, 10, 3.5}, true},
    {"negative zero", {-0.0, 1, 2, 3, -0.0, 5, 6, 7, -0.0}, true},
    {"tiny", {1e-300, 2.2250738585072014e-308, -1e-307, 1, 2, 3, 4, 5, 6}, true},
    {"subnormal", {5e-324, 0, 0, 1, 1, 1, 2, 2, 2}, std::nullopt},
    {"a larger subnormal", {1e-310, 0, 0, 1, 1, 1, 2, 2, -1e-315}, std::nullopt},
    {"huge", {1e300, -1.7976931348623157e308, 1e21, 1, 2, 3, 4, 5, 6}, true},
    {"decimals that need every digit", {0.1, 1.0 / 3.0, -273.15, 3.048, 2147483648.0, 1e-7, 12.5, 0.5, -0.5}, true},
    {"infinite", {0, 0, 0, infinity, 0, 0, 1, 1, 1}, false},
    {"minus infinite", {0, 0, 0, 1, 1, 1, 2, 2, -infinity}, false},
    {"not a number", {std::numeric_limits<double>::quiet_NaN(), 0, 0, 1, 1, 1, 2, 2, 2}, false},
  };

  // Both ways on two objects of the type, and what each answered and stored.
  void expectAsTexts(IdfObject viaNumbers, IdfObject viaTexts) {
    const unsigned groupSize = viaNumbers.iddObject().extensibleGroupSize();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      const auto before = viaNumbers.storedFields();
      const bool numbers = viaNumbers.setNumericExtensibleGroups(c.values);
      // Refused like setDouble refuses them, even where a loose store takes any text.
      if (!std::all_of(c.values.begin(), c.values.end(), [](double v) { return std::isfinite(v); })) {
        EXPECT_FALSE(numbers);
        EXPECT_EQ(viaNumbers.storedFields(), before);
        continue;
      }
      const bool texts = viaTexts.setExtensibleGroups(asTexts(c.values, groupSize));
      EXPECT_EQ(numbers, texts);
      if (c.taken) {
        EXPECT_EQ(numbers, *c.taken);
      }
      EXPECT_EQ(groupsOf(viaNumbers), groupsOf(viaTexts));
    }
  }

}  // namespace

TEST(NumericGroupsTest, storesAndRefusesWhatTheNumbersTextsWould) {
  for (const auto type : {IddObjectType::BuildingSurface_Detailed, IddObjectType::FenestrationSurface_Detailed}) {
    SCOPED_TRACE(IddObjectType(type).valueName());
    expectAsTexts(IdfObject(type), IdfObject(type));
  }
  for (const auto level : {StrictnessLevel::Draft, StrictnessLevel::None}) {
    Workspace workspace(level);
    expectAsTexts(addNew(workspace, IddObjectType::VT_Surface), addNew(workspace, IddObjectType::VT_Surface));
  }
}

TEST(NumericGroupsTest, refusesGroupsThatAreNotNumbersOrTooMany) {
  IdfObject control(IddObjectType::WindowShadingControl);
  ASSERT_GT(control.iddObject().extensibleGroupSize(), 0u);
  const auto before = control.storedFields();
  EXPECT_FALSE(control.setNumericExtensibleGroups({1.0}));
  EXPECT_EQ(control.storedFields(), before);

  // The texts would leave the last group's missing value empty; numbers come in whole groups.
  IdfObject surface(IddObjectType::BuildingSurface_Detailed);
  ASSERT_TRUE(surface.setNumericExtensibleGroups({0, 0, 0, 1, 0, 0, 1, 1, 0}));
  const auto whole = surface.storedFields();
  EXPECT_FALSE(surface.setNumericExtensibleGroups({0, 0, 0, 1, 0, 0, 1, 1}));
  EXPECT_EQ(surface.storedFields(), whole);

  IdfObject window(IddObjectType::FenestrationSurface_Detailed);
  ASSERT_TRUE(window.iddObject().maxFields());
  const unsigned most = (*window.iddObject().maxFields() - window.iddObject().numFields()) / 3;
  EXPECT_TRUE(window.setNumericExtensibleGroups(std::vector<double>(most * 3, 1.0)));
  EXPECT_EQ(window.numExtensibleGroups(), most);
  EXPECT_FALSE(window.setNumericExtensibleGroups(std::vector<double>((most + 1) * 3, 2.0)));
  EXPECT_EQ(window.numExtensibleGroups(), most);
  EXPECT_EQ(window.getString(window.iddObject().numFields()), "1");
}

TEST(NumericGroupsTest, anObjectInAStoreTellsItsObserversOnce) {
  Workspace workspace;
  auto surface = addNew(workspace, IddObjectType::VT_Surface);
  int changes = 0;
  surface.getImpl()->onChange.connect([&changes] { ++changes; });
  ASSERT_TRUE(surface.setNumericExtensibleGroups({0, 0, 0, 1, 0, 0, 1, 1, 0}));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(surface.numExtensibleGroups(), 3u);
  // The same numbers again change nothing.
  ASSERT_TRUE(surface.setNumericExtensibleGroups({0, 0, 0, 1, 0, 0, 1, 1, 0}));
  EXPECT_EQ(changes, 1);
}

}  // namespace vantora::test
