#ifndef VANTORA_LIB_DOCUMENT_MODELFORMATTABLE_HPP
#define VANTORA_LIB_DOCUMENT_MODELFORMATTABLE_HPP

// The one place where the File menu's import and export commands find the
// translator of each foreign format. Every format imports; IFC has no export.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/core/VersionString.hpp>

#include <boost/optional.hpp>

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace vantora {

enum class ModelFormat
{
  IDF,
  gbXML,
  SDD,
  IFC
};

// An input object that no model object was made from: its type's name and
// its own name, when it has one.
struct UntranslatedObject
{
  std::string type;
  std::optional<std::string> name;
};

// How the objects of one input type fared in an import.
struct TypeCount
{
  std::string type;
  int read = 0;
  int translated = 0;
  int leftOut = 0;
};

// What a translator could not carry over, for the user.
struct TranslationReport
{
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::vector<UntranslatedObject> untranslated;
  // An IDF import's objects by type, in type-name order: read from the file,
  // made into model objects, left out (why is among the messages and the
  // objects not translated).
  std::vector<TypeCount> counts;
  // False when an export could not write its file (the reason is among the errors).
  bool written = true;
};

struct ImportResult
{
  // Empty when nothing could be translated.
  boost::optional<model::Model> model;
  TranslationReport report;
  // Set, with no model, when the file was read but is too faulty to
  // translate: the checker's report as text, and the version the file names.
  std::optional<std::string> validityReport;
  std::optional<VersionString> fileVersion;
};

// Reads `file` (an IFC import asks its server instead, with `parent` for its dialog).
using ImportFunction = std::function<ImportResult(const path& file, QWidget* parent)>;
// Writes `model` to `file`.
using ExportFunction = std::function<TranslationReport(const model::Model& model, const path& file)>;

struct ModelFormatRow
{
  ModelFormat format;
  // The format's name in texts: "IDF", "gbXML", "SDD", "IFC".
  const char* name;
  ImportFunction importModel;
  ExportFunction exportModel;
};

const ModelFormatRow& modelFormatRow(ModelFormat format);

// `import`, whose every exception ends as a result without a model whose
// errors give the reason: a file that breaks a translator is one that could
// not be imported. The file imports of the table are made this way.
ImportFunction reportingFailures(ImportFunction import);

// The report's errors, then its warnings, each followed by a blank line.
QString translationReportText(const TranslationReport& report);

}  // namespace vantora

#endif  // VANTORA_LIB_DOCUMENT_MODELFORMATTABLE_HPP
