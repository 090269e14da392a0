/*
 * Keeps a folder tree of measures and components on disk and answers lookups by walking it.
 * Construction runs seed(), which copies in the shipped version folders that its list does not
 * name yet. Lookups go through versionFolders() or findItem() and load items straight from disk
 * without taking the mutex. install() and removeItem() change the tree under m_mutex, and a
 * RevisionBump raises m_revision as they leave, which tells a caller that compares revision() to
 * read again.
 */
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/core/FileHelpers.hpp>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

namespace fs = boost::filesystem;

namespace vantora {

namespace {

  // Settings, read from the environment.
  constexpr const char* kLibraryDirVariable = "VANTORA_LOCAL_LIBRARY";  // the cache folder
  constexpr const char* kShippedLibraryVariable = "VANTORA_SHIPPED_LIBRARY";  // instead of the one beside the program
  constexpr const char* kDataHomeVariable = "XDG_DATA_HOME";           // base of the default folder
  constexpr const char* kHomeVariable = "HOME";

  constexpr const char* kChannel = "vantora.LocalQMX";
  constexpr const char* kMeasures = "measures";
  constexpr const char* kComponents = "components";
  constexpr const char* kSeededList = ".shipped";

  // An unset variable and an empty one give the same result, so callers test just for empty text.
  std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
  }

  // The 36-character lower-case form, which is also the item's folder name;
  // empty for a text that is no UUID, so that no outside text becomes a path.
  std::string folderNameOf(const std::string& uid) {
    const UUID uuid = toUUID(uid);
    if (uuid.isNull()) {
      return {};
    }
    // The text form has one character in front of the 36 that are wanted, so the copy starts at
    // index 1.
    return toString(uuid).substr(1, 36);
  }

  std::vector<fs::path> subfolders(const fs::path& folder) {
    std::vector<fs::path> result;
    boost::system::error_code ec;
    // A folder that is missing or unreadable gives an empty list, and an error midway ends the
    // walk with what was found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      // symlink_status() does not follow links, so a link to a folder is passed over. Skipping
      // names with a leading dot hides the ".~old-" folders that install() makes while it replaces
      // a version.
      if (fs::is_directory(it->symlink_status()) && it->path().filename().string().front() != '.') {
        result.push_back(it->path());
      }
    }
    // Directory order is unspecified; sorting gives callers a stable order and makes the tie rule
    // in findItem() repeatable.
    std::sort(result.begin(), result.end());
    return result;
  }

  // Every version folder of every item below `kindDir`.
  std::vector<fs::path> versionFolders(const fs::path& kindDir) {
    std::vector<fs::path> result;
    for (const auto& item : subfolders(kindDir)) {
      for (const auto& version : subfolders(item)) {
        result.push_back(version);
      }
    }
    return result;
  }

  // The version of `uid` asked for, or the most recently modified one.
  template <typename Item>
  boost::optional<Item> findItem(const fs::path& kindDir, const std::string& uid, const std::string& versionId) {
    const std::string folder = folderNameOf(uid);
    if (folder.empty()) {
      return boost::none;
    }
    const UUID wanted = toUUID(versionId);
    // A version id that is given but is no UUID finds nothing, rather than falling back to the
    // latest version as an empty one would.
    if (!versionId.empty() && wanted.isNull()) {
      return boost::none;
    }
    boost::optional<Item> best;
    for (const auto& version : subfolders(kindDir / folder)) {
      auto item = Item::load(version);
      // The uid inside the item must agree with the folder it lies in, so a misplaced item is not
      // returned under another uid.
      if (!item || item->uuid() != toUUID(uid)) {
        continue;
      }
      if (!versionId.empty()) {
        if (item->versionUUID() == wanted) {
          return item;
        }
        continue;
      }
      // The dates are compared as text, and a missing one counts as "", older than any other. On a
      // tie the later folder in path order wins: with version folders "a" and "b" that both lack a
      // date, "b" replaces "a".
      if (!best || item->versionModified().value_or("") >= best->versionModified().value_or("")) {
        best = item;
      }
    }
    return best;
  }

  // Counts a change once it is made, failed or not: a reader that looks
  // meanwhile may still see the folder as it was.
  class RevisionBump
  {
   public:
    explicit RevisionBump(std::atomic<std::uint64_t>& revision) : m_revision(revision) {}
    RevisionBump(const RevisionBump&) = delete;
    RevisionBump& operator=(const RevisionBump&) = delete;
    ~RevisionBump() { ++m_revision; }

   private:
    std::atomic<std::uint64_t>& m_revision;
  };

}  // namespace

LocalQMX& LocalQMX::instance() {
  // The static is built once, on the first call, even when several threads arrive together. Later
  // changes to the environment have no effect on it.
  static LocalQMX library([] {
    const std::string configured = environment(kLibraryDirVariable);
    return configured.empty() ? defaultLibraryDir() : toPath(configured);
  }(), shippedLibraryDir());
  return library;
}

LocalQMX::LocalQMX(const path& libraryDir, const path& shippedLibraryDir)
  : m_libraryDir(completeAndNormalize(libraryDir)) {
  seed(shippedLibraryDir);
}

path LocalQMX::defaultLibraryDir() {
  // Without a data home the folder goes below the home folder, and without that below the
  // temporary folder.
  std::string base = environment(kDataHomeVariable);
  if (base.empty()) {
    const std::string home = environment(kHomeVariable);
    base = home.empty() ? fs::temp_directory_path().string() : (toPath(home) / ".local" / "share").string();
  }
  return toPath(base) / "Vantora" / "LocalLibrary";
}

path LocalQMX::shippedLibraryDir() {
  const std::string configured = environment(kShippedLibraryVariable);
  if (!configured.empty()) {
    return toPath(configured);
  }
  const path programDir = programDirectory();
  // When the program's folder is unknown the result is empty, and seed() then stops after creating
  // the two kind folders.
  return programDir.empty() ? path() : (programDir.parent_path() / VANTORA_SHIPPED_LIBRARY_SUBDIR).lexically_normal();
}

void LocalQMX::seed(const path& shippedLibraryDir) {
  boost::system::error_code ec;
  // Errors from these two calls are not looked at, because the directory test that follows decides
  // whether the library can be used.
  fs::create_directories(m_libraryDir / kMeasures, ec);
  fs::create_directories(m_libraryDir / kComponents, ec);
  if (!fs::is_directory(m_libraryDir / kMeasures, ec) || !fs::is_directory(m_libraryDir / kComponents, ec)) {
    logFree(Error, kChannel, "Cannot create the local library in '" + toString(m_libraryDir) + "'");
    return;
  }
  if (shippedLibraryDir.empty()) {
    return;
  }
  // Shipped items already copied once are listed here, so that one the user
  // removed (say, after updating it) does not come back.
  const path seededList = m_libraryDir / kSeededList;
  std::set<std::string> seeded;
  if (auto text = filetypes::readFile(seededList)) {
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
      seeded.insert(line);
    }
  }
  bool added = false;
  for (const char* kind : {kMeasures, kComponents}) {
    for (const auto& version : versionFolders(shippedLibraryDir / kind)) {
      // The same text, "measures/<uid>/<version id>" for a measure, serves as the line in the
      // seeded list and as the path below the library folder.
      const std::string entry = std::string(kind) + "/" + version.parent_path().filename().string() + "/"
                                + version.filename().string();
      const fs::path target = m_libraryDir / entry;
      // This test has to come before the one for existence: a removed item has no target folder,
      // and its line in the list is all that keeps it from being copied again.
      if (seeded.count(entry) != 0) {
        continue;
      }
      // A version already in the library is left untouched but still gets listed, so it will not
      // return either once it is removed.
      if (!fs::exists(fs::symlink_status(target, ec))) {
        fs::create_directories(target.parent_path(), ec);
        if (!copyFolder(version, target)) {
          logFree(Warn, kChannel, "Cannot copy '" + toString(version) + "' into the local library");
          // Going on before the insert leaves the entry off the list, so the next construction
          // considers it again.
          continue;
        }
      }
      seeded.insert(entry);
      added = true;
    }
  }
  // The file is rewritten whole, with old and new entries together, and left alone when nothing
  // was added.
  if (added) {
    std::string text;
    for (const auto& entry : seeded) {
      text += entry + "\n";
    }
    writeFileAtomically(seededList, text);
  }
}

std::vector<QMXMeasure> LocalQMX::measures() const {
  std::vector<QMXMeasure> result;
  for (const auto& version : versionFolders(m_libraryDir / kMeasures)) {
    if (auto measure = QMXMeasure::load(version)) {
      result.push_back(*measure);
    }
  }
  return result;
}

// A component with valid ids but a set error() is still included, since load() turns away just
// those without ids.
std::vector<QMXComponent> LocalQMX::components() const {
  std::vector<QMXComponent> result;
  for (const auto& version : versionFolders(m_libraryDir / kComponents)) {
    if (auto component = QMXComponent::load(version)) {
      result.push_back(*component);
    }
  }
  return result;
}

boost::optional<QMXMeasure> LocalQMX::getMeasure(const std::string& uid, const std::string& versionId) const {
  return findItem<QMXMeasure>(m_libraryDir / kMeasures, uid, versionId);
}

boost::optional<QMXComponent> LocalQMX::getComponent(const std::string& uid, const std::string& versionId) const {
  return findItem<QMXComponent>(m_libraryDir / kComponents, uid, versionId);
}

// With no search terms all_of() is true, so every component is returned.
std::vector<QMXComponent> LocalQMX::componentAttributeSearch(
  const std::vector<std::pair<std::string, std::string>>& searchTerms) const {
  std::vector<QMXComponent> result;
  for (const auto& component : components()) {
    const bool matches = std::all_of(searchTerms.begin(), searchTerms.end(), [&](const auto& term) {
      return std::any_of(component.attributes().begin(), component.attributes().end(), [&](const Attribute& a) {
        // The type is tested first because valueAsString() throws for an attribute of another
        // type.
        return istringEqual(a.name(), term.first) && a.valueType() == AttributeValueType::String
               && a.valueAsString() == term.second;
      });
    });
    if (matches) {
      result.push_back(component);
    }
  }
  return result;
}

bool LocalQMX::removeItem(const path& kindDir, const path& itemDir) {
  // Normalizing first resolves ".." parts, so the comparison with kindDir, itself built on a
  // normalized path, can be trusted to count levels. "L/measures/u/v" passes for "L/measures",
  // while "L/measures/u" has "L" two levels up and is refused.
  const path item = completeAndNormalize(itemDir);
  // Only a version folder two levels below the kind's folder may go.
  if (item.parent_path().parent_path() != kindDir) {
    return false;
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  // Declared after the lock, so it is destroyed before it: the count rises while the mutex is
  // still held, also on the early return below.
  const RevisionBump bump(m_revision);
  if (!removeFolder(item)) {
    return false;
  }
  boost::system::error_code ec;
  // Once its last version is gone the item's own folder is dropped too. If the check itself fails,
  // the folder stays.
  if (fs::is_empty(item.parent_path(), ec) && !ec) {
    fs::remove(item.parent_path(), ec);
  }
  return true;
}

bool LocalQMX::removeMeasure(const QMXMeasure& measure) {
  return removeItem(m_libraryDir / kMeasures, measure.directory());
}

bool LocalQMX::removeComponent(const QMXComponent& component) {
  return removeItem(m_libraryDir / kComponents, component.directory());
}

boost::optional<path> LocalQMX::install(const path& folder, const path& kindDir, const std::string& uid,
                                        const std::string& versionId) {
  const std::string uidFolder = folderNameOf(uid);
  const std::string versionFolder = folderNameOf(versionId);
  // Both ids must be UUIDs before they become folder names below kindDir.
  if (uidFolder.empty() || versionFolder.empty()) {
    return boost::none;
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  const RevisionBump bump(m_revision);
  boost::system::error_code ec;
  const path target = kindDir / uidFolder / versionFolder;
  fs::create_directories(target.parent_path(), ec);
  // The old version is set aside in the same parent folder, which makes this a plain rename. The
  // leading dot keeps it out of lookups, and the fresh id avoids a clash with an earlier leftover.
  const path retired = target.parent_path() / (".~old-" + filetypes::newUid());
  const bool replacing = fs::exists(fs::symlink_status(target, ec));
  if (replacing) {
    fs::rename(target, retired, ec);
    if (ec) {
      return boost::none;
    }
  }
  fs::rename(folder, target, ec);
  if (ec) {
    // Another file system: copy, then drop the download.
    if (!copyFolder(folder, target)) {
      if (replacing) {
        fs::rename(retired, target, ec);
      }
      return boost::none;
    }
    // The source is deleted after the copy has succeeded, so a failed copy does not cost the
    // caller the download.
    removeFolder(folder);
  }
  if (replacing) {
    removeFolder(retired);
  }
  return target;
}

boost::optional<QMXMeasure> LocalQMX::installMeasure(const path& folder) {
  auto measure = QMXMeasure::load(folder);
  // Installing asks for more than listing does: an item that loads but reports an error is refused
  // before anything is moved.
  if (!measure || measure->error()) {
    return boost::none;
  }
  auto target = install(folder, m_libraryDir / kMeasures, measure->uid(), measure->versionId());
  // Loaded again from its new place, because the first object was read from a folder that has
  // since been moved.
  return target ? QMXMeasure::load(*target) : boost::none;
}

boost::optional<QMXComponent> LocalQMX::installComponent(const path& folder) {
  auto component = QMXComponent::load(folder);
  if (!component || component->error()) {
    return boost::none;
  }
  auto target = install(folder, m_libraryDir / kComponents, component->uid(), component->versionId());
  return target ? QMXComponent::load(*target) : boost::none;
}

}  // namespace vantora
