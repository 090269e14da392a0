#ifndef SHARED_GUI_COMPONENTS_WAITDIALOG_HPP
#define SHARED_GUI_COMPONENTS_WAITDIALOG_HPP

// An application-modal VTDialog without buttons that shows up to four
// centred lines of progress text while a long operation runs. The user
// cannot close it; its owner shows it (after resetLabels) and hides it.

#include "VTDialog.hpp"

#include <QString>

class QLabel;

namespace vantora {

class WaitDialog : public VTDialog
{
  Q_OBJECT

 public:
  WaitDialog(const QString& windowTitle, const QString& windowMessage, QWidget* parent = nullptr);
  ~WaitDialog() override = default;

  // Lines 1 to 4, top to bottom.
  QString line(int lineNumber) const;

  // Refused, so that Escape does not hide the dialog either.
  void reject() override;

  // A hide lets go of the dialog's native window at once, without waiting
  // for the window system. On X a modal window is activated when the program
  // learns it was mapped or focused; learnt after the hide, that handed the
  // keyboard to the hidden dialog, and the main window's shortcuts did
  // nothing until a click.
  void setVisible(bool visible) override;

 public slots:
  // Lines 1 to 4; any other number changes nothing.
  void setLine(int lineNumber, const QString& text);
  // The message, "This may take a minute..." and two empty lines, all shown.
  void resetLabels();
  void on_cancelButton(bool checked) override;

 protected:
  // Refused: only the owner hides the dialog.
  void closeEvent(QCloseEvent* event) override;

 private:
  void createWidgets();
  QLabel* label(int lineNumber) const;

  QLabel* m_firstLine = nullptr;
  QLabel* m_secondLine = nullptr;
  QLabel* m_thirdLine = nullptr;
  QLabel* m_fourthLine = nullptr;
  QString m_windowMessage;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_WAITDIALOG_HPP
