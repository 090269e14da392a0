// Unsaved changes that outlive a failure: the copy kept when an exception
// ends the event loop, and the offer to recover it at the next start.

#include "VantoraApp.hpp"

#include "RecoveryCopies.hpp"

#include <vantora_lib/document/VTDocument.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>
#include <shared_gui_components/widgets/WaitDialog.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include <exception>
#include <string>
#include <utility>

namespace vantora {

namespace {

  const char* const kChannel = "Vantora";

  enum class RecoveryAnswer
  {
    Recover,
    Discard,
    // The box was closed some other way: the copy stays for the next start.
    Keep
  };

  RecoveryAnswer askToRecover(const RecoveryCopy& copy) {
    const QString title = QCoreApplication::translate("vantora::VantoraApp", "Recover Unsaved Changes");
    const QString text =
      copy.originalFile.isEmpty()
        ? QCoreApplication::translate("vantora::VantoraApp",
                                      "The program ended unexpectedly while a model that was never saved had "
                                      "unsaved changes.")
        : QCoreApplication::translate("vantora::VantoraApp",
                                      "The program ended unexpectedly while %1 had unsaved changes.")
            .arg(QDir::toNativeSeparators(copy.originalFile));
    QMessageBox box(QMessageBox::Question, title, text);
    // File names show as written.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(
      QCoreApplication::translate("vantora::VantoraApp",
                                  "A copy of the changes was kept on %1. Recover opens it as a modified model, which "
                                  "reaches your file only when you save it; Discard deletes the copy.")
        .arg(QLocale().toString(copy.writtenAt.toLocalTime(), QLocale::ShortFormat)));
    QPushButton* recover =
      box.addButton(QCoreApplication::translate("vantora::VantoraApp", "Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QMessageBox::Discard);
    box.setDefaultButton(recover);
    DialogService::instance().exec(box);
    if (box.clickedButton() == recover) {
      return RecoveryAnswer::Recover;
    }
    return box.clickedButton() == discard ? RecoveryAnswer::Discard : RecoveryAnswer::Keep;
  }

}  // namespace

void VantoraApp::keepRecoveryCopies() {
  const std::shared_ptr<VTDocument> document = m_vtDocument;
  if (!document || !document->modified()) {
    return;
  }
  // Whatever failed may have left the model half changed: a copy is still
  // better than none, and a copy that cannot be written must not stop the box.
  try {
    RecoveryCopies().keep(document->model(), toPath(document->modelTempDir()), document->savePath());
  } catch (const std::exception& e) {
    logFree(Error, kChannel, std::string("Could not keep a recovery copy: ") + e.what());
  } catch (...) {
    logFree(Error, kChannel, "Could not keep a recovery copy");
  }
}

void VantoraApp::quitOnSignal(int signalNumber) {
  if (std::exchange(m_quittingOnSignal, true)) {
    return;
  }
  logFree(Warn, kChannel,
          "Ended by signal " + std::to_string(signalNumber) + ": keeping the unsaved changes and quitting");
  keepRecoveryCopies();
  QCoreApplication::exit(128 + signalNumber);
}

void VantoraApp::removeAbandonedModelFolders() {
  for (const path& folder : model::removeAbandonedModelTempDirs()) {
    logFree(Info, kChannel, "Removed the model folder " + toString(folder) + " that an ended program left behind");
  }
}

bool VantoraApp::offerRecoveryCopies() {
  for (const RecoveryCopy& copy : RecoveryCopies().copies()) {
    switch (askToRecover(copy)) {
      case RecoveryAnswer::Recover:
        if (openRecoveryCopy(copy)) {
          // Everything of it is in the document's own temporary folder now.
          RecoveryCopies::discard(copy);
          return true;
        }
        break;
      case RecoveryAnswer::Discard:
        RecoveryCopies::discard(copy);
        break;
      case RecoveryAnswer::Keep:
        break;
    }
  }
  return false;
}

bool VantoraApp::openRecoveryCopy(const RecoveryCopy& copy) {
  vtversion::VersionTranslator translator;
  translator.setAllowNewerVersions(false);
  const auto model = translator.loadModel(toPath(copy.modelFile));
  if (!model) {
    logFree(Warn, kChannel, "Could not open the recovery copy at " + toString(copy.modelFile));
    DialogService::instance().plainTextBox(
      QMessageBox::Warning, nullptr, tr("Recover Unsaved Changes"),
      tr("The copy of the unsaved changes could not be opened. It stays in %1.")
        .arg(QDir::toNativeSeparators(copy.folder)),
      QMessageBox::Ok);
    return false;
  }
  if (QCoreApplication::arguments().size() > 1) {
    logFree(Info, kChannel, "The recovered model opens in place of the model of the command line");
  }

  disconnectVTDocumentSignals();
  // Made on the copy, so that its companion folder comes along; then it
  // names the user's file, which only the user's save writes.
  const auto document = makeDocument(*model, copy.modelFile, startTabIndexFromEnvironment(), 0);
  installDocument(document);
  document->setSavePath(copy.originalFile);
  // After the document's own first marks.
  QTimer::singleShot(0, document.get(), &VTDocument::markAsModified);
  waitDialog()->hide();
  // What the load put right in the copy is reported as on any open, under
  // the name of the user's file.
  reportVersionTranslation(translator, true, copy.originalFile.isEmpty() ? copy.modelFile : copy.originalFile,
                           toPath(document->modelTempDir()));
  return true;
}

}  // namespace vantora
