#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_TESTAPPLICATION_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_TESTAPPLICATION_HPP

// The application object of this suite: a QApplication that is also a
// FakeBaseApp, found by name through BaseApp::instance() as the real
// application is. Its online-library cache is a temporary folder, so no test
// reads or writes the user's.

#include "FakeBaseApp.hpp"

#include <QApplication>
#include <QTemporaryDir>

namespace vantora::test {

class TestApplication
  : public QApplication
  , public FakeBaseApp
{
  Q_OBJECT
  Q_INTERFACES(vantora::BaseApp)

 public:
  TestApplication(int& argc, char** argv);

  static TestApplication* instance();

 private:
  QTemporaryDir m_libraryDir;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_TESTAPPLICATION_HPP
