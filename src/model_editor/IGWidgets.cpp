/*
 * Adapts the size hints and wheel handling of two inspector widgets to the space and the scrolling
 * around them.
 */
#include "IGWidgets.hpp"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

bool IGComboBox::event(QEvent* e) {
  if (e->type() == QEvent::Wheel) {
    // Unhandled, so Qt offers the wheel to the parents.
    return false;
  }
  return QComboBox::event(e);
}

// Caps the width at eight "x" characters plus what the style adds around the contents. A box whose
// own hint is narrower keeps that hint.
QSize IGComboBox::minimumSizeHint() const {
  constexpr int shortestChoice = 8;
  QSize hint = QComboBox::minimumSizeHint();
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QSize contents(fontMetrics().horizontalAdvance(QLatin1Char('x')) * shortestChoice, hint.height());
  hint.setWidth(std::min(hint.width(), style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this).width()));
  return hint;
}

QSize IGWidget::sizeHint() const {
  return QSize(200, QWidget::sizeHint().height());
}
