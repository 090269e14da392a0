#ifndef VANTORA_LIB_GEOMETRY_SCENESCHEME_HPP
#define VANTORA_LIB_GEOMETRY_SCENESCHEME_HPP

// The URL scheme the 3-D preview's page reads its scene from. The web engine
// takes a new scheme only before its first class exists, so the scheme is
// registered before main (SceneSchemeRegistration.cpp, linked into every
// program with this library) and registering again is harmless.

namespace vantora {

inline constexpr const char* kSceneScheme = "vantora-scene";
// Scenes are served as vantora-scene://preview/<id>.
inline constexpr const char* kSceneHost = "preview";

// True once the scheme is known to the web engine.
bool registerSceneScheme();

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_SCENESCHEME_HPP
