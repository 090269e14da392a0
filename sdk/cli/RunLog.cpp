/*
 * Splits messages into lines, stamps each as a record, and puts it both on the output stream and
 * in the text kept for the run's log file. The count of open batches decides whether log flushes
 * itself or leaves that to the last Batch to close.
 */
#include "RunLog.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <ostream>
#include <string>

namespace vantora::cli {

std::string formatRecord(LogLevel level, const std::string& channel, const std::string& line) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // A translation can log many thousand records within a second: the local
  // time is worked out once per second.
  thread_local std::time_t lastSeconds = -1;
  thread_local std::tm local{};
  if (seconds != lastSeconds) {
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    lastSeconds = seconds;
  }
  char stamp[32];
  const int written = std::snprintf(stamp, sizeof stamp, "[%02d:%02d:%02d.%03d] <%d> [", local.tm_hour, local.tm_min,
                                    local.tm_sec, static_cast<int>(millis), static_cast<int>(level));
  // snprintf returns the length it wanted, or a negative number on failure, so it is held to 0 to
  // 31 here. "[09:05:07.042] <1> [" gives 20.
  const std::size_t length = std::min(static_cast<std::size_t>(std::max(written, 0)), sizeof stamp - 1);
  std::string record;
  record.reserve(length + channel.size() + 2 + line.size());
  record.append(stamp, length);
  record += channel;
  record += "] ";
  record += line;
  return record;
}

RunLog::RunLog(std::ostream& out, bool verbose) : m_out(out), m_verbose(verbose) {}

RunLog::Batch::Batch(RunLog& log) : m_log(log) {
  ++m_log.m_openBatches;
}

RunLog::Batch::~Batch() {
  // Batches may nest; only the outermost one's end brings the count to 0 and flushes.
  if (--m_log.m_openBatches == 0) {
    m_log.m_out.flush();
  }
}

void RunLog::log(LogLevel level, const std::string& text, const std::string& channel) {
  // A record dropped here is missing from the kept text too.
  if (level < Info && !m_verbose) {
    return;
  }
  // Counts messages, not lines: an error of three lines adds one.
  if (level >= Error) {
    ++m_errors;
  }
  std::size_t begin = 0;
  bool wrote = false;
  // "a\r\n\nb" gives the records "a" and "b". The last line sets `begin` to size + 1, which ends
  // the loop.
  while (begin <= text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) {
      end = text.size();
    }
    std::string line = text.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (!line.empty()) {
      const std::string record = formatRecord(level, channel, line);
      m_out << record << '\n';
      wrote = true;
      m_text += record;
      m_text += '\n';
    }
    begin = end + 1;
  }
  if (wrote && m_openBatches == 0) {
    m_out.flush();
  }
}

}  // namespace vantora::cli
