"""Makes an object of every class the model SDK's module exports and holds
them until the interpreter ends: a script that ends so prints nothing, and
neither may the bindings. A class it finds no object of is named on
standard error, with exit status 1."""

import sys

import roriruveru
import vantora
from vantora import model as vt

model = vt.Model()
workspace = vt.Workspace()
made = {}


def model_objects():
    return [o for o in made.values() if isinstance(o, vt.ModelObject)]


def cast_to(name):
    return next((cast for cast in (getattr(o, "to_" + name)() for o in model_objects()) if cast is not None), None)


def actuator_names():
    return next((names for o in model_objects() for names in o.emsActuatorNames()), None)


def lookup_point():
    table = made["TableMultiVariableLookup"]
    table.addPoint([1.0], 2.0)
    return table.points()[0]


# What no generic way below makes.
MAKERS = {
    "Model": lambda: model,
    "Workspace": lambda: workspace,
    "Component": lambda: vt.Component.fromModel(made["Construction"].createComponent()),
    "ModelObject": lambda: model.getModelObject(made["Space"].handle()),
    "IdfObject": lambda: vt.IdfObject.load("Output:Variable,*,Site Outdoor Air Drybulb Temperature,Hourly;"),
    "WorkspaceObject": lambda: workspace.addObjectFromText("Output:Variable,*,Zone Mean Air Temperature,Hourly;"),
    "BillingPeriod": lambda: made["UtilityBill"].addBillingPeriod(),
    "ClimateZone": lambda: made["ClimateZones"].appendClimateZone("ASHRAE", 2006),
    "TableMultiVariableLookupPoint": lookup_point,
    "EMSActuatorNames": actuator_names,
    "IddObjectType": lambda: vt.IddObjectType("VT:Space"),
    "Time": lambda: vt.Time(0, 6, 30, 0),
    "Date": lambda: vt.Date(1, 31, 2024),
    "Point3d": lambda: vt.Point3d(0, 0, 0),
    "Vector3d": lambda: vt.Vector3d(0, 0, 1),
    "VTArgument": lambda: vantora.measure.VTArgument.makeBoolArgument("flag"),
    "SwigPyIterator": lambda: vt.StringVector().iterator(),
}

classes = {name: value for name, value in vars(roriruveru).items() if isinstance(value, type) and hasattr(value, "thisown")}
# Each typed class through its own module's cast, from an object of its type
# (a type the model holds one of at most may be there already).
for name, value in classes.items():
    if issubclass(value, vt.ModelObject) and "iddObjectType" in vars(value):
        type_name = value.iddObjectType().valueDescription()
        objects = model.getModelObjectsByType(type_name)
        added = objects[0] if objects else model.getModelObject(model.addObjectFromText(type_name + ";").handle())
        made[name] = getattr(added, "to_" + name)()
# Abstract classes by a cast of an object that is one.
for name, value in classes.items():
    if issubclass(value, vt.ModelObject) and name not in made and hasattr(vt.ModelObject, "to_" + name):
        made[name] = cast_to(name)
for name, value in classes.items():
    if made.get(name) is None:
        made[name] = MAKERS[name]() if name in MAKERS else value()

missing = sorted(name for name, value in classes.items() if type(made.get(name)) is not value)
if missing:
    print("No object of " + ", ".join(missing), file=sys.stderr)
    sys.exit(1)

# The objects of the core module's classes go with the script's globals; those
# of the typed modules' classes, each made by its own module, stay in a cycle,
# which Python frees after the modules are gone.
cycle = [o for o in made.values() if type(o).__module__ != roriruveru.__name__]
cycle.append(cycle)
