"""Replaces every lights definition (and the lights that use it) with one new
definition per space type, at a power per floor area, attached to it."""

import vantora


class ReplaceLightsDefinitions(vantora.measure.ModelMeasure):
    def name(self):
        return "Replace Lights Definitions"

    def arguments(self, model):
        args = vantora.measure.VTArgumentVector()
        power = vantora.measure.VTArgument.makeDoubleArgument("watts_per_area", True)
        power.setUnits("W/m2")
        args.append(power)
        return args

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        if not runner.validateUserArguments(self.arguments(model), user_arguments):
            return False
        power = runner.getDoubleArgumentValue("watts_per_area", user_arguments)
        space_types = sorted(model.getSpaceTypes(), key=lambda t: t.nameString())
        if not space_types:
            runner.registerAsNotApplicable("The model has no space types.")
            return True
        old_definitions = model.getLightsDefinitions()
        runner.registerInitialCondition(f"{len(old_definitions)} lights definitions.")
        for definition in old_definitions:
            definition.remove()

        for space_type in space_types:
            definition = vantora.model.LightsDefinition(model)
            definition.setName(f"{space_type.nameString()} Lights")
            if not definition.setWattsperSpaceFloorArea(power):
                return runner.registerError(f"{power} W/m2 was refused.")
            lights = vantora.model.Lights(definition)
            lights.setName(f"{space_type.nameString()} Lights")
            if not lights.setSpaceType(space_type):
                return runner.registerError(f"{space_type.nameString()} refused its lights.")
            runner.registerInfo(f"{lights.spaceType().nameString()}: "
                                f"{lights.lightsDefinition().wattsperSpaceFloorArea()} W/m2.")
        runner.registerFinalCondition(f"{len(model.getLightsDefinitions())} lights definitions.")
        return True


ReplaceLightsDefinitions().registerWithApplication()
