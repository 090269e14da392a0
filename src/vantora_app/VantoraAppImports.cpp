// Imports of IDF, gbXML, SDD and IFC files as a new document, through the
// translators of the model-format table. The old document is closed only
// once a model has come out of the file.

#include "VantoraApp.hpp"

#include "KeepRunningWithoutWindows.hpp"

#include <vantora_lib/document/ModelFormatTable.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>

#include <roriruveru/energyplus/EnergyPlusVersion.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QTimer>

#include <boost/assert.hpp>

namespace vantora {

namespace {

  // File contents reach rich-text boxes only escaped.
  QString escaped(const std::string& text) {
    return toQString(text).toHtmlEscaped();
  }

  // The name is read as Latin-1, so a name in the format table has to keep to that character set.
  // It ends up in captions and messages.
  QString formatName(ModelFormat format) {
    return QString::fromLatin1(modelFormatRow(format).name);
  }

}  // namespace

// Hands replaceDocument a function that makes the new document. The lambda holds the model by
// reference, so the caller's model has to live until this call returns. The empty string stands
// where openRecoveryCopy passes a model file: an import has none. Callers take false as the end of
// the import.
bool VantoraApp::installImportedModel(const model::Model& model) {
  return replaceDocument([&] {
    auto document = makeDocument(model, QString(), startTabIndexFromEnvironment(), 0);
    // Marked again once the document's own deferred start-up has run, which
    // would otherwise take the mark back.
    document->markAsModified();
    // The document is the timer's context object, so the call is dropped if the document is
    // destroyed before the event loop reaches it.
    QTimer::singleShot(0, document.get(), &VTDocument::markAsModified);
    return document;
  });
}

// Returns an empty string when the user cancels, which callers must test for. The folder is
// remembered at the choice itself, so it stays remembered even if the import then fails.
QString VantoraApp::chooseImportFile(const QString& caption, const QString& filter) {
  const QString fileName =
    DialogService::instance().getOpenFileName(mainWidget(), caption, lastPathOrHome(), filter);
  if (!fileName.isEmpty()) {
    rememberFolderOf(fileName);
  }
  return fileName;
}

void VantoraApp::tellNotImported(const QString& format, const QString& fileName, const TranslationReport& report) {
  const QString details = tr("Could not import %1 file at %2.").arg(format, fileName) + QStringLiteral("\n\n")
                          + translationReportText(report);
  DialogService::instance().plainTextBox(QMessageBox::NoIcon, nullptr, QString(),
                                         tr("Could not import %1 file.").arg(format), QMessageBox::Ok,
                                         QMessageBox::NoButton, details);
}

void VantoraApp::importSDD() {
  import(SDD);
}

void VantoraApp::importgbXML() {
  import(gbXML);
}

void VantoraApp::import(fileType type) {
  if (type != SDD && type != gbXML) {
    // With assertions compiled out this line does nothing, so the return below it is still needed
    // to keep other types away from the translators.
    BOOST_ASSERT(false);
    return;
  }
  // The choice between two is enough only because the check above lets nothing but SDD and gbXML
  // through.
  const ModelFormat format = type == SDD ? ModelFormat::SDD : ModelFormat::gbXML;
  const QString word = formatName(format);
  const QString fileName = chooseImportFile(tr("Import ") + word, tr("(*.xml)"));
  if (fileName.isEmpty()) {
    return;
  }

  const ImportResult result = modelFormatRow(format).importModel(toPath(fileName), mainWidget());
  if (!result.model) {
    tellNotImported(word, fileName, result.report);
    return;
  }
  // Needs a name: an unnamed object would be gone at the end of this statement. It lives to the
  // end of the function and so spans the change of documents and the box after it, since Qt by
  // default quits once the last window closes.
  const KeepRunningWithoutWindows keepRunning;
  if (!installImportedModel(*result.model)) {
    return;
  }
  // Shown only after the new document is in place. A report without text means there is nothing to
  // tell, and no box appears.
  const QString details = translationReportText(result.report);
  if (!details.isEmpty()) {
    DialogService::instance().plainTextBox(QMessageBox::NoIcon, nullptr, QString(),
                                           tr("Errors or warnings occurred on import of %1").arg(word),
                                           QMessageBox::Ok, QMessageBox::NoButton, details);
  }
}

// Puts the report together as plain text, which is what a message box expects as detailed text, so
// nothing is escaped here. A part without entries leaves out its heading too, and an empty report
// gives an empty string.
QString VantoraApp::idfImportDetails(const TranslationReport& report) {
  QString details;
  const auto section = [&details](const QString& heading, const std::vector<std::string>& messages) {
    if (messages.empty()) {
      return;
    }
    details += heading;
    for (const std::string& message : messages) {
      details += QStringLiteral(" * ") + toQString(message) + QLatin1Char('\n');
    }
    details += QStringLiteral("\n\n");
  };
  section(tr("=============== Errors ===============\n\n"), report.errors);
  section(tr("============== Warnings ==============\n\n"), report.warnings);
  if (!report.untranslated.empty()) {
    details += tr("==== The following idf objects were not imported ====\n\n");
    for (const UntranslatedObject& object : report.untranslated) {
      const QString type = toQString(object.type);
      details += QStringLiteral(" * ")
                 + (object.name ? type + tr(" named ") + toQString(*object.name) : tr("Unnamed ") + type)
                 + QLatin1Char('\n');
    }
  }
  if (!report.counts.empty()) {
    // The error and warning sections already end in a blank line, but the list of untranslated
    // objects ends in a single line break. One more is added only in that case, and none when the
    // counts come first.
    if (!details.isEmpty() && !details.endsWith(QStringLiteral("\n\n"))) {
      details += QLatin1Char('\n');
    }
    details += tr("=========== Objects by type ===========\n\n");
    for (const QString& line : idfCountLines(report)) {
      details += QStringLiteral(" * ") + line + QLatin1Char('\n');
    }
  }
  return details;
}

// Serves both the log and the details box, so the two agree. Counts of 12 read, 10 translated and
// 2 left out for Zone give "Zone: 12 read, 10 translated, 2 left out"; with none left out the last
// part is dropped.
QStringList VantoraApp::idfCountLines(const TranslationReport& report) {
  QStringList lines;
  for (const TypeCount& count : report.counts) {
    QString line = tr("%1: %2 read, %3 translated").arg(toQString(count.type)).arg(count.read).arg(count.translated);
    if (count.leftOut > 0) {
      line += tr(", %1 left out").arg(count.leftOut);
    }
    lines.push_back(line);
  }
  return lines;
}

// Builds rich text, so the version taken from the file is escaped before it goes in.
QString VantoraApp::idfVersionAdvice(const std::optional<VersionString>& fileVersion) {
  const VersionString engineVersion(energyplus::energyPlusVersion);
  const QString engine = toQString(engineVersion.str());
  QString advice;
  if (fileVersion) {
    // The quotation mark opened here is closed by the first character of whichever branch follows;
    // a new branch has to begin with it as well.
    advice = QStringLiteral("The IDF is at version '") + escaped(fileVersion->str());
    // A file at 8.9 with an engine at 9.4 lands here and is pointed to the updater; a file at 9.6
    // takes the next branch, which has no such advice.
    if (*fileVersion < engineVersion) {
      advice += tr("' while Vantora uses a <strong>newer</strong> EnergyPlus '") + engine
                + tr("'. Consider using the EnergyPlus Auxiliary program IDFVersionUpdater to update your IDF file.");
    } else if (*fileVersion > engineVersion) {
      advice += tr("' while Vantora uses an <strong>older</strong> EnergyPlus '") + engine + tr("'.");
    } else {
      advice += tr("' which is the <strong>same</strong> version of EnergyPlus that Vantora uses (") + engine
                + QStringLiteral(").");
    }
  } else {
    advice = tr("<strong>The IDF does not have a VersionObject</strong>. Check that it is of correct version (")
             + engine + tr(") and that all fields are valid against Energy+.idd. ");
  }
  // Leads over to the report that importIdf sets as the detailed text of the same box.
  return advice + tr("<br/><br/>The ValidityReport follows.");
}

void VantoraApp::importIdf() {
  QWidget* parent = mainWidget();
  const QString fileName = chooseImportFile(tr("Import Idf"), tr("(*.idf)"));
  if (fileName.isEmpty()) {
    return;
  }

  const ImportResult result = modelFormatRow(ModelFormat::IDF).importModel(toPath(fileName), parent);
  // Asked before the model: a file that fails validation gets the version advice and the report
  // instead of the general message, and nothing is installed even if a model came along.
  if (result.validityReport) {
    QMessageBox box(QMessageBox::Critical, tr(" IDF Import Failed"),
                    tr("<strong>File is not valid to draft strictness</strong>. Check that all fields are valid "
                       "against Energy+.idd."),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::RichText);
    box.setInformativeText(idfVersionAdvice(result.fileVersion));
    box.setDetailedText(toQString(*result.validityReport));
    DialogService::instance().exec(box);
    return;
  }
  if (!result.model) {
    // The file could not be read at all: the user hears why rather than nothing.
    tellNotImported(formatName(ModelFormat::IDF), fileName, result.report);
    return;
  }

  // The log keeps what came in after the box is closed.
  for (const QString& line : idfCountLines(result.report)) {
    logFree(Info, "vantora.VantoraApp", "IDF import of " + toString(fileName) + ": " + toString(line));
  }
  // Counts, errors and warnings are all logged before the document is replaced, so the entries
  // stand even when installImportedModel returns false.
  for (const std::string& error : result.report.errors) {
    logFree(Error, "vantora.VantoraApp", "IDF import of " + toString(fileName) + ": " + error);
  }
  for (const std::string& warning : result.report.warnings) {
    logFree(Warn, "vantora.VantoraApp", "IDF import of " + toString(fileName) + ": " + warning);
  }

  const KeepRunningWithoutWindows keepRunning;
  if (!installImportedModel(*result.model)) {
    return;
  }
  // This box gets no parent, unlike the one above: the widget fetched at the start may belong to
  // the document that has just been replaced.
  QMessageBox box(QMessageBox::Warning, tr("IDF Import"),
                  tr("<strong>Some portions of the IDF file were not imported.</strong>"), QMessageBox::Ok);
  box.setTextFormat(Qt::RichText);
  box.setInformativeText(
    tr("Only geometry, constructions, loads, thermal zones, and schedules are supported by the Vantora IDF import "
       "feature."));
  box.setDetailedText(idfImportDetails(result.report));
  DialogService::instance().exec(box);
}

void VantoraApp::importIFC() {
  QWidget* parent = mainWidget();
  // The importer asks its server and shows its own errors.
  const ImportResult result = modelFormatRow(ModelFormat::IFC).importModel(path(), parent);
  if (result.model) {
    const KeepRunningWithoutWindows keepRunning;
    // The result can be ignored because nothing follows that depends on the new document.
    installImportedModel(*result.model);
  }
}

}  // namespace vantora
