#include "ModelEditorResources.hpp"

#include <QtCore/qglobal.h>
#include <QtCore/QResource>

int registerModelEditorResources() {
  // The bundle lives in a static library, whose self-registration the linker
  // may drop; registering by hand keeps it.
  Q_INIT_RESOURCE(model_editor);
  Q_INIT_RESOURCE(model_editor_images);
  return 1;
}

namespace {

const int s_registered = registerModelEditorResources();

}  // namespace
