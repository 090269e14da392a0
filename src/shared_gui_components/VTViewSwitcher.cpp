/*
 * Shows one view at a time by keeping at most one page in a stacked widget.
 */
#include "VTViewSwitcher.hpp"

#include <QPainter>
#include <QStackedWidget>
#include <QStyleOption>
#include <QVBoxLayout>

#include <boost/assert.hpp>

namespace vantora {

VTViewSwitcher::VTViewSwitcher(QWidget* parent) : QWidget(parent), m_stack(new QStackedWidget()) {
  auto* layout = new QVBoxLayout();
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_stack);
  setLayout(layout);
}

// Null leaves the switcher empty, and view() then returns null.
void VTViewSwitcher::setView(QWidget* view) {
  // Removing keeps the old view alive with the stack as its parent.
  if (QWidget* current = m_stack->currentWidget()) {
    m_stack->removeWidget(current);
  }
  BOOST_ASSERT(m_stack->count() == 0);
  if (view != nullptr) {
    // The stack takes over as parent, and the first page added to an empty stack becomes current
    // by itself.
    m_stack->addWidget(view);
  }
}

QWidget* VTViewSwitcher::view() const {
  return m_stack->currentWidget();
}

void VTViewSwitcher::paintEvent(QPaintEvent* /*event*/) {
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  // A QWidget subclass shows its style sheet background only when it draws this primitive.
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

}  // namespace vantora
