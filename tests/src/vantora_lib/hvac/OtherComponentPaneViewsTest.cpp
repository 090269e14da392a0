// Water coils with their controllers, heat-pump water heaters, walk-ins and
// schedule rulesets in the HVAC inspector.

#include "LoopRequests.hpp"

#include "support/QueuedCalls.hpp"
#include "src/vantora_lib/AssertionLog.hpp"

#include <vantora_lib/hvac/LoopChooserView.hpp>
#include <vantora_lib/objectpane/RefrigerationWalkinPaneView.hpp>
#include <vantora_lib/objectpane/ScheduleRulesetPaneView.hpp>
#include <vantora_lib/objectpane/WaterToAirPaneView.hpp>

#include <model_editor/FieldsGadget.hpp>
#include <shared_gui_components/tabs/LibraryTabWidget.hpp>

#include <roriruveru/model/hvac/ControllerWaterCoil.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vantora {
namespace {

  using namespace model;
  using test::runQueuedCalls;

  // Whether one of the editor's line edits shows `text` (names are shown so).
  bool shows(const QWidget& editor, const std::string& text) {
    // The search goes through all levels below the editor, and the text must match exactly.
    for (const QLineEdit* edit : editor.findChildren<QLineEdit*>()) {
      if (edit->text().toStdString() == text) {
        return true;
      }
    }
    return false;
  }

  // Counts the queued calls delivered to a view.
  struct QueuedCallCounter : QObject
  {
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
      // Qt delivers a queued slot call or invocation to its receiver as a MetaCall event. The
      // filter sees the events of the object it is installed on, not those of its children.
      if (event->type() == QEvent::MetaCall) {
        ++count;
      }
      // Returning false lets the event go on to the view; true would swallow the refresh that is
      // being counted.
      return false;
    }
    int count = 0;
  };

  TEST(WaterToAirInspectorViewTest, showsFieldsLoopAndTheControllerOfACoilOnAPlantLoop) {
    Model model;
    PlantLoop hotWater(model);
    CoilHeatingWater coil(model);
    ASSERT_TRUE(hotWater.addDemandBranchForComponent(coil));
    // Joining the plant loop is what gives the coil its controller. This has to hold before the
    // next line reaches through the optional.
    ASSERT_TRUE(coil.controllerWaterCoil());
    // A name of its own makes the controller easy to find among the line edits.
    coil.controllerWaterCoil()->setName("Coil Controller");

    WaterToAirInspectorView view;
    ModelObject object = coil;
    // The first flag asks for a read-only page. The controller's page is expected to ignore it,
    // which the loop at the end checks.
    view.layoutModelObject(object, true, false);
    runQueuedCalls();

    EXPECT_EQ(view.libraryTabWidget()->tabButtons().size(), 3u);
    ASSERT_EQ(view.loopChooserView()->items().size(), 1u);
    EXPECT_TRUE(view.loopChooserView()->items().front()->checkBox()->isChecked());
    EXPECT_TRUE(shows(*view.controllerInspectorGadget(), "Coil Controller"));
    // The controller stays editable on a read-only coil.
    for (const QLineEdit* edit : view.controllerInspectorGadget()->findChildren<QLineEdit*>()) {
      // Only the edit with the name is checked; that it exists was established above.
      if (edit->text() == "Coil Controller") {
        EXPECT_FALSE(edit->isReadOnly());
      }
    }
  }

  TEST(WaterToAirInspectorViewTest, theControllerPageFillsOnceTheCoilJoinsALoopWithOneRefreshPerTurn) {
    Model model;
    PlantLoop chilledWater(model);
    CoilCoolingWater coil(model);
    WaterToAirInspectorView view;
    ModelObject object = coil;
    view.layoutModelObject(object, false, false);
    // A coil on no loop has no controller yet, so its page starts empty.
    EXPECT_TRUE(view.controllerInspectorGadget()->findChildren<QLineEdit*>().isEmpty());

    QueuedCallCounter calls;
    view.installEventFilter(&calls);
    // Three changes follow in one turn of the event loop: the coil joins a loop and is renamed
    // twice. The view may queue one refresh for all of them, so the count below must be 1 and not
    // 3.
    ASSERT_TRUE(chilledWater.addDemandBranchForComponent(coil));
    coil.setName("Renamed Coil");
    coil.setName("Renamed Again");
    ASSERT_TRUE(coil.controllerWaterCoil());
    runQueuedCalls();
    EXPECT_EQ(calls.count, 1);
    // The controller came into being after the page was laid out, so its name can be here only
    // through the refresh.
    EXPECT_TRUE(shows(*view.controllerInspectorGadget(), coil.controllerWaterCoil()->nameString()));
  }

  TEST(WaterToAirInspectorViewTest, aRefreshPendingWhenTheViewGoesIsDropped) {
    Model model;
    PlantLoop hotWater(model);
    CoilHeatingWater coil(model);
    auto view = std::make_unique<WaterToAirInspectorView>();
    ModelObject object = coil;
    view->layoutModelObject(object, false, false);
    // Queues a refresh, as the test above shows, which is still waiting when the view is
    // destroyed.
    ASSERT_TRUE(hotWater.addDemandBranchForComponent(coil));
    view.reset();
    runQueuedCalls();
    // Once the view is gone, a further change tries whether the coil still notifies it.
    coil.setName("After The View");
    runQueuedCalls();
    // The test passes by getting here: a call into the destroyed view would crash or be reported
    // before.
    SUCCEED();
  }

  TEST(WaterHeaterHeatPumpInspectorViewTest, theLoopPageConnectsTheTankAndChecksItsLoop) {
    Model model;
    PlantLoop serviceWater(model);
    PlantLoop other(model);
    WaterHeaterHeatPump heater(model);
    // The tank joins the first loop on the supply side, so the page opens with that loop's box
    // checked.
    ASSERT_TRUE(serviceWater.addSupplyBranchForComponent(heater.tank()));

    WaterHeaterHeatPumpInspectorView view;
    view.show();
    ModelObject object = heater;
    view.layoutModelObject(object, false, false);
    // The view stands alone here, with no inspector controller to carry out its requests, so the
    // click is recorded and the model stays as it is.
    test::LoopRequests requests;
    requests.watch(&view);

    ASSERT_TRUE(view.loopChooserView()->component());
    // The page acts for the tank and not for the heater being inspected, because the tank is what
    // sits on the loop.
    EXPECT_EQ(view.loopChooserView()->component()->handle(), heater.tank().handle());
    EXPECT_FALSE(view.libraryTabWidget()->tabButtons()[1]->isHidden());
    ASSERT_EQ(view.loopChooserView()->items().size(), 2u);
    EXPECT_TRUE(view.loopChooserView()->items()[0]->checkBox()->isChecked());
    test::clickBox(view.loopChooserView()->items()[1]->checkBox());
    // Exactly one request must come, with the clicked loop first and the tank second.
    EXPECT_EQ(requests.added, (std::vector<test::LoopRequests::Request>{{other.handle(), heater.tank().handle()}}));
  }

  TEST(WaterHeaterHeatPumpInspectorViewTest, anotherObjectLosesTheLoopTab) {
    Model model;
    ThermalZone zone(model);
    WaterHeaterHeatPumpInspectorView view;
    ModelObject object = zone;
    view.layoutModelObject(object, false, false);
    // A thermal zone has no tank to connect, so the loop tab is hidden rather than left empty.
    EXPECT_TRUE(view.libraryTabWidget()->tabButtons()[1]->isHidden());
  }

  TEST(RefrigerationWalkinInspectorViewTest, showsOneEditorPerZoneBoundaryInTheSdksOrder) {
    Model model;
    RefrigerationWalkIn walkin(model);
    RefrigerationWalkInZoneBoundary second(walkin);
    RefrigerationWalkInZoneBoundary third(walkin);
    // The walk-in brings one boundary of its own, so two more make three, and index 0 is the one
    // not made here.
    auto boundaries = walkin.zoneBoundaries();
    ASSERT_EQ(boundaries.size(), 3u);
    boundaries[0].setName("First Boundary");
    second.setName("Second Boundary");
    third.setName("Third Boundary");

    RefrigerationWalkinInspectorView view;
    ModelObject object = walkin;
    view.layoutModelObject(object, false, true);
    // Restricted to direct children so that one gadget is counted for each boundary. They come in
    // the order they were added, which the three checks below depend on.
    const auto editors = view.zoneBoundaryWidget()->findChildren<InspectorGadget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(editors.size(), 3);
    EXPECT_TRUE(shows(*editors[0], "First Boundary"));
    EXPECT_TRUE(shows(*editors[1], "Second Boundary"));
    EXPECT_TRUE(shows(*editors[2], "Third Boundary"));
  }

  TEST(RefrigerationWalkinInspectorViewTest, anotherObjectIsReportedAndGetsNoBoundaries) {
    Model model;
    ThermalZone zone(model);
    // Has to exist before the view gets the wrong object, so that the failed assertion is
    // collected in it.
    test::AssertionLog assertions;
    RefrigerationWalkinInspectorView view;
    ModelObject object = zone;
    view.layoutModelObject(object, false, true);
    // Comparing the whole list also proves that nothing else was reported.
    EXPECT_EQ(assertions.expressions(), std::vector<std::string>{"walkin"});
    EXPECT_TRUE(view.zoneBoundaryWidget()->findChildren<InspectorGadget*>().isEmpty());
  }

  TEST(ScheduleRulesetInspectorViewTest, showsTheNameReadOnlyAndPointsToTheSchedulesTab) {
    Model model;
    ScheduleRuleset ruleset(model);
    ruleset.setName("Office Occupancy");
    ScheduleRulesetInspectorView view;
    ModelObject object = ruleset;
    view.layoutModelObject(object, false, true);

    const auto edits = view.findChildren<QLineEdit*>();
    // The name is the one thing shown in a line edit; the ruleset's other fields must not appear
    // here.
    ASSERT_EQ(edits.size(), 1);
    EXPECT_EQ(edits.front()->text(), "Office Occupancy");
    EXPECT_TRUE(edits.front()->isReadOnly());
    const auto notes = view.findChildren<QLabel*>("IDFcomment");
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.front()->text(), "Please use the Schedules tab to inspect this object.");
    const auto headers = view.findChildren<QLabel*>("IGHeader");
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.front()->text().toStdString(), "VT:Schedule:Ruleset");
    // There are no further pages besides the one with the note.
    EXPECT_EQ(view.libraryTabWidget()->tabButtons().size(), 1u);
  }

}  // namespace
}  // namespace vantora
