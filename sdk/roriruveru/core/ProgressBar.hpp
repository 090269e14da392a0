#ifndef RORIRUVERU_UTILITIES_CORE_PROGRESSBAR_HPP
#define RORIRUVERU_UTILITIES_CORE_PROGRESSBAR_HPP

// How long SDK operations (loading a model, updating measures) report their
// progress. The SDK only drives the bar; a user interface derives from it and
// shows it. The base keeps the numbers itself, so it also serves headless.
// Callers pass a bar they own, or none.

#include <string>

namespace vantora {

class ProgressBar
{
 public:
  virtual ~ProgressBar() = default;

  virtual int minimum() const { return m_minimum; }
  virtual void setMinimum(int minimum);
  virtual int maximum() const { return m_maximum; }
  virtual void setMaximum(int maximum);
  virtual int value() const { return m_value; }
  virtual std::string windowTitle() const { return m_windowTitle; }
  virtual void setWindowTitle(const std::string& title) { m_windowTitle = title; }
  // The shown text: the percentage, as "42%".
  virtual std::string text() const;
  virtual bool isVisible() const { return m_visible; }
  virtual void setVisible(bool visible) { m_visible = visible; }
  // Minimum first, then maximum.
  virtual void setRange(int minimum, int maximum);
  virtual void setValue(int value);

  // Value between minimum and maximum, from 0 to 100; 0 for an empty range.
  double percentage() const { return m_percentage; }

 protected:
  ProgressBar() = default;

  // Called by every change of minimum, maximum or value, after the change.
  virtual void onPercentageChanged(double /*percentage*/) {}

  // Recomputes the percentage from minimum(), maximum() and value(), then
  // calls onPercentageChanged. Subclasses that keep the numbers elsewhere
  // call it after each change.
  void updatePercentage();

 private:
  int m_minimum = 0;
  int m_maximum = 100;
  int m_value = 0;
  std::string m_windowTitle;
  bool m_visible = false;
  double m_percentage = 0.0;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_PROGRESSBAR_HPP
