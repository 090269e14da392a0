#ifndef MODEL_EDITOR_DIALOGSERVICE_HPP
#define MODEL_EDITOR_DIALOGSERVICE_HPP

// Every message box, question, text prompt, colour and file dialog of the
// application goes through DialogService::instance(). The default shows the
// real Qt dialog; tests install ScriptedDialogs so that nothing ever blocks on
// a modal window. install() never takes ownership.

#include <QColor>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

namespace vantora {

class DialogService
{
 public:
  DialogService() = default;
  virtual ~DialogService();

  DialogService(const DialogService&) = delete;
  DialogService& operator=(const DialogService&) = delete;

  // The installed service, else the one that shows real dialogs.
  static DialogService& instance();
  // `service` answers every dialog until another one is installed; nullptr
  // brings the real dialogs back.
  static void install(DialogService* service);

  virtual QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
  virtual QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                                  QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
  virtual QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                              QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                              QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
  virtual QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

  // A box the caller built (own buttons, informative text): returns what
  // QMessageBox::exec returns; box.clickedButton() names the answer.
  virtual int exec(QMessageBox& box);
  // Any other modal dialog: returns its result code.
  virtual int exec(QDialog& dialog);

  // A box whose text comes from outside (file names, a program's output): it
  // shows as written, never as HTML. Runs through exec(QMessageBox&) and
  // returns the standard button clicked, NoButton when none was.
  QMessageBox::StandardButton plainTextBox(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                           const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                           const QString& detailedText = QString());

  virtual QString getText(QWidget* parent, const QString& title, const QString& label,
                          QLineEdit::EchoMode mode = QLineEdit::Normal, const QString& text = QString(),
                          bool* ok = nullptr);
  // An invalid colour when cancelled.
  virtual QColor getColor(const QColor& initial, QWidget* parent, const QString& title,
                          QColorDialog::ColorDialogOptions options = {});

  // File dialogs answer an empty text when cancelled.
  virtual QString getOpenFileName(QWidget* parent, const QString& caption = QString(), const QString& dir = QString(),
                                  const QString& filter = QString(), QString* selectedFilter = nullptr,
                                  QFileDialog::Options options = {});
  virtual QString getSaveFileName(QWidget* parent, const QString& caption = QString(), const QString& dir = QString(),
                                  const QString& filter = QString(), QString* selectedFilter = nullptr,
                                  QFileDialog::Options options = {});
  virtual QString getExistingDirectory(QWidget* parent, const QString& caption = QString(),
                                       const QString& dir = QString(),
                                       QFileDialog::Options options = QFileDialog::ShowDirsOnly);
};

}  // namespace vantora

#endif  // MODEL_EDITOR_DIALOGSERVICE_HPP
