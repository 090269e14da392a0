"""Reports every class a Python measure can reach: its name, its base class
and the names it defines itself, one class a line."""

import vantora


class ListBoundMembers(vantora.measure.ModelMeasure):
    def name(self):
        return "List Bound Members"

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        for name in sorted(dir(vantora.model)):
            value = getattr(vantora.model, name)
            if isinstance(value, type) and value.__module__.startswith("roriruveru"):
                own = sorted(member for member in vars(value) if not member.startswith("_"))
                runner.registerInfo(" ".join([name, value.__bases__[0].__name__] + own))
        return True


ListBoundMembers().registerWithApplication()
