// The bound editors as a modeller sees them under the application's look:
// each editor is rendered in its states (plain, defaulted, automatic, focused,
// locked) and the colours that tell the states apart are read back from the
// picture. With VANTORA_RENDER_DIR set, the pictures are also written there.

#include "src/vantora_lib/ApplicationLook.hpp"

#include <shared_gui_components/editors/VTCheckBox3.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTDoubleEdit2.hpp>
#include <shared_gui_components/editors/VTIntegerEdit2.hpp>
#include <shared_gui_components/editors/VTLineEdit2.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>
#include <shared_gui_components/editors/VTUnsignedEdit2.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

using namespace vantora;

namespace {

// Draws the widget off screen, so it need not be shown. The fixed format gives pixel() eight bits
// per channel whatever the platform's own picture format is.
QImage grabbed(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Compares channel by channel. With the default tolerance a grey of 0xe6 (230) accepts 222 to 238,
// which keeps it well apart from white at 255.
bool sameColour(QRgb a, QRgb b, int tolerance = 8) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
         && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The colour of the pixel farthest from the background: the text's.
QRgb inkOf(const QImage& image, QRgb background) {
  // Starting from the background means that a picture without text returns the background itself.
  QRgb ink = background;
  int farthest = 0;
  // Covers the left half only, so that whatever sits at the right end, such as a combo box's
  // arrows, is not taken for text. A widget 160 wide is read from x = 6 to 79.
  for (int y = 0; y < image.height(); ++y) {
    // From past the caret that a focused edit shows at its start.
    for (int x = 6; x < image.width() / 2; ++x) {
      const QRgb pixel = image.pixel(x, y);
      // The sum of the three channel differences: black on white gives 765, and the blended pixels
      // at the edge of a letter give less, so the core of a stroke wins.
      const int distance = std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background))
                           + std::abs(qBlue(pixel) - qBlue(background));
      if (distance > farthest) {
        farthest = distance;
        ink = pixel;
      }
    }
  }
  return ink;
}

// The three text colours the tests tell apart: plain values are expected in black, defaulted ones
// in green and automatic ones in grey.
enum class Ink
{
  Black,
  Green,
  Grey
};

Ink classify(QRgb ink) {
  // Green is tested first, since a dark green such as (0, 50, 0) has every channel below 60 and
  // would otherwise count as black.
  if (qGreen(ink) > qRed(ink) + 40 && qGreen(ink) > qBlue(ink) + 40) {
    return Ink::Green;
  }
  // Grey is also the fallback for whatever is neither green nor dark, so an edit without visible
  // text on white is classified as Grey too.
  return qRed(ink) < 60 && qGreen(ink) < 60 && qBlue(ink) < 60 ? Ink::Black : Ink::Grey;
}

// Delivers the focus event straight to the widget, as the widgets here are never shown and cannot
// get real focus from a window. The mouse reason makes it look like a click.
void focusByMouse(QWidget* widget) {
  QFocusEvent event(QEvent::FocusIn, Qt::MouseFocusReason);
  QApplication::sendEvent(widget, &event);
}

// Puts the application's look on for the tests of this file; collects every
// rendered state into one sheet for the render folder.
class EditorLook : public testing::Test
{
 protected:
  // The style sheet is set once for the suite rather than per test, as it applies to the whole
  // application.
  static void SetUpTestSuite() { test::putOnApplicationLook(); }
  // Runs after the last test, when every picture has been collected. The look is left in place if
  // a document has already styled the application.
  static void TearDownTestSuite() {
    test::takeOffApplicationLook();
    saveContactSheet();
  }

  // Renders the widget alone, saving it under `name` when asked to.
  QImage render(QWidget& widget, const QString& name) {
    // A widget that was never shown has not been styled yet. Polishing must come before
    // adjustSize(), or the size would be worked out without the style sheet's fonts and padding.
    widget.ensurePolished();
    widget.adjustSize();
    const QImage image = grabbed(widget);
    // Without the variable the picture is only returned, and nothing is written or kept for the
    // contact sheet.
    if (const char* folder = std::getenv("VANTORA_RENDER_DIR")) {
      QDir().mkpath(folder);
      image.save(QDir(folder).filePath(name + ".png"));
      rendered().emplace_back(name, image);
    }
    return image;
  }

 private:
  // GoogleTest builds a new fixture object for each test, so the pictures are kept in a static
  // list that outlives them. A function-local static is created on first use.
  static std::vector<std::pair<QString, QImage>>& rendered() {
    static std::vector<std::pair<QString, QImage>> images;
    return images;
  }

  // Every state, three times as large and named, in one picture to look at.
  static void saveContactSheet() {
    const char* folder = std::getenv("VANTORA_RENDER_DIR");
    // Nothing to draw when rendering to a folder is off or no test of the suite rendered a
    // picture.
    if (folder == nullptr || rendered().empty()) {
      return;
    }
    constexpr int scale = 3;
    constexpr int labelWidth = 200;
    int width = 0;
    int height = 0;
    // First pass, for the size of the sheet. A picture of 160 by 20 needs 200 + 480 = 680 in width
    // and adds 60 + 8 = 68 to the height. The second pass must advance by the same steps.
    for (const auto& [name, image] : rendered()) {
      width = std::max(width, labelWidth + image.width() * scale);
      height += image.height() * scale + 8;
    }
    // The 8 extra pixels leave a margin around the rows, which start at y = 4.
    QImage sheet(width + 8, height + 8, QImage::Format_ARGB32);
    sheet.fill(QColor(200, 205, 210));
    QPainter painter(&sheet);
    int y = 4;
    for (const auto& [name, image] : rendered()) {
      painter.drawText(QRect(4, y, labelWidth - 8, image.height() * scale), Qt::AlignVCenter, name);
      painter.drawImage(QRect(labelWidth, y, image.width() * scale, image.height() * scale), image);
      y += image.height() * scale + 8;
    }
    // The painter has to finish before the image it draws on is saved.
    painter.end();
    sheet.save(QDir(folder).filePath("contact_sheet.png"));
    rendered().clear();
  }

 protected:

  // Declared before the zone and the space, because members are initialised in this order and both
  // are created inside the model.
  model::Model m_model;
  model::ThermalZone m_zone{m_model};
  model::Space m_space{m_model};
};

struct LineState
{
  // Serves as the file name of the saved picture and as the label in failure messages, so it
  // should be unique in this file.
  const char* name;
  bool defaulted;
  bool focused;
  bool locked;
  QRgb background;
  Ink ink;
};

TEST_F(EditorLook, lineEditShowsFocusLockAndDefaultInItsColours) {
  // Background and ink vary independently. Focus turns the background yellow, a lock turns it
  // grey, and both together give a darker yellow. Text that is defaulted stays green even when the
  // edit is locked and focused.
  for (const LineState& state : {LineState{"line_plain", false, false, false, qRgb(255, 255, 255), Ink::Black},
                                 LineState{"line_defaulted", true, false, false, qRgb(255, 255, 255), Ink::Green},
                                 LineState{"line_focused", false, true, false, qRgb(0xff, 0xc6, 0x27), Ink::Black},
                                 LineState{"line_locked", false, false, true, qRgb(0xe6, 0xe6, 0xe6), Ink::Black},
                                 LineState{"line_locked_focused", true, true, true, qRgb(0xcc, 0x9a, 0x00), Ink::Green}}) {
    VTLineEdit2 edit;
    edit.setFixedWidth(160);
    model::ThermalZone zone = m_zone;
    // A local copy lets the callback capture a plain bool by value instead of a reference into the
    // list of states.
    const bool defaulted = state.defaulted;
    // Getter and setter are the same for each state; only the answer of isDefaulted changes, so a
    // difference in ink comes from that flag.
    edit.bind(zone, {std::function<std::string()>([] { return std::string("Office 12"); }),
                     std::optional<std::function<bool(std::string)>>([](std::string) { return true; }),
                     {.isDefaulted = std::function<bool()>([defaulted] { return defaulted; })}});
    edit.enableClickFocus();
    if (state.focused) {
      focusByMouse(&edit);
    }
    // Locked after the focus event, so that the last state shows a lock laid over an edit that
    // already has focus.
    edit.setLocked(state.locked);
    const QImage image = render(edit, state.name);
    // Six pixels in from the right edge at mid height, for an edit 160 wide x = 154, which lies
    // beyond the end of "Office 12".
    const QRgb background = image.pixel(image.width() - 6, image.height() / 2);
    EXPECT_TRUE(sameColour(background, state.background)) << state.name << " " << std::hex << background;
    EXPECT_EQ(classify(inkOf(image, background)), state.ink) << state.name;
  }
}

struct NumberState
{
  const char* name;
  bool automatic;
  bool defaulted;
  bool locked;
  QRgb background;
  Ink ink;
};

TEST_F(EditorLook, numberEditsShowAutomaticValuesGreyAndDefaultsGreen) {
  // The automatic state is marked defaulted as well and still expects grey, so automatic takes
  // precedence over defaulted.
  for (const NumberState& state :
       {NumberState{"double_plain", false, false, false, qRgb(255, 255, 255), Ink::Black},
        NumberState{"double_defaulted", false, true, false, qRgb(255, 255, 255), Ink::Green},
        NumberState{"double_automatic", true, true, false, qRgb(255, 255, 255), Ink::Grey},
        NumberState{"double_locked", false, false, true, qRgb(0xe6, 0xe6, 0xe6), Ink::Black}}) {
    VTDoubleEdit2 edit;
    const bool automatic = state.automatic;
    const bool defaulted = state.defaulted;
    // Bound without a setter. The unlocked states still expect a white background, so a missing
    // setter alone must not make the edit look locked.
    edit.bind(m_zone, {std::function<double()>([] { return 2.75; }),
                       std::optional<std::function<bool(double)>>(),
                       {.autocalculate = std::function<void()>([] {}),
                        .isDefaulted = std::function<bool()>([defaulted] { return defaulted; }),
                        .isAutocalculated = std::function<bool()>([automatic] { return automatic; })}});
    edit.setLocked(state.locked);
    const QImage image = render(edit, state.name);
    const QRgb background = image.pixel(image.width() - 6, image.height() / 2);
    EXPECT_TRUE(sameColour(background, state.background)) << state.name << " " << std::hex << background;
    EXPECT_EQ(classify(inkOf(image, background)), state.ink) << state.name;
  }
}

TEST_F(EditorLook, quantityEditShowsItsUnitsBesideTheValue) {
  for (bool isIP : {false, true}) {
    // The unit choice goes to the constructor and again to bind(); the two have to agree for the
    // label and the number to match.
    VTQuantityEdit2 edit("m^2", "m^2", "ft^2", isIP);
    edit.bind(isIP, m_zone, {std::function<double()>([] { return 12.5; }),
                             std::optional<std::function<bool(double)>>()});
    const QImage image = render(edit, isIP ? "quantity_ip" : "quantity_si");
    auto* units = edit.findChild<QLabel*>();
    EXPECT_EQ(units->text(), isIP ? "ft<sup>2</sup>" : "m<sup>2</sup>");
    // The superscript shows whole: no ink touches the label's top or right edge.
    const QRect box = units->geometry();
    // The label's geometry is in its parent's coordinates, which fit the picture only while that
    // parent starts at the edit's own corner. The bottom left pixel is taken as the colour of
    // empty paper.
    const QRgb paper = image.pixel(box.left(), box.bottom());
    int inkOnEdges = 0;
    for (int x = box.left(); x <= box.right(); ++x) {
      // The wide tolerance of 40 lets faint smoothing at the edge of a glyph pass, while a stroke
      // that has been cut off still counts as ink.
      inkOnEdges += sameColour(image.pixel(x, box.top()), paper, 40) ? 0 : 1;
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
      inkOnEdges += sameColour(image.pixel(box.right(), y), paper, 40) ? 0 : 1;
    }
    EXPECT_EQ(inkOnEdges, 0) << (isIP ? "ft2" : "m2");
    // One square metre is about 10.76391 square feet, so 12.5 becomes 134.54888, shown like the SI
    // value with six decimals.
    EXPECT_EQ(edit.findChild<QLineEdit*>()->text(), isIP ? "134.548880" : "12.500000");
  }
}

struct BoxState
{
  const char* name;
  bool editable;
  bool focused;
  bool locked;
  QRgb background;
};

TEST_F(EditorLook, comboBoxIsGreyUnlessItTakesTyping) {
  // A box that only offers choices stays grey when focused, while one that takes typing turns
  // yellow. Locked and focused gives the darker yellow even for a box without typing.
  for (const BoxState& state : {BoxState{"combo_choice", false, false, false, qRgb(0xe6, 0xe6, 0xe6)},
                                BoxState{"combo_choice_focused", false, true, false, qRgb(0xe6, 0xe6, 0xe6)},
                                BoxState{"combo_typed", true, false, false, qRgb(255, 255, 255)},
                                BoxState{"combo_typed_focused", true, true, false, qRgb(0xff, 0xc6, 0x27)},
                                BoxState{"combo_locked_focused", false, true, true, qRgb(0xcc, 0x9a, 0x00)}}) {
    VTComboBox2 box(nullptr, state.editable);
    box.setFixedWidth(160);
    // The getter returns no value, so no choice is selected and no text lies where the background
    // is sampled.
    box.bind<std::string>(
      m_zone, std::function<std::string(std::string)>([](std::string value) { return value; }),
      std::function<std::vector<std::string>()>([] { return std::vector<std::string>{"Simple", "TARP"}; }),
      std::function<std::optional<std::string>()>([] { return std::optional<std::string>(); }),
      std::function<bool(std::string)>([](std::string) { return true; }));
    box.enableClickFocus();
    if (state.focused) {
      focusByMouse(&box);
    }
    box.setLocked(state.locked);
    const QImage image = render(box, state.name);
    // For a width of 160 this is x = 53, well to the left of the arrows.
    const QRgb background = image.pixel(image.width() / 3, image.height() / 2);
    EXPECT_TRUE(sameColour(background, state.background)) << state.name << " " << std::hex << background;
  }
}

TEST_F(EditorLook, comboBoxShowsTheChosenValueGreenWhileDefaulted) {
  for (bool defaulted : {false, true}) {
    VTComboBox2 box;
    box.setFixedWidth(160);
    // The required form takes a getter that returns a plain string, so there is a chosen value
    // whose colour can be read.
    box.bindRequired<std::string>(
      m_zone, std::function<std::string(std::string)>([](std::string value) { return value; }),
      std::function<std::vector<std::string>()>([] { return std::vector<std::string>{"Simple", "TARP"}; }),
      std::function<std::string()>([] { return std::string("TARP"); }),
      std::function<bool(std::string)>([](std::string) { return true; }), std::nullopt,
      std::function<bool()>([defaulted] { return defaulted; }));
    const QImage image = render(box, defaulted ? "combo_chosen_defaulted" : "combo_chosen");
    EXPECT_EQ(box.currentText(), "TARP");
    // At 160 wide this is x = 120, to the right of the short text and to the left of the arrows.
    const QRgb background = image.pixel(image.width() - 40, image.height() / 2);
    EXPECT_EQ(classify(inkOf(image, background)), defaulted ? Ink::Green : Ink::Black);
  }
}

struct CheckState
{
  const char* name;
  bool defaulted;
  bool focused;
  bool locked;
  QRgb face;
};

TEST_F(EditorLook, checkBoxFacesShowDefaultedFocusedAndLocked) {
  // The states build on one another: focus covers the green face of a default, and a lock covers
  // both.
  for (const CheckState& state : {CheckState{"check_plain", false, false, false, qRgb(0xfc, 0xfc, 0xfc)},
                                  CheckState{"check_defaulted", true, false, false, qRgb(0xdc, 0xed, 0xc8)},
                                  CheckState{"check_focused", true, true, false, qRgb(0xff, 0xc6, 0x27)},
                                  CheckState{"check_locked", true, true, true, qRgb(0xd9, 0xd9, 0xd9)}}) {
    // The face has to keep its colour with and without the check mark, so every state is rendered
    // twice.
    for (bool checked : {false, true}) {
      VTCheckBox3 box;
      const bool defaulted = state.defaulted;
      box.bind(m_space, {std::function<bool()>([checked] { return checked; }),
                         std::optional<std::function<void(bool)>>(),
                         {.isDefaulted = std::function<bool()>([defaulted] { return defaulted; })}});
      // The style property is not yet set when bind() returns, so events are processed until it
      // is. Focusing or locking earlier would test a box that is not fully bound.
      ASSERT_TRUE(QTest::qWaitFor([&box] { return box.property("style").isValid(); }));
      box.enableClickFocus();
      if (state.focused) {
        focusByMouse(&box);
      }
      box.setLocked(state.locked);
      const QImage image = render(box, QString(state.name) + (checked ? "_checked" : ""));
      QStyleOptionButton option;
      // Fills the option with the widget's current state, which the style needs to work out where
      // the indicator square lies inside the box.
      option.initFrom(&box);
      const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
      // Above the check mark's short stroke.
      const QRgb face = image.pixel(indicator.left() + 4, indicator.top() + 4);
      EXPECT_TRUE(sameColour(face, state.face)) << state.name << (checked ? " checked " : " ") << std::hex << face;
    }
  }
}

TEST_F(EditorLook, switchShowsOnAndOffPictures) {
  VTSwitch2 on;
  VTSwitch2 off;
  const auto bindTo = [this](VTSwitch2& slider, bool value) {
    slider.bind(m_space, {std::function<bool()>([value] { return value; })});
  };
  bindTo(on, true);
  bindTo(off, false);
  const QImage onImage = render(on, "switch_on");
  const QImage offImage = render(off, "switch_off");
  // Compares whole pictures for a difference only; which picture belongs to which value is not
  // checked here.
  EXPECT_NE(onImage, offImage);

  VTSwitch2 trueFalse;
  // Bound to true like the first switch, so a difference from its picture can come only from the
  // true/false faces.
  trueFalse.makeTrueFalse();
  bindTo(trueFalse, true);
  EXPECT_NE(render(trueFalse, "switch_true"), onImage);
}

// The grey toggle button is blue while on; the flat check button shows the
// focus colour; the load name shows its type's icon; the select-all box of
// a grid header shows some rows selected.
TEST_F(EditorLook, buttonsAndTheLoadNameShowTheirStates) {
  model::ThermalZone zone = m_zone;
  const auto name = std::function<std::string()>([zone] { return zone.nameString(); });
  // An empty optional binds an editor for reading only.
  const auto noSetter = std::optional<std::function<bool(std::string)>>();

  for (bool checked : {false, true}) {
    VTGreyCheckBox2 button;
    button.setText(QStringLiteral("Weekends"));
    button.bind(m_zone, {std::function<bool()>([checked] { return checked; })});
    const QImage image = render(button, checked ? "grey_button_checked" : "grey_button");
    // Sampled 4 pixels from the left edge to stay clear of the caption.
    const QRgb middle = image.pixel(4, image.height() / 2);
    // Checked in both directions: blue must exceed red by more than 40 when the button is on and
    // must not when it is off.
    EXPECT_EQ(qBlue(middle) > qRed(middle) + 40, checked) << std::hex << middle;
  }

  VTLoadNamePixmapLineEdit loadName;
  loadName.setFixedWidth(200);
  loadName.bind(m_zone, {name, noSetter});
  const QImage loadImage = render(loadName, "load_name");
  // The middle of the leftmost 24 by 24 pixels must differ from the widget's corner, which shows
  // that something is drawn where the icon belongs.
  EXPECT_NE(loadImage.copy(0, 0, 24, 24).pixel(12, 12), loadImage.pixel(0, 0));

  VTIntegerEdit2 integer;
  integer.bind(m_zone, {std::function<int()>([] { return 3; }), std::optional<std::function<bool(int)>>()});
  render(integer, "integer_plain");
  EXPECT_EQ(integer.text(), "3");

  VTUnsignedEdit2 count;
  // No number is available and isAutosized answers true, so the edit has to show the word
  // "autosize" instead of an empty field.
  count.bind(m_zone, {std::function<std::optional<unsigned>()>([] { return std::optional<unsigned>(); }),
                      std::optional<std::function<bool(unsigned)>>([](unsigned) { return true; }),
                      {.autosize = std::function<void()>([] {}),
                       .isAutosized = std::function<bool()>([] { return true; })}});
  render(count, "unsigned_autosized");
  EXPECT_EQ(count.text(), "autosize");

  VTCheckBox2 flat;
  flat.setFixedSize(24, 24);
  flat.bind(m_zone, {std::function<bool()>([] { return true; })});
  const QImage flatImage = render(flat, "flat_check_button");
  // No focus event is sent to this button, so the pixel near its left edge is expected to be white
  // although its value is true.
  EXPECT_TRUE(sameColour(flatImage.pixel(2, flatImage.height() / 2), qRgb(255, 255, 255)));

  VTSelectAllCheckBox selectAll;
  // Three rows of ten lie between none and all, which is what makes the box partially checked.
  selectAll.onGridRowSelectionChanged(3, 10);
  render(selectAll, "select_all_some");
  EXPECT_EQ(selectAll.checkState(), Qt::PartiallyChecked);
}

}  // namespace
