"""Asks the engine for one more output variable."""

import vantora


class AddOutputVariable(vantora.measure.EnergyPlusMeasure):
    def name(self):
        return "Add Output Variable"

    def arguments(self, workspace):
        args = vantora.measure.VTArgumentVector()
        variable = vantora.measure.VTArgument.makeStringArgument("variable_name", True)
        variable.setDefaultValue("Zone Mean Air Temperature")
        args.append(variable)
        frequency = vantora.measure.VTArgument.makeChoiceArgument("reporting_frequency", ["Hourly", "Timestep"], True)
        frequency.setDefaultValue("Hourly")
        args.append(frequency)
        return args

    def run(self, workspace, runner, user_arguments):
        super().run(workspace, runner, user_arguments)
        if not runner.validateUserArguments(self.arguments(workspace), user_arguments):
            return False
        variable = runner.getStringArgumentValue("variable_name", user_arguments)
        frequency = runner.getStringArgumentValue("reporting_frequency", user_arguments)
        runner.registerInitialCondition(f"{len(workspace.getObjectsByType('Output:Variable'))} output variables.")
        workspace.addObjectFromText(f"Output:Variable,*,{variable},{frequency};")
        runner.registerFinalCondition(f"{len(workspace.getObjectsByType('Output:Variable'))} output variables.")
        return True


AddOutputVariable().registerWithApplication()
