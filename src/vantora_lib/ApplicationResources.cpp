#include "ApplicationResources.hpp"

#include <model_editor/ModelEditorResources.hpp>
#include <shared_gui_components/SharedGuiComponentsResources.hpp>

#include <QtCore/QResource>

int registerApplicationResources() {
  Q_INIT_RESOURCE(vantora_lib);
  Q_INIT_RESOURCE(vantora_lib_images);
  Q_INIT_RESOURCE(vantora_lib_translations);
  Q_INIT_RESOURCE(geometry);
  registerSharedGuiComponentsResources();
  registerModelEditorResources();
  return 1;
}

namespace {

const int s_registered = registerApplicationResources();

}  // namespace
