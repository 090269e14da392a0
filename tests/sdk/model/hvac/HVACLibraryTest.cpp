/*
 * Copies objects out of the shared library into models of their own and checks that each copy is
 * whole and usable. For the HVAC rows, wholesOf looks up the originals of a row's type, clone puts
 * one in an empty model, place offers it to the target its row names, and the topology check then
 * reads the entire model. The refrigeration rows stop after the clone and compare counts only.
 * Separate tests cover what a table cannot say: the schedules that managers bring along, the
 * condensers of the two refrigeration systems, and a VRF terminal joined to a system and a zone.
 */
#include "sdk/model/LoopTestSupport.hpp"
#include "sdk/model/hvac/LibraryRows.hpp"
#include "support/BuildPaths.hpp"

#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AvailabilityManagerAssignmentList.hpp>
#include <roriruveru/model/hvac/AvailabilityManagers.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>
#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/model/hvac/ZoneHVACEquipmentList.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <gtest/gtest.h>

#include <algorithm>

#include <ostream>
#include <string>
#include <vector>

using namespace vantora;
using namespace vantora::model;

namespace {

using T = IddObjectType;
using vantora::test::Goes;
using vantora::test::LibraryRow;
using vantora::test::library;
using vantora::test::rows;
using vantora::test::wholesOf;

// Holds no state: a test gets its row from GetParam and builds its own models.
class HVACLibrary : public ::testing::TestWithParam<LibraryRow>
{};

// Offers the object to the one target that `goes` selects and returns whether it was taken. The
// targets are built in the model for any value of `goes`, so the caller's topology check covers
// the unused loops as well. The locals are only handles: what they stand for stays in the model
// after the return.
bool place(Model& model, const ModelObject& object, Goes goes) {
  AirLoopHVAC air(model);
  AirLoopHVAC dual(model, true);
  PlantLoop plant(model);
  ThermalZone zone(model);
  WaterUseConnections connections(model);
  plant.addDemandBranchForComponent(connections);
  // Empty when the object is no HVACComponent. The cases that place a component test this first,
  // so a wrong kind gives false instead of an access to an empty optional.
  auto component = object.optionalCast<HVACComponent>();
  switch (goes) {
    case Goes::AirSupply: {
      auto node = air.supplyOutletNode();
      return component && component->addToNode(node);
    }
    case Goes::PlantSupply:
      return component && plant.addSupplyBranchForComponent(*component);
    case Goes::PlantDemand:
      return component && plant.addDemandBranchForComponent(*component);
    case Goes::PlantInlet: {
      auto node = plant.supplyInletNode();
      return component && component->addToNode(node);
    }
    case Goes::ZoneBranch:
      return component && air.multiAddBranchForZone(zone, *component);
    case Goes::DualDuctBranch:
      return component && dual.multiAddBranchForZone(zone, *component);
    case Goes::Zone:
      return zone.zoneHVACEquipmentList()->addEquipment(object);
    case Goes::SetpointNode: {
      auto node = air.supplyOutletNode();
      // The loop is new, so a count of exactly one means that this manager was registered, and
      // registered once.
      return component && component->addToNode(node) && node.setpointManagers().size() == 1;
    }
    case Goes::Availability: {
      const auto manager = object.optionalCast<AvailabilityManager>();
      // Availability managers hang on the loop itself and not on a node, hence the cast to their
      // own type and the count read back from the loop.
      return manager && air.addAvailabilityManager(*manager) && air.availabilityManagers().size() == 1;
    }
    case Goes::WaterUse: {
      const auto equipment = object.optionalCast<WaterUseEquipment>();
      return equipment && connections.addWaterUseEquipment(*equipment);
    }
  }
  // Reached only when `goes` matches no case; the caller then sees a failed placement.
  return false;
}

}  // namespace

TEST_P(HVACLibrary, aCopyGoesWhereItsKindGoes) {
  const auto& row = GetParam();
  // The whole objects, not parts of others: one of each kind, and a scheduled
  // set-point manager for each use a loop has for one.
  const auto wholes = wholesOf(row.type);
  // The four scheduled managers are the ones that the uses table further down lists by name. An
  // ASSERT, because an empty list would let the loop below pass without checking a copy.
  ASSERT_EQ(wholes.size(), row.type == T::VT_SetpointManager_Scheduled ? 4u : 1u);
  for (const auto& original : wholes) {
    SCOPED_TRACE(original.nameString());
    // A new model for each original keeps the counts of one in place valid: a manager from an
    // earlier round would otherwise still be there.
    Model model;
    const auto copy = original.clone(model);
    // The parts come along: the copy is as whole as the original.
    auto childCount = [](const ModelObject& object) {
      // An object that is no ParentObject counts as having 0 children, so the comparison also
      // works for plain objects.
      return object.optionalCast<ParentObject>() ? object.cast<ParentObject>().children().size() : 0u;
    };
    EXPECT_EQ(childCount(copy), childCount(original));
    EXPECT_TRUE(place(model, copy, row.goes));
    // Runs after the placement, so it judges the links made by it as well as the copy.
    EXPECT_EQ(test::topologyProblemsOf(model), std::vector<std::string>());
  }
}

// What a drop places must be complete by itself: the diagram has no way to
// edit a manager. Each scheduled manager comes with its schedule, and its copy
// with a copy of it.
TEST(HVACLibraryScheduledSetpoints, comeWithTheScheduleOfTheirUse) {
  // The names are lookup keys and must match the library's objects exactly; each number is the
  // value expected in the default day of that manager's schedule.
  const std::pair<const char*, double> uses[] = {{"Supply Air Temperature Setpoint Manager", 12.8},
                                                 {"Chilled Water Temperature Setpoint Manager", 6.7},
                                                 {"Hot Water Temperature Setpoint Manager", 67.0},
                                                 {"Condenser Water Temperature Setpoint Manager", 29.4}};
  for (const auto& [name, value] : uses) {
    SCOPED_TRACE(name);
    const auto original = library().getModelObjectByName<SetpointManagerScheduled>(name);
    ASSERT_TRUE(original);
    Model model;
    const auto copy = original->clone(model).cast<SetpointManagerScheduled>();
    ASSERT_TRUE(copy.schedule());
    // The schedule must live in the new model; a link back to the library's own schedule would
    // fail here.
    EXPECT_TRUE(copy.schedule()->model() == model);
    EXPECT_EQ(copy.controlVariable(), "Temperature");
    const auto ruleset = copy.schedule()->optionalCast<ScheduleRuleset>();
    ASSERT_TRUE(ruleset);
    // Comparing whole vectors demands a single value for the day: a schedule with 12.8 and a
    // second value fails even though the first one matches.
    EXPECT_EQ(ruleset->defaultDaySchedule().values(), std::vector<double>{value});
  }
}

TEST(HVACLibraryScheduledAvailability, comesWithItsSchedule) {
  const auto managers = wholesOf(T::VT_AvailabilityManager_Scheduled);
  ASSERT_EQ(managers.size(), 1u);
  Model model;
  // front() relies on the ASSERT above, which ends the test when the list is empty.
  const auto copy = managers.front().clone(model).cast<AvailabilityManagerScheduled>();
  ASSERT_TRUE(copy.schedule());
  EXPECT_EQ(copy.schedule()->nameString(), "Always On Discrete");
}

// The type's name becomes the test's name, and GoogleTest wants those unique, so a type can stand
// in rows() only once.
INSTANTIATE_TEST_SUITE_P(EveryListedType, HVACLibrary, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return T(info.param.type).valueName(); });

namespace {

// The refrigeration and VRF rows: how many whole objects of the type the
// library holds (two systems, for the two drops a system slot takes).
struct RefrigerationLibraryRow
{
  // The plain enum value; it is wrapped in T wherever the name is needed.
  T::domain type;
  std::size_t wholes;
  // Lets GoogleTest print the type's name for a failing row instead of the raw bytes of the
  // struct.
  friend std::ostream& operator<<(std::ostream& os, const RefrigerationLibraryRow& row) {
    return os << T(row.type).valueName();
  }
};

class RefrigerationLibrary : public ::testing::TestWithParam<RefrigerationLibraryRow>
{};

}  // namespace

TEST_P(RefrigerationLibrary, eachRowHasItsObjectsAndACopyIsAsWhole) {
  const auto& row = GetParam();
  const auto wholes = wholesOf(row.type);
  // An exact count: a missing object fails, and so does an extra one added to the library without
  // a change to this table.
  ASSERT_EQ(wholes.size(), row.wholes);
  auto childCount = [](const ModelObject& object) {
    return object.optionalCast<ParentObject>() ? object.cast<ParentObject>().children().size() : 0u;
  };
  for (const auto& original : wholes) {
    Model model;
    const auto copy = original.clone(model);
    EXPECT_EQ(childCount(copy), childCount(original)) << original.nameString();
  }
}

// An object added to the library under one of these types needs its count raised here.
INSTANTIATE_TEST_SUITE_P(
  EveryRow, RefrigerationLibrary,
  ::testing::Values(RefrigerationLibraryRow{T::VT_AirConditioner_VariableRefrigerantFlow, 1},
                    RefrigerationLibraryRow{T::VT_ZoneHVAC_TerminalUnit_VariableRefrigerantFlow, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_WalkIn, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_System, 2},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Subcooler_Mechanical, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Subcooler_LiquidSuction, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Compressor, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Condenser_Cascade, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Condenser_WaterCooled, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Condenser_EvaporativeCooled, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Condenser_AirCooled, 1},
                    RefrigerationLibraryRow{T::VT_Refrigeration_Case, 1}),
  [](const auto& info) { return T(info.param.type).valueName(); });

TEST(RefrigerationLibrarySystems, oneHasACascadeCondenserThatIsNoLoadAndOneHasNone) {
  auto systems = library().getConcreteModelObjects<RefrigerationSystem>();
  ASSERT_EQ(systems.size(), 2u);
  // Puts the system with a condenser first, since true > false, so the checks below do not depend
  // on the order in which the library returns them.
  std::sort(systems.begin(), systems.end(), [](const auto& a, const auto& b) {
    return a.refrigerationCondenser().has_value() > b.refrigerationCondenser().has_value();
  });
  const auto cascade = systems[0].refrigerationCondenser()->optionalCast<RefrigerationCondenserCascade>();
  ASSERT_TRUE(cascade);
  // An empty loadOfSystem means that the cascade condenser is not yet a load on another system.
  EXPECT_FALSE(cascade->loadOfSystem());
  EXPECT_FALSE(systems[1].refrigerationCondenser());

  // A drop clones the system into the document's model: the condenser and
  // compressors come along, still no load.
  Model model;
  const auto copy = systems[0].clone(model);
  const auto condenser = copy.refrigerationCondenser();
  ASSERT_TRUE(condenser);
  // Makes sure the condenser was copied too and does not still belong to the library's model.
  EXPECT_TRUE(condenser->model() == model);
  EXPECT_FALSE(condenser->cast<RefrigerationCondenserCascade>().loadOfSystem());
  EXPECT_EQ(copy.compressors().size(), systems[0].compressors().size());
  const auto bare = systems[1].clone(model);
  EXPECT_FALSE(bare.refrigerationCondenser());
}

TEST(RefrigerationLibrarySystems, aLibraryVRFTerminalCopyServesAZoneOfAVRFSystem) {
  const auto terminals = library().getConcreteModelObjects<ZoneHVACTerminalUnitVariableRefrigerantFlow>();
  ASSERT_EQ(terminals.size(), 1u);
  Model model;
  AirConditionerVariableRefrigerantFlow system(model);
  ThermalZone zone(model);
  auto copy = terminals.front().clone(model).cast<ZoneHVACTerminalUnitVariableRefrigerantFlow>();
  // The system has to list the terminal and the terminal has to know its zone; the two links are
  // made by separate calls, and both are read back below.
  EXPECT_TRUE(system.addTerminal(copy));
  EXPECT_TRUE(copy.addToThermalZone(zone));
  EXPECT_EQ(system.terminals().size(), 1u);
  EXPECT_TRUE(copy.thermalZone() == zone);
}
