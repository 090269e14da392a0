/*
 * Builds the editors' style sheets and moves a widget between their rules. The state is a string
 * of 0s and 1s from styleBits; setStyleProperty stores it in the widget's "style" property, and
 * styleSheetByState writes one rule for each possible string. The flags must come in the order the
 * sheets read them: locked, focused, then those that pick the text colour.
 */
#include "EditorStyle.hpp"

#include <QFocusEvent>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace vantora {

namespace {

  const char* const styleProperty = "style";

  // " { color:black; background:white;   } ": the values padded so that the
  // rules line up.
  QString colourRule(const QString& colour, const QString& background) {
    return QStringLiteral(" { color:%1background:%2} ")
        .arg(QString(colour + QLatin1Char(';')).leftJustified(7),
             QString(background + QLatin1Char(';')).leftJustified(9));
  }

}  // namespace

// The first state becomes the leftmost character, which the rules read as s[0]: true, false, true
// gives "101".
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
  // An unset property also reads as an empty string, so the validity test lets a first empty value
  // be stored.
  if (current.isValid() && current.toString() == value) {
    return;
  }
  widget->setProperty(styleProperty, value);
  // A widget not polished yet takes the value at its first polish; polishing
  // it now would cost a style sheet evaluation per editor of a grid page.
  if (widget->testAttribute(Qt::WA_WState_Polished)) {
    // Qt does not re-evaluate attribute selectors when a property changes; the widget keeps its
    // old colours until it is polished again.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
  }
}

bool isClickFocusChange(const QFocusEvent* event, bool hasClickFocus) {
  return hasClickFocus && event->reason() == Qt::MouseFocusReason;
}

QString styleSheetByState(const QString& selector, int bits, const std::function<QString(const QString&)>& rule) {
  QString sheet;
  for (int value = 0; value < (1 << bits); ++value) {
    // Padded to the full width so that the selector equals what styleBits makes: with 3 bits, 1
    // gives "001" and 5 gives "101", in 8 rules altogether.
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
  // Built on the first call and shared afterwards. State "010" is unlocked and focused, so it gets
  // black on #ffc627.
  static const QString sheet = styleSheetByState(QStringLiteral("QLineEdit"), 3, [](const QString& s) {
    return colourRule(s[2] == QLatin1Char('1') ? QStringLiteral("green") : QStringLiteral("black"),
                      editorBackground(s[0] == QLatin1Char('1'), s[1] == QLatin1Char('1')));
  });
  return sheet;
}

QString numberEditStyleSheet() {
  static const QString sheet = styleSheetByState(QStringLiteral("QLineEdit"), 4, [](const QString& s) {
    // Grey wins over green when both flags are set: "0011" gives grey on white.
    const QString colour = s[2] == QLatin1Char('1')   ? QStringLiteral("grey")
                           : s[3] == QLatin1Char('1') ? QStringLiteral("green")
                                                      : QStringLiteral("black");
    return colourRule(colour, editorBackground(s[0] == QLatin1Char('1'), s[1] == QLatin1Char('1')));
  });
  return sheet;
}

}  // namespace vantora
