/*
 * Tests the inspector views that keep a properties page on the first tab and put one plant loop
 * page per coil role behind it. A table of cases pairs a view factory and an object factory with
 * the loop tabs expected to show, and one parameterized test runs through it. The remaining tests
 * build a model by hand, lay the object out in a view, and then look at the choosers, click loop
 * rows or remove the object. Layout comes before those steps because it is what gives a view its
 * object.
 */
#include "LoopRequests.hpp"

#include <vantora_lib/objectpane/CoilLoopsPaneView.hpp>
#include <vantora_lib/hvac/LoopChooserView.hpp>

#include <model_editor/FieldsGadget.hpp>
#include <shared_gui_components/tabs/LibraryTabWidget.hpp>

#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitarySystem.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/hvac/ZoneCoils.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantora {
namespace {

  using namespace model;

  // Holds factories instead of finished objects because the table is built while gtest registers
  // its tests, before any test body has a Model to create objects in.
  struct CoilCase
  {
    // Becomes the suffix of the gtest test name, so it must be unique in the table and use only
    // letters, digits and underscores.
    std::string name;
    // Returns a new view that the caller owns.
    std::function<CoilLoopsInspectorView*()> makeView;
    std::function<ModelObject(Model&)> makeObject;
    // Per loop page in tab order: whether its tab is shown.
    std::vector<bool> loopTabsShown;
  };

  // Gives every view class the same signature, so its instantiations fit one std::function type.
  // Deleting through the returned base pointer works because QObject's destructor is virtual.
  template <typename View>
  CoilLoopsInspectorView* viewOf() {
    return new View();
  }

  // Leaves the unit as its constructor made it, so a row using this also pins down which coils a
  // new unit starts with. A new four pipe fan coil, for instance, is expected to show both loop
  // tabs, while a new packaged terminal air conditioner shows none.
  template <typename Unit>
  ModelObject plain(Model& model) {
    return Unit(model);
  }

  // gtest finds this by argument-dependent lookup and prints the case name in failure messages
  // instead of a dump of the struct's bytes.
  std::ostream& operator<<(std::ostream& out, const CoilCase& coilCase) {
    return out << coilCase.name;
  }

  // The expectation vector has one entry per loop page the view owns, not per tab shown: a hidden
  // page keeps its position. Views with three pages list heating, cooling and supplemental heating
  // in that order. The last row hands a fan coil view a unit heater and expects both of its loop
  // tabs to stay hidden.
  std::vector<CoilCase> coilCases() {
    return {
      {"vavReheatWithWaterCoil", viewOf<AirTerminalSingleDuctVAVReheatInspectorView>,
       plain<AirTerminalSingleDuctVAVReheat>, {true}},
      {"vavReheatWithElectricCoil", viewOf<AirTerminalSingleDuctVAVReheatInspectorView>,
       [](Model& model) -> ModelObject {
         AirTerminalSingleDuctVAVReheat terminal(model);
         // EXPECT and not ASSERT, here and in the other factories, since a fatal assertion returns
         // without a value and does not compile in a lambda that returns a ModelObject.
         EXPECT_TRUE(terminal.setReheatCoil(CoilHeatingElectric(model)));
         return terminal;
       },
       {false}},
      {"constantVolumeReheat", viewOf<AirTerminalSingleDuctConstantVolumeReheatInspectorView>,
       plain<AirTerminalSingleDuctConstantVolumeReheat>, {true}},
      {"parallelPIUReheat", viewOf<AirTerminalSingleDuctParallelPIUReheatInspectorView>,
       plain<AirTerminalSingleDuctParallelPIUReheat>, {true}},
      {"seriesPIUReheatWithGasCoil", viewOf<AirTerminalSingleDuctSeriesPIUReheatInspectorView>,
       [](Model& model) -> ModelObject {
         AirTerminalSingleDuctSeriesPIUReheat terminal(model);
         EXPECT_TRUE(terminal.setReheatCoil(CoilHeatingGas(model)));
         return terminal;
       },
       {false}},
      {"vavHeatAndCoolReheat", viewOf<AirTerminalSingleDuctVAVHeatAndCoolReheatInspectorView>,
       plain<AirTerminalSingleDuctVAVHeatAndCoolReheat>, {true}},
      {"cooledBeamAlways", viewOf<AirTerminalSingleDuctConstantVolumeCooledBeamInspectorView>,
       plain<AirTerminalSingleDuctConstantVolumeCooledBeam>, {true}},
      {"fourPipeBeamWithoutCoils", viewOf<AirTerminalSingleDuctConstantVolumeFourPipeBeamInspectorView>,
       plain<AirTerminalSingleDuctConstantVolumeFourPipeBeam>, {false, false}},
      {"fourPipeBeamHeatingOnly", viewOf<AirTerminalSingleDuctConstantVolumeFourPipeBeamInspectorView>,
       [](Model& model) -> ModelObject {
         AirTerminalSingleDuctConstantVolumeFourPipeBeam beam(model);
         // A new beam has no coils, as the row before shows, so setting only the heating coil must
         // turn {false, false} into {true, false}.
         EXPECT_TRUE(beam.setHeatingCoil(CoilHeatingFourPipeBeam(model)));
         return beam;
       },
       {true, false}},
      {"fourPipeInductionHeatingOnly", viewOf<AirTerminalSingleDuctConstantVolumeFourPipeInductionInspectorView>,
       plain<AirTerminalSingleDuctConstantVolumeFourPipeInduction>, {true, false}},
      {"fourPipeInductionElectricHeatingWaterCooling",
       viewOf<AirTerminalSingleDuctConstantVolumeFourPipeInductionInspectorView>,
       [](Model& model) -> ModelObject {
         AirTerminalSingleDuctConstantVolumeFourPipeInduction unit(model);
         // Reverses the default of the previous row: the electric coil hides the heating page and
         // the water coil shows the cooling page, giving {false, true}. This catches a view that
         // fills tabs from the left instead of by role.
         EXPECT_TRUE(unit.setHeatingCoil(CoilHeatingElectric(model)));
         EXPECT_TRUE(unit.setCoolingCoil(CoilCoolingWater(model)));
         return unit;
       },
       {false, true}},
      {"baseboardConvectiveWater", viewOf<ZoneHVACBaseboardConvectiveWaterInspectorView>,
       plain<ZoneHVACBaseboardConvectiveWater>, {true}},
      {"baseboardRadiantConvectiveWater", viewOf<ZoneHVACBaseboardRadiantConvectiveWaterInspectorView>,
       plain<ZoneHVACBaseboardRadiantConvectiveWater>, {true}},
      {"coolingPanel", viewOf<ZoneHVACCoolingPanelRadiantConvectiveWaterInspectorView>,
       plain<ZoneHVACCoolingPanelRadiantConvectiveWater>, {true}},
      {"fourPipeFanCoil", viewOf<ZoneHVACFourPipeFanCoilInspectorView>, plain<ZoneHVACFourPipeFanCoil>,
       {true, true}},
      {"lowTempRadiantConstFlowAlways", viewOf<ZoneHVACLowTempRadiantConstFlowInspectorView>,
       plain<ZoneHVACLowTempRadiantConstFlow>, {true, true}},
      {"lowTempRadiantVarFlowWithoutCoils", viewOf<ZoneHVACLowTempRadiantVarFlowInspectorView>,
       plain<ZoneHVACLowTempRadiantVarFlow>, {false, false}},
      {"lowTempRadiantVarFlowHeatingOnly", viewOf<ZoneHVACLowTempRadiantVarFlowInspectorView>,
       [](Model& model) -> ModelObject {
         ZoneHVACLowTempRadiantVarFlow unit(model);
         EXPECT_TRUE(unit.setHeatingCoil(CoilHeatingLowTempRadiantVarFlow(model)));
         return unit;
       },
       {true, false}},
      {"ptacElectricHeating", viewOf<ZoneHVACPackagedTerminalAirConditionerInspectorView>,
       plain<ZoneHVACPackagedTerminalAirConditioner>, {false}},
      {"ptacWaterHeating", viewOf<ZoneHVACPackagedTerminalAirConditionerInspectorView>,
       [](Model& model) -> ModelObject {
         ZoneHVACPackagedTerminalAirConditioner unit(model);
         EXPECT_TRUE(unit.setHeatingCoil(CoilHeatingWater(model)));
         return unit;
       },
       {true}},
      {"pthpElectricSupplemental", viewOf<ZoneHVACPackagedTerminalHeatPumpInspectorView>,
       plain<ZoneHVACPackagedTerminalHeatPump>, {false}},
      {"pthpWaterSupplemental", viewOf<ZoneHVACPackagedTerminalHeatPumpInspectorView>,
       [](Model& model) -> ModelObject {
         ZoneHVACPackagedTerminalHeatPump unit(model);
         // This view has a single loop page, and it follows the supplemental coil, so that is the
         // coil to swap for a water one.
         EXPECT_TRUE(unit.setSupplementalHeatingCoil(CoilHeatingWater(model)));
         return unit;
       },
       {true}},
      {"unitHeaterElectric", viewOf<ZoneHVACUnitHeaterInspectorView>, plain<ZoneHVACUnitHeater>, {false}},
      {"unitHeaterWater", viewOf<ZoneHVACUnitHeaterInspectorView>,
       [](Model& model) -> ModelObject {
         ZoneHVACUnitHeater unit(model);
         EXPECT_TRUE(unit.setHeatingCoil(CoilHeatingWater(model)));
         return unit;
       },
       {true}},
      {"unitVentilatorCoolingOnly", viewOf<ZoneHVACUnitVentilatorInspectorView>,
       [](Model& model) -> ModelObject {
         ZoneHVACUnitVentilator unit(model);
         EXPECT_TRUE(unit.setCoolingCoil(CoilCoolingWater(model)));
         return unit;
       },
       {false, true}},
      {"waterToAirHeatPump", viewOf<ZoneHVACWaterToAirHeatPumpInspectorView>, plain<ZoneHVACWaterToAirHeatPump>,
       {true, true, false}},
      {"unitarySystemWithoutCoils", viewOf<AirLoopHVACUnitarySystemInspectorView>, plain<AirLoopHVACUnitarySystem>,
       {false, false, false}},
      {"unitarySystemWaterCoolingOnly", viewOf<AirLoopHVACUnitarySystemInspectorView>,
       [](Model& model) -> ModelObject {
         AirLoopHVACUnitarySystem unit(model);
         // Only the middle page may show: the cooling coil uses water, the heating coil is
         // electric and the supplemental coil is never set.
         EXPECT_TRUE(unit.setCoolingCoil(CoilCoolingWater(model)));
         EXPECT_TRUE(unit.setHeatingCoil(CoilHeatingElectric(model)));
         return unit;
       },
       {false, true, false}},
      {"unitarySystemThreeWaterCoils", viewOf<AirLoopHVACUnitarySystemInspectorView>,
       [](Model& model) -> ModelObject {
         AirLoopHVACUnitarySystem unit(model);
         // Heating and supplemental heating each get their own CoilHeatingWater, so all three
         // pages have a separate coil.
         EXPECT_TRUE(unit.setHeatingCoil(CoilHeatingWater(model)));
         EXPECT_TRUE(unit.setCoolingCoil(CoilCoolingWater(model)));
         EXPECT_TRUE(unit.setSupplementalHeatingCoil(CoilHeatingWater(model)));
         return unit;
       },
       {true, true, true}},
      {"objectOfAnotherClass", viewOf<ZoneHVACFourPipeFanCoilInspectorView>, plain<ZoneHVACUnitHeater>,
       {false, false}},
    };
  }

  class CoilLoopTabsTest : public ::testing::TestWithParam<CoilCase>
  {};

  TEST_P(CoilLoopTabsTest, showsALoopTabForEveryCoilThatPassesAndOpensOnProperties) {
    // Declared before the view so that it is destroyed after it; the view never outlives the model
    // of the object it displays.
    Model model;
    const CoilCase& coilCase = GetParam();
    ModelObject object = coilCase.makeObject(model);
    std::unique_ptr<CoilLoopsInspectorView> view(coilCase.makeView());
    view->layoutModelObject(object, false, false);

    const auto& buttons = view->libraryTabWidget()->tabButtons();
    // Fatal because the loop below indexes the buttons. Tab 0 holds the properties, so a case with
    // three loop pages needs four buttons, and loop page i sits at button i + 1.
    ASSERT_EQ(buttons.size(), coilCase.loopTabsShown.size() + 1);
    EXPECT_FALSE(buttons[0]->isHidden());
    EXPECT_EQ(view->libraryTabWidget()->currentIndex(), 0);
    for (std::size_t i = 0; i < coilCase.loopTabsShown.size(); ++i) {
      // Asks isHidden() because the view itself is never shown here: isVisible() would be false
      // for every tab, whatever the view decided.
      EXPECT_EQ(!buttons[i + 1]->isHidden(), coilCase.loopTabsShown[i]) << "loop tab " << i;
    }
  }

  INSTANTIATE_TEST_SUITE_P(CoilViews, CoilLoopTabsTest, ::testing::ValuesIn(coilCases()),
                           [](const auto& info) { return info.param.name; });

  TEST(CoilLoopsInspectorViewTest, loopPagesFollowTheTableOrderAndTheChooserNamesTheCoilType) {
    Model model;
    AirLoopHVACUnitarySystem unit(model);
    CoilHeatingWater heating(model);
    CoilCoolingWater cooling(model);
    ASSERT_TRUE(unit.setHeatingCoil(heating));
    ASSERT_TRUE(unit.setCoolingCoil(cooling));
    AirLoopHVACUnitarySystemInspectorView view;
    ModelObject object = unit;
    view.layoutModelObject(object, false, false);

    // Only is the role of views with a single loop page, so a view with separate heating and
    // cooling pages has no chooser for it.
    EXPECT_EQ(view.loopChooserView(CoilPageRole::Only), nullptr);
    ASSERT_NE(view.loopChooserView(CoilPageRole::Heating), nullptr);
    ASSERT_TRUE(view.loopChooserView(CoilPageRole::Heating)->component());
    EXPECT_EQ(view.loopChooserView(CoilPageRole::Heating)->component()->handle(), heating.handle());
    EXPECT_EQ(view.loopChooserView(CoilPageRole::Cooling)->component()->handle(), cooling.handle());
    // The page exists even though no supplemental coil was set; its chooser is there but has no
    // component.
    EXPECT_FALSE(view.loopChooserView(CoilPageRole::SupplementalHeating)->component());

    ZoneHVACBaseboardConvectiveWaterInspectorView baseboardView;
    ZoneHVACBaseboardConvectiveWater baseboard(model);
    ModelObject baseboardObject = baseboard;
    baseboardView.layoutModelObject(baseboardObject, false, false);
    // Searches all descendants by Qt object name. The size check must come first, since front() on
    // an empty list is undefined.
    const auto headers = baseboardView.loopChooserView(CoilPageRole::Only)->findChildren<QLabel*>("IGHeader");
    ASSERT_EQ(headers.size(), 1);
    // The header names the type of the coil inside the baseboard, not that of the baseboard.
    EXPECT_EQ(headers.front()->text().toStdString(), "VT:Coil:Heating:Water:Baseboard");
  }

  TEST(CoilLoopsInspectorViewTest, readOnlyLocksTheFieldsButLeavesTheLoopRowsClickable) {
    Model model;
    PlantLoop hotWater(model);
    AirTerminalSingleDuctVAVReheat terminal(model);
    AirTerminalSingleDuctVAVReheatInspectorView view;
    ModelObject object = terminal;
    // The first flag makes the view read-only; the other tests pass false.
    view.layoutModelObject(object, true, false);
    view.show();
    test::LoopRequests requests;
    // Must precede the click, as signals emitted earlier are not recorded. Watching the view and
    // not the chooser also checks that the request is passed on.
    requests.watch(&view);

    LoopChooserView* chooser = view.loopChooserView(CoilPageRole::Only);
    // One row, because the model contains exactly one plant loop.
    ASSERT_EQ(chooser->items().size(), 1u);
    QCheckBox* box = chooser->items().front()->checkBox();
    EXPECT_TRUE(box->isEnabled());
    test::clickBox(box);
    // A request pairs the loop's handle with the handle of the reheat coil, not of the terminal.
    // Comparing whole vectors also fails on a duplicate request.
    EXPECT_EQ(requests.added, (std::vector<test::LoopRequests::Request>{{hotWater.handle(), terminal.reheatCoil().handle()}}));
  }

  TEST(CoilLoopsInspectorViewTest, everyLoopPageRelaysItsRequestsWithItsCoil) {
    Model model;
    PlantLoop hotWater(model);
    ZoneHVACFourPipeFanCoil fanCoil(model);
    ZoneHVACFourPipeFanCoilInspectorView view;
    ModelObject object = fanCoil;
    view.layoutModelObject(object, false, false);
    view.show();
    test::LoopRequests requests;
    requests.watch(&view);

    for (CoilPageRole role : {CoilPageRole::Heating, CoilPageRole::Cooling}) {
      test::clickBox(view.loopChooserView(role)->items().front()->checkBox());
    }
    // Both clicks pick the same loop, so only the coil handle tells the requests apart; their
    // order follows the order of the clicks.
    EXPECT_EQ(requests.added, (std::vector<test::LoopRequests::Request>{
                                {hotWater.handle(), fanCoil.heatingCoil().handle()},
                                {hotWater.handle(), fanCoil.coolingCoil().handle()}}));
  }

  TEST(CoilLoopsInspectorViewTest, removingTheShownUnitReportsIt) {
    Model model;
    ZoneHVACUnitHeater heater(model);
    ZoneHVACUnitHeaterInspectorView view;
    ModelObject object = heater;
    view.layoutModelObject(object, false, false);
    // Created after layout, so that only signals caused by the removal are counted.
    QSignalSpy removed(&view, &BaseInspectorView::workspaceObjectRemoved);
    // Removes through the original variable while the view was given a copy; both refer to the
    // same object in the model.
    heater.remove();
    EXPECT_EQ(removed.size(), 1);
  }

}  // namespace
}  // namespace vantora
