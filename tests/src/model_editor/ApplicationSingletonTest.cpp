/*
 * Checks that the application holder gives the running QApplication with either flag and takes no
 * second one, and that processEvents drains queued work.
 */
#include <model_editor/ApplicationSingleton.hpp>

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

using vantora::ApplicationSingleton;

TEST(ApplicationSingleton, handsOutTheRunningApplicationAndRefusesASecond) {
  auto& holder = ApplicationSingleton::instance();
  EXPECT_EQ(&holder, &ApplicationSingleton::instance());
  EXPECT_EQ(holder.application(true), qApp);
  EXPECT_EQ(holder.application(false), qApp);
  EXPECT_FALSE(holder.setApplication(qApp));
}

TEST(ApplicationSingleton, processEventsRunsWhatIsPendingAndReturns) {
  int runs = 0;
  QTimer::singleShot(0, qApp, [&runs] { ++runs; });
  QMetaObject::invokeMethod(qApp, [&runs] { ++runs; }, Qt::QueuedConnection);
  ApplicationSingleton::instance().processEvents();
  EXPECT_EQ(runs, 2);
  // The second pass shows that both queued calls ran once and nothing was queued again.
  ApplicationSingleton::instance().processEvents();
  EXPECT_EQ(runs, 2);
}
