# Sets the pressure rise of every constant volume fan, found by type.
class SetFanPressureRise < Vantora::Measure::ModelMeasure
  def name
    'Set Fan Pressure Rise'
  end

  def arguments(_model)
    args = Vantora::Measure::VTArgumentVector.new
    args << Vantora::Measure::VTArgument.makeDoubleArgument('pressure_rise', true)
    args
  end

  def run(model, runner, user_arguments)
    super(model, runner, user_arguments)
    return false unless runner.validateUserArguments(arguments(model), user_arguments)

    rise = runner.getDoubleArgumentValue('pressure_rise', user_arguments)
    generic = model.getModelObjectsByType('VT:Fan:ConstantVolume')
    fans = generic.map(&:to_FanConstantVolume)
    if fans.size != model.getFanConstantVolumes.size || fans.include?(nil)
      return runner.registerError('The fans found by type and by class differ.')
    end
    if !generic.empty? && !generic[0].to_FanVariableVolume.nil?
      return runner.registerError('A constant volume fan passed for a variable volume one.')
    end

    runner.registerInitialCondition("#{fans.size} fans, #{fans.sum(&:pressureRise)} Pa in all.")
    fans.sort_by(&:nameString).each do |fan|
      return runner.registerError("#{fan.nameString} refused #{rise} Pa.") unless fan.setPressureRise(rise)

      runner.registerInfo("#{fan.nameString}: #{model.getFanConstantVolumeByName(fan.nameString).pressureRise} Pa.")
    end
    added = Vantora::FanConstantVolume.new(model)
    added.setName('Added Fan')
    runner.registerFinalCondition("#{model.getFanConstantVolumes.size} fans.")
    true
  end
end

SetFanPressureRise.new.registerWithApplication
