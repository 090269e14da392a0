"""Sets the pressure rise of every constant volume fan, found by type."""

import vantora


class SetFanPressureRise(vantora.measure.ModelMeasure):
    def name(self):
        return "Set Fan Pressure Rise"

    def arguments(self, model):
        args = vantora.measure.VTArgumentVector()
        args.append(vantora.measure.VTArgument.makeDoubleArgument("pressure_rise", True))
        return args

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        if not runner.validateUserArguments(self.arguments(model), user_arguments):
            return False
        rise = runner.getDoubleArgumentValue("pressure_rise", user_arguments)
        generic = model.getModelObjectsByType("VT:Fan:ConstantVolume")
        fans = [item.to_FanConstantVolume() for item in generic]
        if len(fans) != len(model.getFanConstantVolumes()) or None in fans:
            return runner.registerError("The fans found by type and by class differ.")
        if generic and generic[0].to_FanVariableVolume() is not None:
            return runner.registerError("A constant volume fan passed for a variable volume one.")
        runner.registerInitialCondition(f"{len(fans)} fans, {sum(f.pressureRise() for f in fans)} Pa in all.")
        for fan in sorted(fans, key=lambda f: f.nameString()):
            if not fan.setPressureRise(rise):
                return runner.registerError(f"{fan.nameString()} refused {rise} Pa.")
            runner.registerInfo(f"{fan.nameString()}: {model.getFanConstantVolumeByName(fan.nameString()).pressureRise()} Pa.")
        added = vantora.model.FanConstantVolume(model)
        added.setName("Added Fan")
        runner.registerFinalCondition(f"{len(model.getFanConstantVolumes())} fans.")
        return True


SetFanPressureRise().registerWithApplication()
