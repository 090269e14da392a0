// The suite's main: no application object of its own. Each test builds the
// application it needs, one at a time, as `main` builds one per pass.

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The local library cache is read once per process: one folder for the
  // whole suite, shared with the servers the tests start.
  const QTemporaryDir library;
  qputenv("VANTORA_LOCAL_LIBRARY", library.path().toUtf8());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
