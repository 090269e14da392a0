"""Builds a hot water loop and zone equipment step by step, and reports each
step: the calls a loop measure makes, and the mistakes it may make."""

import vantora
from vantora import model as vt


def raises(error_class, text, call):
    try:
        call()
    except error_class as error:
        return text in str(error)
    return False


class EditLoops(vantora.measure.ModelMeasure):
    def name(self):
        return "Edit Loops"

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        zone = min(model.getThermalZones(), key=lambda z: z.nameString())
        space = min(model.getSpaces(), key=lambda s: s.nameString())
        plant = vt.PlantLoop(model)
        plant.setName("Hot Water Loop")
        boiler = vt.BoilerHotWater(model)
        coil = vt.CoilHeatingWater(model)
        pump = vt.PumpVariableSpeed(model)
        spare = vt.BoilerHotWater(model)
        spare.setName("Spare Boiler")
        baseboard = vt.ZoneHVACBaseboardConvectiveElectric(model)
        other_model = vt.Model()
        lights = vt.Lights(vt.LightsDefinition(model))
        steps = [
            ("the building is the model's one", lambda: model.getBuilding() == model.getBuilding()),
            ("a site is added when asked for",
             lambda: model.getOptionalSite() is None and model.getSite() is not None
             and model.getOptionalSite() is not None),
            ("simulation settings are reached",
             lambda: None not in (model.getSimulationControl(), model.getTimestep(), model.getRunPeriod())),
            ("a boiler gets a supply branch",
             lambda: plant.addSupplyBranchForComponent(boiler) and boiler.plantLoop() == plant),
            ("a pump goes on the supply inlet", lambda: pump.addToNode(plant.supplyInletNode())),
            ("a coil gets a demand branch",
             lambda: plant.addDemandBranchForComponent(coil) and coil.plantLoop() == plant),
            ("a spare boiler comes and goes",
             lambda: plant.addSupplyBranchForComponent(spare) and plant.removeSupplyBranchWithComponent(spare)
             and all(c.nameString() != "Spare Boiler" for c in plant.supplyComponents())),
            ("the supply side is walked in flow order",
             lambda: plant.supplyComponents("VT:Boiler:HotWater") == [boiler]
             and plant.supplyComponents()[0].to_Node() is not None and len(plant.nodes()) >= 4),
            ("a baseboard serves the zone",
             lambda: baseboard.addToThermalZone(zone) and baseboard.thermalZone() == zone
             and baseboard in zone.equipment()),
            ("a wrong class is a type error", lambda: raises(TypeError, "", lambda: space.setSpaceType(lights))),
            ("an abstract argument names its class",
             lambda: raises(TypeError, "Schedule", lambda: lights.setSchedule(space))),
            ("nothing is no space type", lambda: raises(Exception, "", lambda: space.setSpaceType(None))),
            ("nothing is no schedule",
             lambda: raises(TypeError, "no model object", lambda: lights.setSchedule(None))),
            ("a point list takes points only",
             lambda: raises(TypeError, "Point3d", lambda: vt.Surface(["corner"], model))),
            ("too few vertices are an error", lambda: raises(RuntimeError, "three", lambda: vt.Surface([], model))),
            ("another model's object is refused", lambda: not space.setSpaceType(vt.SpaceType(other_model))),
            ("another model's zone gets no branch",
             lambda: not vt.AirLoopHVAC(model).multiAddBranchForZone(vt.ThermalZone(other_model))),
            ("a building is not made from a model",
             lambda: raises(RuntimeError, "model alone", lambda: vt.Building(model))),
        ]
        for label, step in steps:
            if step():
                runner.registerInfo(label)
            else:
                runner.registerError(f"{label}: failed")
        return not runner.errors


EditLoops().registerWithApplication()
