// The thermal zone's plenum page: the loop's plenums in the two combo boxes,
// the requests a choice sends, and the new-plenum dialog.

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"

#include <vantora_lib/shell/MainRightColumnController.hpp>
#include <vantora_lib/hvac/LoopScene.hpp>
#include <vantora_lib/hvac/SystemItem.hpp>
#include <vantora_lib/objectpane/ThermalZonePaneView.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACReturnPlenum.hpp>
#include <roriruveru/model/hvac/AirLoopHVACSupplyPlenum.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>

#include <QComboBox>
#include <QImage>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantora {
namespace {

  using namespace model;

  // Marks the current entry with " *"; a box with no current entry has index -1, so nothing is
  // marked.
  std::vector<std::string> entries(const QComboBox& box) {
    std::vector<std::string> texts;
    for (int i = 0; i < box.count(); ++i) {
      texts.push_back(box.itemText(i).toStdString() + (i == box.currentIndex() ? " *" : ""));
    }
    return texts;
  }

  // Gives each test a document whose model holds the zone "Office" on one air loop, and a view
  // whose two signals are written to requests as text. A test adds its plenums first, then calls
  // drawLoop() and inspect(), because the boxes are filled from what exists at that moment.
  class ThermalZoneInspectorViewTest : public test::DocumentFixture
  {
   protected:
    void SetUp() override {
      DocumentFixture::SetUp();
      document = openDocument(Model(), toQString(toPath(test::suiteDir().path()) / "plenums.vtm"));
      // The zone and the loop have to be created in the document's model, so this comes before
      // both; they are optional because that model is not there until now.
      model = document->model();
      zone.emplace(model);
      zone->setName("Office");
      airLoop.emplace(model);
      ASSERT_TRUE(airLoop->multiAddBranchForZone(*zone));
      view.emplace();
      QObject::connect(&*view, &ThermalZoneInspectorView::moveBranchForZoneSupplySelected,
                       [this](ThermalZone& moved, Handle handle) {
                         // Gives "supply Office (none)" for a null handle, so a request for no
                         // plenum is told apart from no request at all.
                         requests.push_back("supply " + moved.nameString() + " " + nameOf(handle));
                       });
      QObject::connect(&*view, &ThermalZoneInspectorView::moveBranchForZoneReturnSelected,
                       [this](ThermalZone& moved, Handle handle) {
                         requests.push_back("return " + moved.nameString() + " " + nameOf(handle));
                       });
    }

    void TearDown() override {
      // Taken down in reverse order of use: the view and the drawing go before the loop and zone
      // they show, and the document goes last, before the base fixture cleans up.
      view.reset();
      drawing.reset();
      airLoop.reset();
      zone.reset();
      document.reset();
      DocumentFixture::TearDown();
    }

    // The loop as drawn on the HVAC tab: its drawing registers itself.
    void drawLoop() {
      drawing = std::make_unique<LoopScene>(*airLoop);
      // A failure here returns from drawLoop() alone; the calling test carries on.
      ASSERT_NE(document->mainRightColumnController()->findSystemItem(airLoop->handle()), nullptr);
    }

    // The colour inside the icon's outline.
    static QColor fillOf(const QIcon& icon) { return icon.pixmap(100, 100).toImage().pixelColor(50, 50); }

    void inspect() {
      ModelObject object = *zone;
      view->layoutModelObject(object, false, false);
    }

    // Tells a null handle, "(none)", from one that matches nothing in the model, "(gone)".
    std::string nameOf(const Handle& handle) const {
      if (handle.isNull()) {
        return "(none)";
      }
      const auto object = model.getModelObject<ModelObject>(handle);
      return object ? object->nameString() : "(gone)";
    }

    // Makes a plain named zone. It becomes a plenum when a test passes it to setSupplyPlenum() or
    // setReturnPlenum(), so it also serves for zones that stay free.
    ThermalZone plenumZone(const std::string& name) {
      ThermalZone plenum(model);
      plenum.setName(name);
      return plenum;
    }

    // Looks the box up through the view on each call, so no test holds on to one across a new
    // layout.
    QComboBox& supply() { return *view->plenumChooser()->supplyPlenumChooser; }
    QComboBox& returns() { return *view->plenumChooser()->returnPlenumChooser; }

    std::shared_ptr<VTDocument> document;
    Model model;
    boost::optional<ThermalZone> zone;
    boost::optional<AirLoopHVAC> airLoop;
    boost::optional<ThermalZoneInspectorView> view;
    std::unique_ptr<LoopScene> drawing;
    std::vector<std::string> requests;
  };

  TEST_F(ThermalZoneInspectorViewTest, aLoopWithoutPlenumsOffersTheDuctsAloneQuietly) {
    drawLoop();
    inspect();
    EXPECT_EQ(entries(supply()), std::vector<std::string>{"Ducted Supply - No Plenum *"});
    EXPECT_EQ(entries(returns()), std::vector<std::string>{"Ducted Return - No Plenum *"});
    EXPECT_TRUE(supply().itemData(0).toString().isEmpty());
    // A combo box changes its current index when it gets its first entry, so filling it must not
    // count as a choice.
    EXPECT_TRUE(requests.empty());
  }

  TEST_F(ThermalZoneInspectorViewTest, listsTheLoopsPlenumsByZoneNameWithTheZonesOwnCurrent) {
    ThermalZone other(model);
    ASSERT_TRUE(airLoop->multiAddBranchForZone(other));
    // "Z Plenum" is set before "B Plenum", so the order expected below comes from the names and
    // not from creation.
    ASSERT_TRUE(other.setSupplyPlenum(plenumZone("Z Plenum")));
    ASSERT_TRUE(zone->setSupplyPlenum(plenumZone("B Plenum")));
    ASSERT_TRUE(zone->setReturnPlenum(plenumZone("R Plenum")));
    drawLoop();
    inspect();

    // The ducted entry stays last and is not sorted in: by name it would stand between "B Plenum"
    // and "Z Plenum".
    EXPECT_EQ(entries(supply()), (std::vector<std::string>{"B Plenum *", "Z Plenum", "Ducted Supply - No Plenum"}));
    EXPECT_EQ(entries(returns()), (std::vector<std::string>{"R Plenum *", "Ducted Return - No Plenum"}));
    const auto supplyPlenums = model.getConcreteModelObjects<AirLoopHVACSupplyPlenum>();
    for (const auto& plenum : supplyPlenums) {
      // findData() gives -1 when no entry carries the plenum's handle.
      EXPECT_GE(supply().findData(toQString(plenum.handle())), 0);
    }
    EXPECT_FALSE(supply().itemIcon(0).isNull());
    EXPECT_TRUE(requests.empty());
  }

  // Each plenum has the colour it has in the drawing, also when its zone has
  // no rendering colour and the drawing numbers it instead.
  TEST_F(ThermalZoneInspectorViewTest, plenumIconsTakeTheDrawingsColours) {
    ThermalZone other(model);
    ASSERT_TRUE(airLoop->multiAddBranchForZone(other));
    ThermalZone first = plenumZone("A Plenum");
    ThermalZone second = plenumZone("B Plenum");
    // Without rendering colours on either zone, the colours must come from the drawing's own
    // numbering.
    first.resetRenderingColor();
    second.resetRenderingColor();
    ASSERT_TRUE(zone->setSupplyPlenum(first));
    ASSERT_TRUE(other.setSupplyPlenum(second));
    drawLoop();
    inspect();

    const SystemItem& systemItem = *document->mainRightColumnController()->findSystemItem(airLoop->handle());
    // Two plenums and the ducted entry; the loop below leaves out the last, which has no plenum to
    // look up.
    ASSERT_EQ(supply().count(), 3);
    for (int i = 0; i < 2; ++i) {
      const UUID handle = toUUID(supply().itemData(i).toString());
      EXPECT_EQ(fillOf(supply().itemIcon(i)), systemItem.plenumColor(handle)) << supply().itemText(i).toStdString();
    }
    // Guards against both icons matching the drawing merely because all plenums share one colour.
    EXPECT_NE(fillOf(supply().itemIcon(0)), fillOf(supply().itemIcon(1)));
  }

  TEST_F(ThermalZoneInspectorViewTest, aChoiceAsksForThatPlenumOrForNone) {
    ASSERT_TRUE(zone->setSupplyPlenum(plenumZone("B Plenum")));
    drawLoop();
    inspect();
    // Index 1 is the ducted entry, hence the request with "(none)".
    supply().setCurrentIndex(1);
    // The return box has just this entry and it is already current, so nothing changes and no
    // request follows.
    returns().setCurrentIndex(0);
    EXPECT_EQ(requests, (std::vector<std::string>{"supply Office (none)"}));
    supply().setCurrentIndex(0);
    // The model holds a single supply plenum, so front() is the one chosen. The request carries
    // the plenum's handle, not that of its zone.
    const auto plenum = model.getConcreteModelObjects<AirLoopHVACSupplyPlenum>().front();
    EXPECT_EQ(requests.back(), "supply Office " + plenum.nameString());
  }

  TEST_F(ThermalZoneInspectorViewTest, aLoopThatIsNotDrawnLeavesTheChoicesEmpty) {
    // drawLoop() is left out on purpose: without a drawing even the ducted entries are missing.
    inspect();
    EXPECT_EQ(supply().count(), 0);
    EXPECT_EQ(returns().count(), 0);
  }

  // Sets up one zone for each ground of exclusion: "Office" is on a loop, "Plenum Zone" is a
  // plenum already, "Equipped Zone" has a heater and "Ideal Zone" uses ideal air loads. The two
  // free zones are created out of name order to check the sorting.
  TEST_F(ThermalZoneInspectorViewTest, theNewPlenumDialogListsOnlyZonesThatCanBecomeOne) {
    ThermalZone freeZone = plenumZone("Free Zone");
    ThermalZone plenum = plenumZone("Plenum Zone");
    ASSERT_TRUE(zone->setReturnPlenum(plenum));
    ThermalZone equipped = plenumZone("Equipped Zone");
    ZoneHVACUnitHeater heater(model);
    ASSERT_TRUE(heater.addToThermalZone(equipped));
    ThermalZone ideal = plenumZone("Ideal Zone");
    ASSERT_TRUE(ideal.setUseIdealAirLoads(true));
    ThermalZone another = plenumZone("Another Free Zone");

    NewPlenumDialog dialog;
    EXPECT_EQ(entries(*dialog.zoneChooser), (std::vector<std::string>{"Another Free Zone *", "Free Zone"}));
    EXPECT_EQ(dialog.zoneChooser->currentData().toString(), toQString(another.handle()));
  }

  TEST_F(ThermalZoneInspectorViewTest, anAcceptedNewPlenumAsksForThatZoneAndNothingElseAsksAnything) {
    drawLoop();
    inspect();
    // "Office" is the sole zone so far and sits on the loop, so the dialog is accepted with
    // nothing to choose.
    dialogs().answerDialog("", [](QDialog&) { return QDialog::Accepted; });
    view->plenumChooser()->newSupplyPlenumButton->click();
    EXPECT_TRUE(requests.empty()) << "an empty list asks nothing";

    // Added after the first dialog, so from here on there is a zone to pick and a missing request
    // is due to the cancel.
    ThermalZone freeZone = plenumZone("Free Zone");
    dialogs().answerDialog("", [](QDialog&) { return QDialog::Rejected; });
    view->plenumChooser()->newReturnPlenumButton->click();
    EXPECT_TRUE(requests.empty()) << "a cancel asks nothing";

    dialogs().answerDialog("", [](QDialog& dialog) {
      // Presses the real Apply button and returns the dialog's own result, so the test also
      // depends on Apply accepting the dialog.
      auto* apply = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply);
      apply->click();
      return dialog.result();
    });
    view->plenumChooser()->newReturnPlenumButton->click();
    // Here the signal carries the handle of a zone that is to become a plenum, while a choice in
    // the boxes carries that of an existing plenum.
    EXPECT_EQ(requests, std::vector<std::string>{"return Office Free Zone"});
    EXPECT_EQ(dialogs().pending(), 0);
  }

  TEST_F(ThermalZoneInspectorViewTest, somethingOtherThanAZoneIsReportedAndShowsNoChoices) {
    // Has to exist before the layout call, so that the assertion raised there is recorded.
    test::AssertionLog assertions;
    ZoneHVACUnitHeater heater(model);
    ModelObject object = heater;
    view->layoutModelObject(object, false, false);
    EXPECT_EQ(assertions.expressions(), std::vector<std::string>{"t_zone"});
    EXPECT_EQ(supply().count(), 0);
  }

}  // namespace
}  // namespace vantora
