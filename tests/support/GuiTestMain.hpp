#ifndef TESTS_SUPPORT_GUITESTMAIN_HPP
#define TESTS_SUPPORT_GUITESTMAIN_HPP

// The shared main of the GUI test programs builds a plain QApplication. A
// suite whose code needs an application of its own kind (one that implements
// BaseApp, say) registers a maker for it during static initialisation.

#include <QApplication>

#include <memory>

namespace vantora::test {

using ApplicationMaker = std::unique_ptr<QApplication> (*)(int& argc, char** argv);

// Returns true so that a suite can register from a namespace-scope initialiser.
bool setApplicationMaker(ApplicationMaker maker);

}  // namespace vantora::test

#endif  // TESTS_SUPPORT_GUITESTMAIN_HPP
