/*
 * Hands the web engine its start-up flags through the process environment.
 */
#include "WebEngineFlags.hpp"

#include <QtGlobal>

namespace vantora {

void useWebEngineFlags() {
  if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", kWebEngineFlags);
  }
}

}  // namespace vantora
