/*
 * Tests how refrigeration systems own and share their condensers, compressors, cases, walk-ins,
 * sub-coolers and cascade loads. The main suite is a table: a row gets a fresh store of three
 * systems, runs one operation, and the relations in the model are written out as text and compared
 * with the expected text, so a side effect on another system shows as well. Separate tests cover
 * cloning into another model, replaced sub-coolers, key texts, walk-in boundaries and schedule
 * roles. The last one writes pointers past the checks of the setters and has the loaded-model
 * check mend them.
 */
#include <roriruveru/model/core/LoadedModelChecks.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idd/VT_Refrigeration_Condenser_Cascade_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_Refrigeration_System_FieldEnums.hpp>

#include "sdk/model/ModelTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace vantora;
using namespace vantora::model;

namespace {

// Takes and returns the handle by value, so an object can be made and named in one expression, as
// the members of Store need. The type is kept, so the result still has the methods of its class.
template <typename T>
T named(T object, const std::string& name) {
  object.setName(name);
  return object;
}

// Sorts the names first, so the expected texts depend neither on the order of insertion nor on
// that of the model. Lists of cC and cB both give "cB,cC"; an empty list gives an empty text.
template <typename T>
std::string joined(const std::vector<T>& objects) {
  auto names = test::namesOf(objects);
  std::sort(names.begin(), names.end());
  std::string result;
  for (const auto& name : names) {
    // The comma goes in front of a name once something stands before it, which avoids one at the
    // end.
    result += (result.empty() ? "" : ",") + name;
  }
  return result;
}

// Three systems: A cools B through B's cascade condenser; C stands alone.
struct Store
{
  // Must stay the first member: members are initialized in order of declaration, and the ones
  // below are built in this model. It is also destroyed last.
  Model model;
  RefrigerationSystem a = named(RefrigerationSystem(model), "A");
  RefrigerationSystem b = named(RefrigerationSystem(model), "B");
  RefrigerationSystem c = named(RefrigerationSystem(model), "C");
  RefrigerationCondenserAirCooled airA = named(RefrigerationCondenserAirCooled(model), "airA");
  // A cascade condenser can play two parts: it is the condenser of one system and a load that
  // another system cools. The rows turn on keeping these parts apart.
  RefrigerationCondenserCascade cB = named(RefrigerationCondenserCascade(model), "cB");
  RefrigerationCondenserCascade cC = named(RefrigerationCondenserCascade(model), "cC");
  RefrigerationCompressor p1 = named(RefrigerationCompressor(model), "p1");
  RefrigerationCompressor p2 = named(RefrigerationCompressor(model), "p2");
  RefrigerationCase k1 = named(RefrigerationCase(model), "k1");
  RefrigerationCase k2 = named(RefrigerationCase(model), "k2");
  RefrigerationWalkIn w1 = named(RefrigerationWalkIn(model), "w1");

  // Uses EXPECT, as the ASSERT macros return from the function and cannot stand in a constructor.
  Store() {
    EXPECT_TRUE(a.setRefrigerationCondenser(airA));
    EXPECT_TRUE(b.setRefrigerationCondenser(cB));
    EXPECT_TRUE(c.setRefrigerationCondenser(cC));
    EXPECT_TRUE(a.addCompressor(p1));
    EXPECT_TRUE(b.addCompressor(p2));
    EXPECT_TRUE(a.addCase(k1));
    EXPECT_TRUE(b.addCase(k2));
    EXPECT_TRUE(a.addWalkin(w1));
    // cB is already the condenser of B. Making it a load of A as well is what links the two
    // systems.
    EXPECT_TRUE(a.addCascadeCondenserLoad(cB));
  }

  // Every system's relations, then every refrigeration object left in the model.
  std::string state() const {
    // One line of text for the whole model. A part that a system has let go is missing between the
    // brackets but still stands behind the bars, which tells detached from removed.
    std::string result;
    auto systems = model.getConcreteModelObjects<RefrigerationSystem>();
    // Sorted by name because clones join the list: A2 comes between A and B.
    std::sort(systems.begin(), systems.end(),
              [](const auto& x, const auto& y) { return x.nameString() < y.nameString(); });
    for (const auto& s : systems) {
      const auto condenser = s.refrigerationCondenser();
      // A system without a condenser prints "cond=" with nothing after it, as after the removal of
      // cB.
      result += s.nameString() + "[cond=" + (condenser ? condenser->nameString() : "") + " comp=" + joined(s.compressors())
                + " case=" + joined(s.cases()) + " walk=" + joined(s.walkins()) + " load="
                + joined(s.cascadeCondenserLoads()) + "] ";
    }
    std::vector<ModelObject> condensers;
    // Condensers are of several classes, so they are picked from all the objects instead of from
    // one class's list.
    for (const auto& object : model.modelObjects()) {
      if (model::detail::isRefrigerationCondenser(object)) {
        condensers.push_back(object);
      }
    }
    // Counts what is left in the model, whether or not a system lists it.
    return result + "| " + joined(condensers) + " | " + joined(model.getConcreteModelObjects<RefrigerationCompressor>())
           + " | " + joined(model.getConcreteModelObjects<RefrigerationCase>()) + " | "
           + joined(model.getConcreteModelObjects<RefrigerationWalkIn>());
  }
};

// One operation with its two expected outcomes. The state is compared for refused operations too,
// since a refusal must not leave a half-made change.
struct RelationRow
{
  const char* what;
  // Returns the result of the operation under test; calls that merely prepare it are checked
  // inside the lambda.
  std::function<bool(Store&)> operation;
  bool accepted;
  const char* state;
};

// Doubles as the expected state of refused rows that prepare nothing. It is a constant pointer to
// a literal, so it is ready before the table that copies it is built.
const char* const start =
  "A[cond=airA comp=p1 case=k1 walk=w1 load=cB] B[cond=cB comp=p2 case=k2 walk= load=] "
  "C[cond=cC comp= case= walk= load=] | airA,cB,cC | p1,p2 | k1,k2 | w1";

class Relations : public ::testing::TestWithParam<RelationRow>
{};

}  // namespace

// Checks the fixture alone, so that a mistake in Store is told apart from failures in the rows.
TEST(RefrigerationRelations, theFixtureStartsAsDescribed) {
  Store store;
  EXPECT_EQ(store.state(), start);
}

// The store is built anew for a row, so the rows do not depend on their order.
TEST_P(Relations, leaveTheExpectedLists) {
  Store store;
  const auto& row = GetParam();
  // Must run before the state is read. A mismatch here does not stop the test, so the resulting
  // state is reported too.
  EXPECT_EQ(row.operation(store), row.accepted);
  EXPECT_EQ(store.state(), row.state);
}

// A part belongs to one system, so adding it elsewhere takes it from its old owner: k2 goes to A,
// and B prints "case=". Removing A takes airA and p1 along but leaves k1, w1 and the load cB.
// Removing B leaves cB, because it is still a load of A. A clone gets its own condenser and
// compressors, "airA 1" and "p1 1", but no cases, walk-ins or loads, since these would have to
// leave the original.
INSTANTIATE_TEST_SUITE_P(
  Operations, Relations,
  ::testing::Values(
    RelationRow{"case moves to another system", [](Store& s) { return s.a.addCase(s.k2); }, true,
                "A[cond=airA comp=p1 case=k1,k2 walk=w1 load=cB] B[cond=cB comp=p2 case= walk= load=] "
                "C[cond=cC comp= case= walk= load=] | airA,cB,cC | p1,p2 | k1,k2 | w1"},
    RelationRow{"compressor moves to another system", [](Store& s) { return s.c.addCompressor(s.p1); }, true,
                "A[cond=airA comp= case=k1 walk=w1 load=cB] B[cond=cB comp=p2 case=k2 walk= load=] "
                "C[cond=cC comp=p1 case= walk= load=] | airA,cB,cC | p1,p2 | k1,k2 | w1"},
    RelationRow{"walk-in moves to another system", [](Store& s) { return s.c.addWalkin(s.w1); }, true,
                "A[cond=airA comp=p1 case=k1 walk= load=cB] B[cond=cB comp=p2 case=k2 walk= load=] "
                "C[cond=cC comp= case= walk=w1 load=] | airA,cB,cC | p1,p2 | k1,k2 | w1"},
    RelationRow{"case leaves its system and stays",
                [](Store& s) {
                  // The result of the call is not looked at; the state shows the outcome: k1 is
                  // gone from A but remains in the list of cases.
                  s.a.removeCase(s.k1);
                  return true;
                },
                true,
                "A[cond=airA comp=p1 case= walk=w1 load=cB] B[cond=cB comp=p2 case=k2 walk= load=] "
                "C[cond=cC comp= case= walk= load=] | airA,cB,cC | p1,p2 | k1,k2 | w1"},
    RelationRow{"replaced condenser stays detached",
                [](Store& s) {
                  // The new condenser pushes out airA, which stays in the model without a system.
                  // So the list of condensers grows to four.
                  return s.a.setRefrigerationCondenser(named(RefrigerationCondenserWaterCooled(s.model), "waterA"));
                },
                true,
                "A[cond=waterA comp=p1 case=k1 walk=w1 load=cB] B[cond=cB comp=p2 case=k2 walk= load=] "
                "C[cond=cC comp= case= walk= load=] | airA,cB,cC,waterA | p1,p2 | k1,k2 | w1"},
    RelationRow{"another system's condenser is refused", [](Store& s) { return s.a.setRefrigerationCondenser(s.cC); },
                false, start},
    RelationRow{"a case is no condenser", [](Store& s) { return s.a.setRefrigerationCondenser(s.k1); }, false, start},
    RelationRow{"second cascade load", [](Store& s) { return s.a.addCascadeCondenserLoad(s.cC); }, true,
                "A[cond=airA comp=p1 case=k1 walk=w1 load=cB,cC] B[cond=cB comp=p2 case=k2 walk= load=] "
                "C[cond=cC comp= case= walk= load=] | airA,cB,cC | p1,p2 | k1,k2 | w1"},
    RelationRow{"own condenser as a load is refused", [](Store& s) { return s.c.addCascadeCondenserLoad(s.cC); },
                false, start},
    RelationRow{"a load of another system is refused", [](Store& s) { return s.c.addCascadeCondenserLoad(s.cB); },
                false, start},
    RelationRow{"a load again is refused", [](Store& s) { return s.a.addCascadeCondenserLoad(s.cB); }, false, start},
    RelationRow{"a direct circle is refused",
                [](Store& s) {
                  // B would cool A while A cools B.
                  auto cA = named(RefrigerationCondenserCascade(s.model), "cA");
                  // A needs a cascade condenser before anything could cool it; airA cannot be a
                  // cascade load.
                  EXPECT_TRUE(s.a.setRefrigerationCondenser(cA));
                  // A replaced condenser stays in the model, so it is removed here to keep it out
                  // of the expected list.
                  s.airA.remove();
                  // The link would run from A through cB to B and from B through cA back to A. The
                  // refusal keeps cA as the condenser of A and the loads of B empty.
                  return s.b.addCascadeCondenserLoad(cA);
                },
                false,
                "A[cond=cA comp=p1 case=k1 walk=w1 load=cB] B[cond=cB comp=p2 case=k2 walk= load=] "
                "C[cond=cC comp= case= walk= load=] | cA,cB,cC | p1,p2 | k1,k2 | w1"},
    RelationRow{"a circle through loads is refused",
                [](Store& s) {
                  // A cools B, B cools C; C may not cool A.
                  EXPECT_TRUE(s.b.addCascadeCondenserLoad(s.cC));
                  // The link from B to C now exists, so cA is the last piece missing from a circle
                  // of three.
                  auto cA = named(RefrigerationCondenserCascade(s.model), "cA");
                  EXPECT_TRUE(s.a.setRefrigerationCondenser(cA));
                  s.airA.remove();
                  // C has no load of its own, so looking one step ahead finds nothing wrong. The
                  // check has to follow the chain from A through B to C to see that it ends where
                  // it began.
                  return s.c.addCascadeCondenserLoad(cA);
                },
                false,
                "A[cond=cA comp=p1 case=k1 walk=w1 load=cB] B[cond=cB comp=p2 case=k2 walk= load=cC] "
                "C[cond=cC comp= case= walk= load=] | cA,cB,cC | p1,p2 | k1,k2 | w1"},
    RelationRow{"a load condenser taken by a cooling system is refused",
                [](Store& s) {
                  // A would become its own load.
                  EXPECT_TRUE(s.b.removeCascadeCondenserLoad(s.cB) == false);
                  // This one is not the condenser of any system, so A may take it as a load.
                  auto free = named(RefrigerationCondenserCascade(s.model), "free");
                  EXPECT_TRUE(s.a.addCascadeCondenserLoad(free));
                  // Here the load comes first and the condenser second, the reverse of the row
                  // that adds C's own condenser. So the setter of the condenser needs the check as
                  // well as the adding of loads. After the refusal A keeps airA, and the load
                  // stays listed.
                  return s.a.setRefrigerationCondenser(free);
                },
                false,
                "A[cond=airA comp=p1 case=k1 walk=w1 load=cB,free] B[cond=cB comp=p2 case=k2 walk= load=] "
                "C[cond=cC comp= case= walk= load=] | airA,cB,cC,free | p1,p2 | k1,k2 | w1"},
    RelationRow{"a load is detached and stays", [](Store& s) { return s.a.removeCascadeCondenserLoad(s.cB); }, true,
                "A[cond=airA comp=p1 case=k1 walk=w1 load=] B[cond=cB comp=p2 case=k2 walk= load=] "
                "C[cond=cC comp= case= walk= load=] | airA,cB,cC | p1,p2 | k1,k2 | w1"},
    RelationRow{"no load to detach", [](Store& s) { return s.a.removeCascadeCondenserLoad(s.cC); }, false, start},
    RelationRow{"removed condenser leaves both lists",
                [](Store& s) { return !s.cB.remove().empty(); }, true,
                "A[cond=airA comp=p1 case=k1 walk=w1 load=] B[cond= comp=p2 case=k2 walk= load=] "
                "C[cond=cC comp= case= walk= load=] | airA,cC | p1,p2 | k1,k2 | w1"},
    RelationRow{"removed case leaves its system's list", [](Store& s) { return !s.k1.remove().empty(); }, true,
                "A[cond=airA comp=p1 case= walk=w1 load=cB] B[cond=cB comp=p2 case=k2 walk= load=] "
                "C[cond=cC comp= case= walk= load=] | airA,cB,cC | p1,p2 | k2 | w1"},
    RelationRow{"removed primary takes its parts, leaves cases and the secondary",
                [](Store& s) { return !s.a.remove().empty(); }, true,
                "B[cond=cB comp=p2 case=k2 walk= load=] C[cond=cC comp= case= walk= load=] | cB,cC | p2 | k1,k2 | w1"},
    RelationRow{"removed secondary leaves its condenser as the primary's load",
                [](Store& s) { return !s.b.remove().empty(); }, true,
                "A[cond=airA comp=p1 case=k1 walk=w1 load=cB] C[cond=cC comp= case= walk= load=] "
                "| airA,cB,cC | p1 | k1,k2 | w1"},
    RelationRow{"clone copies condenser and compressors only",
                [](Store& s) { return named(s.a.clone(), "A2").refrigerationCondenser().has_value(); }, true,
                "A[cond=airA comp=p1 case=k1 walk=w1 load=cB] A2[cond=airA 1 comp=p1 1 case= walk= load=] "
                "B[cond=cB comp=p2 case=k2 walk= load=] C[cond=cC comp= case= walk= load=] "
                "| airA,airA 1,cB,cC | p1,p1 1,p2 | k1,k2 | w1"},
    RelationRow{"clone of a secondary is no load",
                [](Store& s) { return named(s.b.clone(), "B2").refrigerationCondenser().has_value(); }, true,
                "A[cond=airA comp=p1 case=k1 walk=w1 load=cB] B[cond=cB comp=p2 case=k2 walk= load=] "
                "B2[cond=cB 1 comp=p2 1 case= walk= load=] C[cond=cC comp= case= walk= load=] "
                "| airA,cB,cB 1,cC | p1,p2,p2 1 | k1,k2 | w1"},
    RelationRow{"objects of another model are refused",
                [](Store& s) {
                  // Lives until the lambda returns, so its objects still exist while the calls
                  // judge them.
                  Model other;
                  // A refused call gives false and passes on to the next, so the five are tried in
                  // turn. The first one accepted would end the chain with true and fail the row.
                  return s.a.addCase(RefrigerationCase(other)) || s.a.addCompressor(RefrigerationCompressor(other))
                         || s.a.addWalkin(RefrigerationWalkIn(other))
                         || s.a.addCascadeCondenserLoad(RefrigerationCondenserCascade(other))
                         || s.a.setRefrigerationCondenser(RefrigerationCondenserAirCooled(other));
                },
                false, start}),
  [](const ::testing::TestParamInfo<RelationRow>& info) { return test::caseName(info.param.what); });

// Gives the system one part of each sort, then looks at which of them arrive in the other model.
TEST(RefrigerationSystems, aLibrarySystemClonedIntoAnotherModelBringsItsCondenser) {
  Model library;
  RefrigerationSystem system(library);
  RefrigerationCondenserCascade condenser(library);
  ASSERT_TRUE(system.setRefrigerationCondenser(condenser));
  // The temporary handles end at once, but their objects stay in the library model.
  ASSERT_TRUE(system.addCompressor(RefrigerationCompressor(library)));
  ASSERT_TRUE(system.setMechanicalSubcooler(RefrigerationSubcoolerMechanical(library)));
  // Added so that its absence from the copy means something.
  ASSERT_TRUE(system.addCase(RefrigerationCase(library)));

  Model model;
  const auto copy = system.clone(model);
  ASSERT_TRUE(copy.refrigerationCondenser());
  // The copy must keep the class of the condenser, not fall back to a default one.
  EXPECT_EQ(copy.refrigerationCondenser()->iddObjectType(), RefrigerationCondenserCascade::iddObjectType());
  // The copy may not point back into the library.
  EXPECT_TRUE(copy.refrigerationCondenser()->model() == model);
  EXPECT_EQ(copy.compressors().size(), 1u);
  EXPECT_TRUE(copy.mechanicalSubcooler());
  EXPECT_TRUE(copy.cases().empty());
  // An empty list alone would also be met by a case copied without its system, so the model is
  // searched too.
  EXPECT_EQ(model.getConcreteModelObjects<RefrigerationCase>().size(), 0u);
}

// A sub-cooler differs from a condenser: when it is replaced it leaves the model, while a replaced
// condenser stays detached.
TEST(RefrigerationSystems, aReplacedSubcoolerLeavesTheModel) {
  Model model;
  RefrigerationSystem a(model);
  RefrigerationSystem b(model);
  RefrigerationSubcoolerMechanical first(model);
  RefrigerationSubcoolerMechanical second(model);
  ASSERT_TRUE(a.setMechanicalSubcooler(first));
  // Refused because a already holds it. A sub-cooler does not move between systems the way a case
  // or a compressor does.
  EXPECT_FALSE(b.setMechanicalSubcooler(first));
  ASSERT_TRUE(a.setMechanicalSubcooler(second));
  EXPECT_FALSE(first.initialized());
  EXPECT_TRUE(a.mechanicalSubcooler() == second);
  // A reset counts as letting go, so it removes the object and not just the pointer.
  a.resetMechanicalSubcooler();
  EXPECT_FALSE(second.initialized());
  EXPECT_FALSE(a.mechanicalSubcooler());
}

// Mixes refused and accepted texts, so a setter that refuses everything would fail as well.
TEST(RefrigerationCases, keyTextsThatAreNoKeyAreRefused) {
  Model model;
  RefrigerationCase refrigerationCase(model);
  RefrigerationWalkIn walkin(model);
  EXPECT_FALSE(refrigerationCase.setCaseDefrostType("Sometimes"));
  // The value of a new case, which the refused text has not replaced.
  EXPECT_EQ(refrigerationCase.caseDefrostType(), "OffCycle");
  EXPECT_TRUE(refrigerationCase.setAntiSweatHeaterControlType("Linear"));
  // Fixes the number of keys in the list; adding or dropping a key means changing the count here.
  EXPECT_EQ(RefrigerationCase::latentCaseCreditCurveTypeValues().size(), 3u);
  EXPECT_EQ(RefrigerationCase::defrostEnergyCorrectionCurveTypeValues().size(), 4u);
  EXPECT_FALSE(walkin.setDefrostControlType("Never"));
  EXPECT_EQ(RefrigerationWalkIn::defrostTypeValues().size(), 4u);
  EXPECT_EQ(RefrigerationWalkIn::defrostControlTypeValues().size(), 2u);
}

// The zone of the other model is tried first, while the pointer is empty, so the refusal cannot
// hide behind an earlier zone.
TEST(RefrigerationCases, aCaseServesOneZone) {
  Model model;
  RefrigerationCase refrigerationCase(model);
  ThermalZone zone(model);
  Model other;
  EXPECT_FALSE(refrigerationCase.setThermalZone(ThermalZone(other)));
  ASSERT_TRUE(refrigerationCase.setThermalZone(zone));
  EXPECT_TRUE(refrigerationCase.thermalZone() == zone);
  refrigerationCase.resetThermalZone();
  EXPECT_FALSE(refrigerationCase.thermalZone());
}

// Separates what a walk-in owns from what it uses: the boundary is its own, the schedule is a
// resource.
TEST(RefrigerationWalkIns, aNewWalkInHasADefrostScheduleAndOneBoundaryThatLeavesWithIt) {
  Model model;
  RefrigerationWalkIn walkin(model);
  EXPECT_NO_THROW(walkin.defrostSchedule());
  ASSERT_EQ(walkin.zoneBoundaries().size(), 1u);
  // Both handles are fetched before the removal, as the walk-in cannot be asked for them
  // afterwards.
  const auto boundary = walkin.zoneBoundaries().front();
  const auto defrost = walkin.defrostSchedule();
  walkin.remove();
  EXPECT_FALSE(boundary.initialized());
  // Other objects may use the same schedule, so it stays in the model.
  EXPECT_TRUE(defrost.initialized());
}

// The accessors of the walk-in pass through to its first boundary. The test takes that boundary
// away to see which calls bring one back.
TEST(RefrigerationWalkIns, boundaryAccessorsActOnTheFirstBoundaryAndOnlyASetMakesOne) {
  Model model;
  RefrigerationWalkIn walkin(model);
  ThermalZone zone(model);
  ScheduleConstant doors(model);
  // A new walk-in already has one boundary, so it must go before the empty case can be tested.
  walkin.zoneBoundaries().front().remove();

  // Nothing faces a zone: every value of the boundary reads empty.
  EXPECT_FALSE(walkin.zoneBoundaryStockingDoorUValueFacingZone());
  EXPECT_FALSE(walkin.zoneBoundaryTotalInsulatedSurfaceAreaFacingZone());
  EXPECT_FALSE(walkin.zoneBoundaryThermalZone());
  EXPECT_FALSE(walkin.zoneBoundaryStockingDoorOpeningScheduleFacingZone());
  // A reset with nothing to reset must do nothing, and in particular not create a boundary just to
  // clear it.
  walkin.resetZoneBoundaryThermalZone();
  EXPECT_TRUE(walkin.zoneBoundaries().empty());

  // The value has to be judged before the boundary is made, or a refused set would leave an empty
  // boundary behind.
  EXPECT_FALSE(walkin.setZoneBoundaryAreaofStockingDoorsFacingZone(-1.0));
  EXPECT_TRUE(walkin.zoneBoundaries().empty());
  // An accepted value creates the missing boundary and stores 3.5 in it.
  ASSERT_TRUE(walkin.setZoneBoundaryAreaofStockingDoorsFacingZone(3.5));
  ASSERT_EQ(walkin.zoneBoundaries().size(), 1u);
  ASSERT_TRUE(walkin.setZoneBoundaryThermalZone(zone));
  ASSERT_TRUE(walkin.setZoneBoundaryStockingDoorOpeningScheduleFacingZone(doors));
  // Still one: the zone and the schedule went into the boundary that the first set made.
  EXPECT_EQ(walkin.zoneBoundaries().size(), 1u);
  EXPECT_TRUE(walkin.zoneBoundaries().front().thermalZone() == zone);
  // The later sets must leave the area alone, which also shows that the boundary was not replaced
  // on the way.
  EXPECT_DOUBLE_EQ(walkin.zoneBoundaries().front().areaofStockingDoorsFacingZone(), 3.5);
  // Never set here, so this is the default of the new boundary. It reads as a value now, where it
  // was empty while no boundary existed.
  EXPECT_EQ(walkin.zoneBoundaryStockingDoorUValueFacingZone(), std::optional<double>(0.3785));

  // A second boundary is not what the accessors touch.
  RefrigerationWalkInZoneBoundary second(walkin);
  // A different area from the first, so the next check can tell which boundary was read.
  ASSERT_TRUE(second.setAreaofStockingDoorsFacingZone(9.0));
  EXPECT_EQ(walkin.zoneBoundaryAreaofStockingDoorsFacingZone(), std::optional<double>(3.5));
  // Clears the zone of the first boundary, the one that the getter below asks again.
  walkin.resetZoneBoundaryThermalZone();
  EXPECT_FALSE(walkin.zoneBoundaryThermalZone());
}

// A pair of names under which the registry keeps the type of a schedule.
struct ScheduleRole
{
  // Plain text, not a type: the registry is searched by this spelling.
  const char* className;
  const char* role;
};

class RefrigerationScheduleRoles : public ::testing::TestWithParam<ScheduleRole>
{};

// Looks a pair up in the way a caller choosing a schedule would, not by reading the registry
// directly.
TEST_P(RefrigerationScheduleRoles, areKnownToTheScheduleRegistry) {
  Model model;
  ScheduleConstant schedule(model);
  const auto compatible = getCompatibleSchedules(model, GetParam().className, GetParam().role);
  // The model holds a single schedule, so exactly one must be offered for the role.
  ASSERT_EQ(compatible.size(), 1u) << GetParam().className << " / " << GetParam().role;
}

// Thirteen pairs: six for the case, six for the walk-in and one for the boundary. A role added to
// one of these classes needs a row here to be covered.
INSTANTIATE_TEST_SUITE_P(
  Uses, RefrigerationScheduleRoles,
  ::testing::Values(ScheduleRole{"RefrigerationCase", "Availability"}, ScheduleRole{"RefrigerationCase", "Case Lighting"},
                    ScheduleRole{"RefrigerationCase", "Case Defrost"},
                    ScheduleRole{"RefrigerationCase", "Case Defrost Drip-Down"},
                    ScheduleRole{"RefrigerationCase", "Refrigerated Case Restocking"},
                    ScheduleRole{"RefrigerationCase", "Case Credit Fraction"},
                    ScheduleRole{"RefrigerationWalkIn", "Defrost"}, ScheduleRole{"RefrigerationWalkIn", "Availability"},
                    ScheduleRole{"RefrigerationWalkIn", "Heating Power"}, ScheduleRole{"RefrigerationWalkIn", "Lighting"},
                    ScheduleRole{"RefrigerationWalkIn", "Defrost Drip-Down"},
                    ScheduleRole{"RefrigerationWalkIn", "Restocking"},
                    ScheduleRole{"RefrigerationWalkInZoneBoundary", "Stocking Door Opening  Facing Zone"}),
  [](const ::testing::TestParamInfo<ScheduleRole>& info) {
    // The class name is part of the test name because both the case and the walk-in have an
    // "Availability" role, and test names must not repeat within a suite.
    return test::caseName(std::string(info.param.className) + "_" + info.param.role);
  });

// The role is matched as text, so tidying the double blank in one place would cut it off from
// lookups that still use the old spelling.
TEST(RefrigerationWalkIns, theStockingDoorRoleKeepsItsTwoBlanks) {
  std::vector<std::string> names;
  for (const auto& type :
       ScheduleTypeRegistrySingleton::instance().getScheduleTypesByClassName("RefrigerationWalkInZoneBoundary")) {
    // Collects the names first, so the search below is by exact text.
    names.push_back(type.scheduleDisplayName);
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "Stocking Door Opening  Facing Zone"), names.end());
}

// Builds two faults that the adding and setting methods are meant to prevent, then checks that
// mending removes exactly these.
TEST(RefrigerationSystems, aLoadedFileLosesSharedPartsAndCirclesWithAWarning) {
  Model model;
  RefrigerationSystem a = named(RefrigerationSystem(model), "A");
  RefrigerationSystem b = named(RefrigerationSystem(model), "B");
  RefrigerationCondenserCascade cA = named(RefrigerationCondenserCascade(model), "cA");
  RefrigerationCondenserCascade cB = named(RefrigerationCondenserCascade(model), "cB");
  ASSERT_TRUE(a.setRefrigerationCondenser(cA));
  ASSERT_TRUE(b.setRefrigerationCondenser(cB));
  // The rightful link, from A through cB to B. It has to survive the mending.
  ASSERT_TRUE(a.addCascadeCondenserLoad(cB));
  // What a file may hold: B cooling A as well, and a sub-cooler of both.
  ASSERT_TRUE(cA.setPointer(VT_Refrigeration_Condenser_CascadeFields::CascadeLoadSystemName, b.handle()));
  // A sub-cooler belongs to one system; here two will point to it.
  RefrigerationSubcoolerLiquidSuction shared(model);
  ASSERT_TRUE(a.setLiquidSuctionHeatExchangerSubcooler(shared));
  // Writes the handle straight into the field of B, so the claim of A on the sub-cooler is not
  // considered.
  ASSERT_TRUE(b.setPointer(VT_Refrigeration_SystemFields::LiquidSuctionHeatExchangerSubcoolerName, shared.handle()));

  // Two faults give two warnings: one for the circle and one for the shared sub-cooler.
  const auto warnings = model::detail::mendLoadedModel(model);
  EXPECT_EQ(warnings.size(), 2u);
  // The circle is cut at one link: A keeps cB, and B loses cA. Cutting both would throw away a
  // valid relation.
  EXPECT_EQ(test::namesOf(a.cascadeCondenserLoads()), std::vector<std::string>{"cB"});
  EXPECT_TRUE(b.cascadeCondenserLoads().empty());
  // The sub-cooler stays with A and is not removed; the pointer of B is what goes.
  EXPECT_TRUE(a.liquidSuctionHeatExchangerSubcooler() == shared);
  EXPECT_FALSE(b.liquidSuctionHeatExchangerSubcooler());
}
