#ifndef VANTORA_APP_COMPONENTLIBRARY_HPP
#define VANTORA_APP_COMPONENTLIBRARY_HPP

// The component library: the list of library files (two defaults in the
// resources folder, or the user's list in the settings array "library", whose
// entries inside the resources folder are kept relative to it) and the job
// that reads every file of a list into one model.

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Path.hpp>

#include <QMetaType>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QSettings;

namespace vantora {

struct ComponentLibraryBuild
{
  model::Model library;
  // The files that did not load, in list order.
  std::vector<std::string> failed;
};

// hvac_library.vtm, then office_default.vtm, in "default" below `resourcesDir`.
std::vector<path> defaultLibraryPaths(const path& resourcesDir);

// The stored list made whole; `defaults` when nothing is stored.
std::vector<path> readLibraryPaths(QSettings& settings, const path& resourcesDir, const std::vector<path>& defaults);
// Stores `paths`; the defaults are never stored, the key goes instead.
void storeLibraryPaths(QSettings& settings, const std::vector<path>& paths, const std::vector<path>& defaults,
                       const path& resourcesDir);

// Forgets the stored list: the defaults apply again.
void removeLibraryPaths(QSettings& settings);

// Same length and the same path at every position.
bool sameLibraryPaths(const std::vector<path>& a, const std::vector<path>& b);

// Reads each file of `paths` into a new model; a file that is missing, not a
// model, newer than the SDK or broken costs only itself. Meant for a worker
// thread: it touches nothing of the GUI thread and calls `progress` (wait
// dialog line and text) from its own thread. Once `canceled` answers true,
// asked before each file and before a file's model is read, it returns what
// it has so far, for a caller that drops it.
using LibraryProgress = std::function<void(unsigned line, const QString& text)>;
using LibraryCanceled = std::function<bool()>;
ComponentLibraryBuild buildComponentLibrary(const std::vector<path>& paths, const LibraryProgress& progress,
                                            const LibraryCanceled& canceled = {});

}  // namespace vantora

Q_DECLARE_METATYPE(vantora::ComponentLibraryBuild)

#endif  // VANTORA_APP_COMPONENTLIBRARY_HPP
