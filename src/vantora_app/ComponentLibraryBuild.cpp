/*
 * Keeps an ordered list of library paths in the settings and loads the files of such a list into
 * one model. Paths below the resources folder are stored relative to it with a flag, and reading
 * joins them to the folder passed in at that time, so a stored list still fits when that folder
 * has moved. The build step does not use the settings: it takes finished paths, reports through
 * callbacks and collects the names of failed files beside the model.
 */
#include "ComponentLibraryBuild.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/VersionString.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QCoreApplication>
#include <QSettings>

#include <boost/filesystem/operations.hpp>

#include <algorithm>

namespace vantora {

namespace {

  const char* const kArray = "library";
  const char* const kPathKey = "path";
  const char* const kIsResourceKey = "is_resource";

  // Library loading speaks in the application's context, where its catalogue entries live.
  struct LibraryText {
    Q_DECLARE_TR_FUNCTIONS(vantora::VantoraApp)
  };

  // The part of `file` below `folder`; empty when `file` is not inside it.
  path relativeInside(const path& file, const path& folder) {
    // Compares whole path elements, so "/app/res" does not count as a parent of
    // "/app/resources/x.vtm", as it would in a plain text comparison. For "/app/res/default/x.vtm"
    // the loop uses up "/", "app" and "res", and "default/x.vtm" remains.
    auto fileIt = file.begin();
    for (auto folderIt = folder.begin(); folderIt != folder.end(); ++folderIt, ++fileIt) {
      if (fileIt == file.end() || *fileIt != *folderIt) {
        return {};
      }
    }
    path relative;
    for (; fileIt != file.end(); ++fileIt) {
      relative /= *fileIt;
    }
    return relative;
  }

  bool isMissing(const path& file) {
    boost::system::error_code ec;
    // The overload with an error code does not throw for a path it cannot query; such a path
    // counts as missing too.
    const auto status = boost::filesystem::status(file, ec);
    return status.type() == boost::filesystem::status_error || status.type() == boost::filesystem::file_not_found;
  }

}  // namespace

std::vector<path> defaultLibraryPaths(const path& resourcesDir) {
  return {resourcesDir / "default" / "hvac_library.vtm", resourcesDir / "default" / "office_default.vtm"};
}

std::vector<path> readLibraryPaths(QSettings& settings, const path& resourcesDir, const std::vector<path>& defaults) {
  std::vector<path> paths;
  const int size = settings.beginReadArray(QString::fromLatin1(kArray));
  for (int i = 0; i < size; ++i) {
    settings.setArrayIndex(i);
    const path stored = toPath(settings.value(QString::fromLatin1(kPathKey)).toString());
    // An entry without the flag is taken as a full path.
    const bool isResource = settings.value(QString::fromLatin1(kIsResourceKey), false).toBool();
    paths.push_back(isResource ? resourcesDir / stored : stored);
  }
  // Leaves the array's group again; otherwise later keys on the same object would be looked up
  // inside it.
  settings.endArray();
  // Size 0 means no array or one without entries, and both give the defaults.
  return paths.empty() ? defaults : paths;
}

void storeLibraryPaths(QSettings& settings, const std::vector<path>& paths, const std::vector<path>& defaults,
                       const path& resourcesDir) {
  // Clearing first keeps old entries from outliving a shorter list: going from five paths to two
  // would leave three behind. It also means that a list equal to the defaults leaves nothing
  // stored.
  removeLibraryPaths(settings);
  if (sameLibraryPaths(paths, defaults)) {
    return;
  }
  settings.beginWriteArray(QString::fromLatin1(kArray));
  for (std::size_t i = 0; i < paths.size(); ++i) {
    settings.setArrayIndex(static_cast<int>(i));
    const path relative = relativeInside(paths[i], resourcesDir);
    const bool isResource = !relative.empty();
    settings.setValue(QString::fromLatin1(kPathKey), toQString((isResource ? relative : paths[i]).string()));
    settings.setValue(QString::fromLatin1(kIsResourceKey), isResource);
  }
  settings.endArray();
}

void removeLibraryPaths(QSettings& settings) {
  settings.remove(QString::fromLatin1(kArray));
}

bool sameLibraryPaths(const std::vector<path>& a, const std::vector<path>& b) {
  // The form with four iterators also compares the lengths; with three it would read past the end
  // of a shorter `b`.
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

ComponentLibraryBuild buildComponentLibrary(const std::vector<path>& paths, const LibraryProgress& progress,
                                            const LibraryCanceled& canceled) {
  // An empty std::function throws when called, so a missing `canceled` is tested first and means
  // never stop. `progress` gets no such test and must be callable.
  const auto stop = [&canceled] { return canceled && canceled(); };
  progress(1, LibraryText::tr("Loading Library Files"));
  progress(2, LibraryText::tr("(Manage library files in Preferences->Change default libraries)"));

  ComponentLibraryBuild build;
  for (const path& libraryPath : paths) {
    if (stop()) {
      break;
    }
    // The try block sits inside the loop so that an exception ends only the current file and the
    // next one still gets its turn.
    try {
      if (isMissing(libraryPath)) {
        build.failed.push_back(toString(libraryPath));
        continue;
      }
      // The version serves only the progress text; a file without a readable one is still handed
      // to the translator below.
      if (const auto version = IdfFile::loadVersionOnly(libraryPath)) {
        progress(3, LibraryText::tr("Translation From version ") + toQString(version->str()) + LibraryText::tr(" to ")
                      + toQString(sdkVersion().str()) + QStringLiteral(": "));
      } else {
        progress(3, LibraryText::tr("Unknown starting version"));
      }
      progress(4, toQString(libraryPath));
      // Reading a large library takes longest.
      if (stop()) {
        break;
      }

      vtversion::VersionTranslator translator;
      translator.setAllowNewerVersions(false);
      if (const auto model = translator.loadModel(libraryPath)) {
        build.library.insertObjects(model->objects());
      } else {
        logFree(Error, "VantoraApp", "Failed to load library");
        build.failed.push_back(toString(libraryPath));
      }
    } catch (...) {
      build.failed.push_back(toString(libraryPath));
    }
  }
  return build;
}

}  // namespace vantora
