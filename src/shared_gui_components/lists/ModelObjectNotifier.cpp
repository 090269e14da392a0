/*
 * Registers the argument types of the notifier's signals with Qt and finds the notifier through
 * the running application.
 */
#include "ModelObjectNotifier.hpp"

#include "shared_gui_components/BaseApp.hpp"

namespace vantora {

ModelObjectNotifier::ModelObjectNotifier(QObject* parent) : QObject(parent) {
  registerModelObjectMetaTypes();
}

ModelObjectNotifier* ModelObjectNotifier::current() {
  BaseApp* app = BaseApp::instance();
  return app ? app->modelObjectNotifier() : nullptr;
}

void registerModelObjectMetaTypes() {
  // A queued connection stores copies of the arguments, for which Qt must know their types.
  qRegisterMetaType<std::shared_ptr<detail::WorkspaceObject_Impl>>();
  qRegisterMetaType<IddObjectType>();
  qRegisterMetaType<UUID>();
}

}  // namespace vantora
