"""Gives every zone of the engine input the name it is asked for, numbered from the second on."""

import vantora


class NameZones(vantora.measure.EnergyPlusMeasure):
    def name(self):
        return "Name Zones"

    def arguments(self, workspace):
        args = vantora.measure.VTArgumentVector()
        args.append(vantora.measure.VTArgument.makeStringArgument("zone_name", True))
        return args

    def run(self, workspace, runner, user_arguments):
        super().run(workspace, runner, user_arguments)
        if not runner.validateUserArguments(self.arguments(workspace), user_arguments):
            return False
        name = runner.getStringArgumentValue("zone_name", user_arguments)
        for number, zone in enumerate(workspace.getObjectsByType("Zone"), start=1):
            zone.setName(name if number == 1 else f"{name} {number}")
        return True


NameZones().registerWithApplication()
