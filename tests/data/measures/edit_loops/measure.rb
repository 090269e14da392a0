# Builds a hot water loop and zone equipment step by step, and reports each
# step: the calls a loop measure makes, and the mistakes it may make.
class EditLoops < Vantora::Measure::ModelMeasure
  def name
    'Edit Loops'
  end

  def raises(error_class, text)
    yield
    false
  rescue error_class => e
    e.message.include?(text)
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    zone = model.getThermalZones.min_by(&:nameString)
    space = model.getSpaces.min_by(&:nameString)
    plant = Vantora::PlantLoop.new(model)
    plant.setName('Hot Water Loop')
    boiler = Vantora::BoilerHotWater.new(model)
    coil = Vantora::CoilHeatingWater.new(model)
    pump = Vantora::PumpVariableSpeed.new(model)
    spare = Vantora::BoilerHotWater.new(model)
    spare.setName('Spare Boiler')
    baseboard = Vantora::ZoneHVACBaseboardConvectiveElectric.new(model)
    other_model = Vantora::Model.new
    lights = Vantora::Lights.new(Vantora::LightsDefinition.new(model))
    steps = [
      ['the building is the model\'s one', -> { model.getBuilding == model.getBuilding }],
      ['a site is added when asked for', -> { model.getOptionalSite.nil? && !model.getSite.nil? && !model.getOptionalSite.nil? }],
      ['simulation settings are reached', -> { [model.getSimulationControl, model.getTimestep, model.getRunPeriod].none?(&:nil?) }],
      ['a boiler gets a supply branch', -> { plant.addSupplyBranchForComponent(boiler) && boiler.plantLoop == plant }],
      ['a pump goes on the supply inlet', -> { pump.addToNode(plant.supplyInletNode) }],
      ['a coil gets a demand branch', -> { plant.addDemandBranchForComponent(coil) && coil.plantLoop == plant }],
      ['a spare boiler comes and goes', lambda {
        plant.addSupplyBranchForComponent(spare) && plant.removeSupplyBranchWithComponent(spare) &&
          plant.supplyComponents.none? { |c| c.nameString == 'Spare Boiler' }
      }],
      ['the supply side is walked in flow order', lambda {
        plant.supplyComponents('VT:Boiler:HotWater') == [boiler] && plant.supplyComponents.first.to_Node &&
          plant.nodes.size >= 4
      }],
      ['a baseboard serves the zone', -> { baseboard.addToThermalZone(zone) && baseboard.thermalZone == zone && zone.equipment.include?(baseboard) }],
      ['a wrong class is a type error', -> { raises(TypeError, '') { space.setSpaceType(lights) } }],
      ['an abstract argument names its class', -> { raises(TypeError, 'Schedule') { lights.setSchedule(space) } }],
      ['nothing is no space type', -> { raises(StandardError, '') { space.setSpaceType(nil) } }],
      ['nothing is no schedule', -> { raises(TypeError, 'no model object') { lights.setSchedule(nil) } }],
      ['a point list takes points only', -> { raises(TypeError, 'Point3d') { Vantora::Surface.new(['corner'], model) } }],
      ['too few vertices are an error', -> { raises(RuntimeError, 'three') { Vantora::Surface.new([], model) } }],
      ['another model\'s object is refused', -> { !space.setSpaceType(Vantora::SpaceType.new(other_model)) }],
      ['another model\'s zone gets no branch', -> { !Vantora::AirLoopHVAC.new(model).multiAddBranchForZone(Vantora::ThermalZone.new(other_model)) }],
      ['a building is not made from a model', -> { raises(RuntimeError, 'model alone') { Vantora::Building.new(model) } }]
    ]
    steps.each do |label, step|
      ok = step.call
      ok ? runner.registerInfo(label) : runner.registerError("#{label}: failed")
    end
    runner.errors.empty?
  end
end

EditLoops.new.registerWithApplication
