/*
 * Builds a QSettings from the names held by QCoreApplication at the moment of the call, so those
 * must be set first, and warns in a message box when such a store cannot be written.
 */
#include "ApplicationSettings.hpp"

#include <model_editor/DialogService.hpp>

#include <QCoreApplication>

namespace vantora {

QSettings applicationSettings() {
  return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

void warnUnlessWritable(const QSettings& settings) {
  if (settings.isWritable()) {
    return;
  }
  // The file name is shown as written.
  DialogService::instance().plainTextBox(
    QMessageBox::Warning, nullptr, QCoreApplication::translate("vantora::VantoraApp", "Settings file not writable"),
    QCoreApplication::translate("vantora::VantoraApp", "Your settings file '%1' is not writable. Adjust the file permissions")
      .arg(settings.fileName()));
}

}  // namespace vantora
