"""The model SDK under the name measure scripts import: vantora.model.Model,
vantora.model.LightsDefinition, vantora.measure.ModelMeasure,
vantora.measure.VTArgument, ...; the names of roriruveru."""

import roriruveru as model
from roriruveru import *  # noqa: F401,F403
from roriruveru import measure  # noqa: F401
