"""Sets the lighting power of every lights definition."""

import vantora


class SetLightingPower(vantora.measure.ModelMeasure):
    def name(self):
        return "Set Lighting Power"

    def arguments(self, model):
        args = vantora.measure.VTArgumentVector()
        power = vantora.measure.VTArgument.makeDoubleArgument("lighting_power", True)
        power.setDisplayName("Lighting Power")
        power.setDescription("The power of every lights definition.")
        power.setUnits("W")
        args.append(power)
        scope = vantora.measure.VTArgument.makeChoiceArgument("scope", ["all", "named"], ["All", "Named"], True)
        scope.setDefaultValue("all")
        args.append(scope)
        args.append(vantora.measure.VTArgument.makeStringArgument("definition_name", False))
        report = vantora.measure.VTArgument.makeBoolArgument("report_count", False)
        report.setDefaultValue(True)
        args.append(report)
        passes = vantora.measure.VTArgument.makeIntegerArgument("passes", False)
        passes.setDefaultValue(1)
        args.append(passes)
        return args

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        if not runner.validateUserArguments(self.arguments(model), user_arguments):
            return False
        power = runner.getDoubleArgumentValue("lighting_power", user_arguments)
        if power < 0:
            return runner.registerError(f"The lighting power {power} is negative.")
        definitions = model.getLightsDefinitions()
        if runner.getStringArgumentValue("scope", user_arguments) == "named":
            wanted = runner.getStringArgumentValue("definition_name", user_arguments)
            definitions = [d for d in definitions if d.nameString() == wanted]
        if not definitions:
            runner.registerAsNotApplicable("The model has no lights definitions.")
            return True
        runner.registerInitialCondition(f"{len(definitions)} lights definitions.")
        for _ in range(runner.getIntegerArgumentValue("passes", user_arguments)):
            for definition in definitions:
                definition.setLightingLevel(power)
                runner.registerInfo(f"{definition.nameString()} set to {power} W.")
        if runner.getBoolArgumentValue("report_count", user_arguments):
            runner.registerValue("definitions_changed", len(definitions))
        runner.registerValue("lighting_power", power, "W")
        runner.registerFinalCondition(f"Every lights definition draws {power} W.")
        return True


SetLightingPower().registerWithApplication()
