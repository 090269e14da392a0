#ifndef VANTORA_APP_VANTORAAPP_HPP
#define VANTORA_APP_VANTORAAPP_HPP

// The application object, one per pass of the program's relaunch loop. Its
// constructor is the start-up sequence: settings and language, access policy
// and style sheet, the wait dialog, the measure-manager server (a child
// process it restarts when it ends) and two background jobs, the server wait
// and the component library build. When both are done it opens the model of
// the command line or a new one. It holds the one open document and replaces
// it on new and open, asking "Save Changes?" first. No exception leaves its
// event loop: notify() keeps the first one and ends the loop, and `main`
// shows it (takeUnhandledException). GUI thread only, except the two jobs.

#include "ComponentLibraryBuild.hpp"
#include "NewFromTemplateEnum.hpp"

#include <vantora_lib/document/VTAppBase.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/core/VersionString.hpp>

#include <QElapsedTimer>
#include <QFuture>
#include <QFutureWatcher>
#include <QList>
#include <QMessageBox>
#include <QMetaType>
#include <QProcess>
#include <QString>
#include <QTranslator>
#include <QUrl>

#include <boost/optional.hpp>

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vantora {

namespace vtversion {
  class VersionTranslator;
}

class VTDocument;
struct RecoveryCopy;
struct TranslationReport;

// What the application starts as its measure-manager server and how long the
// start-up waits for it. Tests replace it to stand in a missing, crashing or
// silent tool; set it before the application is built.
struct MeasureServerLaunch
{
  std::function<path()> program;
  int startWaitMsec = 10000;

  static const MeasureServerLaunch& current();
  // An empty `program` brings back the command-line tool beside the application.
  static void set(MeasureServerLaunch launch);
};

// The start tab of new documents: VANTORA_APPLICATION_START_TAB_INDEX when it
// is an integer from 0 to 14 in C notation, else 0.
int startTabIndexFromEnvironment();

class VantoraApp : public VTAppBase
{
  Q_OBJECT

 public:
  // They name the settings store; `main` sets the domain before the application exists.
  static constexpr const char* kOrganizationName = "Quillaro";
  static constexpr const char* kOrganizationDomain = "quillaro.example";
  static constexpr const char* kApplicationName = "VantoraApp";

  VantoraApp(int& argc, char** argv);
  ~VantoraApp() override;

  // The running application as a VantoraApp; null when it is of another kind.
  static VantoraApp* instance();

  std::shared_ptr<VTDocument> currentDocument() const override;

  // Catches what escapes an event's handler, keeps the first exception and
  // ends the event loop. A file-open event opens its file.
  bool notify(QObject* receiver, QEvent* event) override;

  // The exception that ended the event loop, or that the start-up sequence
  // threw; null when none. Taking it clears it.
  std::exception_ptr takeUnhandledException();
  bool hasUnhandledException() const;
  // Keeps a recovery copy of the document when it has unsaved changes;
  // `main` calls it once an exception has ended the event loop, before it
  // tells the user. The next start offers the copy back.
  void keepRecoveryCopies();
  // Ended from outside (SIGTERM, SIGHUP): keeps the recovery copies as after
  // an exception and ends the event loop with 128 plus the signal's number;
  // the pass then ends in order, its server and temporary folder with it.
  void quitOnSignal(int signalNumber);

  // Settings (the store of organisation "Quillaro", application "VantoraApp").
  void readSettings();
  void writeSettings();
  QString lastPathOrHome() const;
  void setLastPath(const QString& lastPath) { m_lastPath = lastPath; }
  void writeLibraryPaths(const std::vector<path>& paths);
  void promptFailedLibraries(const std::vector<std::string>& failed);
  bool switchLanguage(const QString& language);
  QString currentLanguage() const { return m_currLang; }

  // The external results viewer: the stored one when it is a file, else the
  // one found on the system search path.
  path kurvixPath() const override;
  path inferredKurvixPath() const;
  // Keeps `kurvixPath` when it names an existing file, else nothing.
  void setKurvixPath(const path& kurvixPath);

  // The component library that new documents receive.
  model::Model componentLibrary() const { return m_compLibrary; }

  // Opens `fileName` as the new document after the old one has closed; the
  // old one stays when the file does not load or "Save Changes?" is cancelled.
  bool openModelFile(const QString& fileName, bool restoreTabs);
  void reportVersionTranslation(const vtversion::VersionTranslator& translator, bool isConnected,
                                const QString& fileName, const path& tempModelDir);

  // What import() reads.
  enum fileType
  {
    SDD = 0,
    gbXML = 1
  };
  void import(fileType type);

  // The detailed text of the "IDF Import" box: errors, warnings, the objects
  // left out and the objects by type, each section only when it has entries.
  static QString idfImportDetails(const TranslationReport& report);
  // "Zone: 1 read, 1 translated", one line per input type of an IDF import.
  static QStringList idfCountLines(const TranslationReport& report);
  // Why an IDF file that is not valid at Draft was not imported, as rich text.
  static QString idfVersionAdvice(const std::optional<VersionString>& fileVersion);

  void connectVTDocumentSignals();
  void disconnectVTDocumentSignals();

  // The online reference page: the setting "help/baseUrl" and the page's path.
  static QUrl helpUrl();

  // Resources of the source tree when run from the build, else "../Resources" beside the program.
  path resourcesPath() const;

  // The running measure-manager server; null before the first start and
  // after restarts were given up.
  QProcess* measureManagerProcess() const { return m_measureManagerProcess; }

 signals:
  // Line 1 to 4 of the wait dialog; may be emitted from any thread.
  void updateWaitDialog(uint line, const QString& text);
  void resetWaitDialog();

 public slots:
  void quit();
  void importIdf();
  void importgbXML();
  void importSDD();
  void importIFC();
  void open();
  void newModel();
  void showHelp();
  void checkForUpdate();
  void showAbout();
  void reloadFile(const QString& vtmPath, bool modified, bool saveCurrentTabs) override;
  void revertToSaved();
  void loadLibrary();
  void loadExampleModel();
  void changeDefaultLibraries();
  void changeLanguage(const QString& rLanguage);
  void configureExternalTools() override;

 private slots:
  std::vector<path> defaultLibraryPaths() const;
  std::vector<path> libraryPaths() const;
  void newFromEmptyTemplateSlot();
  void newFromTemplateSlot(vantora::NewFromTemplateEnum newFromTemplateEnum);
  bool openFromDrag(const QString& path);
  bool closeDocument();
  void onCloseClicked();
  void measureManagerProcessStateChanged(QProcess::ProcessState newState);
  void measureManagerProcessFinished();
  void startMeasureManagerProcess();
  void onMeasureManagerAndLibraryReady();
  void onChangeDefaultLibrariesDone();

 private:
  enum class DeferredRequest
  {
    None,
    Close,
    Exit
  };

  void startUp();
  // The library job: runs on a worker thread.
  ComponentLibraryBuild buildCompLibraries(const std::vector<path>& paths);
  void recordUnhandledException(std::exception_ptr exception);
  // True, with the request kept for later, while a call below the event loop
  // runs the event loop (installing a model, waiting for the server).
  bool deferWhileBusy(DeferredRequest request);

  // The document, released with a deferred delete so that a document whose
  // code is still on the stack is never destroyed under it.
  std::shared_ptr<VTDocument> makeDocument(const boost::optional<model::Model>& model, const QString& filePath,
                                           int startTabIndex, int startSubTabIndex);
  void installDocument(std::shared_ptr<VTDocument> document);
  // Closes the old document and installs `document` made by `make`, keeping
  // the application alive meanwhile; false when the close was cancelled.
  bool replaceDocument(const std::function<std::shared_ptr<VTDocument>()>& make);
  void openCommandLineModel();
  // Before the start document: each recovery copy is offered with "Recover"
  // and "Discard"; true when a recovered model became the document.
  bool offerRecoveryCopies();
  // The temporary model folders that killed programs left behind.
  static void removeAbandonedModelFolders();
  bool openRecoveryCopy(const RecoveryCopy& copy);
  void startLibraryRebuild(const std::vector<path>& paths);
  // Cancels every rebuild and returns once none runs.
  void endLibraryRebuilds();
  void retireMeasureManagerProcess();
  // A new document holding `model`, with no file and marked modified; false
  // when "Save Changes?" was cancelled.
  bool installImportedModel(const model::Model& model);
  // The file chosen in an import's dialog (its folder is remembered); empty when cancelled.
  QString chooseImportFile(const QString& caption, const QString& filter);
  void tellNotImported(const QString& format, const QString& fileName, const TranslationReport& report);
  // "Save Changes?" over `window`: Save, Discard or anything else for Cancel.
  static QMessageBox::StandardButton askSaveChanges(QWidget* window);
  // Remembers the folder of a file chosen in a dialog and writes the settings.
  void rememberFolderOf(const QString& fileName);

  QProcess* m_measureManagerProcess = nullptr;
  model::Model m_compLibrary;
  std::shared_ptr<VTDocument> m_vtDocument;
  QString m_lastPath;
  QTranslator m_qtTranslator;
  QTranslator m_qtBaseTranslator;
  QTranslator m_appTranslator;
  QString m_currLang;
  path m_kurvixPath;
  QFutureWatcher<ComponentLibraryBuild> m_buildCompLibWatcher;
  QFutureWatcher<bool> m_waitForMeasureManagerWatcher;
  QFutureWatcher<ComponentLibraryBuild> m_changeLibrariesWatcher;
  // Rebuilds a later one superseded: cancelled, and waited for before the
  // application goes, since they post to it.
  QList<QFuture<ComponentLibraryBuild>> m_supersededLibraryRebuilds;
  // The latest rebuild; the progress of any other is dropped.
  unsigned m_libraryRebuild = 0;

  bool m_serverWaitDone = false;
  bool m_libraryBuildDone = false;
  bool m_startedUp = false;
  // A second signal finds the copies kept and the loop ending.
  bool m_quittingOnSignal = false;

  // Restarts of the server that ended within 30 s of their start, in a row.
  QElapsedTimer m_measureManagerRunTime;
  int m_quickEndingsInARow = 0;

  mutable std::mutex m_exceptionMutex;
  std::exception_ptr m_unhandledException;

  std::vector<QMetaObject::Connection> m_documentConnections;
  bool m_startingMeasureManager = false;
  int m_measureManagerStarts = 0;

  int m_notifyDepth = 0;
  DeferredRequest m_deferredRequest = DeferredRequest::None;
  // Revert to Saved: closing asks nothing about the document's edits.
  bool m_droppingChanges = false;
};

}  // namespace vantora

#endif  // VANTORA_APP_VANTORAAPP_HPP
