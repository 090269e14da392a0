// Grids list their rows in the SDK's name order: names ignoring the case of
// ASCII letters, then as written, then equal names by handle.

#include <shared_gui_components/grid/NameOrder.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/core/StringHelpers.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace vantora;

TEST(NameOrder, followsTheSDKsCaseInsensitiveOrderForEveryKindOfName) {
  model::Model model;
  // Names differing only in case, characters between the two cases of the
  // letters and above them, bytes of UTF-8 text beyond ASCII, prefixes,
  // digits, and names the model gives twice.
  for (const char* name : {"b", "B", "_x", "a_", "A", "Z", "\xc3\xa9t\xc3\xa9", "\xc3\x89T\xc3\x89", "a", "[1]", "a 2",
                           "A 10", "zz", "{z}", "~", "Twin", "Twin", "twin", "\x7f", "0", ""}) {
    model::Space space(model);
    space.setName(name);
  }
  std::vector<model::Space> spaces = model.getConcreteModelObjects<model::Space>();
  std::vector<model::ModelObject> expected(spaces.begin(), spaces.end());
  std::sort(expected.begin(), expected.end(), [](const model::ModelObject& a, const model::ModelObject& b) {
    const std::string x = a.nameString();
    const std::string y = b.nameString();
    if (istringLess(x, y) || istringLess(y, x)) {
      return istringLess(x, y);
    }
    return x != y ? x < y : a < b;
  });

  const std::vector<model::ModelObject> ordered = modelObjectsByName(spaces);
  ASSERT_EQ(ordered.size(), expected.size());
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    EXPECT_EQ(ordered[i].nameString(), expected[i].nameString()) << "at " << i;
    EXPECT_EQ(ordered[i].handle(), expected[i].handle()) << "at " << i;
  }
}
