/*
 * Checks how the host program's main window is found: by its title, by its process, and by its
 * place in the window list.
 */
#include <model_editor/platform/NativeWindow.hpp>

#include <gtest/gtest.h>

using namespace vantora::platform;

TEST(HostWindow, recognisesTheHostProgramsTitle) {
  struct Case
  {
    const char* title;
    bool host;
  };
  // The mark is "- Formwright" with its space and exact case; anything may follow it, and nothing
  // need precede it.
  const Case cases[] = {
    {"Office.vtm - Formwright", true},
    {"Office - Formwright 2024", true},
    {"- Formwright", true},
    {"Office Formwright", false},
    {"Office -Formwright", false},
    {"Office - formwright", false},
    {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isHostWindowTitle(QString::fromUtf8(c.title)), c.host) << c.title;
  }
}

TEST(HostWindow, picksTheFrontmostHostWindowOfThisProcessOnly) {
  const std::vector<NativeWindow> windows = {
    {1, 42, "Tools"},
    {2, 7, "Other.vtm - Formwright"},
    {3, 42, "Office.vtm - Formwright"},
    {4, 42, "Second.vtm - Formwright"},
  };
  // Window 1 lacks the title and window 2 belongs to process 7, so 3 is the first match; 4 matches
  // too but comes later in the list.
  EXPECT_EQ(pickHostWindow(windows, 42), std::optional<quintptr>(3));
  EXPECT_EQ(pickHostWindow(windows, 7), std::optional<quintptr>(2));
  EXPECT_FALSE(pickHostWindow(windows, 99));
  EXPECT_FALSE(pickHostWindow({}, 42));
}

TEST(HostWindow, thisPlatformHasNoHostWindows) {
  // Here the list is empty and wrapping gives null, so callers must manage without a host window.
  EXPECT_TRUE(topLevelWindows().empty());
  EXPECT_EQ(wrapNativeWindow(1), nullptr);
}
