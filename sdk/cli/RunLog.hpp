#ifndef SDK_CLI_RUNLOG_HPP
#define SDK_CLI_RUNLOG_HPP

// The runner's log records: each goes to standard output at once, one line
// "[HH:MM:SS.mmm] <level> [channel] text", and is kept for run/run.log. The
// bracketed level number is what the Run tab colours by; a line without it
// would be taken for progress.

#include <roriruveru/core/Logger.hpp>

#include <iosfwd>
#include <string>

namespace vantora::cli {

class RunLog
{
 public:
  // Debug records are written only when `verbose`.
  RunLog(std::ostream& out, bool verbose);

  // A message of several lines becomes one record per line; empty lines are dropped.
  void log(LogLevel level, const std::string& text, const std::string& channel = "vantora.run");
  void debug(const std::string& text) { log(Debug, text); }
  void info(const std::string& text) { log(Info, text); }
  void warn(const std::string& text) { log(Warn, text); }
  void error(const std::string& text) { log(Error, text); }

  // Records logged while a batch is open are flushed to the output once, when
  // the last open batch closes: a translation's thousands of warnings cost one
  // flush rather than one each. Other records are flushed at once, so that a
  // run's watcher sees them as they come.
  class Batch
  {
   public:
    explicit Batch(RunLog& log);
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

   private:
    RunLog& m_log;
  };

  // Everything written so far, one record per line: the contents of run.log.
  const std::string& text() const { return m_text; }
  int errorCount() const { return m_errors; }

 private:
  std::ostream& m_out;
  bool m_verbose;
  std::string m_text;
  int m_errors = 0;
  int m_openBatches = 0;
};

// "[12:00:01.123] <1> [vantora.run] text", without a line end. The clock is the local time.
std::string formatRecord(LogLevel level, const std::string& channel, const std::string& line);

}  // namespace vantora::cli

#endif  // SDK_CLI_RUNLOG_HPP
