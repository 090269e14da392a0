/*
 * Checks how a label is broken at spaces into a limited number of lines that fit a pixel width,
 * with an ellipsis where words do not fit. lines() takes either one width and a line count or a
 * separate width for each line, and isWhole() tells from the result whether the text survived. Fit
 * is measured with the metrics of the same font that is passed in.
 */
#include <shared_gui_components/widgets/ElidedLines.hpp>

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantora;

namespace {

// Sized in pixels, not points, so that the widths in these tests do not shift with the screen's
// resolution.
QFont sixteenPixels() {
  QFont font;
  font.setPixelSize(16);
  return font;
}

TEST(ElidedLinesTest, breaksAtSpacesIntoLinesThatFit) {
  struct Case
  {
    std::string text;
    int maxLines;
    // Extra spaces do not count: "  Office   Core  " is still whole.
    bool whole;  // every word shown as it is
  };
  const std::vector<Case> cases{
    {"Zone", 2, true},
    {"Zone B", 2, true},
    {"Office Core", 2, true},
    {"  Office   Core  ", 2, true},
    {"", 2, true},
    {"Availability Manager Scheduled On 1", 2, false},
    {"Availability Manager Scheduled On 1", 1, false},
    {"Supercalifragilisticexpialidocious Zone", 2, false},
  };
  const QFont font = sixteenPixels();
  const QFontMetricsF metrics(font);
  const double width = 82.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " in " + std::to_string(c.maxLines));
    const QString text = QString::fromStdString(c.text);
    const QStringList lines = ElidedLines::lines(text, font, width, c.maxLines);
    EXPECT_LE(lines.size(), c.maxLines);
    for (const QString& line : lines) {
      // Text advances are fractional, so half a pixel of rounding is allowed.
      EXPECT_LE(metrics.horizontalAdvance(line), width + 0.5) << line.toStdString();
    }
    EXPECT_EQ(ElidedLines::isWhole(lines, text), c.whole);
    if (!c.whole) {
      // U+2026 is the ellipsis. The lines are joined first because it may stand in any of them.
      EXPECT_TRUE(lines.join(QLatin1Char(' ')).contains(QChar(0x2026)));
    }
  }
}

// The two names differ only in On and Off near the end. Their start and their final 1 must both
// survive, so the cut has to fall in between.
TEST(ElidedLinesTest, namesThatDifferAtTheEndStayApart) {
  const QFont font = sixteenPixels();
  for (const double width : {82.0, 140.0, 200.0}) {
    SCOPED_TRACE(width);
    const QStringList on = ElidedLines::lines("Availability Manager Scheduled On 1", font, width, 2);
    const QStringList off = ElidedLines::lines("Availability Manager Scheduled Off 1", font, width, 2);
    EXPECT_NE(on.join(QLatin1Char('|')), off.join(QLatin1Char('|')));
    ASSERT_FALSE(on.isEmpty());
    EXPECT_TRUE(on.last().endsWith("1"));
    EXPECT_TRUE(on.first().startsWith("Avail"));
  }
}

TEST(ElidedLinesTest, aWideLineKeepsTheWholeText) {
  const QFont font = sixteenPixels();
  const QStringList lines = ElidedLines::lines("Availability Manager Scheduled On 1", font, 2000.0, 2);
  EXPECT_EQ(lines, QStringList{"Availability Manager Scheduled On 1"});
}

// Each line its own width: a line narrowed beside a button takes fewer words.
TEST(ElidedLinesTest, eachLineKeepsToItsOwnWidth) {
  const QFont font = sixteenPixels();
  const QFontMetricsF metrics(font);
  const QString text = QStringLiteral("Air Terminal Single Duct");
  // One extra pixel makes sure the measured words themselves fit.
  const double wide = metrics.horizontalAdvance(QStringLiteral("Air Terminal")) + 1.0;
  const double narrow = metrics.horizontalAdvance(QStringLiteral("Single")) + 1.0;
  EXPECT_EQ(ElidedLines::lines(text, font, std::vector<double>{wide, narrow, narrow}),
            (QStringList{"Air Terminal", "Single", "Duct"}));
  // The number of widths is also the line limit: two widths give two lines here, and an empty list
  // gives none.
  EXPECT_EQ(ElidedLines::lines(text, font, std::vector<double>{narrow, wide}).size(), 2);
  EXPECT_TRUE(ElidedLines::lines(text, font, std::vector<double>{}).isEmpty());
}

}  // namespace
