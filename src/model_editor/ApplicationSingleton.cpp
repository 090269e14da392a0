/*
 * Finds, adopts or creates the one Qt application object and pumps its events on request.
 * Everything goes through application(), which returns the tracked object while it lives and
 * otherwise looks for Qt's own before building one. processEvents() calls it first, so code may
 * pump events without any setup, and counts its own nesting per thread for eventLevel().
 */
#include "ApplicationSingleton.hpp"

#include "Conversions.hpp"
#include "model_editor/platform/NativeWindow.hpp"

#include <utilities/ApplicationPaths.hpp>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QThread>

namespace vantora {

namespace {

  // Qt keeps referring to argc and argv for the application's whole life.
  int s_argc = 0;
  // An empty argument list: the single null is the terminator expected at argv[argc].
  char* s_argv[] = {nullptr};

  void addPluginPaths() {
    QString moduleDir;
    try {
      moduleDir = toQString(getVantoraApplicationModule().parent_path());
    } catch (const std::exception&) {
      return;
    }
    const QDir dir(moduleDir);
    // addLibraryPath puts each path in front of the earlier ones, so the last entry here is
    // searched first.
    for (const char* sub : {"", "platforms/", "../bin/", "../bin/platforms/"}) {
      QCoreApplication::addLibraryPath(QDir::fromNativeSeparators(dir.filePath(QString::fromLatin1(sub))));
    }
  }

}  // namespace

ApplicationSingleton& ApplicationSingleton::instance() {
  static ApplicationSingleton holder;
  return holder;
}

ApplicationSingleton::~ApplicationSingleton() {
  // The QPointer is null once the application has been destroyed, so quit() is requested only for
  // a live one.
  if (m_application) {
    QCoreApplication::quit();
  }
}

bool ApplicationSingleton::setApplication(QCoreApplication* application) {
  if (m_application) {
    return false;
  }
  m_application = application;
  return true;
}

QCoreApplication* ApplicationSingleton::application(bool gui) {
  if (m_application) {
    return m_application;
  }
  // An existing application is adopted whatever `gui` asks for, since Qt allows only one at a
  // time.
  if (QCoreApplication* existing = QCoreApplication::instance()) {
    m_application = existing;
    return existing;
  }

  // The attributes and plugin paths must be in place before construction, because the QApplication
  // constructor loads the platform plugin.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QCoreApplication::setAttribute(Qt::AA_PluginApplication);
  addPluginPaths();

  if (gui) {
    auto* application = new QApplication(s_argc, s_argv);
    m_application = application;
    application->setQuitOnLastWindowClosed(false);

    if (const auto host = platform::pickHostWindow(platform::topLevelWindows(), QCoreApplication::applicationPid())) {
      m_hostWidget = platform::wrapNativeWindow(*host);
    }
  } else {
    m_application = new QCoreApplication(s_argc, s_argv);
  }
  return m_application;
}

namespace {

  // Per thread: measure-manager requests wait on worker threads as well.
  thread_local int processEventsDepth = 0;

}  // namespace

int ApplicationSingleton::eventLevel() {
  // loopLevel() counts only running QEventLoops, not direct processEvents calls. A slot in the
  // main loop sees 1; one run by a processEvents() call made there sees 1 + 1 = 2.
  return QThread::currentThread()->loopLevel() + processEventsDepth;
}

void ApplicationSingleton::processEvents() {
  ++processEventsDepth;
  // The guard lowers the depth even when an exception leaves this function.
  const auto leave = qScopeGuard([] { --processEventsDepth; });
  application(true);
  QCoreApplication::sendPostedEvents(nullptr, 0);
  // Asked again because a handler run by the line above may have destroyed the application.
  application(true);
  QCoreApplication::processEvents();
}

}  // namespace vantora
