/*
 * Takes setting entries through a temporary INI file to show how key, type and default together
 * decide what read() returns.
 */
#include <model_editor/SettingEntry.hpp>

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vantora::SettingEntry;

TEST(SettingEntry, readsTheStoredValueAsItsTypeOrElseTheDefault) {
  // Declared before the settings, so the folder is removed only after they are gone.
  const QTemporaryDir dir;
  QSettings settings(dir.filePath("store.ini"), QSettings::IniFormat);
  const SettingEntry timeout{"requestTimeoutSeconds", QMetaType::Int, 60};
  const SettingEntry flag{"displayIP", QMetaType::Bool, false};
  const SettingEntry open{"lastPath", QMetaType::QString, QVariant()};

  EXPECT_EQ(QVariant(60), timeout.read(settings));
  // Without a default, an unset entry reads as an invalid QVariant, which callers can tell from a
  // stored value.
  EXPECT_FALSE(open.read(settings).isValid());

  timeout.write(settings, 12);
  EXPECT_EQ(QVariant(12), timeout.read(settings));
  // A hand-edited store: text where a number belongs.
  settings.setValue("requestTimeoutSeconds", "soon");
  EXPECT_EQ(QVariant(60), timeout.read(settings));
  // Text that converts is accepted: "25" becomes the int 25, whereas "soon" gave the default 60.
  settings.setValue("requestTimeoutSeconds", "25");
  EXPECT_EQ(QMetaType::Int, timeout.read(settings).typeId());
  EXPECT_EQ(25, timeout.read(settings).toInt());

  flag.write(settings, true);
  settings.sync();
  QSettings reread(dir.filePath("store.ini"), QSettings::IniFormat);
  EXPECT_EQ(QVariant(true), flag.read(reread));

  timeout.remove(settings);
  EXPECT_FALSE(settings.contains("requestTimeoutSeconds"));
}
