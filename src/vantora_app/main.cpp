// The program: everything it does is in runProgram, so that tests and
// benchmarks run the same start-up.

#include "ProgramEntry.hpp"

int main(int argc, char** argv) {
  return vantora::runProgram(argc, argv);
}
