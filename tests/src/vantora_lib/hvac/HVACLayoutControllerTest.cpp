// The topology page of the HVAC Systems tab driven as a modeller drives it:
// library items dropped on the drawing, remove buttons and links clicked.
// Each action is followed by the deferred rebuild, then the model's topology
// is read back through the SDK.

#include "LoopPageFixture.hpp"
#include "../Screenshots.hpp"
#include "support/BuildPaths.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <shared_gui_components/items/VTItemId.hpp>
#include <vantora_lib/shell/MainRightColumnController.hpp>
#include <vantora_lib/hvac/HVACLayoutController.hpp>
#include <vantora_lib/hvac/HVACSystemsController.hpp>
#include <vantora_lib/hvac/HVACSystemsView.hpp>
#include <vantora_lib/hvac/HorizontalBranchGroupItem.hpp>
#include <vantora_lib/hvac/LoopItemKinds.hpp>
#include <vantora_lib/hvac/LoopScene.hpp>
#include <vantora_lib/objectpane/ObjectPaneController.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneSplitter.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/core/ComponentData.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/hvac/Splitter.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/hvac/WaterToWaterComponent.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::test;

namespace {

using T = IddObjectType;


std::string printed(const model::Model& model) {
  std::ostringstream text;
  model.printIdf(text);
  return text.str();
}

// Objects of the type in the model, as model objects.
std::vector<model::ModelObject> objectsOf(const model::Model& model, T::domain type) {
  std::vector<model::ModelObject> result;
  for (const auto& object : model.getObjectsByType(T(type))) {
    result.push_back(object.cast<model::ModelObject>());
  }
  return result;
}

// The first object of the type that no other object holds (not a unitary
// system's coil, say).
model::ModelObject freeObjectOf(const model::Model& model, T::domain type) {
  for (const auto& object : objectsOf(model, type)) {
    if (!object.parent()) {
      return object;
    }
  }
  ADD_FAILURE() << "no free " << T(type).valueName() << " in the library";
  return objectsOf(model, type).front();
}

// Gives every addition to the model an exception, as a fault deep in the
// SDK would.
struct ThrowingObserver : Nano::Observer
{
  void onAdded(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> /*impl*/, IddObjectType /*type*/, UUID /*uuid*/) {
    throw std::runtime_error("out of cheese");
  }
};

// The model of the tests: a single-duct air loop with a fan and two zones
// behind terminals; a hot-water loop with a pump and a boiler whose water
// coil also heats the air loop; a chilled-water loop whose chiller rejects
// heat to a condenser loop, and a loop of a dual-duct system.
class HVACLayoutControllerTest : public LoopPageFixture
{
 protected:
  HVACLayoutControllerTest() : LoopPageFixture("hvac.vtm") {}

  void SetUp() override {
    m_library = hvacLibrary();
    air.setName("Air");
    auto airOutlet = air.supplyOutletNode();
    ASSERT_TRUE(fan.addToNode(airOutlet));
    for (auto* zone : {&zone1, &zone2}) {
      model::AirTerminalSingleDuctConstantVolumeNoReheat terminal(m_model);
      ASSERT_TRUE(air.multiAddBranchForZone(*zone, terminal));
    }
    zone1.setName("Zone 1");
    zone2.setName("Zone 2");
    freeZone.setName("Zone 3");

    hotWater.setName("Hot Water");
    auto plantInlet = hotWater.supplyInletNode();
    ASSERT_TRUE(pump.addToNode(plantInlet));
    ASSERT_TRUE(hotWater.addSupplyBranchForComponent(boiler));
    ASSERT_TRUE(waterCoil.addToNode(airOutlet));
    ASSERT_TRUE(hotWater.addDemandBranchForComponent(waterCoil));

    chilledWater.setName("Chilled Water");
    condenser.setName("Condenser");
    ASSERT_TRUE(chilledWater.addSupplyBranchForComponent(chiller));
    ASSERT_TRUE(condenser.addDemandBranchForComponent(chiller));

    dualDuct.setName("Dual Duct");
    auto dualInlet = dualDuct.supplyInletNode();
    ASSERT_TRUE(dualDuctFan.addToNode(dualInlet));
    model::AirTerminalDualDuctConstantVolume dualTerminal(m_model);
    ASSERT_TRUE(dualDuct.multiAddBranchForZone(dualZone, dualTerminal));

    LoopPageFixture::SetUp();
  }

  // The objects of the model not among `before`.
  std::vector<model::ModelObject> newObjects(const std::vector<model::ModelObject>& before, T::domain type) const {
    std::vector<model::ModelObject> result;
    for (const auto& object : objectsOf(m_model, type)) {
      if (std::find(before.begin(), before.end(), object) == before.end()) {
        result.push_back(object);
      }
    }
    return result;
  }

  void expectRefusal() { dialogs().clickButton(QString(), QMessageBox::Ok); }

  InspectorController* inspector() const { return m_document->mainRightColumnController()->inspectorController(); }

 public:
  model::AirLoopHVAC air{m_model};
  model::FanConstantVolume fan{m_model};
  model::ThermalZone zone1{m_model};
  model::ThermalZone zone2{m_model};
  model::ThermalZone freeZone{m_model};
  model::PlantLoop hotWater{m_model};
  model::PumpVariableSpeed pump{m_model};
  model::BoilerHotWater boiler{m_model};
  model::CoilHeatingWater waterCoil{m_model};
  model::PlantLoop chilledWater{m_model};
  model::PlantLoop condenser{m_model};
  model::ChillerElectricEIR chiller{m_model};
  model::AirLoopHVAC dualDuct{m_model, true};
  model::FanConstantVolume dualDuctFan{m_model};
  model::ThermalZone dualZone{m_model};
};

// ---------------------------------------------------------------- drops

TEST_F(HVACLayoutControllerTest, aLibraryCoilDroppedOnANodeLiesBetweenItsTwoNodes) {
  show(air);
  const model::ModelObject libraryCoil = freeObjectOf(m_library, T::VT_Coil_Heating_Gas);
  const std::string libraryBefore = printed(m_library);
  auto outlet = air.supplyOutletNode();
  m_document->markAsUnmodified();

  drop(itemFor<NodeItem>(outlet), libraryCoil);

  EXPECT_TRUE(m_document->modified());
  const auto coils = objectsOf(m_model, T::VT_Coil_Heating_Gas);
  ASSERT_EQ(coils.size(), 1U);
  const model::ModelObject coil = coils.front();
  EXPECT_NE(coil.handle(), libraryCoil.handle());
  const auto supply = air.supplyComponents();
  const auto it = std::find(supply.begin(), supply.end(), coil);
  ASSERT_NE(it, supply.end());
  ASSERT_NE(it, supply.begin());
  ASSERT_NE(it + 1, supply.end());
  EXPECT_TRUE((it - 1)->optionalCast<model::Node>());
  EXPECT_TRUE((it + 1)->optionalCast<model::Node>());
  EXPECT_EQ(printed(m_library), libraryBefore);
  EXPECT_EQ(messagesShown(), 0);
  // The drawing caught up.
  EXPECT_NE(itemFor(coil), nullptr);
}

TEST_F(HVACLayoutControllerTest, aZoneDroppedOnTheZoneSplitterGetsABranchOfItsOwn) {
  show(air);
  drop(dropZoneOf(air.zoneSplitter()), freeZone);

  EXPECT_EQ(freeZone.airLoopHVAC(), air);
  EXPECT_TRUE(air.demandComponent(freeZone.handle()));
  // The zone of the model itself, not a copy of it.
  EXPECT_EQ(objectsOf(m_model, T::VT_ThermalZone).size(), 4U);
  EXPECT_EQ(messagesShown(), 0);
}

struct PumpCase
{
  const char* what;
  bool onSupply;
  friend std::ostream& operator<<(std::ostream& os, const PumpCase& c) { return os << c.what; }
};

class PumpOnPlantSplitter
  : public HVACLayoutControllerTest
  , public ::testing::WithParamInterface<PumpCase>
{};

TEST_P(PumpOnPlantSplitter, goesOnABranchOfThatSide) {
  show(hotWater);
  const auto pumpsBefore = objectsOf(m_model, T::VT_Pump_ConstantSpeed);
  const model::Splitter splitter = GetParam().onSupply ? hotWater.supplySplitter() : hotWater.demandSplitter();
  const auto branchesBefore = splitter.outletModelObjects().size();

  drop(dropZoneOf(splitter), freeObjectOf(m_library, T::VT_Pump_ConstantSpeed));

  const auto added = newObjects(pumpsBefore, T::VT_Pump_ConstantSpeed);
  ASSERT_EQ(added.size(), 1U);
  EXPECT_EQ(hotWater.supplyComponent(added.front().handle()).has_value(), GetParam().onSupply);
  EXPECT_EQ(hotWater.demandComponent(added.front().handle()).has_value(), !GetParam().onSupply);
  EXPECT_EQ(splitter.outletModelObjects().size(), branchesBefore + 1);
  EXPECT_EQ(messagesShown(), 0);
}

INSTANTIATE_TEST_SUITE_P(Drops, PumpOnPlantSplitter,
                         ::testing::Values(PumpCase{"supply", true}, PumpCase{"demand", false}));

class RefusedDrop;

// A drop that may not be placed leaves the model, its modified mark and the
// library as they were, and says so once.
struct RefusedDropCase
{
  const char* what;
  bool onPlant;
  // The item dropped on, and the object dropped.
  std::function<QGraphicsItem*(RefusedDrop&)> target;
  std::function<model::ModelObject(RefusedDrop&)> dropped;
  friend std::ostream& operator<<(std::ostream& os, const RefusedDropCase& c) { return os << c.what; }
};

class RefusedDrop
  : public HVACLayoutControllerTest
  , public ::testing::WithParamInterface<RefusedDropCase>
{
 public:
  using HVACLayoutControllerTest::dropZoneOf;
  using HVACLayoutControllerTest::itemFor;
  model::Model& library() { return m_library; }
};

TEST_P(RefusedDrop, removesTheCloneAndSaysSoOnce) {
  const auto& row = GetParam();
  show(row.onPlant ? model::ModelObject(hotWater) : model::ModelObject(air));
  const model::ModelObject dropped = row.dropped(*this);
  QGraphicsItem* target = row.target(*this);
  const std::string modelBefore = printed(m_model);
  const std::string libraryBefore = printed(m_library);
  m_document->markAsUnmodified();

  expectRefusal();
  drop(target, dropped);

  EXPECT_EQ(messagesShown(), 1);
  EXPECT_EQ(dialogs().pending(), 0);
  EXPECT_FALSE(m_document->modified());
  EXPECT_EQ(printed(m_model), modelBefore);
  EXPECT_EQ(printed(m_library), libraryBefore);
}

INSTANTIATE_TEST_SUITE_P(
  Drops, RefusedDrop,
  ::testing::Values(
    RefusedDropCase{
      "zone on a supply node", false,
      [](RefusedDrop& t) -> QGraphicsItem* { return t.itemFor<NodeItem>(t.air.supplyOutletNode()); },
      [](RefusedDrop& t) -> model::ModelObject { return t.freeZone; }},
    RefusedDropCase{
      "pump on an air loop", false,
      [](RefusedDrop& t) -> QGraphicsItem* { return t.itemFor<NodeItem>(t.air.supplyOutletNode()); },
      [](RefusedDrop& t) { return freeObjectOf(t.library(), T::VT_Pump_VariableSpeed); }},
    RefusedDropCase{"coil on a zone splitter", false,
                    [](RefusedDrop& t) -> QGraphicsItem* { return t.dropZoneOf(t.air.zoneSplitter()); },
                    [](RefusedDrop& t) { return freeObjectOf(t.library(), T::VT_Coil_Heating_Gas); }},
    // The node behind a zone looks like the one before it, but the air returns there.
    RefusedDropCase{"terminal on a zone's return node", false,
                    [](RefusedDrop& t) -> QGraphicsItem* {
                      return t.itemFor<NodeItem>(t.air.demandComponents(t.zone1, t.air.zoneMixer()).at(1));
                    },
                    [](RefusedDrop& t) { return freeObjectOf(t.library(), T::VT_AirTerminal_SingleDuct_VAV_Reheat); }},
    RefusedDropCase{
      "water use equipment on a loop", true,
      [](RefusedDrop& t) -> QGraphicsItem* { return t.itemFor<NodeItem>(t.hotWater.supplyOutletNodes()[0]); },
      [](RefusedDrop& t) { return freeObjectOf(t.library(), T::VT_WaterUse_Equipment); }}));

TEST_F(HVACLayoutControllerTest, foreignTextUnknownIdsAndMovesAreIgnoredQuietly) {
  show(air);
  const std::string modelBefore = printed(m_model);
  auto outlet = air.supplyOutletNode();
  const model::ModelObject libraryCoil = freeObjectOf(m_library, T::VT_Coil_Heating_Gas);

  drop(itemFor<NodeItem>(outlet), QStringLiteral("a line of text from a mail"));
  drop(itemFor<NodeItem>(outlet),
       VTItemId(toQString(createUUID()), idOf(libraryCoil).sourceId(), false, QString()).toDragText());
  drop(itemFor<NodeItem>(outlet), idOf(libraryCoil).toDragText(), Qt::MoveAction);

  EXPECT_TRUE(dialogs().shown().empty());
  EXPECT_EQ(printed(m_model), modelBefore);
}

// A downloaded component that may not go there leaves nothing behind: not
// its objects, not the record of its insertion.
TEST_F(HVACLayoutControllerTest, aRefusedOnlineComponentTakesEverythingItBroughtAlong) {
  show(air);
  const VTItemId material(QStringLiteral("289efba8-0e19-450d-a0a0-a45f2b506b6a"), qmxSourceId, false, QString());
  ASSERT_TRUE(m_document->findComponent(material));
  const std::string modelBefore = printed(m_model);
  m_document->markAsUnmodified();

  expectRefusal();
  drop(itemFor<NodeItem>(air.supplyOutletNode()), material.toDragText());

  EXPECT_EQ(messagesShown(), 1);
  EXPECT_FALSE(m_document->modified());
  EXPECT_TRUE(objectsOf(m_model, T::VT_ComponentData).empty());
  EXPECT_EQ(printed(m_model), modelBefore);
}

// A fault inside the SDK during a drop ends in the slot: logged, the drop
// undone and refused, the application running on.
TEST_F(HVACLayoutControllerTest, anSDKExceptionInADropIsLoggedAndTheDropUndone) {
  show(air);
  const model::ModelObject libraryCoil = freeObjectOf(m_library, T::VT_Coil_Heating_Gas);
  const std::string modelBefore = printed(m_model);
  StringStreamLogSink log;
  log.setLogLevel(Error);
  log.setChannelRegex("vantora\\.vantora_lib\\.HVACLayoutController");
  ThrowingObserver thrower;
  m_model.getImpl()->addWorkspaceObjectPtr.connect<&ThrowingObserver::onAdded>(&thrower);
  QGraphicsItem* node = itemFor<NodeItem>(air.supplyOutletNode());

  expectRefusal();
  drop(node, libraryCoil);
  m_model.getImpl()->addWorkspaceObjectPtr.disconnect<&ThrowingObserver::onAdded>(&thrower);

  EXPECT_EQ(messagesShown(), 1);
  EXPECT_EQ(printed(m_model), modelBefore);
  ASSERT_EQ(log.logMessages().size(), 1U);
  EXPECT_NE(log.logMessages().front().logMessage().find("out of cheese"), std::string::npos);
}

// ---------------------------------------------------------------- removals

TEST_F(HVACLayoutControllerTest, aRemovedZoneLeavesItsAirLoopAndStaysInTheModel) {
  show(air);
  click(itemFor(zone1)->removeButton());

  EXPECT_FALSE(zone1.handle().isNull());
  EXPECT_FALSE(zone1.airLoopHVAC());
  EXPECT_FALSE(air.demandComponent(zone1.handle()));
  EXPECT_EQ(zone2.airLoopHVAC(), air);
}

TEST_F(HVACLayoutControllerTest, aCoilOnTwoLoopsLeavesOnlyTheLoopShown) {
  show(air);
  click(itemFor<OneThreeWaterToAirItem>(waterCoil)->removeButton());
  EXPECT_FALSE(waterCoil.handle().isNull());
  EXPECT_FALSE(waterCoil.airLoopHVAC());
  EXPECT_EQ(waterCoil.plantLoop(), hotWater);

  // On one loop only, it leaves the model.
  show(hotWater);
  click(itemFor<OneThreeWaterToAirItem>(waterCoil)->removeButton());
  EXPECT_TRUE(waterCoil.handle().isNull());
}

// A unit cannot do without its coil: the remove mark on a fan coil's or a
// baseboard's coil in a plant loop diagram takes the coil off that loop
// only, and the coil stays in its unit.
TEST_F(HVACLayoutControllerTest, aUnitsCoilLeavesThePlantLoopShownAndStaysInItsUnit) {
  model::ZoneHVACFourPipeFanCoil fanCoil(m_model);
  model::ZoneHVACBaseboardConvectiveWater baseboard(m_model);
  struct Case
  {
    const char* what;
    model::ZoneHVACComponent unit;
    model::HVACComponent part;
  };
  const std::vector<Case> cases = {{"fan coil", fanCoil, fanCoil.heatingCoil()},
                                   {"baseboard", baseboard, baseboard.heatingCoil()}};
  for (const auto& c : cases) {
    ASSERT_TRUE(hotWater.addDemandBranchForComponent(c.part));
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    show(hotWater);
    click(itemFor(c.part)->removeButton());
    EXPECT_FALSE(c.part.handle().isNull());
    EXPECT_FALSE(c.part.plantLoop());
    const auto unit = c.part.containingZoneHVACComponent();
    ASSERT_TRUE(unit);
    EXPECT_EQ(*unit, c.unit);
    EXPECT_FALSE(hotWater.demandComponent(c.part.handle()));
  }
  EXPECT_EQ(waterCoil.plantLoop(), hotWater);
  EXPECT_TRUE(dialogs().shown().empty());
}

// What the model cannot let go stays, and the page says why.
TEST_F(HVACLayoutControllerTest, aRemovalTheModelRefusesIsExplained) {
  model::ZoneHVACFourPipeFanCoil fanCoil(m_model);
  fanCoil.setName("Office Fan Coil");
  model::ModelObject unitsFan = fanCoil.supplyAirFan();
  unitsFan.setName("Office Fan");
  show(air);
  dialogs().clickButton("Remove Component", QMessageBox::Ok);
  emit loopScene()->removeModelObjectClicked(unitsFan);
  runQueuedCalls();

  EXPECT_FALSE(unitsFan.handle().isNull());
  EXPECT_EQ(fanCoil.supplyAirFan(), unitsFan);
  ASSERT_EQ(dialogs().shown().size(), 1u);
  EXPECT_EQ(dialogs().shown().front().text.toStdString(),
            "\"Office Fan\" could not be removed.\n\nIt is part of \"Office Fan Coil\", which cannot do without it; "
            "it leaves with \"Office Fan Coil\".");
}

TEST_F(HVACLayoutControllerTest, aComponentRemovedWhileInspectedLeavesTheInspectorBlank) {
  show(air);
  click(itemFor(fan), QPointF(50, 50));
  ASSERT_TRUE(inspector()->modelObject());
  EXPECT_EQ(*inspector()->modelObject(), fan);

  click(itemFor(fan)->removeButton());
  EXPECT_TRUE(fan.handle().isNull());
  EXPECT_FALSE(inspector()->modelObject());
}

TEST_F(HVACLayoutControllerTest, aComponentRemovedWithItsLoopLeavesTheInspectorBlank) {
  show(air);
  click(itemFor(fan), QPointF(50, 50));
  ASSERT_TRUE(inspector()->modelObject());

  // Another view takes the loop away.
  air.remove();
  runQueuedCalls();
  EXPECT_TRUE(fan.handle().isNull());
  EXPECT_FALSE(inspector()->modelObject());
}

// A fault inside the SDK during a removal ends in the slot with a log line,
// and the modeller is told the reason.
TEST_F(HVACLayoutControllerTest, anSDKExceptionInARemovalIsLogged) {
  show(air);
  StringStreamLogSink log;
  log.setLogLevel(Error);
  log.setChannelRegex("vantora\\.vantora_lib\\.HVACLayoutController");
  dialogs().clickButton("Remove Component", QMessageBox::Ok);
  ThrowingObserver thrower;
  m_model.getImpl()->removeWorkspaceObjectPtr.connect<&ThrowingObserver::onAdded>(&thrower);
  click(itemFor(fan)->removeButton());
  m_model.getImpl()->removeWorkspaceObjectPtr.disconnect<&ThrowingObserver::onAdded>(&thrower);

  ASSERT_EQ(log.logMessages().size(), 1U);
  EXPECT_NE(log.logMessages().front().logMessage().find("out of cheese"), std::string::npos);
  ASSERT_EQ(dialogs().shown().size(), 1u);
  EXPECT_TRUE(dialogs().shown().front().text.endsWith("\n\nout of cheese")) << dialogs().shown().front().text.toStdString();
  // The page goes on working.
  show(hotWater);
  ASSERT_TRUE(shownLoop());
  EXPECT_EQ(*shownLoop(), hotWater);
}

struct WaterToWaterCase
{
  const char* what;
  // The loops the chiller joins besides the chilled-water supply: none, the
  // condenser's demand side, and the heat-recovery loop's demand side.
  bool withCondenser;
  bool withRecovery;
  // The loop shown when its remove button is clicked: 0 chilled water, 1 condenser, 2 heat recovery.
  int shown;
  // Afterwards: still in the model, and on each of the three loops.
  bool inModel;
  bool onChilled;
  bool onCondenser;
  bool onRecovery;
  friend std::ostream& operator<<(std::ostream& os, const WaterToWaterCase& c) { return os << c.what; }
};

class WaterToWaterRemoval
  : public HVACLayoutControllerTest
  , public ::testing::WithParamInterface<WaterToWaterCase>
{};

TEST_P(WaterToWaterRemoval, leavesTheShownLoopOnly) {
  const auto& row = GetParam();
  model::PlantLoop recovery(m_model);
  recovery.setName("Heat Recovery");
  if (!row.withCondenser) {
    ASSERT_TRUE(chiller.removeFromSecondaryPlantLoop());
  }
  if (row.withRecovery) {
    ASSERT_TRUE(recovery.addDemandBranchForComponent(chiller, true));
  }
  const std::vector<model::PlantLoop> loops{chilledWater, condenser, recovery};
  show(loops[row.shown]);

  click(itemFor<OneThreeWaterToWaterItem>(chiller)->removeButton());

  EXPECT_EQ(!chiller.handle().isNull(), row.inModel);
  if (row.inModel) {
    EXPECT_EQ(chiller.plantLoop().has_value(), row.onChilled);
    EXPECT_EQ(chiller.secondaryPlantLoop().has_value(), row.onCondenser);
    EXPECT_EQ(chiller.tertiaryPlantLoop().has_value(), row.onRecovery);
  }
  for (const auto& loop : loops) {
    EXPECT_TRUE(loop.supplyComponents().size() > 2 || loop.demandComponents().size() > 2);
  }
}

INSTANTIATE_TEST_SUITE_P(
  Removals, WaterToWaterRemoval,
  ::testing::Values(WaterToWaterCase{"plant and condenser, plant shown", true, false, 0, true, false, true, false},
                    WaterToWaterCase{"plant and condenser, condenser shown", true, false, 1, true, true, false, false},
                    WaterToWaterCase{"three loops, recovery shown", true, true, 2, true, true, true, false},
                    WaterToWaterCase{"plant and recovery, plant shown", false, true, 0, true, false, false, true},
                    WaterToWaterCase{"plant only", false, false, 0, false, false, false, false}));

// ---------------------------------------------------------------- links

TEST_F(HVACLayoutControllerTest, aWaterCoilsLinkShowsItsPlantLoopAndBack) {
  show(air);
  auto* coilItem = itemFor<OneThreeWaterToAirItem>(waterCoil);
  ASSERT_NE(coilItem, nullptr);
  ASSERT_FALSE(coilItem->linkItems().empty());
  click(coilItem->linkItems().front());
  ASSERT_TRUE(shownLoop());
  EXPECT_EQ(*shownLoop(), hotWater);

  coilItem = itemFor<OneThreeWaterToAirItem>(waterCoil);
  ASSERT_NE(coilItem, nullptr);
  ASSERT_FALSE(coilItem->linkItems().empty());
  click(coilItem->linkItems().front());
  ASSERT_TRUE(shownLoop());
  EXPECT_EQ(*shownLoop(), air);
}

TEST_F(HVACLayoutControllerTest, aChillersLinkShowsItsOtherLoop) {
  show(chilledWater);
  click(itemFor<OneThreeWaterToWaterItem>(chiller)->linkItems().front());
  ASSERT_TRUE(shownLoop());
  EXPECT_EQ(*shownLoop(), condenser);
  click(itemFor<OneThreeWaterToWaterItem>(chiller)->linkItems().front());
  ASSERT_TRUE(shownLoop());
  EXPECT_EQ(*shownLoop(), chilledWater);
}

// On its heat-recovery loop, a chiller leads to its plant loop.
TEST_F(HVACLayoutControllerTest, aChillersLinkOnItsRecoveryLoopShowsItsPlantLoop) {
  model::PlantLoop recovery(m_model);
  ASSERT_TRUE(recovery.addDemandBranchForComponent(chiller, true));
  show(recovery);
  click(itemFor<OneThreeWaterToWaterItem>(chiller)->linkItems().front());
  ASSERT_TRUE(shownLoop());
  EXPECT_EQ(*shownLoop(), chilledWater);
}

// ---------------------------------------------------------------- service water

// The service water scenes hand their items' requests to the controller.
TEST_F(HVACLayoutControllerTest, serviceWaterRequestsTravelThroughTheScenes) {
  model::WaterUseConnections connections(m_model);
  connections.setName("Kitchen");
  show(air);
  // Back to the service water systems.
  m_tab->showSystem(toQString(UUID()));
  runQueuedCalls();
  ASSERT_NE(view(), nullptr);
  GridScene* scene = qobject_cast<GridScene*>(view()->scene());
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(loopScene(), nullptr);

  // A library connections object dropped on the top level is copied in;
  // one of the model is refused.
  const auto before = objectsOf(m_model, T::VT_WaterUse_Connections);
  emit scene->hvacComponentDropped(idOf(freeObjectOf(m_library, T::VT_WaterUse_Connections)));
  EXPECT_EQ(newObjects(before, T::VT_WaterUse_Connections).size(), 1U);
  expectRefusal();
  emit scene->hvacComponentDropped(idOf(connections));
  EXPECT_EQ(messagesShown(), 1);

  // Selecting a connections object opens its own page, under its name.
  model::OptionalModelObject selected = model::ModelObject(connections);
  emit scene->modelObjectSelected(selected, false);
  runQueuedCalls();
  EXPECT_EQ(m_tab->currentHandle(), toQString(connections.handle()));
  EXPECT_EQ(page()->hvacToolbarView->label->text(), "Kitchen");
  scene = qobject_cast<GridScene*>(view()->scene());
  ASSERT_NE(scene, nullptr);

  // A definition dropped there becomes equipment of the object, without a schedule.
  model::HVACComponent context = connections;
  emit scene->hvacComponentDropped(idOf(freeObjectOf(m_library, T::VT_WaterUse_Equipment_Definition)), context);
  ASSERT_EQ(connections.waterUseEquipment().size(), 1U);
  EXPECT_FALSE(connections.waterUseEquipment().front().flowRateFractionSchedule());
}

// ---------------------------------------------------------------- life

TEST_F(HVACLayoutControllerTest, aChangeByAnotherViewRebuildsTheDrawingOnceLater) {
  show(air);
  LoopScene* scene = loopScene();
  ASSERT_NE(scene, nullptr);
  QSignalSpy rebuilt(scene, &LoopScene::drawingRebuilt);

  // The inspector, say, adds two zones and a coil in one go.
  ASSERT_TRUE(air.multiAddBranchForZone(freeZone));
  model::ThermalZone another(m_model);
  ASSERT_TRUE(air.multiAddBranchForZone(another));
  auto outlet = air.supplyOutletNode();
  ASSERT_TRUE(model::CoilHeatingWater(m_model).addToNode(outlet));
  EXPECT_EQ(rebuilt.count(), 0);
  runQueuedCalls();
  EXPECT_EQ(rebuilt.count(), 1);
  EXPECT_EQ(loopScene(), scene);
  EXPECT_NE(itemFor(another), nullptr);
}

TEST_F(HVACLayoutControllerTest, theSceneGoesWithItsController) {
  show(air);
  QPointer<LoopScene> scene = loopScene();
  ASSERT_TRUE(scene);
  show(hotWater);
  EXPECT_FALSE(scene);

  scene = loopScene();
  ASSERT_TRUE(scene);
  m_tab.reset();
  EXPECT_FALSE(scene);
  runQueuedCalls();
}

TEST_F(HVACLayoutControllerTest, aHandleOfAnotherKindOfObjectShowsNothing) {
  show(fan);
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(view()->scene(), nullptr);
}

TEST_F(HVACLayoutControllerTest, pictures) {
  for (const auto& [loop, name] : std::vector<std::pair<model::Loop, QString>>{
         {air, "hvac_layout_air_loop"}, {dualDuct, "hvac_layout_dual_duct"}, {hotWater, "hvac_layout_plant_loop"}}) {
    show(loop);
    ASSERT_TRUE(shownLoop());
    EXPECT_EQ(*shownLoop(), loop);
    saveScreenshot(*page(), name);
  }
}

}  // namespace
