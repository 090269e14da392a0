/*
 * Sends each log record to every live sink, which filters it by level and channel and writes it to
 * its stream. A record goes from logFree to the one logger, which gathers the sinks under its own
 * lock and then calls each sink's write under that sink's lock. Public sink objects are handles on
 * a shared implementation. The logger holds all of them weakly and some strongly as well, which
 * decides whether a sink outlives its handles.
 */
#include "Logger.hpp"

#include "Exception.hpp"
#include "Regex.hpp"

#include <boost/filesystem/fstream.hpp>

#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>

namespace vantora {

std::string logLevelName(LogLevel level) {
  switch (level) {
    case Trace:
      return "Trace";
    case Debug:
      return "Debug";
    case Info:
      return "Info";
    case Warn:
      return "Warn";
    case Error:
      return "Error";
    case Fatal:
      return "Fatal";
  }
  // Reached by a level cast from an int outside the enumeration, which is shown as its number.
  return std::to_string(static_cast<int>(level));
}

LogMessage::LogMessage(LogLevel level, std::string channel, std::string message)
  : m_level(level), m_channel(std::move(channel)), m_message(std::move(message)) {}

std::string LogMessage::formatted() const {
  // Gives, for example, "[vantora.FileLogSink] <Error> Cannot open log file 'a.log'".
  return "[" + m_channel + "] <" + logLevelName(m_level) + "> " + m_message;
}

namespace detail {

  // One mutex guards a sink's settings and its stream, so that a record is
  // written whole and a filter change never races with a write.
  class LogSink_Impl
  {
   public:
    // The stream is not owned and must live as long as the sink.
    explicit LogSink_Impl(std::ostream* stream, bool enabled = true) : m_stream(stream), m_enabled(enabled) {}
    virtual ~LogSink_Impl() = default;

    LogLevel logLevel() const {
      std::lock_guard lock(m_mutex);
      return m_level;
    }
    void setLogLevel(LogLevel level) {
      std::lock_guard lock(m_mutex);
      m_level = level;
    }

    void setChannelRegex(const std::string& text) {
      // Compiled before the lock is taken: a bad expression throws with the old filter still in
      // place, and no writer waits for the compilation.
      std::optional<Regex> regex;
      try {
        regex.emplace(text);
      } catch (const std::invalid_argument& e) {
        throw Exception("Invalid log channel expression '" + text + "': " + e.what());
      }
      std::lock_guard lock(m_mutex);
      m_channelRegex = std::move(regex);
    }
    void resetChannelRegex() {
      std::lock_guard lock(m_mutex);
      m_channelRegex.reset();
    }

    bool isEnabled() const {
      std::lock_guard lock(m_mutex);
      return m_enabled;
    }
    void setEnabled(bool enabled) {
      std::lock_guard lock(m_mutex);
      m_enabled = enabled;
    }

    void write(const LogMessage& message) {
      std::lock_guard lock(m_mutex);
      // A record at exactly the sink's level passes; only lower ones are dropped.
      if (!m_enabled || message.logLevel() < m_level) {
        return;
      }
      if (m_channelRegex && !m_channelRegex->matches(message.logChannel())) {
        return;
      }
      record(message);
      // One insertion per record keeps lines whole even where other code
      // writes to the same standard stream.
      *m_stream << (message.formatted() + '\n');
      // Flushed per record, so that the last lines are out even if the program ends abruptly right
      // after.
      m_stream->flush();
    }

   protected:
    // Called with the mutex held, before the line is written.
    virtual void record(const LogMessage& /*message*/) {}

    // Mutable for the const readers, protected so that derived sinks guard their own data with it.
    // It is not recursive: a `record` override must not call a method that locks it.
    mutable std::mutex m_mutex;

   private:
    std::ostream* m_stream;
    LogLevel m_level = Warn;
    std::optional<Regex> m_channelRegex;
    bool m_enabled;
  };

  class FileLogSink_Impl : public LogSink_Impl
  {
   public:
    // The base is built before the file stream, so its constructor may keep the pointer but not
    // write through it. An existing file is emptied. A file that does not open leaves the sink
    // disabled, which is how FileLogSink learns of the failure.
    explicit FileLogSink_Impl(const boost::filesystem::path& path)
      : LogSink_Impl(&m_file), m_file(path, std::ios::out | std::ios::trunc) {
      setEnabled(m_file.is_open());
    }

   private:
    boost::filesystem::ofstream m_file;
  };

  // Keeps each record twice, as a line of text and as a message, both under the base's mutex.
  class StringStreamLogSink_Impl : public LogSink_Impl
  {
   public:
    StringStreamLogSink_Impl() : LogSink_Impl(&m_stream) {}

    std::string text() const {
      std::lock_guard lock(m_mutex);
      return m_stream.str();
    }
    std::vector<LogMessage> messages() const {
      std::lock_guard lock(m_mutex);
      return m_messages;
    }
    // Clears both under one lock, so that no record is left in one and missing from the other.
    void reset() {
      std::lock_guard lock(m_mutex);
      m_stream.str({});
      m_messages.clear();
    }

   protected:
    // Runs after the filters, so the messages match the lines in the stream. The mutex is already
    // held here and must not be locked again.
    void record(const LogMessage& message) override {
      m_messages.push_back(message);
    }

   private:
    std::ostringstream m_stream;
    std::vector<LogMessage> m_messages;
  };

}  // namespace detail

// Copies share the implementation: a level set through one copy holds for all.
LogSink::LogSink(std::shared_ptr<detail::LogSink_Impl> impl) : m_impl(std::move(impl)) {}

LogLevel LogSink::logLevel() const {
  return m_impl->logLevel();
}

void LogSink::setLogLevel(LogLevel level) {
  m_impl->setLogLevel(level);
}

void LogSink::setChannelRegex(const std::string& regex) {
  m_impl->setChannelRegex(regex);
}

void LogSink::resetChannelRegex() {
  m_impl->resetChannelRegex();
}

bool LogSink::isEnabled() const {
  return m_impl->isEnabled();
}

void LogSink::enable() {
  m_impl->setEnabled(true);
}

void LogSink::disable() {
  m_impl->setEnabled(false);
}

FileLogSink::FileLogSink(const boost::filesystem::path& path)
  : LogSink(std::make_shared<detail::FileLogSink_Impl>(path)), m_path(path) {
  // The error goes to the other sinks, as this one is not registered. When the file is open, the
  // logger keeps the sink, so it goes on writing after this object is gone.
  if (!isEnabled()) {
    logFree(Error, "vantora.FileLogSink", "Cannot open log file '" + path.generic_string() + "'");
    return;
  }
  LoggerSingleton::instance().registerSink(m_impl, true);
}

StringStreamLogSink::StringStreamLogSink() : LogSink(std::make_shared<detail::StringStreamLogSink_Impl>()) {
  // Not kept by the logger: once the last handle goes, the sink expires and gets no more records.
  LoggerSingleton::instance().registerSink(m_impl, false);
}

std::string StringStreamLogSink::string() const {
  // The cast relies on the constructor, which puts this type of implementation there.
  return static_cast<const detail::StringStreamLogSink_Impl&>(*m_impl).text();
}

std::vector<LogMessage> StringStreamLogSink::logMessages() const {
  return static_cast<const detail::StringStreamLogSink_Impl&>(*m_impl).messages();
}

void StringStreamLogSink::resetStringStream() {
  static_cast<detail::StringStreamLogSink_Impl&>(*m_impl).reset();
}

LoggerSingleton& LoggerSingleton::instance() {
  // Never deleted, so that destructors of static objects can still log at exit.
  static auto* logger = new LoggerSingleton();
  return *logger;
}

LoggerSingleton::LoggerSingleton()
  : m_standardOut(std::make_shared<detail::LogSink_Impl>(&std::cout, true)),
    m_standardErr(std::make_shared<detail::LogSink_Impl>(&std::cerr, false)) {
  // Registered directly: going through instance() or logFree here would re-enter the
  // initialisation that is still running.
  registerSink(m_standardOut.m_impl, true);
  registerSink(m_standardErr.m_impl, true);
}

LogSink LoggerSingleton::standardOutLogger() const {
  return m_standardOut;
}

LogSink LoggerSingleton::standardErrLogger() const {
  return m_standardErr;
}

void LoggerSingleton::registerSink(const std::shared_ptr<detail::LogSink_Impl>& impl, bool keep) {
  std::lock_guard lock(m_mutex);
  if (keep) {
    m_keptSinks.push_back(impl);
  }
  // No check for repeats: a sink registered twice would write each record twice.
  m_sinks.push_back(impl);
}

std::vector<std::shared_ptr<detail::LogSink_Impl>> LoggerSingleton::liveSinks() {
  std::lock_guard lock(m_mutex);
  std::vector<std::shared_ptr<detail::LogSink_Impl>> result;
  result.reserve(m_sinks.size());
  for (const auto& sink : m_sinks) {
    // The shared pointers handed out keep a sink alive until its write is done, even if its last
    // handle goes meanwhile.
    if (auto live = sink.lock()) {
      result.push_back(std::move(live));
    }
  }
  // A shorter result means that some sinks have expired; only then is the list swept.
  if (result.size() != m_sinks.size()) {
    std::erase_if(m_sinks, [](const auto& sink) { return sink.expired(); });
  }
  return result;
}

void LoggerSingleton::logMessage(const LogMessage& message) {
  // Sinks are written outside the logger's lock, so a slow file never holds
  // up the registration of another sink.
  for (const auto& sink : liveSinks()) {
    sink->write(message);
  }
}

void logFree(LogLevel level, const std::string& channel, const std::string& message) {
  LoggerSingleton::instance().logMessage(LogMessage(level, channel, message));
}

void logFatalAndThrow(const std::string& channel, const std::string& message, const char* file, int line) {
  // Logged before the throw, so the record is there even if a caller swallows the exception. The
  // exception's text adds the place, as in "Model.cpp:42 : message".
  logFree(Fatal, channel, message);
  throw Exception(std::string(file) + ":" + std::to_string(line) + " : " + message);
}

}  // namespace vantora
