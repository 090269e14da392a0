/*
 * Builds a page stack, bare or scrollable, and forwards selecting, clearing and refreshing to pure
 * virtual hooks. The stack starts empty, so a subclass must add its pages before there is anything
 * to show.
 */
#include "VTObjectPaneView.hpp"

#include "shared_gui_components/widgets/StyledBackground.hpp"

#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vantora {

VTInspectorView::VTInspectorView(bool addScrollArea, QWidget* parent) : QWidget(parent) {
  setObjectName("GrayWidget");

  auto* layout = new QVBoxLayout();
  layout->setContentsMargins(0, 0, 0, 0);
  setLayout(layout);

  m_stackedWidget = new QStackedWidget();

  if (addScrollArea) {
    m_scrollArea = new QScrollArea();
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lets the stack follow the size of the viewport instead of staying at its own size hint.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(m_stackedWidget);
    layout->addWidget(m_scrollArea);
  } else {
    layout->addWidget(m_stackedWidget);
  }
}

void VTInspectorView::clearSelection() {
  onClearSelection();
}

void VTInspectorView::selectItem(VTItem* item) {
  onSelectItem(item);
}

// Not virtual in QWidget, so a call through a QWidget pointer still schedules a repaint.
void VTInspectorView::update() {
  onUpdate();
}

void VTInspectorView::paintEvent(QPaintEvent* /*event*/) {
  paintStyledBackground(this);
}

}  // namespace vantora
