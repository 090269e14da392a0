/*
 * Runs the simulation through the command-line runner and shows its progress, without blocking the
 * window. A click on the play button starts or kills the run; startRun saves the document,
 * prepares the output files in m_basePath and launches the process. Its lines arrive by socket,
 * standard output and standard error, each through its own splitter, and end in the log and the
 * progress bar. When the process finishes, the channels are drained first and endRun then releases
 * the panel. m_running is true from the start until endRun or the end of the view, and guards
 * against a second start and stray connections.
 */
#include "RunView.hpp"

#include "SetAsideOutputs.hpp"

#include <vantora_lib/document/StoppedRunMark.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <shared_gui_components/widgets/ProgressBarWithError.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DesktopServices.hpp>
#include <model_editor/DialogService.hpp>

#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/core/ExternalPrograms.hpp>
#include <roriruveru/core/Logger.hpp>

#include <boost/assert.hpp>
#include <boost/filesystem/operations.hpp>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHostAddress>
#include <QPointer>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace vantora {

namespace {

  // One more than the highest value a progress line can set, which is 8, so the bar is full only
  // when endRun fills it.
  constexpr int kLastState = 9;
  // How long a view that goes away during a run waits for the killed runner.
  constexpr int kShutdownWaitMs = 5000;

  void logRun(const QString& message) {
    logFree(Debug, "vantora::RunView", toString(message));
  }

  // Null when there is no application or no document; callers look it up anew each time and must
  // check it.
  std::shared_ptr<VTDocument> currentDocument() {
    VTAppBase* app = VTAppBase::instance();
    return app != nullptr ? app->currentDocument() : nullptr;
  }

  // The application's environment and the programs a simulation may need,
  // each only when it is known.
  QProcessEnvironment runnerEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const std::pair<const char*, path> programs[] = {{"ENERGYPLUS_EXE_PATH", getEnergyPlusExecutable()},
                                                     {"VT_RAYPATH", getRadianceDirectory()},
                                                     {"PERL_EXE_PATH", getPerlExecutable()}};
    for (const auto& [name, location] : programs) {
      if (!location.empty()) {
        // Replaces a variable of the same name from the system's environment; when the location is
        // unknown, the inherited value stays.
        environment.insert(QString::fromLatin1(name), toQString(location));
      }
    }
    return environment;
  }

  void recreateEmpty(const path& file) {
    const QString name = toQString(file);
    // The file must start empty, because appendToFile only adds to it and the last run's output
    // would otherwise stay in front.
    QFile::remove(name);
    QFile created(name);
    if (created.open(QIODevice::WriteOnly)) {
      created.close();
    }
  }

}  // namespace

// A null locator means getCLIPath. The locator is called at each start of a run, not here.
RunView::RunView(ProgramLocator locateProgram, QWidget* parent)
  : QWidget(parent), m_locateProgram(locateProgram != nullptr ? locateProgram : &getCLIPath) {
  auto* mainLayout = new QGridLayout(this);
  mainLayout->setContentsMargins(10, 10, 10, 10);
  mainLayout->setSpacing(5);

  m_playButton = new QToolButton(this);
  m_playButton->setText(tr("Run"));
  m_playButton->setCheckable(true);
  m_playButton->setChecked(false);
  QIcon playIcon;
  // The button's checked state stands for a run in progress: unchecked shows the run image,
  // checked the cancel image.
  playIcon.addFile(QStringLiteral(":/images/run_simulation_button.png"), QSize(), QIcon::Normal, QIcon::Off);
  playIcon.addFile(QStringLiteral(":/images/run_cancel.png"), QSize(), QIcon::Normal, QIcon::On);
  m_playButton->setIcon(playIcon);
  m_playButton->setIconSize(QSize(35, 35));
  m_playButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  m_playButton->setLayoutDirection(Qt::RightToLeft);
  m_playButton->setStyleSheet(QStringLiteral("QAbstractButton:!hover { border: none; }"));
  mainLayout->addWidget(m_playButton, 0, 0);
  // Connected to clicked, not toggled, so that the setChecked calls in startRun and endRun do not
  // come back here as a new start or kill.
  connect(m_playButton, &QToolButton::clicked, this, &RunView::playButtonClicked);

  auto* progressBarLayout = new QVBoxLayout();
  m_progressBar = new ProgressBarWithError(this);
  m_progressBar->setMaximum(kLastState);
  progressBarLayout->addWidget(m_progressBar);
  mainLayout->addLayout(progressBarLayout, 0, 1);

  m_verboseOutputBox = new QCheckBox(tr("Verbose Output"), this);
  const auto document = currentDocument();
  // The window may be destroyed before this view; the guarded pointer then turns null and the
  // checkbox does nothing.
  QPointer<MainWindow> mainWindow = document ? document->mainWindow() : nullptr;
  m_verboseOutputBox->setChecked(mainWindow && mainWindow->verboseOutput());
  connect(m_verboseOutputBox, &QCheckBox::clicked, this, [mainWindow](bool checked) {
    if (mainWindow) {
      mainWindow->toggleVerboseOutput(checked);
    }
  });
  mainLayout->addWidget(m_verboseOutputBox, 0, 2);

  m_showSimButton = new QPushButton(tr("Show Simulation"), this);
  m_showSimButton->setFlat(true);
  m_showSimButton->setObjectName(QStringLiteral("StandardGrayButton"));
  connect(m_showSimButton, &QPushButton::clicked, this, &RunView::onShowSimulationClicked);
  mainLayout->addWidget(m_showSimButton, 0, 3);

  m_textInfo = new QTextEdit(this);
  m_textInfo->setReadOnly(true);
  mainLayout->addWidget(m_textInfo, 1, 0, 1, 4);

  m_runProcess = new QProcess(this);
  connect(m_runProcess, &QProcess::finished, this, &RunView::onRunProcessFinished);
  connect(m_runProcess, &QProcess::errorOccurred, this, &RunView::onRunProcessErrored);
  connect(m_runProcess, &QProcess::readyReadStandardError, this, &RunView::onReadyReadStandardError);
  connect(m_runProcess, &QProcess::readyReadStandardOutput, this, &RunView::onReadyReadStandardOutput);
  // Put together once, so a program location that changes later is not seen by this view.
  m_runProcess->setProcessEnvironment(runnerEnvironment());

  // The runner connects to 127.0.0.1; no other host has any business here.
  m_runTcpServer = new QTcpServer(this);
  // Port 0 lets the system choose a free port, which startRun reads back. If listening fails, the
  // run falls back to standard output for its progress.
  m_runTcpServer->listen(QHostAddress::LocalHost, 0);
  connect(m_runTcpServer, &QTcpServer::newConnection, this, &RunView::onNewSocketConnection);
}

RunView::~RunView() {
  // Nothing the runner does may reach a view that is going away.
  m_runProcess->disconnect(this);
  m_runTcpServer->disconnect(this);
  if (m_runSocket != nullptr) {
    m_runSocket->disconnect(this);
  }
  if (m_runProcess->state() != QProcess::NotRunning) {
    logRun(QStringLiteral("Kill Simulation"));
    m_runProcess->kill();
    m_runProcess->waitForFinished(kShutdownWaitMs);
  }
  // With the signals cut above, endRun will not be called any more, so the tabs are released here.
  // The document is not saved.
  if (m_running) {
    if (const auto document = currentDocument()) {
      document->enableTabsAfterRun();
    }
  }
}

void RunView::playButtonClicked(bool checked) {
  logRun(QStringLiteral("playButtonClicked ") + QString::number(checked ? 1 : 0));
  if (checked) {
    startRun();
  } else {
    killRun();
  }
}

// Any return before disableTabsDuringRun only has to uncheck the button; from there on, every way
// out must pass through endRun, which releases the tabs and the panel.
void RunView::startRun() {
  const auto document = currentDocument();
  // A killed runner that has not ended yet still holds the panel.
  if (!document || m_running) {
    // The click has already checked the button, so a refused start has to take that back.
    m_playButton->setChecked(false);
    return;
  }
  // The runner starts from the model's file: a model never saved has none,
  // so it is saved first as a modified one is.
  const auto unsaved = [&document] { return document->modified() || document->savePath().isEmpty(); };
  if (unsaved()) {
    document->save();
    // The question is asked again because the save may not have happened: a document still
    // modified or still without a path must not be run.
    if (unsaved()) {
      m_playButton->setChecked(false);
      return;
    }
  }

  const QString program = toQString(m_locateProgram());
  // Stays the same for the whole run: the output files, the stop mark and the set-aside step all
  // work in this folder.
  m_basePath = toPath(document->modelTempDir()) / "resources";
  const path workflowPath = m_basePath / "workflow.vtw";
  const path stdoutPath = m_basePath / "stdout";
  const path stderrPath = m_basePath / "stderr";
  BOOST_ASSERT(exists(workflowPath));

  const quint16 port = m_runTcpServer->isListening() ? m_runTcpServer->serverPort() : 0;
  // Settled once per run. It selects the arguments below, how standard output is read and whether
  // drainChannels looks for a late connection.
  m_hasSocketConnexion = port != 0;

  logRun(QStringLiteral("Checkbox is checked? ")
         + (m_verboseOutputBox->isChecked() ? QStringLiteral("true") : QStringLiteral("false")));
  QStringList arguments;
  if (m_verboseOutputBox->isChecked()) {
    arguments << QStringLiteral("--verbose");
  }
  const QString workflow = QDir::toNativeSeparators(toQString(workflowPath));
  // With port 51000 and the box checked, the arguments are --verbose run -s 51000 -w and the
  // workflow's path. Without a server, --show-stdout takes the place of -s and the port, and
  // progress is read from standard output.
  if (m_hasSocketConnexion) {
    arguments << QStringLiteral("run") << QStringLiteral("-s") << QString::number(port) << QStringLiteral("-w")
              << workflow;
  } else {
    arguments << QStringLiteral("run") << QStringLiteral("--show-stdout") << QStringLiteral("-w") << workflow;
  }
  logRun(QStringLiteral("vantoraExePath='") + program + QStringLiteral("'"));
  logRun(QStringLiteral("run arguments = ") + arguments.join(QLatin1Char(';')));

  document->disableTabsDuringRun();
  m_showSimButton->setEnabled(false);

  recreateEmpty(stdoutPath);
  recreateEmpty(stderrPath);
  // A mark left by an earlier stopped run would make ResultsView call this run stopped if it fails
  // without an outcome file.
  StoppedRunMark::remove(m_basePath);

  m_textInfo->clear();
  m_progressBar->setError(false);
  m_progressBar->setRange(0, kLastState);
  m_progressBar->setValue(0);
  // Fresh splitters drop any half line left by a run that ended without draining its channels,
  // such as one that never started.
  m_socketLines = RunLineSplitter();
  m_stdoutLines = RunLineSplitter();
  m_stderrLines = RunLineSplitter();

  if (!m_hasSocketConnexion) {
    appendLog(tr("Could not open socket connection to Vantora CLI."), Qt::red, 15);
    appendLog(tr("Falling back to stdout/stderr parsing, live updates might be slower."), Qt::red, 12);
  }

  // Set before the process starts, since onRunProcessErrored ends a run that failed to start only
  // while this is true.
  m_running = true;
  m_stopRequested = false;
  if (!setAsideWhatNoRunMade(toPath(document->savePath()))) {
    // Nothing was started, so there is no output worth saving.
    endRun(true, false);
    return;
  }
  m_runProcess->start(program, arguments, QIODevice::ReadWrite);
}

bool RunView::setAsideWhatNoRunMade(const path& savePath) {
  std::vector<SetAsideOutputs::Moved> moved;
  std::string error;
  const bool done = SetAsideOutputs::moveAside(m_basePath, moved, error);
  // The files are moved inside m_basePath, but the messages name the companion folder of the saved
  // model, where the user finds them.
  const path companion = getCompanionFolder(savePath);
  // What was moved is reported even when a later step failed, so the user learns of every change
  // made before the run was called off.
  for (const auto& output : moved) {
    // At most five names are listed: seven files give five names and "and 2 more". Without files
    // the brackets are left out too.
    constexpr std::size_t kNamed = 5;
    QStringList files;
    for (std::size_t i = 0; i < std::min(kNamed, output.files.size()); ++i) {
      files << toQString(output.files[i]);
    }
    if (output.files.size() > kNamed) {
      files << tr("and %1 more").arg(output.files.size() - kNamed);
    }
    const QString held = files.isEmpty() ? QString() : QStringLiteral(" (") + files.join(QStringLiteral(", ")) + ')';
    appendLog(tr("%1 %2%3. A run would replace it, so it was moved, as it is, to %4, where the model keeps it.")
                .arg(QDir::toNativeSeparators(toQString(companion / output.name)), toQString(output.why), held,
                     QDir::toNativeSeparators(toQString(companion / output.to))),
              QColor(0x80, 0x80, 0x00), 12);
  }
  if (!done) {
    appendLog(tr("The run did not start: %1.").arg(toQString(error)), Qt::red, 12);
  }
  return done;
}

void RunView::killRun() {
  logRun(QStringLiteral("Kill Simulation"));
  if (!m_running) {
    return;
  }
  appendLog(tr("Aborted"), Qt::red, 18);
  // Set before the kill, so that onRunProcessFinished can tell a stop from a crash.
  m_stopRequested = true;
  // The runner takes the engine with it; its finish comes through the event loop.
  m_runProcess->blockSignals(true);
  // m_running stays true here. The panel is released only when the finish arrives, so a new start
  // is refused until then.
  m_runProcess->kill();
  m_runProcess->blockSignals(false);
}

void RunView::onRunProcessFinished(int exitCode, QProcess::ExitStatus status) {
  if (status == QProcess::NormalExit) {
    logRun(QStringLiteral("run finished, exit code = ") + QString::number(exitCode));
  }
  // The last lines must be read before endRun closes the socket, and they belong in the log ahead
  // of the failure message.
  drainChannels();
  // A killed or crashed runner counts as failed whatever its exit code is.
  const bool failed = exitCode != 0 || status == QProcess::CrashExit;
  // A runner that ended of itself as it was stopped keeps its own outcome.
  if (m_stopRequested && status == QProcess::CrashExit) {
    markStopped();
  }
  if (failed) {
    appendLog(tr("Simulation failed to run, with exit code ") + QString::number(exitCode), Qt::red, 18);
  }
  // The save in endRun comes after the stop mark and the last output have been written, so both
  // are in place by then.
  endRun(failed, true);
}

// A crash, or a kill, is reported here as well, but a finish follows it and ends the run; only a
// failed start has to be ended here.
void RunView::onRunProcessErrored(QProcess::ProcessError error) {
  appendLog(tr("onRunProcessErrored: Simulation failed to run, QProcess::ProcessError: ")
              + QString::number(static_cast<int>(error)),
            Qt::red, 18);
  // A runner that never started sends no finish: the panel ends the run itself.
  if (error == QProcess::FailedToStart && m_running) {
    appendLog(tr("The command-line tool '%1' could not be started: %2")
                .arg(m_runProcess->program(), m_runProcess->errorString()),
              Qt::red, 12);
    // No save: the runner produced nothing.
    endRun(true, false);
  }
}

// The common end of a finished run, a failed start and a refused set-aside. Only the first saves
// the document.
void RunView::endRun(bool failed, bool saveDocument) {
  m_running = false;
  if (failed) {
    m_progressBar->setError(true);
  }
  m_playButton->setChecked(false);
  // The bar is filled after a failure too; its error state is what tells the two apart.
  m_progressBar->setMaximum(kLastState);
  m_progressBar->setValue(kLastState);
  if (const auto document = currentDocument()) {
    if (saveDocument) {
      // Saved while the tabs are still disabled, so they come back only after the save has
      // returned.
      document->save();
    }
    document->enableTabsAfterRun();
  }
  m_showSimButton->setEnabled(true);
  closeSocket();
}

void RunView::drainChannels() {
  // A runner that ended quickly may have left its connection, or its last
  // lines, waiting behind the finish.
  if (m_hasSocketConnexion && m_runSocket == nullptr) {
    // A wait of 0 ms only checks for a connection and does not block.
    m_runTcpServer->waitForNewConnection(0);
    if (m_runTcpServer->hasPendingConnections()) {
      onNewSocketConnection();
    }
  }
  if (m_runSocket != nullptr) {
    // Each round pulls in what has already arrived and stops when there is nothing new. The limit
    // of 1000 keeps a peer that goes on sending from holding the window.
    for (int round = 0; round < 1000 && m_runSocket->waitForReadyRead(0); ++round) {
    }
    onSocketReadyRead();
  }
  // finish comes after the last read, so that a final line without a newline is shown as well. The
  // other two channels are finished the same way below.
  handleProgressLines(m_socketLines.finish());
  if (m_runProcess->bytesAvailable() > 0) {
    onReadyReadStandardOutput();
  }
  handleStandardOutputLines(m_stdoutLines.finish());
  handleStandardErrorLines(m_stderrLines.finish());
}

void RunView::closeSocket() {
  // Disconnected before the abort, so that closing brings no more calls. The deletion is deferred,
  // and the null pointer lets the next run's connection be accepted.
  if (m_runSocket != nullptr) {
    m_runSocket->disconnect(this);
    m_runSocket->abort();
    m_runSocket->deleteLater();
    m_runSocket = nullptr;
  }
}

void RunView::onReadyReadStandardOutput() {
  const QByteArray block = m_runProcess->readAllStandardOutput();
  // The file gets the raw bytes at once, including empty lines and a last line not yet complete,
  // which the log leaves out or holds back.
  appendToFile(m_basePath / "stdout", block);
  handleStandardOutputLines(m_stdoutLines.take(block));
}

void RunView::onReadyReadStandardError() {
  const QByteArray block = m_runProcess->readAllStandardError();
  appendToFile(m_basePath / "stderr", block);
  handleStandardErrorLines(m_stderrLines.take(block));
}

void RunView::onNewSocketConnection() {
  while (QTcpSocket* socket = m_runTcpServer->nextPendingConnection()) {
    // When drainChannels calls this after the finish, m_running is still true, as endRun comes
    // later; otherwise a quick runner's late connection would be refused.
    if (m_running && m_runSocket == nullptr) {
      m_runSocket = socket;
      connect(m_runSocket, &QTcpSocket::readyRead, this, &RunView::onSocketReadyRead);
    } else {
      // Only the runner of the current run may report, and only once.
      socket->abort();
      socket->deleteLater();
    }
  }
}

void RunView::onSocketReadyRead() {
  if (m_runSocket != nullptr) {
    handleProgressLines(m_socketLines.take(m_runSocket->readAll()));
  }
}

void RunView::onShowSimulationClicked() {
  const auto document = currentDocument();
  const QString savePath = document ? document->savePath() : QString();
  bool opened = false;
  if (!savePath.isEmpty()) {
    // This is the run folder beside the saved model, not the one in the temporary folder that a
    // run works in.
    const path runFolder = getCompanionFolder(toPath(savePath)) / "run";
    boost::system::error_code error;
    if (boost::filesystem::is_directory(runFolder, error)) {
      opened = DesktopServices::instance().openUrl(QUrl::fromLocalFile(toQString(runFolder)));
    }
  }
  // An unsaved model, a missing run folder and a failed opening all end in the same message.
  if (!opened) {
    DialogService::instance().critical(this, tr("Unable to open simulation"),
                                       tr("Please save the Vantora Model to view the simulation."), QMessageBox::Ok);
  }
}

void RunView::handleProgressLines(const QStringList& lines) {
  for (const QString& line : lines) {
    const ProgressLineEffect effect = progressLineEffect(line);
    if (effect.value) {
      m_progressBar->setValue(*effect.value);
    }
    if (effect.logLine) {
      appendLog(*effect.logLine);
    }
  }
}

void RunView::handleStandardOutputLines(const QStringList& lines) {
  for (const QString& line : lines) {
    // The level is looked at first, so a line with a level word or mark takes that look even
    // without a socket and never moves the bar.
    if (const auto levelled = levelLine(line)) {
      appendLog(*levelled);
    } else if (!m_hasSocketConnexion) {
      // Without a socket, standard output also carries the progress lines. With one, they come by
      // the socket, and the remaining output is shown in small grey text.
      handleProgressLines({line});
    } else {
      appendLog(line, QColor(0xa0, 0xa0, 0xa4), 10);
    }
  }
}

void RunView::handleStandardErrorLines(const QStringList& lines) {
  for (const QString& line : lines) {
    appendLog(QStringLiteral("stderr: ") + line, QColor(0x80, 0x00, 0x00), 18);
  }
}

void RunView::appendLog(const RunLogLine& line) {
  appendLog(line.text, line.colour, line.pointSize);
}

void RunView::appendLog(const QString& text, const QColor& colour, int pointSize) {
  m_textInfo->setTextColor(colour);
  m_textInfo->setFontPointSize(pointSize);
  // A separate cursor writes at the end wherever the user has clicked or selected in the log.
  QTextCursor cursor(m_textInfo->document());
  cursor.movePosition(QTextCursor::End);
  // A new paragraph is begun only when there is text already, so the log does not open with an
  // empty line.
  if (!m_textInfo->document()->isEmpty()) {
    cursor.insertBlock();
  }
  QTextCharFormat format;
  format.setForeground(colour);
  format.setFontPointSize(pointSize);
  cursor.insertText(text, format);
  // Brings the newest line into view.
  m_textInfo->moveCursor(QTextCursor::End);
}

void RunView::markStopped() {
  // The Results Summary tab names the run as stopped rather than failed.
  if (!StoppedRunMark::write(m_basePath)) {
    // The run itself is not affected; without the mark, ResultsView shows it as failed instead of
    // stopped.
    logRun(QStringLiteral("Could not write ") + toQString(StoppedRunMark::in(m_basePath)));
  }
}

void RunView::appendToFile(const path& file, const QByteArray& block) {
  // Opened for each block and closed on return, so the file keeps up with the run. If it cannot be
  // opened, only the copy on disk misses the block; the lines still reach the log.
  QFile output(toQString(file));
  if (!output.open(QIODevice::WriteOnly | QIODevice::Append)) {
    logRun(QStringLiteral("Could not open ") + toQString(file) + QStringLiteral(" for appending."));
    return;
  }
  output.write(block);
}

}  // namespace vantora
