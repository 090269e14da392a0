#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_COMPONENTFOLDER_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_COMPONENTFOLDER_HPP

// Writes the smallest library component folder that reads back: its
// component.xml with a uid, a version id and a name, and, when given, the
// object type it holds under the "Vantora Type" attribute.

#include <roriruveru/core/Path.hpp>
#include <roriruveru/workflow/qmx/QMXComponent.hpp>

#include <boost/filesystem/fstream.hpp>
#include <boost/filesystem/operations.hpp>

#include <string>

namespace vantora::test {

inline QMXComponent writeComponentFolder(const path& folder, const std::string& uid, const std::string& name,
                                         const std::string& vantoraType = std::string()) {
  boost::filesystem::create_directories(folder);
  boost::filesystem::ofstream xml(folder / "component.xml");
  xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<component>\n  <schema_version>1.0</schema_version>\n"
      << "  <name>" << name << "</name>\n  <uid>" << uid << "</uid>\n"
      << "  <version_id>6b1c9d1e-3a52-4c43-9d4f-2f6e0b7a1c55</version_id>\n"
      << "  <version_modified>2026-02-01T10:00:00Z</version_modified>\n";
  if (!vantoraType.empty()) {
    xml << "  <attributes>\n    <attribute><name>Vantora Type</name><datatype>String</datatype><value>" << vantoraType
        << "</value></attribute>\n  </attributes>\n";
  }
  xml << "</component>\n";
  xml.close();
  return QMXComponent(folder);
}

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_COMPONENTFOLDER_HPP
