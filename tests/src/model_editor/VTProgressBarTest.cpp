/*
 * Checks a progress bar object that drives a QProgressBar, either inside a parent widget or as a
 * window of its own. Changes of range and value end in onPercentageChanged(), which a recording
 * subclass collects. The last two tests cover both orders of destruction: the object first, or the
 * parent that owns the widget first.
 */
#include <model_editor/VTProgressBar.hpp>

#include <QEvent>
#include <QProgressBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using vantora::VTProgressBar;

namespace {

// Records the percentage the SDK base computes after each change.
class RecordingBar : public VTProgressBar
{
 public:
  using VTProgressBar::VTProgressBar;
  std::vector<double> percentages;

 protected:
  void onPercentageChanged(double percentage) override {
    percentages.push_back(percentage);
  }
};

// Notes the order of the bar's last events.
class EventLog : public QObject
{
 public:
  QStringList events;
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Hide) {
      events << "hide";
    }
    // False lets the event go on to the widget, so watching changes nothing.
    return false;
  }
};

}  // namespace

TEST(VTProgressBar, aBarWithoutParentIsAWindowWithTheSdksTitle) {
  VTProgressBar bar(true);
  EXPECT_TRUE(bar.isVisible());
  bar.setWindowTitle("Updating Measures – ü");
  EXPECT_EQ(bar.windowTitle(), "Updating Measures – ü");
  bar.setVisible(false);
  EXPECT_FALSE(bar.isVisible());
}

TEST(VTProgressBar, everyChangeUpdatesThePercentage) {
  QWidget parent;
  RecordingBar bar(false, &parent);
  auto* widget = parent.findChild<QProgressBar*>();
  ASSERT_NE(widget, nullptr);
  // The parent was never shown, so isVisible() would be false in any case; isVisibleTo() tells
  // whether the bar itself is hidden.
  EXPECT_FALSE(widget->isVisibleTo(&parent));

  bar.setRange(0, 200);
  bar.setValue(50);
  bar.setMaximum(100);
  bar.setMinimum(50);
  // One entry per call: 0 of 200 is 0, 50 of 200 is 25, 50 of 100 is 50, and with the minimum at
  // 50 the value sits at the start, so 0.
  EXPECT_EQ(bar.percentages, (std::vector<double>{0.0, 25.0, 50.0, 0.0}));
  EXPECT_EQ(widget->minimum(), 50);
  EXPECT_EQ(widget->maximum(), 100);
  EXPECT_EQ(bar.value(), 50);
  bar.setValue(75);
  // The share counts from the minimum: (75 - 50) / (100 - 50) is 50 percent.
  EXPECT_EQ(bar.percentages.back(), 50.0);
  EXPECT_EQ(bar.text(), widget->text().toStdString());
  EXPECT_EQ(bar.text(), "50%");
}

TEST(VTProgressBar, destructionHidesTheBarBeforeDeletingIt) {
  QWidget parent;
  parent.show();
  // Outlives the bar's block, so it still receives the events of the destruction.
  EventLog log;
  QPointer<QProgressBar> widget;
  {
    VTProgressBar bar(true, &parent);
    widget = parent.findChild<QProgressBar*>();
    ASSERT_TRUE(widget);
    EXPECT_TRUE(widget->isVisible());
    widget->installEventFilter(&log);
    QObject::connect(widget, &QObject::destroyed, &log, [&log] { log.events << "destroyed"; });
  }
  EXPECT_FALSE(widget);
  EXPECT_EQ(log.events, (QStringList{"hide", "destroyed"}));
}

TEST(VTProgressBar, outlivingItsParentsBarIsHarmless) {
  RecordingBar* bar = nullptr;
  {
    QWidget parent;
    // On the heap, so that it survives the parent, which deletes the QProgressBar at the end of
    // this block. Calls after that must cope with the missing widget.
    bar = new RecordingBar(true, &parent);
  }
  bar->setValue(3);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(bar->text(), "");
  delete bar;
}
