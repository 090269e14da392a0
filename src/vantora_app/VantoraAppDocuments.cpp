// The application's one document: the relays from its menu, opening and
// replacing it, closing it with "Save Changes?", quitting, and the report of
// a model's version translation.

#include "VantoraApp.hpp"

#include "KeepRunningWithoutWindows.hpp"

#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <model_editor/ApplicationSingleton.hpp>
#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>
#include <shared_gui_components/widgets/WaitDialog.hpp>
#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/VersionString.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QFileInfo>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <boost/assert.hpp>
#include <boost/filesystem/operations.hpp>

namespace vantora {

namespace {

  const char* const kChannel = "Vantora";

  // Lets queued events run in the middle of a step, so handlers can be entered here and
  // m_vtDocument may differ afterwards; closeDocument compares it again for that reason.
  void processPendingEvents() {
    ApplicationSingleton::instance().processEvents();
  }

  // Errors come before warnings, each followed by a blank line; the result is empty when the load
  // had neither.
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

  // True when at least one of the folders was found, which is what makes the report mention
  // scripts.
  bool removeObsoleteScriptFolders(const path& tempModelDir) {
    bool removed = false;
    for (const char* folder : kObsoleteScriptFolders) {
      const path scripts = tempModelDir / folder;
      // The error_code overloads do not throw, so a folder that cannot be examined counts as
      // absent and the model still opens.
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
  // The assertion stops a debug build; the check after it covers builds where assertions are
  // compiled out.
  BOOST_ASSERT(m_vtDocument);
  if (!m_vtDocument) {
    return;
  }
  // Dropping the old connections first keeps a second call for the same document from running each
  // handler twice per signal.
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

// Goes through the stored handles, so other connections of the document stay. A handle whose
// document is already gone does no harm.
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
  // Reads m_compLibrary at the moment of the call, so the library in place then is the one the
  // document starts with.
  auto* document =
    new VTDocument(m_compLibrary, resourcesPath(), model, filePath, false, startTabIndex, startSubTabIndex);
  return std::shared_ptr<VTDocument>(document, [](VTDocument* released) {
    // The document may have code of its own on the stack below the event
    // loop that let it go (a request to the measure manager, say).
    if (QCoreApplication::instance() != nullptr && !QCoreApplication::closingDown()) {
      // The delete happens once control is back in the event loop, after the document's own calls
      // have returned.
      released->deleteLater();
    } else {
      // With no application, or one closing down, no event loop would carry out a deferred delete,
      // so the document goes at once.
      delete released;
    }
  });
}

// The assignment may drop the last reference to the previous document, which the deleter in
// makeDocument handles. It must come before the connecting, which reads m_vtDocument. `document`
// must not be null.
void VantoraApp::installDocument(std::shared_ptr<VTDocument> document) {
  m_vtDocument = std::move(document);
  connectVTDocumentSignals();
}

bool VantoraApp::replaceDocument(const std::function<std::shared_ptr<VTDocument>()>& make) {
  // Must cover both the close and the make: between them no document window is open, and the
  // application would otherwise end as if its last window had closed.
  const KeepRunningWithoutWindows keepRunning;
  if (m_vtDocument) {
    // On Cancel `make` is not called, so nothing of the new document is built and the old one
    // stays installed.
    if (!closeDocument()) {
      return false;
    }
    // Events left over from the old window are handled before the new document exists; handlers
    // that run here must cope with a null m_vtDocument.
    processPendingEvents();
  }
  installDocument(make());
  return true;
}

void VantoraApp::newFromEmptyTemplateSlot() {
  newFromTemplateSlot(NEWFROM_EMPTY);
}

// The argument is ignored: whichever template is asked for, the document has no model and no file.
// It asks nothing about an open document, so a caller that may have one closes it first, as
// newModel does.
void VantoraApp::newFromTemplateSlot(NewFromTemplateEnum /*newFromTemplateEnum*/) {
  disconnectVTDocumentSignals();
  installDocument(makeDocument(boost::none, QString(), startTabIndexFromEnvironment(), 0));
  waitDialog()->hide();
}

void VantoraApp::openCommandLineModel() {
  QStringList arguments = QCoreApplication::arguments();
  // The first argument is the program's name. "VantoraApp house.vtm noSavePath" leaves two: the
  // file and the option.
  if (!arguments.isEmpty()) {
    arguments.removeFirst();
  }
  const qsizetype count = arguments.size();
  // No argument is the normal start and is not logged; three or more are logged. Both cases end
  // with an empty document.
  if (count != 1 && count != 2) {
    if (count > 2) {
      logFree(Warn, kChannel, "Incorrect number of arguments " + std::to_string(count));
    }
    newFromTemplateSlot(NEWFROM_EMPTY);
    return;
  }

  // A relative name is resolved against the working directory now: "house.vtm" started in
  // /home/models becomes /home/models/house.vtm, and a later change of directory does not affect
  // it.
  const QString filePath = QFileInfo(arguments.front()).absoluteFilePath();
  vtversion::VersionTranslator translator;
  translator.setAllowNewerVersions(false);
  const auto model = translator.loadModel(toPath(filePath));
  if (!model) {
    logFree(Warn, kChannel, "Could not open file at " + toString(filePath));
    // There is no document yet, hence the empty folder path. After the failure box the start goes
    // on with an empty document, so the user still gets a window.
    reportVersionTranslation(translator, false, filePath, path());
    newFromTemplateSlot(NEWFROM_EMPTY);
    return;
  }

  disconnectVTDocumentSignals();
  const auto document = makeDocument(*model, filePath, startTabIndexFromEnvironment(), 0);
  installDocument(document);
  // The second argument changes nothing but the save path and the modified mark; an unknown one is
  // logged and the model keeps its file.
  if (count == 2) {
    if (arguments.at(1) == QLatin1String("noSavePath")) {
      // The model counts as unsaved and has no file to be saved to.
      document->setSavePath(QString());
      // Runs on the next turn of the event loop. With the document as context, the call is dropped
      // if the document is destroyed first.
      QTimer::singleShot(0, document.get(), &VTDocument::markAsModified);
    } else {
      logFree(Warn, kChannel, "Incorrect second argument '" + toString(arguments.at(1)) + "'");
    }
  }
  // Asks the document for its path again because "noSavePath" may have cleared it just above.
  logFree(Info, kChannel, "Opened " + toString(filePath) + (document->savePath().isEmpty() ? " without its file" : ""));
  reportVersionTranslation(translator, true, filePath, toPath(document->modelTempDir()));
}

// A dropped file takes the same route as File Open, including the save question, and starts on the
// default tab. False covers both a failed load and a cancelled close.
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
  // Loading comes before any closing, so a file that cannot be read costs the user nothing: the
  // open document has not been touched yet.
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
  // The tabs must be read here, since the old document has been released by the time the lambda
  // runs. revertToSaved asks for them; open and a drop start from the environment's tab, or 0.
  if (m_vtDocument && restoreTabs) {
    startTab = m_vtDocument->currentVerticalTabIndex();
    startSubTab = m_vtDocument->currentSubTabId();
  }
  const bool replaced = replaceDocument([&] {
    // Shown inside the lambda, so the wait dialog appears after "Save Changes?" has been answered
    // and not on top of it.
    waitDialog()->show();
    emit resetWaitDialog();
    // Gives the wait dialog a chance to paint before the document's construction occupies the GUI
    // thread.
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

// `isConnected` tells whether the load succeeded. A failure gets its box and nothing else; a
// success gets one only when the version changed, scripts were removed or the load gave warnings,
// and it then also marks the document as modified.
void VantoraApp::reportVersionTranslation(const vtversion::VersionTranslator& translator, bool isConnected,
                                          const QString& fileName, const path& tempModelDir) {
  const QString details = messagesText(translator);
  DialogService& dialogs = DialogService::instance();
  if (!isConnected) {
    dialogs.plainTextBox(QMessageBox::NoIcon, nullptr, QString(), tr("Failed to open file at %1.").arg(fileName),
                         QMessageBox::Ok, QMessageBox::NoButton, details);
    return;
  }

  // The empty check matters: joined to an empty path, the script folders would be relative names,
  // and folders under the working directory would be deleted.
  const bool removedScripts = !tempModelDir.empty() && removeObsoleteScriptFolders(tempModelDir);
  const VersionString fileVersion = translator.originalVersion();
  const VersionString& current = sdkVersion();
  const bool updated = fileVersion != current;
  // Whatever the load put right differs from the file, as an update does.
  const bool repaired = !translator.warnings().empty();
  if (!updated && !removedScripts && !repaired) {
    return;
  }
  // The model in memory no longer matches its file, so closing has to ask about saving. The mark
  // is set on the next turn of the event loop and lapses if the document goes first.
  if (m_vtDocument) {
    QTimer::singleShot(0, m_vtDocument.get(), &VTDocument::markAsModified);
  }
  QString message;
  if (updated) {
    // With current version 2.0, a file of 2.1 gives "Opening future version 2.1 using 2.0." and
    // one of 1.9 gives "Model updated from 1.9 to 2.0." Both texts, and their translations, need
    // %1 for the file and %2 for the application.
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
  // An update's own report already points at the details.
  if (repaired && !updated) {
    if (!message.isEmpty()) {
      message += QStringLiteral("\n\n");
    }
    message += tr("Opening %1 changed the model to put damaged objects right; the details list each change.")
                 .arg(fileName);
  }
  dialogs.plainTextBox(QMessageBox::NoIcon, nullptr, QString(), message, QMessageBox::Ok, QMessageBox::NoButton,
                       details);
}

path VantoraApp::resourcesPath() const {
  if (isVantoraApplicationRunningFromBuildDirectory()) {
    return completeAndNormalize(getVantoraApplicationSourceDirectory() / "src" / "vantora_app" / "Resources");
  }
  // A program in /opt/app/bin finds its resources in /opt/app/Resources.
  return completeAndNormalize(getVantoraApplicationDirectory() / ".." / "Resources");
}

// ---------------------------------------------------------------- closing

QMessageBox::StandardButton VantoraApp::askSaveChanges(QWidget* window) {
  QMessageBox box(QMessageBox::Question, tr("Save Changes?"), tr("The document has been modified."),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window);
  box.setInformativeText(tr("Do you want to save your changes?"));
  // Enter therefore saves, the answer that loses nothing; the plain keys S and D answer as well.
  box.setDefaultButton(QMessageBox::Save);
  box.button(QMessageBox::Save)->setShortcut(QKeySequence(Qt::Key_S));
  box.button(QMessageBox::Discard)->setShortcut(QKeySequence(Qt::Key_D));
  DialogService::instance().exec(box);
  // A box that ends without a clicked button yields neither Save nor Discard, which closeDocument
  // treats as Cancel.
  return box.standardButton(box.clickedButton());
}

bool VantoraApp::closeDocument() {
  // Held here: the question below runs an event loop.
  const std::shared_ptr<VTDocument> document = m_vtDocument;
  // Having nothing open counts as closed, so callers may go on.
  if (!document) {
    return true;
  }
  MainWindow* window = document->mainWindow();
  // The common end of the unmodified, saved and discarded cases. The window is hidden and the
  // relays are cut before events run, so signals the document emits meanwhile no longer reach the
  // application.
  const auto release = [&] {
    window->hide();
    disconnectVTDocumentSignals();
    processPendingEvents();
    // The events just handled may have installed another document, which must not be dropped in
    // place of this one.
    if (m_vtDocument == document) {
      m_vtDocument.reset();
    }
    return true;
  };
  // Edits that views hold outside the model come in before the save question,
  // unless the user has chosen to drop every change.
  if (!m_droppingChanges) {
    document->prepareToClose();
  }
  // Has to follow prepareToClose, because edits brought in there can turn an unmodified document
  // into a modified one.
  if (!document->modified()) {
    return release();
  }

  switch (askSaveChanges(window)) {
    case QMessageBox::Save:
      // A save that fails or is called off leaves the document open with its changes, and the
      // caller sees a cancelled close.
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

// A request that arrives while a nested event loop runs is kept for later. Otherwise the program
// ends unless the user cancels the close.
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
  // Closing the one document ends the event loop too, so Close and Exit have the same outcome.
  if (closeDocument()) {
    QCoreApplication::quit();
  }
}

// ---------------------------------------------------------------- file commands

void VantoraApp::rememberFolderOf(const QString& fileName) {
  // The folder as the dialog gave it, not made absolute.
  m_lastPath = QFileInfo(fileName).path();
  // Written at once, so the folder is remembered even when the chosen file then fails to load. For
  // /home/models/house.vtm it is /home/models.
  writeSettings();
}

void VantoraApp::open() {
  const QString fileName =
    DialogService::instance().getOpenFileName(mainWidget(), tr("Open"), lastPathOrHome(), tr("(*.vtm)"));
  if (fileName.isEmpty()) {
    return;
  }
  rememberFolderOf(fileName);
  // The result is not needed: openModelFile shows its own failure box, and the wait dialog is
  // reset either way.
  openModelFile(fileName, false);
  emit resetWaitDialog();
}

void VantoraApp::newModel() {
  // Held until the new document is installed, since closing the old one leaves the application
  // without a document window.
  const KeepRunningWithoutWindows keepRunning;
  if (m_vtDocument) {
    if (!closeDocument()) {
      return;
    }
    processPendingEvents();
  }
  newFromTemplateSlot(NEWFROM_EMPTY);
}

void VantoraApp::loadExampleModel() {
  // The example is built only once the old document has gone.
  if (replaceDocument([this] {
        return makeDocument(model::exampleModel(), QString(), startTabIndexFromEnvironment(), 0);
      })) {
    waitDialog()->hide();
  }
}

// Works by closing the document without questions and opening its file again, or a new model when
// there is no file. If that does not succeed, the document stays and gets its modified mark back.
void VantoraApp::revertToSaved() {
  const std::shared_ptr<VTDocument> document = m_vtDocument;
  if (!document) {
    return;
  }
  const QString filePath = document->mainWindow()->windowFilePath();
  // A path whose file has since been deleted or moved counts as never saved, so the user is
  // offered a new model instead of a load that must fail.
  const bool saved = !filePath.isEmpty() && QFileInfo(filePath).isFile();
  const QString text = saved ? tr("Are you sure you want to revert to the last saved version?")
                             : tr("This model has never been saved.\nDo you want to create a new model?");
  const auto answer = DialogService::instance().question(mainWidget(), tr("Revert to Saved"), text,
                                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  if (answer != QMessageBox::Yes) {
    return;
  }
  // Closing the document must not ask about changes the user chose to drop.
  const bool wasModified = document->modified();
  document->markAsUnmodified();
  // Clearing the modified mark is not enough: prepareToClose could bring in pending edits and set
  // it again, so closeDocument skips it while this flag is on. The rollback restores the flag on
  // every way out, exceptions included.
  const QScopedValueRollback<bool> dropping(m_droppingChanges, true);
  bool replaced = false;
  if (saved) {
    replaced = openModelFile(filePath, true);
  } else {
    newModel();
    // newModel returns nothing, so success shows as a different document. `document` still holds
    // the old one, so a new document cannot have the same address.
    replaced = m_vtDocument != document;
  }
  if (!replaced && wasModified && m_vtDocument == document) {
    // The saved file did not load: the changes are still the only copy.
    document->markAsModified();
  }
}

// Swaps the model inside the open document instead of replacing the document, so there is no save
// question and the relays stay connected. When the load fails, the document keeps the model it
// had.
void VantoraApp::reloadFile(const QString& vtmPath, bool modified, bool saveCurrentTabs) {
  BOOST_ASSERT(m_vtDocument);
  const std::shared_ptr<VTDocument> document = m_vtDocument;
  if (!document) {
    return;
  }
  const QString absolutePath = QFileInfo(vtmPath).absoluteFilePath();
  vtversion::VersionTranslator translator;
  auto model = translator.loadModel(toPath(absolutePath));
  if (model) {
    const KeepRunningWithoutWindows keepRunning;
    const path tempDir = toPath(document->modelTempDir());
    // The workflow comes from the document's temporary folder, not from beside `vtmPath`. It must
    // be set before setModel hands the model over; if it cannot be loaded, the model keeps the
    // workflow it came with.
    if (const auto workflow = WorkflowJSON::load(tempDir / "resources" / "workflow.vtw")) {
      model->setWorkflowJSON(*workflow);
    }
    document->setModel(*model, modified, saveCurrentTabs);
    // The file loaded is a working copy (a measure's output): the report
    // names the model the user knows.
    const QString shownName = document->savePath().isEmpty() ? tr("Untitled") : document->savePath();
    reportVersionTranslation(translator, true, shownName, tempDir);
  } else {
    DialogService::instance().warning(document->mainWindow(), tr("Failed to load model"), tr("Failed to load model"),
                                      QMessageBox::Ok);
  }
  processPendingEvents();
}

}  // namespace vantora
