/*
 * Drives the inspector's input widgets on their own and checks what they emit. The line edit tests
 * set or type a text, end the edit, and compare the string carried by newValue, and often the text
 * left in the field, with what is expected. The kind of validator decides the outcome: none lets
 * text through, a regular expression means a clamped real, an integer validator a clamped integer,
 * and another kind is refused. The remaining tests cover a combo box that leaves the wheel to its
 * scroll area, a fixed width hint, and a bridge that relays combo box signals and keeps the last
 * sender.
 */
#include <model_editor/ComboHighlightBridge.hpp>
#include <model_editor/IGLineEdit.hpp>
#include <model_editor/IGWidgets.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QApplication>
#include <QIntValidator>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Every part is optional, so an empty text, "-", "." and "1e" all match without being numbers. The
// validator lets them through, and the editor has to replace them when the edit ends.
const char* kRealPattern = "-?[0-9]*\\.?[0-9]*([eE][-+]?[0-9]*)?";

// A line edit set up for reals. The default isn't checked against the bounds here, so a test can
// pass one that lies outside them.
struct RealEdit
{
  IGLineEdit edit{QString(), nullptr, nullptr};
  RealEdit(double min, double max, double defaultValue = 0.0) {
    // setValidator() takes no ownership; making the edit the parent is what gets the validator
    // deleted.
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression(kRealPattern), &edit));
    edit.setMin(min);
    edit.setMax(max);
    edit.setDefault(defaultValue);
  }
};

// What editing finished makes of `text`: the emitted value, or "(none)".
QString finish(IGLineEdit& edit, const QString& text) {
  QSignalSpy spy(&edit, &IGLineEdit::newValue);
  // setText() isn't held back by the validator, so texts that can't be typed, such as "nan", get
  // as far as editDone().
  edit.setText(text);
  edit.editDone();
  return spy.isEmpty() ? QStringLiteral("(none)") : spy.takeFirst().at(0).toString();
}

}  // namespace

TEST(IGLineEdit, startsWithItsTextAsToolTipAndTheCursorAtTheStart) {
  IGLineEdit edit("a long value", nullptr, nullptr);
  EXPECT_EQ(edit.text(), "a long value");
  EXPECT_EQ(edit.toolTip(), "a long value");
  // A QLineEdit leaves the cursor behind the text it is given, so the editor must move it back for
  // a long value to show its beginning.
  EXPECT_EQ(edit.cursorPosition(), 0);
}

TEST(IGLineEdit, withoutValidatorEveryTextPasses) {
  IGLineEdit edit("", nullptr, nullptr);
  // "autocalculate" passes here, while an editor for reals replaces it with its default.
  for (const QString& text : {QString(), QStringLiteral("Zone 1"), QStringLiteral("autocalculate")}) {
    EXPECT_EQ(finish(edit, text), text);
    EXPECT_EQ(edit.toolTip(), text);
  }
}

TEST(IGLineEdit, realValuesAreClampedAndNonNumbersBecomeTheDefault) {
  struct Case
  {
    const char* typed;
    const char* written;
  };
  // The bounds are 0 and 1, the default 0.5. So 5 is cut to 1 and -3 raised to 0, while "1e" is no
  // number and gives 0.5. "nan" and "inf" count as no number too, so "inf" isn't cut to 1. Sixteen
  // decimals are rounded to fourteen. "AutoSize" is kept as typed.
  const Case cases[] = {
    {"5", "1"},
    {"-3", "0"},
    {"0.25", "0.25"},
    {"", "0.5"},
    {"-", "0.5"},
    {".", "0.5"},
    {"1e", "0.5"},
    {"0.1234567890123456", "0.12345678901235"},
    {"nan", "0.5"},
    {"inf", "0.5"},
    {"AutoSize", "AutoSize"},
    {"autocalculate", "0.5"},
  };
  RealEdit real(0.0, 1.0, 0.5);
  for (const Case& c : cases) {
    EXPECT_EQ(finish(real.edit, c.typed), QString::fromUtf8(c.written)) << c.typed;
    // The field is rewritten to match the emitted value, so the two never differ after an edit.
    EXPECT_EQ(real.edit.text(), QString::fromUtf8(c.written)) << c.typed;
  }

  // A default outside the bounds is clamped too.
  RealEdit unbounded(2.0, std::numeric_limits<double>::max());
  // Empty text becomes the default 0, which the minimum then raises to 2.
  EXPECT_EQ(finish(unbounded.edit, ""), "2");
}

TEST(IGLineEdit, integerValuesAreClampedIntoTheValidatorsRange) {
  IGLineEdit edit("", nullptr, nullptr);
  edit.setValidator(new QIntValidator(1, 10, &edit));
  struct Case
  {
    const char* typed;
    const char* written;
  };
  // "2.9" ends as 1 and not as 2: it isn't truncated but treated like the empty text, which also
  // ends at the lower bound.
  const Case cases[] = {{"0", "1"}, {"12", "10"}, {"", "1"}, {"7", "7"}, {"-4", "1"}, {"2.9", "1"}, {"autosize", "autosize"}};
  for (const Case& c : cases) {
    EXPECT_EQ(finish(edit, c.typed), QString::fromUtf8(c.written)) << c.typed;
  }
  // A real default is truncated, not rounded: 7.9 gives 7.
  edit.setDefault(7.9);
  EXPECT_EQ(finish(edit, "x"), "7");
  // Far beyond what an int holds. Converting such a double directly is undefined in C++, so it has
  // to be bounded first; the result is the upper bound.
  edit.setDefault(1e300);
  EXPECT_EQ(finish(edit, ""), "10");
}

TEST(IGLineEdit, returnFinishesEvenWhatTheValidatorCallsUnfinished) {
  IGLineEdit edit("", nullptr, nullptr);
  edit.setValidator(new QIntValidator(1, 10, &edit));
  QObject::connect(&edit, &QLineEdit::editingFinished, &edit, &IGLineEdit::editDone);
  QSignalSpy spy(&edit, &IGLineEdit::newValue);
  // 0 lies below the range but could be the start of a longer entry, so the validator calls it
  // intermediate. Qt emits no editingFinished on Return for such input, and the editor must finish
  // the edit itself.
  QTest::keyClicks(&edit, "0");
  EXPECT_FALSE(edit.hasAcceptableInput());
  QTest::keyClick(&edit, Qt::Key_Return);
  ASSERT_EQ(spy.size(), 1);
  EXPECT_EQ(spy.takeFirst().at(0).toString(), "1");
  EXPECT_EQ(edit.text(), "1");
  // Acceptable input is finished by Qt itself, once.
  edit.clear();
  QTest::keyClicks(&edit, "7");
  QTest::keyClick(&edit, Qt::Key_Enter);
  // The spy was emptied above, so one entry means this Enter wasn't handled twice, by Qt and by
  // the editor.
  ASSERT_EQ(spy.size(), 1);
  EXPECT_EQ(spy.takeFirst().at(0).toString(), "7");
}

TEST(IGLineEdit, theValidatorRefusesLettersWhileTyping) {
  RealEdit real(0.0, 100.0, 3.0);
  real.edit.show();
  QTest::keyClicks(&real.edit, "auto");
  EXPECT_EQ(real.edit.text(), "");
  // Each key is judged alone: the "x" is dropped and the keys around it stay, giving "12.5".
  QTest::keyClicks(&real.edit, "12x.5");
  EXPECT_EQ(real.edit.text(), "12.5");
}

TEST(IGLineEdit, anotherValidatorKindIsRefused) {
  vantora::StringStreamLogSink log;
  log.setChannelRegex("BOOST_ASSERT");
  IGLineEdit edit("1", nullptr, nullptr);
  edit.setValidator(new QDoubleValidator(&edit));
  QString out;
  EXPECT_FALSE(edit.checkValue(out));
  EXPECT_EQ(finish(edit, "2"), "(none)");
  // Two records in all, after one direct check and one finished edit.
  EXPECT_EQ(log.logMessages().size(), 2u);
}

TEST(IGLineEdit, hardSizingWritesTheValueOrTheDefaultClamped) {
  RealEdit real(1.0, 10.0, 0.0);
  QSignalSpy spy(&real.edit, &IGLineEdit::newValue);
  real.edit.setText("");
  // Switching hard sizing off writes nothing.
  real.edit.hardsizeClicked(false);
  EXPECT_TRUE(spy.isEmpty());
  // The field is empty, so the default 0 is taken and raised to the minimum 1.
  real.edit.hardsizeClicked(true);
  ASSERT_EQ(spy.size(), 1);
  EXPECT_EQ(spy.takeFirst().at(0).toString(), "1");
  real.edit.setText("4.5");
  real.edit.hardsizeClicked(true);
  EXPECT_EQ(spy.takeFirst().at(0).toString(), "4.5");

  // Without a validator, an empty editor takes the printed default as it is.
  IGLineEdit plain("", nullptr, nullptr);
  plain.setDefault(2.5);
  QSignalSpy plainSpy(&plain, &IGLineEdit::newValue);
  plain.hardsizeClicked(true);
  EXPECT_EQ(plainSpy.takeFirst().at(0).toString(), "2.5");
  EXPECT_EQ(plain.text(), "2.5");
}

TEST(IGComboBox, theWheelScrollsTheInspectorNotTheChoice) {
  QScrollArea area;
  auto* rows = new QWidget;
  auto* layout = new QVBoxLayout(rows);
  auto* combo = new IGComboBox;
  combo->addItems({"A", "B", "C"});
  // The middle entry, so a wheel step in either direction could change the choice.
  combo->setCurrentIndex(1);
  layout->addWidget(combo);
  // Makes the content far taller than the area, which otherwise would have nothing to scroll.
  layout->addSpacing(2000);
  // The area owns the rows from here on. The layout is filled beforehand, so the widget gets its
  // full height when it is handed over.
  area.setWidget(rows);
  area.resize(200, 100);
  area.show();
  QCoreApplication::processEvents();
  ASSERT_GT(area.verticalScrollBar()->maximum(), 0);
  QSignalSpy changes(combo, &QComboBox::currentIndexChanged);

  const QPointF at(5, 5);
  // An angle delta of -120 is one notch of an ordinary wheel, turned down.
  QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // As if it came from the window system: only such wheel events travel to the parents.
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  qApp->notify(combo, &wheel);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_TRUE(changes.isEmpty());
  EXPECT_GT(area.verticalScrollBar()->value(), 0);
}

TEST(IGWidget, isTwoHundredPixelsWide) {
  IGWidget widget;
  auto* layout = new QVBoxLayout(&widget);
  layout->addWidget(new QLineEdit);
  EXPECT_EQ(widget.sizeHint().width(), 200);
  // The qualified call skips the override: only the width is fixed, the height still comes from
  // the layout.
  EXPECT_EQ(widget.sizeHint().height(), widget.QWidget::sizeHint().height());
}

TEST(ComboHighlightBridge, relaysAndRemembersTheSpeakingBox) {
  ComboHighlightBridge bridge;
  IGComboBox first;
  IGComboBox second;
  for (IGComboBox* box : {&first, &second}) {
    QObject::connect(box, &QComboBox::textHighlighted, &bridge, &ComboHighlightBridge::highlighted);
    QObject::connect(box, &QComboBox::textActivated, &bridge, &ComboHighlightBridge::activated);
  }
  QSignalSpy highlights(&bridge, &ComboHighlightBridge::highlightEmitted);
  QSignalSpy activations(&bridge, &ComboHighlightBridge::activatedEmitted);
  EXPECT_EQ(bridge.source(), nullptr);
  // Emitting the signal directly saves opening the popup. It carries only the text, so the bridge
  // has to learn the box from the connection.
  emit first.textHighlighted("Fan");
  EXPECT_EQ(bridge.source(), &first);
  emit second.textActivated("Coil");
  EXPECT_EQ(bridge.source(), &second);
  ASSERT_EQ(highlights.size(), 1);
  EXPECT_EQ(highlights[0][0].toString(), "Fan");
  ASSERT_EQ(activations.size(), 1);
  EXPECT_EQ(activations[0][0].toString(), "Coil");
}
