// The application style sheet as the views see it: it parses, every image it
// names exists, and the object names the views set get their look.

#include "ImageButtonTable.hpp"

#include <vantora_lib/ApplicationResources.hpp>

#include <shared_gui_components/widgets/Buttons.hpp>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>

namespace {

QString styleSheetText() {
  return applicationStyleSheet();
}

// A Qt message handler is a plain function pointer and cannot carry state, so the list lives in a
// function-local static. It is returned by reference so that callers can empty it before a run.
QStringList& capturedWarnings() {
  static QStringList warnings;
  return warnings;
}

// Keeps warnings and anything more severe, and drops debug and info messages. Nothing is passed on
// to the previous handler, so captured messages do not reach the normal output.
void captureWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) {
    capturedWarnings() << message;
  }
}

// Installs the style sheet on the application for the tests of this file.
class StyleSheet : public testing::Test
{
 protected:
  // GoogleTest calls this once before the first test of a suite, and the fixtures derived from
  // this class inherit it. The sheet belongs to the application, so widgets created later take it
  // without a call of their own.
  static void SetUpTestSuite() {
    capturedWarnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
    qApp->setStyleSheet(styleSheetText());
    qInstallMessageHandler(previous);
  }
  static void TearDownTestSuite() {
    // An empty sheet removes the styling, so that suites running later in the same process start
    // without it.
    qApp->setStyleSheet(QString());
  }
};

// Draws the widget without showing it. The fixed format lets its pixels be compared directly with
// those of an image converted the same way.
QImage grabbed(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Compares red, green and blue one by one and ignores alpha. With the default tolerance, channel
// values 100 and 103 match, while 100 and 104 do not.
bool sameColour(QRgb a, QRgb b, int tolerance = 3) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
         && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Whether `grab` shows `expected` with its top-left corner at `at`, judged on
// the pixels the image covers fully (its antialiased edge blends with what
// lies below).
testing::AssertionResult showsImage(const QImage& grab, QPoint at, const QString& imagePath) {
  const QImage expected = QImage(imagePath).convertToFormat(QImage::Format_ARGB32);
  // A QImage that cannot be loaded is null rather than an error. Without this check the loops
  // would compare nothing and the message would not say that the file is the problem.
  if (expected.isNull()) {
    return testing::AssertionFailure() << imagePath.toStdString() << " does not exist";
  }
  int compared = 0;
  int differing = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      const QRgb pixel = expected.pixel(x, y);
      if (qAlpha(pixel) != 255) {
        continue;
      }
      ++compared;
      // The bounds check comes first because pixel() needs a valid position. An opaque image pixel
      // that falls outside the grab counts as differing, so a widget smaller than its image fails.
      if (!grab.rect().contains(at + QPoint(x, y)) || !sameColour(grab.pixel(at + QPoint(x, y)), pixel)) {
        ++differing;
      }
    }
  }
  // An image without one fully opaque pixel fails as well, since nothing would have been compared.
  // Beyond the colour tolerance, a single differing pixel is enough to fail.
  if (compared == 0 || differing > 0) {
    return testing::AssertionFailure() << imagePath.toStdString() << ": " << differing << " of " << compared
                                       << " opaque pixels differ";
  }
  return testing::AssertionSuccess();
}

// Turns a table name into a Qt resource path: "add_off" becomes ":/images/add_off.png".
QString imagePath(const char* name) {
  return QString(":/images/%1.png").arg(name);
}

// The image button test prints the numeric value on failure, so Pressed appears there as 3.
enum class ButtonState
{
  Normal,
  Disabled,
  Hover,
  Pressed,
  Checked,
  CheckedHover
};

// Builds a button that is never shown, put into one state by hand. It is made as large as the
// expected image, so that showsImage can compare from the corner (0, 0).
template <typename Button>
std::unique_ptr<Button> buttonIn(ButtonState state, const char* objectName, const char* image) {
  auto button = std::make_unique<Button>();
  button->setObjectName(objectName);
  button->setFixedSize(QImage(imagePath(image)).size());
  button->setCheckable(state == ButtonState::Checked || state == ButtonState::CheckedHover);
  // Has an effect only on a checkable button, so it must follow setCheckable. Passing
  // isCheckable() checks the button in the two checked states and leaves it unchecked in the
  // others.
  button->setChecked(button->isCheckable());
  button->setEnabled(state != ButtonState::Disabled);
  // Gives the pressed look without a mouse press.
  button->setDown(state == ButtonState::Pressed);
  if (state == ButtonState::Hover || state == ButtonState::CheckedHover) {
    // A push button hovers once the pointer moves over it; the style sheet
    // asked it to track the pointer when polished.
    button->ensurePolished();
    // Qt normally sets this attribute when the pointer enters a widget. No real pointer is
    // involved here, so it is set by hand for the style to see a hover.
    button->setAttribute(Qt::WA_UnderMouse);
    const QPointF centre = QRectF(button->rect()).center();
    QMouseEvent move(QEvent::MouseMove, centre, button->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers the move before it returns, so the hover is in place when the caller
    // grabs the button.
    QApplication::sendEvent(button.get(), &move);
  }
  return button;
}

// One widget of every kind the sheet styles, named as the views name them.
std::unique_ptr<QWidget> sampleWidget() {
  // The widgets below are created without a parent. Adding them to the layouts hands them to the
  // sample, so freeing it frees them all.
  auto sample = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(sample.get());
  auto* h1 = new QLabel("Heading one");
  h1->setObjectName("H1");
  auto* h2 = new QLabel("Heading two");
  h2->setObjectName("H2");
  auto* info = new QLabel("Standards information");
  info->setObjectName("StandardsInfo");
  layout->addWidget(h1);
  layout->addWidget(h2);
  layout->addWidget(info);
  auto* row = new QHBoxLayout;
  for (const char* name : {"AddButton", "CopyButton", "DeleteButton", "PurgeButton", "ZoomInButton"}) {
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setFixedSize(24, 24);
    row->addWidget(button);
  }
  auto* gray = new QPushButton("Gray");
  gray->setObjectName("StandardGrayButton");
  auto* blue = new QPushButton("Blue");
  blue->setObjectName("StandardBlueButton");
  auto* plain = new QPushButton("OK");
  // Puts the button into the default state, so that rules for default buttons take part in the
  // drawing.
  plain->setDefault(true);
  auto* slider = new QPushButton;
  slider->setObjectName("OnOffSliderButton");
  slider->setCheckable(true);
  slider->setChecked(true);
  slider->setFixedSize(36, 18);
  for (QWidget* widget : std::initializer_list<QWidget*>{gray, blue, plain, slider}) {
    row->addWidget(widget);
  }
  // The row has no parent until here; this call also gives the sample the buttons already placed
  // in it.
  layout->addLayout(row);
  for (const char* name : {"", "Disabled", "UpdateAvailable"}) {
    auto* box = new QCheckBox(QString("Check box %1").arg(name));
    // "Disabled" is just an object name that selects a look; the box itself stays enabled.
    box->setObjectName(name);
    box->setTristate(true);
    box->setCheckState(Qt::PartiallyChecked);
    layout->addWidget(box);
  }
  auto* combo = new QComboBox;
  combo->addItems({"First", "Second"});
  layout->addWidget(combo);
  layout->addWidget(new QDateEdit);
  layout->addWidget(new QRadioButton("Radio"));
  auto* progress = new QProgressBar;
  progress->setValue(40);
  layout->addWidget(progress);
  auto* list = new QListWidget;
  list->addItems({"One", "Two", "Three"});
  // Rows count from 0, so this selects "Two" and the look of a selected item is drawn too.
  list->setCurrentRow(1);
  list->setFixedHeight(70);
  layout->addWidget(list);
  auto* tree = new QTreeWidget;
  tree->setHeaderLabels({"Name", "Value"});
  tree->addTopLevelItem(new QTreeWidgetItem(QStringList{"Zone", "1"}));
  tree->setFixedHeight(60);
  layout->addWidget(tree);
  auto* splitter = new QSplitter;
  splitter->addWidget(new QLabel("left"));
  splitter->addWidget(new QLabel("right"));
  layout->addWidget(splitter);
  for (const char* name : {"GrayWidget", "BlueGradientWidget", "IGRowDisabled"}) {
    auto* pane = new QFrame;
    pane->setObjectName(name);
    pane->setFixedHeight(16);
    layout->addWidget(pane);
  }

  return sample;
}

// Applies `sheet` afresh and draws the sample with it; Qt parses a sheet when
// the first widget is polished and reports what it cannot parse as warnings.
QStringList warningsWhileStyling(const QString& sheet, QImage* image) {
  const QString installed = qApp->styleSheet();
  // Clearing first makes the later call a real change even when `sheet` equals the installed text.
  // It happens before the list is emptied, so earlier messages do not count.
  qApp->setStyleSheet(QString());
  capturedWarnings().clear();
  const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
  qApp->setStyleSheet(sheet);
  // Created and drawn while the handler is still installed, because that is when the sheet is
  // parsed and applied.
  auto sample = sampleWidget();
  *image = grabbed(*sample);
  qInstallMessageHandler(previous);
  // The tests that follow rely on the suite's sheet, which is installed just once. The normal
  // handler is already back, so messages from this step stay out of the result.
  qApp->setStyleSheet(installed);
  return capturedWarnings();
}

}  // namespace

TEST_F(StyleSheet, parsesWithoutAWarning) {
  // An empty sheet would raise no warning either, so this has to stop the test first.
  ASSERT_FALSE(styleSheetText().isEmpty());
  QImage image;
  const QStringList warnings = warningsWhileStyling(styleSheetText(), &image);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
  EXPECT_FALSE(image.isNull());
  // The folder must already exist, as saving an image does not create it.
  if (const QString folder = qEnvironmentVariable("VANTORA_SAVE_GRABS"); !folder.isEmpty()) {
    image.save(QDir(folder).filePath("roriruveru-sample.png"));
  }
}

// The check above is only worth something if a broken sheet does warn.
TEST_F(StyleSheet, aSheetWithAnUnclosedRuleWarns) {
  QImage image;
  EXPECT_FALSE(warningsWhileStyling(styleSheetText() + "\nQLabel#Broken { color: red;", &image).isEmpty());
}

TEST_F(StyleSheet, namesOnlyImagesThatExistWithTheirDoubleSizeVariant) {
  // Captures the path inside url(...), with or without double quotes and spaces around it. The
  // path itself ends at a space, a quote or a closing bracket. The raw string needs its delimiter
  // because the pattern contains a bracket followed by a quote.
  static const QRegularExpression url(R"re(url\(\s*"?([^")\s]+)"?\s*\))re");
  int images = 0;
  for (const auto& match : url.globalMatch(styleSheetText())) {
    const QString path = match.captured(1);
    ++images;
    EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
    QString twice = path;
    twice.replace(".png", "@2x.png");
    EXPECT_FALSE(QImage(twice).isNull()) << twice.toStdString();
  }
  // Keeps the test from passing when the pattern finds little or nothing. The count is of uses, so
  // an image named in two rules counts twice.
  EXPECT_GT(images, 60);
}

// Runs its tests once for each row of the table, with the sheet installed by the inherited suite
// set-up.
class ImageButtonLook
  : public StyleSheet
  , public testing::WithParamInterface<testing_images::ImageButton>
{};

TEST_P(ImageButtonLook, showsTheImageOfEachState) {
  const auto& row = GetParam();
  for (const auto& [state, image] : {std::pair{ButtonState::Normal, row.normal},
                                     std::pair{ButtonState::Disabled, row.disabled},
                                     std::pair{ButtonState::Hover, row.hover},
                                     std::pair{ButtonState::Pressed, row.pressed}}) {
    // The zoom buttons have no disabled image, for instance. The null name must be skipped before
    // a path is built from it.
    if (image == nullptr) {
      continue;
    }
    auto button = buttonIn<QPushButton>(state, row.objectName, image);
    EXPECT_TRUE(showsImage(grabbed(*button), {0, 0}, imagePath(image)))
      << row.objectName << " in state " << static_cast<int>(state);
  }
}

// The states must differ visibly wherever the rule names different images.
TEST_P(ImageButtonLook, statesWithDifferentImagesLookDifferent) {
  const auto& row = GetParam();
  const char* images[] = {row.normal, row.disabled, row.hover, row.pressed};
  for (const char* first : images) {
    for (const char* second : images) {
      // The ordering takes each pair of names once and drops equal ones: "add_off" is compared
      // with "add_over" but not the other way round. A row that repeats a single name, such as
      // CheckForUpdateButton, compares nothing.
      if (first == nullptr || second == nullptr || QString(first) >= QString(second)) {
        continue;
      }
      const QImage a(imagePath(first));
      const QImage b(imagePath(second));
      // The loops below run over the size of the first image and read the second at the same
      // points, so a mismatch has to end the test here.
      ASSERT_EQ(a.size(), b.size()) << first << " " << second;
      int differing = 0;
      for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
          differing += sameColour(a.pixel(x, y), b.pixel(x, y), 24) ? 0 : 1;
        }
      }
      // More than a tenth of the pixels must differ by over 24 in some channel. For a 24 by 24
      // image, 576 / 10 gives 57, so at least 58 are needed.
      EXPECT_GT(differing, a.width() * a.height() / 10) << first << " and " << second << " look alike";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, ImageButtonLook, testing::ValuesIn(testing_images::imageButtons),
                         [](const testing::TestParamInfo<testing_images::ImageButton>& info) {
                           // GoogleTest appends this to the test name, so a single button can be
                           // picked with a filter.
                           return std::string(info.param.objectName);
                         });

// The shared button classes take the look of the object names they set.
TEST_F(StyleSheet, theButtonFamilyLooksAsItsObjectNameSays) {
  auto removeButton = buttonIn<vantora::RemoveButton>(ButtonState::Disabled, "DeleteButton", "delete_disabled");
  EXPECT_TRUE(showsImage(grabbed(*removeButton), {0, 0}, imagePath("delete_disabled")));
  auto zoomIn = buttonIn<vantora::ZoomInButton>(ButtonState::Hover, "ZoomInButton", "zoom-in-over");
  EXPECT_TRUE(showsImage(grabbed(*zoomIn), {0, 0}, imagePath("zoom-in-over")));

  vantora::GrayButton gray;
  gray.setText("Checked");
  gray.setCheckable(true);
  gray.setChecked(true);
  gray.resize(120, 22);
  const QImage image = grabbed(gray);
  // Rows 2 and 19 lie near the top and bottom of the gradient, away from the text. They are not
  // its very ends, hence the wider tolerance.
  EXPECT_TRUE(sameColour(image.pixel(60, 2), QColor("#95B3DE").rgb(), 16));
  EXPECT_TRUE(sameColour(image.pixel(60, 19), QColor("#4B7DB0").rgb(), 16));
  // The style sheet fixes the height: a taller size is not taken.
  const int fixedHeight = gray.height();
  gray.resize(120, 40);
  EXPECT_EQ(fixedHeight, gray.height());
}

class SliderLook
  : public StyleSheet
  , public testing::WithParamInterface<testing_images::Slider>
{};

TEST_P(SliderLook, showsOffOnAndTheirHoverImagesAsPushAndToolButton) {
  const auto& row = GetParam();
  for (const auto& [state, image] :
       {std::pair{ButtonState::Normal, row.off}, std::pair{ButtonState::Checked, row.on},
        std::pair{ButtonState::Hover, row.offHover}, std::pair{ButtonState::CheckedHover, row.onHover}}) {
    // The same name is tried on both button classes, since a rule limited to push buttons would
    // leave a tool button without its image.
    auto push = buttonIn<QPushButton>(state, row.objectName, image);
    EXPECT_TRUE(showsImage(grabbed(*push), {0, 0}, imagePath(image))) << "push button " << image;
    auto tool = buttonIn<QToolButton>(state, row.objectName, image);
    EXPECT_TRUE(showsImage(grabbed(*tool), {0, 0}, imagePath(image))) << "tool button " << image;
  }
}

INSTANTIATE_TEST_SUITE_P(Sliders, SliderLook, testing::ValuesIn(testing_images::sliders),
                         [](const testing::TestParamInfo<testing_images::Slider>& info) {
                           return std::string(info.param.objectName);
                         });

// Object name and check state select the look, and image is what the indicator should then show.
// The image name doubles as the test name, so it must be unique among the cases.
struct CheckBoxCase
{
  const char* objectName;
  Qt::CheckState state;
  const char* image;
};

void PrintTo(const CheckBoxCase& check, std::ostream* out) {
  *out << check.image;
}

class CheckBoxLook
  : public StyleSheet
  , public testing::WithParamInterface<CheckBoxCase>
{};

TEST_P(CheckBoxLook, showsTheIndicatorImageOfItsNameAndState) {
  QCheckBox box("Label");
  box.setObjectName(GetParam().objectName);
  box.setTristate(true);
  box.setCheckState(GetParam().state);
  // The size hint and the indicator's place depend on the sheet, so it must be applied before
  // either is asked for.
  box.ensurePolished();
  box.resize(box.sizeHint());
  QStyleOptionButton option;
  option.initFrom(&box);
  // The style works out where the indicator lies within the box. The comparison starts there,
  // because the label and any margin belong to the widget but not to the image.
  const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
  EXPECT_EQ(indicator.size(), QSize(15, 15));
  EXPECT_TRUE(showsImage(grabbed(box), indicator.topLeft(), imagePath(GetParam().image)));
}

INSTANTIATE_TEST_SUITE_P(
  CheckBoxes, CheckBoxLook,
  testing::Values(CheckBoxCase{"", Qt::Unchecked, "unchecked_checkbox"},
                  CheckBoxCase{"", Qt::Checked, "checked_checkbox"},
                  CheckBoxCase{"", Qt::PartiallyChecked, "partially_checked_checkbox"},
                  CheckBoxCase{"Disabled", Qt::Unchecked, "unchecked_checkbox_locked"},
                  CheckBoxCase{"Disabled", Qt::Checked, "checked_checkbox_locked"},
                  CheckBoxCase{"Disabled", Qt::PartiallyChecked, "partially_checked_checkbox_locked"},
                  CheckBoxCase{"UpdateAvailable", Qt::Unchecked, "unchecked_checkbox_update_available"},
                  CheckBoxCase{"UpdateAvailable", Qt::Checked, "checked_checkbox_update_available"},
                  CheckBoxCase{"UpdateAvailable", Qt::PartiallyChecked, "partially_checked_checkbox_update_available"}),
  [](const testing::TestParamInfo<CheckBoxCase>& info) { return std::string(info.param.image); });

// Looks that views ask for by object name alone.
struct NamedLook
{
  const char* name;
  // Returns a new widget without a parent; the test takes ownership of it.
  std::function<QWidget*()> make;
  // Gets the styled widget for its font and size limits, and its picture for colours. It reports
  // failures itself through EXPECT macros.
  std::function<void(QWidget&, const QImage&)> check;
};

void PrintTo(const NamedLook& look, std::ostream* out) {
  *out << look.name;
}

class ObjectNameLook
  : public StyleSheet
  , public testing::WithParamInterface<NamedLook>
{};

TEST_P(ObjectNameLook, appliesToAWidgetOfThatName) {
  std::unique_ptr<QWidget> widget(GetParam().make());
  widget->setObjectName(GetParam().name);
  widget->setAttribute(Qt::WA_StyledBackground);
  // Size limits from the sheet override this request, so a check must take its measures from the
  // widget or picture and not assume 80 by 30.
  widget->resize(80, 30);
  widget->ensurePolished();
  GetParam().check(*widget, grabbed(*widget));
}

// Returns a factory instead of a widget, so that the widget is created when the test runs and not
// while the parameter table is built.
template <typename Widget>
std::function<QWidget*()> make() {
  return [] { return new Widget; };
}

// The lambda copies the three values because it outlives this call. pixelSize() is -1 for a font
// sized in points, so the sheet has to give its size in pixels.
std::function<void(QWidget&, const QImage&)> fontIs(int pixels, bool bold, bool italic) {
  return [=](QWidget& widget, const QImage&) {
    EXPECT_EQ(widget.font().pixelSize(), pixels);
    EXPECT_EQ(widget.font().bold(), bold);
    EXPECT_EQ(widget.font().italic(), italic);
  };
}

// Samples at half height, three pixels in from the left and at width minus three: x = 3 and x = 77
// for a width of 80. Two equal colours check a flat background, two different ones a gradient from
// left to right. The lambda keeps the pointers and not the text, so pass string literals.
std::function<void(QWidget&, const QImage&)> backgroundIs(const char* left, const char* right) {
  return [=](QWidget&, const QImage& image) {
    const QRgb leftPixel = image.pixel(3, image.height() / 2);
    const QRgb rightPixel = image.pixel(image.width() - 3, image.height() / 2);
    EXPECT_TRUE(sameColour(leftPixel, QColor(left).rgb(), 12)) << QColor(leftPixel).name().toStdString();
    EXPECT_TRUE(sameColour(rightPixel, QColor(right).rgb(), 12)) << QColor(rightPixel).name().toStdString();
  };
}

// Equal minimum and maximum mean that the height is pinned. 22 is a lower bound, which leaves room
// for padding or a border.
std::function<void(QWidget&, const QImage&)> fixedHeight() {
  return [](QWidget& widget, const QImage&) {
    EXPECT_EQ(widget.minimumHeight(), widget.maximumHeight());
    EXPECT_GE(widget.minimumHeight(), 22);
  };
}

// The width must be pinned, but it may exceed contentWidth by padding and border.
std::function<void(QWidget&, const QImage&)> fixedWidth(int contentWidth) {
  return [=](QWidget& widget, const QImage&) {
    EXPECT_EQ(widget.minimumWidth(), widget.maximumWidth());
    EXPECT_GE(widget.minimumWidth(), contentWidth);
  };
}

INSTANTIATE_TEST_SUITE_P(
  Names, ObjectNameLook,
  testing::Values(NamedLook{"H1", make<QLabel>(), fontIs(14, true, false)},
                  NamedLook{"H2", make<QLabel>(), fontIs(12, true, false)},
                  NamedLook{"H3", make<QLabel>(), fontIs(12, false, false)},
                  NamedLook{"StandardsInfo", make<QLabel>(), fontIs(12, false, true)},
                  NamedLook{"IDFcomment",
                            make<QLineEdit>(),
                            [](QWidget& widget, const QImage&) {
                              EXPECT_TRUE(widget.font().italic());
                              // An empty line edit draws no text to sample, so the colour is read
                              // from the palette, where Qt puts the sheet's text colour.
                              EXPECT_EQ(widget.palette().color(QPalette::Text), QColor(Qt::blue));
                            }},
                  NamedLook{"GrayWidget", make<QWidget>(), backgroundIs("#E6E6E6", "#E6E6E6")},
                  NamedLook{"IG", make<QWidget>(), backgroundIs("#E6E6E6", "#E6E6E6")},
                  NamedLook{"DarkGrayWidget", make<QWidget>(), backgroundIs("#808080", "#808080")},
                  NamedLook{"BlueGradientWidget", make<QWidget>(), backgroundIs("#95B3DE", "#4B7DB0")},
                  NamedLook{"IGRowDisabled", make<QFrame>(), backgroundIs("#ccccff", "#ccccff")},
                  NamedLook{"StandardGrayButton", make<QPushButton>(), fixedHeight()},
                  NamedLook{"StandardBlueButton", make<QPushButton>(), fixedHeight()},
                  NamedLook{"ScheduleDialog", make<QComboBox>(), fixedWidth(215)},
                  NamedLook{"ScheduleDialogShort", make<QLineEdit>(), fixedWidth(230)}),
  [](const testing::TestParamInfo<NamedLook>& info) { return std::string(info.param.name); });
