/*
 * Keeps a measure folder and its measure.xml in step. A measure is either read from an existing
 * folder or created in an empty one with a script skeleton, then changed in memory and written
 * back whole by save(). Arguments and file references convert themselves from and to XML elements,
 * and the first failure while reading ends up in m_error, which blocks save(). The setters touch
 * memory alone, whereas the script and test updates write straight to disk. After those,
 * checkForUpdatesFiles() has to refresh the checksums before save() records them.
 */
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <roriruveru/core/Checksum.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/Regex.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/core/VersionString.hpp>
#include <roriruveru/core/FileHelpers.hpp>
#include <roriruveru/workflow/qmx/QMXFolderXml.hpp>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fs = boost::filesystem;

namespace vantora {

namespace {

  // QMXFolderXml builds the same name from the kind "measure" when reading, so the two must agree
  // or read() would not find what save() wrote.
  constexpr const char* kMeasureXml = "measure.xml";
  constexpr const char* kSchemaVersion = "1.0";
  constexpr const char* kSoftwareProgram = "Vantora";
  constexpr const char* kIntendedSoftwareTool = "Intended Software Tool";
  constexpr const char* kIntendedUseCase = "Intended Use Case";

  // The measure taxonomy: first-level terms with their second-level terms.
  const std::vector<std::pair<std::string, std::vector<std::string>>>& taxonomy() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The suggestions come out in the order written here. "Distribution" stands under
    // two first-level terms, so a second-level term alone does not tell its parent.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> terms = {
      {"Envelope", {"Form", "Opaque", "Fenestration", "Construction Sets", "Daylighting", "Infiltration"}},
      {"Electric Lighting", {"Electric Lighting Controls", "Lighting Equipment"}},
      {"Equipment", {"Equipment Controls", "Electric Equipment", "Gas Equipment"}},
      {"People", {"Characteristics", "People Schedules"}},
      {"HVAC",
       {"HVAC Controls", "Heating", "Cooling", "Heat Rejection", "Energy Recovery", "Distribution", "Ventilation",
        "Whole System"}},
      {"Refrigeration", {"Refrigeration Controls", "Cases and Walkins", "Compressors", "Condensers", "Heat Reclaim"}},
      {"Service Water Heating", {"Water Use", "Water Heating", "Distribution"}},
      {"Onsite Power Generation", {"Photovoltaic"}},
      {"Whole Building", {"Whole Building Schedules", "Space Types"}},
      {"Economics", {"Life Cycle Cost Analysis"}},
      {"Reporting", {"QAQC", "Troubleshooting"}},
    };
    return terms;
  }

  boost::optional<bool> parseBool(const std::string& text) {
    if (istringEqual(text, "true")) {
      return true;
    }
    if (istringEqual(text, "false")) {
      return false;
    }
    return boost::none;
  }

  // None covers both empty text and text that VersionString refuses by throwing, so a bad version
  // in a file entry does not fail the measure.
  boost::optional<VersionString> parseVersion(const std::string& text) {
    if (text.empty()) {
      return boost::none;
    }
    try {
      return VersionString(text);
    } catch (const std::exception&) {
      return boost::none;
    }
  }

  // Measure files are compared by the same checksum as every other file; empty when unreadable.
  std::string fileChecksum(const fs::path& file) {
    try {
      return checksum(file);
    } catch (const std::exception&) {
      return {};
    }
  }

  // The first path component decides before the name does: "tests/measure.rb" is a test,
  // "measure.rb" a script and "lib/measure.rb" a resource, since the whole relative name is
  // compared with the script names. The name must not be empty, because begin() of an empty path
  // cannot be dereferenced.
  std::string usageTypeFor(const std::string& fileName) {
    const std::string top = fs::path(fileName).begin()->string();
    if (top == "tests") {
      return "test";
    }
    if (top == "docs") {
      return "doc";
    }
    if (fileName == "measure.rb" || fileName == "measure.py") {
      return "script";
    }
    return "resource";
  }

  // The element is appended even for empty text, so callers that want it left out test first.
  // Markup characters need no care here, as pugixml escapes them on saving.
  void appendText(pugi::xml_node& parent, const char* name, const std::string& text) {
    parent.append_child(name).text().set(text.c_str());
  }

  // Base class of a measure script of each type, as the runner names it.
  std::string baseClassFor(const MeasureType& type) {
    return "Vantora::Measure::" + type.valueName();
  }

  // In a single-quoted Ruby string only the quote and the backslash are special, so #{...} and
  // line breaks stay literal. For example, it's becomes 'it\'s'.
  std::string rubyQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
      if (c == '\'' || c == '\\') {
        quoted += '\\';
      }
      quoted += c;
    }
    return quoted + "'";
  }

  // A plain Python string literal cannot span lines, so a line break is written as the two
  // characters \n. Each input character is handled once, so the backslashes added here are not
  // escaped again.
  std::string pythonQuoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
      if (c == '"' || c == '\\') {
        quoted += '\\';
      }
      if (c == '\n') {
        quoted += "\\n";
        continue;
      }
      quoted += c;
    }
    return quoted + "\"";
  }

  // The class name goes into the script as it is and has to be a valid identifier already, whereas
  // the three texts pass through the quoting functions. Any language other than Python gets Ruby,
  // as in scriptPath() and the constructor; these choices must stay alike so that content and file
  // extension match.
  std::string scriptSkeleton(const MeasureLanguage& language, const MeasureType& type, const std::string& className,
                             const std::string& displayName, const std::string& description,
                             const std::string& modelerDescription) {
    std::ostringstream script;
    if (language == MeasureLanguage::Python) {
      script << "import vantora\n\n\n"
             << "class " << className << "(vantora.measure." << type.valueName() << "):\n"
             << "    def name(self):\n        return " << pythonQuoted(displayName) << "\n\n"
             << "    def description(self):\n        return " << pythonQuoted(description) << "\n\n"
             << "    def modeler_description(self):\n        return " << pythonQuoted(modelerDescription) << "\n\n"
             << "    def arguments(self, model=None):\n        return vantora.measure.VTArgumentVector()\n\n"
             << "    def run(self, *args):\n        return True\n\n\n"
             << className << "().registerWithApplication()\n";
    } else {
      script << "class " << className << " < " << baseClassFor(type) << "\n"
             << "  def name\n    " << rubyQuoted(displayName) << "\n  end\n\n"
             << "  def description\n    " << rubyQuoted(description) << "\n  end\n\n"
             << "  def modeler_description\n    " << rubyQuoted(modelerDescription) << "\n  end\n\n"
             << "  def arguments(*)\n    Vantora::Measure::VTArgumentVector.new\n  end\n\n"
             << "  def run(*)\n    true\n  end\n"
             << "end\n\n"
             << className << ".new.registerWithApplication\n";
    }
    return script.str();
  }

  // "A, B or C": the names an enumeration takes.
  template <typename Enum>
  std::string namesOf() {
    const auto& names = Enum::valueNameMap();
    std::string text;
    std::size_t i = 0;
    // With three names the separators are nothing, ", " and " or "; with two, the second is
    // already the last and gets " or ".
    for (const auto& [value, name] : names) {
      text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + name;
      ++i;
    }
    return text;
  }

  // The value of a required element that names one of an enumeration's
  // values. Nothing is guessed: a missing or unknown value fails the file
  // with the element and the values it takes.
  template <typename Enum>
  boost::optional<Enum> readChoice(const pugi::xml_node& root, const char* element, QMXFolderXml& xml) {
    const std::string text = root.child_value(element);
    const std::string takes = "; it takes " + namesOf<Enum>();
    if (text.empty()) {
      xml.fail(xml.where() + " has no <" + element + ">" + takes);
      return boost::none;
    }
    try {
      return Enum(text);
    } catch (const std::runtime_error&) {
      xml.fail(xml.where() + " has an unknown <" + element + "> '" + text + "'" + takes);
      return boost::none;
    }
  }

  // Replaces whole words: for "AddWindow", the text "AddWindow.new" changes but "AddWindowTest"
  // does not. from has to begin and end with a word character, or \b would demand a word character
  // next to it. An empty from would match at every word boundary, hence the early return.
  std::string replaceWord(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty() || from == to) {
      return text;
    }
    // Puts a backslash before each regex operator in from, $& being the matched character, so
    // "a.b" becomes "a\.b". Otherwise the dots in "vantora.measure." would match any character.
    static const Regex special(R"([.^$|()\[\]{}*+?\\])");
    const Regex word("\\b" + special.replace(from, R"(\$&)") + "\\b");
    // "$" would start a back-reference in the replacement.
    std::string replacement;
    for (char c : to) {
      replacement += c == '$' ? std::string("$$") : std::string(1, c);
    }
    return word.replace(text, replacement);
  }

}  // namespace

// ---- QMXMeasureArgument -------------------------------------------------------------------------

QMXMeasureArgument::QMXMeasureArgument(const std::string& name, const measure::VTArgumentType& type, bool required,
                                       bool modelDependent)
  : m_name(name), m_type(type), m_required(required), m_modelDependent(modelDependent) {}

// Yields a complete argument or none: the first problem sets error and ends the reading. The order
// matters, because setDefaultValue() tests the value against the type, choices and path options
// set before it.
boost::optional<QMXMeasureArgument> QMXMeasureArgument::fromXml(const pugi::xml_node& element, std::string& error) {
  const std::string name = element.child_value("name");
  if (name.empty()) {
    error = "an argument has no name";
    return boost::none;
  }
  boost::optional<measure::VTArgumentType> type;
  try {
    type = measure::VTArgumentType(std::string(element.child_value("type")));
  } catch (const std::runtime_error&) {
    error = "argument '" + name + "' has an unknown type '" + element.child_value("type") + "'";
    return boost::none;
  }
  bool required = true;
  bool modelDependent = false;
  // Pairs each key with the address of its variable. A missing element keeps the default above,
  // while one that is present but neither true nor false, even an empty one, fails the argument.
  for (auto [key, flag] : {std::pair<const char*, bool*>{"required", &required}, {"model_dependent", &modelDependent}}) {
    if (!element.child(key)) {
      continue;
    }
    auto value = parseBool(element.child_value(key));
    if (!value) {
      error = "argument '" + name + "' has an invalid <" + key + "> '" + element.child_value(key) + "'";
      return boost::none;
    }
    *flag = *value;
  }
  QMXMeasureArgument argument(name, *type, required, modelDependent);
  if (element.child("display_name")) {
    argument.setDisplayName(element.child_value("display_name"));
  }
  if (element.child("description")) {
    argument.setDescription(element.child_value("description"));
  }
  if (element.child("units")) {
    argument.setUnits(element.child_value("units"));
  }
  std::vector<std::string> values;
  std::vector<std::string> displayNames;
  // Both lists grow together, so setChoices() cannot refuse them for unequal length. A choice
  // without a display name shows its value.
  for (const auto& choice : element.child("choices").children("choice")) {
    values.emplace_back(choice.child_value("value"));
    displayNames.emplace_back(choice.child("display_name") ? choice.child_value("display_name")
                                                           : choice.child_value("value"));
  }
  argument.setChoices(values, displayNames);
  // Either element is enough to set both options: a missing is_read then counts as false and a
  // missing extension as "*".
  if (element.child("is_read") || element.child("extension")) {
    auto isRead = element.child("is_read") ? parseBool(element.child_value("is_read")) : boost::optional<bool>(false);
    if (!isRead) {
      error = "argument '" + name + "' has an invalid <is_read> '" + element.child_value("is_read") + "'";
      return boost::none;
    }
    argument.setPathOptions(*isRead, element.child("extension") ? element.child_value("extension") : "*");
  }
  if (element.child("default_value") && !argument.setDefaultValue(element.child_value("default_value"))) {
    error = "argument '" + name + "' has a default value '" + element.child_value("default_value")
            + "' that is no " + type->valueName();
    return boost::none;
  }
  return argument;
}

// Leaves out optional parts that are unset, so that they are still unset after fromXml() reads
// them back. This goes for an empty m_displayName too, for which displayName() would return the
// name.
void QMXMeasureArgument::appendXml(pugi::xml_node& parent) const {
  pugi::xml_node element = parent.append_child("argument");
  appendText(element, "name", m_name);
  if (!m_displayName.empty()) {
    appendText(element, "display_name", m_displayName);
  }
  if (m_description) {
    appendText(element, "description", *m_description);
  }
  appendText(element, "type", m_type.valueName());
  if (m_units) {
    appendText(element, "units", *m_units);
  }
  appendText(element, "required", m_required ? "true" : "false");
  appendText(element, "model_dependent", m_modelDependent ? "true" : "false");
  if (m_defaultValue) {
    appendText(element, "default_value", *m_defaultValue);
  }
  if (!m_choiceValues.empty()) {
    pugi::xml_node choices = element.append_child("choices");
    // setChoices() refuses lists of unequal length, so one index serves both.
    for (std::size_t i = 0; i < m_choiceValues.size(); ++i) {
      pugi::xml_node choice = choices.append_child("choice");
      appendText(choice, "value", m_choiceValues[i]);
      appendText(choice, "display_name", m_choiceDisplayNames[i]);
    }
  }
  if (m_type == measure::VTArgumentType::Path) {
    appendText(element, "is_read", m_isRead ? "true" : "false");
    appendText(element, "extension", m_extension);
  }
}

std::string QMXMeasureArgument::displayName() const {
  return m_displayName.empty() ? m_name : m_displayName;
}

void QMXMeasureArgument::setDisplayName(const std::string& displayName) {
  m_displayName = displayName;
}

void QMXMeasureArgument::setDescription(const std::string& description) {
  m_description = description;
}

void QMXMeasureArgument::setUnits(const std::string& units) {
  m_units = units;
}

// Tries the value on a fresh VTArgument built from the current fields and stores it only if that
// accepts it; a refused value leaves the old default in place. Set choices and path options first,
// since the trial is made with them.
bool QMXMeasureArgument::setDefaultValue(const std::string& value) {
  auto check = toVTArgument();
  if (!check.setDefaultValue(value)) {
    return false;
  }
  m_defaultValue = value;
  return true;
}

bool QMXMeasureArgument::setChoices(const std::vector<std::string>& values,
                                    const std::vector<std::string>& displayNames) {
  if (values.size() != displayNames.size()) {
    return false;
  }
  m_choiceValues = values;
  m_choiceDisplayNames = displayNames;
  return true;
}

void QMXMeasureArgument::setPathOptions(bool isRead, const std::string& extension) {
  m_isRead = isRead;
  m_extension = extension;
}

measure::VTArgument QMXMeasureArgument::toVTArgument() const {
  using measure::VTArgument;
  using measure::VTArgumentType;
  auto argument = [&]() {
    // A quantity is built as a double. makeSeparatorArgument() is not given m_required, and types
    // without a case become string arguments.
    switch (m_type.value()) {
      case VTArgumentType::Boolean:
        return VTArgument::makeBoolArgument(m_name, m_required, m_modelDependent);
      case VTArgumentType::Double:
      case VTArgumentType::Quantity:
        return VTArgument::makeDoubleArgument(m_name, m_required, m_modelDependent);
      case VTArgumentType::Integer:
        return VTArgument::makeIntegerArgument(m_name, m_required, m_modelDependent);
      case VTArgumentType::Choice:
        return VTArgument::makeChoiceArgument(m_name, m_choiceValues, m_choiceDisplayNames, m_required,
                                              m_modelDependent);
      case VTArgumentType::Path:
        return VTArgument::makePathArgument(m_name, m_isRead, m_extension, m_required, m_modelDependent);
      case VTArgumentType::Separator:
        return VTArgument::makeSeparatorArgument(m_name, m_modelDependent);
      default:
        return VTArgument::makeStringArgument(m_name, m_required, m_modelDependent);
    }
  }();
  if (!m_displayName.empty()) {
    argument.setDisplayName(m_displayName);
  }
  if (m_description) {
    argument.setDescription(*m_description);
  }
  if (m_units) {
    argument.setUnits(*m_units);
  }
  if (m_defaultValue) {
    argument.setDefaultValue(*m_defaultValue);
  }
  return argument;
}

// ---- QMXFileReference ---------------------------------------------------------------------------

QMXFileReference::QMXFileReference(const vantora::path& folder, const std::string& fileName,
                                   const std::string& usageType)
  : m_path(folder / fileName), m_fileName(fileName), m_usageType(usageType) {}

boost::optional<QMXFileReference> QMXFileReference::fromXml(const pugi::xml_node& element,
                                                            const vantora::path& folder, std::string& error) {
  const std::string fileName = element.child_value("filename");
  // m_path is built from this name; it is later read for the checksum and, for a script, written
  // to by updateMeasureScript(). An entry that leads elsewhere is therefore refused here.
  if (!staysInsideFolder(fileName)) {
    error = "the file name '" + fileName + "' leads outside the folder";
    return boost::none;
  }
  QMXFileReference file(folder, fileName, element.child_value("usage_type"));
  file.m_softwareProgram = element.child_value("software_program");
  file.m_softwareProgramVersion = element.child_value("software_program_version");
  // A missing or malformed version becomes none, and save() then leaves the element out.
  file.m_minCompatibleVersion = parseVersion(element.child_value("min_compatible"));
  file.m_maxCompatibleVersion = parseVersion(element.child_value("max_compatible"));
  file.m_checksum = element.child_value("checksum");
  return file;
}

void QMXFileReference::appendXml(pugi::xml_node& parent) const {
  pugi::xml_node element = parent.append_child("file");
  appendText(element, "filename", m_fileName);
  appendText(element, "usage_type", m_usageType);
  if (!m_softwareProgram.empty()) {
    appendText(element, "software_program", m_softwareProgram);
    appendText(element, "software_program_version", m_softwareProgramVersion);
  }
  if (m_minCompatibleVersion) {
    appendText(element, "min_compatible", m_minCompatibleVersion->str());
  }
  if (m_maxCompatibleVersion) {
    appendText(element, "max_compatible", m_maxCompatibleVersion->str());
  }
  appendText(element, "checksum", m_checksum);
}

// "resources/data.csv" gives "csv". Without an extension the string is empty, and substr(1) on it
// would throw, hence the test.
std::string QMXFileReference::fileType() const {
  std::string extension = m_path.extension().string();
  return extension.empty() ? extension : extension.substr(1);
}

void QMXFileReference::setSoftwareProgram(const std::string& program, const std::string& version) {
  m_softwareProgram = program;
  m_softwareProgramVersion = version;
}

void QMXFileReference::setCompatibleVersions(const boost::optional<VersionString>& minimum,
                                             const boost::optional<VersionString>& maximum) {
  m_minCompatibleVersion = minimum;
  m_maxCompatibleVersion = maximum;
}

// False means that no regular file is at the path; the stored checksum then stays as it was.
bool QMXFileReference::updateChecksum() {
  boost::system::error_code ec;
  if (!fs::is_regular_file(m_path, ec)) {
    return false;
  }
  m_checksum = fileChecksum(m_path);
  return true;
}

// ---- QMXMeasure ---------------------------------------------------------------------------------

QMXMeasure::QMXMeasure(const path& directory) : m_directory(directory) {
  read();
}

// Creates the folder, the script and measure.xml in this order and throws as soon as a step fails;
// what was written before that stays on disk. The name is derived from the class name: "AddWindow"
// gives "add_window".
QMXMeasure::QMXMeasure(const std::string& displayName, const std::string& className, const path& directory,
                       const std::string& taxonomyTag, const MeasureType& measureType, const std::string& description,
                       const std::string& modelerDescription, const MeasureLanguage& language)
  : m_directory(directory),
    m_uid(filetypes::newUid()),
    m_versionId(filetypes::newUid()),
    m_versionModified(filetypes::currentDateTime()),
    m_name(toUnderscoreCase(className)),
    m_displayName(displayName),
    m_className(className),
    m_description(description),
    m_modelerDescription(modelerDescription),
    m_taxonomyTag(taxonomyTag),
    m_measureType(measureType),
    m_language(language) {
  boost::system::error_code ec;
  if (fs::exists(directory, ec) && !fs::is_empty(directory, ec)) {
    throw Exception("Cannot create a measure in '" + toString(directory) + "': the folder is not empty");
  }
  // The error code is not looked at; the is_directory() test below decides, so an empty folder
  // that already exists passes too.
  fs::create_directories(directory, ec);
  if (!fs::is_directory(directory, ec)) {
    throw Exception("Cannot create the measure folder '" + toString(directory) + "'");
  }
  const std::string scriptName = language == MeasureLanguage::Python ? "measure.py" : "measure.rb";
  if (!writeFileAtomically(directory / scriptName,
                                      scriptSkeleton(language, measureType, className, displayName, description,
                                                     modelerDescription))) {
    throw Exception("Cannot write the measure script in '" + toString(directory) + "'");
  }
  // The script has to be on disk by now, since updateChecksum() reads it. The version from
  // sdkVersion() becomes the lowest compatible one, with no upper end.
  QMXFileReference script(directory, scriptName, "script");
  script.setSoftwareProgram(kSoftwareProgram, sdkVersion().str());
  script.setCompatibleVersions(sdkVersion(), boost::none);
  script.updateChecksum();
  m_files.push_back(script);
  if (!save()) {
    throw Exception("Cannot write measure.xml in '" + toString(directory) + "'");
  }
}

// Goes on after a failure to fill as many fields as it can, and takes over the error at the end.
// xml has to outlive root, which points into its document. pugixml returns "" for a missing
// element, so absent and empty text are treated alike in most fields.
void QMXMeasure::read() {
  QMXFolderXml xml(m_directory, "measure");
  const pugi::xml_node root = xml.root();
  if (root) {
    m_uid = root.child_value("uid");
    m_versionId = root.child_value("version_id");
    if (toUUID(m_uid).isNull()) {
      xml.fail(xml.where() + " has no valid <uid>");
    }
    if (toUUID(m_versionId).isNull()) {
      xml.fail(xml.where() + " has no valid <version_id>");
    }
    // Tested with child() so that a missing element leaves the optional unset instead of holding
    // an empty date.
    if (root.child("version_modified")) {
      m_versionModified = root.child_value("version_modified");
    }
    m_name = root.child_value("name");
    m_displayName = root.child_value("display_name");
    m_className = root.child_value("class_name");
    m_description = root.child_value("description");
    m_modelerDescription = root.child_value("modeler_description");
    m_taxonomyTag = root.child_value("taxonomy_tag");
    if (m_name.empty()) {
      xml.fail(xml.where() + " has no <name>");
    }
    if (m_className.empty()) {
      xml.fail(xml.where() + " has no <class_name>");
    }
    // When readChoice() returns none it has already recorded the failure, and the member keeps its
    // initial value.
    if (auto type = readChoice<MeasureType>(root, "measure_type", xml)) {
      m_measureType = *type;
    }
    if (auto language = readChoice<MeasureLanguage>(root, "language", xml)) {
      m_language = *language;
    }
    std::set<std::string> argumentNames;
    for (const auto& element : root.child("arguments").children("argument")) {
      std::string reason;
      if (auto argument = QMXMeasureArgument::fromXml(element, reason)) {
        // second is false when the name was seen before. The repeated argument is still added, but
        // the recorded error keeps save() from writing the list back.
        if (!argumentNames.insert(argument->name()).second) {
          xml.fail(xml.where() + " declares the argument '" + argument->name() + "' twice");
        }
        m_arguments.push_back(*argument);
      } else {
        xml.fail(xml.where() + ": " + reason);
      }
    }
    xml.readAttributes(m_attributes);
    xml.readFiles(m_files);
  }
  m_error = xml.error();
}

// Returns none when an id is missing or invalid, which covers a folder without a readable
// measure.xml. A measure with another fault, such as an argument declared twice, is returned with
// m_error set, so a result alone does not mean that the file was in order.
boost::optional<QMXMeasure> QMXMeasure::load(const path& directory) {
  QMXMeasure measure(directory);
  if (toUUID(measure.m_uid).isNull() || toUUID(measure.m_versionId).isNull()) {
    return boost::none;
  }
  return measure;
}

std::vector<QMXMeasure> QMXMeasure::getMeasuresInDir(const path& directory) {
  std::vector<fs::path> folders;
  boost::system::error_code ec;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    // An entry whose status cannot be read is skipped, not thrown about.
    boost::system::error_code statusError;
    if (fs::is_directory(it->status(statusError))) {
      folders.push_back(it->path());
    }
  }
  // Directory iteration has no fixed order; sorting makes the result the same from run to run.
  std::sort(folders.begin(), folders.end());
  std::vector<QMXMeasure> measures;
  for (const auto& folder : folders) {
    if (auto measure = load(folder)) {
      measures.push_back(*measure);
    }
  }
  return measures;
}

// The copy is made from disk, so changes not yet saved are missing from it. Its ids are not
// renewed here; for a measure of its own, call changeUID() and save() on the result.
boost::optional<QMXMeasure> QMXMeasure::clone(const path& newDirectory) const {
  if (!copyFolder(m_directory, newDirectory)) {
    return boost::none;
  }
  return load(newDirectory);
}

UUID QMXMeasure::uuid() const {
  return toUUID(m_uid);
}

UUID QMXMeasure::versionUUID() const {
  return toUUID(m_versionId);
}

// Several attributes may carry this name, and each adds an entry in stored order. The type is
// tested before the value is taken as a string, so attributes of other types are passed over.
std::vector<std::string> QMXMeasure::intendedSoftwareTools() const {
  std::vector<std::string> tools;
  for (const auto& attribute : m_attributes) {
    if (attribute.name() == kIntendedSoftwareTool && attribute.valueType() == AttributeValueType::String) {
      tools.push_back(attribute.valueAsString());
    }
  }
  return tools;
}

std::vector<std::string> QMXMeasure::intendedUseCases() const {
  std::vector<std::string> useCases;
  for (const auto& attribute : m_attributes) {
    if (attribute.name() == kIntendedUseCase && attribute.valueType() == AttributeValueType::String) {
      useCases.push_back(attribute.valueAsString());
    }
  }
  return useCases;
}

void QMXMeasure::changeUID() {
  m_uid = filetypes::newUid();
}

// A version is a fresh id with the time of the change, not a counter. The setters do not call
// this, so the caller has to do it before save().
void QMXMeasure::incrementVersionId() {
  m_versionId = filetypes::newUid();
  m_versionModified = filetypes::currentDateTime();
}

void QMXMeasure::setName(const std::string& name) {
  m_name = name;
}

void QMXMeasure::setDisplayName(const std::string& displayName) {
  m_displayName = displayName;
}

// Changes the recorded name alone. Script and tests hold the old one until updateMeasureScript()
// and updateMeasureTests() are called with both names.
void QMXMeasure::setClassName(const std::string& className) {
  m_className = className;
}

void QMXMeasure::setDescription(const std::string& description) {
  m_description = description;
}

void QMXMeasure::setModelerDescription(const std::string& modelerDescription) {
  m_modelerDescription = modelerDescription;
}

void QMXMeasure::setTaxonomyTag(const std::string& taxonomyTag) {
  m_taxonomyTag = taxonomyTag;
}

// As with the class name, the base class in the script changes only through updateMeasureScript().
void QMXMeasure::setMeasureType(const MeasureType& measureType) {
  m_measureType = measureType;
}

// Names have to be unique, since read() reports a repeated one as an error.
void QMXMeasure::setArguments(const std::vector<QMXMeasureArgument>& arguments) {
  m_arguments = arguments;
}

// Adds beside attributes of the same name instead of replacing them, which is how a measure gets
// several intended tools or use cases.
void QMXMeasure::addAttribute(const Attribute& attribute) {
  m_attributes.push_back(attribute);
}

// Removes every attribute of that name; the sizes differ if at least one went.
bool QMXMeasure::removeAttribute(const std::string& name) {
  const auto before = m_attributes.size();
  std::erase_if(m_attributes, [&](const Attribute& attribute) { return attribute.name() == name; });
  return m_attributes.size() != before;
}

// Builds the document anew from the fields, so anything in the old file that read() does not keep
// is gone afterwards. File entries are written with the checksums they hold at that moment.
bool QMXMeasure::save() const {
  boost::system::error_code ec;
  // A measure read with an error may hold only part of its file, and writing it back would lose
  // the rest.
  if (m_error || !fs::is_directory(m_directory, ec)) {
    return false;
  }
  pugi::xml_document doc;
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = doc.append_child("measure");
  appendText(root, "schema_version", kSchemaVersion);
  appendText(root, "name", m_name);
  appendText(root, "uid", m_uid);
  appendText(root, "version_id", m_versionId);
  if (m_versionModified) {
    appendText(root, "version_modified", *m_versionModified);
  }
  appendText(root, "class_name", m_className);
  appendText(root, "display_name", m_displayName);
  appendText(root, "description", m_description);
  appendText(root, "modeler_description", m_modelerDescription);
  appendText(root, "measure_type", m_measureType.valueName());
  appendText(root, "language", m_language.valueName());
  appendText(root, "taxonomy_tag", m_taxonomyTag);
  pugi::xml_node arguments = root.append_child("arguments");
  for (const auto& argument : m_arguments) {
    argument.appendXml(arguments);
  }
  pugi::xml_node attributes = root.append_child("attributes");
  for (const auto& attribute : m_attributes) {
    attribute.appendXml(attributes);
  }
  pugi::xml_node files = root.append_child("files");
  for (const auto& file : m_files) {
    file.appendXml(files);
  }
  std::ostringstream text;
  doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  return writeFileAtomically(m_directory / kMeasureXml, text.str());
}

// The first entry with the usage "script" wins, so a script under another name is found. Without
// one, the default name for the language is returned, whether or not that file exists.
path QMXMeasure::scriptPath() const {
  for (const auto& file : m_files) {
    if (file.usageType() == "script") {
      return file.path();
    }
  }
  return m_directory / (m_language == MeasureLanguage::Python ? "measure.py" : "measure.rb");
}

// Changes the script on disk but no field of the measure. A change of language returns false,
// since replacing words cannot translate a script. Display name and descriptions go into a fresh
// skeleton; in an existing script they are left as they are.
bool QMXMeasure::updateMeasureScript(const MeasureType& oldType, const MeasureType& newType,
                                     const MeasureLanguage& oldLanguage, const MeasureLanguage& newLanguage,
                                     const std::string& oldClassName, const std::string& newClassName,
                                     const std::string& displayName, const std::string& description,
                                     const std::string& modelerDescription) {
  if (oldLanguage != newLanguage) {
    return false;
  }
  const path script = scriptPath();
  auto text = filetypes::readFile(script);
  if (!text) {
    // A measure without a script gets a fresh skeleton.
    return writeFileAtomically(
      script, scriptSkeleton(newLanguage, newType, newClassName, displayName, description, modelerDescription));
  }
  std::string updated = replaceWord(*text, oldClassName, newClassName);
  if (newLanguage == MeasureLanguage::Python) {
    // With the prefix, a type name standing alone elsewhere in the script is left as it is. The
    // prefix has to equal what scriptSkeleton() writes before the type.
    updated = replaceWord(updated, "vantora.measure." + oldType.valueName(), "vantora.measure." + newType.valueName());
  } else {
    updated = replaceWord(updated, baseClassFor(oldType), baseClassFor(newType));
  }
  return writeFileAtomically(script, updated);
}

// Without a tests folder there is nothing to rename, which counts as success. A file that cannot
// be read or written does not stop the others but makes the result false, as does a walk that
// breaks off.
bool QMXMeasure::updateMeasureTests(const std::string& oldClassName, const std::string& newClassName) {
  const path tests = m_directory / "tests";
  boost::system::error_code ec;
  if (!fs::is_directory(tests, ec)) {
    return true;
  }
  bool ok = true;
  for (fs::recursive_directory_iterator it(tests, ec), end; !ec && it != end; it.increment(ec)) {
    // symlink_status() does not follow links, so a linked file, whose target may lie outside the
    // folder, is not rewritten.
    if (!fs::is_regular_file(it->symlink_status())) {
      continue;
    }
    auto text = filetypes::readFile(it->path());
    if (!text) {
      ok = false;
      continue;
    }
    const std::string updated = replaceWord(*text, oldClassName, newClassName);
    if (updated != *text && !writeFileAtomically(it->path(), updated)) {
      ok = false;
    }
  }
  return ok && !ec;
}

// Compares m_files with the folder: entries whose file is gone are dropped, the others get a new
// checksum and unlisted files are appended. True means that the list was altered. Saving and a new
// version id are left to the caller.
bool QMXMeasure::checkForUpdatesFiles() {
  std::map<std::string, QMXFileReference> onDisk;
  boost::system::error_code ec;
  for (fs::recursive_directory_iterator it(m_directory, ec), end; !ec && it != end; it.increment(ec)) {
    if (!fs::is_regular_file(it->symlink_status())) {
      continue;
    }
    // generic_string() gives forward slashes on every platform, so the names match those in a
    // measure.xml written on another one.
    const std::string fileName = it->path().lexically_relative(m_directory).generic_string();
    // measure.xml cannot list its own checksum, since writing it would change the file. rfind()
    // from position 0 can match only there, so it tests for the prefix ".~".
    if (fileName == kMeasureXml || it->path().filename().string().rfind(".~", 0) == 0) {
      continue;
    }
    onDisk.emplace(fileName, QMXFileReference(m_directory, fileName, usageTypeFor(fileName)));
  }
  std::vector<QMXFileReference> updated;
  bool changed = false;
  // Works on a copy of each entry, so usage type and versions survive and the checksum alone is
  // renewed. Erasing the match leaves in onDisk just the files without an entry; a second entry of
  // the same name then finds nothing and is dropped.
  for (auto file : m_files) {
    auto it = onDisk.find(file.fileName());
    if (it == onDisk.end()) {
      changed = true;
      continue;
    }
    const std::string before = file.checksum();
    file.updateChecksum();
    changed = changed || file.checksum() != before;
    updated.push_back(file);
    onDisk.erase(it);
  }
  // The map hands over the new files sorted by name, so their order does not depend on the file
  // system.
  for (auto& [name, file] : onDisk) {
    file.updateChecksum();
    if (file.usageType() == "script") {
      file.setSoftwareProgram(kSoftwareProgram, sdkVersion().str());
    }
    updated.push_back(file);
    changed = true;
  }
  m_files = updated;
  return changed;
}

// Drops each character that is no letter or digit and puts the next one in upper case: "add 2nd
// window" gives "Add2ndWindow". An identifier cannot begin with a digit or be empty, so "3 zones"
// gives "Measure3Zones" and "" gives "Measure".
std::string QMXMeasure::makeClassName(const std::string& name) {
  std::string className;
  bool startWord = true;
  // unsigned char, because std::isalnum() and its kin have undefined behaviour for negative
  // values.
  for (unsigned char c : name) {
    if (std::isalnum(c)) {
      className += startWord ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
      startWord = false;
    } else {
      startWord = true;
    }
  }
  if (className.empty() || std::isdigit(static_cast<unsigned char>(className.front()))) {
    className.insert(0, "Measure");
  }
  return className;
}

std::vector<std::string> QMXMeasure::suggestedFirstLevelTaxonomyTerms() {
  std::vector<std::string> terms;
  for (const auto& [first, second] : taxonomy()) {
    terms.push_back(first);
  }
  return terms;
}

// A term that is not in the taxonomy gives an empty list, not an error.
std::vector<std::string> QMXMeasure::suggestedSecondLevelTaxonomyTerms(const std::string& firstLevelTerm) {
  for (const auto& [first, second] : taxonomy()) {
    if (istringEqual(first, firstLevelTerm)) {
      return second;
    }
  }
  return {};
}

std::vector<std::string> QMXMeasure::suggestedIntendedSoftwareTools() {
  return {"Apply Measure Now", "Vantora Application", "Parametric Analysis Tool", "Analysis Spreadsheet"};
}

std::vector<std::string> QMXMeasure::suggestedIntendedUseCases() {
  return {"Model Articulation",    "Calibration",     "Sensitivity Analysis", "New Construction EE",
          "Retrofit EE",           "Automatic Report Generation"};
}

// Puts an underscore before a capital that starts a word, which is one after a lower-case letter
// or digit, or the last of a run of capitals when a lower-case letter follows. "HVACSystem" gives
// "hvac_system", because the S stands between C and y; "Set2Points" gives "set2_points".
std::string toUnderscoreCase(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isupper(c)) {
      const bool afterLower = i > 0 && std::islower(static_cast<unsigned char>(text[i - 1]));
      const bool beforeLower = i > 0 && i + 1 < text.size() && std::isupper(static_cast<unsigned char>(text[i - 1]))
                               && std::islower(static_cast<unsigned char>(text[i + 1]));
      const bool afterDigit = i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1]));
      if ((afterLower || beforeLower || afterDigit) && !result.empty() && result.back() != '_') {
        result += '_';
      }
      result += static_cast<char>(std::tolower(c));
    } else if (std::isalnum(c)) {
      result += static_cast<char>(c);
    } else if (!result.empty() && result.back() != '_') {
      // A run of other characters gives a single underscore, and none at the start: "My - Measure"
      // becomes "my_measure".
      result += '_';
    }
  }
  // Text that ends in other characters, such as "Window!", has left an underscore at the end,
  // which goes here.
  while (!result.empty() && result.back() == '_') {
    result.pop_back();
  }
  return result;
}

}  // namespace vantora
