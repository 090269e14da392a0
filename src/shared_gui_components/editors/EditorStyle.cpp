/*
 * Turns an editor's state into a string of '0' and '1' characters and builds the style sheets
 * whose attribute selectors match those strings. styleSheetByState writes one rule per possible
 * string, and the sheet functions fill in the rule from the characters by position, so the states
 * given to styleBits must come in the order the editor's sheet reads them. setStyleProperty then
 * moves a widget from one rule to another. Each sheet is built on its first call and kept in a
 * function-local static.
 */
#include "EditorStyle.hpp"

#include <QApplication>
#include <QFocusEvent>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace vantora {

namespace {

  // Must stay the same name as the attribute that styleSheetByState writes into its selectors, or
  // no rule matches.
  const char* const styleProperty = "style";

  const QLatin1StringView editorLookMarker("/* Bound editors, by their \"style\" property */");

  // " { color:black; background:white;   } ": the values padded so that the
  // rules line up.
  QString colourRule(const QString& colour, const QString& background) {
    return QStringLiteral(" { color:%1background:%2} ")
        .arg(QString(colour + QLatin1Char(';')).leftJustified(7),
             QString(background + QLatin1Char(';')).leftJustified(9));
  }

}  // namespace

QString styleBits(std::initializer_list<bool> states) {
  QString bits;
  bits.reserve(static_cast<qsizetype>(states.size()));
  for (bool state : states) {
    bits.append(state ? QLatin1Char('1') : QLatin1Char('0'));
  }
  return bits;
}

void setStyleProperty(QWidget* widget, const QString& value) {
  const QVariant current = widget->property(styleProperty);
  // An unset property also converts to an empty string, so validity is tested first; otherwise
  // writing an empty value to a fresh widget would be taken for no change.
  if (current.isValid() && current.toString() == value) {
    return;
  }
  widget->setProperty(styleProperty, value);
  // A widget not polished yet takes the value at its first polish; polishing
  // it now would cost a style sheet evaluation per editor of a grid page.
  if (widget->testAttribute(Qt::WA_WState_Polished)) {
    // Qt does not re-evaluate attribute selectors when a dynamic property changes, so without this
    // pair the widget would keep the look of its former state.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
  }
}

bool isClickFocusChange(const QFocusEvent* event, bool hasClickFocus) {
  // Focus gained or lost by Tab, a shortcut or a call in code carries another reason and gives
  // false, as does every change on an editor without click focus.
  return hasClickFocus && event->reason() == Qt::MouseFocusReason;
}

QString styleSheetByState(const QString& selector, int bits, const std::function<QString(const QString&)>& rule) {
  QString sheet;
  for (int value = 0; value < (1 << bits); ++value) {
    // Padding keeps the leading zeros that the selector must match: with 3 bits, value 1 is "1" in
    // binary and becomes "001", and the loop ends at 7, "111".
    const QString state = QString::number(value, 2).rightJustified(bits, QLatin1Char('0'));
    sheet += selector + QStringLiteral("[style=\"") + state + QStringLiteral("\"]") + rule(state);
  }
  return sheet;
}

QString editorBackground(bool locked, bool focused) {
  if (locked) {
    return focused ? QStringLiteral("#cc9a00") : QStringLiteral("#e6e6e6");
  }
  return focused ? QStringLiteral("#ffc627") : QStringLiteral("white");
}

QString lineEditStyleSheet() {
  static const QString sheet = styleSheetByState(QStringLiteral("QLineEdit"), 3, [](const QString& s) {
    return colourRule(s[2] == QLatin1Char('1') ? QStringLiteral("green") : QStringLiteral("black"),
                      editorBackground(s[0] == QLatin1Char('1'), s[1] == QLatin1Char('1')));
  });
  return sheet;
}

QString numberEditStyleSheet() {
  static const QString sheet = styleSheetByState(QStringLiteral("QLineEdit"), 4, [](const QString& s) {
    // Automatic is tested before defaulted, so "0011" gives grey text on white, not green.
    const QString colour = s[2] == QLatin1Char('1')   ? QStringLiteral("grey")
                           : s[3] == QLatin1Char('1') ? QStringLiteral("green")
                                                      : QStringLiteral("black");
    return colourRule(colour, editorBackground(s[0] == QLatin1Char('1'), s[1] == QLatin1Char('1')));
  });
  return sheet;
}

QString checkBoxStyleSheet() {
  static const QString sheet = styleSheetByState(QStringLiteral("QCheckBox"), 3, [](const QString& state) {
    // One image has to stand for the whole state, so the first set character wins: "110" takes
    // "_locked" and "011" takes "_focused".
    const QString suffix = state[0] == QLatin1Char('1')   ? QStringLiteral("_locked")
                           : state[1] == QLatin1Char('1') ? QStringLiteral("_focused")
                           : state[2] == QLatin1Char('1') ? QStringLiteral("_green")
                                                          : QString();
    // styleSheetByState puts the selector only before the first rule, so the second one has to
    // spell out its own with the same state. Both arguments go in one arg call, which fills the
    // placeholders in a single pass.
    return QStringLiteral(
               "::indicator:checked { image: url(:/images/checked_checkbox%1.png); } "
               "QCheckBox[style=\"%2\"]::indicator:unchecked { image: url(:/images/unchecked_checkbox%1.png); } ")
        .arg(suffix, state);
  });
  return sheet;
}

QString pushCheckBoxStyleSheet() {
  static const QString sheet = styleSheetByState(QStringLiteral("QPushButton"), 3, [](const QString& state) {
    // Focus is passed on only while unlocked, so "110" gives the plain locked grey instead of the
    // darker yellow. The third character selects a rule but changes nothing in it.
    return QStringLiteral(" { border:none; background:%1; } ")
        .arg(editorBackground(state[0] == QLatin1Char('1'),
                              state[1] == QLatin1Char('1') && state[0] != QLatin1Char('1')));
  });
  return sheet;
}

QString comboBoxStyleSheet() {
  static const QString sheet = styleSheetByState(QStringLiteral("QComboBox"), 4, [](const QString& s) {
    const bool locked = s[0] == QLatin1Char('1');
    const bool editable = s[1] == QLatin1Char('1');
    const bool focused = s[2] == QLatin1Char('1');
    // Examples: "0010" (focused, no typing) stays #e6e6e6, "0110" (editable and focused) turns
    // #ffc627, and "1010" (locked and focused) turns #cc9a00.
    const QString background = (locked || editable) ? editorBackground(locked, focused) : QStringLiteral("#e6e6e6");
    return QStringLiteral(" { color:%1; background:%2; } ")
        .arg(s[3] == QLatin1Char('1') ? QStringLiteral("green") : QStringLiteral("black"), background);
  });
  return sheet;
}

namespace {

  // The drop zone's white is written out.
  QString dropZoneBackground(const QString& state) {
    const bool locked = state[0] == QLatin1Char('1');
    const bool focused = state[1] == QLatin1Char('1');
    return !locked && !focused ? QStringLiteral("#ffffff") : editorBackground(locked, focused);
  }

}  // namespace

QString dropZoneStyleSheet() {
  static const QString sheet = styleSheetByState(QStringLiteral("QWidget#VTDropZone"), 3, [](const QString& s) {
    return QStringLiteral(" { border: 2px dashed #808080; border-radius: 5px; background:%1; } ")
        .arg(dropZoneBackground(s));
  });
  return sheet;
}

QString dropZoneLabelStyleSheet() {
  static const QString sheet = styleSheetByState(QStringLiteral("QLabel"), 3, [](const QString& s) {
    const QString colour = s[2] == QLatin1Char('1') ? QStringLiteral("green") : QStringLiteral("black");
    return QStringLiteral(" { color:%1; background:%2; } ").arg(colour, dropZoneBackground(s));
  });
  return sheet;
}

QString editorLookStyleSheet() {
  static const QString sheet = [] {
    // The leading newline separates the marker from whatever text the application's sheet has
    // before it. The marker is itself a style sheet comment, so the parser skips it.
    QString all = QLatin1Char('\n') + editorLookMarker + QLatin1Char('\n');
    // Line and number edits tell themselves apart by the length of the value.
    for (const QString& part : {lineEditStyleSheet(), numberEditStyleSheet(), checkBoxStyleSheet(),
                                pushCheckBoxStyleSheet(), comboBoxStyleSheet(), dropZoneStyleSheet(),
                                dropZoneLabelStyleSheet()}) {
      all += part + QLatin1Char('\n');
    }
    return all;
  }();
  return sheet;
}

void setEditorStyleSheet(QWidget* widget, const QString& sheet) {
  // The application's sheet is searched again only when it is another one;
  // the copy kept holds the text seen, so equal data means the same text.
  static QString seen;
  static bool carried = false;
  // The cast gives null when there is no application object or it is not a QApplication; the sheet
  // then counts as empty and the widget gets its own.
  const auto* application = qobject_cast<const QApplication*>(QCoreApplication::instance());
  const QString current = application != nullptr ? application->styleSheet() : QString();
  // Comparing address and size avoids reading a long sheet for each editor. Holding the copy keeps
  // that buffer alive, so its address cannot be reused for other text. An equal text in another
  // buffer only costs one more search.
  if (current.constData() != seen.constData() || current.size() != seen.size()) {
    carried = current.contains(editorLookMarker);
    seen = current;
  }
  // When the look is carried the widget is left untouched, so a sheet it was given earlier stays
  // in place.
  if (!carried) {
    widget->setStyleSheet(sheet);
  }
}

}  // namespace vantora
