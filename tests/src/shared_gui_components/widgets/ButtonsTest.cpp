// The push-button family: each class's object name, flatness, size and text.

#include <shared_gui_components/widgets/Buttons.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

using namespace vantora;

namespace {

// One row of the table for each button class. The class name serves three times: as the expected
// Qt class name once the namespace is put in front, as the test's name and as the text printed on
// failure.
struct ButtonCase
{
  const char* className;
  // Holds a way to make the button, not the button: the table is built apart from the running
  // tests, and a widget may exist only while there is a QApplication.
  std::function<QPushButton*()> make;
  const char* objectName;
  bool flat;
  QSize fixedSize;  // invalid: none
  const char* text;
};

void PrintTo(const ButtonCase& c, std::ostream* out) {
  *out << c.className;
}

// The button comes back without a parent, so whoever calls the returned function owns it.
template <typename Button>
std::function<QPushButton*()> make() {
  return [] { return new Button(); };
}

class ButtonFamily : public testing::TestWithParam<ButtonCase>
{};

}  // namespace

TEST_P(ButtonFamily, fixesNameFlatnessSizeAndText) {
  const ButtonCase& c = GetParam();
  std::unique_ptr<QPushButton> button(c.make());
  // The meta object reports the class itself only if that class has its own Q_OBJECT; without the
  // macro the name of its base would come back.
  EXPECT_STREQ(button->metaObject()->className(), (std::string("vantora::") + c.className).c_str());
  EXPECT_EQ(button->objectName(), c.objectName);
  EXPECT_EQ(button->isFlat(), c.flat);
  // A default QSize() is -1 by -1 and counts as invalid, which marks the rows without a fixed
  // size.
  if (c.fixedSize.isValid()) {
    // A fixed size in Qt is an equal minimum and maximum, so both are checked.
    EXPECT_EQ(button->minimumSize(), c.fixedSize);
    EXPECT_EQ(button->maximumSize(), c.fixedSize);
  } else {
    // QWIDGETSIZE_MAX is Qt's default limit, meaning that no maximum was set.
    EXPECT_EQ(button->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  }
  EXPECT_EQ(button->text(), c.text);
  EXPECT_TRUE(button->toolTip().isEmpty());
}

// The object name often differs from the class: DuplicateButton is called CopyButton, RemoveButton
// is DeleteButton, and PlayButton has none. The trailing function names each test after its class,
// so class names have to be unique in the table.
INSTANTIATE_TEST_SUITE_P(
  Classes, ButtonFamily,
  testing::Values(
    ButtonCase{"AddButton", make<AddButton>(), "AddButton", true, QSize(24, 24), ""},
    ButtonCase{"AddScriptButton", make<AddScriptButton>(), "AddScriptButton", true, QSize(24, 24), ""},
    ButtonCase{"BlueButton", make<BlueButton>(), "StandardBlueButton", false, QSize(), ""},
    ButtonCase{"CheckForUpdateButton", make<CheckForUpdateButton>(), "CheckForUpdateButton", true, QSize(24, 24), ""},
    ButtonCase{"CreateFromFileButton", make<CreateFromFileButton>(), "StandardGrayButton", false, QSize(),
               "Create From External File"},
    ButtonCase{"CreateOneForEachSelectedMeasureButton", make<CreateOneForEachSelectedMeasureButton>(),
               "StandardGrayButton", false, QSize(), "Create One For Each Selected Measure"},
    ButtonCase{"CreateOneWithSelectedMeasuresButton", make<CreateOneWithSelectedMeasuresButton>(),
               "StandardGrayButton", false, QSize(), "Create One With Selected Measures"},
    ButtonCase{"DownButton", make<DownButton>(), "DownButton", true, QSize(22, 24), ""},
    ButtonCase{"DuplicateButton", make<DuplicateButton>(), "CopyButton", true, QSize(24, 24), ""},
    ButtonCase{"GrayButton", make<GrayButton>(), "StandardGrayButton", false, QSize(), ""},
    ButtonCase{"MyMeasuresFolderButton", make<MyMeasuresFolderButton>(), "MyMeasuresFolderButton", true,
               QSize(24, 24), ""},
    ButtonCase{"OpenDirectoryButton", make<OpenDirectoryButton>(), "OpenDirectoryButton", true, QSize(31, 24), ""},
    ButtonCase{"PlayButton", make<PlayButton>(), "", true, QSize(35, 35), ""},
    ButtonCase{"RemoveButton", make<RemoveButton>(), "DeleteButton", true, QSize(24, 24), ""},
    ButtonCase{"SofterAddButton", make<SofterAddButton>(), "SofterAddButton", true, QSize(16, 16), ""},
    ButtonCase{"SofterDuplicateButton", make<SofterDuplicateButton>(), "SofterCopyButton", true, QSize(16, 16), ""},
    ButtonCase{"SofterRemoveButton", make<SofterRemoveButton>(), "SofterDeleteButton", true, QSize(16, 16), ""},
    ButtonCase{"UpButton", make<UpButton>(), "UpButton", true, QSize(22, 24), ""},
    ButtonCase{"ZoomInButton", make<ZoomInButton>(), "ZoomInButton", true, QSize(), ""},
    ButtonCase{"ZoomOutButton", make<ZoomOutButton>(), "ZoomOutButton", true, QSize(), ""}),
  [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.className); });

TEST(PlayButtonTest, drawsTheRunPicturesOfItsOwnStyleSheet) {
  PlayButton button;
  EXPECT_TRUE(button.isEnabled());
  for (const char* picture : {"run_simulation_button", "run_simulation_over", "run_simulation_press"}) {
    EXPECT_TRUE(button.styleSheet().contains(QString(":/images/%1.png").arg(picture)));
    // A style sheet can name a picture that does not exist, so each one is also loaded to prove
    // that the resource is there.
    EXPECT_FALSE(QPixmap(QString(":/images/%1.png").arg(picture)).isNull()) << picture;
  }
}
