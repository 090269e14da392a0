// The progress bar whose chunk turns red: no text, and the error look leaves
// range and value alone.

#include <shared_gui_components/widgets/ProgressBarWithError.hpp>

#include <gtest/gtest.h>

using namespace vantora;

TEST(ProgressBarWithErrorTest, showsNoTextAndTurnsRedWithoutLosingItsPlace) {
  ProgressBarWithError bar;
  EXPECT_EQ(bar.objectName(), "ProgressBarWithError");
  EXPECT_FALSE(bar.isTextVisible());
  EXPECT_TRUE(bar.text().isEmpty());
  EXPECT_TRUE(bar.styleSheet().isEmpty());

  bar.setRange(0, 9);
  bar.setValue(4);
  bar.setError(true);
  EXPECT_EQ(bar.styleSheet(), "QProgressBar::chunk{background-color: #FF0000;}");
  EXPECT_EQ(bar.value(), 4);
  EXPECT_EQ(bar.maximum(), 9);
  EXPECT_TRUE(bar.text().isEmpty());

  bar.setError(false);
  EXPECT_TRUE(bar.styleSheet().isEmpty());
  EXPECT_EQ(bar.value(), 4);
  EXPECT_EQ(bar.minimum(), 0);
  EXPECT_EQ(bar.maximum(), 9);
  EXPECT_FALSE(bar.isTextVisible());
}
