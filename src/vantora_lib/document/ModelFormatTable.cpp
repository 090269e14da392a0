/*
 * Imports and exports models in four formats through one table, where each row pairs a format with
 * its label, import function and export function. modelFormatRow() picks the row, and the caller
 * runs the function it holds. Imports return a model with a report of what the translator said,
 * and exports return the report alone. The file imports are wrapped by reportingFailures(), which
 * turns an exception into an ordinary error in the report.
 */
#include "ModelFormatTable.hpp"

#include <bimserver/ProjectImporter.hpp>

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/exchange/gbxml/ForwardTranslator.hpp>
#include <roriruveru/exchange/gbxml/ReverseTranslator.hpp>
#include <roriruveru/exchange/sdd/ForwardTranslator.hpp>
#include <roriruveru/exchange/sdd/ReverseTranslator.hpp>
#include <roriruveru/core/AtomicFile.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idd/IddObject.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/ValidityReport.hpp>
#include <roriruveru/model/idf/Workspace.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

namespace vantora {

namespace {

  std::vector<std::string> texts(const std::vector<LogMessage>& messages) {
    std::vector<std::string> result;
    result.reserve(messages.size());
    for (const LogMessage& message : messages) {
      result.push_back(message.logMessage());
    }
    return result;
  }

  template <typename Translator>
  TranslationReport reportOf(const Translator& translator, bool written) {
    TranslationReport report;
    report.errors = texts(translator.errors());
    report.warnings = texts(translator.warnings());
    report.written = written;
    return report;
  }

  // Written atomically, so that a failed write leaves an older export whole.
  TranslationReport exportIdf(const model::Model& model, const path& file) {
    energyplus::ForwardTranslator translator;
    const Workspace workspace = translator.translateModel(model);
    std::string error;
    // The translator knows nothing of this write, so its failure is added to the report by hand
    // below. The other two exporters write the file themselves.
    const bool written = writeFileAtomically(file, workspace.idfText(), &error);
    TranslationReport report = reportOf(translator, written);
    if (!written) {
      report.errors.push_back("Cannot write " + toString(file) + ": " + error);
    }
    return report;
  }

  TranslationReport exportGbXml(const model::Model& model, const path& file) {
    gbxml::ForwardTranslator translator;
    const bool written = translator.modelToGbXML(model, file);
    return reportOf(translator, written);
  }

  TranslationReport exportSdd(const model::Model& model, const path& file) {
    sdd::ForwardTranslator translator;
    const bool written = translator.modelToSDD(model, file);
    return reportOf(translator, written);
  }

  // Objects read, translated and left out, by input type.
  std::vector<TypeCount> countsByType(const IdfFile& file, const std::vector<IdfObject>& untranslated) {
    std::map<std::string, TypeCount> counts;
    // The entry is created the first time a type is met, so the loops below need no check. The map
    // also leaves the result sorted by type name.
    const auto entry = [&counts](const std::string& type) -> TypeCount& {
      TypeCount& count = counts[type];
      count.type = type;
      return count;
    };
    // The Version object only tells how the others are read.
    for (const IdfObject& object : file.objects()) {
      if (object.iddObjectType() != IddObjectType::Version) {
        ++entry(object.iddObject().name()).read;
      }
    }
    for (const IdfFile::LeftOutObject& object : file.leftOutObjects()) {
      // An object the reader left out counts as read too, otherwise the subtraction below would
      // charge it to the objects that were kept.
      TypeCount& count = entry(object.type);
      ++count.read;
      ++count.leftOut;
    }
    for (const IdfObject& object : untranslated) {
      ++entry(object.iddObject().name()).leftOut;
    }
    std::vector<TypeCount> result;
    for (auto& [type, count] : counts) {
      // With 5 read and 2 left out, 3 were translated. The floor covers a type that is only in the
      // untranslated list, such as a Version object, which is not counted as read: 0 - 1 gives 0.
      count.translated = std::max(0, count.read - count.leftOut);
      result.push_back(count);
    }
    return result;
  }

  void erase(std::vector<std::string>& from, const std::vector<std::string>& messages) {
    for (const std::string& message : messages) {
      // One entry goes for each message, so repeats are matched one for one. Taking {a} from {a,
      // b, a} leaves {b, a}.
      if (const auto it = std::find(from.begin(), from.end(), message); it != from.end()) {
        from.erase(it);
      }
    }
  }

  // An engine input is checked at Draft before anything is translated; the
  // reasons a file could not be read at all are what the reader logged.
  ImportResult importIdf(const path& file, QWidget* /*parent*/) {
    ImportResult result;
    // The sink has to exist before the load, as it collects only what is logged while it is there.
    StringStreamLogSink readerLog;
    readerLog.setLogLevel(Warn);
    readerLog.setChannelRegex(R"(vantora\.IdfFile)");
    const auto idfFile = IdfFile::load(file, IddFileType::EnergyPlus);
    std::vector<std::string> faults;
    for (const LogMessage& message : readerLog.logMessages()) {
      faults.push_back(message.logMessage());
    }
    if (!idfFile) {
      result.report.errors = faults;
      return result;
    }
    // The reader skips objects its dictionary refuses rather than keeping them
    // invalid; such an object makes the file fail at Draft, with the reader's
    // line as the reason. A type the dictionary does not hold, or an object
    // of an older release whose fields are not known, is only left out.
    const std::vector<std::string>& unknownTypes = idfFile->unknownTypeMessages();
    // After these three calls, faults holds only the lines that must make the file fail.
    erase(faults, unknownTypes);
    erase(faults, idfFile->releaseRefusals());
    erase(faults, idfFile->releaseWarnings());
    const bool valid = idfFile->isValid(StrictnessLevel::Draft);
    // A file that passes the Draft check is still refused while a fault remains. The result then
    // has a validity report and the file's version but no model, and its error list stays empty.
    if (!valid || !faults.empty()) {
      std::ostringstream report;
      for (const std::string& fault : faults) {
        report << fault << '\n';
      }
      if (!valid) {
        report << idfFile->validityReport(StrictnessLevel::Draft);
      }
      result.validityReport = report.str();
      result.fileVersion = IdfFile::loadVersionOnly(file);
      return result;
    }
    const Workspace workspace(*idfFile, StrictnessLevel::Minimal);
    energyplus::ReverseTranslator translator;
    result.model = translator.translateWorkspace(workspace, *idfFile);
    result.report = reportOf(translator, true);
    const auto& refusals = idfFile->releaseRefusals();
    // Refusals go ahead of the translator's errors. Warnings run in the order release, translator,
    // left out by the reader.
    result.report.errors.insert(result.report.errors.begin(), refusals.begin(), refusals.end());
    const auto& releaseWarnings = idfFile->releaseWarnings();
    result.report.warnings.insert(result.report.warnings.begin(), releaseWarnings.begin(), releaseWarnings.end());
    const auto leftOut = energyplus::leftOutByTheReader(*idfFile);
    result.report.warnings.insert(result.report.warnings.end(), leftOut.begin(), leftOut.end());
    const std::vector<IdfObject> untranslated = translator.untranslatedIdfObjects();
    for (const IdfObject& object : untranslated) {
      std::optional<std::string> name = object.name(false);
      // An empty name is treated as no name, so readers of the report have one case to test.
      if (name && name->empty()) {
        name.reset();
      }
      result.report.untranslated.push_back({object.iddObject().name(), name});
    }
    result.report.counts = countsByType(*idfFile, untranslated);
    return result;
  }

  template <typename Translator>
  ImportResult importWith(Translator translator, const path& file) {
    ImportResult result;
    // The same translator must serve both calls, since its messages come from this load. On
    // failure the model stays unset and the report says why. The written flag is true either way,
    // so it does not tell whether an import worked.
    if (auto model = translator.loadModel(file)) {
      result.model = std::move(*model);
    }
    result.report = reportOf(translator, true);
    return result;
  }

  ImportResult importGbXml(const path& file, QWidget* /*parent*/) {
    return importWith(gbxml::ReverseTranslator(), file);
  }

  ImportResult importSdd(const path& file, QWidget* /*parent*/) {
    return importWith(sdd::ReverseTranslator(false), file);
  }

  // The importer asks its server for the model and shows its own errors;
  // there is no file.
  ImportResult importIfc(const path& /*file*/, QWidget* parent) {
    ImportResult result;
    bimserver::ProjectImporter importer(parent);
    result.model = importer.run();
    importer.close();
    return result;
  }

  const std::array<ModelFormatRow, 4>& rows() {
    // Row order is part of the contract: modelFormatRow() uses the enum value as the index, so
    // value 0 must be the IDF row and value 3 the IFC row. The IFC row has an empty export
    // function, which callers must test for before calling.
    static const std::array<ModelFormatRow, 4> table = {{
      {ModelFormat::IDF, "IDF", reportingFailures(importIdf), exportIdf},
      {ModelFormat::gbXML, "gbXML", reportingFailures(importGbXml), exportGbXml},
      {ModelFormat::SDD, "SDD", reportingFailures(importSdd), exportSdd},
      {ModelFormat::IFC, "IFC", importIfc, {}},
    }};
    return table;
  }

}  // namespace

ImportFunction reportingFailures(ImportFunction import) {
  // The wrapped function is moved into the closure, which the table keeps for the whole run.
  return [import = std::move(import)](const path& file, QWidget* parent) {
    std::string reason;
    try {
      return import(file, parent);
    } catch (const std::exception& e) {
      reason = e.what();
    } catch (...) {
      reason = "an unknown error";
    }
    // This is reached only after an exception, because a normal import returns from inside the
    // try. The result carries the bare reason, while the log line also names the file.
    logFree(Error, "vantora.ModelFormatTable", "Could not import " + toString(file) + ": " + reason);
    ImportResult result;
    result.report.errors.push_back(reason);
    return result;
  };
}

QString translationReportText(const TranslationReport& report) {
  QString text;
  // Errors come before warnings, each followed by a blank line. One error "a" and one warning "b"
  // give "a\n\nb\n\n", and an empty report gives an empty text.
  for (const auto* messages : {&report.errors, &report.warnings}) {
    for (const std::string& message : *messages) {
      text += QString::fromStdString(message) + QStringLiteral("\n\n");
    }
  }
  return text;
}

const ModelFormatRow& modelFormatRow(ModelFormat format) {
  // at() checks the index, so a format value without a row throws std::out_of_range instead of
  // reading past the table.
  return rows().at(static_cast<std::size_t>(format));
}

}  // namespace vantora
