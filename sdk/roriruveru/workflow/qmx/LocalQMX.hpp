#ifndef RORIRUVERU_UTILITIES_QMX_LOCALQMX_HPP
#define RORIRUVERU_UTILITIES_QMX_LOCALQMX_HPP

// The local copy of the online component and measure library: a cache folder
// holding measures/<uid>/<version id>/ and components/<uid>/<version id>/.
// On first use it is seeded with the library that ships with the SDK; seeding
// adds what is missing and never overwrites what is there. Every call reads
// the folder afresh; installing and removing may come from any thread.

#include <roriruveru/core/Path.hpp>
#include <roriruveru/workflow/qmx/QMXComponent.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <boost/optional.hpp>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace vantora {

// The measure every new model reports with; it ships with the library.
inline constexpr const char* standardReportsMeasureUID = "4d74e616-ce3d-41c1-88a9-1f791a2f4783";
// The title of the report that measure writes, by which the Results tab picks it.
inline constexpr const char* standardReportsTitle = "Vantora Results";

class LocalQMX
{
 public:
  // The cache named by VANTORA_LOCAL_LIBRARY, else defaultLibraryDir().
  static LocalQMX& instance();

  // A cache in `libraryDir` seeded from `shippedLibraryDir` (may be empty).
  LocalQMX(const path& libraryDir, const path& shippedLibraryDir);
  LocalQMX(const LocalQMX&) = delete;
  LocalQMX& operator=(const LocalQMX&) = delete;

  // $XDG_DATA_HOME/Vantora/LocalLibrary, else ~/.local/share/Vantora/LocalLibrary.
  static path defaultLibraryDir();
  // The library that ships with the SDK: VANTORA_SHIPPED_LIBRARY when set,
  // else share/vantora/library beside the running program's bin folder.
  static path shippedLibraryDir();

  path libraryDir() const { return m_libraryDir; }

  std::vector<QMXMeasure> measures() const;
  std::vector<QMXComponent> components() const;
  // An empty version id asks for any version; the most recently modified wins.
  boost::optional<QMXMeasure> getMeasure(const std::string& uid, const std::string& versionId) const;
  boost::optional<QMXComponent> getComponent(const std::string& uid, const std::string& versionId) const;
  // The components whose attributes match every (name, value) term: names
  // ignoring case, text values exactly.
  std::vector<QMXComponent> componentAttributeSearch(
    const std::vector<std::pair<std::string, std::string>>& searchTerms) const;

  // Grows after every install and removal made through this object, so that
  // a reader may keep what it read until then. Changes that other programs
  // make to the folder do not count.
  std::uint64_t revision() const { return m_revision.load(); }

  // Deletes the item's folder; refused for a folder outside this library.
  bool removeMeasure(const QMXMeasure& measure);
  bool removeComponent(const QMXComponent& component);

  // Moves a downloaded measure or component folder into its place, replacing
  // the same version. Empty, with the folder left where it is, when it holds
  // no valid item.
  boost::optional<QMXMeasure> installMeasure(const path& folder);
  boost::optional<QMXComponent> installComponent(const path& folder);

 private:
  void seed(const path& shippedLibraryDir);
  bool removeItem(const path& kindDir, const path& itemDir);
  boost::optional<path> install(const path& folder, const path& kindDir, const std::string& uid,
                                const std::string& versionId);

  path m_libraryDir;
  std::mutex m_mutex;
  std::atomic<std::uint64_t> m_revision{0};
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_QMX_LOCALQMX_HPP
