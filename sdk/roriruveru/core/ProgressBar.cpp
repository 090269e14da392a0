/*
 * Keeps a progress range and value and turns them into a percentage; each setter here stores
 * first, then updates and notifies, even when the percentage is unchanged.
 */
#include <roriruveru/core/ProgressBar.hpp>

#include <algorithm>
#include <cmath>

namespace vantora {

void ProgressBar::setMinimum(int minimum) {
  m_minimum = minimum;
  updatePercentage();
}

void ProgressBar::setMaximum(int maximum) {
  m_maximum = maximum;
  updatePercentage();
}

// Both ends are stored before the single update, so onPercentageChanged never sees a half-changed
// range.
void ProgressBar::setRange(int minimum, int maximum) {
  m_minimum = minimum;
  m_maximum = maximum;
  updatePercentage();
}

void ProgressBar::setValue(int value) {
  m_value = value;
  updatePercentage();
}

std::string ProgressBar::text() const {
  return std::to_string(static_cast<int>(std::lround(m_percentage))) + "%";
}

void ProgressBar::updatePercentage() {
  const double low = minimum();
  const double high = maximum();
  // Value 25 in 20 to 40 gives 25%.
  const double span = high - low;
  // Doubles, since a span of INT_MIN..INT_MAX overflows an int.
  m_percentage = span > 0.0 ? std::clamp((value() - low) / span * 100.0, 0.0, 100.0) : 0.0;
  onPercentageChanged(m_percentage);
}

}  // namespace vantora
