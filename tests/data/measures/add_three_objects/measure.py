"""Adds three objects named after its label, and tells their handles: run
several times in one workflow, each run must add objects of its own."""

import vantora


class AddThreeObjects(vantora.measure.ModelMeasure):
    def name(self):
        return "Add Three Objects"

    def arguments(self, model):
        args = vantora.measure.VTArgumentVector()
        args.append(vantora.measure.VTArgument.makeStringArgument("label", True))
        return args

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        if not runner.validateUserArguments(self.arguments(model), user_arguments):
            return False
        label = runner.getStringArgumentValue("label", user_arguments)
        added = [vantora.model.ScheduleConstant(model), vantora.model.LightsDefinition(model),
                 vantora.model.Construction(model)]
        for kind, item in zip(("Schedule", "Lights", "Construction"), added):
            item.setName(f"{label} {kind}")
            runner.registerInfo(f"{item.nameString()}: {item.handle()}")
        return True


AddThreeObjects().registerWithApplication()
