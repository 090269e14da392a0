/*
 * Shows a modal information box under the given parent, whose text is the caller's feature name
 * put into one translated sentence.
 */
#include "NotAvailable.hpp"

#include <model_editor/DialogService.hpp>

#include <QCoreApplication>

namespace vantora {

void tellNotAvailable(QWidget* parent, const QString& what) {
  DialogService::instance().information(
    parent, QCoreApplication::translate("vantora::VTDocument", "Not Available"),
    QCoreApplication::translate("vantora::VTDocument", "%1 is not available yet.").arg(what), QMessageBox::Ok);
}

}  // namespace vantora
