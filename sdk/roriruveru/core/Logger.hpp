#ifndef RORIRUVERU_UTILITIES_CORE_LOGGER_HPP
#define RORIRUVERU_UTILITIES_CORE_LOGGER_HPP

// The SDK's logger: one process-wide LoggerSingleton (Logger::instance()) that
// hands every record to its enabled sinks. LogSink values are shared handles;
// the logger keeps its two standard sinks and every FileLogSink alive for the
// rest of the process, while a StringStreamLogSink lives only as long as its
// handles. Any thread may log; each sink writes a record whole.

#include <boost/filesystem/path.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vantora {

enum LogLevel
{
  Trace = -3,
  Debug = -2,
  Info = -1,
  Warn = 0,
  Error = 1,
  Fatal = 2
};

// "Trace", "Debug", "Info", "Warn", "Error" or "Fatal".
std::string logLevelName(LogLevel level);

class LogMessage
{
 public:
  LogMessage(LogLevel level, std::string channel, std::string message);

  LogLevel logLevel() const { return m_level; }
  const std::string& logChannel() const { return m_channel; }
  const std::string& logMessage() const { return m_message; }

  // One line, without the line end: "[channel] <Level> message".
  std::string formatted() const;

 private:
  LogLevel m_level;
  std::string m_channel;
  std::string m_message;
};

namespace detail {
  class LogSink_Impl;
}

class LogSink
{
 public:
  explicit LogSink(std::shared_ptr<detail::LogSink_Impl> impl);

  // A sink passes records whose level is at least this one. Starts at Warn.
  LogLevel logLevel() const;
  void setLogLevel(LogLevel level);

  // Only channels that match `regex` as a whole pass (ECMAScript syntax).
  // Throws vantora::Exception for a malformed expression.
  void setChannelRegex(const std::string& regex);
  void resetChannelRegex();

  bool isEnabled() const;
  void enable();
  void disable();

 protected:
  friend class LoggerSingleton;

  std::shared_ptr<detail::LogSink_Impl> m_impl;
};

// Appends records to a file, created or truncated when the sink is made. The
// logger keeps it for the rest of the process. A file that cannot be opened
// leaves the sink disabled and is reported on the channel "vantora.FileLogSink".
class FileLogSink : public LogSink
{
 public:
  explicit FileLogSink(const boost::filesystem::path& path);

  const boost::filesystem::path& path() const { return m_path; }

 private:
  boost::filesystem::path m_path;
};

// Collects records in memory while any handle to it exists; made enabled.
class StringStreamLogSink : public LogSink
{
 public:
  StringStreamLogSink();

  // Every record written so far, one formatted line each ending in '\n'.
  std::string string() const;
  std::vector<LogMessage> logMessages() const;
  void resetStringStream();
};

class LoggerSingleton
{
 public:
  // Built on first use and never destroyed, so static destructors may still log.
  static LoggerSingleton& instance();

  // Writes to standard output; enabled at Warn from the start.
  LogSink standardOutLogger() const;
  // Writes to standard error; made at Warn but disabled until enabled.
  LogSink standardErrLogger() const;

  // Hands the record to every enabled sink whose level and channel filter pass it.
  void logMessage(const LogMessage& message);

 private:
  friend class FileLogSink;
  friend class StringStreamLogSink;

  LoggerSingleton();

  // A kept sink lives for the rest of the process; any other one leaves the
  // logger when its last handle goes.
  void registerSink(const std::shared_ptr<detail::LogSink_Impl>& impl, bool keep);

  std::vector<std::shared_ptr<detail::LogSink_Impl>> liveSinks();

  std::mutex m_mutex;
  LogSink m_standardOut;
  LogSink m_standardErr;
  std::vector<std::shared_ptr<detail::LogSink_Impl>> m_keptSinks;
  std::vector<std::weak_ptr<detail::LogSink_Impl>> m_sinks;
};

using Logger = LoggerSingleton;

void logFree(LogLevel level, const std::string& channel, const std::string& message);

// Logs `message` at Fatal and throws Exception, its text led by the caller's
// file and line ("file:line : message"). The builtins stand in for
// std::source_location, which not every supported compiler has.
[[noreturn]] void logFatalAndThrow(const std::string& channel, const std::string& message,
                                   const char* file = __builtin_FILE(), int line = __builtin_LINE());

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_LOGGER_HPP
