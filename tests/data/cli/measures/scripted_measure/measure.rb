# The runner does not run this script; the test build has the measure built in.
class ScriptedMeasure < Vantora::Measure::ModelMeasure
end
