"""Writes a small HTML report of the model's spaces into the run folder."""

import os

import vantora


class HtmlReport(vantora.measure.ReportingMeasure):
    def name(self):
        return "HTML Report"

    # The older form, without the model.
    def arguments(self):
        args = vantora.measure.VTArgumentVector()
        title = vantora.measure.VTArgument.makeStringArgument("title", False)
        title.setDefaultValue("Spaces")
        args.append(title)
        return args

    def run(self, runner, user_arguments):
        super().run(runner, user_arguments)
        if not runner.validateUserArguments(self.arguments(), user_arguments):
            return False
        model = runner.lastModel
        if model is None:
            return runner.registerError("No model to report on.")
        title = runner.getStringArgumentValue("title", user_arguments)
        rows = ""
        for space in model.getSpaces():
            space_type = space.spaceType()
            rows += f"<li>{space.nameString()} ({'no type' if space_type is None else space_type.nameString()})</li>"
        with open("report.html", "w", encoding="utf-8") as report:
            report.write(f"<html><body><h1>{title}</h1><ul>{rows}</ul></body></html>\n")
        runner.registerValue("space_count", len(model.getSpaces()))
        runner.registerValue("sql_given", runner.lastSqlFilePath is not None)
        runner.registerInfo(f"Wrote {os.path.join(os.getcwd(), 'report.html')}.")
        return True


HtmlReport().registerWithApplication()
