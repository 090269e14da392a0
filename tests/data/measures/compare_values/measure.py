"""Compares what the model hands out, object types, models, objects, times
and dates, the way a script does: with == and as dictionary keys. Reports
each comparison that holds, and each that does not, or raises, as an error."""

import vantora
from vantora import model as vt


class CompareValues(vantora.measure.ModelMeasure):
    def name(self):
        return "Compare Values"

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        first = vt.Space(model)
        second = vt.Space(model)
        space = vt.IddObjectType("VT:Space")
        six = vt.Time(0, 6, 0, 0)
        checks = [
            ("the types of two spaces", lambda: first.iddObjectType() == second.iddObjectType()),
            ("a type and the one of its name", lambda: first.iddObjectType() == vt.IddObjectType("VT:Space")),
            ("a type and its class's", lambda: vt.Space.iddObjectType() == space),
            ("types that differ", lambda: first.iddObjectType() != vt.IddObjectType("VT:Lights:Definition")),
            ("a type and none", lambda: space != None),  # noqa: E711
            ("a type as a key", lambda: {first.iddObjectType(): "spaces"}.get(space) == "spaces"),
            ("an object's model", lambda: first.model() == model),
            ("a model as a key", lambda: {model: "model"}.get(second.model()) == "model"),
            ("an object as a key", lambda: {first: "first"}.get(model.getSpaceByName(first.nameString())) == "first"),
            ("a time as a key", lambda: {six: "six"}.get(vt.Time(0, 6, 0, 0)) == "six"),
            ("a date as a key", lambda: {vt.Date(1, 31, 2024): "end"}.get(vt.Date("January", 31, 2024)) == "end"),
        ]
        for label, check in checks:
            try:
                holds = check()
            except Exception as error:  # noqa: BLE001 - the measure reports what went wrong
                runner.registerError(f"{label}: {type(error).__name__}: {error}")
                continue
            if holds:
                runner.registerInfo(label)
            else:
                runner.registerError(f"{label}: does not hold")
        return not runner.errors


CompareValues().registerWithApplication()
