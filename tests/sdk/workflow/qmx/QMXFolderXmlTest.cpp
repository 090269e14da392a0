/*
 * Checks that measures and components report a bad folder with the same short reasons. A table
 * pairs each kind's name with a function that constructs the object and returns its error, and
 * both kinds then run through the same four folders. A new kind needs only another row, as long as
 * its file and root element are named after it.
 */
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <roriruveru/workflow/qmx/QMXComponent.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace vantora;

// Measures and components read their folders the same way, so both give the
// same one-line reasons for the same faults.
TEST(QMXFolderXmlTest, bothKindsNameWhatIsWrongWithTheFolder) {
  struct Kind
  {
    std::string name;
    std::function<boost::optional<std::string>(const path&)> errorOf;
  };
  const std::vector<Kind> kinds = {
    {"measure", [](const path& folder) { return QMXMeasure(folder).error(); }},
    {"component", [](const path& folder) { return QMXComponent(folder).error(); }},
  };
  for (const auto& kind : kinds) {
    test::ScratchDir dir;
    const std::string file = kind.name + ".xml";
    test::writeText(dir / "empty" / "readme.txt", "no description here");
    test::writeText(dir / "malformed" / file, "<" + kind.name + "><uid>");
    test::writeText(dir / "wrongroot" / file, "<library/>");

    // No folder called "missing" is written above. The first three reasons stop at the opening
    // quote, so the scratch path after it is not compared.
    const std::vector<std::pair<std::string, std::string>> cases = {
      {"missing", "Cannot find the " + kind.name + " folder '"},
      {"empty", "Cannot find " + file + " in '"},
      {"malformed", "Cannot read " + file + " in '"},
      {"wrongroot", file + " in '" + toString(dir / "wrongroot") + "' holds no <" + kind.name + "> element"},
    };
    for (const auto& [folder, reason] : cases) {
      const auto error = kind.errorOf(dir / folder);
      ASSERT_TRUE(error) << kind.name << " " << folder;
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(error->rfind(reason, 0), 0u) << *error;
      EXPECT_EQ(error->find('\n'), std::string::npos) << "one line: " << *error;
    }
  }
}
