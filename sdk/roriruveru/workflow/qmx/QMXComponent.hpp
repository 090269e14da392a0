#ifndef RORIRUVERU_UTILITIES_QMX_QMXCOMPONENT_HPP
#define RORIRUVERU_UTILITIES_QMX_QMXCOMPONENT_HPP

// A library component folder: its component.xml (identity, name, attributes
// such as "Vantora Type", tags, files) and its files, among them the "vtc"
// file that holds the model objects. A value type holding what was read.

#include <roriruveru/core/Path.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/workflow/qmx/Attribute.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <boost/optional.hpp>

#include <string>
#include <vector>

namespace vantora {

class QMXComponent
{
 public:
  // Reads `directory`/component.xml; error() says in one line why a folder
  // could not be read.
  explicit QMXComponent(const path& directory);

  // Empty when the folder holds no component with a uid and a version id.
  static boost::optional<QMXComponent> load(const path& directory);

  path directory() const { return m_directory; }
  const boost::optional<std::string>& error() const { return m_error; }

  const std::string& uid() const { return m_uid; }
  UUID uuid() const;
  const std::string& versionId() const { return m_versionId; }
  UUID versionUUID() const;
  const boost::optional<std::string>& versionModified() const { return m_versionModified; }
  const std::string& name() const { return m_name; }
  const std::string& description() const { return m_description; }
  const std::vector<Attribute>& attributes() const { return m_attributes; }
  const std::vector<std::string>& tags() const { return m_tags; }
  const std::vector<QMXFileReference>& files() const { return m_files; }
  // The paths, as text, of the files of that type (extension without the dot).
  std::vector<std::string> files(const std::string& fileType) const;

 private:
  void read();

  path m_directory;
  boost::optional<std::string> m_error;
  std::string m_uid;
  std::string m_versionId;
  boost::optional<std::string> m_versionModified;
  std::string m_name;
  std::string m_description;
  std::vector<Attribute> m_attributes;
  std::vector<std::string> m_tags;
  std::vector<QMXFileReference> m_files;
};

// Descending name order for sorted lists: by name ignoring case, then exactly,
// then by uid, so that equal names still sort the same way every time.
struct QMXComponentNameGreater
{
  bool operator()(const QMXComponent& a, const QMXComponent& b) const;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_QMX_QMXCOMPONENT_HPP
