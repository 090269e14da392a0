// The right column's inspector: a fresh component view per layout, the
// relays up and down, who deletes the view, and the model edits the
// component views ask the controller for.

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <model_editor/FieldsGadget.hpp>
#include <shared_gui_components/tabs/LibraryTabWidget.hpp>
#include <vantora_lib/shell/MainRightColumnController.hpp>
#include <vantora_lib/objectpane/EMSPaneView.hpp>
#include <vantora_lib/objectpane/GenericPaneView.hpp>
#include <vantora_lib/objectpane/ObjectPaneController.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/simulation/EnergyManagementSystem.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>

#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantora;
using test::runQueuedCalls;

namespace {

// Exercises the inspector controller on the model of an open document, checking both the component
// view it lays out and the model objects it edits. A test begins with no component view; it lays
// an object out with inspect() or layoutModelObject(), reads the result through generic() and
// shownValues(), then emits signals or calls the edit methods. The inspector view sits in a plain
// holder widget, so the holder and the controller both have a claim on deleting it. Retired views
// and view refreshes wait in the event queue, so tests that depend on them call runQueuedCalls().
class InspectorControllerTest : public test::DocumentFixture
{
 protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "inspector.vtm"));
    model = document->model();
    holder = std::make_unique<QWidget>();
    controller = std::make_unique<InspectorController>();
    holder->setLayout(new QVBoxLayout());
    // Adding the view to the layout makes the holder its Qt parent, so destroying the holder
    // destroys the view even while the controller lives.
    holder->layout()->addWidget(controller->inspectorView());
  }

  void TearDown() override {
    // Controller first, then holder, then document. Some tests have already reset the first two
    // themselves; resetting an empty pointer does nothing, so the teardown still holds.
    controller.reset();
    holder.reset();
    document.reset();
    DocumentFixture::TearDown();
  }

  // Null before the first layout and when the current view is of another class. It goes through
  // inspectorView(), so it must not be called once the holder, and the view with it, is gone.
  GenericInspectorView* generic() const {
    return qobject_cast<GenericInspectorView*>(controller->inspectorView()->currentView());
  }

  void inspect(const model::ModelObject& object) {
    model::OptionalModelObject optional = object;
    // The object is wrapped in an optional that is always filled here; tests of the empty case
    // call layoutModelObject themselves.
    controller->layoutModelObject(optional, false);
  }

  // The texts of the field editor's line edits, which show the field values.
  std::vector<QString> shownValues() const {
    std::vector<QString> values;
    // findChildren descends to any depth and covers all the gadget's rows, so callers search the
    // result or test it for emptiness instead of relying on positions.
    for (auto* edit : generic()->inspectorGadget()->findChildren<QLineEdit*>()) {
      values.push_back(edit->text());
    }
    return values;
  }

  // A zone on its own branch of a new air loop, and two plenum zones beside it.
  struct ZoneOnLoop
  {
    model::AirLoopHVAC loop;
    model::ThermalZone zone;
    // Serves as the supply plenum's zone in the tests and returnZone as the return plenum's, so
    // the plenums of each side can be counted apart.
    model::ThermalZone plenumZone;
    model::ThermalZone returnZone;
  };

  ZoneOnLoop zoneOnLoop() {
    ZoneOnLoop z{model::AirLoopHVAC(model), model::ThermalZone(model), model::ThermalZone(model),
                 model::ThermalZone(model)};
    // Only the first zone joins the loop. EXPECT is used because gtest's ASSERT macros need a
    // function that returns void.
    EXPECT_TRUE(z.loop.multiAddBranchForZone(z.zone));
    return z;
  }

  template <class Plenum>
  std::vector<Plenum> plenumsOf(const model::ThermalZone& plenumZone) const {
    std::vector<Plenum> result;
    for (const auto& plenum : model.getModelObjects<Plenum>()) {
      // A plenum that has no zone matches no zone, so it is left out of the count even though it
      // is in the model.
      if (plenum.thermalZone() == plenumZone) {
        result.push_back(plenum);
      }
    }
    return result;
  }

  std::shared_ptr<VTDocument> document;
  model::Model model;
  std::unique_ptr<QWidget> holder;
  std::unique_ptr<InspectorController> controller;
};

bool contains(const std::vector<model::ModelObject>& objects, const model::ModelObject& object) {
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

TEST_F(InspectorControllerTest, everyLayoutBuildsAFreshGenericViewWithTheFieldEditor) {
  // No layout yet means no view at all, whereas laying out an empty optional below does produce
  // one: a generic view with no field values.
  EXPECT_EQ(controller->inspectorView()->currentView(), nullptr);
  model::OptionalModelObject none;
  controller->layoutModelObject(none, false);
  ASSERT_NE(generic(), nullptr);
  LibraryTabWidget& tabs = *generic()->libraryTabWidget();
  EXPECT_EQ(tabs.tabButtons().size(), 3U);
  // Asks whether the button would show if its view did. The holder is never shown in this test, so
  // plain isVisible() would be false whatever the button's state.
  EXPECT_FALSE(tabs.removeButton()->isVisibleTo(generic()));
  EXPECT_TRUE(shownValues().empty());

  model::Space space(model);
  space.setName("Lobby");
  model::OptionalModelObject object = space;
  // A QPointer turns null when its widget is deleted, which is how the end of the test knows that
  // the retired views are gone.
  const QPointer<BaseInspectorView> first = generic();
  controller->layoutModelObject(object, true);
  EXPECT_NE(generic(), first.data());
  EXPECT_TRUE(controller->modelObject() == object);
  const auto values = shownValues();
  EXPECT_NE(std::find(values.begin(), values.end(), "Lobby"), values.end());
  // A layout must not leave repainting switched off in the widgets around the inspector.
  EXPECT_TRUE(holder->updatesEnabled());

  // The same object again still gets a view of its own.
  const QPointer<BaseInspectorView> second = generic();
  controller->layoutModelObject(object, false);
  EXPECT_NE(generic(), second.data());
  // Retired views live until the queue runs. Three views were laid out, for no object and twice
  // for the space, and after this only the last may remain.
  runQueuedCalls();
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(controller->inspectorView()->findChildren<BaseInspectorView*>().size(), 1U);
}

TEST_F(InspectorControllerTest, laysOutInTheDocumentsUnitsAndRelaysTheUnitChoice) {
  inspect(model::Space(model));
  // The spy sits on the field editor, so the signal has to pass from the controller through the
  // inspector view and the component view to be counted.
  QSignalSpy gadgetUnits(generic()->inspectorGadget(), &InspectorGadget::toggleUnitsClicked);
  emit controller->toggleUnitsClicked(false);
  ASSERT_EQ(gadgetUnits.count(), 1);
  EXPECT_FALSE(gadgetUnits.at(0).at(0).toBool());
  // The next view hears it too, the retired one no more.
  inspect(model::Space(model));
  // The first spy still watches the retired view's gadget, so its count staying at 1 shows that
  // the relay to it was cut.
  QSignalSpy nextUnits(generic()->inspectorGadget(), &InspectorGadget::toggleUnitsClicked);
  emit controller->toggleUnitsClicked(true);
  EXPECT_EQ(nextUnits.count(), 1);
  EXPECT_EQ(gadgetUnits.count(), 1);
  // The controller's own slot changes nothing.
  controller->toggleUnits(false);
  EXPECT_EQ(nextUnits.count(), 1);
}

TEST_F(InspectorControllerTest, relaysTheRemoveButtonAndTheRemovalOfTheObject) {
  model::Space space(model);
  inspect(space);
  QSignalSpy removeClicked(controller.get(), &InspectorController::removeButtonClicked);
  QSignalSpy removed(controller.get(), &InspectorController::workspaceObjectRemoved);
  generic()->libraryTabWidget()->showRemoveButton();
  // click() emits at once and works without the window being shown, so the count can be read on
  // the next line.
  generic()->libraryTabWidget()->removeButton()->click();
  EXPECT_EQ(removeClicked.count(), 1);
  // The button only reports the click. The removal signal comes from the object leaving the model,
  // so one removal here gives a count of exactly 1.
  space.remove();
  EXPECT_EQ(removed.count(), 1);
}

TEST_F(InspectorControllerTest, anObjectRemovedWhileShownLeavesABlankViewAndTheOldOneGoesLater) {
  model::AirLoopHVAC loop(model);
  model::FanVariableVolume fan(model);
  auto outlet = loop.supplyOutletNode();
  ASSERT_TRUE(fan.addToNode(outlet));
  inspect(fan);
  const QPointer<BaseInspectorView> shown = generic();
  // The listener empties the inspector at once, as the right column does.
  QObject::connect(controller.get(), &InspectorController::workspaceObjectRemoved, controller.get(), [this] {
    model::OptionalModelObject none;
    controller->layoutModelObject(none, false);
  });
  QSignalSpy removeClicked(controller.get(), &InspectorController::removeButtonClicked);

  fan.remove();
  // The old view must outlive the removal: it is still on the call stack as the sender when the
  // listener replaces it, so deleting it there would leave the signal returning into a dead
  // object.
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->isVisible());
  ASSERT_NE(generic(), nullptr);
  EXPECT_NE(generic(), shown.data());
  EXPECT_TRUE(shownValues().empty());
  // The retired view is cut off: nothing it says reaches the column.
  emit shown->removeButtonClicked(false);
  EXPECT_EQ(removeClicked.count(), 0);
  runQueuedCalls();
  EXPECT_FALSE(shown);
  // The blank view still relays.
  emit controller->toggleUnitsClicked(true);
  // The button of the blank view is the first to be counted, so 1 here also confirms that the
  // retired view's signal never got through.
  generic()->libraryTabWidget()->removeButton()->click();
  EXPECT_EQ(removeClicked.count(), 1);
}

TEST_F(InspectorControllerTest, theViewIsDeletedOnceWhoeverGoesFirst) {
  const QPointer<InspectorView> view = controller->inspectorView();
  // The holder deletes the view as its child. The controller must notice, answering null from then
  // on and not deleting the view again when it is reset.
  holder.reset();
  EXPECT_FALSE(view);
  EXPECT_EQ(controller->inspectorView(), nullptr);
  controller.reset();

  // This view never gets a parent, so only the controller can delete it.
  auto lone = std::make_unique<InspectorController>();
  const QPointer<InspectorView> loneView = lone->inspectorView();
  lone.reset();
  EXPECT_FALSE(loneView);
}

TEST_F(InspectorControllerTest, aTankGoesOnThePlantLoopsSupplySideAnythingElseOnItsDemandSide) {
  model::PlantLoop plant(model);
  model::AirLoopHVAC air(model);
  boost::optional<model::HVACComponent> tank = model::WaterHeaterMixed(model);
  boost::optional<model::HVACComponent> coil = model::CoilHeatingWater(model);
  boost::optional<model::HVACComponent> none;

  // Two requests that must do nothing: an air loop is not a plant loop, and an empty optional
  // names no component.
  controller->addToLoop(air, coil);
  controller->addToLoop(plant, none);
  EXPECT_FALSE(coil->plantLoop());

  controller->addToLoop(plant, tank);
  controller->addToLoop(plant, coil);
  // Both components are offered to the same plant loop, and their type alone decides the side: the
  // water heater lands on supply, the heating coil on demand.
  EXPECT_TRUE(contains(plant.supplyComponents(), *tank));
  EXPECT_FALSE(contains(plant.demandComponents(), *tank));
  EXPECT_TRUE(contains(plant.demandComponents(), *coil));
  EXPECT_EQ(coil->plantLoop(), plant);

  // Again neither request fits, one for the wrong kind of loop and one without a component, so the
  // coil stays where it is.
  controller->removeFromLoop(air, coil);
  controller->removeFromLoop(plant, none);
  EXPECT_TRUE(contains(plant.demandComponents(), *coil));

  controller->removeFromLoop(plant, tank);
  controller->removeFromLoop(plant, coil);
  EXPECT_FALSE(contains(plant.supplyComponents(), *tank));
  EXPECT_FALSE(contains(plant.demandComponents(), *coil));

  // A component or loop gone by the time its request arrives.
  controller->addToLoop(plant, coil);
  // The optional remains filled after this, holding an object that is no longer in the model.
  // Testing the optional alone would therefore not catch the case.
  coil->remove();
  controller->removeFromLoop(plant, coil);
  plant.remove();
  // Here the tank is still in the model and the loop is the one that is gone, so the tank must end
  // up on no loop.
  controller->addToLoop(plant, tank);
  EXPECT_FALSE(tank->plantLoop());
}

TEST_F(InspectorControllerTest, aZoneJoinsTheLoopOfTheInspectedSplitterAndLeavesItsOwn) {
  model::AirLoopHVAC loop(model);
  model::ThermalZone zone(model);

  model::OptionalModelObject none;
  // addBranchForZone is given only the zone, so the loop has to come from the inspected object. A
  // blank view and a space offer none, and the zone stays off.
  controller->layoutModelObject(none, false);
  controller->addBranchForZone(zone);
  EXPECT_FALSE(zone.airLoopHVAC());
  inspect(model::Space(model));
  controller->addBranchForZone(zone);
  EXPECT_FALSE(zone.airLoopHVAC());

  // A splitter belongs to one air loop, which makes it an inspected object that can supply the
  // missing loop.
  inspect(loop.zoneSplitter());
  controller->addBranchForZone(zone);
  EXPECT_EQ(zone.airLoopHVAC(), loop);

  controller->removeBranchForZone(zone);
  EXPECT_FALSE(zone.airLoopHVAC());
  // Not on a loop: nothing to take it off.
  controller->removeBranchForZone(zone);
  EXPECT_FALSE(zone.airLoopHVAC());
}

TEST_F(InspectorControllerTest, aZonesPlenumsFollowTheHandleTheViewSends) {
  ZoneOnLoop z = zoneOnLoop();
  using Supply = model::AirLoopHVACSupplyPlenum;
  using Return = model::AirLoopHVACReturnPlenum;

  // A zone's handle (as after the new-plenum dialog) makes it the plenum.
  controller->moveBranchForZoneSupply(z.zone, z.plenumZone.handle());
  controller->moveBranchForZoneReturn(z.zone, z.returnZone.handle());
  ASSERT_EQ(plenumsOf<Supply>(z.plenumZone).size(), 1U);
  ASSERT_EQ(plenumsOf<Return>(z.returnZone).size(), 1U);

  // A plenum object's handle names its zone; one without a zone changes nothing.
  Supply bare(model);
  // The bare plenum leads to no zone, so the request is dropped and the plenum made earlier is
  // neither replaced nor removed.
  controller->moveBranchForZoneSupply(z.zone, bare.handle());
  EXPECT_EQ(plenumsOf<Supply>(z.plenumZone).size(), 1U);
  const Supply existing = plenumsOf<Supply>(z.plenumZone).front();
  // This handle resolves to the zone already in use as the plenum, so the count must stay at 1
  // rather than grow to 2.
  controller->moveBranchForZoneSupply(z.zone, existing.handle());
  EXPECT_EQ(plenumsOf<Supply>(z.plenumZone).size(), 1U);

  // The null handle ("No Plenum") takes them away.
  controller->moveBranchForZoneSupply(z.zone, Handle());
  controller->moveBranchForZoneReturn(z.zone, Handle());
  EXPECT_TRUE(plenumsOf<Supply>(z.plenumZone).empty());
  EXPECT_TRUE(plenumsOf<Return>(z.returnZone).empty());
}

TEST_F(InspectorControllerTest, aPlenumChangeRefreshesTheViewLaterAndNotOnceItIsGone) {
  ZoneOnLoop z = zoneOnLoop();
  inspect(z.zone);
  controller->moveBranchForZoneSupply(z.zone, z.plenumZone.handle());
  // The refresh is queued by the move, not run inside it; with the view alive it is carried out
  // here.
  runQueuedCalls();

  // The view gone before its refresh: logged, nothing called.
  controller->moveBranchForZoneReturn(z.zone, z.returnZone.handle());
  // Deletes the inspector view between the request and its queued refresh, which then has to run
  // without touching the view.
  holder.reset();
  runQueuedCalls();
  // Created after the pending refresh has run, so it records only what the next call asserts: one
  // failed check of m_inspectorView. The model edit still goes through, since only the refresh
  // needs the view.
  test::AssertionLog assertions;
  controller->moveBranchForZoneReturn(z.zone, Handle());
  EXPECT_EQ(assertions.expressions(), std::vector<std::string>{"m_inspectorView"});
  EXPECT_TRUE(plenumsOf<model::AirLoopHVACReturnPlenum>(z.returnZone).empty());

  // A zone gone before its request arrives.
  z.zone.remove();
  // The three requests refer to a zone already removed from the model. There is nothing to
  // compare; the test passes if they return without failing.
  controller->moveBranchForZoneSupply(z.zone, z.plenumZone.handle());
  controller->removeBranchForZone(z.zone);
  controller->addBranchForZone(z.zone);
}

TEST_F(InspectorControllerTest, emsRowsClickedInTheInspectorMakeAndRemoveTheFansOwnActuators) {
  model::FanConstantVolume fan(model);
  model::FanConstantVolume other(model);
  // A second fan has an actuator of the same kind. It must not tick the inspected fan's row, nor
  // be removed when that row is unticked.
  model::EnergyManagementSystemActuator othersActuator(other, "Fan", "Fan Air Mass Flow Rate");
  inspect(fan);
  holder->resize(400, 800);
  // The checkbox is clicked with real mouse events, which need a sized, visible window and the
  // actuator tab in front.
  holder->show();
  generic()->libraryTabWidget()->setCurrentIndex(1);
  QCheckBox* flow = nullptr;
  for (auto* box : generic()->emsActuatorView()->findChildren<QCheckBox*>()) {
    if (box->text() == "Fan Air Mass Flow Rate") {
      flow = box;
      break;
    }
  }
  ASSERT_NE(flow, nullptr);
  ASSERT_TRUE(flow->isVisible());
  EXPECT_FALSE(flow->isChecked());

  // Aims near the left edge, at the tick box. A checkbox reacts on its indicator and text only, so
  // the middle of a wide row could miss.
  QTest::mouseClick(flow, Qt::LeftButton, {}, QPoint(5, flow->height() / 2));
  auto actuators = model.getModelObjects<model::EnergyManagementSystemActuator>();
  // Counts go from 1 (the other fan's) to 2 here and back to 1 after the second click.
  ASSERT_EQ(actuators.size(), 2U);
  EXPECT_TRUE(std::any_of(actuators.begin(), actuators.end(),
                          [&](const auto& actuator) { return actuator.actuatedComponent() == fan; }));

  // Uses the same checkbox pointer again, so the first click must not have rebuilt the row.
  QTest::mouseClick(flow, Qt::LeftButton, {}, QPoint(5, flow->height() / 2));
  actuators = model.getModelObjects<model::EnergyManagementSystemActuator>();
  ASSERT_EQ(actuators.size(), 1U);
  EXPECT_EQ(actuators.front(), othersActuator);
}

TEST_F(InspectorControllerTest, theDocumentTellsWhetherThePointerIsOverTheColumnsInspector) {
  // This is the inspector inside the document's own right column, not the fixture's controller,
  // because the document answers for that one.
  InspectorView* view = document->mainRightColumnController()->inspectorController()->inspectorView();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(document->isMouseOverInspectorView());
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  // Sending the event directly is synchronous and does not depend on where the real pointer is.
  QApplication::sendEvent(view, &enter);
  EXPECT_TRUE(view->mouseOverInspectorView());
  EXPECT_TRUE(document->isMouseOverInspectorView());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(view, &leave);
  EXPECT_FALSE(document->isMouseOverInspectorView());
}
