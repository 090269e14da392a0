# Fails by raising: RaisingMeasure while it runs, RaisingArguments while it
# gives its arguments.
class RaisingMeasure < Vantora::Measure::ModelMeasure
  def name
    'Raising Measure'
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    runner.registerInfo('About to fail.')
    model.getLightsDefinitions.each(&:remove)
    raise 'the measure broke on purpose'
  end
end

class RaisingArguments < Vantora::Measure::ModelMeasure
  def arguments(_model)
    raise ArgumentError, 'no arguments today'
  end
end

RaisingMeasure.new.registerWithApplication
