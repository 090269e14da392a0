#ifndef TESTS_SRC_VANTORA_LIB_REFRIGERATION_DIAGRAMVIEWFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_REFRIGERATION_DIAGRAMVIEWFIXTURE_HPP

// A scene shown in a QGraphicsView, and the mouse and drag input a modeller
// gives it, delivered to the view's viewport as the toolkit does.

#include <shared_gui_components/items/VTItemId.hpp>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace vantora::test {

// Enter, move and drop at `where` of `viewport`, the drag proposing `action` alone.
inline void dragAndDrop(QWidget* viewport, QPoint where, const QString& dragText, Qt::DropAction action) {
  QMimeData mimeData;
  mimeData.setText(dragText);
  QDragEnterEvent enter(where, action, &mimeData, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &enter);
  QDragMoveEvent move(where, action, &mimeData, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QDropEvent dropEvent(QPointF(where), action, &mimeData, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &dropEvent);
}

class DiagramView
{
 public:
  DiagramView() {
    view.setScene(&scene);
    view.setFixedSize(900, 900);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
  }

  // Takes ownership of `item`, at the scene's origin.
  template <typename Item>
  Item* add(Item* item) {
    scene.addItem(item);
    return item;
  }

  QPoint at(const QGraphicsItem* item, QPointF local) const { return view.mapFromScene(item->mapToScene(local)); }
  QPoint centreOf(const QGraphicsItem* item) const { return at(item, item->boundingRect().center()); }

  void click(QPoint where) { QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, where); }
  void click(const QGraphicsItem* item) { click(centreOf(item)); }

  void pressAndReleaseElsewhere(QPoint press, QPoint release) {
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, release);
  }

  void drop(QPoint where, const QString& dragText, Qt::DropAction action) {
    dragAndDrop(view.viewport(), where, dragText, action);
  }

  QGraphicsScene scene;
  QGraphicsView view;
};

// An item id as a library list hands it over.
inline VTItemId componentId(const QString& handle) {
  return VTItemId(handle, QStringLiteral("{library-source}"), false, QStringLiteral("Refrigeration Compressor"));
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_REFRIGERATION_DIAGRAMVIEWFIXTURE_HPP
