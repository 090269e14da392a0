// The document's file work: saving the model, exporting it, and keeping its
// weather file in step with the temporary folder.

#include "VTDocument.hpp"

#include "DocumentLog.hpp"
#include "ModelFormatTable.hpp"
#include "WeatherFileFix.hpp"

#include <vantora_lib/window/MainWindow.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>

#include <roriruveru/model/core/ModelFiles.hpp>

#include <boost/filesystem/operations.hpp>

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <string>

namespace vantora {

namespace {

  // A failed write, else the translator's messages; a clean export says nothing.
  // The modeller learns what the file lacks, and a failed write never passes for an export.
  void tellExportResult(const QString& title, const QString& file, const TranslationReport& report) {
    // The text is built once for both branches. The written flag is tested before the messages, so
    // a failed write that also has two warnings is told as a failure, with the warnings in the
    // details.
    const QString details = translationReportText(report);
    if (!report.written) {
      DialogService::instance().plainTextBox(
        QMessageBox::Warning, nullptr, title,
        QCoreApplication::translate("vantora::VTDocument", "Failed to export the model to %1.").arg(file),
        QMessageBox::Ok, QMessageBox::NoButton, details);
    } else if (!report.errors.empty() || !report.warnings.empty()) {
      DialogService::instance().plainTextBox(
        QMessageBox::Warning, nullptr, title,
        QCoreApplication::translate("vantora::VTDocument", "Errors or warnings occurred on export."), QMessageBox::Ok,
        QMessageBox::NoButton, details);
    }
  }

}  // namespace

path VTDocument::savePathAsPath() const {
  // An empty path stands for a model never saved; the weather file fix then skips the search
  // beside the saved file.
  return m_savePath.isEmpty() ? path() : toPath(m_savePath);
}

bool VTDocument::fixWeatherFileInTemp(bool opening) {
  const WeatherFileFix fix = vantora::fixWeatherFileInTemp(m_model, toPath(m_modelTempDir), savePathAsPath(), opening);
  // The mark waits for the event loop, so it lands after the caller's current work. Only an
  // opening asks for it, so a save is never followed by a late modified mark.
  if (fix.markModified) {
    QTimer::singleShot(0, this, &VTDocument::markAsModified);
  }
  return fix.usable;
}

void VTDocument::weatherFileReset() {
  // This only tells the user; the model is not touched here.
  DialogService::instance().warning(
    m_mainWindow, tr("Missing Weather File"),
    tr("Invalid weather file object, weather file object has been reset. Please choose another weather file."),
    QMessageBox::Ok, QMessageBox::NoButton);
}

bool VTDocument::save() {
  logDocumentDebug("VTDocument::save");
  if (m_savePath.isEmpty()) {
    return saveAs();
  }
  // The temporary folder is brought up to date first, since saveModel is handed that folder. The
  // result is dropped on purpose of the flow: an unusable weather file does not stop the save.
  fixWeatherFileInTemp(false);
  const path filePath = toPath(m_savePath);
  emit modelSaving(filePath);
  return writeModel(filePath);
}

bool VTDocument::saveAs() {
  logDocumentDebug("VTDocument::saveAs");
  // A saved model proposes its own full path, name included; an unsaved one starts from the
  // window's last path.
  const QString start = m_savePath.isEmpty() ? m_mainWindow->lastPath() : m_savePath;
  const QString chosen =
    DialogService::instance().getSaveFileName(m_mainWindow, tr("Save"), start, tr("(*.vtm)"));
  // An empty choice is a cancelled dialog, and false tells the caller that nothing was saved.
  if (chosen.isEmpty()) {
    return false;
  }
  path filePath = toPath(chosen);
  if (getFileExtension(filePath).empty()) {
    filePath = setFileExtension(filePath, modelFileExtension(), false, true);
  }
  // The entry named like the old model file goes only once the new file is
  // written: a failed save must leave everything as it was.
  const path oldEntry =
    m_savePath.isEmpty() ? path() : toPath(m_modelTempDir) / toPath(m_savePath).filename();
  // The old entry's path is worked out above because a successful writeModel replaces m_savePath.
  // With a save path of /work/house.vtm, the entry is house.vtm directly under the temporary
  // folder. Listeners get the new path before anything is written.
  emit modelSaving(filePath);
  if (!writeModel(filePath)) {
    return false;
  }
  boost::system::error_code error;
  // Only a file: a model named like one of the temporary folder's own
  // folders ("resources", "run") must not take that folder with it.
  if (!oldEntry.empty() && boost::filesystem::is_regular_file(oldEntry, error)) {
    logDocumentDebug("Removing " + quotedPath(oldEntry) + " starting");
    // A failed removal is ignored, because the new file is already written and the save counts as
    // done.
    boost::filesystem::remove(oldEntry, error);
    logDocumentDebug("Removing " + quotedPath(oldEntry) + " complete");
  }
  return true;
}

// The last step of both save and saveAs. The save path, the window's file path and the unmodified
// mark change only after saveModel succeeds, so after a failure the document still counts as it
// did before.
bool VTDocument::writeModel(const path& filePath) {
  logDocumentDebug("Saving " + quotedPath(filePath) + " starting");
  if (!model::saveModel(m_model, filePath, toPath(m_modelTempDir))) {
    logDocumentDebug("Saving " + quotedPath(filePath) + " failed");
    DialogService::instance().warning(m_mainWindow, tr("Failed to save model"),
                                      tr("Failed to save model, make sure that you do not have the location open "
                                         "and that you have correct write access."),
                                      QMessageBox::Ok);
    return false;
  }
  logDocumentDebug("Saving " + quotedPath(filePath) + " complete");
  // Kept with forward slashes whatever the platform, so on Windows C:\work\house.vtm is stored as
  // C:/work/house.vtm.
  m_savePath = QDir::fromNativeSeparators(toQString(filePath));
  updateWindowFilePath();
  markAsUnmodified();
  return true;
}

QString VTDocument::exportStartFolder() const {
  // For /work/house.vtm this gives /work, so the export dialogs open beside the saved model.
  return m_savePath.isEmpty() ? m_mainWindow->lastPath() : QFileInfo(m_savePath).path();
}

void VTDocument::exportgbXML() {
  exportFile(gbXML);
}

void VTDocument::exportSDD() {
  exportFile(SDD);
}

void VTDocument::exportFile(fileType type) {
  // Any type but SDD is exported as gbXML; the two callers above pass just these two.
  const ModelFormat format = type == SDD ? ModelFormat::SDD : ModelFormat::gbXML;
  const QString title = tr("Export ") + QString::fromLatin1(modelFormatRow(format).name);
  const QString file =
    DialogService::instance().getSaveFileName(m_mainWindow, title, exportStartFolder(), tr("(*.xml)"));
  if (file.isEmpty()) {
    return;
  }
  tellExportResult(title, file, modelFormatRow(format).exportModel(m_model, toPath(file)));
}

// Separate from exportFile because that method offers only *.xml names; the steps are otherwise
// the same.
void VTDocument::exportIdf() {
  const QString title = tr("Export Idf");
  const QString file =
    DialogService::instance().getSaveFileName(m_mainWindow, title, exportStartFolder(), tr("(*.idf)"));
  if (file.isEmpty()) {
    return;
  }
  tellExportResult(title, file, modelFormatRow(ModelFormat::IDF).exportModel(m_model, toPath(file)));
}

}  // namespace vantora
