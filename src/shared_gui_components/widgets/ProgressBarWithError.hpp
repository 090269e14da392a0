#ifndef SHARED_GUI_COMPONENTS_PROGRESSBARWITHERROR_HPP
#define SHARED_GUI_COMPONENTS_PROGRESSBARWITHERROR_HPP

// A progress bar without text whose chunk turns red when something failed.
// The error look lives only in the style sheet, so range and value stay as
// they were.

#include <QProgressBar>

namespace vantora {

class ProgressBarWithError : public QProgressBar
{
  Q_OBJECT

 public:
  explicit ProgressBarWithError(QWidget* parent = nullptr);
  ~ProgressBarWithError() override = default;

  void setError(bool error);
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_PROGRESSBARWITHERROR_HPP
