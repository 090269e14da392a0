// The refrigeration editor as a modeller uses it: the grid of systems, zoom
// in and out, the diagram's order of rows, removals and inspection by click,
// cascade loads, and what it does when the model changed elsewhere.

#include "RefrigerationEditorFixture.hpp"

#include "../AssertionLog.hpp"
#include "../Screenshots.hpp"

#include <shared_gui_components/widgets/Buttons.hpp>
#include <vantora_lib/objectpane/ObjectPaneController.hpp>
#include <vantora_lib/shell/MainRightColumnController.hpp>

#include <QGraphicsScene>
#include <QMetaObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantora;
using namespace vantora::test;

namespace {

class RefrigerationEditorTest : public RefrigerationEditorFixture
{
 protected:
  // Empty when the inspector shows no object.
  boost::optional<model::ModelObject> inspected() const {
    return m_document->mainRightColumnController()->inspectorController()->modelObject();
  }

  // Takes the system's member function as an argument, so one helper serves both the functions
  // that add to a list and those that fill a single slot. T follows from that function's
  // parameter. The returned object lets a test ask later, through initialized(), whether the
  // editor removed it.
  template <typename T>
  T addTo(model::RefrigerationSystem& system, bool (model::RefrigerationSystem::*add)(const T&),
          const std::string& name) {
    T object(model);
    object.setName(name);
    EXPECT_TRUE((system.*add)(object));
    return object;
  }

  // The text of each row, in the order shown.
  template <typename Row>
  static std::vector<std::string> texts(const std::vector<QGraphicsObject*>& rows,
                                        const QString& (Row::*text)() const) {
    std::vector<std::string> result;
    for (QGraphicsObject* row : rows) {
      // The cast is not checked at run time, so Row must be the type the list really holds.
      result.push_back((static_cast<Row*>(row)->*text)().toStdString());
    }
    return result;
  }

  // The labels are numbers given by place in the model's list, not names. When the first of two
  // compressors is removed, the other changes from "2" to "1".
  std::vector<std::string> compressorLabels() const {
    return texts(diagram()->refrigerationCompressorView->compressorDetailViews(),
                 &RefrigerationCompressorDetailView::label);
  }

  // Display cases and walk-ins share one list of rows.
  std::vector<std::string> caseNames() const {
    return texts(diagram()->refrigerationCasesView->caseDetailViews(), &RefrigerationCaseDetailView::name);
  }

  // A row reads the name of the secondary system, or the condenser's own name when the condenser
  // belongs to no system.
  std::vector<std::string> secondaryNames() const {
    return texts(diagram()->refrigerationSecondaryView->secondaryDetailViews(), &SecondaryDetailView::name);
  }

  template <typename Row = RefrigerationDetailView>
  Row* row(const std::vector<QGraphicsObject*>& rows, std::size_t index) const {
    // An ASSERT needs a void function, so a missing row is recorded here and returned as null.
    EXPECT_LT(index, rows.size());
    return index < rows.size() ? static_cast<Row*>(rows[index]) : nullptr;
  }

  // Names of the grid's cells in order; the drop target reads "+".
  std::vector<std::string> gridCells() const {
    // The cells come row by row, from left to right, so the result can be compared with a plain
    // list of names.
    std::vector<std::string> cells;
    for (const auto& [cell, view] : controller->gridLayoutItem()->viewsByCell()) {
      if (auto* thumbnail = qobject_cast<RefrigerationSystemMiniView*>(view)) {
        cells.push_back(thumbnail->name().toStdString());
      } else if (qobject_cast<RefrigerationSystemDropZoneView*>(view) != nullptr) {
        cells.push_back("+");
      }
    }
    return cells;
  }
};

TEST_F(RefrigerationEditorTest, StartsOnTheGridWithTheHeaderHiddenAndTheInspectorEmpty) {
  boost::optional<model::ModelObject> object = spare->cast<model::ModelObject>();
  // Fills the inspector first; otherwise finding it empty later would prove nothing.
  m_document->mainRightColumnController()->inspectModelObject(object, false);
  ASSERT_TRUE(inspected());
  // A second controller beside the fixture's, so that the effect of making one can be seen on its
  // own.
  RefrigerationController another;
  runQueuedCalls();
  EXPECT_FALSE(inspected());
  EXPECT_TRUE(another.refrigerationView()->header->isHidden());
  EXPECT_EQ(another.refrigerationView()->graphicsView->scene(), another.gridScene());
  EXPECT_FALSE(another.currentSystem());
  EXPECT_EQ(another.noRefrigerationView()->parent(), nullptr);
}

TEST_F(RefrigerationEditorTest, ViewsAreGuardedAndGoWithTheController) {
  // A QPointer turns null when its object is deleted, which lets the test see the end of objects
  // it does not own.
  QPointer<RefrigerationView> view = controller->refrigerationView();
  QPointer<NoRefrigerationView> noView = controller->noRefrigerationView();
  zoomInOn("Current");
  QPointer<QGraphicsScene> zoomScene = controller->zoomInScene();
  ASSERT_TRUE(zoomScene);

  // Deletes the view from outside. The controller must notice and answer null, and its own end
  // below must not delete the view again.
  delete noView.data();
  EXPECT_EQ(controller->noRefrigerationView(), nullptr);
  controller.reset();
  // Checked before the queue runs, so the view and the scene must be destroyed with the controller
  // and not left to a deferred deletion.
  EXPECT_FALSE(view);
  EXPECT_FALSE(zoomScene);
  // Runs what the controller had queued before it went; none of it may reach the destroyed object.
  runQueuedCalls();
}

TEST_F(RefrigerationEditorTest, GridShowsTheDropTargetThenTheSystemsByName) {
  spare->setName("B");
  current->setName("A");
  addSystem(model, "C");
  // A new controller reads the names as they are now. The old one goes in this assignment and
  // takes its view along, which is why `frame` is fetched again.
  controller = std::make_unique<RefrigerationController>();
  frame = controller->refrigerationView();
  runQueuedCalls();
  EXPECT_EQ(gridCells(), (std::vector<std::string>{"+", "A", "B", "C"}));
  // Two to a row: the drop target at the top left.
  const auto cells = controller->gridLayoutItem()->viewsByCell();
  // Position n lands in row n / 2 and column n % 2. The drop target is 0, so "A" at 1 goes to {0,
  // 1}, "B" at 2 to {1, 0} and "C" at 3 to {1, 1}.
  EXPECT_TRUE(qobject_cast<RefrigerationSystemDropZoneView*>(cells.at({0, 0})));
  EXPECT_EQ(qobject_cast<RefrigerationSystemMiniView*>(cells.at({0, 1}))->name(), "A");
  EXPECT_EQ(qobject_cast<RefrigerationSystemMiniView*>(cells.at({1, 0}))->name(), "B");
  EXPECT_EQ(qobject_cast<RefrigerationSystemMiniView*>(cells.at({1, 1}))->name(), "C");
}

TEST_F(RefrigerationEditorTest, ADroppedSystemTakesItsPlaceByNameOneTurnLater) {
  current->setName("B Current");
  spare->setName("D Spare");
  // The three names are chosen so that the new system must go between the two present ones, not at
  // an end. Renaming keeps the library's object count, so the check in TearDown still holds.
  named(library, "Air System").setName("C Air System");
  // The editor is on the grid already; this call serves to build it again with the new names.
  controller->zoomOutToSystemGridView();
  runQueuedCalls();
  EXPECT_EQ(gridCells(), (std::vector<std::string>{"+", "B Current", "D Spare"}));

  dropFromLibrary(controller->gridLayoutItem()->viewAt({0, 0}), "C Air System");
  // Three cells are the drop target and the two old systems. The grid must not change while the
  // drop is still being handled.
  EXPECT_EQ(gridCells().size(), 3U) << "shown before the drop returned";
  runQueuedCalls();
  EXPECT_EQ(gridCells(), (std::vector<std::string>{"+", "B Current", "C Air System", "D Spare"}));
}

TEST_F(RefrigerationEditorTest, SystemsJoiningInOneTurnRebuildTheGridOnce) {
  // Made after SetUp has emptied the queue, so the spies count only what the two new systems
  // cause.
  QSignalSpy resets(controller->listController(), &VTListController::modelReset);
  QSignalSpy inserts(controller->listController(), &VTListController::itemInserted);
  addSystem(model, "A First");
  addSystem(model, "Z Last");
  runQueuedCalls();
  // Both systems are covered by a single reset with no insertions, although they belong at
  // opposite ends of the grid.
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(inserts.count(), 0);
  EXPECT_EQ(gridCells(), (std::vector<std::string>{"+", "A First", "Current", "Spare", "Z Last"}));
}

TEST_F(RefrigerationEditorTest, ASystemJoiningAndOneRemovedInOneTurnLeaveTheGridRight) {
  addSystem(model, "A First");
  // The rebuild for "A First" is still queued at this point, so the removal acts on a grid that
  // does not show the new system yet.
  click(thumbnail("Spare")->removeButton);
  runQueuedCalls();
  EXPECT_EQ(gridCells(), (std::vector<std::string>{"+", "A First", "Current"}));
  // Nothing reported a missing view.
  AssertionLog log;
  runQueuedCalls();
  EXPECT_TRUE(log.expressions().empty());
}

TEST_F(RefrigerationEditorTest, TheListMakesAndRemovesSystemsThroughItsMetaObject) {
  RefrigerationSystemListController* list = controller->listController();
  // Calling by name works only while the function is known to Qt's meta-object system, so this
  // fails if it stops being a slot or invokable.
  ASSERT_TRUE(QMetaObject::invokeMethod(list, "createNewSystem"));
  EXPECT_EQ(model.getConcreteModelObjects<model::RefrigerationSystem>().size(), 3U);
  runQueuedCalls();
  EXPECT_EQ(thumbnails().size(), 3U);

  // The argument is passed by non-const reference, so the test hands over an object of its own. It
  // stands for the same system as `spare`, which is why `spare` is asked afterwards whether it
  // still exists.
  model::RefrigerationSystem removed = *spare;
  QSignalSpy removals(list, &VTListController::itemRemoved);
  // Qt compares argument types by their text, so the namespace must be written out in the macro as
  // it is in the declaration.
  ASSERT_TRUE(QMetaObject::invokeMethod(list, "removeSystem",
                                        Q_ARG(vantora::model::RefrigerationSystem&, removed)));
  // The call is direct within one thread, so the signal must have come before the queue is run.
  ASSERT_EQ(removals.count(), 1);
  // The drop target is row 0 and counts as a row. Current, the system made above and Spare follow
  // by name as rows 1, 2 and 3.
  EXPECT_EQ(removals.front().front().toInt(), 3) << "Spare's row before the removal";
  EXPECT_FALSE(spare->initialized());
  runQueuedCalls();
  EXPECT_EQ(thumbnails().size(), 2U);
}

TEST_F(RefrigerationEditorTest, ThumbnailRemoveButtonRemovesTheSystemWithoutAQuestion) {
  // The two components differ in what happens to them: a compressor goes with its system, while a
  // walk-in outlives it.
  auto walkin = addTo(*spare, &model::RefrigerationSystem::addWalkin, "Spare Walk-in");
  auto compressor = addTo(*spare, &model::RefrigerationSystem::addCompressor, "Spare Compressor");
  runQueuedCalls();
  // Builds the thumbnails again, so the one clicked shows Spare with its new components.
  controller->zoomOutToSystemGridView();
  runQueuedCalls();

  click(thumbnail("Spare")->removeButton);
  runQueuedCalls();
  EXPECT_FALSE(spare->initialized());
  EXPECT_FALSE(compressor.initialized());
  EXPECT_TRUE(walkin.initialized()) << "a walk-in stays, unassigned";
  EXPECT_FALSE(walkin.system());
  EXPECT_EQ(gridCells(), (std::vector<std::string>{"+", "Current"}));
}

TEST_F(RefrigerationEditorTest, ZoomInAndOutWithTheButtons) {
  zoomInOn("Current");
  EXPECT_EQ(controller->currentSystem(), current);
  EXPECT_FALSE(frame->header->isHidden());
  EXPECT_EQ(graphicsView()->scene(), controller->zoomInScene());
  EXPECT_EQ(graphicsView()->alignment(), Qt::AlignCenter);
  EXPECT_EQ(diagram()->id().itemId(), toQString(current->handle()));
  // An empty source id marks the id as one of the model's own objects.
  EXPECT_TRUE(diagram()->id().sourceId().isEmpty());

  QTest::mouseClick(frame->zoomOutButton, Qt::LeftButton);
  runQueuedCalls();
  EXPECT_FALSE(controller->currentSystem());
  EXPECT_TRUE(frame->header->isHidden());
  EXPECT_EQ(graphicsView()->scene(), controller->gridScene());
  // The grid is held to the top left corner, whereas the diagram is centred, so zooming out has to
  // set the alignment back.
  EXPECT_EQ(graphicsView()->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

TEST_F(RefrigerationEditorTest, AfterZoomingOutTheThumbnailShowsWhatWasAdded) {
  zoomInOn("Current");
  dropFromLibrary(diagram()->refrigerationCompressorView->dropZone, "Compressor");
  // This second drop can still aim at the same diagram, because the rebuild after the first one is
  // only queued.
  dropFromLibrary(diagram()->refrigerationCondenserView, "Water Condenser");
  runQueuedCalls();
  QTest::mouseClick(frame->zoomOutButton, Qt::LeftButton);
  runQueuedCalls();
  // A thumbnail has a diagram view of its own, separate from the zoomed one, so it shows the
  // additions only if zooming out filled it again.
  RefrigerationSystemView* shown = thumbnail("Current")->refrigerationSystemView;
  EXPECT_EQ(shown->refrigerationCompressorView->compressorDetailViews().size(), 1U);
  EXPECT_EQ(shown->refrigerationCondenserView->id().itemId(), toQString(current->refrigerationCondenser()->handle()));
  // Qt gives no mouse events to a disabled item, so the small diagram's parts cannot be worked
  // from the grid.
  EXPECT_FALSE(shown->isEnabled());
}

TEST_F(RefrigerationEditorTest, RowsShowInTheReverseOfTheModelsOrder) {
  for (int i = 0; i < 3; ++i) {
    addTo(*current, &model::RefrigerationSystem::addCompressor, "Compressor " + std::to_string(i + 1));
  }
  addTo(*current, &model::RefrigerationSystem::addCase, "First Case");
  addTo(*current, &model::RefrigerationSystem::addCase, "Second Case");
  // The walk-in is added last but would head the rows in any case: the cases are listed ahead of
  // the walk-ins, and the whole list is then shown in reverse.
  addTo(*current, &model::RefrigerationSystem::addWalkin, "The Walk-in");
  zoomInOn("Current");
  // The compressor added last stands first and keeps its number from the model's order, so three
  // compressors read 3, 2, 1.
  EXPECT_EQ(compressorLabels(), (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(caseNames(), (std::vector<std::string>{"The Walk-in", "Second Case", "First Case"}));
  EXPECT_EQ(diagram()->refrigerationCasesView->numberOfDisplayCases(), 2);
  EXPECT_EQ(diagram()->refrigerationCasesView->numberOfWalkinCases(), 1);
  // Row 2 is the last of three and so belongs to the model's first compressor.
  const VTItemId firstId = row(diagram()->refrigerationCompressorView->compressorDetailViews(), 2)->id();
  EXPECT_EQ(firstId, VTItemId(toQString(current->compressors().front().handle()), QString(), false, QString()));
}

TEST_F(RefrigerationEditorTest, ReplacingTheCondenserRemovesTheOldOneOnceTheNewIsTaken) {
  zoomInOn("Current");
  dropFromLibrary(diagram()->refrigerationCondenserView, "Air Condenser");
  runQueuedCalls();
  const auto air = current->refrigerationCondenser();
  // The first condenser is held on to, so that its end can be seen after the second drop.
  ASSERT_TRUE(air);
  EXPECT_FALSE(diagram()->refrigerationCondenserView->icon().isNull());

  dropFromLibrary(diagram()->refrigerationCondenserView, "Water Condenser");
  runQueuedCalls();
  // The slot holds one condenser, and the one it replaces must leave the model instead of staying
  // behind unattached.
  EXPECT_FALSE(air->initialized());
  EXPECT_EQ(current->refrigerationCondenser()->iddObjectType(), model::RefrigerationCondenserWaterCooled::iddObjectType());
  // The fixture put one loose air condenser in the model and the first drop added another. A count
  // of two would mean that the replaced one was still there.
  EXPECT_EQ(model.getConcreteModelObjects<model::RefrigerationCondenserAirCooled>().size(), 1U) << "the loose one";
}

TEST_F(RefrigerationEditorTest, RemoveButtonsTakeComponentsOut) {
  auto compressor = addTo(*current, &model::RefrigerationSystem::addCompressor, "Removed Compressor");
  auto kept = addTo(*current, &model::RefrigerationSystem::addCompressor, "Kept Compressor");
  auto refrigerationCase = addTo(*current, &model::RefrigerationSystem::addCase, "Removed Case");
  auto walkin = addTo(*current, &model::RefrigerationSystem::addWalkin, "Removed Walk-in");
  auto subCooler = addTo(*current, &model::RefrigerationSystem::setMechanicalSubcooler, "Removed Sub Cooler");
  auto shx = addTo(*current, &model::RefrigerationSystem::setLiquidSuctionHeatExchangerSubcooler, "Removed SHX");
  zoomInOn("Current");
  // The remove buttons of the case rows are clicked below, so the rows have to be opened first.
  diagram()->setCasesExpanded(true);

  // Rows run backwards, so index 1 of two is the compressor added first.
  click(row(diagram()->refrigerationCompressorView->compressorDetailViews(), 1)->removeButton());
  runQueuedCalls();
  EXPECT_FALSE(compressor.initialized());
  EXPECT_TRUE(kept.initialized());
  // Row 0 is the walk-in, as walk-ins come ahead of the display cases on screen. Once it is gone
  // the display case moves up to row 0.
  click(row(diagram()->refrigerationCasesView->caseDetailViews(), 0)->removeButton());
  runQueuedCalls();
  EXPECT_FALSE(walkin.initialized());
  // Asked for again because the removal had the diagram rebuilt, and the next click needs the
  // row's button on show.
  diagram()->setCasesExpanded(true);
  click(row(diagram()->refrigerationCasesView->caseDetailViews(), 0)->removeButton());
  runQueuedCalls();
  EXPECT_FALSE(refrigerationCase.initialized());
  click(diagram()->refrigerationSubCoolerView->removeButton());
  // Clicked in the same turn as the sub cooler's button, so two slots are emptied before the
  // diagram is rebuilt.
  click(diagram()->refrigerationSHXView->removeButton());
  runQueuedCalls();
  EXPECT_FALSE(subCooler.initialized());
  EXPECT_FALSE(shx.initialized());
  EXPECT_EQ(shownTopology(), topology(*current));
  // The compressor that was kept had been number 2 and takes number 1 once it is alone.
  EXPECT_EQ(compressorLabels(), (std::vector<std::string>{"1"}));
}

TEST_F(RefrigerationEditorTest, RemovingTheCondenserEmptiesItsSlotAtOnce) {
  model::RefrigerationCondenserAirCooled condenser(model);
  ASSERT_TRUE(current->setRefrigerationCondenser(condenser));
  zoomInOn("Current");
  ASSERT_FALSE(diagram()->refrigerationCondenserView->isEmpty());
  click(diagram()->refrigerationCondenserView->removeButton());
  // The queue is deliberately not run after the click: the slot must be empty as soon as the click
  // returns, without waiting for a rebuild.
  EXPECT_TRUE(diagram()->refrigerationCondenserView->isEmpty());
  EXPECT_FALSE(diagram()->refrigerationCondenserView->removeButton()->isVisible());
  EXPECT_FALSE(condenser.initialized());
  EXPECT_FALSE(current->refrigerationCondenser());
}

TEST_F(RefrigerationEditorTest, SeveralRemovalsInOneTurnRebuildOnce) {
  for (int i = 0; i < 4; ++i) {
    addTo(*current, &model::RefrigerationSystem::addCompressor, "Compressor " + std::to_string(i + 1));
  }
  zoomInOn("Current");
  const auto rows = diagram()->refrigerationCompressorView->compressorDetailViews();
  // The ids are kept by value, so they do not depend on the row views. With the rows in reverse,
  // these two are the compressors added fourth and third.
  const VTItemId first = row(rows, 0)->id();
  const VTItemId second = row(rows, 1)->id();
  // Queues the rebuild that both removals are meant to share.
  controller->removeCompressor(first);
  // A change that a second rebuild of the same turn would show.
  QMetaObject::invokeMethod(
    controller.get(), [this] { addTo(*current, &model::RefrigerationSystem::addCompressor, "Sneaked In"); },
    Qt::QueuedConnection);
  // A rebuild queued by this call would run after the queued addition and show it.
  controller->removeCompressor(second);
  runQueuedCalls();
  // Four compressors less the two removed, plus the one added from the queue.
  EXPECT_EQ(current->compressors().size(), 3U);
  // The single rebuild ran before the addition, so it shows the two that were left. A second one
  // would have shown three.
  EXPECT_EQ(diagram()->refrigerationCompressorView->compressorDetailViews().size(), 2U);
}

TEST_F(RefrigerationEditorTest, AClickSendsTheComponentToTheInspector) {
  auto compressor = addTo(*current, &model::RefrigerationSystem::addCompressor, "Inspected Compressor");
  zoomInOn("Current");
  click(row(diagram()->refrigerationCompressorView->compressorDetailViews(), 0));
  ASSERT_TRUE(inspected());
  // Compared with the object itself, so the click must lead to this very compressor and not just
  // to one of its kind.
  EXPECT_EQ(*inspected(), compressor);

  // Removed elsewhere while its row is shown: the click finds nothing.
  compressor.remove();
  // The model was changed directly and the queue has not run, so the old row is still there to
  // click. The inspector must be emptied instead of keeping the removed compressor.
  click(row(diagram()->refrigerationCompressorView->compressorDetailViews(), 0));
  EXPECT_FALSE(inspected());
  runQueuedCalls();
}

TEST_F(RefrigerationEditorTest, ClickingThePanelInspectsTheSystem) {
  zoomInOn("Current");
  // Aims just inside the panel's corner, because the centre that click() uses could fall on one of
  // the component views.
  const QPointF corner = diagram()->boundingRect().topLeft() + QPointF(4, 8);
  QTest::mouseClick(graphicsView()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    graphicsView()->mapFromScene(diagram()->mapToScene(corner)));
  ASSERT_TRUE(inspected());
  EXPECT_EQ(*inspected(), *current);
}

TEST_F(RefrigerationEditorTest, SecondaryRowsZoomAndDetach) {
  model::RefrigerationCondenserCascade spareCondenser(model);
  ASSERT_TRUE(spare->setRefrigerationCondenser(spareCondenser));
  // One load belongs to a system and the other, added next, does not. The zoom and remove buttons
  // of their rows behave differently for that reason.
  ASSERT_TRUE(current->addCascadeCondenserLoad(spareCondenser));
  model::RefrigerationCondenserCascade bare(model);
  bare.setName("Bare Cascade Condenser");
  ASSERT_TRUE(current->addCascadeCondenserLoad(bare));
  zoomInOn("Current");
  // The load added last comes first, so row 0 is the bare condenser until it is removed, and
  // Spare's row afterwards.
  EXPECT_EQ(secondaryNames(), (std::vector<std::string>{"Bare Cascade Condenser", "Spare"}));

  // A bare condenser's zoom button finds no system.
  click(row<SecondaryDetailView>(diagram()->refrigerationSecondaryView->secondaryDetailViews(), 0)->zoomInButton());
  runQueuedCalls();
  // With no system to go to, the diagram stays where it was.
  EXPECT_EQ(controller->currentSystem(), current);
  // Its remove button removes it from the model.
  click(row<SecondaryDetailView>(diagram()->refrigerationSecondaryView->secondaryDetailViews(), 0)->removeButton());
  runQueuedCalls();
  EXPECT_FALSE(bare.initialized());
  // A system's remove button detaches it and leaves everything in the model.
  click(row<SecondaryDetailView>(diagram()->refrigerationSecondaryView->secondaryDetailViews(), 0)->removeButton());
  runQueuedCalls();
  EXPECT_TRUE(current->cascadeCondenserLoads().empty());
  EXPECT_TRUE(spare->initialized());
  EXPECT_TRUE(spareCondenser.initialized());
  // Only the link to Current is cut; Spare keeps the cascade condenser that had served as the
  // load.
  EXPECT_EQ(spare->refrigerationCondenser(), spareCondenser);
  EXPECT_TRUE(secondaryNames().empty());

  ASSERT_TRUE(current->addCascadeCondenserLoad(spareCondenser));
  // The load was attached directly in the model, so the controller has to be told to show it.
  controller->refresh();
  runQueuedCalls();
  click(row<SecondaryDetailView>(diagram()->refrigerationSecondaryView->secondaryDetailViews(), 0)->zoomInButton());
  runQueuedCalls();
  // The zoom goes from one diagram straight to the other, without passing through the grid.
  EXPECT_EQ(controller->currentSystem(), spare);
  EXPECT_EQ(shownTopology(), topology(*spare));
}

TEST_F(RefrigerationEditorTest, DroppingTheSameSystemAgainDoesNothing) {
  zoomInOn("Current");
  drop(diagram()->refrigerationSecondaryView->dropZone, idOf(*spare).toDragText());
  runQueuedCalls();
  ASSERT_EQ(current->cascadeCondenserLoads().size(), 1U);
  // Counted after the first drop, since Spare has no condenser until then and that drop gives it
  // one.
  const std::size_t objects = model.numObjects();
  drop(diagram()->refrigerationSecondaryView->dropZone, idOf(*spare).toDragText());
  runQueuedCalls();
  EXPECT_EQ(current->cascadeCondenserLoads().size(), 1U);
  // A second condenser for Spare would raise the count even if the number of loads stayed at one.
  EXPECT_EQ(model.numObjects(), objects);
  EXPECT_EQ(secondaryNames(), (std::vector<std::string>{"Spare"}));
}

TEST_F(RefrigerationEditorTest, ARefusedCascadeLoadTakesOutWhatTheDropMade) {
  // Current cools Spare; Spare may not cool Current in turn.
  model::RefrigerationCondenserCascade spareCondenser(model);
  ASSERT_TRUE(spare->setRefrigerationCondenser(spareCondenser));
  ASSERT_TRUE(current->addCascadeCondenserLoad(spareCondenser));
  // Counted with the cascade link in place, so the count covers just what the drop makes and takes
  // back.
  const std::size_t objects = model.numObjects();
  zoomInOn("Spare");

  // Current has no condenser, so one must be made for it before the load can be tried. When the
  // load is refused, that condenser has to go again.
  drop(diagram()->refrigerationSecondaryView->dropZone, idOf(*current).toDragText());
  runQueuedCalls();
  EXPECT_EQ(model.numObjects(), objects);
  EXPECT_FALSE(current->refrigerationCondenser()) << "the new cascade condenser went again";
  EXPECT_TRUE(spare->cascadeCondenserLoads().empty());
  EXPECT_EQ(shownTopology(), topology(*spare));
}

TEST_F(RefrigerationEditorTest, AClonedLibrarySystemKeepsItsComponents) {
  auto freeCascade = named(library, "Free Cascade System").cast<model::RefrigerationSystem>();
  model::RefrigerationCompressor libraryCompressor(library);
  ASSERT_TRUE(freeCascade.addCompressor(libraryCompressor));
  // The compressor above was added by the test itself, so the count that TearDown compares with is
  // set anew.
  libraryObjects = library.numObjects();
  zoomInOn("Current");
  dropFromLibrary(diagram()->refrigerationSecondaryView->dropZone, "Free Cascade System");
  runQueuedCalls();
  ASSERT_EQ(current->cascadeCondenserLoads().size(), 1U);
  // The load is a condenser; the system it belongs to is reached through it and is the copy made
  // by the drop.
  const auto secondary = current->cascadeCondenserLoads().front().secondarySystem();
  ASSERT_TRUE(secondary);
  EXPECT_EQ(secondary->compressors().size(), 1U);
  // Compared with the copy's own name, whatever that is, because the point is that the row shows
  // the secondary system.
  EXPECT_EQ(secondaryNames(), (std::vector<std::string>{secondary->nameString()}));
  // The library's condenser must serve no system still, which shows that the copy was linked and
  // not the original.
  EXPECT_FALSE(freeCascade.refrigerationCondenser()->cast<model::RefrigerationCondenserCascade>().loadOfSystem());
}

TEST_F(RefrigerationEditorTest, TheCurrentSystemRemovedElsewhereZoomsOut) {
  zoomInOn("Current");
  current->remove();
  // Removing the system directly does not go through the editor, so the refresh is what makes the
  // controller look for its current system again.
  controller->refresh();
  runQueuedCalls();
  EXPECT_FALSE(controller->currentSystem());
  EXPECT_EQ(graphicsView()->scene(), controller->gridScene());
  EXPECT_TRUE(frame->header->isHidden());
  EXPECT_EQ(gridCells(), (std::vector<std::string>{"+", "Spare"}));
}

TEST_F(RefrigerationEditorTest, PreconditionsAreReportedAndChangeNothing) {
  const std::size_t objects = model.numObjects();
  // Collects the failed assertions from here on, so the counts below add up over the whole test.
  AssertionLog log;
  // These five calls come while the grid is shown. Each needs a current system, and there is none.
  controller->onCondenserViewDrop(idOf(named(library, "Air Condenser")));
  controller->onSecondaryViewDrop(idOf(*spare));
  controller->inspectVTItem(idOf(*spare));
  controller->removeCondenser(idOf(*spare));
  controller->removeLoad(spare->handle());
  // One report for each of the five calls; any that returned silently would leave the count short.
  EXPECT_EQ(log.expressions().size(), 5U);
  zoomInOn("Current");
  // An id that names nothing in the library.
  controller->onCompressorViewDrop(VTItemId(toQString(createUUID()), idOf(named(library, "Compressor")).sourceId(),
                                            false, QString()));
  // The sixth report is for the unknown handle. Here a system is zoomed in and the source is the
  // library's, so the lookup itself is what fails.
  EXPECT_EQ(log.expressions().size(), 6U);
  runQueuedCalls();
  EXPECT_EQ(model.numObjects(), objects);
  EXPECT_EQ(shownTopology(), topology(*current));
}

TEST_F(RefrigerationEditorTest, PicturesOfTheGridAndOfAZoomedSystem) {
  // Gives Current several compressors, a case, a walk-in, a sub cooler, a condenser and a load,
  // and leaves the heat exchanger out, so the picture has both filled slots and an empty one.
  for (int i = 0; i < 3; ++i) {
    addTo(*current, &model::RefrigerationSystem::addCompressor, "Compressor " + std::to_string(i + 1));
  }
  addTo(*current, &model::RefrigerationSystem::addCase, "Dairy Case");
  addTo(*current, &model::RefrigerationSystem::addWalkin, "Meat Walk-in");
  addTo(*current, &model::RefrigerationSystem::setMechanicalSubcooler, "Sub Cooler");
  model::RefrigerationCondenserAirCooled condenser(model);
  ASSERT_TRUE(current->setRefrigerationCondenser(condenser));
  model::RefrigerationCondenserCascade spareCondenser(model);
  ASSERT_TRUE(spare->setRefrigerationCondenser(spareCondenser));
  ASSERT_TRUE(current->addCascadeCondenserLoad(spareCondenser));
  addSystem(model, "Third System");
  // Fills the thumbnails again after the changes made directly in the model, before the first
  // picture is taken.
  controller->zoomOutToSystemGridView();
  runQueuedCalls();
  saveScreenshot(*frame, QStringLiteral("refrigeration_system_grid"));

  zoomInOn("Current");
  // Opens the case rows so that the second picture shows their details; the queue is run before it
  // is taken.
  diagram()->setCasesExpanded(true);
  runQueuedCalls();
  saveScreenshot(*frame, QStringLiteral("refrigeration_system_zoomed"));
}

}  // namespace
