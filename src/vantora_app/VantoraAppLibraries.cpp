// The component library: its list of files, the dialog and file prompt that
// change the list, and the rebuilds that follow.

#include "VantoraApp.hpp"

#include "ApplicationSettings.hpp"
#include "FutureResult.hpp"
#include "LibraryDialog.hpp"

#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace vantora {

std::vector<path> VantoraApp::defaultLibraryPaths() const {
  return vantora::defaultLibraryPaths(resourcesPath());
}

std::vector<path> VantoraApp::libraryPaths() const {
  QSettings settings = applicationSettings();
  const path resourcesDir = resourcesPath();
  return readLibraryPaths(settings, resourcesDir, vantora::defaultLibraryPaths(resourcesDir));
}

ComponentLibraryBuild VantoraApp::buildCompLibraries(const std::vector<path>& paths) {
  return buildComponentLibrary(paths, [this](unsigned line, const QString& text) { emit updateWaitDialog(line, text); });
}

void VantoraApp::writeLibraryPaths(const std::vector<path>& paths) {
  const path resourcesDir = resourcesPath();
  QSettings settings = applicationSettings();
  warnUnlessWritable(settings);
  storeLibraryPaths(settings, paths, vantora::defaultLibraryPaths(resourcesDir), resourcesDir);
}

void VantoraApp::promptFailedLibraries(const std::vector<std::string>& failed) {
  if (failed.empty()) {
    return;
  }
  QString text = tr("Failed to load the following libraries...\n\n");
  for (const auto& file : failed) {
    text += toQString(file) + QLatin1Char('\n');
  }
  text += tr("\n\nWould you like to Restore library paths to default values or Open the library settings to change "
             "them manually?");
  const auto answer = DialogService::instance().plainTextBox(QMessageBox::Question, mainWidget(),
                                                             QStringLiteral("Failed to load library"), text,
                                                             QMessageBox::RestoreDefaults | QMessageBox::Open,
                                                             QMessageBox::Open);
  if (answer == QMessageBox::RestoreDefaults) {
    QSettings settings = applicationSettings();
    removeLibraryPaths(settings);
  } else {
    changeDefaultLibraries();
  }
}

void VantoraApp::changeDefaultLibraries() {
  const std::vector<path> defaults = defaultLibraryPaths();
  const std::vector<path> current = libraryPaths();
  LibraryDialog dialog(current, defaults, resourcesPath());
  const int result = DialogService::instance().exec(dialog);
  const std::vector<path> chosen = dialog.paths();
  if (result == QDialog::Accepted && !sameLibraryPaths(chosen, current)) {
    writeLibraryPaths(chosen);
    startLibraryRebuild(chosen);
  }
}

void VantoraApp::loadLibrary() {
  if (!m_vtDocument) {
    return;
  }
  const QString file = DialogService::instance().getOpenFileName(
    m_vtDocument->mainWindow(), tr("Select Library"), toQString(resourcesPath()), tr("(*.vtm)"));
  if (file.isEmpty()) {
    return;
  }
  std::vector<path> paths = libraryPaths();
  const path chosen = toPath(file);
  if (std::find(paths.begin(), paths.end(), chosen) != paths.end()) {
    return;
  }
  paths.push_back(chosen);
  writeLibraryPaths(paths);
  startLibraryRebuild(paths);
}

void VantoraApp::startLibraryRebuild(const std::vector<path>& paths) {
  // The list the running job reads is out of date: it stops at its next file,
  // and neither its progress nor its result reach the user.
  if (QFuture<ComponentLibraryBuild> superseded = m_changeLibrariesWatcher.future(); !superseded.isFinished()) {
    superseded.cancel();
    m_supersededLibraryRebuilds.append(superseded);
  }
  m_supersededLibraryRebuilds.removeIf([](const QFuture<ComponentLibraryBuild>& job) { return job.isFinished(); });

  // The job builds a model of its own; the open document keeps its library
  // until the job is done and the GUI thread hands it the new one.
  const unsigned rebuild = ++m_libraryRebuild;
  m_changeLibrariesWatcher.setFuture(
    QtConcurrent::run([this, paths, rebuild](QPromise<ComponentLibraryBuild>& promise) {
      const auto progress = [this, rebuild, &promise](unsigned line, const QString& text) {
        if (promise.isCanceled()) {
          return;
        }
        // Checked again on the GUI thread: the job may be superseded on the way.
        QMetaObject::invokeMethod(
          this,
          [this, rebuild, line, text] {
            if (rebuild == m_libraryRebuild) {
              emit updateWaitDialog(line, text);
            }
          },
          Qt::QueuedConnection);
      };
      ComponentLibraryBuild build = buildComponentLibrary(paths, progress, [&promise] { return promise.isCanceled(); });
      if (!promise.isCanceled()) {
        promise.addResult(std::move(build));
      }
    }));
}

void VantoraApp::endLibraryRebuilds() {
  QList<QFuture<ComponentLibraryBuild>> jobs = m_supersededLibraryRebuilds;
  jobs.append(m_changeLibrariesWatcher.future());
  for (QFuture<ComponentLibraryBuild>& job : jobs) {
    job.cancel();
  }
  // A wait raises a job's exception again, which nobody wants to hear of now.
  for (QFuture<ComponentLibraryBuild>& job : jobs) {
    try {
      job.waitForFinished();
    } catch (...) {
    }
  }
  m_supersededLibraryRebuilds.clear();
}

void VantoraApp::onChangeDefaultLibrariesDone() {
  ComponentLibraryBuild build = takeFutureResult(m_changeLibrariesWatcher);
  m_compLibrary = build.library;
  promptFailedLibraries(build.failed);
  if (m_vtDocument) {
    m_vtDocument->setComponentLibrary(m_compLibrary);
  }
}

}  // namespace vantora
