// The application's one document: the relays from its menu, opening and
// replacing it, closing it with "Save Changes?", quitting, and the report of
// a model's version translation.

#include "VantoraApp.hpp"

#include <vantora_lib/document/ModelFormatTable.hpp>
#include <vantora_lib/document/NotAvailable.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <model_editor/ApplicationSingleton.hpp>
#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>
#include <shared_gui_components/WaitDialog.hpp>
#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/utilities/core/Logger.hpp>
#include <roriruveru/utilities/core/VersionString.hpp>
#include <roriruveru/vtversion/VersionTranslator.hpp>

#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include <boost/assert.hpp>
#include <boost/filesystem/operations.hpp>

namespace vantora {

namespace {

  const char* const kChannel = "Vantora";

  // Hiding the old document's window must not end the application while a
  // new one is on its way; the setting comes back however the operation ends.
  class KeepRunningWithoutWindows
  {
   public:
    KeepRunningWithoutWindows() : m_previous(QApplication::quitOnLastWindowClosed()) {
      QApplication::setQuitOnLastWindowClosed(false);
    }
    ~KeepRunningWithoutWindows() { QApplication::setQuitOnLastWindowClosed(m_previous); }
    KeepRunningWithoutWindows(const KeepRunningWithoutWindows&) = delete;
    KeepRunningWithoutWindows& operator=(const KeepRunningWithoutWindows&) = delete;

   private:
    bool m_previous;
  };

  void processPendingEvents() {
    ApplicationSingleton::instance().processEvents();
  }

  QString messagesText(const vtversion::VersionTranslator& translator) {
    QString text;
    for (const auto& message : translator.errors()) {
      text += toQString(message.logMessage()) + QStringLiteral("\n\n");
    }
    for (const auto& message : translator.warnings()) {
      text += toQString(message.logMessage()) + QStringLiteral("\n\n");
    }
    return text;
  }

  // Folders of a model's temporary folder that held Ruby scripts, which measures replaced.
  const char* const kObsoleteScriptFolders[] = {
    "resources/scripts/post_energyplus", "resources/scripts/idf_resources", "resources/scripts/idf_scripts",
    "resources/scripts/model_resources", "resources/scripts/model_scripts"};

  bool removeObsoleteScriptFolders(const path& tempModelDir) {
    bool removed = false;
    for (const char* folder : kObsoleteScriptFolders) {
      const path scripts = tempModelDir / folder;
      boost::system::error_code ec;
      if (boost::filesystem::exists(scripts, ec)) {
        boost::filesystem::remove_all(scripts, ec);
        removed = true;
      }
    }
    return removed;
  }

}  // namespace

// ---------------------------------------------------------------- relays

void VantoraApp::connectVTDocumentSignals() {
  BOOST_ASSERT(m_vtDocument);
  if (!m_vtDocument) {
    return;
  }
  disconnectVTDocumentSignals();
  const VTDocument* document = m_vtDocument.get();
  // Close and Exit are queued: the window that asked is still handling its event.
  m_documentConnections = {
    connect(document, &VTDocument::closeClicked, this, &VantoraApp::onCloseClicked, Qt::QueuedConnection),
    connect(document, &VTDocument::exitClicked, this, &VantoraApp::quit, Qt::QueuedConnection),
    connect(document, &VTDocument::importClicked, this, &VantoraApp::importIdf),
    connect(document, &VTDocument::importgbXMLClicked, this, &VantoraApp::importgbXML),
    connect(document, &VTDocument::importSDDClicked, this, &VantoraApp::importSDD),
    connect(document, &VTDocument::importIFCClicked, this, &VantoraApp::importIFC),
    connect(document, &VTDocument::loadFileClicked, this, &VantoraApp::open),
    connect(document, &VTDocument::vtmDropped, this, &VantoraApp::openFromDrag),
    connect(document, &VTDocument::changeDefaultLibrariesClicked, this, &VantoraApp::changeDefaultLibraries),
    connect(document, &VTDocument::configureExternalToolsClicked, this, &VTAppBase::configureExternalTools),
    connect(document, &VTDocument::changeLanguageClicked, this, &VantoraApp::changeLanguage),
    connect(document, &VTDocument::loadLibraryClicked, this, &VantoraApp::loadLibrary),
    connect(document, &VTDocument::loadExampleModelClicked, this, &VantoraApp::loadExampleModel),
    connect(document, &VTDocument::newClicked, this, &VantoraApp::newModel),
    connect(document, &VTDocument::helpClicked, this, &VantoraApp::showHelp),
    connect(document, &VTDocument::checkForUpdateClicked, this, &VantoraApp::checkForUpdate),
    connect(document, &VTDocument::aboutClicked, this, &VantoraApp::showAbout),
  };
}

void VantoraApp::disconnectVTDocumentSignals() {
  for (const auto& connection : m_documentConnections) {
    disconnect(connection);
  }
  m_documentConnections.clear();
}

// ---------------------------------------------------------------- documents

std::shared_ptr<VTDocument> VantoraApp::makeDocument(const boost::optional<model::Model>& model,
                                                     const QString& filePath, int startTabIndex,
                                                     int startSubTabIndex) {
  auto* document =
    new VTDocument(m_compLibrary, resourcesPath(), model, filePath, false, startTabIndex, startSubTabIndex);
  return std::shared_ptr<VTDocument>(document, [](VTDocument* released) {
    // The document may have code of its own on the stack below the event
    // loop that let it go (a request to the measure manager, say).
    if (QCoreApplication::instance() != nullptr && !QCoreApplication::closingDown()) {
      released->deleteLater();
    } else {
      delete released;
    }
  });
}

void VantoraApp::installDocument(std::shared_ptr<VTDocument> document) {
  m_vtDocument = std::move(document);
  connectVTDocumentSignals();
}

bool VantoraApp::replaceDocument(const std::function<std::shared_ptr<VTDocument>()>& make) {
  const KeepRunningWithoutWindows keepRunning;
  if (m_vtDocument) {
    if (!closeDocument()) {
      return false;
    }
    processPendingEvents();
  }
  installDocument(make());
  return true;
}

void VantoraApp::newFromEmptyTemplateSlot() {
  newFromTemplateSlot(NEWFROM_EMPTY);
}

void VantoraApp::newFromTemplateSlot(NewFromTemplateEnum /*newFromTemplateEnum*/) {
  disconnectVTDocumentSignals();
  installDocument(makeDocument(boost::none, QString(), startTabIndexFromEnvironment(), 0));
  waitDialog()->hide();
}

void VantoraApp::openCommandLineModel() {
  QStringList arguments = QCoreApplication::arguments();
  if (!arguments.isEmpty()) {
    arguments.removeFirst();
  }
  const qsizetype count = arguments.size();
  if (count != 1 && count != 2) {
    if (count > 2) {
      logFree(Warn, kChannel, "Incorrect number of arguments " + std::to_string(count));
    }
    newFromTemplateSlot(NEWFROM_EMPTY);
    return;
  }

  const QString filePath = QFileInfo(arguments.front()).absoluteFilePath();
  vtversion::VersionTranslator translator;
  translator.setAllowNewerVersions(false);
  const auto model = translator.loadModel(toPath(filePath));
  if (!model) {
    logFree(Warn, kChannel, "Could not open file at " + toString(filePath));
    reportVersionTranslation(translator, false, filePath, path());
    newFromTemplateSlot(NEWFROM_EMPTY);
    return;
  }

  disconnectVTDocumentSignals();
  const auto document = makeDocument(*model, filePath, startTabIndexFromEnvironment(), 0);
  installDocument(document);
  if (count == 2) {
    if (arguments.at(1) == QLatin1String("noSavePath")) {
      // The model counts as unsaved and has no file to be saved to.
      document->setSavePath(QString());
      QTimer::singleShot(0, document.get(), &VTDocument::markAsModified);
    } else {
      logFree(Warn, kChannel, "Incorrect second argument '" + toString(arguments.at(1)) + "'");
    }
  }
  reportVersionTranslation(translator, true, filePath, toPath(document->modelTempDir()));
}

bool VantoraApp::openFromDrag(const QString& path) {
  return openModelFile(path, false);
}

bool VantoraApp::openModelFile(const QString& fileName, bool restoreTabs) {
  if (fileName.isEmpty()) {
    return false;
  }
  vtversion::VersionTranslator translator;
  translator.setAllowNewerVersions(false);
  const path filePath = toPath(fileName);
  const auto model = translator.loadModel(filePath);
  if (!model) {
    logFree(Warn, kChannel, "Could not open file at " + toString(filePath));
    reportVersionTranslation(translator, false, fileName, path());
    return false;
  }

  // Until the version report has been seen.
  const KeepRunningWithoutWindows keepRunning;
  int startTab = startTabIndexFromEnvironment();
  int startSubTab = 0;
  if (m_vtDocument && restoreTabs) {
    startTab = m_vtDocument->currentVerticalTabIndex();
    startSubTab = m_vtDocument->currentSubTabId();
  }
  const bool replaced = replaceDocument([&] {
    waitDialog()->show();
    emit resetWaitDialog();
    processPendingEvents();
    return makeDocument(*model, fileName, startTab, startSubTab);
  });
  if (!replaced) {
    return false;
  }
  waitDialog()->hide();
  const auto document = m_vtDocument;
  reportVersionTranslation(translator, true, fileName,
                           document ? toPath(document->modelTempDir()) : path());
  return true;
}

void VantoraApp::reportVersionTranslation(const vtversion::VersionTranslator& translator, bool isConnected,
                                          const QString& fileName, const path& tempModelDir) {
  const QString details = messagesText(translator);
  DialogService& dialogs = DialogService::instance();
  if (!isConnected) {
    dialogs.plainTextBox(QMessageBox::NoIcon, nullptr, QString(), tr("Failed to open file at %1.").arg(fileName),
                         QMessageBox::Ok, QMessageBox::NoButton, details);
    return;
  }

  const bool removedScripts = !tempModelDir.empty() && removeObsoleteScriptFolders(tempModelDir);
  const VersionString fileVersion = translator.originalVersion();
  const VersionString& current = sdkVersion();
  const bool updated = fileVersion != current;
  if (!updated && !removedScripts) {
    return;
  }
  if (m_vtDocument) {
    QTimer::singleShot(0, m_vtDocument.get(), &VTDocument::markAsModified);
  }
  QString message;
  if (updated) {
    message = fileVersion > current ? tr("Opening future version %1 using %2.")
                                    : tr("Model updated from %1 to %2.");
    message = message.arg(toQString(fileVersion.str()), toQString(current.str()));
  }
  if (removedScripts) {
    if (!message.isEmpty()) {
      message += QStringLiteral("\n\n");
    }
    message += tr("Existing Ruby scripts have been removed.\n"
                  "Ruby scripts are no longer supported and have been replaced by measures.");
  }
  dialogs.plainTextBox(QMessageBox::NoIcon, nullptr, QString(), message, QMessageBox::Ok, QMessageBox::NoButton,
                       details);
}

path VantoraApp::resourcesPath() const {
  if (isVantoraApplicationRunningFromBuildDirectory()) {
    return completeAndNormalize(getVantoraApplicationSourceDirectory() / "src" / "vantora_app" / "Resources");
  }
  return completeAndNormalize(getVantoraApplicationDirectory() / ".." / "Resources");
}

// ---------------------------------------------------------------- closing

bool VantoraApp::closeDocument() {
  // Held here: the question below runs an event loop.
  const std::shared_ptr<VTDocument> document = m_vtDocument;
  if (!document) {
    return true;
  }
  MainWindow* window = document->mainWindow();
  const auto release = [&] {
    window->hide();
    disconnectVTDocumentSignals();
    processPendingEvents();
    if (m_vtDocument == document) {
      m_vtDocument.reset();
    }
    return true;
  };
  if (!document->modified()) {
    return release();
  }

  QMessageBox box(QMessageBox::Question, tr("Save Changes?"), tr("The document has been modified."),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window);
  box.setInformativeText(tr("Do you want to save your changes?"));
  box.setDefaultButton(QMessageBox::Save);
  box.button(QMessageBox::Save)->setShortcut(QKeySequence(Qt::Key_S));
  box.button(QMessageBox::Discard)->setShortcut(QKeySequence(Qt::Key_D));
  DialogService::instance().exec(box);

  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Save:
      if (!document->save()) {
        return false;
      }
      return release();
    case QMessageBox::Discard:
      return release();
    default:
      window->activateWindow();
      return false;
  }
}

void VantoraApp::quit() {
  if (deferWhileBusy(DeferredRequest::Exit)) {
    return;
  }
  if (!m_vtDocument || closeDocument()) {
    QCoreApplication::quit();
  }
}

void VantoraApp::onCloseClicked() {
  if (deferWhileBusy(DeferredRequest::Close)) {
    return;
  }
  if (closeDocument()) {
    QCoreApplication::quit();
  }
}

// ---------------------------------------------------------------- commands still to come

void VantoraApp::tellNotAvailable(const QString& what) {
  vantora::tellNotAvailable(mainWidget(), what);
}

void VantoraApp::importIdf() {
  checkImportAvailable(ModelFormat::IDF, mainWidget());
}

void VantoraApp::importgbXML() {
  checkImportAvailable(ModelFormat::gbXML, mainWidget());
}

void VantoraApp::importSDD() {
  checkImportAvailable(ModelFormat::SDD, mainWidget());
}

void VantoraApp::importIFC() {
  checkImportAvailable(ModelFormat::IFC, mainWidget());
}

void VantoraApp::open() {
  tellNotAvailable(tr("Opening a model file"));
}

void VantoraApp::newModel() {
  tellNotAvailable(tr("A new model"));
}

void VantoraApp::loadExampleModel() {
  tellNotAvailable(tr("The example model"));
}

void VantoraApp::revertToSaved() {
  tellNotAvailable(tr("Revert to Saved"));
}

void VantoraApp::reloadFile(const QString& /*vtmPath*/, bool /*modified*/, bool /*saveCurrentTabs*/) {
  tellNotAvailable(tr("Reloading the model"));
}

void VantoraApp::showHelp() {
  tellNotAvailable(tr("Help"));
}

void VantoraApp::checkForUpdate() {
  tellNotAvailable(tr("The update check"));
}

void VantoraApp::showAbout() {
  tellNotAvailable(tr("The About box"));
}

void VantoraApp::changeLanguage(const QString& /*rLanguage*/) {
  tellNotAvailable(tr("Changing the language while the application runs"));
}

void VantoraApp::configureExternalTools() {
  tellNotAvailable(tr("Configuring external tools"));
}

}  // namespace vantora
