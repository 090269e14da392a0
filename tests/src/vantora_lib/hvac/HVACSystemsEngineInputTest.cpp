// Systems built on the HVAC Systems tab as a modeller builds them, exported
// as the File menu exports them, and run through the engine-input check: a
// template from the Add HVAC System dialog given three zones, and a VAV
// system with reheat put together from the library by hand.

#include "LoopPageFixture.hpp"
#include "support/EngineInputModels.hpp"

#include <vantora_lib/document/ModelFormatTable.hpp>
#include <vantora_lib/hvac/LoopItemKinds.hpp>
#include <vantora_lib/hvac/LoopLibraryDialog.hpp>
#include <vantora_lib/objectpane/ObjectPaneController.hpp>
#include <vantora_lib/shell/MainRightColumnController.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/SizingPlant.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>

#include <QPushButton>

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::test;

namespace {

using T = IddObjectType;

// The entries of the Add HVAC System dialog, in its order.
enum class LibraryEntry
{
  PackagedRooftopUnit,
  PackagedRooftopHeatPump,
  PackagedDXRooftopVAV,
  PackagedRooftopVAVParallelFanPowered,
  PackagedRooftopVAVReheat,
  VAVParallelFanPowered,
  WarmAirFurnaceGasFired,
  WarmAirFurnaceElectric,
  EmptyAirLoop,
  DualDuctAirLoop,
  EmptyPlantLoop,
};

class TabBuiltSystems : public LoopPageFixture
{
 protected:
  TabBuiltSystems() : LoopPageFixture("systems.vtm") {}

  void SetUp() override {
    m_library = hvacLibrary();
    zones = addThermostatZones(m_model, 3);
    LoopPageFixture::SetUp();
  }

  // Adds a system through the toolbar's Add button and the dialog; the page shows it.
  model::Loop add(LibraryEntry entry) {
    dialogs().answerDialog(QStringLiteral("Add HVAC System"), [entry](QDialog& dialog) {
      dialog.findChildren<LoopItemView*>().at(static_cast<int>(entry))->findChild<QPushButton*>()->click();
      return dialog.result();
    });
    QTest::mouseClick(page()->hvacToolbarView->addButton, Qt::LeftButton);
    runQueuedCalls();
    EXPECT_EQ(dialogs().pending(), 0);
    const auto loop = m_tab->currentLoop();
    EXPECT_TRUE(loop);
    return *loop;
  }

  // The library's object of that name, or its only free object of the type.
  model::ModelObject libraryObject(T::domain type, const std::string& name = std::string()) {
    for (const auto& object : m_library.getObjectsByType(T(type))) {
      const auto candidate = object.cast<model::ModelObject>();
      if (!candidate.parent() && (name.empty() || candidate.nameString() == name)) {
        return candidate;
      }
    }
    ADD_FAILURE() << "no " << name << " " << T(type).valueName() << " in the library";
    return model::ModelObject(m_library.getObjectsByType(T(type)).front().cast<model::ModelObject>());
  }

  // Drops the object on the node of the loop shown.
  void dropOnNode(const model::Node& node, const model::ModelObject& object) { drop(itemFor<NodeItem>(node), object); }
  void dropOnSplitter(const model::Splitter& splitter, const model::ModelObject& object) {
    drop(dropZoneOf(splitter), object);
  }

  // Written as the File menu's export writes it, then checked.
  struct Exported
  {
    EngineInputReport report;
    std::vector<std::string> warnings;
  };
  Exported exported() {
    const path file = toPath(suiteDir().path()) / "systems.idf";
    const auto translation = modelFormatRow(ModelFormat::IDF).exportModel(m_model, file);
    EXPECT_TRUE(translation.written);
    EXPECT_TRUE(translation.errors.empty());
    return {checkEngineInputFile(file), translation.warnings};
  }

  std::vector<model::ThermalZone> zones;
};

struct TemplateCase
{
  const char* name;
  LibraryEntry entry;
  // A single-zone system given three zones is told which one its manager follows.
  bool singleZone;
  friend std::ostream& operator<<(std::ostream& os, const TemplateCase& c) { return os << c.name; }
};

class TemplateFromTheDialog
  : public TabBuiltSystems
  , public ::testing::WithParamInterface<TemplateCase>
{};

}  // namespace

TEST_P(TemplateFromTheDialog, givenThreeZonesPassesTheCheck) {
  const auto air = add(GetParam().entry).cast<model::AirLoopHVAC>();
  for (const auto& zone : zones) {
    dropOnSplitter(air.zoneSplitter(), zone);
  }
  ASSERT_EQ(air.thermalZones().size(), 3u);

  const auto [report, warnings] = exported();
  EXPECT_TRUE(report.passes()) << report;
  if (GetParam().singleZone) {
    ASSERT_EQ(warnings.size(), 1u) << joined(warnings);
    EXPECT_NE(warnings.front().find("names no control zone: it controls 'Zone 1'"), std::string::npos);
  } else {
    EXPECT_EQ(joined(warnings), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
  EveryTemplate, TemplateFromTheDialog,
  ::testing::Values(TemplateCase{"PackagedRooftopUnit", LibraryEntry::PackagedRooftopUnit, true},
                    TemplateCase{"PackagedRooftopHeatPump", LibraryEntry::PackagedRooftopHeatPump, false},
                    TemplateCase{"PackagedDXRooftopVAV", LibraryEntry::PackagedDXRooftopVAV, false},
                    TemplateCase{"PackagedRooftopVAVParallelFanPowered", LibraryEntry::PackagedRooftopVAVParallelFanPowered,
                                 false},
                    TemplateCase{"PackagedRooftopVAVReheat", LibraryEntry::PackagedRooftopVAVReheat, false},
                    TemplateCase{"VAVParallelFanPowered", LibraryEntry::VAVParallelFanPowered, false},
                    TemplateCase{"WarmAirFurnaceGasFired", LibraryEntry::WarmAirFurnaceGasFired, true},
                    TemplateCase{"WarmAirFurnaceElectric", LibraryEntry::WarmAirFurnaceElectric, true}),
  [](const auto& info) { return std::string(info.param.name); });

// A VAV system with reheat, every piece dragged from the library or the
// model onto the drawing: the outdoor-air system, a chilled-water and a
// hot-water coil and a variable-volume fan on the air loop, the supply air
// manager, a VAV reheat terminal for the first zone that the next zones copy;
// a boiler, a chiller and a tower with their pumps and managers on three
// plant loops, each sized for what it serves in the loop's inspector.
TEST_F(TabBuiltSystems, aHandBuiltVAVReheatSystemPassesTheCheckWithWhatTheModellerSet) {
  auto air = add(LibraryEntry::EmptyAirLoop).cast<model::AirLoopHVAC>();
  auto hotWater = add(LibraryEntry::EmptyPlantLoop).cast<model::PlantLoop>();
  auto chilledWater = add(LibraryEntry::EmptyPlantLoop).cast<model::PlantLoop>();
  auto condenserWater = add(LibraryEntry::EmptyPlantLoop).cast<model::PlantLoop>();
  for (auto& [loop, type, exit, difference] :
       {std::tuple{chilledWater, "Cooling", 6.7, 6.7}, std::tuple{condenserWater, "Condenser", 29.4, 5.6}}) {
    auto sizing = loop.sizingPlant();
    ASSERT_TRUE(sizing.setLoopType(type));
    ASSERT_TRUE(sizing.setDesignLoopExitTemperature(exit));
    ASSERT_TRUE(sizing.setLoopDesignTemperatureDifference(difference));
  }

  show(air);
  for (const auto type : {T::VT_AirLoopHVAC_OutdoorAirSystem, T::VT_Coil_Cooling_Water, T::VT_Coil_Heating_Water,
                          T::VT_Fan_VariableVolume}) {
    dropOnNode(air.supplyOutletNode(), libraryObject(type));
  }
  dropOnNode(air.supplyOutletNode(),
             libraryObject(T::VT_SetpointManager_Scheduled, "Supply Air Temperature Setpoint Manager"));
  dropOnSplitter(air.zoneSplitter(), zones[0]);
  const auto branch = air.demandComponents(air.zoneSplitter(), zones[0]);
  ASSERT_EQ(branch.size(), 3u);
  dropOnNode(branch[1].cast<model::Node>(), libraryObject(T::VT_AirTerminal_SingleDuct_VAV_Reheat));
  const auto terminals = air.demandComponents(T(T::VT_AirTerminal_SingleDuct_VAV_Reheat));
  ASSERT_EQ(terminals.size(), 1u);

  // The reheat coil joins the hot water in the terminal's inspector.
  auto reheat = terminals.front().cast<model::AirTerminalSingleDuctVAVReheat>().reheatCoil();
  model::Loop hotWaterLoop = hotWater;
  boost::optional<model::HVACComponent> reheatComponent = reheat;
  m_document->mainRightColumnController()->inspectorController()->addToLoop(hotWaterLoop, reheatComponent);
  for (std::size_t i = 1; i < zones.size(); ++i) {
    dropOnSplitter(air.zoneSplitter(), zones[i]);
  }

  const auto coils = [&air](T::domain type) { return air.supplyComponents(T(type)).front(); };
  for (auto& [plant, equipment, coil, manager] :
       {std::tuple{hotWater, T::VT_Boiler_HotWater, coils(T::VT_Coil_Heating_Water), "Hot Water Temperature Setpoint Manager"},
        std::tuple{chilledWater, T::VT_Chiller_Electric_EIR, coils(T::VT_Coil_Cooling_Water),
                   "Chilled Water Temperature Setpoint Manager"}}) {
    show(plant);
    dropOnNode(plant.supplyInletNode(), libraryObject(T::VT_Pump_VariableSpeed));
    dropOnSplitter(plant.supplySplitter(), libraryObject(equipment));
    dropOnSplitter(plant.demandSplitter(), coil);
    dropOnNode(plant.supplyOutletNodes().front(), libraryObject(T::VT_SetpointManager_Scheduled, manager));
  }
  const auto chiller = chilledWater.supplyComponents(T(T::VT_Chiller_Electric_EIR)).front();
  show(condenserWater);
  dropOnNode(condenserWater.supplyInletNode(), libraryObject(T::VT_Pump_VariableSpeed));
  dropOnSplitter(condenserWater.supplySplitter(), libraryObject(T::VT_CoolingTower_SingleSpeed));
  dropOnSplitter(condenserWater.demandSplitter(), chiller);
  dropOnNode(condenserWater.supplyOutletNodes().front(),
             libraryObject(T::VT_SetpointManager_Scheduled, "Condenser Water Temperature Setpoint Manager"));
  EXPECT_EQ(messagesShown(), 0);

  ASSERT_EQ(air.thermalZones().size(), 3u);
  EXPECT_EQ(hotWater.demandComponents(T(T::VT_Coil_Heating_Water)).size(), 4u) << "the main coil and three reheat coils";
  const auto [report, warnings] = exported();
  EXPECT_TRUE(report.passes()) << report;
  EXPECT_EQ(joined(warnings), "");
}
