
# The measure framework of the Python bindings: the base classes that measure
# scripts subclass, the argument containers and the runner that collects what
# a measure reports.


class VTArgumentVector(list):
    """The arguments a measure offers, in order."""


class VTArgumentMap(dict):
    """The arguments with the user's values, by name."""


def convertVTArgumentVectorToMap(arguments):
    result = VTArgumentMap()
    for argument in arguments:
        result[argument.name()] = argument
    return result


class MeasureBase:
    def name(self):
        return type(self).__name__

    def description(self):
        return ""

    def modeler_description(self):
        return ""

    def arguments(self, model=None):
        return VTArgumentVector()

    def registerWithApplication(self):
        """Measure files end by registering their class; the host finds the class by name instead."""


class ModelMeasure(MeasureBase):
    def run(self, model, runner, user_arguments):
        return True


class EnergyPlusMeasure(MeasureBase):
    def run(self, workspace, runner, user_arguments):
        return True


class ReportingMeasure(MeasureBase):
    def run(self, runner, user_arguments):
        return True


class MeasureRunner:
    """Collects what a measure reports while it runs."""

    def __init__(self):
        self.info = []
        self.warnings = []
        self.errors = []
        self.values = []
        self.initialCondition = None
        self.finalCondition = None
        self.notApplicable = False
        # The model and the engine's SQL output a reporting measure reads, and its folder.
        self.lastModel = None
        self.lastSqlFilePath = None
        self.runDir = None

    def registerInfo(self, text):
        self.info.append(str(text))
        return True

    def registerWarning(self, text):
        self.warnings.append(str(text))
        return True

    def registerError(self, text):
        self.errors.append(str(text))
        return False

    def registerAsNotApplicable(self, text):
        self.notApplicable = True
        self.info.append(str(text))
        return True

    def registerInitialCondition(self, text):
        self.initialCondition = str(text)

    def registerFinalCondition(self, text):
        self.finalCondition = str(text)

    def registerValue(self, name, value, units=None):
        if isinstance(value, bool):
            kind = "Boolean"
        elif isinstance(value, int):
            kind = "Integer"
        elif isinstance(value, float):
            kind = "Double"
        else:
            kind, value = "String", str(value)
        entry = {"name": str(name), "value": value, "type": kind}
        if units is not None:
            entry["units"] = str(units)
        self.values.append(entry)
        return True

    def validateUserArguments(self, script_arguments, user_arguments):
        """False, with an error registered for each, when a required argument has no value among the user's arguments."""
        ok = True
        for argument in script_arguments:
            if not argument.required():
                continue
            given = user_arguments.get(argument.name())
            if given is not None and (given.hasValue() or given.hasDefaultValue()):
                continue
            self.registerError(f"Required argument '{argument.name()}' has no value.")
            ok = False
        return ok

    def getBoolArgumentValue(self, name, user_arguments):
        return self._argumentValue(name, user_arguments, "valueAsBool", "defaultValueAsBool")

    def getDoubleArgumentValue(self, name, user_arguments):
        return self._argumentValue(name, user_arguments, "valueAsDouble", "defaultValueAsDouble")

    def getIntegerArgumentValue(self, name, user_arguments):
        return self._argumentValue(name, user_arguments, "valueAsInteger", "defaultValueAsInteger")

    def getStringArgumentValue(self, name, user_arguments):
        return self._argumentValue(name, user_arguments, "valueAsString", "defaultValueAsString")

    def _argumentValue(self, name, user_arguments, value_reader, default_reader):
        argument = user_arguments.get(name)
        if argument is None:
            raise KeyError(f"No argument named '{name}'.")
        if argument.hasValue():
            return getattr(argument, value_reader)()
        if argument.hasDefaultValue():
            return getattr(argument, default_reader)()
        raise ValueError(f"Argument '{name}' has no value.")


def _measure_namespace():
    import types

    namespace = types.ModuleType(__name__ + ".measure", "The measure framework: roriruveru.measure.ModelMeasure, ...")
    for item in (VTArgument, VTArgumentVector, VTArgumentMap, convertVTArgumentVectorToMap, ModelMeasure,
                 EnergyPlusMeasure, ReportingMeasure, MeasureRunner):
        setattr(namespace, item.__name__, item)
    return namespace


measure = _measure_namespace()


def _energyplus_namespace():
    import types

    namespace = types.ModuleType(__name__ + ".energyplus",
                                 "The engine input: roriruveru.energyplus.ForwardTranslator, ...")
    namespace.ForwardTranslator = ForwardTranslator
    return namespace


energyplus = _energyplus_namespace()


def _load_typed_modules():
    """The typed classes beyond loads, geometry, constructions, materials and
    schedules live in modules of their own (roriruveru_typed1, ...) beside
    this one; their classes join this module and their finders become
    methods: object.to_FanConstantVolume(), model.getFanConstantVolumes()."""
    import glob
    import importlib
    import os

    here = os.path.dirname(os.path.abspath(__file__))
    names = sorted(os.path.splitext(os.path.basename(path))[0]
                   for path in glob.glob(os.path.join(here, "roriruveru_typed*.py")))
    for module in [importlib.import_module(name) for name in names]:
        for name, value in vars(module).items():
            if name.startswith("_"):
                continue
            if isinstance(value, type):
                if name not in globals():
                    globals()[name] = value
            elif callable(value) and name.startswith("to_"):
                setattr(ModelObject, name, value)
            elif callable(value) and name.startswith("get"):
                setattr(Model, name, value)


_load_typed_modules()


def _object_repr(self):
    """<vantora.model.Space: VT:Space 'Space 1'>, saying so when the object belongs to no model."""
    return f"<vantora.model.{type(self).__name__}: {self}>"


def _set_object_reprs():
    """SWIG gives each class a repr of its own, which names only the wrapper."""
    for value in list(globals().values()):
        if isinstance(value, type) and issubclass(value, IdfObject):
            value.__repr__ = _object_repr


_set_object_reprs()
