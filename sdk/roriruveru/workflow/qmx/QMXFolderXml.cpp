/*
 * Finds, loads and parses the description file in the constructor, which stops at the first
 * failing step and leaves the root empty. The two read methods then walk that root; on an empty
 * one pugixml yields no children, so their loops do nothing. Each step reports through fail().
 */
#include <roriruveru/workflow/qmx/QMXFolderXml.hpp>

#include <roriruveru/core/FileHelpers.hpp>

#include <boost/filesystem.hpp>

namespace fs = boost::filesystem;

namespace vantora {

QMXFolderXml::QMXFolderXml(const path& directory, const std::string& kind) : m_directory(directory), m_kind(kind) {
  const std::string folder = toString(m_directory);
  const std::string fileName = m_kind + ".xml";
  // With an error code, Boost.Filesystem answers false for an unreadable status instead of
  // throwing.
  boost::system::error_code ec;
  if (!fs::is_directory(m_directory, ec)) {
    fail("Cannot find the " + m_kind + " folder '" + folder + "'");
    return;
  }
  const path xmlPath = m_directory / fileName;
  if (!fs::is_regular_file(xmlPath, ec)) {
    fail("Cannot find " + fileName + " in '" + folder + "'");
    return;
  }
  auto text = filetypes::readFile(xmlPath);
  if (!text) {
    fail("Cannot read " + fileName + " in '" + folder + "'");
    return;
  }
  // load_buffer() parses a copy of its own, so text may be freed when the constructor ends.
  const pugi::xml_parse_result parsed = m_document.load_buffer(text->data(), text->size());
  if (!parsed) {
    fail("Cannot read " + fileName + " in '" + folder + "': " + parsed.description() + " at offset "
         + std::to_string(parsed.offset));
    return;
  }
  // A handle into m_document, valid only while this object lives.
  m_root = m_document.child(m_kind.c_str());
  if (!m_root) {
    fail(where() + " holds no <" + m_kind + "> element");
  }
}

void QMXFolderXml::fail(const std::string& reason) {
  if (!m_error) {
    m_error = reason;
  }
}

std::string QMXFolderXml::where() const {
  return m_kind + ".xml in '" + toString(m_directory) + "'";
}

void QMXFolderXml::readAttributes(std::vector<Attribute>& attributes) {
  // A bad element is reported and skipped; those after it are still read.
  for (const auto& element : m_root.child("attributes").children("attribute")) {
    if (auto attribute = Attribute::fromXml(element)) {
      attributes.push_back(*attribute);
    } else {
      fail(where() + " has an invalid attribute '" + element.child_value("name") + "'");
    }
  }
}

void QMXFolderXml::readFiles(std::vector<QMXFileReference>& files) {
  for (const auto& element : m_root.child("files").children("file")) {
    std::string reason;
    if (auto file = QMXFileReference::fromXml(element, m_directory, reason)) {
      files.push_back(*file);
    } else {
      fail(where() + ": " + reason);
    }
  }
}

}  // namespace vantora
