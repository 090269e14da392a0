/*
 * Builds complete HVAC systems in a model, each from one call that returns the main loop. An air
 * system starts with its outdoor-air system, then gets coils and a fan one after another at the
 * supply outlet, and last its control and the terminal used for its zones. Because each placement
 * goes in just ahead of the outlet, the order of the calls is the order of the air flow. Water
 * loops are built before the coils that join them, and one sizing record gives both their design
 * values and their set point.
 */
#include <roriruveru/model/hvac/AirCoils.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>

#include <roriruveru/model/hvac/AirLoopHVACOutdoorAirSystem.hpp>
#include <roriruveru/model/hvac/AirLoopHVACUnitaryHeatPumpAirToAir.hpp>
#include <roriruveru/model/hvac/AirTerminals.hpp>
#include <roriruveru/model/hvac/ControllerOutdoorAir.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/hvac/SetpointManager.hpp>
#include <roriruveru/model/hvac/SizingPlant.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>

namespace vantora::model {

namespace {

  using T = IddObjectType;

  // The new object is used without a test for failure, so the type must be one the model can add
  // and must be an HVAC component. DX coils get the same defaults here as the ones
  // makeMissingParts creates.
  HVACComponent made(Model& model, T::domain type) {
    auto component = model.addObject(IdfObject(T(type)))->cast<HVACComponent>();
    detail::giveDXCoilDefaults(component);
    return component;
  }

  void placeOnSupply(AirLoopHVAC& loop, HVACComponent component) {
    // The outlet node ends its side, so the component goes in before it and after everything
    // placed earlier. Outdoor air, coil, fan is thus both the call order and the flow order. The
    // named variable is needed because addToNode takes a reference that cannot bind to a
    // temporary.
    auto outlet = loop.supplyOutletNode();
    component.addToNode(outlet);
  }

  // Both arguments come by value so that callers can pass temporaries, which addToNode would not
  // accept for its node.
  void placeManager(SetpointManager manager, Node node) {
    manager.addToNode(node);
  }

  // The loop with its outdoor-air system; equipment follows it downstream.
  AirLoopHVAC newAirLoop(Model& model, const std::string& name) {
    AirLoopHVAC loop(model);
    loop.setName(name);
    // The controller comes first because the outdoor-air system is constructed around it.
    ControllerOutdoorAir controller(model);
    AirLoopHVACOutdoorAirSystem outdoorAir(model, controller);
    placeOnSupply(loop, outdoorAir);
    return loop;
  }

  // How a loop is sized for what it serves: the kind, the water leaving its
  // supply side and the difference across its demand.
  struct LoopSizing
  {
    const char* loopType;
    double exitTemperature;
    double temperatureDifference;
  };
  // The second number is the supply temperature and the third the change across the demand. Hot
  // water leaves at 82.0 and, by design, returns at 82.0 - 11.0 = 71.0; chilled water leaves at
  // 6.7 and returns at 6.7 + 6.7 = 13.4.
  constexpr LoopSizing hotWaterSizing{"Heating", 82.0, 11.0};
  constexpr LoopSizing chilledWaterSizing{"Cooling", 6.7, 6.7};
  constexpr LoopSizing condenserWaterSizing{"Condenser", 29.4, 5.6};
  constexpr LoopSizing serviceWaterSizing{"Heating", 60.0, 5.0};

  // The loop can be const because the values are written to its separate sizing object.
  void sizeFor(const PlantLoop& loop, const LoopSizing& sizing) {
    auto plantSizing = loop.sizingPlant();
    plantSizing.setLoopType(sizing.loopType);
    plantSizing.setDesignLoopExitTemperature(sizing.exitTemperature);
    plantSizing.setLoopDesignTemperatureDifference(sizing.temperatureDifference);
  }

  PlantLoop newPlantLoop(Model& model, const std::string& name, const LoopSizing& sizing, T::domain pumpType,
                         T::domain equipmentType, const std::string& scheduleName) {
    PlantLoop loop(model);
    loop.setName(name);
    sizeFor(loop, sizing);
    // The inlet node starts the supply side, so the pump goes in after it and ahead of the
    // branches, where it serves all of them.
    auto inlet = loop.supplyInletNode();
    made(model, pumpType).addToNode(inlet);
    loop.addSupplyBranchForComponent(made(model, equipmentType));
    // The schedule takes the same exit temperature as the sizing, so a change to the record moves
    // both and they cannot drift apart.
    placeManager(SetpointManagerScheduled(model, detail::setpointSchedule(model, scheduleName, sizing.exitTemperature)),
                 loop.supplyOutletNodes().front());
    return loop;
  }

  PlantLoop hotWaterLoop(Model& model) {
    return newPlantLoop(model, "Hot Water Loop", hotWaterSizing, T::VT_Pump_VariableSpeed, T::VT_Boiler_HotWater,
                        "Hot Water Loop Temperature");
  }

  // Chilled water from a chiller whose condenser a cooling tower loop serves.
  PlantLoop chilledWaterLoop(Model& model) {
    auto chilled = newPlantLoop(model, "Chilled Water Loop", chilledWaterSizing, T::VT_Pump_VariableSpeed,
                                T::VT_Chiller_Electric_EIR, "Chilled Water Loop Temperature");
    // Built by hand because its set point follows the outdoor air and not a schedule; the 29.4 of
    // its record is used for sizing only.
    PlantLoop condenser(model);
    condenser.setName("Condenser Water Loop");
    sizeFor(condenser, condenserWaterSizing);
    auto inlet = condenser.supplyInletNode();
    made(model, T::VT_Pump_VariableSpeed).addToNode(inlet);
    condenser.addSupplyBranchForComponent(made(model, T::VT_CoolingTower_SingleSpeed));
    // The chiller ends up on two loops: on the supply side of the chilled water and on the demand
    // side of the condenser water.
    for (const auto& chiller : chilled.supplyComponents(T(T::VT_Chiller_Electric_EIR))) {
      condenser.addDemandBranchForComponent(chiller.cast<HVACComponent>());
    }
    placeManager(model.addObject(IdfObject(T(T::VT_SetpointManager_FollowOutdoorAirTemperature)))->cast<SetpointManager>(),
                 condenser.supplyOutletNodes().front());
    return chilled;
  }

  void singleZoneControl(Model& model, AirLoopHVAC& loop) {
    placeManager(SetpointManagerSingleZoneReheat(model), loop.supplyOutletNode());
  }

  void scheduledSupplyAir(Model& model, AirLoopHVAC& loop) {
    placeManager(SetpointManagerScheduled(model), loop.supplyOutletNode());
  }

  void constantVolumeTerminals(Model& model, AirLoopHVAC& loop) {
    loop.setDesignZoneTerminal(made(model, T::VT_AirTerminal_SingleDuct_ConstantVolume_NoReheat));
  }

  void hotWaterReheatTerminals(Model& model, AirLoopHVAC& loop) {
    loop.setDesignZoneTerminal(AirTerminalSingleDuctVAVReheat(model));
  }

  void electricFanPoweredTerminals(Model& model, AirLoopHVAC& loop) {
    // The parts table gives this terminal a water coil by default. The electric coil takes its
    // slot before the terminal is handed to the loop, so the loop gets it with the right coil.
    AirTerminalSingleDuctParallelPIUReheat terminal(model);
    terminal.setReheatCoil(made(model, T::VT_Coil_Heating_Electric));
    loop.setDesignZoneTerminal(terminal);
  }

  HVACComponent waterCoilOn(Model& model, AirLoopHVAC& loop, PlantLoop& plant, bool heating) {
    // Both branches are converted to the common base because a conditional needs one result type.
    HVACComponent coil = heating ? HVACComponent(CoilHeatingWater(model)) : HVACComponent(CoilCoolingWater(model));
    placeOnSupply(loop, coil);
    // The coil now has an air side and a water side, each on its own loop.
    plant.addDemandBranchForComponent(coil);
    return coil;
  }

  // The fans draw through the coils, last on the supply side.
  AirLoopHVAC packagedSingleZone(Model& model, const std::string& name, std::optional<T::domain> cooling,
                                 T::domain heating) {
    auto loop = newAirLoop(model, name);
    // Without a cooling type the system only heats, as in types 9 and 10. With one, the cooling
    // coil sits upstream of the heating coil.
    if (cooling) {
      placeOnSupply(loop, made(model, *cooling));
    }
    placeOnSupply(loop, made(model, heating));
    placeOnSupply(loop, made(model, T::VT_Fan_ConstantVolume));
    singleZoneControl(model, loop);
    constantVolumeTerminals(model, loop);
    return loop;
  }

}  // namespace

AirLoopHVAC addSystemType3(Model& model) {
  return packagedSingleZone(model, "Packaged Rooftop Unit", T::VT_Coil_Cooling_DX_SingleSpeed, T::VT_Coil_Heating_Gas);
}

AirLoopHVAC addSystemType4(Model& model) {
  auto loop = newAirLoop(model, "Packaged Rooftop Heat Pump");
  // The unitary heat pump holds its own fan and coils, so no loose ones are placed on the loop.
  placeOnSupply(loop, AirLoopHVACUnitaryHeatPumpAirToAir(model));
  constantVolumeTerminals(model, loop);
  return loop;
}

AirLoopHVAC addSystemType5(Model& model) {
  auto loop = newAirLoop(model, "Packaged DX Rooftop VAV with Reheat");
  // The hot water loop must exist before the heating coil can join its demand side.
  auto hotWater = hotWaterLoop(model);
  placeOnSupply(loop, made(model, T::VT_Coil_Cooling_DX_TwoSpeed));
  waterCoilOn(model, loop, hotWater, true);
  placeOnSupply(loop, made(model, T::VT_Fan_VariableVolume));
  scheduledSupplyAir(model, loop);
  hotWaterReheatTerminals(model, loop);
  return loop;
}

AirLoopHVAC addSystemType6(Model& model) {
  auto loop = newAirLoop(model, "Packaged Rooftop VAV with Parallel Fan Power Boxes and Reheat");
  placeOnSupply(loop, made(model, T::VT_Coil_Cooling_DX_TwoSpeed));
  placeOnSupply(loop, made(model, T::VT_Coil_Heating_Electric));
  placeOnSupply(loop, made(model, T::VT_Fan_VariableVolume));
  scheduledSupplyAir(model, loop);
  // Reheat is electric here, as is the main heating coil, so this system needs no plant loop.
  electricFanPoweredTerminals(model, loop);
  return loop;
}

AirLoopHVAC addSystemType7(Model& model) {
  auto loop = newAirLoop(model, "Packaged Rooftop VAV with Reheat");
  auto hotWater = hotWaterLoop(model);
  // This call also builds the condenser loop, so the system adds three plant loops in all.
  auto chilledWater = chilledWaterLoop(model);
  waterCoilOn(model, loop, chilledWater, false);
  waterCoilOn(model, loop, hotWater, true);
  placeOnSupply(loop, made(model, T::VT_Fan_VariableVolume));
  scheduledSupplyAir(model, loop);
  hotWaterReheatTerminals(model, loop);
  return loop;
}

AirLoopHVAC addSystemType8(Model& model) {
  auto loop = newAirLoop(model, "VAV with Parallel Fan-Powered Boxes and Reheat");
  // Only cooling uses water; heating and reheat are electric, so no hot water loop is made.
  auto chilledWater = chilledWaterLoop(model);
  waterCoilOn(model, loop, chilledWater, false);
  placeOnSupply(loop, made(model, T::VT_Coil_Heating_Electric));
  placeOnSupply(loop, made(model, T::VT_Fan_VariableVolume));
  scheduledSupplyAir(model, loop);
  electricFanPoweredTerminals(model, loop);
  return loop;
}

AirLoopHVAC addSystemType9(Model& model) {
  return packagedSingleZone(model, "Warm Air Furnace Gas Fired", std::nullopt, T::VT_Coil_Heating_Gas);
}

AirLoopHVAC addSystemType10(Model& model) {
  return packagedSingleZone(model, "Warm Air Furnace Electric", std::nullopt, T::VT_Coil_Heating_Electric);
}

PlantLoop addSHWLoop(Model& model) {
  // The water heater takes the place a boiler has in the hot water loop, and 60.0 is both the
  // design exit temperature and the scheduled set point.
  return newPlantLoop(model, "Service Water Loop", serviceWaterSizing, T::VT_Pump_ConstantSpeed, T::VT_WaterHeater_Mixed,
                      "Service Water Loop Temperature");
}

}  // namespace vantora::model
