# Gives a schedule an hourly profile on weekdays: a rule of the highest
# priority for Monday to Friday, whose day holds each hour's value.
class ReplaceWeekdayProfile < Vantora::Measure::ModelMeasure
  OFFICE_HOURS = '0.05,0.05,0.05,0.05,0.05,0.1,0.2,0.5,0.9,0.9,0.9,0.8,0.8,0.9,0.9,0.9,0.7,0.4,0.2,0.1,0.05,0.05,0.05,0.05'

  def name
    'Replace Weekday Profile'
  end

  def arguments(_model)
    args = Vantora::Measure::VTArgumentVector.new
    args << Vantora::Measure::VTArgument.makeStringArgument('schedule_name', true)
    hourly = Vantora::Measure::VTArgument.makeStringArgument('hourly_values', true)
    hourly.setDescription('24 values, the first for 0:00 to 1:00, separated by commas.')
    hourly.setDefaultValue(OFFICE_HOURS)
    args << hourly
    args
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    return false unless runner.validateUserArguments(arguments(model), user_arguments)

    schedule_name = runner.getStringArgumentValue('schedule_name', user_arguments)
    hourly = runner.getStringArgumentValue('hourly_values', user_arguments).split(',').map(&:to_f)
    return runner.registerError("#{hourly.size} hourly values, not 24.") unless hourly.size == 24

    ruleset = model.getScheduleRulesetByName(schedule_name)
    return runner.registerError("No schedule ruleset is named #{schedule_name}.") if ruleset.nil?

    rule = Vantora::ScheduleRule.new(ruleset) # priority 0: it wins over the ruleset's other rules
    rule.setName("#{schedule_name} Weekdays")
    %w[Monday Tuesday Wednesday Thursday Friday].each { |day| rule.send("setApply#{day}", true) }
    profile = rule.daySchedule
    profile.clearValues
    hourly.each.with_index(1) do |value, hour|
      # The value holds until hour:00.
      unless profile.addValue(Vantora::Time.new(0, hour, 0, 0), value)
        return runner.registerError("#{value} was refused for the hour to #{hour}:00.")
      end
    end

    runner.registerFinalCondition("#{schedule_name} has #{profile.values.size} values on weekdays.")
    true
  end
end

ReplaceWeekdayProfile.new.registerWithApplication
