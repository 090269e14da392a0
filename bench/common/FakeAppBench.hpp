#ifndef VANTORA_BENCH_COMMON_FAKEAPPBENCH_HPP
#define VANTORA_BENCH_COMMON_FAKEAPPBENCH_HPP

// The application of the GUI benchmarks that run without a document: the
// GUI tests' fake application, and a way to let queued work finish.
// A program using it lists this header among its sources, for moc.

#include "BenchmarkMain.hpp"
#include "FakeBaseApp.hpp"

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>


namespace vantora::bench {

class BenchApplication
  : public QApplication
  , public test::FakeBaseApp
{
  Q_OBJECT
  Q_INTERFACES(vantora::BaseApp)

 public:
  BenchApplication(int& argc, char** argv) : QApplication(argc, argv) {}
};

inline BenchApplication* benchApp() {
  return static_cast<BenchApplication*>(QCoreApplication::instance());
}

// Every queued call and zero-delay timer, then the deferred deletions.
inline void settle() {
  for (int round = 0; round < 8; ++round) {
    QApplication::processEvents();
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

struct NoFixture
{
};

// Runs the selected benchmarks under the fake application, with a component
// library folder of their own, never the user's. A `Fixture` shared by the
// benchmarks is made once the application exists and goes before it does.
template <typename Fixture = NoFixture>
int runUnderFakeApplication(int argc, char** argv) {
  useApplicationEnvironment();
  BenchApplication app(argc, argv);
  const QTemporaryDir libraryDir;
  qputenv("VANTORA_LOCAL_LIBRARY", libraryDir.path().toUtf8());
  [[maybe_unused]] Fixture fixture;
  return runSelectedBenchmarks(argc, argv);
}

}  // namespace vantora::bench

#endif  // VANTORA_BENCH_COMMON_FAKEAPPBENCH_HPP
