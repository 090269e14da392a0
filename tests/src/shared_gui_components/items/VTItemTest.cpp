/*
 * Checks an item widget from the outside: its size limits, row, text fitting, painting, icons, and
 * the clicks, drags and drops it reports. A small subclass opens up the inner labels and buttons,
 * which come into being on the turn after the first paint or as soon as one of their accessors is
 * called, so the order of calls matters in several tests. Icon lookups depend on a resolver held
 * by the shared application object, which a fixture sets and clears around each of its tests.
 * Tables of cases drive the sizes, pointer moves and drop actions, while the drag service is
 * tested on its own for who releases a finished drag.
 */
#include "src/shared_gui_components/FakeItemResolver.hpp"
#include "src/shared_gui_components/RecordingDrags.hpp"
#include "src/shared_gui_components/TestApplication.hpp"

#include <shared_gui_components/widgets/MeasureBadge.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/items/ObjectIconTable.hpp>
#include <shared_gui_components/items/VTItem.hpp>

#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using vantora::MeasureBadge;
using vantora::ObjectIconTable;
using vantora::VTItem;
using vantora::VTItemId;
using vantora::VTItemType;

namespace {

// The smallest concrete entry: equal to entries with the same id.
class TestItem : public VTItem
{
 public:
  TestItem(const VTItemId& id, VTItemType type, QWidget* parent = nullptr) : VTItem(id, type, parent) {}

  // A null pointer compares unequal instead of being dereferenced.
  bool equal(const VTItem* other) const override { return other != nullptr && other->itemId() == itemId(); }

  using VTItem::iconLabel;
  using VTItem::measureBadge;
  using VTItem::removeButton;
  using VTItem::textLabel;
};

const VTItemId plainId(QStringLiteral("item"), QStringLiteral("source"), false, QStringLiteral("data"));
// The third argument marks the entry as defaulted, which by itself turns the text green and hides
// the remove button in the tests below.
const VTItemId defaultedId(QStringLiteral("item"), QStringLiteral("source"), true, QString());

// Image equality in Qt also compares the pixel format, so both sides are brought to one format
// first; otherwise the same picture could compare unequal.
QImage imageOf(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Gives items a document for the length of a test.
class WithDocument : public ::testing::Test
{
 protected:
  // The resolver is reached through the application object, so it must be in place before a test
  // builds its items.
  void SetUp() override { vantora::test::TestApplication::instance()->resolver = m_resolver; }
  // The application outlives the test. A resolver left behind would break the test that expects no
  // document at all.
  void TearDown() override { vantora::test::TestApplication::instance()->resolver.reset(); }

  // Ownership is shared with the application, so the resolver and its model stay alive in the
  // fixture even after TearDown() drops the application's reference.
  std::shared_ptr<vantora::test::FakeItemResolver> m_resolver = std::make_shared<vantora::test::FakeItemResolver>();
};

struct SizeCase
{
  const char* what;
  VTItemType type;
  QSize minimumSize;
  QSize maximumSize;
  bool textShown;
  QSizePolicy::Policy policy;

  // GoogleTest prints a parameter through this operator, so a failing case is reported by its
  // description instead of as raw bytes.
  friend std::ostream& operator<<(std::ostream& os, const SizeCase& c) { return os << c.what; }
};

class ItemSizes : public ::testing::TestWithParam<SizeCase>
{
};

// QWIDGETSIZE_MAX is Qt's own default maximum, so a case with this value expects that no upper
// limit was set.
const QSize unbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

}  // namespace

TEST(BaseApp, isFoundThroughTheApplicationObjectByName) {
  EXPECT_EQ(vantora::BaseApp::instance(), static_cast<vantora::BaseApp*>(vantora::test::TestApplication::instance()));
  // The cast by name yields an untyped pointer, so it must already be adjusted to the BaseApp part
  // of the application object; an unknown name would give null.
  EXPECT_EQ(qApp->qt_metacast("BaseApp"), static_cast<void*>(vantora::BaseApp::instance()));
}

TEST_P(ItemSizes, areSetByTheItemType) {
  const SizeCase& c = GetParam();
  vantora::StringStreamLogSink log;
  // The sink is opened before the item is built, so a complaint logged by the constructor would
  // show up in the check for an empty log.
  log.setLogLevel(vantora::Trace);
  TestItem item(plainId, c.type);
  EXPECT_EQ(item.minimumSize(), c.minimumSize);
  EXPECT_EQ(item.maximumSize(), c.maximumSize);
  EXPECT_EQ(item.sizePolicy().horizontalPolicy(), c.policy);
  EXPECT_EQ(item.sizePolicy().verticalPolicy(), c.policy);
  // The item is never shown here, so isVisible() would be false for each type. isHidden() tells
  // whether the label itself was hidden.
  EXPECT_EQ(item.textLabel()->isHidden(), !c.textShown);
  EXPECT_EQ(item.objectName(), QStringLiteral("VTItem"));
  // No type is wrong: library entries and headers are sized by their lists.
  EXPECT_EQ(log.string(), "");
}

// A minimum of (0, 0) is the widget default, so those rows expect the type to set no limits. Only
// the square drop zone has equal minimum and maximum, which fixes its size.
INSTANTIATE_TEST_SUITE_P(
  VTItem, ItemSizes,
  ::testing::Values(
    SizeCase{"list item", VTItemType::ListItem, QSize(150, 60), unbounded, true, QSizePolicy::Preferred},
    SizeCase{"square drop zone", VTItemType::DropzoneSquare, QSize(80, 80), QSize(80, 80), false,
             QSizePolicy::Preferred},
    SizeCase{"rectangular drop zone", VTItemType::DropzoneRectangle, QSize(150, 60), unbounded, true,
             QSizePolicy::Ignored},
    SizeCase{"library item", VTItemType::LibraryItem, QSize(0, 0), unbounded, true, QSizePolicy::Preferred},
    SizeCase{"list header", VTItemType::CollapsibleListHeader, QSize(0, 0), unbounded, true,
             QSizePolicy::Preferred}));

TEST(VTItem, squareDropZoneIsExactlyEightyPixelsWhenShown) {
  TestItem item(plainId, VTItemType::DropzoneSquare);
  // Giving the item a text must not bring back the label that the square type hides.
  item.setText(QStringLiteral("Office"));
  item.show();
  EXPECT_EQ(item.size(), QSize(80, 80));
  EXPECT_FALSE(item.textLabel()->isVisible());
}

TEST(VTItem, defaultedEntriesShowGreenTextAndNoRemoveButton) {
  TestItem defaulted(defaultedId, VTItemType::ListItem);
  TestItem own(plainId, VTItemType::ListItem);
  defaulted.show();
  own.show();
  EXPECT_EQ(defaulted.textLabel()->styleSheet(), QStringLiteral("QLabel { color: #006837 }"));
  EXPECT_FALSE(defaulted.isRemoveButtonVisible());
  EXPECT_EQ(own.textLabel()->styleSheet(), QString());
  EXPECT_TRUE(own.isRemoveButtonVisible());

  // An explicit setting overrides the choice derived from the id, in both directions: the own
  // entry loses its button and the defaulted one gains it.
  own.setRemoveButtonVisible(false);
  EXPECT_FALSE(own.isRemoveButtonVisible());
  defaulted.setRemoveButtonVisible(true);
  EXPECT_TRUE(defaulted.isRemoveButtonVisible());
}

TEST(VTItem, buildsItsRow) {
  TestItem item(plainId, VTItemType::ListItem);
  // This call comes before layout() on purpose: asking for the label builds the row, and an item
  // whose row is not built has no layout.
  EXPECT_EQ(item.textLabel()->alignment(), Qt::AlignLeft | Qt::AlignTop);
  ASSERT_NE(item.layout(), nullptr);
  EXPECT_EQ(item.layout()->contentsMargins(), QMargins(10, 5, 10, 5));
  EXPECT_EQ(item.layout()->alignment(), Qt::AlignVCenter);
  EXPECT_TRUE(item.textLabel()->wordWrap());
  EXPECT_EQ(item.measureBadge()->text(), QString());
  EXPECT_TRUE(item.removeButton()->isFlat());
  EXPECT_EQ(item.removeButton()->minimumSize(), QSize(20, 20));
  EXPECT_EQ(item.removeButton()->maximumSize(), QSize(20, 20));
  EXPECT_EQ(item.removeButton()->styleSheet(),
            QStringLiteral("QWidget { border: none;background-image: url(\":/images/delete.png\");}"));
  // The style sheet names the image only by its path, and a missing resource would just leave the
  // button blank, so the resource is loaded on its own as well.
  EXPECT_FALSE(QPixmap(QStringLiteral(":/images/delete.png")).isNull());

  item.setText(QStringLiteral("Office 1"));
  EXPECT_EQ(item.textLabel()->text(), QStringLiteral("Office 1"));
  EXPECT_EQ(item.toolTip(), QStringLiteral("Office 1"));
}

// In a narrow column a long name keeps its start and its end, so that two
// names differing only at the end read apart; the tool tip holds it whole.
TEST(VTItem, fitsItsTextToTheColumn) {
  struct Case
  {
    const char* text;
    int width;
    // True when the label must show the text unchanged, false when it must be shortened.
    bool whole;
  };
  const std::vector<Case> cases{
    {"Office 1", 235, true},
    {"Availability Manager Scheduled On 1", 600, true},
    {"Availability Manager Scheduled On 1", 150, false},
    {"Availability Manager Scheduled Off 1", 150, false},
    {"Supercalifragilisticexpialidociousroom", 160, false},
  };
  // Takes one text per case, from the library round only, so an index here is also an index into
  // the cases: 2 and 3 are the "On 1" and "Off 1" names at width 150.
  std::vector<QString> shown;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.width));
    for (const VTItemType type : {VTItemType(VTItemType::ListItem), VTItemType(VTItemType::LibraryItem)}) {
      QWidget column;
      auto* layout = new QVBoxLayout(&column);
      layout->setContentsMargins(0, 0, 0, 0);
      auto* item = new TestItem(plainId, VTItemType::ListItem);
      // Changing the type later keeps the size limits of a list entry, so both rounds share the
      // 150 by 60 minimum and differ only in type.
      item->setItemType(type);
      layout->addWidget(item);
      // The stretch takes the spare height of the 200 pixel column. Without it the item would grow
      // and the height check below would prove little.
      layout->addStretch();
      item->setText(QString::fromLatin1(c.text));
      column.resize(c.width, 200);
      column.show();
      // The first round of events delivers the show, the layout and the paint. The second one,
      // after the label is sure to exist, lets the label reach its final width, on which the
      // fitted text depends.
      QApplication::processEvents();
      // Built on the turn after its first paint.
      (void)item->textLabel();
      QApplication::processEvents();

      QLabel* label = item->textLabel();
      EXPECT_EQ(item->toolTip(), QString::fromLatin1(c.text));
      EXPECT_EQ(item->text(), QString::fromLatin1(c.text));
      EXPECT_EQ(label->text() == QString::fromLatin1(c.text), c.whole) << label->text().toStdString();
      // Whatever it shows fits the label: no line runs past its edge and
      // every line is inside its height.
      const QFontMetrics metrics(label->font());
      // A shortened text carries its own line breaks, so each line can be measured separately
      // against the label's width.
      const QStringList lines = label->text().split(QLatin1Char('\n'));
      if (!c.whole) {
        EXPECT_LE(lines.size(), 2);
        // U+2026 is the ellipsis that marks the place where text was left out.
        EXPECT_TRUE(label->text().contains(QChar(0x2026)));
        for (const QString& line : lines) {
          EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width()) << line.toStdString();
        }
      }
      // The height of 10000 is only there to be out of the way: the text wraps at the label's real
      // width, and the resulting height is what it needs.
      const QRect needed = metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 10000), Qt::TextWordWrap,
                                                label->text());
      EXPECT_LE(needed.height(), label->contentsRect().height());
      if (type == VTItemType::LibraryItem) {
        shown.push_back(label->text());
      }
    }
  }
  // The two managers that differ at the end still read apart.
  EXPECT_NE(shown[2], shown[3]);
}

TEST(VTItem, keepsItsIdAndPosition) {
  TestItem item(plainId, VTItemType::DropzoneRectangle);
  EXPECT_EQ(item.itemId(), plainId);
  // The position is optional and empty until it is set, so it can be told apart from position 0.
  EXPECT_FALSE(item.position());
  item.setPosition(3);
  EXPECT_EQ(item.position(), 3);
  EXPECT_EQ(item.itemId().position(), 3);
  // Setting the position also changes the id the item returns, but must leave the id string in it
  // alone.
  EXPECT_EQ(item.itemId().itemId(), plainId.itemId());
}

TEST(VTItem, labelPixmapsFixTheLabelToTheirSize) {
  QLabel label;
  // A null label must be accepted and ignored; the check is that this call returns.
  VTItem::setLabelPixmap(nullptr, QPixmap(10, 10));
  VTItem::setLabelPixmap(&label, QPixmap(16, 12));
  EXPECT_EQ(label.minimumSize(), QSize(16, 12));
  EXPECT_EQ(label.maximumSize(), QSize(16, 12));

  // A double-resolution image takes the room of its logical size.
  QPixmap twice(32, 32);
  // 32 device pixels at a ratio of 2 make 16 logical ones, so the label is fixed at 16 by 16.
  twice.setDevicePixelRatio(2.0);
  VTItem::setLabelPixmap(&label, twice);
  EXPECT_EQ(label.maximumSize(), QSize(16, 16));

  TestItem item(plainId, VTItemType::ListItem);
  const QPixmap scripts(QStringLiteral(":/images/icon_scripts.png"));
  item.setIconPixmap(scripts);
  EXPECT_EQ(imageOf(item.iconLabel()->pixmap()), imageOf(scripts));
  EXPECT_EQ(item.iconLabel()->maximumSize(), QSize(24, 24));
}

TEST(VTItem, buildsItsInnerWidgetsTheTurnAfterItIsFirstPainted) {
  TestItem item(defaultedId, VTItemType::ListItem);
  item.setText(QStringLiteral("Office"));
  item.setIconPixmap(QPixmap(QStringLiteral(":/images/icon_scripts.png")));
  item.setRemoveButtonVisible(true);
  // Nothing is built until the entry is seen: a long list pays only for its
  // visible entries.
  EXPECT_EQ(item.layout(), nullptr);
  // The child is searched for directly because textLabel() would build the inner widgets and
  // defeat the test. text() and toolTip() answer without building them.
  EXPECT_EQ(item.findChild<QLabel*>(), nullptr);
  EXPECT_EQ(item.text(), QStringLiteral("Office"));
  EXPECT_EQ(item.toolTip(), QStringLiteral("Office"));

  item.resize(200, 60);
  // Rendering the item counts as its first paint, yet it only schedules the building. The labels
  // are still missing right afterwards and appear once events are processed.
  item.grab();
  EXPECT_EQ(item.findChild<QLabel*>(), nullptr);
  QCoreApplication::processEvents();
  ASSERT_NE(item.findChild<QPushButton*>(), nullptr);
  // What was set before shows now, with the defaulted entry's green text.
  EXPECT_EQ(item.textLabel()->text(), QStringLiteral("Office"));
  EXPECT_EQ(item.textLabel()->styleSheet(), QStringLiteral("QLabel { color: #006837 }"));
  EXPECT_EQ(item.iconLabel()->maximumSize(), QSize(24, 24));
  // The id is a defaulted one, so the button would be hidden by default; the explicit request made
  // before the building has to survive it.
  EXPECT_FALSE(item.removeButton()->isHidden());
  EXPECT_FALSE(item.measureBadge()->isHidden());
}

TEST(VTItem, removeButtonReportsTheItem) {
  TestItem item(plainId, VTItemType::ListItem);
  item.show();
  QSignalSpy removed(&item, &VTItem::itemRemoveClicked);
  QSignalSpy clicked(&item, &VTItem::itemClicked);
  QTest::mouseClick(item.removeButton(), Qt::LeftButton);
  ASSERT_EQ(removed.count(), 1);
  EXPECT_EQ(removed.at(0).at(0).value<VTItem*>(), &item);
  // The press lands on the button, so the item must not report it as a click on itself too.
  EXPECT_EQ(clicked.count(), 0);
}

// A pointer move from the press point, in pixels: multiple * d + add along
// each axis, where d is the start-drag distance.
struct PointerCase
{
  const char* what;
  // The offsets are a factor and an addend because the start-drag distance is a run-time setting
  // of the application, unknown to a fixed table.
  int dxTimesD;
  int dxPlus;
  int dyTimesD;
  int dyPlus;
  bool drags;

  friend std::ostream& operator<<(std::ostream& os, const PointerCase& c) { return os << c.what; }
};

namespace {

class ClickOrDrag : public ::testing::TestWithParam<PointerCase>
{
};

// A holder with one list entry, shown.
struct ShownItem
{
  ShownItem() {
    holder.resize(300, 100);
    // The holder owns the item. The item is therefore still alive in the destructor's body and is
    // deleted with the holder after it.
    item = new TestItem(plainId, VTItemType::ListItem, &holder);
    item->setGeometry(0, 0, 200, 60);
    holder.show();
  }
  ~ShownItem() {
    // Leaves QTest's record of held buttons empty for the next test.
    QTest::mouseRelease(item, Qt::LeftButton, {}, QPoint(1, 1));
  }

  QWidget holder;
  TestItem* item = nullptr;
};

}  // namespace

// A press, a move and a release give a click when the move stays under the
// start-drag distance (measured as |dx| + |dy|), and a drag carrying the id
// without a click from that distance on.
TEST_P(ClickOrDrag, dependsOnTheStartDragDistance) {
  const PointerCase& c = GetParam();
  const int d = QApplication::startDragDistance();
  // With a distance of 2 the short diagonal case would have a vertical part of 0 and no longer be
  // diagonal.
  ASSERT_GT(d, 2);
  vantora::test::RecordingDrags recorded;
  ShownItem shown;
  TestItem* item = shown.item;
  QSignalSpy clicked(item, &VTItem::itemClicked);

  const QPoint press(80, 30);
  const QPoint move = press + QPoint(c.dxTimesD * d + c.dxPlus, c.dyTimesD * d + c.dyPlus);
  // The drag, if there is one, starts inside the move, so the release that follows must not be
  // taken for a click.
  QTest::mousePress(item, Qt::LeftButton, {}, press);
  QTest::mouseMove(item, move);
  QTest::mouseRelease(item, Qt::LeftButton, {}, move);

  if (c.drags) {
    ASSERT_EQ(recorded.drags.size(), 1u);
    const auto& drag = recorded.drags.front();
    EXPECT_EQ(drag.parent, &shown.holder);
    EXPECT_EQ(QString::fromUtf8(drag.payload), plainId.toDragText());
    EXPECT_EQ(drag.actions, Qt::CopyAction);
    // The hot spot is where the pointer was when the drag began, not where it was pressed. The
    // picture has the item's size, so it stays in place under the pointer.
    EXPECT_EQ(drag.hotSpot, move);
    EXPECT_EQ(drag.pixmapSize, item->size());
    EXPECT_EQ(clicked.count(), 0);
  } else {
    EXPECT_TRUE(recorded.drags.empty());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<VTItem*>(), item);
  }
}

// With a distance of 10, the short diagonal case moves by (1, 8), which sums to 9 and stays a
// click, while (1, 9) sums to 10 and drags. The last case moves by (-10, -1), so the signs must be
// dropped before adding.
INSTANTIATE_TEST_SUITE_P(VTItem, ClickOrDrag,
                         ::testing::Values(PointerCase{"no move", 0, 0, 0, 0, false},
                                           PointerCase{"one pixel short", 1, -1, 0, 0, false},
                                           PointerCase{"exactly the distance", 1, 0, 0, 0, true},
                                           PointerCase{"one pixel short, diagonally", 0, 1, 1, -2, false},
                                           PointerCase{"exactly the distance, diagonally", 0, 1, 1, -1, true},
                                           PointerCase{"to the upper left", -1, 0, 0, -1, true}));

TEST(VTItem, onlyALeftPressOnADraggableItemStartsADragOrAClick) {
  const int far = 3 * QApplication::startDragDistance();
  {
    SCOPED_TRACE("right button");
    ShownItem shown;
    QSignalSpy clicked(shown.item, &VTItem::itemClicked);
    QTest::mousePress(shown.item, Qt::RightButton, {}, QPoint(20, 20));
    QTest::mouseMove(shown.item, QPoint(20 + far, 20));
    // A drag is a child of the holder and is released only by a deferred deletion, so one started
    // by the move would still be found here.
    EXPECT_TRUE(shown.holder.findChildren<QDrag*>().isEmpty());
    QTest::mouseRelease(shown.item, Qt::RightButton, {}, QPoint(20 + far, 20));
    EXPECT_EQ(clicked.count(), 0);
  }
  {
    SCOPED_TRACE("not draggable: the long move still ends in a click");
    ShownItem shown;
    // Without dragging, the distance no longer matters: a release 3 times as far away still counts
    // as a click.
    shown.item->setDraggable(false);
    QSignalSpy clicked(shown.item, &VTItem::itemClicked);
    QTest::mousePress(shown.item, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(shown.item, QPoint(20 + far, 20));
    EXPECT_TRUE(shown.holder.findChildren<QDrag*>().isEmpty());
    QTest::mouseRelease(shown.item, Qt::LeftButton, {}, QPoint(20 + far, 20));
    EXPECT_EQ(clicked.count(), 1);
  }
  {
    SCOPED_TRACE("the pointer left in between");
    ShownItem shown;
    QSignalSpy clicked(shown.item, &VTItem::itemClicked);
    QTest::mousePress(shown.item, Qt::LeftButton, {}, QPoint(20, 20));
    // Leaving makes the item forget the press, so the later move cannot start a drag and the
    // release cannot complete a click.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(shown.item, &leave);
    QTest::mouseMove(shown.item, QPoint(20 + far, 20));
    QTest::mouseRelease(shown.item, Qt::LeftButton, {}, QPoint(20 + far, 20));
    EXPECT_TRUE(shown.holder.findChildren<QDrag*>().isEmpty());
    EXPECT_EQ(clicked.count(), 0);
  }
}

TEST(VTItem, anItemWithoutAParentIsItsOwnDragSource) {
  TestItem item(plainId, VTItemType::LibraryItem);
  item.resize(200, 60);
  item.show();
  const QPoint far(20 + 3 * QApplication::startDragDistance(), 20);
  QTest::mousePress(&item, Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseMove(&item, far);
  // Taken before the release, while the drag is still a child of the item. With a parent, the drag
  // would belong to that parent instead.
  const auto drags = item.findChildren<QDrag*>();
  QTest::mouseRelease(&item, Qt::LeftButton, {}, far);
  ASSERT_EQ(drags.size(), 1);
  EXPECT_EQ(drags.front()->source(), &item);
  EXPECT_EQ(drags.front()->mimeData()->text(), plainId.toDragText());
}

namespace {

// Takes the drag's parent down inside the drag loop, as closing a page
// during a drag does.
class ParentClosingDrags : public vantora::DragService
{
 public:
  // The service is in force for the lifetime of this object, and the destructor takes it out again
  // so that no later drag reaches a dead one.
  ParentClosingDrags() { install(this); }
  ~ParentClosingDrags() override { install(nullptr); }

  Qt::DropAction exec(QDrag& drag, Qt::DropActions /*supportedActions*/) override {
    // Deleting the parent deletes the drag as its child. The reference is dangling from here on,
    // so the function returns a constant and does not touch it.
    delete drag.parent();
    return Qt::IgnoreAction;
  }
};

}  // namespace

TEST(DragService, runReleasesTheDragUnlessItsParentTookItDown) {
  {
    vantora::test::RecordingDrags recorded;
    QObject parent;
    QPointer<QDrag> drag(new QDrag(&parent));
    drag->setMimeData(new QMimeData());
    EXPECT_EQ(vantora::DragService::run(drag, Qt::CopyAction), Qt::CopyAction);
    // The drag must outlive the call, because its release is only posted. The tracking pointer
    // turns null once the object is really gone.
    ASSERT_TRUE(drag);
    // Deferred deletions wait for control to return to an event loop, which does not happen inside
    // a test body, so they are delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(drag) << "a finished drag is released";
  }
  {
    ParentClosingDrags closing;
    // Not deleted here: the service deletes it during the run.
    auto* parent = new QObject();
    QPointer<QDrag> drag(new QDrag(parent));
    drag->setMimeData(new QMimeData());
    EXPECT_EQ(vantora::DragService::run(drag, Qt::CopyAction), Qt::IgnoreAction);
    // The drag is gone without any event processing, so run() must notice this after the loop and
    // leave the pointer alone.
    EXPECT_FALSE(drag);
  }
}

struct DropCase
{
  const char* what;
  Qt::DropActions actions;
  Qt::KeyboardModifiers modifiers;
  bool withText;
  // Qt derives the proposed action from the offered actions and the keyboard modifiers. The test
  // asserts it first, so a wrong table row fails there and not in the item's behaviour.
  Qt::DropAction proposed;
  bool emits;

  friend std::ostream& operator<<(std::ostream& os, const DropCase& c) { return os << c.what; }
};

namespace {

class Drops : public ::testing::TestWithParam<DropCase>
{
};

}  // namespace

TEST_P(Drops, reportAReplacementOnlyForTheCopyAction) {
  const DropCase& c = GetParam();
  TestItem item(plainId, VTItemType::DropzoneRectangle);
  item.setAcceptDrops(true);
  QSignalSpy dropped(&item, &VTItem::itemReplacementDropped);
  // The commas in both strings and the position check that the text form of an id brings all its
  // parts back unchanged.
  VTItemId replacement(QStringLiteral("other, item"), QStringLiteral("src"), false, QStringLiteral("x,y"));
  replacement.setPosition(2);
  QMimeData mimeData;
  if (c.withText) {
    mimeData.setText(replacement.toDragText());
  }

  QDragEnterEvent enter(QPoint(5, 5), c.actions, &mimeData, Qt::LeftButton, c.modifiers);
  ASSERT_EQ(enter.proposedAction(), c.proposed);
  // Cleared first, so that an accepted event afterwards can only be the item's doing.
  enter.ignore();
  QApplication::sendEvent(&item, &enter);
  EXPECT_EQ(enter.isAccepted(), c.proposed == Qt::CopyAction);

  QDropEvent drop(QPointF(5, 5), c.actions, &mimeData, Qt::LeftButton, c.modifiers);
  // The drop is sent even when the enter event was refused, so the item has to judge the action
  // again by itself.
  QApplication::sendEvent(&item, &drop);
  ASSERT_EQ(dropped.count(), c.emits ? 1 : 0);
  if (c.emits) {
    EXPECT_EQ(dropped.at(0).at(0).value<VTItem*>(), &item);
    // A drop without text still emits, carrying a default-built id.
    EXPECT_EQ(dropped.at(0).at(1).value<VTItemId>(), c.withText ? replacement : VTItemId());
  }
}

INSTANTIATE_TEST_SUITE_P(
  VTItem, Drops,
  ::testing::Values(DropCase{"copy", Qt::CopyAction, Qt::NoModifier, true, Qt::CopyAction, true},
                    DropCase{"copy or move", Qt::CopyAction | Qt::MoveAction, Qt::NoModifier, true, Qt::CopyAction,
                             true},
                    DropCase{"move", Qt::MoveAction, Qt::NoModifier, true, Qt::MoveAction, false},
                    DropCase{"move asked for with shift", Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier, true,
                             Qt::MoveAction, false},
                    DropCase{"link", Qt::LinkAction, Qt::NoModifier, true, Qt::LinkAction, false},
                    DropCase{"copy without text", Qt::CopyAction, Qt::NoModifier, false, Qt::CopyAction, true}));

TEST(VTItem, paintsByItsType) {
  TestItem list(plainId, VTItemType::ListItem);
  list.resize(200, 60);
  QImage image = list.grab().toImage();
  EXPECT_EQ(image.pixelColor(100, 59), QColor(Qt::black));
  const QColor unselected = image.pixelColor(100, 2);
  list.setSelected(true);
  image = list.grab().toImage();
  EXPECT_EQ(image.pixelColor(100, 59), QColor(Qt::black));
  EXPECT_NE(image.pixelColor(100, 2), unselected);
  EXPECT_GT(image.pixelColor(100, 2).blue(), image.pixelColor(100, 2).red());

  TestItem library(plainId, VTItemType::LibraryItem);
  library.resize(200, 60);
  image = library.grab().toImage();
  EXPECT_EQ(image.pixelColor(100, 30), QColor(206, 206, 206));
  EXPECT_EQ(image.pixelColor(100, 4), QColor(128, 128, 128));

  // The type changes the painting, not the size.
  library.setItemType(VTItemType::DropzoneRectangle);
  EXPECT_EQ(library.itemType(), VTItemType(VTItemType::DropzoneRectangle));
  // An item created as a rectangular drop zone has a minimum width of 150 and an ignored size
  // policy. Neither may appear when only the type is changed later.
  EXPECT_LT(library.minimumWidth(), 150);
  EXPECT_EQ(library.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
  image = library.grab().toImage();
  // The border now lies on the top row, while the library entry had its own at row 4.
  EXPECT_EQ(image.pixelColor(100, 0), QColor(128, 128, 128));
}

TEST_F(WithDocument, entriesShowTheMiniIconOfTheirObjectType) {
  const auto space = vantora::model::Space(m_resolver->model);
  const VTItemId spaceId = vantora::itemIdFromModelObject(space, false);
  const auto* icons = ObjectIconTable::instance();

  TestItem item(spaceId, VTItemType::ListItem);
  EXPECT_EQ(imageOf(item.iconLabel()->pixmap()), imageOf(*icons->miniIcon(944)));
  EXPECT_EQ(item.iconLabel()->maximumSize(), QSize(24, 24));
  // Spaces have no full-size image of their own.
  EXPECT_EQ(imageOf(item.iconPixmap()), imageOf(*icons->icon(0)));

  // A type with a full-size image only: the missing-icon mini image stands in.
  m_resolver->componentTypes[QStringLiteral("mixer")] = vantora::IddObjectType(1005);
  TestItem mixer(VTItemId(QStringLiteral("mixer"), vantora::qmxSourceId, false, QString()), VTItemType::ListItem);
  EXPECT_EQ(imageOf(mixer.iconLabel()->pixmap()), imageOf(*icons->miniIcon(0)));
  EXPECT_EQ(imageOf(mixer.iconPixmap()), imageOf(*icons->icon(1005)));

  // An id the document does not know shows no picture.
  TestItem unknown(plainId, VTItemType::ListItem);
  EXPECT_TRUE(unknown.iconLabel()->pixmap().isNull());
  // An empty picture shrinks the label to nothing, so it takes no room in the row.
  EXPECT_EQ(unknown.iconLabel()->maximumSize(), QSize(0, 0));
  EXPECT_TRUE(unknown.iconPixmap().isNull());
}

TEST(VTItem, withoutADocumentNoIconIsLookedUp) {
  // Makes sure no earlier test left its resolver in the application.
  ASSERT_EQ(vantora::BaseApp::instance()->currentItemResolver(), nullptr);
  vantora::model::Model model;
  // The id comes from a real model object, so the missing picture is due to the missing document
  // and not to a made-up id.
  TestItem item(vantora::itemIdFromModelObject(vantora::model::Space(model), false), VTItemType::ListItem);
  EXPECT_TRUE(item.iconLabel()->pixmap().isNull());
  EXPECT_TRUE(item.iconPixmap().isNull());
}

TEST_F(WithDocument, fullSizeEntriesPaintTheirIconOverTheItem) {
  m_resolver->componentTypes[QStringLiteral("boiler")] = vantora::IddObjectType(1043);
  TestItem item(VTItemId(QStringLiteral("boiler"), vantora::qmxSourceId, false, QString()),
                VTItemType::DropzoneSquare);
  const QColor fill(206, 206, 206);
  EXPECT_EQ(item.grab().toImage().pixelColor(40, 40), fill);

  item.setFullSizePixmap(true);
  EXPECT_TRUE(item.fullSizePixmap());
  // The icon is either painted over the whole item or shown in the label, never both at once.
  EXPECT_TRUE(item.iconLabel()->isHidden());
  const QImage image = item.grab().toImage();
  EXPECT_NE(image.pixelColor(40, 40), fill);
  // Seven pixels of the drop zone stay clear on every side.
  for (const QPoint& p : {QPoint(5, 40), QPoint(74, 40), QPoint(40, 5), QPoint(40, 74)}) {
    // Each probe is the sixth pixel in from its edge: 5 from the left or top, and 79 - 5 = 74 from
    // the right or bottom.
    EXPECT_EQ(image.pixelColor(p), fill) << p.x() << "," << p.y();
  }

  item.setFullSizePixmap(false);
  EXPECT_FALSE(item.iconLabel()->isHidden());
  EXPECT_EQ(item.grab().toImage().pixelColor(40, 40), fill);
}
