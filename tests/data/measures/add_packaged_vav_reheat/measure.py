"""Adds a packaged VAV system with reheat: one air loop with a two-speed DX
cooling coil, a gas heating coil and a variable volume fan, a warmest-zone
set point, and a VAV terminal with reheat for every zone."""

import vantora


class AddPackagedVavReheat(vantora.measure.ModelMeasure):
    def name(self):
        return "Add Packaged VAV With Reheat"

    def arguments(self, model):
        args = vantora.measure.VTArgumentVector()
        system_name = vantora.measure.VTArgument.makeStringArgument("system_name", False)
        system_name.setDefaultValue("Packaged VAV")
        args.append(system_name)
        return args

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        if not runner.validateUserArguments(self.arguments(model), user_arguments):
            return False
        zones = sorted(model.getThermalZones(), key=lambda zone: zone.nameString())
        if not zones:
            runner.registerAsNotApplicable("The model has no thermal zones.")
            return True
        runner.registerInitialCondition(f"{len(model.getAirLoopHVACs())} air loops, {len(zones)} zones.")

        air_loop = vantora.model.AirLoopHVAC(model)
        air_loop.setName(runner.getStringArgumentValue("system_name", user_arguments))
        # Each goes just before the supply outlet, so they are added in flow order.
        supply_outlet = air_loop.supplyOutletNode()
        for component in (vantora.model.CoilCoolingDXTwoSpeed(model), vantora.model.CoilHeatingGas(model),
                          vantora.model.FanVariableVolume(model)):
            if not component.addToNode(supply_outlet):
                return runner.registerError(f"{component} does not go on the supply side.")
        vantora.model.SetpointManagerWarmest(model).addToNode(air_loop.supplyOutletNode())

        for zone in zones:
            terminal = vantora.model.AirTerminalSingleDuctVAVReheat(model)
            if not air_loop.multiAddBranchForZone(zone, terminal):
                return runner.registerError(f"{zone.nameString()} got no branch.")

        for component in air_loop.supplyComponents():
            runner.registerInfo(component.iddObjectType().valueDescription())
        runner.registerValue("nodes", len(air_loop.nodes()))
        runner.registerFinalCondition(f"{len(air_loop.thermalZones())} zones on {air_loop.nameString()}.")
        return True


AddPackagedVavReheat().registerWithApplication()
