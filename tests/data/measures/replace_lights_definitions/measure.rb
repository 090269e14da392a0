# Replaces every lights definition (and the lights that use it) with one new
# definition per space type, at a power per floor area, attached to it.
class ReplaceLightsDefinitions < Vantora::Measure::ModelMeasure
  def name
    'Replace Lights Definitions'
  end

  def arguments(_model)
    args = Vantora::Measure::VTArgumentVector.new
    power = Vantora::Measure::VTArgument.makeDoubleArgument('watts_per_area', true)
    power.setUnits('W/m2')
    args << power
    args
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    return false unless runner.validateUserArguments(arguments(model), user_arguments)

    power = runner.getDoubleArgumentValue('watts_per_area', user_arguments)
    space_types = model.getSpaceTypes.sort_by(&:nameString)
    if space_types.empty?
      runner.registerAsNotApplicable('The model has no space types.')
      return true
    end
    old_definitions = model.getLightsDefinitions
    runner.registerInitialCondition("#{old_definitions.size} lights definitions.")
    old_definitions.each(&:remove)

    space_types.each do |space_type|
      definition = Vantora::LightsDefinition.new(model)
      definition.setName("#{space_type.nameString} Lights")
      return runner.registerError("#{power} W/m2 was refused.") unless definition.setWattsperSpaceFloorArea(power)

      lights = Vantora::Lights.new(definition)
      lights.setName("#{space_type.nameString} Lights")
      return runner.registerError("#{space_type.nameString} refused its lights.") unless lights.setSpaceType(space_type)

      runner.registerInfo("#{lights.spaceType.nameString}: #{lights.lightsDefinition.wattsperSpaceFloorArea} W/m2.")
    end
    runner.registerFinalCondition("#{model.getLightsDefinitions.size} lights definitions.")
    true
  end
end

ReplaceLightsDefinitions.new.registerWithApplication
