// Equipment whose engine object runs on performance curves reaches the engine
// with them, whether made in code or taken from the HVAC library: nothing is
// left out for want of a curve, and every curve the input names is written.

#include "LogText.hpp"
#include "support/BuildPaths.hpp"
#include "TranslationTestSupport.hpp"

#include <roriruveru/energyplus/ForwardTranslator.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/AirConditionerVariableRefrigerantFlow.hpp>
#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/HVACParts.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantEquipment.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/SizingPlant.hpp>
#include <roriruveru/model/hvac/UnitaryHVAC.hpp>
#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/model/hvac/ZoneHVACUnits.hpp>
#include <roriruveru/model/vtversion/VersionTranslator.hpp>
#include <roriruveru/core/Path.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace vantora::test {

using namespace vantora::model;
using T = IddObjectType;

namespace {

  // Given to the row's object before translation and used to find it in the engine input. It is
  // also searched for in the warnings, so other objects should not carry it.
  constexpr const char* underTest = "Unit Under Test";

  // Names the surroundings that place() builds around a unit, so that the unit is connected when
  // the model is translated.
  enum class Place
  {
    ChilledWater,
    // The unit supplies the first loop and is a demand on the condenser loop.
    ChilledAndCondenserWater,
    HotAndCondenserWater,
    HotWater,
    CondenserWater,
    AirLoop,
    // The coil sits in the air stream and is also a demand on a water loop.
    AirLoopAndWater,
    Zone,
    HeatPumpWaterHeater,
    // A VRF system and a terminal of it serving a zone; the row's object is either.
    VariableRefrigerantFlow,
  };

  // Describes one kind of equipment for both tests. The first builds the object with make; the
  // second takes library entries of modelType instead. Place, engineType and curves serve both.
  struct Row
  {
    std::string what;
    T::domain modelType;
    // Can differ from the model type by more than the prefix: VT_WaterHeater_HeatPump is looked
    // for as WaterHeater_HeatPump_PumpedCondenser.
    T::domain engineType;
    Place place;
    // Curve fields the engine object and the objects it names fill, at least.
    unsigned curves;
    std::function<ModelObject(Model&)> make;
  };

  template <typename X>
  std::function<ModelObject(Model&)> made() {
    // X depends on the template parameter, so the word template is needed for the compiler to read
    // cast<ModelObject> as a template call and not as a comparison.
    return [](Model& m) { return X(m).template cast<ModelObject>(); };
  }

  // clang-format off
  const std::vector<Row>& rows() {
    // The number in each row is a lower limit, so a unit that fills more curve fields still
    // passes. It includes fields of nested objects: the packaged terminal heat pump's 11 may be
    // spread over the unit and the objects it names.
    static const std::vector<Row> table = {
      {"electric chiller", T::VT_Chiller_Electric_EIR, T::Chiller_Electric_EIR, Place::ChilledWater, 3, made<ChillerElectricEIR>()},
      {"indirect absorption chiller", T::VT_Chiller_Absorption_Indirect, T::Chiller_Absorption_Indirect, Place::ChilledAndCondenserWater, 2, made<ChillerAbsorptionIndirect>()},
      {"boiler", T::VT_Boiler_HotWater, T::Boiler_HotWater, Place::HotWater, 1, made<BoilerHotWater>()},
      {"variable speed tower", T::VT_CoolingTower_VariableSpeed, T::CoolingTower_VariableSpeed, Place::CondenserWater, 1, made<CoolingTowerVariableSpeed>()},
      {"single speed cooling coil", T::VT_Coil_Cooling_DX_SingleSpeed, T::Coil_Cooling_DX_SingleSpeed, Place::AirLoop, 5, made<CoilCoolingDXSingleSpeed>()},
      {"two speed cooling coil", T::VT_Coil_Cooling_DX_TwoSpeed, T::Coil_Cooling_DX_TwoSpeed, Place::AirLoop, 7, made<CoilCoolingDXTwoSpeed>()},
      {"multi speed cooling coil", T::VT_Coil_Cooling_DX_MultiSpeed, T::Coil_Cooling_DX_MultiSpeed, Place::AirLoop, 10, made<CoilCoolingDXMultiSpeed>()},
      {"variable speed cooling coil", T::VT_Coil_Cooling_DX_VariableSpeed, T::Coil_Cooling_DX_VariableSpeed, Place::AirLoop, 5, made<CoilCoolingDXVariableSpeed>()},
      {"two stage cooling coil", T::VT_Coil_Cooling_DX_TwoStageWithHumidityControlMode, T::Coil_Cooling_DX_TwoStageWithHumidityControlMode, Place::AirLoop, 20, made<CoilCoolingDXTwoStageWithHumidityControlMode>()},
      {"single speed heat pump coil", T::VT_Coil_Heating_DX_SingleSpeed, T::Coil_Heating_DX_SingleSpeed, Place::AirLoop, 6, made<CoilHeatingDXSingleSpeed>()},
      {"multi speed heat pump coil", T::VT_Coil_Heating_DX_MultiSpeed, T::Coil_Heating_DX_MultiSpeed, Place::AirLoop, 11, made<CoilHeatingDXMultiSpeed>()},
      {"variable speed heat pump coil", T::VT_Coil_Heating_DX_VariableSpeed, T::Coil_Heating_DX_VariableSpeed, Place::AirLoop, 5, made<CoilHeatingDXVariableSpeed>()},
      {"water-to-air cooling coil", T::VT_Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit, T::Coil_Cooling_WaterToAirHeatPump_VariableSpeedEquationFit, Place::AirLoopAndWater, 8, made<CoilCoolingWaterToAirHeatPumpVariableSpeedEquationFit>()},
      {"water-to-air heating coil", T::VT_Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit, T::Coil_Heating_WaterToAirHeatPump_VariableSpeedEquationFit, Place::AirLoopAndWater, 8, made<CoilHeatingWaterToAirHeatPumpVariableSpeedEquationFit>()},
      {"multi speed heat pump", T::VT_AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed, T::AirLoopHVAC_UnitaryHeatPump_AirToAir_MultiSpeed, Place::AirLoop, 10, made<AirLoopHVACUnitaryHeatPumpAirToAirMultiSpeed>()},
      {"packaged terminal heat pump", T::VT_ZoneHVAC_PackagedTerminalHeatPump, T::ZoneHVAC_PackagedTerminalHeatPump, Place::Zone, 11, made<ZoneHVACPackagedTerminalHeatPump>()},
      {"packaged terminal air conditioner", T::VT_ZoneHVAC_PackagedTerminalAirConditioner, T::ZoneHVAC_PackagedTerminalAirConditioner, Place::Zone, 5, made<ZoneHVACPackagedTerminalAirConditioner>()},
      {"pumped heat pump water heater", T::VT_WaterHeater_HeatPump, T::WaterHeater_HeatPump_PumpedCondenser, Place::HeatPumpWaterHeater, 2, made<WaterHeaterHeatPump>()},
      {"wrapped heat pump water heater", T::VT_WaterHeater_HeatPump_WrappedCondenser, T::WaterHeater_HeatPump_WrappedCondenser, Place::HeatPumpWaterHeater, 2, made<WaterHeaterHeatPumpWrappedCondenser>()},
      {"VRF system", T::VT_AirConditioner_VariableRefrigerantFlow, T::AirConditioner_VariableRefrigerantFlow, Place::VariableRefrigerantFlow, 9, made<AirConditionerVariableRefrigerantFlow>()},
      {"VRF terminal", T::VT_ZoneHVAC_TerminalUnit_VariableRefrigerantFlow, T::ZoneHVAC_TerminalUnit_VariableRefrigerantFlow, Place::VariableRefrigerantFlow, 4, made<ZoneHVACTerminalUnitVariableRefrigerantFlow>()},
      {"water-to-water cooling heat pump", T::VT_HeatPump_WaterToWater_EquationFit_Cooling, T::HeatPump_WaterToWater_EquationFit_Cooling, Place::ChilledAndCondenserWater, 2, made<HeatPumpWaterToWaterEquationFitCooling>()},
      {"water-to-water heating heat pump", T::VT_HeatPump_WaterToWater_EquationFit_Heating, T::HeatPump_WaterToWater_EquationFit_Heating, Place::HotAndCondenserWater, 2, made<HeatPumpWaterToWaterEquationFitHeating>()},
      // The engine's release takes no part load curve for these two.
      {"constant speed water-to-air cooling coil", T::VT_Coil_Cooling_WaterToAirHeatPump_EquationFit, T::Coil_Cooling_WaterToAirHeatPump_EquationFit, Place::AirLoopAndWater, 3, made<CoilCoolingWaterToAirHeatPumpEquationFit>()},
      {"constant speed water-to-air heating coil", T::VT_Coil_Heating_WaterToAirHeatPump_EquationFit, T::Coil_Heating_WaterToAirHeatPump_EquationFit, Place::AirLoopAndWater, 2, made<CoilHeatingWaterToAirHeatPumpEquationFit>()},
    };
    return table;
  }
  // clang-format on

  void place(Model& model, const ModelObject& object, Place where) {
    // Done for every place, including the zone and VRF ones that do not use the result, so a new
    // row's type has to be an HVACComponent as well.
    auto component = object.cast<HVACComponent>();
    // Each loop sized for what it serves.
    auto plant = [&](const std::string& name, const char* loopType = "Heating") {
      auto loop = named(PlantLoop(model), name);
      // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
      // return the loop.
      EXPECT_TRUE(loop.sizingPlant().setLoopType(loopType));
      return loop;
    };
    // Each case returns by itself and there is no default, so a new Place needs its own case here
    // or its unit stays unconnected.
    switch (where) {
      case Place::ChilledWater:
      case Place::HotWater:
      case Place::CondenserWater: {
        // The loop type follows the place: ChilledWater gives "Cooling", HotWater "Heating" and
        // CondenserWater "Condenser".
        const char* loopType = where == Place::ChilledWater ? "Cooling" : where == Place::HotWater ? "Heating" : "Condenser";
        EXPECT_TRUE(plant("Water", loopType).addSupplyBranchForComponent(component));
        return;
      }
      case Place::ChilledAndCondenserWater:
      case Place::HotAndCondenserWater: {
        const bool cools = where == Place::ChilledAndCondenserWater;
        EXPECT_TRUE(plant(cools ? "Chilled Water" : "Hot Water", cools ? "Cooling" : "Heating").addSupplyBranchForComponent(component));
        // The same component is connected a second time, now on the demand side of a separate
        // loop, which gives it both of its water circuits.
        EXPECT_TRUE(plant("Condenser Water", "Condenser").addDemandBranchForComponent(component));
        return;
      }
      case Place::AirLoop:
      case Place::AirLoopAndWater: {
        AirLoopHVAC loop = named(AirLoopHVAC(model), "Air");
        ThermalZone zone = named(ThermalZone(model), "Room");
        AirTerminalSingleDuctConstantVolumeNoReheat terminal(model);
        // The air loop gets a zone and a plain terminal without a coil, so the unit under test is
        // the one coil or unit that place() adds to it.
        EXPECT_TRUE(loop.multiAddBranchForZone(zone, terminal));
        auto outlet = loop.supplyOutletNode();
        EXPECT_TRUE(component.addToNode(outlet));
        if (where == Place::AirLoopAndWater) {
          // No loop type is passed, so cooling and heating coils alike get a loop of the default
          // type "Heating".
          EXPECT_TRUE(plant("Water Loop").addDemandBranchForComponent(component));
        }
        return;
      }
      case Place::Zone: {
        ThermalZone zone = named(ThermalZone(model), "Room");
        EXPECT_TRUE(object.cast<ZoneHVACComponent>().addToThermalZone(zone));
        return;
      }
      case Place::HeatPumpWaterHeater: {
        ThermalZone zone = named(ThermalZone(model), "Plant Room");
        EXPECT_TRUE(object.cast<ZoneHVACComponent>().addToThermalZone(zone));
        // The heat pump itself goes into the zone, while its tank, fetched as a part of it, is
        // what the water loop is connected to.
        auto tank = model::detail::partOf(object, model::detail::PartRole::Tank);
        // A missing tank ends place() only. The calling test still finishes the loops and
        // translates, so further failures can follow from this one.
        ASSERT_TRUE(tank);
        EXPECT_TRUE(plant("Service Water").addSupplyBranchForComponent(*tank));
        return;
      }
      case Place::VariableRefrigerantFlow: {
        ThermalZone zone = named(ThermalZone(model), "Room");
        // The object supplies one half of the pair and the other half is made here. For the "VRF
        // terminal" row the object is the terminal and a system named "Outdoor Unit" is added; for
        // "VRF system" it is the other way round.
        const bool isSystem = object.iddObjectType() == T::VT_AirConditioner_VariableRefrigerantFlow;
        auto system = isSystem ? object.cast<AirConditionerVariableRefrigerantFlow>()
                               : named(AirConditionerVariableRefrigerantFlow(model), "Outdoor Unit");
        auto terminal = isSystem ? named(ZoneHVACTerminalUnitVariableRefrigerantFlow(model), "Terminal")
                                 : object.cast<ZoneHVACTerminalUnitVariableRefrigerantFlow>();
        EXPECT_TRUE(terminal.addToThermalZone(zone));
        EXPECT_TRUE(system.addTerminal(terminal));
        return;
      }
    }
  }

  bool isCurveType(IddObjectType type) {
    // These types alone count as a written curve. A curve field that leads only to objects of
    // other types is reported as missing, so a curve type new to the translation has to be added
    // here.
    return type == T::Curve_Biquadratic || type == T::Curve_Cubic || type == T::Curve_Exponent
           || type == T::Curve_Quadratic || type == T::Table_Lookup;
  }

  // Counts the filled curve fields of `object` and of the objects it names,
  // two levels down (a heat pump's coils, a coil's performance sets), and
  // notes each curve name the input does not hold.
  void collectCurves(const Workspace& engine, const WorkspaceObject& object, int depth, std::set<std::string>& seen,
                     unsigned& count, std::vector<std::string>& missing) {
    // The key holds type and name, because objects of different types may share a name. An object
    // met before is left at once, which keeps its fields from being counted twice and ends circles
    // of objects naming each other.
    if (!seen.insert(object.iddObject().name() + "|" + object.nameString()).second) {
      return;
    }
    const auto idd = object.iddObject();
    for (unsigned i = 0; i < object.numFields(); ++i) {
      const auto value = object.getString(i).value_or("");
      const auto field = idd.getField(i);
      // Blank fields do not count as filled, and the object's own name is no reference: looking it
      // up would find the object itself and whatever else bears that name.
      if (value.empty() || !field || (object.iddObject().nameFieldIndex() && *idd.nameFieldIndex() == i)) {
        continue;
      }
      const std::string name = field->name();
      // Most end in "Curve Name"; a few put "Curve" earlier ("… Modifier Curve Function of Flow Fraction Name").
      if (name.find("Curve") != std::string::npos && name.size() > 4 && name.compare(name.size() - 4, 4, "Name") == 0) {
        // Counts fields, not curves: one curve named in two fields adds two. A name that leads
        // nowhere is counted as well, but then also lands in missing, so the test still fails.
        ++count;
        bool written = false;
        // Several objects can bear the name, so all of them are looked at and one curve among them
        // is enough.
        for (const auto& target : engine.getObjectsByName(value)) {
          written = written || isCurveType(target.iddObject().type());
        }
        if (!written) {
          missing.push_back(object.nameString() + ": " + name + " '" + value + "'");
        }
        // A curve field is finished here; the curve it names is not searched for further
        // references.
        continue;
      }
      // The search starts with depth 2: the unit has 2, the objects it names 1, and those they
      // name 0. At 0 curve fields are still counted, but no further object is entered.
      if (depth > 0 && field->type() == IddFieldType::AlphaType) {
        for (const auto& target : engine.getObjectsByName(value)) {
          // Branches are not entered, since they list the other equipment connected along them,
          // whose curves would then be added to this unit's count.
          if (!isCurveType(target.iddObject().type()) && target.iddObject().type() != T::Branch) {
            collectCurves(engine, target, depth - 1, seen, count, missing);
          }
        }
      }
    }
  }

  // Translates `model`, which holds the row's object named `underTest`, and
  // checks what the engine receives.
  void expectWrittenWithItsCurves(const Model& model, const Row& row, const std::string& context) {
    energyplus::ForwardTranslator translator;
    const Workspace engine = translator.translateModel(model);
    // A curve the engine's release has no field for is dropped with its own warning.
    std::string warnings;
    for (const auto& message : translator.warnings()) {
      // These messages are dropped before the two searches below; otherwise their mention of a
      // curve could fail a unit that is written with the curves the release accepts.
      if (message.logMessage().find(" has no field for it") == std::string::npos) {
        warnings += message.logMessage() + "\n";
      }
    }
    // Errors join the remaining warnings, so the two searches below cover both.
    warnings += textOf(translator.errors());
    EXPECT_EQ(warnings.find(underTest), std::string::npos) << context << "\n" << warnings;
    // Looks at the whole text, so a message about a curve fails the row even if it does not
    // mention the unit.
    EXPECT_EQ(warnings.find("Curve"), std::string::npos) << context << "\n" << warnings;
    const auto written = engine.getObjectByTypeAndName(T(row.engineType), underTest);
    ASSERT_TRUE(written) << context << "\n" << warnings;
    // These three start empty for each unit, so neither the count nor the objects already visited
    // carry over from one row to the next.
    std::set<std::string> seen;
    unsigned count = 0;
    std::vector<std::string> missing;
    collectCurves(engine, *written, 2, seen, count, missing);
    // At least, not exactly: too few means that curve fields were left blank or an object holding
    // them was not reached.
    EXPECT_GE(count, row.curves) << context;
    EXPECT_TRUE(missing.empty()) << context << ": " << (missing.empty() ? "" : missing.front());
  }

}  // namespace

// Runs through the rows with units made in code. Checks inside the helpers do not end the loop, so
// one run can report several rows.
TEST(StandardCurvesTranslation, aNewUnitReachesTheEngineWithTheCurvesItNames) {
  for (const auto& row : rows()) {
    // A new model for each row keeps the fixed names, such as "Air", "Room" and the unit's own,
    // from meeting those of the row before.
    Model model;
    auto object = row.make(model);
    object.setName(underTest);
    place(model, object, row.place);
    // Comes after place(), which creates the loops, and before the translation.
    finishLoops(model);
    expectWrittenWithItsCurves(model, row, row.what);
  }
}

// Repeats the check with units as the library holds them, so the curves come from its data and not
// from the constructors.
TEST(StandardCurvesTranslation, theLibrarysUnitsReachTheEngineWithTheCurvesTheyName) {
  vtversion::VersionTranslator reader;
  const auto library = reader.loadModel(path(vantora::test::testDataDir()) / ".." / ".." / "src" / "vantora_app" / "Resources"
                                        / "default" / "hvac_library.vtm");
  ASSERT_TRUE(library);
  unsigned tried = 0;
  for (const auto& row : rows()) {
    // A type the library does not offer gives no entries and passes silently; the count at the end
    // guards against the whole test doing so.
    for (const auto& entry : library->getObjectsByType(T(row.modelType))) {
      Model model;
      // The unit is copied into a model of its own, so the library is not changed by the new name
      // and connections. The curves it needs have to come along with the copy, or the check below
      // finds their fields blank or their names missing.
      auto object = entry.cast<ModelObject>().clone(model);
      object.setName(underTest);
      place(model, object, row.place);
      finishLoops(model);
      // The entry still has its library name, so failures point to that entry although the copy
      // was renamed.
      expectWrittenWithItsCurves(model, row, "library " + entry.nameString());
      // Counts library entries, not rows, so several entries of one type each add to the total.
      ++tried;
    }
  }
  // The library offers chillers, towers, boilers, coils, heat pump water heaters and a VRF system.
  EXPECT_GE(tried, 12U);
}

}  // namespace vantora::test
