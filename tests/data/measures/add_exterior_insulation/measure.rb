# Adds a layer of insulation outside every exterior wall: each construction
# the walls use gets an insulated copy, which those walls take.
class AddExteriorInsulation < Vantora::Measure::ModelMeasure
  def name
    'Add Exterior Insulation'
  end

  def arguments(_model)
    args = Vantora::Measure::VTArgumentVector.new
    thickness = Vantora::Measure::VTArgument.makeDoubleArgument('thickness', true)
    thickness.setUnits('m')
    thickness.setDefaultValue(0.1)
    args << thickness
    args
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    return false unless runner.validateUserArguments(arguments(model), user_arguments)

    thickness = runner.getDoubleArgumentValue('thickness', user_arguments)

    insulation = Vantora::StandardOpaqueMaterial.new(model, 'MediumSmooth', thickness, 0.035, 30.0, 1400.0)
    insulation.setName(format('Exterior Insulation %.0fmm', thickness * 1000))
    insulated = {} # the copy of each construction, by the handle of the original
    model.getSurfaces.each do |wall|
      next unless wall.surfaceType == 'Wall' && wall.outsideBoundaryCondition == 'Outdoors'

      layered = wall.construction&.to_Construction
      if layered.nil?
        runner.registerWarning("#{wall.nameString} has no layered construction.")
        next
      end
      insulated[layered.handle] ||= layered.clone(model).to_Construction.tap do |copy|
        copy.setName("#{layered.nameString} Insulated")
        copy.insertLayer(0, insulation) # layer 0 is the outside
      end
      wall.setConstruction(insulated[layered.handle])
      runner.registerInfo("#{wall.nameString}: #{wall.construction.nameString}.")
    end

    if insulated.empty?
      runner.registerAsNotApplicable('The model has no exterior walls.')
      return true
    end
    runner.registerFinalCondition("#{insulated.size} constructions insulated.")
    true
  end
end

AddExteriorInsulation.new.registerWithApplication
