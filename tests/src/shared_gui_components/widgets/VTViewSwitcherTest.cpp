// The one-view frame: it shows the view it is given and keeps the ones it
// stops showing for their owners.

#include "support/StyleChangeCounter.hpp"

#include <shared_gui_components/widgets/VTViewSwitcher.hpp>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>

#include <gtest/gtest.h>

using namespace vantora;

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

TEST(VTViewSwitcherTest, theViewShownAgainStaysShown) {
  VTViewSwitcher switcher;
  auto* view = new QLabel("A");
  switcher.setView(view);
  switcher.setView(view);
  switcher.show();
  EXPECT_EQ(switcher.view(), view);
  EXPECT_TRUE(view->isVisible());
}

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

// A view built under viewParent is styled as it is built; setView then shows
// it without styling it, or any of its widgets, again. One built elsewhere is
// styled again as it moves in.
TEST(VTViewSwitcherTest, aViewBuiltUnderItsParentIsNotStyledAgainWhenShown) {
  const QString oldSheet = qApp->styleSheet();
  qApp->setStyleSheet(QStringLiteral("QLabel { color: #123456; }"));
  VTViewSwitcher switcher;
  switcher.show();
  for (const bool inPlace : {true, false}) {
    SCOPED_TRACE(inPlace ? "built in place" : "built elsewhere");
    auto* view = new QWidget(inPlace ? switcher.viewParent() : nullptr);
    auto* label = new QLabel(QStringLiteral("A"), view);
    label->ensurePolished();
    const test::StyleChangeCounter counter;
    switcher.setView(view);
    EXPECT_EQ(switcher.view(), view);
    EXPECT_EQ(view->parentWidget(), switcher.viewParent());
    EXPECT_EQ(counter.count(label) == 0, inPlace);
    QCoreApplication::processEvents();
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
  }
  qApp->setStyleSheet(oldSheet);
}
