// Settings of this test program go to a folder of its own: never the user's,
// and never shared with test programs running in parallel.

#include <QSettings>
#include <QTemporaryDir>

namespace {

QTemporaryDir s_settingsDir;
[[maybe_unused]] const bool s_testSettings = [] {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, s_settingsDir.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, s_settingsDir.path());
  return s_settingsDir.isValid();
}();

}  // namespace
