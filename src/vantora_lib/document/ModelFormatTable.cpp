#include "ModelFormatTable.hpp"

#include <model_editor/DialogService.hpp>

#include <QCoreApplication>

#include <array>

namespace vantora {

namespace {

  // Each translator fills its row when it is wired in.
  const std::array<ModelFormatRow, 4>& rows() {
    static const std::array<ModelFormatRow, 4> table = {{
      {ModelFormat::IDF, "IDF", {}, {}},
      {ModelFormat::gbXML, "gbXML", {}, {}},
      {ModelFormat::SDD, "SDD", {}, {}},
      {ModelFormat::IFC, "IFC", {}, {}},
    }};
    return table;
  }

  void tellNotAvailable(const QString& title, const QString& text, QWidget* parent) {
    DialogService::instance().information(parent, title, text, QMessageBox::Ok);
  }

}  // namespace

const ModelFormatRow& modelFormatRow(ModelFormat format) {
  return rows().at(static_cast<std::size_t>(format));
}

bool checkImportAvailable(ModelFormat format, QWidget* parent) {
  const ModelFormatRow& row = modelFormatRow(format);
  if (row.importModel) {
    return true;
  }
  tellNotAvailable(QCoreApplication::translate("vantora::VTDocument", "Import Not Available"),
                   QCoreApplication::translate("vantora::VTDocument", "%1 import is not available yet.")
                     .arg(QString::fromLatin1(row.name)),
                   parent);
  return false;
}

bool checkExportAvailable(ModelFormat format, QWidget* parent) {
  const ModelFormatRow& row = modelFormatRow(format);
  if (row.exportModel) {
    return true;
  }
  tellNotAvailable(QCoreApplication::translate("vantora::VTDocument", "Export Not Available"),
                   QCoreApplication::translate("vantora::VTDocument", "%1 export is not available yet.")
                     .arg(QString::fromLatin1(row.name)),
                   parent);
  return false;
}

}  // namespace vantora
