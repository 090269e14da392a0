# The runner does not run this script; the test build has the measure built in.
class FailingMeasure < Vantora::Measure::ModelMeasure
end
