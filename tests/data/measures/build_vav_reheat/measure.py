"""Builds a VAV system with reheat for every zone, by hand or with
addSystemType7, and writes the engine input it makes to a file: an
outdoor-air system, chilled- and hot-water coils and a variable-volume fan
on the air loop, a VAV reheat terminal per zone, and the chilled-water,
hot-water and condenser loops with their chiller, boiler, tower and pumps."""

import vantora
from vantora import model as vt


def constant(model, name, value):
    schedule = vt.ScheduleConstant(model)
    schedule.setName(name)
    schedule.setValue(value)
    return schedule


def plant_loop(model, name, loop_type, exit_temperature, difference, setpoint):
    """A loop with a pump at its supply inlet and the water temperature it supplies."""
    loop = vt.PlantLoop(model)
    loop.setName(name)
    sizing = loop.sizingPlant()
    sizing.setLoopType(loop_type)
    sizing.setDesignLoopExitTemperature(exit_temperature)
    sizing.setLoopDesignTemperatureDifference(difference)
    vt.PumpVariableSpeed(model).addToNode(loop.supplyInletNode())
    manager = vt.SetpointManagerScheduled(model, constant(model, f"{name} Temperature", setpoint))
    manager.addToNode(loop.supplyOutletNodes()[0])
    return loop


def follow_supply_outlet(model, air, node, fan):
    """A mixed-air manager on `node` that follows the supply outlet's set point."""
    manager = vt.SetpointManagerMixedAir(model)
    return (manager.addToNode(node) and manager.setReferenceSetpointNode(air.supplyOutletNode())
            and manager.setFanInletNode(fan.inletModelObject().to_Node())
            and manager.setFanOutletNode(fan.outletModelObject().to_Node()))


def by_hand(model, zones):
    hot_water = plant_loop(model, "Hot Water Loop", "Heating", 82, 11, 82)
    hot_water.addSupplyBranchForComponent(vt.BoilerHotWater(model))
    chilled_water = plant_loop(model, "Chilled Water Loop", "Cooling", 6.7, 6.7, 6.7)
    chiller = vt.ChillerElectricEIR(model)
    chilled_water.addSupplyBranchForComponent(chiller)
    condenser = plant_loop(model, "Condenser Water Loop", "Condenser", 29.4, 5.6, 29.4)
    condenser.addSupplyBranchForComponent(vt.CoolingTowerSingleSpeed(model))
    condenser.addDemandBranchForComponent(chiller)

    air = vt.AirLoopHVAC(model)
    air.setName("VAV with Reheat")
    # Each goes just before the supply outlet: added in flow order.
    outdoor_air = vt.AirLoopHVACOutdoorAirSystem(model, vt.ControllerOutdoorAir(model))
    cooling = vt.CoilCoolingWater(model)
    heating = vt.CoilHeatingWater(model)
    fan = vt.FanVariableVolume(model)
    for component in (outdoor_air, cooling, heating, fan):
        if not component.addToNode(air.supplyOutletNode()):
            raise RuntimeError(f"{component} does not go on the supply side")
    chilled_water.addDemandBranchForComponent(cooling)
    hot_water.addDemandBranchForComponent(heating)
    vt.SetpointManagerScheduled(model).addToNode(air.supplyOutletNode())
    for node in (outdoor_air.mixedAirModelObject().to_Node(), cooling.airOutletNode(), heating.airOutletNode()):
        if not follow_supply_outlet(model, air, node, fan):
            raise RuntimeError(f"no mixed-air manager on {node}")
    for zone in zones:
        terminal = vt.AirTerminalSingleDuctVAVReheat(model)
        if not (air.multiAddBranchForZone(zone, terminal)
                and hot_water.addDemandBranchForComponent(terminal.reheatCoil())):
            raise RuntimeError(f"{zone} gets no VAV reheat terminal")
    return air


def with_template(model, zones):
    air = vt.addSystemType7(model)
    for zone in zones:
        if not air.multiAddBranchForZone(zone):
            raise RuntimeError(f"{zone} gets no branch")
    return air


class BuildVavReheat(vantora.measure.ModelMeasure):
    def name(self):
        return "Build VAV Reheat"

    def arguments(self, model):
        args = vantora.measure.VTArgumentVector()
        args.append(vantora.measure.VTArgument.makeChoiceArgument("method", ["by hand", "addSystemType7"]))
        args.append(vantora.measure.VTArgument.makeStringArgument("engine_input"))
        return args

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        if not runner.validateUserArguments(self.arguments(model), user_arguments):
            return False
        zones = sorted(model.getThermalZones(), key=lambda zone: zone.nameString())
        build = by_hand if runner.getStringArgumentValue("method", user_arguments) == "by hand" else with_template
        air = build(model, zones)
        runner.registerInfo(f"{len(air.thermalZones())} zones on {air.nameString()}")

        translator = vantora.energyplus.ForwardTranslator()
        engine_input = translator.translateModel(model)
        for warning in translator.warnings():
            runner.registerWarning(warning)
        for error in translator.errors():
            runner.registerError(error)
        if not engine_input.save(runner.getStringArgumentValue("engine_input", user_arguments)):
            return runner.registerError("The engine input could not be written.")
        return not runner.errors


BuildVavReheat().registerWithApplication()
