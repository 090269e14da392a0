/*
 * Checks which graphics cells makeItemsForModelObjects builds for a list of model objects, and how
 * those cells are sized, parented, coloured and wired to their scene. A table of RuleCase rows
 * drives one parameterised test; each row picks its object out of a freshly built FactoryObjects.
 * The fixture tests after it cover what a single row cannot show: list order, skipped objects, the
 * outdoor air block, plenum colours and signals. A branch is added to a scene before cells are
 * made under it, so the scene owns the branch and, through it, the cells.
 */
#include "LoopItemsFixture.hpp"

#include <shared_gui_components/GraphicsItems/ButtonItems.hpp>
#include <vantora_lib/hvac/ComponentItemFactory.hpp>
#include <vantora_lib/hvac/GridScene.hpp>
#include <vantora_lib/hvac/LoopItemKinds.hpp>
#include <vantora_lib/hvac/OASystemItem.hpp>
#include <vantora_lib/hvac/ServiceWaterItems.hpp>
#include <vantora_lib/schedules/SchedulePalette.hpp>

#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACZoneMixer.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <typeinfo>
#include <vector>

using namespace vantora;
using namespace vantora::test;

namespace {

// Looks at direct children only, so a button on a nested cell does not count for the outer one;
// the outdoor air test relies on that. toGraphicsObject gives null for a plain item, which
// qobject_cast passes through as null.
int removeButtonCount(const QGraphicsItem& item) {
  int count = 0;
  for (QGraphicsItem* child : item.childItems()) {
    if (qobject_cast<RemoveButtonItem*>(child->toGraphicsObject()) != nullptr) {
      ++count;
    }
  }
  return count;
}

// The objects of every rule of the factory, on the loops of LoopObjects.
struct FactoryObjects : LoopObjects
{
  // Puts the objects on loops and zones before a test asks for their cells. The wiring is checked
  // with EXPECT because the ASSERT macros cannot be used in a constructor.
  FactoryObjects() {
    auto outlet = air.supplyOutletNode();
    EXPECT_TRUE(fan.addToNode(outlet));
    EXPECT_TRUE(oaSystem.addToNode(outlet));
    EXPECT_TRUE(air.multiAddBranchForZone(zone, terminal));
    EXPECT_TRUE(dualDuct.multiAddBranchForZone(dualDuctZone, dualDuctTerminal));
    supplyPlenum.setName("Supply Plenum");
  }

  // The members below can take the model in their initialisers because the LoopObjects base, which
  // holds it, is constructed before them.
  model::FanConstantVolume fan{model};
  model::FanConstantVolume looseFan{model};
  model::AirLoopHVACOutdoorAirSystem oaSystem{model, model::ControllerOutdoorAir(model)};
  model::ThermalZone zone{model};
  model::AirTerminalSingleDuctConstantVolumeNoReheat terminal{model};
  model::AirLoopHVAC dualDuct{model, true};
  model::ThermalZone dualDuctZone{model};
  model::AirTerminalDualDuctVAV dualDuctTerminal{model};
  model::WaterUseConnections waterUse{model};
  model::ZoneHVACBaseboardConvectiveElectric baseboard{model};
};

struct RuleCase
{
  const char* what;
  // Called inside the test body. The table is built when the tests are registered, before there is
  // a model, so a row carries a way to fetch its object and not the object itself.
  std::function<model::ModelObject(FactoryObjects&)> object;
  // A reference is enough here: the type_info that typeid refers to lives until the program ends.
  const std::type_info& kind;
  bool removeButton;

  // Lets GoogleTest print the row's name in a failure message instead of the raw bytes of the
  // struct.
  friend std::ostream& operator<<(std::ostream& os, const RuleCase& c) { return os << c.what; }
};

class ComponentItemRules : public ::testing::TestWithParam<RuleCase>
{
 protected:
  // From here the scene owns the branch and deletes it, so the fixture keeps a plain pointer and
  // must not delete it.
  void SetUp() override { m_scene.addItem(m_branch); }

  GridScene m_scene;
  GridItem* m_branch = new GridItem;
};

// Runs once per table row. The size of the list is asserted first because front() on an empty
// vector is undefined.
TEST_P(ComponentItemRules, makeOneCellOfTheRightKindWithItsObject) {
  FactoryObjects objects;
  const auto object = GetParam().object(objects);
  const auto items = makeItemsForModelObjects({object}, m_branch);
  ASSERT_EQ(items.size(), 1U);
  GridItem* item = items.front();
  EXPECT_EQ(kindOf(item), GetParam().kind);
  EXPECT_EQ(item->parentItem(), m_branch);
  // Water use connections are drawn two cells wide.
  EXPECT_EQ(item->getHGridLength(), GetParam().kind == typeid(WaterUseConnectionsItem) ? 2 : 1);
  EXPECT_EQ(item->getVGridLength(), 1);
  EXPECT_EQ(item->modelObject(), object);
  // The loop node and the zone mixer are the two rows that expect no button.
  EXPECT_EQ(removeButtonCount(*item), GetParam().removeButton ? 1 : 0);
}

// The types overlap (a node is a straight component, a supply plenum a
// splitter, a return plenum a mixer): the first rule wins.
INSTANTIATE_TEST_SUITE_P(
  ComponentItemFactory, ComponentItemRules,
  ::testing::Values(
    RuleCase{"loopNode", [](FactoryObjects& o) -> model::ModelObject { return o.air.supplyOutletNode(); },
             typeid(OneThreeNodeItem), false},
    RuleCase{"zone", [](FactoryObjects& o) -> model::ModelObject { return o.zone; }, typeid(OneThreeStraightItem),
             true},
    RuleCase{"supplyPlenum", [](FactoryObjects& o) -> model::ModelObject { return o.supplyPlenum; },
             typeid(SupplyPlenumItem), true},
    RuleCase{"returnPlenum", [](FactoryObjects& o) -> model::ModelObject { return o.returnPlenum; },
             typeid(ReturnPlenumItem), true},
    RuleCase{"waterUseConnections", [](FactoryObjects& o) -> model::ModelObject { return o.waterUse; },
             typeid(WaterUseConnectionsItem), true},
    RuleCase{"fan", [](FactoryObjects& o) -> model::ModelObject { return o.fan; }, typeid(OneThreeStraightItem),
             true},
    RuleCase{"terminal", [](FactoryObjects& o) -> model::ModelObject { return o.terminal; },
             typeid(OneThreeStraightItem), true},
    RuleCase{"waterCoil", [](FactoryObjects& o) -> model::ModelObject { return o.coilOnBoth; },
             typeid(OneThreeWaterToAirItem), true},
    RuleCase{"chiller", [](FactoryObjects& o) -> model::ModelObject { return o.chillerOnBoth; },
             typeid(OneThreeWaterToWaterItem), true},
    RuleCase{"zoneEquipment", [](FactoryObjects& o) -> model::ModelObject { return o.baseboard; },
             typeid(OneThreeStraightItem), true},
    RuleCase{"dualDuctTerminal", [](FactoryObjects& o) -> model::ModelObject { return o.dualDuctTerminal; },
             typeid(OneThreeDualDuctMixerItem), true},
    RuleCase{"zoneMixer", [](FactoryObjects& o) -> model::ModelObject { return o.air.zoneMixer(); },
             typeid(OneThreeDualDuctMixerItem), false}),
  [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.what); });

class ComponentItemFactory : public ::testing::Test
{
 protected:
  void SetUp() override { m_scene.addItem(m_branch); }

  // Declared before the scene and therefore destroyed after it, so the model objects outlive the
  // cells that show them.
  FactoryObjects objects;
  GridScene m_scene;
  GridItem* m_branch = new GridItem;
};

// Five objects go in and three cells come out: the temperature object and the removed node are
// dropped without leaving a gap, and inlet node, coil and outlet node keep their order.
TEST_F(ComponentItemFactory, keepsTheOrderAndSkipsWhatItCannotDraw) {
  EXPECT_TRUE(makeItemsForModelObjects({}, m_branch).empty());
  model::Node removed(objects.model);
  // remove returns the objects it took out, so a non-empty result proves that the node is really
  // gone before it goes into the list.
  ASSERT_FALSE(removed.remove().empty());
  const auto supply = objects.air.supplyComponents(objects.air.supplyInletNode(), objects.air.supplyOutletNode(),
                                                   IddObjectType(IddObjectType::Catchall));
  std::vector<model::ModelObject> list{objects.air.supplyInletNode(), objects.temperature, objects.coilOnAirOnly,
                                       removed, objects.air.supplyOutletNode()};
  const auto items = makeItemsForModelObjects(list, m_branch);
  ASSERT_EQ(items.size(), 3U);
  EXPECT_EQ(kindOf(items[0]), typeid(OneThreeNodeItem));
  EXPECT_EQ(kindOf(items[1]), typeid(OneThreeWaterToAirItem));
  EXPECT_EQ(kindOf(items[2]), typeid(OneThreeNodeItem));
  EXPECT_EQ(items[0]->modelObject(), objects.air.supplyInletNode());
  EXPECT_EQ(items[1]->modelObject(), objects.coilOnAirOnly);
  EXPECT_FALSE(supply.empty());
}

// The block itself has neither object nor button; both sit on the mixer cell inside it. Code that
// looks for the outdoor air system must therefore ask mixerItem and not the item the factory
// returned.
TEST_F(ComponentItemFactory, anOutdoorAirSystemGetsItsBlockWithTheButtonOnItsMixer) {
  const auto items = makeItemsForModelObjects({objects.oaSystem}, m_branch);
  ASSERT_EQ(items.size(), 1U);
  auto* system = dynamic_cast<OASystemItem*>(items.front());
  ASSERT_NE(system, nullptr);
  EXPECT_FALSE(system->modelObject());
  EXPECT_EQ(removeButtonCount(*system), 0);
  EXPECT_EQ(system->mixerItem()->modelObject(), objects.oaSystem);
  EXPECT_EQ(removeButtonCount(*system->mixerItem()), 1);
  EXPECT_EQ(system->getHGridLength(), 2);
  EXPECT_EQ(system->getVGridLength(), 2);
}

// Stands where the drawing stands: four levels above the plenum cell.
class ColouredDrawing
  : public GridItem
  , public PlenumColorSource
{
 public:
  // Throws for a plenum that has no entry, so a test fills m_colors before it makes cells under
  // the drawing.
  QColor plenumColor(const UUID& plenumHandle) const override { return m_colors.at(plenumHandle); }
  std::map<UUID, QColor> m_colors;
};

// The number of parents matters. A cell under branch climbs branch, group, side and drawing, which
// is four steps, and gets the drawing's colour. A cell made directly under group reaches the
// drawing in three steps and falls back to the first palette colour.
TEST_F(ComponentItemFactory, plenumsTakeTheirDrawingsColourOrThePalettesFirst) {
  auto* drawing = new ColouredDrawing;
  drawing->m_colors[objects.supplyPlenum.handle()] = QColor(1, 2, 3);
  drawing->m_colors[objects.returnPlenum.handle()] = QColor(4, 5, 6);
  m_scene.addItem(drawing);
  auto* side = new GridItem(drawing);
  auto* group = new GridItem(side);
  auto* branch = new GridItem(group);
  const auto items = makeItemsForModelObjects({objects.supplyPlenum, objects.returnPlenum}, branch);
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(static_cast<PlenumItem*>(items[0])->color(), QColor(1, 2, 3));
  EXPECT_EQ(static_cast<PlenumItem*>(items[1])->color(), QColor(4, 5, 6));
  // The plenum's zone names the cell.
  EXPECT_EQ(items[0]->toolTip(), QStringLiteral("Supply Plenum Zone"));

  // Three levels up is not the drawing.
  const auto loose = makeItemsForModelObjects({objects.supplyPlenum}, group);
  ASSERT_EQ(loose.size(), 1U);
  EXPECT_EQ(static_cast<PlenumItem*>(loose[0])->color(), colorPalette().front());
}

// The signal is emitted by hand, so no view or mouse event is needed. The count of one shows that
// the button reaches the scene through the branch, with no connection made by the test between
// button and scene.
TEST_F(ComponentItemFactory, itemsReportThroughTheSceneOfTheirBranch) {
  int removals = 0;
  QObject::connect(&m_scene, &GridScene::removeModelObjectClicked, [&removals](model::ModelObject&) { ++removals; });
  const auto items = makeItemsForModelObjects({objects.fan}, m_branch);
  ASSERT_EQ(items.size(), 1U);
  auto* button = items.front()->removeButton();
  ASSERT_NE(button, nullptr);
  emit button->mouseClicked();
  EXPECT_EQ(removals, 1);
}

}  // namespace
