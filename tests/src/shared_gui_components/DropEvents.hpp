#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_DROPEVENTS_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_DROPEVENTS_HPP

// A drag that enters a widget and drops there, as the toolkit delivers it:
// the drag text, and the action the drag proposes.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace vantora::test {

struct DropResult
{
  bool enterAccepted = false;
  bool dropAccepted = false;
};

// The drag proposes `action` alone, so that it is the proposed one.
inline DropResult dragAndDrop(QWidget* target, const QString& dragText, Qt::DropAction action = Qt::CopyAction) {
  QMimeData mimeData;
  mimeData.setText(dragText);
  const QPoint at(target->width() / 2, target->height() / 2);
  DropResult result;
  QDragEnterEvent enter(at, action, &mimeData, Qt::LeftButton, Qt::NoModifier);
  enter.setAccepted(false);
  QApplication::sendEvent(target, &enter);
  result.enterAccepted = enter.isAccepted();
  QDropEvent drop(QPointF(at), action, &mimeData, Qt::LeftButton, Qt::NoModifier);
  drop.setAccepted(false);
  QApplication::sendEvent(target, &drop);
  result.dropAccepted = drop.isAccepted();
  return result;
}

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_DROPEVENTS_HPP
