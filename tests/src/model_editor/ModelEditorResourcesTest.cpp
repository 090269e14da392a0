/*
 * Checks that one registration call makes the built-in Qt resources available: a policy file that
 * exists and images that load.
 */
#include <model_editor/ModelEditorResources.hpp>

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

TEST(ModelEditorResources, holdsThePolicyAndTheInspectorImages) {
  EXPECT_EQ(registerModelEditorResources(), 1);
  EXPECT_TRUE(QFile::exists(":/library/VantoraPolicy.xml"));
  for (const char* image : {":/images/edit_add.png", ":/images/edit_remove.png", ":/images/edit_add@2x.png"}) {
    // A null image also reveals a file that is present but can't be decoded.
    EXPECT_FALSE(QImage(image).isNull()) << image;
  }
}
