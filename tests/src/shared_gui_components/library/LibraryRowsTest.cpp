// The local measure library's rows and panel: what a row shows, the click
// and drag gestures of a row, the measure drag payload, the count headers,
// the footer buttons, and a picture of the library for a look.

#include "src/shared_gui_components/LocalLibrarySupport.hpp"
#include "support/RecordingDesktopServices.hpp"
#include "support/ScriptedDialogs.hpp"

#include <model_editor/DesktopServices.hpp>
#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/widgets/MeasureBadge.hpp>
#include <shared_gui_components/lists/VTCollapsibleView.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>
#include <shared_gui_components/measures/MeasureDragData.hpp>

#include <QApplication>
#include <QDomDocument>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <type_traits>

using namespace vantora;
using namespace vantora::test;

namespace {

// Drives the measure library's rows and panel with synthetic mouse events and checks what comes
// out: painted pixels, selection, signals, recorded drags and requests to the application. Tests
// that look up a row write their measures, refresh, and then build the controller, in that order,
// so that the row exists when it is searched for. Drags, opened folders and dialogs are caught by
// recorder objects, which have to be in place before the gesture or call that triggers them. The
// suite takes its folders, manager and helpers from LocalLibraryFixture and adds no state.
class LibraryRowsTest : public LocalLibraryFixture
{};

// Whether anything but the row's grey background is painted inside `area`.
bool paintedIn(const QImage& image, const QRect& area) {
  // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=.
  // QRect(8, 12, 20, 11) covers x from 8 to 27 and y from 12 to 22. The area has to lie within the
  // image.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y).name() != QStringLiteral("#d5d5d5")) {
        return true;
      }
    }
  }
  return false;
}

// A measure.xml that the SDK reads with an error but with its tag.
const char* kClasslessMeasure = R"(<?xml version="1.0"?>
<measure>
  <uid>5d0c4b0e-8a1f-4c55-b0f2-7a9d2c3e4f10</uid>
  <version_id>6e1d5c1f-9b20-4d66-a103-8b0e3d4f5021</version_id>
  <name>broken_measure</name>
  <display_name>Broken Measure</display_name>
  <taxonomy_tag>Envelope.Form</taxonomy_tag>
  <measure_type>ModelMeasure</measure_type>
</measure>
)";

// A type value outside the enumeration, as no constructor would make it.
MeasureType outsideTheEnumeration() {
  // Overwriting an object's bytes is defined for trivially copyable types alone, so the build
  // stops here if MeasureType ceases to be one.
  static_assert(std::is_trivially_copyable_v<MeasureType>);
  MeasureType type = MeasureType::ModelMeasure;
  const int bogus = 99;
  // Writing the bytes directly goes around the constructor and its check of the domain.
  // MeasureType must be at least as large as an int for the copy to fit.
  std::memcpy(static_cast<void*>(&type), &bogus, sizeof bogus);
  return type;
}

// The three header classes are unrelated as far as their labels go, so each is tried in turn. A
// null or different header falls through to an empty string, since qobject_cast of null gives
// null.
QString titleOf(const VTHeader* header) {
  if (const auto* group = qobject_cast<const LightGradientHeader*>(header)) {
    return group->label->text();
  }
  if (const auto* subGroup = qobject_cast<const LightHeader*>(header)) {
    return subGroup->label->text();
  }
  if (const auto* type = qobject_cast<const DarkGradientHeader*>(header)) {
    return type->label->text();
  }
  return {};
}

// Presses and releases all happen at the same starting point. The two moves end just on either
// side of the drag start distance.
enum class Step
{
  LeftPress,
  RightPress,
  LeftRelease,
  RightRelease,
  ShortMove,
  ThresholdMove,
  Leave,
};

// The steps are played in order on a fresh row; clicks and drags are the signal counts expected
// for the whole sequence.
struct GestureCase
{
  const char* label;
  std::vector<Step> steps;
  int clicks;
  int drags;
};

}  // namespace

TEST_F(LibraryRowsTest, rowsShowTypeSourceNameAndErrors) {
  userMeasure("Model One");
  userMeasure("Utility One", "Envelope.Form", MeasureType::UtilityMeasure);
  libraryMeasure("Report One", "Envelope.Form", MeasureType::ReportingMeasure);
  // Written by hand because the measure has to lack its class name. It must be on disk before the
  // refresh to get a row.
  writeText(userDir() / "broken" / "measure.xml", kClasslessMeasure);
  refresh();
  LocalLibraryController controller(app(), false);

  struct Case
  {
    const char* name;
    bool typeIcon;
    const char* badge;
    bool error;
  };
  for (const Case& c : {Case{"Model One", true, "My", false}, Case{"Utility One", false, "My", false},
                        Case{"Report One", true, "QMX", false}, Case{"Broken Measure", true, "My", true}}) {
    LibraryItemView* row = rowNamed(controller, c.name);
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->measureTypeIcon().isNull(), !c.typeIcon) << c.name;
    EXPECT_EQ(row->badgeText(), c.badge) << c.name;
    EXPECT_EQ(row->showsError(), c.error) << c.name;
    EXPECT_EQ(row->accessibleName(), c.name);
    // The row paints its parts itself: type icon, badge (where the icon is
    // without one), name, and the error icon at the right end.
    const QImage picture = row->grab().toImage();
    // The width keeps the sampled areas apart. The name area ends at x = 114, and in a picture 150
    // wide the error icon area starts at 125.
    ASSERT_GE(picture.width(), 150) << c.name;
    // Something is expected here in each row: Utility One has no type icon, so its badge moves
    // into this place and its name into the next.
    EXPECT_EQ(paintedIn(picture, QRect(8, 12, 20, 11)), true) << c.name << ": icon or badge";
    EXPECT_EQ(paintedIn(picture, QRect(38, 12, 20, 11)), true) << c.name << ": badge or name";
    EXPECT_EQ(paintedIn(picture, QRect(75, 12, 40, 11)), true) << c.name << ": name";
    // Rows without an error must show plain background here, which also requires the names to be
    // short enough not to reach the right end.
    EXPECT_EQ(paintedIn(picture, QRect(picture.width() - 25, 12, 16, 11)), c.error) << c.name << ": error icon";
    if (c.error) {
      // The tooltip of a faulty measure gives the error, which mentions the element its XML leaves
      // out; the others show their description.
      EXPECT_TRUE(row->toolTip().contains("class_name")) << row->toolTip().toStdString();
    } else {
      EXPECT_EQ(row->toolTip(), QString("Does ") + c.name);
    }
  }
  EXPECT_EQ(rowNamed(controller, "Model One")->measureTypeIcon().size(), QSize(25, 25));
  EXPECT_EQ(LibraryItemView::errorIcon().size(), QSize(24, 24));
}

TEST_F(LibraryRowsTest, aClickTogglesTheRowsSelectionAndItsLook) {
  userMeasure("First");
  userMeasure("Second", "HVAC.Cooling");
  refresh();
  auto controller = std::make_shared<LocalLibraryController>(app(), false);
  LibraryItemView* first = rowNamed(*controller, "First");
  LibraryItemView* second = rowNamed(*controller, "Second");
  ASSERT_TRUE(first && second);
  // The background just inside the border, left of the row's contents.
  const auto background = [](LibraryItemView* row) { return row->grab().toImage().pixelColor(3, 17).name(); };
  const QString grey = "#d5d5d5";
  const QString orange = "#fecd60";
  EXPECT_EQ(background(first), grey);

  // Compared with EXPECT_GT further down, so the test asks for at least one request per change and
  // does not depend on the exact number.
  const int refreshesBefore = TestApplication::instance()->actions;
  QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(first->hasEmphasis());
  EXPECT_EQ(background(first), orange);
  EXPECT_EQ(controller->selectedItem()->measure().displayName(), "First");
  // Each change of selection asks the application to follow it.
  EXPECT_GT(TestApplication::instance()->actions, refreshesBefore);

  // Selecting another row takes the emphasis from the first, so one row at most is selected. A
  // second click on the selected row clears the selection, and selectedItem() ends up empty.
  QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(first->hasEmphasis());
  EXPECT_EQ(background(first), grey);
  EXPECT_EQ(background(second), orange);
  QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(background(second), grey);
  EXPECT_FALSE(controller->selectedItem());
}

TEST_F(LibraryRowsTest, gesturesGiveAClickOrADragNeverBoth) {
  // The distance is a setting of the running application, so the moves are derived from it and not
  // fixed in pixels.
  const int distance = QApplication::startDragDistance();
  const std::vector<GestureCase> cases = {
    {"click", {Step::LeftPress, Step::LeftRelease}, 1, 0},
    {"short move then release", {Step::LeftPress, Step::ShortMove, Step::LeftRelease}, 1, 0},
    {"move of the start distance", {Step::LeftPress, Step::ThresholdMove, Step::LeftRelease}, 0, 1},
    {"right press, left release", {Step::RightPress, Step::LeftRelease, Step::RightRelease}, 0, 0},
    {"right press and move", {Step::RightPress, Step::ThresholdMove, Step::RightRelease}, 0, 0},
    {"leave between press and release", {Step::LeftPress, Step::Leave, Step::LeftRelease}, 0, 0},
    {"leave then drag", {Step::LeftPress, Step::Leave, Step::ThresholdMove, Step::LeftRelease}, 0, 0},
  };
  const QPoint start(10, 10);
  for (const GestureCase& c : cases) {
    // A new row for each case keeps a press remembered from one sequence from leaking into the
    // next. It needs no item or controller, as only its signals are counted.
    LibraryItemView row;
    row.resize(200, 35);
    QSignalSpy clicks(&row, &VTDragableView::clicked);
    QSignalSpy drags(&row, &VTDragableView::dragRequested);
    for (const Step step : c.steps) {
      switch (step) {
        case Step::LeftPress:
          QTest::mousePress(&row, Qt::LeftButton, {}, start);
          break;
        case Step::RightPress:
          QTest::mousePress(&row, Qt::RightButton, {}, start);
          break;
        case Step::LeftRelease:
          // Released at the starting point even after a move, so a missing click must come from
          // the drag having begun, not from where the button was let go.
          QTest::mouseRelease(&row, Qt::LeftButton, {}, start);
          break;
        case Step::RightRelease:
          QTest::mouseRelease(&row, Qt::RightButton, {}, start);
          break;
        case Step::ShortMove:
          // One pixel short of the threshold: with a distance of 10 this moves 9, and the release
          // still counts as a click.
          QTest::mouseMove(&row, start + QPoint(distance - 1, 0));
          break;
        case Step::ThresholdMove:
          // The horizontal and vertical parts add up to exactly the distance: for 10 that is 9 +
          // 1. The straight line is just about 9.06 long, so the case holds only if the row
          // measures by Manhattan length and accepts equality.
          QTest::mouseMove(&row, start + QPoint(distance - 1, 1));
          break;
        case Step::Leave: {
          // Sent directly, so no real pointer has to move. sendEvent delivers before it returns,
          // which lets the event live on the stack. Afterwards the row has forgotten the press,
          // and neither a release nor a move counts.
          QEvent leave(QEvent::Leave);
          QCoreApplication::sendEvent(&row, &leave);
          break;
        }
      }
    }
    EXPECT_EQ(clicks.size(), c.clicks) << c.label;
    EXPECT_EQ(drags.size(), c.drags) << c.label;
  }
}

TEST_F(LibraryRowsTest, aDragCarriesThePictureAndThePayloadOfItsMeasureType) {
  const QMXMeasure report = userMeasure("Report", "Reporting.QAQC", MeasureType::ReportingMeasure);
  const QMXMeasure model = userMeasure("Model");
  refresh();
  LocalLibraryController controller(app(), false);
  RecordingDrags recorder;

  const int distance = QApplication::startDragDistance();
  for (const auto& [name, measure] : {std::pair<QString, QMXMeasure>{"Report", report}, {"Model", model}}) {
    LibraryItemView* row = rowNamed(controller, name);
    ASSERT_NE(row, nullptr);
    // A fixed size makes the expected size of the drag picture known, since the picture shows the
    // whole row.
    row->resize(180, 35);
    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseMove(row, QPoint(20 + distance, 10));
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(20 + distance, 10));
    // Stops before back() would be called on an empty list.
    ASSERT_FALSE(recorder.drags.empty());
    const RecordingDrags::Drag& drag = recorder.drags.back();
    // The payload is offered under one format that names the measure type, so a drop target can
    // turn a drag down by its format alone.
    EXPECT_EQ(drag.formats, QStringList{MeasureDragData::mimeType(measure.measureType())});
    EXPECT_EQ(MeasureDragData(drag.payload).id(), measure.uuid());
    EXPECT_EQ(drag.pixmapSize, QSize(180, 35));
    // The hot spot is where the pointer was when the drag began, not where the button went down:
    // with a distance of 10 it is (30, 10), not (20, 10).
    EXPECT_EQ(drag.hotSpot, QPoint(20 + distance, 10));
    EXPECT_EQ(drag.actions, Qt::CopyAction);
    // Without a main window the row is the drag's parent.
    EXPECT_EQ(drag.parent, row);
  }
  ASSERT_EQ(recorder.drags.size(), 2U);
  // The literal pins the format's spelling, which the comparison with mimeType() above would not
  // notice changing. Index 0 is the report, as the loop drags it first.
  EXPECT_EQ(recorder.drags[0].formats, QStringList{"MeasureDragData:ReportingMeasure"});
  EXPECT_FALSE(recorder.drags[0].formats.contains("MeasureDragData:ModelMeasure"));
}

TEST_F(LibraryRowsTest, aMeasureTypeThePayloadCannotNameStartsNoDrag) {
  EXPECT_THROW(MeasureDragData::mimeType(outsideTheEnumeration()), std::runtime_error);
  // EXPECT_THROW does not hand over the exception, so the call is repeated to read its message. On
  // its own this block would pass if nothing were thrown; the check above rules that out.
  try {
    MeasureDragData::mimeType(outsideTheEnumeration());
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Invalid domain for Vantora Enum MeasureType");
  }

  QMXMeasure measure = writeMeasure(m_dir / "odd", "Odd", "Envelope.Form");
  // Set on the object in memory after its files are written, so the item below is built directly
  // from it and not through a refresh.
  measure.setMeasureType(outsideTheEnumeration());
  LibraryItem item(measure, LibrarySource::User, app());
  RecordingDrags recorder;
  VTDragPixmapData picture;
  // The failure to name the type must end inside dragItem, as Qt does not support exceptions
  // passing through its event handlers. What remains is a log entry and no drag.
  EXPECT_NO_THROW(item.dragItem(picture));
  EXPECT_TRUE(recorder.drags.empty());
  EXPECT_TRUE(logged(Error, "Cannot drag measure 'Odd'"));
}

TEST_F(LibraryRowsTest, thePayloadRoundTripsWithoutItsSourceAndBadPayloadsNameNoMeasure) {
  const UUID id = createUUID();
  const MeasureDragData written(id);
  EXPECT_EQ(written.source(), static_cast<int>(LibrarySource::User));
  const QByteArray bytes = written.data();
  // The payload leaves out the source and the XML declaration. A reader therefore falls back to
  // the user source, whatever the measure came from.
  EXPECT_FALSE(bytes.contains("Source"));
  EXPECT_FALSE(bytes.startsWith("<?xml"));
  QDomDocument document;
  ASSERT_TRUE(document.setContent(QString::fromUtf8(bytes)));
  EXPECT_EQ(document.documentElement().tagName(), "MeasureDragData");
  EXPECT_EQ(document.documentElement().firstChildElement("ID").text(), toQString(id));
  EXPECT_EQ(MeasureDragData(bytes).id(), id);

  const QString text = toQString(id);
  struct Case
  {
    const char* label;
    QByteArray payload;
    bool named;
    int source;
  };
  // Source and ID are read independently: a payload without an ID still gives source 0 for QMX,
  // and the unknown source "web" still gives its ID. Whatever is missing, unknown or unreadable
  // leaves the source at 1, the value for USER.
  const std::vector<Case> cases = {
    {"not xml", "{\"ID\": 1}", false, 1},
    {"empty", "", false, 1},
    {"no ID", "<MeasureDragData><Source>QMX</Source></MeasureDragData>", false, 0},
    {"an ID that is no UUID", "<MeasureDragData><ID>nothing</ID></MeasureDragData>", false, 1},
    {"library source", ("<MeasureDragData><Source>QMX</Source><ID>" + text + "</ID></MeasureDragData>").toUtf8(),
     true, 0},
    {"user source", ("<MeasureDragData><Source>USER</Source><ID>" + text + "</ID></MeasureDragData>").toUtf8(), true,
     1},
    {"unknown source", ("<MeasureDragData><Source>web</Source><ID>" + text + "</ID></MeasureDragData>").toUtf8(),
     true, 1},
  };
  for (const Case& c : cases) {
    const MeasureDragData read(c.payload);
    EXPECT_EQ(read.id() == id, c.named) << c.label;
    EXPECT_EQ(read.source(), c.source) << c.label;
    // An ID from a bad payload must not lead to a measure either, since that lookup is what a
    // receiver would do with it.
    if (!c.named) {
      EXPECT_FALSE(manager().getMeasure(read.id())) << c.label;
    }
  }

  // A payload under another format is not there for a model-measure target.
  QMimeData mime;
  mime.setData(MeasureDragData::mimeType(MeasureType::ReportingMeasure), bytes);
  EXPECT_FALSE(mime.hasFormat(MeasureDragData::mimeType(MeasureType::ModelMeasure)));
  // QMimeData returns an empty array for a format it does not hold, and that reads as a null ID,
  // much like the empty payload above.
  EXPECT_TRUE(MeasureDragData(mime.data(MeasureDragData::mimeType(MeasureType::ModelMeasure))).id().isNull());
}

TEST_F(LibraryRowsTest, headersShowCountsFromOneOn) {
  LibraryGroupItemHeader group;
  LibrarySubGroupItemHeader subGroup;
  // Zero and negative counts leave the label blank. The two headers are reused throughout the
  // loop, so 12 also has to replace the earlier 1.
  for (const auto& [count, text] : std::vector<std::pair<int, QString>>{{0, ""}, {-3, ""}, {1, "1"}, {12, "12"}}) {
    group.setCount(count);
    subGroup.setCount(count);
    EXPECT_EQ(group.countLabel->text(), text) << count;
    EXPECT_EQ(subGroup.countLabel->text(), text) << count;
  }
}

TEST_F(LibraryRowsTest, footerButtonsReachTheApplicationAndTheFolder) {
  LocalLibraryController controller(app(), false);
  LocalLibraryView* view = controller.localLibraryView();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->duplicateMeasureButton->isEnabled());
  EXPECT_EQ(view->duplicateMeasureButton->toolTip(), "Copy Selected Measure and Add to My Measures");
  EXPECT_EQ(view->qmxDownloadButton->text(), "Find Measures on QMX");
  EXPECT_EQ(view->mainViewSwitcher->view(), controller.libraryListView().data());

  // Nothing is selected, so the button starts disabled and would ignore the click. Enabling it by
  // hand tests its connection without a selection.
  view->duplicateMeasureButton->setEnabled(true);
  // A reference, so that each later read sees the current count.
  int& actions = TestApplication::instance()->actions;
  for (QPushButton* button : std::vector<QPushButton*>{view->addMeasureButton, view->duplicateMeasureButton,
                                                        view->qmxDownloadButton, view->checkForUpdatesButton}) {
    const int before = actions;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(actions, before + 1) << button->toolTip().toStdString();
  }

  // Opening the folder goes through the desktop services and not through the application, so the
  // action count has to stay as it was.
  RecordingDesktopServices desktop;
  const int before = actions;
  QTest::mouseClick(view->myMeasuresFolderButton, Qt::LeftButton);
  EXPECT_EQ(actions, before);
  ASSERT_EQ(desktop.openedUrls().size(), 1U);
  EXPECT_EQ(toPath(desktop.openedUrls().front().toLocalFile()), userDir());
}

TEST_F(LibraryRowsTest, anUnreachableNetworkFolderIsToldOfAndNotOpened) {
  ScriptedDialogs dialogs([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
  RecordingDesktopServices desktop;
  // Stored before the controller is built. The path has the form of a network share, and its host
  // lies under a reserved top-level name that does not resolve.
  QSettings(QCoreApplication::organizationName(), "QMXMeasure")
    .setValue("userMeasuresDir", "//nowhere.invalid/share/My Measures");
  LocalLibraryController controller(app(), false);
  // The answer has to be lined up beforehand, because the dialog appears during the call that
  // follows.
  dialogs.acknowledge(ScriptedDialogs::Kind::Information, "Cannot Open Directory");
  controller.showMyMeasuresFolder();
  ASSERT_EQ(dialogs.shown().size(), 1U);
  EXPECT_TRUE(dialogs.shown()[0].text.startsWith(
    "Your My Measures Directory appears to be on a network drive that is not currently available.\n"));
  EXPECT_TRUE(desktop.openedUrls().isEmpty());
}

TEST_F(LibraryRowsTest, aPanelNoHostTookGoesWithItsController) {
  // A QPointer becomes null when its object is destroyed, which makes the panels' fate visible
  // after the controllers are gone.
  QPointer<LocalLibraryView> kept;
  QPointer<LocalLibraryView> left;
  // Declared outside the inner block so that it outlives both controllers.
  QWidget host;
  {
    LocalLibraryController taken(app(), false);
    LocalLibraryController untaken(app(), false);
    // Giving the panel a parent is what counts as taking it; the other panel stays without one and
    // is deleted with its controller.
    taken.localLibraryView()->setParent(&host);
    kept = taken.localLibraryView();
    left = untaken.localLibraryView();
  }
  EXPECT_TRUE(kept);
  EXPECT_FALSE(left);
  // Deleting a child removes it from its parent, so the host does not delete it a second time.
  delete kept.data();
}

TEST_F(LibraryRowsTest, rendersTheLibraryForALook) {
  userMeasure("Set Window to Wall Ratio", "Envelope.Fenestration");
  userMeasure("Reduce Lighting Power", "Electric Lighting.Lighting Equipment");
  libraryMeasure("Add Overhangs", "Envelope.Fenestration");
  libraryMeasure("Annual End Use Report", "Reporting.QAQC", MeasureType::ReportingMeasure);
  libraryMeasure("Engine Output Variables", "Reporting.Troubleshooting", MeasureType::EnergyPlusMeasure);
  // The 13 characters of "Envelope.Form" are swapped for another tag, which puts the faulty
  // measure under Fenestration, one of the sections opened below.
  writeText(userDir() / "broken" / "measure.xml",
            std::string(kClasslessMeasure).replace(std::string(kClasslessMeasure).find("Envelope.Form"), 13,
                                                   "Envelope.Fenestration"));
  refresh();
  auto controller = std::make_shared<LocalLibraryController>(app(), false);
  // The refresh that follows runs with this controller registered at the manager, unlike the one
  // before it.
  manager().setLibraryController(controller);
  refresh();
  LocalLibraryView* view = controller->localLibraryView();
  view->resize(320, 720);
  for (auto* collapsible : view->findChildren<VTCollapsibleView*>()) {
    const QString title = titleOf(collapsible->findChild<VTHeader*>());
    if (title == "Envelope" || title == "Fenestration" || title == "Reporting" || title == "QAQC") {
      collapsible->setExpanded(true);
    }
  }
  QTest::mouseClick(rowNamed(*controller, "Add Overhangs"), Qt::LeftButton, {}, QPoint(5, 5));
  view->show();
  // Runs what is still queued before the picture is taken, so that its results are in it.
  runQueuedCalls();
  const QImage image = view->grab().toImage();
  // The picture is in device pixels: at a ratio of 2 the 320 by 720 view gives 640 by 1440.
  EXPECT_EQ(image.size(), QSize(320, 720) * view->devicePixelRatioF());
  // Unset or empty, the variable means no file is written and the size check is all that remains.
  // The folder has to exist already, as QImage::save does not create it.
  const QByteArray folder = qgetenv("VANTORA_RENDER_DIR");
  if (!folder.isEmpty()) {
    image.save(QString::fromUtf8(folder) + "/local_library.png");
  }
  view->hide();
}
