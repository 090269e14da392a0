/*
 * Talks to one long-lived interpreter process over a pair of pipes, one text line per message. The
 * interpreter is started by the first call that needs it and must say "ready" before it gets work.
 * warmUp, holdModel and run hold m_mutex for their whole exchange, so an answer is read by the
 * call that asked for it. Once the exchange breaks down, giveUp ends the process and m_failed
 * keeps it from being started again; callers then see false or an empty outcome.
 */
#include "PreloadedHost.hpp"

#include <roriruveru/workflow/measure/MeasureTimeouts.hpp>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <poll.h>
#include <unistd.h>

namespace vantora::cli {

namespace {

  // The number must fill the rest of the line: "pid 412" gives 412, "exit 3x" gives nothing.
  // std::stoi throws on text without digits or out of range, which also counts as no number.
  std::optional<int> numberAfter(const std::string& line, const std::string& word) {
    if (line.rfind(word + " ", 0) != 0) {
      return std::nullopt;
    }
    try {
      std::size_t used = 0;
      const std::string digits = line.substr(word.size() + 1);
      const int value = std::stoi(digits, &used);
      return used == digits.size() ? std::optional<int>(value) : std::nullopt;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

}  // namespace

PreloadedHost::PreloadedHost(ChildProcess server, std::chrono::milliseconds startTimeout)
  : m_server(std::move(server)), m_startTimeout(startTimeout) {}

PreloadedHost::~PreloadedHost() {
  if (m_child) {
    endPipedChild(*m_child);
  }
}

bool PreloadedHost::warmUp() {
  const std::lock_guard lock(m_mutex);
  return ensureStarted();
}

// Caller holds m_mutex. A failed start is remembered, so later requests don't each wait out the
// start time-out again.
bool PreloadedHost::ensureStarted() {
  if (m_child) {
    return true;
  }
  if (m_failed) {
    return false;
  }
  std::string error;
  m_child = startPipedChild(m_server, error);
  if (!m_child) {
    m_failed = true;
    return false;
  }
  bool timedOut = false;
  // A time-out, a closed pipe and any other first line all compare unequal to "ready" and end the
  // same way.
  if (readLine(Clock::now() + m_startTimeout, timedOut) != std::optional<std::string>("ready")) {
    giveUp();
    return false;
  }
  return true;
}

void PreloadedHost::giveUp() {
  if (m_child) {
    endPipedChild(*m_child);
    m_child.reset();
  }
  m_pending.clear();
  m_held.reset();
  m_failed = true;
}

// `timedOut` tells the two empty results apart: true at the deadline, false when the pipe ended or
// failed.
std::optional<std::string> PreloadedHost::readLine(Clock::time_point deadline, bool& timedOut) {
  timedOut = false;
  char buffer[512];
  for (;;) {
    // Buffered text is looked at before the clock and the pipe. One read may bring "pid 412\nexit
    // 0\n": this call takes the first line and the next call finds the second in m_pending.
    if (const auto end = m_pending.find('\n'); end != std::string::npos) {
      std::string line = m_pending.substr(0, end);
      m_pending.erase(0, end + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      timedOut = true;
      return std::nullopt;
    }
    pollfd fd{m_child->output, POLLIN, 0};
    // Waits in slices of at most a second, which also keeps the value within an int. With 2500 ms
    // left it polls for up to 1000, 1000 and then the rest, checking the deadline each time round.
    const int ready = ::poll(&fd, 1, static_cast<int>(std::min<long long>(left, 1000)));
    if (ready < 0 && errno != EINTR) {
      return std::nullopt;
    }
    if (ready <= 0) {
      continue;
    }
    const ssize_t n = ::read(m_child->output, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return std::nullopt;
    }
    m_pending.append(buffer, static_cast<std::size_t>(n));
  }
}

bool PreloadedHost::writeLine(const std::string& line) {
  // A host that has gone must not take the caller down with SIGPIPE.
  sigset_t pipeSignal;
  sigset_t previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  const std::string text = line + "\n";
  std::size_t written = 0;
  bool ok = true;
  while (written < text.size()) {
    const ssize_t n = ::write(m_child->input, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      ok = false;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  // The failed write left a SIGPIPE pending on this thread. It is taken here, while still blocked,
  // as restoring the old mask would otherwise deliver it.
  if (!ok && errno == EPIPE) {
    const timespec none{0, 0};
    ::sigtimedwait(&pipeSignal, nullptr, &none);
  }
  ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return ok;
}

bool PreloadedHost::holdModel(const path& modelFile, std::uint64_t generation, std::chrono::milliseconds timeout) {
  const std::lock_guard lock(m_mutex);
  if (!ensureStarted()) {
    return false;
  }
  if (m_held && m_held->first == modelFile && m_held->second == generation) {
    return true;
  }
  // Forgotten before asking, so that m_held names a model only after the interpreter has answered
  // "held" for it.
  m_held.reset();
  const std::string file = modelFile.string();
  if (file.find_first_of("\t\n\r") != std::string::npos) {
    return false;
  }
  if (!writeLine("hold\t" + file)) {
    giveUp();
    return false;
  }
  bool timedOut = false;
  const auto answer = readLine(Clock::now() + timeout, timedOut);
  if (answer == std::optional<std::string>("held")) {
    m_held.emplace(modelFile, generation);
    return true;
  }
  // A proper refusal leaves both sides in step, so the interpreter stays in use. After a time-out
  // it cannot: a late "held" would be read as the answer to the next request.
  if (answer == std::optional<std::string>("not held")) {
    return false;
  }
  // Gone, stuck in the load or talking nonsense: later requests take the
  // ordinary way.
  giveUp();
  return false;
}

std::optional<EngineOutcome> PreloadedHost::run(const path& requestFile, const path& workingDir,
                                                const path& outputFile, std::chrono::milliseconds timeout) {
  const std::lock_guard lock(m_mutex);
  if (!ensureStarted()) {
    return std::nullopt;
  }
  // Tabs and line ends would break the line the host reads.
  const std::string line = requestFile.string() + "\t" + workingDir.string() + "\t" + outputFile.string();
  // The two separators must be the only tabs; a tab within any of the paths makes the count three
  // or more. Nothing has been sent yet, so the interpreter remains usable.
  if (line.find_first_of("\n\r") != std::string::npos
      || std::count(line.begin(), line.end(), '\t') != 2) {
    return std::nullopt;
  }
  const Clock::time_point deadline = Clock::now() + timeout;
  const std::chrono::milliseconds endGrace = measure::stoppedChildGrace(timeout);
  if (!writeLine(line)) {
    giveUp();
    return std::nullopt;
  }
  bool timedOut = false;
  const auto started = readLine(deadline + endGrace, timedOut);
  const auto pid = started ? numberAfter(*started, "pid") : std::nullopt;
  // The pid is negated below to signal a whole process group. Zero would signal the caller's own
  // group, and a negative number would turn into the pid of some single process.
  if (!pid || *pid <= 0) {
    giveUp();
    return std::nullopt;
  }
  EngineOutcome outcome;
  outcome.started = true;
  auto ended = readLine(deadline, timedOut);
  // The kill makes the child end, and the second read collects the status line the interpreter
  // then owes; left unread, it would be taken for the next request's answer. outcome.timedOut
  // keeps the first result, as `timedOut` is overwritten.
  if (timedOut) {
    outcome.timedOut = true;
    ::kill(-*pid, SIGKILL);
    ended = readLine(Clock::now() + endGrace, timedOut);
  }
  const auto exitCode = ended ? numberAfter(*ended, "exit") : std::nullopt;
  const auto signal = ended ? numberAfter(*ended, "signal") : std::nullopt;
  if (exitCode) {
    outcome.exitCode = *exitCode;
  } else if (signal) {
    outcome.signal = *signal;
  } else {
    // The host itself went or talks nonsense: the child goes too, and later
    // requests take the ordinary way.
    ::kill(-*pid, SIGKILL);
    giveUp();
    // The child did start, so an outcome is returned rather than nothing, which would have the
    // caller run the request again.
    if (!outcome.timedOut) {
      outcome.signal = SIGKILL;
    }
  }
  // Nothing the child started outlives it.
  ::kill(-*pid, SIGKILL);
  return outcome;
}

}  // namespace vantora::cli
