// The program: everything it does is in runProgram, so that tests and
// benchmarks run the same start-up.

#include "ProgramEntry.hpp"

#include <roriruveru/core/LargeHeapPages.hpp>

VANTORA_ASK_FOR_LARGE_HEAP_PAGES

int main(int argc, char** argv) {
  return vantora::runProgram(argc, argv);
}
