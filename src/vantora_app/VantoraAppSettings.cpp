// The application's own settings, the interface language and the path of
// the external results viewer.

#include "VantoraApp.hpp"

#include "ApplicationSettings.hpp"
#include "ExternalToolsDialog.hpp"

#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>
#include <model_editor/SettingEntry.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include <boost/filesystem/operations.hpp>

namespace vantora {

namespace {

  const SettingEntry kLastPath{"lastPath", QMetaType::QString, QVariant()};  // the home folder, read at use
  // An empty default stands for no chosen path, which makes kurvixPath() search the system path
  // instead.
  const SettingEntry kKurvixPath{"kurvixPath", QMetaType::QString, QString()};
  const SettingEntry kLanguage{"language", QMetaType::QString, QStringLiteral("en")};

  const char* const kChannel = "VantoraApp";

  // The application's own catalogues travel in its resources; the toolkit's
  // translations folder holds only the toolkit's.
  const char* const kOwnCatalogueFolder = ":/translations";

}  // namespace

void VantoraApp::readSettings() {
  QSettings settings = applicationSettings();
  const QVariant lastPath = kLastPath.read(settings);
  // The default of kLastPath is an invalid QVariant, so a missing key is told apart from a stored
  // path and the home folder is looked up at run time.
  m_lastPath = lastPath.isValid() ? lastPath.toString() : QDir::homePath();
  // Saves straight back through lastPathOrHome: if the stored folder is gone, the store now names
  // the home folder while m_lastPath keeps the old value.
  writeSettings();

  // Goes through the setter for its checks. A stored path whose file has disappeared leaves
  // m_kurvixPath empty, and kurvixPath() then falls back on the search.
  setKurvixPath(toPath(kKurvixPath.read(settings).toString()));

  m_currLang = kLanguage.read(settings).toString();
  logFree(Debug, kChannel, "\n\n\nm_currLang=[" + toString(m_currLang) + "]\n\n\n");
  // A key stored as an empty string gets past the default of kLanguage, so it is caught here.
  if (m_currLang.isEmpty()) {
    m_currLang = QStringLiteral("en");
  }
}

void VantoraApp::writeSettings() {
  QSettings settings = applicationSettings();
  warnUnlessWritable(settings);
  kLastPath.write(settings, lastPathOrHome());
}

// Checked at each call, since the folder may be deleted while the program runs. An empty or
// vanished path gives the home folder.
QString VantoraApp::lastPathOrHome() const {
  return !m_lastPath.isEmpty() && QFileInfo::exists(m_lastPath) ? m_lastPath : QDir::homePath();
}

// Replaces the three translators one by one. A missing toolkit catalogue is only logged; the
// result is false only when the application's own catalogue is missing for a language other than
// "en".
bool VantoraApp::switchLanguage(const QString& language) {
  qDebug().noquote() << QStringLiteral("Trying to change language from '%1' to '%2'.").arg(m_currLang, language);
  m_currLang = language;
  const QLocale locale(language);
  QLocale::setDefault(locale);

  // Each translator is taken out before it is loaded again, so a failed load leaves none of the
  // old language's texts installed.
  removeTranslator(&m_qtTranslator);
  const QString translationFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  qDebug().noquote() << "translationFolder=" + translationFolder;
  if (m_qtTranslator.load(locale, QStringLiteral("qt"), QStringLiteral("_"), translationFolder)) {
    qDebug() << "m_qtTranslator ok";
    installTranslator(&m_qtTranslator);
  } else {
    qDebug().noquote() << "m_qtTranslator not ok for m_currLang=" + m_currLang;
  }

  removeTranslator(&m_qtBaseTranslator);
  if (m_qtBaseTranslator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), translationFolder)) {
    qDebug() << "m_qtBaseTranslator ok";
    installTranslator(&m_qtBaseTranslator);
  } else if (m_currLang == QLatin1String("zh_CN")) {
    // Simplified Chinese borrows the Traditional catalogue when its own is missing, so the
    // toolkit's standard texts are at least in Chinese.
    if (m_qtBaseTranslator.load(QLocale(QStringLiteral("zh_TW")), QStringLiteral("qtbase"), QStringLiteral("_"),
                                translationFolder)) {
      qDebug() << "m_qtBaseTranslator ok, with alternative zh_TW";
      installTranslator(&m_qtBaseTranslator);
    } else {
      qDebug().noquote() << "m_qtBaseTranslator not ok for m_currLang=" + m_currLang
                              + ", tried zh_TW too but it failed";
    }
  } else {
    qDebug().noquote() << "m_qtBaseTranslator not ok for m_currLang=" + m_currLang;
  }

  removeTranslator(&m_appTranslator);
  const QString languageName = QLocale::languageToString(locale.language());
  const QString appCatalogue = QString::fromLatin1(kApplicationName);
  // The resources are tried first and the toolkit's folder only if that fails. Qt searches the
  // translator installed last first, so the application's texts win over the toolkit's.
  if (m_appTranslator.load(locale, appCatalogue, QStringLiteral("_"), QString::fromLatin1(kOwnCatalogueFolder))
      || m_appTranslator.load(locale, appCatalogue, QStringLiteral("_"), translationFolder)) {
    qDebug().noquote() << "\n\n\nINSTALLING lang = " + languageName + "\n\n\n";
    installTranslator(&m_appTranslator);
  } else if (m_currLang != QLatin1String("en")) {
    qDebug().noquote() << "\n\n\nFAILED TO INSTALL TRANSLATOR for lang = " + languageName + "\n\n\n";
    return false;
  } else {
    // The source texts are English already, so a missing "en" catalogue is no failure.
    qDebug().noquote() << "\n\n\nNO TRANSLATOR NEEDED for lang = " + languageName + "\n\n\n";
  }

  if (m_currLang == QLatin1String("fa")) {
    qDebug() << "Forcing RightToLeft";
    setLayoutDirection(Qt::RightToLeft);
  } else {
    // A switch away from Farsi must not leave the interface mirrored.
    setLayoutDirection(Qt::LeftToRight);
  }
  return true;
}

// An explicit path wins; without one the search runs afresh at each call.
path VantoraApp::kurvixPath() const {
  return m_kurvixPath.empty() ? inferredKurvixPath() : m_kurvixPath;
}

path VantoraApp::inferredKurvixPath() const {
  const path candidate = toPath(ExternalToolsDialog::toolFileName(QStringLiteral("Kurvix")));
  const path found = findInSystemPath(candidate);
  logFree(Debug, kChannel,
          "inferredKurvixPath, findInSystemPath returned kurvixPath = '" + toString(found) + "'.");
  path result;
  // Getting the bare file name back counts as not found, so the result stays empty.
  if (!found.empty() && found != candidate) {
    result = completeAndNormalize(found);
  }
  logFree(Debug, kChannel, "inferredKurvixPath = '" + toString(result) + "'.");
  return result;
}

void VantoraApp::setKurvixPath(const path& kurvixPath) {
  logFree(Debug, kChannel, "setKurvixPath called with t_kurvixPath = '" + toString(kurvixPath) + "'.");
  // Cleared first, so a refused path leaves the member empty rather than at its former value.
  m_kurvixPath.clear();
  if (!kurvixPath.empty()) {
    logFree(Debug, kChannel, "setKurvixPath t_kurvixPath is not empty.");
    // With an error code, status() reports a failure in its result instead of throwing.
    boost::system::error_code ec;
    const auto status = boost::filesystem::status(kurvixPath, ec);
    if (status.type() == boost::filesystem::status_error || status.type() == boost::filesystem::file_not_found
        || status.type() == boost::filesystem::directory_file) {
      logFree(Error, kChannel,
              "setKurvixPath: t_kurvixPath doesn't not appear to be valid: '" + toString(kurvixPath) + "'.");
    } else {
      m_kurvixPath = kurvixPath;
    }
  }
  logFree(Debug, kChannel, "setKurvixPath: m_kurvixPath = '" + toString(m_kurvixPath) + "'.");
}

void VantoraApp::changeLanguage(const QString& rLanguage) {
  qDebug().noquote() << QStringLiteral("Trying to change language from '%1' to '%2'.").arg(m_currLang, rLanguage);
  if (rLanguage == m_currLang) {
    return;
  }
  // Takes effect at once for texts looked up from now on; the restart is for those already on
  // screen.
  switchLanguage(rLanguage);
  const auto restart = DialogService::instance().question(
    mainWidget(), tr("Restart required"),
    tr("A restart of the Vantora Application is required for language changes to be fully functionnal.\n"
       "Would you like to restart now?"),
    QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  if (restart != QMessageBox::Yes) {
    return;
  }

  // The restart rebuilds the document from its file: changes not saved yet
  // are the user's to keep or drop, not the revert's.
  const std::shared_ptr<VTDocument> document = m_vtDocument;
  if (document && document->modified()) {
    switch (askSaveChanges(document->mainWindow())) {
      case QMessageBox::Save:
        // A failed save ends here, without reopening the document from its file.
        if (document->save()) {
          openModelFile(document->savePath(), true);
        }
        return;
      case QMessageBox::Discard:
        break;
      // Cancelling keeps the document as it is; the language stays switched.
      default:
        return;
    }
  }
  revertToSaved();
}

void VantoraApp::configureExternalTools() {
  // The dialog starts from the inferred path when none is set. Accepting that one unchanged still
  // stores it, because the early return below needs a non-empty m_kurvixPath.
  const path current = kurvixPath();
  logFree(Debug, kChannel, "configureExternalTools: kurvixPath() = '" + toString(current) + "'.");
  ExternalToolsDialog dialog(current);
  if (DialogService::instance().exec(dialog) != QDialog::Accepted) {
    return;
  }
  const path chosen = dialog.kurvixPath();
  // A path that is no file leaves no key behind, even one an earlier start refused.
  if (chosen == m_kurvixPath && !m_kurvixPath.empty()) {
    return;
  }
  setKurvixPath(chosen);
  QSettings settings = applicationSettings();
  if (m_kurvixPath.empty()) {
    kKurvixPath.remove(settings);
  } else {
    kKurvixPath.write(settings, toQString(m_kurvixPath));
  }
}

}  // namespace vantora
