#ifndef RORIRUVERU_UTILITIES_QMX_QMXMEASURE_HPP
#define RORIRUVERU_UTILITIES_QMX_QMXMEASURE_HPP

// A measure folder: its measure.xml (identity, texts, type, arguments,
// attributes, files) and the files it lists. A value type holding what was
// read; setters change only this copy until save() writes measure.xml.

#include <roriruveru/workflow/measure/MeasureEnums.hpp>
#include <roriruveru/workflow/measure/VTArgument.hpp>
#include <roriruveru/core/Path.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/core/VersionString.hpp>
#include <roriruveru/workflow/qmx/Attribute.hpp>

#include <pugixml.hpp>

#include <boost/optional.hpp>

#include <string>
#include <vector>

namespace vantora {

// One argument as the measure declares it. The default value is kept as the
// text the file holds and is checked against the type when read.
class QMXMeasureArgument
{
 public:
  QMXMeasureArgument(const std::string& name, const measure::VTArgumentType& type, bool required = true,
                     bool modelDependent = false);

  // Empty, with `error` set to a one-line reason, for an invalid element.
  static boost::optional<QMXMeasureArgument> fromXml(const pugi::xml_node& element, std::string& error);
  void appendXml(pugi::xml_node& parent) const;

  const std::string& name() const { return m_name; }
  // The name until a display name is set.
  std::string displayName() const;
  const boost::optional<std::string>& description() const { return m_description; }
  measure::VTArgumentType type() const { return m_type; }
  const boost::optional<std::string>& units() const { return m_units; }
  bool required() const { return m_required; }
  bool modelDependent() const { return m_modelDependent; }
  const boost::optional<std::string>& defaultValue() const { return m_defaultValue; }
  const std::vector<std::string>& choiceValues() const { return m_choiceValues; }
  const std::vector<std::string>& choiceDisplayNames() const { return m_choiceDisplayNames; }
  bool isRead() const { return m_isRead; }
  const std::string& extension() const { return m_extension; }

  void setDisplayName(const std::string& displayName);
  void setDescription(const std::string& description);
  void setUnits(const std::string& units);
  // False, and nothing changes, when the text does not fit the type.
  bool setDefaultValue(const std::string& value);
  // The two lists must have the same length.
  bool setChoices(const std::vector<std::string>& values, const std::vector<std::string>& displayNames);
  void setPathOptions(bool isRead, const std::string& extension);

  // The argument with its default, ready for an editor.
  measure::VTArgument toVTArgument() const;

  bool operator==(const QMXMeasureArgument& other) const = default;

 private:
  std::string m_name;
  std::string m_displayName;
  boost::optional<std::string> m_description;
  measure::VTArgumentType m_type;
  boost::optional<std::string> m_units;
  bool m_required;
  bool m_modelDependent;
  boost::optional<std::string> m_defaultValue;
  std::vector<std::string> m_choiceValues;
  std::vector<std::string> m_choiceDisplayNames;
  bool m_isRead = false;
  std::string m_extension = "*";
};

// One file of a measure or component folder, with what it is for and which
// versions of the software it works with.
class QMXFileReference
{
 public:
  // `fileName` is relative to `folder` and may name a subfolder ("tests/a_test.rb").
  QMXFileReference(const vantora::path& folder, const std::string& fileName, const std::string& usageType);

  static boost::optional<QMXFileReference> fromXml(const pugi::xml_node& element, const vantora::path& folder,
                                                   std::string& error);
  void appendXml(pugi::xml_node& parent) const;

  vantora::path path() const { return m_path; }
  const std::string& fileName() const { return m_fileName; }
  // The extension without its dot ("rb", "vtc").
  std::string fileType() const;
  // "script", "test", "resource" or "doc".
  const std::string& usageType() const { return m_usageType; }
  const std::string& softwareProgram() const { return m_softwareProgram; }
  const std::string& softwareProgramVersion() const { return m_softwareProgramVersion; }
  const boost::optional<VersionString>& minCompatibleVersion() const { return m_minCompatibleVersion; }
  const boost::optional<VersionString>& maxCompatibleVersion() const { return m_maxCompatibleVersion; }
  const std::string& checksum() const { return m_checksum; }

  void setSoftwareProgram(const std::string& program, const std::string& version);
  void setCompatibleVersions(const boost::optional<VersionString>& minimum,
                             const boost::optional<VersionString>& maximum);
  // Reads the file again; false when it cannot be read.
  bool updateChecksum();

 private:
  vantora::path m_path;
  std::string m_fileName;
  std::string m_usageType;
  std::string m_softwareProgram;
  std::string m_softwareProgramVersion;
  boost::optional<VersionString> m_minCompatibleVersion;
  boost::optional<VersionString> m_maxCompatibleVersion;
  std::string m_checksum;
};

class QMXMeasure
{
 public:
  // Reads `directory`/measure.xml. A folder it cannot read (missing, no or an
  // unreadable measure.xml, invalid contents) gives a measure whose error()
  // says why in one line.
  explicit QMXMeasure(const path& directory);

  // Creates a new measure in `directory`, which must not exist or be empty:
  // measure.xml and a script skeleton in `language`. The measure's name is
  // the underscore form of `className`, its display name `displayName`.
  // Throws vantora::Exception when the files cannot be written.
  QMXMeasure(const std::string& displayName, const std::string& className, const path& directory,
             const std::string& taxonomyTag, const MeasureType& measureType, const std::string& description,
             const std::string& modelerDescription, const MeasureLanguage& language);

  // Empty when the folder holds no measure with an identity (uid and version
  // id); a measure whose other contents are invalid comes with error() set.
  static boost::optional<QMXMeasure> load(const path& directory);
  // Every folder directly below `directory` that load() accepts, in name order.
  static std::vector<QMXMeasure> getMeasuresInDir(const path& directory);
  // Copies the folder to `newDirectory` (which must not exist) and loads the copy.
  boost::optional<QMXMeasure> clone(const path& newDirectory) const;

  path directory() const { return m_directory; }
  const boost::optional<std::string>& error() const { return m_error; }

  // The uid stays with every version of a measure; the version id changes
  // with each version. Both are 36-character UUID texts.
  const std::string& uid() const { return m_uid; }
  UUID uuid() const;
  const std::string& versionId() const { return m_versionId; }
  UUID versionUUID() const;
  const boost::optional<std::string>& versionModified() const { return m_versionModified; }

  const std::string& name() const { return m_name; }
  const std::string& displayName() const { return m_displayName; }
  const std::string& className() const { return m_className; }
  const std::string& description() const { return m_description; }
  const std::string& modelerDescription() const { return m_modelerDescription; }
  // First-level term, full stop, second-level term: "Envelope.Form".
  const std::string& taxonomyTag() const { return m_taxonomyTag; }
  // From <measure_type> and <language>, which every measure.xml must hold:
  // without either, or with a value neither takes, the measure has an error.
  MeasureType measureType() const { return m_measureType; }
  MeasureLanguage language() const { return m_language; }
  const std::vector<Attribute>& attributes() const { return m_attributes; }
  const std::vector<QMXMeasureArgument>& arguments() const { return m_arguments; }
  const std::vector<QMXFileReference>& files() const { return m_files; }
  // The values of the "Intended Software Tool" and "Intended Use Case" attributes.
  std::vector<std::string> intendedSoftwareTools() const;
  std::vector<std::string> intendedUseCases() const;

  // A new uid, for a copy that must not be taken for its source.
  void changeUID();
  // A new version id, stamped with the current time.
  void incrementVersionId();

  void setName(const std::string& name);
  void setDisplayName(const std::string& displayName);
  void setClassName(const std::string& className);
  void setDescription(const std::string& description);
  void setModelerDescription(const std::string& modelerDescription);
  void setTaxonomyTag(const std::string& taxonomyTag);
  void setMeasureType(const MeasureType& measureType);
  void setArguments(const std::vector<QMXMeasureArgument>& arguments);
  void addAttribute(const Attribute& attribute);
  // Removes every attribute of that name; false when there was none.
  bool removeAttribute(const std::string& name);

  // Writes measure.xml. Refused for a measure read with an error, so that an
  // unreadable file is never replaced by an empty one.
  bool save() const;

  // Rewrites the script for a new class name and measure type. Changing the
  // language is refused: a script is not translated.
  bool updateMeasureScript(const MeasureType& oldType, const MeasureType& newType,
                           const MeasureLanguage& oldLanguage, const MeasureLanguage& newLanguage,
                           const std::string& oldClassName, const std::string& newClassName,
                           const std::string& displayName, const std::string& description,
                           const std::string& modelerDescription);
  // Renames the class in the files of the folder "tests".
  bool updateMeasureTests(const std::string& oldClassName, const std::string& newClassName);
  // Brings the file list in line with the folder: new files are added, gone
  // ones dropped, checksums renewed. True when the list changed.
  bool checkForUpdatesFiles();

  // "Set Window-to-Wall ratio" gives "SetWindowToWallRatio".
  static std::string makeClassName(const std::string& name);
  static std::vector<std::string> suggestedFirstLevelTaxonomyTerms();
  static std::vector<std::string> suggestedSecondLevelTaxonomyTerms(const std::string& firstLevelTerm);
  static std::vector<std::string> suggestedIntendedSoftwareTools();
  static std::vector<std::string> suggestedIntendedUseCases();

 private:
  QMXMeasure() = default;
  void read();
  path scriptPath() const;

  path m_directory;
  boost::optional<std::string> m_error;
  std::string m_uid;
  std::string m_versionId;
  boost::optional<std::string> m_versionModified;
  std::string m_name;
  std::string m_displayName;
  std::string m_className;
  std::string m_description;
  std::string m_modelerDescription;
  std::string m_taxonomyTag;
  MeasureType m_measureType = MeasureType::ModelMeasure;
  MeasureLanguage m_language = MeasureLanguage::Ruby;
  std::vector<Attribute> m_attributes;
  std::vector<QMXMeasureArgument> m_arguments;
  std::vector<QMXFileReference> m_files;
};

// "SetWindowToWallRatio" gives "set_window_to_wall_ratio".
std::string toUnderscoreCase(const std::string& text);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_QMX_QMXMEASURE_HPP
