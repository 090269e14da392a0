#include "TestVTApp.hpp"

#include "support/GuiTestMain.hpp"

#include <shared_gui_components/measures/MeasureManager.hpp>
#include <vantora_lib/WebEngineFlags.hpp>
#include <vantora_lib/shell/MainShell.hpp>

#include <QSettings>

namespace vantora::test {

namespace {

  const bool registered = setApplicationMaker([](int& argc, char** argv) -> std::unique_ptr<QApplication> {
    // Read by the cache on its first use, and handed to the server.
    qputenv("VANTORA_LOCAL_LIBRARY", (suiteDir().path() + "/library").toUtf8());
    // A folder that does not exist yet: the application makes it.
    QSettings(QString(), QStringLiteral("QMXMeasure"))
      .setValue(QStringLiteral("userMeasuresDir"), suiteDir().path() + "/My Measures");
    // Web pages start as the program starts them: under a display with
    // software GL they draw with WebGL.
    useWebEngineFlags();
    StringStreamLogSink log;
    log.setLogLevel(Debug);
    auto app = std::make_unique<TestVTApp>(argc, argv);
    app->setConstructionLog(log.logMessages());
    return app;
  });

}  // namespace

const QTemporaryDir& suiteDir() {
  static const QTemporaryDir dir;
  return dir;
}

TestVTApp::TestVTApp(int& argc, char** argv) : VTAppBase(argc, argv, nullptr) {
  // The suite's documents compose their tabs as the application's do.
  MainShell::install();
}

TestVTApp::~TestVTApp() {
  // Its window and tabs go while the application still runs.
  m_document.reset();
}

TestVTApp* TestVTApp::instance() {
  return qobject_cast<TestVTApp*>(QCoreApplication::instance());
}

bool TestVTApp::startMeasureServer() {
  // The port is picked before the server takes it, so another program may
  // take it first and the server ends: start it again on a fresh port.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!m_server || !m_server->running()) {
      m_server = std::make_unique<MeasureServer>(toPath(suiteDir().path() + "/library"));
      if (!m_server->started()) {
        continue;
      }
    }
    measureManager().setUrl(m_server->url());
    if (measureManager().waitForStarted(20000)) {
      return true;
    }
  }
  return false;
}

path TestVTApp::measuresDir() const {
  return toPath(suiteDir().path() + "/My Measures");
}

void TestVTApp::reloadFile(const QString& vtmPath, bool modified, bool saveCurrentTabs) {
  ++reloads;
  reloadRequests.push_back({vtmPath, modified, saveCurrentTabs});
}

void TestVTApp::revertToSaved() {
  ++reverts;
}

}  // namespace vantora::test
