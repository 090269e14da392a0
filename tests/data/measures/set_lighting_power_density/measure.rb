# Lights every space at one power per floor area: the lights of the spaces
# and their space types give way to one definition at that density.
class SetLightingPowerDensity < Vantora::Measure::ModelMeasure
  def name
    'Set Lighting Power Density'
  end

  def arguments(_model)
    args = Vantora::Measure::VTArgumentVector.new
    density = Vantora::Measure::VTArgument.makeDoubleArgument('watts_per_area', true)
    density.setUnits('W/m2')
    args << density
    args
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    return false unless runner.validateUserArguments(arguments(model), user_arguments)

    density = runner.getDoubleArgumentValue('watts_per_area', user_arguments)
    spaces = model.getSpaces.select { |space| space.floorArea.positive? }
    if spaces.empty?
      runner.registerAsNotApplicable('No space has a floor.')
      return true
    end
    area = spaces.sum(&:floorArea)
    before = spaces.sum(&:lightingPower)
    runner.registerInitialCondition(format('%.2f W/m2 over %.0f m2.', before / area, area))

    definition = Vantora::LightsDefinition.new(model)
    definition.setName("#{density} W/m2 Lighting")
    return runner.registerError("#{density} W/m2 was refused.") unless definition.setWattsperSpaceFloorArea(density)

    model.getLights.each(&:remove)
    spaces.each do |space|
      Vantora::Lights.new(definition).setSpace(space)
      runner.registerInfo(format('%s: %.2f W/m2.', space.nameString, space.lightingPowerPerFloorArea))
    end

    after = spaces.sum(&:lightingPower)
    runner.registerFinalCondition(format('%.2f W/m2 over %.0f m2.', after / area, area))
    true
  end
end

SetLightingPowerDensity.new.registerWithApplication
