// A guard covers the code that holds it, not what a wait of that code lets
// the event loop run meanwhile; guards nest.

#include <model_editor/ApplicationSingleton.hpp>
#include <shared_gui_components/UnmarkedChanges.hpp>

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace vantora;

TEST(UnmarkedChanges, coversItsOwnCodeButNotWhatAWaitRuns) {
  EXPECT_FALSE(UnmarkedChanges::active());
  std::optional<bool> duringWait;
  std::optional<bool> guardedInWait;
  {
    const UnmarkedChanges outer;
    EXPECT_TRUE(UnmarkedChanges::active());
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
      duringWait = UnmarkedChanges::active();
      const UnmarkedChanges inner;
      guardedInWait = UnmarkedChanges::active();
    });
    ApplicationSingleton::instance().processEvents();
    EXPECT_TRUE(UnmarkedChanges::active());
  }
  EXPECT_FALSE(UnmarkedChanges::active());
  ASSERT_TRUE(duringWait && guardedInWait);
  EXPECT_FALSE(*duringWait);
  EXPECT_TRUE(*guardedInWait);
}
