#include "ChooserColumn.hpp"

#include <QLayoutItem>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace vantora {

QVBoxLayout* makeChooserColumn(QWidget& chooser) {
  auto* mainLayout = new QVBoxLayout();
  mainLayout->setContentsMargins(0, 0, 0, 0);
  chooser.setLayout(mainLayout);

  auto* scrollArea = new QScrollArea();
  scrollArea->setWidgetResizable(true);
  scrollArea->setFrameStyle(0);
  mainLayout->addWidget(scrollArea);

  auto* column = new QWidget();
  auto* columnLayout = new QVBoxLayout();
  columnLayout->setContentsMargins(0, 0, 0, 0);
  column->setLayout(columnLayout);
  scrollArea->setWidget(column);
  return columnLayout;
}

void retireChooserRows(QVBoxLayout& column) {
  while (QLayoutItem* item = column.takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      // Blocked, not disconnected: cutting every connection would also cut
      // the style sheet's watch on the widget's destruction, and its cache
      // would keep the dead widget.
      widget->blockSignals(true);
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
}

void showChooserRows(QVBoxLayout& column) {
  // Showing a widget lays out its visible parent at once: a thousand rows
  // would lay out the column a thousand times.
  column.setEnabled(false);
  for (int i = 0; i < column.count(); ++i) {
    if (QWidget* widget = column.itemAt(i)->widget()) {
      widget->show();
    }
  }
  column.setEnabled(true);
  column.activate();
}

}  // namespace vantora
