/*
 * Tests the frameless dialog base with its buttons, painted header and dragging, then the wait
 * dialog and the rotating busy widget. A recording subclass logs slot overrides and signals into
 * one list, so their relative order can be compared. Button and drag behaviour is table driven:
 * each row builds a fresh dialog, plays its input and compares the outcome. Mouse and key input
 * mostly goes through QTest, with hand-made events where fractions of a pixel matter.
 */
#include <shared_gui_components/widgets/BusyWidget.hpp>
#include <shared_gui_components/widgets/VTDialog.hpp>
#include <shared_gui_components/widgets/WaitDialog.hpp>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using vantora::BusyWidget;
using vantora::VTDialog;
using vantora::WaitDialog;

namespace {

// Records the order in which its slot overrides and the signals run.
class RecordingDialog : public VTDialog
{
 public:
  // Back is hidden by default, so it is shown here to let the tests click it like the other two.
  explicit RecordingDialog(QWidget* parent = nullptr) : VTDialog(true, parent) {
    backButton()->show();
    connect(this, &VTDialog::okButtonClicked, [this] { calls.push_back("okSignal"); });
    connect(this, &VTDialog::cancelButtonClicked, [this] { calls.push_back("cancelSignal"); });
    connect(this, &VTDialog::backButtonClicked, [this] { calls.push_back("backSignal"); });
  }

  // Logs before handing on to the base class, so a signal raised in there lands after the slot's
  // entry. The other two overrides do the same.
  void on_okButton(bool checked) override {
    calls.push_back("okSlot");
    VTDialog::on_okButton(checked);
  }
  void on_cancelButton(bool checked) override {
    calls.push_back("cancelSlot");
    VTDialog::on_cancelButton(checked);
  }
  void on_backButton(bool checked) override {
    calls.push_back("backSlot");
    VTDialog::on_backButton(checked);
  }

  // Opens the protected unit flag to the tests.
  bool ip() const { return m_isIP; }

  std::vector<std::string> calls;
};

// Leaves QTest's record of held buttons empty for the next test.
struct ReleaseMouse
{
  QWidget* widget;
  // As a destructor this also runs when a test leaves early. Both buttons are let go because the
  // drag rows press either one.
  ~ReleaseMouse() {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
      QTest::mouseRelease(widget, button, {}, QPoint(1, 1));
    }
  }
};

}  // namespace

TEST(VTDialog, buildsItsFrame) {
  VTDialog dialog;
  EXPECT_STREQ(dialog.metaObject()->className(), "vantora::VTDialog");
  EXPECT_EQ(dialog.sizeHint(), QSize(800, 500));
  EXPECT_EQ(dialog.layout()->contentsMargins(), QMargins(20, 70, 20, 20));
  EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowTitleHint));
  EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  // Qt style sheets write the :: of a namespace as --, so this selector matches vantora::VTDialog.
  EXPECT_EQ(dialog.styleSheet(), "vantora--VTDialog { background: #E6E6E6; }");

  EXPECT_EQ(dialog.backButton()->text(), "Back");
  EXPECT_EQ(dialog.okButton()->text(), "OK");
  EXPECT_EQ(dialog.cancelButton()->text(), "Cancel");
  // The dialog is not shown yet, so isVisible() would be false for every button; isHidden() is
  // true only for one that was itself hidden.
  EXPECT_TRUE(dialog.backButton()->isHidden());
  EXPECT_TRUE(dialog.okButton()->isDefault());
  EXPECT_FALSE(dialog.cancelButton()->isDefault());
  ASSERT_NE(dialog.upperLayout(), nullptr);

  // The layout places the buttons when the dialog is shown, so the positions below are read after
  // this.
  dialog.show();
  // Right-aligned: Back (hidden), OK, Cancel.
  EXPECT_LT(dialog.okButton()->x(), dialog.cancelButton()->x());
  EXPECT_GT(dialog.cancelButton()->geometry().right(), dialog.width() - 40);

  // The hint can be replaced at run time; the 800 by 500 seen above is just the starting value.
  dialog.setSizeHint(QSize(300, 200));
  EXPECT_EQ(dialog.sizeHint(), QSize(300, 200));
}

TEST(VTDialog, paintsABlueHeaderOverTheGreyBackground) {
  VTDialog dialog;
  // Fixes the size, so that the pixel positions below lie inside the image.
  dialog.resize(800, 500);
  dialog.show();
  const QImage image = dialog.grab().toImage();
  // Gradient down to row 48, then the style sheet's #E6E6E6.
  const QColor top = image.pixelColor(700, 10);
  // Row 48 is the last of the gradient and row 49 is already plain background. The colours are
  // compared with some slack, as a lead of blue over red and a darkening towards the bottom, not
  // as exact values.
  const QColor bottom = image.pixelColor(700, 48);
  EXPECT_GT(top.blue(), top.red() + 40);
  EXPECT_GT(bottom.blue(), bottom.red() + 60);
  EXPECT_GT(top.lightness(), bottom.lightness());
  EXPECT_EQ(image.pixelColor(700, 49), QColor(0xE6, 0xE6, 0xE6));
  EXPECT_EQ(image.pixelColor(400, 300), QColor(0xE6, 0xE6, 0xE6));

  // The title is drawn in white from x 55 on.
  bool white = false;
  // Searches the title area for a single pure white pixel and stops at the first, since the exact
  // shape of the letters depends on the font.
  for (int x = 55; x < 400 && !white; ++x) {
    for (int y = 5; y < 45 && !white; ++y) {
      white = image.pixelColor(x, y) == Qt::white;
    }
  }
  EXPECT_TRUE(white);
}

// In Qt the window type shares one set of flags with the title bar hints, so replacing the flags
// could turn a dialog with a parent into a widget embedded in it.
TEST(VTDialog, staysAWindowOfItsOwn) {
  QWidget owner;
  owner.resize(400, 300);
  VTDialog dialog(false, &owner);
  EXPECT_TRUE(dialog.isWindow());
}

TEST(VTDialog, storesTheUnitChoice) {
  RecordingDialog dialog;
  EXPECT_TRUE(dialog.ip());
  // Storing the choice must not send the signal back out, so the count stays at 0.
  QSignalSpy relayed(&dialog, &VTDialog::toggleUnitsClicked);
  dialog.toggleUnits(false);
  EXPECT_FALSE(dialog.ip());
  EXPECT_EQ(relayed.count(), 0);
}

struct ButtonCase
{
  const char* label;
  // Picks the button from a dialog that does not exist yet when the table is built.
  std::function<QPushButton*(VTDialog&)> button;
  std::vector<std::string> calls;
  bool hidden;
  int result;

  friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.label; }
};

class VTDialogButtons : public ::testing::TestWithParam<ButtonCase>
{};

TEST_P(VTDialogButtons, runTheOverrideThenTheSignal) {
  const ButtonCase& c = GetParam();
  RecordingDialog dialog;
  dialog.show();
  // Neither accepting nor rejecting gives -1, so the "back" row can prove that its button leaves
  // the result alone.
  dialog.setResult(-1);
  QTest::mouseClick(c.button(dialog), Qt::LeftButton);
  EXPECT_EQ(dialog.calls, c.calls);
  EXPECT_EQ(dialog.isHidden(), c.hidden);
  EXPECT_EQ(dialog.result(), c.result);
}

// OK hides the dialog with result 1 and Cancel with 0, while Back keeps it open and the result at
// -1.
INSTANTIATE_TEST_SUITE_P(
  Cases, VTDialogButtons,
  ::testing::Values(ButtonCase{"ok", [](VTDialog& d) { return d.okButton(); }, {"okSlot", "okSignal"}, true, 1},
                    ButtonCase{"cancel", [](VTDialog& d) { return d.cancelButton(); }, {"cancelSlot", "cancelSignal"}, true, 0},
                    ButtonCase{"back", [](VTDialog& d) { return d.backButton(); }, {"backSlot", "backSignal"}, false, -1}),
  [](const auto& info) { return std::string(info.param.label); });

TEST(VTDialog, execAnswersOneAfterOkAndZeroAfterCancel) {
  for (const bool ok : {true, false}) {
    VTDialog dialog;
    // The click comes from the event loop that exec runs.
    QTimer::singleShot(0, &dialog, [&dialog, ok] {
      // Queued before exec() because that call blocks; without this click it would not return.
      QTest::mouseClick(ok ? dialog.okButton() : dialog.cancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), ok ? 1 : 0);
  }
}

TEST(VTDialog, enterPressesOk) {
  RecordingDialog dialog;
  dialog.show();
  // The key goes to the dialog and not to a button, so it is the default button that answers.
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_EQ(dialog.calls, (std::vector<std::string>{"okSlot", "okSignal"}));
  EXPECT_EQ(dialog.result(), 1);
}

struct DragStep
{
  // Any type other than press or release is played as a move.
  QEvent::Type type;
  Qt::MouseButton button;
  QPoint at;  // in the dialog, where it is at that step
};

struct DragCase
{
  const char* label;
  std::vector<DragStep> steps;
  // Total distance from the starting position once all steps have run.
  QPoint moved;

  friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.label; }
};

class VTDialogDrag : public ::testing::TestWithParam<DragCase>
{};

TEST_P(VTDialogDrag, followsTheHeaderRules) {
  VTDialog dialog;
  dialog.show();
  dialog.move(100, 100);
  // Declared after the dialog and so destroyed before it, while the widget it releases the buttons
  // on still exists.
  const ReleaseMouse release{&dialog};

  for (const DragStep& step : GetParam().steps) {
    switch (step.type) {
      case QEvent::MouseButtonPress:
        QTest::mousePress(&dialog, step.button, {}, step.at);
        break;
      case QEvent::MouseButtonRelease:
        QTest::mouseRelease(&dialog, step.button, {}, step.at);
        break;
      default:
        // QTest::mouseMove takes no button, so the one given in a move row has no effect.
        QTest::mouseMove(&dialog, step.at);
        break;
    }
  }
  EXPECT_EQ(dialog.pos(), QPoint(100, 100) + GetParam().moved);
}

constexpr QEvent::Type kPress = QEvent::MouseButtonPress;
constexpr QEvent::Type kMove = QEvent::MouseMove;
constexpr QEvent::Type kRelease = QEvent::MouseButtonRelease;

// Row 49 still starts a drag and row 50 does not. In "headerLastRow" the pointer goes from (10,
// 49) to (30, 60), so the dialog moves by (20, 11). In "releaseEndsADrag" the second press is at
// row 200, below the header, so the last move adds nothing to that. In "rightPressKeepsADrag" the
// left drag from (10, 10) goes on to (15, 20) and gives (5, 10).
INSTANTIATE_TEST_SUITE_P(
  Cases, VTDialogDrag,
  ::testing::Values(
    DragCase{"headerLastRow", {{kPress, Qt::LeftButton, {10, 49}}, {kMove, Qt::LeftButton, {30, 60}}}, {20, 11}},
    DragCase{"belowTheHeader", {{kPress, Qt::LeftButton, {10, 50}}, {kMove, Qt::LeftButton, {40, 80}}}, {0, 0}},
    DragCase{"pressBelowEndsADrag",
             {{kPress, Qt::LeftButton, {10, 10}}, {kPress, Qt::LeftButton, {10, 50}}, {kMove, Qt::LeftButton, {40, 80}}},
             {0, 0}},
    DragCase{"releaseEndsADrag",
             {{kPress, Qt::LeftButton, {10, 49}},
              {kMove, Qt::LeftButton, {30, 60}},
              {kRelease, Qt::LeftButton, {30, 60}},
              {kPress, Qt::LeftButton, {10, 200}},
              {kMove, Qt::LeftButton, {50, 250}}},
             {20, 11}},
    DragCase{"rightButtonDoesNotDrag",
             {{kPress, Qt::RightButton, {10, 10}}, {kMove, Qt::RightButton, {40, 20}}}, {0, 0}},
    DragCase{"rightPressKeepsADrag",
             {{kPress, Qt::LeftButton, {10, 10}}, {kPress, Qt::RightButton, {10, 300}}, {kMove, Qt::LeftButton, {15, 20}}},
             {5, 10}}),
  [](const auto& info) { return std::string(info.param.label); });

TEST(VTDialog, roundsAHalfPixelPressOutOfTheHeader) {
  // The position is rounded before it is compared: 49.4 becomes 49 and drags, 49.5 becomes 50 and
  // does not.
  for (const auto& [y, drags] : std::vector<std::pair<double, bool>>{{49.4, true}, {49.5, false}}) {
    VTDialog dialog;
    dialog.show();
    dialog.move(100, 100);
    const QPointF at(10, y);
    // Built by hand because QTest takes whole pixels only.
    QMouseEvent press(QEvent::MouseButtonPress, at, dialog.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&dialog, &press);
    const QPointF to(20, 20);
    // A move has no button of its own, so the held left button appears only in the second button
    // argument.
    QMouseEvent move(QEvent::MouseMove, to, dialog.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&dialog, &move);
    EXPECT_EQ(dialog.pos() != QPoint(100, 100), drags) << y;
  }
}

TEST(WaitDialog, showsFourCentredLinesAndNoButtons) {
  WaitDialog dialog("Loading Model", "Loading Model");
  EXPECT_STREQ(dialog.metaObject()->className(), "vantora::WaitDialog");
  EXPECT_EQ(dialog.windowTitle(), "Loading Model");
  EXPECT_EQ(dialog.sizeHint(), QSize(770, 540));
  EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(dialog.sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
  EXPECT_TRUE(dialog.okButton()->isHidden());
  EXPECT_TRUE(dialog.cancelButton()->isHidden());
  EXPECT_TRUE(dialog.backButton()->isHidden());
  EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowTitleHint));

  // Lines are numbered from 1. The third and fourth start out empty.
  const std::vector<QString> lines = {dialog.line(1), dialog.line(2), dialog.line(3), dialog.line(4)};
  EXPECT_EQ(lines, (std::vector<QString>{"Loading Model", "This may take a minute...", "", ""}));

  QStringList names;
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    names << label->objectName();
    // The alignment belongs to the layout item and not to the label, so it is looked up through
    // the layout.
    EXPECT_EQ(dialog.upperLayout()->itemAt(dialog.upperLayout()->indexOf(label))->alignment(), Qt::AlignCenter);
    EXPECT_FALSE(label->isHidden());
  }
  EXPECT_EQ(names, (QStringList{"H1", "H1", "H2", "H2"}));
}

TEST(WaitDialog, setsOnlyLinesOneToFour) {
  WaitDialog dialog("Loading Model", "Loading Model");
  // Numbers on both sides of the valid range are ignored, and the four lines keep their opening
  // texts.
  for (int lineNumber : {0, 5, -1}) {
    dialog.setLine(lineNumber, "nothing");
  }
  EXPECT_EQ(dialog.line(1), "Loading Model");
  EXPECT_EQ(dialog.line(2), "This may take a minute...");
  EXPECT_EQ(dialog.line(3), "");
  EXPECT_EQ(dialog.line(4), "");

  for (int lineNumber = 1; lineNumber <= 4; ++lineNumber) {
    dialog.setLine(lineNumber, QString("line %1").arg(lineNumber));
  }
  for (int lineNumber = 1; lineNumber <= 4; ++lineNumber) {
    EXPECT_EQ(dialog.line(lineNumber), QString("line %1").arg(lineNumber));
  }

  // Brings back the opening texts, which the loop above has overwritten in all four lines.
  dialog.resetLabels();
  EXPECT_EQ(dialog.line(1), "Loading Model");
  EXPECT_EQ(dialog.line(2), "This may take a minute...");
  EXPECT_EQ(dialog.line(3), "");
  EXPECT_EQ(dialog.line(4), "");
}

TEST(WaitDialog, theUserCannotCloseIt) {
  WaitDialog dialog("Loading Model", "Loading Model");
  dialog.show();
  // close() returns false when the dialog refuses the close event.
  EXPECT_FALSE(dialog.close());
  EXPECT_TRUE(dialog.isVisible());
  // Escape reaches a QDialog through reject() and not through close(), so it is tried separately.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());

  // Its owner hides it.
  dialog.hide();
  EXPECT_FALSE(dialog.isVisible());
}

// Hiding runs no event loop of its own, whether or not the window system has
// put the dialog on the screen, and what the window system reports about the
// hidden dialog afterwards (here the activation of a modal window that was
// shown) leaves the keyboard where it was.
TEST(WaitDialog, hidingItRunsNoEventsAndLeavesNoKeyboardBehind) {
  for (bool onScreen : {true, false}) {
    WaitDialog dialog("Loading Model", "Loading Model");
    // Never exposed, as a window the window system has not mapped yet.
    dialog.setAttribute(Qt::WA_DontShowOnScreen, !onScreen);
    // A second window that holds the keyboard first, so that a hidden dialog taking it over would
    // be noticed.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other)) << onScreen;

    dialog.show();
    bool ran = false;
    // A zero timer fires only when an event loop runs. If it is still pending after hide(), then
    // neither show() nor hide() processed events.
    QTimer::singleShot(0, [&ran] { ran = true; });
    dialog.hide();
    EXPECT_FALSE(ran) << onScreen;

    // Now the events do run: the timer fires, and late reports about the hidden dialog get their
    // chance to arrive before the focus is checked.
    QTest::qWait(0);
    EXPECT_TRUE(ran) << onScreen;
    EXPECT_NE(QApplication::activeWindow(), &dialog) << onScreen;
    const QWindow* focusWindow = QGuiApplication::focusWindow();
    // Having no focus window is acceptable; having one that cannot be seen is not.
    EXPECT_TRUE(focusWindow == nullptr || focusWindow->isVisible()) << onScreen;

    // Shown again, it is on the screen as before.
    dialog.show();
    // Hiding must not use the dialog up: it can be shown again and still has its text.
    EXPECT_TRUE(dialog.isVisible()) << onScreen;
    EXPECT_EQ(dialog.line(1), "Loading Model") << onScreen;
    dialog.hide();
  }
}

TEST(BusyWidget, turnsFiveDegreesAtEachStep) {
  BusyWidget busy;
  EXPECT_STREQ(busy.metaObject()->className(), "vantora::BusyWidget");
  EXPECT_EQ(busy.rotation(), 0.0F);
  // Ten steps of five degrees make 50. Multiples of five are exact in a float, so plain equality
  // works.
  for (int i = 0; i < 10; ++i) {
    busy.rotate();
  }
  EXPECT_EQ(busy.rotation(), 50.0F);

  // Never smaller than its arrow.
  EXPECT_EQ(busy.minimumSize(), QPixmap(":/images/rotating_arrow.png").size());
}
