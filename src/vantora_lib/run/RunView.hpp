#ifndef VANTORA_LIB_RUN_RUNVIEW_HPP
#define VANTORA_LIB_RUN_RUNVIEW_HPP

// The Run Simulation panel: saves the document, runs its workflow through the
// command-line tool, follows the runner's progress on a bar and in a coloured
// log, lets the user kill the run, and when the runner ends saves the
// document again (which keeps the run's output beside the model) and gives
// the other tabs back. What of run/, reports/ and out.vtw in the model's
// copy of its companion folder no run made is moved out of the runner's way
// first (SetAsideOutputs), and a run stopped with the button is marked as
// such for the Results Summary tab.
//
// The runner reports progress over a TCP connection to the panel's server on
// 127.0.0.1, or on its standard output when the server has no port.

#include "RunOutputLines.hpp"

#include <roriruveru/core/Path.hpp>

#include <QProcess>
#include <QWidget>

class QCheckBox;
class QPushButton;
class QTcpServer;
class QTcpSocket;
class QTextEdit;
class QToolButton;

namespace vantora {

class ProgressBarWithError;

class RunView : public QWidget
{
  Q_OBJECT

 public:
  // Where the command-line tool is; the application's own search by default.
  using ProgramLocator = path (*)();

  explicit RunView(ProgramLocator locateProgram = nullptr, QWidget* parent = nullptr);
  // Ends a run still under way, waiting a bounded time for the runner.
  ~RunView() override;

  QToolButton* runButton() const { return m_playButton; }
  ProgressBarWithError* progressBar() const { return m_progressBar; }
  QCheckBox* verboseOutputBox() const { return m_verboseOutputBox; }
  QPushButton* showSimulationButton() const { return m_showSimButton; }
  QTextEdit* log() const { return m_textInfo; }
  QProcess* runProcess() const { return m_runProcess; }
  QTcpServer* progressServer() const { return m_runTcpServer; }
  bool running() const { return m_running; }

  void playButtonClicked(bool checked);
  void onRunProcessFinished(int exitCode, QProcess::ExitStatus status);
  void onRunProcessErrored(QProcess::ProcessError error);
  void onReadyReadStandardOutput();
  void onReadyReadStandardError();
  void onNewSocketConnection();
  void onSocketReadyRead();
  void onShowSimulationClicked();

 private:
  void startRun();
  void killRun();
  // The panel back to idle after a run, or after a runner that never started
  // (then nothing ran and the document is not saved).
  void endRun(bool failed, bool saveDocument);
  void handleProgressLines(const QStringList& lines);
  void handleStandardOutputLines(const QStringList& lines);
  void handleStandardErrorLines(const QStringList& lines);
  // Takes what is left on every channel once the runner has ended.
  void drainChannels();
  void closeSocket();
  // Outside text goes in as plain text, never as markup.
  void appendLog(const RunLogLine& line);
  void appendLog(const QString& text, const QColor& colour, int pointSize);
  void appendToFile(const path& file, const QByteArray& block);
  // Moves what of run/, reports/ and out.vtw no run made out of the runner's
  // way, saying in the log what went where; false, saying why, when it cannot.
  bool setAsideWhatNoRunMade(const path& savePath);
  // Leaves a mark beside the run's output that it was stopped.
  void markStopped();

  ProgramLocator m_locateProgram;
  QToolButton* m_playButton = nullptr;
  ProgressBarWithError* m_progressBar = nullptr;
  QCheckBox* m_verboseOutputBox = nullptr;
  QPushButton* m_showSimButton = nullptr;
  QTextEdit* m_textInfo = nullptr;
  QProcess* m_runProcess = nullptr;
  QTcpServer* m_runTcpServer = nullptr;
  QTcpSocket* m_runSocket = nullptr;
  path m_basePath;
  bool m_hasSocketConnexion = false;
  bool m_running = false;
  bool m_stopRequested = false;
  RunLineSplitter m_socketLines;
  RunLineSplitter m_stdoutLines;
  RunLineSplitter m_stderrLines;
};

}  // namespace vantora

#endif  // VANTORA_LIB_RUN_RUNVIEW_HPP
