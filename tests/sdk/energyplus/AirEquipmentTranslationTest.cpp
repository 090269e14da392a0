// Direct-expansion coils with their stages, speeds and performance sets, coil
// systems and unitary systems written as engine input and read back.

#include "LogText.hpp"
#include "PrintedTranslation.hpp"
#include "TranslationTestSupport.hpp"
#include "support/EngineInputModels.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/energyplus/ReverseTranslator.hpp>
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitaryHeatPumpAirToAir.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitarySystem.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/CoilSystems.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/hvac/Fans.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/hvac/UnitaryHVAC.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {




  // An air loop serving one zone through a constant-volume terminal, with
  // `component` on its supply side.
  AirLoopHVAC loopWith(Model& model, const std::string& name, StraightComponent component) {
    // The zone's name is the loop's name plus " Zone". The unitary test rebuilds that name from
    // the unit's name to check the controlling zone, so the two must change together.
    AirLoopHVAC loop = named(AirLoopHVAC(model), name);
    ThermalZone zone = named(ThermalZone(model), name + " Zone");
    AirTerminalSingleDuctConstantVolumeNoReheat terminal(model);
    // The terminal connects the zone to the loop's demand side, so the loop under test has
    // something to serve.
    EXPECT_TRUE(loop.multiAddBranchForZone(zone, terminal));
    auto outlet = loop.supplyOutletNode();
    // The component is passed by value but still refers to the object in the model, so placing it
    // here also places the one the caller holds.
    EXPECT_TRUE(component.addToNode(outlet)) << name;
    return loop;
  }

  // Every DX coil kind on one loop's supply side, a desuperheater reclaiming
  // the single-speed coil's heat; stages and speeds with a value of their own.
  Model coilBuilding() {
    Model model;
    // This coil is made first because it serves two purposes: loopWith puts it at the supply
    // outlet, and the desuperheater further down names it as its heat source.
    auto single = named(CoilCoolingDXSingleSpeed(model), "Single Speed");
    AirLoopHVAC loop = loopWith(model, "Coils", single);
    // The remaining coils enter at the supply inlet. The name given here is the key by which the
    // tables and both translation tests find the coil again, so it must match coilCases and
    // coilSystems.
    auto add = [&](StraightComponent coil, const std::string& name) {
      coil.setName(name);
      auto inlet = loop.supplyInletNode();
      EXPECT_TRUE(coil.addToNode(inlet)) << name;
    };
    add(CoilCoolingDXTwoSpeed(model), "Two Speed");
    CoilCoolingDXMultiSpeed multiCooling(model);
    // The order matters: the coil starts with two stages, so back() is the second one only until
    // addStage runs. The result is three stages with 3.9 at index 1 and the default at index 2,
    // which shows whether the order of stages survives.
    EXPECT_TRUE(multiCooling.stages().back().setGrossRatedCoolingCOP(3.9));
    EXPECT_TRUE(multiCooling.addStage(CoilCoolingDXMultiSpeedStageData(model)));
    add(multiCooling, "Multi Speed Cooling");
    CoilHeatingDXMultiSpeed multiHeating(model);
    // The heating coil keeps the two stages it starts with, and the marked value goes on the
    // first. Together with the cooling coil this covers a marked value at the start and one in the
    // middle.
    EXPECT_TRUE(multiHeating.stages().front().setGrossRatedHeatingCOP(3.1));
    add(multiHeating, "Multi Speed Heating");
    CoilCoolingDXVariableSpeed variableCooling(model);
    // Here the speed is added first, so back() is the new speed at index 1. The coil ends with two
    // speeds, the second marked by 4.2.
    EXPECT_TRUE(variableCooling.addSpeed(CoilCoolingDXVariableSpeedSpeedData(model)));
    EXPECT_TRUE(variableCooling.speeds().back().setReferenceUnitGrossRatedCoolingCOP(4.2));
    add(variableCooling, "Variable Speed Cooling");
    add(CoilHeatingDXVariableSpeed(model), "Variable Speed Heating");
    add(CoilCoolingDXTwoStageWithHumidityControlMode(model), "Two Stage");
    add(CoilHeatingDXSingleSpeed(model), "Heat Pump Heating");
    CoilHeatingDesuperheater reclaim(model);
    // The source is a link to a coil that sits on the loop by itself; the desuperheater does not
    // contain it. The forward test expects that coil's type and name in the reclaim object.
    EXPECT_TRUE(reclaim.setHeatingSource(single));
    add(reclaim, "Reclaim");
    return model;
  }

  // One row of expectations for a coil in coilBuilding. An empty curveField skips the curve check,
  // and zero groups skips the speed count but still demands that the engine object has no
  // extensible groups. The forward test uses all the fields; the read-back test uses only the
  // name.
  struct CoilCase
  {
    std::string name;
    T::domain engineType;
    std::string inletField;
    std::string curveField;  // one the coil's default curves fill; empty: it has none of its own
    unsigned groups;         // stage or speed groups
  };

  // The group counts follow from coilBuilding: two initial stages plus one added give 3 for
  // multi-speed cooling, one initial speed plus one added gives 2 for variable-speed cooling, and
  // the heating coils keep their initial 2 and 1. Adding a stage there means changing the number
  // here.
  const std::vector<CoilCase> coilCases = {
    {"Single Speed", T::Coil_Cooling_DX_SingleSpeed, "Air Inlet Node Name",
     "Total Cooling Capacity Function of Temperature Curve Name", 0},
    {"Two Speed", T::Coil_Cooling_DX_TwoSpeed, "Air Inlet Node Name",
     "Low Speed Energy Input Ratio Function of Temperature Curve Name", 0},
    {"Multi Speed Cooling", T::Coil_Cooling_DX_MultiSpeed, "Air Inlet Node Name", "", 3},
    {"Multi Speed Heating", T::Coil_Heating_DX_MultiSpeed, "Air Inlet Node Name",
     "Defrost Energy Input Ratio Function of Temperature Curve Name", 2},
    {"Variable Speed Cooling", T::Coil_Cooling_DX_VariableSpeed, "Indoor Air Inlet Node Name",
     "Energy Part Load Fraction Curve Name", 2},
    {"Variable Speed Heating", T::Coil_Heating_DX_VariableSpeed, "Indoor Air Inlet Node Name",
     "Energy Part Load Fraction Curve Name", 1},
    {"Two Stage", T::Coil_Cooling_DX_TwoStageWithHumidityControlMode, "Air Inlet Node Name", "", 0},
    {"Heat Pump Heating", T::Coil_Heating_DX_SingleSpeed, "Air Inlet Node Name",
     "Heating Capacity Function of Temperature Curve Name", 0},
    {"Reclaim", T::Coil_Heating_Desuperheater, "Air Inlet Node Name", "", 0},
  };

  // The engine object's value of a group field, by the field's name.
  std::string groupField(const WorkspaceObject& object, unsigned group, const std::string& field) {
    // The field's position is looked up in the definition of one group and then used as an index
    // within the requested group, so callers need not know the layout.
    const auto fields = object.iddObject().extensibleGroup();
    for (unsigned f = 0; f < fields.size(); ++f) {
      if (fields[f].name() == field) {
        return object.getExtensibleGroup(group).getString(f).value_or("");
      }
    }
    // An unknown field name gives an empty string, just as a blank field does. Checks that expect
    // a value therefore fail on a misspelled name, but a check that expected an empty value would
    // not notice it.
    return {};
  }

}  // namespace

// Translates the building once and then checks it in two rounds: the table covers what the coils
// have in common, and the lines after it follow the values marked in coilBuilding, the performance
// sets and the desuperheater's link.
TEST(AirEquipmentTranslation, directExpansionCoilsBecomeValidEngineInputWithTheirStagesAndCurvesNamed) {
  const Model model = coilBuilding();
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  // Only warnings with this wording fail the test, since they tell of something missing from the
  // output. Other warnings are tolerated, and the full text is printed on failure.
  EXPECT_EQ(textOf(forward.warnings()).find("is left out"), std::string::npos) << textOf(forward.warnings());

  const auto branch = engine.getObjectsByType(T(T::Branch));
  for (const auto& coil : coilCases) {
    const auto object = engine.getObjectByTypeAndName(T(coil.engineType), coil.name);
    // This stops the test at once, because the lines below dereference the result.
    ASSERT_TRUE(object) << coil.name;
    EXPECT_FALSE(fieldOf(*object, coil.inletField).empty()) << coil.name;
    if (!coil.curveField.empty()) {
      EXPECT_FALSE(fieldOf(*object, coil.curveField).empty()) << coil.name << ": " << coil.curveField;
    }
    EXPECT_EQ(object->numExtensibleGroups(), coil.groups) << coil.name;
    if (coil.groups > 0) {
      // The stated count and the groups actually written are checked separately, as an object
      // could hold three groups and still claim another number.
      EXPECT_EQ(fieldOf(*object, "Number of Speeds"), std::to_string(coil.groups)) << coil.name;
    }
  }
  // Each stage brings its own values and curves.
  const auto multi = engine.getObjectByTypeAndName(T(T::Coil_Cooling_DX_MultiSpeed), "Multi Speed Cooling").value();
  // Group indexes start at 0. Index 1 carries the marked 3.9 and index 2 the added stage's default
  // of 3, so swapped or copied stages would show up here.
  EXPECT_EQ(groupField(multi, 1, "Speed Gross Rated Cooling COP"), "3.9");
  EXPECT_EQ(groupField(multi, 2, "Speed Gross Rated Cooling COP"), "3");
  // No capacity was set on the first stage, so it must be written as the word autosize and not as
  // a number or a blank.
  EXPECT_EQ(groupField(multi, 0, "Speed Gross Rated Total Cooling Capacity"), "autosize");
  EXPECT_FALSE(groupField(multi, 2, "Speed Part Load Fraction Correlation Curve Name").empty());
  const auto variable = engine.getObjectByTypeAndName(T(T::Coil_Cooling_DX_VariableSpeed), "Variable Speed Cooling").value();
  EXPECT_EQ(groupField(variable, 1, "Speed Reference Unit Gross Rated Cooling COP"), "4.2");
  EXPECT_FALSE(groupField(variable, 0, "Speed Total Cooling Capacity Function of Temperature Curve Name").empty());

  // The two-stage coil names four performance sets, written beside it.
  const auto twoStage =
    engine.getObjectByTypeAndName(T(T::Coil_Cooling_DX_TwoStageWithHumidityControlMode), "Two Stage").value();
  EXPECT_EQ(fieldOf(twoStage, "Number of Capacity Stages"), "2");
  for (const std::string mode : {"Normal Mode Stage 1", "Normal Mode Stage 1+2", "Dehumidification Mode 1 Stage 1",
                                 "Dehumidification Mode 1 Stage 1+2"}) {
    EXPECT_EQ(fieldOf(twoStage, mode + " Coil Performance Object Type"), "CoilPerformance:DX:Cooling") << mode;
    // The set is looked up by the name the coil gives, so a reference to an object that was never
    // written fails, as does a set without its curve.
    const auto set = engine.getObjectByTypeAndName(T(T::CoilPerformance_DX_Cooling),
                                                   fieldOf(twoStage, mode + " Coil Performance Name"));
    ASSERT_TRUE(set) << mode;
    EXPECT_FALSE(fieldOf(*set, "Part Load Fraction Correlation Curve Name").empty()) << mode;
  }
  const auto reclaim = engine.getObjectByTypeAndName(T(T::Coil_Heating_Desuperheater), "Reclaim").value();
  EXPECT_EQ(fieldOf(reclaim, "Heating Source Object Type"), "Coil:Cooling:DX:SingleSpeed");
  EXPECT_EQ(fieldOf(reclaim, "Heating Source Name"), "Single Speed");
  const auto heating = engine.getObjectByTypeAndName(T(T::Coil_Heating_DX_SingleSpeed), "Heat Pump Heating").value();
  // Nothing in coilBuilding sets this value, so it shows that a model default reaches the engine
  // input.
  EXPECT_EQ(fieldOf(heating, "Gross Rated Heating COP"), "2.75");
}

namespace {

  // The system each coil of the building goes inside on its loop's branch;
  // the desuperheater the engine takes there as itself.
  const std::vector<std::pair<std::string, T::domain>> coilSystems = {
    {"Single Speed", T::CoilSystem_Cooling_DX},
    {"Two Speed", T::CoilSystem_Cooling_DX},
    {"Multi Speed Cooling", T::AirLoopHVAC_UnitarySystem},
    {"Multi Speed Heating", T::AirLoopHVAC_UnitarySystem},
    {"Variable Speed Cooling", T::CoilSystem_Cooling_DX},
    {"Variable Speed Heating", T::CoilSystem_Heating_DX},
    {"Two Stage", T::CoilSystem_Cooling_DX},
    {"Heat Pump Heating", T::CoilSystem_Heating_DX},
    {"Reclaim", T::Coil_Heating_Desuperheater},
  };

  // The coil a branch member or outdoor-air list entry stands for.
  std::string heldCoil(const Workspace& engine, const std::string& type, const std::string& name) {
    // Branches and equipment lists give the type as text, from which the type used for the lookup
    // is built. A member that does not exist gives an empty string, which matches no coil in the
    // tables.
    const auto member = engine.getObjectByTypeAndName(T(type), name);
    if (!member) {
      return {};
    }
    // A wrapping system is reported by the coil it names, with cooling tried before heating, so a
    // system holding both would be reported by its cooling coil. A member with neither field
    // filled, such as the desuperheater or a fan, falls through and stands for itself.
    for (const char* field : {"Cooling Coil Name", "Heating Coil Name"}) {
      if (!fieldOf(*member, field).empty()) {
        return fieldOf(*member, field);
      }
    }
    return name;
  }

}  // namespace

// The engine takes a DX coil on an air loop's branch or outdoor-air path only
// inside a coil system or a unitary system: each goes in the one it takes,
// around the coil's nodes, held at the set-point its outlet gets from the
// loop's supply outlet, and the input passes the check.
TEST(AirEquipmentTranslation, aDirectExpansionCoilOnAnAirLoopGoesInsideTheSystemTheEngineTakesThere) {
  // The shared building is extended with what an air loop needs to pass the input check: a fan, a
  // supply temperature set-point and an outdoor-air system. The model is not const here because of
  // these additions.
  Model model = coilBuilding();
  auto loop = model.getModelObjectByName<AirLoopHVAC>("Coils").value();
  auto outlet = loop.supplyOutletNode();
  EXPECT_TRUE(FanConstantVolume(model).addToNode(outlet));
  // The set-point sits on the supply outlet node, the place from which the set-points at the
  // coils' own outlets are derived.
  EXPECT_TRUE(SetpointManagerScheduled(model, constantSchedule(model, "Supply Air Temperature", 13.0)).addToNode(outlet));
  AirLoopHVACOutdoorAirSystem outdoorAir(model, ControllerOutdoorAir(model));
  EXPECT_TRUE(outdoorAir.addToNode(outlet));
  auto outdoorCoil = named(CoilCoolingDXSingleSpeed(model), "Outdoor Air Cooling");
  // The outboard node is on the outdoor side of the system, so this coil lands on the outdoor-air
  // path and must appear in the equipment list instead of on a branch.
  auto outdoorNode = *outdoorAir.outboardOANode();
  EXPECT_TRUE(outdoorCoil.addToNode(outdoorNode));

  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  EXPECT_EQ(textOf(forward.warnings()).find("is left out"), std::string::npos) << textOf(forward.warnings());
  // Maps a coil's name to the type of the branch member that holds it. A fan on the branch adds an
  // entry under its own name, which no check reads.
  std::map<std::string, std::string> systemOf;
  for (const auto& branch : engine.getObjectsByType(T(T::Branch))) {
    for (const auto& group : branch.extensibleGroups()) {
      // A branch group lists type, name, inlet node and outlet node in positions 0 to 3. The
      // outlet at 3 is what the sensor node is compared with below.
      const auto type = group.getString(0).value_or("");
      const auto name = group.getString(1).value_or("");
      systemOf[heldCoil(engine, type, name)] = type;
      // A cooling coil system reads the air it lets out.
      if (type == "CoilSystem:Cooling:DX") {
        const auto system = engine.getObjectByTypeAndName(T(type), name).value();
        EXPECT_EQ(fieldOf(system, "DX Cooling Coil System Sensor Node Name"), group.getString(3).value_or("")) << name;
      }
    }
  }
  for (const auto& [coil, system] : coilSystems) {
    // Looking up a coil that was on no branch inserts an empty type, so the comparison fails with
    // the coil's name instead of stopping the test.
    EXPECT_EQ(systemOf[coil], T(system).valueDescription()) << coil;
  }
  const auto equipment = engine.getObjectsByType(T(T::AirLoopHVAC_OutdoorAirSystem_EquipmentList));
  // Exactly one list must exist for the one outdoor-air system, and front() below relies on this
  // check.
  ASSERT_EQ(equipment.size(), 1u);
  const auto first = equipment.front().getExtensibleGroup(0);
  EXPECT_EQ(first.getString(0), std::string("CoilSystem:Cooling:DX"));
  // The type alone would also match a system around another coil, so the entry is traced to the
  // coil it holds.
  EXPECT_EQ(heldCoil(engine, "CoilSystem:Cooling:DX", first.getString(1).value_or("")), "Outdoor Air Cooling");

  // Reading single fields cannot show that nodes and references agree across the whole input; this
  // check looks at the finished workspace, and its report is printed on failure.
  const auto report = checkEngineInput(engine);
  EXPECT_TRUE(report.passes()) << report;
}

// Goes from model to engine input, to printed text and back to a model, so that nothing can pass
// through in memory alone. The marked stage and speed values then show whether order was kept.
TEST(AirEquipmentTranslation, aPrintedTranslationReadsBackTheCoilsWithTheirStagesInOrder) {
  const Model model = coilBuilding();
  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());

  const auto loop = back.getModelObjectByName<AirLoopHVAC>("Coils");
  ASSERT_TRUE(loop);
  for (const auto& coil : coilCases) {
    const auto object = back.getModelObjectByName<HVACComponent>(coil.name);
    ASSERT_TRUE(object) << coil.name << textOf(reverse.warnings());
    // The coils were written inside coil systems or unitary systems, but must come back placed
    // directly on the loop, as they were in the model that was translated.
    ASSERT_TRUE(object->airLoopHVAC()) << coil.name;
    EXPECT_EQ(object->airLoopHVAC()->nameString(), "Coils") << coil.name;
  }
  const auto multi = back.getModelObjectByName<CoilCoolingDXMultiSpeed>("Multi Speed Cooling").value();
  const auto stages = multi.stages();
  ASSERT_EQ(stages.size(), 3U);
  // The same pair of values as in the forward test: 3.9 at index 1 and the default 3.0 at index 2.
  // The size check above comes first because these lines index the vector.
  EXPECT_DOUBLE_EQ(stages[1].grossRatedCoolingCOP(), 3.9);
  EXPECT_DOUBLE_EQ(stages[2].grossRatedCoolingCOP(), 3.0);
  ASSERT_EQ(back.getModelObjectByName<CoilHeatingDXMultiSpeed>("Multi Speed Heating").value().stages().size(), 2U);
  EXPECT_DOUBLE_EQ(
    back.getModelObjectByName<CoilHeatingDXMultiSpeed>("Multi Speed Heating").value().stages()[0].grossRatedHeatingCOP(),
    3.1);
  const auto speeds = back.getModelObjectByName<CoilCoolingDXVariableSpeed>("Variable Speed Cooling").value().speeds();
  ASSERT_EQ(speeds.size(), 2U);
  EXPECT_DOUBLE_EQ(speeds[1].referenceUnitGrossRatedCoolingCOP(), 4.2);
  const auto twoStage = back.getModelObjectByName<CoilCoolingDXTwoStageWithHumidityControlMode>("Two Stage").value();
  // The first and the last of the four performance sets are checked, one from each operating mode.
  EXPECT_TRUE(twoStage.normalModeStage1CoilPerformance());
  EXPECT_TRUE(twoStage.dehumidificationMode1Stage1Plus2CoilPerformance());
  const auto reclaim = back.getModelObjectByName<CoilHeatingDesuperheater>("Reclaim").value();
  ASSERT_TRUE(reclaim.heatingSource());
  EXPECT_EQ(reclaim.heatingSource()->nameString(), "Single Speed");
}

// Edits one number in the printed input, leaving the three stage groups in place, and checks which
// of the two the reader follows when they disagree.
TEST(AirEquipmentTranslation, aCoilReadsBackTheStagesItsInputSaysItUsesAndNoneItLacks) {
  energyplus::ForwardTranslator forward;
  std::ostringstream printed;
  forward.translateModel(coilBuilding()).toIdfFile().print(printed);
  const std::string text = printed.str();
  // The multi-speed coil's speed count, as the input states it.
  const auto coilAt = text.find("Coil:Cooling:DX:MultiSpeed,");
  ASSERT_NE(coilAt, std::string::npos);
  const auto countEnd = text.find("!- Number of Speeds", coilAt);
  ASSERT_NE(countEnd, std::string::npos);
  // The value stands at the start of the line that carries the field's comment. Going back to the
  // line break and forward to the comma encloses just the value and its indentation.
  const auto countStart = text.rfind('\n', countEnd) + 1;
  const auto countComma = text.find(',', countStart);
  // (speeds the input claims, stages read back) for a coil that holds three groups
  const std::vector<std::pair<std::string, std::size_t>> cases = {{"2", 2}, {"3", 3}, {"4", 3}, {"", 3}};
  for (const auto& [claimed, expected] : cases) {
    // Each case starts from a fresh copy, so the offsets found above stay valid although the
    // replacement may change the text's length. The comma is kept, so "" leaves a blank field and
    // does not shift the ones after it.
    std::string input = text;
    input.replace(countStart, countComma - countStart, "  " + claimed);
    std::istringstream stream(input);
    const auto file = IdfFile::load(stream, IddFileType::EnergyPlus);
    ASSERT_TRUE(file) << claimed;
    energyplus::ReverseTranslator reverse;
    const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
    const auto multi = back.getModelObjectByName<CoilCoolingDXMultiSpeed>("Multi Speed Cooling");
    ASSERT_TRUE(multi) << claimed;
    EXPECT_EQ(multi->stages().size(), expected) << claimed;
  }
}

namespace {

  // One row for a unit in unitaryBuilding. The engine type and the type read back are listed
  // separately because they need not correspond, and the node field names differ by kind. The part
  // count is compared with what airPath counts between the two nodes.
  struct UnitCase
  {
    std::string name;
    T::domain engineType;
    T::domain typeBack;
    std::string inletField;
    std::string outletField;
    int parts;  // engine objects the air passes inside the unit
  };

  // One loop per unitary kind, each serving a zone of its own.
  Model unitaryBuilding() {
    Model model;
    // This unit gets its fan and coils set explicitly. The exchanger-assisted cooling coil makes
    // it the longest air path in the table, as the air crosses the exchanger on both sides of the
    // DX coil.
    AirLoopHVACUnitarySystem system(model);
    EXPECT_TRUE(system.setSupplyFan(FanOnOff(model)));
    EXPECT_TRUE(system.setCoolingCoil(CoilSystemCoolingDXHeatExchangerAssisted(model)));
    EXPECT_TRUE(system.setHeatingCoil(CoilHeatingGas(model)));
    // Loop and unit names follow one pattern, "X" and "X Unit", which loopWith extends to "X
    // Zone". The thermostat check cuts the last five characters to get from unit to zone, so a new
    // unit needs the same pattern.
    loopWith(model, "Unitary System", named(system, "Unitary System Unit"));
    loopWith(model, "Heat Pump", named(AirLoopHVACUnitaryHeatPumpAirToAir(model), "Heat Pump Unit"));
    // With a heating coil set, this model type is written as the engine's heating and cooling
    // unit. The plain one placed two lines further down has none and takes another engine type.
    AirLoopHVACUnitaryCoolOnly heatCool(model);
    EXPECT_TRUE(heatCool.setHeatingCoil(CoilHeatingElectric(model)));
    EXPECT_TRUE(heatCool.setFanPlacement("DrawThrough"));
    loopWith(model, "Heat Cool", named(heatCool, "Heat Cool Unit"));
    loopWith(model, "Cool Only", named(AirLoopHVACUnitaryCoolOnly(model), "Cool Only Unit"));
    loopWith(model, "Multi Speed", named(AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeed(model), "Multi Speed Unit"));
    AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeed gasStages(model);
    // The heating coil is replaced by a gas coil to which no stage is added here; the forward test
    // still expects two stage groups, matching the unit's heating speeds.
    EXPECT_TRUE(gasStages.setHeatingCoil(named(CoilHeatingGasMultiStage(model), "Gas Stages")));
    // The value is set through the unit's own accessor, which also shows that the unit now holds
    // the gas coil: the cast needs that type.
    EXPECT_TRUE(gasStages.heatingCoil().cast<CoilHeatingGasMultiStage>().setParasiticGasLoad(120.0));
    loopWith(model, "Gas Stage", named(gasStages, "Gas Stage Unit"));
    return model;
  }

  // The counts are passages, not objects: the heat exchanger counts twice because the air goes
  // through its supply side and its exhaust side. Four objects thus give 5 for the first row,
  // while the cool-only unit has just a fan and a cooling coil, 2.
  const std::vector<UnitCase> unitCases = {
    // fan, heat exchanger supply side, DX coil, exchanger exhaust side, gas coil
    {"Unitary System Unit", T::AirLoopHVAC_UnitarySystem, T::VT_AirLoopHVAC_UnitarySystem, "Air Inlet Node Name",
     "Air Outlet Node Name", 5},
    {"Heat Pump Unit", T::AirLoopHVAC_UnitaryHeatPump_AirToAir, T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir,
     "Air Inlet Node Name", "Air Outlet Node Name", 4},
    {"Heat Cool Unit", T::AirLoopHVAC_UnitaryHeatCool, T::VT_AirLoopHVAC_UnitaryCoolOnly,
     "Unitary System Air Inlet Node Name", "Unitary System Air Outlet Node Name", 3},
    // Without a heating coil the engine's unitary system stands for it, and reads back as one.
    {"Cool Only Unit", T::AirLoopHVAC_UnitarySystem, T::VT_AirLoopHVAC_UnitarySystem, "Air Inlet Node Name",
     "Air Outlet Node Name", 2},
    {"Multi Speed Unit", T::AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed,
     T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed, "Air Inlet Node Name", "Air Outlet Node Name", 4},
    {"Gas Stage Unit", T::AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed,
     T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed, "Air Inlet Node Name", "Air Outlet Node Name", 4},
  };

  // Follows the air from `from` through the engine's fans, coils and heat
  // exchangers; answers the node reached and the objects passed.
  std::pair<std::string, int> airPath(const Workspace& engine, std::string from) {
    // Each pair is one way through an object. The exchanger has two pairs, supply and exhaust, and
    // the last pair is for the outdoor-air mixer, which is followed along its return stream.
    const std::vector<std::pair<std::string, std::string>> fields = {
      {"Air Inlet Node Name", "Air Outlet Node Name"},
      {"Indoor Air Inlet Node Name", "Indoor Air Outlet Node Name"},
      {"Supply Air Inlet Node Name", "Supply Air Outlet Node Name"},
      {"Exhaust Air Inlet Node Name", "Exhaust Air Outlet Node Name"},
      {"Return Air Stream Node Name", "Mixed Air Node Name"}};
    std::vector<WorkspaceObject> parts;
    // A part whose type is not listed here ends the walk at its inlet, so a new kind of fan or
    // coil in a unit must be added. The order in this list does not affect the result, only the
    // number of passes.
    for (const auto type : {T::Fan_OnOff, T::Fan_ConstantVolume, T::Coil_Cooling_DX_SingleSpeed,
                            T::Coil_Cooling_DX_MultiSpeed, T::Coil_Heating_DX_SingleSpeed, T::Coil_Heating_DX_MultiSpeed,
                            T::Coil_Heating_Fuel, T::Coil_Heating_Electric, T::HeatExchanger_AirToAir_SensibleAndLatent,
                            T::Coil_Heating_Gas_MultiStage, T::OutdoorAir_Mixer}) {
      for (const auto& object : engine.getObjectsByType(T(type))) {
        parts.push_back(object);
      }
    }
    int steps = 0;
    // Passes repeat until one finds no next part. For the first unit, pass 1 takes the fan and the
    // exchanger's supply side, pass 2 the DX coil and the exhaust side, pass 3 the gas coil, and
    // pass 4 ends the walk with 5 steps. The limit, tested between passes, ends a walk around a
    // closed ring of nodes.
    for (bool moved = true; moved && steps < 10;) {
      moved = false;
      for (const auto& part : parts) {
        for (const auto& [inlet, outlet] : fields) {
          // Most parts lack most of these fields, and an absent one reads as empty, so the first
          // test keeps an empty node name from matching them.
          if (!fieldOf(part, inlet).empty() && fieldOf(part, inlet) == from) {
            from = fieldOf(part, outlet);
            ++steps;
            moved = true;
            // Leaves only the loop over the field pairs. The scan goes on with the next part from
            // the node just reached, so one pass can cover several parts.
            break;
          }
        }
      }
    }
    return {from, steps};
  }

}  // namespace

// Checks a unit from outside and inside: its branch entry must name it at its inlet, and the chain
// of parts from that inlet must end at its outlet with the expected number of passages. Values
// particular to single units follow.
TEST(AirEquipmentTranslation, unitarySystemsWriteTheirPartsInARowBetweenTheirLoopNodes) {
  const Model model = unitaryBuilding();
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(model);
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  EXPECT_EQ(textOf(forward.warnings()).find("is left out"), std::string::npos) << textOf(forward.warnings());

  for (const auto& unit : unitCases) {
    const auto object = engine.getObjectByTypeAndName(T(unit.engineType), unit.name);
    ASSERT_TRUE(object) << unit.name << textOf(forward.warnings());
    const std::string inlet = fieldOf(*object, unit.inletField);
    const std::string outlet = fieldOf(*object, unit.outletField);
    // An empty start node would give a walk of no steps, so a wrong field name is reported here
    // and not as a broken chain.
    ASSERT_FALSE(inlet.empty()) << unit.name;
    const auto [reached, passed] = airPath(engine, inlet);
    // The end node alone is not enough: a part left out with its neighbours joined up would still
    // reach the outlet. The count on the next line catches that.
    EXPECT_EQ(reached, outlet) << unit.name;
    EXPECT_EQ(passed, unit.parts) << unit.name;
    // The loop's branch names the unit itself, as the type it is written as.
    bool listed = false;
    for (const auto& branch : engine.getObjectsByType(T(T::Branch))) {
      for (const auto& group : branch.extensibleGroups()) {
        // Type, name and inlet must agree within the same group. The flag stays true once a match
        // is found, whichever branch holds it.
        listed = listed
                 || (group.getString(0).value_or("") == T(unit.engineType).valueDescription()
                     && group.getString(1).value_or("") == unit.name && group.getString(2).value_or("") == inlet);
      }
    }
    EXPECT_TRUE(listed) << unit.name;
  }
  // Units that read a thermostat follow the zone their loop serves.
  for (const auto& [type, name] :
       std::vector<std::pair<T::domain, std::string>>{{T::AirLoopHVAC_UnitaryHeatPump_AirToAir, "Heat Pump Unit"},
                                                      {T::AirLoopHVAC_UnitaryHeatCool, "Heat Cool Unit"},
                                                      {T::AirLoopHVAC_UnitarySystem, "Unitary System Unit"}}) {
    const auto object = engine.getObjectByTypeAndName(T(type), name).value();
    // " Unit" is five characters, so "Heat Pump Unit" becomes "Heat Pump" and then "Heat Pump
    // Zone", the zone that loopWith made for that loop.
    EXPECT_EQ(fieldOf(object, "Controlling Zone or Thermostat Location"), name.substr(0, name.size() - 5) + " Zone");
  }
  const auto system = engine.getObjectByTypeAndName(T(T::AirLoopHVAC_UnitarySystem), "Unitary System Unit").value();
  EXPECT_EQ(fieldOf(system, "Control Type"), "Load");
  // The unit must name the exchanger-assisted system as its cooling coil and not the DX coil
  // inside it, although the air path visits both.
  EXPECT_EQ(fieldOf(system, "Cooling Coil Object Type"), "CoilSystem:Cooling:DX:HeatExchangerAssisted");
  const auto heatCool = engine.getObjectByTypeAndName(T(T::AirLoopHVAC_UnitaryHeatCool), "Heat Cool Unit").value();
  EXPECT_EQ(fieldOf(heatCool, "Fan Placement"), "DrawThrough");
  // A constant-volume fan runs whenever the unit is available.
  EXPECT_FALSE(fieldOf(heatCool, "Supply Air Fan Operating Mode Schedule Name").empty());
  const auto multi =
    engine.getObjectByTypeAndName(T(T::AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed), "Multi Speed Unit").value();
  // Neither this count nor the supplemental coil is set in unitaryBuilding, so both show the parts
  // the unit brings by itself.
  EXPECT_EQ(fieldOf(multi, "Number of Speeds for Heating"), "2");
  EXPECT_EQ(fieldOf(multi, "Supplemental Heating Coil Object Type"), "Coil:Heating:Electric");
  // A multi-stage gas coil runs on as many stages as its unit has heating speeds.
  const auto gasUnit =
    engine.getObjectByTypeAndName(T(T::AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed), "Gas Stage Unit").value();
  EXPECT_EQ(fieldOf(gasUnit, "Heating Coil Object Type"), "Coil:Heating:Gas:MultiStage");
  const auto gas = engine.getObjectByTypeAndName(T(T::Coil_Heating_Gas_MultiStage), "Gas Stages").value();
  // The two written counts are compared with each other, since the coil and its unit must agree
  // whatever the number is. The group count after it then pins the number to 2.
  EXPECT_EQ(fieldOf(gas, "Number of Stages"), fieldOf(gasUnit, "Number of Speeds for Heating"));
  ASSERT_EQ(gas.numExtensibleGroups(), 2U);
  EXPECT_EQ(groupField(gas, 1, "Stage Nominal Capacity"), "autosize");
  EXPECT_EQ(fieldOf(gas, "Parasitic Gas Load"), "120");
}

TEST(AirEquipmentTranslation, aPrintedTranslationReadsBackEachUnitOnItsLoopWithItsParts) {
  const Model model = unitaryBuilding();
  const auto file = printedTranslation(model);
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());

  // One loop covers the kinds of unit: a unit must return under its name, as the type given by
  // typeBack, and on an air loop. For "Cool Only Unit" that type is the unitary system and not the
  // type it had in the first model.
  for (const auto& unit : unitCases) {
    const auto object = back.getModelObjectByName<HVACComponent>(unit.name);
    ASSERT_TRUE(object) << unit.name << textOf(reverse.warnings());
    EXPECT_EQ(object->iddObjectType(), T(unit.typeBack)) << unit.name;
    ASSERT_TRUE(object->airLoopHVAC()) << unit.name;
    // Its parts are its own again, on no loop.
    unsigned parts = 0;
    // Children may include objects that are not HVAC components, so these are passed over. A part
    // that reports an air loop would have been left on the branch beside its unit.
    for (const auto& child : object->cast<ParentObject>().children()) {
      if (const auto part = child.optionalCast<HVACComponent>()) {
        EXPECT_FALSE(part->airLoopHVAC()) << unit.name << ": " << part->nameString();
        ++parts;
      }
    }
    // Two is the minimum because the smallest unit has a fan and a cooling coil. It also keeps the
    // loop above from passing on a unit with no parts at all.
    EXPECT_GE(parts, 2U) << unit.name;
  }
  const auto system = back.getModelObjectByName<AirLoopHVACUnitarySystem>("Unitary System Unit").value();
  ASSERT_TRUE(system.coolingCoil());
  EXPECT_EQ(system.coolingCoil()->iddObjectType(), T(T::VT_CoilSystem_Cooling_DX_HeatExchangerAssisted));
  // The cast follows the type check above; one level further in, the DX coil inside the exchanger
  // system must have survived too.
  const auto coilSystem = system.coolingCoil()->cast<CoilSystemCoolingDXHeatExchangerAssisted>();
  EXPECT_EQ(coilSystem.coolingCoil().iddObjectType(), T(T::VT_Coil_Cooling_DX_SingleSpeed));
  const auto heatCool = back.getModelObjectByName<AirLoopHVACUnitaryCoolOnly>("Heat Cool Unit").value();
  ASSERT_TRUE(heatCool.heatingCoil());
  EXPECT_EQ(heatCool.fanPlacement(), "DrawThrough");
  const auto gasUnit = back.getModelObjectByName<AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeed>("Gas Stage Unit").value();
  // An optional cast is used so that a heating coil of another type shows up as a failed check on
  // the next line.
  const auto gas = gasUnit.heatingCoil().optionalCast<CoilHeatingGasMultiStage>();
  ASSERT_TRUE(gas);
  EXPECT_EQ(gas->nameString(), "Gas Stages");
  EXPECT_DOUBLE_EQ(gas->parasiticGasLoad(), 120.0);
}

namespace {

  // A changeover-bypass unit on a loop of its own, its fan drawing through by the model's default.
  Model bypassBuilding() {
    // The three values set here differ in kind, two flow rates and a choice, and both tests look
    // for them. The heating flow rate is left alone, so that the forward test can expect autosize
    // for it.
    Model model;
    AirLoopHVACUnitaryHeatCoolVAVChangeoverBypass unit(model);
    // The unit creates its own fan, and naming it lets both tests find that same fan after
    // translation.
    unit.supplyFan().setName("Bypass Fan");
    EXPECT_TRUE(unit.setSupplyAirFlowRateDuringCoolingOperation(0.6));
    EXPECT_TRUE(unit.setOutdoorAirFlowRateWhenNoCoolingorHeatingisNeeded(0.1));
    EXPECT_TRUE(unit.setPriorityControlMode("CoolingPriority"));
    loopWith(model, "Bypass", named(unit, "Bypass Unit"));
    return model;
  }

}  // namespace

// Checks the unit's own fields first, then follows the air from the bypass mixer node to the
// splitter node. That inner path is separate from the inlet and outlet by which the loop's branch
// knows the unit.
TEST(AirEquipmentTranslation, aChangeoverBypassUnitMixesOutdoorAirIntoItsBypassedAirBeforeItsParts) {
  energyplus::ForwardTranslator forward;
  const Workspace engine = forward.translateModel(bypassBuilding());
  ASSERT_TRUE(forward.errors().empty()) << textOf(forward.errors());
  EXPECT_TRUE(engine.isValid(StrictnessLevel::Draft)) << reportOf(engine);
  EXPECT_EQ(textOf(forward.warnings()).find("is left out"), std::string::npos) << textOf(forward.warnings());

  const auto unit =
    engine.getObjectByTypeAndName(T(T::AirLoopHVAC_UnitaryHeatCool_VAVChangeoverBypass), "Bypass Unit");
  ASSERT_TRUE(unit) << textOf(forward.warnings());
  EXPECT_EQ(fieldOf(*unit, "Cooling Supply Air Flow Rate"), "0.6");
  EXPECT_EQ(fieldOf(*unit, "Heating Supply Air Flow Rate"), "autosize");
  EXPECT_EQ(fieldOf(*unit, "No Load Outdoor Air Flow Rate"), "0.1");
  EXPECT_EQ(fieldOf(*unit, "Priority Control Mode"), "CoolingPriority");
  EXPECT_EQ(fieldOf(*unit, "Supply Air Fan Placement"), "DrawThrough");
  EXPECT_FALSE(fieldOf(*unit, "Supply Air Fan Operating Mode Schedule Name").empty());
  // The model's gas coil is written as the engine's fuel coil, and the read-back test expects it
  // to return as a gas coil.
  EXPECT_EQ(fieldOf(*unit, "Heating Coil Object Type"), "Coil:Heating:Fuel");
  EXPECT_EQ(fieldOf(*unit, "Cooling Coil Object Type"), "Coil:Cooling:DX:SingleSpeed");

  // The outdoor-air mixer takes the bypassed air as its return stream and outdoor air from the weather.
  const auto mixer = engine.getObjectByTypeAndName(T(T::OutdoorAir_Mixer), fieldOf(*unit, "Outdoor Air Mixer Name"));
  ASSERT_TRUE(mixer);
  // This node must be shared, as it is where the walk below starts and the mixer's return stream
  // is the way airPath goes through the mixer.
  EXPECT_EQ(fieldOf(*mixer, "Return Air Stream Node Name"), fieldOf(*unit, "Bypass Duct Mixer Node Name"));
  bool outdoor = false;
  for (const auto& list : engine.getObjectsByType(T(T::OutdoorAir_NodeList))) {
    for (const auto& group : list.extensibleGroups()) {
      // A node counts as outdoor air when a node list names it. The lists are searched in full, as
      // the node may stand in any of them.
      outdoor = outdoor || group.getString(0).value_or("") == fieldOf(*mixer, "Outdoor Air Stream Node Name");
    }
  }
  EXPECT_TRUE(outdoor);
  // From the bypass mixer through the mixer, the two coils and the fan last, to where the bypass splits off.
  const auto [reached, passed] = airPath(engine, fieldOf(*unit, "Bypass Duct Mixer Node Name"));
  EXPECT_EQ(reached, fieldOf(*unit, "Bypass Duct Splitter Node Name"));
  // Mixer, two coils and fan make 4.
  EXPECT_EQ(passed, 4);
  const auto fan = engine.getObjectByTypeAndName(T(T::Fan_ConstantVolume), "Bypass Fan").value();
  // The fan's outlet is the end of the walk, which confirms the draw-through placement. With the
  // fan ahead of the coils, the count would still be 4.
  EXPECT_EQ(fieldOf(fan, "Air Outlet Node Name"), reached);
  // The splitter node must not be the unit's outlet, or the bypassed air would have no point of
  // its own at which to leave the stream.
  EXPECT_NE(reached, fieldOf(*unit, "Air Outlet Node Name"));
  // The loop's branch names the unit between its loop nodes.
  bool listed = false;
  for (const auto& branch : engine.getObjectsByType(T(T::Branch))) {
    for (const auto& group : branch.extensibleGroups()) {
      // The match uses the type and both loop nodes, so a unit listed with inlet and outlet
      // swapped does not count.
      listed = listed
               || (group.getString(0).value_or("") == "AirLoopHVAC:UnitaryHeatCool:VAVChangeoverBypass"
                   && group.getString(2).value_or("") == fieldOf(*unit, "Air Inlet Node Name")
                   && group.getString(3).value_or("") == fieldOf(*unit, "Air Outlet Node Name"));
    }
  }
  EXPECT_TRUE(listed);
}

// The values set in bypassBuilding must survive printing and reading, and the unit must come back
// on its loop with its fan and coils inside it.
TEST(AirEquipmentTranslation, aPrintedTranslationReadsBackTheChangeoverBypassUnitOnItsLoopWithItsValues) {
  const auto file = printedTranslation(bypassBuilding());
  ASSERT_TRUE(file);
  energyplus::ReverseTranslator reverse;
  const Model back = reverse.translateWorkspace(Workspace(*file), nullptr, true);
  EXPECT_TRUE(reverse.errors().empty()) << textOf(reverse.errors());

  const auto unit = back.getModelObjectByName<AirLoopHVACUnitaryHeatCoolVAVChangeoverBypass>("Bypass Unit");
  ASSERT_TRUE(unit) << textOf(reverse.warnings());
  ASSERT_TRUE(unit->airLoopHVAC());
  EXPECT_EQ(unit->airLoopHVAC()->nameString(), "Bypass");
  EXPECT_EQ(unit->supplyFan().nameString(), "Bypass Fan");
  EXPECT_EQ(unit->supplyFan().iddObjectType(), T(T::VT_Fan_ConstantVolume));
  EXPECT_EQ(unit->coolingCoil().iddObjectType(), T(T::VT_Coil_Cooling_DX_SingleSpeed));
  EXPECT_EQ(unit->heatingCoil().iddObjectType(), T(T::VT_Coil_Heating_Gas));
  // A coil that reported a loop here would have been read as a separate member of the branch.
  EXPECT_FALSE(unit->heatingCoil().airLoopHVAC());
  // Comparing with a filled optional makes a missing value fail as well as a wrong one.
  EXPECT_EQ(unit->supplyAirFlowRateDuringCoolingOperation(), std::optional<double>(0.6));
  EXPECT_EQ(unit->outdoorAirFlowRateWhenNoCoolingorHeatingisNeeded(), std::optional<double>(0.1));
  EXPECT_EQ(unit->priorityControlMode(), "CoolingPriority");
  EXPECT_EQ(unit->fanPlacement(), "DrawThrough");
}

}  // namespace vantora::test
