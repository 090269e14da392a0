#ifndef MODEL_EDITOR_VTPROGRESSBAR_HPP
#define MODEL_EDITOR_VTPROGRESSBAR_HPP

// An SDK progress bar shown as a QProgressBar, so SDK code can drive a visible
// bar. It owns the QProgressBar (a window of its own without a parent); when a
// parent widget deletes the bar first, the calls answer as an empty bar.

#include <roriruveru/core/ProgressBar.hpp>

#include <QPointer>

#include <string>

class QProgressBar;
class QWidget;

namespace vantora {

class VTProgressBar : public ProgressBar
{
 public:
  explicit VTProgressBar(bool visible = false, QWidget* parent = nullptr);
  // Hides the bar, then deletes it.
  ~VTProgressBar() override;

  VTProgressBar(const VTProgressBar&) = delete;
  VTProgressBar& operator=(const VTProgressBar&) = delete;

  int minimum() const override;
  void setMinimum(int minimum) override;
  int maximum() const override;
  void setMaximum(int maximum) override;
  int value() const override;
  std::string windowTitle() const override;
  void setWindowTitle(const std::string& title) override;
  // QProgressBar's own text (the percentage); empty before a value is set.
  std::string text() const override;
  bool isVisible() const override;
  void setVisible(bool visible) override;
  void setRange(int minimum, int maximum) override;
  void setValue(int value) override;

 private:
  QPointer<QProgressBar> m_bar;
};

}  // namespace vantora

#endif  // MODEL_EDITOR_VTPROGRESSBAR_HPP
