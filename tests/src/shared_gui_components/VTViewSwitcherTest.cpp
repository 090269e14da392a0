// The one-view frame: it shows the view it is given and keeps the ones it
// stops showing for their owners.

#include <shared_gui_components/VTViewSwitcher.hpp>

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>

#include <gtest/gtest.h>

using namespace vantora;

// The replaced view stays a child of the inner stack, which is why it is hidden but still valid,
// and why the test may delete it itself.
TEST(VTViewSwitcherTest, hidesTheViewItReplacesWithoutDeletingIt) {
  VTViewSwitcher switcher;
  auto* first = new QLabel("A");
  auto* second = new QLabel("B");
  switcher.setView(first);
  switcher.show();
  EXPECT_TRUE(first->isVisible());

  switcher.setView(second);
  EXPECT_EQ(switcher.view(), second);
  EXPECT_TRUE(second->isVisible());
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(first->parent(), switcher.findChild<QStackedWidget*>());
  delete first;
}

// Setting the current view again must not run the replacement path against itself, which would
// hide the view just shown.
TEST(VTViewSwitcherTest, theViewShownAgainStaysShown) {
  VTViewSwitcher switcher;
  auto* view = new QLabel("A");
  switcher.setView(view);
  switcher.setView(view);
  switcher.show();
  EXPECT_EQ(switcher.view(), view);
  EXPECT_TRUE(view->isVisible());
}

// Both labels are children of the switcher's stack by now, so destroying the switcher deletes the
// hidden one as well as the shown one. The QPointers turn null when that happens.
TEST(VTViewSwitcherTest, takesTheViewsItStillHoldsAlong) {
  auto switcher = std::make_unique<VTViewSwitcher>();
  const QPointer<QLabel> hidden(new QLabel("A"));
  const QPointer<QLabel> shown(new QLabel("B"));
  switcher->setView(hidden);
  switcher->setView(shown);
  switcher.reset();
  EXPECT_FALSE(hidden);
  EXPECT_FALSE(shown);
}
