// Clicks in the inspector's choosers, through the component view, the
// inspector view and the inspector controller, to the model.

#include "src/vantora_lib/DocumentFixture.hpp"

#include "LoopRequests.hpp"

#include <vantora_lib/shell/MainRightColumnController.hpp>
#include <vantora_lib/objectpane/CoilLoopsPaneView.hpp>
#include <vantora_lib/hvac/LoopChooserView.hpp>
#include <vantora_lib/hvac/LoopScene.hpp>
#include <vantora_lib/objectpane/SplitterMixerPaneView.hpp>
#include <vantora_lib/objectpane/ThermalZonePaneView.hpp>
#include <vantora_lib/objectpane/WaterToAirPaneView.hpp>
#include <vantora_lib/objectpane/ObjectPaneController.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>

namespace vantora {
namespace {

  using namespace model;
  using test::runQueuedCalls;

  // The zone of the plenum of type `Plenum` on the zone's branch, if any.
  template <typename Plenum>
  std::string plenumOf(const ThermalZone& zone) {
    // Each way the search can end has its own text, so a failed comparison tells a zone without an
    // air loop from one without a plenum of this type and from a plenum without a zone.
    const auto airLoop = zone.airLoopHVAC();
    if (!airLoop) {
      return "(no loop)";
    }
    // Supply air reaches the zone from the splitter and leaves it towards the mixer, so a supply
    // plenum is looked for between splitter and zone, and a return plenum between zone and mixer.
    const bool supply = std::is_same_v<Plenum, AirLoopHVACSupplyPlenum>;
    const auto found = supply ? airLoop->demandComponents(airLoop->zoneSplitter(), zone, Plenum::iddObjectType())
                              : airLoop->demandComponents(zone, airLoop->zoneMixer(), Plenum::iddObjectType());
    if (found.empty()) {
      return "(none)";
    }
    // The type of found depends on the template parameter, so the compiler needs the word template
    // to read cast as a member template. The first plenum found is the one reported.
    const auto plenumZone = found.front().template cast<Plenum>().thermalZone();
    return plenumZone ? plenumZone->nameString() : "(no zone)";
  }

  class InspectorChooserRequestsTest : public test::DocumentFixture
  {
   protected:
    void SetUp() override {
      DocumentFixture::SetUp();
      // The document starts from an empty model. The tests build their objects through the member
      // model, which is therefore taken from the opened document and not from the Model() passed
      // in.
      document = openDocument(Model(), toQString(toPath(test::suiteDir().path()) / "requests.vtm"));
      model = document->model();
      // The loops are optionals because they need a model to be built in, and that exists only
      // from here on. Every test of this fixture thus starts with two plant loops, which the row
      // counts and row positions rely on.
      hotWater.emplace(model);
      hotWater->setName("Hot Water");
      serviceWater.emplace(model);
      serviceWater->setName("Service Water");
      holder = std::make_unique<QWidget>();
      holder->setLayout(new QVBoxLayout());
      controller = std::make_unique<InspectorController>();
      // Adding the view to the layout makes it a child of holder, which would delete it along with
      // itself. TearDown therefore lets the controller go first, while the view's parent is still
      // alive.
      holder->layout()->addWidget(controller->inspectorView());
      holder->show();
    }

    void TearDown() override {
      // Released in the reverse order of SetUp: what shows or points into the model goes before
      // the document, and the base fixture comes last.
      controller.reset();
      holder.reset();
      serviceWater.reset();
      hotWater.reset();
      document.reset();
      DocumentFixture::TearDown();
    }

    template <typename View>
    View& inspect(const ModelObject& object) {
      model::OptionalModelObject inspected = object;
      controller->layoutModelObject(inspected, false);
      // The cast also checks which view the controller chose: it gives null when the current view
      // is of another class than the test named. EXPECT is used because ASSERT cannot stand in a
      // function that returns a value.
      auto* view = qobject_cast<View*>(controller->inspectorView()->currentView());
      EXPECT_NE(view, nullptr);
      return *view;
    }

    // A row is found by the text of its box, so the loops of a test need different names; the
    // first match gets the click.
    static void click(LoopChooserView& chooser, const std::string& loopName) {
      for (LoopChooserItem* item : chooser.items()) {
        if (item->checkBox()->text().toStdString() == loopName) {
          test::clickBox(item->checkBox());
          // Leaving at once means no row is read after the click, which may change what the
          // chooser lists.
          return;
        }
      }
      ADD_FAILURE() << "no row " << loopName;
    }

    static void click(ZoneChooserView& chooser, const std::string& zoneName) {
      for (ZoneChooserItem* item : chooser.items()) {
        if (item->checkBox()->text().toStdString() == zoneName) {
          test::clickBox(item->checkBox());
          return;
        }
      }
      // A missing row is recorded as a failure but does not stop the test, so the checks after the
      // click still run and show what state it was left in.
      ADD_FAILURE() << "no row " << zoneName;
    }

    std::shared_ptr<VTDocument> document;
    Model model;
    boost::optional<PlantLoop> hotWater;
    boost::optional<PlantLoop> serviceWater;
    std::unique_ptr<QWidget> holder;
    std::unique_ptr<InspectorController> controller;
  };

  // The box works as a switch: the same click on the same row first joins the coil to the loop and
  // then takes it off again.
  TEST_F(InspectorChooserRequestsTest, aTerminalsLoopPagePutsItsCoilOnAndOffThePlantLoop) {
    AirTerminalSingleDuctVAVReheat terminal(model);
    const HVACComponent coil = terminal.reheatCoil();
    auto& view = inspect<AirTerminalSingleDuctVAVReheatInspectorView>(terminal);
    LoopChooserView& chooser = *view.loopChooserView(CoilPageRole::Only);

    click(chooser, "Hot Water");
    ASSERT_TRUE(coil.plantLoop());
    EXPECT_EQ(coil.plantLoop()->handle(), hotWater->handle());
    // Counts on Hot Water being the first row. It is the first of the two loops both by name and
    // by creation.
    EXPECT_TRUE(chooser.items().front()->checkBox()->isChecked());

    click(chooser, "Hot Water");
    EXPECT_FALSE(coil.plantLoop());
    // Only off the loop: the terminal keeps its coil.
    EXPECT_FALSE(coil.handle().isNull());
    EXPECT_EQ(terminal.reheatCoil(), coil);
    EXPECT_FALSE(chooser.items().front()->checkBox()->isChecked());
  }

  TEST_F(InspectorChooserRequestsTest, aHeatPumpWaterHeatersTankGoesOnTheSupplySide) {
    WaterHeaterHeatPump heater(model);
    const HVACComponent tank = heater.tank();
    auto& view = inspect<WaterHeaterHeatPumpInspectorView>(heater);

    click(*view.loopChooserView(), "Service Water");
    // That the tank is on the loop would not say on which side, so it must be found among the
    // supply components and be missing from the demand components.
    const auto supply = serviceWater->supplyComponents();
    EXPECT_NE(std::find(supply.begin(), supply.end(), tank), supply.end());
    const auto demand = serviceWater->demandComponents();
    EXPECT_EQ(std::find(demand.begin(), demand.end(), tank), demand.end());

    click(*view.loopChooserView(), "Service Water");
    EXPECT_FALSE(tank.plantLoop());
    // Leaving the loop must not cost the heater its tank.
    EXPECT_EQ(heater.tank(), tank);
  }

  TEST_F(InspectorChooserRequestsTest, aClickAfterTheLoopWasRemovedChangesNothing) {
    AirTerminalSingleDuctVAVReheat terminal(model);
    auto& view = inspect<AirTerminalSingleDuctVAVReheatInspectorView>(terminal);
    LoopChooserItem* row = view.loopChooserView(CoilPageRole::Only)->items().front();
    hotWater->remove();
    // The row was taken before the loop was removed, and the test runs no queued calls in between,
    // so the click goes to a row whose loop is already gone.
    test::clickBox(row->checkBox());
    EXPECT_FALSE(terminal.reheatCoil().plantLoop());
    // Of the fixture's two loops only Service Water is left, hence one row.
    EXPECT_TRUE(view.loopChooserView(CoilPageRole::Only)->items().size() == 1u);
  }

  TEST_F(InspectorChooserRequestsTest, theSplitterPagePutsZonesOnAndOffItsAirLoop) {
    AirLoopHVAC airLoop(model);
    ThermalZone office(model);
    office.setName("Office");
    ThermalZone lobby(model);
    lobby.setName("Lobby");
    // Lobby starts on the loop and Office off it, so one click on each tries both directions.
    ASSERT_TRUE(airLoop.multiAddBranchForZone(lobby));

    auto& view = inspect<SplitterMixerInspectorView>(airLoop.zoneSplitter());
    click(*view.zoneChooserView(), "Office");
    ASSERT_TRUE(office.airLoopHVAC());
    EXPECT_EQ(office.airLoopHVAC()->handle(), airLoop.handle());

    click(*view.zoneChooserView(), "Lobby");
    EXPECT_FALSE(lobby.airLoopHVAC());
    for (const ZoneChooserItem* item : view.zoneChooserView()->items()) {
      // Compares box and zone row by row: after the two clicks Office must be checked and Lobby
      // not, so a box that kept its old state is caught too.
      EXPECT_EQ(item->checkBox()->isChecked(), item->thermalZone() == office) << item->thermalZone().nameString();
    }

    // The mixer's page adds through the same loop.
    auto& mixerView = inspect<SplitterMixerInspectorView>(airLoop.zoneMixer());
    // Lobby was taken off through the splitter's page above, so this click adds it.
    click(*mixerView.zoneChooserView(), "Lobby");
    ASSERT_TRUE(lobby.airLoopHVAC());
    EXPECT_EQ(lobby.airLoopHVAC()->handle(), airLoop.handle());
  }

  TEST_F(InspectorChooserRequestsTest, thePlenumPageMovesTheZonesBranchesAndShowsTheResult) {
    AirLoopHVAC airLoop(model);
    ThermalZone office(model);
    office.setName("Office");
    ThermalZone lobby(model);
    lobby.setName("Lobby");
    ThermalZone ceiling(model);
    ceiling.setName("Ceiling");
    ThermalZone attic(model);
    attic.setName("Attic");
    ASSERT_TRUE(airLoop.multiAddBranchForZone(office));
    ASSERT_TRUE(airLoop.multiAddBranchForZone(lobby));
    // This makes Ceiling a supply plenum of the loop before Office is inspected, and so a choice
    // on Office's page.
    ASSERT_TRUE(lobby.setSupplyPlenum(ceiling));
    // The loop as drawn on the HVAC tab, which gives the plenums their colours.
    auto drawing = std::make_unique<LoopScene>(airLoop);

    auto& view = inspect<ThermalZoneInspectorView>(office);
    QComboBox& supply = *view.plenumChooser()->supplyPlenumChooser;
    // The two entries are the one for no plenum and Ceiling.
    ASSERT_EQ(supply.count(), 2);
    EXPECT_EQ(supply.currentText(), "Ducted Supply - No Plenum");

    supply.setCurrentIndex(supply.findText("Ceiling"));
    // The model is read before the queued calls run, so the change has to be made during the
    // selection itself. What the chooser shows is checked after them, once the page had its chance
    // to refresh.
    EXPECT_EQ(plenumOf<AirLoopHVACSupplyPlenum>(office), "Ceiling");
    runQueuedCalls();
    EXPECT_EQ(supply.currentText(), "Ceiling");

    supply.setCurrentIndex(supply.findText("Ducted Supply - No Plenum"));
    EXPECT_EQ(plenumOf<AirLoopHVACSupplyPlenum>(office), "(none)");
    runQueuedCalls();
    EXPECT_EQ(supply.currentText(), "Ducted Supply - No Plenum");

    // The answer is set up before the button is clicked, because the dialog opens within that
    // click. It picks Attic, a zone that is not on the loop, and presses Apply.
    dialogs().answerDialog("", [](QDialog& dialog) {
      auto* zones = dialog.findChild<QComboBox*>();
      zones->setCurrentIndex(zones->findText("Attic"));
      dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply)->click();
      return dialog.result();
    });
    view.plenumChooser()->newReturnPlenumButton->click();
    EXPECT_EQ(plenumOf<AirLoopHVACReturnPlenum>(office), "Attic");
    runQueuedCalls();
    EXPECT_EQ(view.plenumChooser()->returnPlenumChooser->currentText(), "Attic");
    // No answer is left over, which proves that the dialog was really shown.
    EXPECT_EQ(dialogs().pending(), 0);

    drawing.reset();
  }

}  // namespace
}  // namespace vantora
