/*
 * Converts the library's search entries between JSON and value types. QMXSearchResult::fromJSON()
 * reads its own members, then hands each array to readArray(), which calls the fromJSON() of the
 * element type. A failure in a nested element travels up and empties the whole result, while an
 * unusable version bound or modification time is only left unset. The toJSON() methods write the
 * same keys back.
 */
#include <roriruveru/workflow/qmx/QMXSearchResult.hpp>

#include <roriruveru/core/Json.hpp>
#include <roriruveru/core/UUID.hpp>

namespace vantora {

namespace {

  // A missing, non-text or unparsable version all give the same empty result, so a bad bound does
  // not cost the caller the file. `object` must be a JSON object, which fromJSON() has tested
  // before.
  boost::optional<VersionString> readVersion(const Json::Value& object, const char* key) {
    if (!object[key].isString()) {
      return boost::none;
    }
    try {
      return VersionString(object[key].asString());
    } catch (const std::exception&) {
      return boost::none;
    }
  }

  // Reads each element of the array `key` with `read`; false for a wrong shape.
  template <typename T, typename Read>
  bool readArray(const Json::Value& object, const char* key, std::vector<T>& out, Read read) {
    // An absent array is fine and leaves `out` as it was; a member that is present but null or of
    // another type is an error.
    if (!object.isMember(key)) {
      return true;
    }
    if (!object[key].isArray()) {
      return false;
    }
    for (const auto& entry : object[key]) {
      auto item = read(entry);
      // Elements before the bad one are already in `out`, so the caller has to drop it on false,
      // as fromJSON() does with its whole result.
      if (!item) {
        return false;
      }
      out.push_back(*item);
    }
    return true;
  }

}  // namespace

boost::optional<QMXFile> QMXFile::fromJSON(const Json::Value& value) {
  QMXFile file;
  if (!value.isObject() || !readJsonText(value, "filename", file.m_fileName) || !readJsonText(value, "filetype", file.m_fileType)
      || !readJsonText(value, "usage_type", file.m_usageType) || !readJsonText(value, "checksum", file.m_checksum)
      || !readJsonText(value, "software_program", file.m_softwareProgram)
      || !readJsonText(value, "identifier", file.m_identifier)) {
    return boost::none;
  }
  file.m_minCompatibleVersion = readVersion(value, "min_compatible");
  file.m_maxCompatibleVersion = readVersion(value, "max_compatible");
  return file;
}

Json::Value QMXFile::toJSON() const {
  Json::Value value(Json::objectValue);
  value["filename"] = m_fileName;
  value["filetype"] = m_fileType;
  value["usage_type"] = m_usageType;
  value["checksum"] = m_checksum;
  value["software_program"] = m_softwareProgram;
  value["identifier"] = m_identifier;
  // An unset bound is left out instead of written as null or empty text, so reading the value back
  // leaves it unset again.
  if (m_minCompatibleVersion) {
    value["min_compatible"] = m_minCompatibleVersion->str();
  }
  if (m_maxCompatibleVersion) {
    value["max_compatible"] = m_maxCompatibleVersion->str();
  }
  return value;
}

boost::optional<QMXProvenance> QMXProvenance::fromJSON(const Json::Value& value) {
  QMXProvenance provenance;
  if (!value.isObject() || !readJsonText(value, "author", provenance.m_author)
      || !readJsonText(value, "comment", provenance.m_comment) || !readJsonText(value, "datetime", provenance.m_dateTime)) {
    return boost::none;
  }
  return provenance;
}

Json::Value QMXProvenance::toJSON() const {
  Json::Value value(Json::objectValue);
  value["author"] = m_author;
  value["comment"] = m_comment;
  value["datetime"] = m_dateTime;
  return value;
}

// The object test comes first because JsonCpp's member access needs an object; the later lines
// rely on it.
boost::optional<QMXSearchResult> QMXSearchResult::fromJSON(const Json::Value& value) {
  QMXSearchResult result;
  if (!value.isObject() || !readJsonText(value, "uid", result.m_uid) || !readJsonText(value, "version_id", result.m_versionId)
      || !readJsonText(value, "name", result.m_name) || !readJsonText(value, "description", result.m_description)
      || !readJsonText(value, "component_type", result.m_componentType)
      || !readJsonText(value, "fidelity_level", result.m_fidelityLevel)) {
    return boost::none;
  }
  // Both ids must parse as UUIDs, since RemoteQMX matches results to local measures by UUID and
  // not by text.
  if (toUUID(result.m_uid).isNull() || toUUID(result.m_versionId).isNull()) {
    return boost::none;
  }
  if (value["version_modified"].isString()) {
    result.m_versionModified = value["version_modified"].asString();
  }
  if (!readArray(value, "attributes", result.m_attributes, &Attribute::fromJSON)
      || !readArray(value, "files", result.m_files, &QMXFile::fromJSON)
      || !readArray(value, "provenances", result.m_provenances, &QMXProvenance::fromJSON)
      || !readArray(value, "tags", result.m_tags, [](const Json::Value& tag) {
           // The optional tells a refused tag from an empty one: "" is a set optional and is kept,
           // a number gives none and fails the array.
           return tag.isString() ? boost::optional<std::string>(tag.asString()) : boost::none;
         })) {
    return boost::none;
  }
  return result;
}

Json::Value QMXSearchResult::toJSON() const {
  Json::Value value(Json::objectValue);
  value["uid"] = m_uid;
  value["version_id"] = m_versionId;
  // Only this member is optional in the output; the four arrays are written even when they are
  // empty.
  if (m_versionModified) {
    value["version_modified"] = *m_versionModified;
  }
  value["name"] = m_name;
  value["description"] = m_description;
  value["component_type"] = m_componentType;
  value["fidelity_level"] = m_fidelityLevel;
  Json::Value attributes(Json::arrayValue);
  for (const auto& attribute : m_attributes) {
    attributes.append(attribute.toJSON());
  }
  value["attributes"] = attributes;
  Json::Value files(Json::arrayValue);
  for (const auto& file : m_files) {
    files.append(file.toJSON());
  }
  value["files"] = files;
  Json::Value provenances(Json::arrayValue);
  for (const auto& provenance : m_provenances) {
    provenances.append(provenance.toJSON());
  }
  value["provenances"] = provenances;
  Json::Value tags(Json::arrayValue);
  for (const auto& tag : m_tags) {
    tags.append(tag);
  }
  value["tags"] = tags;
  return value;
}

}  // namespace vantora
