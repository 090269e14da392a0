#include <roriruveru/core/LargeHeapPages.hpp>

#include <algorithm>
#include <vector>

#if defined(__linux__)
#include <climits>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vantora {

namespace {

constexpr std::string_view kHugePagesTunable = "glibc.malloc.hugetlb";

#if defined(__linux__)
// The kernel grants huge pages to a heap that asks ("madvise") or to all
// ("always"); with "never", or without the file, asking gains nothing.
bool systemGrantsHugePagesOnRequest() {
  // Plain reads: this runs before the program's static objects exist.
  const int file = open("/sys/kernel/mm/transparent_hugepage/enabled", O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    return false;
  }
  char modes[128] = {};
  const ssize_t length = read(file, modes, sizeof(modes) - 1);
  close(file);
  return length > 0 && std::string_view(modes, static_cast<size_t>(length)).find("[madvise]") != std::string_view::npos;
}
#endif

}  // namespace

std::string LargeHeapPages::tunablesAsking(std::string_view present) {
  // Tunables are a colon-separated list of name=value; a user's own choice of
  // this one stands.
  size_t start = 0;
  while (start <= present.size()) {
    const size_t end = std::min(present.find(':', start), present.size());
    const std::string_view entry = present.substr(start, end - start);
    if (entry.substr(0, entry.find('=')) == kHugePagesTunable) {
      return {};
    }
    start = end + 1;
  }
  std::string asking(present);
  if (!asking.empty()) {
    asking += ':';
  }
  asking += kHugePagesTunable;
  asking += "=1";
  return asking;
}

void LargeHeapPages::askAtStart(char** argv, char** environment) {
#if defined(__linux__) && defined(__GLIBC__)
  constexpr std::string_view kVariable = "GLIBC_TUNABLES=";
  std::vector<char*> started;
  std::string_view present;
  for (char** entry = environment; entry && *entry; ++entry) {
    const std::string_view text(*entry);
    if (text.substr(0, kVariable.size()) == kVariable) {
      present = text.substr(kVariable.size());
    } else {
      started.push_back(*entry);
    }
  }
  const std::string asking = tunablesAsking(present);
  if (asking.empty() || !systemGrantsHugePagesOnRequest()) {
    return;
  }
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
  if (length <= 0) {
    return;
  }
  self[length] = '\0';
  std::string variable(kVariable);
  variable += asking;
  started.push_back(variable.data());
  started.push_back(nullptr);
  execve(self, argv, started.data());
  // Still here: the program goes on as started.
#else
  (void)argv;
  (void)environment;
#endif
}

}  // namespace vantora
