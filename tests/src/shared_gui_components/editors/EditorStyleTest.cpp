// The "style" property and the style sheets keyed on it.

#include "src/shared_gui_components/BoundEditorSupport.hpp"

#include <shared_gui_components/editors/EditorStyle.hpp>
#include <shared_gui_components/editors/VTCheckBox3.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTDoubleEdit2.hpp>
#include <shared_gui_components/dropzones/VTDropZone2.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vantora;
using vantora::test::styleOf;

namespace {

// Each of the three digits stands for one flag, and the rules run in binary order from "000" to
// "111", so the start, the end and the count together pin the layout. The second digit alone turns
// the background to #ffc627, the third alone turns the text green.
TEST(EditorStyle, sheetsSelectTheEditorItselfByEachValueInOrder) {
  const QString line = lineEditStyleSheet();
  EXPECT_TRUE(line.startsWith("QLineEdit[style=\"000\"] { color:black; background:white;   } "
                              "QLineEdit[style=\"001\"] { color:green; background:white;   } "
                              "QLineEdit[style=\"010\"] { color:black; background:#ffc627; } "))
    << line.toStdString();
  EXPECT_TRUE(line.endsWith("QLineEdit[style=\"111\"] { color:green; background:#cc9a00; } "));
  EXPECT_EQ(line.count("QLineEdit[style="), 8);

  // A fourth digit doubles the rules to sixteen. "0011" sets the third and the fourth digit
  // together, and grey text wins there over the green that the fourth gives in "1101".
  const QString number = numberEditStyleSheet();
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
  // The counter is installed after the first write, so it sees later changes alone: writing "101"
  // again sends no event, and moving to "001" sends one.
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
  // Two states are written before the first polish and neither write polishes the edit, as the
  // attribute shows. The polish then finds "100", the later one, so the base is #e6e6e6.
  setStyleProperty(&edit, "010");
  setStyleProperty(&edit, "100");
  EXPECT_FALSE(edit.testAttribute(Qt::WA_WState_Polished));
  edit.ensurePolished();
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor("#e6e6e6"));

  // From here on nothing calls ensurePolished. Qt does not match property selectors again by
  // itself when a dynamic property changes, so the new colours have to come from a restyling
  // inside setStyleProperty.
  setStyleProperty(&edit, "010");
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor("#ffc627"));
  setStyleProperty(&edit, "001");
  EXPECT_EQ(edit.palette().color(QPalette::Base), QColor("white"));
  EXPECT_EQ(edit.palette().color(QPalette::Text), QColor("green"));
}

TEST(EditorStyle, theEditorsLookHoldsEveryEditorsSheetOnce) {
  const QString all = editorLookStyleSheet();
  for (const QString& part : {lineEditStyleSheet(), numberEditStyleSheet(), checkBoxStyleSheet(),
                              pushCheckBoxStyleSheet(), comboBoxStyleSheet(), dropZoneStyleSheet(),
                              dropZoneLabelStyleSheet()}) {
    EXPECT_EQ(all.count(part), 1) << part.toStdString();
  }
}

// Where the application's sheet ends with the editors' look, an editor parses
// no sheet of its own and each state still looks as it does with one; where
// it does not, the editor carries its kind's rules itself.
TEST(EditorStyle, editorsTakeTheirLookFromTheApplicationSheetWhenItCarriesIt) {
  // One editor state and the palette colour it must produce. The palette is read because a
  // polished widget holds the style sheet's colours there, under a role that depends on the
  // widget: Base for a line edit's background, Window for a label's.
  struct Case
  {
    const char* editor;
    // A factory rather than a widget, because each pass needs an editor built after the
    // application's sheet is in place.
    std::function<std::unique_ptr<QWidget>()> make;
    QString state;
    QPalette::ColorRole role;
    QColor colour;
    // The widget of the case that shows the colour.
    std::function<QWidget*(QWidget*)> shown = [](QWidget* widget) { return widget; };
  };
  const QLatin1StringView green("green");
  const std::vector<Case> cases = {
    {"line edit", [] { return std::make_unique<VTLineEdit2>(); }, "001", QPalette::Text, QColor(green)},
    {"line edit", [] { return std::make_unique<VTLineEdit2>(); }, "110", QPalette::Base, QColor("#cc9a00")},
    {"number edit", [] { return std::make_unique<VTDoubleEdit2>(); }, "0010", QPalette::Text, QColor("grey")},
    {"number edit", [] { return std::make_unique<VTDoubleEdit2>(); }, "0100", QPalette::Base, QColor("#ffc627")},
    {"combo box", [] { return std::make_unique<VTComboBox2>(); }, "0001", QPalette::ButtonText, QColor(green)},
    {"drop zone label", [] { return std::make_unique<VTDropZone2>(); }, "001", QPalette::WindowText, QColor(green),
     [](QWidget* zone) -> QWidget* { return zone->findChild<QLabel*>(); }},
    {"drop zone label", [] { return std::make_unique<VTDropZone2>(); }, "100", QPalette::Window, QColor("#e6e6e6"),
     [](QWidget* zone) -> QWidget* { return zone->findChild<QLabel*>(); }},
  };
  const QString installed = qApp->styleSheet();
  // The application's sheet is shared by the whole process, so it is put back on every way out,
  // including the early return of a failed ASSERT_NE.
  const auto restore = qScopeGuard([&] { qApp->setStyleSheet(installed); });
  for (const bool carried : {false, true}) {
    // The carried sheet has another rule in front of the look, so the editors must recognise the
    // look at the end of a longer sheet.
    qApp->setStyleSheet(carried ? QStringLiteral("QLabel { font-size: 12px; }") + editorLookStyleSheet() : QString());
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.editor) + " " + c.state.toStdString() + (carried ? ", carried" : ", own sheet"));
      const std::unique_ptr<QWidget> editor = c.make();
      QWidget* shown = c.shown(editor.get());
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->styleSheet().isEmpty(), carried);
      setStyleProperty(shown, c.state);
      shown->ensurePolished();
      EXPECT_EQ(shown->palette().color(c.role), c.colour);
    }
  }
  // The check boxes, whose look is an image, follow the same way.
  for (const bool carried : {false, true}) {
    // An image leaves no colour in the palette to compare, so the check is limited to whether the
    // box has a sheet of its own.
    qApp->setStyleSheet(carried ? editorLookStyleSheet() : QString());
    EXPECT_EQ(VTCheckBox3().styleSheet().isEmpty(), carried);
    EXPECT_EQ(VTCheckBox2().styleSheet().isEmpty(), carried);
  }
}

}  // namespace
