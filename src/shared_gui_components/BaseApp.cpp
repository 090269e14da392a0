/*
 * Answers Qt's application object as a BaseApp, or null before one exists.
 */
#include "BaseApp.hpp"

#include <QCoreApplication>

namespace vantora {

BaseApp* BaseApp::instance() {
  return qobject_cast<BaseApp*>(QCoreApplication::instance());
}

}  // namespace vantora
