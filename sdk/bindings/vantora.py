"""The model SDK under the name measure scripts import: vantora.model.Model,
vantora.model.LightsDefinition, vantora.measure.ModelMeasure,
vantora.measure.VTArgument, vantora.energyplus.ForwardTranslator, ...; the
names of roriruveru."""

import roriruveru as model
from roriruveru import *  # noqa: F401,F403
from roriruveru import measure  # noqa: F401
from roriruveru import energyplus  # noqa: F401
