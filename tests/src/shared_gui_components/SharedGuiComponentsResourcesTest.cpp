/*
 * Checks that the library's embedded resources can be used once registered: the dialog font loads
 * under a stable family name, and each listed image has a variant of exactly twice its size.
 */
#include <shared_gui_components/SharedGuiComponentsResources.hpp>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

TEST(SharedGuiComponentsResources, dialogFontRegistersAFamilyThatPaintersGet) {
  EXPECT_EQ(registerSharedGuiComponentsResources(), 1);
  ASSERT_TRUE(QFile::exists(":/fonts/Muli-Regular.ttf"));

  const QString family = vantora::applicationFontFamily();
  ASSERT_FALSE(family.isEmpty());
  EXPECT_EQ(vantora::applicationFontFamily(), family);
  EXPECT_TRUE(QFontDatabase::families().contains(family));
  // A font asked for by that family is that font, not a substitute.
  EXPECT_EQ(QFontInfo(QFont(family, 22)).family(), family);
}

TEST(SharedGuiComponentsResources, addingTheFontFileAgainNamesTheSameFamily) {
  const QString family = vantora::applicationFontFamily();
  // addApplicationFont() returns -1 for a file it cannot load, so any id from 0 up is a success.
  const int id = QFontDatabase::addApplicationFont(":/fonts/Muli-Regular.ttf");
  ASSERT_GE(id, 0);
  EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{family});
  // Takes back only this second registration, leaving the one behind applicationFontFamily().
  QFontDatabase::removeApplicationFont(id);
}

class SharedImage : public testing::TestWithParam<const char*>
{};

TEST_P(SharedImage, opensWithItsDoubleSizeVariant) {
  registerSharedGuiComponentsResources();
  const QImage normal(QString(":/images/%1.png").arg(GetParam()));
  const QImage twice(QString(":/images/%1@2x.png").arg(GetParam()));
  // Needed before the size check: two missing images would both measure 0x0 and pass as double
  // size.
  ASSERT_FALSE(normal.isNull());
  EXPECT_EQ(twice.size(), normal.size() * 2);
}

INSTANTIATE_TEST_SUITE_P(DialogsAndItems, SharedImage,
                         testing::Values("vt_48", "rotating_arrow", "lilBug", "delete", "icon_scripts",
                                         "broken_script", "warning_icon"));
