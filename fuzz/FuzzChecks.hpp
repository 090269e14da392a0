#ifndef FUZZ_FUZZCHECKS_HPP
#define FUZZ_FUZZCHECKS_HPP

// Runs the checks of one input: an exception that escapes them is a finding.

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace fuzz {

template <typename Checks>
int runChecks(Checks&& checks) {
  try {
    checks();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "exception: %s\n", e.what());
    std::abort();
  }
  return 0;
}

}  // namespace fuzz

#endif  // FUZZ_FUZZCHECKS_HPP
