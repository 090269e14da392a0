/*
 * Shows modal dialogs through Qt, or refuses them on a headless platform. Callers reach the
 * virtual methods through instance(), which prefers the installed service over the built-in one.
 * Here each of those methods first asks refuseHeadless(), and on refusal logs an error and returns
 * the value that stands for no answer, so callers need no separate path for it. The four standard
 * boxes share showStandardBox(), while plainTextBox() builds its own box and runs it through the
 * virtual exec().
 */
#include "DialogService.hpp"

#include "Conversions.hpp"

#include <roriruveru/core/Logger.hpp>

#include <QDialog>
#include <QGuiApplication>
#include <QInputDialog>

namespace vantora {

namespace {

  // Not owned; null means that the built-in service answers.
  DialogService* s_installed = nullptr;

  // A modal dialog on a platform without a screen waits for ever; refuse it
  // loudly instead, so a test that forgot its script fails rather than hangs.
  bool refuseHeadless(const QString& title) {
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
      return false;
    }
    logFree(Error, "vantora.DialogService",
            "No answer for the dialog '" + toString(title) + "' on the headless platform " + toString(platform));
    return true;
  }

  using StandardBox = QMessageBox::StandardButton (*)(QWidget*, const QString&, const QString&,
                                                       QMessageBox::StandardButtons, QMessageBox::StandardButton);

  // The four static QMessageBox functions share one signature, so the headless check is written
  // once and the function passed in. The StandardBox type also selects the right overload where Qt
  // has several of the same name.
  QMessageBox::StandardButton showStandardBox(StandardBox box, QWidget* parent, const QString& title,
                                              const QString& text, QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton) {
    if (refuseHeadless(title)) {
      return QMessageBox::NoButton;
    }
    return box(parent, title, text, buttons, defaultButton);
  }

}  // namespace

DialogService::~DialogService() {
  // Only the service currently installed clears the pointer. If A is replaced by B and then
  // destroyed, B stays installed; if B is destroyed, the built-in service answers again rather
  // than a dangling pointer.
  if (s_installed == this) {
    s_installed = nullptr;
  }
}

DialogService& DialogService::instance() {
  static DialogService realDialogs;
  // Looked up at each call, so a reference kept by a caller doesn't follow a later install().
  return s_installed ? *s_installed : realDialogs;
}

void DialogService::install(DialogService* service) {
  s_installed = service;
}

QMessageBox::StandardButton DialogService::question(QWidget* parent, const QString& title, const QString& text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton) {
  return showStandardBox(&QMessageBox::question, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton DialogService::information(QWidget* parent, const QString& title, const QString& text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton) {
  return showStandardBox(&QMessageBox::information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton DialogService::warning(QWidget* parent, const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton) {
  return showStandardBox(&QMessageBox::warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton DialogService::critical(QWidget* parent, const QString& title, const QString& text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton) {
  return showStandardBox(&QMessageBox::critical, parent, title, text, buttons, defaultButton);
}

int DialogService::exec(QMessageBox& box) {
  if (refuseHeadless(box.windowTitle())) {
    // The box is never shown, so its clickedButton() stays null, and callers that check it see no
    // answer either.
    return QMessageBox::NoButton;
  }
  return box.exec();
}

int DialogService::exec(QDialog& dialog) {
  if (refuseHeadless(dialog.windowTitle())) {
    // The same code as a dialog the user cancels.
    return QDialog::Rejected;
  }
  return dialog.exec();
}

// Not virtual: an installed service takes part by overriding exec(QMessageBox&), where it receives
// the finished box with its text and buttons.
QMessageBox::StandardButton DialogService::plainTextBox(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                                        const QString& text, QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton,
                                                        const QString& detailedText) {
  QMessageBox box(icon, title, text, buttons, parent);
  // By default QMessageBox guesses the format, and text containing tags could be rendered as rich
  // text.
  box.setTextFormat(Qt::PlainText);
  // Without an explicit default the choice is left to QMessageBox.
  if (defaultButton != QMessageBox::NoButton) {
    box.setDefaultButton(defaultButton);
  }
  // Detailed text makes the box grow a button to unfold it, so it is set only when there is
  // something to show.
  if (!detailedText.isEmpty()) {
    box.setDetailedText(detailedText);
  }
  exec(box);
  // The answer is read from the box and the result of exec() is ignored, so an override must click
  // a button to give one. With none clicked, the null button maps to NoButton.
  return box.standardButton(box.clickedButton());
}

QString DialogService::getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
                               const QString& text, bool* ok) {
  if (refuseHeadless(title)) {
    // `ok` is optional. When given, it is what tells a refused or cancelled prompt from an empty
    // text that was accepted.
    if (ok) {
      *ok = false;
    }
    return QString();
  }
  return QInputDialog::getText(parent, title, label, mode, text, ok);
}

QColor DialogService::getColor(const QColor& initial, QWidget* parent, const QString& title,
                               QColorDialog::ColorDialogOptions options) {
  if (refuseHeadless(title)) {
    // A default-built QColor is invalid, the same answer as a cancelled dialog, so callers test
    // isValid().
    return QColor();
  }
  return QColorDialog::getColor(initial, parent, title, options);
}

QString DialogService::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter, QString* selectedFilter, QFileDialog::Options options) {
  if (refuseHeadless(caption)) {
    // Reads as a cancelled dialog; `selectedFilter` is left untouched.
    return QString();
  }
  return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter, options);
}

QString DialogService::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter, QString* selectedFilter, QFileDialog::Options options) {
  if (refuseHeadless(caption)) {
    // An empty name means that nothing was chosen, so callers must check for it before writing.
    return QString();
  }
  return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter, options);
}

QString DialogService::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
                                            QFileDialog::Options options) {
  if (refuseHeadless(caption)) {
    // Callers must test for the empty text before using it, because QDir takes an empty path as
    // the current directory.
    return QString();
  }
  return QFileDialog::getExistingDirectory(parent, caption, dir, options);
}

}  // namespace vantora
