# Adds a packaged VAV system with reheat: one air loop with a two-speed DX
# cooling coil, a gas heating coil and a variable volume fan, a warmest-zone
# set point, and a VAV terminal with reheat for every zone.
class AddPackagedVavReheat < Vantora::Measure::ModelMeasure
  def name
    'Add Packaged VAV With Reheat'
  end

  def arguments(_model)
    args = Vantora::Measure::VTArgumentVector.new
    system_name = Vantora::Measure::VTArgument.makeStringArgument('system_name', false)
    system_name.setDefaultValue('Packaged VAV')
    args << system_name
    args
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    return false unless runner.validateUserArguments(arguments(model), user_arguments)

    zones = model.getThermalZones.sort_by(&:nameString)
    if zones.empty?
      runner.registerAsNotApplicable('The model has no thermal zones.')
      return true
    end
    runner.registerInitialCondition("#{model.getAirLoopHVACs.size} air loops, #{zones.size} zones.")

    air_loop = Vantora::AirLoopHVAC.new(model)
    air_loop.setName(runner.getStringArgumentValue('system_name', user_arguments))
    # Each goes just before the supply outlet, so they are added in flow order.
    supply_outlet = air_loop.supplyOutletNode
    [Vantora::CoilCoolingDXTwoSpeed.new(model), Vantora::CoilHeatingGas.new(model),
     Vantora::FanVariableVolume.new(model)].each do |component|
      return runner.registerError("#{component} does not go on the supply side.") unless component.addToNode(supply_outlet)
    end
    Vantora::SetpointManagerWarmest.new(model).addToNode(air_loop.supplyOutletNode)

    zones.each do |zone|
      terminal = Vantora::AirTerminalSingleDuctVAVReheat.new(model)
      return runner.registerError("#{zone.nameString} got no branch.") unless air_loop.multiAddBranchForZone(zone, terminal)
    end

    air_loop.supplyComponents.each { |component| runner.registerInfo(component.iddObjectType.valueDescription) }
    runner.registerValue('nodes', air_loop.nodes.size)
    runner.registerFinalCondition("#{air_loop.thermalZones.size} zones on #{air_loop.nameString}.")
    true
  end
end

AddPackagedVavReheat.new.registerWithApplication
