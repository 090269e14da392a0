#ifndef UTILITIES_BUILDMACHINE_HPP
#define UTILITIES_BUILDMACHINE_HPP

// Where the program was built, fixed when it is built. A source generated when
// the build is configured answers, so that no other unit names the checkout and
// a clone of it in another folder compiles them from the compiler cache.

namespace vantora::buildmachine {

const char* sourceDirectory();
const char* buildDirectory();
const char* cliBuildPath();  // the command-line tool as this build makes it

}  // namespace vantora::buildmachine

#endif  // UTILITIES_BUILDMACHINE_HPP
