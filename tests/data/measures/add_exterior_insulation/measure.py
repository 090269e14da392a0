"""Adds a layer of insulation outside every exterior wall: each construction
the walls use gets an insulated copy, which those walls take."""

import vantora
from vantora import model as vt


class AddExteriorInsulation(vantora.measure.ModelMeasure):
    def name(self):
        return "Add Exterior Insulation"

    def arguments(self, model):
        args = vantora.measure.VTArgumentVector()
        thickness = vantora.measure.VTArgument.makeDoubleArgument("thickness", True)
        thickness.setUnits("m")
        thickness.setDefaultValue(0.1)
        args.append(thickness)
        return args

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        if not runner.validateUserArguments(self.arguments(model), user_arguments):
            return False
        thickness = runner.getDoubleArgumentValue("thickness", user_arguments)

        insulation = vt.StandardOpaqueMaterial(model, "MediumSmooth", thickness, 0.035, 30.0, 1400.0)
        insulation.setName(f"Exterior Insulation {thickness * 1000:.0f}mm")
        insulated = {}  # the copy of each construction, by the handle of the original
        for wall in model.getSurfaces():
            if wall.surfaceType() != "Wall" or wall.outsideBoundaryCondition() != "Outdoors":
                continue
            construction = wall.construction()
            layered = construction.to_Construction() if construction else None
            if layered is None:
                runner.registerWarning(f"{wall.nameString()} has no layered construction.")
                continue
            if layered.handle() not in insulated:
                copy = layered.clone(model).to_Construction()
                copy.setName(f"{layered.nameString()} Insulated")
                copy.insertLayer(0, insulation)  # layer 0 is the outside
                insulated[layered.handle()] = copy
            wall.setConstruction(insulated[layered.handle()])
            runner.registerInfo(f"{wall.nameString()}: {wall.construction().nameString()}.")

        if not insulated:
            runner.registerAsNotApplicable("The model has no exterior walls.")
            return True
        runner.registerFinalCondition(f"{len(insulated)} constructions insulated.")
        return True


AddExteriorInsulation().registerWithApplication()
