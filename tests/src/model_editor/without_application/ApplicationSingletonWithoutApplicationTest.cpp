// Runs only in the suite whose process has no Qt application of its own.
#ifdef VANTORA_TEST_WITHOUT_APPLICATION

#include <model_editor/ApplicationSingleton.hpp>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include <gtest/gtest.h>

using vantora::ApplicationSingleton;

namespace {
int s_argc = 1;
char s_name[] = "model_editor_noapp_tests";
char* s_argv[] = {s_name, nullptr};
}  // namespace

// One test: the holder is process-wide, so the steps depend on each other.
TEST(ApplicationSingletonWithoutApplication, createsForgetsAndRegistersApplications) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  auto& holder = ApplicationSingleton::instance();

  // A registered application that is destroyed is forgotten.
  auto* first = new QCoreApplication(s_argc, s_argv);
  EXPECT_TRUE(holder.setApplication(first));
  EXPECT_FALSE(holder.setApplication(first));
  EXPECT_EQ(holder.application(false), first);
  delete first;

  // Asked without a GUI, it builds a console application and keeps handing it out.
  QCoreApplication* console = holder.application(false);
  ASSERT_NE(console, nullptr);
  EXPECT_EQ(QCoreApplication::instance(), console);
  EXPECT_EQ(qobject_cast<QGuiApplication*>(console), nullptr);
  EXPECT_EQ(holder.application(true), console);
  EXPECT_FALSE(holder.setApplication(console));

  // Pending events run once; the call never waits for more.
  bool ran = false;
  QTimer::singleShot(0, console, [&ran] { ran = true; });
  holder.processEvents();
  EXPECT_TRUE(ran);
  holder.processEvents();
}

#endif  // VANTORA_TEST_WITHOUT_APPLICATION
