// A test fixture in place of the command-line tool: started as
// "<program> measure -s PORT", it does what VANTORA_TEST_TOOL_MODE says and
// never serves anything. "silent": runs without answering until it is
// killed; "crash": prints a line on each channel and aborts; anything else:
// prints and exits with 3.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main() {
  const char* mode = std::getenv("VANTORA_TEST_TOOL_MODE");
  if (mode != nullptr && std::strcmp(mode, "silent") == 0) {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::hours(1));
    }
  }
  std::fputs("stand-in output\n", stdout);
  std::fputs("stand-in failure\n", stderr);
  std::fflush(stdout);
  std::fflush(stderr);
  if (mode != nullptr && std::strcmp(mode, "crash") == 0) {
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
  }
  return 3;
}
