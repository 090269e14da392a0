#ifndef SDK_CLI_BUILTMEASUREBINDINGS_HPP
#define SDK_CLI_BUILTMEASUREBINDINGS_HPP

// The folder this build makes the measure bindings in, for a program that runs
// from the build tree. A source generated when the build is configured answers,
// so that no other unit names the build folder and a clone of the checkout in
// another folder compiles them from the compiler cache.

namespace vantora::cli {

const char* builtMeasureBindingsDirectory();

}  // namespace vantora::cli

#endif  // SDK_CLI_BUILTMEASUREBINDINGS_HPP
