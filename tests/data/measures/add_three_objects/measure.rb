# Adds three objects named after its label, and tells their handles: run
# several times in one workflow, each run must add objects of its own.
class AddThreeObjects < Vantora::Measure::ModelMeasure
  def name
    'Add Three Objects'
  end

  def arguments(_model)
    args = Vantora::Measure::VTArgumentVector.new
    args << Vantora::Measure::VTArgument.makeStringArgument('label', true)
    args
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    return false unless runner.validateUserArguments(arguments(model), user_arguments)

    label = runner.getStringArgumentValue('label', user_arguments)
    added = [Vantora::ScheduleConstant.new(model), Vantora::LightsDefinition.new(model),
             Vantora::Construction.new(model)]
    %w[Schedule Lights Construction].zip(added).each do |kind, item|
      item.setName("#{label} #{kind}")
      runner.registerInfo("#{item.nameString}: #{item.handle}")
    end
    true
  end
end

AddThreeObjects.new.registerWithApplication
