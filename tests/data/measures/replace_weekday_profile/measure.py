"""Gives a schedule an hourly profile on weekdays: a rule of the highest
priority for Monday to Friday, whose day holds each hour's value."""

import vantora
from vantora import model as vt

OFFICE_HOURS = "0.05,0.05,0.05,0.05,0.05,0.1,0.2,0.5,0.9,0.9,0.9,0.8,0.8,0.9,0.9,0.9,0.7,0.4,0.2,0.1,0.05,0.05,0.05,0.05"


class ReplaceWeekdayProfile(vantora.measure.ModelMeasure):
    def name(self):
        return "Replace Weekday Profile"

    def arguments(self, model):
        args = vantora.measure.VTArgumentVector()
        args.append(vantora.measure.VTArgument.makeStringArgument("schedule_name", True))
        hourly = vantora.measure.VTArgument.makeStringArgument("hourly_values", True)
        hourly.setDescription("24 values, the first for 0:00 to 1:00, separated by commas.")
        hourly.setDefaultValue(OFFICE_HOURS)
        args.append(hourly)
        return args

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        if not runner.validateUserArguments(self.arguments(model), user_arguments):
            return False
        schedule_name = runner.getStringArgumentValue("schedule_name", user_arguments)
        hourly = [float(value) for value in runner.getStringArgumentValue("hourly_values", user_arguments).split(",")]
        if len(hourly) != 24:
            return runner.registerError(f"{len(hourly)} hourly values, not 24.")
        ruleset = model.getScheduleRulesetByName(schedule_name)
        if ruleset is None:
            return runner.registerError(f"No schedule ruleset is named {schedule_name}.")

        rule = vt.ScheduleRule(ruleset)  # priority 0: it wins over the ruleset's other rules
        rule.setName(f"{schedule_name} Weekdays")
        for day in ("Monday", "Tuesday", "Wednesday", "Thursday", "Friday"):
            getattr(rule, f"setApply{day}")(True)
        profile = rule.daySchedule()
        profile.clearValues()
        for hour, value in enumerate(hourly, start=1):
            if not profile.addValue(vt.Time(0, hour, 0, 0), value):  # the value holds until hour:00
                return runner.registerError(f"{value} was refused for the hour to {hour}:00.")

        runner.registerFinalCondition(f"{schedule_name} has {len(profile.values())} values on weekdays.")
        return True


ReplaceWeekdayProfile().registerWithApplication()
