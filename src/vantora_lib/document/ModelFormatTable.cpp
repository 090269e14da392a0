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

  // True when `wired`; otherwise tells the user that the format's command is still to come.
  bool tellUnlessWired(bool wired, const ModelFormatRow& row, const char* title, const char* text, QWidget* parent) {
    if (wired) {
      return true;
    }
    DialogService::instance().information(
      parent, QCoreApplication::translate("vantora::VTDocument", title),
      QCoreApplication::translate("vantora::VTDocument", text).arg(QString::fromLatin1(row.name)), QMessageBox::Ok);
    return false;
  }

}  // namespace

const ModelFormatRow& modelFormatRow(ModelFormat format) {
  return rows().at(static_cast<std::size_t>(format));
}

bool checkImportAvailable(ModelFormat format, QWidget* parent) {
  const ModelFormatRow& row = modelFormatRow(format);
  return tellUnlessWired(static_cast<bool>(row.importModel), row,
                         QT_TRANSLATE_NOOP("vantora::VTDocument", "Import Not Available"),
                         QT_TRANSLATE_NOOP("vantora::VTDocument", "%1 import is not available yet."), parent);
}

bool checkExportAvailable(ModelFormat format, QWidget* parent) {
  const ModelFormatRow& row = modelFormatRow(format);
  return tellUnlessWired(static_cast<bool>(row.exportModel), row,
                         QT_TRANSLATE_NOOP("vantora::VTDocument", "Export Not Available"),
                         QT_TRANSLATE_NOOP("vantora::VTDocument", "%1 export is not available yet."), parent);
}

}  // namespace vantora
