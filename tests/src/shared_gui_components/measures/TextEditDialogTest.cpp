// The long-text dialog: read-only, OK only, plain or rich text as given.

#include <shared_gui_components/measures/TextEditDialog.hpp>

#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace vantora;

TEST(TextEditDialogTest, showsItsTextReadOnlyWithOnlyAnOkButton) {
  TextEditDialog dialog("Advanced Output", "first line");
  // The dialog must be shown before the checks, since isVisible is false for a child of a window
  // that was not shown.
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Advanced Output");
  EXPECT_TRUE(dialog.cancelButton()->isHidden());
  EXPECT_TRUE(dialog.backButton()->isHidden());
  EXPECT_TRUE(dialog.okButton()->isVisible());
  EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(dialog.windowFlags().testAnyFlag(Qt::WindowMinMaxButtonsHint));

  // Real key events, so this tests the read-only state; setting the text from code would work
  // regardless.
  QTest::keyClicks(dialog.textEdit(), "typed");
  EXPECT_EQ(dialog.textEdit()->toPlainText(), "first line");

  dialog.setText("<b>Standard Output:</b><br>done");
  EXPECT_EQ(dialog.textEdit()->toPlainText(), "Standard Output:\ndone");
  // A lone "<" is not markup. The format is chosen anew for each text, so rich text shown before
  // must not affect this one.
  dialog.setText("a < b");
  EXPECT_EQ(dialog.textEdit()->toPlainText(), "a < b");

  dialog.okButton()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
