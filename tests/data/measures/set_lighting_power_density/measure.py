"""Lights every space at one power per floor area: the lights of the spaces
and their space types give way to one definition at that density."""

import vantora
from vantora import model as vt


class SetLightingPowerDensity(vantora.measure.ModelMeasure):
    def name(self):
        return "Set Lighting Power Density"

    def arguments(self, model):
        args = vantora.measure.VTArgumentVector()
        density = vantora.measure.VTArgument.makeDoubleArgument("watts_per_area", True)
        density.setUnits("W/m2")
        args.append(density)
        return args

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        if not runner.validateUserArguments(self.arguments(model), user_arguments):
            return False
        density = runner.getDoubleArgumentValue("watts_per_area", user_arguments)
        spaces = [space for space in model.getSpaces() if space.floorArea() > 0]
        if not spaces:
            runner.registerAsNotApplicable("No space has a floor.")
            return True
        area = sum(space.floorArea() for space in spaces)
        before = sum(space.lightingPower() for space in spaces)
        runner.registerInitialCondition(f"{before / area:.2f} W/m2 over {area:.0f} m2.")

        definition = vt.LightsDefinition(model)
        definition.setName(f"{density} W/m2 Lighting")
        if not definition.setWattsperSpaceFloorArea(density):
            return runner.registerError(f"{density} W/m2 was refused.")
        for lights in model.getLights():
            lights.remove()
        for space in spaces:
            vt.Lights(definition).setSpace(space)
            runner.registerInfo(f"{space.nameString()}: {space.lightingPowerPerFloorArea():.2f} W/m2.")

        after = sum(space.lightingPower() for space in spaces)
        runner.registerFinalCondition(f"{after / area:.2f} W/m2 over {area:.0f} m2.")
        return True


SetLightingPowerDensity().registerWithApplication()
