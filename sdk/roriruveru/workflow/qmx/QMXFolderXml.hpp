#ifndef RORIRUVERU_UTILITIES_QMX_QMXFOLDERXML_HPP
#define RORIRUVERU_UTILITIES_QMX_QMXFOLDERXML_HPP

// Reads the description file of a library folder ("measure.xml" with a
// <measure> root, "component.xml" with a <component> root) and the parts the
// two kinds share. Every failure becomes one line naming the file and folder;
// the first one is kept.

#include <roriruveru/core/Path.hpp>
#include <roriruveru/workflow/qmx/Attribute.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <boost/optional.hpp>
#include <pugixml.hpp>

#include <string>
#include <vector>

namespace vantora {

class QMXFolderXml
{
 public:
  // `kind` is "measure" or "component".
  QMXFolderXml(const path& directory, const std::string& kind);

  // The root element; empty when the file could not be read.
  pugi::xml_node root() const { return m_root; }
  const boost::optional<std::string>& error() const { return m_error; }

  // Keeps `reason` unless an earlier failure was recorded.
  void fail(const std::string& reason);
  // "<kind>.xml in '<folder>'", the start of every message about the file.
  std::string where() const;

  void readAttributes(std::vector<Attribute>& attributes);
  void readFiles(std::vector<QMXFileReference>& files);

 private:
  path m_directory;
  std::string m_kind;
  pugi::xml_document m_document;
  pugi::xml_node m_root;
  boost::optional<std::string> m_error;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_QMX_QMXFOLDERXML_HPP
