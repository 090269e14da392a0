// Built into the library's resource objects rather than the library itself, so
// that it runs before main wherever the library is linked.

#include "SceneScheme.hpp"

namespace {

const bool s_sceneSchemeRegistered = vantora::registerSceneScheme();

}  // namespace
