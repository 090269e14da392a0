"""Fails by raising: RaisingMeasure while it runs, RaisingArguments while it gives its arguments."""

import vantora


class RaisingMeasure(vantora.measure.ModelMeasure):
    def name(self):
        return "Raising Measure"

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        runner.registerInfo("About to fail.")
        for definition in model.getLightsDefinitions():
            definition.remove()
        raise RuntimeError("the measure broke on purpose")


class RaisingArguments(vantora.measure.ModelMeasure):
    def arguments(self, model):
        raise ValueError("no arguments today")


RaisingMeasure().registerWithApplication()
