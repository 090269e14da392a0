# Asks the engine for one more output variable.
class AddOutputVariable < Vantora::Measure::EnergyPlusMeasure
  def name
    'Add Output Variable'
  end

  def arguments(_workspace)
    args = Vantora::Measure::VTArgumentVector.new
    variable = Vantora::Measure::VTArgument.makeStringArgument('variable_name', true)
    variable.setDefaultValue('Zone Mean Air Temperature')
    args << variable
    frequency = Vantora::Measure::VTArgument.makeChoiceArgument('reporting_frequency', %w[Hourly Timestep], true)
    frequency.setDefaultValue('Hourly')
    args << frequency
    args
  end

  def run(workspace, runner, user_arguments)
    super(workspace, runner, user_arguments)
    return false unless runner.validateUserArguments(arguments(workspace), user_arguments)

    variable = runner.getStringArgumentValue('variable_name', user_arguments)
    frequency = runner.getStringArgumentValue('reporting_frequency', user_arguments)
    runner.registerInitialCondition("#{workspace.getObjectsByType('Output:Variable').size} output variables.")
    workspace.addObjectFromText("Output:Variable,*,#{variable},#{frequency};")
    runner.registerFinalCondition("#{workspace.getObjectsByType('Output:Variable').size} output variables.")
    true
  end
end

AddOutputVariable.new.registerWithApplication
