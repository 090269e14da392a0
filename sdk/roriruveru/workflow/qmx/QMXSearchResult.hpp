/*
 * Holds search entries as plain copies: a QMXSearchResult owns its attributes, files, provenances
 * and tags. Values are filled by the static fromJSON() functions, which return nothing for
 * unusable input, and are then read through const accessors. There are no setters, so a value
 * changes only by assigning a whole new one.
 */
#ifndef RORIRUVERU_UTILITIES_QMX_QMXSEARCHRESULT_HPP
#define RORIRUVERU_UTILITIES_QMX_QMXSEARCHRESULT_HPP

// What the online library says about one component or measure: identity,
// texts, attributes, files, sources and tags. Value types read from the
// library's JSON replies.

#include <roriruveru/core/VersionString.hpp>
#include <roriruveru/workflow/qmx/Attribute.hpp>

#include <json/value.h>

#include <boost/optional.hpp>

#include <string>
#include <vector>

namespace vantora {

// One element of a result's "files" array; it describes a file and does not hold its content.
class QMXFile
{
 public:
  // Empty for a value that is no object or whose texts cannot be read; a bad version bound alone
  // does not empty it.
  static boost::optional<QMXFile> fromJSON(const Json::Value& value);
  Json::Value toJSON() const;

  const std::string& fileName() const { return m_fileName; }
  const std::string& fileType() const { return m_fileType; }
  const std::string& usageType() const { return m_usageType; }
  const std::string& checksum() const { return m_checksum; }
  const std::string& softwareProgram() const { return m_softwareProgram; }
  // The software version the file was written for.
  const std::string& identifier() const { return m_identifier; }
  const boost::optional<VersionString>& minCompatibleVersion() const { return m_minCompatibleVersion; }
  const boost::optional<VersionString>& maxCompatibleVersion() const { return m_maxCompatibleVersion; }

 private:
  std::string m_fileName;
  std::string m_fileType;
  std::string m_usageType;
  std::string m_checksum;
  std::string m_softwareProgram;
  std::string m_identifier;
  // Unset when the reply has no such bound, and also when its text is no valid version, so unset
  // does not prove that the library sent none.
  boost::optional<VersionString> m_minCompatibleVersion;
  boost::optional<VersionString> m_maxCompatibleVersion;
};

// One element of a result's "provenances" array, with the date kept as the text received and not
// parsed.
class QMXProvenance
{
 public:
  static boost::optional<QMXProvenance> fromJSON(const Json::Value& value);
  Json::Value toJSON() const;

  const std::string& author() const { return m_author; }
  const std::string& comment() const { return m_comment; }
  const std::string& dateTime() const { return m_dateTime; }

 private:
  std::string m_author;
  std::string m_comment;
  std::string m_dateTime;
};

class QMXSearchResult
{
 public:
  // Empty for a value without uid and version id or with members of the wrong type.
  static boost::optional<QMXSearchResult> fromJSON(const Json::Value& value);
  Json::Value toJSON() const;

  // In a value from fromJSON() this and versionId() parse as non-null UUIDs; a default-constructed
  // value has empty texts.
  const std::string& uid() const { return m_uid; }
  const std::string& versionId() const { return m_versionId; }
  // Unset when the member is missing or not a text; that does not make the result invalid.
  const boost::optional<std::string>& versionModified() const { return m_versionModified; }
  const std::string& name() const { return m_name; }
  const std::string& description() const { return m_description; }
  // "component" or "measure".
  const std::string& componentType() const { return m_componentType; }
  const std::string& fidelityLevel() const { return m_fidelityLevel; }
  const std::vector<Attribute>& attributes() const { return m_attributes; }
  const std::vector<QMXFile>& files() const { return m_files; }
  const std::vector<QMXProvenance>& provenances() const { return m_provenances; }
  const std::vector<std::string>& tags() const { return m_tags; }

 private:
  std::string m_uid;
  std::string m_versionId;
  boost::optional<std::string> m_versionModified;
  std::string m_name;
  std::string m_description;
  std::string m_componentType;
  std::string m_fidelityLevel;
  std::vector<Attribute> m_attributes;
  std::vector<QMXFile> m_files;
  std::vector<QMXProvenance> m_provenances;
  std::vector<std::string> m_tags;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_QMX_QMXSEARCHRESULT_HPP
