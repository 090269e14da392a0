// The measure-manager server: the command-line tool in its server mode, a
// child process of the application on a free loopback port, restarted
// whenever it ends, unless it keeps ending right after its start.

#include "VantoraApp.hpp"

#include "LoopbackPort.hpp"

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>
#include <model_editor/platform/ChildProcess.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QHostAddress>
#include <QScopedValueRollback>

#include <boost/assert.hpp>

namespace vantora {

namespace {

  const char* const kChannel = "vantora.VTAppBase";

  // A server that ends this soon after its start did not really run: the
  // tool is missing or broken, and starting it again will not help.
  constexpr qint64 kQuickEndingMsec = 30000;
  constexpr int kQuickEndingsBeforeGivingUp = 3;

}  // namespace

void VantoraApp::startMeasureManagerProcess() {
  const QScopedValueRollback<bool> starting(m_startingMeasureManager, true);
  if (m_measureManagerProcess != nullptr) {
    retireMeasureManagerProcess();
  }

  const QString port = QString::number(freeLoopbackPort());
  const QUrl url(QStringLiteral("http://") + QHostAddress(QHostAddress::LocalHost).toString() + QLatin1Char(':') + port,
                 QUrl::TolerantMode);
  measureManager().setUrl(url);

  m_measureManagerProcess = new QProcess(this);
  platform::endWithThisProcess(*m_measureManagerProcess);
  bool isConnected =
    static_cast<bool>(connect(m_measureManagerProcess, &QProcess::finished, this, &VantoraApp::measureManagerProcessFinished));
  BOOST_ASSERT(isConnected);
  isConnected = static_cast<bool>(
    connect(m_measureManagerProcess, &QProcess::errorOccurred, this, &VantoraApp::measureManagerProcessFinished));
  BOOST_ASSERT(isConnected);
  isConnected = static_cast<bool>(
    connect(m_measureManagerProcess, &QProcess::stateChanged, this, &VantoraApp::measureManagerProcessStateChanged));
  BOOST_ASSERT(isConnected);

  const path program = MeasureServerLaunch::current().program();
  logFree(Debug, kChannel, "Starting measure manager server at " + toString(url.toString()));
  logFree(Debug, kChannel, "Command: " + toString(program) + " measure -s " + toString(port));

  ++m_measureManagerStarts;
  m_measureManagerRunTime.start();
  m_measureManagerProcess->start(toQString(program), {QStringLiteral("measure"), QStringLiteral("-s"), port},
                                 QIODevice::ReadWrite);
}

void VantoraApp::retireMeasureManagerProcess() {
  QProcess* process = std::exchange(m_measureManagerProcess, nullptr);
  // Nothing it reports from now on concerns us. It is deleted later: we may
  // be inside one of its own signals.
  disconnect(process, nullptr, this, nullptr);
  if (process->state() != QProcess::NotRunning) {
    process->kill();
  }
  process->deleteLater();
}

void VantoraApp::measureManagerProcessStateChanged(QProcess::ProcessState /*newState*/) {}

void VantoraApp::measureManagerProcessFinished() {
  BOOST_ASSERT(m_measureManagerProcess);
  if (m_measureManagerProcess == nullptr) {
    return;
  }
  QProcess* process = m_measureManagerProcess;
  if (sender() != nullptr && sender() != process) {
    return;
  }
  // One ending may be reported as an error and as a finish; the first report
  // handles it, so the user sees one box and one server starts.
  disconnect(process, nullptr, this, nullptr);
  const QByteArray standardError = process->readAllStandardError();
  const QByteArray standardOutput = process->readAllStandardOutput();
  if (hasUnhandledException()) {
    // The pass is ending; its own box comes first.
    return;
  }

  const bool isRestart = m_measureManagerStarts > 1;
  const bool endedQuickly = m_measureManagerRunTime.elapsed() < kQuickEndingMsec;
  if (isRestart) {
    m_quickEndingsInARow = endedQuickly ? m_quickEndingsInARow + 1 : 0;
  }
  const QString output = QString::fromUtf8(standardError) + QString::fromUtf8(standardOutput);

  if (m_quickEndingsInARow >= kQuickEndingsBeforeGivingUp) {
    retireMeasureManagerProcess();
    logFree(Error, kChannel,
            "The measure manager server ended right after each of its last "
              + std::to_string(kQuickEndingsBeforeGivingUp) + " restarts; it is not started again");
    DialogService::instance().plainTextBox(
      QMessageBox::Warning, nullptr, tr("Measure Manager Unavailable"),
      tr("The Measure Manager stopped right after each of its last %1 restarts, so it is not started again. "
         "Measures are unavailable until the application restarts.")
          .arg(kQuickEndingsBeforeGivingUp)
        + QStringLiteral("\n\n") + output);
    return;
  }

  // Also when another program took the port before the server could listen:
  // the box shows what the server said, and the restart chooses a new port.
  DialogService::instance().plainTextBox(QMessageBox::Warning, nullptr, tr("Measure Manager has crashed"),
                                         tr("Measure Manager has crashed, attempting to restart\n\n") + output);
  if (m_startingMeasureManager) {
    // The process failed inside its own start: start the next one from the event loop.
    QMetaObject::invokeMethod(this, &VantoraApp::startMeasureManagerProcess, Qt::QueuedConnection);
  } else {
    startMeasureManagerProcess();
  }
}

}  // namespace vantora
