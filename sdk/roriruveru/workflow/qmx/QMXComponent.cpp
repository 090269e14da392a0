/*
 * Reads a component folder's XML into plain members once, at construction, and offers a sort order
 * for the results. read() gathers problems in a QMXFolderXml and keeps its error, so a constructed
 * object can be partly filled. load() is the stricter way in, giving nothing when either id is no
 * UUID.
 */
#include <roriruveru/workflow/qmx/QMXComponent.hpp>

#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/workflow/qmx/QMXFolderXml.hpp>

#include <boost/filesystem.hpp>

namespace fs = boost::filesystem;

namespace vantora {

QMXComponent::QMXComponent(const path& directory) : m_directory(directory) {
  read();
}

void QMXComponent::read() {
  QMXFolderXml xml(m_directory, "component");
  const pugi::xml_node root = xml.root();
  if (root) {
    m_uid = root.child_value("uid");
    m_versionId = root.child_value("version_id");
    if (uuid().isNull() || versionUUID().isNull()) {
      // Reading goes on after this failure, so the name and the other members are still filled.
      xml.fail(xml.where() + " has no valid <uid> and <version_id>");
    }
    // An absent element leaves the optional empty, while one present without text gives "".
    if (root.child("version_modified")) {
      m_versionModified = root.child_value("version_modified");
    }
    m_name = root.child_value("name");
    m_description = root.child_value("description");
    xml.readAttributes(m_attributes);
    for (const auto& element : root.child("tags").children("tag")) {
      m_tags.emplace_back(element.child_value());
    }
    xml.readFiles(m_files);
  }
  // Taken last, so that it also covers failures noted while reading attributes and files.
  m_error = xml.error();
}

boost::optional<QMXComponent> QMXComponent::load(const path& directory) {
  QMXComponent component(directory);
  if (component.uuid().isNull() || component.versionUUID().isNull()) {
    return boost::none;
  }
  return component;
}

UUID QMXComponent::uuid() const {
  return toUUID(m_uid);
}

UUID QMXComponent::versionUUID() const {
  return toUUID(m_versionId);
}

std::vector<std::string> QMXComponent::files(const std::string& fileType) const {
  std::vector<std::string> paths;
  for (const auto& file : m_files) {
    if (file.fileType() == fileType) {
      paths.push_back(toString(file.path()));
    }
  }
  return paths;
}

// Returns true when a belongs before b: "b" precedes "A", and "pump" precedes "Pump" by the exact
// comparison.
bool QMXComponentNameGreater::operator()(const QMXComponent& a, const QMXComponent& b) const {
  if (istringLess(b.name(), a.name())) {
    return true;
  }
  if (istringLess(a.name(), b.name())) {
    return false;
  }
  if (a.name() != b.name()) {
    return b.name() < a.name();
  }
  return b.uid() < a.uid();
}

}  // namespace vantora
