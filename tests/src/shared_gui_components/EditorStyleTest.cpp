// The "style" property and the style sheets keyed on it.

#include "BoundEditorSupport.hpp"

#include <shared_gui_components/EditorStyle.hpp>

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace vantora;
using vantora::test::styleOf;

namespace {

// The style value is a string of 0s and 1s, so three digits give 2 x 2 x 2 = 8 rules and four give
// 16; the counts below catch a missing or doubled rule. In the first three rules a 1 in the last
// place turns the text green and a 1 in the middle place changes the background.
TEST(EditorStyle, sheetsSelectTheEditorItselfByEachValueInOrder) {
  const QString line = lineEditStyleSheet();
  EXPECT_TRUE(line.startsWith("QLineEdit[style=\"000\"] { color:black; background:white;   } "
                              "QLineEdit[style=\"001\"] { color:green; background:white;   } "
                              "QLineEdit[style=\"010\"] { color:black; background:#ffc627; } "))
    << line.toStdString();
  EXPECT_TRUE(line.endsWith("QLineEdit[style=\"111\"] { color:green; background:#cc9a00; } "));
  EXPECT_EQ(line.count("QLineEdit[style="), 8);

  const QString number = numberEditStyleSheet();
  // A 1 in the third of the four places greys the text even when the last is 1, as in 0011. With a
  // 0 there, 1101 looks like 111 of the shorter sheet.
  EXPECT_EQ(number.count("QLineEdit[style="), 16);
  EXPECT_TRUE(number.contains("QLineEdit[style=\"0011\"] { color:grey;  background:white;   } "));
  EXPECT_TRUE(number.contains("QLineEdit[style=\"1101\"] { color:green; background:#cc9a00; } "));
}

TEST(EditorStyle, propertyIsWrittenOnlyWhenItChanges) {
  QLineEdit edit;
  edit.setStyleSheet(lineEditStyleSheet());
  EXPECT_EQ(styleBits({true, false, true}), "101");
  setStyleProperty(&edit, "101");
  EXPECT_EQ(styleOf(&edit), "101");
  int changes = 0;
  // Installed after the first write, so the count starts with "101" already in place and an equal
  // write must leave it at 0.
  edit.installEventFilter(new vantora::test::EventCounter(&edit, QEvent::DynamicPropertyChange, changes));
  setStyleProperty(&edit, "101");
  EXPECT_EQ(changes, 0);
  setStyleProperty(&edit, "001");
  EXPECT_EQ(changes, 1);
}

// A widget shown takes a new state's look at once; one not polished yet (a
// grid page still being built) takes the state it holds at its first polish.
TEST(EditorStyle, aPolishedEditorIsRestyledAtOnceAnUnpolishedOneAtItsFirstPolish) {
  QLineEdit edit;
  edit.setStyleSheet(lineEditStyleSheet());
  // Both writes come before the polish, so only the later one, 100, may show: #e6e6e6 and not
  // #ffc627.
  setStyleProperty(&edit, "010");
  setStyleProperty(&edit, "100");
  EXPECT_FALSE(edit.testAttribute(Qt::WA_WState_Polished));
  edit.ensurePolished();
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor("#e6e6e6"));

  // There is no ensurePolished() from here on, so the palette has to change within
  // setStyleProperty() itself.
  setStyleProperty(&edit, "010");
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor("#ffc627"));
  setStyleProperty(&edit, "001");
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor("white"));
  EXPECT_EQ(edit.palette().color(QPalette::Text), QColor("green"));
}

}  // namespace
