#ifndef VANTORA_LIB_GEOMETRY_EPJSONCONVERSION_HPP
#define VANTORA_LIB_GEOMETRY_EPJSONCONVERSION_HPP

// The engine's conversion of an IDF file to epJSON, run in a scratch folder
// while the window waits for it: for the time-out, and then, for an engine
// killed at its end, only until the killed process has ended. The conversion
// owns the engine's process; a test hands it a stand-in.

#include <roriruveru/core/Path.hpp>

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

namespace vantora {

class EpJsonConversion
{
 public:
  // The engine's run as the conversion drives it.
  class Process
  {
   public:
    virtual ~Process() = default;
    virtual void start(const QString& program, const QStringList& arguments, const QString& workingDirectory) = 0;
    // Waits at most `timeout`; true once the process is not running.
    virtual bool waitForFinished(std::chrono::milliseconds timeout) = 0;
    virtual void kill() = 0;
  };

  // Takes ownership of `process`; without one the engine runs as a child process.
  explicit EpJsonConversion(std::chrono::milliseconds timeout, std::unique_ptr<Process> process = nullptr);

  // Has `engine` convert `idf` ("-c") and puts the epJSON it wrote at
  // `epJson`; false when none came. An engine still running at the end of
  // the time-out is killed, and waited for only until its end.
  bool run(const path& engine, const path& idf, const path& epJson);

  // The bound on the wait for a killed engine to end. A killed process ends
  // at once; the bound only keeps one the system cannot end from holding the
  // window.
  static constexpr std::chrono::milliseconds reapBound{5000};

 private:
  std::chrono::milliseconds m_timeout;
  std::unique_ptr<Process> m_process;
};

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_EPJSONCONVERSION_HPP
