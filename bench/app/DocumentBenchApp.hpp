#ifndef VANTORA_BENCH_APP_DOCUMENTBENCHAPP_HPP
#define VANTORA_BENCH_APP_DOCUMENTBENCHAPP_HPP

// The application of the benchmarks that hold a real document, with settings,
// folders and a component library of their own, never the user's.
// A program using it lists this header among its sources, for moc.

#include "BenchmarkMain.hpp"

#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/WebEngineFlags.hpp>
#include <vantora_lib/shell/MainShell.hpp>

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace vantora::bench {

class DocumentBenchApplication : public VTAppBase
{
  Q_OBJECT

 public:
  DocumentBenchApplication(int& argc, char** argv) : VTAppBase(argc, argv, nullptr) { MainShell::install(); }
  ~DocumentBenchApplication() override { document.reset(); }

  std::shared_ptr<VTDocument> currentDocument() const override { return document; }

  std::shared_ptr<VTDocument> document;

 public slots:
  void reloadFile(const QString& /*vtmPath*/, bool /*modified*/, bool /*saveCurrentTabs*/) override {}
  void revertToSaved() {}
};

inline DocumentBenchApplication* documentBenchApp() {
  return static_cast<DocumentBenchApplication*>(VTAppBase::instance());
}

// Offscreen, the web engine with the program's flags and without the sandbox
// a benchmark host may not grant, shared GL contexts (told before the
// application exists), and every
// setting and folder under `home`.
inline void prepareDocumentBench(const QTemporaryDir& home, const QString& programName) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  useApplicationEnvironment();
  useWebEngineFlags();
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
  qputenv("VANTORA_LOCAL_LIBRARY", (home.path() + "/library").toUtf8());
  QSettings(QString(), QStringLiteral("QMXMeasure")).setValue("userMeasuresDir", home.path() + "/Measures");
  QSettings(QString(), programName).setValue("analyticsId", "DISABLED");
}

}  // namespace vantora::bench

#endif
