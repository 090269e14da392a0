"""Builds an air loop with water coils, a hot water loop and their set-point
managers through the typed calls of the loops, coils, terminals and
managers, and checks the engine input it makes: each step reports itself."""

import vantora
from vantora import model as vt

# Fields of the engine's managers: a scheduled one's schedule, a mixed-air one's fan outlet node.
SCHEDULE = 2
FAN_OUTLET = 4


def engine_field(workspace, type_name, index):
    """The field of every object of the type in the engine input."""
    return [o.getString(index) for o in workspace.getObjectsByType(type_name)]


class EditSystems(vantora.measure.ModelMeasure):
    def name(self):
        return "Edit Systems"

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        zone = min(model.getThermalZones(), key=lambda z: z.nameString())
        air = vt.AirLoopHVAC(model)
        air.setName("VAV Loop")
        plant = vt.PlantLoop(model)
        plant.setName("Hot Water Loop")
        coil = vt.CoilHeatingWater(model)
        fan = vt.FanVariableVolume(model)
        terminal = vt.AirTerminalSingleDuctVAVReheat(model)
        heat_pump = vt.AirLoopHVACUnitaryHeatPumpAirToAir(model)
        hot_water = vt.ScheduleConstant(model)
        hot_water.setValue(82)
        mixed = vt.SetpointManagerMixedAir(model)
        other_model = vt.Model()
        state = {}

        def place_equipment():
            outlet = air.supplyOutletNode()
            return coil.addToNode(outlet) and fan.addToNode(air.supplyOutletNode()) \
                and plant.addDemandBranchForComponent(coil) and air.multiAddBranchForZone(zone, terminal)

        def translate():
            translator = vantora.energyplus.ForwardTranslator()
            state["input"] = translator.translateModel(model)
            state["warnings"] = translator.warnings()
            return state["input"].numObjects() > 0 and all(isinstance(w, str) for w in state["warnings"])

        steps = [
            ("a plant loop's fields are typed",
             lambda: plant.setMaximumLoopTemperature(95) and plant.maximumLoopTemperature() == 95
             and "Steam" in vt.PlantLoop.fluidTypeValues() and not plant.setFluidType("Lava")),
            ("an air loop's design flow is typed",
             lambda: air.autosizeDesignSupplyAirFlowRate() is None and air.isDesignSupplyAirFlowRateAutosized()),
            ("a heat pump's fields are typed",
             lambda: heat_pump.setFanPlacement("DrawThrough") and heat_pump.fanPlacement() == "DrawThrough"),
            ("loops and zones and their sizing name each other",
             lambda: plant.sizingPlant().plantLoop() == plant and air.sizingSystem().airLoopHVAC() == air
             and zone.sizingZone().thermalZone() == zone),
            ("the equipment goes on the loops", place_equipment),
            ("a reheat terminal hands its coil",
             lambda: terminal.reheatCoil().to_CoilHeatingWater() is not None
             and plant.addDemandBranchForComponent(terminal.reheatCoil())),
            ("a water coil names its nodes",
             lambda: coil.airOutletNode() is not None and coil.airInletNode() == air.supplyInletNode()
             and coil.waterInletNode() is not None and coil.waterOutletNode() is not None
             and coil.controllerWaterCoil() is not None),
            ("a scheduled manager comes with its schedule",
             lambda: vt.SetpointManagerScheduled(model).addToNode(air.supplyOutletNode())
             and air.supplyOutletNode().setpointManagers()[0].to_SetpointManagerScheduled().schedule() is not None),
            ("a scheduled manager takes a schedule",
             lambda: vt.SetpointManagerScheduled(model, hot_water).addToNode(plant.supplyOutletNodes()[0])
             and vt.SetpointManagerScheduled(model, "MassFlowRate", vt.ScheduleConstant(model)).controlVariable() == "MassFlowRate"),
            ("a scheduled manager's schedule changes",
             lambda: plant.supplyOutletNodes()[0].setpointManagers()[0].to_SetpointManagerScheduled()
             .setSchedule(hot_water)),
            ("a mixed-air manager names its nodes",
             lambda: mixed.addToNode(coil.airOutletNode()) and mixed.setReferenceSetpointNode(air.supplyOutletNode())
             and mixed.setFanInletNode(coil.airOutletNode()) and mixed.setFanOutletNode(air.supplyOutletNode())
             and mixed.fanInletNode() == coil.airOutletNode()),
            ("another model's node is refused",
             lambda: not mixed.setFanOutletNode(vt.AirLoopHVAC(other_model).supplyOutletNode())),
            ("the engine input is made", translate),
            ("the managers arrive whole",
             lambda: len(engine_field(state["input"], "SetpointManager:Scheduled", SCHEDULE)) == 2
             and all(engine_field(state["input"], "SetpointManager:Scheduled", SCHEDULE))
             and all(engine_field(state["input"], "SetpointManager:MixedAir", FAN_OUTLET))),
        ]
        for label, step in steps:
            if step():
                runner.registerInfo(label)
            else:
                runner.registerError(f"{label}: failed")
        return not runner.errors


EditSystems().registerWithApplication()
