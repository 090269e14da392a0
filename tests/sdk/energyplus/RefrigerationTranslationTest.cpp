// Refrigeration and VRF systems written as engine input and read back with
// their relations.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"

#include "ModelTestSupport.hpp"
#include "TranslationTestSupport.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/refrigeration/RefrigerationCase.hpp>
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {


  // Sorting makes the text independent of the order in which a model hands out its objects, so two
  // models with the same compressors compare equal. An empty list gives an empty string.
  template <typename Object>
  std::string sortedNames(const std::vector<Object>& objects) {
    auto names = namesOf(objects);
    std::sort(names.begin(), names.end());
    std::string text;
    for (const auto& name : names) {
      // The comma goes in front of a name once the text holds something, so P1 and P2 become
      // "P1,P2" with no comma left at either end.
      text += (text.empty() ? "" : ",") + name;
    }
    return text;
  }

  // An unset relation prints as "-", so a relation lost on the way changes the text instead of
  // vanishing from it.
  std::string nameOr(const std::optional<ModelObject>& object) {
    return object ? object->nameString() : std::string("-");
  }

  // A supermarket: the primary system cools the secondary one through its
  // cascade condenser; cases and a walk-in in two zones; a VRF system with a
  // terminal in each zone.
  Model supermarket() {
    // The setters below are checked with EXPECT_TRUE and not ASSERT_TRUE because this function
    // returns a value, and a fatal assertion can only be used in a function returning void. A
    // refused setter is therefore reported and building goes on.
    Model model;
    auto sales = named(ThermalZone(model), "Sales");
    auto kitchen = named(ThermalZone(model), "Kitchen");

    auto primary = named(RefrigerationSystem(model), "Primary");
    auto secondary = named(RefrigerationSystem(model), "Secondary");
    EXPECT_TRUE(primary.setRefrigerationCondenser(named(RefrigerationCondenserAirCooled(model), "Roof Condenser")));
    EXPECT_TRUE(secondary.setRefrigerationCondenser(named(RefrigerationCondenserCascade(model), "Cascade")));
    // This needs the line above to have given the secondary system its condenser, as the optional
    // returned here is dereferenced without a check. The cast is needed because the getter returns
    // the general type, while a load has to be a cascade condenser.
    EXPECT_TRUE(primary.addCascadeCondenserLoad(secondary.refrigerationCondenser()->cast<RefrigerationCondenserCascade>()));
    EXPECT_TRUE(primary.addCompressor(named(RefrigerationCompressor(model), "P1")));
    EXPECT_TRUE(primary.addCompressor(named(RefrigerationCompressor(model), "P2")));
    EXPECT_TRUE(secondary.addCompressor(named(RefrigerationCompressor(model), "S1")));
    // This subcooler ties both systems together: it takes its capacity from the primary system and
    // serves the secondary one. The relation text shows it twice, once under the system it serves
    // and once with the system that feeds it.
    auto subcooler = named(RefrigerationSubcoolerMechanical(model), "Mechanical");
    EXPECT_TRUE(subcooler.setCapacityProvidingSystem(primary));
    EXPECT_TRUE(secondary.setMechanicalSubcooler(subcooler));
    EXPECT_TRUE(primary.setLiquidSuctionHeatExchangerSubcooler(named(RefrigerationSubcoolerLiquidSuction(model), "LSHX")));
    auto dairy = named(RefrigerationCase(model), "Dairy");
    EXPECT_TRUE(dairy.setThermalZone(sales));
    EXPECT_TRUE(dairy.setCaseLength(7.5));
    EXPECT_TRUE(primary.addCase(dairy));
    auto frozen = named(RefrigerationCase(model), "Frozen");
    EXPECT_TRUE(frozen.setThermalZone(sales));
    // The second case goes to the other system, though it stands in the same zone, so a mix-up
    // between zone and system membership would show.
    EXPECT_TRUE(secondary.addCase(frozen));
    auto walkin = named(RefrigerationWalkIn(model), "Cooler");
    EXPECT_TRUE(walkin.setZoneBoundaryThermalZone(kitchen));
    EXPECT_TRUE(walkin.setZoneBoundaryTotalInsulatedSurfaceAreaFacingZone(43.0));
    EXPECT_TRUE(primary.addWalkin(walkin));

    auto vrf = named(AirConditionerVariableRefrigerantFlow(model), "VRF");
    EXPECT_TRUE(vrf.setGrossRatedCoolingCOP(3.9));
    // Sales comes before Kitchen here, and the engine input test expects the terminal list in this
    // same order.
    for (auto zone : {sales, kitchen}) {
      auto terminal = named(ZoneHVACTerminalUnitVariableRefrigerantFlow(model), zone.nameString() + " Terminal");
      EXPECT_TRUE(vrf.addTerminal(terminal));
      // The terminal needs its zone as well as its VRF system: the test of what is left out below
      // has one with a system but no zone, and it is not written.
      EXPECT_TRUE(terminal.addToThermalZone(zone));
    }
    return model;
  }

  // Every relation of the refrigeration and VRF objects, as text.
  std::string relationsOf(const Model& model) {
    std::string text;
    auto systems = model.getConcreteModelObjects<RefrigerationSystem>();
    // Only the systems are sorted here. The cases and the terminals of a VRF system are printed in
    // the order the model gives them, so a change in that order changes the text too.
    std::sort(systems.begin(), systems.end(), [](const auto& a, const auto& b) { return a.nameString() < b.nameString(); });
    for (const auto& system : systems) {
      // For the primary system of supermarket() this gives "Primary: condenser Roof Condenser,
      // compressors P1,P2, cases Dairy, walk-ins Cooler, loads Cascade, subcoolers -/LSHX". The
      // two subcoolers keep fixed places around the slash, so one read back as the other kind
      // shows.
      text += system.nameString() + ": condenser " + nameOr(system.refrigerationCondenser()) + ", compressors "
              + sortedNames(system.compressors()) + ", cases " + sortedNames(system.cases()) + ", walk-ins "
              + sortedNames(system.walkins()) + ", loads " + sortedNames(system.cascadeCondenserLoads())
              + ", subcoolers " + nameOr(system.mechanicalSubcooler()) + "/"
              + nameOr(system.liquidSuctionHeatExchangerSubcooler()) + "\n";
    }
    for (const auto& subcooler : model.getConcreteModelObjects<RefrigerationSubcoolerMechanical>()) {
      text += subcooler.nameString() + " is fed by " + nameOr(subcooler.capacityProvidingSystem()) + "\n";
    }
    for (const auto& refrigerationCase : model.getConcreteModelObjects<RefrigerationCase>()) {
      // std::to_string writes six decimals, so the dairy case reads "Dairy in Sales, 7.500000 m".
      // Differences smaller than that do not show in the comparison.
      text += refrigerationCase.nameString() + " in " + nameOr(refrigerationCase.thermalZone()) + ", "
              + std::to_string(refrigerationCase.caseLength()) + " m\n";
    }
    for (const auto& walkin : model.getConcreteModelObjects<RefrigerationWalkIn>()) {
      // An area that is not set prints as 0.000000. The number of boundaries stands beside it so
      // that an extra boundary shows even when the zone and area agree.
      text += walkin.nameString() + " faces " + nameOr(walkin.zoneBoundaryThermalZone()) + " over "
              + std::to_string(walkin.zoneBoundaryTotalInsulatedSurfaceAreaFacingZone().value_or(0.0)) + " m2, "
              + std::to_string(walkin.zoneBoundaries().size()) + " boundary\n";
    }
    for (const auto& vrf : model.getConcreteModelObjects<AirConditionerVariableRefrigerantFlow>()) {
      text += vrf.nameString() + " COP " + std::to_string(vrf.grossRatedCoolingCOP()) + ":";
      for (const auto& terminal : vrf.terminals()) {
        // Fan and coils are given by type and not by name, so a part read back as another kind is
        // caught while a different name for it is not.
        text += " " + terminal.nameString() + "@" + nameOr(terminal.thermalZone()) + "("
                + terminal.supplyAirFan().iddObjectType().valueName() + ","
                + terminal.coolingCoil().iddObjectType().valueName() + ","
                + terminal.heatingCoil().iddObjectType().valueName() + ")";
      }
      text += "\n";
    }
    return text;
  }


  // Takes only the first field of each extensible group, which holds the name in the lists tested
  // here. The groups keep their order, so comparing the result checks the order as well as the
  // names; an unset field becomes an empty string.
  std::vector<std::string> groupTexts(const WorkspaceObject& object) {
    std::vector<std::string> texts;
    for (unsigned g = 0; g < object.numExtensibleGroups(); ++g) {
      texts.push_back(object.getExtensibleGroup(g).getString(0).value_or(""));
    }
    return texts;
  }


}  // namespace

TEST(RefrigerationTranslation, systemsBecomeValidEngineInputWithTheirLists) {
  const Model model = supermarket();
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  // Translation errors end the test at once, since the checks that follow would only report their
  // consequences.
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  // Other warnings are allowed; only one that speaks of something left out fails, because
  // everything in supermarket() is meant to be written.
  EXPECT_EQ(textOf(forward.warnings()).find("is left out"), std::string::npos) << textOf(forward.warnings());

  // The counts follow from supermarket(): each of the two systems has its own compressor list and
  // its own case and walk-in list, but only the primary has a transfer load. P1, P2 and S1 make
  // three compressors, the mechanical and liquid suction subcoolers share one engine type, and
  // each of the two terminals brings a fan and two coils.
  const std::vector<std::pair<T::domain, std::size_t>> counts = {
    {T::Refrigeration_System, 2},
    {T::Refrigeration_CaseAndWalkInList, 2},
    {T::Refrigeration_CompressorList, 2},
    {T::Refrigeration_TransferLoadList, 1},
    {T::Refrigeration_Compressor, 3},
    {T::Refrigeration_Case, 2},
    {T::Refrigeration_WalkIn, 1},
    {T::Refrigeration_Condenser_AirCooled, 1},
    {T::Refrigeration_Condenser_Cascade, 1},
    {T::Refrigeration_Subcooler, 2},
    {T::AirConditioner_VariableRefrigerantFlow, 1},
    {T::ZoneTerminalUnitList, 1},
    {T::ZoneHVAC_TerminalUnit_VariableRefrigerantFlow, 2},
    {T::Coil_Cooling_DX_VariableRefrigerantFlow, 2},
    {T::Coil_Heating_DX_VariableRefrigerantFlow, 2},
    {T::Fan_OnOff, 2},
    {T::ZoneHVAC_EquipmentList, 2},
    {T::ZoneHVAC_EquipmentConnections, 2},
  };
  for (const auto& [type, count] : counts) {
    EXPECT_EQ(engine.getObjectsByType(T(type)).size(), count) << T(type).valueDescription();
  }

  const auto primary = engine.getObjectByTypeAndName(T(T::Refrigeration_System), "Primary");
  ASSERT_TRUE(primary);
  EXPECT_EQ(fieldOf(*primary, "Refrigeration Condenser Name"), "Roof Condenser");
  EXPECT_EQ(fieldOf(*primary, "Liquid Suction Heat Exchanger Subcooler Name"), "LSHX");
  // The list is found through the name the system refers to, so the test does not depend on how
  // the translator names its lists and also proves that the reference leads somewhere.
  const auto loads = engine.getObjectByTypeAndName(
    T(T::Refrigeration_CaseAndWalkInList), fieldOf(*primary, "Refrigerated Case or Walkin or CaseAndWalkInList Name"));
  ASSERT_TRUE(loads);
  // The case comes before the walk-in, and Frozen must not appear, as it belongs to the secondary
  // system.
  EXPECT_EQ(groupTexts(*loads), (std::vector<std::string>{"Dairy", "Cooler"}));
  const auto transfer = engine.getObjectByTypeAndName(
    T(T::Refrigeration_TransferLoadList), fieldOf(*primary, "Refrigeration Transfer Load or TransferLoad List Name"));
  ASSERT_TRUE(transfer);
  // The load is named by the cascade condenser, not by the secondary system that the condenser
  // belongs to.
  EXPECT_EQ(groupTexts(*transfer), std::vector<std::string>{"Cascade"});
  const auto mechanical = engine.getObjectByTypeAndName(T(T::Refrigeration_Subcooler), "Mechanical");
  ASSERT_TRUE(mechanical);
  EXPECT_EQ(fieldOf(*mechanical, "Subcooler Type"), "Mechanical");
  EXPECT_EQ(fieldOf(*mechanical, "Capacity-Providing System"), "Primary");
  const auto walkin = engine.getObjectByTypeAndName(T(T::Refrigeration_WalkIn), "Cooler");
  ASSERT_TRUE(walkin);
  EXPECT_EQ(groupTexts(*walkin), std::vector<std::string>{"Kitchen"});

  // A terminal: its fan and coils in a row between its own two nodes, and
  // the zone's equipment drawing from and feeding those nodes.
  const auto terminal =
    engine.getObjectByTypeAndName(T(T::ZoneHVAC_TerminalUnit_VariableRefrigerantFlow), "Sales Terminal");
  ASSERT_TRUE(terminal);
  const auto fan = engine.getObjectByTypeAndName(T(T::Fan_OnOff), fieldOf(*terminal, "Supply Air Fan Object Name"));
  ASSERT_TRUE(fan);
  // The fan is first in the row, so its inlet has to be the inlet of the terminal itself.
  EXPECT_EQ(fieldOf(*fan, "Air Inlet Node Name"), fieldOf(*terminal, "Terminal Unit Air Inlet Node Name"));
  const auto heating = engine.getObjectByTypeAndName(T(T::Coil_Heating_DX_VariableRefrigerantFlow),
                                                     fieldOf(*terminal, "Heating Coil Object Name"));
  ASSERT_TRUE(heating);
  // The heating coil is last in the row, so its outlet has to be the outlet of the terminal.
  EXPECT_EQ(fieldOf(*heating, "Coil Air Outlet Node"), fieldOf(*terminal, "Terminal Unit Air Outlet Node Name"));
  const auto system = engine.getObjectsByType(T(T::AirConditioner_VariableRefrigerantFlow)).front();
  const auto list =
    engine.getObjectByTypeAndName(T(T::ZoneTerminalUnitList), fieldOf(system, "Zone Terminal Unit List Name"));
  ASSERT_TRUE(list);
  EXPECT_EQ(groupTexts(*list), (std::vector<std::string>{"Sales Terminal", "Kitchen Terminal"}));
  for (const auto& connections : engine.getObjectsByType(T(T::ZoneHVAC_EquipmentConnections))) {
    if (fieldOf(connections, "Zone Name") == "Sales") {
      // The names cross over: air leaving the zone through its exhaust node enters the terminal,
      // and what leaves the terminal enters the zone at its inlet node.
      EXPECT_EQ(fieldOf(connections, "Zone Air Exhaust Node or NodeList Name"),
                fieldOf(*terminal, "Terminal Unit Air Inlet Node Name"));
      EXPECT_EQ(fieldOf(connections, "Zone Air Inlet Node or NodeList Name"),
                fieldOf(*terminal, "Terminal Unit Air Outlet Node Name"));
    }
  }
}

TEST(RefrigerationTranslation, aPrintedTranslationReadsBackWithTheSameRelations) {
  const Model model = supermarket();
  // Going through the printed file and not the workspace in memory means that the text itself has
  // to carry every relation.
  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);

  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());
  // Each object of the file has to find its way into the model, including the lists and nodes that
  // exist only in the engine input.
  EXPECT_TRUE(reverse.untranslatedIdfObjects().empty());
  // Both sides are printed by the same function, so a default value prints alike on both, and a
  // failure shows the two texts together with the reader's warnings.
  EXPECT_EQ(relationsOf(back), relationsOf(model)) << textOf(reverse.warnings());
}

TEST(RefrigerationTranslation, whatTheEngineCannotTakeIsLeftOutByName) {
  Model model;
  auto system = named(RefrigerationSystem(model), "No Compressors");
  // The system has a condenser but neither compressors nor anything to cool.
  EXPECT_TRUE(system.setRefrigerationCondenser(RefrigerationCondenserAirCooled(model)));
  auto vrf = named(AirConditionerVariableRefrigerantFlow(model), "Idle VRF");
  auto terminal = named(ZoneHVACTerminalUnitVariableRefrigerantFlow(model), "Zoneless");
  // The VRF system does have a terminal, but that terminal stands in no zone. Leaving the terminal
  // out leaves the system with none, so both names are expected in the warnings.
  EXPECT_TRUE(vrf.addTerminal(terminal));

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  const auto warnings = textOf(forward.warnings());
  // The names are looked for in the text of all warnings together, so one message may name several
  // of the objects.
  for (const auto* name : {"No Compressors", "Idle VRF", "Zoneless"}) {
    EXPECT_NE(warnings.find(name), std::string::npos) << name << "\n" << warnings;
  }
  EXPECT_TRUE(engine.getObjectsByType(T(T::Refrigeration_System)).empty());
  EXPECT_TRUE(engine.getObjectsByType(T(T::ZoneHVAC_TerminalUnit_VariableRefrigerantFlow)).empty());
  // The coil goes with its terminal; one left behind would belong to nothing.
  EXPECT_TRUE(engine.getObjectsByType(T(T::Coil_Cooling_DX_VariableRefrigerantFlow)).empty());
}

TEST(RefrigerationTranslation, aCascadeCircleInTheInputIsReadWithoutItsClosingLoad) {
  Model model;
  auto a = named(RefrigerationSystem(model), "A");
  auto b = named(RefrigerationSystem(model), "B");
  for (auto system : {a, b}) {
    EXPECT_TRUE(system.setRefrigerationCondenser(named(RefrigerationCondenserCascade(model), system.nameString() + " Cascade")));
    EXPECT_TRUE(system.addCompressor(RefrigerationCompressor(model)));
  }
  // This is the first half of the circle: A cools the condenser of B. The other half is added to
  // the engine input below and not to the model.
  EXPECT_TRUE(a.addCascadeCondenserLoad(b.refrigerationCondenser()->cast<RefrigerationCondenserCascade>()));
  energyplus::ForwardTranslator forward;
  Workspace engine = forward.translateModel(model);
  // The input also has B cool A.
  auto bSystem = engine.getObjectByTypeAndName(T(T::Refrigeration_System), "B");
  ASSERT_TRUE(bSystem);
  IdfObject list{T(T::Refrigeration_TransferLoadList)};
  list.setName("B Loads");
  // One group with a single field, naming the condenser of A as a load. The system refers to the
  // list by its name, so the name set above and the text put in the field of B have to agree.
  list.setExtensibleGroups({{"A Cascade"}});
  ASSERT_TRUE(engine.addObject(list));
  ASSERT_TRUE(bSystem->setString(bSystem->iddObject().getFieldIndex("Refrigeration Transfer Load or TransferLoad List Name").value(),
                                 "B Loads"));

  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(engine, nullptr, true);
  const auto backA = back.getModelObjectByName<RefrigerationSystem>("A");
  const auto backB = back.getModelObjectByName<RefrigerationSystem>("B");
  ASSERT_TRUE(backA && backB);
  // The load of A survives and the one of B, which would close the circle, is dropped. The warning
  // checked last has to tell of it.
  EXPECT_EQ(namesOf(backA->cascadeCondenserLoads()), std::vector<std::string>{"B Cascade"});
  EXPECT_TRUE(backB->cascadeCondenserLoads().empty());
  EXPECT_NE(textOf(reverse.warnings()).find("circle"), std::string::npos) << textOf(reverse.warnings());
}

}  // namespace vantora::test
