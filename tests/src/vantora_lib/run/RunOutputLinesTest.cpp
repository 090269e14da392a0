// The runner's output as the Run tab reads it: progress lines, level-marked
// log records, and lines that the blocks of a channel cut apart.

#include <vantora_lib/run/RunOutputLines.hpp>

#include <gtest/gtest.h>

#include <optional>

using namespace vantora;

namespace {

// The look expected of one line in the log. The colour is a bare 0xRRGGBB, with no alpha byte.
struct Shown
{
  const char* text;
  QRgb colour;
  int pointSize;
};

// One runner line and its expected effect. A missing value means the line gives the bar no
// position; a missing look means it puts nothing in the log.
struct ProgressCase
{
  const char* line;
  std::optional<int> value;
  std::optional<Shown> shown;
};

struct LevelCase
{
  const char* line;
  std::optional<Shown> shown;
};

// The ASSERT returns from this helper alone, so the caller goes on to its next row. It also guards
// the dereference below: once both sides agree that a look exists, actual can be read.
void expectShown(const std::optional<RunLogLine>& actual, const std::optional<Shown>& expected, const char* line) {
  SCOPED_TRACE(line);
  ASSERT_EQ(actual.has_value(), expected.has_value());
  if (expected) {
    EXPECT_EQ(actual->text, QString::fromUtf8(expected->text));
    // QColor::rgb() fills the top byte with alpha, so red arrives as 0xffff0000; the mask brings
    // it down to the 0xff0000 of the table.
    EXPECT_EQ(actual->colour.rgb() & 0xffffff, expected->colour);
    EXPECT_EQ(actual->pointSize, expected->pointSize);
  }
}

}  // namespace

TEST(RunOutputLinesTest, progressLinesMoveTheBarAndSayWhatTheRunnerDoes) {
  // Bar and log are independent: "Starting state preprocess" moves the bar to 5 and shows nothing,
  // while "Failure" shows a red line and gives no position. Case does not matter here, as
  // "starting STATE initialization" and "COMPLETE" show.
  const ProgressCase cases[] = {
    {"Starting state initialization", 1, Shown{"Initializing workflow.", 0x000000, 18}},
    {"starting STATE initialization", 1, Shown{"Initializing workflow.", 0x000000, 18}},
    {"Started", std::nullopt, std::nullopt},
    {"Starting state vt_measures", 2, Shown{"Processing Vantora Measures.", 0x000000, 18}},
    {"Starting state translator", 3, Shown{"Translating the Vantora Model to EnergyPlus.", 0x000000, 18}},
    {"Starting state ep_measures", 4, Shown{"Processing EnergyPlus Measures.", 0x000000, 18}},
    {"Starting state preprocess", 5, std::nullopt},
    {"Starting state simulation", 6, Shown{"Starting Simulation.", 0x000000, 18}},
    {"Returned from state simulation", std::nullopt, std::nullopt},
    {"Starting state reporting_measures", 7, Shown{"Processing Reporting Measures.", 0x000000, 18}},
    {"Starting state postprocess", 8, Shown{"Gathering Reports.", 0x000000, 18}},
    {"Failure", std::nullopt, Shown{"Failed.", 0xff0000, 18}},
    {"COMPLETE", std::nullopt, Shown{"Completed.", 0x000000, 18}},
    {"Applying Vantora Results", std::nullopt, Shown{"Applying Vantora Results", 0x000000, 15}},
    {"applied Vantora Results", std::nullopt, std::nullopt},
    // Whole-line rows do not match a longer line.
    {"Starting state simulation now", std::nullopt, Shown{"Starting state simulation now", 0x000000, 12}},
    {"Something else", std::nullopt, Shown{"Something else", 0x000000, 12}},
  };
  for (const ProgressCase& c : cases) {
    const ProgressLineEffect effect = progressLineEffect(QString::fromUtf8(c.line));
    EXPECT_EQ(effect.value, c.value) << c.line;
    expectShown(effect.logLine, c.shown, c.line);
  }
}

TEST(RunOutputLinesTest, logRecordsKeepTheLookOfTheirLevelWordOrMark) {
  // A level's mark and its word give one look: "<1>" and "ERROR" both come out as 0x800000 at 12
  // points. The text is kept whole, mark included.
  const LevelCase cases[] = {
    {"[10:00:00.000] <-2> [vantora.run] loading", Shown{"[10:00:00.000] <-2> [vantora.run] loading", 0xc0c0c0, 10}},
    {"DEBUG something", Shown{"DEBUG something", 0xc0c0c0, 10}},
    {"[t] <-1> [c] seed", Shown{"[t] <-1> [c] seed", 0xa0a0a4, 10}},
    {"INFO seed", Shown{"INFO seed", 0xa0a0a4, 10}},
    {"[t] <0> [c] odd", Shown{"[t] <0> [c] odd", 0x808000, 12}},
    {"[t] <1> [c] broken", Shown{"[t] <1> [c] broken", 0x800000, 12}},
    {"ERROR broken", Shown{"ERROR broken", 0x800000, 12}},
    {"[t] <2> [c] lost", Shown{"[t] <2> [c] lost", 0xff0000, 14}},
    // Level words keep their case; a progress line carries none.
    {"debug in lower case", std::nullopt},
    {"Starting state simulation", std::nullopt},
  };
  for (const LevelCase& c : cases) {
    expectShown(levelLine(QString::fromUtf8(c.line)), c.shown, c.line);
  }
}

TEST(RunOutputLinesTest, aLineCutBetweenBlocksIsOneLine) {
  // One splitter serves all the calls, because the unfinished tail of a block is carried over to
  // the next take().
  RunLineSplitter splitter;
  EXPECT_TRUE(splitter.take("  Start").isEmpty());
  EXPECT_TRUE(splitter.take("ing state sim").isEmpty());
  // The carried "  Starting state sim" gains "ulation  \r" and is trimmed at both ends. The empty
  // line and the line of blanks give no entry, and "Comp" waits for the next block.
  EXPECT_EQ(splitter.take("ulation  \r\n\n  \nComp"), QStringList{"Starting state simulation"});
  EXPECT_EQ(splitter.take("lete\nFail"), QStringList{"Complete"});
  // What the channel left unfinished comes out when it ends, once.
  EXPECT_EQ(splitter.finish(), QStringList{"Fail"});
  EXPECT_TRUE(splitter.finish().isEmpty());
}

TEST(RunOutputLinesTest, aCharacterCutBetweenBlocksStaysWhole) {
  // In UTF-8 the letter à is the two bytes C3 A0. Its first byte is at index 16 here, so the first
  // block takes 17 bytes and ends on C3, and the second begins with A0. Decoding each block by
  // itself would spoil the letter.
  const QByteArray line = QString::fromUtf8("Applying Mesure à température\n").toUtf8();
  const qsizetype cut = line.indexOf("\xc3");
  ASSERT_GT(cut, 0);
  RunLineSplitter splitter;
  EXPECT_TRUE(splitter.take(line.left(cut + 1)).isEmpty());
  EXPECT_EQ(splitter.take(line.mid(cut + 1)), QStringList{QString::fromUtf8("Applying Mesure à température")});
}
