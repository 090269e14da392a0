/*
 * Loads a component folder by parsing its component.xml into ids, texts, attributes, tags and file
 * references. The constructor runs read, which notes the first problem in m_error and keeps what
 * it could read. The ids are held as text and parsed on each call of uuid and versionUUID, so an
 * unusable id shows up as a null UUID.
 */
#include <roriruveru/utilities/qmx/QMXComponent.hpp>

#include <roriruveru/utilities/filetypes/FileHelpers.hpp>

#include <boost/filesystem.hpp>

namespace fs = boost::filesystem;

namespace vantora {

QMXComponent::QMXComponent(const path& directory) : m_directory(directory) {
  read();
}

void QMXComponent::read() {
  const std::string folder = toString(m_directory);
  auto fail = [&](const std::string& reason) {
    // The first reason stays; later calls do not replace it.
    if (!m_error) {
      m_error = reason;
    }
  };
  boost::system::error_code ec;
  if (!fs::is_directory(m_directory, ec)) {
    fail("Cannot find the component folder '" + folder + "'");
    return;
  }
  auto text = filetypes::readFile(m_directory / "component.xml");
  if (!text) {
    fail("Cannot find component.xml in '" + folder + "'");
    return;
  }
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
  if (!parsed) {
    fail("Cannot read component.xml in '" + folder + "': " + parsed.description());
    return;
  }
  const pugi::xml_node root = doc.child("component");
  if (!root) {
    fail("component.xml in '" + folder + "' holds no <component> element");
    return;
  }
  m_uid = root.child_value("uid");
  m_versionId = root.child_value("version_id");
  // Does not return here, so the name, attributes and files are still read beside the error.
  if (uuid().isNull() || versionUUID().isNull()) {
    fail("component.xml in '" + folder + "' has no valid <uid> and <version_id>");
  }
  if (root.child("version_modified")) {
    m_versionModified = root.child_value("version_modified");
  }
  m_name = root.child_value("name");
  m_description = root.child_value("description");
  for (const auto& element : root.child("attributes").children("attribute")) {
    if (auto attribute = Attribute::fromXml(element)) {
      m_attributes.push_back(*attribute);
    } else {
      // A bad attribute is noted and left out of the list, and reading goes on with the next one;
      // files below are treated the same way.
      fail("component.xml in '" + folder + "' has an invalid attribute '" + element.child_value("name") + "'");
    }
  }
  for (const auto& element : root.child("tags").children("tag")) {
    m_tags.emplace_back(element.child_value());
  }
  for (const auto& element : root.child("files").children("file")) {
    std::string reason;
    if (auto file = QMXFileReference::fromXml(element, m_directory, reason)) {
      m_files.push_back(*file);
    } else {
      fail("component.xml in '" + folder + "': " + reason);
    }
  }
}

boost::optional<QMXComponent> QMXComponent::load(const path& directory) {
  QMXComponent component(directory);
  // Only the two ids decide. A component with a bad attribute is still returned and carries its
  // error, while an unreadable folder or XML leaves the ids unset and gives none.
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
    // The type must match exactly, letter case included; paths keep their order in the XML.
    if (file.fileType() == fileType) {
      paths.push_back(toString(file.path()));
    }
  }
  return paths;
}

}  // namespace vantora
