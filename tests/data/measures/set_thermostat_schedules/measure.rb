# Gives every zone a dual set-point thermostat: heating and cooling set points
# all week, with the heating set back at weekends.
class SetThermostatSchedules < Vantora::Measure::ModelMeasure
  def name
    'Set Thermostat Schedules'
  end

  def arguments(_model)
    args = Vantora::Measure::VTArgumentVector.new
    %w[heating_setpoint cooling_setpoint weekend_heating_setpoint].each do |name|
      argument = Vantora::Measure::VTArgument.makeDoubleArgument(name, true)
      argument.setUnits('C')
      args << argument
    end
    args
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    return false unless runner.validateUserArguments(arguments(model), user_arguments)

    heating_value = runner.getDoubleArgumentValue('heating_setpoint', user_arguments)
    cooling_value = runner.getDoubleArgumentValue('cooling_setpoint', user_arguments)
    weekend_value = runner.getDoubleArgumentValue('weekend_heating_setpoint', user_arguments)
    return runner.registerError('Heating must stay below cooling.') unless heating_value < cooling_value

    heating = Vantora::ScheduleRuleset.new(model, heating_value)
    heating.setName('Heating Setpoint')
    weekend = Vantora::ScheduleRule.new(heating, Vantora::ScheduleDay.new(model, weekend_value))
    weekend.setApplySaturday(true)
    weekend.setApplySunday(true)
    cooling = Vantora::ScheduleRuleset.new(model, cooling_value)
    cooling.setName('Cooling Setpoint')

    zones = model.getThermalZones.sort_by(&:nameString)
    zones.each do |zone|
      thermostat = Vantora::ThermostatSetpointDualSetpoint.new(model)
      thermostat.setName("#{zone.nameString} Thermostat")
      unless thermostat.setHeatingSetpointTemperatureSchedule(heating) &&
             thermostat.setCoolingSetpointTemperatureSchedule(cooling)
        return runner.registerError("#{thermostat.nameString} refused a schedule.")
      end
      zone.setThermostatSetpointDualSetpoint(thermostat)
      schedule = zone.thermostatSetpointDualSetpoint.heatingSetpointTemperatureSchedule
      runner.registerInfo("#{zone.nameString}: heating by #{schedule.nameString}, #{heating.scheduleRules.size} rule.")
    end
    runner.registerFinalCondition("#{zones.size} zones have thermostats.")
    true
  end
end

SetThermostatSchedules.new.registerWithApplication
