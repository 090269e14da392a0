# Gives every zone of the engine input the name it is asked for, numbered from the second on.
class NameZones < Vantora::Measure::EnergyPlusMeasure
  def name
    'Name Zones'
  end

  def arguments(_workspace)
    args = Vantora::Measure::VTArgumentVector.new
    args << Vantora::Measure::VTArgument.makeStringArgument('zone_name', true)
    args
  end

  def run(workspace, runner, user_arguments)
    super(workspace, runner, user_arguments)
    return false unless runner.validateUserArguments(arguments(workspace), user_arguments)

    name = runner.getStringArgumentValue('zone_name', user_arguments)
    workspace.getObjectsByType('Zone').each_with_index do |zone, index|
      zone.setName(index.zero? ? name : "#{name} #{index + 1}")
    end
    true
  end
end

NameZones.new.registerWithApplication
