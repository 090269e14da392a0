// Pictures of the inspector's chooser pages, for a reviewer's look:
// <build>/screenshots/inspector_*.png.

#include "src/vantora_lib/DocumentFixture.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/shell/MainRightColumnController.hpp>
#include <vantora_lib/hvac/LoopScene.hpp>
#include <vantora_lib/objectpane/CoilLoopsPaneView.hpp>
#include <vantora_lib/objectpane/SplitterMixerPaneView.hpp>
#include <vantora_lib/objectpane/ThermalZonePaneView.hpp>

#include <shared_gui_components/tabs/LibraryTabWidget.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <gtest/gtest.h>

#include <memory>

namespace vantora {
namespace {

  using namespace model;

  class InspectorPagesPictureTest : public test::DocumentFixture
  {
   protected:
    void SetUp() override {
      DocumentFixture::SetUp();
      document = openDocument(Model(), toQString(toPath(test::suiteDir().path()) / "pictures.vtm"));
      model = document->model();
    }

    void TearDown() override {
      document.reset();
      DocumentFixture::TearDown();
    }

    static void picture(BaseInspectorView& view, int page, const QString& name) {
      view.resize(360, 420);
      view.libraryTabWidget()->setCurrentIndex(page);
      view.show();
      test::runQueuedCalls();
      test::saveScreenshot(view, name);
    }

    std::shared_ptr<VTDocument> document;
    Model model;
  };

  TEST_F(InspectorPagesPictureTest, terminalLoopPageZonePlenumPageAndSplitterZonePage) {
    PlantLoop hotWater(model);
    hotWater.setName("Hot Water Loop");
    PlantLoop heatRecovery(model);
    heatRecovery.setName("Heat Recovery Loop");
    AirTerminalSingleDuctVAVReheat terminal(model);
    ASSERT_TRUE(hotWater.addDemandBranchForComponent(terminal.reheatCoil()));
    AirTerminalSingleDuctVAVReheatInspectorView terminalView;
    ModelObject terminalObject = terminal;
    terminalView.layoutModelObject(terminalObject, false, false);
    picture(terminalView, 1, "inspector_terminal_loop_page");

    AirLoopHVAC airLoop(model);
    ThermalZone office(model);
    office.setName("Office");
    ThermalZone lobby(model);
    lobby.setName("Lobby");
    ThermalZone ceiling(model);
    ceiling.setName("Ceiling Plenum");
    ThermalZone storage(model);
    storage.setName("Storage");
    ASSERT_TRUE(airLoop.multiAddBranchForZone(office));
    ASSERT_TRUE(airLoop.multiAddBranchForZone(lobby));
    ASSERT_TRUE(office.setReturnPlenum(ceiling));
    // The loop as drawn on the HVAC tab, which gives the plenums their colours.
    auto drawing = std::make_unique<LoopScene>(airLoop);
    {
      ThermalZoneInspectorView zoneView;
      ModelObject zoneObject = office;
      zoneView.layoutModelObject(zoneObject, false, false);
      picture(zoneView, 1, "inspector_zone_plenum_page");
    }
    drawing.reset();

    SplitterMixerInspectorView splitterView;
    ModelObject splitter = airLoop.zoneSplitter();
    splitterView.layoutModelObject(splitter, false, false);
    picture(splitterView, 0, "inspector_splitter_zone_page");
  }

}  // namespace
}  // namespace vantora
