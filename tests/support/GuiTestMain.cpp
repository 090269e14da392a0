// Shared main of the GUI test programs: one application on the offscreen
// platform, so widget and web views run without a display, and a settings
// store of the program's own: never the user's, and never shared with test
// programs running in parallel.
#include "GuiTestMain.hpp"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantora::test {

namespace {

  ApplicationMaker& applicationMaker() {
    static ApplicationMaker maker = nullptr;
    return maker;
  }

}  // namespace

bool setApplicationMaker(ApplicationMaker maker) {
  applicationMaker() = maker;
  return true;
}

}  // namespace vantora::test

int main(int argc, char** argv) {
  // Offscreen always; a test entry may give it options, such as its screens.
  // Only an entry that started an X display for it (tests/support/run-on-x.sh)
  // runs on X instead, where focus and activation are the window manager's.
  if (qEnvironmentVariable("VANTORA_TEST_ON_X") == QLatin1String("1")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  } else if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen"))) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Web views run headless too: the renderer's sandbox needs namespaces a
  // test runner may not grant, and the web engine shares its GL contexts
  // only when told before the application exists.
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // Before the application: its constructor may read settings already.
  const QTemporaryDir settingsDir;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
  const auto maker = vantora::test::applicationMaker();
  std::unique_ptr<QApplication> app = maker ? maker(argc, argv) : std::make_unique<QApplication>(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
