/*
 * Wraps a stack that holds at most one page, so the stack's current widget is the only record of
 * the view shown. Passing null to setView leaves the stack empty.
 */
#include "VTViewSwitcher.hpp"

#include "shared_gui_components/widgets/StyledBackground.hpp"

#include <QStackedWidget>
#include <QVBoxLayout>

#include <boost/assert.hpp>

namespace vantora {

VTViewSwitcher::VTViewSwitcher(QWidget* parent) : QWidget(parent), m_stack(new QStackedWidget()) {
  auto* layout = new QVBoxLayout();
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_stack);
  setLayout(layout);
}

void VTViewSwitcher::setView(QWidget* view) {
  // Removing keeps the old view alive with the stack as its parent.
  if (QWidget* current = m_stack->currentWidget()) {
    m_stack->removeWidget(current);
  }
  BOOST_ASSERT(m_stack->count() == 0);
  if (view != nullptr) {
    // The first widget added to an empty stack becomes its current one, so no further call is
    // needed to show it.
    m_stack->addWidget(view);
  }
}

QWidget* VTViewSwitcher::view() const {
  return m_stack->currentWidget();
}

QWidget* VTViewSwitcher::viewParent() const {
  return m_stack;
}

void VTViewSwitcher::paintEvent(QPaintEvent* /*event*/) {
  paintStyledBackground(this);
}

}  // namespace vantora
