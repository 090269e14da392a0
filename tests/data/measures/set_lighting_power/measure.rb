# Sets the lighting power of every lights definition.
class SetLightingPower < Vantora::Measure::ModelMeasure
  def name
    'Set Lighting Power'
  end

  def arguments(_model)
    args = Vantora::Measure::VTArgumentVector.new
    power = Vantora::Measure::VTArgument.makeDoubleArgument('lighting_power', true)
    power.setDisplayName('Lighting Power')
    power.setDescription('The power of every lights definition.')
    power.setUnits('W')
    args << power
    scope = Vantora::Measure::VTArgument.makeChoiceArgument('scope', %w[all named], %w[All Named], true)
    scope.setDefaultValue('all')
    args << scope
    args << Vantora::Measure::VTArgument.makeStringArgument('definition_name', false)
    report = Vantora::Measure::VTArgument.makeBoolArgument('report_count', false)
    report.setDefaultValue(true)
    args << report
    passes = Vantora::Measure::VTArgument.makeIntegerArgument('passes', false)
    passes.setDefaultValue(1)
    args << passes
    args
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    return false unless runner.validateUserArguments(arguments(model), user_arguments)

    power = runner.getDoubleArgumentValue('lighting_power', user_arguments)
    return runner.registerError("The lighting power #{power} is negative.") if power.negative?

    definitions = model.getLightsDefinitions
    if runner.getStringArgumentValue('scope', user_arguments) == 'named'
      wanted = runner.getStringArgumentValue('definition_name', user_arguments)
      definitions = definitions.select { |definition| definition.nameString == wanted }
    end
    if definitions.empty?
      runner.registerAsNotApplicable('The model has no lights definitions.')
      return true
    end
    runner.registerInitialCondition("#{definitions.size} lights definitions.")
    runner.getIntegerArgumentValue('passes', user_arguments).times do
      definitions.each do |definition|
        definition.setLightingLevel(power)
        runner.registerInfo("#{definition.nameString} set to #{power} W.")
      end
    end
    runner.registerValue('definitions_changed', definitions.size) if runner.getBoolArgumentValue('report_count', user_arguments)
    runner.registerValue('lighting_power', power, 'W')
    runner.registerFinalCondition("Every lights definition draws #{power} W.")
    true
  end
end

SetLightingPower.new.registerWithApplication
