#include "IGWidgets.hpp"

#include <QEvent>

bool IGComboBox::event(QEvent* e) {
  if (e->type() == QEvent::Wheel) {
    // Unhandled, so Qt offers the wheel to the parents.
    return false;
  }
  return QComboBox::event(e);
}

QSize IGWidget::sizeHint() const {
  return QSize(200, QWidget::sizeHint().height());
}
