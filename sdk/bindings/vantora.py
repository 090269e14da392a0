"""The model SDK under the name measure scripts import: vantora.model.Model,
vantora.model.LightsDefinition, vantora.measure.ModelMeasure,
vantora.measure.VTArgument, ...; the names of roriruveru."""

import importlib.util
import os
import sys

if "roriruveru" not in sys.modules:
    # The Ruby extension roriruveru.so lies beside roriruveru.py, and Python
    # would take it for this module; load roriruveru.py by its path instead.
    _spec = importlib.util.spec_from_file_location(
        "roriruveru", os.path.join(os.path.dirname(os.path.abspath(__file__)), "roriruveru.py"))
    _module = importlib.util.module_from_spec(_spec)
    sys.modules["roriruveru"] = _module
    _spec.loader.exec_module(_module)

import roriruveru as model  # noqa: E402
from roriruveru import *  # noqa: E402,F401,F403
from roriruveru import measure  # noqa: E402,F401
