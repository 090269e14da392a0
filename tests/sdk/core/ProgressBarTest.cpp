/*
 * Records the percentages a progress bar reports through its virtual callback and checks them
 * against range and value changes, including empty and very wide ranges.
 */
#include <roriruveru/core/ProgressBar.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

struct RecordingBar : vantora::ProgressBar
{
  std::vector<double> seen;
  void onPercentageChanged(double percentage) override { seen.push_back(percentage); }
};

}  // namespace

TEST(ProgressBar, everyChangeReportsThePercentageAfterIt) {
  RecordingBar bar;
  bar.setRange(10, 20);
  bar.setValue(15);
  bar.setMaximum(30);
  bar.setMinimum(15);
  bar.setValue(40);
  // 15 is 50% of 10..20 and 25% of 10..30; raising the minimum to 15 gives 0, and 40 lies past the
  // maximum of 30, so it reports 100.
  EXPECT_EQ(std::vector<double>({0.0, 50.0, 25.0, 0.0, 100.0}), bar.seen);
  EXPECT_EQ("100%", bar.text());
}

TEST(ProgressBar, emptyOrHugeRangesStayWithinBounds) {
  RecordingBar bar;
  bar.setRange(5, 5);
  bar.setValue(5);
  EXPECT_EQ(0.0, bar.percentage());
  // The width of this range does not fit in an int, so subtracting the bounds as ints would
  // overflow.
  bar.setRange(INT_MIN, INT_MAX);
  bar.setValue(INT_MAX);
  EXPECT_EQ(100.0, bar.percentage());
  bar.setMaximum(2147483647);
  bar.setMinimum(0);
  bar.setValue(1);
  EXPECT_GT(bar.percentage(), 0.0);
  EXPECT_LT(bar.percentage(), 1e-6);
}
