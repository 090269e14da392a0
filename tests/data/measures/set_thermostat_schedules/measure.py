"""Gives every zone a dual set-point thermostat: heating and cooling set points
all week, with the heating set back at weekends."""

import vantora


class SetThermostatSchedules(vantora.measure.ModelMeasure):
    def name(self):
        return "Set Thermostat Schedules"

    def arguments(self, model):
        args = vantora.measure.VTArgumentVector()
        for name in ("heating_setpoint", "cooling_setpoint", "weekend_heating_setpoint"):
            argument = vantora.measure.VTArgument.makeDoubleArgument(name, True)
            argument.setUnits("C")
            args.append(argument)
        return args

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        if not runner.validateUserArguments(self.arguments(model), user_arguments):
            return False
        heating_value = runner.getDoubleArgumentValue("heating_setpoint", user_arguments)
        cooling_value = runner.getDoubleArgumentValue("cooling_setpoint", user_arguments)
        weekend_value = runner.getDoubleArgumentValue("weekend_heating_setpoint", user_arguments)
        if not heating_value < cooling_value:
            return runner.registerError("Heating must stay below cooling.")

        heating = vantora.model.ScheduleRuleset(model, heating_value)
        heating.setName("Heating Setpoint")
        weekend = vantora.model.ScheduleRule(heating, vantora.model.ScheduleDay(model, weekend_value))
        weekend.setApplySaturday(True)
        weekend.setApplySunday(True)
        cooling = vantora.model.ScheduleRuleset(model, cooling_value)
        cooling.setName("Cooling Setpoint")

        zones = sorted(model.getThermalZones(), key=lambda zone: zone.nameString())
        for zone in zones:
            thermostat = vantora.model.ThermostatSetpointDualSetpoint(model)
            thermostat.setName(f"{zone.nameString()} Thermostat")
            if not (thermostat.setHeatingSetpointTemperatureSchedule(heating)
                    and thermostat.setCoolingSetpointTemperatureSchedule(cooling)):
                return runner.registerError(f"{thermostat.nameString()} refused a schedule.")
            zone.setThermostatSetpointDualSetpoint(thermostat)
            schedule = zone.thermostatSetpointDualSetpoint().heatingSetpointTemperatureSchedule()
            runner.registerInfo(f"{zone.nameString()}: heating by {schedule.nameString()}, "
                                f"{len(heating.scheduleRules())} rule.")
        runner.registerFinalCondition(f"{len(zones)} zones have thermostats.")
        return True


SetThermostatSchedules().registerWithApplication()
