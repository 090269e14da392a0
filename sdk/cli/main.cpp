// The SDK's command-line tool: `vantora measure -s PORT` serves the measure
// manager, `vantora run` runs a workflow.

#include "VantoraCommand.hpp"

#include <roriruveru/core/LargeHeapPages.hpp>

VANTORA_ASK_FOR_LARGE_HEAP_PAGES

int main(int argc, char* argv[]) {
  return vantora::cli::vantoraMain(std::vector<std::string>(argv + 1, argv + argc),
                                   vantora::cli::BuiltInMeasures::standard());
}
