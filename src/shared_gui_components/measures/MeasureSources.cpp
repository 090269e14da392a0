/*
 * Finds, stores and reads the folder of the user's own measures, and passes on the measure list of
 * the local library copy. The folder is kept as text in one settings entry: the setter writes it
 * after the path has proved to be a directory, and the getter turns it back into an absolute path
 * on each call. The reader asks the getter every time, so a changed folder takes effect at its
 * next call.
 */
#include "MeasureSources.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <boost/filesystem/directory.hpp>
#include <boost/filesystem/operations.hpp>

#include <algorithm>

namespace vantora {

namespace {

  const char* kChannel = "vantora.MeasureManager";
  const char* kApplicationName = "QMXMeasure";
  const char* kUserMeasuresDirKey = "userMeasuresDir";

  // QSettings can be neither copied nor moved, so it has to be returned straight from the
  // expression that builds it.
  QSettings measureSettings() {
    return QSettings(QCoreApplication::organizationName(), QString::fromLatin1(kApplicationName));
  }

  // The SDK's generic form: a backslash is a name character on this platform
  // and must come back as written.
  QString storedText(const path& dir) {
    return toQString(toString(dir));
  }

}  // namespace

const char* userMeasuresDirUnavailableText() {
  return "Your My Measures Directory appears to be on a network drive that is not currently available.\n"
         "You can change your specified My Measures Directory using 'Preferences->Change My Measures Directory'.";
}

path userMeasuresDir() {
  const QString defaultDir = storedText(toPath(QDir::homePath()) / "Vantora" / "Measures");
  const QString text = measureSettings().value(QString::fromLatin1(kUserMeasuresDirKey), defaultDir).toString();
  // A relative path in the settings is resolved against the current directory of the process.
  return boost::filesystem::absolute(toPath(text));
}

bool setUserMeasuresDir(const path& dir) {
  if (!dir.is_absolute()) {
    return false;
  }
  boost::system::error_code ec;
  if (!boost::filesystem::exists(dir, ec)) {
    // A missing folder may also be reported through ec; that one error leads on to creating it,
    // while others end here.
    if (ec && ec != boost::system::errc::no_such_file_or_directory) {
      logFree(Warn, kChannel, "Cannot use '" + toString(dir) + "' as the measures folder: " + ec.message());
      return false;
    }
    const bool created = boost::filesystem::create_directories(dir, ec);
    // No error but nothing created counts as a failure too; the message then carries no reason.
    if (ec || !created) {
      logFree(Warn, kChannel,
              "Cannot create the measures folder '" + toString(dir) + "'" + (ec ? ": " + ec.message() : std::string()));
      return false;
    }
  }
  // An existing file passes the test above and is turned down here.
  if (!boost::filesystem::is_directory(dir, ec)) {
    return false;
  }
  measureSettings().setValue(QString::fromLatin1(kUserMeasuresDirKey), storedText(dir));
  return true;
}

std::vector<QMXMeasure> readUserMeasures() {
  const path dir = userMeasuresDir();
  std::vector<path> folders;
  boost::system::error_code ec;
  // A folder that cannot be opened gives no turns; an error while stepping ends the loop with the
  // folders found so far.
  for (boost::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    boost::system::error_code statusError;
    // The status has its own error code, so one unreadable entry is skipped without ending the
    // loop. Links to folders count as folders.
    if (boost::filesystem::is_directory(it->status(statusError))) {
      folders.push_back(it->path());
    }
  }
  // Directory iteration has no guaranteed order.
  std::sort(folders.begin(), folders.end());

  std::vector<QMXMeasure> measures;
  for (const path& folder : folders) {
    if (auto measure = QMXMeasure::load(folder)) {
      measures.push_back(*measure);
    } else {
      // Otherwise a measure whose measure.xml lost its identity just vanishes.
      logFree(Warn, kChannel, "No measure found in '" + toString(folder) + "'; it is not listed");
    }
  }
  return measures;
}

std::vector<QMXMeasure> localQmxMeasures() {
  return LocalQMX::instance().measures();
}

}  // namespace vantora
