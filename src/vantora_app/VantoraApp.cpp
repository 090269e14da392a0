// Construction, the start-up sequence, the start-up slot and the guard that
// keeps exceptions inside the event loop. The document lifecycle, the
// settings, the libraries and the measure-manager server have files of their
// own (VantoraApp*.cpp).

#include "VantoraApp.hpp"

#include "Environment.hpp"
#include "FutureResult.hpp"
#include "TouchEater.hpp"

#include <vantora_lib/ApplicationResources.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/shell/MainShell.hpp>

#include <model_editor/AccessPolicyStore.hpp>
#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/widgets/WaitDialog.hpp>
#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QFile>
#include <QFileOpenEvent>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace vantora {

namespace {

  const char* const kAppBaseChannel = "vantora.VTAppBase";

  // Built at the first call, so it can be used whatever the order in which other static objects
  // are set up.
  MeasureServerLaunch& launchSetting() {
    static MeasureServerLaunch launch{getCLIPath, 10000};
    return launch;
  }

}  // namespace

const MeasureServerLaunch& MeasureServerLaunch::current() {
  return launchSetting();
}

void MeasureServerLaunch::set(MeasureServerLaunch launch) {
  // An empty function would throw when called, so the default program takes its place.
  if (!launch.program) {
    launch.program = getCLIPath;
  }
  launchSetting() = std::move(launch);
}

// Gives a tab index from 0 to 14, and 0 for a variable that is unset, no number or out of range:
// "7" gives 7, "-1" and "15" give 0.
int startTabIndexFromEnvironment() {
  const auto value = environmentValue("VANTORA_APPLICATION_START_TAB_INDEX");
  if (!value) {
    return 0;
  }
  logFree(Debug, kAppBaseChannel, "VANTORA_APPLICATION_START_TAB_INDEX is set");
  const auto index = parseCInteger(*value);
  if (!index || *index < 0 || *index > 14) {
    return 0;
  }
  logFree(Debug, kAppBaseChannel, "VANTORA_APPLICATION_START_TAB_INDEX is " + std::to_string(*index));
  return static_cast<int>(*index);
}

VantoraApp::VantoraApp(int& argc, char** argv) : VTAppBase(argc, argv, nullptr) {
  // Queued signals can carry these types across threads only when they are registered, under the
  // names as the signals spell them.
  qRegisterMetaType<vantora::NewFromTemplateEnum>("vantora::NewFromTemplateEnum");
  qRegisterMetaType<std::vector<std::string>>("std::vector<std::string>");
  qRegisterMetaType<std::vector<vantora::path>>("std::vector<vantora::path>");
  qRegisterMetaType<vantora::ComponentLibraryBuild>("vantora::ComponentLibraryBuild");
  // Documents compose their tabs through the shell.
  MainShell::install();
  // Whatever the sequence throws reaches the user as an escaped exception does.
  try {
    // Caught here so that the constructor completes: an exception leaving it would skip the
    // destructor, which waits for the jobs and ends the server process.
    startUp();
  } catch (...) {
    recordUnhandledException(std::current_exception());
  }
}

void VantoraApp::startUp() {
  // A default QSettings finds its store by these names, so they come before the settings are read;
  // the default recovery folder depends on them too.
  setOrganizationName(QString::fromLatin1(kOrganizationName));
  setOrganizationDomain(QString::fromLatin1(kOrganizationDomain));
  setApplicationName(QString::fromLatin1(kApplicationName));

  // Installed on the application object, the filter sees events before the objects they are meant
  // for.
  installEventFilter(new TouchEater(this));
  setAttribute(Qt::AA_DontUseNativeMenuBar);

  readSettings();
  switchLanguage(m_currLang);

  // Start-up goes on without the policy, and likewise without the style sheet below; a failure is
  // only logged.
  QFile policy(QStringLiteral(":/library/VantoraPolicy.xml"));
  if (policy.open(QFile::ReadOnly)) {
    model::AccessPolicyStore::instance();
    model::AccessPolicyStore::loadFile(policy.readAll());
    policy.close();
  } else {
    logFree(Error, kAppBaseChannel, "Failed to open VantoraPolicy.xml");
  }

  if (const QString styleSheet = applicationStyleSheet(); !styleSheet.isEmpty()) {
    setStyleSheet(styleSheet);
  } else {
    logFree(Error, kAppBaseChannel, "Failed to open roriruveru.qss");
  }

  WaitDialog* dialog = waitDialog();
  // The library job reports from its worker thread.
  connect(
    this, &VantoraApp::updateWaitDialog, dialog,
    [dialog](uint line, const QString& text) { dialog->setLine(static_cast<int>(line), text); },
    Qt::QueuedConnection);
  // Queued like the line reports, so the reset emitted below runs when the event loop does, ahead
  // of any report posted later.
  connect(this, &VantoraApp::resetWaitDialog, dialog, &WaitDialog::resetLabels, Qt::QueuedConnection);
  dialog->show();
  emit resetWaitDialog();

  removeAbandonedModelFolders();
  startMeasureManagerProcess();

  // The watchers are connected before they get their futures, so that a job that ends at once is
  // not missed. Their slots run in the GUI thread, so the two done flags need no lock; whichever
  // job ends last lets onMeasureManagerAndLibraryReady go on.
  connect(&m_changeLibrariesWatcher, &QFutureWatcherBase::finished, this, &VantoraApp::onChangeDefaultLibrariesDone);
  connect(&m_waitForMeasureManagerWatcher, &QFutureWatcherBase::finished, this, [this] {
    m_serverWaitDone = true;
    onMeasureManagerAndLibraryReady();
  });
  connect(&m_buildCompLibWatcher, &QFutureWatcherBase::finished, this, [this] {
    m_libraryBuildDone = true;
    onMeasureManagerAndLibraryReady();
  });

  // Pointer and wait time are taken here, so the worker does not read the launch setting while
  // set() might change it.
  MeasureManager* manager = &measureManager();
  const int waitMsec = MeasureServerLaunch::current().startWaitMsec;
  m_waitForMeasureManagerWatcher.setFuture(QtConcurrent::run([manager, waitMsec] { return manager->waitForStarted(waitMsec); }));
  // The list is read here, so that the job touches no settings.
  const std::vector<path> paths = libraryPaths();
  m_buildCompLibWatcher.setFuture(QtConcurrent::run([this, paths] { return buildCompLibraries(paths); }));
}

// The order matters: first our signals are cut, then the jobs end, then the server they use is
// killed, and the document goes last.
VantoraApp::~VantoraApp() {
  disconnect(this, nullptr, nullptr, nullptr);
  // A rebuild nobody waits for any more need not finish its files.
  endLibraryRebuilds();
  // The jobs use the measure manager and emit our signals. A wait raises the
  // job's exception again, which nobody wants to hear of now.
  for (QFutureWatcherBase* job : std::initializer_list<QFutureWatcherBase*>{
         &m_buildCompLibWatcher, &m_waitForMeasureManagerWatcher, &m_changeLibrariesWatcher}) {
    try {
      job->waitForFinished();
    } catch (...) {
    }
  }

  if (m_measureManagerProcess != nullptr) {
    // Its death must show no box and start nothing.
    disconnect(m_measureManagerProcess, nullptr, nullptr, nullptr);
    m_measureManagerProcess->kill();
    // Gives the killed process up to 30 seconds to end before its object is deleted.
    m_measureManagerProcess->waitForFinished(30000);
    delete m_measureManagerProcess;
    m_measureManagerProcess = nullptr;
  }

  // Cut first, so that signals from the document's destruction do not reach an application that is
  // being torn down.
  disconnectVTDocumentSignals();
  m_vtDocument.reset();
  // Released documents and retired server processes go while the application still stands.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

VantoraApp* VantoraApp::instance() {
  // Null when there is no application or it is of another class.
  return qobject_cast<VantoraApp*>(QCoreApplication::instance());
}

std::shared_ptr<VTDocument> VantoraApp::currentDocument() const {
  return m_vtDocument;
}

// ---------------------------------------------------------------- exceptions

bool VantoraApp::notify(QObject* receiver, QEvent* event) {
  // Qt's event loop does not let exceptions pass through it, so they are caught here. The worker
  // branch leaves m_notifyDepth and m_deferredRequest alone, as they belong to the GUI thread and
  // have no lock.
  if (QThread::currentThread() != thread()) {
    try {
      return VTAppBase::notify(receiver, event);
    } catch (...) {
      recordUnhandledException(std::current_exception());
      return false;
    }
  }

  bool handled = false;
  // The depth is 1 for an event straight from the event loop, and 2 or more when its handler sends
  // an event or runs a loop of its own, as a modal box does.
  ++m_notifyDepth;
  try {
    if (event->type() == QEvent::FileOpen) {
      handled = openModelFile(static_cast<QFileOpenEvent*>(event)->file(), false);
    } else {
      handled = VTAppBase::notify(receiver, event);
    }
  } catch (...) {
    recordUnhandledException(std::current_exception());
  }
  // Reached after an exception as well, so the count cannot stay too high and hold requests back
  // for good.
  --m_notifyDepth;

  // Back at the event loop itself: a Close or Exit that came while a call ran
  // the event loop acts now.
  if (m_notifyDepth == 0 && m_deferredRequest != DeferredRequest::None) {
    // Cleared before posting, so one request acts once. It is posted, not called, and so arrives
    // as an event of its own at depth 1, where deferWhileBusy no longer holds it back unless a
    // model is being installed.
    const DeferredRequest request = std::exchange(m_deferredRequest, DeferredRequest::None);
    if (request == DeferredRequest::Exit) {
      QMetaObject::invokeMethod(this, &VantoraApp::quit, Qt::QueuedConnection);
    } else {
      QMetaObject::invokeMethod(this, &VantoraApp::onCloseClicked, Qt::QueuedConnection);
    }
  }
  return handled;
}

// True means that the request is stored and notify() will post it once the depth is back at 0; the
// caller then has to leave it at that.
bool VantoraApp::deferWhileBusy(DeferredRequest request) {
  const bool installing = m_vtDocument && m_vtDocument->isInstallingModel();
  if (m_notifyDepth <= 1 && !installing) {
    return false;
  }
  // Exit outranks Close: whichever of the two comes first, Exit is what remains.
  if (m_deferredRequest != DeferredRequest::Exit) {
    m_deferredRequest = request;
  }
  return true;
}

void VantoraApp::recordUnhandledException(std::exception_ptr exception) {
  {
    // Worker threads get here too. The first exception is kept and later ones are dropped until
    // takeUnhandledException clears the slot. The lock ends before the exit call below, which runs
    // at once in the GUI thread.
    const std::lock_guard<std::mutex> lock(m_exceptionMutex);
    if (!m_unhandledException) {
      m_unhandledException = std::move(exception);
    }
  }
  // Ends every running event loop; before exec() the caller looks first.
  QMetaObject::invokeMethod(this, [] { QCoreApplication::exit(1); }, Qt::AutoConnection);
}

std::exception_ptr VantoraApp::takeUnhandledException() {
  const std::lock_guard<std::mutex> lock(m_exceptionMutex);
  // Empties the slot, so a second call returns null and a new exception can be recorded.
  return std::exchange(m_unhandledException, nullptr);
}

bool VantoraApp::hasUnhandledException() const {
  const std::lock_guard<std::mutex> lock(m_exceptionMutex);
  return static_cast<bool>(m_unhandledException);
}

// ---------------------------------------------------------------- start-up

void VantoraApp::onMeasureManagerAndLibraryReady() {
  // Both watchers call this; the first call finds the other flag unset and returns. m_startedUp
  // keeps the rest from running twice.
  if (!m_serverWaitDone || !m_libraryBuildDone || m_startedUp) {
    return;
  }
  m_startedUp = true;

  if (!takeFutureResult(m_waitForMeasureManagerWatcher)) {
    int tryNumber = 1;
    // Asked before the box is shown, so a server that came up just after its timeout is accepted
    // without a question. If it starts after one Retry, the log says try 2.
    while (!measureManager().isStarted()) {
      logFree(Fatal, kAppBaseChannel,
              "Failed to start the Measure Manager on try " + std::to_string(tryNumber) + ", timeout reached.");
      const auto answer = DialogService::instance().critical(
        nullptr, tr("Timeout"), tr("Failed to start the Measure Manager. Would you like to retry?"),
        QMessageBox::Retry | QMessageBox::Close);
      if (answer == QMessageBox::Close) {
        const std::string text = "Exit after measure manager failed to start in given time.";
        // The exception passes up to notify(), which records it and ends the event loop.
        logFatalAndThrow(kAppBaseChannel, text);
      }
      // Unlike the first wait, this one runs in the GUI thread.
      measureManager().waitForStarted(MeasureServerLaunch::current().startWaitMsec);
      ++tryNumber;
    }
    logFree(Info, kAppBaseChannel,
            "Recovered from Measure Manager problem, managed to start it on try " + std::to_string(tryNumber)
              + " at: " + toString(measureManager().url().toString()));
  }

  ComponentLibraryBuild build = takeFutureResult(m_buildCompLibWatcher);
  // Set before a model can be opened below.
  m_compLibrary = build.library;
  promptFailedLibraries(build.failed);

  // A model named on the command line is opened only when this returns false.
  if (!offerRecoveryCopies()) {
    openCommandLineModel();
  }
}

}  // namespace vantora
