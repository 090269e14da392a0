/*
 * Turns the raw bytes of the runner's channels into lines and decides how each line is shown. A
 * RunLineSplitter joins the blocks of one channel and hands out whole, trimmed lines;
 * progressLineEffect and levelLine then look a line up in constant tables whose row order settles
 * ties. The splitter alone keeps state between calls, so each channel needs its own.
 */
#include "RunOutputLines.hpp"

#include <array>
#include <utility>

namespace vantora {

namespace {

  struct ProgressRow
  {
    const char* line;
    bool prefix;  // matches the line's beginning rather than all of it
    int value;    // -1: the bar keeps its value
    const char* message;  // null: nothing is shown
    Qt::GlobalColor colour;
    int pointSize;
  };

  // First match wins; letter case is ignored.
  constexpr std::array<ProgressRow, 21> kProgressRows = {{
    {"Starting state initialization", false, 1, "Initializing workflow.", Qt::black, 18},
    {"Started", false, -1, nullptr, Qt::black, 0},
    {"Returned from state initialization", false, -1, nullptr, Qt::black, 0},
    {"Starting state vt_measures", false, 2, "Processing Vantora Measures.", Qt::black, 18},
    {"Returned from state vt_measures", false, -1, nullptr, Qt::black, 0},
    {"Starting state translator", false, 3, "Translating the Vantora Model to EnergyPlus.", Qt::black, 18},
    {"Returned from state translator", false, -1, nullptr, Qt::black, 0},
    {"Starting state ep_measures", false, 4, "Processing EnergyPlus Measures.", Qt::black, 18},
    {"Returned from state ep_measures", false, -1, nullptr, Qt::black, 0},
    {"Starting state preprocess", false, 5, nullptr, Qt::black, 0},
    {"Returned from state preprocess", false, -1, nullptr, Qt::black, 0},
    {"Starting state simulation", false, 6, "Starting Simulation.", Qt::black, 18},
    {"Returned from state simulation", false, -1, nullptr, Qt::black, 0},
    {"Starting state reporting_measures", false, 7, "Processing Reporting Measures.", Qt::black, 18},
    {"Returned from state reporting_measures", false, -1, nullptr, Qt::black, 0},
    {"Starting state postprocess", false, 8, "Gathering Reports.", Qt::black, 18},
    {"Returned from state postprocess", false, -1, nullptr, Qt::black, 0},
    {"Failure", false, -1, "Failed.", Qt::red, 18},
    {"Complete", false, -1, "Completed.", Qt::black, 18},
    {"Applying", true, -1, "", Qt::black, 15},  // "": the line itself
    {"Applied", true, -1, nullptr, Qt::black, 0},
  }};

  struct LevelRow
  {
    const char* word;
    const char* mark;
    int pointSize;
    // Written without alpha; QColor makes an opaque colour of it.
    QRgb colour;
  };

  // First match wins; words and marks keep their letter case.
  constexpr std::array<LevelRow, 5> kLevelRows = {{
    {"DEBUG", "] <-2>", 10, 0xc0c0c0},
    {"INFO", "] <-1>", 10, 0xa0a0a4},
    {"WARN", "] <0>", 12, 0x808000},
    {"ERROR", "] <1>", 12, 0x800000},
    {"FATAL", "] <2>", 14, 0xff0000},
  }};

  // Expects a trimmed line, since a whole-line row allows nothing around its text. "Applying X"
  // matches the prefix row "Applying", while "Complete now" does not match "Complete".
  bool matches(const ProgressRow& row, const QString& line) {
    const QLatin1String text(row.line);
    return row.prefix ? line.startsWith(text, Qt::CaseInsensitive) : line.compare(text, Qt::CaseInsensitive) == 0;
  }

  QStringList decodedLines(const QList<QByteArray>& pieces) {
    QStringList lines;
    for (const QByteArray& piece : pieces) {
      // Decoding waits for the whole line, so a character of several bytes is never cut. Trimming
      // also drops the '\r' of Windows line ends.
      const QString line = QString::fromUtf8(piece).trimmed();
      if (!line.isEmpty()) {
        lines << line;
      }
    }
    return lines;
  }

}  // namespace

// "starting state SIMULATION" gives the value 6 and the text "Starting Simulation."; "Started"
// gives neither.
ProgressLineEffect progressLineEffect(const QString& trimmedLine) {
  for (const ProgressRow& row : kProgressRows) {
    if (!matches(row, trimmedLine)) {
      continue;
    }
    ProgressLineEffect effect;
    if (row.value >= 0) {
      effect.value = row.value;
    }
    if (row.message != nullptr) {
      const QString text = *row.message == '\0' ? trimmedLine : QString::fromLatin1(row.message);
      effect.logLine = RunLogLine{text, QColor(row.colour), row.pointSize};
    }
    return effect;
  }
  // An unknown line is still logged, as it is, and leaves the bar alone.
  return {std::nullopt, RunLogLine{trimmedLine, QColor(Qt::black), 12}};
}

std::optional<RunLogLine> levelLine(const QString& trimmedLine) {
  // The row order decides, not the severity: a line holding both "INFO" and "ERROR" gets the look
  // of INFO. A word also counts inside a longer one.
  for (const LevelRow& row : kLevelRows) {
    if (trimmedLine.contains(QLatin1String(row.word)) || trimmedLine.contains(QLatin1String(row.mark))) {
      return RunLogLine{trimmedLine, QColor(row.colour), row.pointSize};
    }
  }
  return std::nullopt;
}

QStringList RunLineSplitter::take(const QByteArray& block) {
  m_unfinished += block;
  // Everything up to the last newline is complete. "ab\ncd" gives "ab" and keeps "cd"; a following
  // "ef\n" then gives "cdef".
  const qsizetype end = m_unfinished.lastIndexOf('\n');
  if (end < 0) {
    return {};
  }
  const QByteArray complete = m_unfinished.left(end);
  m_unfinished.remove(0, end + 1);
  return decodedLines(complete.split('\n'));
}

QStringList RunLineSplitter::finish() {
  // Leaves the splitter empty, so a second call gives nothing. The rest holds no newline, as take
  // has removed everything up to the last one.
  const QByteArray rest = std::exchange(m_unfinished, QByteArray());
  return decodedLines({rest});
}

}  // namespace vantora
