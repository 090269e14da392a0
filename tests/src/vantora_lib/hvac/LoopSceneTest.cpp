// The loop scene: its drawing is complete when it is made, is rebuilt once
// per turn of the event loop after changes that may touch the loop, is
// registered with the open document's right column, and goes when the
// loop goes.

#include "LoopDrawingFixture.hpp"

#include "../DocumentFixture.hpp"
#include "../WindowFixture.hpp"

#include <vantora_lib/shell/MainRightColumnController.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/hvac/LoopScene.hpp>
#include <vantora_lib/hvac/SystemItem.hpp>

#include <roriruveru/model/hvac/HVACTopology.hpp>
#include <roriruveru/model/hvac/Mixer.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/hvac/Splitter.hpp>

#include <QPointer>
#include <QSignalSpy>

#include <functional>
#include <memory>

using namespace vantora;
using namespace vantora::test;

namespace {

class LoopSceneTest : public WindowFixture
{};

TEST_F(LoopSceneTest, drawsBeforeItsConstructorReturnsWithHalfACellOfMargin) {
  model::Model model;
  model::AirLoopHVAC air(model);
  LoopScene scene(air);

  const SystemItem* drawing = scene.systemItem();
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->pos(), QPointF(50, 50));
  // An empty single-duct loop: 9 cells wide (the demand side's empty zone
  // group and drop zone), supply 2 rows, centre 1, demand 4.
  EXPECT_EQ(sizeOf(drawing), QPoint(9, 7));
  // Nine cells of 100 plus a margin of 50 on both sides make 1000, and seven rows make 800 in the
  // same way.
  EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 1000, 800));
  // QGraphicsScene::items lists the topmost item first; its top-level ancestor must be the drawing
  // itself.
  EXPECT_EQ(scene.items().front()->topLevelItem(), drawing);
}

// One change made to a loop that is already drawn, with the number of rebuilds expected after the
// queued calls have run once.
struct RebuildCase
{
  const char* what;
  std::function<void(SingleDuctLoop&)> change;
  int rebuilds;

  friend std::ostream& operator<<(std::ostream& os, const RebuildCase& c) { return os << c.what; }
};

// Takes only the parameter interface, because TestWithParam would bring in a second
// ::testing::Test base beside the one from the window fixture.
class LoopSceneRebuilds
  : public LoopSceneTest
  , public ::testing::WithParamInterface<RebuildCase>
{};

TEST_P(LoopSceneRebuilds, onceForEachTurnWithAChangeThatMayTouchTheLoop) {
  SingleDuctLoop loop;
  // The relay is set up before the change, so the signals of the objects it adds or removes are
  // passed on.
  VTAppBase::instance()->relayModelObjectSignals(loop.model);
  LoopScene scene(loop.air);
  // The spy is attached after the constructor has drawn, so the first drawing is not counted.
  QSignalSpy rebuilt(&scene, &LoopScene::drawingRebuilt);

  GetParam().change(loop);
  runQueuedCalls();
  EXPECT_EQ(rebuilt.count(), GetParam().rebuilds);
  ASSERT_NE(scene.systemItem(), nullptr);
  // The scene's width must follow the drawing, rebuilt or not: 9 cells give 9 * 100 + 100 = 1000.
  EXPECT_EQ(sizeOf(scene.systemItem()).x() * 100 + 100, scene.sceneRect().width());
}

// Additions and removals are judged differently. Adding a schedule causes no rebuild, yet adding
// and removing one in the same turn causes one, so the removal alone counts even though the object
// has nothing to do with the loop.
INSTANTIATE_TEST_SUITE_P(
  Changes, LoopSceneRebuilds,
  ::testing::Values(
    RebuildCase{"a zone added", [](SingleDuctLoop& l) { addZone<model::AirTerminalSingleDuctVAVReheat>(l.air, "New"); },
                1},
    RebuildCase{"a schedule added", [](SingleDuctLoop& l) { model::ScheduleConstant(l.model).setName("S"); }, 0},
    RebuildCase{"three components added in one turn",
                [](SingleDuctLoop& l) {
                  auto outlet = l.air.supplyOutletNode();
                  // Three separate changes before the event loop runs again must be gathered into
                  // a single rebuild.
                  for (int i = 0; i < 3; ++i) {
                    model::CoilHeatingElectric coil(l.model);
                    EXPECT_TRUE(coil.addToNode(outlet));
                  }
                },
                1},
    RebuildCase{"an unrelated object removed",
                [](SingleDuctLoop& l) { model::ScheduleConstant(l.model).remove(); }, 1},
    RebuildCase{"a zone of the loop removed", [](SingleDuctLoop& l) { l.zones[0].remove(); }, 1}));

TEST_F(LoopSceneTest, layoutWithoutAPendingChangeKeepsTheDrawing) {
  model::Model model;
  model::PlantLoop plant(model);
  LoopScene scene(plant);
  // A QPointer turns null when its item is deleted, so a new drawing that happened to reuse the
  // old address would still fail the comparison below.
  QPointer<SystemItem> drawing = scene.systemItem();
  QSignalSpy rebuilt(&scene, &LoopScene::drawingRebuilt);

  scene.layout();
  runQueuedCalls();
  EXPECT_EQ(rebuilt.count(), 0);
  EXPECT_EQ(scene.systemItem(), drawing.data());
}

TEST_F(LoopSceneTest, emptiesItselfOnceItsLoopLeavesTheModel) {
  SingleDuctLoop loop;
  LoopScene scene(loop.air);
  QSignalSpy rebuilt(&scene, &LoopScene::drawingRebuilt);

  // This test relays no model signals itself; the scene must still learn that its own loop has
  // gone.
  loop.air.remove();
  // Nothing is touched while the loop is being removed.
  EXPECT_NE(scene.systemItem(), nullptr);
  runQueuedCalls();

  // The exact number of rebuilds is left open; what counts is the empty state afterwards.
  EXPECT_GE(rebuilt.count(), 1);
  EXPECT_EQ(scene.systemItem(), nullptr);
  EXPECT_TRUE(scene.items().isEmpty());
  // With no cells left, only the two margins of 50 remain in each direction.
  EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 100, 100));
}

TEST_F(LoopSceneTest, drawingAWellFormedLoopChangesNothingInTheModel) {
  SingleDuctLoop single;
  DualDuctLoop dual;
  PlantLoopWithBranches plant;
  PlenumLoop plenums;
  // The plant fixture appears twice because its model holds both a plant loop and an air loop, and
  // each gets a scene of its own.
  const std::vector<std::pair<model::Model, model::Loop>> loops{
    {single.model, single.air}, {dual.model, dual.air}, {plant.model, plant.plant}, {plant.model, plant.air},
    {plenums.model, plenums.air}};
  for (const auto& [model, loop] : loops) {
    const std::string before = printed(model);
    {
      // The inner block destroys the scene before the model is printed again, so the comparison
      // covers building, queued work and teardown.
      LoopScene scene(loop);
      runQueuedCalls();
    }
    EXPECT_EQ(printed(model), before) << loop.nameString();
  }
  // A dialog here would mean that a well-formed loop was reported as holding an orphan.
  EXPECT_TRUE(dialogs().shown().empty());
}

// A plant loop whose only supply branch no longer reaches the mixer: the
// mixer's inlet is cut. With `boilerFirst`, the splitter also feeds the
// boiler directly, so that the orphan is the boiler, which can be removed,
// rather than the branch's first node, which cannot.
struct OrphanLoop
{
  explicit OrphanLoop(bool boilerFirst) {
    boiler.setName("Orphan Boiler");
    EXPECT_TRUE(plant.addSupplyBranchForComponent(boiler));
    const auto splitter = plant.supplySplitter().getImpl();
    const auto mixer = plant.supplyMixer().getImpl();
    // The path includes both ends: splitter, first node, boiler, last node, mixer. Index 1 is thus
    // the node after the splitter and index 3 the node before the mixer.
    const auto branch = plant.supplyComponents(plant.supplySplitter(), plant.supplyMixer());
    EXPECT_EQ(branch.size(), 5u);
    const auto lastNode = branch.at(3).getImpl();
    // The link names the object and field that hold the connection, and that entry is erased.
    // Without a link nothing is cut, and the tests that expect an orphan would fail.
    if (auto link = model::detail::linkBetween(lastNode, mixer)) {
      model::detail::erasePortGroup(link->holder, link->field);
    }
    if (boilerFirst) {
      // Overwrites the splitter's connection to the first node, so a walk from the splitter meets
      // the boiler next.
      if (auto link = model::detail::linkBetween(splitter, branch.at(1).getImpl())) {
        EXPECT_TRUE(model::detail::writePort(link->holder, link->field, boiler.getImpl()));
      }
    }
  }

  // Members are initialised in the order of declaration, so the model has to come before the loop
  // and the boiler that are created in it.
  model::Model model;
  model::PlantLoop plant{model};
  model::BoilerHotWater boiler{model};
};

TEST_F(LoopSceneTest, anOrphanIsReportedAfterTheBuildAndKeptWhenItCannotBeRemoved) {
  OrphanLoop loop(false);
  const std::string before = printed(loop.model);
  // The answer is scripted beforehand because the dialog opens inside runQueuedCalls, where the
  // test has no chance to respond.
  dialogs().acknowledge(ScriptedDialogs::Kind::Warning, "Orphaned component Found");
  LoopScene scene(loop.plant);
  // Nothing modal and no change while the drawing is built.
  EXPECT_TRUE(dialogs().shown().empty());
  EXPECT_NE(scene.systemItem(), nullptr);

  runQueuedCalls();
  ASSERT_EQ(dialogs().shown().size(), 1u);
  EXPECT_TRUE(dialogs().shown()[0].text.startsWith("Found orphaned component while drawing loop for "));
  EXPECT_TRUE(dialogs().shown()[0].text.endsWith(
    ". But this component is not removable. You should use the Ruby bindings to disconnect then remove it"));
  EXPECT_EQ(printed(loop.model), before);
}

TEST_F(LoopSceneTest, aRemovableOrphanIsRemovedAfterTheBuildAndTheLoopDrawnAgain) {
  OrphanLoop loop(true);
  // Needed for the second drawing: the removal of the boiler has to reach the scene as a model
  // change.
  VTAppBase::instance()->relayModelObjectSignals(loop.model);
  dialogs().acknowledge(ScriptedDialogs::Kind::Warning, "Orphaned component Found");
  LoopScene scene(loop.plant);
  QSignalSpy rebuilt(&scene, &LoopScene::drawingRebuilt);
  EXPECT_TRUE(dialogs().shown().empty());
  EXPECT_FALSE(loop.boiler.handle().isNull());

  runQueuedCalls();
  // Still a single dialog after the loop has been drawn again, so the second drawing found no
  // orphan.
  ASSERT_EQ(dialogs().shown().size(), 1u);
  EXPECT_TRUE(dialogs().shown()[0].text.contains("Orphan Boiler"));
  EXPECT_TRUE(dialogs().shown()[0].text.endsWith(". Removing it."));
  // The handle of a removed object is null, which is how the test sees that the boiler has left
  // the model.
  EXPECT_TRUE(loop.boiler.handle().isNull());
  EXPECT_EQ(rebuilt.count(), 1);
  EXPECT_NE(scene.systemItem(), nullptr);
}

TEST_F(LoopSceneTest, anOrphanHandlingPostedByADeletedSceneNeverRuns) {
  OrphanLoop loop(true);
  auto scene = std::make_unique<LoopScene>(loop.plant);
  // The constructor has already posted the orphan handling; the scene goes before the event loop
  // can deliver it. No answer is scripted, since no dialog may appear.
  scene.reset();
  runQueuedCalls();
  EXPECT_TRUE(dialogs().shown().empty());
  EXPECT_FALSE(loop.boiler.handle().isNull());
}

class LoopSceneRegistration : public DocumentFixture
{
 protected:
  static SystemItem* registered(const model::Loop& loop) {
    return app().currentDocument()->mainRightColumnController()->findSystemItem(loop.handle());
  }
};

TEST_F(LoopSceneRegistration, theNewestDrawingOfALoopStaysRegisteredWhenAnOlderOneGoes) {
  openDocument();
  model::Model model;
  model::AirLoopHVAC air(model);

  auto older = std::make_unique<LoopScene>(air);
  EXPECT_EQ(registered(air), older->systemItem());
  auto newer = std::make_unique<LoopScene>(air);
  EXPECT_EQ(registered(air), newer->systemItem());

  // The older scene shares the loop's handle with the newer one, so on its way out it may clear
  // the entry only if that still names its own drawing.
  older.reset();
  EXPECT_EQ(registered(air), newer->systemItem());
  newer.reset();
  EXPECT_EQ(registered(air), nullptr);
}

TEST_F(LoopSceneRegistration, aRebuildRegistersTheNewDrawing) {
  openDocument();
  SingleDuctLoop loop;
  VTAppBase::instance()->relayModelObjectSignals(loop.model);
  LoopScene scene(loop.air);
  QPointer<SystemItem> first = scene.systemItem();

  addZone<model::AirTerminalSingleDuctVAVReheat>(loop.air, "New");
  runQueuedCalls();
  // The old drawing must be deleted as well as replaced in the registration.
  EXPECT_TRUE(first.isNull());
  ASSERT_NE(scene.systemItem(), nullptr);
  EXPECT_EQ(registered(loop.air), scene.systemItem());
}

TEST_F(LoopSceneTest, drawsWithoutAnOpenDocument) {
  ASSERT_EQ(VTAppBase::instance()->currentDocument(), nullptr);
  model::Model model;
  model::AirLoopHVAC air(model);
  auto scene = std::make_unique<LoopScene>(air);
  EXPECT_NE(scene->systemItem(), nullptr);
  // Destroys the scene inside the test, so that teardown is also run with no document to
  // unregister from.
  scene.reset();
}

}  // namespace
