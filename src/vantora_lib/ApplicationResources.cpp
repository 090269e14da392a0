/*
 * Links the Qt resource bundles into the running program and reads the style sheet out of them.
 */
#include "ApplicationResources.hpp"

#include <model_editor/ModelEditorResources.hpp>
#include <shared_gui_components/SharedGuiComponentsResources.hpp>

#include <shared_gui_components/editors/EditorStyle.hpp>

#include <QtCore/QFile>
#include <QtCore/QResource>
#include <QtCore/QString>

// Stays outside any namespace, which Q_INIT_RESOURCE requires.
int registerApplicationResources() {
  Q_INIT_RESOURCE(vantora_lib);
  Q_INIT_RESOURCE(vantora_lib_images);
  Q_INIT_RESOURCE(vantora_lib_translations);
  Q_INIT_RESOURCE(geometry);
  registerSharedGuiComponentsResources();
  registerModelEditorResources();
  return 1;
}

QString applicationStyleSheet() {
  // Makes the sheet readable even if another static initializer asks for it before s_registered is
  // set.
  registerApplicationResources();
  QFile file(QStringLiteral(":/roriruveru.qss"));
  if (!file.open(QFile::ReadOnly)) {
    return QString();
  }
  return QString::fromUtf8(file.readAll()) + vantora::editorLookStyleSheet();
}

namespace {

const int s_registered = registerApplicationResources();

}  // namespace
