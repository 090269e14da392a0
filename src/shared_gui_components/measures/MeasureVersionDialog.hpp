#ifndef SHARED_GUI_COMPONENTS_MEASURES_MEASUREVERSIONDIALOG_HPP
#define SHARED_GUI_COMPONENTS_MEASURES_MEASUREVERSIONDIALOG_HPP

// Asked when a measure put into the project differs from the project's own
// copy: replace every instance with this version, or use the project's copy.

#include <QDialog>

class QRadioButton;

namespace vantora {

class MeasureVersionDialog : public QDialog
{
  Q_OBJECT

 public:
  explicit MeasureVersionDialog(QWidget* parent = nullptr);

  // True while the first choice, replacing the project's copy, is selected.
  bool replaceChosen() const;
  QRadioButton* replaceButton() const { return m_replace; }
  QRadioButton* keepButton() const { return m_keep; }

 private:
  QRadioButton* m_replace;
  QRadioButton* m_keep;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURES_MEASUREVERSIONDIALOG_HPP
