// What a modeller's clicks and drops on a refrigeration diagram report: the
// id of the component under the mouse, removals apart from inspections, the
// expand button, the secondary systems' buttons, copy drops only, and
// nothing from a thumbnail's diagram.

#include "DiagramViewFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <vantora_lib/refrigeration/RefrigerationDropZoneViews.hpp>
#include <vantora_lib/refrigeration/RefrigerationListViews.hpp>
#include <vantora_lib/refrigeration/RefrigerationSlotViews.hpp>
#include <vantora_lib/refrigeration/RefrigerationSystemView.hpp>

#include <roriruveru/core/UUID.hpp>

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::test;

namespace {

// Each call wraps a fresh UUID, so two ids built here never compare equal, even for the same kind.
// A report that carries the wrong component's id therefore cannot match an expectation by
// accident.
VTItemId newId(const char* kind) {
  return VTItemId(toQString(createUUID()), QStringLiteral("{model-source}"), false, QString::fromLatin1(kind));
}

// A zoomed-in diagram as the controller leaves it: a filled sub-cooler, an
// empty condenser and heat exchanger, two compressors, two cases (shown),
// two secondary systems; every report it makes lands in `events`.
class RefrigerationDiagramClicks : public testing::Test
{
 protected:
  // Fills the diagram first, lays it out, and connects the slots last. The layout must be final
  // before a test asks for a position, because clicks are aimed at coordinates and not at items.
  void SetUp() override {
    system = shown.add(new RefrigerationSystemView);
    system->setId(systemId);
    system->refrigerationSubCoolerView->setId(subCoolerId);
    // Each insertion goes to index 0 and pushes the earlier ones back, so the ids are taken in
    // reverse: compressorIds[1] goes in first, then compressorIds[0] in front of it. That way
    // compressor(i) carries compressorIds[i]. The cases and the secondary systems below rely on
    // the same trick.
    for (const VTItemId& id : {compressorIds[1], compressorIds[0]}) {
      auto* compressor = new RefrigerationCompressorDetailView;
      compressor->setId(id);
      record(compressor, "compressor");
      system->refrigerationCompressorView->insertCompressorDetailView(0, compressor);
    }
    for (const VTItemId& id : {caseIds[1], caseIds[0]}) {
      auto* row = new RefrigerationCaseDetailView;
      row->setId(id);
      row->setName(QStringLiteral("Dairy Case"));
      record(row, "case");
      system->refrigerationCasesView->insertCaseDetailView(0, row);
    }
    // Secondary rows report a Handle, not a VTItemId, and offer zoom and remove but no inspect
    // signal here, so they are connected by hand instead of through record().
    for (const Handle& handle : {handles[1], handles[0]}) {
      auto* row = new SecondaryDetailView;
      row->setHandle(handle);
      row->setName(QStringLiteral("Secondary"));
      QObject::connect(row, &SecondaryDetailView::zoomInOnSystemClicked,
                       [this](const Handle& h) { events.push_back("secondary zoom " + toString(h)); });
      QObject::connect(row, &SecondaryDetailView::removeClicked,
                       [this](const Handle& h) { events.push_back("secondary remove " + toString(h)); });
      system->refrigerationSecondaryView->insertSecondaryDetailView(0, row);
    }
    // Opens the area so that the case rows are visible and can take clicks.
    system->setCasesExpanded(true);
    system->adjustLayout();

    record(system->refrigerationCondenserView, "condenser");
    record(system->refrigerationSubCoolerView, "subCooler");
    record(system->refrigerationSHXView, "shx");
    // The system's own report stands for a click that no child kept for itself, which is how the
    // tests see that a part let a click through.
    QObject::connect(system, &RefrigerationSystemView::inspectClicked,
                     [this](const VTItemId& id) { events.push_back("system inspect " + id.itemId().toStdString()); });
  }

  // Logs both signals of an item under one name, so a test can tell a removal from an inspection
  // by the text alone. Item must declare or inherit inspectClicked and removeClicked with a
  // VTItemId argument.
  template <typename Item>
  void record(Item* item, const std::string& name) {
    // The name is captured by copy because the lambda outlives this call. An empty id leaves the
    // text ending in a space, as in "condenser inspect ", and expectations must keep that space.
    QObject::connect(item, &Item::inspectClicked,
                     [this, name](const VTItemId& id) { events.push_back(name + " inspect " + id.itemId().toStdString()); });
    QObject::connect(item, &Item::removeClicked,
                     [this, name](const VTItemId& id) { events.push_back(name + " remove " + id.itemId().toStdString()); });
  }

  // Returns the base type, so callers that need the signals or the remove button cast it
  // themselves. An index past the end throws from at() instead of handing a bad pointer to a
  // click.
  QGraphicsObject* compressor(std::size_t i) const {
    return system->refrigerationCompressorView->compressorDetailViews().at(i);
  }
  RefrigerationCaseDetailView* caseRow(std::size_t i) const {
    // The cast holds because SetUp puts nothing but RefrigerationCaseDetailView into this list; a
    // test that inserts another type must not use this helper on it. secondaryRow() depends on the
    // same rule.
    return static_cast<RefrigerationCaseDetailView*>(system->refrigerationCasesView->caseDetailViews().at(i));
  }
  SecondaryDetailView* secondaryRow(std::size_t i) const {
    return static_cast<SecondaryDetailView*>(system->refrigerationSecondaryView->secondaryDetailViews().at(i));
  }
  static std::string text(const VTItemId& id) { return id.itemId().toStdString(); }

  DiagramView shown;
  RefrigerationSystemView* system = nullptr;
  // The ids are initialised with the fixture object, before SetUp uses them, and googletest builds
  // a new fixture for each test, so no id is shared between tests.
  const VTItemId systemId = newId("Refrigeration System");
  const VTItemId subCoolerId = newId("Sub Cooler");
  const VTItemId compressorIds[2] = {newId("Compressor 1"), newId("Compressor 2")};
  const VTItemId caseIds[2] = {newId("Case 1"), newId("Walk In 1")};
  const Handle handles[2] = {createUUID(), createUUID()};
  // Reports in the order they arrive. Tests that click several times clear it before each click,
  // so that a comparison covers that click alone.
  std::vector<std::string> events;
};

// The raw points are chosen to miss the clickable children. (30, 400) lies left of the cases area,
// which starts at x 55. (50, 72) in the compressor row falls below the drop zone, which ends at y
// 70 in a row 75 high. (100, 20) in a secondary row is left of its buttons at x 320 and 350.
TEST_F(RefrigerationDiagramClicks, aClickReportsTheIdOfWhatLiesUnderTheMouse) {
  struct Click
  {
    const char* what;
    // A function and not a point, so the position is looked up at the moment of the click, from
    // the layout as it then is.
    std::function<QPoint()> where;
    std::string expected;
  };
  const std::vector<Click> clicks{
    // An empty slot reports the empty id.
    {"empty condenser", [&] { return shown.centreOf(system->refrigerationCondenserView); }, "condenser inspect "},
    {"filled sub-cooler", [&] { return shown.centreOf(system->refrigerationSubCoolerView); },
     "subCooler inspect " + text(subCoolerId)},
    {"empty heat exchanger", [&] { return shown.centreOf(system->refrigerationSHXView); }, "shx inspect "},
    {"first compressor", [&] { return shown.centreOf(compressor(0)); }, "compressor inspect " + text(compressorIds[0])},
    {"second compressor", [&] { return shown.centreOf(compressor(1)); },
     "compressor inspect " + text(compressorIds[1])},
    {"first case", [&] { return shown.centreOf(caseRow(0)); }, "case inspect " + text(caseIds[0])},
    {"second case", [&] { return shown.centreOf(caseRow(1)); }, "case inspect " + text(caseIds[1])},
    // Parts that take no clicks of their own pass them to the diagram.
    {"bare panel", [&] { return shown.at(system, QPointF(30, 400)); }, "system inspect " + text(systemId)},
    {"compressor row's edge",
     [&] { return shown.at(system->refrigerationCompressorView, QPointF(50, 72)); },
     "system inspect " + text(systemId)},
    {"case counters",
     [&] { return shown.at(system->refrigerationCasesView, RefrigerationCasesView::displayCasesRect().center()); },
     "system inspect " + text(systemId)},
    {"secondary row's name", [&] { return shown.at(secondaryRow(0), QPointF(100, 20)); },
     "system inspect " + text(systemId)},
  };
  for (const Click& click : clicks) {
    events.clear();
    shown.click(click.where());
    // Comparing the whole vector also catches a second report, for example from the system behind
    // a slot that handled the click but let it through as well.
    EXPECT_EQ(events, std::vector<std::string>{click.expected}) << click.what;
  }
}

// Each button sits on a row or slot that may react to clicks itself, so the single expected entry
// also proves that pressing the button does not inspect what lies beneath it.
TEST_F(RefrigerationDiagramClicks, removeButtonsReportRemovalsOnly) {
  struct Click
  {
    const char* what;
    std::function<QGraphicsItem*()> button;
    std::string expected;
  };
  const std::vector<Click> clicks{
    {"sub-cooler", [&] { return system->refrigerationSubCoolerView->removeButton(); },
     "subCooler remove " + text(subCoolerId)},
    {"compressor", [&] { return static_cast<RefrigerationCompressorDetailView*>(compressor(1))->removeButton(); },
     "compressor remove " + text(compressorIds[1])},
    {"case", [&] { return caseRow(0)->removeButton(); }, "case remove " + text(caseIds[0])},
    {"secondary zoom", [&] { return secondaryRow(1)->zoomInButton(); }, "secondary zoom " + toString(handles[1])},
    {"secondary remove", [&] { return secondaryRow(0)->removeButton(); }, "secondary remove " + toString(handles[0])},
  };
  for (const Click& click : clicks) {
    events.clear();
    shown.click(click.button());
    EXPECT_EQ(events, std::vector<std::string>{click.expected}) << click.what;
  }

  // An empty slot hides its remove button: a click there inspects the slot.
  EXPECT_FALSE(system->refrigerationCondenserView->removeButton()->isVisible());
  // The point (130, 20) is 10 units inside the corner of the hidden button, which is placed at
  // (120, 10) in the slot. It shows that a hidden button does not swallow the click.
  events.clear();
  shown.click(shown.at(system->refrigerationCondenserView, QPointF(130, 20)));
  EXPECT_EQ(events, std::vector<std::string>{"condenser inspect "});
}

TEST_F(RefrigerationDiagramClicks, theExpandButtonShowsAndHidesTheRowsAndMovesTheSecondaryArea) {
  // The fixture opened the area from code; the button's own state starts
  // closed, so the first click opens it too.
  system->setCasesExpanded(false);
  // Closed, the cases area is 90 high, so the secondary area starts at 305 + 90 + 20 = 415. With
  // two secondary rows it is 164 high, and a margin of 20 gives the scene height of 599.
  EXPECT_FALSE(caseRow(0)->isVisible());
  EXPECT_EQ(system->refrigerationSecondaryView->y(), 415);
  EXPECT_EQ(shown.scene.sceneRect(), QRectF(0, 0, 610, 599));

  CaseViewExpandButton* button = system->refrigerationCasesView->expandButton;
  // Nothing but the click happens here: the rows, the secondary area and the scene rect must all
  // follow without a call to adjustLayout(). Two shown rows make the cases area 255 high, so the
  // secondary area moves to 305 + 255 + 20 = 580 and the scene grows by the same 165 to 764.
  shown.click(button);
  EXPECT_TRUE(system->refrigerationCasesView->isExpanded());
  EXPECT_TRUE(caseRow(0)->isVisible());
  EXPECT_TRUE(caseRow(1)->isVisible());
  EXPECT_EQ(system->refrigerationSecondaryView->y(), 580);
  EXPECT_EQ(shown.scene.sceneRect(), QRectF(0, 0, 610, 764));

  shown.click(button);
  EXPECT_FALSE(system->refrigerationCasesView->isExpanded());
  EXPECT_FALSE(caseRow(1)->isVisible());
  EXPECT_EQ(system->refrigerationSecondaryView->y(), 415);
  EXPECT_EQ(shown.scene.sceneRect(), QRectF(0, 0, 610, 599));
  // The button works inside the diagram only; neither click may surface as an inspection of the
  // system or of a case.
  EXPECT_TRUE(events.empty());
}

TEST_F(RefrigerationDiagramClicks, aPressReleasedElsewhereReportsNothing) {
  // The diagram ends at 610 by 764 with the fixture's contents, so (880, 880) is beyond every item
  // in it. The result is in viewport coordinates, which the mouse helpers take.
  const QPoint outside = shown.view.mapFromScene(QPointF(880, 880));
  const std::vector<std::function<QPoint()>> presses{
    [&] { return shown.centreOf(system->refrigerationCondenserView); },
    [&] { return shown.centreOf(system->refrigerationSubCoolerView->removeButton()); },
    [&] { return shown.centreOf(compressor(0)); },
    [&] { return shown.centreOf(caseRow(1)); },
    [&] { return shown.at(system, QPointF(30, 400)); },
    [&] { return shown.centreOf(system->refrigerationCasesView->expandButton); },
    [&] { return shown.centreOf(secondaryRow(0)->zoomInButton()); },
  };
  for (const auto& press : presses) {
    shown.pressAndReleaseElsewhere(press(), outside);
  }
  // One check after the loop is enough, since nothing clears the log between presses: a report
  // from any of them would still be in it.
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(system->refrigerationCasesView->isExpanded());

  // A release on an item that saw no press is no click either.
  QTest::mouseRelease(shown.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      shown.centreOf(system->refrigerationCondenserView));
  EXPECT_TRUE(events.empty());
}

// A rebuild that is pending when the modeller clicks may delete the row
// clicked: the handlers report before anything pending runs.
TEST_F(RefrigerationDiagramClicks, aClickRunsNoPendingEventsBeforeItReports) {
  // Set by a zero timer that can fire only when the event loop runs. If a handler processed events
  // before emitting its signal, the flag would already be true when the slot below reads it.
  bool pendingRan = false;
  // Connected after the fixture's own slots, and Qt calls slots in the order of connection, so
  // each click logs the component's report first and this note second. The expected pairs depend
  // on that order.
  const auto noteWhetherPendingRan = [&](const VTItemId&) {
    events.push_back(pendingRan ? "after pending events" : "before pending events");
  };
  QObject::connect(system->refrigerationSubCoolerView, &RefrigerationComponentSlotView::inspectClicked,
                   noteWhetherPendingRan);
  // compressor() returns a QGraphicsObject pointer, which has no inspectClicked, hence the cast to
  // the class that declares the signal.
  QObject::connect(static_cast<RefrigerationDetailView*>(compressor(0)), &RefrigerationDetailView::inspectClicked,
                   noteWhetherPendingRan);
  QObject::connect(caseRow(0), &RefrigerationDetailView::inspectClicked, noteWhetherPendingRan);
  QObject::connect(system, &RefrigerationSystemView::inspectClicked, noteWhetherPendingRan);

  const std::vector<QPoint> clicks{shown.centreOf(system->refrigerationSubCoolerView), shown.centreOf(compressor(0)),
                                   shown.centreOf(caseRow(0)), shown.at(system, QPointF(30, 400))};
  const std::vector<std::string> expected[] = {
    {"subCooler inspect " + text(subCoolerId), "before pending events"},
    {"compressor inspect " + text(compressorIds[0]), "before pending events"},
    {"case inspect " + text(caseIds[0]), "before pending events"},
    {"system inspect " + text(systemId), "before pending events"},
  };
  for (std::size_t i = 0; i < clicks.size(); ++i) {
    events.clear();
    pendingRan = false;
    // Queued just before the click, so it is pending while the handlers run. Using system as the
    // context drops the timer if the diagram is destroyed first.
    QTimer::singleShot(0, system, [&] { pendingRan = true; });
    shown.click(clicks[i]);
    EXPECT_EQ(events, expected[i]);
    // Runs the event loop until the timer has fired. This proves that something really was
    // pending, and keeps a late timer from setting the flag during the next round.
    QTRY_VERIFY(pendingRan);
  }
}

// One place to drop on. The parameters are created before any view exists, so each holds a
// function that picks its item from the views the test builds later.
struct DropTarget
{
  // Also becomes the test's name suffix, so it must be unique and limited to letters, digits and
  // underscores, as googletest requires.
  const char* what;
  std::function<VTDropZoneItem*(RefrigerationSystemView*, RefrigerationSystemDropZoneView*)> item;
};

class RefrigerationDiagramDrops : public testing::TestWithParam<DropTarget>
{};

// Runs once per target. The sub-cooler is given an id so that its case covers a slot that is
// already filled: it must take a drop just as an empty one does.
TEST_P(RefrigerationDiagramDrops, aCopyReportsTheDraggedIdAndOtherActionsNothing) {
  DiagramView shown;
  auto* system = shown.add(new RefrigerationSystemView);
  system->refrigerationSubCoolerView->setId(newId("Sub Cooler"));
  // The grid's first cell, beside the diagram.
  auto* cell = shown.add(new RefrigerationSystemDropZoneView);
  // An empty diagram is 490 wide, so x 540 keeps the two apart. The cell is 350 wide, and 540 +
  // 350 gives the scene width of 890 set next.
  cell->setPos(540, 0);
  shown.scene.setSceneRect(0, 0, 890, 515);
  VTDropZoneItem* target = GetParam().item(system, cell);
  // Taken after the cell has been moved and the scene rect set, since both affect where the target
  // appears in the view.
  const QPoint where = shown.centreOf(target);
  QSignalSpy drops(target, &VTDropZoneItem::componentDropped);

  const VTItemId dragged = newId("Refrigeration Condenser Air Cooled");
  shown.drop(where, dragged.toDragText(), Qt::MoveAction);
  shown.drop(where, dragged.toDragText(), Qt::LinkAction);
  EXPECT_EQ(drops.count(), 0);
  shown.drop(where, dragged.toDragText(), Qt::CopyAction);
  // An assertion that stops the test, because the next line reads the first entry and would fail
  // badly on an empty spy.
  ASSERT_EQ(drops.count(), 1);
  EXPECT_EQ(drops.at(0).at(0).value<VTItemId>(), dragged);

  // Text from another program reads as whatever id the parser makes of it;
  // the controller refuses it.
  for (const QString& foreign : {QStringLiteral("just some words"), QString(), QStringLiteral(",,,,,,")}) {
    // The expected id is built from the same text by the same constructor, so the test pins that
    // the text is passed on unchanged, not what the parser makes of it.
    QMimeData mimeData;
    mimeData.setText(foreign);
    shown.drop(where, foreign, Qt::CopyAction);
    // The valid drop stays in the spy as entry 0, and takeLast() below removes the newcomer, so
    // the count is 2 in each round.
    ASSERT_EQ(drops.count(), 2);
    EXPECT_EQ(drops.takeLast().at(0).value<VTItemId>(), VTItemId(&mimeData));
  }
}

// Every lambda takes both views and leaves the one it does not need unnamed; "newSystem" alone
// picks the grid cell.
INSTANTIATE_TEST_SUITE_P(
  Targets, RefrigerationDiagramDrops,
  testing::Values(
    DropTarget{"condenser", [](RefrigerationSystemView* s, auto*) { return s->refrigerationCondenserView; }},
    DropTarget{"filledSubCooler", [](RefrigerationSystemView* s, auto*) { return s->refrigerationSubCoolerView; }},
    DropTarget{"heatExchanger", [](RefrigerationSystemView* s, auto*) { return s->refrigerationSHXView; }},
    DropTarget{"compressors", [](RefrigerationSystemView* s, auto*) { return s->refrigerationCompressorView->dropZone; }},
    DropTarget{"cases",
               [](RefrigerationSystemView* s, auto*) { return s->refrigerationCasesView->refrigerationCasesDropZoneView; }},
    DropTarget{"secondary", [](RefrigerationSystemView* s, auto*) { return s->refrigerationSecondaryView->dropZone; }},
    DropTarget{"newSystem", [](auto*, RefrigerationSystemDropZoneView* cell) { return cell; }}),
  [](const testing::TestParamInfo<DropTarget>& info) { return std::string(info.param.what); });

// The same gestures that report in the full diagram are sent through the thumbnail. Points are
// given in the diagram's own coordinates, and the helpers map them through its scaling.
TEST(RefrigerationThumbnailInput, theDiagramTakesNoClicksNorDropsButTheHeaderButtonsDo) {
  DiagramView shown;
  auto* thumbnail = shown.add(new RefrigerationSystemMiniView);
  RefrigerationSystemView* diagram = thumbnail->refrigerationSystemView;
  diagram->refrigerationSubCoolerView->setId(newId("Sub Cooler"));
  // Scales and places the diagram again after the slot was filled, before any position is looked
  // up.
  thumbnail->adjustLayout();
  QSignalSpy systemClicks(diagram, &RefrigerationSystemView::inspectClicked);
  QSignalSpy slotClicks(diagram->refrigerationSubCoolerView, &RefrigerationComponentSlotView::inspectClicked);
  QSignalSpy drops(diagram->refrigerationCondenserView, &VTDropZoneItem::componentDropped);
  QSignalSpy removes(thumbnail->removeButton, &ButtonItem::mouseClicked);
  QSignalSpy zooms(thumbnail->zoomInButton, &ButtonItem::mouseClicked);

  shown.click(diagram->refrigerationSubCoolerView);
  shown.click(shown.at(diagram, QPointF(30, 400)));
  shown.drop(shown.centreOf(diagram->refrigerationCondenserView), newId("Condenser").toDragText(), Qt::CopyAction);
  EXPECT_EQ(systemClicks.count(), 0);
  EXPECT_EQ(slotClicks.count(), 0);
  EXPECT_EQ(drops.count(), 0);

  // These two buttons belong to the thumbnail and not to the diagram inside it, so disabling the
  // diagram leaves them working. One signal each shows that the earlier clicks did not reach them
  // either.
  shown.click(thumbnail->removeButton);
  shown.click(thumbnail->zoomInButton);
  EXPECT_EQ(removes.count(), 1);
  EXPECT_EQ(zooms.count(), 1);
}

}  // namespace
