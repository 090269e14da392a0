#ifndef TESTS_SRC_VANTORA_APP_APPFIXTURE_HPP
#define TESTS_SRC_VANTORA_APP_APPFIXTURE_HPP

// What the application tests share: a folder of the test's own as home and
// settings store (the library cache is the suite's, see AppTestMain); usage
// statistics refused; no update check that leaves the machine; a component
// library of one small file; scripted dialogs; a desktop that only records
// what it is asked to open; and the application object built from a command
// line, with ways to wait for it without fixed sleeps.

#include "support/QueuedCalls.hpp"
#include "support/RecordingDesktopServices.hpp"
#include "support/ScriptedDialogs.hpp"
#include "support/BuildPaths.hpp"

#include <vantora_app/VantoraApp.hpp>

#include <vantora_lib/document/VTDocument.hpp>

#include <model_editor/AccessPolicyStore.hpp>
#include <model_editor/Conversions.hpp>
#include <model_editor/DesktopServices.hpp>

#include <roriruveru/model/core/ModelFiles.hpp>
#include <roriruveru/model/geometry/Space.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace vantora::test {

// Lets the event loop run until `done` holds, for at most `timeoutMsec`.
inline bool waitFor(const std::function<bool()>& done, int timeoutMsec = 30000) {
  return QTest::qWaitFor(done, timeoutMsec);
}

inline QString testData(const QString& name) {
  return QString::fromUtf8(vantora::test::testDataDir()) + QStringLiteral("/") + name;
}

class AppFixture : public ::testing::Test
{
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_home = m_dir.path() + "/home";
    QDir().mkpath(m_home);
    qputenv("HOME", m_home.toUtf8());
    qunsetenv("VANTORA_APPLICATION_START_TAB_INDEX");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir());

    QSettings settings = store();
    settings.setValue("analyticsId", "DISABLED");
    // Nothing listens there: an update check never leaves the machine.
    settings.setValue("updateCheck/apiBaseUrl", "http://127.0.0.1:9/");
    m_libraryFile = writeModel("library.vtm", 2);
    setLibraryList({m_libraryFile});

    m_dialogs =
      std::make_unique<ScriptedDialogs>([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    // The server's port is free when it is chosen, and another program (a
    // test running beside this one) may take it before the server listens:
    // the server ends, the box says so, and OK starts one on a new port.
    m_dialogs->answerWhenever(ScriptedDialogs::Kind::MessageBox, "Measure Manager has crashed",
                              "vantora: cannot listen on 127.0.0.1:", QMessageBox::Ok);
    m_desktop = std::make_unique<RecordingDesktopServices>();
    MeasureServerLaunch::set({});
  }

  void TearDown() override {
    closeApp();
    m_dialogs.reset();
    m_desktop.reset();
    MeasureServerLaunch::set({});
  }

  QString settingsDir() const { return m_dir.path() + "/settings"; }
  QString folder() const { return m_dir.path(); }
  QString home() const { return m_home; }

  // The application's store, whether or not the application exists.
  static QSettings store() {
    return QSettings(QString::fromLatin1(VantoraApp::kOrganizationName),
                     QString::fromLatin1(VantoraApp::kApplicationName));
  }

  static void setLibraryList(const QStringList& files) {
    QSettings settings = store();
    settings.remove("library");
    settings.beginWriteArray("library");
    for (int i = 0; i < files.size(); ++i) {
      settings.setArrayIndex(i);
      settings.setValue("path", files[i]);
    }
    settings.endArray();
  }

  // A model file with `spaces` spaces, written by the SDK.
  QString writeModel(const QString& name, int spaces) const {
    model::Model model;
    for (int i = 0; i < spaces; ++i) {
      model::Space space(model);
      space.setName("Space " + std::to_string(i + 1));
    }
    const QString file = m_dir.path() + "/" + name;
    const path tempDir = model::initializeModel(model);
    EXPECT_TRUE(model::saveModel(model, toPath(file), tempDir));
    model::removeModelTempDir(tempDir);
    return file;
  }

  QString writeText(const QString& name, const QByteArray& text) const {
    const QString file = m_dir.path() + "/" + name;
    QFile out(file);
    EXPECT_TRUE(out.open(QFile::WriteOnly));
    out.write(text);
    return file;
  }

  ScriptedDialogs& dialogs() { return *m_dialogs; }
  // Records the addresses and programs handed to the desktop.
  RecordingDesktopServices& desktop() { return *m_desktop; }

  // The application built from `arguments` (the program itself comes first).
  VantoraApp& startApp(const QStringList& arguments = {}) {
    closeApp();
    m_arguments.clear();
    m_arguments.push_back(QByteArray("VantoraApp"));
    for (const QString& argument : arguments) {
      m_arguments.push_back(argument.toLocal8Bit());
    }
    m_argv.clear();
    for (QByteArray& argument : m_arguments) {
      m_argv.push_back(argument.data());
    }
    m_argv.push_back(nullptr);
    m_argc = static_cast<int>(m_arguments.size());
    m_app = std::make_unique<VantoraApp>(m_argc, m_argv.data());
    return *m_app;
  }

  // Until the start-up slot has put a document in place.
  bool waitUntilReady() {
    const bool ready = waitFor([this] { return m_app->currentDocument() != nullptr; });
    runQueuedCalls();
    return ready;
  }

  // The application opened on a saved model of one space, ready to use; the model's file.
  QString startOnSavedModel() {
    const QString file = writeModel("start.vtm", 1);
    startApp({file});
    EXPECT_TRUE(waitUntilReady());
    return file;
  }

  VantoraApp& app() { return *m_app; }
  std::shared_ptr<VTDocument> document() const { return m_app->currentDocument(); }
  bool hasApp() const { return static_cast<bool>(m_app); }

  // As `main` ends a pass.
  void closeApp() {
    if (m_app) {
      m_app.reset();
      model::AccessPolicyStore::instance().clear();
    }
  }

 private:
  QTemporaryDir m_dir;
  QString m_home;
  QString m_libraryFile;
  std::unique_ptr<ScriptedDialogs> m_dialogs;
  std::unique_ptr<RecordingDesktopServices> m_desktop;
  std::vector<QByteArray> m_arguments;
  std::vector<char*> m_argv;
  int m_argc = 0;
  std::unique_ptr<VantoraApp> m_app;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_APP_APPFIXTURE_HPP
