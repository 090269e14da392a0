"""Calls objects whose model the script let go of, and reports each call
that raises the error of an object that belongs to no model, and what they
answer when asked whether they live and what they are; an object removed
from a model that lives still answers."""

import vantora
from vantora import model as vt


def dropped_space():
    return vt.exampleModel().getSpaces()[0]


def dropped_coil():
    return vt.CoilHeatingGas(vt.Model())


def raises_no_model(call):
    try:
        call()
    except RuntimeError as error:
        return "belongs to no model" in str(error)
    return False


class CallDroppedModel(vantora.measure.ModelMeasure):
    def name(self):
        return "Call Dropped Model"

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        space = dropped_space()
        coil = dropped_coil()
        calls = [
            ("floorArea", lambda: space.floorArea()),
            ("surfaces", lambda: space.surfaces()),
            ("thermalZone", lambda: space.thermalZone()),
            ("nameString", lambda: space.nameString()),
            ("setName", lambda: space.setName("Gone")),
            ("getString", lambda: space.getString(1)),
            ("model", lambda: space.model()),
            ("to_ParentObject", lambda: space.to_ParentObject()),
            ("remove", lambda: space.remove()),
            ("burnerEfficiency", lambda: coil.burnerEfficiency()),
            ("setBurnerEfficiency", lambda: coil.setBurnerEfficiency(0.9)),
            ("to_CoilHeatingGas", lambda: coil.to_CoilHeatingGas()),
        ]
        for label, call in calls:
            if raises_no_model(call):
                runner.registerInfo(label)
            else:
                runner.registerError(f"{label}: no error")
        answers = [
            ("initialized", lambda: space.initialized()),
            ("handle", lambda: space.handle()),
            ("text", lambda: str(space)),
            ("inspection", lambda: repr(space)),
            ("coil text", lambda: str(coil)),
            ("coil inspection", lambda: repr(coil)),
        ]
        for label, call in answers:
            try:
                runner.registerValue(label, call())
            except RuntimeError as error:
                runner.registerError(f"{label}: {error}")
        removed = vt.Space(model)
        removed.remove()
        if removed.floorArea() == 0.0 and removed.surfaces() == [] and not removed.initialized():
            runner.registerInfo("a removed space answers")
        else:
            runner.registerError("a removed space answers: failed")
        return not runner.errors


CallDroppedModel().registerWithApplication()
