# Builds an air loop with water coils, a hot water loop and their set-point
# managers through the typed calls of the loops, coils, terminals and
# managers, and checks the engine input it makes: each step reports itself.
class EditSystems < Vantora::Measure::ModelMeasure
  # Fields of the engine's managers: a scheduled one's schedule, a mixed-air one's fan outlet node.
  SCHEDULE = 2
  FAN_OUTLET = 4

  def name
    'Edit Systems'
  end

  # The field of every object of the type in the engine input.
  def engine_field(workspace, type_name, index)
    workspace.getObjectsByType(type_name).map { |o| o.getString(index) }
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    zone = model.getThermalZones.min_by(&:nameString)
    air = Vantora::AirLoopHVAC.new(model)
    air.setName('VAV Loop')
    plant = Vantora::PlantLoop.new(model)
    plant.setName('Hot Water Loop')
    coil = Vantora::CoilHeatingWater.new(model)
    fan = Vantora::FanVariableVolume.new(model)
    terminal = Vantora::AirTerminalSingleDuctVAVReheat.new(model)
    heat_pump = Vantora::AirLoopHVACUnitaryHeatPumpAirToAir.new(model)
    hot_water = Vantora::ScheduleConstant.new(model)
    hot_water.setValue(82)
    mixed = Vantora::SetpointManagerMixedAir.new(model)
    other_model = Vantora::Model.new
    state = {}

    place_equipment = lambda do
      coil.addToNode(air.supplyOutletNode) && fan.addToNode(air.supplyOutletNode) &&
        plant.addDemandBranchForComponent(coil) && air.multiAddBranchForZone(zone, terminal)
    end
    translate = lambda do
      translator = Vantora::EnergyPlus::ForwardTranslator.new
      state[:input] = translator.translateModel(model)
      state[:warnings] = translator.warnings
      state[:input].numObjects.positive? && state[:warnings].all? { |w| w.is_a?(String) }
    end
    plant_outlet_manager = -> { plant.supplyOutletNodes.first.setpointManagers.first.to_SetpointManagerScheduled }

    steps = [
      ['a plant loop\'s fields are typed', lambda {
        plant.setMaximumLoopTemperature(95) && plant.maximumLoopTemperature == 95 &&
          Vantora::PlantLoop.fluidTypeValues.include?('Steam') && !plant.setFluidType('Lava')
      }],
      ['an air loop\'s design flow is typed', lambda {
        air.autosizeDesignSupplyAirFlowRate.nil? && air.isDesignSupplyAirFlowRateAutosized
      }],
      ['a heat pump\'s fields are typed', -> { heat_pump.setFanPlacement('DrawThrough') && heat_pump.fanPlacement == 'DrawThrough' }],
      ['loops and zones and their sizing name each other', lambda {
        plant.sizingPlant.plantLoop == plant && air.sizingSystem.airLoopHVAC == air && zone.sizingZone.thermalZone == zone
      }],
      ['the equipment goes on the loops', place_equipment],
      ['a reheat terminal hands its coil', lambda {
        !terminal.reheatCoil.to_CoilHeatingWater.nil? && plant.addDemandBranchForComponent(terminal.reheatCoil)
      }],
      ['a water coil names its nodes', lambda {
        !coil.airOutletNode.nil? && coil.airInletNode == air.supplyInletNode && !coil.waterInletNode.nil? &&
          !coil.waterOutletNode.nil? && !coil.controllerWaterCoil.nil?
      }],
      ['a scheduled manager comes with its schedule', lambda {
        Vantora::SetpointManagerScheduled.new(model).addToNode(air.supplyOutletNode) &&
          !air.supplyOutletNode.setpointManagers.first.to_SetpointManagerScheduled.schedule.nil?
      }],
      ['a scheduled manager takes a schedule', lambda {
        Vantora::SetpointManagerScheduled.new(model, hot_water).addToNode(plant.supplyOutletNodes.first) &&
          Vantora::SetpointManagerScheduled.new(model, 'MassFlowRate', Vantora::ScheduleConstant.new(model)).controlVariable == 'MassFlowRate'
      }],
      ['a scheduled manager\'s schedule changes', -> { plant_outlet_manager.call.setSchedule(hot_water) }],
      ['a mixed-air manager names its nodes', lambda {
        mixed.addToNode(coil.airOutletNode) && mixed.setReferenceSetpointNode(air.supplyOutletNode) &&
          mixed.setFanInletNode(coil.airOutletNode) && mixed.setFanOutletNode(air.supplyOutletNode) &&
          mixed.fanInletNode == coil.airOutletNode
      }],
      ['another model\'s node is refused', lambda {
        !mixed.setFanOutletNode(Vantora::AirLoopHVAC.new(other_model).supplyOutletNode)
      }],
      ['the engine input is made', translate],
      ['the managers arrive whole', lambda {
        named = ->(values) { values.all? { |value| value && !value.empty? } }
        schedules = engine_field(state[:input], 'SetpointManager:Scheduled', SCHEDULE)
        schedules.size == 2 && named.call(schedules) &&
          named.call(engine_field(state[:input], 'SetpointManager:MixedAir', FAN_OUTLET))
      }]
    ]
    steps.each do |label, step|
      step.call ? runner.registerInfo(label) : runner.registerError("#{label}: failed")
    end
    runner.errors.empty?
  end
end

EditSystems.new.registerWithApplication
