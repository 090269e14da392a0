#ifndef VANTORA_LIB_WEBENGINEFLAGS_HPP
#define VANTORA_LIB_WEBENGINEFLAGS_HPP

// The web engine's command line, read once when its first page is made.
// Pages are never drawn dark. The GPU block list is off, under both the old
// name and the one today's engines read: a block-listed driver, and above all
// the software GL of a virtual machine or a remote desktop, then still gives
// the 3-D preview its WebGL.

namespace vantora {

inline constexpr const char* kWebEngineFlags =
  "--ignore-gpu-blacklist --blink-settings=forceDarkModeEnabled=false --blink-settings=darkModeEnabled=false "
  "--ignore-gpu-blocklist";

// Sets QTWEBENGINE_CHROMIUM_FLAGS to kWebEngineFlags unless it is set, even
// empty: whoever set it chose the engine's flags. Before the first page.
void useWebEngineFlags();

}  // namespace vantora

#endif  // VANTORA_LIB_WEBENGINEFLAGS_HPP
