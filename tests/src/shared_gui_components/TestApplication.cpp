#include "TestApplication.hpp"

#include "support/GuiTestMain.hpp"

namespace vantora::test {

namespace {

  const bool registered = setApplicationMaker([](int& argc, char** argv) -> std::unique_ptr<QApplication> {
    return std::make_unique<TestApplication>(argc, argv);
  });

}  // namespace

TestApplication::TestApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Read by the cache on its first use, which comes later.
  qputenv("VANTORA_LOCAL_LIBRARY", m_libraryDir.path().toUtf8());
}

TestApplication* TestApplication::instance() {
  return qobject_cast<TestApplication*>(QCoreApplication::instance());
}

}  // namespace vantora::test
