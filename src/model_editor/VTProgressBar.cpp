/*
 * Passes progress calls on to a Qt bar. Each access tests the QPointer first, as the bar may
 * already be gone; getters then give 0, false or an empty string. Construction and every change of
 * range or value end in the inherited updatePercentage.
 */
#include "VTProgressBar.hpp"

#include "ApplicationSingleton.hpp"
#include "Conversions.hpp"

#include <QProgressBar>

namespace vantora {

VTProgressBar::VTProgressBar(bool visible, QWidget* parent) {
  // A widget cannot exist without an application.
  ApplicationSingleton::instance().application(true);
  m_bar = new QProgressBar(parent);
  m_bar->setVisible(visible);
  updatePercentage();
}

VTProgressBar::~VTProgressBar() {
  if (m_bar) {
    m_bar->setVisible(false);
    // Deleting the bar also takes it off its parent's child list, so the parent does not delete it
    // a second time.
    delete m_bar.data();
  }
}

int VTProgressBar::minimum() const {
  return m_bar ? m_bar->minimum() : 0;
}

void VTProgressBar::setMinimum(int minimum) {
  if (m_bar) {
    m_bar->setMinimum(minimum);
  }
  updatePercentage();
}

int VTProgressBar::maximum() const {
  return m_bar ? m_bar->maximum() : 0;
}

void VTProgressBar::setMaximum(int maximum) {
  if (m_bar) {
    m_bar->setMaximum(maximum);
  }
  updatePercentage();
}

int VTProgressBar::value() const {
  // A new QProgressBar reports -1, below its range of 0 to 100, until a value is set.
  return m_bar ? m_bar->value() : 0;
}

std::string VTProgressBar::windowTitle() const {
  return m_bar ? toString(m_bar->windowTitle()) : std::string();
}

void VTProgressBar::setWindowTitle(const std::string& title) {
  if (m_bar) {
    m_bar->setWindowTitle(toQString(title));
  }
}

std::string VTProgressBar::text() const {
  return m_bar ? toString(m_bar->text()) : std::string();
}

bool VTProgressBar::isVisible() const {
  return m_bar && m_bar->isVisible();
}

void VTProgressBar::setVisible(bool visible) {
  if (m_bar) {
    m_bar->setVisible(visible);
  }
}

void VTProgressBar::setRange(int minimum, int maximum) {
  if (m_bar) {
    m_bar->setMinimum(minimum);
    // Set after the minimum, so a maximum below it pulls the minimum down: 10 and 5 end as the
    // range 5 to 5.
    m_bar->setMaximum(maximum);
  }
  updatePercentage();
}

void VTProgressBar::setValue(int value) {
  if (m_bar) {
    // QProgressBar ignores a value outside its range: 150 in a range of 0 to 100 leaves the old
    // value.
    m_bar->setValue(value);
  }
  updatePercentage();
}

}  // namespace vantora
