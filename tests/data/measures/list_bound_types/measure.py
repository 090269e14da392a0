"""Reports the object type of every typed class a Python measure can reach."""

import vantora


class ListBoundTypes(vantora.measure.ModelMeasure):
    def name(self):
        return "List Bound Types"

    def run(self, model, runner, user_arguments):
        super().run(model, runner, user_arguments)
        for name in sorted(dir(vantora.model)):
            value = getattr(vantora.model, name)
            # Abstract classes have no type of their own.
            if isinstance(value, type) and issubclass(value, vantora.model.ModelObject) and "iddObjectType" in vars(value):
                runner.registerInfo(value.iddObjectType().valueDescription())
        return True


ListBoundTypes().registerWithApplication()
