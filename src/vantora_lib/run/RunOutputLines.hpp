#ifndef VANTORA_LIB_RUN_RUNOUTPUTLINES_HPP
#define VANTORA_LIB_RUN_RUNOUTPUTLINES_HPP

// What the Run tab makes of the workflow runner's output: the lines of each
// channel, however the blocks fall, and for each line the progress step it
// reports or the log level it carries, with the text, colour and size the
// log shows it in.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantora {

struct RunLogLine
{
  QString text;
  QColor colour;
  int pointSize = 12;
};

// A progress line, trimmed: the bar's new value (none: unchanged) and what
// the log shows (none: nothing).
struct ProgressLineEffect
{
  std::optional<int> value;
  std::optional<RunLogLine> logLine;
};
ProgressLineEffect progressLineEffect(const QString& trimmedLine);

// A standard-output line that carries a log level word or mark, in the look
// of its level; none for a line without one.
std::optional<RunLogLine> levelLine(const QString& trimmedLine);

// Splits one channel's blocks into lines. A line cut by the end of a block
// waits for the next block of the same channel, so that neither its halves
// nor the bytes of one character are taken apart.
class RunLineSplitter
{
 public:
  // The complete lines of `block` and what was carried before it, trimmed,
  // empty ones left out.
  QStringList take(const QByteArray& block);
  // What is left once the channel has ended, as the lines above.
  QStringList finish();

 private:
  QByteArray m_unfinished;
};

}  // namespace vantora

#endif  // VANTORA_LIB_RUN_RUNOUTPUTLINES_HPP
