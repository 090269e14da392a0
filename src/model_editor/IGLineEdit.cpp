/*
 * Turns what was typed into text the validator accepts, then shows and announces it. editDone, the
 * hard-size click and the two event overrides all lead to takeValue, which sets text and tooltip
 * before it emits newValue; checkValue does the normalising ahead of that. Setting a bound or the
 * default leaves the shown text as it is until the next check.
 */
#include "IGLineEdit.hpp"

#include <boost/assert.hpp>

#include <QFocusEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const char* kAutosize = "autosize";

// Rounds toward zero into the int range.
int toInt(double value) {
  if (!std::isfinite(value)) {
    return 0;
  }
  // Clamped before the cast, because converting a double outside the int range is undefined: 3e9
  // gives 2147483647, and -2.7 gives -2.
  const double clamped = std::clamp(std::trunc(value), static_cast<double>(std::numeric_limits<int>::min()),
                                    static_cast<double>(std::numeric_limits<int>::max()));
  return static_cast<int>(clamped);
}

}  // namespace

IGLineEdit::IGLineEdit(const QString& text, InspectorGadget* owner, QWidget* parent)
  : QLineEdit(text, parent), m_owner(owner) {
  setCursorPosition(0);
  setToolTip(text);
}

void IGLineEdit::setMin(double min) {
  m_min = min;
}

void IGLineEdit::setMax(double max) {
  m_max = max;
}

void IGLineEdit::setDefault(double defaultValue) {
  m_default = defaultValue;
}

bool IGLineEdit::checkValue(QString& out) {
  const QValidator* checker = validator();
  const QString current = text();
  // Without a validator any text passes, the empty one included. The word autosize passes in any
  // case and keeps the case it was typed in.
  if (!checker || current.compare(QLatin1String(kAutosize), Qt::CaseInsensitive) == 0) {
    out = current;
    return true;
  }

  if (qobject_cast<const QRegularExpressionValidator*>(checker)) {
    bool ok = false;
    double value = current.toDouble(&ok);
    // "nan" and "inf" read as numbers, but no field can hold them.
    if (!ok || !std::isfinite(value)) {
      value = m_default;
    }
    // The default is clamped as well: with bounds 1 to 10 and a default of 0, "abc" becomes 0 and
    // then 1.
    if (value < m_min) {
      value = m_min;
    } else if (value > m_max) {
      value = m_max;
    }
    out = QString::number(value, 'g', 14);
  } else if (const auto* intChecker = qobject_cast<const QIntValidator*>(checker)) {
    bool ok = false;
    int value = current.toInt(&ok, 10);
    if (!ok) {
      value = toInt(m_default);
    }
    // This branch takes its bounds from the validator, not from m_min and m_max. std::clamp needs
    // an upper bound no lower than the lower one; the inner max ensures it, so a bottom of 5 with
    // a top of 3 gives 5.
    value = std::clamp(value, intChecker->bottom(), std::max(intChecker->bottom(), intChecker->top()));
    out = QString::number(value, 10);
  } else {
    BOOST_ASSERT(false);
    return false;
  }

  int position = 0;
  // Intermediate input counts as accepted here; only Invalid refuses the value.
  const bool state = checker->validate(out, position) != QValidator::Invalid;
  BOOST_ASSERT(state);
  return state;
}

void IGLineEdit::takeValue(const QString& text) {
  // setText also clears the modified flag, so losing focus afterwards does not write the same
  // value again.
  setText(text);
  setToolTip(text);
  emit newValue(text);
}

void IGLineEdit::editDone() {
  QString out;
  if (checkValue(out)) {
    takeValue(out);
  }
}

void IGLineEdit::hardsizeClicked(bool checked) {
  if (!checked) {
    return;
  }
  QString out;
  if (!checkValue(out) || out.isEmpty()) {
    out = QString::number(m_default, 'g', 14);
  }
  takeValue(out);
}

void IGLineEdit::keyPressEvent(QKeyEvent* event) {
  const bool finishing = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Read before the base class handles the key, since slots on its signals may replace the text.
  const bool unfinished = finishing && !hasAcceptableInput();
  QLineEdit::keyPressEvent(event);
  if (unfinished) {
    editDone();
  }
}

void IGLineEdit::focusOutEvent(QFocusEvent* event) {
  // Without the modified check, merely tabbing through an editor would write its value.
  const bool unfinished = isModified() && !hasAcceptableInput();
  QLineEdit::focusOutEvent(event);
  // Disabling a focused editor also takes its focus away, which is not the end of an edit.
  if (unfinished && isEnabled()) {
    // Cleared here because editDone leaves the flag alone when checkValue fails.
    setModified(false);
    editDone();
  }
}
