/*
 * Runs the engine on an IDF file inside a scratch folder and copies the epJSON found there to the
 * requested place. The process is started, waited for, and after a time-out killed and waited for
 * once more. Whether a file came out decides the result, not how the engine ended.
 */
#include "EpJsonConversion.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/core/Logger.hpp>

#include <boost/filesystem/operations.hpp>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace vantora {

namespace {

  constexpr const char* kChannel = "vantora::IdfEditor";

  class ChildProcess : public EpJsonConversion::Process
  {
   public:
    void start(const QString& program, const QStringList& arguments, const QString& workingDirectory) override {
      m_process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
      m_process.setWorkingDirectory(workingDirectory);
      m_process.start(program, arguments);
    }

    bool waitForFinished(std::chrono::milliseconds timeout) override {
      // A program that did not start has nothing to wait for.
      return m_process.waitForFinished(static_cast<int>(timeout.count())) || m_process.state() == QProcess::NotRunning;
    }

    void kill() override { m_process.kill(); }

   private:
    QProcess m_process;
  };

}  // namespace

EpJsonConversion::EpJsonConversion(std::chrono::milliseconds timeout, std::unique_ptr<Process> process)
  : m_timeout(timeout), m_process(process ? std::move(process) : std::make_unique<ChildProcess>()) {}

bool EpJsonConversion::run(const path& engine, const path& idf, const path& epJson) {
  // The folder and what the engine left in it go when this object does, so the result must be
  // copied out before the return.
  const QTemporaryDir workDir(QDir::tempPath() + QStringLiteral("/XXXXXX"));
  if (!workDir.isValid()) {
    return false;
  }
  // The IDF path is made absolute because the engine runs in the scratch folder, where a relative
  // one would not resolve.
  m_process->start(toQString(engine), {QStringLiteral("-c"), toQString(boost::filesystem::absolute(idf))},
                   workDir.path());
  if (!m_process->waitForFinished(m_timeout)) {
    logFree(Warn, kChannel, "The conversion of " + idf.string() + " took too long and was stopped");
    m_process->kill();
    m_process->waitForFinished(reapBound);
  }
  const QString converted = workDir.filePath(toQString(epJson.filename()));
  // QFile::copy does not overwrite, so an epJSON already at the target makes this false.
  return QFile::exists(converted) && QFile::copy(converted, toQString(epJson));
}

}  // namespace vantora
