#ifndef TESTS_SUPPORT_BUILDPATHS_HPP
#define TESTS_SUPPORT_BUILDPATHS_HPP

// Where this build's checkout, build folder and the programs the tests start
// lie, as absolute paths. They come from a source generated when the build is
// configured (cmake/VantoraBuildPaths.cmake), so that no other unit names the
// checkout and a second clone compiles them from the compiler cache.

namespace vantora::test {

const char* sourceDir();
const char* binaryDir();
const char* testDataDir();         // tests/data of the checkout
const char* shippedLibrary();      // the library the SDK ships, in the checkout
const char* measureBindingsDir();  // where the build makes the measure bindings

// Programs of this build; each is answered only where the build makes it.
const char* testSimulator();     // the stand-in simulation engine
const char* withTestMeasures();  // the command-line tool with the fixture measures
const char* toolStandIn();       // a broken or silent command-line tool
const char* applicationProgram();
const char* imageGenerator();

}  // namespace vantora::test

#endif  // TESTS_SUPPORT_BUILDPATHS_HPP
