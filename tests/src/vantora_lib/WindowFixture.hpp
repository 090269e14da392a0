#ifndef TESTS_SRC_VANTORA_LIB_WINDOWFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_WINDOWFIXTURE_HPP

// What the window and document tests share: a settings store emptied before
// each test, scripted answers for every dialog, and a way to let the event
// loop run what it has queued.

#include "support/QueuedCalls.hpp"
#include "support/ScriptedDialogs.hpp"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace vantora::test {

class WindowFixture : public ::testing::Test
{
 protected:
  void SetUp() override {
    QSettings().clear();
    m_dialogs =
      std::make_unique<ScriptedDialogs>([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
  }

  void TearDown() override {
    m_dialogs.reset();
    QSettings().clear();
  }

  ScriptedDialogs& dialogs() { return *m_dialogs; }

  // Usage statistics refused already, so that no test is asked.
  static void refuseAnalytics() { QSettings().setValue("analyticsId", "DISABLED"); }

 private:
  std::unique_ptr<ScriptedDialogs> m_dialogs;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_WINDOWFIXTURE_HPP
