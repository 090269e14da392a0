#ifndef RORIRUVERU_UTILITIES_CORE_LARGEHEAPPAGES_HPP
#define RORIRUVERU_UTILITIES_CORE_LARGEHEAPPAGES_HPP

// A large model fills a few hundred megabytes of fresh heap while it loads or
// translates. Backed by 4 KB pages, every page costs a fault on first touch,
// and in a virtual machine those faults were half of a first load. The C
// library backs its heap with transparent huge pages when its tunables ask for
// it, and it reads them only when a program starts: so a program that works on
// models starts itself once more with them set.

#include <string>
#include <string_view>

namespace vantora {

class LargeHeapPages
{
 public:
  // The tunables text that asks for huge pages, given the present one (which
  // may be empty); empty when the present one already says either way.
  static std::string tunablesAsking(std::string_view present);

  // Starts this program again, with the same arguments and environment and
  // the setting added, where the system offers huge pages on request and the setting is
  // not there yet; returns where nothing needs doing or the start fails, and
  // the program goes on with small pages. A program calls it before its own
  // static set-up, which would otherwise run twice (`VANTORA_ASK_FOR_LARGE_HEAP_PAGES`).
  static void askAtStart(char** argv, char** environment);
};

// In the source of a program's main: asks before any static object of the
// program is made (an ELF program runs its pre-initialisers first, before the
// C library's `environ` can be relied on, so they are handed the environment).
#if defined(__linux__)
#define VANTORA_ASK_FOR_LARGE_HEAP_PAGES                                                              \
  [[gnu::used, gnu::section(".preinit_array")]] static void (*vantoraAskForLargeHeapPages)( \
      int, char**, char**) = [](int, char** argv, char** environment) {                         \
    vantora::LargeHeapPages::askAtStart(argv, environment);                                       \
  };
#else
#define VANTORA_ASK_FOR_LARGE_HEAP_PAGES
#endif

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_LARGEHEAPPAGES_HPP
